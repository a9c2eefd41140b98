// Ending the program: the close button (or hiding to the tray), Quit, a close from the window system,
// and the process's end with the settings written and the last light command sent.
#include <QCloseEvent>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#include "app/DDataManager.h"
#include "app/settingsKeys.h"
#include "ui/logging.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

namespace {

// How long the selected keyboard gets to send what closing queued before the process ends.
const int kExitDrainMs = 200;

}  // namespace

void DMainWidget::on_pushButton_Close_clicked()
{
    // Only a tray icon brings a hidden window back. Without a status area the window is closed as
    // with the setting off: a minimised window would be just as lost on a desktop that shows no
    // minimised windows (a window manager without a panel), with the program still running.
    if (DDataManager::instance()->readSettings().value(settingsKeys::kCloseToTray, false).toBool() &&
        m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
        return;
    }
    qCDebug(lcUi) << "------------------------- *** App Exit (Normal) *** ------------------------------ \n";
    m_endingNow = true;
    close();
    endProcessNow();
}

void DMainWidget::onQuitApp()
{
    m_endingNow = true;
    close();
    endProcessNow();
}

void DMainWidget::closeEvent(QCloseEvent* event)
{
    if (m_devicePage && m_devicePage->stopLightOnClose()) m_lightSyncOffQueued = true;
    if (m_trayIcon) m_trayIcon->hide();
    event->accept();
    // A close request from the window system ends the program the same way as Quit.
    if (!m_endingNow) endProcessNow();
}

void DMainWidget::endProcessNow()
{
    if (m_lightSyncOffQueued && m_devicePage && m_devicePage->selectedTransport())
        QThread::msleep(kExitDrainMs);
    emit sigProcessEnding();
    std::fflush(nullptr);
    std::_Exit(0);
}
