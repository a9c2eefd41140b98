// The firmware update: the updater library loaded at start and the slots that hand the update's
// steps to the firmware update driver.
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>

#include "app/DDataManager.h"
#include "ui/firmware/DFirmwareUpdateDriver.h"
#include "ui/logging.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/settings/DSettingsDia.h"

namespace {

const char kFirmwareUpdaterLibrary[] = "jl_firmware_upgrade_x86";
// Where an installed program keeps its own libraries, from its bin/ folder (packaging/).
const char kInstalledLibraryDir[] = "/../lib/quorin/";

}  // namespace

void DMainWidget::loadFirmwareUpdater()
{
    // Looked for beside the program first (the build tree), then in the installed program's own
    // library folder, then where the system keeps libraries. It stays loaded for the life of the
    // process.
    const QString programDir = QCoreApplication::applicationDirPath();
    QLibrary library;
    for (const QString& name : {programDir + "/" + kFirmwareUpdaterLibrary,
                                QDir::cleanPath(programDir + kInstalledLibraryDir + kFirmwareUpdaterLibrary),
                                QString(kFirmwareUpdaterLibrary)}) {
        library.setFileName(name);
        if (library.load()) break;
    }
    if (library.isLoaded()) {
        m_JL_loadUfwData = reinterpret_cast<JL_loadUfwData_t>(library.resolve("JL_loadUfwData"));
        m_JL_getUfwCrc = reinterpret_cast<JL_getUfwCrc_t>(library.resolve("JL_getUfwCrc"));
        m_JL_getUfwPidVid = reinterpret_cast<JL_getUfwPidVid_t>(library.resolve("JL_getUfwPidVid"));
        m_JL_upgradeDevice = reinterpret_cast<JL_upgradeDevice_t>(library.resolve("JL_upgradeDevice"));
        m_JL_queryDevicePidVid =
            reinterpret_cast<JL_queryDevicePidVid_t>(library.resolve("JL_queryDevicePidVid"));
    }
    if (!library.isLoaded() || !m_JL_loadUfwData || !m_JL_getUfwCrc || !m_JL_getUfwPidVid ||
        !m_JL_upgradeDevice || !m_JL_queryDevicePidVid)
        qCDebug(lcUi) << "-------------------- *** [ Load JL dll Failed ] *** -----------------------";
    DFirmwareUpdateDriver::Updater updater;
    updater.loadUfwData = m_JL_loadUfwData;
    updater.getUfwCrc = m_JL_getUfwCrc;
    updater.getUfwPidVid = m_JL_getUfwPidVid;
    updater.upgradeDevice = m_JL_upgradeDevice;
    updater.queryDevicePidVid = m_JL_queryDevicePidVid;
    m_firmwareDriver->setUpdater(updater);
}

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    if (DDataManager::instance()->isVersionChanged())
        QTimer::singleShot(2000, this, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    m_firmwareDriver->collectUpgradeableDevices(0);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    if (m_firmwareDriver->collectUpgradeableDevices(1)) return;
    if (auto* settings = qobject_cast<DSettingsDia*>(sender())) settings->showNoUpgradeableDevicesTip();
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    m_firmwareDriver->openWindow();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    m_firmwareDriver->windowClosed();
}

void DMainWidget::onUpdateEndedWithoutWindow(const QString& text)
{
    m_devicePage->onEveryPageBackTip(text);
    // Hidden in the tray, the window's notice is not seen: the tray icon tells it as well.
    if (!isVisible() && m_trayIcon && m_trayIcon->isVisible()) m_trayIcon->showMessage(m_companyName, text);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    m_firmwareDriver->bootloaderArrived();
}
