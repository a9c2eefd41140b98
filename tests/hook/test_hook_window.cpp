// The hook in a session without a desktop-wide capture (WAYLAND_DISPLAY is set, the windows are
// drawn off screen): the desktop backend falls back to the program's own windows. Key and mouse
// events with native codes are sent to the QWindow, as the platform delivers them.
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"

namespace {

// A bit of the native modifiers: with it, key code 79 on the keypad gives 0x67, without it 0x24.
constexpr quint32 kNumLock = 0x10;

// One key as the platform would describe it. The hook translates code; qtKey and text matter to
// the line edit, so a key that should type something needs its text set.
struct Key {
    quint32 code;  // X key code
    int qtKey;
    QString text;
};

}  // namespace

// The window and its line edit are shared by all tests, while the hook object is made anew for
// each. Events go to the QWindow, where the hook sees them first; what it does not swallow goes on
// to the line edit, so a test can check both the signal and the text.
class TestHookWindow : public QObject {
    Q_OBJECT

private:
    QWidget* m_window = nullptr;
    QLineEdit* m_edit = nullptr;
    WindowsHookInterface* m_hook = nullptr;

    // sendEvent delivers at once, so reports and typed text are ready when it returns. The key
    // code goes in as the native scan code; the 0 after it is the native virtual key, which stays
    // unset.
    void sendKey(QEvent::Type type, const Key& key, quint32 nativeModifiers = 0,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(type, key.qtKey, modifiers, key.code, 0, nativeModifiers, key.text, autoRepeat);
        QCoreApplication::sendEvent(m_window->windowHandle(), &event);
    }
    void tap(const Key& key, quint32 nativeModifiers = 0)
    {
        sendKey(QEvent::KeyPress, key, nativeModifiers);
        sendKey(QEvent::KeyRelease, key, nativeModifiers);
    }
    // Puts the signal's arguments into one list for comparison: virtual key, scan code, press (1)
    // or release (0), flags.
    static QList<int> report(const QList<QVariant>& args)
    {
        return {args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt()};
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<WPARAM>("WPARAM");
        qRegisterMetaType<LPARAM>("LPARAM");
        // The tests expect the fallback to the program's windows, which depends on this variable;
        // a failure here keeps them from running.
        QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        m_window = new QWidget;
        m_edit = new QLineEdit(m_window);
        (new QVBoxLayout(m_window))->addWidget(m_edit);
        m_window->show();
        m_window->activateWindow();
        // Key events sent to the window are passed to its focus widget, so the window must be
        // active and the line edit focused before a test can rely on typed text.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_edit->setFocus();
        QTRY_VERIFY(m_edit->hasFocus());
        WindowsHookInterface::setBackend(nullptr);  // the desktop's own backend
    }
    void init()
    {
        m_hook = new WindowsHookInterface(this);
        m_edit->clear();
    }
    void cleanup()
    {
        // Several tests leave the hook running; deleting the object is what ends it before the
        // next test.
        delete m_hook;
        m_hook = nullptr;
    }
    void cleanupTestCase() { delete m_window; }

    void startsOnTheProgramWindowsLayer()
    {
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::None);
        QTest::ignoreMessage(QtDebugMsg,
                             "Keyboard hook: program windows only (X11 capture unavailable, error code=1)");
        QCOMPARE(m_hook->startHook(2), 1);
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::ProgramWindows);
        m_hook->stopHook();
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::None);
    }

    void keysTranslate_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<quint32>("nativeModifiers");
        QTest::addColumn<QList<int>>("press");  // vk, scan code, flags
        QTest::newRow("A") << 38u << 0u << QList<int>{0x41, 0x1E, 0};
        // Flag 0x01 marks an extended key, here and for keypad Enter.
        QTest::newRow("right Ctrl, extended") << 105u << 0u << QList<int>{0xA3, 0x1D, 0x01};
        // This row and the next share scan code 0x47; only the virtual key depends on Num Lock.
        QTest::newRow("keypad 7, Num Lock on") << 79u << kNumLock << QList<int>{0x67, 0x47, 0};
        QTest::newRow("keypad 7, Num Lock off") << 79u << 0u << QList<int>{0x24, 0x47, 0};
        QTest::newRow("keypad Enter") << 104u << 0u << QList<int>{0x0D, 0x1C, 0x01};
    }
    void keysTranslate()
    {
        QFETCH(quint32, code);
        QFETCH(quint32, nativeModifiers);
        QFETCH(QList<int>, press);
        QCOMPARE(m_hook->startHook(3), 1);
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        // Qt's key and text are left blank, so the native code and modifiers alone must decide the
        // result.
        tap({code, Qt::Key_unknown, QString()}, nativeModifiers);
        QCOMPARE(spy.size(), 2);  // once each, at the window: not again at the line edit
        QCOMPARE(report(spy[0]), (QList<int>{press[0], press[1], 1, press[2]}));
        // The release repeats virtual key and scan code and adds 0x80: right Ctrl goes from 0x01
        // to 0x81.
        QCOMPARE(report(spy[1]), (QList<int>{press[0], press[1], 0, press[2] | 0x80}));
    }

    void altIsCarried()
    {
        QCOMPARE(m_hook->startHook(2), 1);
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        const Key alt{64, Qt::Key_Alt, QString()};
        const Key a{38, Qt::Key_A, "a"};
        // Sent without modifiers, as the native state is the one before the event; the report
        // still has 0x20, since Alt counts as down with its own press.
        sendKey(QEvent::KeyPress, alt);
        sendKey(QEvent::KeyPress, a, 0x08, Qt::AltModifier);
        sendKey(QEvent::KeyRelease, a, 0x08, Qt::AltModifier);
        // The reverse: Alt is still in the modifiers, yet its own release is reported as 0x80
        // without 0x20.
        sendKey(QEvent::KeyRelease, alt, 0x08, Qt::AltModifier);
        sendKey(QEvent::KeyPress, a);
        QCOMPARE(spy.size(), 5);
        QCOMPARE(report(spy[0]), (QList<int>{0xA4, 0x38, 1, 0x20}));
        QCOMPARE(report(spy[1]), (QList<int>{0x41, 0x1E, 1, 0x20}));
        QCOMPARE(report(spy[2]), (QList<int>{0x41, 0x1E, 0, 0xA0}));
        QCOMPARE(report(spy[3]), (QList<int>{0xA4, 0x38, 0, 0x80}));
        QCOMPARE(report(spy[4]), (QList<int>{0x41, 0x1E, 1, 0}));
    }

    void captureSwallowsButFreeKeysPass()
    {
        QCOMPARE(m_hook->startHook(2), 1);
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        tap({38, Qt::Key_A, "a"});
        QCOMPARE(m_edit->text(), QString());  // swallowed

        // Right Ctrl is never held back: it reaches the line edit (and its press is reported).
        bool ctrlReached = false;
        // A filter on the line edit that notes a Ctrl press and returns false, so it holds nothing
        // back. It is asked only after the hook has let the event pass.
        struct Watch : QObject {
            bool* seen;
            explicit Watch(bool* s) : seen(s) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Control)
                    *seen = true;
                return false;
            }
        } watch(&ctrlReached);
        m_edit->installEventFilter(&watch);
        tap({105, Qt::Key_Control, QString()});
        m_edit->removeEventFilter(&watch);
        QVERIFY(ctrlReached);
        // Press and release of A and of right Ctrl: being swallowed or not makes no difference to
        // the report.
        QCOMPARE(spy.size(), 4);
    }

    void repeatsAreDroppedAndPassed()
    {
        QCOMPARE(m_hook->startHook(2), 1);
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        const Key b{56, Qt::Key_B, "b"};
        sendKey(QEvent::KeyPress, b);
        // A key held down gives release and press pairs marked as auto-repeat; one such pair lies
        // here between the real press and the real release.
        sendKey(QEvent::KeyRelease, b, 0, Qt::NoModifier, true);
        sendKey(QEvent::KeyPress, b, 0, Qt::NoModifier, true);
        sendKey(QEvent::KeyRelease, b);
        QCOMPARE(spy.size(), 2);  // the press and the real release
        QCOMPARE(spy[0][2].toInt(), 1);
        QCOMPARE(spy[1][2].toInt(), 0);
        // One letter, not two: the first press was swallowed.
        QCOMPARE(m_edit->text(), QString("b"));  // the repeat reached the window
    }

    void passThroughReportsAndTypes()
    {
        QCOMPARE(m_hook->startHook(5), 1);
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        // Mode 5 reports as the capture modes do but holds nothing back, so the letter is typed as
        // well.
        tap({38, Qt::Key_A, "a"});
        QCOMPARE(spy.size(), 2);
        QCOMPARE(m_edit->text(), QString("a"));
    }

    void macroRecordingRoutesKeysAndClicks()
    {
        QSignalSpy keys(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        QList<QList<qint64>> clicks;  // message, x, y, mouseData (the record lives only during the call)
        // A lambda instead of a spy, since a spy would keep only the record's address and not its
        // contents.
        auto connection = connect(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroMouse,
                                  this, [&clicks](int, WPARAM message, LPARAM record) {
                                      const auto* mouse = reinterpret_cast<const hookMouseRecord*>(record);
                                      clicks.append({qint64(message), mouse->x, mouse->y, mouse->mouseData});
                                  });
        QCOMPARE(m_hook->startHook(1), 1);
        tap({38, Qt::Key_A, "a"});
        QCOMPARE(keys.size(), 2);
        QCOMPARE(m_edit->text(), QString());

        QWindow* window = m_window->windowHandle();
        const QPoint local(5, 6);
        const QPoint global = m_window->mapToGlobal(local);
        auto button = [&](QEvent::Type type, Qt::MouseButton which) {
            // The held buttons are those after the event: none after a release, the button itself
            // after a press.
            QMouseEvent event(type, local, global, which,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : which, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &event);
        };
        button(QEvent::MouseButtonPress, Qt::LeftButton);
        button(QEvent::MouseButtonRelease, Qt::LeftButton);
        // A double-click takes the place of a press and is reported as a plain right press, 516.
        button(QEvent::MouseButtonDblClick, Qt::RightButton);
        button(QEvent::MouseButtonRelease, Qt::RightButton);
        button(QEvent::MouseButtonPress, Qt::ForwardButton);
        // Moves are not reported: this one has no entry in the expected list.
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        // -240 is two steps of 120, which come out as two messages of -120 each.
        QWheelEvent wheel(QPointF(local), QPointF(global), QPoint(), QPoint(0, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
        // The lambda refers to the local list, while sender and receiver outlive this method, so
        // the connection must end here.
        disconnect(connection);

        const qint64 x = global.x(), y = global.y();
        // Positions are global. The upper 16 bits of mouseData hold the detail: 2 for the forward
        // button, and -120 for the wheel, which is 65536 - 120 = 65416 = 0xFF88. Seven events went
        // in and seven records come out, as the move gives none and the wheel two.
        const QList<QList<qint64>> expected{{513, x, y, 0},
                                            {514, x, y, 0},
                                            {516, x, y, 0},
                                            {517, x, y, 0},
                                            {523, x, y, 2 << 16},
                                            {522, x, y, qint64(0xFF88u) << 16},
                                            {522, x, y, qint64(0xFF88u) << 16}};
        QCOMPARE(clicks, expected);
    }

    void nothingAfterStop()
    {
        QCOMPARE(m_hook->startHook(2), 1);
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        // The spy is in place before the stop, so an empty spy means that the hook no longer
        // listens to the window, and the letter is typed.
        m_hook->stopHook();
        tap({38, Qt::Key_A, "a"});
        QCOMPARE(spy.size(), 0);
        QCOMPARE(m_edit->text(), QString("a"));
    }
};

// Creates the QApplication that the widgets need.
QTEST_MAIN(TestHookWindow)
#include "test_hook_window.moc"
