// The macro editor offscreen against a fixture store: recording from a synthetic hook stream,
// event editing, the macro list, closing, the exchange file through the dialog, and the two rows.
#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QValidator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "macroFixture.h"
#include "tests/store/failingWrites.h"
#include "ui/macro/macroExchangeFile.h"

using namespace macroFixture;

namespace {

// The message number is also what a recorded click stores as its key code: 516 ends up as
// "mouse,516,Right Click,down" and 517 as its "up". The other two arguments are left at 0, so the
// tests decide which clicks count by the recording state and the pointer's last enter or leave,
// not by coordinates.
void mouse(int message)
{
    DDataManager::instance()->emitMacroMouseEvent(0, static_cast<WPARAM>(message), 0);
}
void selectRow(QWidget* page, int position)
{
    QTest::mousePress(eventRows(page).at(position), Qt::LeftButton, {}, QPoint(300, 20));
}
QString totalText(QWidget* page)
{
    return child<QLabel>(page, "label_TotalTime")->text();
}
QString currentPage(QWidget* page)
{
    return child<QStackedWidget>(page, "stackedWidget_2")->currentWidget()->objectName();
}

// An exchange file of `events` key events: presses of A, down then up, the last one maybe alone.
QByteArray macroFile(int events)
{
    // Marks come from i / 2 + 1, so two neighbouring events share one. With 298 events the last is
    // i = 297, which gives mark 149 and "up"; with 1001 the last is i = 1000, a lone "down" with
    // mark 501.
    std::vector<macroEventInfo> list;
    for (int i = 0; i < events; ++i)
        list.push_back(macroEvents::makeEvent(i / 2 + 1, 10, "key", 4, "A", i % 2 ? "up" : "down"));
    // The "m" written here is the name inside the file. The import tests look for names taken from
    // the file's own name, so an "m" in the macro list would mean the wrong source was used.
    return macroExchange::write("1", "m", list);
}

// Watches a pipe the editor is asked to read: should the editor wait on it for a writer, one is
// set free after a bound, so that the test fails rather than hangs.
class PipeWatch {
public:
    // The thread starts in the body, when the mutex, the condition variable and both flags already
    // exist. An empty path starts no thread, and finish() then returns false at once, so callers
    // can create a watch for ordinary files too.
    explicit PipeWatch(const QString& pipe)
    {
        if (pipe.isEmpty()) return;
        // The path is encoded once and moved into the thread as its own byte array, so the thread
        // does not depend on the caller's string.
        m_thread = std::thread([this, name = QFile::encodeName(pipe)] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // wait_for returns the predicate's value, so a spurious wake-up goes back to waiting,
            // and a finish() that came before the wait began ends the thread at once. Only a full
            // 20 seconds without finish() gets past this line.
            if (m_done.wait_for(lock, std::chrono::seconds(20), [this] { return m_finished; })) return;
            m_released = true;
            // The lock has to go before open(), because opening a pipe for writing blocks until
            // there is a reader. finish() needs the same mutex to set its flag.
            lock.unlock();
            // Opening the writing end lets a reader blocked in its own open go on, and closing it
            // without writing a byte gives that reader end of file.
            const int fd = ::open(name.constData(), O_WRONLY);
            if (fd >= 0) ::close(fd);
        });
    }
    // Joins the thread when a test leaves early after a failed check; destroying a std::thread
    // that is still joinable would end the whole program. After an explicit finish() this second
    // call changes nothing.
    ~PipeWatch() { finish(); }
    // True when the editor had to be set free.
    bool finish()
    {
        {
            // The flag is set under the mutex, so the waiting thread cannot check it, find it
            // false and then miss the notification before it sleeps.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        // After the join nothing else writes m_released, so the next line reads it without the
        // lock. A thread that was never started or is already joined is not joinable and is
        // skipped.
        if (m_thread.joinable()) m_thread.join();
        return m_released;
    }

private:
    std::mutex m_mutex;  // guards m_finished and m_released
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_released = false;
    std::thread m_thread;  // joined by finish()
};

}  // namespace

// Qt Test runs the private slots as tests; a slot with a partner ending in _data runs once for
// each row added there. The tests find widgets by object name, act on them as a user would or emit
// a row's signal, then compare what the editor shows with what the store file holds. Renaming a
// widget in the form therefore breaks tests even when the behaviour is the same. QVERIFY and
// QCOMPARE leave only the function they stand in, so objects with cleanup to do are scoped to the
// test.
class TestMacroPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before all the others. The key maps it sets are shared by the
    // whole program: 'A' is virtual key 65, which maps to key code 4 and the caption "A", and the
    // expected events below are written with those values.
    void initTestCase()
    {
        qRegisterMetaType<WPARAM>("WPARAM");
        qRegisterMetaType<LPARAM>("LPARAM");
        setUsKeyMaps();
    }

    // ---- Recording ---------------------------------------------------------------------------

    void recordingStoresPairsInPressOrderWithTheirPauses()
    {
        Store store;
        store.create(1, "Macro1");
        HookOwner hook;
        auto page = openPage(store);
        // Created before the recording starts, so that it also counts announcements made per
        // event; one is expected for the whole recording.
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        toggleRecord(page.get());
        QVERIFY(page->isRecording());
        QVERIFY(hook.running);
        QCOMPARE(child<QLabel>(page.get(), "label")->text(), QString("Stop record"));
        // The panel for editing events is locked while recording and must be usable again after
        // the stop.
        QVERIFY(!child<QWidget>(page.get(), "frame_Right")->isEnabled());
        page->tick = 7000;  // the first event has no pause before it, whenever it comes
        key('A', true);
        page->tick = 7150;
        key('B', true);
        page->tick = 7200;
        key('B', false);
        page->tick = 7450;
        key('A', false);
        // The total follows the recording live, before anything is stored. The pauses are 7150 -
        // 7000 = 150, 7200 - 7150 = 50 and 7450 - 7200 = 250, and with 0 for the first event they
        // add up to 450.
        QCOMPARE(totalText(page.get()), QString("450 MS"));
        toggleRecord(page.get());
        QVERIFY(!page->isRecording());
        QVERIFY(!hook.running);
        // Events stay in the order they happened, while the mark ties a release to its press: A's
        // release comes last but still has mark 1. Each delay is the pause before its own event,
        // not the time the key was held.
        QCOMPARE(store.events(1), (QStringList{"1,0,key,4,A,down", "2,150,key,5,B,down", "2,50,key,5,B,up",
                                               "1,250,key,4,A,up"}));
        // After the stop the rows on screen and the file must agree in mark, direction and key
        // code. The delays are not part of this short form; the line above checks them in the
        // store.
        QCOMPARE(shown(page.get()), storedShort(store.events(1)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first(), (QVariantList{"1", "Macro1"}));
        QCOMPARE(child<QLabel>(page.get(), "label")->text(), QString("Start record"));
        QVERIFY(child<QWidget>(page.get(), "frame_Right")->isEnabled());
    }

    // Mode 0 stores measured pauses, 1 stores zeros and 2 stores the default delay for every
    // event, the first included. An empty default counts as 0.
    void delayModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("defaultDelay");
        QTest::addColumn<QStringList>("delays");
        QTest::newRow("recorded, 70 s pause") << 0 << "100" << QStringList{"0", "65535"};
        QTest::newRow("no delay") << 1 << "100" << QStringList{"0", "0"};
        QTest::newRow("default 100") << 2 << "100" << QStringList{"100", "100"};
        QTest::newRow("default empty") << 2 << "" << QStringList{"0", "0"};
    }
    void delayModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, defaultDelay);
        QFETCH(QStringList, delays);
        Store store;
        store.create(1, "M");
        HookOwner hook;
        auto page = openPage(store);
        // The mode is the button's id in its group, so the ids set by the form matter here, not
        // the order of the buttons on screen.
        page->findChild<QButtonGroup*>()->button(mode)->setChecked(true);
        child<QLineEdit>(page.get(), "lineEdit_DefaultDelayNum")->setText(defaultDelay);
        toggleRecord(page.get());
        key('A', true);
        // The clock goes from 5000 to 75000. The measured pause of 70000 does not fit the largest
        // delay, so mode 0 stores 65535; the other modes must ignore the clock.
        page->tick += 70000;
        key('A', false);
        toggleRecord(page.get());
        QStringList stored;
        // The delay is the second field of the comma-separated description, hence section 1 to 1.
        for (const QString& e : store.events(1)) stored << e.section(',', 1, 1);
        QCOMPARE(stored, delays);
    }

    void marksContinueAboveTheLargestStoredMark()
    {
        Store store;
        store.create(1, "M");
        // A single pair with mark 5 shows that numbering follows the largest mark: counting pairs
        // would give the next one mark 2.
        store.append(1, {macroEvents::makeEvent(5, 0, "key", 4, "A", "down"),
                         macroEvents::makeEvent(5, 0, "key", 4, "A", "up")});
        HookOwner hook;
        auto page = openPage(store);
        // An inserted pair takes largest + 1 ...
        selectRow(page.get(), 1);
        // A mouse pair needs no captured key, so the insert works without running the hook first.
        click(page.get(), "radioButton_Mouse");
        click(page.get(), "pushButton_InsertMacro");
        // The pair goes in after the selected row 1, so its press is at index 2.
        QCOMPARE(store.events(1).at(2).section(',', 0, 0), QString("6"));
        // ... and a recording starts one above that: the counter is incremented before each press.
        toggleRecord(page.get());
        key('B', true);
        key('B', false);
        key('C', true);
        key('C', false);
        toggleRecord(page.get());
        // The first four events are the stored pair and the inserted one. The largest mark is now
        // 6, so the counter starts at 7 and the first press takes 8. In "8d5" the 8 is the mark, d
        // the direction and 5 the key code of B.
        QCOMPARE(storedShort(store.events(1)).mid(4), (QStringList{"8d5", "8u5", "9d6", "9u6"}));

        // An empty macro numbers its pairs from 1.
        click(page.get(), "pushButton_Add");
        // Adding a macro selects the first one again, so the new macro must be pressed before
        // recording; otherwise the keys would go to macro 1.
        QTest::mousePress(macroRows(page.get()).at(1), Qt::LeftButton);
        toggleRecord(page.get());
        // The letters' character values 65 to 67 are their virtual-key codes as well, so they can
        // be passed as they are.
        for (int vk : {'A', 'B', 'C'}) {
            key(vk, true);
            key(vk, false);
        }
        toggleRecord(page.get());
        QCOMPARE(storedShort(store.events(2)), (QStringList{"1d4", "1u4", "2d5", "2u5", "3d6", "3u6"}));
    }

    void limitRefusesTheTwentyFirstPress()
    {
        Store store;
        store.create(1, "M");
        // 19 pairs are 38 events, which leaves room for just one more pair below the limit of 20
        // pairs, or 40 events.
        store.pairs(1, 19);
        HookOwner hook;
        auto page = openPage(store);
        toggleRecord(page.get());
        // This pair fills the list to 40 events. The next press is then refused with a notice
        // instead of being recorded without room for its release.
        key('C', true);
        key('C', false);
        key('D', true);
        QCOMPARE(page->lastNotice(), QString("The record of events has reached the limit"));
        key('D', false);  // its press was refused, so the release is dropped
        mouse(513);       // 40 rows shown: a click is dropped too
        mouse(514);
        toggleRecord(page.get());
        const QStringList events = store.events(1);
        QCOMPARE(events.size(), 40);
        // Marks go on from one above the largest stored (19): the counter starts at 20.
        QCOMPARE(storedShort(events.mid(38)), (QStringList{"21d6", "21u6"}));
    }

    // A release needs its press in the same recording, or playback would let go of something it
    // never pressed. A press whose release comes after the stop has already been stored and stays
    // without a partner.
    void unpairedReleasesAreDroppedAndLatePressesStoredAlone()
    {
        Store store;
        store.create(1, "M");
        HookOwner hook;
        auto page = openPage(store);
        toggleRecord(page.get());
        key('A', false);  // pressed before the recording started
        mouse(517);       // a right release without its press
        // B goes down while recording and up only after the stop, so the press is stored with mark
        // 1, although a key release and a button release were heard before it. Dropped events use
        // up no mark.
        key('B', true);
        toggleRecord(page.get());
        key('B', false);
        QCOMPARE(storedShort(store.events(1)), QStringList{"1d5"});
    }

    void clicksAreRecordedOnlyOutsideTheRecordControlWhileRecording()
    {
        Store store;
        store.create(1, "M");
        store.pairs(1, 1);
        HookOwner hook;
        auto page = openPage(store);
        // A key field with the focus runs the hook, but clicks made then are no events.
        auto* field = child<QLineEdit>(page.get(), "lineEdit_EnterKey");
        // A widget gets its focus event only in the active window, and it is that event which
        // makes the key field ask for the hook.
        page->activateWindow();
        field->setFocus();
        QVERIFY(hook.running);
        // Entering and leaving the record control first puts the pointer outside it, so the clicks
        // below are ignored because nothing is being recorded, not because of where the pointer
        // is.
        sendTo(child<QWidget>(page.get(), "frame_Record"), QEvent::Enter);
        sendTo(child<QWidget>(page.get(), "frame_Record"), QEvent::Leave);
        mouse(513);
        mouse(514);
        QCOMPARE(eventRows(page.get()).size(), 2);

        toggleRecord(page.get(), false);  // the pointer stays on the record control
        QVERIFY(hook.running);            // the field's focus went with the recording, the hook stays
        // With the pointer on the record control a click belongs to the control. If such clicks
        // were recorded, the click that stops a recording would end up in the macro.
        mouse(516);
        mouse(517);
        QCOMPARE(eventRows(page.get()).size(), 2);
        sendTo(child<QWidget>(page.get(), "frame_Record"), QEvent::Leave);
        // The two buttons overlap, so each release has to find the press of its own button: 520
        // belongs to 519 and 517 to 516, whatever came last.
        mouse(519);
        mouse(516);
        mouse(520);
        mouse(517);
        mouse(522);  // the wheel is no click
        toggleRecord(page.get());
        // The stored pair has mark 1, so the counter starts at 2 and the first press takes 3. The
        // clock never moves in this test, which is why the delays are 0.
        QCOMPARE(store.events(1).mid(2),
                 (QStringList{"3,0,mouse,519,Center Click,down", "4,0,mouse,516,Right Click,down",
                              "3,0,mouse,520,Center Click,up", "4,0,mouse,517,Right Click,up"}));
        // The focused field was disabled by the recording, but the hook ran until the stop.
        QVERIFY(!hook.running);
    }

    void refusedHookStartsNothing()
    {
        Store store;
        store.create(1, "M");
        HookOwner hook;
        hook.refuse = true;
        auto page = openPage(store);
        toggleRecord(page.get());
        QVERIFY(!page->isRecording());
        QCOMPARE(page->lastNotice(), QString("Macro recording needs an X11 session"));
        // A refused start must leave the panel usable; it is locked only while a recording really
        // runs.
        QVERIFY(child<QWidget>(page.get(), "frame_Right")->isEnabled());
        key('A', true);
        QCOMPARE(store.events(1), QStringList());
        // A key field says the same when it takes the focus.
        click(page.get(), "pushButton_Add");
        page->activateWindow();
        child<QLineEdit>(page.get(), "lineEdit_PressKey")->setFocus();
        QCOMPARE(page->lastNotice(), QString("Macro recording needs an X11 session"));
    }

    // While recording, a line says when the hook sees only the program's own windows.
    void recorderSaysWhenCaptureIsLimited_data()
    {
        QTest::addColumn<bool>("programWindowsOnly");
        QTest::newRow("program windows") << true;
        QTest::newRow("desktop") << false;
    }
    void recorderSaysWhenCaptureIsLimited()
    {
        QFETCH(bool, programWindowsOnly);
        // A backend that installs nothing and differs only in the layer it reports. Through it the
        // real WindowsHookInterface runs its start and stop without touching the desktop's input.
        struct LayerBackend : HookBackend {
            HookLayer answered = HookLayer::Desktop;
            long installKeyboardHook() override { return 0; }
            long installMouseHook() override { return 0; }
            void removeKeyboardHook() override {}
            void removeMouseHook() override {}
            void setSwallowKeys(bool) override {}
            HookLayer layer() const override { return answered; }
        } backend;
        backend.answered = programWindowsOnly ? HookLayer::ProgramWindows : HookLayer::Desktop;
        // The backend is set for the class, not for one object, and points at a local variable. It
        // has to be in place before the hook object starts and must be taken out again before this
        // function returns.
        WindowsHookInterface::setBackend(&backend);
        WindowsHookInterface hookObject;
        HookOwner hook(&hookObject);
        Store store;
        store.create(1, "M");
        auto page = openPage(store);
        auto* line = child<QLabel>(page.get(), "label_CaptureLimited");
        // isHidden() tells whether the label itself was hidden, while isVisible() would also be
        // false if one of its parents were not shown.
        QVERIFY(line->isHidden());

        toggleRecord(page.get());
        QVERIFY(page->isRecording());
        // The line appears only once a recording runs, and only for the layer limited to the
        // program's windows.
        QCOMPARE(!line->isHidden(), programWindowsOnly);
        toggleRecord(page.get());
        QVERIFY(!page->isRecording());
        QVERIFY(line->isHidden());
        // The page goes away while the backend is still set. Left to the end of the scope, it
        // would be destroyed after the backend had been removed.
        page.reset();
        WindowsHookInterface::setBackend(nullptr);
    }

    void keyFieldsShowTheCapturedKey()
    {
        Store store;
        store.create(1, "M");
        HookOwner hook;
        auto page = openPage(store);
        auto* enter = child<QLineEdit>(page.get(), "lineEdit_EnterKey");
        // The field is read-only for ordinary typing: its text comes from the hook, which can also
        // name keys that produce no character.
        QVERIFY(enter->isReadOnly());
        QVERIFY(child<QLineEdit>(page.get(), "lineEdit_PressKey")->isReadOnly());
        page->activateWindow();
        enter->setFocus();
        // Virtual key 13 has no entry in the test's key map. The two Enter keys stand there as
        // 998, code 88 "Ent", and 999, code 40 "Enter", and bit 0x01 of the hook flag decides
        // between them.
        key(13, true, 0x01);
        QCOMPARE(enter->text(), QString("Ent"));
        key(13, false, 0x01);
        // Flag 0x20 leaves bit 0x01 clear, so this is the main Enter although the flag is not
        // zero. The bit has to be tested by itself.
        key(13, true, 0x20);  // Alt+Enter is the main Enter
        QCOMPARE(enter->text(), QString("Enter"));
        // Virtual key 36 stands for two keys as well. Without bit 0x01 it is the keypad's 7,
        // listed as 103 with code 95; with the bit it is Home, code 74.
        key(36, true);  // keypad 7 without Num Lock
        QCOMPARE(enter->text(), QString("7"));
        key(36, true, 0x01);  // the Home key
        QCOMPARE(enter->text(), QString("Home"));
        // Capturing a key only fills the field; nothing reaches the store before an insert or a
        // modify.
        QCOMPARE(store.events(1), QStringList());
        enter->clearFocus();
        QVERIFY(!hook.running);
    }

    // ---- Editing -----------------------------------------------------------------------------

    void insertAfterAndBeforeThenMoveAcrossTheNewPair()
    {
        Store store;
        store.create(1, "M");
        store.pairs(1, 1, 0);  // A↓ A↑
        HookOwner hook;
        auto page = openPage(store);
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        page->activateWindow();
        // The focus starts the hook, and only then does the emitted B reach the field.
        child<QLineEdit>(page.get(), "lineEdit_EnterKey")->setFocus();
        key('B', true);
        key('B', false);
        selectRow(page.get(), 0);
        click(page.get(), "pushButton_InsertMacro");
        QCOMPARE(page->lastNotice(), QString("Insert successful"));
        // The default is to insert after the selected row. The selected row is A's press, so the
        // new pair lands between A's press and its release, which is allowed: pairs may enclose
        // one another.
        QCOMPARE(shown(page.get()), (QStringList{"1d4", "2d5", "2u5", "1u4"}));
        QCOMPARE(storedShort(store.events(1)), shown(page.get()));

        click(page.get(), "radioButton_InsertBefore");
        key('C', true);
        click(page.get(), "pushButton_InsertMacro");
        // Insert-before puts the pair ahead of the selected A press, which moves from position 0
        // to 2. The selection has to move with it, or the next step would act on the new pair.
        QCOMPARE(shown(page.get()), (QStringList{"3d6", "3u6", "1d4", "2d5", "2u5", "1u4"}));
        QCOMPARE(storedShort(store.events(1)), shown(page.get()));
        // The selection follows its row: Move Up now swaps A↓ with C↑.
        click(page.get(), "pushButton_MoveUp");
        QCOMPARE(shown(page.get()), (QStringList{"3d6", "1d4", "3u6", "2d5", "2u5", "1u4"}));
        QCOMPARE(storedShort(store.events(1)), shown(page.get()));
        // Two inserts and one move, each announced once.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(store.macros(), QStringList{"1:M"});
    }

    // A press must stay ahead of its own release, and rows cannot leave the list. Each row of data
    // names one of the four moves that this rule refuses.
    void movesStopAtThePartnerAndAtTheEnds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("up");
        QTest::newRow("first up") << 0 << true;
        QTest::newRow("press down onto its release") << 0 << false;
        QTest::newRow("release up onto its press") << 1 << true;
        QTest::newRow("last down") << 3 << false;
    }
    void movesStopAtThePartnerAndAtTheEnds()
    {
        QFETCH(int, row);
        QFETCH(bool, up);
        Store store;
        store.create(1, "M");
        store.pairs(1, 2);
        HookOwner hook;
        auto page = openPage(store);
        const QByteArray before = store.bytes();
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        selectRow(page.get(), row);
        click(page.get(), up ? "pushButton_MoveUp" : "pushButton_MoveDown");
        QCOMPARE(shown(page.get()), (QStringList{"1d4", "1u4", "2d5", "2u5"}));
        // Equal bytes show that a refused move does not touch the content of the file, not even to
        // write the same events in another form.
        QCOMPARE(store.bytes(), before);
        QCOMPARE(changed.count(), 0);
    }

    void modifyTurnsALeftClickRightWithTheReleaseSelected()
    {
        Store store;
        store.create(1, "M");
        store.append(1, {macroEvents::makeEvent(1, 0, "mouse", 513, "Left Click", "down"),
                         macroEvents::makeEvent(1, 40, "mouse", 514, "Left Click", "up")});
        HookOwner hook;
        auto page = openPage(store);
        // The release is selected on purpose: a modify has to change its press too, or the pair
        // would press one button and release another.
        selectRow(page.get(), 1);
        QVERIFY(child<QRadioButton>(page.get(), "radioButton_1left")->isChecked());
        click(page.get(), "radioButton_3right");
        click(page.get(), "pushButton_ModifyMacro");
        QCOMPARE(page->lastNotice(), QString("Modify successful"));
        // The codes change in pairs, 513 to 516 for the press and 514 to 517 for the release. Each
        // event keeps its own delay, 0 and 40.
        const QStringList expected{"1,0,mouse,516,Right Click,down", "1,40,mouse,517,Right Click,up"};
        QCOMPARE(store.events(1), expected);
        QCOMPARE(shown(page.get()), (QStringList{"1d516", "1u517"}));
        // A later insert rewrites them unchanged.
        click(page.get(), "radioButton_Mouse");
        // The pair goes in after the selected release, so the two modified events keep positions 0
        // and 1.
        click(page.get(), "pushButton_InsertMacro");
        QCOMPARE(store.events(1).mid(0, 2), expected);
    }

    void delayOnlyModifyKeepsTheKeyAndThePartner()
    {
        Store store;
        store.create(1, "M");
        store.pairs(1, 2, 10);
        HookOwner hook;
        auto page = openPage(store);
        selectRow(page.get(), 2);
        // Selecting a row loads its key into the panel, so Modify has a key to store even though
        // none was captured.
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_PressKey")->text(), QString("B"));
        child<QLineEdit>(page.get(), "lineEdit_DelayNum")->setText("250");
        click(page.get(), "pushButton_ModifyMacro");
        // Only the selected event takes the new delay; its partner keeps 10. The total becomes 10
        // + 10 + 250 + 10 = 280.
        QCOMPARE(store.events(1), (QStringList{"1,10,key,4,A,down", "1,10,key,4,A,up", "2,250,key,5,B,down",
                                               "2,10,key,5,B,up"}));
        QCOMPARE(totalText(page.get()), QString("280 MS"));
        QCOMPARE(eventRows(page.get()).at(2)->getDelay(), QString("250"));

        // Switching the kind to keyboard clears the key; Modify then asks for one.
        selectRow(page.get(), 0);
        click(page.get(), "radioButton_MouseEvent");
        click(page.get(), "radioButton_KeyboardEvent");
        click(page.get(), "pushButton_ModifyMacro");
        QCOMPARE(page->lastNotice(), QString("Please enter a key"));
    }

    void deletingEitherRowRemovesThePair_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("press") << 2;
        QTest::newRow("release") << 3;
    }
    void deletingEitherRowRemovesThePair()
    {
        QFETCH(int, row);
        Store store;
        store.create(1, "M");
        // The pairs are interleaved, so A's partner is not the neighbouring row and has to be
        // found by its mark.
        store.append(1, {macroEvents::makeEvent(1, 5, "key", 4, "A", "down"),
                         macroEvents::makeEvent(2, 20, "key", 5, "B", "down"),
                         macroEvents::makeEvent(1, 7, "key", 4, "A", "up"),
                         macroEvents::makeEvent(2, 300, "key", 5, "B", "up")});
        HookOwner hook;
        auto page = openPage(store);
        QCOMPARE(totalText(page.get()), QString("332 MS"));
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        const QList<DCatchKeyAndMouseItem*> before = eventRows(page.get());
        // The data value only picks which row of pair 1 is deleted: 2 takes its press at position
        // 0, the other value its release at position 2. Emitting the row's signal stands in for
        // its delete button.
        emit before.at(row == 2 ? 0 : 2)->sigDeleteKeyAndMouseEvent();
        QCOMPARE(shown(page.get()), (QStringList{"2d5", "2u5"}));
        QCOMPARE(storedShort(store.events(1)), shown(page.get()));
        // The delays are 5 + 20 + 7 + 300 = 332 at first. Removing A's 5 and 7 leaves 320; the
        // remaining events keep their own delays.
        QCOMPARE(totalText(page.get()), QString("320 MS"));
        QCOMPARE(changed.count(), 1);
        // After a deletion no row is selected, so a move has to ask for one instead of acting on
        // whatever took the deleted row's place.
        click(page.get(), "pushButton_MoveUp");
        QCOMPARE(page->lastNotice(), QString("Please select a specific location first"));
    }

    // The last pair deleted: the list says the record is empty; the property panel then follows
    // the macro chosen, not the event selected before.
    void emptiedMacroAndAnotherMacroShowNoStaleEvent()
    {
        Store store;
        store.create(1, "One");
        store.create(2, "Two");
        store.pairs(1, 2, 70);
        store.append(2, {macroEvents::makeEvent(1, 5, "mouse", 516, "Right Click", "down")});
        HookOwner hook;
        auto page = openPage(store);
        emit eventRows(page.get()).at(0)->sigDeleteKeyAndMouseEvent();
        QCOMPARE(currentPage(page.get()), QString("page_catchList"));
        // Row 0 is B's press now that A's pair is gone. The values it loads into the panel are
        // what must not remain later.
        selectRow(page.get(), 0);
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_DelayNum")->text(), QString("70"));
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_PressKey")->text(), QString("B"));
        emit eventRows(page.get()).at(0)->sigDeleteKeyAndMouseEvent();
        QCOMPARE(store.events(1), QStringList{});
        QCOMPARE(currentPage(page.get()), QString("page_isEmpty"));
        QCOMPARE(child<QLabel>(page.get(), "label_14")->text(), QString("Record is empty"));

        // The events are added to the file without the editor knowing. Choosing the other macro
        // and then this one again makes the editor read them from the store.
        store.pairs(1, 1, 70);
        QTest::mousePress(macroRows(page.get()).at(1), Qt::LeftButton);
        QTest::mousePress(macroRows(page.get()).at(0), Qt::LeftButton);
        selectRow(page.get(), 1);
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_DelayNum")->text(), QString("70"));
        QTest::mousePress(macroRows(page.get()).at(1), Qt::LeftButton);
        // The second macro does have an event, but none is selected, so the panel has to be empty
        // and not show the first macro's 70 and key.
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_DelayNum")->text(), QString());
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_PressKey")->text(), QString());
    }

    // A macro store whose path is longer than 255 bytes is used like any other.
    void longStorePath()
    {
        QTemporaryDir dir;
        // The two folder names, the slashes and the file name come to 1 + 120 + 1 + 120 + 13 = 255
        // characters before the temporary folder is counted. Each name stays below the usual limit
        // of 255 bytes for a single name.
        const QString deep = dir.path() + "/" + QString(120, 'd') + "/" + QString(120, 'e');
        QVERIFY(QDir().mkpath(deep));
        Store store;
        // The store already created a file at its short path, so after the path is replaced a new
        // file has to be created at the long one.
        store.path = QFile::encodeName(deep + "/appMacro.xml");
        QVERIFY(store.path.size() > 256);
        QVERIFY(CQuorinXML_CreateXMLFile(store.path.constData()));
        store.create(1, "M");
        store.pairs(1, 1);
        HookOwner hook;
        auto page = openPage(store);
        QCOMPARE(page->macroXmlPath(), store.path);
        QCOMPARE(eventRows(page.get()).size(), 2);
        click(page.get(), "pushButton_Add");
        // The new macro must appear in the long-path file itself; with a shortened path it would
        // be written elsewhere or not at all.
        QCOMPARE(store.macros(), (QStringList{"1:M", "2:Macro2"}));
    }

    void twentyPairsRefuseAnInsert()
    {
        Store store;
        store.create(1, "M");
        store.pairs(1, 19);
        HookOwner hook;
        auto page = openPage(store);
        selectRow(page.get(), 0);
        click(page.get(), "radioButton_Mouse");
        click(page.get(), "pushButton_InsertMacro");
        // 19 pairs and the inserted one make 40 events. The selection is still there for the
        // second insert, so that one is refused for the limit and not for a missing selection.
        QCOMPARE(store.events(1).size(), 40);
        click(page.get(), "pushButton_InsertMacro");
        QCOMPARE(page->lastNotice(), QString("The record of events has reached the limit"));
        QCOMPARE(store.events(1).size(), 40);
        QCOMPARE(eventRows(page.get()).size(), 40);
    }

    void editingWithoutSelectionOrKeyIsRefused()
    {
        Store store;
        store.create(1, "M");
        store.pairs(1, 1);
        HookOwner hook;
        auto page = openPage(store);
        // Taken before the refused actions and compared after them, so that a write by any of the
        // buttons shows.
        const QByteArray before = store.bytes();
        for (const char* button : {"pushButton_InsertMacro", "pushButton_ModifyMacro", "pushButton_MoveUp",
                                   "pushButton_MoveDown"}) {
            click(page.get(), button);
            QCOMPARE(page->lastNotice(), QString("Please select a specific location first"));
        }
        selectRow(page.get(), 0);
        click(page.get(), "pushButton_InsertMacro");  // no key captured yet
        QCOMPARE(page->lastNotice(), QString("Please enter a key"));
        QCOMPARE(store.bytes(), before);
    }

    void hoverLightsUpThePartnerAndKeepsTheSelection()
    {
        Store store;
        store.create(1, "M");
        store.pairs(1, 2);
        HookOwner hook;
        auto page = openPage(store);
        selectRow(page.get(), 0);
        const QList<DCatchKeyAndMouseItem*> rows = eventRows(page.get());
        // The look of a row is compared through the style sheet of its frame. The rows are 0 the
        // selected A press, 1 its partner, 2 B's press and 3 B's release, which starts out plain.
        const auto frameSheet = [&](int i) { return rows.at(i)->findChild<QFrame*>("frame")->styleSheet(); };
        const QString selected = frameSheet(0);
        const QString partner = frameSheet(1);
        const QString plain = frameSheet(3);
        sendTo(rows.at(2), QEvent::Enter);  // B↓: B↑ lights up
        QCOMPARE(frameSheet(3), partner);
        sendTo(rows.at(2), QEvent::Leave);
        QCOMPARE(frameSheet(3), plain);
        sendTo(rows.at(1), QEvent::Enter);  // A↑: its partner is the selected row, which keeps its look
        sendTo(rows.at(1), QEvent::Leave);
        QCOMPARE(frameSheet(0), selected);
        QCOMPARE(frameSheet(1), partner);
    }

    // When the store cannot be written (a full disk) every change says it failed, the file keeps
    // its bytes and the editor shows what the file holds; nothing is announced.
    void changesThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("notice");
        QTest::newRow("add macro") << "add"
                                   << "Add macro failed";
        QTest::newRow("delete macro") << "delete macro"
                                      << "Delete macro failed";
        QTest::newRow("clear macro") << "clear"
                                     << "Clear record macro failed";
        QTest::newRow("insert pair") << "insert"
                                     << "Insert failed";
        QTest::newRow("modify event") << "modify"
                                      << "Modify failed";
        QTest::newRow("move event") << "move"
                                    << "Operate failed";
        QTest::newRow("delete pair") << "delete pair"
                                     << "Operate failed";
        QTest::newRow("record") << "record"
                                << "Operate failed";
        QTest::newRow("rename macro") << "rename"
                                      << "Modify macro name failed";
    }
    void changesThatCannotBeWritten()
    {
        QFETCH(QString, change);
        QFETCH(QString, notice);
        Store store;
        store.create(1, "M");
        store.create(2, "N");
        store.pairs(1, 2, 10);
        HookOwner hook;
        auto page = openPage(store);
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        const QByteArray before = store.bytes();
        // The folder's listing is compared as well as the file, so that a temporary file left
        // behind by a failed write is noticed.
        const QStringList files = QDir(store.dir.path()).entryList();
        page->activateWindow();
        child<QLineEdit>(page.get(), "lineEdit_EnterKey")->setFocus();
        // Everything an edit needs is prepared first: a captured key for the insert, a selected
        // row and a changed delay for the modify. The failing write is then the only reason left
        // for a change to fail.
        key('C', true);
        key('C', false);
        child<QLineEdit>(page.get(), "lineEdit_EnterKey")->clearFocus();
        selectRow(page.get(), 2);
        child<QLineEdit>(page.get(), "lineEdit_DelayNum")->setText("250");
        // A recording has to start and collect its events before writing fails, because it writes
        // when it stops.
        if (change == "record") {
            toggleRecord(page.get());
            key('D', true);
            key('D', false);
        }
        {
            // Writes fail until the end of this block; the checks after it read the store again
            // under normal conditions.
            FailingWrites full;
            QVERIFY(full.active());
            if (change == "add") click(page.get(), "pushButton_Add");
            if (change == "delete macro") emit macroRows(page.get()).at(0)->sigDeleteMacro("1", "M");
            if (change == "clear") click(page.get(), "pushButton_ClearMacroLst");
            if (change == "insert") click(page.get(), "pushButton_InsertMacro");
            if (change == "modify") click(page.get(), "pushButton_ModifyMacro");
            // Row 2 is B's press and the row above it is A's release, so this move is allowed and
            // does get as far as the write.
            if (change == "move") click(page.get(), "pushButton_MoveUp");
            if (change == "delete pair") emit eventRows(page.get()).at(2)->sigDeleteKeyAndMouseEvent();
            if (change == "record") toggleRecord(page.get());
            if (change == "rename") {
                DMacroListItem* row = macroRows(page.get()).at(0);
                row->onMacroModifyNanme();
                child<QLineEdit>(row, "lineEdit_MacroName")->setText("Renamed");
                QTest::mouseClick(child<QPushButton>(row, "pushButton_Save"), Qt::LeftButton);
                // The row must go back to the stored name; showing "Renamed" would promise
                // something the file does not hold.
                QCOMPARE(child<QLabel>(row, "label_MacroName")->text(), QString("M"));
            }
        }
        QCOMPARE(page->lastNotice(), notice);
        QCOMPARE(store.bytes(), before);
        QCOMPARE(QDir(store.dir.path()).entryList(), files);
        QCOMPARE(changed.count(), 0);
        QStringList listed;
        for (DMacroListItem* row : macroRows(page.get()))
            listed << row->macroIndex() + ":" + row->macroName();
        // The list is built from the rows in the same "index:name" form as the store's, so a row
        // added, removed or renamed too early shows up here.
        QCOMPARE(listed, store.macros());
        QCOMPARE(shown(page.get()), storedShort(store.events(1)));
        // The four stored delays of 10 give 40. The 250 typed into the panel must not count: with
        // it the total would be 280.
        QCOMPARE(totalText(page.get()), QString("40 MS"));
        QCOMPARE(currentPage(page.get()), QString("page_catchList"));
    }

    // ---- Macro list --------------------------------------------------------------------------

    void emptyStoreThenAdd()
    {
        Store store;
        auto page = openPage(store);
        // With no macro in the store the page shows its empty view, which is also the state
        // waitForList() accepts as loaded.
        QCOMPARE(currentPage(page.get()), QString("page_isEmpty"));
        QVERIFY(macroRows(page.get()).isEmpty());
        click(page.get(), "pushButton_ClearMacroLst");
        QCOMPARE(page->lastNotice(), QString("Please select a macro first"));
        click(page.get(), "pushButton_Add");
        QCOMPARE(page->lastNotice(), QString("Add macro successful"));
        QCOMPARE(store.macros(), QStringList{"1:Macro1"});
        QCOMPARE(macroRows(page.get()).size(), 1);
        QCOMPARE(macroRows(page.get()).first()->macroName(), QString("Macro1"));
    }

    void addReselectsTheFirstMacro()
    {
        Store store;
        for (int i = 1; i <= 3; ++i) store.create(i, QString("Macro%1").arg(i));
        store.pairs(1, 1);
        auto page = openPage(store);
        // The third macro has no events, so the two rows that appear after the add can only come
        // from Macro1.
        QTest::mousePress(macroRows(page.get()).at(2), Qt::LeftButton);
        QCOMPARE(eventRows(page.get()).size(), 0);
        click(page.get(), "pushButton_Add");
        QCOMPARE(store.macros(), (QStringList{"1:Macro1", "2:Macro2", "3:Macro3", "4:Macro4"}));
        QCOMPARE(eventRows(page.get()).size(), 2);  // Macro1's events
    }

    void deleteMacros()
    {
        Store store;
        for (int i = 1; i <= 3; ++i) store.create(i, QString("Macro%1").arg(i));
        store.pairs(1, 1);
        store.pairs(2, 2);
        auto page = openPage(store);
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        // Not the selected one: Macro1 stays on screen, nothing announced.
        emit macroRows(page.get()).at(2)->sigDeleteMacro("3", "Macro3");
        QCOMPARE(page->lastNotice(), QString("Delete macro successful"));
        QCOMPARE(store.macros(), (QStringList{"1:Macro1", "2:Macro2"}));
        QCOMPARE(eventRows(page.get()).size(), 2);
        QCOMPARE(changed.count(), 0);
        // The selected one: the first remaining macro is selected.
        emit macroRows(page.get()).at(0)->sigDeleteMacro("1", "Macro1");
        // Macro2 was given two pairs, so four rows show that it was loaded in Macro1's place.
        QCOMPARE(eventRows(page.get()).size(), 4);
        QCOMPARE(changed.count(), 0);
        // The only one: empty list, announced with empty texts.
        emit macroRows(page.get()).at(0)->sigDeleteMacro("2", "Macro2");
        QCOMPARE(store.macros(), QStringList());
        QCOMPARE(currentPage(page.get()), QString("page_isEmpty"));
        QCOMPARE(totalText(page.get()), QString("0 MS"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first(), (QVariantList{QString(), QString()}));
    }

    void clearEmptiesTheMacroAndKeepsARenamedName()
    {
        Store store;
        store.create(1, "Macro1");
        store.pairs(1, 3);
        auto page = openPage(store);
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        DMacroListItem* row = macroRows(page.get()).first();
        QTest::mouseDClick(row, Qt::LeftButton);
        child<QLineEdit>(row, "lineEdit_MacroName")->setText(QString::fromUtf8("Grüße"));
        QTest::mouseClick(child<QPushButton>(row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(page->lastNotice(), QString("Modify macro name successful"));
        // Clearing comes after the rename, so it has to keep the name now in the store and not the
        // one read when the page opened.
        click(page.get(), "pushButton_ClearMacroLst");
        QCOMPARE(page->lastNotice(), QString("Clear record macro successful"));
        QCOMPARE(totalText(page.get()), QString("0 MS"));
        QCOMPARE(currentPage(page.get()), QString("page_isEmpty"));
        QCOMPARE(store.events(1), QStringList());
        QCOMPARE(store.macros(), QStringList{QString::fromUtf8("1:Grüße")});
        // The rename and the clear together announce the list once, with the new name.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first(), (QVariantList{"1", QString::fromUtf8("Grüße")}));
    }

    void columnsShareTheWidth()
    {
        Store store;
        auto page = openPage(store);
        QCOMPARE(page->size(), QSize(1050, 690));
        // The columns take 315 + 420 + 315 = 1050, the full width of the page, or 30, 40 and 30
        // percent of it.
        QCOMPARE(child<QWidget>(page.get(), "frame_Left")->maximumWidth(), 315);
        QCOMPARE(child<QWidget>(page.get(), "frame_Center")->maximumWidth(), 420);
        QCOMPARE(child<QWidget>(page.get(), "frame_Right")->maximumWidth(), 315);
        QVERIFY(!child<QWidget>(page.get(), "radioButton_Delay")->isVisible());
    }

    void delayFieldsTakeOnlyMilliseconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("number") << "65535" << int(QValidator::Acceptable);
        // Intermediate lets the user empty the field while typing a new number; Invalid makes the
        // field refuse the text. 65536 is refused at its last digit because it is one above the
        // largest delay.
        QTest::newRow("empty while editing") << "" << int(QValidator::Intermediate);
        QTest::newRow("above the range") << "65536" << int(QValidator::Invalid);
        QTest::newRow("letters") << "12a" << int(QValidator::Invalid);
        QTest::newRow("minus") << "-1" << int(QValidator::Invalid);
    }
    void delayFieldsTakeOnlyMilliseconds()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        Store store;
        auto page = openPage(store);
        for (const char* name : {"lineEdit_DefaultDelayNum", "lineEdit_EnterDelayNum", "lineEdit_DelayNum"}) {
            const QValidator* validator = child<QLineEdit>(page.get(), name)->validator();
            QVERIFY(validator);
            // validate() takes the cursor position by reference and may change it, so it needs a
            // variable and starts from 0 for each field.
            int pos = 0;
            QCOMPARE(int(validator->validate(text, pos)), state);
        }
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_EnterKey")->maxLength(), 128);
    }

    void everyClosePathReportsOnceAndStopsTheHook_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("close button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window manager") << 2;
    }
    void everyClosePathReportsOnceAndStopsTheHook()
    {
        QFETCH(int, how);
        Store store;
        store.create(1, "M");
        HookOwner hook;
        // A page that is closed deletes itself, so no owning pointer may hold it. QPointer turns
        // null when that happens, which the test waits for below.
        QPointer<Page> page = new Page;
        page->setMacroXmlPath(store.path.constData());
        page->show();
        QVERIFY(waitForList(page));
        QSignalSpy closed(page.data(), &DMacroPage::sigMacroPageClose);
        // Closing in the middle of a recording is the hard case: the hook is running and there is
        // a press that has not been stored.
        toggleRecord(page);
        key('A', true);
        QVERIFY(hook.running);
        if (how == 0) click(page, "pushButton_Close");
        if (how == 1) QTest::keyClick(page, Qt::Key_Escape);
        if (how == 2) page->close();
        QCOMPARE(closed.count(), 1);
        // The hook has to stop as part of the close itself; no events are processed between the
        // close and this check.
        QVERIFY(!hook.running);
        // The deletion is deferred, so the event loop has to run for a while. The count is checked
        // again afterwards, because destroying the page could report the close a second time.
        QTRY_VERIFY(page.isNull());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(store.events(1), QStringList());  // unstored events are dropped
    }

    // ---- Exchange file -----------------------------------------------------------------------

    void exportAndImportThroughTheDialog()
    {
        Store store;
        // The name and the captions hold letters outside ASCII, so that a wrong encoding in the
        // store, in the exchange file or in its file name shows.
        store.create(1, QString::fromUtf8("Fünf"));
        store.append(1, {macroEvents::makeEvent(1, 0, "key", 4, QString::fromUtf8("Ä"), "down"),
                         macroEvents::makeEvent(1, 9, "key", 4, QString::fromUtf8("Ä"), "up")});
        // The gap in the indexes matters: the imported macro gets 8, one above the largest index,
        // where counting the macros would give 3.
        store.create(7, "Seven");
        QTemporaryDir out;
        auto page = openPage(store);
        // An empty path is what a cancelled folder dialog gives. Export answers it with a notice,
        // while a cancelled import below does nothing.
        page->exportDirectory = QString();
        emit macroRows(page.get()).first()->sigExportMacroChildList("1", QString::fromUtf8("Fünf"));
        QCOMPARE(page->lastNotice(), QString("Please select save directory first"));
        page->exportDirectory = out.path();
        emit macroRows(page.get()).first()->sigExportMacroChildList("1", QString::fromUtf8("Fünf"));
        QCOMPARE(page->lastNotice(), QString("Export macro successful"));
        const QString file = out.path() + QString::fromUtf8("/Fünf.xml");
        QVERIFY(QFile::exists(file));

        page->importFile = QString();
        click(page.get(), "pushButton_Import");  // cancelled: nothing
        QCOMPARE(store.macros().size(), 2);
        page->importFile = file;
        click(page.get(), "pushButton_Import");
        QCOMPARE(page->lastNotice(), QString("Import macro successful"));
        // The file's name, though another macro bears it.
        QCOMPARE(store.macros().last(), QString::fromUtf8("8:Fünf"));
        QCOMPARE(store.events(8), store.events(1));
        QCOMPARE(macroRows(page.get()).size(), 3);
    }

    // A macro longer than recording makes is taken whole; a name the file does not give is the one
    // the editor gives a macro it adds, and one another macro bears is kept.
    void longMacrosAndNamelessFilesImport()
    {
        Store store;
        store.create(1, "combo");
        auto page = openPage(store);
        QTemporaryDir in;
        // The part before ".xml" decides the name. "...xml" and ".hidden.xml" give none that can
        // be used, so those macros are called Macro2 and Macro3 after their new index; "combo" is
        // taken although macro 1 has the same name.
        for (const QString& name : {QString("...xml"), QString(".hidden.xml"), QString("combo.xml")}) {
            QFile f(in.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 298 events are 149 pairs, far more than the 20 a recording can make. That limit
            // holds for recording and inserting, not for reading a file.
            f.write(macroFile(298));
            f.close();
            page->importFile = f.fileName();
            click(page.get(), "pushButton_Import");
            QCOMPARE(page->lastNotice(), QString("Import macro successful"));
        }
        QCOMPARE(store.macros(), (QStringList{"1:combo", "2:Macro2", "3:Macro3", "4:combo"}));
        QCOMPARE(store.events(4).size(), 298);
        QCOMPARE(store.events(4).last(), QString("149,10,key,4,A,up"));
    }

    void hostileFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // 0 import the content, 1 import what `name` says is no file, 2 export, 3 export into an
        // unwritable folder, 4 export where `name` says a link has the file's name
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        const QByteArray item =
            "<item mark=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>";
        QTest::newRow("not well-formed") << QByteArray("<P>" + item + "<macro>") << 0 << "";
        QTest::newRow("0 bytes") << QByteArray() << 0 << "";
        QTest::newRow("folder") << QByteArray("<P/>") << 1 << "folder";
        QTest::newRow("pipe") << QByteArray("<P/>") << 1 << "pipe";
        // Well-formed events repeated until the text reaches 2 MiB, 2097152 bytes, so its size
        // alone is what sets this file apart from a small one.
        QByteArray big = "<P>";
        while (big.size() < 2 * 1024 * 1024) big += item;
        QTest::newRow("2 MiB") << QByteArray(big + "</P>") << 0 << "";
        // The text grows by nesting: c holds 8 times b and b holds 12 times a, so one short
        // reference would stand for 96 copies of the text in a.
        QTest::newRow("entity expansion")
            << QByteArray(
                   "<!DOCTYPE P [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                   "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
                   "\"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                   "<P><item mark=\"1\" type=\"key\" codeName=\"&c;\"/></P>")
            << 0 << "";
        // Events the editor could not have recorded.
        const auto one = [](const char* delay, const char* type, const char* code, const char* explain) {
            // Builds a complete file with one event. Each case below spoils one field and leaves
            // the rest valid, so the refusal must come from that field.
            return QByteArray("<P><macro index=\"1\" name=\"m\"><item mark=\"1\" delay=\"") + delay +
                   "\" type=\"" + type + "\" keyCode=\"" + code + "\" codeName=\"A\" operateExplain=\"" +
                   explain + "\"/></macro></P>";
        };
        QTest::newRow("delay 99999999") << one("99999999", "key", "4", "down") << 0 << "";
        QTest::newRow("delay -500") << one("-500", "key", "4", "down") << 0 << "";
        QTest::newRow("delay abc") << one("abc", "key", "4", "down") << 0 << "";
        QTest::newRow("key code 70000") << one("5", "key", "70000", "down") << 0 << "";
        QTest::newRow("button code 600") << one("5", "mouse", "600", "down") << 0 << "";
        QTest::newRow("no events") << QByteArray("<P><macro index=\"1\" name=\"m\"/></P>\n") << 0 << "";
        QTest::newRow("1001 events") << macroFile(1001) << 0 << "";
        QTest::newRow("export name with a path") << QByteArray() << 2 << "../../escaped";
        QTest::newRow("export into an unwritable folder") << QByteArray() << 3 << "M";
        QTest::newRow("export over a planted link") << QByteArray() << 4 << "link";
        QTest::newRow("export over a dangling link") << QByteArray() << 4 << "dangling";
        QTest::newRow("export over a pipe") << QByteArray() << 4 << "pipe";
    }
    void hostileFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QString, name);
        Store store;
        store.create(1, "M");
        store.pairs(1, 1);
        QTemporaryDir outer;
        // The folder lies two levels below the outer one, so a path climbing up with "../../" from
        // it would land in the outer folder, where the last checks look for strays.
        const QString folder = outer.path() + "/a/b";
        QVERIFY(QDir().mkpath(folder));
        auto page = openPage(store);
        const QByteArray before = store.bytes();
        if (mode <= 1) {
            const QString file = folder + "/hostile.xml";
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            // A folder in the file's place cannot be read as a file, whoever runs the test; a pipe
            // would keep a reader waiting for a writer.
            if (mode == 1) QVERIFY(QFile::remove(file));
            if (name == "folder") QVERIFY(QDir().mkpath(file));
            if (name == "pipe") QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
            page->importFile = file;
            {
                // Only the pipe case starts the watching thread. finish() has to run before the
                // other checks, since it tells a quick refusal from an import that got stuck and
                // was set free.
                PipeWatch watch(name == "pipe" ? file : QString());
                click(page.get(), "pushButton_Import");
                QVERIFY2(!watch.finish(), "the import waited on the pipe");
            }
            QCOMPARE(page->lastNotice(), QString("Import macro failed"));
            QCOMPARE(store.bytes(), before);
            return;
        }
        // The name is changed in the store directly, past the editor, so export gets it exactly as
        // written here.
        QVERIFY(CQuorinXML_ModifyMacroNodeName(store.path, "1", name.toUtf8()));
        page->exportDirectory = folder;
        if (mode == 3) {
            // A plain file where the folder should be: nothing can be created in it.
            QFile blocker(folder + "/plain");
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // A path below a plain file cannot be created by anyone, while a folder without write
            // permission would not stop a superuser running the test.
            page->exportDirectory = blocker.fileName();
        }
        const QString victim = outer.path() + "/victim";
        const QByteArray planted = QFile::encodeName(folder + "/M.xml");
        if (mode == 4) {
            // Another user's link in a shared folder, to a file of the user's.
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the user's own file\n");
            f.close();
            if (name == "link")
                QVERIFY(::symlink(QFile::encodeName(victim).constData(), planted.constData()) == 0);
            if (name == "dangling") QVERIFY(::symlink("../../victim", planted.constData()) == 0);
            if (name == "pipe") QVERIFY(::mkfifo(planted.constData(), 0600) == 0);
            // The macro is called M again, so export aims at M.xml, the name at which the link or
            // pipe has been planted.
            QVERIFY(CQuorinXML_ModifyMacroNodeName(store.path, "1", "M"));
        }
        emit macroRows(page.get()).first()->sigExportMacroChildList("1", mode == 4 ? QString("M") : name);
        if (mode == 4) {
            // The file outside the folder must keep its bytes in all of these cases: replacing a
            // link means replacing the name, not writing through it.
            QCOMPARE(fileBytes(victim), QByteArray("the user's own file\n"));
            QCOMPARE(QDir(outer.path()).entryList(QDir::Files), QStringList{"victim"});
            if (name == "pipe") {
                QCOMPARE(
                    page->lastNotice(),
                    QString("Not exported: that name is a folder, a special file or another user's link"));
                // The pipe is still there under its name; export refuses it instead of opening or
                // replacing it.
                QVERIFY(!QFileInfo(QFile::decodeName(planted)).isFile());
            } else {
                QCOMPARE(
                    page->lastNotice(),
                    QString("Exported: a link of that name was replaced, what it pointed to is unchanged"));
                // The name now belongs to a regular file with the macro in it, not to the link.
                QVERIFY(!QFileInfo(QFile::decodeName(planted)).isSymLink());
                QVERIFY(fileBytes(QFile::decodeName(planted)).contains("<macro index=\"1\" name=\"M\""));
            }
            // QDir leaves out pipes unless System is given, and dot files unless Hidden is, so
            // both are needed to show that M.xml is the only entry and no temporary file remains.
            QCOMPARE(
                QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{"M.xml"});
            return;
        }
        if (mode == 3) {
            QCOMPARE(page->lastNotice(), QString("Export macro failed"));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"plain"});
        } else {
            QCOMPARE(page->lastNotice(), QString("Export macro successful"));
            // Both slashes of "../../escaped" become underscores, which gives a plain file name.
            // It begins with a dot, so the listing needs the Hidden flag.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{".._.._escaped.xml"});
        }
        // Nothing may appear above the export folder; a name used as a path would leave
        // escaped.xml in the outer folder.
        QCOMPARE(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a"});
        QCOMPARE(QDir(outer.path() + "/a").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"b"});
    }

    // ---- Rows --------------------------------------------------------------------------------

    void eventRowShowsItsEvent_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("codeName");
        QTest::addColumn<QString>("operate");
        QTest::addColumn<QString>("kindIcon");
        QTest::addColumn<QString>("directionIcon");
        QTest::addColumn<QString>("explain");
        QTest::newRow("key down") << "key"
                                  << "A"
                                  << "down"
                                  << "keyboardSel"
                                  << "keyDownSel"
                                  << "A";
        QTest::newRow("mouse up") << "mouse"
                                  << "Right Click"
                                  << "up"
                                  << "mouseSel"
                                  << "keyUpDef"
                                  << "Right Click";
        // A mouse event whose caption is not one of the known buttons keeps its icons but shows no
        // text, while a key shows whatever caption it is given.
        QTest::newRow("mouse, no button") << "mouse"
                                          << "Wheel"
                                          << "down"
                                          << "mouseSel"
                                          << "keyDownSel"
                                          << "";
        // For a type that is neither key nor mouse the direction icon is the default one even for
        // "down"; the highlighted icon needs a known type as well.
        QTest::newRow("other type") << ""
                                    << "X"
                                    << "down"
                                    << "timeSel"
                                    << "keyUpDef"
                                    << "X";
        QTest::newRow("key, other operation") << "key"
                                              << "B"
                                              << "hold"
                                              << "keyboardSel"
                                              << "keyUpDef"
                                              << "B";
    }
    void eventRowShowsItsEvent()
    {
        QFETCH(QString, type);
        QFETCH(QString, codeName);
        QFETCH(QString, operate);
        QFETCH(QString, kindIcon);
        QFETCH(QString, directionIcon);
        QFETCH(QString, explain);
        DCatchKeyAndMouseItem row("3");
        // The delay of 0 is shown as "0 MS", not as an empty text. The mark comes from the
        // constructor and is not part of this call.
        row.setEventInfo(0, type, 4, codeName, operate);
        QCOMPARE(child<QLabel>(&row, "label_DelayTime")->text(), QString("0 MS"));
        QVERIFY(child<QWidget>(&row, "pushButton_EventSelect")->styleSheet().contains(kindIcon + ".png"));
        QVERIFY(
            child<QWidget>(&row, "pushButton_EventStatus")->styleSheet().contains(directionIcon + ".png"));
        QCOMPARE(child<QLabel>(&row, "label_CatchEventExplain")->text(), explain);
        QCOMPARE(row.getMark(), QString("3"));
    }

    void eventRowReportsPressesWithItsCurrentDelay()
    {
        DCatchKeyAndMouseItem row("2");
        row.resize(600, 46);
        row.show();
        row.setEventInfo(10, "mouse", 516, "Right Click", "down");
        // Changes the delay after the event was set, so the click below must report 250 and not
        // the 10 given first.
        row.setDelayTime(250);
        QSignalSpy clicked(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
        QSignalSpy entered(&row, &DCatchKeyAndMouseItem::sigMouseEnter);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mousePress(&row, b, {}, QPoint(300, 20));
        QCOMPARE(clicked.count(), 3);
        // Every value arrives as text, numbers included, in the order delay, type, key code,
        // caption, direction.
        QCOMPARE(clicked.first(), (QVariantList{"250", "mouse", "516", "Right Click", "down"}));
        // A press on the icon button inside the row stays with that button, so the count does not
        // change.
        QTest::mousePress(child<QWidget>(&row, "pushButton_EventSelect"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 3);
        sendTo(&row, QEvent::Enter);
        // The delete button is visible while the pointer is on the row; the same event reports the
        // mark and direction, which is what the page needs to find the partner.
        QVERIFY(child<QWidget>(&row, "pushButton_Delete")->isVisible());
        QCOMPARE(entered.first(), (QVariantList{"2", "down"}));
    }

    void macroRowRenames()
    {
        Store store;
        store.create(4, "Old");
        DMacroListItem row;
        row.resize(300, 46);
        row.show();
        row.setMacroXmlPath(store.path.constData());
        row.setMacroInfo("4", "Old");
        QSignalSpy clicked(&row, &DMacroListItem::sigMacroItemMouseClicked);
        QSignalSpy empty(&row, &DMacroListItem::sigModifyMacroItemNameIsEmpty);
        QSignalSpy success(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
        auto* stack = child<QStackedWidget>(&row, "stackedWidget");
        auto* edit = child<QLineEdit>(&row, "lineEdit_MacroName");
        QTest::mousePress(&row, Qt::RightButton, {}, QPoint(50, 20));
        QTest::mousePress(&row, Qt::MiddleButton, {}, QPoint(50, 20));
        // The right and middle buttons select a macro as the left one does.
        QCOMPARE(clicked.count(), 2);
        // A double click arrives as press, release, double click: one click, then the editor.
        QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mouseDClick(&row, Qt::LeftButton, {}, QPoint(50, 20));
        // Two clicks came from the other buttons and one from the first press of the double click.
        // The double click itself adds none, otherwise this would be 4.
        QCOMPARE(clicked.count(), 3);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
        QCOMPARE(edit->text(), QString("Old"));
        // Cancel and reopen shows the stored name.
        edit->setText("Typed");
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_Cancel"), Qt::LeftButton);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_Default"));
        row.onMacroModifyNanme();
        QCOMPARE(edit->text(), QString("Old"));
        // Empty: reported, store untouched, editor stays.
        const QByteArray before = store.bytes();
        edit->clear();
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(empty.count(), 1);
        QCOMPARE(store.bytes(), before);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
        // Refused by the store (no macro 5): nothing reported, editor stays.
        row.setMacroInfo("5", "Old");
        edit->setText("New");
        // The store holds only macro 4, so it refuses a rename of 5. The typed text stays in the
        // field and is saved below once the index is right again.
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(success.count(), 0);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
        row.setMacroInfo("4", "Old");
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(success.count(), 1);
        QCOMPARE(store.macros(), QStringList{"4:New"});
        QCOMPARE(child<QLabel>(&row, "label_MacroName")->text(), QString("New"));
        QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(50, 20));
        // Later clicks must carry the new name, so the row has to update its own data along with
        // its label.
        QCOMPARE(clicked.last(), (QVariantList{"4", "New"}));
    }

    // However the name editor opens (double click, the row's menu), it has the keyboard focus with
    // the name selected, so typed text replaces the name. In it Enter (main or keypad) renames, Esc
    // gives the rename up; the editor stays open either way.
    void renameFieldKeys_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("stored");
        // Two ways to open the editor times three keys make six rows, with names such as "menu,
        // keypad Enter".
        for (bool menu : {false, true}) {
            const QString via = menu ? "menu, " : "double click, ";
            QTest::newRow(qPrintable(via + "Enter"))
                << menu << int(Qt::Key_Return) << int(Qt::NoModifier) << "1:New";
            QTest::newRow(qPrintable(via + "keypad Enter"))
                << menu << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "1:New";
            QTest::newRow(qPrintable(via + "Esc"))
                << menu << int(Qt::Key_Escape) << int(Qt::NoModifier) << "1:Old";
        }
    }
    void renameFieldKeys()
    {
        QFETCH(bool, menu);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, stored);
        Store store;
        store.create(1, "Old");
        // Should a key close the window, the page would delete itself and the pointer would turn
        // null, which is checked below. An owning pointer would then delete it twice.
        QPointer<Page> page = new Page;
        page->setMacroXmlPath(store.path.constData());
        page->show();
        QVERIFY(waitForList(page));
        // Without an active window no widget gets the keyboard focus, and the keys sent to the
        // window would not reach the field.
        QVERIFY(QTest::qWaitForWindowActive(page));
        QSignalSpy closed(page.data(), &DMacroPage::sigMacroPageClose);
        DMacroListItem* row = macroRows(page).first();
        if (menu) {
            QTest::mouseClick(child<QPushButton>(row, "pushButton_MacroOperate"), Qt::LeftButton);
            // The popup's entries are labels that act on the release of the mouse button, so a
            // release is all that has to be sent.
            QTest::mouseRelease(child<QLabel>(row->popup(), "label_ModifyNanme"), Qt::LeftButton);
        } else {
            QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(50, 20));
        }
        auto* edit = child<QLineEdit>(row, "lineEdit_MacroName");
        // Waits, because the field may get the focus only after the popup has closed and pending
        // events have run.
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QString("Old"));
        // Keys typed into the window go where its focus is.
        for (const char c : {'N', 'e', 'w'}) QTest::keyClick(page->windowHandle(), c);
        QCOMPARE(edit->text(), QString("New"));
        QTest::keyClick(page->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Carries out deletions that are still pending. Without it a page already marked for
        // deletion would still look alive in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page.isNull());
        QVERIFY(page->isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(child<QStackedWidget>(row, "stackedWidget")->currentWidget()->objectName(),
                 QString("page_Default"));
        QCOMPARE(store.macros(), QStringList{stored});
        // mid(2) cuts the "1:" off the stored form and leaves the name, "New" after Enter and
        // "Old" after Esc.
        QCOMPARE(child<QLabel>(row, "label_MacroName")->text(), stored.mid(2));
        // No close took place, so the page is still there and has to be deleted by the test.
        delete page;
    }

    void macroRowMenuClosesBeforeItExports()
    {
        DMacroListItem row;
        row.resize(300, 46);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QSignalSpy deleted(&row, &DMacroListItem::sigDeleteMacro);
        bool popupHidden = false;
        // The popup is looked at inside the signal, since a check after the click could not tell
        // whether it closed before or after the export began.
        connect(&row, &DMacroListItem::sigExportMacroChildList, this,
                [&] { popupHidden = !row.popup()->isVisible(); });
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_MacroOperate"), Qt::LeftButton);
        ArrowWidget* popup = row.popup();
        QVERIFY(popup && popup->isVisible());
        QTest::mouseRelease(child<QLabel>(popup, "label_Export"), Qt::LeftButton);
        QVERIFY(popupHidden);
        // The next click shows the same popup again.
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_MacroOperate"), Qt::LeftButton);
        // The row keeps one popup and shows it again, so the pointer taken above stays valid for
        // the delete entry.
        QCOMPARE(row.popup(), popup);
        QTest::mouseRelease(child<QLabel>(popup, "label_Delete"), Qt::LeftButton);
        QCOMPARE(deleted.first(), (QVariantList{"-1", QString()}));  // a row never given its data
    }
};

// Supplies main() with an application object and runs the test class in it. The class is declared
// in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestMacroPage)
#include "test_macro_page.moc"
