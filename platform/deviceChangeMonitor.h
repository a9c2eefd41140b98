// Arrival and removal of devices as udev announces them: one monitor on the usb (whole devices),
// hidraw and block (whole disks) subsystems, read by the event loop of the thread that creates it.
// Every notice carries the device's node (its system path when it has none) and its USB vendor and
// product ids. udev no longer knows a removed device's parents, so a removal carries the ids that
// were seen for that device at its arrival (or when the monitor started).
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

struct udev;
struct udev_device;
struct udev_monitor;
class QSocketNotifier;

struct DeviceChange {
    QString subsystem;     // "usb", "hidraw" or "block"
    QString node;          // /dev/... node, or the system path
    quint16 vendorId = 0;  // 0 when unknown (not a USB device)
    quint16 productId = 0;
    bool arrived = false;
};

class DeviceChangeMonitor : public QObject {
    Q_OBJECT

public:
    explicit DeviceChangeMonitor(QObject* parent = nullptr);
    ~DeviceChangeMonitor() override;

    // False when udev could not be reached; no notice comes then.
    bool isWatching() const { return m_notifier != nullptr; }

    // "0003:00003E5A:00001081" (the HID_ID of a HID device) -> ids; false when malformed.
    static bool parseHidId(const QByteArray& text, quint16* vendorId, quint16* productId);
    // "3e5a/1081/102" (the PRODUCT of a USB device or interface) -> ids; false when malformed.
    static bool parseUsbProduct(const QByteArray& text, quint16* vendorId, quint16* productId);

signals:
    void deviceChanged(const DeviceChange& change);

private:
    // Releases a udev handle of any kind (defined where libudev is included).
    struct Unref {
        void operator()(struct udev* u) const;
        void operator()(udev_monitor* m) const;
    };

    void onReadable();
    void rememberPresentDevices();
    static bool idsOf(udev_device* dev, quint16* vendorId, quint16* productId);

    std::unique_ptr<struct udev, Unref> m_udev;
    std::unique_ptr<udev_monitor, Unref> m_monitor;
    // Reads the monitor's socket: goes before the monitor.
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct Known {
        quint16 vendorId = 0;
        quint16 productId = 0;
    };
    QHash<QString, Known> m_known;  // by system path
};
