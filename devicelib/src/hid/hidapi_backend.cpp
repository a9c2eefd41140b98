#include "hid/hidapi_backend.h"

#include <QDebug>
#include <QObject>

#include <fcntl.h>
#include <hidapi/hidapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <cwchar>

#include "devicelib/hotplug.h"
#include "hid/fd_report_reader.h"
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
    // reader: the device's own node opened for reading (null: reads go through hidapi in slices).
    HidapiConnection(hid_device* dev, WriteMode wm, ReadMode rm, uint8_t reportId,
                     std::unique_ptr<FdReportReader> reader)
        : m_dev(dev), m_writeMode(wm), m_readMode(rm), m_reportId(reportId), m_reader(std::move(reader))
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
        if (m_reader) {
            for (;;) {
                uint8_t buf[64] = {};
                const int r = m_reader->read(buf, sizeof buf, m_nonBlocking ? 0 : -1);
                if (r != 0 || m_nonBlocking) return layOut(buf, r, out, len);
            }
        }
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
        if (m_reader) {
            uint8_t buf[64] = {};
            return layOut(buf, m_reader->read(buf, sizeof buf, std::max(timeoutMs, 0)), out, len);
        }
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

    void wake() override
    {
        if (m_reader)
            m_reader->wake();
        else
            m_wakePending = true;
    }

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

    void shutdown() override
    {
        m_closed = true;
        if (m_reader) m_reader->shutdown();
    }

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
        return layOut(buf, r, out, len);
    }

    // A report of r bytes (r <= 0: the read's result) laid out as the model's reads are.
    int layOut(const uint8_t* buf, int r, uint8_t* out, size_t len) const
    {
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
    std::unique_ptr<FdReportReader> m_reader;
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
    // hidapi's reads cannot be interrupted and it does not hand out its descriptor; its paths are
    // the hidraw nodes, so the node is opened a second time here for the reads (every open file
    // of a hidraw node receives each input report). Writes stay with hidapi.
    std::unique_ptr<FdReportReader> reader;
    if (path.compare(0, 11, "/dev/hidraw") == 0) {
        auto r = std::make_unique<FdReportReader>(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (r->valid()) reader = std::move(r);
    }
    return std::make_unique<HidapiConnection>(dev, wm, rm, reportId, std::move(reader));
}

// Real devices' arrivals and removals come from the program's udev monitor (platform/): this
// backend raises none.
void HidapiBackend::setHotplugListener(HotplugNotify) {}

bool HidapiBackend::ownsPath(const std::string& path) const
{
    return path.compare(0, 4, "sim:") != 0;
}

}  // namespace devicelib
