// The main window under a real window manager: the test starts openbox on its own Xvfb server (no
// panel, no system tray) and drives the window through XTEST as a user does. The on-screen
// keyboard's popup stays on the screen wherever the window stands, its arrow on the field it fills,
// and the click outside that closes it reaches nothing below (the window manager hands the focus to
// the window below before the press arrives); the close button with "close to tray" on ends the
// program where no tray could bring a hidden window back.
#include <QtTest>

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolButton>

#include <cstring>

#include "app/DDataManager.h"
#include "devicelib/sim_control.h"
#include "platform/x11/X11TestInput.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "widgets/ArrowWidget.h"

namespace x11 = quorin::x11;

// Last: it brings the X headers, whose macros clash with Qt names.
#include "tests/support/windowManager.h"

namespace {

// Where the arrow's tip stands in the popup, right of its offset.
constexpr int kArrowTip = 7;

// Where the X server has the window's client area. Qt takes a move as done at once, the server
// only once the window manager has carried it out: a click before then lands where the window
// stood (on the bare desktop, openbox then takes the focus from every window).
QPoint serverPlace(const QWidget* window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, window->winId(), DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XCloseDisplay(display);
    return {x, y};
}

void click(const QPoint& global)
{
    QVERIFY(x11::movePointer(global.x(), global.y()));
    QVERIFY(x11::sendButton(1, true));
    QVERIFY(x11::sendButton(1, false));
}

// Moves the pointer and waits until the program has seen it arrive: whatever the server sent
// before (a click) has been handled by then.
bool pointerSeenAt(const QPoint& global)
{
    struct Watch : QObject {
        QPoint at;
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->globalPos() == at)
                seen = true;
            return false;
        }
    } watch;
    watch.at = global;
    qApp->installEventFilter(&watch);
    const bool seen = x11::movePointer(global.x(), global.y()) && QTest::qWaitFor([&] { return watch.seen; });
    qApp->removeEventFilter(&watch);
    return seen;
}

void writeCloseToTray(bool on)
{
    QSettings settings(DDataManager::instance()->getUserConfigDir() + "/QuorinConfig.ini",
                       QSettings::IniFormat);
    settings.setValue("CloseToTray/isCloseToTray", on);
}

// Child process: the window with "close to tray" on, closed with its close button. Returns only
// when the program did not end (exit code 3, once the window is minimised or hidden).
int runCloseChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDir().mkpath(DDataManager::instance()->getUserConfigDir());
    writeCloseToTray(true);
    DMainWidget window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) return 4;
    auto* close = window.findChild<QPushButton*>("pushButton_Close");
    const QPoint at = close->mapToGlobal(close->rect().center());
    x11::movePointer(at.x(), at.y());
    x11::sendButton(1, true);
    x11::sendButton(1, false);
    return QTest::qWaitFor([&] { return !window.isVisible() || window.isMinimized(); }, 20000) ? 3 : 5;
}

}  // namespace

class TestWindowManagerX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(x11::testInputAvailable());
        QVERIFY(!testWindowManager::running());
        m_openbox = testWindowManager::start();
        QVERIFY2(m_openbox, "openbox is needed (scripts/setup.sh installs it)");

        quorinsim::reset(false);
        quorinsim::plug("QK108", 0);
        m_window = new DMainWidget;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_page = m_window->devicePage();
        QVERIFY(QTest::qWaitFor([&] { return m_page->keyboardView() && !m_page->isSelectionBusy(); }, 15000));
        m_page->findChild<QToolButton*>("toolButton_CustomKey")->click();
    }
    void cleanupTestCase()
    {
        delete m_window;
        testWindowManager::stop(m_openbox);
    }

    // A place that failed leaves no popup open for the next one.
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<ArrowWidget*>(w) && w->isVisible()) {
                QEvent deactivate(QEvent::WindowDeactivate);
                QCoreApplication::sendEvent(w, &deactivate);
            }
        }
    }

    // The window at each edge of the screen, and dragged partly beyond the left or right one. Each
    // place closes the popup with a click on a key of its own (a key already chosen in the view
    // would not be chosen again).
    void keyboardPopupAtEachWindowPlace_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("keyColumn");
        int column = 2;
        for (const char* place : {"left", "right", "top", "bottom", "beyond left", "beyond right"})
            QTest::newRow(place) << QString(place) << column++;
    }
    void keyboardPopupAtEachWindowPlace()
    {
        QFETCH(QString, place);
        QFETCH(int, keyColumn);
        const QRect area = m_window->screen()->availableGeometry();
        const QSize size = m_window->frameGeometry().size();
        const int right = area.right() + 1 - size.width();
        const int bottom = area.bottom() + 1 - size.height();
        const QMap<QString, QPoint> places = {{"left", {area.left(), area.top() + 100}},
                                              {"right", {right, area.top() + 100}},
                                              {"top", {area.left() + 200, area.top()}},
                                              {"bottom", {area.left() + 200, bottom}},
                                              {"beyond left", {area.left() - 300, area.top() + 50}},
                                              {"beyond right", {right + 300, area.top() + 50}}};
        const QPoint at = places.value(place);
        m_window->move(at);
        QTRY_COMPARE(m_window->frameGeometry().topLeft(), at);
        QTRY_COMPARE(serverPlace(m_window), m_window->geometry().topLeft());

        DDataManager* data = DDataManager::instance();
        data->setCurrentKey(4, "A");
        m_page->findChild<QToolButton*>("toolButton_RemapKey")->click();
        auto* edit = m_page->findChild<QLineEdit*>("lineEdit_changForKey");
        QTRY_VERIFY(edit && edit->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        ArrowWidget* popup = keyboardPopup(edit);
        QVERIFY(popup);
        // Beyond an edge the field's middle may be off the screen: the click goes to its part on it.
        click((QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()) & area.adjusted(0, 0, -1, -1)).center());
        // A loaded machine (the whole suite beside it) can take a while over the click and the show.
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 20000);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // It takes the keyboard (for the keys typed meanwhile), as it does before a user's next click.
        QTRY_COMPARE(QGuiApplication::focusWindow(), popup->windowHandle());

        // Wholly on the screen, its arrow on the field.
        const QRect shown = popup->frameGeometry();
        QVERIFY2(area.contains(shown), qPrintable(QString("popup at %1,%2 %3x%4")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())));
        const int tip = shown.x() + popup->startPos() + kArrowTip;
        const QPoint field = edit->mapToGlobal(QPoint(0, 0));
        QVERIFY2(tip >= field.x() && tip < field.x() + edit->width(),
                 qPrintable(QString("arrow tip at %1, field from %2").arg(tip).arg(field.x())));

        // A click on a key outside it only closes it; the next click on the key chooses the key.
        keyboardButCustom* other = m_page->keyCapAt(0, keyColumn);
        QVERIFY(other);
        const QPoint key = other->mapToGlobal(other->rect().center());
        QVERIFY(!shown.contains(key));
        QVERIFY(area.contains(key));
        QSignalSpy hidden(popup, &ArrowWidget::sigArrowWidgetHide);
        click(key);
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(pointerSeenAt(key + QPoint(1, 0)));
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(data->getCurrentKeyCode(), 4);
        click(key);
        QTRY_VERIFY(data->getCurrentKeyCode() != 4);
    }

    void closeToTrayWithoutTrayEndsTheProgram()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--close-child"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

private:
    // The popup of the page that holds the field.
    static ArrowWidget* keyboardPopup(QWidget* field)
    {
        QObject* page = field;
        while (page && !page->inherits("keyCapturePage")) page = page->parent();
        auto* keyboard = page ? page->findChild<DVirtualKeyboardTool*>() : nullptr;
        return keyboard ? qobject_cast<ArrowWidget*>(keyboard->window()) : nullptr;
    }

    pid_t m_openbox = 0;
    DMainWidget* m_window = nullptr;
    DDevicePage* m_page = nullptr;
};

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--close-child") == 0) return runCloseChild(argc, argv);
    QApplication app(argc, argv);
    TestWindowManagerX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_window_manager_x11.moc"
