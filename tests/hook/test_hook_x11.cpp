// The hook on a real X server (the test runs under its own Xvfb): keys and clicks synthesised with
// XTEST reach the hook's receivers, swallowed keys never reach the focused line edit, and a session
// without X11 makes the start fail cleanly.
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"
#include "platform/x11/X11TestInput.h"

namespace x11 = quorin::x11;

namespace {

constexpr unsigned kKeypad7 = 79;
constexpr unsigned kNumLock = 77;
constexpr unsigned kUp = 111;
constexpr unsigned kLeftAlt = 64;
constexpr unsigned kKeyA = 38;

void tap(unsigned keycode)
{
    QVERIFY(x11::sendKeycode(keycode, true));
    QVERIFY(x11::sendKeycode(keycode, false));
}

// (keyCode, flag, hookFlag) of each report.
QList<QList<int>> reports(const QSignalSpy& spy)
{
    QList<QList<int>> out;
    for (const QList<QVariant>& args : spy) {
        out.append({args[0].toInt(), args[2].toInt(), args[3].toInt()});
    }
    return out;
}

}  // namespace

class TestHookX11 : public QObject {
    Q_OBJECT

private:
    QLineEdit* m_edit = nullptr;
    WindowsHookInterface* m_hook = nullptr;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<WPARAM>("WPARAM");
        qRegisterMetaType<LPARAM>("LPARAM");
        QVERIFY(x11::testInputAvailable());
        m_edit = new QLineEdit;
        m_edit->setGeometry(50, 50, 300, 30);
        m_edit->show();
        m_edit->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_edit));
        // Keep clicks away from the line edit.
        QVERIFY(x11::movePointer(1500, 900));
    }
    void cleanupTestCase() { delete m_edit; }

    void init()
    {
        m_hook = new WindowsHookInterface(this);
        m_edit->clear();
        m_edit->setFocus();
    }
    void cleanup()
    {
        m_hook->stopHook();
        delete m_hook;
        QGuiApplication::sync();  // what the capture's end caused is handled before the next test
    }

    void captureSwallowsKeysAndDropsRepeats()
    {
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QCOMPARE(m_hook->startHook(2), 1);
        tap(kKeyA);
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(spy[0], (QList<QVariant>{0x41, 0x1E, 1, 0}));
        QCOMPARE(spy[1], (QList<QVariant>{0x41, 0x1E, 0, 0x80}));

        // Held past the server's auto-repeat delay: one press, one release.
        QVERIFY(x11::sendKeycode(kKeyA, true));
        QTest::qWait(900);
        QVERIFY(x11::sendKeycode(kKeyA, false));
        // One more tap: its press comes right after that release, no repeat between them.
        tap(kKeyA);
        QTRY_COMPARE(spy.size(), 6);
        QCOMPARE(spy[3], (QList<QVariant>{0x41, 0x1E, 0, 0x80}));
        QCOMPARE(spy[4], (QList<QVariant>{0x41, 0x1E, 1, 0}));

        QCOMPARE(m_edit->text(), QString());
        QVERIFY(m_edit->isActiveWindow());  // the grab moved no focus
    }

    void interactiveLightModeLetsKeysThrough()
    {
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QCOMPARE(m_hook->startHook(5), 1);
        tap(kKeyA);
        QTRY_COMPARE(m_edit->text(), QStringLiteral("a"));
        QTRY_COMPARE(spy.size(), 2);

        // After a stop the desktop has its keys and nothing is reported.
        QCOMPARE(m_hook->startHook(2), 1);  // without a stop: the mode changes, keys are held back
        tap(kKeyA);
        QTRY_COMPARE(spy.size(), 4);
        m_hook->stopHook();
        tap(kKeyA);
        QTRY_COMPARE(m_edit->text(), QStringLiteral("aa"));
        QCOMPARE(spy.size(), 4);
    }

    void flagsAndTheKeypad()
    {
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QCOMPARE(m_hook->startHook(3), 1);

        tap(kKeypad7);
        QTRY_COMPARE(spy.size(), 2);
        const bool numLockWasOn = spy[0][0].toInt() == 0x67;
        tap(kNumLock);
        tap(kKeypad7);
        tap(kNumLock);  // back as it was
        QTRY_COMPARE(spy.size(), 8);
        const QList<QList<int>> got = reports(spy);
        const int keypadOn = 0x67;
        const int keypadOff = 0x24;
        QCOMPARE(got[0], (QList<int>{numLockWasOn ? keypadOn : keypadOff, 1, 0}));
        QCOMPARE(got[2], (QList<int>{0x90, 1, 0x01}));
        QCOMPARE(got[3], (QList<int>{0x90, 0, 0x81}));
        QCOMPARE(got[4], (QList<int>{numLockWasOn ? keypadOff : keypadOn, 1, 0}));
        spy.clear();

        tap(kUp);
        QVERIFY(x11::sendKeycode(kLeftAlt, true));
        tap(kKeyA);
        QVERIFY(x11::sendKeycode(kLeftAlt, false));
        QTRY_COMPARE(spy.size(), 6);
        QCOMPARE(reports(spy), (QList<QList<int>>{{0x26, 1, 0x01},
                                                  {0x26, 0, 0x81},
                                                  {0xA4, 1, 0x20},
                                                  {0x41, 1, 0x20},
                                                  {0x41, 0, 0xA0},
                                                  {0xA4, 0, 0x80}}));
        QCOMPARE(m_edit->text(), QString());
    }

    void macroModeRecordsKeysAndClicks()
    {
        DDataManager* manager = DDataManager::instance();
        QSignalSpy keySpy(manager, &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        QSignalSpy mouseSpy(manager, &DDataManager::sigRecviveStreamEX_MacroMouse);
        QSignalSpy hookSpy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QPoint firstClickAt;
        auto reader = connect(manager, &DDataManager::sigRecviveStreamEX_MacroMouse, this,
                              [&firstClickAt](int, WPARAM, LPARAM lParam) {
                                  const auto* record = reinterpret_cast<const hookMouseRecord*>(lParam);
                                  if (firstClickAt.isNull()) {
                                      firstClickAt = QPoint(record->x, record->y);
                                  }
                              });
        QCOMPARE(m_hook->startHook(1), 1);

        QVERIFY(x11::movePointer(1400, 800));  // moves are not reported
        QVERIFY(x11::sendButton(1, true));
        QVERIFY(x11::sendButton(1, false));
        QVERIFY(x11::sendButton(3, true));
        QVERIFY(x11::sendButton(3, false));
        QVERIFY(x11::sendButton(5, true));  // one wheel step
        QVERIFY(x11::sendButton(5, false));
        tap(kKeyA);
        QTRY_COMPARE(mouseSpy.size(), 5);
        QTRY_COMPARE(keySpy.size(), 2);
        QList<WPARAM> messages;
        for (const QList<QVariant>& args : mouseSpy) {
            messages.append(args[1].value<WPARAM>());
        }
        QCOMPARE(messages, (QList<WPARAM>{513, 514, 516, 517, 522}));
        QCOMPARE(firstClickAt, QPoint(1400, 800));
        QCOMPARE(keySpy[0], (QList<QVariant>{0x41, 0x1E, 1, 0}));
        QCOMPARE(hookSpy.size(), 0);
        QCOMPARE(m_edit->text(), QString());
        disconnect(reader);
        QVERIFY(x11::movePointer(1500, 900));
    }

    // A receiver may stop and start the hook while it handles an event (the pages restart it to
    // change the mode): the events of the old recording end there and the new one works.
    void restartInsideAReceiver()
    {
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        int restarts = 0;
        auto restarter = connect(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
                                 [this, &restarts](int, int, int flag, int) {
                                     if (flag == 1 && restarts++ == 0) {
                                         m_hook->stopHook();
                                         QCOMPARE(m_hook->startHook(3), 1);
                                     }
                                 });
        QCOMPARE(m_hook->startHook(2), 1);
        tap(kKeyA);
        QTRY_VERIFY(spy.size() >= 1);
        disconnect(restarter);
        QCOMPARE(m_hook->getHookMode(), 3);
        spy.clear();
        tap(kUp);
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(spy[0][0].toInt(), 0x26);
        QCOMPARE(m_edit->text(), QString());
    }

    void waylandSessionFallsBackToTheProgramWindows()
    {
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        QTest::ignoreMessage(QtDebugMsg,
                             "Keyboard hook: program windows only (X11 capture unavailable, error code=1)");
        QCOMPARE(m_hook->startHook(2), 1);
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::ProgramWindows);
        m_hook->stopHook();
        qunsetenv("WAYLAND_DISPLAY");

        // The layer is chosen at each start: back in the X11 session the capture is desktop-wide.
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QCOMPARE(m_hook->startHook(2), 1);
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::Desktop);
        const QString before = m_edit->text();
        tap(kKeyA);
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(m_edit->text(), before);
    }
};

QTEST_MAIN(TestHookX11)
#include "test_hook_x11.moc"
