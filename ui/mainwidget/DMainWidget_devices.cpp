// The main window's device notifications: udev's arrivals and removals of USB devices, hidraw nodes
// and disks, and the simulated keyboards' plug and unplug, filtered against the supported-device
// list and handed to the device page's hot-plug update.
#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#include "devicelib/fixed_text.h"
#include "devicelib/hotplug.h"
#include "platform/deviceChangeMonitor.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

namespace {

// The device page re-enumerates this long after a notice, so that the device is ready by then.
const int kHotPlugDelayMs = 300;
const int kFirmwareUpgradeDelayMs = 600;

}  // namespace

int DMainWidget::matchSupportedDevice(const QString& interfaceName,
                                      const std::vector<hidSupportInfoStu>* list)
{
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        const hidSupportInfoStu& record = (*list)[i];
        const QString first = devicelib::fixedLatin1(record.textA);
        const QString second = devicelib::fixedLatin1(record.textB);
        // A record without identifying texts would match every device.
        if (first.isEmpty() && second.isEmpty()) continue;
        if (interfaceName.contains(first, Qt::CaseInsensitive) &&
            interfaceName.contains(second, Qt::CaseInsensitive))
            return static_cast<int>(i);
    }
    return -1;
}

bool DMainWidget::isBootloaderInterface(const QString& interfaceName)
{
    auto has = [&](const char* text) {
        return interfaceName.contains(QLatin1String(text), Qt::CaseInsensitive);
    };
    return (has("0416") && has("3f00")) || (has("1FC9") && has("F7DF"));
}

void DMainWidget::registerDeviceNotification()
{
    m_deviceMonitor = new DeviceChangeMonitor(this);
    connect(m_deviceMonitor, &DeviceChangeMonitor::deviceChanged, this, &DMainWidget::onDeviceChange);

    // The simulated keyboards announce themselves through the device library; real devices only
    // through the monitor.
    if (devicelib::simulatedKeyboardsEnabled()) {
        QPointer<DMainWidget> self(this);
        CQuorinHid_SetHotplugListener([self](const std::string& name, bool arrived) {
            if (self) self->handleDeviceInterfaceChange(QString::fromStdString(name), arrived);
        });
    }
}

void DMainWidget::onDeviceChange(const DeviceChange& change)
{
    const std::string name =
        devicelib::hidrawInterfaceName(change.node.toStdString(), change.vendorId, change.productId);
    handleDeviceInterfaceChange(QString::fromStdString(name), change.arrived);
}

void DMainWidget::handleDeviceInterfaceChange(const QString& interfaceName, bool arrived)
{
    if (matchSupportedDevice(interfaceName, m_supportInfoList.get()) >= 0) {
        // The wait runs on a timer: the window keeps handling reports and clicks meanwhile.
        QTimer::singleShot(kHotPlugDelayMs, this, [this, interfaceName, arrived] {
            if (arrived)
                emit sigHidDeviceConnectChanging_Into(interfaceName);
            else
                emit sigHidDeviceConnectChanging_Remove(interfaceName);
        });
    }
    if (arrived && isBootloaderInterface(interfaceName))
        QTimer::singleShot(kFirmwareUpgradeDelayMs, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    if (m_devicePage) m_devicePage->updateDeviceListOnHotPlug(DDevicePage::HotPlugArrival, hidPath);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    if (m_devicePage) m_devicePage->updateDeviceListOnHotPlug(DDevicePage::HotPlugRemoval, hidPath);
}
