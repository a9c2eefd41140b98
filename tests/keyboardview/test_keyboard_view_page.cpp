// The keyboard view on the device page against simulated keyboards: selecting a keyboard builds
// its view, a click on a key cap makes it the current key, the keyboard's key matrix holds exactly
// the layout's keys, zoom and picture variants reach the view, and the drag relays order corners
// and act only on the tabs that select several keys.
#include <QtTest>

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>

#include <cstring>
#include <memory>
#include <optional>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "tests/store/failingWrites.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardModels.h"
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lights/lightEffects.h"

namespace {

const int kTimeoutMs = 10000;

// A page that has enumerated and selected the one plugged keyboard.
std::unique_ptr<DDevicePage> selectedPage(const char* model, QString* path = nullptr)
{
    quorinsim::reset(false);
    const QString p = QString::fromStdString(quorinsim::plug(model, 0));
    if (path) *path = p;
    auto page = std::make_unique<DDevicePage>();
    page->resize(1400, 900);
    page->show();
    const bool built =
        QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, kTimeoutMs);
    Q_UNUSED(built);  // the tests check the view
    return page;
}

// The keyboard's answer to the sleep-time inquiry of the selection is the last write into the
// default file: waits for it.
bool selectionStored(DDevicePage* page)
{
    sleepTimeInfo sleep{};
    return QTest::qWaitFor(
        [&] {
            return CQuorinXML_GetProFileIntoSleepTimeInfo(page->profileXmlPath().constData(), "1", &sleep);
        },
        kTimeoutMs);
}

// A cap's top-left corner in the drag area's (= the view's) coordinates.
QPoint viewCorner(DDevicePage* page, keyboardButCustom* cap)
{
    return cap->mapTo(page->keyboardView(), QPoint(0, 0));
}

}  // namespace

class TestKeyboardViewPage : public QObject {
    Q_OBJECT

private slots:
    void selectingBuildsTheView_data();
    void selectingBuildsTheView();
    void nextSelectionReplacesTheView();
    void dragRelays_data();
    void dragRelays();
    void dragRelaysOnlyOnSelectionTabs();
    void customLightPaintThatCannotBeWritten();
    void refusedTickKeepsTheLightEdited_data();
    void refusedTickKeepsTheLightEdited();
};

void TestKeyboardViewPage::selectingBuildsTheView_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("magnetic");
    QTest::newRow("QK108") << "QK108" << false;
    QTest::newRow("QM84") << "QM84" << true;
    QTest::newRow("QW98") << "QW98" << false;
    QTest::newRow("QK61") << "QK61" << false;
}

void TestKeyboardViewPage::selectingBuildsTheView()
{
    QFETCH(QString, model);
    QFETCH(bool, magnetic);
    auto page = selectedPage(model.toLatin1().constData());
    QVERIFY(page->keyboardView());
    QCOMPARE(page->keyboardView()->modelName(), model);
    DDataManager* data = DDataManager::instance();
    QCOMPARE(data->getCurrentHidName(), model);
    QCOMPARE(data->isMagneticKeyboard(), magnetic);
    QCOMPARE(page->findChild<QToolButton*>("toolButton_TriggerSetting")->isVisibleTo(page.get()), magnetic);
    QCOMPARE(data->getKeyButtonList().size(), 132);

    // A click on the layout's Esc cap makes it the current key.
    keyboardButCustom* esc = data->getKeyButtonMap().value(41);
    QVERIFY(esc);
    QCOMPARE(page->keyCapAt(0, 0), esc);
    QVERIFY(esc->isVisible());
    QSignalSpy current(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    QTest::mouseClick(esc, Qt::LeftButton, {}, esc->rect().center());
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first(), (QVariantList{41, "Esc"}));

    // The keyboard's key matrix lists the positions of the caps with a key code.
    DDeviceKeyboardLink* link = page->currentLink();
    QVERIFY(link);
    QTRY_VERIFY_WITH_TIMEOUT(!link->getKeyMatrixList().isEmpty(), kTimeoutMs);
    QList<QPair<int, int>> caps;
    for (int c = 0; c < 22; ++c)
        for (int r = 0; r < 6; ++r)
            if (page->keyCapAt(r, c) && page->keyCapAt(r, c)->keyCode() != 0) caps.append({r, c});
    QCOMPARE(link->getKeyMatrixList(), caps);

    // Zoom buttons and the picture variant of a keyboard mode.
    page->findChild<QPushButton*>("pushButton_MoreBig")->click();
    QCOMPARE(page->keyboardView()->zoomFactor(), 1.1f);
    const QSize base = pictureSizeByModel(model);
    QCOMPARE(page->keyboardView()->pictureArea()->size(),
             QSize(hidDeviceJoinFrame::scaleToPixels(base.width() * 1.1f) + 20,
                   hidDeviceJoinFrame::scaleToPixels(base.height() * 1.1f) + 20));
    page->findChild<QPushButton*>("pushButton_MoreSmall")->click();
    QCOMPARE(esc->geometry().topLeft(), esc->origin());
    page->onTheKeyboardModeChanged(1);
    QVERIFY(page->keyboardView()->pictureLayer()->currentPicture().endsWith("Keyboard_" + model + "_1.png"));
}

void TestKeyboardViewPage::nextSelectionReplacesTheView()
{
    quorinsim::reset(false);
    const QString paths[2] = {QString::fromStdString(quorinsim::plug("QK108", 0)),
                              QString::fromStdString(quorinsim::plug("QK61", 0))};
    DDevicePage page;
    QTRY_VERIFY_WITH_TIMEOUT(page.keyboardView() && !page.isSelectionBusy(), kTimeoutMs);
    const int shown = page.keyboardView()->modelName() == "QK108" ? 0 : 1;
    QPointer<hidDeviceJoinFrame> old = page.keyboardView();
    QPointer<keyboardButCustom> oldCap = page.keyCapAt(0, 0);
    page.findChild<QPushButton*>("pushButton_MoreBig")->click();

    hidStructInfoAll record = page.connectedDevices().value(paths[1 - shown]);
    record.isOnline = 1;
    page.onHidItemMouseClicked(record);
    QVERIFY(old.isNull() && oldCap.isNull());
    const char* model = shown == 0 ? "QK61" : "QK108";
    QCOMPARE(page.keyboardView()->modelName(), QString(model));
    QCOMPARE(page.zoomFactor(), 1.0f);
    QCOMPARE(page.keyboardView()->zoomFactor(), 1.0f);
    for (int i = 0; i < 132; ++i)
        QCOMPARE(page.keyCapAt(i / 22, i % 22), DDataManager::instance()->getKeyButtonList().at(i));
}

void TestKeyboardViewPage::dragRelays_data()
{
    // Corners of a band around the Esc cap, given by offsets from its top-left corner.
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<bool>("selected");
    QTest::newRow("left above to right below") << QPoint(-3, -3) << QPoint(8, 8) << true;
    QTest::newRow("right below to left above") << QPoint(8, 8) << QPoint(-3, -3) << true;
    QTest::newRow("left below to right above") << QPoint(-3, 8) << QPoint(8, -3) << true;
    QTest::newRow("right above to left below") << QPoint(8, -3) << QPoint(-3, 8) << true;
    QTest::newRow("shared x clears") << QPoint(-3, -3) << QPoint(-3, 8) << false;
    QTest::newRow("shared y clears") << QPoint(-3, -3) << QPoint(8, -3) << false;
}

void TestKeyboardViewPage::dragRelays()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(bool, selected);
    auto page = selectedPage("QK108");
    page->onCurIndexChangedMainPage(4);
    hidDeviceJoinFrame* view = page->keyboardView();
    keyboardButCustom* esc = page->keyCapAt(0, 0);
    const QPoint corner = viewCorner(page.get(), esc);
    // Something selected beforehand: an area selection replaces it.
    view->selectKeysInArea(0, 0, 5000, 5000);
    QVERIFY(view->getDragSelection().size() > 100);
    const QPoint s = corner + start, e = corner + end;
    page->onDragArea_SelectKeys(s.x(), s.y(), e.x(), e.y());
    QCOMPARE(view->getDragSelection(),
             selected ? QList<keyboardButCustom*>{esc} : QList<keyboardButCustom*>{});
}

void TestKeyboardViewPage::dragRelaysOnlyOnSelectionTabs()
{
    auto page = selectedPage("QK108");
    hidDeviceJoinFrame* view = page->keyboardView();
    keyboardButCustom* esc = page->keyCapAt(0, 0);
    const QPoint c = viewCorner(page.get(), esc) + QPoint(esc->width() / 2, esc->height() / 2);
    QSignalSpy changed(view, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);

    // The custom-keys tab (and the lighting tab outside Custom light): nothing happens.
    for (int tab : {0, 1}) {
        page->onCurIndexChangedMainPage(tab);
        page->onDragArea_SelectKeys(1, 1, 5000, 5000);
        page->onDragShowAreaMouseMovePoint(c.x(), c.y());
        page->onDragAreaMousePressOrRelease(true);
        page->onDragAreaMousePressOrRelease(false);
        QVERIFY(changed.isEmpty());
        QVERIFY(view->hoverKey() == nullptr);
    }

    // The trigger tab: a click without a drag sends nothing; hovering a key then pressing toggles it
    // and the drag area switches to single-key mode.
    page->onCurIndexChangedMainPage(4);
    page->onDragArea_SelectKeys(c.x(), c.y(), c.x(), c.y());
    QVERIFY(changed.isEmpty());
    page->onDragShowAreaMouseMovePoint(c.x(), c.y());
    QVERIFY(page->dragArea()->isSingleKeyMode());
    page->onDragAreaMousePressOrRelease(true);
    QCOMPARE(changed.takeFirst(), (QVariantList{1, 1, 0, 0}));
    page->onDragAreaMousePressOrRelease(false);
    page->onDragShowAreaMouseMovePoint(1, 1);
    QVERIFY(!page->dragArea()->isSingleKeyMode());
}

// Colours painted into a custom light are one change: when the file cannot take them (a full
// disk), it keeps its bytes and the caps show the light as stored again.
void TestKeyboardViewPage::customLightPaintThatCannotBeWritten()
{
    auto page = selectedPage("QK108");
    QVERIFY(selectionStored(page.get()));
    page->onCurIndexChangedMainPage(1);
    auto* lights = page->findChild<DLightsConfigPage*>();
    QVERIFY(lights);
    lights->enterLightsPage();
    lights->findChild<QAbstractButton*>("toolButton_CustomLed")->click();
    QVERIFY(lights->currentCustomLightIndex() >= 0);
    auto capColours = [&] {
        QList<QColor> colours;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 22; ++c)
                if (keyboardButCustom* cap = page->keyCapAt(r, c)) colours << cap->getCustomLightColor();
        return colours;
    };
    const QList<QColor> stored = capColours();
    page->keyboardView()->selectKeysInArea(0, 0, 5000, 5000);
    QVERIFY(page->keyboardView()->getDragSelection().size() > 100);
    QFile file(QFile::decodeName(page->profileXmlPath()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // A colour the Esc cap does not show yet (the profile may hold an earlier run's paint).
    const QColor escStored = page->keyCapAt(0, 0)->getCustomLightColor();
    const QColor colour((escStored.red() + 97) % 256, 20, 30);
    // The colour picked and the keys painted with it are one change.
    {
        FailingWrites full;
        QVERIFY(full.active());
        lights->onColorItemSelcSignal(colour);
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(capColours(), stored);

    // With room again the same paint is stored.
    lights->onColorItemSelcSignal(colour);
    QVERIFY(page->keyCapAt(0, 0)->getCustomLightColor() == colour);
    colorInfoData record{};
    QVERIFY(CQuorinXML_SelectProfileColorDataInfo(page->profileXmlPath().constData(), "1", 0, KB_LIGHT_CUSTOM,
                                                  &record));
    QCOMPARE(QColor(record.topR, record.topG, record.topB), colour);
    std::vector<customLightCellInfo> cells;
    QVERIFY(CQuorinXML_ProFileCustomLightInfoSelectAll(
        page->profileXmlPath().constData(), "1",
        QByteArray::number(lights->currentCustomLightIndex()).constData(), &cells));
    QVERIFY(cells.size() > 100);
}

// A tick of a custom light's box that binds nothing leaves the light being edited as it was: the
// next colour, with room on the disk, goes into the light the caps show and the ticked light keeps
// its cells.
void TestKeyboardViewPage::refusedTickKeepsTheLightEdited_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("the file refuses the binding") << true;
    QTest::newRow("only one light bound") << false;
}

void TestKeyboardViewPage::refusedTickKeepsTheLightEdited()
{
    QFETCH(bool, fullDisk);
    auto page = selectedPage("QK108");
    QVERIFY(selectionStored(page.get()));
    const QByteArray path = page->profileXmlPath();
    auto cellsOf = [&](const char* node) {
        std::vector<customLightCellInfo> cells;
        CQuorinXML_ProFileCustomLightInfoSelectAll(path.constData(), "1", node, &cells);
        QList<QPair<QPoint, QRgb>> out;
        for (const customLightCellInfo& c : cells)
            out.append({QPoint(c.indexX, c.indexY), qRgb(c.colorR, c.colorG, c.colorB)});
        return out;
    };
    // The profile outlives a run: lights 0 and 1 (or 0 only) bound, light 3 unbound with five red
    // keys of the digit row.
    const char* path0 = path.constData();
    QVERIFY(CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(path0, "1", "0", "Using", 0));
    QVERIFY(fullDisk ? CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(path0, "1", "1", "Using", 1)
                     : CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(path0, "1", "1", "UnUsing", -1));
    QVERIFY(CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(path0, "1", "3", "UnUsing", -1));
    QVERIFY(CQuorinXML_ClearProFileCustomLightNode(path0, "1", "3"));
    for (int column = 1; column <= 5; ++column) {
        customLightCellInfo cell{};
        std::strcpy(cell.keyCode, "30");
        cell.indexX = 1;
        cell.indexY = column;
        cell.colorR = 255;
        cell.transparentNum = 128;
        QVERIFY(CQuorinXML_AddProFileCustomLightDataInfo(path0, "1", "3", cell));
    }
    const QList<QPair<QPoint, QRgb>> lightThree = cellsOf("3");
    page->onCurIndexChangedMainPage(1);
    auto* lights = page->findChild<DLightsConfigPage*>();
    lights->enterLightsPage();
    lights->findChild<QAbstractButton*>("toolButton_CustomLed")->click();
    QCOMPARE(lights->currentCustomLightIndex(), 0);
    QSignalSpy tips(lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    DCustomLightListItem* ticked = lights->customLightItems().at(3);
    {
        std::optional<FailingWrites> full;
        if (fullDisk) QVERIFY(full.emplace().active());
        ticked->findChild<QCheckBox*>("checkBox")->click();
    }
    // With room again every key is painted green: the light the caps show takes it.
    page->keyboardView()->selectKeysInArea(0, 0, 5000, 5000);
    lights->onColorItemSelcSignal(QColor(0, 255, 0));
    QCOMPARE(cellsOf("3"), lightThree);
    const QList<QPair<QPoint, QRgb>> alphabets = cellsOf("0");
    QVERIFY(alphabets.size() > 100);
    for (const auto& cell : alphabets) QCOMPARE(cell.second, qRgb(0, 255, 0));
    QVERIFY(!ticked->isUsingChecked() && !ticked->isSelected());
    QCOMPARE(lights->currentCustomLightIndex(), 0);
    QCOMPARE(tips.count(), fullDisk ? 1 : 0);
    if (fullDisk) QCOMPARE(tips.at(0).at(0).toString(), QString("Operate failed"));
}

QTEST_MAIN(TestKeyboardViewPage)
#include "test_keyboard_view_page.moc"
