// The macro editor's two kinds of row offscreen: an event row's look and presses, and a macro
// row's rename, its name editor's keys and its menu.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

#include "macroFixture.h"

using namespace macroFixture;

// The tests build a lone row widget, or a whole page for the name editor's keys, send it synthetic
// mouse and key events, and read the result from child widgets looked up by object name, from
// signal spies and from the stored file. A press sent to the widget itself goes straight to its
// handler, while one sent to windowHandle() passes through Qt's own choice of the widget under the
// pointer. The latter needs a window that is exposed, and keys need one that is active, so those
// tests wait first. Tests that touch a store make their own, so they do not depend on one another.
class TestMacroRows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpEditorTests(); }

    // The icon columns hold file names without their extension; the test adds ".png" before it
    // searches the style sheet.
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
        // A mouse name without a text of its own leaves the label empty. It does not fall back to
        // the raw name as the "other type" row does, nor to "Unknown key" as a nameless key does.
        QTest::newRow("mouse, no button") << "mouse"
                                          << "Wheel"
                                          << "down"
                                          << "mouseSel"
                                          << "keyDownSel"
                                          << "";
        // The pressed arrow needs a known type as well as "down": here the operation is "down",
        // yet the row keeps the released arrow because the type is neither key nor mouse.
        QTest::newRow("other type") << ""
                                    << "X"
                                    << "down"
                                    << "timeSel"
                                    << "keyUpDef"
                                    << "X";
        QTest::newRow("key without a name") << "key"
                                            << ""
                                            << "up"
                                            << "keyboardSel"
                                            << "keyUpDef"
                                            << "Unknown key";
        // An operation that is neither "down" nor "up" takes the released arrow, so "hold" looks
        // like "up".
        QTest::newRow("key, other operation") << "key"
                                              << "B"
                                              << "hold"
                                              << "keyboardSel"
                                              << "keyUpDef"
                                              << "B";
    }
    // The code is 4 in all the data rows, mouse rows included, so the differences in text and
    // icons come from the type, the name and the operation.
    void eventRowShowsItsEvent()
    {
        QFETCH(QString, type);
        QFETCH(QString, codeName);
        QFETCH(QString, operate);
        QFETCH(QString, kindIcon);
        QFETCH(QString, directionIcon);
        QFETCH(QString, explain);
        DCatchKeyAndMouseItem row("3");
        row.setEventInfo(0, type, 4, codeName, operate);
        QCOMPARE(child<QLabel>(&row, "label_DelayTime")->text(), QString("0 MS"));
        // The picture is set through the button's style sheet and cannot be read back as an icon,
        // so the test looks for the file name in the sheet's text.
        QVERIFY(child<QWidget>(&row, "pushButton_EventSelect")->styleSheet().contains(kindIcon + ".png"));
        QVERIFY(
            child<QWidget>(&row, "pushButton_EventStatus")->styleSheet().contains(directionIcon + ".png"));
        QCOMPARE(child<QLabel>(&row, "label_CatchEventExplain")->text(), explain);
        // The mark given to the constructor identifies the row, and filling in an event must leave
        // it as it was.
        QCOMPARE(row.getMark(), QString("3"));
    }

    // In a right-to-left layout a key's name is isolated, so that "0)" is not shown as "(0"; a
    // mouse button's translated name is not a key name.
    void eventRowKeyNameReadsLeftToRight()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        // The direction belongs to the whole application, and a failing QCOMPARE returns from the
        // test at once. The guard puts it back on that path too, so later tests keep their
        // left-to-right layout.
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        DCatchKeyAndMouseItem key("1");
        key.setEventInfo(0, "key", 39, "0)", "down");
        // U+2066 opens a left-to-right isolate and U+2069 closes it. Both are characters of the
        // label's text, so a bare "0)" would not compare equal here.
        QCOMPARE(child<QLabel>(&key, "label_CatchEventExplain")->text(), QString::fromUtf8("\u20660)\u2069"));
        DCatchKeyAndMouseItem mouse("2");
        mouse.setEventInfo(0, "mouse", 516, "Right Click", "down");
        QCOMPARE(child<QLabel>(&mouse, "label_CatchEventExplain")->text(), QString("Right Click"));
        // The text shown for a key without a name is no key name either, so it comes without the
        // isolate characters.
        DCatchKeyAndMouseItem unknown("3");
        unknown.setEventInfo(0, "key", -1, "", "down");
        QCOMPARE(child<QLabel>(&unknown, "label_CatchEventExplain")->text(), QString("Unknown key"));
    }

    void eventRowReportsPressesWithItsCurrentDelay()
    {
        DCatchKeyAndMouseItem row("2");
        row.resize(600, 46);
        row.show();
        row.setEventInfo(10, "mouse", 516, "Right Click", "down");
        // Changes the delay after the event was set to 10, so a signal that carried the value from
        // setEventInfo would show up below as "10" in place of "250".
        row.setDelayTime(250);
        QSignalSpy clicked(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
        QSignalSpy entered(&row, &DCatchKeyAndMouseItem::sigMouseEnter);
        // No release follows these presses: the row reports on the press itself, and it does so
        // for all three buttons.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mousePress(&row, b, {}, QPoint(300, 20));
        QCOMPARE(clicked.count(), 3);
        // The signal's arguments are strings, and the delay goes out as the bare number "250",
        // without the " MS" that the label adds.
        QCOMPARE(clicked.first(), (QVariantList{"250", "mouse", "516", "Right Click", "down"}));
        // The whole row selects: its kind icon, its pressed or released arrow and its text too, as
        // the window system hands the press to what lies under the pointer.
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        for (const char* part :
             {"pushButton_EventSelect", "pushButton_EventStatus", "label_CatchEventExplain"}) {
            // The row is the top-level window here, so a point mapped to the row is also a point
            // in its window. If a child kept the press for itself, the count would stay at 3.
            auto* under = child<QWidget>(&row, part);
            QTest::mousePress(row.windowHandle(), Qt::LeftButton, {},
                              under->mapTo(&row, under->rect().center()));
            // Qt sends mouse events to the widget that took the press until the button is
            // released. Without this release the next part's press would go to the part before it.
            QTest::mouseRelease(row.windowHandle(), Qt::LeftButton, {},
                                under->mapTo(&row, under->rect().center()));
        }
        // Three presses sent to the row and three through its window make 6, so a press that
        // passes through a child is reported once and not twice.
        QCOMPARE(clicked.count(), 6);
        // Entering the row shows its delete button and reports the row's mark with its operation,
        // here "2" and "down".
        sendTo(&row, QEvent::Enter);
        QVERIFY(child<QWidget>(&row, "pushButton_Delete")->isVisible());
        QCOMPARE(entered.first(), (QVariantList{"2", "down"}));
    }

    // Takes one row through opening, cancelling, an empty name, a refused name and a stored one.
    // The steps build on each other: the editor left open by one step is the one the next step
    // types into.
    void macroRowRenames()
    {
        Store store;
        store.create(4, "Old");
        DMacroListItem row;
        row.resize(300, 46);
        row.show();
        // The row gets a pointer into the store's path. The store is declared before the row and
        // so destroyed after it, which keeps the pointer valid for as long as the row lives.
        row.setMacroXmlPath(store.path.constData());
        row.setMacroInfo("4", "Old");
        QSignalSpy clicked(&row, &DMacroListItem::sigMacroItemMouseClicked);
        QSignalSpy empty(&row, &DMacroListItem::sigModifyMacroItemNameIsEmpty);
        QSignalSpy success(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
        auto* stack = child<QStackedWidget>(&row, "stackedWidget");
        auto* edit = child<QLineEdit>(&row, "lineEdit_MacroName");
        QTest::mousePress(&row, Qt::RightButton, {}, QPoint(50, 20));
        QTest::mousePress(&row, Qt::MiddleButton, {}, QPoint(50, 20));
        QCOMPARE(clicked.count(), 2);
        // A double click arrives as press, release, double click: one click, then the editor.
        QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mouseDClick(&row, Qt::LeftButton, {}, QPoint(50, 20));
        // Two clicks came from the right and middle buttons and the third from the first press of
        // the double click. The double click event itself must not add a fourth.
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
        // Comparing the file's bytes, not just the macro names, also catches a change elsewhere in
        // the file.
        QCOMPARE(store.bytes(), before);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
        // Refused by the store (no macro 5): nothing reported, editor stays.
        row.setMacroInfo("5", "Old");
        edit->setText("New");
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(success.count(), 0);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
        // Giving the row its real index again leaves the open editor and the typed "New" alone, so
        // this Save stores the name without it being typed a second time.
        row.setMacroInfo("4", "Old");
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(success.count(), 1);
        QCOMPARE(store.macros(), QStringList{"4:New"});
        QCOMPARE(child<QLabel>(&row, "label_MacroName")->text(), QString("New"));
        QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(50, 20));
        // After a rename the row's own data holds the new name, not just its label: a click
        // reports "New".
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
        // Three keys for each of the two ways to open the editor give six rows; the prefix keeps
        // their tags apart.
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
        // A page that deletes itself on closing turns this pointer null, where a plain pointer
        // would dangle and the checks after the key press could not be made.
        QPointer<Page> page = new Page;
        page->setMacroXmlPath(store.path.constData());
        page->show();
        // The list must be filled before the first row is taken from it, and the window must be
        // active before a field in it can have the keyboard focus.
        QVERIFY(waitForList(page));
        QVERIFY(QTest::qWaitForWindowActive(page));
        QSignalSpy closed(page.data(), &DMacroPage::sigMacroPageClose);
        DMacroListItem* row = macroRows(page).first();
        if (menu) {
            QTest::mouseClick(child<QPushButton>(row, "pushButton_MacroOperate"), Qt::LeftButton);
            // The entries of the row's menu act on the release of the button, so a release alone
            // is enough to choose one.
            QTest::mouseRelease(child<QLabel>(row->popup(), "label_ModifyNanme"), Qt::LeftButton);
        } else {
            QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(50, 20));
        }
        auto* edit = child<QLineEdit>(row, "lineEdit_MacroName");
        // The focus may arrive a few events after the click, so the check is repeated while the
        // event loop runs.
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QString("Old"));
        // Keys typed into the window go where its focus is.
        for (const char c : {'N', 'e', 'w'}) QTest::keyClick(page->windowHandle(), c);
        QCOMPARE(edit->text(), QString("New"));
        QTest::keyClick(page->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Runs deletions that were put off with deleteLater(). A page that had closed and marked
        // itself for deletion is then really gone, and the next check sees it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page.isNull());
        QVERIFY(page->isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(child<QStackedWidget>(row, "stackedWidget")->currentWidget()->objectName(),
                 QString("page_Default"));
        QCOMPARE(store.macros(), QStringList{stored});
        // mid(2) drops the index and the colon: "1:New" becomes "New", the text the label should
        // show.
        QCOMPARE(child<QLabel>(row, "label_MacroName")->text(), stored.mid(2));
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
        // The lambda runs while the signal is being emitted, so it records whether the popup was
        // already hidden at that moment. A check after the click could not tell which came first.
        connect(&row, &DMacroListItem::sigExportMacroChildList, this,
                [&] { popupHidden = !row.popup()->isVisible(); });
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_MacroOperate"), Qt::LeftButton);
        ArrowWidget* popup = row.popup();
        QVERIFY(popup && popup->isVisible());
        QTest::mouseRelease(child<QLabel>(popup, "label_Export"), Qt::LeftButton);
        QVERIFY(popupHidden);
        // The next click shows the same popup again.
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_MacroOperate"), Qt::LeftButton);
        // The popup is built once and shown again, so the pointer taken at the first click still
        // serves to find the Delete entry.
        QCOMPARE(row.popup(), popup);
        QTest::mouseRelease(child<QLabel>(popup, "label_Delete"), Qt::LeftButton);
        QCOMPARE(deleted.first(), (QVariantList{"-1", QString()}));  // a row never given its data
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestMacroRows)
#include "test_macro_rows.moc"
