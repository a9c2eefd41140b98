// The tray icon and its menu; a missing system tray is looked for as long as the program runs.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QMenu>
#include <QTimer>

#include "ui/mainwidget/DMainWidget.h"

namespace {

// A missing system tray is looked for again as long as the program runs (a panel may start or
// restart at any time): every second at first, less often once a hidden start has given up waiting.
int g_trayLookIntervalMs = 1000;
const int kTrayRetryCount = 20;
const int kTrayLaterLookFactor = 3;

}  // namespace

void DMainWidget::setTrayLookInterval(int ms)
{
    g_trayLookIntervalMs = ms;
}

void DMainWidget::initTrayMenu()
{
    m_minimizeAction = new QAction(QCoreApplication::translate("QObject", "Minimize(&N)"), this);
    m_maximizeAction = new QAction(QCoreApplication::translate("QObject", "Maximize(&X)"), this);
    m_restoreAction = new QAction(QCoreApplication::translate("QObject", "Revert(&R)"), this);
    m_quitAction = new QAction(QCoreApplication::translate("QObject", "Quit(&Q)"), this);
    m_quitAction->setIcon(QIcon(":/images/mainpage/closeWindowSel.png"));
    connect(m_minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    connect(m_restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_trayMenu = new QMenu(QApplication::desktop());
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
}

void DMainWidget::initTrayIcon()
{
    initTrayMenu();
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        createTrayIcon();
        return;
    }
    // The session's panel may come up after the program (auto start) or restart later: keep looking.
    m_trayRetryTimer = new QTimer(this);
    m_trayRetryTimer->setInterval(g_trayLookIntervalMs);
    connect(m_trayRetryTimer, &QTimer::timeout, this, &DMainWidget::onTrayRetry);
    m_trayRetryTimer->start();
}

void DMainWidget::onTrayRetry()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_trayRetryTimer->stop();
        createTrayIcon();
        return;
    }
    if (m_trayRetries >= kTrayRetryCount || ++m_trayRetries < kTrayRetryCount) return;
    // No tray yet: a window hidden for auto start must stay reachable. The icon still comes when a
    // tray does.
    m_trayRetryTimer->setInterval(g_trayLookIntervalMs * kTrayLaterLookFactor);
    if (!isVisible()) showMinimized();
}

void DMainWidget::createTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(":/images/trayLogo.ico"));
    m_trayIcon->setToolTip(m_companyName);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) showNormal();
    // A status area that draws no menus itself only asks for one. Where the menu is already open
    // (an embedding status area: the icon opens its context menu before it tells of the click) it
    // is not opened a second time; a host that draws the menu it was handed never asks.
    if (reason == QSystemTrayIcon::Context && m_trayMenu && !m_trayMenu->isVisible())
        m_trayMenu->popup(QCursor::pos());
}

void DMainWidget::onMinApp()
{
    hide();
}
