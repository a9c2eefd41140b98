// The device library's light calls and the frame generator behind them.
#include <QtTest>

#include <cstring>

#include "devicelib/sdk_api.h"
#include "light/light_frames.h"

namespace {
// Drives the device library's light calls and checks every frame they hand back. Two callbacks
// copy each frame into shared globals and count their runs, and the tests then inspect the copies.
// The settings and the effect's progress stay inside the library between calls, so each test of
// these calls begins by setting its own record. The last two tests use generator objects of their
// own instead, which lets them run two side by side.
int g_keyCalls = 0;
int g_sideCalls = 0;
sdkLightCellGrid g_grid;
sdkLightCell g_side[60];

void keyCallback(const sdkLightCellGrid* grid)
{
    ++g_keyCalls;
    std::memcpy(&g_grid, grid, sizeof g_grid);
}

void sideCallback(const sdkLightCell* cells)
{
    ++g_sideCalls;
    // Copies all 60 cells whatever lamp count was set, so the pointer handed over must cover 60
    // cells even when fewer are in use.
    std::memcpy(g_side, cells, sizeof g_side);
}

colorInfoData record(int type, int mode, int full, int top, int bottom, int direction = 0)
{
    colorInfoData r{};
    r.lightType = type;
    r.lightMode = mode;
    r.brightness = 5;
    r.speed = 3;
    // Colours arrive as 0xRRGGBB and are split by shifts: 0xff8000 becomes 255, 128, 0.
    r.topR = (top >> 16) & 0xFF, r.topG = (top >> 8) & 0xFF, r.topB = top & 0xFF;
    r.bottomR = (bottom >> 16) & 0xFF, r.bottomG = (bottom >> 8) & 0xFF, r.bottomB = bottom & 0xFF;
    r.direction = direction;
    r.fullColor = full;
    return r;
}

// The first broken rule of a keyboard frame: words out of range, a counter past 9, the activity
// flag off cell (0, 0), or a mixed colour that is not (w0..w2 x w6 + (255 - w6) x bottom) / 256.
QString frameFault(const sdkLightCellGrid& g, const colorInfoData& r)
{
    const int bottom[3] = {r.bottomR, r.bottomG, r.bottomB};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 22; ++column) {
            const int32_t* w = g.cell[row][column].w;
            const QString at = QString("(%1, %2) ").arg(row).arg(column);
            for (int i = 0; i <= 6; ++i)
                if (w[i] < 0 || w[i] > 255) return at + QString("w%1 = %2").arg(i).arg(w[i]);
            if (w[8] < 0 || w[8] > 9) return at + QString("w8 = %1").arg(w[8]);
            if ((row || column) && w[10] != 0) return at + "w10 set";
            // The mix call takes only a position, so the grid passed in has to be the frame the
            // library produced last; an older copy would be compared with the wrong colours.
            const lightMixRgb m = CQuorinHid_lightColorMix(row, column);
            const int got[3] = {m.red, m.green, m.blue};
            for (int i = 0; i < 3; ++i)
                if (got[i] != (w[i] * w[6] + (255 - w[6]) * bottom[i]) / 256) return at + "mixed colour";
        }
    return QString();
}

bool gridBlank(const sdkLightCellGrid& g)
{
    static const sdkLightCellGrid zero{};
    // Compares whole cells, so a colour word left set in an unlit cell already makes the grid
    // count as not blank.
    return std::memcmp(&g, &zero, sizeof g) == 0;
}
}  // namespace

class TestLightLibrary : public QObject {
    Q_OBJECT
private slots:
    void keyboardContract_data();
    void keyboardContract();
    void sideContract_data();
    void sideContract();
    void breathSpansFullRangeInOnePeriod();
    void rippleReachesDistanceOnSchedule();
    void fullSetResetsPhaseChangeKeepsIt();
    void sameSeedSameFrames();
    void pressesStartOnlyInteractiveEffects();
};

void TestLightLibrary::keyboardContract_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    const int modes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 100};
    const int colours[][2] = {{0x000000, 0x000000}, {0xff8000, 0x0010ff}};
    // 18 modes, two full-colour settings and two colour pairs make 72 rows. The row name shows
    // only the top colour, which is enough because the two pairs differ there.
    for (int mode : modes)
        for (int full = 0; full < 2; ++full)
            for (const auto& c : colours)
                QTest::addRow("mode %d full %d top %06x", mode, full, c[0]) << mode << full << c[0] << c[1];
}

// For every effect: one synchronous callback per call, words in range, the mixed colour as stated,
// blank frames where the host renders itself.
void TestLightLibrary::keyboardContract()
{
    QFETCH(int, mode);
    QFETCH(int, full);
    QFETCH(int, top);
    QFETCH(int, bottom);
    const colorInfoData r = record(0, mode, full, top, bottom, mode == 4 || mode == 5 || mode == 15 ? 7 : 4);
    CQuorinHid_SetKeyboardColorInfoDataStu(r, 108, "QK108", true);
    const bool blank = mode == 10 || mode == 13 || mode == 100;
    for (int step = 0; step < 120; ++step) {
        // Presses fall on steps 3, 20, 37, 54, 71, 88 and 105. The remainders keep them on the 6 x
        // 22 grid, and between them they touch all six rows, so interactive effects are checked
        // while active too.
        if (step % 17 == 3) CQuorinHid_keyClickedSendXY(step % 6, step % 22);
        const int before = g_keyCalls;
        CQuorinHid_keyboardLightColorRuning(&keyCallback);
        QCOMPARE(g_keyCalls, before + 1);
        if (blank) QVERIFY(gridBlank(g_grid));
        const QString fault = frameFault(g_grid, r);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("step %1: %2").arg(step).arg(fault)));
    }
    const lightMixRgb outside = CQuorinHid_lightColorMix(6, 0);
    QCOMPARE(outside.red + outside.green + outside.blue, 0);
    QCOMPARE(CQuorinHid_lightColorMix(0, 22).red, 0);
}

void TestLightLibrary::sideContract_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("count");
    for (int mode = 0; mode <= 5; ++mode)
        for (int full = 0; full < 2; ++full)
            for (int count : {0, 33, 45, 60, 75})
                QTest::addRow("mode %d full %d count %d", mode, full, count) << mode << full << count;
}

void TestLightLibrary::sideContract()
{
    QFETCH(int, mode);
    QFETCH(int, full);
    QFETCH(int, count);
    // The parentheses matter: they build a vector of count ones, while braces would build the two
    // elements count and 1.
    CQuorinHid_SetSideColorInfoDataStu(record(1, mode, full, 0x20ff40, 0x800000), count,
                                       std::vector<int>(count, 1));
    // A count above the frame size is cut to it: 75 lamps fill 60 cells, 33 fill 33 and leave
    // cells 33 to 59 zero.
    const int written = std::min(count, 60);
    bool anyLit = false;
    for (int step = 0; step < 80; ++step) {
        const int before = g_sideCalls;
        CQuorinHid_sideLightColorRuning(&sideCallback);
        QCOMPARE(g_sideCalls, before + 1);
        for (int n = 0; n < 60; ++n) {
            const int32_t* w = g_side[n].w;
            for (int i = 0; i <= 6; ++i) QVERIFY(w[i] >= 0 && w[i] <= 255);
            QVERIFY(w[8] >= 0 && w[8] <= 9);
            bool zero = true;
            for (int i = 0; i < 11; ++i) zero = zero && w[i] == 0;
            if (n >= written || mode == 5) QVERIFY2(zero, qPrintable(QString("cell %1").arg(n)));
            anyLit = anyLit || w[6] > 0;
        }
    }
    // Gathered over all 80 frames, since a single frame of a moving effect may be dark. Only a
    // count of 0 or mode 5 must stay dark throughout.
    QCOMPARE(anyLit, written > 0 && mode != 5);
}

void TestLightLibrary::breathSpansFullRangeInOnePeriod()
{
    CQuorinHid_SetKeyboardColorInfoDataStu(record(0, 1, 0, 0xff0000, 0), 108, "QK108", false);
    int lo = 255, hi = 0;
    // Two half periods make one full breath, so both extremes must turn up exactly, wherever in
    // the cycle the first frame lies.
    for (int step = 0; step < 2 * devicelib::LightFrameGenerator::kBreathHalfPeriod; ++step) {
        CQuorinHid_keyboardLightColorRuning(&keyCallback);
        lo = std::min(lo, g_grid.cell[3][5].w[6]);
        hi = std::max(hi, g_grid.cell[3][5].w[6]);
    }
    QCOMPARE(lo, 0);
    QCOMPARE(hi, 255);
}

void TestLightLibrary::rippleReachesDistanceOnSchedule()
{
    CQuorinHid_SetKeyboardColorInfoDataStu(record(0, 8, 0, 0x00ff00, 0), 108, "QK108", false);
    CQuorinHid_keyClickedSendXY(2, 10);
    const int steps = devicelib::LightFrameGenerator::kRippleStepsPerCell;
    // A cell at distance d lights on frame d x steps + 1 after the press, so distance 3 stays dark
    // for 3 x steps frames and lights on the next.
    for (int i = 0; i < 3 * steps; ++i) {
        CQuorinHid_keyboardLightColorRuning(&keyCallback);
        QCOMPARE(g_grid.cell[2][13].w[6], 0);  // distance 3 not reached yet
    }
    CQuorinHid_keyboardLightColorRuning(&keyCallback);
    QCOMPARE(g_grid.cell[2][13].w[6], 255);
    QCOMPARE(g_grid.cell[5][7].w[6], 255);  // the ring is square: (2+3, 10-3)
    QCOMPARE(g_grid.cell[2][13].w[8], 1);   // fresh
    // Distance 4 is still dark, which shows that the ring has not run ahead.
    QCOMPARE(g_grid.cell[2][14].w[6], 0);
    const lightMixRgb press = CQuorinHid_GetCurrentRippleLightColor();
    QCOMPARE(press.green, 255);
}

void TestLightLibrary::fullSetResetsPhaseChangeKeepsIt()
{
    const colorInfoData wave = record(0, 2, 0, 0xff0000, 0);
    CQuorinHid_SetKeyboardColorInfoDataStu(wave, 108, "QK108", false);
    CQuorinHid_keyboardLightColorRuning(&keyCallback);
    const sdkLightCellGrid first = g_grid;
    for (int i = 0; i < 5; ++i) CQuorinHid_keyboardLightColorRuning(&keyCallback);
    const sdkLightCellGrid sixth = g_grid;
    // If the effect stood still, the two comparisons below would pass without proving anything.
    QVERIFY(std::memcmp(&first, &sixth, sizeof first) != 0);

    CQuorinHid_SetKeyboardColorInfoDataStu(wave, 108, "QK108", false);
    CQuorinHid_keyboardLightColorRuning(&keyCallback);
    QVERIFY(std::memcmp(&first, &g_grid, sizeof first) == 0);

    // One frame has been drawn since the reset, so these four bring the effect to frame 5. The
    // next must equal the sixth, where a restarted phase would give the first again.
    for (int i = 0; i < 4; ++i) CQuorinHid_keyboardLightColorRuning(&keyCallback);
    CQuorinHid_SetKeyboardColorInfoDataStuHaveChanged(wave);
    CQuorinHid_keyboardLightColorRuning(&keyCallback);
    QVERIFY(std::memcmp(&sixth, &g_grid, sizeof first) == 0);
}

void TestLightLibrary::sameSeedSameFrames()
{
    devicelib::LightFrameGenerator a, b;
    const colorInfoData twinkle = record(0, 9, 1, 0, 0);
    a.setKeyboardSettings(twinkle, 108);
    b.setKeyboardSettings(twinkle, 108);
    a.setSeed(1234);
    b.setSeed(1234);
    bool lit = false;
    for (int i = 0; i < 60; ++i) {
        const sdkLightCellGrid& fa = a.nextKeyboardFrame();
        const sdkLightCellGrid& fb = b.nextKeyboardFrame();
        QVERIFY(std::memcmp(&fa, &fb, sizeof fa) == 0);
        // Two blank sequences would match as well, so at least one frame has to show light.
        lit = lit || !gridBlank(fa);
    }
    QVERIFY(lit);
    b.setSeed(99);
    bool differ = false;
    // Both generators have drawn 60 frames by now, so the new seed is the only thing that sets
    // them apart. The loop ends at the first frame that differs.
    for (int i = 0; i < 60 && !differ; ++i) {
        const sdkLightCellGrid& fa = a.nextKeyboardFrame();
        differ = std::memcmp(&fa, &b.nextKeyboardFrame(), sizeof fa) != 0;
    }
    QVERIFY(differ);
}

void TestLightLibrary::pressesStartOnlyInteractiveEffects()
{
    // Both generators start fresh with equal settings and are compared on their second frame; only
    // h gets a press before it. Modes 0 and 2 must ignore the press and keep the last press colour
    // at 0, while the other six must change the frame and report blue 255.
    for (int mode : {0, 2, 6, 7, 8, 11, 12, 16}) {
        devicelib::LightFrameGenerator g;
        g.setKeyboardSettings(record(0, mode, 0, 0x0000ff, 0, 4), 108);
        g.nextKeyboardFrame();
        const sdkLightCellGrid before = g.nextKeyboardFrame();
        devicelib::LightFrameGenerator h;
        h.setKeyboardSettings(record(0, mode, 0, 0x0000ff, 0, 4), 108);
        h.nextKeyboardFrame();
        h.keyClicked(3, 4);
        const sdkLightCellGrid& after = h.nextKeyboardFrame();
        const bool interactive = mode >= 6 && mode != 2;
        QVERIFY2((std::memcmp(&before, &after, sizeof before) != 0) == interactive,
                 qPrintable(QString::number(mode)));
        QCOMPARE(h.lastPressColour().blue, interactive ? 255 : 0);
    }
}

// Runs the slots in declared order without needing a display, calling each _data slot first to
// supply the rows for its namesake. The moc include below is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestLightLibrary)
#include "test_light_library.moc"
