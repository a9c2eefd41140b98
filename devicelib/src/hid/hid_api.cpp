// The CQuorinHid_* calls: backend choice, enumeration, the handle table, the pacing timer and the
// firmware upgrade.
#include <QCoreApplication>
#include <QDebug>
#include <QObject>
#include <QPointer>

#include <hidapi/hidapi.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

#include "devicelib/hotplug.h"
#include "devicelib/sdk_api.h"
#include "devicelib/update_drive.h"
#include "hid/enumeration.h"
#include "hid/hidapi_backend.h"
#include "hid/sim_backend.h"

namespace devicelib {
namespace {

// Process-wide state behind the C-style calls: the chosen backends, the last enumeration, the open
// handles and the hot-plug relay. Cache, handles and listener each have their own mutex, and
// device reads and writes run outside them. The backends are set in the constructor and not
// replaced afterwards, so they are read without a lock.
class HidRuntime {
public:
    static HidRuntime& instance()
    {
        static HidRuntime runtime;
        return runtime;
    }

    bool hidapiEnabled() const { return m_hidapi != nullptr; }
    bool simulatedEnabled() const { return m_sim != nullptr; }

    // The pointers stay owned by the runtime. hidapi comes first, which is also the order in which
    // backendFor asks.
    std::vector<HidBackend*> backends() const
    {
        std::vector<HidBackend*> out;
        if (m_hidapi) out.push_back(m_hidapi.get());
        if (m_sim) out.push_back(m_sim.get());
        return out;
    }

    // Returns null when no enabled backend claims the path, for instance a "sim:" path while only
    // hidapi is on.
    HidBackend* backendFor(const std::string& path) const
    {
        for (HidBackend* b : backends())
            if (b->ownsPath(path)) return b;
        return nullptr;
    }

    // ---- enumeration ----------------------------------------------------------------------

    std::vector<MatchedDevice> enumerate()
    {
        // The backends are asked before the cache lock is taken, so a slow device scan does not
        // hold up lookup().
        std::vector<HidDeviceIdentity> all;
        for (HidBackend* b : backends()) {
            std::vector<HidDeviceIdentity> ids = b->enumerate();
            all.insert(all.end(), ids.begin(), ids.end());
        }
        std::vector<MatchedDevice> found = matchDevices(all, ModelTable::instance());
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        // The cache is replaced as a whole, so a keyboard that has left is no longer found by its
        // old path.
        m_lastEnumeration.clear();
        for (const MatchedDevice& m : found) m_lastEnumeration[m.identity.path] = m;
        return found;
    }

    // Copies the entry out under the lock, because another thread's enumerate() may clear the map
    // right afterwards. On a miss, out is left untouched.
    bool lookup(const std::string& path, MatchedDevice* out)
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        auto it = m_lastEnumeration.find(path);
        if (it == m_lastEnumeration.end()) return false;
        *out = it->second;
        return true;
    }

    // ---- handles ----------------------------------------------------------------------------

    int add(std::unique_ptr<HidConnection> c)
    {
        // Handles start at 1 and wrap from 0x7FFFFFFF back to 1, so 0 is never given out and
        // CQuorinHid_OpenPath can use it for failure. The loop steps over numbers that are still
        // open after a wrap.
        std::lock_guard<std::mutex> lock(m_handleMutex);
        do {
            m_nextHandle = m_nextHandle >= 0x7FFFFFFF ? 1 : m_nextHandle + 1;
        } while (m_handles.count(m_nextHandle));
        m_handles[m_nextHandle] = std::shared_ptr<HidConnection>(std::move(c));
        return m_nextHandle;
    }

    // The connection stays alive while the caller holds the returned pointer, even when the handle
    // is closed meanwhile.
    std::shared_ptr<HidConnection> get(int handle)
    {
        std::lock_guard<std::mutex> lock(m_handleMutex);
        auto it = m_handles.find(handle);
        return it == m_handles.end() ? nullptr : it->second;
    }

    // Removes the handle and passes its reference to the caller in one locked step. When two
    // threads close the same handle, only one gets the connection and the other gets null.
    std::shared_ptr<HidConnection> take(int handle)
    {
        std::lock_guard<std::mutex> lock(m_handleMutex);
        auto it = m_handles.find(handle);
        if (it == m_handles.end()) return nullptr;
        std::shared_ptr<HidConnection> c = std::move(it->second);
        m_handles.erase(it);
        return c;
    }

    // ---- hot plug ---------------------------------------------------------------------------

    void setListener(hidHotplugListener listener)
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        // Destroying the old relay first drops the notices still queued on it, and the old notify
        // function then finds its pointer empty, so the former listener gets no late relayed
        // calls.
        m_relay.reset();
        HotplugNotify notify;
        if (listener) {
            // Notices reach the listener on the thread that registered it.
            if (QCoreApplication::instance()) m_relay = std::make_unique<QObject>();
            QPointer<QObject> relay = m_relay.get();
            // An empty pointer alone could mean two things: there was no Qt application at
            // registration, or the relay has been destroyed since. This flag tells them apart: the
            // first case calls the listener directly, the second drops the notice.
            const bool hadRelay = relay;
            notify = [relay, hadRelay, listener](const std::string& name, bool arrived) {
                if (!hadRelay) {
                    listener(name, arrived);
                    return;
                }
                // A notice raised on the relay's own thread calls the listener at once; from
                // another thread it is queued, and the registering thread needs a running event
                // loop to receive it.
                if (QObject* r = relay.data())
                    QMetaObject::invokeMethod(
                        r, [listener, name, arrived] { listener(name, arrived); }, Qt::AutoConnection);
            };
        }
        // With an empty listener, notify is empty too, which tells the backends to stop reporting.
        if (m_sim) m_sim->setHotplugListener(notify);
        if (m_hidapi) m_hidapi->setHotplugListener(notify);
    }

private:
    HidRuntime()
    {
        // Read once, when the runtime is first used; changing the variable later has no effect.
        // Unset or empty means hidapi, and "both" turns on the two backends side by side.
        const char* env = std::getenv("QUORIN_DEVICE_BACKEND");
        const std::string choice = env && *env ? env : "hidapi";
        bool hidapi = choice == "hidapi" || choice == "both";
        const bool sim = choice == "sim" || choice == "both";
        if (!hidapi && !sim) {
            qWarning() << "device library: unknown QUORIN_DEVICE_BACKEND" << QString::fromStdString(choice)
                       << "- using hidapi";
            hidapi = true;
        }
        if (hidapi) m_hidapi = std::make_unique<HidapiBackend>();
        if (sim) m_sim = std::make_unique<SimulatedBackend>();
    }

    // The backends are declared before the handle table, so at exit the connections left in the
    // table are released before the backends that opened them.
    std::unique_ptr<HidapiBackend> m_hidapi;
    std::unique_ptr<SimulatedBackend> m_sim;

    std::mutex m_cacheMutex;
    std::map<std::string, MatchedDevice> m_lastEnumeration;

    std::mutex m_handleMutex;
    std::map<int, std::shared_ptr<HidConnection>> m_handles;
    // The handle given out last; guarded by m_handleMutex.
    int m_nextHandle = 0;

    std::mutex m_listenerMutex;
    std::unique_ptr<QObject> m_relay;
};

// Fallback used when a timer record carries no positive wait of its own.
constexpr int32_t kPacingMicrosPerUnit = 2;
std::atomic<int32_t> g_timerIds{0};

}  // namespace
}  // namespace devicelib

using devicelib::HidRuntime;

bool devicelib::simulatedKeyboardsEnabled()
{
    return HidRuntime::instance().simulatedEnabled();
}

// ---- start-up ------------------------------------------------------------------------------

int CQuorinHid_Init()
{
    HidRuntime& rt = HidRuntime::instance();
    // hid_init is called only when the hidapi backend was chosen, so a purely simulated run does
    // not depend on it.
    if (rt.hidapiEnabled() && hid_init() != 0) {
        qWarning() << "device library: hidapi could not be initialised";
        return -1;
    }
    return 0;
}

int CQuorinLight_Init()
{
    return 0;
}

void CQuorinHid_SetHotplugListener(hidHotplugListener listener)
{
    HidRuntime::instance().setListener(std::move(listener));
}

// ---- enumeration ---------------------------------------------------------------------------

bool CQuorinHid_GetSupportInfoList(std::vector<hidSupportInfoStu>* out)
{
    if (!out) return false;
    const auto& rows = devicelib::ModelTable::instance().rows();
    // Records are appended to whatever the caller's vector already holds. The result is false only
    // for a null argument or an empty model table; no device is asked.
    for (const devicelib::ModelRow& row : rows) {
        hidSupportInfoStu rec;
        devicelib::fillSupportRecord(row, &rec);
        out->push_back(rec);
    }
    return !rows.empty();
}

bool CQuorinHid_GetHidInfoList(std::vector<std::string>* outPaths)
{
    if (!outPaths) return false;
    // Also refreshes the cache from which CQuorinHid_GetHidAndFirmwareInfoStu answers. Finding no
    // keyboard still counts as success.
    for (const devicelib::MatchedDevice& m : HidRuntime::instance().enumerate())
        outPaths->push_back(m.identity.path);
    return true;
}

bool CQuorinHid_GetHidInfoStuMapList(std::map<std::string, hidSupportInfoStu>* out)
{
    if (!out) return false;
    const auto& rows = devicelib::ModelTable::instance().rows();
    // Keyed by model name: if two rows share one, the later row replaces the earlier.
    for (const devicelib::ModelRow& row : rows) {
        hidSupportInfoStu rec;
        devicelib::fillSupportRecord(row, &rec);
        (*out)[row.info.model] = rec;
    }
    return !rows.empty();
}

bool CQuorinHid_GetHidAndFirmwareInfoStu(const char* pathLatin1, hidStuInfo* dev, hidFirmwareInfoStu* fw)
{
    if (!pathLatin1 || !dev || !fw) return false;
    HidRuntime& rt = HidRuntime::instance();
    devicelib::MatchedDevice m;
    // Answered from the last enumeration; a path it did not see gets one fresh look.
    if (!rt.lookup(pathLatin1, &m)) {
        // The rescan replaces the cache for all paths, not just this one. If the path is still
        // unknown, false is returned and both records stay as they were.
        rt.enumerate();
        if (!rt.lookup(pathLatin1, &m)) return false;
    }
    devicelib::fillDeviceRecords(m, dev, fw);
    return true;
}

// ---- transport -----------------------------------------------------------------------------

int CQuorinHid_OpenPath(const char* pathLatin1)
{
    // Failure is 0 here, not -1 as in the other handle calls. The path needs no earlier
    // enumeration; it only has to be claimed by a backend.
    if (!pathLatin1 || !*pathLatin1) return 0;
    HidRuntime& rt = HidRuntime::instance();
    devicelib::HidBackend* backend = rt.backendFor(pathLatin1);
    if (!backend) return 0;
    std::unique_ptr<devicelib::HidConnection> c = backend->open(pathLatin1);
    return c ? rt.add(std::move(c)) : 0;
}

int CQuorinHid_SetNonblocking(int handle, int on)
{
    std::shared_ptr<devicelib::HidConnection> c = HidRuntime::instance().get(handle);
    return c ? c->setNonBlocking(on != 0) : -1;
}

int CQuorinHid_HidReadBuff(int handle, unsigned char* buf64)
{
    if (!buf64) return -1;
    // The table lock is released before the read starts, so a read that blocks does not hold up
    // calls on other handles or the close of this one.
    std::shared_ptr<devicelib::HidConnection> c = HidRuntime::instance().get(handle);
    return c ? c->read(buf64, 64) : -1;
}

// The buffer must hold 64 bytes. Returns the byte count, 0 when time ran out or a wake came, and
// -1 for an error or an unknown handle.
int CQuorinHid_HidReadBuffTimeout(int handle, unsigned char* buf64, int timeoutMs)
{
    if (!buf64) return -1;
    std::shared_ptr<devicelib::HidConnection> c = HidRuntime::instance().get(handle);
    return c ? c->readTimeout(buf64, 64, timeoutMs) : -1;
}

// Meant for a thread other than the one waiting in CQuorinHid_HidReadBuffTimeout; both reach the
// same connection through the handle.
int CQuorinHid_WakeRead(int handle)
{
    std::shared_ptr<devicelib::HidConnection> c = HidRuntime::instance().get(handle);
    if (!c) return -1;
    c->wake();
    return 0;
}

int CQuorinHid_HidWriteBuff(int handle, const unsigned char* rep64, const char* /*pathLatin1*/)
{
    if (!rep64) return -1;
    std::shared_ptr<devicelib::HidConnection> c = HidRuntime::instance().get(handle);
    if (!c) return -1;
    // Sends exactly 64 bytes, so the caller's buffer must be that long. The handle alone picks the
    // device, and a result of 0 is reported as -1 too.
    const int n = c->write(rep64, 64);
    return n > 0 ? n : -1;
}

int CQuorinHid_Close(int handle)
{
    // The handle leaves the table before the shutdown, so new calls with it already fail, and a
    // second close returns -1.
    std::shared_ptr<devicelib::HidConnection> c = HidRuntime::instance().take(handle);
    if (!c) return -1;
    // A read or write running on another thread holds its own reference; the device is released
    // when the last one ends.
    c->shutdown();
    return 0;
}

// ---- pacing timer --------------------------------------------------------------------------

int CQuorinHid_highPrecisionTimerInit(sdkTimerInfo* t)
{
    if (!t) return -1;
    // Ids count up from 1 across all threads; the wait itself does not use them.
    t->id = ++devicelib::g_timerIds;
    t->waitMicrosPerUnit = devicelib::kPacingMicrosPerUnit;
    return 0;
}

int CQuorinHid_highPrecisionTimerStart(sdkTimerInfo* t)
{
    if (!t) return -1;
    // Repairs a record that did not go through the init call or had its unit cleared.
    if (t->waitMicrosPerUnit <= 0) t->waitMicrosPerUnit = devicelib::kPacingMicrosPerUnit;
    return 0;
}

int CQuorinHid_highPrecisionTimerRuning(int units, sdkTimerInfo t)
{
    if (units <= 0) return 0;
    const int64_t perUnit = t.waitMicrosPerUnit > 0 ? t.waitMicrosPerUnit : devicelib::kPacingMicrosPerUnit;
    // The product is formed in 64 bits. With 2 microseconds per unit, 600000 units give 1200000
    // microseconds, split into 1 s and 200000000 ns.
    const int64_t micros = units * perUnit;
    timespec wait{static_cast<time_t>(micros / 1000000), static_cast<long>((micros % 1000000) * 1000)};
    // clock_nanosleep returns its error code directly and puts the unslept time here; after a
    // signal the loop sleeps just that remainder, so the pause is not cut short.
    timespec rest{};
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &wait, &rest) == EINTR) wait = rest;
    return 0;
}

int CQuorinHid_highPrecisionTimerStop(sdkTimerInfo /*t*/)
{
    // The timer record owns no system resource, so there is nothing to release.
    return 0;
}

// ---- firmware ------------------------------------------------------------------------------

bool CQuorinHid_GetBootloaderPathList(std::vector<std::string>* outPaths)
{
    if (!outPaths) return false;
    // Asks the backends directly instead of going through enumerate(): these ids need not be in
    // the model table, and the cache is left alone.
    for (devicelib::HidBackend* b : HidRuntime::instance().backends())
        for (const devicelib::HidDeviceIdentity& id : b->enumerate())
            if ((id.vendorId == 0x0416 && id.productId == 0x3F00) ||
                (id.vendorId == 0x1FC9 && id.productId == 0xF7DF))
                outPaths->push_back(id.path);
    return true;
}

bool CQuorinHid_IsFirmwareUpdateAvailable(const char* pathLatin1)
{
    if (!pathLatin1) return false;
    HidRuntime& rt = HidRuntime::instance();
    devicelib::HidBackend* backend = rt.backendFor(pathLatin1);
    // Decided by which backend claims the path, not by whether the device is present. It agrees
    // with the hidapi connection, whose firmwareUpgrade always fails.
    return backend && dynamic_cast<devicelib::SimulatedBackend*>(backend) != nullptr;
}

int CQuorinHid_FirmwareUpgrade(int handle, const char* imagePath, int imageBytes, int /*reserved*/,
                               int isDongle, hidUpgradeProgressFn progress)
{
    std::shared_ptr<devicelib::HidConnection> c = HidRuntime::instance().get(handle);
    if (!c || !imagePath) {
        qWarning() << "device library: firmware upgrade without an open device or image";
        return -1;
    }
    // The local reference keeps the connection alive for the whole upgrade, even if the handle is
    // closed meanwhile. The wrapper lets callers pass a null progress function.
    return c->firmwareUpgrade(imagePath, imageBytes, isDongle, [progress](int total, int done) {
        if (progress) progress(total, done);
    });
}

// ---- update-mode drives --------------------------------------------------------------------

extern "C" int quorinUpdateDriveQuery(int letter, char* model, int modelSize, int* isDongle)
{
    // Without simulated keyboards the result is -5 and the outputs stay untouched. The warning
    // appears once per process, so a caller may try many drive letters without flooding the log.
    if (!HidRuntime::instance().simulatedEnabled()) {
        static std::once_flag told;
        std::call_once(told, [] {
            qWarning() << "device library: keyboards that update through an update-mode drive cannot be"
                          " updated here (no such drive is reachable on this system)";
        });
        return -5;
    }
    return devicelib::simUpdateDriveQuery(letter, model, modelSize, isDongle);
}

extern "C" int quorinUpdateDriveWrite(int letter, const char* model, const char* version, int isDongle,
                                      const unsigned char* payload, int length,
                                      quorinDriveProgressFn progress, void* context)
{
    // Same -5 as the query, but without a warning.
    if (!HidRuntime::instance().simulatedEnabled()) return -5;
    return devicelib::simUpdateDriveWrite(letter, model, version, isDongle, payload, length,
                                          [progress, context](int, int percent) {
                                              // The first number of the simulated drive's progress
                                              // is dropped; the caller gets the percentage and its
                                              // own context pointer back.
                                              if (progress) progress(percent, context);
                                          });
}
