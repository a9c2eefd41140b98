// The keyboard focus after a dialog closes, under a real window manager (openbox, started by the test
// on its own Xvfb server; keys and clicks go through XTEST): the window below a dialog takes keys at
// once, without a click. Settings opens the firmware update window; Esc, its close button or alt+F4
// closes it, and the next Esc closes Settings; an update left running there ends without taking the
// keys from Settings. The same for the advanced-keys dialog's trigger-point popup.
#include <QtTest>

#include <QAbstractNativeEventFilter>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>

#include "app/DDataManager.h"
#include "devicelib/sim_control.h"
#include "platform/x11/X11TestInput.h"
#include "tests/store/failingWrites.h"
#include "ui/firmware/DFirmwareUpdateDriver.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbNotice.h"

#include <xcb/xcb.h>

#include <cstring>
#include <string>

// Last: it brings the X headers, whose macros clash with Qt names.
#include "tests/support/windowManager.h"

namespace x11 = quorin::x11;

namespace {

const int kEscape = 0x1B;
const int kAlt = 0x12;
const int kF4 = 0x73;

void pressKey(int vk)
{
    QVERIFY(x11::sendVirtualKey(vk, true));
    QVERIFY(x11::sendVirtualKey(vk, false));
}

void click(const QWidget* widget)
{
    const QPoint global = widget->mapToGlobal(widget->rect().center());
    QVERIFY(x11::movePointer(global.x(), global.y()));
    QVERIFY(x11::sendButton(1, true));
    QVERIFY(x11::sendButton(1, false));
}

pid_t g_windowManager = 0;

// The window manager's frame of a top-level window: the root window's child that holds it.
Window frameOf(Display* display, Window window)
{
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root) return window;
        window = parent;
    }
}

// Whether `upper` stands above `lower` on the screen (the root's children come bottom first).
bool standsAbove(const QWidget* upper, const QWidget* lower)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Window up = frameOf(display, upper->winId());
    const Window low = frameOf(display, lower->winId());
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    int upAt = -1, lowAt = -1;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] == up) upAt = int(i);
            if (children[i] == low) lowAt = int(i);
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return upAt >= 0 && lowAt >= 0 && upAt > lowAt;
}

// Counts the events of one kind that reach one window of the program, as its X connection receives
// them, before Qt handles them (or drops a click on a window a modal one blocks).
class EventsSeen : public QAbstractNativeEventFilter {
public:
    // Button releases, core or XInput 2. A window manager handles a click on a window first (raises,
    // focuses) and lets it through afterwards: a release seen here tells that its part is done.
    static constexpr int kReleases = 0;
    // Focus-ins, the server's and those sent to the program alone.
    static constexpr int kFocusIns = 1;

    EventsSeen(unsigned long window, int kind) : m_window(uint32_t(window)), m_kind(kind)
    {
        if (Display* display = XOpenDisplay(nullptr)) {
            int event = 0, error = 0;
            if (!XQueryExtension(display, "XInputExtension", &m_xinput, &event, &error)) m_xinput = 0;
            XCloseDisplay(display);
        }
        qApp->installNativeEventFilter(this);
    }
    ~EventsSeen() override { qApp->removeNativeEventFilter(this); }
    EventsSeen(const EventsSeen&) = delete;
    EventsSeen& operator=(const EventsSeen&) = delete;

    int count() const { return m_count; }

    bool nativeEventFilter(const QByteArray& type, void* message, long*) override
    {
        if (type == "xcb_generic_event_t" &&
            windowOf(static_cast<const xcb_generic_event_t*>(message)) == m_window)
            ++m_count;
        return false;
    }

private:
    // The window an event of the counted kind went to; 0 for other events.
    uint32_t windowOf(const xcb_generic_event_t* event) const
    {
        const uint8_t kind = event->response_type & 0x7f;
        if (m_kind == kFocusIns)
            return kind == XCB_FOCUS_IN ? reinterpret_cast<const xcb_focus_in_event_t*>(event)->event : 0;
        if (kind == XCB_BUTTON_RELEASE)
            return reinterpret_cast<const xcb_button_release_event_t*>(event)->event;
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        const uint16_t kXIButtonRelease = 5;
        if (kind != XCB_GE_GENERIC || !m_xinput || generic->extension != m_xinput ||
            generic->event_type != kXIButtonRelease)
            return 0;
        // An XInput 2 device event: the event window follows the time, detail and root fields.
        uint32_t window = 0;
        std::memcpy(&window, reinterpret_cast<const char*>(event) + 24, sizeof window);
        return window;
    }

    uint32_t m_window;
    int m_kind;
    int m_xinput = 0;  // the XInput extension's major opcode, 0 when the server has none
    int m_count = 0;
};

// Opens the advanced-keys dialog with a new DKS key and its trigger-point popup over it, the popup
// active; null when something failed (the test has failed then).
QPointer<DStrokeConfigView> openTriggerPointPopup(DMainWidget* window, QPointer<DSeniorKeysPage>& dialog)
{
    window->onShowSeniorKeysPage();
    dialog = window->findChild<DSeniorKeysPage*>();
    if (!dialog) return nullptr;
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog.data(); }) ||
        !QTest::qWaitFor([&] { return dialog->findChild<DAllKeysShowPage*>() != nullptr; }))
        return nullptr;
    click(dialog->findChild<QPushButton*>("pushButton_NewCreate"));
    auto* link = dialog->findChild<QLabel*>("label_Stroke01");
    if (!QTest::qWaitFor([&] { return link->isVisible(); })) return nullptr;
    emit link->linkActivated("x");
    QPointer<DStrokeConfigView> popup = dialog->findChild<DStrokeConfigView*>();
    if (!popup || !QTest::qWaitFor([&] { return QApplication::activeWindow() == popup.data(); }))
        return nullptr;
    return popup;
}

}  // namespace

class TestDialogFocusX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(g_windowManager, "openbox did not start");
        QVERIFY(x11::testInputAvailable());
        // A home that already knows this version: no update offer opens by itself.
        const QString version = QSettings(":/images/configDir/QuorinDefaultConfig.ini", QSettings::IniFormat)
                                    .value("AppVersion/Version", "V_1.00.00")
                                    .toString();
        const QString userConfig =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig";
        QDir().mkpath(userConfig);
        QSettings(userConfig + "/QuorinConfig.ini", QSettings::IniFormat)
            .setValue("oldVersion/VersionInfo", version);
        quorinsim::reset(false);
        quorinsim::plug("QM84", 0);
        m_updatable = quorinsim::plug("QW98", 0);  // has an update to offer
        m_window = new DMainWidget;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        DDevicePage* page = m_window->devicePage();
        QVERIFY(QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 15000));
    }
    void cleanupTestCase() { delete m_window; }

    // However the firmware window closes (Esc, its close button, the window manager's close), Settings
    // has the keyboard again: the next Esc closes it.
    void escapeReachesSettingsAfterTheFirmwareWindow_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close button") << "close button";
        QTest::newRow("alt+F4") << "alt+F4";
    }
    void escapeReachesSettingsAfterTheFirmwareWindow()
    {
        QFETCH(QString, closing);
        click(m_window->findChild<QPushButton*>("pushButton_Setting"));
        QTRY_VERIFY(m_window->findChild<DSettingsDia*>());
        QPointer<DSettingsDia> settings = m_window->findChild<DSettingsDia*>();
        QTRY_COMPARE(QApplication::activeWindow(), settings.data());

        click(settings->findChild<QPushButton*>("pushButton_UpgradeCheck"));
        QTRY_VERIFY(m_window->firmwareDriver()->window());
        QPointer<QWidget> update = m_window->firmwareDriver()->window();
        QTRY_COMPARE(QApplication::activeWindow(), update.data());

        if (closing == "Esc")
            pressKey(kEscape);
        else if (closing == "close button")
            click(update->findChild<QPushButton*>("pushButton_Close"));
        else
            QVERIFY(x11::sendKeyChord({kAlt, kF4}));
        QTRY_VERIFY(!update || !update->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), settings.data());
        // The window manager names Settings the active window: its own choice is made.
        QTRY_COMPARE(testWindowManager::activeWindow(), static_cast<unsigned long>(settings->winId()));
        pressKey(kEscape);
        QTRY_VERIFY(!settings || !settings->isVisible());
        // And the main window below takes the keyboard again.
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
    }

    // An update started from Settings goes on once its window is closed. At its end the keyboard
    // comes back and a toast in the main window tells the result; Settings, still open over the main
    // window, keeps the keyboard all the while: the next Esc closes it.
    void settingsKeepsTheKeysWhenAnUpdateEndsBehindIt()
    {
        // The keyboard stays away a while: the update window is closed long before the update ends.
        quorinsim::Faults faults = quorinsim::faults(m_updatable);
        faults.updateModeLateMs = 1500;
        QVERIFY(quorinsim::setFaults(m_updatable, faults));
        QPointer<DSettingsDia> settings;
        QPointer<DUpdateFirmwareDia> update;
        // Left open by a failure, they would block the main window in the tests after this one.
        const auto closeWindows = qScopeGuard([&] {
            if (update) update->close();
            if (settings) settings->close();
        });
        click(m_window->findChild<QPushButton*>("pushButton_Setting"));
        QTRY_VERIFY(settings = m_window->findChild<DSettingsDia*>());
        QTRY_COMPARE(QApplication::activeWindow(), settings.data());
        click(settings->findChild<QPushButton*>("pushButton_UpgradeCheck"));
        DFirmwareUpdateDriver* driver = m_window->firmwareDriver();
        QTRY_VERIFY(update = driver->window());
        QTRY_COMPARE(QApplication::activeWindow(), update.data());
        UpdateFirmwareInfoItem* row = nullptr;
        for (UpdateFirmwareInfoItem* r : update->rows())
            if (r->model() == "QW98") row = r;
        QVERIFY(row);

        QSignalSpy started(driver, &DFirmwareUpdateDriver::sigUpdateStarting);
        QSignalSpy ended(driver, &DFirmwareUpdateDriver::sigUpdateEnded);
        click(row->findChild<QPushButton*>("pushButton_Update"));
        QTRY_COMPARE(started.count(), 1);
        pressKey(kEscape);
        QTRY_VERIFY(!update || !update->isVisible());
        QTRY_COMPARE(testWindowManager::activeWindow(), static_cast<unsigned long>(settings->winId()));
        QVERIFY(ended.isEmpty());

        QVERIFY(ended.wait(60000));
        QVERIFY(ended.first().first().toBool());
        bool told = false;
        for (const CbNotice* toast : m_window->devicePage()->findChildren<CbNotice*>())
            told |= toast->isVisible() && toast->text() == DUpdateFirmwareDia::successText();
        QVERIFY(told);
        QCOMPARE(testWindowManager::inputFocus(), static_cast<unsigned long>(settings->winId()));
        QCOMPARE(QApplication::activeWindow(), settings.data());
        pressKey(kEscape);
        QTRY_VERIFY(!settings || !settings->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
    }

    // The DKS trigger-point popup of the advanced-keys dialog: Esc closes the popup alone, and the
    // next Esc closes the dialog.
    void escapeClosesTheTriggerPointPopupThenTheDialog()
    {
        QPointer<DSeniorKeysPage> dialog;
        QPointer<DStrokeConfigView> popup = openTriggerPointPopup(m_window, dialog);
        QVERIFY(popup);
        // A refused write is told in the dialog; the popup keeps the focus.
        {
            FailingWrites full;
            auto* slider = popup->findChild<QSlider*>("horizontalSlider_StrokeView");
            slider->setValue(8);
            slider->setSliderDown(true);
            slider->setSliderDown(false);
        }
        QCOMPARE(dialog->findChild<CbNotice*>()->text(), QString("Modify senior keys failed"));
        QTRY_COMPARE(QApplication::activeWindow(), popup.data());

        pressKey(kEscape);
        QTRY_VERIFY(!popup);
        QVERIFY(dialog && dialog->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
        pressKey(kEscape);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
    }

    // On a loaded machine the window manager may move the server's focus to the dialog while the
    // popup stands over it, and the program go on holding the popup as focused: Esc still reaches the
    // popup. Once the popup has closed, the dialog takes the keys, though the server's focus, already
    // on it, does not move. The window manager is held still meanwhile, so that it sets nothing
    // right; the program's view is made with a focus-in event for the popup sent to it alone.
    void popupClosedWithTheServerFocusOnTheDialog()
    {
        QPointer<DSeniorKeysPage> dialog;
        QPointer<DStrokeConfigView> popup = openTriggerPointPopup(m_window, dialog);
        QVERIFY(popup);
        QTRY_COMPARE(testWindowManager::activeWindow(), static_cast<unsigned long>(popup->winId()));
        {
            testWindowManager::Paused busy(g_windowManager);
            EventsSeen toPopup(popup->winId(), EventsSeen::kFocusIns);
            Display* display = XOpenDisplay(nullptr);
            QVERIFY(display);
            XSetInputFocus(display, Window(dialog->winId()), RevertToParent, CurrentTime);
            XEvent event{};
            event.xfocus.type = FocusIn;
            event.xfocus.window = Window(popup->winId());
            event.xfocus.mode = NotifyNormal;
            event.xfocus.detail = NotifyNonlinear;
            XSendEvent(display, Window(popup->winId()), False, NoEventMask, &event);
            XCloseDisplay(display);
            QTRY_VERIFY(toPopup.count() > 0);
            QTRY_COMPARE(QApplication::activeWindow(), popup.data());

            pressKey(kEscape);
            QTRY_VERIFY(!popup);
            QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
        }
        QTRY_COMPARE(testWindowManager::activeWindow(), static_cast<unsigned long>(dialog->winId()));
        QCOMPARE(QApplication::activeWindow(), dialog.data());
        pressKey(kEscape);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
    }

    // A file notice told while the macro editor is open stands over the editor, and stays there when
    // the editor is clicked; its OK closes the notice alone, and Esc then the editor.
    void fileNoticeStaysOverTheMacroEditor()
    {
        m_window->onShowMacroPage();
        QPointer<DMacroPage> editor = m_window->findChild<DMacroPage*>();
        QVERIFY(editor);
        QTRY_COMPARE(QApplication::activeWindow(), editor.data());
        DDataManager::instance()->noteChangeNotKept("/over/the/editor/appMacro.xml");
        QPointer<QMessageBox> notice;
        QTRY_VERIFY((notice = m_window->findChild<QMessageBox*>("damagedFileNotice")) && notice->isVisible());
        QTRY_COMPARE(testWindowManager::activeWindow(), static_cast<unsigned long>(notice->winId()));
        QVERIFY(standsAbove(notice, editor));

        // A click on the editor beside the notice: whatever the window manager raises for it, the
        // notice, modal over the editor, stays on top.
        const QPoint beside = editor->mapToGlobal(QPoint(30, editor->height() - 30));
        QVERIFY(!notice->frameGeometry().contains(beside));
        {
            EventsSeen releases(editor->winId(), EventsSeen::kReleases);
            QVERIFY(x11::movePointer(beside.x(), beside.y()));
            QVERIFY(x11::sendButton(1, true));
            QVERIFY(x11::sendButton(1, false));
            QTRY_VERIFY(releases.count() > 0);
        }
        QVERIFY2(standsAbove(notice, editor), "the notice went under the editor");

        click(notice->button(QMessageBox::Ok));
        QTRY_VERIFY(!notice || !notice->isVisible());
        QVERIFY(editor && editor->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), editor.data());
        pressKey(kEscape);
        QTRY_VERIFY(!editor || !editor->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
    }

private:
    DMainWidget* m_window = nullptr;
    std::string m_updatable;  // the simulated keyboard that has an update to offer
};

int main(int argc, char** argv)
{
    g_windowManager = testWindowManager::start();
    int result = 0;
    {
        QApplication app(argc, argv);
        TestDialogFocusX11 test;
        result = QTest::qExec(&test, argc, argv);
    }
    testWindowManager::stop(g_windowManager);
    return result;
}
#include "test_dialog_focus_x11.moc"
