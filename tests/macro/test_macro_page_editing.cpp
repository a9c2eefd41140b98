// Editing a macro's events in the editor offscreen: insert, move, modify and delete pairs, the
// limit, refused edits and the partner rows' look.
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include "macroFixture.h"

using namespace macroFixture;

// Drives the macro editor page through its buttons, fields and row signals, and checks that the
// rows on screen and the events in the store agree after an edit. A typical test fills a Store,
// opens the page on it, selects a row, acts, and then compares the last notice, the rows in short
// form and the stored events. Press and release of a pair share a mark, which is how the expected
// lists show partners even when other rows stand between them. Selection comes before an edit,
// because the page refuses to insert, modify or move without one.
class TestMacroPageEditing : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name once, before the first test runs.
    void initTestCase() { setUpEditorTests(); }

    // Three edits run on one page without reselecting, so each starts from the state the one
    // before it left. The pair A↓ A↑ grows to three pairs, and rows and store are compared after
    // each edit.
    void insertAfterAndBeforeThenMoveAcrossTheNewPair()
    {
        Store store;
        store.create(1, "M");
        store.pairs(1, 1, 0);  // A↓ A↑
        HookOwner hook;
        auto page = openPage(store);
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        // A field takes the keyboard focus only in an active window, so the activation has to come
        // before setFocus and the key strokes.
        page->activateWindow();
        child<QLineEdit>(page.get(), "lineEdit_EnterKey")->setFocus();
        key('B', true);
        key('B', false);
        selectRow(page.get(), 0);
        click(page.get(), "pushButton_InsertMacro");
        QCOMPARE(page->lastNotice(), QString("Insert successful"));
        // The short form reads mark, direction, key code: "2d5" is the press of pair 2 with code
        // 5, which is B. The new pair lands between A↓ and A↑, since inserting after the selected
        // row is the default and does not keep A's pair together.
        QCOMPARE(shown(page.get()), (QStringList{"1d4", "2d5", "2u5", "1u4"}));
        QCOMPARE(storedShort(store.events(1)), shown(page.get()));

        click(page.get(), "radioButton_InsertBefore");
        // The press alone is enough to capture C; the insert still writes both a press and a
        // release with the new mark 3.
        key('C', true);
        click(page.get(), "pushButton_InsertMacro");
        QCOMPARE(shown(page.get()), (QStringList{"3d6", "3u6", "1d4", "2d5", "2u5", "1u4"}));
        QCOMPARE(storedShort(store.events(1)), shown(page.get()));
        // The selection follows its row: Move Up now swaps A↓ with C↑.
        click(page.get(), "pushButton_MoveUp");
        QCOMPARE(shown(page.get()), (QStringList{"3d6", "1d4", "3u6", "2d5", "2u5", "1u4"}));
        QCOMPARE(storedShort(store.events(1)), shown(page.get()));
        // Two inserts and one move, with one signal for each.
        QCOMPARE(changed.count(), 3);
        // Editing events leaves the list of macros as it was: same index, same name, no new entry.
        QCOMPARE(store.macros(), QStringList{"1:M"});
    }

    // Each key field keeps the key it shows. Two plain routes once inserted a key other than the
    // one the insert field showed: a key captured into the property field, and a delay-only
    // modify (which took the row's code and kept the insert field's caption).
    void insertAndModifyStoreWhatTheirFieldsShow_data()
    {
        // With true, a key is captured into the property field before Modify; with false, only the
        // delay is changed. Both cases insert afterwards, and the inserted pair gets mark 3
        // because marks 1 and 2 are taken.
        QTest::addColumn<bool>("captureIntoModify");
        QTest::addColumn<int>("insertVk");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("B to insert, C captured to modify A")
            << true << int('B') << 0 << QStringList{"1d6", "3d5", "3u5", "1u6", "2d5", "2u5"};
        QTest::newRow("D to insert, the delay of B modified")
            << false << int('D') << 2 << QStringList{"1d4", "1u4", "2d5", "3d7", "3u7", "2u5"};
    }
    void insertAndModifyStoreWhatTheirFieldsShow()
    {
        QFETCH(bool, captureIntoModify);
        QFETCH(int, insertVk);
        QFETCH(int, selectedRow);
        QFETCH(QStringList, expected);
        Store store;
        store.create(1, "M");
        store.pairs(1, 2, 10);  // A↓ A↑ B↓ B↑
        HookOwner hook;
        auto page = openPage(store);
        page->activateWindow();
        auto* enterKey = child<QLineEdit>(page.get(), "lineEdit_EnterKey");
        auto* pressKey = child<QLineEdit>(page.get(), "lineEdit_PressKey");
        enterKey->setFocus();
        key(insertVk, true);
        key(insertVk, false);
        // The virtual key code of a letter equals its capital character, so 'B' serves both as the
        // key sent and as the caption expected.
        const QString insertCaption = QChar(insertVk);
        QCOMPARE(enterKey->text(), insertCaption);
        // Selecting a row fills the property panel from that row; the insert field must keep its
        // own key through this and through the Modify below.
        selectRow(page.get(), selectedRow);
        if (captureIntoModify) {
            pressKey->setFocus();
            key('C', true);
            QCOMPARE(pressKey->text(), QString("C"));
            click(page.get(), "pushButton_ModifyMacro");
        } else {
            // 250 differs from the stored delay of 10, so Modify has a change to make although the
            // key stays the same.
            child<QLineEdit>(page.get(), "lineEdit_DelayNum")->setText("250");
            click(page.get(), "pushButton_ModifyMacro");
        }
        QCOMPARE(page->lastNotice(), QString("Modify successful"));
        // The selection is still on the modified row, so the pair goes right after it. In the
        // first row of data A↓ has become C↓ by now, hence 1d6, 3d5, 3u5, 1u6.
        click(page.get(), "pushButton_InsertMacro");
        QCOMPARE(page->lastNotice(), QString("Insert successful"));
        QCOMPARE(enterKey->text(), insertCaption);
        QCOMPARE(shown(page.get()), expected);
        QCOMPARE(storedShort(store.events(1)), expected);
        // No stored event's code disagrees with its caption, nor any row's.
        const QMap<QString, QString> codes{{"A", "4"}, {"B", "5"}, {"C", "6"}, {"D", "7"}};
        // A stored event is "mark,delay,type,code,caption,direction", so field 3 is the code and
        // field 4 the caption. A caption outside the map yields an empty string and fails the
        // comparison.
        for (const QString& event : store.events(1)) {
            const QStringList f = event.split(',');
            QCOMPARE(f[3], codes.value(f[4]));
        }
        for (DCatchKeyAndMouseItem* row : eventRows(page.get()))
            QCOMPARE(row->getKeyCode(), codes.value(row->getCodeName()));
    }

    // The rows are A↓ A↑ B↓ B↑. Two cases would push a row past an end of the list, the other two
    // would bring a release before its own press.
    void movesStopAtThePartnerAndAtTheEnds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("up");
        QTest::newRow("first up") << 0 << true;
        QTest::newRow("press down onto its release") << 0 << false;
        QTest::newRow("release up onto its press") << 1 << true;
        QTest::newRow("last down") << 3 << false;
    }
    // A refused move must leave no trace: same rows, the same bytes in the store and no change
    // signal.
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
        QCOMPARE(store.bytes(), before);
        QCOMPARE(changed.count(), 0);
    }

    // Modify works on the pair, whichever of its rows is selected. With the release selected,
    // 513/514 become 516/517, so each row gets the code for its own direction, while the delays 0
    // and 40 stay where they were.
    void modifyTurnsALeftClickRightWithTheReleaseSelected()
    {
        Store store;
        store.create(1, "M");
        store.append(1, {macroEvents::makeEvent(1, 0, "mouse", 513, "Left Click", "down"),
                         macroEvents::makeEvent(1, 40, "mouse", 514, "Left Click", "up")});
        HookOwner hook;
        auto page = openPage(store);
        selectRow(page.get(), 1);
        // The release's code 514 has to be recognised as the left button too, not only the press's
        // 513.
        QVERIFY(child<QRadioButton>(page.get(), "radioButton_1left")->isChecked());
        click(page.get(), "radioButton_3right");
        click(page.get(), "pushButton_ModifyMacro");
        QCOMPARE(page->lastNotice(), QString("Modify successful"));
        const QStringList expected{"1,0,mouse,516,Right Click,down", "1,40,mouse,517,Right Click,up"};
        QCOMPARE(store.events(1), expected);
        QCOMPARE(shown(page.get()), (QStringList{"1d516", "1u517"}));
        // A later insert rewrites them unchanged.
        click(page.get(), "radioButton_Mouse");
        click(page.get(), "pushButton_InsertMacro");
        // The new pair goes in after the selected release, so the two old events are still the
        // first two; mid(0, 2) leaves the inserted ones out of the comparison.
        QCOMPARE(store.events(1).mid(0, 2), expected);
    }

    // A delay belongs to a single event, unlike the key, which a pair shares. Changing B↓ to 250
    // leaves B↑ at 10.
    void delayOnlyModifyKeepsTheKeyAndThePartner()
    {
        Store store;
        store.create(1, "M");
        store.pairs(1, 2, 10);
        HookOwner hook;
        auto page = openPage(store);
        selectRow(page.get(), 2);
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_PressKey")->text(), QString("B"));
        child<QLineEdit>(page.get(), "lineEdit_DelayNum")->setText("250");
        click(page.get(), "pushButton_ModifyMacro");
        QCOMPARE(store.events(1), (QStringList{"1,10,key,4,A,down", "1,10,key,4,A,up", "2,250,key,5,B,down",
                                               "2,10,key,5,B,up"}));
        // 10 + 10 + 250 + 10 = 280.
        QCOMPARE(totalText(page.get()), QString("280 MS"));
        QCOMPARE(eventRows(page.get()).at(2)->getDelay(), QString("250"));

        // Switching the kind to keyboard clears the key; Modify then asks for one.
        selectRow(page.get(), 0);
        // Row 0 is a key event already, so the detour through the mouse kind is what makes the
        // next click a real switch.
        click(page.get(), "radioButton_MouseEvent");
        click(page.get(), "radioButton_KeyboardEvent");
        click(page.get(), "pushButton_ModifyMacro");
        QCOMPARE(page->lastNotice(), QString("Please enter a key"));
    }

    // A key the program has no name for is stored with code -1 and no caption. The editor shows
    // "Unknown key" for it in its rows and key fields; what it stores keeps the caption empty.
    void unknownKeyShowsItsTextAndIsStoredWithoutOne()
    {
        // Macro 1 starts empty and is recorded into; macro 2 holds a named A pair, with the
        // default delay of 10, to be overwritten later.
        Store store;
        store.create(1, "M");
        store.create(2, "N");
        store.pairs(2, 1);
        HookOwner hook;
        auto page = openPage(store);
        const int unnamed = 0xE9;  // a virtual key the key maps do not know
        toggleRecord(page.get());
        key(unnamed, true);
        // Checked while recording still runs: the row has to show the text as soon as the press
        // arrives.
        QCOMPARE(child<QLabel>(eventRows(page.get()).at(0), "label_CatchEventExplain")->text(),
                 QString("Unknown key"));
        key(unnamed, false);
        toggleRecord(page.get());
        // The empty field between the two commas after -1 is the caption; the text shown on screen
        // must not end up there.
        const QStringList stored{"1,0,key,-1,,down", "1,0,key,-1,,up"};
        QCOMPARE(store.events(1), stored);
        for (DCatchKeyAndMouseItem* row : eventRows(page.get()))
            QCOMPARE(child<QLabel>(row, "label_CatchEventExplain")->text(), QString("Unknown key"));

        // Selected, its key field names it; a delay change keeps the event nameless.
        auto* pressKey = child<QLineEdit>(page.get(), "lineEdit_PressKey");
        // The release is selected, so the delay of 30 goes to the second event only.
        selectRow(page.get(), 1);
        QCOMPARE(pressKey->text(), QString("Unknown key"));
        child<QLineEdit>(page.get(), "lineEdit_DelayNum")->setText("30");
        click(page.get(), "pushButton_ModifyMacro");
        QCOMPARE(page->lastNotice(), QString("Modify successful"));
        QCOMPARE(store.events(1), (QStringList{"1,0,key,-1,,down", "1,30,key,-1,,up"}));

        // Captured into the field over a named key, it names it too and replaces the key namelessly.
        QTest::mousePress(macroRows(page.get()).at(1), Qt::LeftButton);
        selectRow(page.get(), 0);
        QCOMPARE(pressKey->text(), QString("A"));
        page->activateWindow();
        pressKey->setFocus();
        key(unnamed, true);
        QCOMPARE(pressKey->text(), QString("Unknown key"));
        // The captured key has to outlast the field's focus: Modify runs after the focus is gone
        // and still stores -1.
        pressKey->clearFocus();
        click(page.get(), "pushButton_ModifyMacro");
        // Both rows of the pair lose the key A, and both keep their delay of 10.
        QCOMPARE(store.events(2), (QStringList{"1,10,key,-1,,down", "1,10,key,-1,,up"}));
        QCOMPARE(child<QLabel>(eventRows(page.get()).at(1), "label_CatchEventExplain")->text(),
                 QString("Unknown key"));

        // Captured into the insert field, it is inserted as Modify takes it.
        auto* enterKey = child<QLineEdit>(page.get(), "lineEdit_EnterKey");
        enterKey->setFocus();
        key(unnamed, true);
        QCOMPARE(enterKey->text(), QString("Unknown key"));
        enterKey->clearFocus();
        click(page.get(), "pushButton_InsertMacro");
        QCOMPARE(page->lastNotice(), QString("Insert successful"));
        // All four events now carry code -1, so the marks alone tell the pairs apart. The inserted
        // pair has mark 2 and delays of 0.
        QCOMPARE(store.events(2),
                 (QStringList{"1,10,key,-1,,down", "2,0,key,-1,,down", "2,0,key,-1,,up", "1,10,key,-1,,up"}));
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
        // The pairs interleave as A↓ B↓ A↑ B↑, so the partner is never the neighbouring row.
        // Deleting by position instead of by mark would take an event of B.
        store.append(1, {macroEvents::makeEvent(1, 5, "key", 4, "A", "down"),
                         macroEvents::makeEvent(2, 20, "key", 5, "B", "down"),
                         macroEvents::makeEvent(1, 7, "key", 4, "A", "up"),
                         macroEvents::makeEvent(2, 300, "key", 5, "B", "up")});
        HookOwner hook;
        auto page = openPage(store);
        // 5 + 20 + 7 + 300 = 332; without A's 5 and 7, 320 remain.
        QCOMPARE(totalText(page.get()), QString("332 MS"));
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        const QList<DCatchKeyAndMouseItem*> before = eventRows(page.get());
        // The data value 2 picks A's press at index 0, and 3 picks A's release at index 2. Either
        // way the pair of A goes, and B keeps its mark 2 rather than being renumbered.
        emit before.at(row == 2 ? 0 : 2)->sigDeleteKeyAndMouseEvent();
        QCOMPARE(shown(page.get()), (QStringList{"2d5", "2u5"}));
        QCOMPARE(storedShort(store.events(1)), shown(page.get()));
        QCOMPARE(totalText(page.get()), QString("320 MS"));
        QCOMPARE(changed.count(), 1);
        // No row was selected before, and the deletion selects none, so the move is refused.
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
        // The second macro's event has a delay of 5 and is a mouse event, so its values cannot be
        // mistaken for the 70 and the key of the first macro.
        store.append(2, {macroEvents::makeEvent(1, 5, "mouse", 516, "Right Click", "down")});
        HookOwner hook;
        auto page = openPage(store);
        // One pair is left after this, so the list page stays up; row 0 is then B↓.
        emit eventRows(page.get()).at(0)->sigDeleteKeyAndMouseEvent();
        QCOMPARE(currentPage(page.get()), QString("page_catchList"));
        selectRow(page.get(), 0);
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_DelayNum")->text(), QString("70"));
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_PressKey")->text(), QString("B"));
        emit eventRows(page.get()).at(0)->sigDeleteKeyAndMouseEvent();
        QCOMPARE(store.events(1), QStringList{});
        QCOMPARE(currentPage(page.get()), QString("page_isEmpty"));
        QCOMPARE(child<QLabel>(page.get(), "label_14")->text(), QString("Record is empty"));

        // The pair is written straight into the store, past the open page. Choosing the other
        // macro and coming back makes the page load it.
        store.pairs(1, 1, 70);
        QTest::mousePress(macroRows(page.get()).at(1), Qt::LeftButton);
        QTest::mousePress(macroRows(page.get()).at(0), Qt::LeftButton);
        selectRow(page.get(), 1);
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_DelayNum")->text(), QString("70"));
        QTest::mousePress(macroRows(page.get()).at(1), Qt::LeftButton);
        // Nothing is selected in the macro just chosen, so the panel is empty: neither the 70 of
        // the row left behind nor the 5 of this macro's own event.
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_DelayNum")->text(), QString());
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_PressKey")->text(), QString());
    }

    // A macro store whose path is longer than 255 bytes is used like any other.
    void longStorePath()
    {
        QTemporaryDir dir;
        // Two folder names of 120 characters stay within the usual limit for one name, yet the
        // path gets long: 242 for both with their slashes and 13 for "/appMacro.xml" make 255,
        // before the temporary folder's own path is added.
        const QString deep = dir.path() + "/" + QString(120, 'd') + "/" + QString(120, 'e');
        QVERIFY(QDir().mkpath(deep));
        Store store;
        store.path = QFile::encodeName(deep + "/appMacro.xml");
        QVERIFY(store.path.size() > 256);
        // The store now points to a new place, so an XML file has to exist there before a macro
        // can be created in it.
        QVERIFY(CQuorinXML_CreateXMLFile(store.path.constData()));
        store.create(1, "M");
        store.pairs(1, 1);
        HookOwner hook;
        auto page = openPage(store);
        QCOMPARE(page->macroXmlPath(), store.path);
        QCOMPARE(eventRows(page.get()).size(), 2);
        // Adding a macro shows that the page also writes through the long path, not only reads.
        click(page.get(), "pushButton_Add");
        QCOMPARE(store.macros(), (QStringList{"1:M", "2:Macro2"}));
    }

    void twentyPairsRefuseAnInsert()
    {
        Store store;
        store.create(1, "M");
        // 19 pairs are 38 events. The first insert fills the record to 20 pairs, or 40 events, and
        // is accepted; the second is the one refused.
        store.pairs(1, 19);
        HookOwner hook;
        auto page = openPage(store);
        selectRow(page.get(), 0);
        // The mouse kind needs no captured key, so the refusal below can come from the limit and
        // not from an empty key field.
        click(page.get(), "radioButton_Mouse");
        click(page.get(), "pushButton_InsertMacro");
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
        const QByteArray before = store.bytes();
        // Insert has no key captured here either, yet the notice asks for a location: the
        // selection is checked before the key.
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

    // The row looks are sampled first, with A↓ selected: row 0 gives the selected look, row 1 the
    // partner's and row 3 the plain one. The hovers are then measured against these samples.
    void hoverLightsUpThePartnerAndKeepsTheSelection()
    {
        Store store;
        store.create(1, "M");
        store.pairs(1, 2);
        HookOwner hook;
        auto page = openPage(store);
        selectRow(page.get(), 0);
        const QList<DCatchKeyAndMouseItem*> rows = eventRows(page.get());
        // Reads the style sheet anew at each call, so it returns the look at that moment.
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
        // Leaving A↑ must not reset it to plain, because its partner is still the selected row.
        QCOMPARE(frameSheet(1), partner);
    }
};

// The test class is declared in this .cpp, so the code moc generates for it has to be included
// after it, or the program would not link.
QTEST_MAIN(TestMacroPageEditing)
#include "test_macro_page_editing.moc"
