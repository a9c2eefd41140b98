// The hook's own logic, fed by a fake backend: held keys and repeats, press/release classification,
// routing by mode, the swallow decision and the installation with its rollback.
#include <QSignalSpy>
#include <QtTest>

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"

namespace {

// Takes the place of the desktop's hooks: a test sets the error codes, the hook calls the install
// and remove methods, and the test reads back the flags and counters. It delivers no events
// itself; the tests call keyboardProc and mouseProc directly, and the reports come out of the
// signals.
class FakeBackend : public HookBackend {
public:
    // A nonzero code makes the matching install method return it and leave its flag false; it
    // stays in force until the test sets it back to 0.
    long keyboardError = 0;
    long mouseError = 0;
    bool keyboard = false;
    bool mouse = false;
    bool swallow = false;
    int keyboardInstalls = 0;
    int keyboardRemovals = 0;

    long installKeyboardHook() override
    {
        // Counted before the error check, so refused attempts count too: one refused and one
        // successful start give 2.
        ++keyboardInstalls;
        if (keyboardError) {
            return keyboardError;
        }
        keyboard = true;
        return 0;
    }
    long installMouseHook() override
    {
        if (mouseError) {
            return mouseError;
        }
        mouse = true;
        return 0;
    }
    void removeKeyboardHook() override
    {
        ++keyboardRemovals;
        keyboard = false;
        // Removal also ends swallowing, so a later install begins with it off until setSwallowKeys
        // is called.
        swallow = false;
    }
    void removeMouseHook() override { mouse = false; }
    void setSwallowKeys(bool on) override { swallow = on; }
};

// Hands one key event to the static hook procedure and returns its decision: 1 means swallowed, 0
// passed on. Bit 0x80 of flags chooses the message, so 0xA0 goes in as WM_KEYUP and 0x20 as
// WM_KEYDOWN. The record is on the stack and valid only during the call.
LRESULT key(int vk, int flags, int scan = 0x1E)
{
    hookKeyboardRecord record;
    record.vkCode = DWORD(vk);
    record.scanCode = DWORD(scan);
    record.flags = DWORD(flags);
    return WindowsHookInterface::keyboardProc(HC_ACTION, (flags & 0x80) ? WM_KEYUP : WM_KEYDOWN,
                                              reinterpret_cast<LPARAM>(&record));
}

LRESULT press(int vk)
{
    return key(vk, 0);
}
LRESULT release(int vk)
{
    return key(vk, 0x80);
}

}  // namespace

class TestHookLogic : public QObject {
    Q_OBJECT

private:
    FakeBackend m_backend;
    WindowsHookInterface* m_hook = nullptr;

    // (keyCode, scCode, flag, hookFlag) of every report the hook signal carried.
    QList<QList<QVariant>> takeReports(QSignalSpy& spy)
    {
        // Empties the spy, so that later counts start from zero: the test that uses it counts 2
        // afterwards, not 5.
        QList<QList<QVariant>> reports;
        while (!spy.isEmpty()) {
            reports.append(spy.takeFirst());
        }
        return reports;
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariants, which needs these types registered
        // under the names the signal uses.
        qRegisterMetaType<WPARAM>("WPARAM");
        qRegisterMetaType<LPARAM>("LPARAM");
    }
    void init()
    {
        // Flags, counters and error codes of the previous test are wiped before the backend is
        // handed over. The backend is set for the class, not for one object.
        m_backend = FakeBackend();
        WindowsHookInterface::setBackend(&m_backend);
        m_hook = new WindowsHookInterface(this);
    }
    void cleanup()
    {
        // Stopping comes first, while the fake is still the backend, so that the removal reaches
        // it.
        m_hook->stopHook();
        delete m_hook;
        WindowsHookInterface::setBackend(nullptr);
    }

    void repeatsAreDroppedAndReleasesAlwaysReported()
    {
        QCOMPARE(m_hook->startHook(2), 1);
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);

        QCOMPARE(key('A', 0, 0x1E), LRESULT(1));
        QCOMPARE(press('A'), LRESULT(0));  // repeat: not reported, not swallowed
        QCOMPARE(press('A'), LRESULT(0));
        QCOMPARE(release('A'), LRESULT(1));
        QCOMPARE(release('B'), LRESULT(1));  // never pressed: still reported
        auto reports = takeReports(spy);
        // Five calls, three reports: the two repeats of A are missing.
        QCOMPARE(reports.size(), 3);
        QCOMPARE(reports[0], (QList<QVariant>{int('A'), 0x1E, 1, 0}));
        QCOMPARE(reports[1], (QList<QVariant>{int('A'), 0x1E, 0, 0x80}));
        QCOMPARE(reports[2], (QList<QVariant>{int('B'), 0x1E, 0, 0x80}));
        QVERIFY(WindowsHookInterface::heldKeys().isEmpty());

        // A key pressed before the start is forgotten; its release is reported and changes nothing.
        press('C');
        QCOMPARE(m_hook->stopHook(), 1);
        QCOMPARE(m_hook->startHook(2), 1);
        QVERIFY(WindowsHookInterface::heldKeys().isEmpty());
        release('C');
        // The press of C before the stop and its release after the new start; the spy was emptied
        // above.
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.last().at(2).toInt(), 0);
        QVERIFY(WindowsHookInterface::heldKeys().isEmpty());
    }

    void classifiesByTheKeyUpBit_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("flag");
        // All eight combinations of the bits 0x01, 0x10 and 0x20 with 0x80 clear: none of them may
        // turn a press into a release.
        for (int flags : {0x00, 0x01, 0x10, 0x11, 0x20, 0x21, 0x30, 0x31}) {
            QTest::addRow("press 0x%02x", flags) << flags << 1;
        }
        for (int flags : {0x80, 0x81, 0x90, 0xA0, 0xA1, 0xB0}) {
            QTest::addRow("release 0x%02x", flags) << flags << 0;
        }
    }
    void classifiesByTheKeyUpBit()
    {
        QFETCH(int, flags);
        QFETCH(int, flag);
        QCOMPARE(m_hook->startHook(3), 1);
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        key('K', flags);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][2].toInt(), flag);
        // The raw flags travel on unchanged beside the 1 or 0 derived from them.
        QCOMPARE(spy[0][3].toInt(), flags);
    }

    void heldListKeepsAtMost128Keys()
    {
        QCOMPARE(m_hook->startHook(2), 1);
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        // 128 different codes fill the list exactly; each is new, so each gives one report.
        for (int vk = 1; vk <= 128; ++vk) {
            press(vk);
        }
        QCOMPARE(WindowsHookInterface::heldKeys().size(), 128);
        QCOMPARE(WindowsHookInterface::heldKeys().first(), 1);

        // The 129th key is reported but not remembered, so its repeats are reported too.
        press(200);
        press(200);
        // 128 reports from the filling plus both presses of 200.
        QCOMPARE(spy.size(), 130);
        QCOMPARE(WindowsHookInterface::heldKeys().size(), 128);
        QVERIFY(!WindowsHookInterface::heldKeys().contains(200));

        // A release frees a place; the later entries move up.
        release(5);
        QCOMPARE(WindowsHookInterface::heldKeys().size(), 127);
        // Key 1 sits at index 0, so key 5 was at index 4, and key 6 has moved into its place.
        QCOMPARE(WindowsHookInterface::heldKeys().at(4), 6);
        // With a place free, 200 is remembered this time, at the end of the list.
        press(200);
        QCOMPARE(WindowsHookInterface::heldKeys().last(), 200);
    }

    void routesByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("toMacro");
        QTest::newRow("1 macro recording") << 1 << true;
        QTest::newRow("2 capture") << 2 << false;
        QTest::newRow("3 capture") << 3 << false;
        QTest::newRow("4") << 4 << false;
        QTest::newRow("5 interactive light") << 5 << false;
    }
    void routesByMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, toMacro);
        // Both signals are watched, so a report sent to the wrong receiver shows up as well as a
        // missing one. DDataManager is a shared instance, but a new spy counts only from here.
        QSignalSpy hookSpy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QSignalSpy macroSpy(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        QCOMPARE(m_hook->startHook(mode), 1);
        QCOMPARE(m_backend.mouse, mode == 1);
        key('M', 0x20, 0x32);
        release('M');
        QCOMPARE(macroSpy.size(), toMacro ? 2 : 0);
        QCOMPARE(hookSpy.size(), toMacro ? 0 : 2);
        const QList<QVariant> first = toMacro ? macroSpy.first() : hookSpy.first();
        QCOMPARE(first, (QList<QVariant>{int('M'), 0x32, 1, 0x20}));
    }

    void swallowMatrix_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("result");
        // Keys that pass in each mode, even while others are swallowed; 163 is 0xA3, right Ctrl.
        const int freeKeys[] = {20, 144, 145, 162, 163};
        for (int mode : {1, 2, 3, 4, 5}) {
            for (int vk : freeKeys) {
                QTest::addRow("mode %d vk %d", mode, vk) << mode << vk << 0;
            }
            for (int vk : {int('A'), 160, 164, 91, 13}) {
                // Mode 5 passes these too; in modes 1 to 4 they are held back. With the free keys
                // this makes 5 x 10 = 50 rows.
                QTest::addRow("mode %d vk %d", mode, vk) << mode << vk << (mode == 5 ? 0 : 1);
            }
        }
    }
    void swallowMatrix()
    {
        QFETCH(int, mode);
        QFETCH(int, vk);
        QFETCH(int, result);
        QCOMPARE(m_hook->startHook(mode), 1);
        // The backend's switch depends on the mode alone: in mode 2 it is on even in the rows for
        // free keys, where the return value 0 lets the key through.
        QCOMPARE(m_backend.swallow, mode != 5);
        QCOMPARE(press(vk), LRESULT(result));
        QCOMPARE(release(vk), LRESULT(result));
    }

    void failedKeyboardInstallRecordsNothing()
    {
        m_backend.keyboardError = 5;
        // Must be registered before the call that logs it; the test fails if the message does not
        // come.
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=5");
        QCOMPARE(m_hook->startHook(2), 0);
        QVERIFY(!m_backend.keyboard);

        // Nothing is reported while no hook is installed.
        QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QCOMPARE(press('A'), LRESULT(0));
        QCOMPARE(spy.size(), 0);

        // The next start installs for real instead of reporting success over nothing.
        m_backend.keyboardError = 0;
        QCOMPARE(m_hook->startHook(2), 1);
        // The refused attempt and this one: a start after a failure goes to the backend again.
        QCOMPARE(m_backend.keyboardInstalls, 2);
        QVERIFY(m_backend.keyboard);
        QCOMPARE(press('A'), LRESULT(1));
    }

    void failedMouseInstallRemovesTheKeyboardHook()
    {
        m_backend.mouseError = 8;
        QTest::ignoreMessage(QtDebugMsg, "Set mouse Hook error, error code=8");
        QCOMPARE(m_hook->startHook(1), 0);
        QVERIFY(!m_backend.keyboard);
        QVERIFY(!m_backend.swallow);
        // startHook installs the keyboard hook first; when the mouse hook is refused it takes the
        // keyboard hook out again, so that a failed start leaves nothing installed.
        QCOMPARE(m_backend.keyboardRemovals, 1);
        QCOMPARE(press('A'), LRESULT(0));  // the desktop keeps its keys

        m_backend.mouseError = 0;
        QCOMPARE(m_hook->startHook(1), 1);
        QVERIFY(m_backend.keyboard && m_backend.mouse);
    }

    void startWithoutStopOnlyChangesTheMode()
    {
        QCOMPARE(m_hook->startHook(2), 1);
        QCOMPARE(m_hook->startHook(1), 1);
        QCOMPARE(m_hook->getHookMode(), 1);
        QCOMPARE(m_backend.keyboardInstalls, 1);
        QVERIFY(!m_backend.mouse);  // no mouse hook without a stop first

        QSignalSpy macroSpy(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        press('A');
        // Routing follows the new mode at once, though the hook was installed in mode 2.
        QCOMPARE(macroSpy.size(), 1);

        // The swallow switch follows the mode.
        QCOMPARE(m_hook->startHook(5), 1);
        QVERIFY(!m_backend.swallow);
        QCOMPARE(m_hook->startHook(3), 1);
        QVERIFY(m_backend.swallow);
    }

    void mode4KeepsTheHeldKeys()
    {
        QCOMPARE(m_hook->startHook(2), 1);
        press('A');
        // Mode 4 leaves the list alone, where a start in mode 2 clears it. The press of A below is
        // thus a repeat and returns 0, though mode 4 swallows a first press.
        QCOMPARE(m_hook->startHook(4), 1);
        QCOMPARE(WindowsHookInterface::heldKeys(), QList<int>{int('A')});
        QCOMPARE(press('A'), LRESULT(0));  // still a repeat
        QCOMPARE(m_hook->startHook(2), 1);
        QVERIFY(WindowsHookInterface::heldKeys().isEmpty());
    }

    void mouseGoesToTheMacroRecorderOnly()
    {
        QSignalSpy mouseSpy(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroMouse);
        hookMouseRecord record;
        // The procedure takes the record's address as a number and the signal carries the same
        // number on, which is what the comparison below checks.
        const LPARAM lParam = reinterpret_cast<LPARAM>(&record);

        QCOMPARE(m_hook->startHook(2), 1);
        QCOMPARE(WindowsHookInterface::mouseProc(HC_ACTION, WM_LBUTTONDOWN, lParam), LRESULT(0));
        QCOMPARE(mouseSpy.size(), 0);

        m_hook->stopHook();
        QCOMPARE(m_hook->startHook(1), 1);
        QCOMPARE(WindowsHookInterface::mouseProc(HC_ACTION, WM_MOUSEMOVE, lParam), LRESULT(0));
        QCOMPARE(WindowsHookInterface::mouseProc(HC_ACTION, WM_LBUTTONDOWN, lParam), LRESULT(0));
        QCOMPARE(WindowsHookInterface::mouseProc(HC_ACTION, WM_LBUTTONUP, lParam), LRESULT(0));
        QCOMPARE(WindowsHookInterface::mouseProc(1, WM_RBUTTONDOWN, lParam), LRESULT(0));  // not HC_ACTION
        // Of the four calls, the move and the one with code 1 are dropped; left down and left up
        // remain.
        QCOMPARE(mouseSpy.size(), 2);
        QCOMPARE(mouseSpy[0][1].value<WPARAM>(), WPARAM(WM_LBUTTONDOWN));
        QCOMPARE(mouseSpy[1][1].value<WPARAM>(), WPARAM(WM_LBUTTONUP));
        QCOMPARE(mouseSpy[0][2].value<LPARAM>(), lParam);

        m_hook->stopHook();
        QVERIFY(!m_backend.mouse && !m_backend.keyboard);
        // Called directly after the stop, the procedure emits nothing, so the count stays at 2.
        WindowsHookInterface::mouseProc(HC_ACTION, WM_LBUTTONDOWN, lParam);
        QCOMPARE(mouseSpy.size(), 2);
    }

    void theLatestObjectReceivesAndADestroyedOneStopsTheHook()
    {
        // The second object is built later and is the one that starts the hook, so it alone
        // receives reports.
        auto* second = new WindowsHookInterface(this);
        QSignalSpy firstSpy(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QSignalSpy secondSpy(second, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QCOMPARE(second->startHook(2), 1);
        press('A');
        QCOMPARE(firstSpy.size(), 0);
        QCOMPARE(secondSpy.size(), 1);

        // The destructor takes the hook out of the backend; reports do not fall back to the first
        // object.
        delete second;
        QVERIFY(!m_backend.keyboard);
        QCOMPARE(press('B'), LRESULT(0));
        QCOMPARE(firstSpy.size(), 0);
    }
};

QTEST_MAIN(TestHookLogic)
#include "test_hook_logic.moc"
