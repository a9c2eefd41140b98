/*
 * Turns udev events into deviceChanged signals that carry a node and USB ids. The constructor
 * opens a netlink monitor, narrows it to the watched kinds, starts receiving, records the ids of
 * devices already present and attaches a socket notifier last. From then on the event loop calls
 * the reader, which takes one event per call. An arrival has its ids looked up and stored under
 * its system path; a removal takes them back out of that table.
 */
#include "platform/deviceChangeMonitor.h"
#include "platform/logging.h"

#include <QDebug>
#include <QList>
#include <QSocketNotifier>

#include <libudev.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

struct Watched {
    const char* subsystem;
    const char* devtype;  // null: every device of the subsystem
};

// Whole USB devices (not their interfaces), every hidraw node and whole disks (not partitions).
const Watched kWatched[] = {{"usb", "usb_device"}, {"hidraw", nullptr}, {"block", "disk"}};

bool isWatched(udev_device* dev)
{
    const char* subsystem = udev_device_get_subsystem(dev);
    const char* devtype = udev_device_get_devtype(dev);
    if (!subsystem) return false;
    // The first row with the same subsystem decides, so a second row for one subsystem would never
    // be reached.
    for (const Watched& w : kWatched) {
        if (std::strcmp(subsystem, w.subsystem) != 0) continue;
        if (!w.devtype) return true;
        return devtype && std::strcmp(devtype, w.devtype) == 0;
    }
    return false;
}

bool parseHex16(const QByteArray& text, quint16* out)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 16);
    // toUInt accepts more than 16 bits: "13E5A" parses, but is refused here instead of being cut
    // to 3E5A.
    if (!ok || value > 0xFFFF) return false;
    *out = static_cast<quint16>(value);
    return true;
}

// Needs the device's own properties only, no parent and no sysfs attribute, so the removal branch
// can use it as well.
bool idsFromProperties(udev_device* dev, quint16* vendorId, quint16* productId)
{
    const char* vid = udev_device_get_property_value(dev, "ID_VENDOR_ID");
    const char* pid = udev_device_get_property_value(dev, "ID_MODEL_ID");
    if (vid && pid && parseHex16(vid, vendorId) && parseHex16(pid, productId)) return true;
    const char* product = udev_device_get_property_value(dev, "PRODUCT");
    return product && DeviceChangeMonitor::parseUsbProduct(product, vendorId, productId);
}

struct DeviceUnref {
    void operator()(udev_device* d) const { udev_device_unref(d); }
    void operator()(udev_enumerate* e) const { udev_enumerate_unref(e); }
};
using DevicePtr = std::unique_ptr<udev_device, DeviceUnref>;
using EnumeratePtr = std::unique_ptr<udev_enumerate, DeviceUnref>;

QString nodeOf(udev_device* dev)
{
    const char* node = udev_device_get_devnode(dev);
    if (node) return QString::fromLocal8Bit(node);
    const char* syspath = udev_device_get_syspath(dev);
    return syspath ? QString::fromLocal8Bit(syspath) : QString();
}

}  // namespace

void DeviceChangeMonitor::Unref::operator()(struct udev* u) const
{
    udev_unref(u);
}

void DeviceChangeMonitor::Unref::operator()(udev_monitor* m) const
{
    udev_monitor_unref(m);
}

DeviceChangeMonitor::DeviceChangeMonitor(QObject* parent) : QObject(parent)
{
    m_udev.reset(udev_new());
    if (!m_udev) {
        qCDebug(lcPlatform)
            << "---------- *** Register device notification failed: no udev *** ---------- errno:" << errno;
        return;
    }
    // The "udev" source delivers events after the udev daemon has applied its rules, so nodes and
    // added properties are in place; "kernel" would deliver them earlier.
    m_monitor.reset(udev_monitor_new_from_netlink(m_udev.get(), "udev"));
    if (!m_monitor) {
        qCDebug(lcPlatform) << "---------- *** Register device notification failed *** ---------- errno:"
                            << errno;
        return;
    }
    // Filters have to be added before receiving is enabled. One that fails is only logged and the
    // setup goes on.
    for (const Watched& w : kWatched)
        if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor.get(), w.subsystem, w.devtype) < 0)
            qCDebug(lcPlatform)
                << "---------- *** Register device notification failed *** ---------- subsystem:"
                << w.subsystem;
    if (udev_monitor_enable_receiving(m_monitor.get()) < 0) {
        qCDebug(lcPlatform) << "---------- *** Register device notification failed *** ---------- errno:"
                            << errno;
        // m_notifier is still null here, so isWatching() reports false.
        m_monitor.reset();
        return;
    }
    // Runs after receiving is enabled: a device plugged in during the scan waits in the socket
    // instead of being missed. If it shows up in both, the later insert replaces the entry under
    // the same path.
    rememberPresentDevices();
    m_notifier =
        std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m_monitor.get()), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &DeviceChangeMonitor::onReadable);
}

DeviceChangeMonitor::~DeviceChangeMonitor() = default;

bool DeviceChangeMonitor::parseHidId(const QByteArray& text, quint16* vendorId, quint16* productId)
{
    // "0003:00003E5A:00001081" gives three parts; the first is not used, the others become 0x3E5A
    // and 0x1081. Both are range-checked before either output is written.
    const QList<QByteArray> parts = text.split(':');
    if (parts.size() != 3) return false;
    bool okV = false, okP = false;
    const qulonglong v = parts.at(1).toULongLong(&okV, 16);
    const qulonglong p = parts.at(2).toULongLong(&okP, 16);
    if (!okV || !okP || v > 0xFFFF || p > 0xFFFF) return false;
    *vendorId = static_cast<quint16>(v);
    *productId = static_cast<quint16>(p);
    return true;
}

bool DeviceChangeMonitor::parseUsbProduct(const QByteArray& text, quint16* vendorId, quint16* productId)
{
    const QList<QByteArray> parts = text.split('/');
    if (parts.size() < 2) return false;
    // Parsed into locals first, so a bad second part leaves both outputs untouched.
    quint16 v = 0, p = 0;
    if (!parseHex16(parts.at(0), &v) || !parseHex16(parts.at(1), &p)) return false;
    *vendorId = v;
    *productId = p;
    return true;
}

// Tries the source that suits the subsystem, then falls back to the device's properties when that
// source is absent or malformed.
bool DeviceChangeMonitor::idsOf(udev_device* dev, quint16* vendorId, quint16* productId)
{
    const char* subsystem = udev_device_get_subsystem(dev);
    if (subsystem && std::strcmp(subsystem, "hidraw") == 0) {
        // The parent belongs to dev and is released with it, so it must not be unreferenced here.
        udev_device* hid = udev_device_get_parent_with_subsystem_devtype(dev, "hid", nullptr);
        const char* id = hid ? udev_device_get_property_value(hid, "HID_ID") : nullptr;
        if (id && parseHidId(id, vendorId, productId)) return true;
    }
    if (subsystem && std::strcmp(subsystem, "usb") == 0) {
        const char* vid = udev_device_get_sysattr_value(dev, "idVendor");
        const char* pid = udev_device_get_sysattr_value(dev, "idProduct");
        if (vid && pid && parseHex16(vid, vendorId) && parseHex16(pid, productId)) return true;
    }
    if (subsystem && std::strcmp(subsystem, "block") == 0) {
        // The ids are attributes of the USB device above the disk. A disk with no such ancestor
        // leaves both pointers null and goes on to the properties.
        udev_device* usb = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_device");
        const char* vid = usb ? udev_device_get_sysattr_value(usb, "idVendor") : nullptr;
        const char* pid = usb ? udev_device_get_sysattr_value(usb, "idProduct") : nullptr;
        if (vid && pid && parseHex16(vid, vendorId) && parseHex16(pid, productId)) return true;
    }
    return idsFromProperties(dev, vendorId, productId);
}

void DeviceChangeMonitor::rememberPresentDevices()
{
    const EnumeratePtr e(udev_enumerate_new(m_udev.get()));
    if (!e) return;
    // This matches by subsystem alone, so USB interfaces and partitions are listed too;
    // isWatched() drops them below.
    for (const Watched& w : kWatched) udev_enumerate_add_match_subsystem(e.get(), w.subsystem);
    udev_enumerate_scan_devices(e.get());
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e.get()))
    {
        const DevicePtr dev(udev_device_new_from_syspath(m_udev.get(), udev_list_entry_get_name(entry)));
        if (!dev) continue;
        Known ids;
        if (isWatched(dev.get()) && idsOf(dev.get(), &ids.vendorId, &ids.productId))
            m_known.insert(QString::fromLocal8Bit(udev_device_get_syspath(dev.get())), ids);
    }
}

void DeviceChangeMonitor::onReadable()
{
    // The received device is a new reference that DevicePtr releases. Further queued events keep
    // the socket readable and activate the notifier again.
    const DevicePtr device(udev_monitor_receive_device(m_monitor.get()));
    udev_device* dev = device.get();
    if (!dev) return;
    const char* action = udev_device_get_action(dev);
    const char* syspathText = udev_device_get_syspath(dev);
    if (!action || !syspathText || !isWatched(dev)) return;
    DeviceChange change;
    const QString syspath = QString::fromLocal8Bit(syspathText);
    change.subsystem = QString::fromLatin1(udev_device_get_subsystem(dev));
    change.node = nodeOf(dev);
    Known ids;
    if (std::strcmp(action, "add") == 0) {
        // The result is not checked: a device without USB ids, such as an internal disk, is
        // announced too.
        idsOf(dev, &ids.vendorId, &ids.productId);
        m_known.insert(syspath, ids);
        change.arrived = true;
    } else if (std::strcmp(action, "remove") == 0) {
        // take() also drops the entry, so the table holds no unplugged devices. A path that was
        // never stored, because the scan found no ids for it, uses the event's properties.
        if (m_known.contains(syspath))
            ids = m_known.take(syspath);
        else
            idsFromProperties(dev, &ids.vendorId, &ids.productId);
        change.arrived = false;
    } else {
        // Other actions, such as "change" or "bind", are neither arrival nor removal and emit
        // nothing.
        return;
    }
    change.vendorId = ids.vendorId;
    change.productId = ids.productId;
    emit deviceChanged(change);
}
