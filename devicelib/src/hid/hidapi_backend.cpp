#include "hid/hidapi_backend.h"

#include <QDebug>
#include <QObject>
#include <QSocketNotifier>

#include <hidapi/hidapi.h>
#include <libudev.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <cwchar>

#include "devicelib/hotplug.h"
#include "hid/model_table.h"

namespace devicelib {

namespace {

std::string utf8(const wchar_t* w)
{
    if (!w) return {};
    return QString::fromWCharArray(w).toStdString();
}

class HidapiConnection : public HidConnection {
public:
    HidapiConnection(hid_device* dev, WriteMode wm, ReadMode rm, uint8_t reportId)
        : m_dev(dev), m_writeMode(wm), m_readMode(rm), m_reportId(reportId)
    {
    }
    ~HidapiConnection() override { hid_close(m_dev); }

    int write(const uint8_t* data, size_t len) override
    {
        if (m_closed || !data || len == 0 || len > 64) return -1;
        uint8_t buf[65] = {};
        size_t n = len;
        switch (m_writeMode) {
            case WriteMode::AsIs:
                std::memcpy(buf, data, len);
                break;
            case WriteMode::ForceId:
                std::memcpy(buf, data, len);
                buf[0] = m_reportId;
                break;
            case WriteMode::PrefixZero:
                buf[0] = 0;
                std::memcpy(buf + 1, data, len);
                n = len + 1;
                break;
        }
        std::lock_guard<std::mutex> lock(m_io);
        const int r = hid_write(m_dev, buf, n);
        return r < 0 ? -1 : static_cast<int>(len);
    }

    int read(uint8_t* out, size_t len) override
    {
        if (!out || len == 0) return -1;
        for (;;) {
            if (m_closed) return -1;
            // Blocking reads wait in short slices so that shutdown() ends them.
            const int r = readSlice(out, len, m_nonBlocking ? 0 : 10);
            if (r != 0 || m_nonBlocking) return r;
        }
    }

    // hid_read_timeout cannot be interrupted: the wait goes in slices of one USB frame (1 ms),
    // each followed by a look at shutdown() and wake().
    int readTimeout(uint8_t* out, size_t len, int timeoutMs) override
    {
        if (!out || len == 0) return -1;
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
        for (;;) {
            if (m_closed) return -1;
            if (m_wakePending.exchange(false)) return 0;
            const bool last = Clock::now() >= deadline;
            const int r = readSlice(out, len, last ? 0 : 1);
            if (r != 0 || last) return r;
        }
    }

    void wake() override { m_wakePending = true; }

    int setNonBlocking(bool on) override
    {
        if (m_closed) return -1;
        m_nonBlocking = on;
        return 0;
    }

    int firmwareUpgrade(const std::string&, int, int, const ProgressFn&) override
    {
        qWarning() << "device library: firmware upgrade through the HID bootloader is not available"
                      " for real keyboards on this system";
        return -1;
    }

    void shutdown() override { m_closed = true; }

private:
    // One hid_read_timeout of at most sliceMs, the report laid out as the model's reads are.
    int readSlice(uint8_t* out, size_t len, int sliceMs)
    {
        uint8_t buf[64] = {};
        int r;
        {
            std::lock_guard<std::mutex> lock(m_io);
            r = hid_read_timeout(m_dev, buf, sizeof buf, sliceMs);
        }
        if (r <= 0) return r < 0 ? -1 : 0;
        std::memset(out, 0, len);
        if (m_readMode == ReadMode::Shift) {
            // A device without report ids: its first byte is the reply code.
            const size_t n = std::min(len - 1, static_cast<size_t>(r));
            std::memcpy(out + 1, buf, n);
            return static_cast<int>(n + 1);
        }
        const size_t n = std::min(len, static_cast<size_t>(r));
        std::memcpy(out, buf, n);
        return static_cast<int>(n);
    }

    hid_device* m_dev;
    WriteMode m_writeMode;
    ReadMode m_readMode;
    uint8_t m_reportId;
    std::mutex m_io;
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_nonBlocking{false};
    std::atomic<bool> m_wakePending{false};
};

}  // namespace

std::string hidrawInterfaceName(const std::string& devnode, uint16_t vendorId, uint16_t productId)
{
    std::string model;
    for (const ModelRow& r : ModelTable::instance().rows()) {
        if (r.info.vendorId != vendorId) continue;
        for (const DeviceRow& d : r.devices)
            if (d.productId == productId) model = r.info.model;
        if (!model.empty()) break;
    }
    return composeInterfaceName(devnode, vendorId, productId, model);
}

// Watches the hidraw nodes through a udev monitor; its socket is served by the event loop of the
// thread that created it.
class HidrawMonitor {
public:
    explicit HidrawMonitor(HotplugNotify notify) : m_notify(std::move(notify))
    {
        m_udev = udev_new();
        if (!m_udev) return;
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor) {
            qWarning() << "device library: no udev monitor; keyboards plugged in later are not noticed";
            return;
        }
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
        if (udev_monitor_enable_receiving(m_monitor) < 0) {
            qWarning() << "device library: the udev monitor cannot receive; keyboards plugged in later"
                          " are not noticed";
            return;
        }
        rememberPresentNodes();
        const int fd = udev_monitor_get_fd(m_monitor);
        m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onReadable(); });
    }

    ~HidrawMonitor()
    {
        m_notifier.reset();
        if (m_monitor) udev_monitor_unref(m_monitor);
        if (m_udev) udev_unref(m_udev);
    }

private:
    // The ids of a hidraw node, from its HID parent ("0003:00003E5A:00001081").
    static bool idsOf(udev_device* dev, uint16_t* vid, uint16_t* pid)
    {
        udev_device* hid = udev_device_get_parent_with_subsystem_devtype(dev, "hid", nullptr);
        const char* id = hid ? udev_device_get_property_value(hid, "HID_ID") : nullptr;
        unsigned bus = 0, v = 0, p = 0;
        if (!id || std::sscanf(id, "%x:%x:%x", &bus, &v, &p) != 3) return false;
        *vid = static_cast<uint16_t>(v);
        *pid = static_cast<uint16_t>(p);
        return true;
    }

    void rememberPresentNodes()
    {
        udev_enumerate* e = udev_enumerate_new(m_udev);
        if (!e) return;
        udev_enumerate_add_match_subsystem(e, "hidraw");
        udev_enumerate_scan_devices(e);
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e))
        {
            udev_device* dev = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
            if (!dev) continue;
            const char* node = udev_device_get_devnode(dev);
            uint16_t vid = 0, pid = 0;
            if (node && idsOf(dev, &vid, &pid)) m_names[node] = hidrawInterfaceName(node, vid, pid);
            udev_device_unref(dev);
        }
        udev_enumerate_unref(e);
    }

    void onReadable()
    {
        udev_device* dev = udev_monitor_receive_device(m_monitor);
        if (!dev) return;
        const char* action = udev_device_get_action(dev);
        const char* node = udev_device_get_devnode(dev);
        std::string name;
        bool arrived = false;
        bool known = false;
        if (action && node) {
            if (std::strcmp(action, "add") == 0) {
                uint16_t vid = 0, pid = 0;
                name = idsOf(dev, &vid, &pid) ? hidrawInterfaceName(node, vid, pid)
                                              : composeInterfaceName(node, 0, 0, std::string());
                m_names[node] = name;
                arrived = known = true;
            } else if (std::strcmp(action, "remove") == 0) {
                // The parents are gone by now: the name comes from what the arrival saw.
                auto it = m_names.find(node);
                name = it != m_names.end() ? it->second : composeInterfaceName(node, 0, 0, std::string());
                if (it != m_names.end()) m_names.erase(it);
                known = true;
            }
        }
        udev_device_unref(dev);
        if (known && m_notify) m_notify(name, arrived);
    }

    HotplugNotify m_notify;
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<std::string, std::string> m_names;  // devnode -> interface name
};

HidapiBackend::HidapiBackend() = default;
HidapiBackend::~HidapiBackend() = default;

std::vector<HidDeviceIdentity> HidapiBackend::identitiesFrom(const hid_device_info* list)
{
    std::vector<HidDeviceIdentity> out;
    for (const hid_device_info* d = list; d; d = d->next) {
        HidDeviceIdentity id;
        id.path = d->path ? d->path : "";
        id.vendorId = d->vendor_id;
        id.productId = d->product_id;
        id.release = d->release_number;
        id.interfaceNumber = d->interface_number;
        id.usagePage = d->usage_page;
        id.usage = d->usage;
        id.manufacturer = utf8(d->manufacturer_string);
        id.product = utf8(d->product_string);
        id.serial = utf8(d->serial_number);
        out.push_back(std::move(id));
    }
    return out;
}

std::vector<HidDeviceIdentity> HidapiBackend::enumerate()
{
    hid_device_info* list = hid_enumerate(0, 0);
    std::vector<HidDeviceIdentity> out = identitiesFrom(list);
    hid_free_enumeration(list);
    return out;
}

std::unique_ptr<HidConnection> HidapiBackend::open(const std::string& path)
{
    hid_device* dev = hid_open_path(path.c_str());
    if (!dev) return nullptr;
    WriteMode wm = WriteMode::AsIs;
    ReadMode rm = ReadMode::AsIs;
    uint8_t reportId = 1;
    if (hid_device_info* info = hid_get_device_info(dev)) {
        const ModelRow* model = nullptr;
        if (ModelTable::instance().match(info->vendor_id, info->product_id, info->interface_number,
                                         info->usage_page, &model, nullptr)) {
            wm = model->writeMode;
            rm = model->readMode;
            reportId = model->reportId;
        }
    }
    return std::make_unique<HidapiConnection>(dev, wm, rm, reportId);
}

void HidapiBackend::setHotplugListener(HotplugNotify listener)
{
    m_monitor.reset();
    if (listener) m_monitor = std::make_unique<HidrawMonitor>(std::move(listener));
}

bool HidapiBackend::ownsPath(const std::string& path) const
{
    return path.compare(0, 4, "sim:") != 0;
}

}  // namespace devicelib
