#include "hid/sim_backend.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>

#include "devicelib/sim_control.h"
#include "hid/model_table.h"
#include "hid/sim_keyboard.h"

namespace devicelib {

namespace {

int64_t nowMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The serial number of the n-th simulated device of a model: the same in every run, so that the
// profile folders (keyed by it) are found again.
std::string stableSerial(const std::string& model, int ordinal)
{
    const QByteArray seed =
        QByteArray("quorin-sim/") + QByteArray::fromStdString(model) + '/' + QByteArray::number(ordinal);
    return QCryptographicHash::hash(seed, QCryptographicHash::Md5).toHex().toStdString();
}

using Notices = std::vector<std::pair<std::string, bool>>;

class SimHub {
public:
    static SimHub& instance()
    {
        static SimHub hub;
        return hub;
    }

    std::mutex mutex;
    std::condition_variable changed;

    void setListener(HotplugNotify listener)
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        m_listener = std::move(listener);
    }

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
        auto it = m_byPath.find(path);
        return it == m_byPath.end() ? nullptr : it->second;
    }

    std::shared_ptr<SimKeyboard> createKeyboard(const ModelRow* model, const DeviceRow& row)
    {
        const int ordinal = ++m_ordinal[model->info.model];
        auto k = std::make_shared<SimKeyboard>(model, row, stableSerial(model->info.model, ordinal));
        m_devices.push_back(k);
        return k;
    }

    std::shared_ptr<SimKeyboard> createOther(uint16_t vid, uint16_t pid, int iface, bool bootloader)
    {
        auto k = std::make_shared<SimKeyboard>(vid, pid, iface, bootloader);
        m_devices.push_back(k);
        return k;
    }

    void plug(const std::shared_ptr<SimKeyboard>& k, Notices* notices)
    {
        std::string prefix;
        if (k->isBootloader()) {
            const int n = ++m_pathCounter["boot"];
            char ids[32];
            std::snprintf(ids, sizeof ids, "%04x:%04x", k->vendorId(), k->productId());
            k->path = std::string("sim:boot:") + ids + (n > 1 ? ":" + std::to_string(n) : std::string());
        } else {
            const std::string model = k->model() ? k->modelName() : std::string("foreign");
            k->path = "sim:" + model + ":" + std::to_string(++m_pathCounter[model]);
        }
        m_byPath[k->path] = k;
        k->present = true;
        k->generation = ++m_generation;
        k->st.present = true;
        if (notices) notices->emplace_back(interfaceName(*k), true);
        changed.notify_all();
    }

    void unplug(SimKeyboard& k, Notices* notices)
    {
        if (!k.present) return;
        k.present = false;
        k.st.present = false;
        k.generation = ++m_generation;
        k.clearOutbox();
        if (notices) notices->emplace_back(interfaceName(k), false);
        changed.notify_all();
    }

    void reset(bool plugDefaults)
    {
        for (auto& k : m_devices) {
            k->present = false;
            k->generation = ++m_generation;
        }
        m_devices.clear();
        m_byPath.clear();
        m_pathCounter.clear();
        m_ordinal.clear();
        if (plugDefaults)
            for (const ModelRow& row : ModelTable::instance().rows())
                if (row.info.simulated && !row.devices.empty())
                    plug(createKeyboard(&row, row.devices.front()), nullptr);
        changed.notify_all();
    }

    std::vector<std::shared_ptr<SimKeyboard>> present() const
    {
        std::vector<std::shared_ptr<SimKeyboard>> out;
        for (const auto& k : m_devices)
            if (k->present) out.push_back(k);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->path < b->path; });
        return out;
    }

private:
    SimHub() { reset(true); }

    std::vector<std::shared_ptr<SimKeyboard>> m_devices;
    std::map<std::string, std::shared_ptr<SimKeyboard>> m_byPath;  // every path ever given
    std::map<std::string, int> m_pathCounter;
    std::map<std::string, int> m_ordinal;
    uint64_t m_generation = 0;

    std::mutex m_listenerMutex;
    HotplugNotify m_listener;
};

// The bootloader's image: the info text at 0x10840 holds the version as its field 5.
std::string imageVersion(const QByteArray& image)
{
    const int at = 0x10840;
    if (image.size() <= at) return {};
    const QByteArray info = image.mid(at, 256).split('\0').value(0);
    const QList<QByteArray> fields = info.split(',');
    return fields.size() > 5 ? fields.at(5).trimmed().toStdString() : std::string();
}

class SimConnection : public HidConnection {
public:
    SimConnection(std::shared_ptr<SimKeyboard> k, uint64_t generation)
        : m_k(std::move(k)), m_generation(generation)
    {
    }

    int write(const uint8_t* data, size_t len) override
    {
        if (m_closed || !data || len == 0) return -1;
        SimHub& hub = SimHub::instance();
        Notices notices;
        {
            std::lock_guard<std::mutex> lock(hub.mutex);
            if (!alive()) return -1;
            const int code = len > 1 ? data[1] : -1;
            if (m_k->faults.writeFailCodes.count(code)) return -1;
            if (m_k->faults.swallowCodes.count(code)) return static_cast<int>(len);
            if (m_k->receive(data, len, nowMicros()) == SimKeyboard::WriteEffect::EnterFirmwareMode) {
                hub.unplug(*m_k, &notices);
                if (m_k->faults.reappearAsBootloader) {
                    auto boot = hub.createOther(0x0416, 0x3f00, 0, true);
                    boot->bootTarget = m_k;
                    hub.plug(boot, &notices);
                }
            }
            hub.changed.notify_all();
        }
        hub.raise(notices);
        return static_cast<int>(len);
    }

    int read(uint8_t* buf, size_t len) override { return receive(buf, len, m_nonBlocking ? 0 : -1); }

    int readTimeout(uint8_t* buf, size_t len, int timeoutMs) override
    {
        return receive(buf, len, std::max(timeoutMs, 0));
    }

    void wake() override
    {
        SimHub& hub = SimHub::instance();
        {
            std::lock_guard<std::mutex> lock(hub.mutex);
            m_wakePending = true;
        }
        hub.changed.notify_all();
    }

    int setNonBlocking(bool on) override
    {
        if (m_closed) return -1;
        m_nonBlocking = on;
        return 0;
    }

    int firmwareUpgrade(const std::string& image, int bytes, int isDongle,
                        const ProgressFn& progress) override
    {
        Q_UNUSED(isDongle);
        SimHub& hub = SimHub::instance();
        {
            std::lock_guard<std::mutex> lock(hub.mutex);
            if (m_closed || !alive() || !m_k->isBootloader() || !m_k->bootTarget) {
                qWarning()
                    << "simulated keyboard: firmware upgrade asked of a device that is not a bootloader";
                return -1;
            }
        }
        QFile file(QString::fromLocal8Bit(image.c_str()));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "simulated keyboard: the firmware image cannot be read:" << file.fileName();
            return -1;
        }
        const std::string version = imageVersion(file.read(524288));
        const int total = bytes > 0 ? bytes : 524288;
        for (int done = 0; done < total;) {
            done = std::min(done + 4096, total);
            if (progress) progress(total, done);
        }
        Notices notices;
        {
            std::lock_guard<std::mutex> lock(hub.mutex);
            if (m_closed || !alive()) return -1;
            std::shared_ptr<SimKeyboard> keyboard = m_k->bootTarget;
            hub.unplug(*m_k, &notices);
            keyboard->st.firmwareMode = false;
            if (!version.empty()) keyboard->st.firmwareVersion = version;
            if (!keyboard->present) hub.plug(keyboard, &notices);
        }
        hub.raise(notices);
        return 0;
    }

    void shutdown() override
    {
        SimHub& hub = SimHub::instance();
        {
            // Under the mutex, so that a reader between its last look and its wait is not missed.
            std::lock_guard<std::mutex> lock(hub.mutex);
            m_closed = true;
        }
        hub.changed.notify_all();
    }

private:
    bool alive() const { return m_k->present && m_k->generation == m_generation; }

    // Takes the next due report, waiting for it up to timeoutMs (0: not at all; < 0: until one
    // comes). The hub's condition variable is notified by every write, plug, unplug, injected
    // report, wake and shutdown; a report due later ends the wait at its due time.
    int receive(uint8_t* buf, size_t len, int timeoutMs)
    {
        if (!buf || len == 0) return -1;
        SimHub& hub = SimHub::instance();
        std::unique_lock<std::mutex> lock(hub.mutex);
        const int64_t deadline = timeoutMs > 0 ? nowMicros() + int64_t(timeoutMs) * 1000 : -1;
        for (;;) {
            if (m_closed || !alive()) return -1;
            uint8_t report[64];
            const int64_t now = nowMicros();
            if (m_k->popDue(now, report)) {
                std::memset(buf, 0, len);
                std::memcpy(buf, report, std::min<size_t>(len, 64));
                return static_cast<int>(std::min<size_t>(len, 64));
            }
            if (timeoutMs == 0) return 0;
            if (m_wakePending) {
                m_wakePending = false;
                return 0;
            }
            if (deadline >= 0 && now >= deadline) return 0;
            int64_t until = deadline >= 0 ? deadline : now + 10000;
            const int64_t due = m_k->nextDue();
            if (due >= 0) until = std::min(until, due);
            hub.changed.wait_for(lock, std::chrono::microseconds(std::max<int64_t>(until - now, 0)));
        }
    }

    std::shared_ptr<SimKeyboard> m_k;
    uint64_t m_generation;
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_nonBlocking{false};
    bool m_wakePending = false;  // guarded by the hub's mutex
};

}  // namespace

SimulatedBackend::SimulatedBackend()
{
    SimHub::instance();
}

std::vector<HidDeviceIdentity> SimulatedBackend::enumerate()
{
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    std::vector<HidDeviceIdentity> out;
    for (const auto& k : hub.present()) {
        HidDeviceIdentity id;
        id.path = k->path;
        id.vendorId = k->vendorId();
        id.productId = k->productId();
        id.release = releaseFromText(k->st.firmwareVersion);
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
    if (!k || !k->present || k->path != path || k->faults.openFails) return nullptr;
    return std::make_unique<SimConnection>(k, k->generation);
}

void SimulatedBackend::setHotplugListener(HotplugNotify listener)
{
    SimHub::instance().setListener(std::move(listener));
}

bool SimulatedBackend::ownsPath(const std::string& path) const
{
    return path.compare(0, 4, "sim:") == 0;
}

}  // namespace devicelib

// ---- control API ---------------------------------------------------------------------------

namespace quorinsim {

using devicelib::Notices;
using devicelib::SimHub;
using devicelib::SimKeyboard;

namespace {

// Runs fn on the device of a path under the hub's mutex, then raises the notices it collected.
template <typename Fn>
bool withDevice(const std::string& path, Fn fn)
{
    SimHub& hub = SimHub::instance();
    Notices notices;
    bool ok = false;
    {
        std::lock_guard<std::mutex> lock(hub.mutex);
        if (std::shared_ptr<SimKeyboard> k = hub.find(path)) ok = fn(*k, notices);
        hub.changed.notify_all();
    }
    hub.raise(notices);
    return ok;
}

}  // namespace

void reset(bool plugDefaults)
{
    SimHub& hub = SimHub::instance();
    std::lock_guard<std::mutex> lock(hub.mutex);
    hub.reset(plugDefaults);
}

std::string plug(const std::string& model, int kind)
{
    const devicelib::ModelRow* row = devicelib::ModelTable::instance().find(model);
    if (!row) return {};
    const devicelib::DeviceRow* device = nullptr;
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
        out = k.path;
        return true;
    });
    return out;
}

bool setSerial(const std::string& path, const std::string& serial)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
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

bool changeLightOnKeyboard(const std::string& path, int target, const uint8_t record12[12])
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (!k.present || target < 0 || target > 1) return false;
        std::memcpy(target == 0 ? k.st.keyboardLight : k.st.sideLight, record12, 12);
        uint8_t r[64] = {};
        r[1] = target == 0 ? 0x07 : 0x08;
        std::memcpy(r + 6, record12, 12);
        k.send(r, devicelib::nowMicros());
        return true;
    });
}

bool changeCustomLightOnKeyboard(const std::string& path, int slot)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (!k.present) return false;
        k.st.customLightInUse = slot;
        uint8_t r[64] = {};
        r[1] = 0x09;
        r[2] = static_cast<uint8_t>(slot);
        k.send(r, devicelib::nowMicros());
        return true;
    });
}

bool injectReport(const std::string& path, const uint8_t report64[64], int delayMs)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (!k.present) return false;
        k.send(report64, devicelib::nowMicros() + static_cast<int64_t>(delayMs) * 1000);
        return true;
    });
}

bool setDongleKeyboardPresent(const std::string& path, bool present)
{
    return withDevice(path, [&](SimKeyboard& k, Notices&) {
        if (!k.present) return false;
        k.st.status.mode = 1;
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
    Faults out;
    withDevice(path, [&](SimKeyboard& k, Notices&) {
        out = k.faults;
        return true;
    });
    return out;
}

std::vector<ReceivedReport> received(const std::string& path)
{
    std::vector<ReceivedReport> out;
    withDevice(path, [&](SimKeyboard& k, Notices&) {
        out = k.log;
        return true;
    });
    return out;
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
        if (out) *out = k.st;
        return true;
    });
}

}  // namespace quorinsim
