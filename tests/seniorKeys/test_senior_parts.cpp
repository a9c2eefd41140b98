// The pieces of the senior-keys dialog on their own: the record helpers, the compiled-in key list and
// its picker, the list row, and the DKS canvas (clicks, drags and the removal of holds).
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cjson/cJSON.h>

#include <memory>

#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/seniorKeyRecord.h"

using Line = DDksShowWidget::Line;
// Registers the row type with Qt's metatype system so that it can be a test column:
// addColumn<Line> and QFETCH store it in a QVariant. The macro must stay at global scope, outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(Line)

namespace {

// The leading ":/" makes this a Qt resource path, so the list is read from the binary itself and
// the tests need no file on disk.
const QString kKeyList = QStringLiteral(":/images/configDir/AllKeysInfo.config");

// A deliberately tiny key map. Codes absent from it, such as 999, exercise the unknown-key path of
// the list row.
QMap<int, QString> smallKeyMap()
{
    return {{4, "A"}, {5, "B"}, {41, "Esc"}};
}

// Builds the event by hand and delivers it synchronously, so the widget need not be shown and its
// state can be checked on the next line. Qt keeps two button arguments apart: the one that caused
// the event, and those held down after it. The four wrappers below differ just in that pair.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
void hover(QWidget* w, QPoint pos)
{
    // No button caused the move and none is held, which is what separates a hover from a drag.
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}
void press(QWidget* w, QPoint pos)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
void dragMove(QWidget* w, QPoint pos)
{
    // A move has no causing button even during a drag; the held left button in the last argument
    // is what marks it as one.
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}
void release(QWidget* w, QPoint pos)
{
    // On release the left button is the cause but is no longer held, hence NoButton as the last
    // argument.
    sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// 400 × 200 canvas: cells 100 × 50, points at x 20 + 100·column, y 15 + 50·row.
QPoint point(int column, int row)
{
    // For example, column 1 of row 2 gives (120, 115). Tests that use this must size the canvas to
    // 400 × 200, or the clicks miss their points.
    return {20 + 100 * column, 15 + 50 * row};
}

// The first 16 values of a record form a 4 × 4 grid stored row by row, so row 3 fills value[12] to
// value[15]. The other rows keep the zeros that newRecord gives them.
seniorKeyInfoStu dksWithRow(int row, const Line& values)
{
    seniorKeyInfoStu r = seniorKey::newRecord(1, seniorKey::kDks);
    for (int j = 0; j < 4; ++j) r.value[4 * row + j] = values[j];
    return r;
}

// Reads a row back through the public getter with the same 4 * row + column indexing as
// dksWithRow, so the tests see what the canvas would hand to its owner.
Line rowOf(const DDksShowWidget& canvas, int row)
{
    const seniorKeyInfoStu r = canvas.getSeniorKeyInfo();
    return {r.value[4 * row], r.value[4 * row + 1], r.value[4 * row + 2], r.value[4 * row + 3]};
}

}  // namespace

// Each test builds its own widgets and records, so the tests share no state and can run singly or
// in any order. Where a slot name ends in _data, QtTest runs it first and then calls the slot of
// the same name once per row. A failed QVERIFY or QCOMPARE returns from the test function at once,
// so earlier checks guard later dereferences.
class TestSeniorParts : public QObject {
    Q_OBJECT

private slots:
    // ---- record ----------------------------------------------------------------------------------

    void newRecordTakesNextIndexAndTypeName_data()
    {
        // The next index is one above the highest stored, not the first free one: 1, 2, 5 gives 6,
        // leaving 3 and 4 unused. The MT row passes the list unsorted, so taking the last element
        // plus one would yield 3 and fail.
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty store") << QList<int>{} << 1 << 1 << "DKS1";
        QTest::newRow("gap kept, DKS") << QList<int>{1, 2, 5} << 1 << 6 << "DKS6";
        QTest::newRow("gap kept, MT") << QList<int>{5, 1, 2} << 2 << 6 << "MT6";
        QTest::newRow("gap kept, TGL") << QList<int>{1, 2, 5} << 3 << 6 << "TGL6";
    }
    void newRecordTakesNextIndexAndTypeName()
    {
        QFETCH(QList<int>, stored);
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(QString, name);
        const seniorKeyInfoStu r = seniorKey::newRecord(seniorKey::nextIndex(stored), type);
        QCOMPARE(r.index, index);
        QCOMPARE(r.type, type);
        QCOMPARE(seniorKey::recordName(r), name);
    }

    void newRecordDefaults()
    {
        const seniorKeyInfoStu r = seniorKey::newRecord(3, seniorKey::kMt);
        // A fresh record has no key in any of its four slots, and the loop after this one expects
        // its whole 4 × 4 action grid to be zero.
        for (int slot = 0; slot < 4; ++slot) QVERIFY(seniorKey::keyText(r, slot).isEmpty());
        for (int i = 0; i < 16; ++i) QCOMPARE(r.value[i], 0);
        // The four values right after the grid are travel depths in tenths of a millimetre: 15 is
        // displayed as "1.5mm" by travelText below.
        QCOMPARE((QList<int>{r.value[16], r.value[17], r.value[18], r.value[19]}),
                 (QList<int>{15, 36, 36, 15}));
        QCOMPARE(r.value[seniorKey::kValueTime], 10);
        QCOMPARE(r.value[seniorKey::kTglKeySet], 0);
        QCOMPARE(seniorKey::travelText(15), QString("1.5mm"));
    }

    void keyTextIsCutToItsField()
    {
        seniorKeyInfoStu r = seniorKey::newRecord(1, seniorKey::kDks);
        // 19 characters go in and the first 15 come back: overlong text is shortened silently, not
        // rejected.
        seniorKey::setKeyText(r, 3, "1234567890123456789");
        QCOMPARE(seniorKey::keyText(r, 3), QString("123456789012345"));
        QVERIFY(seniorKey::keyText(r, 2).isEmpty());  // the neighbour is untouched
    }

    // ---- compiled-in key list --------------------------------------------------------------------

    void keyListFileHasItsLayout()
    {
        QFile file(kKeyList);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.count('\n') > 100);
        // Equal counts mean that no line feed stands without a carriage return before it. A
        // checkout or editor that converts line endings would fail here.
        QCOMPARE(text.count("\r\n"), text.count('\n'));  // CRLF throughout
        // Plain char may be signed, and a byte above 127 would then be negative and pass the
        // comparison; the cast prevents that.
        for (char c : text) QVERIFY(static_cast<unsigned char>(c) < 128);

        // cJSON_Delete as the deleter frees the tree even when a failing check leaves the function
        // early.
        std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(text.constData()), &cJSON_Delete);
        QVERIFY(root);
        QStringList members;
        // cJSON keeps members in file order, so walking the sibling chain checks order as well as
        // presence. It also establishes that the rows looked up below exist, before array->child
        // is dereferenced.
        for (const cJSON* m = root->child; m; m = m->next) members << m->string;
        QCOMPARE(members, (QStringList{"Keyboard", "EveryKeyInfo_Row00", "EveryKeyInfo_Row01",
                                       "EveryKeyInfo_Row02", "EveryKeyInfo_Row03", "EveryKeyInfo_Row04",
                                       "EveryKeyInfo_Row05", "EveryKeyInfo_Row06", "EveryKeyInfo_Row07"}));
        // Expected number of keys per row. Rows 01 to 03 hold 7 + 46 + 58 = 111 keys, which is
        // also the size the picker test expects of the key map.
        const QList<int> sizes = {18, 7, 46, 58, 0, 0, 0, 6};
        QSet<int> codes;
        for (int row = 0; row < 8; ++row) {
            const cJSON* array =
                cJSON_GetObjectItem(root.get(), qPrintable(QString("EveryKeyInfo_Row0%1").arg(row)));
            QCOMPARE(cJSON_GetArraySize(array), sizes[row]);
            for (const cJSON* key = array->child; key; key = key->next) {
                QStringList order;
                for (const cJSON* m = key->child; m; m = m->next) order << m->string;
                // keyFlags is optional: dropping it lets elements with and without it pass the
                // same comparison, while the remaining seven members must appear in exactly this
                // order.
                order.removeAll("keyFlags");
                QCOMPARE(order,
                         (QStringList{"PosX", "PosY", "Width", "Height", "Dec", "qtDec", "Character"}));
                // Codes must be unique across these three rows because the picker's map is keyed
                // by code: a duplicate would overwrite an entry and leave fewer than 111. The
                // other rows are exempt from this check.
                if (row >= 1 && row <= 3) {
                    const int dec = cJSON_GetObjectItem(key, "Dec")->valueint;
                    QVERIFY2(!codes.contains(dec), qPrintable(QString::number(dec)));
                    codes.insert(dec);
                }
            }
        }
        // The two quote keys as the picker must read them.
        QVERIFY(text.contains("\"Dec\": 49, \"qtDec\": 220, \"Character\": \"\\\"|\""));
        QVERIFY(text.contains("\"Dec\": 52, \"qtDec\": 222, \"Character\": \"\\\"\""));
    }

    // ---- picker ----------------------------------------------------------------------------------

    void pickerBuildsThreeSectionsAndMap()
    {
        DAllKeysShowPage page;
        const char* sections[3] = {"widget_KeyCombination", "widget_NormalKeys", "widget_SpecialKeys"};
        const int expected[3] = {7, 46, 58};
        // The search starts at each section widget, so a button placed in the wrong section fails
        // even if the total is right.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.findChild<QWidget*>(sections[i])->findChildren<DAllKeysItemKey*>().size(),
                     expected[i]);
        const QMap<int, QString> map = page.getAllKeysMap();
        QCOMPARE(map.size(), 111);
        // The labels of codes 49 and 52 are not the Character texts checked in the file, which are
        // "| and a lone double quote. Code that looks up key names must expect the map's form.
        QCOMPARE(map.value(49), QString("\\|"));
        QCOMPARE(map.value(52), QString("' \""));
        QCOMPARE(map.value(42), QString("Back"));  // row 03's Back, not the browser key
        QVERIFY(!map.contains(401) && !map.contains(502));
    }

    void pickerReportsClicks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("letter") << 4 << "A";
        QTest::newRow("modifier") << 224 << "L_Ctrl";
        QTest::newRow("keypad zero") << 98 << "0";
        QTest::newRow("backslash key") << 49 << "\\|";
        QTest::newRow("quote key") << 52 << "' \"";
    }
    void pickerReportsClicks()
    {
        QFETCH(int, code);
        QFETCH(QString, label);
        DAllKeysShowPage page;
        QSignalSpy clicked(&page, &DAllKeysShowPage::sigKeyListClicked);
        DAllKeysItemKey* button = nullptr;
        // Finds the button by its code, since labels can repeat: the keypad zero and the digit key
        // may both read "0". The QVERIFY after the loop stops the test before a null button is
        // used.
        for (DAllKeysItemKey* b : page.findChildren<DAllKeysItemKey*>())
            if (b->getKeyDec() == code) button = b;
        QVERIFY(button);
        QCOMPARE(button->text(), label);
        button->click();
        // A second click on the same key must emit again, so the picker may not suppress repeats
        // or treat the button as already chosen.
        button->click();  // every click is reported
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(0).toInt(), code);
        QCOMPARE(clicked.at(0).at(1).toString(), label);
    }

    void pickerWithBrokenOrMissingList()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath("broken.config");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The text stops in the middle of an object, so parsing fails as a whole. The page must
        // then come up with no buttons and an empty map, not with the part read so far.
        f.write("{ \"EveryKeyInfo_Row01\": [ { \"Dec\": 4, ");
        f.close();
        DAllKeysShowPage brokenPage(nullptr, broken);
        QVERIFY(brokenPage.findChildren<DAllKeysItemKey*>().isEmpty());
        QVERIFY(brokenPage.getAllKeysMap().isEmpty());

        // Must come before the page is constructed, since the message is printed during
        // construction. QtTest compares the text exactly and fails the test if the message does
        // not appear, so rewording it in the page breaks this test.
        QTest::ignoreMessage(
            QtDebugMsg, "------------------------ loadKeyboardInfo => fp == NULL -------------------------");
        DAllKeysShowPage missing(nullptr, dir.filePath("absent.config"));
        QVERIFY(missing.findChildren<DAllKeysItemKey*>().isEmpty());
    }

    void pickerSkipsIncompleteElements()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("partial.config");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Of the four elements, one lacks Dec and one lacks Character; both are skipped and their
        // neighbours still load. Row02 is missing altogether, which must not stop Row03 from being
        // read.
        f.write(R"({"EveryKeyInfo_Row01": [{"Dec": 224, "Character": "L_Ctrl"}, {"Character": "X"}],
                   "EveryKeyInfo_Row03": [{"Dec": 41}, {"Dec": 58, "Character": "F1"}]})");
        f.close();
        DAllKeysShowPage page(nullptr, path);
        QCOMPARE(page.getAllKeysMap(), (QMap<int, QString>{{224, "L_Ctrl"}, {58, "F1"}}));
        QCOMPARE(page.findChildren<DAllKeysItemKey*>().size(), 2);
    }

    // ---- list row --------------------------------------------------------------------------------

    void rowFormatsKeyTexts_data()
    {
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<bool>("withMap");
        QTest::addColumn<QString>("shown");
        // A text is either a bare key code or "modifiers,key", where the modifiers are a bit mask.
        // In "3,4" the mask 3 is 1 + 2, L_CTRL and L_SHIFT, and key 4 is A. Bit 128 is R_WIN, and
        // 256 lies beyond the eight known bits. An unknown key is left out together with its plus
        // sign.
        QTest::newRow("single") << "4" << true << "A";
        QTest::newRow("combination") << "3,4" << true << "L_CTRL+L_SHIFT+A";
        QTest::newRow("no modifiers") << "0,4" << true << "A";
        QTest::newRow("right win") << "128,41" << true << "R_WIN+Esc";
        QTest::newRow("unknown key") << "3,999" << true << "L_CTRL+L_SHIFT";
        QTest::newRow("bit 8 ignored") << "256,4" << true << "A";
        QTest::newRow("empty") << "" << true << "";
        // Modifier names are built into the row while key names come from the map, so without a
        // map a combination still shows its modifiers and a single key shows nothing.
        QTest::newRow("no map: single") << "4" << false << "";
        QTest::newRow("no map: combination") << "3,4" << false << "L_CTRL+L_SHIFT";
    }
    void rowFormatsKeyTexts()
    {
        QFETCH(QString, keyText);
        QFETCH(bool, withMap);
        QFETCH(QString, shown);
        DSeniorKeyEventListItem row;
        if (withMap) row.setKeyNameMap(smallKeyMap());
        QCOMPARE(row.formatKeyName(keyText), shown);
    }

    void rowShowsKeysByType()
    {
        DSeniorKeyEventListItem row;
        row.setKeyNameMap(smallKeyMap());
        // Labels count from 1 but record slots from 0: slot 2 is shown in label_SeniorKey03.
        auto label = [&](int i) { return row.findChild<QLabel*>(QString("label_SeniorKey0%1").arg(i)); };

        seniorKeyInfoStu mt = seniorKey::newRecord(2, seniorKey::kMt);
        seniorKey::setKeyText(mt, 0, "4");
        seniorKey::setKeyText(mt, 1, "1,5");
        row.setSeniorKeyInfo(mt);
        QCOMPARE(row.findChild<QLabel*>("label_Type")->text(), QString("MT2"));
        QCOMPARE(label(1)->text(), QString("A"));
        QCOMPARE(label(2)->text(), QString("L_CTRL+B"));
        // isHidden reports whether the label itself was hidden. isVisible would be no use here, as
        // the row is never shown and it would be false for all labels.
        QVERIFY(label(3)->isHidden() && label(4)->isHidden());

        seniorKeyInfoStu dks = seniorKey::newRecord(3, seniorKey::kDks);
        seniorKey::setKeyText(dks, 2, "3,4");
        row.setSeniorKeyInfo(dks);
        // The same row object showed an MT record just before, with labels 3 and 4 hidden. Setting
        // a new record must therefore show labels again, not just hide the surplus ones.
        for (int i = 1; i <= 4; ++i) QVERIFY(!label(i)->isHidden());
        QCOMPARE(label(3)->text(), QString("L_CTRL+L_SHIFT+A"));

        seniorKeyInfoStu tgl = seniorKey::newRecord(4, seniorKey::kTgl);
        seniorKey::setKeyText(tgl, 0, "4");
        row.setSeniorKeyInfo(tgl);  // key text present, flag not set: nothing shown
        QCOMPARE(label(1)->text(), QString());
        QVERIFY(label(2)->isHidden());
        // For TGL the key text alone is not enough: the kTglKeySet value decides whether it is
        // displayed. Code that stores a TGL key must set both.
        tgl.value[seniorKey::kTglKeySet] = 1;
        row.setSeniorKeyInfo(tgl);
        QCOMPARE(label(1)->text(), QString("A"));
    }

    void rowReportsClicksAndDelete()
    {
        DSeniorKeyEventListItem row;
        row.setSeniorKeyInfo(seniorKey::newRecord(7, seniorKey::kTgl));
        row.resize(413, 45);
        QSignalSpy clicked(&row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick);
        QSignalSpy deleted(&row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem);
        // The right button is used on purpose: the row reports a press of either kind, and does so
        // on press, without waiting for the release.
        QTest::mousePress(&row, Qt::RightButton, Qt::NoModifier, QPoint(200, 20));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 7);
        QTest::mouseClick(row.findChild<QPushButton*>("pushButton_DeleteEvent"), Qt::LeftButton);
        // Still 1: the delete button consumes its own click, so deleting a row does not also
        // select it. The delete signal carries the type first and then the index, while the row's
        // click signal starts with the index.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.at(0).at(0).toInt(), int(seniorKey::kTgl));
        QCOMPARE(deleted.at(0).at(1).toInt(), 7);
    }

    // ---- DKS canvas ------------------------------------------------------------------------------

    void canvasTogglesAPointAtOnce_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("row 2, column 1") << 1 << 2;
        QTest::newRow("first point") << 0 << 0;
        QTest::newRow("last point") << 3 << 3;
        QTest::newRow("row 1, column 2") << 2 << 1;
    }
    void canvasTogglesAPointAtOnce()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        DDksShowWidget canvas;
        canvas.resize(400, 200);
        canvas.setCanvasSize(400, 200);
        canvas.setSeniorKeyInfo(seniorKey::newRecord(1, seniorKey::kDks));
        QSignalSpy updated(&canvas, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        // The offset (-3, 4) is 5 pixels from the centre. For row 2, column 1 the pointer is at
        // (117, 119) and the value that flips is value[4 * 2 + 1], that is value[9].
        const QPoint p = point(column, row) + QPoint(-3, 4);  // within 8 pixels of the point
        hover(&canvas, p);
        press(&canvas, p);
        QCOMPARE(canvas.getSeniorKeyInfo().value[4 * row + column], 1);
        // Checked before the release: toggling a point commits on press, unlike drags and hold
        // removals, which commit on release.
        QCOMPARE(updated.count(), 1);
        release(&canvas, p);
        // No hover precedes this press, so the canvas must keep or work out its target without a
        // fresh move event.
        press(&canvas, p);
        release(&canvas, p);
        QCOMPARE(canvas.getSeniorKeyInfo().value[4 * row + column], 0);
        QCOMPARE(updated.count(), 2);
        // 8 pixels away is off the point
        press(&canvas, point(column, row) + QPoint(8, 0));
        release(&canvas, point(column, row) + QPoint(8, 0));
        QCOMPARE(updated.count(), 2);
    }

    void canvasIgnoresPressesWithoutRecordAndMovesNeverEmit()
    {
        DDksShowWidget canvas;
        canvas.resize(400, 200);
        canvas.setCanvasSize(400, 200);
        QSignalSpy updated(&canvas, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        press(&canvas, point(1, 1));
        release(&canvas, point(1, 1));
        QCOMPARE(updated.count(), 0);
        // value[5] is row 1, column 1, the point just pressed. Until a record has been set, a
        // press must neither change the grid nor emit.
        QCOMPARE(canvas.getSeniorKeyInfo().value[5], 0);

        canvas.setSeniorKeyInfo(dksWithRow(0, {1, 2, 2, 0}));
        // Sweeps the whole width of row 0 in steps of 3 pixels, across a single action, a hold and
        // empty cells. Hovering may change what is highlighted but must not emit an update.
        for (int x = 0; x < 400; x += 3) hover(&canvas, QPoint(x, 15));
        QCOMPARE(updated.count(), 0);
    }

    // A drag from the handle of the single action at column k of row 0 through the given pointer x
    // positions (a press on the handle, moves with the button held, release at the last one).
    void canvasDragsHolds_data()
    {
        QTest::addColumn<Line>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<Line>("after");
        QList<int> steadyOneAndHalf, steadyToEnd, backToStart, oneCell;
        // In these rows 1 is a single action and 2 a cell covered by a hold, which reaches from
        // its point to the next one. A 3 also starts a hold, but one that directly follows another
        // hold, so that the two stay distinguishable: {2, 2, 0, 0} is one hold of two cells, {2,
        // 3, 0, 0} two holds of one cell each.
        for (int x = 28; x <= 172; x += 4) steadyOneAndHalf << x;  // bar 158 wide
        // The last pointer x is 328, past point 3 at x 320. The hold then covers columns 0 to 2,
        // and column 3 stays 0 because no cell follows its point.
        for (int x = 28; x <= 330; x += 4) steadyToEnd << x;
        backToStart = steadyOneAndHalf;
        for (int x = 170; x >= 50; x -= 4) backToStart << x;
        for (int x = 128; x <= 226; x += 4) oneCell << x;
        QTest::newRow("one and a half cells")
            << Line{1, 0, 0, 0} << 0 << steadyOneAndHalf << Line{2, 2, 0, 0};
        QTest::newRow("to the end") << Line{1, 0, 0, 0} << 0 << steadyToEnd << Line{2, 2, 2, 0};
        QTest::newRow("after a hold: new hold") << Line{2, 1, 0, 0} << 1 << oneCell << Line{2, 3, 0, 0};
        // The pointer travels to the far end, but the action in column 1 is in the way, so the
        // hold stops after one cell and the neighbour is left alone.
        QTest::newRow("neighbour limits to a cell")
            << Line{1, 1, 0, 0} << 0 << steadyToEnd << Line{2, 1, 0, 0};
        // Column 1 already starts a hold. Once column 0 becomes a hold too, the two touch, so the
        // 2 in column 1 must turn into 3 or they would read as one long hold.
        QTest::newRow("touching hold starts anew")
            << Line{1, 2, 0, 0} << 0 << steadyToEnd << Line{2, 3, 0, 0};
        QTest::newRow("dragged back to a single") << Line{1, 0, 0, 0} << 0 << backToStart << Line{1, 0, 0, 0};
        QTest::newRow("left of the press point")
            << Line{1, 0, 0, 0} << 0 << QList<int>{10, 5} << Line{1, 0, 0, 0};
        // The fast cases jump across several cells in one move event. The result must follow from
        // the current pointer position, not from having passed each cell, and cells filled by an
        // earlier move must be cleared when the bar shrinks.
        QTest::newRow("fast: one move to the end")
            << Line{1, 0, 0, 0} << 0 << QList<int>{330} << Line{2, 2, 2, 0};
        QTest::newRow("fast: three cells back under T")
            << Line{1, 0, 0, 0} << 0 << (steadyToEnd + QList<int>{40}) << Line{1, 0, 0, 0};
        QTest::newRow("fast: three cells to two")
            << Line{1, 0, 0, 0} << 0 << QList<int>{330, 175} << Line{2, 2, 0, 0};
        QTest::newRow("fast: past the press point")
            << Line{1, 0, 0, 0} << 0 << QList<int>{330, 5} << Line{1, 0, 0, 0};
    }
    void canvasDragsHolds()
    {
        QFETCH(Line, before);
        QFETCH(int, column);
        QFETCH(QList<int>, moves);
        QFETCH(Line, after);
        DDksShowWidget canvas;
        canvas.resize(400, 200);
        canvas.setCanvasSize(400, 200);
        canvas.setSeniorKeyInfo(dksWithRow(0, before));
        QSignalSpy updated(&canvas, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        // The handle sits 6 pixels to the right of the single action's centre. Pressing there
        // starts a drag and does not toggle the point off, as a press at (-3, 4) from the centre
        // does.
        const QPoint handle = point(column, 0) + QPoint(6, 0);
        hover(&canvas, handle);
        press(&canvas, handle);
        for (int x : moves) dragMove(&canvas, QPoint(x, 15));
        QCOMPARE(updated.count(), 0);  // nothing is committed before the release
        release(&canvas, QPoint(moves.last(), 15));
        QCOMPARE(rowOf(canvas, 0), after);
        // one commit per release at most, and one whenever the row changed
        QVERIFY(updated.count() <= 1);
        // When the row ends as it began, both zero and one update are accepted; a changed row
        // needs exactly one.
        if (before != after) QCOMPARE(updated.count(), 1);
    }

    void canvasPressedOnAHoldDoesNotArmAHandle()
    {
        // Button held on a hold, then moved onto the edge of a single action in another row: the
        // removal goes through and no drag starts there.
        DDksShowWidget canvas;
        canvas.resize(400, 200);
        canvas.setCanvasSize(400, 200);
        seniorKeyInfoStu r = dksWithRow(0, {2, 2, 2, 0});
        r.value[4] = 1;  // row 1, column 0: single action
        canvas.setSeniorKeyInfo(r);
        QSignalSpy updated(&canvas, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        hover(&canvas, QPoint(170, 15));
        // x 170 lies between points 1 and 2, on the bar of the three-cell hold, so the press
        // settles that this gesture is a removal.
        press(&canvas, QPoint(170, 15));
        dragMove(&canvas, point(0, 1) + QPoint(6, 0));
        dragMove(&canvas, QPoint(200, 65));
        // The release happens in row 1, yet the hold in row 0 is removed: what was pressed
        // decides, not where the pointer ends up. The single update shows that row 1 was not
        // committed as well.
        release(&canvas, QPoint(200, 65));
        QCOMPARE(rowOf(canvas, 0), (Line{0, 0, 0, 0}));
        QCOMPARE(rowOf(canvas, 1), (Line{1, 0, 0, 0}));
        QCOMPARE(updated.count(), 1);
    }

    void removalTable_data()
    {
        QTest::addColumn<Line>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<Line>("after");
        // Removing a hold clears all its cells, whichever of them was hit. If the hold after it
        // started with 3, that 3 becomes 2, because it no longer touches a predecessor: {2, 3, 3,
        // 0} at column 1 gives {2, 0, 2, 0}. Single actions and other holds stay as they are.
        QTest::newRow("2,2,2 any") << Line{2, 2, 2, 1} << 1 << Line{0, 0, 0, 1};
        QTest::newRow("2,2,3 at 0") << Line{2, 2, 3, 0} << 0 << Line{0, 0, 2, 0};
        QTest::newRow("2,2,3 at 1") << Line{2, 2, 3, 0} << 1 << Line{0, 0, 2, 0};
        QTest::newRow("2,2,3 at 2") << Line{2, 2, 3, 0} << 2 << Line{2, 2, 0, 0};
        QTest::newRow("2,3,2 at 0") << Line{2, 3, 2, 0} << 0 << Line{0, 2, 2, 0};
        QTest::newRow("2,3,2 at 1") << Line{2, 3, 2, 0} << 1 << Line{2, 0, 0, 0};
        QTest::newRow("2,3,2 at 2") << Line{2, 3, 2, 0} << 2 << Line{2, 0, 0, 0};
        QTest::newRow("2,3,3 at 0") << Line{2, 3, 3, 0} << 0 << Line{0, 2, 3, 0};
        QTest::newRow("2,3,3 at 1") << Line{2, 3, 3, 0} << 1 << Line{2, 0, 2, 0};
        QTest::newRow("2,3,3 at 2") << Line{2, 3, 3, 0} << 2 << Line{2, 3, 0, 0};
        QTest::newRow("2,2,x") << Line{2, 2, 1, 1} << 1 << Line{0, 0, 1, 1};
        QTest::newRow("x,2,2") << Line{1, 2, 2, 0} << 2 << Line{1, 0, 0, 0};
        QTest::newRow("x,3,2") << Line{1, 3, 2, 0} << 1 << Line{1, 0, 0, 0};
        QTest::newRow("other at 0, next 3 becomes 2") << Line{2, 3, 0, 1} << 0 << Line{0, 2, 0, 1};
        QTest::newRow("other at 1, next 3 becomes 2") << Line{1, 2, 3, 0} << 1 << Line{1, 0, 2, 0};
        QTest::newRow("other at 2") << Line{1, 1, 2, 0} << 2 << Line{1, 1, 0, 0};
        // A hold cell needs a point to its right, so column 3 cannot belong to one and the row
        // comes back unchanged.
        QTest::newRow("column 3 changes nothing") << Line{2, 2, 2, 1} << 3 << Line{2, 2, 2, 1};
    }
    void removalTable()
    {
        QFETCH(Line, row);
        QFETCH(int, column);
        QFETCH(Line, after);
        // removeHold is static and returns the new row, so the rule can be tested without a canvas
        // or mouse events.
        QCOMPARE(DDksShowWidget::removeHold(row, column), after);
    }

    void clickOnHoldRemovesItOnRelease()
    {
        DDksShowWidget canvas;
        canvas.resize(400, 200);
        canvas.setCanvasSize(400, 200);
        canvas.setSeniorKeyInfo(dksWithRow(3, {2, 3, 2, 0}));
        QSignalSpy updated(&canvas, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        // y 168 is 3 pixels below the line of row 3 at 165, and x 60 falls in column 0. The
        // outcome is the same as the "2,3,2 at 0" row of the table: the second hold survives and
        // its leading 3 becomes 2.
        press(&canvas, QPoint(60, 168));  // the bar between points 0 and 1
        QCOMPARE(updated.count(), 0);
        release(&canvas, QPoint(60, 168));
        QCOMPARE(rowOf(canvas, 3), (Line{0, 2, 2, 0}));
        QCOMPARE(updated.count(), 1);
    }
};

// Supplies a main that creates a QApplication, which the widgets need before they can be
// constructed. The .moc include below is required because the Q_OBJECT class is declared in a
// source file, not a header.
QTEST_MAIN(TestSeniorParts)
#include "test_senior_parts.moc"
