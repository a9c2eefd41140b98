// The tray on a real X server, against a stand-in status area (an X client that owns the system
// tray selection), and screenshots of the window in its themes.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTest>

#include "app/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

// Last: Xlib defines macros that clash with Qt names.
#include <X11/Xlib.h>

namespace {

// Owns _NET_SYSTEM_TRAY_S0 while it lives, which is how a panel announces its status area.
class FakeStatusArea {
public:
    FakeStatusArea()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display) return;
        const Window root = DefaultRootWindow(m_display);
        m_window = XCreateSimpleWindow(m_display, root, 0, 0, 1, 1, 0, 0, 0);
        m_selection = XInternAtom(m_display, "_NET_SYSTEM_TRAY_S0", False);
        XSetSelectionOwner(m_display, m_selection, m_window, CurrentTime);
        XSync(m_display, False);
    }
    ~FakeStatusArea()
    {
        if (!m_display) return;
        XSetSelectionOwner(m_display, m_selection, None, CurrentTime);
        XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }
    bool owns() const { return m_display && XGetSelectionOwner(m_display, m_selection) == m_window; }
    // Whether an icon has asked to be docked here (what a panel answers by showing it).
    bool dockRequested()
    {
        if (!m_display) return false;
        const Atom opcode = XInternAtom(m_display, "_NET_SYSTEM_TRAY_OPCODE", False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            const long requestDock = 0;
            if (event.type == ClientMessage && event.xclient.message_type == opcode &&
                event.xclient.data.l[1] == requestDock)
                m_dockRequested = true;
        }
        return m_dockRequested;
    }

private:
    Display* m_display = nullptr;
    Window m_window = 0;
    Atom m_selection = 0;
    bool m_dockRequested = false;
};

// The window by which the framework docks a tray icon in an X11 status area.
QWidget* dockedIcon()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QSystemTrayIconSys")) return widget;
    return nullptr;
}

void writeUserValue(const QString& key, const QVariant& value)
{
    QSettings settings(DDataManager::instance()->getUserConfigDir() + "/QuorinConfig.ini",
                       QSettings::IniFormat);
    settings.setValue(key, value);
}

}  // namespace

class TestMainWindowX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QDir().mkpath(DDataManager::instance()->getUserConfigDir()); }

    // Runs first: no status area yet. The panel comes up only after a hidden start has given up
    // waiting for it and shown the window (the program's second is shortened to 10 ms here): the
    // icon still appears, and the close button then leaves the program in the tray.
    void trayAppearsWhenStatusAreaComesUpLater()
    {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        writeUserValue("CloseToTray/isCloseToTray", true);
        DMainWidget::setTrayLookInterval(10);
        DMainWidget window;
        QVERIFY(window.findChild<QSystemTrayIcon*>() == nullptr);
        QTRY_VERIFY(window.isVisible());
        QVERIFY(window.findChild<QSystemTrayIcon*>() == nullptr);
        FakeStatusArea area;
        QVERIFY(area.owns());
        QTRY_VERIFY(area.dockRequested());
        auto* tray = window.findChild<QSystemTrayIcon*>();
        QVERIFY(tray && tray->isVisible());
        window.findChild<QPushButton*>("pushButton_Close")->click();
        QVERIFY(!window.isVisible());
        DMainWidget::setTrayLookInterval(1000);
    }

    void closeToTrayHidesWithStatusArea()
    {
        FakeStatusArea area;
        QVERIFY(area.owns());
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        writeUserValue("CloseToTray/isCloseToTray", true);
        DMainWidget window;
        auto* tray = window.findChild<QSystemTrayIcon*>();
        QVERIFY(tray);
        QCOMPARE(tray->toolTip(), window.windowTitle());
        QVERIFY(tray->isVisible());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QPushButton*>("pushButton_Close")->click();
        QVERIFY(!window.isVisible());
        window.iconActivated(QSystemTrayIcon::Trigger);
        QVERIFY(window.isVisible());
    }

    // A right click on an icon docked the X11 way: the icon opens its context menu itself before it
    // tells of the click (the Context reason, which also asks for the menu where a status area
    // draws none); the menu opens once.
    void rightClickOpensTrayMenuOnce()
    {
        FakeStatusArea area;
        QVERIFY(area.owns());
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        DMainWidget window;
        auto* tray = window.findChild<QSystemTrayIcon*>();
        QVERIFY(tray && tray->contextMenu());
        QWidget* icon = nullptr;
        QTRY_VERIFY((icon = dockedIcon()) != nullptr);
        QSignalSpy opened(tray->contextMenu(), &QMenu::aboutToShow);
        QList<int> reasons;
        connect(tray, &QSystemTrayIcon::activated, this, [&](int reason) { reasons << reason; });
        QTest::mouseClick(icon, Qt::RightButton);
        QCOMPARE(reasons, QList<int>{QSystemTrayIcon::Context});
        QVERIFY(tray->contextMenu()->isVisible());
        QCOMPARE(opened.count(), 1);
        tray->contextMenu()->hide();
    }

    // Screenshots for a person to look at: QUORIN_SCREENSHOT_DIR=<dir> writes one per theme.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("QUORIN_SCREENSHOT_DIR");
        if (dir.isEmpty()) QSKIP("QUORIN_SCREENSHOT_DIR not set");
        QDir().mkpath(dir);
        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const char* names[] = {"Black", "Light", "Blue", "Pink", "Other"};
        for (int theme = 0; theme < 5; ++theme) {
            for (bool unfolded : {false, true}) {
                DDataManager::instance()->loadThemeConfig(theme);
                window.onChangAppTheme(theme);
                window.onReturnHidLikeName(unfolded ? "QK108" : "HID", unfolded ? "Keyboard" : "RGB");
                QTest::qWait(400);
                window.grab().save(
                    QString("%1/main_%2%3.png").arg(dir, names[theme], unfolded ? "_list" : ""));
            }
        }
        // The keyboard side of the device page (tab bar and indicators), plain and magnetic.
        auto* stack = window.devicePage()->findChild<QStackedWidget*>("stackedWidget_3");
        stack->setCurrentIndex(0);
        for (int type : {2, 4}) {
            for (int theme : {0, 1}) {
                DDataManager::instance()->loadThemeConfig(theme);
                window.onChangAppTheme(theme);
                window.devicePage()->showControlsForDeviceType(type);
                QTest::qWait(400);
                window.grab().save(QString("%1/keyboard_type%2_%3.png").arg(dir).arg(type).arg(names[theme]));
            }
        }
    }
};

QTEST_MAIN(TestMainWindowX11)
#include "test_mainwindow_x11.moc"
