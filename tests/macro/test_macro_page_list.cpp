// The macro list of the editor offscreen (add, delete, clear), its columns and delay fields, and
// every way the editor closes.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QValidator>

#include "macroFixture.h"

using namespace macroFixture;

// Drives the macro list of the editor through its buttons and row signals, and compares the rows
// on screen with what the store then holds. Several tests also spy on sigMacroListHaveChanged,
// since some changes are announced and others are not. Most tests open the page over a fresh store
// with openPage; the closing test builds its page by hand because that page deletes itself. Fixed
// properties of the window, such as column widths and the limits of the delay fields, are checked
// without changing a macro.
class TestMacroPageList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpEditorTests(); }

    void emptyStoreThenAdd()
    {
        Store store;
        auto page = openPage(store);
        QCOMPARE(currentPage(page.get()), QString("page_isEmpty"));
        QVERIFY(macroRows(page.get()).isEmpty());
        // With no macro there is nothing to clear, so a notice is all that happens; the add that
        // follows starts at index 1 and names the macro after it.
        click(page.get(), "pushButton_ClearMacroLst");
        QCOMPARE(page->lastNotice(), QString("Please select a macro first"));
        click(page.get(), "pushButton_Add");
        QCOMPARE(page->lastNotice(), QString("Add macro successful"));
        QCOMPARE(store.macros(), QStringList{"1:Macro1"});
        QCOMPARE(macroRows(page.get()).size(), 1);
        QCOMPARE(macroRows(page.get()).first()->macroName(), QString("Macro1"));
    }

    // The macro just added is the one selected, and a recording started next goes into it, never
    // into the macro that was selected before; Macro1 keeps its events.
    void addSelectsTheNewMacroAndRecordsIntoIt()
    {
        Store store;
        for (int i = 1; i <= 3; ++i) store.create(i, QString("Macro%1").arg(i));
        // Macro1 alone has events, so an event list of size 0 after the add cannot be Macro1's.
        store.pairs(1, 1);
        HookOwner hook;
        auto page = openPage(store);
        // Selects the third macro first, so the add has to move the selection away from a row that
        // is neither the first nor the last of the final list.
        QTest::mousePress(macroRows(page.get()).at(2), Qt::LeftButton);
        click(page.get(), "pushButton_Add");
        QCOMPARE(store.macros(), (QStringList{"1:Macro1", "2:Macro2", "3:Macro3", "4:Macro4"}));
        const QList<DMacroListItem*> list = macroRows(page.get());
        QCOMPARE(list.size(), 4);
        for (int i = 0; i < 4; ++i) QCOMPARE(list.at(i)->isSelected(), i == 3);
        QCOMPARE(eventRows(page.get()).size(), 0);
        // The empty page also stands for a selected macro without events, not just for a store
        // without macros.
        QCOMPARE(currentPage(page.get()), QString("page_isEmpty"));

        // Created after the add, so the single signal counted below comes from the recording.
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        toggleRecord(page.get());
        key('C', true);
        key('C', false);
        toggleRecord(page.get());
        // Both delays are 0: the first event has no pause before it, and the page's clock is not
        // moved before the release. The mark is 1 because Macro4 was empty.
        QCOMPARE(store.events(4), (QStringList{"1,0,key,6,C,down", "1,0,key,6,C,up"}));
        QCOMPARE(store.events(1), (QStringList{"1,10,key,4,A,down", "1,10,key,4,A,up"}));
        QCOMPARE(shown(page.get()), storedShort(store.events(4)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first(), (QVariantList{"4", "Macro4"}));

        // A gap in the indexes: the new macro is listed between others and is still the one selected.
        store.create(6, "Macro6");
        // A second page over the same file, which now holds indexes 1, 2, 3, 4 and 6.
        auto again = openPage(store);
        QVERIFY(macroRows(again.get()).first()->isSelected());  // opening selects the first macro
        click(again.get(), "pushButton_Add");
        // The add takes the free index 5 and not 7, and lands at position 4, ahead of Macro6.
        QCOMPARE(store.macros().at(4), QString("5:Macro5"));
        const QList<DMacroListItem*> rows = macroRows(again.get());
        // Compared by index, not position: selecting the last row would pick Macro6 here.
        for (DMacroListItem* row : rows) QCOMPARE(row->isSelected(), row->macroIndex() == "5");
    }

    // The macros hold 2, 4 and 0 events, so the number of event rows tells which one is on screen.
    // The rows are fetched again before each deletion because positions shift: Macro2 is at 1 to
    // begin with and at 0 once Macro1 is gone.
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
        QCOMPARE(eventRows(page.get()).size(), 4);
        // Moving the selection to Macro2 is not announced either; the signal comes when the last
        // macro goes.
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
        // The double click opens the name for editing, so the field can be filled and saved.
        QTest::mouseDClick(row, Qt::LeftButton);
        // The name goes beyond ASCII to check that it survives the way into the file and back, and
        // that the later clear does not put Macro1 back.
        child<QLineEdit>(row, "lineEdit_MacroName")->setText(QString::fromUtf8("Grüße"));
        QTest::mouseClick(child<QPushButton>(row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(page->lastNotice(), QString("Modify macro name successful"));
        click(page.get(), "pushButton_ClearMacroLst");
        QCOMPARE(page->lastNotice(), QString("Clear record macro successful"));
        QCOMPARE(totalText(page.get()), QString("0 MS"));
        QCOMPARE(currentPage(page.get()), QString("page_isEmpty"));
        QCOMPARE(store.events(1), QStringList());
        QCOMPARE(store.macros(), QStringList{QString::fromUtf8("1:Grüße")});
        // Rename and clear together give one signal, and it carries the new name.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first(), (QVariantList{"1", QString::fromUtf8("Grüße")}));
    }

    void columnsShareTheWidth()
    {
        Store store;
        auto page = openPage(store);
        // The three maximum widths below add up to this width: 315 + 420 + 315 = 1050, or 30, 40
        // and 30 percent.
        QCOMPARE(page->size(), QSize(1050, 690));
        QCOMPARE(child<QWidget>(page.get(), "frame_Left")->maximumWidth(), 315);
        QCOMPARE(child<QWidget>(page.get(), "frame_Center")->maximumWidth(), 420);
        QCOMPARE(child<QWidget>(page.get(), "frame_Right")->maximumWidth(), 315);
        QVERIFY(!child<QWidget>(page.get(), "radioButton_Delay")->isVisible());
    }

    void delayFieldsTakeOnlyMilliseconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // 65535 is the largest delay taken, the same value at which a longer recorded pause is cut
        // off.
        QTest::newRow("number") << "65535" << int(QValidator::Acceptable);
        // Intermediate lets the user empty the field before typing a new number, while a line edit
        // refuses input that is Invalid as it is typed.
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
            // Checked first because the next lines call through the pointer.
            QVERIFY(validator);
            // validate takes the position by reference, so it needs a variable and not a literal.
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
        // The page deletes itself after closing, so it is made with a plain new instead of
        // openPage, whose result owns the page. QPointer turns null once the page is destroyed,
        // which the test waits for below.
        QPointer<Page> page = new Page;
        page->setMacroXmlPath(store.path.constData());
        page->show();
        QVERIFY(waitForList(page));
        QSignalSpy closed(page.data(), &DMacroPage::sigMacroPageClose);
        toggleRecord(page);
        key('A', true);
        // Makes sure the hook really runs before the close; without this the check that it has
        // stopped would prove nothing.
        QVERIFY(hook.running);
        if (how == 0) click(page, "pushButton_Close");
        if (how == 1) QTest::keyClick(page, Qt::Key_Escape);
        if (how == 2) page->close();
        // Checked straight after the close, with no wait: the report and the end of the hook must
        // not depend on the later deletion.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!hook.running);
        // Runs the event loop until the page is gone. The count is then read again, so a second
        // report sent during destruction would be caught.
        QTRY_VERIFY(page.isNull());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(store.events(1), QStringList());  // unstored events are dropped
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output is included after it.
QTEST_MAIN(TestMacroPageList)
#include "test_macro_page_list.moc"
