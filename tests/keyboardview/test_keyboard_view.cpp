// The keyboard view's widgets: the layout parse, zoom and hit tests, the key layer's selection and
// tips, the painted key caps and segments, and the tip's texts.
#include <QLayout>
#include <QtTest>

#include <QLabel>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomEventTipExplain.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyLayoutNumbers.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/tintedCoverage.h"
#include "widgets/ArrowWidget.h"

namespace {

// A key cell of a fixture; the text is the JSON of its "Character" value.
QString cell(int x, int y, int w, int h, const QString& code, const QString& character)
{
    // Code and character are filled in by one call, so a percent sign in the code could not be
    // taken for the marker of the character. The code is text, and the character must bring its
    // own JSON quotes.
    return QString(R"({"PosX": %1, "PosY": %2, "Width": %3, "Height": %4, "Dec": %5, "Character": %6})")
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .arg(code, character);
}

QString sideCell(int index, int side)
{
    // Place and size are the same for every segment; tests tell them apart by index and side.
    // showSideLights() replaces the validStatus text literally, so its spelling and spacing here
    // must stay as they are.
    return QString(R"({"PosX": 1, "PosY": 20, "Width": 5, "Height": 40, "Index": %1, "validStatus": 1, )"
                   R"("SidePosition": %2})")
        .arg(index)
        .arg(side);
}

hidStructInfoAll recordOf(const char* model)
{
    hidStructInfoAll record;
    std::memset(&record, 0, sizeof record);
    // The record is zeroed first and the copy stops one byte short of the array, so even a model
    // name that is too long stays terminated.
    std::strncpy(record.hidName, model, sizeof record.hidName - 1);
    std::strncpy(record.hidPath, "sim:test", sizeof record.hidPath - 1);
    return record;
}

// What a widget paints by itself, on a transparent image.
QImage painted(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the widget's background out of the image. A
    // pixel that no paint code touched therefore keeps alpha 0, which the tests read as "nothing
    // drawn".
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool near(const QColor& a, const QColor& b)
{
    // The tolerance takes up the rounding of translucent colours: 143 at alpha 50 is stored
    // premultiplied as 28, which reads back as about 142.8. Alpha is compared too, so a faint fill
    // does not pass for an opaque one.
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
           qAbs(a.blue() - b.blue()) <= 8 && qAbs(a.alpha() - b.alpha()) <= 8;
}

void hover(keyboardButCustom* cap, bool in)
{
    // The event is delivered before sendEvent() returns, so a test can look at the tip at once. No
    // real pointer is moved, and entering a second cap sends no leave to the first.
    QEvent event(in ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(cap, &event);
}

}  // namespace

class TestKeyboardView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void parseRowsAndLabels();
    void parseSideLightRow_data();
    void parseSideLightRow();
    void parseFailuresRegisterNothing_data();
    void parseFailuresRegisterNothing();
    void layoutsBeyondAnyKeyboardAreBounded();
    void realLayoutFillsTheGrid();
    void scaleToPixels_data();
    void scaleToPixels();
    void zoomPlacesCapsAndSegments();
    void areaSelectionAndPressToggle();
    void keySelection();
    void hoverTips();
    void showSideLights();
    void capPainting();
    void enterShapeMask();
    void lightColourWhileDisplayOff();
    void layerDrawsItsCaps();
    void tintedShapeMatchesAFillInTheColour();
    void capRepaintsOnlyAChangedColour();
    void capRepaintStopsAtThePicture();
    void litCapLegendReadable_data();
    void litCapLegendReadable();
    void sideLightSegmentsInViewOrder_data();
    void sideLightSegmentsInViewOrder();
    void tipWarningAndElision();
    void dragAreaReports();

private:
    // The directory for the profile file that hoverTips() writes. It is removed with the test
    // object.
    QTemporaryDir m_dir;
};

void TestKeyboardView::init()
{
    // Qt Test calls this before each test function and each data row. The data manager is a
    // singleton, and a parse registers the frame and its caps there; those die with the test's
    // local frame, so their pointers must not reach the next test. parseFailuresRegisterNothing()
    // also needs the cleared state as its starting point.
    DDataManager* data = DDataManager::instance();
    data->setCalibrationMode(false);
    data->setKeySelectFrame(nullptr);
    data->setKeyButtonMap({});
    data->setKeyButtonList({});
}

void TestKeyboardView::parseRowsAndLabels()
{
    // Row 01: the quote key (a lone double quote), the backslash key (double quote and bar), two
    // cells sharing a code (the later wins), numbers with a leading zero, the Enter key with the
    // L shape switched on, and an empty position.
    const QString row1 =
        "[" +
        QStringList{cell(10, 20, 30, 30, "52", R"("\"")"),     cell(50, 20, 30, 30, "49", R"("\"|")"),
                    cell(90, 20, 30, 30, "4", R"("A")"),       cell(130, 20, 30, 30, "4", R"("A2")"),
                    cell(170, 20, 60, 62, "40", R"("Enter")"), cell(-1, -1, 0, 0, "0", R"("-")")}
            .join(",") +
        "]";
    // The enter shape is switched on in the header, and hidDeviceType is written 04. Strict JSON
    // forbids leading zeros, so this text loads just when the parse copes with them.
    QString zeros =
        QString(R"({"Keyboard": {"sideLightHave": 0, "specialEnterKey": 1, "specialEnterKeyShape": 1,)"
                R"( "hidDeviceType": 04}, "EveryKeyInfo_Row01": %1,)"
                R"( "EveryKeyInfo_Row02": [%2]})")
            .arg(row1, cell(10, 60, 30, 30, "41", R"("Esc")"));
    // Numbers with leading zeros, as the compiled-in files may write them.
    zeros.replace(R"({"PosX": 170, "PosY": 20)", R"({"PosX": 0170, "PosY": 020)");
    keySelectFrame frame;
    QSignalSpy loaded(&frame, &keySelectFrame::sigKeyboardAlreadyLoad);
    // The byte array is a temporary that lives until the end of this statement, so the pointer is
    // valid for the whole call but not after it.
    frame.parseKeyboardInfo(zeros.toLatin1().constData());
    QCOMPARE(loaded.count(), 1);
    DDataManager* data = DDataManager::instance();
    QCOMPARE(data->getKeySelectFrame(), &frame);
    QCOMPARE(data->getHidDeviceType(), 4);
    QVERIFY(data->isSpecialEnterKey());

    const QList<keyboardButCustom*> caps = frame.keyButtonList();
    // Six caps from the first row and Esc from the second. The empty position has a cap as well,
    // and both cells with code 4 keep theirs; it is the map by code that holds just the later one.
    QCOMPARE(caps.size(), 7);
    QCOMPARE(data->getKeyButtonList(), caps);
    // The labels are not the file's text: a lone double quote is shown as an apostrophe and a
    // double quote, and the double quote with a bar as a backslash and a bar.
    QCOMPARE(caps.at(0)->keyText(), QString("' \""));
    QCOMPARE(caps.at(1)->keyText(), QString("\\|"));
    QCOMPARE(frame.getKeyButtonMap().value(4), caps.at(3));
    QCOMPARE(frame.getKeyButtonMap().value(0), caps.at(5));
    // The position was written 0170, 020. Read as decimal and moved by the 10 px margin it gives
    // 180, 30; read as octal it would give 130, 26.
    QCOMPARE(caps.at(4)->geometry(), QRect(180, 30, 60, 62));
    QCOMPARE(caps.at(6)->geometry(), QRect(20, 70, 30, 30));
    // Rows count from 0 here too, so a cell of "EveryKeyInfo_Row02" is in row 1.
    QCOMPARE(caps.at(6)->row(), 1);
    QCOMPARE(caps.at(6)->column(), 0);
    // Only the Enter key gets the L shape.
    QVERIFY(!caps.at(4)->mask().isEmpty());
    for (int i : {0, 1, 2, 3, 6}) QVERIFY(caps.at(i)->mask().isEmpty());
    // The position list keeps the file's own coordinates without the margin, while the cap's
    // geometry includes it. The zoom test works out its expected places from this list.
    QCOMPARE(frame.getKeyPosInfoList().at(4).posX, 170);
}

void TestKeyboardView::parseSideLightRow_data()
{
    QTest::addColumn<int>("sideLightHave");
    QTest::addColumn<int>("segments");
    QTest::newRow("declared") << 1 << 2;
    QTest::newRow("row 00 ignored without side light") << 0 << 0;
}

void TestKeyboardView::parseSideLightRow()
{
    QFETCH(int, sideLightHave);
    QFETCH(int, segments);
    // Both segments carry index 3 but lie on different sides, so the list must keep two and the
    // map by index one.
    const QString text = QString(R"({"Keyboard": {"sideLightHave": %1}, "EveryKeyInfo_Row00": [%2, %3],)"
                                 R"( "EveryKeyInfo_Row01": [%4]})")
                             .arg(sideLightHave)
                             .arg(sideCell(3, 1), sideCell(3, 2), cell(10, 10, 30, 30, "41", R"("Esc")"));
    keySelectFrame frame;
    frame.parseKeyboardInfo(text.toLatin1().constData());
    QCOMPARE(frame.sideLightButtons().size(), segments);
    QCOMPARE(frame.getSideLightPosInfoList().size(), segments);
    QCOMPARE(frame.hasSideLight(), segments > 0);
    if (segments) QCOMPARE(frame.getSideLightMap().value(3), frame.sideLightButtons().last());  // last wins
}

void TestKeyboardView::parseFailuresRegisterNothing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("text");
    // The text breaks off inside an array, after a header that could be read by itself. Nothing
    // may be taken from it, not even the device type.
    QTest::newRow("not JSON") << QString()
                              << QByteArray(R"({"Keyboard": {"hidDeviceType": 4}, "EveryKeyInfo_Row01": [)");
    QTest::newRow("no layout file") << "QX000" << QByteArray();
}

void TestKeyboardView::parseFailuresRegisterNothing()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, text);
    DDataManager* data = DDataManager::instance();
    // 7 differs from the 4 in the broken text, so the check below would notice a header that was
    // applied before the parse failed.
    data->setHidDeviceType(7);
    keySelectFrame frame;
    QSignalSpy loaded(&frame, &keySelectFrame::sigKeyboardAlreadyLoad);
    // An empty model name selects the row that passes text directly; the other row goes through
    // the lookup of the layout file.
    if (model.isEmpty())
        frame.parseKeyboardInfo(text.constData());
    else
        frame.loadKeyboardInfo(model);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(frame.keyButtonList().isEmpty());
    // init() has cleared the registration, so anything found here would come from the failed load.
    QVERIFY(data->getKeySelectFrame() == nullptr);
    QVERIFY(data->getKeyButtonList().isEmpty());
    QCOMPARE(data->getHidDeviceType(), 7);
    // The view over such a layer finds no key and does not crash.
    hidDeviceJoinFrame view;
    view.buildKeyboardView(recordOf("QX000"));
    view.hoverKeyAt(100, 100, 1);
    view.selectKeysInArea(0, 0, 500, 500);
    QVERIFY(view.getDragSelection().isEmpty());
    // With no picture for the model, just the margin is left: 10 px on each of the two opposite
    // sides makes 20 x 20.
    QCOMPARE(view.pictureArea()->size(), QSize(20, 20));
}

// A position beyond int's range (the parser clips 1e300 to INT_MAX, and the view adds its margin)
// leaves its cell out, and of a row far longer than any keyboard's only the first cells are taken:
// in the keyboard view and in the virtual keyboard alike.
void TestKeyboardView::layoutsBeyondAnyKeyboardAreBounded()
{
    const QString far = R"({"PosX": 1e300, "PosY": 20, "Width": 30, "Height": 30, "Dec": 42, "qtDec": 1, )"
                        R"("Character": "X"})";
    QStringList sideRow, softRow;
    for (int i = 0; i < 1000; ++i) {
        sideRow << sideCell(i + 1, 1);
        softRow << QString(R"({"PosX": 1, "PosY": 1, "Width": 5, "Height": 5, "Dec": %1, "qtDec": %1, )"
                           R"("Character": "K"})")
                       .arg(1000 + i);
    }
    // This cell follows the faulty one in the same row. That it still loads shows that a bad cell
    // is dropped alone, without the rest of its row.
    const QString normal = R"({"PosX": 10, "PosY": 10, "Width": 30, "Height": 30, "Dec": 41, "qtDec": 2, )"
                           R"("Character": "Esc"})";
    const QByteArray text = QString(R"({"Keyboard": {"sideLightHave": 1}, "EveryKeyInfo_Row00": [%1], )"
                                    R"("EveryKeyInfo_Row01": [%2, %3], "EveryKeyInfo_Row02": [%4]})")
                                .arg(sideRow.join(','), far, normal, softRow.join(','))
                                .toLatin1();

    keySelectFrame frame;
    frame.parseKeyboardInfo(text.constData());
    // The 1000 segments have the distinct indexes 1 to 1000, so the number left comes from the
    // limit on a row and not from duplicates.
    QCOMPARE(frame.sideLightButtons().size(), keyLayoutNumbers::kMaxRowCells);
    QVERIFY(!frame.getKeyButtonMap().contains(42));
    QCOMPARE(frame.getKeyButtonMap().value(41)->geometry(), QRect(20, 20, 30, 30));

    DSoftKeyboardPage page;
    QVERIFY(page.parseKeyboardInfo(text));
    const QList<SoftKeyboardButCustom*> keys = page.findChildren<SoftKeyboardButCustom*>();
    // One key is Esc, as its neighbour with the huge position is dropped, and the others are the
    // first cells of the long row. The side-light row adds no keys to this page.
    QCOMPARE(keys.size(), 1 + keyLayoutNumbers::kMaxRowCells);
    for (const SoftKeyboardButCustom* key : keys) QVERIFY(key->geometry().right() < 100);
}

void TestKeyboardView::realLayoutFillsTheGrid()
{
    keySelectFrame frame;
    frame.loadKeyboardInfo("QK61");
    const QList<keyboardButCustom*> caps = frame.keyButtonList();
    // 6 rows of 22 cells, empty positions included, although the model has 61 keys. That is what
    // lets an index stand for a place: index 25 is row 1, column 3.
    QCOMPARE(caps.size(), 132);
    for (int i = 0; i < caps.size(); ++i) {
        QCOMPARE(caps.at(i)->row(), i / 22);
        QCOMPARE(caps.at(i)->column(), i % 22);
        QCOMPARE(frame.keyButtonAt(i / 22, i % 22), caps.at(i));
    }
    QCOMPARE(caps.at(0)->keyCode(), 41);
    // Two loads of one model give the same keys in the same order and places.
    keySelectFrame again;
    again.loadKeyboardInfo("QK61");
    for (int i = 0; i < caps.size(); ++i) {
        QCOMPARE(again.keyButtonList().at(i)->keyCode(), caps.at(i)->keyCode());
        QCOMPARE(again.keyButtonList().at(i)->geometry(), caps.at(i)->geometry());
    }
}

void TestKeyboardView::scaleToPixels_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("pixels");
    // These rows pin down a rounding that does not turn at one half: .3 and .35 go down, .4 goes
    // up. 14 x 1.1 = 15.4 thus becomes 16, where ordinary rounding would give 15. Replacing it
    // with qRound() would shift keys and segments by a pixel.
    QTest::newRow("2.3") << 2.3f << 2;
    QTest::newRow("2.4") << 2.4f << 3;
    QTest::newRow("2.35") << 2.35f << 2;
    QTest::newRow("7.0") << 7.0f << 7;
    QTest::newRow("21 x 1.5") << 21 * 1.5f << 32;
    QTest::newRow("13 x 1.1") << 13 * 1.1f << 14;
    QTest::newRow("14 x 1.1") << 14 * 1.1f << 16;
}

void TestKeyboardView::scaleToPixels()
{
    QFETCH(float, value);
    QFETCH(int, pixels);
    QCOMPARE(hidDeviceJoinFrame::scaleToPixels(value), pixels);
}

void TestKeyboardView::zoomPlacesCapsAndSegments()
{
    hidDeviceJoinFrame view;
    view.buildKeyboardView(recordOf("QK108"));
    keySelectFrame* layer = view.keyLayer();
    // The picture is 750 x 250, and the 10 px margin on each side adds 20 to both measures.
    QCOMPARE(view.pictureArea()->size(), QSize(770, 270));
    // The load and the zoom place the segments separately. Their places after the load are kept
    // here so that zoom 1.0 can be required to give exactly the same ones.
    QMap<int, QRect> atLoad;
    for (sideLightButtonCustom* s : layer->sideLightButtons())
        atLoad.insert(s->segmentIndex(), s->geometry());

    view.setZoom(1.0f);
    const QMap<int, keyboardButCustom*> caps = layer->getKeyButtonMap();
    for (const keyPosInfo& k : layer->getKeyPosInfoList()) {
        // Empty positions all share code 0 and the map holds one cap for it, so they cannot be
        // matched with their own records.
        if (!k.keyCode) continue;
        QCOMPARE(caps.value(k.keyCode)->geometry(), QRect(k.posX + 10, k.posY + 10, k.width, k.height));
    }
    for (sideLightButtonCustom* s : layer->sideLightButtons())
        QCOMPARE(s->geometry(), atLoad.value(s->segmentIndex()));

    view.setZoom(2.0f);
    // The picture doubles but the margin does not: 750 * 2 + 20 = 1520 and 250 * 2 + 20 = 520.
    QCOMPARE(view.pictureArea()->size(), QSize(1520, 520));
    // Record 0 has to be Esc for this comparison, as it is the first cell of the first row.
    QCOMPARE(caps.value(41)->geometry().topLeft(), QPoint(layer->getKeyPosInfoList().at(0).posX * 2 + 10,
                                                          layer->getKeyPosInfoList().at(0).posY * 2 + 10));
    for (const sideLightPosInfo& info : layer->getSideLightPosInfoList()) {
        const QRect g = layer->getSideLightMap().value(info.index)->geometry();
        if (info.sidePosition == 2) {
            // A segment on the right edge follows the scaled picture, at 750 * 2 + 10 = 1510, and
            // keeps its width so that it still fits in the margin. The bottom edge works alike:
            // 250 * 2 + 10 = 510.
            QCOMPARE(g.x(), 1510);
            QCOMPARE(g.width(), info.width);
        } else if (info.sidePosition == 4) {
            QCOMPARE(g.y(), 510);
            QCOMPARE(g.height(), info.height);
        } else {
            // Segments on the other two sides scale from their own position, as keys do, with the
            // margin added after the scaling.
            QCOMPARE(g.topLeft(), QPoint(info.posX * 2 + 10, info.posY * 2 + 10));
        }
    }
}

void TestKeyboardView::areaSelectionAndPressToggle()
{
    hidDeviceJoinFrame view;
    view.buildKeyboardView(recordOf("QK108"));
    view.resize(1104, 477);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    keySelectFrame* layer = view.keyLayer();
    keyboardButCustom* esc = layer->getKeyButtonMap().value(41);
    const QPoint o = view.pictureArea()->pos();
    // A cap's geometry is relative to the picture area, while the view's selection and hover calls
    // take view coordinates. Without the shift by the area's position the test would aim beside
    // the key.
    const QRect escRect = esc->geometry().translated(o);  // in view coordinates
    QSignalSpy changed(&view, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);

    // A band over the key's lower half leaves its top-left corner out.
    view.selectKeysInArea(escRect.left() - 2, escRect.center().y(), escRect.right(), escRect.bottom() + 2);
    QVERIFY(view.getDragSelection().isEmpty());
    // An empty band still emits the signal, with 0 first and -1 in place of the status and the
    // key's row and column.
    QCOMPARE(changed.takeFirst(), (QVariantList{0, -1, -1, -1}));
    // Corners in any order select by the top-left corner, bounds included.
    view.selectKeysInArea(escRect.right(), escRect.bottom(), escRect.left(), escRect.top());
    QCOMPARE(view.getDragSelection(), QList<keyboardButCustom*>{esc});
    QVERIFY(esc->isDragMarked());
    changed.clear();

    // Pointer over the key, then a press: a selected key is removed (status -1).
    QSignalSpy overKey(&view, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    view.hoverKeyAt(escRect.center().x(), escRect.center().y(), 1);
    QCOMPARE(overKey.takeFirst().at(0).toBool(), true);
    QCOMPARE(view.hoverKey(), esc);
    // The press acts on the key that hoverKeyAt() found last, so the hover has to come first. Esc
    // was selected by the band, so this press takes it out; the last two values are its row and
    // column.
    view.setMousePressed(true);
    QCOMPARE(changed.takeFirst(), (QVariantList{1, -1, 0, 0}));
    QVERIFY(!esc->isDragMarked());
    view.setMousePressed(false);
    // A new press after the release toggles the same key again, and the status is now 1 for added.
    // The pointer need not move in between.
    view.setMousePressed(true);
    QCOMPARE(changed.takeFirst(), (QVariantList{1, 1, 0, 0}));
    view.setMousePressed(false);
    // Beside the keys: no key, the hover mark goes.
    view.hoverKeyAt(o.x() + 3, o.y() + 3, 1);
    QCOMPARE(overKey.takeFirst().at(0).toBool(), false);
    QVERIFY(!esc->isHovered());
    // A tall key is found in its own row.
    keyboardButCustom* plus = layer->getKeyButtonMap().value(87);
    // The point is taken near the key's top and not at its centre: the row is found from the band
    // of the row's first key, and the middle of a tall key may already lie below that band.
    const QRect plusRect = plus->geometry().translated(o);
    view.hoverKeyAt(plusRect.center().x(), plusRect.top() + 5, 1);
    QCOMPARE(view.hoverKey(), plus);

    view.clearSelection(true);
    QVERIFY(view.getDragSelection().isEmpty());
    QVERIFY(!esc->isDragMarked());

    // Leaving for another tab drops the hover mark of the key last tracked (the pointer left the
    // keys without a move over the area telling): no outline stays on it.
    for (bool lightMode : {true, false}) {
        view.hoverKeyAt(plusRect.center().x(), plusRect.top() + 5, 1);
        QVERIFY(plus->isHovered());
        view.clearSelection(lightMode);
        QVERIFY(!plus->isHovered());
        QVERIFY(!view.hoverKey());
    }
    view.hoverKeyAt(escRect.center().x(), escRect.center().y(), 1);
    // Leaving the light mode is a separate way out of the view and must drop the hover mark as
    // well.
    view.leaveLightMode();
    QVERIFY(!esc->isHovered());
}

void TestKeyboardView::keySelection()
{
    // The frame is never shown. click() works on a hidden button as long as it is enabled, so the
    // selection logic can be tested without a window.
    keySelectFrame frame;
    frame.loadKeyboardInfo("QK108");
    DDataManager* data = DDataManager::instance();
    QSignalSpy current(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    QSignalSpy calibration(data, &DDataManager::sigTheMagneticKeyboardCalibrationPoint);
    const QMap<int, keyboardButCustom*> caps = frame.getKeyButtonMap();

    caps.value(4)->click();
    QCOMPARE(current.takeFirst(), (QVariantList{4, "A"}));
    caps.value(4)->click();  // the current key again
    // Clicking the current key emits nothing, so a listener is not told twice about the same key.
    QVERIFY(current.isEmpty());
    caps.value(52)->click();
    QCOMPARE(current.takeFirst(), (QVariantList{52, "' \""}));
    // One key is current at a time: choosing another also takes the selected look from the old
    // one.
    QVERIFY(!caps.value(4)->isSelected());

    // Fn and keys that cannot be remapped are refused outside calibration.
    caps.value(-10)->click();
    caps.value(22)->setRemappable(false);
    caps.value(22)->click();
    QVERIFY(current.isEmpty());
    // A refused click changes nothing: the key chosen before stays current instead of the
    // selection becoming empty.
    QCOMPARE(frame.currentKey(), caps.value(52));

    data->setCalibrationMode(true);
    // The same click that was refused above is accepted during calibration. It is reported by the
    // calibration signal alone; the one carrying code and text stays silent.
    caps.value(-10)->click();
    QCOMPARE(calibration.takeFirst(), (QVariantList{5, 5}));
    QCOMPARE(frame.currentKey(), caps.value(-10));
    QVERIFY(current.isEmpty());
    data->setCalibrationMode(false);

    // Changing to the light display drops the current key together with its selected look.
    frame.setLightShowMode(true, false);
    QVERIFY(frame.currentKey() == nullptr);
    QVERIFY(!caps.value(-10)->isSelected());
}

void TestKeyboardView::hoverTips()
{
    QVERIFY(m_dir.isValid());
    const QByteArray profiles = QFile::encodeName(m_dir.filePath("appProfile_Default.xml"));
    // The order matters: the file must exist before the profile node is added to it, and the node
    // before the macro item that goes into profile "1".
    QVERIFY(CQuorinXML_CreateXMLFile(profiles.constData()));
    QVERIFY(CQuorinXML_CreateProFileXmlParentNode(profiles.constData(), "1", "Profile1", 0));
    // Key 5 is the one key with a stored function. The others have no entry, so their tips show
    // "Default".
    QVERIFY(
        CQuorinXML_AddProFileMacroWithKeyInfoItem(profiles.constData(), "1", "5", "B", "5", "0", "0", "0"));
    DDataManager* data = DDataManager::instance();
    data->setProfileXmlPath(profiles);
    // The index names the profile node "1" created above. Path and index are set before the first
    // hover, since the tip's function text depends on them.
    data->setCurrentProfileIndex(1);

    keySelectFrame frame;
    frame.loadKeyboardInfo("QK108");
    frame.move(200, 200);  // room above every key
    const QMap<int, keyboardButCustom*> caps = frame.getKeyButtonMap();
    // Key 22 is refused because of this flag, whereas Fn needs no flag to get the same tip.
    caps.value(22)->setRemappable(false);
    struct Case {
        int code;
        QString key, function, detail;
        bool warning;
    } cases[] = {
        {4, "A", "Default", "A", false},                  // no stored function
        {22, "S", "Default", "Cannot remapped", true},    // cannot be remapped
        {-10, "Fn", "Default", "Cannot remapped", true},  // Fn
        {5, "B", "Disable", "Disable", false},            // a stored function
    };
    for (const Case& c : cases) {
        // No leave is sent between the cases, so each enter must replace the bubble of the case
        // before; otherwise the labels read below would be the old ones.
        hover(caps.value(c.code), true);
        QVERIFY(frame.hoverPopup());
        DCustomEventTipExplain* tip = frame.hoverTip();
        QCOMPARE(tip->keyLabel()->text(), c.key);
        QCOMPARE(tip->functionLabel()->text(), c.function);
        QCOMPARE(tip->detailLabel()->text(), c.detail);
        // The orange of the style sheet marks a key that cannot be remapped. A key with a stored
        // function keeps the normal colour.
        QCOMPARE(tip->keyLabel()->styleSheet().contains("255,143,31"), c.warning);
        // The bubble stands centred above the key.
        const QPoint top = caps.value(c.code)->mapToGlobal(QPoint(caps.value(c.code)->width() / 2, 0));
        // 130 is half of the bubble's 260 px width, which centres it on the key.
        QCOMPARE(frame.hoverPopup()->pos(), top - QPoint(130, 120));
    }
    // With no room above the key (the view at the screen's top), the bubble stands below it, its arrow
    // turned to the top edge and still over the key's centre.
    frame.move(200, -10);
    hover(caps.value(41), true);  // Esc, on the top row
    const QRect cap(caps.value(41)->mapToGlobal(QPoint(0, 0)), caps.value(41)->size());
    ArrowWidget* below = frame.hoverPopup();
    // QRect's centre and bottom count the last pixel as inside, hence the + 1: a cap 30 wide at x
    // 100 ends at 129, its centre() gives 114, and 115 is the true middle. The bubble starts 15 px
    // above the key's lower edge.
    QCOMPARE(below->geometry(), QRect(cap.center().x() + 1 - 130, cap.bottom() + 1 - 15, 260, 130));
    QCOMPARE(below->layout()->contentsMargins().top(), 25);

    // A second enter without a leave closed the older bubble; the leave closes the last one.
    QPointer<ArrowWidget> last = frame.hoverPopup();
    // The leave goes to key 5 although the open bubble belongs to Esc: a leave closes the bubble
    // that is open, whichever key it came from. The null QPointer shows that the bubble is deleted
    // at once and not just hidden.
    hover(caps.value(5), false);
    QVERIFY(frame.hoverPopup() == nullptr);
    QVERIFY(last.isNull());
}

void TestKeyboardView::showSideLights()
{
    // The second segment differs from a usual one in its validStatus of 0, so it shows that this
    // value alone keeps a segment hidden.
    const QString invalid = QString(sideCell(2, 3)).replace(R"("validStatus": 1)", R"("validStatus": 0)");
    const QString text = QString(R"({"Keyboard": {"sideLightHave": 1}, "EveryKeyInfo_Row00": [%1, %2]})")
                             .arg(sideCell(1, 1), invalid);
    keySelectFrame frame;
    frame.parseKeyboardInfo(text.toLatin1().constData());
    frame.resize(200, 200);
    // isVisible() is true just when the parents are shown too. With a hidden frame the checks for
    // hidden segments would pass for the wrong reason.
    frame.show();
    const QList<sideLightButtonCustom*> segments = frame.sideLightButtons();
    QVERIFY(!segments.at(0)->isVisible() && !segments.at(1)->isVisible());
    frame.showSideLights(true);
    QVERIFY(segments.at(0)->isVisible());
    QVERIFY(!segments.at(1)->isVisible());
    frame.showSideLights(false);
    QVERIFY(!segments.at(0)->isVisible());
}

void TestKeyboardView::capPainting()
{
    const QColor clear(0, 0, 0, 0);
    const QColor red(255, 0, 0), blue(0, 0, 255), accent(255, 143, 31);
    const QColor selected(220, 40, 45);
    // Marks are filled at alpha 50 so that the picture's key cap stays readable under them, while
    // their borders are opaque.
    auto a50 = [](QColor c) {
        c.setAlpha(50);
        return c;
    };
    // One look of a cap: set changes a freshly prepared cap, and fill and border are the colours
    // expected at its centre and on its left edge.
    struct Case {
        const char* name;
        std::function<void(keyboardButCustom*)> set;
        QColor fill, border;
    } cases[] = {
        {"idle key: the picture shows through", [](keyboardButCustom*) {}, clear, clear},
        {"hovered", [](keyboardButCustom* c) { c->setHovered(true); }, a50(accent), accent},
        {"selected", [](keyboardButCustom* c) { c->setSelected(true, true); }, a50(selected), selected},
        {"selected and hovered shows hover colours",
         [](keyboardButCustom* c) {
             c->setSelected(true, true);
             c->setHovered(true);
         },
         a50(accent), accent},
        // Greyed, not red: red is the selection's mark, and a layer where no key can be remapped
        // would otherwise look as if every key were selected.
        {"not remappable is greyed", [](keyboardButCustom* c) { c->setRemappable(false); },
         QColor(128, 128, 128, 90), QColor(128, 128, 128, 150)},
        {"not remappable is greyed over the hover colours",
         [](keyboardButCustom* c) {
             // The grey lies over the hover colours. For the fill, grey at alpha 90 over orange at
             // 50 gives alpha 90 + 50 * 165 / 255 = 122 and red (128 * 90 + 255 * 32) / 122 =
             // about 161. On the opaque border, red is 128 * 150 / 255 + 255 * 105 / 255 = 180.
             c->setRemappable(false);
             c->setHovered(true);
         },
         QColor(161, 132, 102, 122), QColor(180, 134, 88)},
        {"function colours",
         [=](keyboardButCustom* c) {
             c->setFunctionFillColor(blue);
             c->setFunctionBorderColor(blue);
             // The two colours show because the cap is also told that it has a function.
             c->setHaveFunction(true);
         },
         a50(blue), blue},
        {"lit key in light mode",
         [=](keyboardButCustom* c) {
             c->setLightMode(true);
             c->setLightColor(red);
         },
         red, red},
        {"lit key hovered: highlight border",
         [=](keyboardButCustom* c) {
             c->setLightMode(true);
             c->setLightColor(red);
             // In light mode the hover changes the border alone; the fill must go on showing the
             // key's real light colour.
             c->setHovered(true);
         },
         red, accent},
        {"black light: no fill, no border",
         [](keyboardButCustom* c) {
             c->setLightMode(true);
             // Black stands for a light that is off, so the cap paints nothing and the picture
             // shows. A mark still draws its border, as the next case checks.
             c->setLightColor(Qt::black);
         },
         clear, clear},
        {"black light marked: border only",
         [](keyboardButCustom* c) {
             c->setLightMode(true);
             c->setLightColor(Qt::black);
             c->setDragMarked(true);
         },
         clear, accent},
        {"wheel key transparent without highlight",
         [=](keyboardButCustom* c) {
             c->setKey(801, "wheel");
             c->setLightMode(true);
             // With the highlight disabled, the key with code 801 goes transparent even though it
             // has a light colour. The next case shows that an ordinary key stays lit under the
             // same settings.
             c->setHighlightEnabled(false);
             c->setLightColor(red);
         },
         clear, clear},
        {"other key lit without highlight",
         [=](keyboardButCustom* c) {
             c->setLightMode(true);
             c->setHighlightEnabled(false);
             c->setLightColor(red);
         },
         red, red},
        {"travel display, selected",
         [=](keyboardButCustom* c) {
             c->setLightColor(blue);
             c->setSelected(true, false);
             // Outside light mode, the travel display also fills the cap with its light colour.
             // The selection then appears as the border, not as the usual red fill.
             c->setTravelDisplayMode(true);
         },
         blue, accent},
        {"special Enter of another shape kind is invisible",
         [](keyboardButCustom* c) {
             c->setSpecialEnter(true);
             // A special Enter key with shape kind 0 paints nothing, not even its hover mark.
             // enterShapeMask() covers kind 1, which is drawn.
             c->setShapeKind(0);
             c->setHovered(true);
         },
         clear, clear},
    };
    for (const Case& c : cases) {
        // A new cap for every case keeps one state from leaking into the next. The light display
        // is switched on before the case runs, because a light colour set while it is off is not
        // kept.
        keyboardButCustom cap;
        cap.setCapSize(30, 30);
        cap.setKey(4, "A");
        cap.setThemeColors(selected, accent);
        cap.setLightDisplayOn(true);
        c.set(&cap);
        const QImage image = painted(&cap);
        // The centre lies well inside the fill, and x 0 at half height lies on the border, away
        // from the corners.
        const QColor fill = image.pixelColor(15, 15), border = image.pixelColor(0, 15);
        QVERIFY2(near(fill, c.fill),
                 qPrintable(QString("%1: fill %2").arg(c.name, fill.name(QColor::HexArgb))));
        QVERIFY2(near(border, c.border),
                 qPrintable(QString("%1: border %2").arg(c.name, border.name(QColor::HexArgb))));
    }
    // An empty position's cap has no area to paint or hover.
    keyboardButCustom empty;
    empty.setCapSize(0, 0);
    QCOMPARE(empty.size(), QSize(0, 0));
}

void TestKeyboardView::enterShapeMask()
{
    QWidget parent;
    parent.resize(100, 100);
    auto* cap = new keyboardButCustom(&parent);
    cap->setCapSize(60, 62);
    cap->setGeometry(0, 0, 60, 62);
    cap->setSpecialEnter(true);
    cap->setShapeKind(1);
    // With these numbers the lower left corner is cut away: (3, 50) lies in the notch, while (30,
    // 10) and (30, 50) lie on the key.
    cap->setEnterShape(10, 30);
    cap->setHovered(true);
    parent.show();
    // childAt() passes over hidden children, so the parent must be shown before the hit tests mean
    // anything. It also respects a child's mask, which is what makes the notch let clicks through.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(parent.childAt(3, 50), nullptr);  // the notch passes clicks to what lies below
    QCOMPARE(parent.childAt(30, 10), cap);
    QCOMPARE(parent.childAt(30, 50), cap);
    const QImage image = painted(cap);
    // The painting must leave out the notch as well as the hit test. The hover set above gives the
    // rest of the key a visible colour to compare with.
    QCOMPARE(image.pixelColor(3, 50).alpha(), 0);
    QVERIFY(image.pixelColor(30, 15).alpha() > 0);
}

void TestKeyboardView::lightColourWhileDisplayOff()
{
    keyboardButCustom cap;
    cap.setLightDisplayOn(true);
    cap.setLightColor(Qt::green);
    QCOMPARE(cap.lightColor(), QColor(Qt::green));
    cap.setLightDisplayOn(false);
    cap.setLightColor(Qt::red);
    // A colour offered while the display is off leaves the cap transparent, and switching the
    // display on again brings back neither red nor the earlier green. The cap stays dark until a
    // colour is offered anew.
    QCOMPARE(cap.lightColor(), QColor(0, 0, 0, 0));
    cap.setLightDisplayOn(true);
    QCOMPARE(cap.lightColor(), QColor(0, 0, 0, 0));
    // The custom colour is kept apart from the light colour and has its own getter.
    cap.setCustomLightColor(Qt::blue);
    QCOMPARE(cap.getCustomLightColor(), QColor(Qt::blue));
}

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;
    // Regions add up over several paint events, so a test that wants the area of a single change
    // has to clear this first, as paintsOf() does.
    QRegion region;  // what the paint events covered
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            region += static_cast<QPaintEvent*>(event)->region();
        }
        // Returning false passes the event on. With true the widget would not paint, and the
        // counter would change what it measures.
        return false;
    }
};

// Three caps in a row and a side-light segment; the middle one is the L-shaped Enter key.
const char* threeCapLayout()
{
    // The text is static because the function returns a pointer into it; a local byte array would
    // be gone before the caller parses it.
    static const QByteArray text =
        QString(R"({"Keyboard": {"sideLightHave": 1, "specialEnterKey": 1, "specialEnterKeyShape": 1},)"
                R"( "EveryKeyInfo_Row00": [%1], "EveryKeyInfo_Row01": [%2]})")
            .arg(sideCell(1, 1),
                 QStringList{cell(10, 10, 40, 40, "4", R"("A")"), cell(60, 10, 60, 62, "40", R"("Enter")"),
                             cell(130, 10, 40, 40, "5", R"("B")")}
                     .join(","))
            .toLatin1();
    return text.constData();
}
}  // namespace

// The key layer draws each cap and segment just as it would paint itself, kept to its own area
// (the Enter cap to its L shape), in every state that changes the look.
void TestKeyboardView::layerDrawsItsCaps()
{
    keySelectFrame frame;
    frame.parseKeyboardInfo(threeCapLayout());
    frame.resize(200, 100);
    // Segments are hidden after a load, so without this call the comparison would cover the caps
    // alone.
    frame.showSideLights(true);
    const QList<keyboardButCustom*> caps = frame.keyButtonList();
    QCOMPARE(caps.size(), 3);
    // The mask is 34 px for a cap of 40 px, which leaves the inset of 3 px given to
    // setLegendMask() on every side.
    QImage legend(34, 34, QImage::Format_ARGB32_Premultiplied);
    legend.fill(Qt::transparent);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) legend.setPixel(x, y, qRgba(255, 255, 255, 255));
    caps.at(0)->setLegendMask(legend, 3);
    // The states build on each other: the marks set by the second are still there when the third
    // changes to light mode, so mixed looks are compared as well.
    const std::function<void()> states[] = {
        [&] { frame.setLightShowMode(false, true); },
        [&] {
            caps.at(0)->setSelected(true, true);
            caps.at(1)->setHovered(true);
            caps.at(2)->setHaveFunction(true);
        },
        [&] {
            frame.setLightShowMode(true, true);
            caps.at(0)->setLightColor(QColor(0, 0, 255, 180));
            caps.at(1)->setLightColor(QColor(255, 255, 0, 180));
            caps.at(2)->setDragMarked(true);
            frame.getSideLightMap().value(1)->setLightColor(Qt::green);
        },
    };
    for (const auto& state : states) {
        state();
        const QImage layer = painted(&frame);
        QList<layerPaintedButton*> buttons;
        for (keyboardButCustom* cap : caps) buttons.append(cap);
        for (sideLightButtonCustom* segment : frame.sideLightButtons()) buttons.append(segment);
        QImage own(layer.size(), QImage::Format_ARGB32);
        own.fill(Qt::transparent);
        for (layerPaintedButton* button : buttons) {
            QVERIFY(button->isDrawnByLayer());
            // With the flag cleared the button paints itself, here at its own place in the second
            // image. The flag is set again straight after, so the next state's image is once more
            // drawn by the layer.
            button->setDrawnByLayer(false);
            button->render(&own, button->pos(), QRegion(), QWidget::DrawChildren);
            button->setDrawnByLayer(true);
        }
        QCOMPARE(layer, own);
    }
    // Two empty images would be equal too. This makes sure that the layer really drew something.
    QVERIFY(painted(&frame).pixelColor(caps.at(0)->geometry().center()).alpha() > 0);
}

// A shape rasterised once in white and tinted looks as the shape filled in that colour: an
// antialiased outline and a gradient bar, in opaque and translucent colours, recoloured in turn.
void TestKeyboardView::tintedShapeMatchesAFillInTheColour()
{
    // Draws the shape directly in the wanted colour. In white it serves as the coverage to be
    // tinted, and in a real colour as the picture the tinted one must match.
    auto draw = [](const QColor& colour, bool gradientBar) {
        QImage image(40, 12, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (gradientBar) {
            QLinearGradient gradient(0, 0, 40, 0);
            gradient.setColorAt(0, Qt::transparent);
            gradient.setColorAt(0.5, colour);
            gradient.setColorAt(1, Qt::transparent);
            p.setPen(Qt::NoPen);
            p.setBrush(gradient);
            p.drawRoundedRect(QRect(0, 0, 40, 12), 5, 5, Qt::AbsoluteSize);
        } else {
            QPainterPath ring;
            ring.addRoundedRect(QRectF(0, 0, 40, 12), 6, 6, Qt::AbsoluteSize);
            QPainterPathStroker stroker;
            stroker.setWidth(3);
            p.fillPath(stroker.createStroke(ring), colour);
        }
        return image;
    };
    for (bool gradientBar : {false, true}) {
        tintedCoverage shape;
        // The shape is set once and then asked for three colours in a row, so a tint that left
        // traces of the colour before it would show up in the second or third.
        shape.setShape(draw(Qt::white, gradientBar));
        for (const QColor& colour : {QColor(0, 0, 255, 180), QColor(255, 0, 0), QColor(30, 200, 90, 128)}) {
            const QImage tinted = shape.in(colour), direct = draw(colour, gradientBar);
            for (int y = 0; y < direct.height(); ++y)
                for (int x = 0; x < direct.width(); ++x) {
                    const QRgb a = tinted.pixel(x, y), b = direct.pixel(x, y);
                    const int worst = std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                                qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
                    // A difference of up to 3 in a channel is allowed, because tinting scales
                    // coverage that was already rounded to 8 bits, while the direct fill rounds
                    // once.
                    QVERIFY2(worst <= 3, qPrintable(QString("%1,%2 in %3").arg(x).arg(y).arg(colour.name())));
                }
        }
    }
}

// The light clock offers every cap its colour many times a second: only a change repaints, only
// the area of the caps that changed, in one paint of the key layer (the caps get no paint events
// of their own), and nothing paints while the window is hidden.
void TestKeyboardView::capRepaintsOnlyAChangedColour()
{
    QWidget window;
    window.resize(200, 100);
    auto* frame = new keySelectFrame(&window);
    frame->parseKeyboardInfo(threeCapLayout());
    frame->setGeometry(window.rect());
    const QList<keyboardButCustom*> caps = frame->keyButtonList();
    PaintCounter layerPainted, capsPainted;
    frame->installEventFilter(&layerPainted);
    // The caps share one counter, as the test needs to know just that none of them got a paint
    // event.
    for (keyboardButCustom* cap : caps) cap->installEventFilter(&capsPainted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto settle = [&] {
        // A posted update is painted at the next pass of the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    // Showing the window causes paints of its own. They have to be over before any counting
    // starts.
    settle();
    // Runs a change and returns the area the layer painted because of it. Paints still pending are
    // let through before the counters are cleared, and later ones are collected by a second
    // settle, so layerPainted.count also belongs to this change alone when the call returns.
    auto paintsOf = [&](const std::function<void()>& change) {
        settle();
        layerPainted.count = 0;
        layerPainted.region = QRegion();
        change();
        // An empty region: no repaint at all.
        if (!QTest::qWaitFor([&] { return layerPainted.count > 0; }, 2000)) return QRegion();
        settle();
        return layerPainted.region;
    };
    QCOMPARE(paintsOf([&] { caps.at(0)->setLightColor(Qt::green); }), QRegion(caps.at(0)->geometry()));
    const int afterFirst = layerPainted.count;
    // Each round gives the loop time to paint, so a needless repaint would be counted and not
    // merged with the others.
    for (int i = 0; i < 20; ++i) {
        caps.at(0)->setLightColor(Qt::green);
        settle();
    }
    QCOMPARE(layerPainted.count, afterFirst);
    // Two caps apart: their two areas, not the cap between them.
    const QRegion both = paintsOf([&] {
        caps.at(0)->setLightColor(Qt::red);
        caps.at(2)->setLightColor(Qt::blue);
    });
    QCOMPARE(both, QRegion(caps.at(0)->geometry()) + caps.at(2)->geometry());
    // Both changes were made before the event loop ran, so they must end in a single paint event
    // whose region has two parts.
    QCOMPARE(layerPainted.count, 1);
    QCOMPARE(capsPainted.count, 0);

    // Many caps at once, as the light clock changes them: one paint covers every one of them.
    auto* wide = new keySelectFrame(&window);
    QStringList rows[2];
    // Twice kSeparateAreas caps go into two rows, 10 px wide at steps of 11: i = 0 and 1 stand at
    // x 5, i = 2 and 3 at x 16. The 1 px gaps keep the areas from joining into one.
    for (int i = 0; i < 2 * buttonLayer::kSeparateAreas; ++i)
        rows[i % 2] << cell(5 + (i / 2) * 11, 40 + (i % 2) * 11, 10, 10, QString::number(100 + i), R"("x")");
    wide->parseKeyboardInfo(
        QString(R"({"Keyboard": {}, "EveryKeyInfo_Row01": [%1], "EveryKeyInfo_Row02": [%2]})")
            .arg(rows[0].join(","), rows[1].join(","))
            .toLatin1()
            .constData());
    QCOMPARE(wide->keyButtonList().size(), 2 * buttonLayer::kSeparateAreas);
    wide->setGeometry(window.rect());
    wide->show();
    frame->removeEventFilter(&layerPainted);  // the layer under it repaints there too
    wide->installEventFilter(&layerPainted);
    QRegion changed;
    const QRegion many = paintsOf([&] {
        for (keyboardButCustom* cap : wide->keyButtonList()) {
            cap->setLightColor(Qt::magenta);
            changed += cap->geometry();
        }
    });
    // Unlike the checks above, this one lets the painted area be larger than the caps. It must
    // merely contain every one of them, gaps or not.
    QCOMPARE(many.intersected(changed), changed);
    QCOMPARE(layerPainted.count, 1);
    // The layer is deleted so that it no longer covers the first one, and the counter moves back
    // to that one for the check while hidden.
    delete wide;
    frame->installEventFilter(&layerPainted);

    window.hide();
    settle();
    const int hidden = layerPainted.count;
    // Two different colours, so neither call is dropped as unchanged; the hidden window alone must
    // prevent the paint.
    caps.at(1)->setLightColor(Qt::blue);
    caps.at(1)->setLightColor(Qt::yellow);
    settle();
    QCOMPARE(layerPainted.count, hidden);
    QCOMPARE(caps.at(1)->lightColor(), QColor(Qt::yellow));  // kept for the next show
}

// The picture layer is opaque and paints a cached copy of what lies behind it: a cap's repaint
// neither repaints the window under it nor builds the cache again; a new style of the window does.
void TestKeyboardView::capRepaintStopsAtThePicture()
{
    QWidget window;
    // The selector names the window by its object name, so its children get no background of their
    // own from this style sheet.
    window.setStyleSheet("QWidget#window{background: rgb(10, 200, 30);}");
    window.setObjectName("window");
    window.resize(300, 200);
    auto* container = new QWidget(&window);
    container->setGeometry(20, 20, 260, 160);
    // Siblings are stacked in the order they are created. The picture has to come before the key
    // layer, or it would cover the keys.
    auto* picture = new keyboardImageFrameItem(container);
    picture->setGeometry(container->rect());
    auto* keys = new keySelectFrame(container);
    keys->parseKeyboardInfo(threeCapLayout());
    keys->setGeometry(container->rect());
    keys->setLightShowMode(true, true);
    keyboardButCustom* cap = keys->keyButtonList().first();
    PaintCounter windowPainted, capPainted;
    window.installEventFilter(&windowPainted);
    keys->installEventFilter(&capPainted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The cache is built when the picture first paints. Counting from an earlier moment would
    // blame that first build on a cap's repaint.
    QTRY_VERIFY(picture->cacheBuilds() > 0);
    QCoreApplication::processEvents();
    const int builds = picture->cacheBuilds();
    const int windowBefore = windowPainted.count;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (const QColor& c : colours) {
        const int before = capPainted.count;
        cap->setLightColor(c);
        // Each colour is waited for before the next is set; otherwise the three changes could
        // merge into one paint and test less.
        QTRY_VERIFY(capPainted.count > before);
    }
    QCOMPARE(windowPainted.count, windowBefore);
    QCOMPARE(picture->cacheBuilds(), builds);

    // The cache shows the window's background, and follows a new one.
    auto cornerOf = [&] {
        // The point lies 3 px inside the picture layer's corner, in its margin, so it shows the
        // copied background and no key.
        return window.grab().toImage().pixelColor(container->mapTo(&window, QPoint(3, 3)));
    };
    QVERIFY(near(cornerOf(), QColor(10, 200, 30)));
    window.setStyleSheet("QWidget#window{background: rgb(200, 20, 90);}");
    // The check is repeated until it holds, because the new style may reach the picture's cache
    // just after the event loop has run.
    QTRY_VERIFY(near(cornerOf(), QColor(200, 20, 90)));
    QVERIFY(picture->cacheBuilds() > builds);
}

// A lit cap draws the picture's legend in a colour that stands out from its own: light on dark
// colours, dark on bright ones.
void TestKeyboardView::litCapLegendReadable_data()
{
    QTest::addColumn<QColor>("capColour");
    QTest::addColumn<bool>("lightLegend");
    // Pure blue and pure green have the same HSL lightness, about half, yet need opposite legends.
    // The choice therefore cannot rest on QColor's lightness() of the cap.
    QTest::newRow("blue") << QColor(0, 0, 255, 180) << true;
    QTest::newRow("dark red") << QColor(120, 0, 0, 180) << true;
    QTest::newRow("purple") << QColor(90, 0, 160, 180) << true;
    QTest::newRow("yellow") << QColor(255, 255, 0, 180) << false;
    QTest::newRow("green") << QColor(0, 255, 0, 180) << false;
    QTest::newRow("white") << QColor(255, 255, 255, 180) << false;
}

void TestKeyboardView::litCapLegendReadable()
{
    QFETCH(QColor, capColour);
    QFETCH(bool, lightLegend);
    keyboardButCustom cap;
    cap.setCapSize(40, 40);
    cap.setLightDisplayOn(true);
    cap.setLightMode(true);
    // The legend: a solid 6 x 6 print at (10, 10) of the cap.
    QImage mask(30, 30, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    for (int y = 7; y < 13; ++y)
        for (int x = 7; x < 13; ++x) mask.setPixel(x, y, qRgba(255, 255, 255, 255));
    // The inset of 3 moves the print from 7..12 in the mask to 10..15 in the cap, so the pixel
    // read at (12, 12) lies inside it.
    cap.setLegendMask(mask, 3);
    cap.setLightColor(capColour);
    const QColor legend = painted(&cap).pixelColor(12, 12);
    // The two comparisons leave no room for a middle tone: a legend of lightness 100 is neither
    // above 200 nor below 50 and fails one of them, whichever legend the row expects.
    QCOMPARE(legend.lightness() > 200, lightLegend);
    QCOMPARE(legend.lightness() < 50, !lightLegend);
    // Without a legend the cap shows only its colour there.
    cap.setLegendMask(QImage(), 3);
    QVERIFY(near(painted(&cap).pixelColor(12, 12), capColour));
}

void TestKeyboardView::sideLightSegmentsInViewOrder_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("count");
    QTest::newRow("QK108") << "QK108" << 33;
    QTest::newRow("QM84") << "QM84" << 33;
    QTest::newRow("QW98") << "QW98" << 45;
    QTest::newRow("QK61") << "QK61" << 0;
}

void TestKeyboardView::sideLightSegmentsInViewOrder()
{
    QFETCH(QString, model);
    QFETCH(int, count);
    keySelectFrame frame;
    frame.loadKeyboardInfo(model);
    const QList<sideLightButtonCustom*> segments = frame.sideLightButtons();
    QCOMPARE(segments.size(), count);
    const QList<sideLightPosInfo> records = frame.getSideLightPosInfoList();
    for (int i = 0; i < segments.size(); ++i) {
        // Buttons and position records must run in the same order, so that the same number finds a
        // segment in both lists.
        QCOMPARE(segments.at(i)->segmentIndex(), records.at(i).index);
        // Right after a load a segment is opaque red, before any light colour has been set.
        QCOMPARE(segments.at(i)->lightColor(), QColor(255, 0, 0, 255));
        // A segment paints its colour in the middle, fading to both ends.
        segments.at(i)->setLightColor(Qt::green);
        const QImage image = painted(segments.at(i));
        QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).green() > 200);
    }
}

void TestKeyboardView::tipWarningAndElision()
{
    DCustomEventTipExplain tip;
    struct {
        const char* name;
        bool remappable;
        bool warning;
    } names[] = {
        {"Fn", true, true}, {"FN", true, true}, {"fn", true, true}, {"Fnx", true, false}, {"A", false, true}};
    for (const auto& n : names) {
        tip.setTipInfo(n.name, "Default", "x", n.remappable);
        QCOMPARE(tip.keyLabel()->styleSheet().contains("255,143,31"), n.warning);
        QCOMPARE(tip.detailLabel()->styleSheet().contains("255,143,31"), n.warning);
        // The function line keeps its normal colour in every case; the warning colours just the
        // key and the detail.
        QVERIFY(tip.functionLabel()->styleSheet().contains("245, 245, 245"));
    }
    // The widest text under 215 px stays whole; one character more is elided.
    QString text;
    while (DCustomEventTipExplain::tipTextWidth(text + "i") < 215) text += "i";
    QVERIFY(DCustomEventTipExplain::tipTextWidth(text) < 215);
    tip.setTipInfo("A", "Default", text, true);
    QCOMPARE(tip.detailLabel()->text(), text);
    const QString wider = text + "i";
    tip.setTipInfo("A", "Default", wider, true);
    // One more letter reaches 215 px or more, and the label must then end in the single ellipsis
    // character. The shortened text, ellipsis included, has to be below the limit again.
    QVERIFY(tip.detailLabel()->text() != wider);
    QVERIFY(tip.detailLabel()->text().endsWith(QChar(0x2026)));
    QVERIFY2(DCustomEventTipExplain::tipTextWidth(tip.detailLabel()->text()) < 215,
             qPrintable(QString::number(DCustomEventTipExplain::tipTextWidth(tip.detailLabel()->text()))));
}

void TestKeyboardView::dragAreaReports()
{
    dragShowArea area;
    area.resize(300, 200);
    QSignalSpy band(&area, &dragShowArea::sigDragArea);
    QSignalSpy moved(&area, &dragShowArea::sigDragShowAreaMouseMovePoint);
    QSignalSpy pressed(&area, &dragShowArea::sigDragAreaMousePressOrRelease);
    // A move is sent with no button held, even in the middle of a drag, so the area has to
    // remember the press by itself to know that it is dragging.
    auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent event(type, at, button, type == QEvent::MouseMove ? Qt::NoButton : button,
                          Qt::NoModifier);
        QApplication::sendEvent(&area, &event);
    };

    // Selection disabled: nothing is reported.
    mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {50, 50}, Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton);
    // The press above must leave no half-begun drag behind, since the next move is expected to be
    // reported as a plain one.
    QVERIFY(band.isEmpty() && moved.isEmpty() && pressed.isEmpty());

    area.setSelectEnabled(true);
    mouse(QEvent::MouseMove, {20, 30}, Qt::NoButton);
    QCOMPARE(moved.takeFirst(), (QVariantList{20, 30}));
    // A band: moves while dragging are not reported; the release point is kept inside the area.
    mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {400, 50}, Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, {400, -5}, Qt::LeftButton);
    QVERIFY(moved.isEmpty());
    // The release at (400, -5) is brought back to (300, 0): the far limit is the area's width
    // itself, not the last pixel 299. The first two numbers are the point of the press.
    QCOMPARE(band.takeFirst(), (QVariantList{10, 10, 300, 0}));
    mouse(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton);
    // A right press answers at once with a band of four zeros, whatever its position and without
    // waiting for a release.
    QCOMPARE(band.takeFirst(), (QVariantList{0, 0, 0, 0}));
    // Over a key: press and release are reported instead of a band.
    area.setSingleKeyMode(true);
    mouse(QEvent::MouseButtonPress, {40, 40}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {41, 42}, Qt::LeftButton);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(0).at(0).toBool(), true);
    QCOMPARE(pressed.at(1).at(0).toBool(), false);
    // The release also reports its point as a move, after a drag during which moves were held
    // back, so the key under the pointer can be found afresh.
    QCOMPARE(moved.takeFirst(), (QVariantList{41, 42}));
    QVERIFY(band.isEmpty());
}

QTEST_MAIN(TestKeyboardView)
#include "test_keyboard_view.moc"
