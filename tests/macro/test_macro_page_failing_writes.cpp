// The macro editor offscreen over a store that cannot be written, as on a full disk.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "macroFixture.h"
#include "tests/store/failingWrites.h"

using namespace macroFixture;

// Runs nine changes through the macro editor while writes to its store fail, then checks that the
// file, the screen and the signals are as before. Each data row names a change, which picks one
// branch of the test, and the notice expected from it. The set-up works on a writable store: it
// fills macro 1, opens the page, notes bytes and file names and readies the inputs a change may
// need. A FailingWrites object then spans just the change itself, and the main comparisons come
// once it is gone.
class TestMacroPageFailingWrites : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpEditorTests(); }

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
        // Connected after the page has opened, so signals sent while loading are not counted.
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        const QByteArray before = store.bytes();
        // Names are compared as well as bytes, so an extra file left beside the store by a failed
        // write shows up.
        const QStringList files = QDir(store.dir.path()).entryList();
        // The key field needs an active window to take the focus, and the focus is what runs the
        // hook that captures C.
        page->activateWindow();
        child<QLineEdit>(page.get(), "lineEdit_EnterKey")->setFocus();
        key('C', true);
        key('C', false);
        child<QLineEdit>(page.get(), "lineEdit_EnterKey")->clearFocus();
        // Macro 1 has four events, so row 2 has one above it to move past.
        selectRow(page.get(), 2);
        child<QLineEdit>(page.get(), "lineEdit_DelayNum")->setText("250");
        // Recording starts while the store is still writable; the captured D waits in the page
        // until the stop inside the block below tries to store it.
        if (change == "record") {
            toggleRecord(page.get());
            key('D', true);
            key('D', false);
        }
        {
            FailingWrites full;
            // Ends the test here if the failure is not in force, as the change would then succeed
            // and the later checks would mislead.
            QVERIFY(full.active());
            if (change == "add") click(page.get(), "pushButton_Add");
            if (change == "delete macro") emit macroRows(page.get()).at(0)->sigDeleteMacro("1", "M");
            if (change == "clear") click(page.get(), "pushButton_ClearMacroLst");
            if (change == "insert") click(page.get(), "pushButton_InsertMacro");
            if (change == "modify") click(page.get(), "pushButton_ModifyMacro");
            if (change == "move") click(page.get(), "pushButton_MoveUp");
            if (change == "delete pair") emit eventRows(page.get()).at(2)->sigDeleteKeyAndMouseEvent();
            if (change == "record") toggleRecord(page.get());
            if (change == "rename") {
                DMacroListItem* row = macroRows(page.get()).at(0);
                row->onMacroModifyNanme();
                child<QLineEdit>(row, "lineEdit_MacroName")->setText("Renamed");
                QTest::mouseClick(child<QPushButton>(row, "pushButton_Save"), Qt::LeftButton);
                // Read through the same row, which must outlive the failed save and not keep the
                // typed name.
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
        QCOMPARE(listed, store.macros());
        // The short form keeps mark, direction and key code, so "1,10,key,4,A,down" becomes "1d4".
        // It carries no delay.
        QCOMPARE(shown(page.get()), storedShort(store.events(1)));
        // Four events of 10 ms each; the 250 typed into the delay field must not have reached the
        // list.
        QCOMPARE(totalText(page.get()), QString("40 MS"));
        QCOMPARE(currentPage(page.get()), QString("page_catchList"));
    }
};

QTEST_MAIN(TestMacroPageFailingWrites)
#include "test_macro_page_failing_writes.moc"
