#include "platform/deviceChangeMonitor.h"

#include <QDebug>
#include <QList>
#include <QSocketNotifier>

#include <libudev.h>

#include <cerrno>
#include <cstring>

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
    if (!ok || value > 0xFFFF) return false;
    *out = static_cast<quint16>(value);
    return true;
}

bool idsFromProperties(udev_device* dev, quint16* vendorId, quint16* productId)
{
    const char* vid = udev_device_get_property_value(dev, "ID_VENDOR_ID");
    const char* pid = udev_device_get_property_value(dev, "ID_MODEL_ID");
    if (vid && pid && parseHex16(vid, vendorId) && parseHex16(pid, productId)) return true;
    const char* product = udev_device_get_property_value(dev, "PRODUCT");
    return product && DeviceChangeMonitor::parseUsbProduct(product, vendorId, productId);
}

QString nodeOf(udev_device* dev)
{
    const char* node = udev_device_get_devnode(dev);
    if (node) return QString::fromLocal8Bit(node);
    const char* syspath = udev_device_get_syspath(dev);
    return syspath ? QString::fromLocal8Bit(syspath) : QString();
}

}  // namespace

DeviceChangeMonitor::DeviceChangeMonitor(QObject* parent) : QObject(parent)
{
    m_udev = udev_new();
    if (!m_udev) {
        qDebug() << "---------- *** Register device notification failed: no udev *** ---------- errno:"
                 << errno;
        return;
    }
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor) {
        qDebug() << "---------- *** Register device notification failed *** ---------- errno:" << errno;
        return;
    }
    for (const Watched& w : kWatched)
        if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, w.subsystem, w.devtype) < 0)
            qDebug() << "---------- *** Register device notification failed *** ---------- subsystem:"
                     << w.subsystem;
    if (udev_monitor_enable_receiving(m_monitor) < 0) {
        qDebug() << "---------- *** Register device notification failed *** ---------- errno:" << errno;
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        return;
    }
    rememberPresentDevices();
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DeviceChangeMonitor::onReadable);
}

DeviceChangeMonitor::~DeviceChangeMonitor()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_monitor) udev_monitor_unref(m_monitor);
    if (m_udev) udev_unref(m_udev);
}

bool DeviceChangeMonitor::parseHidId(const QByteArray& text, quint16* vendorId, quint16* productId)
{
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
    quint16 v = 0, p = 0;
    if (!parseHex16(parts.at(0), &v) || !parseHex16(parts.at(1), &p)) return false;
    *vendorId = v;
    *productId = p;
    return true;
}

bool DeviceChangeMonitor::idsOf(udev_device* dev, quint16* vendorId, quint16* productId)
{
    const char* subsystem = udev_device_get_subsystem(dev);
    if (subsystem && std::strcmp(subsystem, "hidraw") == 0) {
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
        udev_device* usb = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_device");
        const char* vid = usb ? udev_device_get_sysattr_value(usb, "idVendor") : nullptr;
        const char* pid = usb ? udev_device_get_sysattr_value(usb, "idProduct") : nullptr;
        if (vid && pid && parseHex16(vid, vendorId) && parseHex16(pid, productId)) return true;
    }
    return idsFromProperties(dev, vendorId, productId);
}

void DeviceChangeMonitor::rememberPresentDevices()
{
    udev_enumerate* e = udev_enumerate_new(m_udev);
    if (!e) return;
    for (const Watched& w : kWatched) udev_enumerate_add_match_subsystem(e, w.subsystem);
    udev_enumerate_scan_devices(e);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e))
    {
        udev_device* dev = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
        if (!dev) continue;
        Known ids;
        if (isWatched(dev) && idsOf(dev, &ids.vendorId, &ids.productId))
            m_known.insert(QString::fromLocal8Bit(udev_device_get_syspath(dev)), ids);
        udev_device_unref(dev);
    }
    udev_enumerate_unref(e);
}

void DeviceChangeMonitor::onReadable()
{
    udev_device* dev = udev_monitor_receive_device(m_monitor);
    if (!dev) return;
    const char* action = udev_device_get_action(dev);
    const char* syspathText = udev_device_get_syspath(dev);
    DeviceChange change;
    bool report = false;
    if (action && syspathText && isWatched(dev)) {
        const QString syspath = QString::fromLocal8Bit(syspathText);
        change.subsystem = QString::fromLatin1(udev_device_get_subsystem(dev));
        change.node = nodeOf(dev);
        if (std::strcmp(action, "add") == 0) {
            Known ids;
            idsOf(dev, &ids.vendorId, &ids.productId);
            m_known.insert(syspath, ids);
            change.vendorId = ids.vendorId;
            change.productId = ids.productId;
            change.arrived = true;
            report = true;
        } else if (std::strcmp(action, "remove") == 0) {
            Known ids;
            if (m_known.contains(syspath))
                ids = m_known.take(syspath);
            else
                idsFromProperties(dev, &ids.vendorId, &ids.productId);
            change.vendorId = ids.vendorId;
            change.productId = ids.productId;
            change.arrived = false;
            report = true;
        }
    }
    udev_device_unref(dev);
    if (report) emit deviceChanged(change);
}
