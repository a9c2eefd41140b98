// The device page between the lighting page, the keyboard, the keyboard view and the light
// engine, against simulated keyboards: the light contents of new profiles and the default
// custom-light files, the custom-light relays, the engine's start and stop, and the selected
// keyboard's battery, connection and working-mode display, dongle included.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/devicePage/BatteryItem.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customLightDefaults.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"

namespace {

// Upper bound for waits on the simulated keyboards. A wait ends as soon as its condition holds, so
// a large value costs time only on failure.
const int kWaitMs = 10000;

// One lit key in a form that QCOMPARE and QList::contains can compare. Transparency is not part of
// it; the default files' text is searched for that instead.
struct Cell {
    int code, row, column, r, g, b;
    bool operator==(const Cell& o) const
    {
        return code == o.code && row == o.row && column == o.column && r == o.r && g == o.g && b == o.b;
    }
};

QList<Cell> cellsOf(const std::vector<customLightCellInfo>& cells)
{
    QList<Cell> out;
    // The library's indexX is the row and indexY the column. Swapping them would still compile and
    // would mirror the positions.
    for (const customLightCellInfo& c : cells)
        out << Cell{std::atoi(c.keyCode), c.indexX, c.indexY, c.colorR, c.colorG, c.colorB};
    return out;
}

// Reads the profile file itself rather than the page's state, so it shows what was really saved.
// The library takes the profile and node numbers as text. The call's result is not looked at: an
// empty list can mean an empty light or a failed read.
QList<Cell> storedCells(DDevicePage* page, int node)
{
    std::vector<customLightCellInfo> cells;
    CQuorinXML_ProFileCustomLightInfoSelectAll(page->profileXmlPath().constData(),
                                               QByteArray::number(page->currentProfileIndex()).constData(),
                                               QByteArray::number(node).constData(), &cells);
    return cellsOf(cells);
}

// The cells of one node of a compiled-in default file, read through the library.
QList<Cell> defaultFileCells(const QString& name, int node)
{
    // A path starting with ":/" exists only inside Qt, so the library needs a real file. The copy
    // goes away with the folder on return, after the cells have been read into memory. A failed
    // copy gives an empty list, which the callers' size checks catch.
    QTemporaryDir dir;
    const QString copy = dir.filePath(name);
    if (!QFile::copy(":/images/configDir/" + name, copy)) return {};
    std::vector<customLightCellInfo> cells;
    CQuorinXML_XmlCustomLightInfoSelectAll(QFile::encodeName(copy).constData(),
                                           QByteArray::number(node).constData(), &cells);
    return cellsOf(cells);
}

// Builds a page on one freshly simulated keyboard and waits until it is selected. The keyboard is
// plugged in before the page exists, so the page meets it at its start. The device path handed
// back through path is what the tests use to change the keyboard's status later. A timeout is not
// reported here, so callers check currentLink() before using the page.
std::unique_ptr<DDevicePage> selectedPage(const char* model, int kind = -1, QString* path = nullptr)
{
    quorinsim::reset(false);
    const QString p = QString::fromStdString(quorinsim::plug(model, kind));
    if (path) *path = p;
    auto page = std::make_unique<DDevicePage>();
    page->resize(1400, 900);
    page->show();
    const bool ready = QTest::qWaitFor(
        [&] {
            // A link alone is not enough: selection goes on after it is set, and light
            // synchronisation must be on too, or a test would act on a half-selected keyboard.
            return page->currentLink() && page->currentLayer() == 0 && !page->isSelectionBusy() &&
                   page->lightEngine()->isLightSynchronize();
        },
        kWaitMs);
    Q_UNUSED(ready);  // the tests check what they need
    return page;
}

DLightsConfigPage* lightsPage(DDevicePage* page)
{
    return page->findChild<DLightsConfigPage*>();
}

// The view's caps with a key, row-major.
QList<keyboardButCustom*> allCaps(DDevicePage* page)
{
    QList<keyboardButCustom*> caps;
    // The grid has 6 rows of 22 positions. Places without a cap, and caps with key code 0, are
    // left out.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            if (keyboardButCustom* cap = page->keyCapAt(r, c); cap && cap->keyCode()) caps << cap;
    return caps;
}

// Drags a band on the view from just before one cap's corner to just after another's.
void dragBetween(DDevicePage* page, keyboardButCustom* from, keyboardButCustom* to)
{
    // The band ends 8 pixels inside the last cap's top left corner, so touching a cap is enough to
    // select it. From digit 1 to digit 4 this selects four caps.
    const QPoint a = from->mapTo(page->keyboardView(), QPoint(0, 0)) - QPoint(3, 3);
    const QPoint b = to->mapTo(page->keyboardView(), QPoint(0, 0)) + QPoint(8, 8);
    page->onDragArea_SelectKeys(a.x(), a.y(), b.x(), b.y());
}

// A light record in which only the type and the mode vary. newProfileGetsDefaultLights compares it
// byte by byte with what a new profile holds, so changing any of the constants here changes what
// that test demands.
colorInfoData record(int type, int mode)
{
    return colorInfoData{type, mode, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
}

}  // namespace

// Each test that needs a page gets its own from selectedPage and drives it from two sides: through
// its slots and widgets as the user would, and through quorinsim as the keyboard would. Results
// are then read from the caps, the engine or the profile file. Changes made on the simulated
// keyboard arrive later and need qWaitFor; slots called directly are checked at once.
class TestLightHandover : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. Removing the models' folders
    // keeps profiles stored by one test from reaching the next, which would otherwise find edited
    // lights instead of the defaults.
    void init()
    {
        for (const char* model : {"QK108", "QM84", "QW98", "QK61"})
            QDir(DDataManager::instance()->getUserConfigDir() + "/" + model).removeRecursively();
    }

    // ---- default light contents ----

    void defaultFileChoice_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");
        const QString base = "customLightDefaultConfig";
        QTest::newRow("84") << 84 << "QM84" << base + "_84.xml";
        QTest::newRow("69") << 69 << "X" << base + "_84.xml";
        // Four layout codes share the 98 file; 69 shares the 84 file in the same way.
        for (int code : {97, 98, 99, 100})
            QTest::newRow(qPrintable(QString::number(code))) << code << "QW98" << base + "_98.xml";
        QTest::newRow("61") << 61 << "QK61" << base + "_61.xml";
        QTest::newRow("83") << 83 << "X" << base + "_83.xml";
        QTest::newRow("68 other model") << 68 << "X" << base + "_68.xml";
        QTest::newRow("34 other model") << 34 << "X" << base + "_34.xml";
        QTest::newRow("18") << 18 << "X" << base + "_18.xml";
        QTest::newRow("82 other model") << 82 << "X" << base + "_82.xml";
        QTest::newRow("108") << 108 << "QK108" << base + ".xml";
        // A layout code without a file of its own falls back to the general file, the one the 108
        // layout uses.
        QTest::newRow("unknown") << 5 << "" << base + ".xml";
    }
    void defaultFileChoice()
    {
        QFETCH(int, layout);
        QFETCH(QString, model);
        QFETCH(QString, file);
        QCOMPARE(customLightDefaults::fileName(layout, model), file);
    }

    // Keys are lit by position: every cell of our default files names the key the layout has
    // there, node 0 the letter rows in blue and node 1 W, A, S, D (and the arrows) in red.
    void defaultFilesMatchTheLayouts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("wasd");
        QTest::newRow("general") << "customLightDefaultConfig.xml"
                                 << "QK108" << 34 << 8;
        QTest::newRow("84") << "customLightDefaultConfig_84.xml"
                            << "QM84" << 34 << 8;
        QTest::newRow("98") << "customLightDefaultConfig_98.xml"
                            << "QW98" << 34 << 8;
        // This layout contributes no arrow cells, so node 1 holds W, A, S and D alone: 4 cells
        // instead of 8.
        QTest::newRow("61") << "customLightDefaultConfig_61.xml"
                            << "QK61" << 34 << 4;
    }
    void defaultFilesMatchTheLayouts()
    {
        QFETCH(QString, file);
        QFETCH(QString, model);
        QFETCH(int, letters);
        QFETCH(int, wasd);
        QFile layoutFile(":/images/configDir/KeyInfo_" + model + ".config");
        QVERIFY(layoutFile.open(QIODevice::ReadOnly));
        const QJsonObject layout = QJsonDocument::fromJson(layoutFile.readAll()).object();
        // Looks up the key at a zero-based position. The rows are named from 1 with two digits, so
        // row 0 is EveryKeyInfo_Row01. A position outside the layout yields an empty object whose
        // code reads as 0, which the comparison below then rejects.
        auto keyAt = [&](int row, int column) {
            return layout.value(QString("EveryKeyInfo_Row%1").arg(row + 1, 2, 10, QChar('0')))
                .toArray()
                .at(column)
                .toObject();
        };
        QFile xml(":/images/configDir/" + file);
        QVERIFY(xml.open(QIODevice::ReadOnly));
        // Kept as raw text because Cell does not carry the transparency or the key's label, both
        // of which are checked at the end.
        const QByteArray text = xml.readAll();
        const QList<QPair<int, QColor>> nodes{{0, QColor(0, 0, 255)}, {1, QColor(255, 0, 0)}};
        for (const auto& node : nodes) {
            const QList<Cell> cells = defaultFileCells(file, node.first);
            // The exact count matters: the loop below would pass on an empty list without checking
            // anything.
            QCOMPARE(cells.size(), node.first == 0 ? letters : wasd);
            for (const Cell& c : cells) {
                const QJsonObject key = keyAt(c.row, c.column);
                QCOMPARE(key.value("Dec").toInt(), c.code);
                QCOMPARE(QColor(c.r, c.g, c.b), node.second);
            }
        }
        // The remaining three lights must be empty. The transparency count after this relies on
        // it: for the general file 34 + 8 = 42 items account for the whole text.
        for (int node = 2; node < 5; ++node) QVERIFY(defaultFileCells(file, node).isEmpty());
        // Labels are the layout's and every item has the fixed transparency.
        QCOMPARE(text.count("transparentNum=\"128\""), letters + wasd);
        QVERIFY(text.contains("codeName=\"W\""));
    }

    void newProfileGetsDefaultLights()
    {
        auto page = selectedPage("QK108", 0);
        QVERIFY(page->currentLink());
        const QByteArray path = page->profileXmlPath();
        // Profile 1 came into being when the keyboard was selected; this adds profile 2, which no
        // keyboard settings have touched. The loop therefore checks all three light types on
        // profile 2 but only type 2 on profile 1.
        page->onProfileCreate();
        for (const char* profile : {"1", "2"}) {
            // Profile 1 then took the keyboard's own keyboard and side light settings.
            for (int t = profile[0] == '1' ? 2 : 0; t < 3; ++t) {
                // Zeroed first, so a field that the library leaves unwritten has a known value in
                // the byte comparison below.
                colorInfoData r{};
                QVERIFY(CQuorinXML_SelectProfileColorDataInfo(path.constData(), profile, t, 2, &r));
                const colorInfoData expected = record(t, 2);
                QVERIFY(std::memcmp(&r, &expected, sizeof r) == 0);
            }
            std::vector<customLightNodeInfo> nodes;
            QVERIFY(CQuorinXML_SelectProFileCustomLightAllNodes(path.constData(), profile, &nodes));
            QCOMPARE(int(nodes.size()), 5);
            const char* names[] = {"Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5"};
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(QByteArray(nodes[i].index), QByteArray::number(i));
                QCOMPARE(QByteArray(nodes[i].name), QByteArray(names[i]));
                // The first two lights are in use and bound to slots 0 and 1. The others are
                // unused, for which the slot is -1.
                QCOMPARE(QByteArray(nodes[i].isUsing), QByteArray(i < 2 ? "Using" : "UnUsing"));
                QCOMPARE(nodes[i].usingFlagIndex, i < 2 ? i : -1);
                std::vector<customLightCellInfo> cells;
                CQuorinXML_ProFileCustomLightInfoSelectAll(path.constData(), profile,
                                                           QByteArray::number(i).constData(), &cells);
                QCOMPARE(cellsOf(cells),
                         i < 2 ? defaultFileCells("customLightDefaultConfig.xml", i) : QList<Cell>());
            }
        }
        // The default configuration does not ask for light synchronisation.
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("lightSync="));

        // A reset profile gets them afresh.
        CQuorinXML_ClearProFileCustomLightNode(path.constData(), "1", "0");
        // The third callback answers yes to the reset question, so no dialog opens and blocks the
        // test. The reset must then refill light 0, which was emptied just above.
        page->setProfileDialogs({nullptr, nullptr, [](QWidget*) { return true; }});
        page->onResetoreCurrentProfile();
        QCOMPARE(storedCells(page.get(), 0), defaultFileCells("customLightDefaultConfig.xml", 0));
    }

    // ---- relays ----

    void customLightEditing()
    {
        auto page = selectedPage("QK108", 0);
        QVERIFY(page->currentLink());
        DLightsConfigPage* lights = lightsPage(page.get());
        page->onCurIndexChangedMainPage(1);
        lights->findChild<QAbstractButton*>("toolButton_CustomLed")->click();
        // Effect 10: drag selection and highlighting on; the list's first light is shown.
        QVERIFY(page->dragArea()->isSelectEnabled());
        QVERIFY(page->keyCapAt(2, 1)->isHighlightEnabled());
        QCOMPARE(lights->currentCustomLightIndex(), 0);
        QCOMPARE(page->usingCustomLightIndex(), 0);
        // Taken before any edit. It serves twice: to tell which caps should be lit now, and later
        // to prove that painting other keys left these cells alone.
        const QList<Cell> alphabets = storedCells(page.get(), 0);
        QCOMPARE(alphabets.size(), 34);
        for (keyboardButCustom* cap : allCaps(page.get())) {
            const bool lit = std::any_of(alphabets.begin(), alphabets.end(), [&](const Cell& c) {
                return c.row == cap->row() && c.column == cap->column();
            });
            // Caps outside the light must be black, not merely left as they were.
            QCOMPARE(cap->getCustomLightColor(), lit ? QColor(0, 0, 255) : QColor(0, 0, 0));
        }

        // A band over the digits 1 to 4, then a colour: those caps take it and the light is stored
        // with them, without the black keys.
        keyboardButCustom* one = page->keyCapAt(1, 1);
        keyboardButCustom* four = page->keyCapAt(1, 4);
        // 30 is the HID usage of the digit 1 key, which confirms that the band really starts
        // there.
        QCOMPARE(one->keyCode(), 30);
        dragBetween(page.get(), one, four);
        QCOMPARE(page->keyboardView()->getDragSelection().size(), 4);
        lights->onColorItemSelcSignal(QColor(10, 200, 30));
        for (int c = 1; c <= 4; ++c) {
            // Both colours must follow: the one kept for the custom light and the one the cap is
            // painted with.
            QCOMPARE(page->keyCapAt(1, c)->getCustomLightColor(), QColor(10, 200, 30));
            QCOMPARE(page->keyCapAt(1, c)->lightColor(), QColor(10, 200, 30));
        }
        const QList<Cell> stored = storedCells(page.get(), 0);
        // The four digits were not part of the letters light, so 34 + 4 = 38. More than that would
        // mean black caps were stored too.
        QCOMPARE(stored.size(), 38);
        QVERIFY(stored.contains(Cell{30, 1, 1, 10, 200, 30}));
        for (const Cell& c : alphabets) QVERIFY(stored.contains(c));

        // Painted black everywhere: stored empty.
        page->keyboardView()->selectKeysInArea(0, 0, 5000, 5000);
        // The area is larger than the whole window, so it must have caught all caps that carry a
        // key.
        QCOMPARE(page->keyboardView()->getDragSelection().size(), allCaps(page.get()).size());
        lights->onColorItemSelcSignal(QColor(0, 0, 0));
        QVERIFY(storedCells(page.get(), 0).isEmpty());

        // Choosing a light blacks out every cap first; cells outside 6 x 22 are skipped.
        const QByteArray path = page->profileXmlPath();
        // One valid cell and three just outside the grid: row 6, column 22 and row -1. The library
        // stores them as given, so it is the view that has to skip them.
        customLightCellInfo cell{};
        std::strcpy(cell.keyCode, "7");
        cell.colorG = 255;
        for (QPoint at : {QPoint(2, 3), QPoint(6, 0), QPoint(0, 22), QPoint(-1, 0)}) {
            cell.indexX = at.x();
            cell.indexY = at.y();
            QVERIFY(CQuorinXML_AddProFileCustomLightDataInfo(path.constData(), "1", "2", cell));
        }
        // A colour no light here uses. A cap that choosing the light fails to black out would keep
        // it and be noticed.
        for (keyboardButCustom* cap : allCaps(page.get())) cap->setCustomLightColor(QColor(9, 9, 9));
        QTest::mouseClick(lights->customLightItems().at(2), Qt::LeftButton);
        for (keyboardButCustom* cap : allCaps(page.get()))
            QCOMPARE(cap->getCustomLightColor(),
                     cap == page->keyCapAt(2, 3) ? QColor(0, 255, 0) : QColor(0, 0, 0));
        QCOMPARE(page->usingCustomLightIndex(), -1);  // an unbound light

        // A failed clear stores nothing.
        const QByteArray before = [&] {
            // The whole file, compared below to make sure that removing the profile really changed
            // something. Without that, finding the file unchanged after the colour choice would
            // prove nothing.
            QFile f(QFile::decodeName(path));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // With its profile gone from the file, clearing the light fails. The page must then stop
        // instead of adding cells to a profile that is not there.
        CQuorinXML_DeleteProFileSelectedNode(path.constData(), "1");
        QFile f(QFile::decodeName(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray withoutProfile = f.readAll();
        f.close();
        QVERIFY(withoutProfile != before);
        lights->onColorItemSelcSignal(QColor(1, 2, 3));
        // Opened afresh, since the file was closed above and must be read from the start as it is
        // now.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), withoutProfile);
    }

    void effectAndKeyboardReports()
    {
        auto page = selectedPage("QK108", 0);
        QVERIFY(page->currentLink());
        page->onCurIndexChangedMainPage(1);
        // Mode 10 is Custom, the only one of the two modes used here that allows drag selection.
        page->onSelectCurrentLightTypeIndex_KB(10, record(0, 10));
        keyboardButCustom* one = page->keyCapAt(1, 1);
        dragBetween(page.get(), one, page->keyCapAt(1, 3));
        QCOMPARE(page->keyboardView()->getDragSelection().size(), 3);
        // Leaving Custom clears the selection and ends editing.
        page->onSelectCurrentLightTypeIndex_KB(2, record(0, 2));
        QVERIFY(page->keyboardView()->getDragSelection().isEmpty());
        QVERIFY(!page->dragArea()->isSelectEnabled());
        QVERIFY(!one->isHighlightEnabled());

        // The keyboard reports the custom light in use: editing on again.
        page->onCustomLight_ConfigHaveChanged_HidSend0x09(0, 10, 1);
        // This time the change came from the keyboard, not from the lighting page, and must lead
        // to the same editing state.
        QVERIFY(page->dragArea()->isSelectEnabled());
        QVERIFY(one->isHighlightEnabled());

        // A keyboard light report on the trigger tab keeps the selection ...
        page->onCurIndexChangedMainPage(4);
        dragBetween(page.get(), one, page->keyCapAt(1, 3));
        QCOMPARE(page->keyboardView()->getDragSelection().size(), 3);
        // Mode 2 is not Custom, yet on this tab the selection serves the trigger settings, so a
        // light change must not take it away.
        page->onLightConfigHaveChanged_HidSend(0, 2);
        QCOMPARE(page->keyboardView()->getDragSelection().size(), 3);
        QVERIFY(page->dragArea()->isSelectEnabled());
        // ... elsewhere it clears it and ends editing; on the key tab highlighting comes back.
        page->onCurIndexChangedMainPage(0);
        page->onLightConfigHaveChanged_HidSend(0, 2);
        QVERIFY(page->keyboardView()->getDragSelection().isEmpty());
        QVERIFY(!page->dragArea()->isSelectEnabled());
        // Highlighting and drag selection are separate switches: here the first is on while the
        // second stays off.
        QVERIFY(one->isHighlightEnabled());
    }

    void engineStartAndStop()
    {
        auto page = selectedPage("QK108", 0);
        QVERIFY(page->currentLink());
        lightDealMain* engine = page->lightEngine();
        // Three separate states: the engine being active, its keyboard frame thread running, and
        // frames being synchronised. Stopping must end all three.
        QVERIFY(engine->isActive());
        QVERIFY(engine->isKeyboardFrameThreadRunning());
        QVERIFY(engine->isLightSynchronize());
        // The engine paints the view's caps: the stored Wave reaches them.
        QVERIFY(
            QTest::qWaitFor([&] { return page->keyCapAt(3, 3)->lightColor() != QColor(0, 0, 0); }, kWaitMs));
        // Checked without waiting, so the threads must have ended by the time this returns.
        page->stopLightEngine();
        QVERIFY(!engine->isActive());
        QVERIFY(!engine->isKeyboardFrameThreadRunning() && !engine->isSideFrameThreadRunning());
        QVERIFY(!engine->isLightSynchronize());
    }

    // ---- status ----

    void batteryAndMode_data()
    {
        // The first two columns are what the keyboard reports, the others what the page must show:
        // the charging mark, whether the fill follows the level, the number, the fill colour and
        // whether the battery sweeps.
        QTest::addColumn<int>("charging");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("levelColours");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("sweeping");
        const QColor red(255, 60, 0), amber(200, 140, 0), green(100, 150, 100);
        // A charged keyboard shows 100 whatever level it reports, here 37.
        QTest::newRow("charged") << 2 << 37 << true << true << 100 << green << false;
        // The number keeps changing while charging, so -1 stands for no fixed value and is not
        // compared.
        QTest::newRow("charging") << 1 << 37 << true << false << -1 << green << true;
        QTest::newRow("40") << 0 << 40 << false << true << 40 << amber << false;
        // This row and the next three sit on the borders: red up to 25, amber from 26 to 50, green
        // from 51.
        QTest::newRow("25") << 0 << 25 << false << true << 25 << red << false;
        QTest::newRow("26") << 0 << 26 << false << true << 26 << amber << false;
        QTest::newRow("50") << 0 << 50 << false << true << 50 << amber << false;
        QTest::newRow("51") << 0 << 51 << false << true << 51 << green << false;
        // A status other than 1 and 2 counts as not charging, so the reported level is shown.
        QTest::newRow("other status") << 7 << 0 << false << true << 0 << red << false;
    }
    void batteryAndMode()
    {
        QFETCH(int, charging);
        QFETCH(int, level);
        QFETCH(bool, mark);
        QFETCH(bool, levelColours);
        QFETCH(int, shown);
        QFETCH(QColor, fill);
        QFETCH(bool, sweeping);
        QString path;
        auto page = selectedPage("QW98", 0, &path);
        QVERIFY(page->currentLink());
        auto* battery = page->findChild<BatteryItem*>("label_ElectricityNum");
        auto* chargingMark = page->findChild<QLabel*>("label_Charging");

        // From charging, so that every row also shows where the sweep stops.
        quorinsim::Status st;
        QVERIFY(quorinsim::status(path.toStdString(), &st));
        st.charging = 1;
        QVERIFY(quorinsim::setStatus(path.toStdString(), st));
        // The second report must not be sent before the page has shown the first, or the step from
        // charging to the row's state might never be seen.
        QVERIFY(QTest::qWaitFor([&] { return !chargingMark->isHidden(); }, kWaitMs));
        st.charging = charging;
        st.battery = level;
        st.mode = 0;
        QVERIFY(quorinsim::setStatus(path.toStdString(), st));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // isHidden differs from mark exactly when the label's state is the wanted one. The
                // number is compared as well unless the battery sweeps, since a sweeping value may
                // already have moved on.
                return chargingMark->isHidden() != mark && (sweeping || battery->batteryValue() == shown);
            },
            kWaitMs));
        QCOMPARE(battery->isLevelColorEnabled(), levelColours);
        QCOMPARE(battery->fillColor(), fill);
        if (!sweeping) {
            // The fill is a quarter of the level, rounded down: 100 gives 25, while 25 and 26 both
            // give 6.
            QCOMPARE(battery->fillWidth(), shown / 4);
            const int still = battery->batteryValue();
            // Three sweep steps long, so a timer left running would have moved the value.
            QTest::qWait(150);
            QCOMPARE(battery->batteryValue(), still);
        } else {
            // Green without text, from empty to full in 100 steps of 50 ms.
            const int first = battery->batteryValue();
            QVERIFY(QTest::qWaitFor([&] { return battery->batteryValue() != first; }, 1000));
            // One full round called directly instead of waiting 5 seconds. It passes the end
            // wherever the sweep stood, so the value must wrap to 0 and not reach 100.
            for (int i = 0; i < 100; ++i) page->onTimerChangingBatteryNum();
            QVERIFY(battery->batteryValue() >= 0 && battery->batteryValue() < 100);
        }
        QCOMPARE(page->findChild<QLabel*>("label_Mode")->text(), QString("USB"));
    }

    void reportsThatChangeNothing()
    {
        QString path;
        auto page = selectedPage("QW98", 0, &path);
        QVERIFY(page->currentLink());
        auto* battery = page->findChild<BatteryItem*>("label_ElectricityNum");
        auto* mode = page->findChild<QLabel*>("label_Mode");
        quorinsim::Status st;
        QVERIFY(quorinsim::status(path.toStdString(), &st));
        st.battery = 70;
        st.mode = 1;
        QVERIFY(quorinsim::setStatus(path.toStdString(), st));
        // Both values must be on display before the reports below, or the test could not tell an
        // ignored report from one that is still to come.
        QVERIFY(QTest::qWaitFor([&] { return battery->batteryValue() == 70; }, kWaitMs));
        QCOMPARE(mode->text(), QString("2.4G"));
        // Another keyboard's serial number, and 2.4G with no keyboard behind the dongle.
        page->onSendChargingStatusAndElectricity(0, 10, 0, 0, "another keyboard");
        page->onSendChargingStatusAndElectricity(0, 10, 1, 1, page->currentLink()->getSerialNumber());
        // Both reports carried level 10, so an unchanged 70 shows that neither was taken over.
        QCOMPARE(battery->batteryValue(), 70);
        QCOMPARE(mode->text(), QString("2.4G"));
    }

    void dongleKeyboardOffAndOn()
    {
        QString dongle;
        auto page = selectedPage("QW98", 1, &dongle);
        QVERIFY(page->currentLink());
        lightDealMain* engine = page->lightEngine();
        QVERIFY(engine->isKeyboardFrameThreadRunning());
        keySelectFrame* keys = page->keyboardView()->keyLayer();
        // A key is selected first, so that its deselection after the keyboard goes off can be
        // seen.
        page->keyCapAt(3, 2)->click();
        QVERIFY(keys->currentKey());

        // The keyboard behind the dongle goes off while the dongle itself stays plugged in.
        QVERIFY(quorinsim::setDongleKeyboardPresent(dongle.toStdString(), false));
        QVERIFY(QTest::qWaitFor([&] { return !page->currentLink(); }, kWaitMs));
        // The card is hidden but stays in the list under the dongle's path.
        QVERIFY(page->deviceCards().value(dongle)->isHidden());
        QVERIFY(!keys->currentKey());
        QVERIFY(!engine->isKeyboardFrameThreadRunning() && !engine->isLightSynchronize());
        QCOMPARE(page->findChild<QStackedWidget*>("stackedWidget_3")->currentWidget()->objectName(),
                 QString("page_TipShow"));

        // Switched on with nothing selected: selected again and its light running.
        QVERIFY(quorinsim::setDongleKeyboardPresent(dongle.toStdString(), true));
        // Waits for the light as well as the link: a selected keyboard alone would not show that
        // the engine was started again.
        QVERIFY(
            QTest::qWaitFor([&] { return page->currentLink() && engine->isLightSynchronize(); }, kWaitMs));
        QCOMPARE(page->findChild<QStackedWidget*>("stackedWidget_3")->currentWidget()->objectName(),
                 QString("page_HaveDevice"));
    }

    void workingModePicture()
    {
        QString path;
        auto page = selectedPage("QK61", 0, &path);
        QVERIFY(page->currentLink());
        keyboardImageFrameItem* picture = page->keyboardView()->pictureLayer();
        quorinsim::Status st;
        QVERIFY(quorinsim::status(path.toStdString(), &st));
        // Successive modes differ, so each report asks for a change and the wait cannot be met by
        // the picture of the mode before, provided their pictures differ.
        for (int mode : {1, 0, 3}) {
            st.workingMode = mode;
            QVERIFY(quorinsim::setStatus(path.toStdString(), st));
            const QString expected = keyboardImageFrameItem::picturePath("QK61", mode);
            QVERIFY(QTest::qWaitFor([&] { return picture->currentPicture() == expected; }, kWaitMs));
        }
        // The expected paths above come from the same function the view may use. This literal
        // name, for mode 3, ties them to a real file name.
        QVERIFY(picture->currentPicture().endsWith("Keyboard_QK61.png"));
    }
};

// The tests build real widgets, so they need a full QApplication rather than the guiless main.
QTEST_MAIN(TestLightHandover)
#include "test_light_handover.moc"
