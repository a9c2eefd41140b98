/*
 * Simulates plugged-in keyboards, their bootloaders and update drives behind the HidBackend
 * interface, together with the quorinsim functions that control them. One SimHub holds the
 * devices, and its mutex guards them; SimulatedBackend lists and opens them, and a SimConnection
 * passes writes to its SimKeyboard and waits for the reports that come due. Plugging and
 * unplugging collect notices under the mutex, which are raised to the hotplug listener after it is
 * released. A firmware update takes a keyboard away, shows a bootloader or a drive in its place,
 * and brings the keyboard back once writeUpdate has finished.
 */
#include "hid/sim_backend.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "devicelib/sim_control.h"
#include "hid/model_table.h"
#include "hid/sim_keyboard.h"

namespace devicelib {

namespace {

// Steady time does not jump when the system clock is set, so due times and timeouts compare
// reliably.
int64_t nowMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The serial number of the n-th simulated device of a model: the same in every run, so that the
// profile folders (keyed by it) are found again.
std::string stableSerial(const std::string& model, int ordinal)
{
    // For the first QK108 the seed is "quorin-sim/QK108/1", and its MD5 gives 32 hexadecimal
    // digits. A change to the seed changes the serials, and with them the profile folders that are
    // found.
    const QByteArray seed =
        QByteArray("quorin-sim/") + QByteArray::fromStdString(model) + '/' + QByteArray::number(ordinal);
    return QCryptographicHash::hash(seed, QCryptographicHash::Md5).toHex().toStdString();
}

using Notices = std::vector<std::pair<std::string, bool>>;

// The wait of one open connection's reads. A write to a keyboard wakes only the readers of that
// keyboard; plug, unplug and reset wake them all. Fields are guarded by the hub's mutex.
struct SimReader {
    // Identifies whose changes concern this reader; it is compared by address in notify.
    const SimKeyboard* keyboard = nullptr;
    std::condition_variable cv;
};

// Owner of the simulated devices, unplugged ones included, until reset. The mutex is public and
// not recursive: callers lock it around the methods marked as under the mutex, and those methods
// must not lock it again. raise is the opposite case and is called without it.
class SimHub {
public:
    static SimHub& instance()
    {
        static SimHub hub;
        return hub;
    }

    std::mutex mutex;

    // ---- reader waits (under the mutex) -----------------------------------------------------

    void attach(SimReader* r) { m_readers.push_back(r); }
    // The hub holds a bare pointer, so a reader has to be taken out before it is destroyed.
    void detach(SimReader* r)
    {
        m_readers.erase(std::remove(m_readers.begin(), m_readers.end(), r), m_readers.end());
    }
    // Something changed for this keyboard only: a report queued, a wake, a write.
    void notify(const SimKeyboard& k)
    {
        for (SimReader* r : m_readers)
            if (r->keyboard == &k) r->cv.notify_all();
    }
    // Presence changed: every reader looks again.
    void notifyAll()
    {
        for (SimReader* r : m_readers) r->cv.notify_all();
    }
    // A reader of this keyboard came back from a wait (its own counter, not a clock's).
    void countWakeup(const SimKeyboard& k) { ++m_wakeups[&k]; }
    // A keyboard whose readers have not come back from a wait has no entry and counts as 0.
    uint64_t wakeups(const SimKeyboard& k) const
    {
        auto it = m_wakeups.find(&k);
        return it == m_wakeups.end() ? 0 : it->second;
    }

    void setListener(HotplugNotify listener)
    {
        // Has its own mutex, so a listener can be set while devices are in use. A raise already
        // under way works on its own copy and may still call the previous listener after this
        // returns.
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        m_listener = std::move(listener);
    }

    // Call it without the hub's mutex: a listener that enumerates or opens devices takes that
    // mutex and would otherwise deadlock. The listener is copied first, so it also runs without
    // the listener mutex and may replace itself. Notices arrive in the order they were collected.
    void raise(const Notices& notices)
    {
        if (notices.empty()) return;
        HotplugNotify listener;
        {
            std::lock_guard<std::mutex> lock(m_listenerMutex);
            listener = m_listener;
        }
        if (listener)
            for (const auto& n : notices) listener(n.first, n.second);
    }

    static std::string interfaceName(const SimKeyboard& k)
    {
        return composeInterfaceName(k.path, k.vendorId(), k.productId(), k.modelName());
    }

    // ---- under the mutex -------------------------------------------------------------------

    std::shared_ptr<SimKeyboard> find(const std::string& path)
    {
        // Earlier paths of a replugged keyboard lead to the same object, and so does the path of
        // an unplugged one. Callers that need a live device must check present, and open also
        // compares the path.
        auto it = m_byPath.find(path);
        return it == m_byPath.end() ? nullptr : it->second;
    }

    std::shared_ptr<SimKeyboard> createKeyboard(const ModelRow* model, const DeviceRow& row)
    {
        // The ordinal counts creations, not plugs, so a keyboard keeps its serial when it is
        // plugged again. The new keyboard has no path and is not listed until plug is called.
        const int ordinal = ++m_ordinal[model->info.model];
        auto k = std::make_shared<SimKeyboard>(model, row, stableSerial(model->info.model, ordinal));
        m_devices.push_back(k);
        return k;
    }

    std::shared_ptr<SimKeyboard> createOther(uint16_t vid, uint16_t pid, int iface, bool bootloader)
    {
        // For devices without a row in the model table: bootloaders and foreign devices. Like
        // createKeyboard, this leaves the plugging to the caller.
        auto k = std::make_shared<SimKeyboard>(vid, pid, iface, bootloader);
        m_devices.push_back(k);
        return k;
    }

    void plug(const std::shared_ptr<SimKeyboard>& k, Notices* notices)
    {
        std::string prefix;
        if (k->isBootloader()) {
            // The first bootloader gets a path such as sim:boot:0416:3f00, the next one the same
            // with :2 at the end. The counter is shared by bootloaders of whatever ids.
            const int n = ++m_pathCounter["boot"];
            char ids[32];
            std::snprintf(ids, sizeof ids, "%04x:%04x", k->vendorId(), k->productId());
            k->path = std::string("sim:boot:") + ids + (n > 1 ? ":" + std::to_string(n) : std::string());
        } else {
            const std::string model = k->model() ? k->modelName() : std::string("foreign");
            // A path is not reused before reset: a keyboard first plugged as sim:QK108:1 may come
            // back as sim:QK108:2. Devices without a model count under "foreign".
            k->path = "sim:" + model + ":" + std::to_string(++m_pathCounter[model]);
        }
        m_byPath[k->path] = k;
        k->present = true;
        // The new generation keeps connections from an earlier plug dead, although they hold the
        // same keyboard object that is now present again.
        k->generation = ++m_generation;
        k->st.present = true;
        if (notices) notices->emplace_back(interfaceName(*k), true);
        notifyAll();
    }

    void unplug(SimKeyboard& k, Notices* notices)
    {
        // A second unplug does nothing, so there is one removal notice for each plug that was
        // announced.
        if (!k.present) return;
        k.present = false;
        k.st.present = false;
        // Together with present this ends open connections. enterUpdateMode also relies on it to
        // see whether the keyboard was touched during its delay.
        k.generation = ++m_generation;
        k.clearOutbox();
        // Power loss ends the travel view; per-key travel, range, rate and anti-shake are kept.
        std::memset(k.st.travelSelection, 0, sizeof k.st.travelSelection);
        k.st.travelViewActive = false;
        if (notices) notices->emplace_back(interfaceName(k), false);
        notifyAll();
    }

    // ---- update-mode drives (under the mutex) -------------------------------------------------

    char addDrive(const std::shared_ptr<SimKeyboard>& k)
    {
        // Takes the lowest free letter from D to Z, so a removed drive's letter is given out
        // again. With all 23 in use the result is 0 and nothing is stored.
        char letter = 'D';
        while (letter <= 'Z' && m_drives.count(letter)) ++letter;
        if (letter > 'Z') return 0;
        m_drives[letter] = k;
        return letter;
    }
    std::shared_ptr<SimKeyboard> drive(char letter) const
    {
        auto it = m_drives.find(letter);
        return it == m_drives.end() ? nullptr : it->second;
    }
    // Ends the drive alone; the keyboard object stays in m_devices and can be plugged again.
    void removeDrive(char letter) { m_drives.erase(letter); }
    const std::map<char, std::shared_ptr<SimKeyboard>>& drives() const { return m_drives; }

    // 0x0A took the keyboard away: it comes back in the update mode of its model.
    void enterUpdateMode(const std::shared_ptr<SimKeyboard>& k, Notices* notices, bool late = false)
    {
        // Expects that the keyboard has already been unplugged. Devices without a model row have
        // no update mode.
        if (k->faults.updateModeNeverAppears || !k->model()) return;
        if (!late && k->faults.updateModeLateMs > 0) {
            // Comes later, unless the keyboard has come back or been reset meanwhile.
            const uint64_t generation = k->generation;
            // Generation and delay are copied here because the thread starts without the mutex.
            // The thread is detached; it keeps the keyboard alive through its shared pointer.
            const int ms = k->faults.updateModeLateMs;
            std::thread([this, k, generation, ms] {
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                Notices later;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    // If the unplug set generation 7, a replug or reset in the meantime has moved
                    // it on, to 8 for example, and the late arrival is dropped.
                    if (k->present || k->generation != generation) return;
                    // late = true skips the delay branch; without it each arrival would start
                    // another thread and the update device would not come.
                    enterUpdateMode(k, &later, true);
                }
                raise(later);
            }).detach();
            return;
        }
        // "drive" gives a drive, and other texts, including the table's default, give a
        // bootloader. The fault forces the bootloader for a drive model too.
        if (k->faults.reappearAsBootloader || k->model()->info.updateMode != "drive") {
            auto boot = createOther(0x0416, 0x3f00, 0, true);
            // The bootloader is a device of its own. This link is how firmwareUpgrade finds the
            // keyboard it has to write and bring back.
            boot->bootTarget = k;
            boot->faults.openFails = k->faults.bootloaderOpenFails;
            plug(boot, notices);
        } else {
            // A drive is not a HID device, so no path and no notice come of it; it is found
            // through drives() and simUpdateDriveQuery.
            addDrive(k);
        }
    }

    // Forgets the devices and, if asked, plugs the default set. The caller holds the mutex, and no
    // notices are collected for what disappears or appears.
    void reset(bool plugDefaults)
    {
        m_drives.clear();
        for (auto& k : m_devices) {
            // Open connections still share ownership of these keyboards. Marking them absent makes
            // the next read or write fail, and notifyAll at the end wakes the readers that are
            // waiting.
            k->present = false;
            k->generation = ++m_generation;
        }
        m_devices.clear();
        m_byPath.clear();
        // Paths and serials start from 1 again, so a test finds the same names after each reset.
        // m_generation is not set back, which keeps old connections and delayed threads from
        // matching by chance.
        m_pathCounter.clear();
        m_ordinal.clear();
        if (plugDefaults) {
            std::vector<const ModelRow*> models;
            for (const ModelRow& row : ModelTable::instance().rows())
                if (row.info.simulated && !row.devices.empty()) models.push_back(&row);
            // QUORIN_SIM_KEYBOARDS=n plugs n keyboards instead, the models taken in turn (for
            // measuring what more keyboards cost).
            size_t count = models.size();
            if (const char* env = std::getenv("QUORIN_SIM_KEYBOARDS")) {
                const long n = std::strtol(env, nullptr, 10);
                // Unreadable text, zero and values above 64 leave the default count. With three
                // models and n = 5, the loop plugs models 0, 1, 2, 0, 1.
                if (n > 0 && n <= 64) count = static_cast<size_t>(n);
            }
            for (size_t i = 0; i < count && !models.empty(); ++i) {
                const ModelRow* row = models[i % models.size()];
                // The first device row of a model is the one plugged by default.
                plug(createKeyboard(row, row->devices.front()), nullptr);
            }
        }
        // The counters are keyed by address, and a later keyboard may get the address of a freed
        // one, so the old counts must go.
        m_wakeups.clear();
        notifyAll();
    }

    std::vector<std::shared_ptr<SimKeyboard>> present() const
    {
        std::vector<std::shared_ptr<SimKeyboard>> out;
        for (const auto& k : m_devices)
            if (k->present) out.push_back(k);
        // The order is that of text, not of numbers: sim:QK108:10 comes before sim:QK108:2.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->path < b->path; });
        return out;
    }

private:
    // Runs inside the initialisation of the static hub, so no other thread can reach it and no
    // lock is needed. Nothing called from here may use SimHub::instance(), which would enter that
    // initialisation again.
    SimHub() { reset(true); }

    std::vector<std::shared_ptr<SimKeyboard>> m_devices;
    std::map<std::string, std::shared_ptr<SimKeyboard>> m_byPath;  // every path ever given
    std::map<std::string, int> m_pathCounter;
    std::map<std::string, int> m_ordinal;
    std::map<char, std::shared_ptr<SimKeyboard>> m_drives;
    // Counts up over plugs, unplugs and resets and is not set back, so a value identifies one stay
    // of one device.
    uint64_t m_generation = 0;
    std::vector<SimReader*> m_readers;                 // the open connections' waits
    std::map<const SimKeyboard*, uint64_t> m_wakeups;  // returns from a reader's wait, by keyboard

    // Separate from the hub's mutex, and held just long enough to set or copy the listener.
    std::mutex m_listenerMutex;
    HotplugNotify m_listener;
};

// The bootloader's image: the info text at 0x10840 (at most 50 bytes) holds six fields: three
// identity texts (0, 1, 3), anything (2), the model (4) and the version (5).
QList<QByteArray> imageInfoFields(const QByteArray& image)
{
    // The text ends at the first zero byte or after 50 bytes. "QK108-,Board,x,y,QK108,V1.05"
    // splits into six fields with the model at index 4 and the version at index 5. An image that
    // ends before the offset gives an empty list, which the caller's size check turns away.
    const int at = 0x10840;
    if (image.size() <= at) return {};
    return image.mid(at, 50).split('\0').value(0).split(',');
}

// The identity texts the keyboard reports as firmware texts 0, 1 and 3.
std::string identityText(const SimKeyboard& k, int field)
{
    if (!k.model()) return {};
    // For the model QK108 the first identity text is "QK108-"; the second is the product from the
    // model table.
    if (field == 0) return k.model()->info.model + "-";
    if (field == 1) return k.model()->info.product;
    return {};
}

bool sameText(const QByteArray& a, const std::string& b)
{
    // Case is ignored, so an image that spells the model "qk108" is accepted as well.
    return a.compare(QByteArray::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The limit for both update paths, and the total that writeUpdate assumes when the byte count is
// not positive.
constexpr int kMaxImageBytes = 512 * 1024;
constexpr int kChunkBytes = 4096;

// One write of an update-mode device (bootloader or drive) to its keyboard, with the keyboard's
// faults. stillThere() and leave() are called under the hub's mutex; progress without it. On
// success the keyboard comes back with its serial and the version.
int writeUpdate(const std::shared_ptr<SimKeyboard>& keyboard, int totalBytes, const std::string& version,
                const std::function<bool()>& stillThere, const std::function<void(Notices*)>& leave,
                const ProgressFn& progress)
{
    // Returns 0 on success and -1 when the write breaks off. No data is copied: the loop plays the
    // time, the progress and the faults of a write, and just the version reaches the keyboard.
    // Call it without the hub's mutex, which it takes for short steps so that other devices stay
    // usable.
    SimHub& hub = SimHub::instance();
    quorinsim::Faults f;
    bool fail = false;
    {
        std::lock_guard<std::mutex> lock(hub.mutex);
        if (!stillThere()) return -1;
        // The write works on a copy, so faults set while it runs do not change it. failNextUpdates
        // is counted down on the keyboard itself and is used up when a write starts.
        f = keyboard->faults;
        if (keyboard->faults.failNextUpdates > 0) {
            --keyboard->faults.failNextUpdates;
            fail = true;
        }
    }
    // Trying the program by hand: QUORIN_SIM_UPDATE_CHUNK_MS slows every write down so that its
    // progress can be watched.
    if (f.updateChunkDelayMs == 0)
        if (const char* env = std::getenv("QUORIN_SIM_UPDATE_CHUNK_MS"))
            f.updateChunkDelayMs = std::atoi(env);
    const int total = totalBytes > 0 ? totalBytes : kMaxImageBytes;
    for (int done = 0; done < total;) {
        // The last chunk may be shorter: 10000 bytes advance to 4096, 8192 and 10000, that is 40,
        // 81 and 100 percent.
        done = std::min(done + kChunkBytes, total);
        const int percent = static_cast<int>(int64_t(done) * 100 / total);
        if (f.updateChunkDelayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(f.updateChunkDelayMs));
        // A negative value switches the fault off, and 0 strikes at the first chunk. The update
        // device goes and the keyboard does not come back by itself.
        if (f.unplugAtPercent >= 0 && percent >= f.unplugAtPercent) {
            Notices notices;
            {
                std::lock_guard<std::mutex> lock(hub.mutex);
                if (stillThere()) leave(&notices);
            }
            hub.raise(notices);
            return -1;
        }
        // In the 10000-byte example the write stops at 81 percent, after progress has been told of
        // 4096 bytes. The update device stays, so the update can be tried again.
        if (fail && percent >= 50) return -1;  // the write broke off; the device stays
        {
            std::lock_guard<std::mutex> lock(hub.mutex);
            // Looked up again for each chunk, because the mutex was free in between and the device
            // may have been unplugged, closed or reset.
            if (!stillThere()) return -1;
        }
        // Called without the mutex, so the callback may use the backend and the control functions.
        if (progress) progress(total, done);
    }
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(hub.mutex);
        if (!stillThere()) return -1;
        // The update device leaves before the keyboard is plugged, so a listener hears of the
        // removal first and the arrival second.
        leave(&notices);
        keyboard->st.firmwareMode = false;
        keyboard->st.firmwareVersion = version;
        keyboard->remember();
        // A replug during the write may have brought the keyboard back already; a second plug
        // would give it another path and end the connections opened since.
        if (!keyboard->present) hub.plug(keyboard, &notices);
    }
    // Saving comes after the mutex is released, so that other devices do not wait for it; remember
    // has taken note of the state under the mutex.
    keyboard->writeMemory();
    hub.raise(notices);
    return 0;
}

// One opened device. It is tied to the generation in which it was opened: once the keyboard is
// unplugged, this connection stays dead even after a replug, and the new path has to be opened.
class SimConnection : public HidConnection {
public:
    // Made under the hub's mutex (SimulatedBackend::open).
    SimConnection(std::shared_ptr<SimKeyboard> k, uint64_t generation)
        : m_k(std::move(k)), m_generation(generation)
    {
        // The mutex is already held by open, so it must not be locked here. The destructor does
        // lock it, and so must not run while the caller holds it.
        m_reader.keyboard = m_k.get();
        SimHub::instance().attach(&m_reader);
    }
    ~SimConnection() override
    {
        SimHub& hub = SimHub::instance();
        std::lock_guard<std::mutex> lock(hub.mutex);
        hub.detach(&m_reader);
    }

    int write(const uint8_t* data, size_t len) override
    {
        // Gives -1 for a dead or closed connection, empty input or a simulated failure, and
        // otherwise the full length. The report is handled under the mutex; saving, notices and
        // the simulated duration follow after it.
        if (m_closed || !data || len == 0) return -1;
        SimHub& hub = SimHub::instance();
        Notices notices;
        int writeMicros = 0;
        // The code of a report is its second byte. A report of one byte has the code -1, which the
        // fault sets can also contain.
        const int code = len > 1 ? data[1] : -1;
        if (code == 0x0A) {
            int lateMs = 0;
            {
                std::lock_guard<std::mutex> lock(hub.mutex);
                // The delay is read under the mutex but slept without it. The device may vanish
                // during the sleep, so alive() is checked afterwards.
                lateMs = m_k->faults.updateReportLateMs;
            }
            if (lateMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
        }
        {
            std::lock_guard<std::mutex> lock(hub.mutex);
            if (!alive()) return -1;
            writeMicros = m_k->faults.writeMicros;
            if (m_k->faults.writeFailCodes.count(code)) return -1;
            // A swallowed report looks like a success to the caller, whereas a code in
            // writeFailCodes gives -1. In both cases the keyboard does not receive it, and it is
            // not counted towards unplugAfterReports.
            if (m_k->faults.swallowCodes.count(code)) return static_cast<int>(len);
            if (m_k->receive(data, len, nowMicros()) == SimKeyboard::WriteEffect::EnterFirmwareMode) {
                // The unplug has to come first: it sets the generation that a delayed update mode
                // remembers, and its notice has to precede that of the bootloader.
                hub.unplug(*m_k, &notices);
                hub.enterUpdateMode(m_k, &notices);
            } else if (code != 0x00 && m_k->faults.unplugAfterReports > 0 &&
                       ++m_k->reportsSinceFaults == m_k->faults.unplugAfterReports) {
                // With unplugAfterReports = 3 the third counted report still arrives and then the
                // keyboard goes. Code 0x00 is not counted, and the test for equality makes it
                // strike once.
                hub.unplug(*m_k, &notices);
            }
            // Whatever the keyboard queued in answer may be due now, so its waiting readers look
            // again.
            hub.notify(*m_k);
        }
        m_k->writeMemory();
        hub.raise(notices);
        if (writeMicros > 0) std::this_thread::sleep_for(std::chrono::microseconds(writeMicros));
        return static_cast<int>(len);
    }

    // Blocking mode passes -1, an endless wait, and non-blocking mode passes 0.
    int read(uint8_t* buf, size_t len) override { return receive(buf, len, m_nonBlocking ? 0 : -1); }

    int readTimeout(uint8_t* buf, size_t len, int timeoutMs) override
    {
        // A negative timeout becomes 0 here, so this call cannot turn into an endless wait as read
        // can.
        return receive(buf, len, std::max(timeoutMs, 0));
    }

    void wake() override
    {
        SimHub& hub = SimHub::instance();
        {
            std::lock_guard<std::mutex> lock(hub.mutex);
            // The flag keeps a wake that arrives while no read is waiting: the next read that
            // would wait returns 0 at once instead. A due report is delivered first and leaves the
            // flag set.
            m_wakePending = true;
            m_reader.cv.notify_all();
        }
    }

    int setNonBlocking(bool on) override
    {
        if (m_closed) return -1;
        // Takes effect with the next read; a read that is already waiting goes on waiting.
        m_nonBlocking = on;
        return 0;
    }

    int firmwareUpgrade(const std::string& image, int bytes, int isDongle,
                        const ProgressFn& progress) override
    {
        // Checks that this device is a bootloader and the image belongs to its keyboard, then
        // hands over to writeUpdate. Refusals give -1 with a warning in the log. bytes sets the
        // length of the simulated write and is independent of the file's size.
        SimHub& hub = SimHub::instance();
        std::shared_ptr<SimKeyboard> keyboard;
        {
            std::lock_guard<std::mutex> lock(hub.mutex);
            if (m_closed || !alive() || !m_k->isBootloader() || !m_k->bootTarget) {
                qWarning()
                    << "simulated keyboard: firmware upgrade asked of a device that is not a bootloader";
                return -1;
            }
            // The shared pointer keeps the keyboard alive while the file is read without the
            // mutex.
            keyboard = m_k->bootTarget;
        }
        QFile file(QString::fromLocal8Bit(image.c_str()));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "simulated keyboard: the firmware image cannot be read:" << file.fileName();
            return -1;
        }
        // Exactly 512 KiB is still accepted. Checking here means that the read below takes in the
        // whole file.
        if (file.size() > kMaxImageBytes || bytes > kMaxImageBytes) {
            qWarning() << "simulated keyboard: the bootloader refuses an image over 512 KiB";
            return -1;
        }
        const QList<QByteArray> fields = imageInfoFields(file.read(kMaxImageBytes));
        const bool dongle = keyboard->st.kind != 0;
        // The size is tested first, because at() needs an existing index. After the texts the kind
        // must agree: an image for a dongle is refused for a keyboard on its cable, and the other
        // way round.
        if (fields.size() < 6 || !sameText(fields.at(0), identityText(*keyboard, 0)) ||
            !sameText(fields.at(1), identityText(*keyboard, 1)) ||
            !sameText(fields.at(3), identityText(*keyboard, 3)) ||
            !sameText(fields.at(4), keyboard->modelName()) || (isDongle != 0) != dongle) {
            qWarning() << "simulated keyboard: the bootloader refuses an image that is not for its keyboard";
            return -1;
        }
        const std::string version = fields.at(5).trimmed().toStdString();
        std::shared_ptr<SimKeyboard> boot = m_k;
        const uint64_t generation = m_generation;
        // shutdown sets m_closed, so it ends a running write at the next check. The first function
        // uses this connection, which must therefore outlive the call.
        return writeUpdate(
            keyboard, bytes, version,
            [this, boot, generation] { return !m_closed && boot->present && boot->generation == generation; },
            [&hub, boot](Notices* n) { hub.unplug(*boot, n); }, progress);
    }

    void shutdown() override
    {
        SimHub& hub = SimHub::instance();
        {
            // Under the mutex, so that a reader between its last look and its wait is not missed.
            std::lock_guard<std::mutex> lock(hub.mutex);
            // Nothing sets this back: a closed connection stays closed, and a new one has to be
            // opened.
            m_closed = true;
            hub.notifyAll();
        }
    }

private:
    // Call under the hub's mutex. A keyboard opened in generation 3 and plugged again in
    // generation 5 is present, but not for this connection.
    bool alive() const { return m_k->present && m_k->generation == m_generation; }

    // Takes the next due report, waiting for it up to timeoutMs (0: not at all; < 0: until one
    // comes). The reader's condition variable is notified by writes to and reports injected into
    // this keyboard, its wake, every plug, unplug and shutdown; a report due later ends the wait
    // at its due time. Nothing else ends it: an idle reader does not wake.
    int receive(uint8_t* buf, size_t len, int timeoutMs)
    {
        if (!buf || len == 0) return -1;
        SimHub& hub = SimHub::instance();
        std::unique_lock<std::mutex> lock(hub.mutex);
        // -1 stands for no deadline, both for an endless wait and for a timeout of 0, which
        // returns before waiting.
        const int64_t deadline = timeoutMs > 0 ? nowMicros() + int64_t(timeoutMs) * 1000 : -1;
        for (;;) {
            // Tested on each turn and before the queue, so a device that went away gives -1 at
            // once after the wake-up.
            if (m_closed || !alive()) return -1;
            uint8_t report[64];
            const int64_t now = nowMicros();
            if (m_k->popDue(now, report)) {
                // Reports have 64 bytes. A larger buffer is filled up with zeros and the result is
                // still 64; a smaller one gets the beginning, and the rest of that report is lost.
                std::memset(buf, 0, len);
                std::memcpy(buf, report, std::min<size_t>(len, 64));
                return static_cast<int>(std::min<size_t>(len, 64));
            }
            if (timeoutMs == 0) return 0;
            if (m_wakePending) {
                // One wake ends one read, so the flag is cleared when it is used.
                m_wakePending = false;
                return 0;
            }
            if (deadline >= 0 && now >= deadline) return 0;
            int64_t until = deadline;
            const int64_t due = m_k->nextDue();
            // The wait ends at the earlier of the two times: with the deadline at 5000 and a
            // report due at 3000 it ends at 3000, and the next turn takes the report. With
            // neither, until stays negative and just a notification ends the wait.
            if (due >= 0) until = until >= 0 ? std::min(until, due) : due;
            if (until < 0)
                m_reader.cv.wait(lock);
            else
                m_reader.cv.wait_for(lock, std::chrono::microseconds(std::max<int64_t>(until - now, 0)));
            // Counts each return from a wait, also one that brings no report; readerWakeups shows
            // the number.
            hub.countWakeup(*m_k);
        }
    }

    std::shared_ptr<SimKeyboard> m_k;
    // The keyboard's generation at the time of opening, compared in alive().
    uint64_t m_generation;
    // Atomic, since this flag and the next are also read without the mutex, at the start of write
    // and in read.
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_nonBlocking{false};
    bool m_wakePending = false;  // guarded by the hub's mutex
    SimReader m_reader;          // registered with the hub while the connection lives
};

}  // namespace

SimulatedBackend::SimulatedBackend()
{
    // Creates the hub, and with it the default keyboards, before the first enumeration.
    SimHub::instance();
}

std::vector<HidDeviceIdentity> SimulatedBackend::enumerate()
{
    // Lists the devices present at this moment in path order, as copies that later changes do not
    // touch.
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    std::vector<HidDeviceIdentity> out;
    for (const auto& k : hub.present()) {
        HidDeviceIdentity id;
        id.path = k->path;
        id.vendorId = k->vendorId();
        id.productId = k->productId();
        // "V1.02" becomes 0x0102, as a USB release number would be; a version in another form
        // gives 0.
        id.release = releaseFromText(k->st.firmwareVersion);
        if (k->model()) id.versionText = k->st.firmwareVersion;
        id.interfaceNumber = k->interfaceNumber();
        id.usagePage = k->usagePage();
        id.manufacturer = "Quorin";
        id.product = k->model() ? k->model()->info.product : std::string("Simulated device");
        id.serial = k->st.serial;
        out.push_back(std::move(id));
    }
    return out;
}

std::unique_ptr<HidConnection> SimulatedBackend::open(const std::string& path)
{
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    std::shared_ptr<SimKeyboard> k = hub.find(path);
    // find also accepts former paths, so the current path is compared: after a replug as
    // sim:QK108:2 the old sim:QK108:1 is refused.
    if (!k || !k->present || k->path != path || k->faults.openFails) return nullptr;
    // Created while the mutex is held, because the constructor registers the reader with the hub.
    return std::make_unique<SimConnection>(k, k->generation);
}

void SimulatedBackend::setHotplugListener(HotplugNotify listener)
{
    SimHub::instance().setListener(std::move(listener));
}

bool SimulatedBackend::ownsPath(const std::string& path) const
{
    // A path shorter than the prefix compares unequal and is not claimed.
    return path.compare(0, 4, "sim:") == 0;
}

// Tells which keyboard is behind an update drive. -5 means that the letter has no drive; model and
// isDongle may each be null.
int simUpdateDriveQuery(int letter, char* model, int modelSize, int* isDongle)
{
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    std::shared_ptr<SimKeyboard> k = hub.drive(static_cast<char>(letter));
    if (!k) return -5;
    if (model && modelSize > 0) {
        // Cut to leave room for the closing zero byte: with modelSize 4, QK108 is returned as
        // "QK1".
        const std::string name = k->modelName().substr(0, static_cast<size_t>(modelSize - 1));
        std::memcpy(model, name.c_str(), name.size() + 1);
    }
    if (isDongle) *isDongle = k->st.kind != 0 ? 1 : 0;
    return 0;
}

int simUpdateDriveWrite(int letter, const char* model, const char* version, int isDongle,
                        const unsigned char* payload, int length, const ProgressFn& progress)
{
    // Results are 0 for success, -5 for no such drive, -9 for an image that does not fit and -3
    // for a write that broke off. The payload's bytes are not looked at, just its presence and
    // length.
    SimHub& hub = SimHub::instance();
    const char drive = static_cast<char>(letter);
    std::shared_ptr<SimKeyboard> keyboard;
    {
        std::lock_guard<std::mutex> lock(hub.mutex);
        keyboard = hub.drive(drive);
        if (!keyboard) return -5;
        if (!model || !version || !payload || length <= 0 || length > kMaxImageBytes ||
            keyboard->modelName() != model || (isDongle != 0) != (keyboard->st.kind != 0)) {
            qWarning()
                << "simulated keyboard: the update-mode drive refuses an image that is not for its keyboard";
            return -9;
        }
    }
    // The drive counts as still there while the letter leads to this same keyboard, since a freed
    // letter can be given to another one. Success removes the drive, and writeUpdate plugs the
    // keyboard.
    const int result = writeUpdate(
        keyboard, length, version, [&hub, drive, keyboard] { return hub.drive(drive) == keyboard; },
        [&hub, drive](Notices*) { hub.removeDrive(drive); },
        [&progress](int total, int done) {
            // writeUpdate counts bytes, but this caller gets percent of 100: 4096 of 10000 bytes
            // is reported as 40.
            if (progress) progress(100, static_cast<int>(int64_t(done) * 100 / total));
        });
    return result == 0 ? 0 : -3;
}

}  // namespace devicelib

// ---- control API ---------------------------------------------------------------------------

namespace quorinsim {

using devicelib::Notices;
using devicelib::SimHub;
using devicelib::SimKeyboard;

namespace {

enum class Memory { Untouched, Kept };

// Runs fn on the device of a path under the hub's mutex, then raises the notices it collected.
// Memory::Kept: a change made on the keyboard itself, kept through a power cycle as a change the
// host makes is (its memory file is written once the mutex is released).
template <typename Fn>
bool withDevice(const std::string& path, Fn fn, Memory memory = Memory::Untouched)
{
    // Gives false for an unknown path, otherwise what fn returned. fn also runs for unplugged
    // keyboards and must check present itself where that matters. It holds the hub's mutex, so it
    // may call the hub's methods but not the functions of this control API.
    SimHub& hub = SimHub::instance();
    Notices notices;
    bool ok = false;
    std::shared_ptr<SimKeyboard> changed;
    {
        std::lock_guard<std::mutex> lock(hub.mutex);
        if (std::shared_ptr<SimKeyboard> k = hub.find(path)) {
            ok = fn(*k, notices);
            if (ok && memory == Memory::Kept) {
                k->remember();
                changed = k;
            }
            // Readers look again even when fn changed nothing. That costs a wake-up but cannot
            // miss a report.
            hub.notify(*k);
        }
    }
    if (changed) changed->writeMemory();
    hub.raise(notices);
    return ok;
}

}  // namespace

void reset(bool plugDefaults)
{
    // Listeners hear nothing of a reset; a program has to enumerate again.
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    hub.reset(plugDefaults);
}

std::string plug(const std::string& model, int kind)
{
    // Creates a new keyboard on each call, with a serial of its own, so two calls for one model
    // give two devices. The path is returned, or an empty text for an unknown model or kind.
    const devicelib::ModelRow* row = devicelib::ModelTable::instance().find(model);
    if (!row) return {};
    const devicelib::DeviceRow* device = nullptr;
    // A negative kind takes the first device row; otherwise the first row of that kind is used.
    for (const auto& d : row->devices)
        if (kind < 0 || d.kind == kind) {
            device = &d;
            break;
        }
    if (!device) return {};
    SimHub& hub = SimHub::instance();
    Notices notices;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(hub.mutex);
        auto k = hub.createKeyboard(row, *device);
        hub.plug(k, &notices);
        path = k->path;
    }
    hub.raise(notices);
    return path;
}

std::string plugForeign(uint16_t vendorId, uint16_t productId, int interfaceNumber)
{
    // The device has no model row and a path such as sim:foreign:1. It lets a test see how the
    // library treats HID devices that are not its own.
    SimHub& hub = SimHub::instance();
    Notices notices;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(hub.mutex);
        auto k = hub.createOther(vendorId, productId, interfaceNumber, false);
        hub.plug(k, &notices);
        path = k->path;
    }
    hub.raise(notices);
    return path;
}

bool unplug(const std::string& path)
{
    return withDevice(path, [&](SimKeyboard& k, Notices& n) {
        if (!k.present) return false;
        // The mutex is already held by withDevice, so the hub's unplug is called directly, and its
        // notice is raised when withDevice has released it.
        SimHub::instance().unplug(k, &n);
        return true;
    });
}

std::string replug(const std::string& path)
{
    SimHub& hub = SimHub::instance();
    Notices notices;
    std::string newPath;
    {
        std::lock_guard<std::mutex> lock(hub.mutex);
        std::shared_ptr<SimKeyboard> k = hub.find(path);
        // Plugs the same object again, so its state and serial remain, while the path is a new
        // one. A keyboard that is present or unknown gives an empty text.
        if (k && !k->present) {
            k->st.firmwareMode = false;
            hub.plug(k, &notices);
            newPath = k->path;
        }
    }
    hub.raise(notices);
    return newPath;
}

std::vector<std::string> presentPaths()
{
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    std::vector<std::string> out;
    for (const auto& k : hub.present()) out.push_back(k->path);
    return out;
}

std::string currentPath(const std::string& anyPathOfDevice)
{
    std::string out;
    withDevice(anyPathOfDevice, [&](SimKeyboard& k, Notices&) {
        // Works with former paths too. For an unplugged keyboard it is the last path it had.
        out = k.path;
        return true;
    });
    return out;
}

bool setSerial(const std::string& path, const std::string& serial)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        // Longer texts are cut to 32 characters, the length of the generated serials.
        k.st.serial = serial.substr(0, 32);
        return true;
    });
}

std::string serial(const std::string& path)
{
    std::string out;
    withDevice(path, [&](SimKeyboard& k, Notices&) {
        out = k.st.serial;
        return true;
    });
    return out;
}

bool setFirmwareVersion(const std::string& path, const std::string& version)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        // Also changes the release number in the next enumeration, which is derived from this
        // text.
        k.st.firmwareVersion = version;
        return true;
    });
}

bool status(const std::string& path, Status* out)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (out) *out = k.st.status;
        return true;
    });
}

bool setStatus(const std::string& path, const Status& s, bool send)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        // The status is stored even for an unplugged keyboard; a report goes out just when it is
        // present and send is set.
        k.st.status = s;
        if (send && k.present) k.sendStatus(devicelib::nowMicros());
        return true;
    });
}

bool sendInvalidStatus(const std::string& path)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (!k.present) return false;
        k.sendStatus(devicelib::nowMicros(), false);
        return true;
    });
}

bool pressKey(const std::string& path, int row, int column)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        // An absent keyboard gives false without the event being tried.
        return k.present && k.keyEvent(row, column, true, devicelib::nowMicros());
    });
}

bool releaseKey(const std::string& path, int row, int column)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        return k.present && k.keyEvent(row, column, false, devicelib::nowMicros());
    });
}

bool sendLiveTravel(const std::string& path, int row, int column, int travel)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (!k.present) return false;
        k.liveTravel(row, column, travel, devicelib::nowMicros());
        return true;
    });
}

bool setTravelRange(const std::string& path, int range)
{
    // The same limits as for a byte, checked before the keyboard is looked up.
    if (range < 0 || range > 255) return false;
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        k.st.sensitivityRange = range;
        return true;
    });
}

bool setKeyTravel(const std::string& path, int row, int column, const TravelKey& travel)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        // hasKey comes before the index is formed. The array has 22 columns to a row, so row 2,
        // column 3 is entry 47.
        if (!k.hasKey(row, column)) return false;
        k.st.travel[row * 22 + column] = travel;
        return true;
    });
}

bool changeLightOnKeyboard(const std::string& path, int target, const uint8_t record12[12])
{
    return withDevice(
        path,
        [&](SimKeyboard& k, Notices&) {
            if (!k.present || target < 0 || target > 1) return false;
            // Imitates a change made with the keys of the keyboard: the record is stored and then
            // announced, with code 0x07 for target 0 and 0x08 for target 1 and the record in bytes
            // 6 to 17. Storing alone would leave the host with the old light.
            std::memcpy(target == 0 ? k.st.keyboardLight : k.st.sideLight, record12, 12);
            uint8_t r[64] = {};
            r[1] = target == 0 ? 0x07 : 0x08;
            std::memcpy(r + 6, record12, 12);
            k.send(r, devicelib::nowMicros());
            return true;
        },
        Memory::Kept);
}

bool changeCustomLightOnKeyboard(const std::string& path, int slot)
{
    return withDevice(
        path,
        [&](SimKeyboard& k, Notices&) {
            if (!k.present || slot < 0 || slot > 255) return false;  // a byte on the keyboard
            // Stored and announced like a light change, here with code 0x09 and the slot in the
            // byte after it.
            k.st.customLightInUse = slot;
            uint8_t r[64] = {};
            r[1] = 0x09;
            r[2] = static_cast<uint8_t>(slot);
            k.send(r, devicelib::nowMicros());
            return true;
        },
        Memory::Kept);
}

bool injectReport(const std::string& path, const uint8_t report64[64], int delayMs)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (!k.present) return false;
        // Milliseconds become microseconds: a delay of 20 makes the report due 20000 later, and a
        // waiting reader adjusts its wait.
        k.send(report64, devicelib::nowMicros() + static_cast<int64_t>(delayMs) * 1000);
        return true;
    });
}

bool setOnboardEntry(const std::string& path, int layer, int row, int column, const uint8_t entry[4])
{
    // Four bytes to a key and 22 keys to a row: row 1, column 2 starts at byte (22 + 2) x 4 = 96
    // of its layer. The check keeps the copy inside the layer.
    if (layer < 0 || layer > 2 || row < 0 || row >= 6 || column < 0 || column >= 22) return false;
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        std::memcpy(&k.st.layers[layer][(row * 22 + column) * 4], entry, 4);
        return true;
    });
}

bool setDongleKeyboardPresent(const std::string& path, bool present)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (!k.present) return false;
        k.st.status.mode = 1;
        // The value is inverted: 0 means that the keyboard is there and 1 that it is not. The
        // status is sent at once.
        k.st.status.link24g = present ? 0 : 1;
        k.sendStatus(devicelib::nowMicros());
        return true;
    });
}

bool setFaults(const std::string& path, const Faults& f)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        k.setFaults(f);
        return true;
    });
}

Faults faults(const std::string& path)
{
    // An unknown path gives default faults, which cannot be told from a keyboard on which none
    // were set.
    Faults out;
    withDevice(path, [&](SimKeyboard& k, Notices&) {
        out = k.faults;
        return true;
    });
    return out;
}

uint64_t readerWakeups(const std::string& path)
{
    // Takes the mutex itself instead of using withDevice, which notifies the readers and so would
    // raise the number being read.
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    std::shared_ptr<SimKeyboard> k = hub.find(path);
    return k ? hub.wakeups(*k) : 0;
}

std::vector<ReceivedReport> received(const std::string& path)
{
    std::vector<ReceivedReport> out;
    withDevice(path, [&](SimKeyboard& k, Notices&) {
        out = k.orderedLog();
        return true;
    });
    return out;
}

bool receivedCounts(const std::string& path, ReceivedCounts* out)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (out) *out = k.logCounts;
        return true;
    });
}

bool frameKeyColour(const std::string& path, int row, int column, uint8_t rgb[3])
{
    // Three bytes to a key: row 1, column 2 is at byte (22 + 2) x 3 = 72. rgb stays as it was when
    // the result is false.
    if (row < 0 || row >= 6 || column < 0 || column >= 22) return false;
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        std::memcpy(rgb, k.st.frameKeys + (row * 22 + column) * 3, 3);
        return true;
    });
}

bool frameSideColour(const std::string& path, int segment, uint8_t rgb[3])
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        // Segments count from 0, and the whole colour must lie in the frame: with 99 bytes,
        // segment 32 ends exactly at 99 and segment 33 is refused.
        if (segment < 0 || static_cast<size_t>(segment) * 3 + 3 > k.st.frameSide.size()) return false;
        std::memcpy(rgb, k.st.frameSide.data() + segment * 3, 3);
        return true;
    });
}

std::vector<std::string> violations(const std::string& path)
{
    std::vector<std::string> out;
    withDevice(path, [&](SimKeyboard& k, Notices&) {
        out = k.violations;
        return true;
    });
    return out;
}

void clearReceived(const std::string& path)
{
    withDevice(path, [&](SimKeyboard& k, Notices&) {
        k.clearLog();
        return true;
    });
}

bool state(const std::string& path, State* out)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        // A copy of the whole state, so the caller can compare it at leisure while the keyboard
        // goes on.
        if (out) *out = k.st;
        return true;
    });
}

bool onboardEntry(const std::string& path, int layer, int row, int column, uint8_t entry[4])
{
    if (layer < 0 || layer > 2 || row < 0 || row >= 6 || column < 0 || column >= 22) return false;
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        std::memcpy(entry, &k.st.layers[layer][(row * 22 + column) * 4], 4);
        return true;
    });
}

bool macroSlot(const std::string& path, int slot, MacroSlot* out)
{
    if (slot < 0 || slot >= 10 || !out) return false;
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        // Header [6..13]: 0, play mode - 1, 0, length, 0, play count, 0, 0; then 248 data bytes.
        const uint8_t* m = k.st.macros[slot];
        // A slot whose 256 bytes are zero counts as unwritten: the result is true with a default
        // MacroSlot. Otherwise the play mode would appear as 1, since it is stored one lower.
        bool written = false;
        for (int i = 0; i < 8 + 248; ++i) written = written || m[i] != 0;
        *out = MacroSlot{};
        if (!written) return true;
        out->playMode = m[1] + 1;
        out->playCount = m[5];
        // The length byte is capped at 248, the size of the data, which allows 62 events of four
        // bytes. An incomplete event at the end is dropped.
        for (int i = 0; i + 4 <= std::min<int>(m[3], 248); i += 4) {
            const uint8_t* e = m + 8 + i;
            // The second byte holds two values: 0x15 gives true from its upper half and 5 from its
            // lower half. The last two bytes are one number with the high byte first, so 0x01 0x2C
            // is 300.
            out->events.push_back(MacroEvent{e[0], (e[1] >> 4) != 0, e[1] & 0x0F, e[2] << 8 | e[3]});
        }
        return true;
    });
}

bool seniorKeySlot(const std::string& path, int slot, std::vector<uint8_t>* bytes)
{
    if (slot < 0 || slot >= 40 || !bytes) return false;
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        // Replaces the vector's content with the 58 bytes of the slot; on false it is left alone.
        bytes->assign(k.st.seniorKeys[slot], k.st.seniorKeys[slot] + 58);
        return true;
    });
}

std::vector<char> updateDrives()
{
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    std::vector<char> out;
    // The drives are kept in a map by letter, so the letters come in ascending order.
    for (const auto& d : hub.drives()) out.push_back(d.first);
    return out;
}

std::string updateDriveKeyboard(char letter)
{
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    std::shared_ptr<SimKeyboard> k = hub.drive(letter);
    // The keyboard was unplugged before its drive appeared, so this is the path it was last given.
    // After a successful update it returns under a new one, which currentPath finds from this
    // path.
    return k ? k->path : std::string();
}

}  // namespace quorinsim
