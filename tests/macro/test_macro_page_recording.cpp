// Recording in the macro editor offscreen, from a synthetic hook stream: pairs in press order with
// their pauses, the delay modes, marks, the limit, clicks, a refused hook and the key fields.
#include <QButtonGroup>
#include <QLineEdit>
#include <QSignalSpy>

#include "macroFixture.h"

using namespace macroFixture;

namespace {

void mouse(int message)
{
    DDataManager::instance()->emitMacroMouseEvent(0, static_cast<WPARAM>(message), 0);
}

}  // namespace

class TestMacroPageRecording : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpEditorTests(); }

    void recordingStoresPairsInPressOrderWithTheirPauses()
    {
        Store store;
        store.create(1, "Macro1");
        HookOwner hook;
        auto page = openPage(store);
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        toggleRecord(page.get());
        QVERIFY(page->isRecording());
        QVERIFY(hook.running);
        QCOMPARE(child<QLabel>(page.get(), "label")->text(), QString("Stop record"));
        QVERIFY(!child<QWidget>(page.get(), "frame_Right")->isEnabled());
        page->tick = 7000;  // the first event has no pause before it, whenever it comes
        key('A', true);
        page->tick = 7150;
        key('B', true);
        page->tick = 7200;
        key('B', false);
        page->tick = 7450;
        key('A', false);
        QCOMPARE(totalText(page.get()), QString("450 MS"));
        toggleRecord(page.get());
        QVERIFY(!page->isRecording());
        QVERIFY(!hook.running);
        QCOMPARE(store.events(1), (QStringList{"1,0,key,4,A,down", "2,150,key,5,B,down", "2,50,key,5,B,up",
                                               "1,250,key,4,A,up"}));
        QCOMPARE(shown(page.get()), storedShort(store.events(1)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first(), (QVariantList{"1", "Macro1"}));
        QCOMPARE(child<QLabel>(page.get(), "label")->text(), QString("Start record"));
        QVERIFY(child<QWidget>(page.get(), "frame_Right")->isEnabled());
    }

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
        page->findChild<QButtonGroup*>()->button(mode)->setChecked(true);
        child<QLineEdit>(page.get(), "lineEdit_DefaultDelayNum")->setText(defaultDelay);
        toggleRecord(page.get());
        key('A', true);
        page->tick += 70000;
        key('A', false);
        toggleRecord(page.get());
        QStringList stored;
        for (const QString& e : store.events(1)) stored << e.section(',', 1, 1);
        QCOMPARE(stored, delays);
    }

    void marksContinueAboveTheLargestStoredMark()
    {
        Store store;
        store.create(1, "M");
        store.append(1, {macroEvents::makeEvent(5, 0, "key", 4, "A", "down"),
                         macroEvents::makeEvent(5, 0, "key", 4, "A", "up")});
        HookOwner hook;
        auto page = openPage(store);
        // An inserted pair takes largest + 1 ...
        selectRow(page.get(), 1);
        click(page.get(), "radioButton_Mouse");
        click(page.get(), "pushButton_InsertMacro");
        QCOMPARE(store.events(1).at(2).section(',', 0, 0), QString("6"));
        // ... and a recording starts one above that: the counter is incremented before each press.
        toggleRecord(page.get());
        key('B', true);
        key('B', false);
        key('C', true);
        key('C', false);
        toggleRecord(page.get());
        QCOMPARE(storedShort(store.events(1)).mid(4), (QStringList{"8d5", "8u5", "9d6", "9u6"}));

        // An empty macro numbers its pairs from 1.
        click(page.get(), "pushButton_Add");
        QTest::mousePress(macroRows(page.get()).at(1), Qt::LeftButton);
        toggleRecord(page.get());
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
        store.pairs(1, 19);
        HookOwner hook;
        auto page = openPage(store);
        toggleRecord(page.get());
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

    void unpairedReleasesAreDroppedAndLatePressesStoredAlone()
    {
        Store store;
        store.create(1, "M");
        HookOwner hook;
        auto page = openPage(store);
        toggleRecord(page.get());
        key('A', false);  // pressed before the recording started
        mouse(517);       // a right release without its press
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
        page->activateWindow();
        field->setFocus();
        QVERIFY(hook.running);
        sendTo(child<QWidget>(page.get(), "frame_Record"), QEvent::Enter);
        sendTo(child<QWidget>(page.get(), "frame_Record"), QEvent::Leave);
        mouse(513);
        mouse(514);
        QCOMPARE(eventRows(page.get()).size(), 2);

        toggleRecord(page.get(), false);  // the pointer stays on the record control
        QVERIFY(hook.running);            // the field's focus went with the recording, the hook stays
        mouse(516);
        mouse(517);
        QCOMPARE(eventRows(page.get()).size(), 2);
        sendTo(child<QWidget>(page.get(), "frame_Record"), QEvent::Leave);
        mouse(519);
        mouse(516);
        mouse(520);
        mouse(517);
        mouse(522);  // the wheel is no click
        toggleRecord(page.get());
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
        WindowsHookInterface::setBackend(&backend);
        WindowsHookInterface hookObject;
        HookOwner hook(&hookObject);
        Store store;
        store.create(1, "M");
        auto page = openPage(store);
        auto* line = child<QLabel>(page.get(), "label_CaptureLimited");
        QVERIFY(line->isHidden());

        toggleRecord(page.get());
        QVERIFY(page->isRecording());
        QCOMPARE(!line->isHidden(), programWindowsOnly);
        toggleRecord(page.get());
        QVERIFY(!page->isRecording());
        QVERIFY(line->isHidden());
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
        QVERIFY(enter->isReadOnly());
        QVERIFY(child<QLineEdit>(page.get(), "lineEdit_PressKey")->isReadOnly());
        page->activateWindow();
        enter->setFocus();
        key(13, true, 0x01);
        QCOMPARE(enter->text(), QString("Ent"));
        key(13, false, 0x01);
        key(13, true, 0x20);  // Alt+Enter is the main Enter
        QCOMPARE(enter->text(), QString("Enter"));
        key(36, true);  // keypad 7 without Num Lock
        QCOMPARE(enter->text(), QString("7"));
        key(36, true, 0x01);  // the Home key
        QCOMPARE(enter->text(), QString("Home"));
        QCOMPARE(store.events(1), QStringList());
        enter->clearFocus();
        QVERIFY(!hook.running);
    }
};

QTEST_MAIN(TestMacroPageRecording)
#include "test_macro_page_recording.moc"
