// The senior-keys dialog against a store in a scratch directory: the list and its counter, creating
// and deleting keys, picking single keys and combinations, clearing keys, the MT hold duration, the
// trigger-point popup and every way of closing, alone and inside the main window.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QtTest>

#include "seniorFixture.h"
#include "tests/store/failingWrites.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"

namespace {

// A shown dialog past its deferred load.
QPointer<DSeniorKeysPage> openDialog()
{
    // A guarded pointer, because a dialog that is closed deletes itself later; the tests see that
    // as the pointer turning null.
    QPointer<DSeniorKeysPage> dialog = new DSeniorKeysPage;
    dialog->show();
    // The key picker is built by the deferred load, so its presence shows that the load has run.
    // After three seconds without it the result is null, which callers check before going on.
    if (!QTest::qWaitFor([&] { return dialog->findChild<DAllKeysShowPage*>() != nullptr; }, 3000))
        return nullptr;
    return dialog;
}

// Finds a descendant by object name and type, and returns null when either does not match. Without
// a type it gives a plain QWidget, enough for sending events.
template <typename T = QWidget>
T* child(QObject* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Names the page a stack shows, so a test can tell which editor or which empty-list page is in
// front.
QString current(QObject* dialog, const char* stack)
{
    return child<QStackedWidget>(dialog, stack)->currentWidget()->objectName();
}

// Clicks the picker key with that code, for example 4 for A or 224 for left Ctrl. QFAIL marks the
// running test as failed but returns from this helper alone, so the caller still carries on with
// its next line.
void pick(QObject* dialog, int code)
{
    for (DAllKeysItemKey* key : dialog->findChildren<DAllKeysItemKey*>())
        if (key->getKeyDec() == code) return key->click();
    QFAIL("no such key");
}

// The list rows in list order.
QList<DSeniorKeyEventListItem*> rows(QObject* dialog)
{
    QList<DSeniorKeyEventListItem*> out;
    // The order comes from the layout, not from findChildren, which follows the order of the child
    // objects. Layout items that are not list rows, such as a spacer, fail the cast and are left
    // out, so at(0) is the top row.
    QWidget* list = child(dialog, "scrollAreaWidgetContents_2");
    for (int i = 0; i < list->layout()->count(); ++i)
        if (auto* row = qobject_cast<DSeniorKeyEventListItem*>(list->layout()->itemAt(i)->widget()))
            out << row;
    return out;
}

QString rowLabel(DSeniorKeyEventListItem* row, const char* name)
{
    return row->findChild<QLabel*>(name)->text();
}

// The trigger-point popup, opened from one of the current key's trigger-point captions.
DStrokeConfigView* openTriggerPoints(QObject* dialog, const char* caption = "label_Stroke01")
{
    // Emitting the link signal replaces a click on the link text, whose place in the label depends
    // on the font. The popup exists when the signal returns, so it can be looked up straight away;
    // the result is null if none opened.
    emit child<QLabel>(dialog, caption)->linkActivated("x");
    return dialog->findChild<DStrokeConfigView*>();
}

// A press and release of the slider's handle at that value.
void releaseAt(QSlider* slider, int value)
{
    // The value is set before the release, since the release is what makes the dialog store it.
    // Setting the slider down and up sends the pressed and released signals without any mouse
    // position.
    slider->setValue(value);
    slider->setSliderDown(true);
    slider->setSliderDown(false);
}

// Tells the widget that the pointer is over it. The key buttons clear on a right click just while
// hovered, and the explanation button shows its bubble on this event.
void enter(QWidget* w)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(w, &event);
}

}  // namespace

// Drives the dialog through its widgets, found by object name, and compares what it shows with
// what the store file holds. A test makes its SeniorStore first, because that points the data
// manager at a new scratch file, and then opens the dialog, which reads from there. Store contents
// are read back from the file for each check, so a value that was changed on screen but not saved
// is noticed. The dialog goes before the store does, either deleted by the test or by its own
// closing.
class TestSeniorDialog : public QObject {
    Q_OBJECT

private slots:
    void formAtStartAndCreateBeforeTheList()
    {
        SeniorStore store;
        QVERIFY(store.add(1, seniorKey::kDks));
        const QByteArray before = store.bytes();
        // Made without openDialog and not shown yet, so the deferred load has not run and the form
        // can be seen in its starting state.
        QPointer<DSeniorKeysPage> dialog = new DSeniorKeysPage;
        QCOMPARE(current(dialog, "stackedWidget_2"), QString("page_DKS"));
        QCOMPARE(current(dialog, "stackedWidget_3"), QString("page_EventList"));
        for (const char* checked : {"radioButton_DKS", "radioButton_SingleKey"})
            QVERIFY(child<QRadioButton>(dialog, checked)->isChecked());
        for (const char* checked : {"toolButton_SeniorKey01", "toolButton_HoldKey"})
            QVERIFY(child<QToolButton>(dialog, checked)->isChecked());
        QVERIFY(!child<QToolButton>(dialog, "toolButton_SeniorKey02")->isChecked());
        // Create before the list is known would pick index 1 again: it waits for the list
        child<QPushButton>(dialog, "pushButton_NewCreate")->click();
        // The bytes are compared, not the records, so even a rewrite with a different layout would
        // be noticed.
        QCOMPARE(store.bytes(), before);
        dialog->show();
        // Showing the dialog starts the load; from here on the picks have a record to change.
        QTRY_VERIFY(dialog->findChild<DAllKeysShowPage*>());
        auto* slot = child<QToolButton>(dialog, "toolButton_SeniorKey01");
        child<QRadioButton>(dialog, "radioButton_CombinationKeys")->click();
        for (int code : {224, 225, 5}) pick(dialog, code);  // a long text keeps the slot's width
        QCOMPARE(slot->text(), QString("L_CTRL+L_SHIFT+B"));
        // The width is checked after the longest kind of text has been set, since a button that
        // followed its text would push the other slots aside.
        QCOMPARE(slot->width(), 60);
        QCOMPARE(child<QToolButton>(dialog, "toolButton_HoldKey")->size(), QSize(90, 40));
        delete dialog;
    }

    void failedFirstReloadLeavesNothingToEdit()
    {
        SeniorStore store;
        // The directory "absent" does not exist, so the file can be neither read nor created
        // there. The path replaces the good one that SeniorStore has just set.
        const QByteArray missing = QFile::encodeName(store.dir.filePath("absent/SeniorKeyConfig.xml"));
        DDataManager::instance()->setSeniorKeyXmlPath(missing);
        auto dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(child<QLabel>(dialog, "label_EventTotalNum")->text(), QString("0/40"));
        auto* canvas = dialog->findChild<DDksShowWidget*>();
        QVERIFY(canvas);
        // This is inside the first cell, where a click places K1's action when a record is loaded.
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
        // Sent by hand as though the canvas had edited its record, so the dialog's saving step is
        // tried as well, not just the canvas's own refusal to edit.
        emit canvas->sigTheSeniorKeyInfoStuNeedUpdate_DKS();
        pick(dialog, 4);
        QCOMPARE(canvas->getSeniorKeyInfo().value[0], 0);
        // Neither the edits nor the pick may have brought a store file into being.
        QVERIFY(!QFile::exists(QFile::decodeName(missing)));
        delete dialog;
    }

    void explanationBubbleIsMadeOnce()
    {
        SeniorStore store;
        auto dialog = openDialog();
        QVERIFY(dialog);
        auto* help = child<QToolButton>(dialog, "toolButton_ExplainInfo");
        // Two rounds, because the second hover must show the bubble made by the first again; a new
        // one each time would make the count 2.
        for (int i = 0; i < 2; ++i) {
            enter(help);
            QCOMPARE(dialog->findChildren<ArrowWidget*>().size(), 1);
            QVERIFY(dialog->findChild<ArrowWidget*>()->isVisible());
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(help, &leave);
            QVERIFY(!dialog->findChild<ArrowWidget*>()->isVisible());
        }
        // Just the start and end of each line are compared, which is enough to see that the text
        // is split in two at the right place.
        const QStringList lines = dialog->findChild<QLabel*>("label_KeyRecordExplain")->text().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("When \"Single Key\"") && lines[0].endsWith("configuration;"));
        QVERIFY(lines[1].startsWith("When \"Key Combination\"") && lines[1].endsWith("L_Shift+L_Ctrl+A;"));
        delete dialog;
    }

    void emptyStoreThenCreateDks()
    {
        SeniorStore store;
        auto dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->size(), QSize(930, 590));
        QCOMPARE(current(dialog, "stackedWidget_Left"), QString("page_EmptyTipAll"));
        QCOMPARE(child<QLabel>(dialog, "label_TipInfo")->text(), QString("Senior keys is empty"));
        QCOMPARE(child<QLabel>(dialog, "label_EventTotalNum")->text(), QString("0/40"));

        child<QPushButton>(dialog, "pushButton_NewCreate")->click();
        // Create writes to the store at once; there is no separate saving step.
        QCOMPARE(int(store.all().size()), 1);
        QCOMPARE(seniorKey::recordName(store.get(1)), QString("DKS1"));
        QCOMPARE(current(dialog, "stackedWidget_Left"), QString("page_SeniorKesOperate"));
        QCOMPARE(current(dialog, "stackedWidget_2"), QString("page_DKS"));
        QCOMPARE(child<QLabel>(dialog, "label_EventTotalNum")->text(), QString("1/40"));
        QCOMPARE(rows(dialog).size(), 1);
        for (const char* name : {"toolButton_SeniorKey01", "toolButton_SeniorKey02", "toolButton_SeniorKey03",
                                 "toolButton_SeniorKey04"})
            QCOMPARE(child<QToolButton>(dialog, name)->text(), QString());
        // The first and last trigger points can be changed, so their captions are links. The
        // middle two are plain text with a fixed 3.6mm.
        for (const char* link : {"label_Stroke01", "label_Stroke04"}) {
            const QString text = child<QLabel>(dialog, link)->text();
            QVERIFY2(text.contains("<a href") && text.contains(">1.5mm</span>"), qPrintable(text));
        }
        QCOMPARE(child<QLabel>(dialog, "label_Stroke02")->text(), QString("3.6mm"));
        QCOMPARE(child<QLabel>(dialog, "label_Stroke03")->text(), QString("3.6mm"));
        delete dialog;
    }

    void createShowsTheNewKeyAndReusesOnlyTheTopIndex()
    {
        SeniorStore store;
        // Indices 1 and 2 are taken, so the next key gets the highest index plus one, 3.
        QVERIFY(store.add(1, seniorKey::kDks));
        QVERIFY(store.add(2, seniorKey::kDks));
        auto dialog = openDialog();
        QVERIFY(dialog);
        child<QRadioButton>(dialog, "radioButton_MT")->click();
        child<QPushButton>(dialog, "pushButton_NewCreate")->click();
        QCOMPARE(seniorKey::recordName(store.get(3)), QString("MT3"));
        QCOMPARE(store.get(3).type, int(seniorKey::kMt));
        // The page changes with the new key, so the picks that follow would edit that key and not
        // the one shown before.
        QCOMPARE(current(dialog, "stackedWidget_2"), QString("page_MT"));  // the new key is shown
        QCOMPARE(child<QLabel>(dialog, "label_EventTotalNum")->text(), QString("3/40"));

        // deleting the highest index gives it out again; deleting a lower one leaves a gap (the type
        // choice follows the key shown after a delete, so MT is ticked again)
        rows(dialog).at(2)->findChild<QPushButton*>("pushButton_DeleteEvent")->click();
        child<QRadioButton>(dialog, "radioButton_MT")->click();
        child<QPushButton>(dialog, "pushButton_NewCreate")->click();
        QCOMPARE(seniorKey::recordName(store.get(3)), QString("MT3"));
        // Row 1 holds index 2, in the middle of 1, 2 and 3. The highest is still 3, so the next
        // key becomes 4 and index 2 stays free.
        rows(dialog).at(1)->findChild<QPushButton*>("pushButton_DeleteEvent")->click();
        child<QRadioButton>(dialog, "radioButton_MT")->click();
        child<QPushButton>(dialog, "pushButton_NewCreate")->click();
        // Index 0 is how get reports that no record has the index asked for.
        QCOMPARE(store.get(2).index, 0);
        QCOMPARE(seniorKey::recordName(store.get(4)), QString("MT4"));
        delete dialog;
    }

    void fortyKeysAreTheMaximum()
    {
        SeniorStore store;
        // The types run 2, 3, 1 and round again, so the full list holds every kind of key.
        for (int i = 1; i <= 40; ++i) QVERIFY(store.add(i, 1 + i % 3));
        auto dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(child<QLabel>(dialog, "label_EventTotalNum")->text(), QString("40/40"));
        const QByteArray before = store.bytes();
        // The button stays enabled at the limit: the click is answered with a notice and the store
        // is left as it was.
        child<QPushButton>(dialog, "pushButton_NewCreate")->click();
        QCOMPARE(store.bytes(), before);
        QVERIFY(dialog->findChild<CbNotice*>()->isVisible());
        QVERIFY(child<QPushButton>(dialog, "pushButton_NewCreate")->isEnabled());
        delete dialog;
    }

    void deletingCurrentThenLast()
    {
        SeniorStore store;
        QVERIFY(store.add(1, seniorKey::kDks));
        // Index 3 leaves a gap on purpose: the remaining row must be found by its place in the
        // list, not by its index.
        QVERIFY(store.add(3, seniorKey::kMt));
        auto dialog = openDialog();
        QVERIFY(dialog);
        rows(dialog).at(0)->findChild<QPushButton*>("pushButton_DeleteEvent")->click();
        // The deleted key was the one shown, so the dialog moves on to the key that is left and
        // switches to its page.
        QCOMPARE(current(dialog, "stackedWidget_2"), QString("page_MT"));
        QCOMPARE(child<QLabel>(dialog, "label_EventTotalNum")->text(), QString("1/40"));
        rows(dialog).at(0)->findChild<QPushButton*>("pushButton_DeleteEvent")->click();
        // With the last key gone the editors give way to the empty-list page.
        QCOMPARE(current(dialog, "stackedWidget_Left"), QString("page_EmptyTipAll"));
        QCOMPARE(child<QLabel>(dialog, "label_EventTotalNum")->text(), QString("0/40"));
        QVERIFY(store.all().empty());
        // with no record, picks and canvas edits have nothing to change
        pick(dialog, 4);
        QVERIFY(store.all().empty());
        delete dialog;
    }

    // When the store cannot be written (a full disk) each change says it failed, the file keeps
    // its bytes and the list and the editors show what the file holds.
    void changesThatCannotBeWritten_data()
    {
        // The first column picks the action in the test below, the second is the exact notice
        // text. The four kinds of edit share one notice, since each is a change to an existing
        // record.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("notice");
        QTest::newRow("create") << "create"
                                << "Create senior keys failed";
        QTest::newRow("delete") << "delete"
                                << "Delete senior keys failed";
        QTest::newRow("pick a key") << "pick"
                                    << "Modify senior keys failed";
        QTest::newRow("clear a key") << "clear"
                                     << "Modify senior keys failed";
        QTest::newRow("hold duration") << "hold"
                                       << "Modify senior keys failed";
        QTest::newRow("trigger point") << "trigger"
                                       << "Modify senior keys failed";
    }
    void changesThatCannotBeWritten()
    {
        QFETCH(QString, change);
        QFETCH(QString, notice);
        SeniorStore store;
        seniorKeyInfoStu dks = seniorKey::newRecord(1, seniorKey::kDks);
        seniorKey::setKeyText(dks, 0, "4");
        QVERIFY(store.add(dks));
        QVERIFY(store.add(2, seniorKey::kMt));
        auto dialog = openDialog();
        QVERIFY(dialog);
        // The hold slider belongs to the MT page, so the second row is selected first; the other
        // cases work on the DKS key in the first row.
        if (change == "hold") QTest::mouseClick(rows(dialog).at(1), Qt::LeftButton);
        // The popup is opened while writing still works, so that the failing step is the slider's
        // release and nothing before it.
        QPointer<DStrokeConfigView> popup = change == "trigger" ? openTriggerPoints(dialog) : nullptr;
        const QByteArray before = store.bytes();
        {
            // Writes fail as long as this object lives, and the check after it makes sure of that,
            // or the case would prove nothing. The block ends before the comparisons, so the later
            // pick can be written again.
            FailingWrites full;
            QVERIFY(full.active());
            if (change == "create") child<QPushButton>(dialog, "pushButton_NewCreate")->click();
            if (change == "delete")
                rows(dialog).at(0)->findChild<QPushButton*>("pushButton_DeleteEvent")->click();
            if (change == "pick") pick(dialog, 5);
            if (change == "clear") {
                // Without the hover the right click would be ignored, and the write that is meant
                // to fail would not be tried.
                enter(child(dialog, "toolButton_SeniorKey01"));
                QTest::mouseClick(child(dialog, "toolButton_SeniorKey01"), Qt::RightButton);
            }
            if (change == "hold") releaseAt(child<QSlider>(dialog, "horizontalSlider_HoldDuration"), 25);
            if (change == "trigger") releaseAt(popup->findChild<QSlider*>("horizontalSlider_StrokeView"), 8);
        }
        QCOMPARE(dialog->findChild<CbNotice*>()->text(), notice);
        QCOMPARE(store.bytes(), before);
        // Two rows in every case: a key that could not be created must not appear, and one that
        // could not be deleted must not vanish.
        QCOMPARE(rows(dialog).size(), 2);
        QCOMPARE(child<QLabel>(dialog, "label_EventTotalNum")->text(), QString("2/40"));
        QCOMPARE(rowLabel(rows(dialog).at(0), "label_SeniorKey01"), QString("A"));
        if (change == "trigger") {
            // the popup, the captions and the canvas show the point the file holds
            QVERIFY(popup && popup->isVisible());
            // The slider was moved to 8, so 15 shows that it was put back to the stored point.
            QCOMPARE(popup->findChild<QSlider*>("horizontalSlider_StrokeView")->value(), 15);
            QCOMPARE(popup->findChild<QLabel*>("label_StrokeView")->text(), QString("1.5mm"));
            QCOMPARE(popup->getSeniorKeyInfo().value[seniorKey::kTriggerFirst + 3], 15);
            for (const char* caption : {"label_Stroke01", "label_Stroke04"})
                QVERIFY(child<QLabel>(dialog, caption)->text().contains(">1.5mm</span>"));
            // The canvas has its own copy of the record, so it is checked apart from the captions.
            // Both adjustable points, the first and the last, must be back at 15.
            const seniorKeyInfoStu shown = dialog->findChild<DDksShowWidget*>()->getSeniorKeyInfo();
            QCOMPARE(shown.value[seniorKey::kTriggerFirst], 15);
            QCOMPARE(shown.value[seniorKey::kTriggerFirst + 3], 15);
            popup->close();
        }
        if (change == "hold") {
            // A new MT key holds for 10 ms, which is slider value 1; the 25 set before the failed
            // release must be gone.
            QCOMPARE(child<QSlider>(dialog, "horizontalSlider_HoldDuration")->value(), 1);
            QCOMPARE(child<QLabel>(dialog, "label_HoldDuration")->text(), QString("10ms"));
        } else {
            QCOMPARE(child<QToolButton>(dialog, "toolButton_SeniorKey01")->text(), QString("A"));
            QCOMPARE(seniorKey::keyText(dialog->findChild<DDksShowWidget*>()->getSeniorKeyInfo(), 0),
                     QString("4"));
        }
        // The next change that is written starts from what the file holds.
        if (change != "hold") {
            // A change writes the whole record. If the dialog had kept the refused value of the
            // first slot, this pick for the second slot would save it too, and slot 0 would no
            // longer read "4". The hold case is left out because it shows the MT page.
            child<QToolButton>(dialog, "toolButton_SeniorKey02")->click();
            pick(dialog, 6);
            QCOMPARE(seniorKey::keyText(store.get(1), 0), QString("4"));
            QCOMPARE(seniorKey::keyText(store.get(1), 1), QString("6"));
        }
        delete dialog;
    }

    void singleKeyGoesToTheChosenSlot()
    {
        SeniorStore store;
        QVERIFY(store.add(1, seniorKey::kDks));
        auto dialog = openDialog();
        QVERIFY(dialog);
        child<QToolButton>(dialog, "toolButton_SeniorKey02")->click();
        pick(dialog, 4);
        // Slots are counted from 0 in the record, so the second button is slot 1. Slot 0 must stay
        // empty although its button was the one ticked at the start.
        QCOMPARE(seniorKey::keyText(store.get(1), 1), QString("4"));
        QCOMPARE(seniorKey::keyText(store.get(1), 0), QString());
        QCOMPARE(child<QToolButton>(dialog, "toolButton_SeniorKey02")->text(), QString("A"));
        QCOMPARE(rowLabel(rows(dialog).at(0), "label_SeniorKey02"), QString("A"));
        delete dialog;
    }

    void combinations_data()
    {
        QTest::addColumn<QList<int>>("picks");
        // One text for each pick, compared straight after it, so a wrong step in the middle is
        // caught even when the end result is right.
        QTest::addColumn<QStringList>("buttonTexts");
        QTest::addColumn<QString>("stored");
        // The stored text is the modifier mask, a comma and the key code: left Ctrl 1 plus left
        // Shift 2 makes 3, and A is 4.
        QTest::newRow("two modifiers and A")
            << QList<int>{224, 225, 4} << QStringList{"L_CTRL", "L_CTRL+L_SHIFT", "L_CTRL+L_SHIFT+A"}
            << "3,4";
        // A combination has to start with a modifier, so neither the button nor the store changes.
        QTest::newRow("A first does nothing") << QList<int>{4} << QStringList{""} << "";
        // Two modifiers are the most a combination takes. Ctrl 1 and Alt 4 make 5; the Shift
        // picked third adds nothing, and A still completes the combination.
        QTest::newRow("third modifier ignored")
            << QList<int>{224, 226, 225, 4}
            << QStringList{"L_CTRL", "L_CTRL+L_ALT", "L_CTRL+L_ALT", "L_CTRL+L_ALT+A"} << "5,4";
        // A repeated modifier counts once: the mask stays 1 instead of growing to 2, and the
        // caption does not repeat the name.
        QTest::newRow("same modifier twice")
            << QList<int>{224, 224, 4} << QStringList{"L_CTRL", "L_CTRL", "L_CTRL+A"} << "1,4";
    }
    void combinations()
    {
        QFETCH(QList<int>, picks);
        QFETCH(QStringList, buttonTexts);
        QFETCH(QString, stored);
        SeniorStore store;
        QVERIFY(store.add(1, seniorKey::kDks));
        auto dialog = openDialog();
        QVERIFY(dialog);
        child<QRadioButton>(dialog, "radioButton_CombinationKeys")->click();
        auto* button = child<QToolButton>(dialog, "toolButton_SeniorKey01");
        // The picks share one button and one record, so each continues the combination left by the
        // one before.
        for (int i = 0; i < picks.size(); ++i) {
            pick(dialog, picks[i]);
            QCOMPARE(button->text(), buttonTexts[i]);
        }
        QCOMPARE(seniorKey::keyText(store.get(1), 0), stored);
        delete dialog;
    }

    void rightClickClearsTheHoveredTglKey()
    {
        SeniorStore store;
        seniorKeyInfoStu tgl = seniorKey::newRecord(1, seniorKey::kTgl);
        seniorKey::setKeyText(tgl, 0, "4");
        // Set together with the key text, as in a record whose TGL key has been chosen, so that
        // clearing has a flag to reset.
        tgl.value[seniorKey::kTglKeySet] = 1;
        QVERIFY(store.add(tgl));
        auto dialog = openDialog();
        QVERIFY(dialog);
        auto* button = child<QToolButton>(dialog, "toolButton_TglKey");
        QCOMPARE(button->text(), QString("A"));
        QTest::mouseClick(button, Qt::RightButton);  // not hovered: nothing
        QCOMPARE(seniorKey::keyText(store.get(1), 0), QString("4"));
        // From here the same right click counts, because the button now takes the pointer to be
        // over it.
        enter(button);
        QTest::mouseClick(button, Qt::RightButton);
        QCOMPARE(seniorKey::keyText(store.get(1), 0), QString());
        // The flag goes back to 0 along with the text; a set flag without a key would leave the
        // record at odds with itself.
        QCOMPARE(store.get(1).value[seniorKey::kTglKeySet], 0);
        QCOMPARE(button->text(), QString());
        QCOMPARE(rowLabel(rows(dialog).at(0), "label_SeniorKey01"), QString());
        delete dialog;
    }

    void holdDuration()
    {
        SeniorStore store;
        seniorKeyInfoStu mt = seniorKey::newRecord(1, seniorKey::kMt);
        mt.value[seniorKey::kValueTime] = 15;  // not a multiple of 10: written by someone else
        QVERIFY(store.add(mt));
        auto dialog = openDialog();
        QVERIFY(dialog);
        auto* slider = child<QSlider>(dialog, "horizontalSlider_HoldDuration");
        auto* label = child<QLabel>(dialog, "label_HoldDuration");
        // The slider moves in steps of 10 ms and 15 / 10 is cut to 1, while the label keeps the
        // exact 15. Opening the dialog must not round the stored value.
        QCOMPARE(slider->value(), 1);
        QCOMPARE(label->text(), QString("15ms"));
        slider->setValue(25);
        QCOMPARE(label->text(), QString("250ms"));
        // Moving the slider changes the label alone, so a drag does not write the file at each
        // step.
        QCOMPARE(store.get(1).value[seniorKey::kValueTime], 15);
        // Now the 25 is stored, as 25 * 10 = 250 ms.
        releaseAt(slider, 25);
        QCOMPARE(store.get(1).value[seniorKey::kValueTime], 250);
        delete dialog;
    }

    void triggerPointPopup()
    {
        SeniorStore store;
        QVERIFY(store.add(1, seniorKey::kDks));
        auto dialog = openDialog();
        QVERIFY(dialog);
        // Opened from the last caption here; both links lead to the same popup and the same shared
        // trigger point.
        auto* popup = openTriggerPoints(dialog, "label_Stroke04");
        QVERIFY(popup && popup->isVisible());
        // Limited to direct children, so that just the dim lying over this dialog is found.
        QWidget* overlay = dialog->findChild<QWidget*>("dialogDim", Qt::FindDirectChildrenOnly);
        QVERIFY(overlay && overlay->isVisible());
        auto* slider = popup->findChild<QSlider*>("horizontalSlider_StrokeView");
        QCOMPARE(slider->value(), 15);
        QCOMPARE(popup->findChild<QLabel*>("label_StrokeView")->text(), QString("1.5mm"));
        // Tenths of a millimetre: 1 to 36 is 0.1mm to 3.6mm.
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 36);

        releaseAt(slider, 8);
        const seniorKeyInfoStu stored = store.get(1);
        // One slider sets the first and the last point together, 8 each, and the middle two stay
        // at 36.
        QCOMPARE((QList<int>{stored.value[16], stored.value[17], stored.value[18], stored.value[19]}),
                 (QList<int>{8, 36, 36, 8}));
        QVERIFY(child<QLabel>(dialog, "label_Stroke01")->text().contains(">0.8mm</span>"));
        QCOMPARE(child<QLabel>(dialog, "label_Stroke02")->text(), QString("3.6mm"));
        QCOMPARE(child<QLabel>(dialog, "label_Stroke03")->text(), QString("3.6mm"));
        QVERIFY(child<QLabel>(dialog, "label_Stroke04")->text().contains(">0.8mm</span>"));

        // a release at the same value stores again
        seniorKeyInfoStu changed = store.get(1);
        // The file is changed behind the dialog's back while the slider still stands at 8. Setting
        // 8 again is no change of value, so a store that hung on the value-changed signal would
        // leave the 30 in place.
        changed.value[16] = changed.value[19] = 30;
        QVERIFY(store.modify(changed));
        releaseAt(slider, 8);
        QCOMPARE(store.get(1).value[16], 8);

        // a record deleted underneath: the store refuses, the dialog keeps its captions
        QVERIFY(store.remove(1, seniorKey::kDks));
        releaseAt(slider, 20);
        QVERIFY(child<QLabel>(dialog, "label_Stroke01")->text().contains(">0.8mm</span>"));

        // Closing hides the overlay at once but deletes the popup later, so the first is checked
        // directly and the second is waited for through a guarded pointer.
        QPointer<DStrokeConfigView> gone = popup;
        popup->findChild<QPushButton*>("pushButton_Close")->click();
        QVERIFY(!overlay->isVisible());
        QTRY_VERIFY(!gone);
        delete dialog;
    }

    // In a right-to-left layout the handle is drawn from the right: it is grabbed where it is drawn,
    // and a drag of it is stored like any other.
    void triggerPointDraggedRightToLeft()
    {
        // The destructor puts the direction back even when a failed check leaves the test early;
        // otherwise the tests after this one would run mirrored. It stands before the dialog so
        // that the dialog and popup are built right to left.
        struct RightToLeft {
            RightToLeft() { QApplication::setLayoutDirection(Qt::RightToLeft); }
            ~RightToLeft() { QApplication::setLayoutDirection(Qt::LeftToRight); }
        } arabic;
        SeniorStore store;
        QVERIFY(store.add(1, seniorKey::kDks));
        auto dialog = openDialog();
        QVERIFY(dialog);
        auto* popup = openTriggerPoints(dialog);
        // The slider needs its final size before the place of its handle can be worked out, so the
        // popup must really be on screen.
        QVERIFY(popup && QTest::qWaitForWindowExposed(popup));
        auto* slider = popup->findChild<QSlider*>("horizontalSlider_StrokeView");
        QVERIFY(slider->isRightToLeft());
        // The slider's own option is not accessible from outside, so one is filled in by hand with
        // the same values. The style then tells where it draws the handle.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = slider->value();
        option.upsideDown = true;  // as the slider draws itself right to left
        // initFrom copied the right-to-left direction. The flag above already mirrors the slider,
        // and mirroring by direction as well would turn it back.
        option.direction = Qt::LeftToRight;
        option.subControls = QStyle::SC_SliderHandle;
        const QPoint handle =
            slider->style()
                ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
                .center();
        // A quarter of the slider's width to the left of the handle. Values grow to the left here,
        // so the point has to end up deeper than 15.
        const QPoint deeper = handle - QPoint(slider->width() / 4, 0);  // towards the maximum, on the left
        QTest::mousePress(slider, Qt::LeftButton, {}, handle);
        // Built by hand to carry the left button as held: a move has no button of its own, hence
        // NoButton, and the held ones go in the next argument.
        QMouseEvent drag(QEvent::MouseMove, deeper, slider->mapToGlobal(deeper), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(slider, &drag);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, deeper);
        QVERIFY(slider->value() > 15);
        // Compared with the slider, not with a number, because how far the handle gets depends on
        // the style and the width.
        QCOMPARE(store.get(1).value[seniorKey::kTriggerFirst], slider->value());
        QVERIFY(child<QLabel>(dialog, "label_Stroke01")
                    ->text()
                    .contains(">" + seniorKey::travelText(slider->value()) + "</span>"));
        delete dialog;
    }

    // The window manager's close and Esc close the popup alone, as its close button does.
    void popupClosedAnyWayHidesTheOverlay_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("window manager") << false;
        QTest::newRow("Esc") << true;
    }
    void popupClosedAnyWayHidesTheOverlay()
    {
        QFETCH(bool, escape);
        SeniorStore store;
        QVERIFY(store.add(1, seniorKey::kDks));
        auto dialog = openDialog();
        QVERIFY(dialog);
        // Watches the dialog, since an Esc meant for the popup could also reach the dialog and
        // close it.
        QSignalSpy dialogClosed(dialog.data(), &DSeniorKeysPage::sigSeniorKeysPageClose);
        emit child<QLabel>(dialog, "label_Stroke01")->linkActivated("x");
        auto* popup = dialog->findChild<DStrokeConfigView*>();
        QVERIFY(popup);
        // Guarded, because closing the popup may either hide the dim or delete it; the check below
        // accepts both.
        QPointer<QWidget> overlay = dialog->findChild<QWidget*>("dialogDim", Qt::FindDirectChildrenOnly);
        QSignalSpy closed(popup, &DStrokeConfigView::sigTheStrokeConfigViewClose);
        // Esc goes to the slider and not to the popup, as when the slider has the focus, so it has
        // to make its way up to the popup.
        if (escape)
            QTest::keyClick(popup->findChild<QSlider*>("horizontalSlider_StrokeView"), Qt::Key_Escape);
        else
            popup->close();
        // One report for one close: the dialog takes down the overlay on this signal.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!overlay || !overlay->isVisible());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialogClosed.count(), 0);
        // opened again: a dim comes with the new popup, the old one went with its popup
        emit child<QLabel>(dialog, "label_Stroke01")->linkActivated("x");
        // The closed popup may still be waiting for its deletion, so the count is tried until one
        // remains. A dim left behind each time would show up in the next count.
        QTRY_COMPARE(dialog->findChildren<DStrokeConfigView*>().size(), 1);
        QTRY_COMPARE(dialog->findChildren<QWidget*>("dialogDim", Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY(dialog->findChild<QWidget*>("dialogDim", Qt::FindDirectChildrenOnly)->isVisible());
        delete dialog;
    }

    void listChangedOnlyAfterCreateOrDelete_data()
    {
        // Counts the list-changed notices sent when the dialog closes. Modifying a key leaves the
        // list as it was, so it needs none.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("notices");
        QTest::newRow("modify only") << "modify" << 0;
        QTest::newRow("create") << "create" << 1;
        QTest::newRow("delete") << "delete" << 1;
        // Two changes, one notice: the dialog remembers that the list changed, not how often.
        QTest::newRow("create and delete") << "both" << 1;
    }
    void listChangedOnlyAfterCreateOrDelete()
    {
        QFETCH(QString, action);
        QFETCH(int, notices);
        SeniorStore store;
        QVERIFY(store.add(1, seniorKey::kDks));
        auto dialog = openDialog();
        QVERIFY(dialog);
        QSignalSpy changed(DDataManager::instance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
        if (action == "modify") pick(dialog, 5);
        if (action == "create" || action == "both")
            child<QPushButton>(dialog, "pushButton_NewCreate")->click();
        if (action == "delete" || action == "both")
            rows(dialog).at(0)->findChild<QPushButton*>("pushButton_DeleteEvent")->click();
        // Nothing is sent while the dialog is open, even after a create or delete; the notice
        // waits for the close.
        QCOMPARE(changed.count(), 0);
        dialog->close();
        QCOMPARE(changed.count(), notices);
        // The dialog deletes itself after closing, once the event loop gets to it, so this test
        // has no delete of its own.
        QTRY_VERIFY(!dialog);
    }

    void everyWayOfClosingReportsOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window manager") << "close";
    }
    void everyWayOfClosingReportsOnce()
    {
        QFETCH(QString, how);
        SeniorStore store;
        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Set again now that the main window is up, so the dialog it opens works on the scratch
        // file whatever path was set while the window started.
        DDataManager::instance()->setSeniorKeyXmlPath(store.path);
        window.onShowSeniorKeysPage();
        QPointer<DSeniorKeysPage> dialog = window.findChild<DSeniorKeysPage*>();
        QVERIFY(dialog && dialog->isVisible());
        // The window may have several dims as direct children; the last one is taken as the one
        // for this dialog. It is guarded because closing may delete it.
        QPointer<QWidget> overlay =
            window.findChildren<QWidget*>("dialogDim", Qt::FindDirectChildrenOnly).last();
        QVERIFY(overlay->isVisible());
        QSignalSpy closed(dialog.data(), &DSeniorKeysPage::sigSeniorKeysPageClose);
        QSignalSpy changed(DDataManager::instance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
        // Create does nothing before the list is loaded, and without a created key no list-changed
        // notice would be due at the close.
        QTRY_VERIFY(dialog->findChild<DAllKeysShowPage*>());
        child<QPushButton>(dialog, "pushButton_NewCreate")->click();
        // Three separate routes into closing, and the checks below are the same for each: one
        // close report, one list-changed notice, and no overlay left over the main window.
        if (how == "button")
            child<QPushButton>(dialog, "pushButton_Close")->click();
        else if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!overlay || !overlay->isVisible());
        QTRY_VERIFY(!dialog);
        // Counted once more after the dialog is gone, since its destruction could report the close
        // a second time.
        QCOMPARE(closed.count(), 1);
    }
};

// Provides main with a QApplication, which the widgets need, and runs the private slots as tests.
// The class with Q_OBJECT is declared in this source file, so the moc output is included after it.
QTEST_MAIN(TestSeniorDialog)
#include "test_senior_dialog.moc"
