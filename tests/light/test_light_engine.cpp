// The host light engine: derived settings, renderers, custom light, music frames, packets and the
// whole path to simulated keyboards. The frame slots are driven directly unless a test runs the
// clocks on purpose.
#include <QtTest>

#include <cstring>

#include "device/hidReportBuff.h"
#include "devicelib/sdk_api.h"
#include "tests/light/lightFixture.h"
#include "ui/mainwidget/devicePage/lightDeal/lightClockThreads.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

using lightfx::FakeCap;
using lightfx::FakeSegment;
using lightfx::lightRecord;
using lightfx::support;

namespace {
// Support info built from this list covers the key modes the tests set, 100 for music included, so
// a test can switch modes without new support info. There is no 13.
const QList<int> kKeyModes{0, 3, 1, 2, 9, 5, 4, 14, 15, 7, 8, 6, 11, 16, 12, 100, 10};
const QList<int> kSideModes{0, 4, 1, 2, 3, 5};

// QColor::darker divides the HSV value by factor / 100 and keeps the alpha, so 255 at factor 140
// comes out as 182. Factor 100 skips it, because the trip through HSV could round a colour that
// has to stay exact.
QColor darkened(int r, int g, int b, int alpha, int factor)
{
    QColor c(r, g, b, alpha);
    return factor == 100 ? c : c.darker(factor);
}

// The grid starts zeroed and the words fill w[0] upwards, so a cell can be given just as far as
// the test needs it. The list must not hold more entries than w has.
sdkLightCellGrid gridWith(int row, int column, std::initializer_list<int> words)
{
    sdkLightCellGrid g{};
    int i = 0;
    for (int w : words) g.cell[row][column].w[i++] = w;
    return g;
}

// 132 caps and n segments the engine paints.
struct FakeView {
    // The 132 caps are 6 rows of 22, and a cap's place in the list is row * 22 + column: caps[131]
    // belongs to cell (5, 21). Segment numbers start at 100, so a segment's own number can't be
    // mistaken for its place in the list.
    explicit FakeView(int segments = 33)
    {
        for (int i = 0; i < 132; ++i) caps.append(new FakeCap);
        for (int i = 0; i < segments; ++i) segs.append(new FakeSegment(100 + i));
    }
    // The view owns its caps and segments; the engine gets bare pointers. Where a test declares
    // the view after the engine, the view dies first, so the engine's destructor runs with these
    // objects already gone.
    ~FakeView()
    {
        qDeleteAll(caps);
        qDeleteAll(segs);
    }
    QVector<QObject*> capObjects() const { return QVector<QObject*>(caps.begin(), caps.end()); }
    QList<QObject*> segmentObjects() const { return QList<QObject*>(segs.begin(), segs.end()); }
    QList<FakeCap*> caps;
    QList<FakeSegment*> segs;
};

// Byte 1 of a report is its command code. The cast keeps codes from 0x80 up from comparing as
// negative numbers. The list is read anew on each call, so it can be polled inside QTRY_COMPARE
// while reports still arrive.
QList<QByteArray> reportsOf(const std::string& path, int code)
{
    QList<QByteArray> out;
    for (const QByteArray& r : simfx::sent(path))
        if (static_cast<unsigned char>(r[1]) == code) out.append(r);
    return out;
}
}  // namespace

// Qt Test runs these slots in the order of declaration and calls a slot once per row of the _data
// slot of the same name. The engines are local to the tests, but the effect library and the
// simulator are shared by the whole run, so a test must set up whatever it reads from them.
class TestLightEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void brightnessLevels_data();
    void brightnessLevels();
    void frameIntervals_data();
    void frameIntervals();
    void framesFollowTheClockRule_data();
    void framesFollowTheClockRule();
    void lightTickOnlyWhileSomethingLooks();
    void directionsRunAsClockwiseAndAnticlockwise();
    void sideSettingsWithoutSideLight();
    void keyboardRenderers_data();
    void keyboardRenderers();
    void speedRespondCollectsColumnZero();
    void sideRenderers();
    void customLightFromCaps();
    void stepIntensity_data();
    void stepIntensity();
    void musicColumnFades();
    void viewClassesThroughAdapters();
    void lateTicksAfterStopTouchNothing();
    void screenClockOnlyWhileTheCapsAreSeen();
    void lateTicksAfterTransportDeleted();
    void synchronousModeReports();
    void usbFramePackets_data();
    void usbFramePackets();
    void effectStateReport();
    void customPacketsOverTheDongle();
    void endToEndStaticAndWave();
    void dongleGetsEffectStateReports();
};

void TestLightEngine::initTestCase()
{
    // This runs once, before the first test and not between tests. Tests that compare exact report
    // counts therefore call clearReceived on their own path first.
    quorinsim::reset(false);
}

// Levels run from 1 to M + 1, and the top level leaves colours unchanged. The rows fit factor =
// 100 + 160 * (M + 1 - b) / M: for M 4 and b 4 that is 100 + 160 / 4 = 140, and b 1 gives 260 for
// either maximum. M 0 counts as 1, which also avoids a division by zero.
void TestLightEngine::brightnessLevels_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("factor");
    QTest::newRow("M 0 as 1, b 1") << 0 << 1 << 260;
    QTest::newRow("M 0 as 1, b 2") << 0 << 2 << 100;
    QTest::newRow("M 1, b 1") << 1 << 1 << 260;
    QTest::newRow("M 1, b 2") << 1 << 2 << 100;
    QTest::newRow("M 4, b 5") << 4 << 5 << 100;
    QTest::newRow("M 4, b 4") << 4 << 4 << 140;
    QTest::newRow("M 4, b 1") << 4 << 1 << 260;
    // Outside 1..M+1: the nearest end, never brighter than unchanged.
    QTest::newRow("M 1, stored default 3") << 1 << 3 << 100;
    QTest::newRow("M 4, b 0") << 4 << 0 << 260;
    QTest::newRow("M 4, b 9") << 4 << 9 << 100;
}

void TestLightEngine::brightnessLevels()
{
    QFETCH(int, maximum);
    QFETCH(int, brightness);
    QFETCH(int, factor);
    lightDealMain engine;
    // Keys and side light get the same maximum and brightness, so one row checks both factors
    // against the same rule.
    engine.setLightSupportInfo(support(kKeyModes, 4, maximum), support(kSideModes, 4, maximum));
    engine.setKeyboardColorInfo(lightRecord(0, 0, brightness, Qt::red));
    engine.setSideColorInfo(lightRecord(1, 0, brightness, Qt::red));
    QCOMPARE(engine.keyDarkFactor(), factor);
    QCOMPARE(engine.sideDarkFactor(), factor);
}

// Speeds are held within 1 to speedMax + 1: with maximum 4, speed 12 gives the 8 ms of speed 5. A
// higher speed means a shorter interval, 17 ms at speed 6 of maximum 9 against 28 ms at the
// clamped 0. In the first row keys and side differ at the same speed, so mixing up their tables
// would show.
void TestLightEngine::frameIntervals_data()
{
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("keyMs");
    QTest::addColumn<int>("sideMs");
    QTest::newRow("max 3, speed 3: five and ten entries") << 3 << 3 << 16 << 24;
    QTest::newRow("max 4, speed 5") << 4 << 5 << 8 << 8;
    QTest::newRow("max 9, speed 6") << 9 << 6 << 17 << 17;
    QTest::newRow("max 4, speed 12 clamped") << 4 << 12 << 8 << 8;
    QTest::newRow("max 9, speed 0 clamped") << 9 << 0 << 28 << 28;
}

namespace {
// Wave on keys and side light at one speed of a keyboard whose speeds go up to speedMax.
void setWaveAtSpeed(lightDealMain& engine, int speedMax, int speed)
{
    engine.setLightSupportInfo(support(kKeyModes, speedMax, 4), support(kSideModes, speedMax, 4));
    // Brightness 5 is the unchanged level for the maximum of 4 set above, so the colours compared
    // between frames are not darkened. Mode 2 is a moving effect; a static one would not change
    // from frame to frame.
    engine.setKeyboardColorInfo(lightRecord(0, 2, 5, Qt::red, Qt::black, 0, 0, speed));
    engine.setSideColorInfo(lightRecord(1, 2, 5, Qt::red, Qt::black, 0, 0, speed));
}
}  // namespace

void TestLightEngine::frameIntervals()
{
    QFETCH(int, speedMax);
    QFETCH(int, speed);
    QFETCH(int, keyMs);
    QFETCH(int, sideMs);
    lightDealMain engine;
    setWaveAtSpeed(engine, speedMax, speed);
    // The intervals follow from the support info and the colour records alone; no clock has to run
    // before they can be read.
    QCOMPARE(engine.keyFrameInterval(), keyMs);
    QCOMPARE(engine.sideFrameInterval(), sideMs);
}

// The engine renders, on 30 ms ticks, the frames the frame clocks' rule gives: one at the start,
// then one per interval of each clock, a wrap of the side clock's six-digit time costing one.
void TestLightEngine::framesFollowTheClockRule_data()
{
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("keyFrames");
    QTest::addColumn<int>("sideFrames");
    // Only the last six digits matter for the wrap. The plain run goes from 123400 to 123700,
    // while the other starts at 999990 and has passed to 000020 by the second tick.
    const qint64 plain = 1765500123400LL, sideWrap = 1765500999990LL;
    // Integer division gives the whole intervals in 300 ms: 300 / 16 = 18, so 19 key frames with
    // the first one, and 300 / 24 = 12, so 13 side frames. In the last row the wrap costs the side
    // one frame, leaving 12, and the keys keep their 19.
    QTest::newRow("16 ms keys, 24 ms side") << 3 << 3 << plain << 1 + 300 / 16 << 1 + 300 / 24;
    QTest::newRow("fastest, 8 ms") << 4 << 5 << plain << 1 + 300 / 8 << 1 + 300 / 8;
    QTest::newRow("ten entries, 17 ms") << 9 << 6 << plain << 1 + 300 / 17 << 1 + 300 / 17;
    QTest::newRow("side time wraps") << 3 << 3 << sideWrap << 1 + 300 / 16 << 300 / 24;
}

void TestLightEngine::framesFollowTheClockRule()
{
    QFETCH(int, speedMax);
    QFETCH(int, speed);
    QFETCH(qint64, start);
    QFETCH(int, keyFrames);
    QFETCH(int, sideFrames);
    lightDealMain engine;
    setWaveAtSpeed(engine, speedMax, speed);
    engine.setLightThreadsRunning(true);
    QColor seen = engine.keyColor(1, 5);
    int changes = 0;
    // Time is passed in by hand, in 11 ticks from 0 to 300 ms. All rows expect more frames than
    // that, 12 to 38, so a tick has to catch up on several due frames instead of rendering just
    // one.
    for (int t = 0; t <= 300; t += 30) {
        engine.renderDueFrames(start + t);
        // At most one change is counted per tick, since keyColor shows just the last of the frames
        // rendered in it. Neighbouring frames may give this cell the same colour, hence a check
        // for more than 5 changes and not for 11.
        if (engine.keyColor(1, 5) != seen) ++changes, seen = engine.keyColor(1, 5);
    }
    QCOMPARE(int(engine.keyFramesRendered()), keyFrames);
    QCOMPARE(int(engine.sideFramesRendered()), sideFrames);
    QVERIFY(changes > 5);  // the latest frame is the one kept
    engine.setLightThreadsRunning(false);
}

// Nothing wakes while nobody looks at the frames: the light tick runs while the caps' colours are
// seen or the sender sends, once for both.
void TestLightEngine::lightTickOnlyWhileSomethingLooks()
{
    lightDealMain engine;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setKeyboardColorInfo(lightRecord(0, 2, 5, Qt::red));
    engine.setActive(true);
    // The caps are hidden before the threads start. In the other order a screen tick could add
    // frames, and the count of exactly 1 below would not hold.
    engine.setCapColoursShown(false);
    engine.setLightThreadsRunning(true);
    // The first frame comes at once, without a tick.
    QTRY_COMPARE(engine.keyFramesRendered(), 1L);
    bool sentinel = false;
    // A queued call runs behind the events already posted to the engine. Once the sentinel is set,
    // a tick posted earlier would have been delivered too, so the unchanged count means that none
    // was pending.
    QMetaObject::invokeMethod(
        &engine, [&] { sentinel = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(sentinel);
    QCOMPARE(engine.keyFramesRendered(), 1L);
    QVERIFY(!engine.sendClock()->isRunning());
    QCOMPARE(engine.sendClock()->turns(), 0L);

    engine.setLightSynchronize(true);  // the sender alone
    QVERIFY(engine.sendClock()->isRunning());
    // One frame was there before, so a count of 3 needs at least two more, which come while the
    // sender is the only one that needs them.
    QTRY_VERIFY(engine.keyFramesRendered() >= 3);
    engine.setCapColoursShown(true);  // and the caps: the same tick
    QVERIFY(engine.isScreenClockRunning());
    // The sender leaves while the caps are still seen, so the shared tick must go on. It may stop
    // only when the second user leaves as well, two lines further down.
    engine.setLightSynchronize(false);
    QVERIFY(engine.sendClock()->isRunning());
    engine.setCapColoursShown(false);
    QVERIFY(!engine.sendClock()->isRunning());
    const long frames = engine.keyFramesRendered();
    sentinel = false;
    QMetaObject::invokeMethod(
        &engine, [&] { sentinel = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(sentinel);
    QCOMPARE(engine.keyFramesRendered(), frames);
    engine.setLightThreadsRunning(false);
}

void TestLightEngine::directionsRunAsClockwiseAndAnticlockwise()
{
    lightDealMain engine;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    // Pairs of stored direction and the direction the effect runs with: 6 becomes 0, 7 becomes 1,
    // and other values such as 3 and 5 pass through. The same mapping is checked for keys and side
    // light.
    const int cases[][2] = {{6, 0}, {7, 1}, {3, 3}, {5, 5}};
    for (const auto& c : cases) {
        engine.keyboardColorInfoChanged(lightRecord(0, 4, 5, Qt::red, Qt::black, 0, c[0]));
        QCOMPARE(engine.keyRun().direction, c[1]);
        engine.sideColorInfoChanged(lightRecord(1, 2, 5, Qt::red, Qt::black, 0, c[0]));
        QCOMPARE(engine.sideRun().direction, c[1]);
    }
}

void TestLightEngine::sideSettingsWithoutSideLight()
{
    lightDealMain engine;
    // An empty list of side modes is what tells the engine that the keyboard has no side light.
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support({}, 0, 0));
    QVERIFY(!engine.haveSideLight());
    // Taken before the side records arrive. Those carry another mode and speed, so an interval
    // derived from them could differ from this one.
    const int interval = engine.sideFrameInterval();
    engine.setSideColorInfo(lightRecord(1, 3, 2, Qt::green, Qt::black, 1, 0, 1));
    engine.sideColorInfoChanged(lightRecord(1, 4, 2, Qt::green, Qt::black, 1, 0, 1));
    QCOMPARE(engine.sideRun().mode, 0);  // not derived
    QCOMPARE(engine.sideFrameInterval(), interval);

    // The side clock still asks for frames; the view's segments are not painted.
    FakeView view;
    engine.setSideButtons(view.segmentObjects());
    // The engine is active, running and has its segments, so the missing side light is the one
    // reason left for the paint counts to stay 0.
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    engine.onDviceUpdateAllSideLightColor();
    engine.onDviceUpdateAllSideLightColorUI();
    engine.setLightThreadsRunning(false);
    for (FakeSegment* s : view.segs) QCOMPARE(s->paints, 0);
}

// In a cell, w0 to w2 hold the colour, w6 the intensity and w8 the count that makes a cell fresh.
// The colour column is the value before darkening; the alpha column is final, since darkening
// leaves alpha alone.
void TestLightEngine::keyboardRenderers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("full");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::addColumn<QList<int>>("cell");   // w0..w8
    QTest::addColumn<bool>("fromLibrary");  // colour is the library's mixed colour
    QTest::addColumn<QColor>("colour");     // expected when not from the library
    QTest::addColumn<int>("alpha");
    const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0), none;
    // A black top colour forces alpha 0 here, even with the full flag set and w6 at 255. The
    // colour itself still comes from the cell.
    QTest::newRow("static, top black: alpha 0")
        << 0 << 1 << black << black << QList<int>{9, 9, 9, 0, 0, 0, 255} << false << QColor(9, 9, 9) << 0;
    QTest::newRow("static, top set") << 0 << 0 << red << black << QList<int>{255, 0, 0, 0, 0, 0, 0} << false
                                     << QColor(255, 0, 0) << 180;
    // The intensity scales the colour and is the alpha as well: 200 * 128 / 256 = 100, 100 gives
    // 50 and 50 gives 25, with alpha 128.
    QTest::newRow("breath w6 128") << 1 << 0 << red << black << QList<int>{200, 100, 50, 0, 0, 0, 128}
                                   << false << QColor(100, 50, 25) << 128;
    QTest::newRow("breath dark, top black")
        << 1 << 0 << black << black << QList<int>{0, 0, 0, 0, 0, 0, 128} << false << QColor(0, 0, 0) << 0;
    QTest::newRow("wave full") << 2 << 1 << red << black << QList<int>{1, 2, 3, 0, 0, 0, 40} << false
                               << QColor(1, 2, 3) << 180;
    // The bottom colour gets what the intensity leaves over: 255 - 230 = 25, so blue is 25 * 255 /
    // 256 = 24. The alpha follows w6 but stops at 200, which is why 230 gives 200.
    QTest::newRow("wave blend, top black") << 2 << 0 << black << blue << QList<int>{0, 0, 0, 0, 0, 0, 230}
                                           << false << QColor(0, 0, (25 * 255) / 256) << 200;
    QTest::newRow("neon, top black, bottom blue, w6 0")
        << 3 << 0 << black << blue << QList<int>{255, 0, 0, 0, 0, 0, 0} << false << QColor(0, 0, 254) << 0;
    QTest::newRow("radar blend, bottom black") << 4 << 0 << red << black << QList<int>{0, 0, 0, 0, 0, 0, 100}
                                               << false << QColor(100 * 255 / 256, 0, 0) << 100;
    // Both colours are mixed: red is 255 * 128 / 256 = 127, blue is (255 - 128) * 255 / 256 = 126.
    // With a bottom colour set, this mode uses the fixed alpha 180 and not w6.
    QTest::newRow("snake mix, bottom set") << 5 << 0 << red << blue << QList<int>{255, 0, 0, 0, 0, 0, 128}
                                           << false << QColor(127, 0, 127 * 255 / 256) << 180;
    // In full mode a fresh cell gets alpha 180 whatever its w6, here 50. Without the full flag,
    // two rows on, the same cell falls back to 50.
    QTest::newRow("snake full, fresh w8 5")
        << 5 << 1 << red << black << QList<int>{10, 0, 0, 0, 0, 0, 50, 0, 5} << true << none << 180;
    QTest::newRow("reactive full, fresh w8 5")
        << 6 << 1 << red << black << QList<int>{10, 0, 0, 0, 0, 0, 50, 0, 5} << true << none << 180;
    QTest::newRow("reactive off, fresh ignored")
        << 6 << 0 << red << black << QList<int>{10, 0, 0, 0, 0, 0, 50, 0, 5} << true << none << 50;
    // The limit of fresh: w8 of 10 no longer counts, so the alpha comes from w6 again and 250 is
    // cut to 200. The striation row below has the last fresh value, 9.
    QTest::newRow("aurora full, w8 10 not fresh")
        << 7 << 1 << red << black << QList<int>{10, 0, 0, 0, 0, 0, 250, 0, 10} << true << none << 200;
    QTest::newRow("ripple, bottom set")
        << 8 << 0 << red << blue << QList<int>{10, 0, 0, 0, 0, 0, 50} << true << none << 180;
    // Here the cut to 200 comes before the scaling, so 100 * 200 / 256 = 78. With a bottom colour,
    // in the next row, the full 255 scales the colour, 255 * 255 / 256 = 254, and the alpha is
    // 180.
    QTest::newRow("twinkle, bottom black, w6 255")
        << 9 << 0 << red << black << QList<int>{100, 100, 100, 0, 0, 0, 255} << false
        << QColor(100 * 200 / 256, 100 * 200 / 256, 100 * 200 / 256) << 200;
    QTest::newRow("twinkle, bottom set")
        << 9 << 0 << red << blue << QList<int>{255, 0, 0, 0, 0, 0, 255} << false << QColor(254, 0, 0) << 180;
    QTest::newRow("cross full, w8 1")
        << 11 << 1 << red << black << QList<int>{10, 0, 0, 0, 0, 0, 0, 0, 1} << true << none << 180;
    QTest::newRow("auto ripple, bottom black")
        << 14 << 1 << red << black << QList<int>{10, 0, 0, 0, 0, 0, 77} << true << none << 77;
    QTest::newRow("striation full, w8 9")
        << 15 << 1 << red << black << QList<int>{10, 0, 0, 0, 0, 0, 0, 0, 9} << true << none << 180;
    QTest::newRow("fireworks off") << 16 << 0 << red << black << QList<int>{10, 0, 0, 0, 0, 0, 220, 0, 3}
                                   << true << none << 200;
}

// One cell at (0, 0) through the renderer of each row; brightness 4 of 4 darkens by 140.
void TestLightEngine::keyboardRenderers()
{
    QFETCH(int, mode);
    QFETCH(int, full);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    QFETCH(QList<int>, cell);
    QFETCH(bool, fromLibrary);
    QFETCH(QColor, colour);
    QFETCH(int, alpha);
    lightDealMain engine;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setKeyboardColorInfo(lightRecord(0, mode, 4, top, bottom, full));
    QCOMPARE(engine.keyDarkFactor(), 140);
    sdkLightCellGrid grid{};
    for (int i = 0; i < cell.size(); ++i) grid.cell[0][0].w[i] = cell[i];
    // The mixed colour changes with the library's frames, so the expected value is read just
    // before rendering. The comparison holds only while no further library frame runs between this
    // read and the renderer's own.
    if (fromLibrary) {
        CQuorinHid_keyboardLightColorRuning(nullptr);  // the library's own frame gives the mixed colour
        const lightMixRgb m = CQuorinHid_lightColorMix(0, 0);
        colour = QColor(m.red, m.green, m.blue);
    }
    engine.renderKeyboardFrame(&grid);
    QCOMPARE(engine.keyColor(0, 0), darkened(colour.red(), colour.green(), colour.blue(), alpha, 140));
}

void TestLightEngine::speedRespondCollectsColumnZero()
{
    lightDealMain engine;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setDeviceInfo(lightfx::deviceRecord("QW98", 1, 98));
    engine.setKeyboardColorInfo(lightRecord(0, 12, 5, Qt::red));
    hidReportBuff report;
    sdkLightCellGrid grid{};
    // Rendering collects the value and buildEffectStateReport puts it into bytes 5 and 6, so a
    // frame has to be rendered before each report. The empty grid first shows that nothing is made
    // up.
    engine.renderKeyboardFrame(&grid);
    engine.buildEffectStateReport(&report, 0);
    QCOMPARE(report[5] + report[6], 0);  // empty map

    // Among the lit cells of column 0 the one with the highest w9 counts. Row 3 has w9 3 but w6 0,
    // so row 4 wins with w9 2 and w6 120. The cell in column 5 has w9 6 and would win if other
    // columns were searched.
    grid.cell[5][0].w[6] = 255, grid.cell[5][0].w[9] = 1;
    grid.cell[4][0].w[6] = 120, grid.cell[4][0].w[9] = 2;
    grid.cell[3][0].w[6] = 0, grid.cell[3][0].w[9] = 3;
    grid.cell[0][5].w[6] = 255, grid.cell[0][5].w[9] = 6;  // not column 0
    engine.renderKeyboardFrame(&grid);
    engine.buildEffectStateReport(&report, 0);
    QCOMPARE(int(report[5]), 2);
    QCOMPARE(int(report[6]), 120);
}

void TestLightEngine::sideRenderers()
{
    lightDealMain engine;
    FakeView view(5);
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setSideButtons(view.segmentObjects());
    engine.loadProfileLight();  // no profile: only the segment list is taken from the view
    // The list holds the segments' own numbers, 100 to 104. The colours below are read by place in
    // the list, 0 to 4.
    QCOMPARE(engine.sideSegmentList(), (QList<int>{100, 101, 102, 103, 104}));

    sdkLightCell cells[60] = {};
    cells[0].w[0] = 200, cells[0].w[3] = 0, cells[0].w[5] = 100, cells[0].w[6] = 128;
    cells[1].w[0] = 50, cells[1].w[6] = 30;
    cells[6].w[0] = 77;  // beyond the five segments

    engine.setSideColorInfo(lightRecord(1, 3, 3, Qt::red, Qt::black, 1));  // Collision, full, factor 180
    engine.renderSideFrame(cells);
    // The second colour, w3 to w5, fills what the intensity leaves over: red 200 * 128 / 256 = 100
    // and blue (255 - 128) * 100 / 256 = 49, with alpha 128. Brightness 3 of 4 then darkens by
    // 180.
    QCOMPARE(engine.sideColor(0), darkened(200 * 128 / 256, 0, 127 * 100 / 256, 128, 180));
    QCOMPARE(engine.sideColor(1).alpha(), 30);

    engine.setSideColorInfo(lightRecord(1, 0, 5, Qt::red));  // Static: 250
    engine.renderSideFrame(cells);
    // Static takes w0 to w2 as they stand and ignores both the intensity of 128 and the second
    // colour, so the blue is gone. Its alpha is the fixed 250.
    QCOMPARE(engine.sideColor(0), QColor(200, 0, 0, 250));

    engine.setSideColorInfo(lightRecord(1, 5, 1, Qt::red));  // Close: transparent, not darkened
    engine.renderSideFrame(cells);
    for (int n = 0; n < 5; ++n) QCOMPARE(engine.sideColor(n), QColor(0, 0, 0, 0));
    // A static frame that ran past the fifth segment would have left exactly this colour at place
    // 6.
    QVERIFY(engine.sideColor(6) != QColor(77, 0, 0, 250));
}

void TestLightEngine::customLightFromCaps()
{
    lightDealMain engine;
    FakeView view;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setDeviceInfo(lightfx::deviceRecord("QK108", 0, 108));
    engine.setKeyButtons(view.capObjects());
    view.caps[0]->custom = QColor(10, 20, 30);
    view.caps[131]->custom = QColor(1, 2, 3);
    engine.setKeyboardColorInfo(lightRecord(0, 10, 5, Qt::red));
    // No transport is set, so the call's effect is seen in the engine's own cells: a cap's custom
    // colour goes to w0 to w2 with w6 255, and caps that were given no colour become black cells.
    engine.sendCustomLightFromKeys(0, 3);
    const int32_t want0[11] = {10, 20, 30, 0, 0, 0, 255, 0, 0, 0, 0};
    const int32_t wantBlack[11] = {0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0};
    QVERIFY(std::memcmp(engine.keyCells().cell[0][0].w, want0, sizeof want0) == 0);
    QVERIFY(std::memcmp(engine.keyCells().cell[2][2].w, wantBlack, sizeof wantBlack) == 0);

    // The Custom effect renders these cells, not the library's, and hands the caps their colour.
    sdkLightCellGrid library = gridWith(0, 0, {99, 99, 99, 0, 0, 0, 255});
    // The cap's colour is wiped first. Otherwise the last check would pass even if the renderer
    // never handed the colour back.
    view.caps[0]->custom = QColor();
    engine.renderKeyboardFrame(&library);
    QCOMPARE(engine.keyColor(0, 0), QColor(10, 20, 30, 180));
    // A black custom cell is drawn fully transparent, so an unpainted key shows no light, while
    // painted ones get alpha 180.
    QCOMPARE(engine.keyColor(2, 2).alpha(), 0);
    QCOMPARE(engine.keyColor(5, 21), QColor(1, 2, 3, 180));
    QCOMPARE(view.caps[0]->custom, QColor(10, 20, 30));
}

// Direction 1 rises and 2 falls. The result tells when a limit stopped the step: 240 + 25 is cut
// to 255 and gives 1, 5 - 25 is cut to 0 and gives 2.
void TestLightEngine::stepIntensity_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("result");
    QTest::newRow("rise") << 100 << 1 << 125 << 0;
    QTest::newRow("rise to the top") << 240 << 1 << 255 << 1;
    QTest::newRow("fall") << 255 << 2 << 230 << 0;
    QTest::newRow("fall to zero") << 5 << 2 << 0 << 2;
    // Landing on 0 exactly is not reported as the end; the result 2 needs a step that would go
    // below 0. A fall from 255 in steps of 25 reaches 5 after ten steps, so its eleventh reports
    // the end.
    QTest::newRow("fall exactly one step") << 25 << 2 << 0 << 0;
    QTest::newRow("no direction") << 80 << 0 << 80 << 0;
}

void TestLightEngine::stepIntensity()
{
    QFETCH(int, value);
    QFETCH(int, direction);
    QFETCH(int, after);
    QFETCH(int, result);
    // The value is changed in place through the pointer, and the return value says just whether a
    // limit was reached. Callers need both.
    QCOMPARE(lightDealMain::stepIntensity(&value, 25, static_cast<char>(direction)), result);
    QCOMPARE(value, after);
}

// A column lit to level 2 (rows 5, 4, 3; row 3 falling): row 3 fades over 11 frames and row 4
// starts falling in the frame in which row 3 reaches 0.
void TestLightEngine::musicColumnFades()
{
    lightDealMain engine;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    // Setting mode 100 is enough to start the music effect; neither setActive nor the light
    // threads are needed.
    engine.setKeyboardColorInfo(lightRecord(0, 100, 5, Qt::red, Qt::black, 0, 2));
    QVERIFY(engine.isMusicRhythmRunning());
    sdkLightCellGrid& cells = engine.keyCellsForTest();
    for (int row = 3; row <= 5; ++row) {
        cells.cell[row][4].w[6] = 255;
        // w9 holds the level counted from the bottom: row 5 is 1, row 4 is 2 and row 3 is 3.
        cells.cell[row][4].w[9] = 6 - row;
    }
    // w7 is the cell's direction in the coding of stepIntensity, so 2 lets the top row fall. The
    // rows below hold their 255 until the one above is done.
    cells.cell[3][4].w[7] = 2;
    for (int frame = 1; frame <= 11; ++frame) {
        engine.renderMusicRhythmFrame();
        QCOMPARE(engine.rhythmLevelList().size(), 22);
        QCOMPARE(engine.rhythmIntensityList().size(), 22);
        // The column keeps its level 3 through the whole fade, the frame that brings row 3 to 0
        // included.
        QCOMPARE(engine.rhythmLevelList().at(4), 3);
        // After frame 10 the value is 255 - 250 = 5, and frame 11 cuts it to 0. That cut is what
        // sets row 4 falling.
        QCOMPARE(cells.cell[3][4].w[6], frame < 11 ? 255 - 25 * frame : 0);
        QCOMPARE(cells.cell[4][4].w[7], frame < 11 ? 0 : 2);
        // Row 4 already loses 25 in frame 11, so within a pass it is stepped after row 3 has
        // marked it. Walking the rows the other way would leave it at 255 until frame 12.
        QCOMPARE(cells.cell[4][4].w[6], frame < 11 ? 255 : 230);  // steps in the same pass
        QCOMPARE(engine.rhythmLevelList().at(0), 0);
    }
    QCOMPARE(engine.keyColor(3, 4).alpha(), 0);  // faded out
    engine.setKeyboardColorInfo(lightRecord(0, 2, 5, Qt::red));
    QVERIFY(!engine.isMusicRhythmRunning());
}

// View classes that do not implement the engine's interfaces are handed over through adapters
// that live and die with them.
void TestLightEngine::viewClassesThroughAdapters()
{
    // The class has the right method names but not the engine's interface, and its setters take a
    // const reference where the segment's takes a value. The adapter has to bind to such methods
    // by name.
    struct PlainCap : QObject {
        void setLightColor(const QColor& c) { light = c; }
        void setCustomLightColor(const QColor& c) { custom = c; }
        QColor getCustomLightColor() const { return custom; }
        QColor light, custom;
    };
    struct PlainSegment : QObject {
        void setLightColor(QColor c) { light = c; }
        int segmentIndex() const { return 7; }
        QColor light;
    };
    lightDealMain engine;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    auto* cap = new PlainCap;
    auto* segment = new PlainSegment;
    cap->custom = QColor(1, 2, 3);
    QObject* capObject = lightKeyCapObject(cap);
    QCOMPARE(lightKeyCapObject(cap), capObject);  // one adapter per cap
    // The other 131 places stay null, so the engine must skip empty entries when it reads custom
    // colours and paints.
    QVector<QObject*> caps(132, nullptr);
    caps[0] = capObject;
    engine.setKeyButtons(caps);
    engine.setSideButtons({lightSideSegmentObject(segment)});
    engine.loadProfileLight();
    QCOMPARE(engine.sideSegmentList(), QList<int>{7});
    engine.setKeyboardColorInfo(lightRecord(0, 10, 5, Qt::red));
    engine.setSideColorInfo(lightRecord(1, 0, 5, Qt::blue));
    engine.sendCustomLightFromKeys(0, 1);
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    // The two frame slots come before the two UI slots, so that there are rendered colours to hand
    // to the cap and the segment.
    engine.onDviceUpdateAllKeyColor();
    engine.onDviceUpdateAllSideLightColor();
    engine.onDviceUpdateAllKeyColorUI();
    engine.onDviceUpdateAllSideLightColorUI();
    QCOMPARE(cap->light, QColor(1, 2, 3, 180));
    QCOMPARE(segment->light, QColor(0, 0, 255, 250));
    // Cap and segment go while the engine still runs and still has their adapters in its lists.
    // The slots called next must find these entries dead and pass over them.
    delete cap;
    delete segment;
    engine.onDviceUpdateAllKeyColor();
    engine.onDviceUpdateAllKeyColorUI();
    engine.onDviceUpdateAllSideLightColorUI();
    engine.setLightThreadsRunning(false);

    FakeCap direct;  // implements the interface itself: handed over as it is
    QCOMPARE(lightKeyCapObject(&direct), static_cast<QObject*>(&direct));
}

// The on-screen colour clock runs only while the caps' window is shown and not minimised and the
// page shows the caps' colours; the frame clock that feeds the keyboard goes on.
void TestLightEngine::screenClockOnlyWhileTheCapsAreSeen()
{
    // The cap has to be a real child widget, because whether it is seen depends on the window it
    // sits in. Its setters do nothing, as this test looks at clocks and not at colours.
    struct WidgetCap : QWidget {
        using QWidget::QWidget;
        void setLightColor(QColor) {}
        void setCustomLightColor(QColor) {}
        QColor getCustomLightColor() const { return {}; }
    };
    // Declared before the engine and so destroyed after it; the window also owns the cap as its
    // child.
    QWidget window;
    auto* cap = new WidgetCap(&window);
    lightDealMain engine;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    QVector<QObject*> caps(132, nullptr);
    caps[0] = lightKeyCapObject(cap);
    engine.setKeyButtons(caps);
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    QVERIFY(!engine.isScreenClockRunning() &&
            !engine.sendClock()->isRunning());  // the window was never shown
    QVERIFY(engine.isKeyboardFrameThreadRunning());
    window.show();
    // Show, hide and minimise reach the engine through window events, so these checks poll.
    // setCapColoursShown and setLightThreadsRunning act at once and are checked directly.
    QTRY_VERIFY(engine.isScreenClockRunning());
    window.hide();
    QTRY_VERIFY(!engine.isScreenClockRunning() && !engine.sendClock()->isRunning());
    window.show();
    QTRY_VERIFY(engine.isScreenClockRunning());
    window.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!engine.isScreenClockRunning() && !engine.sendClock()->isRunning());
    QVERIFY(engine.isKeyboardFrameThreadRunning());
    window.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(engine.isScreenClockRunning());
    // A page that does not show the caps' colours (the key tab) stops it too.
    engine.setCapColoursShown(false);
    QVERIFY(!engine.isScreenClockRunning() && !engine.sendClock()->isRunning());
    QVERIFY(engine.isKeyboardFrameThreadRunning());
    engine.setCapColoursShown(true);
    QVERIFY(engine.isScreenClockRunning());
    engine.setLightThreadsRunning(false);
    QVERIFY(!engine.isScreenClockRunning() && !engine.sendClock()->isRunning());
    window.hide();
    window.show();
    // The hide and show events have to be delivered before the check, or it would pass simply
    // because the engine had not heard of them yet.
    QCoreApplication::processEvents();
    QVERIFY(!engine.isScreenClockRunning() &&
            !engine.sendClock()->isRunning());  // not wanted: showing does not start it
}

// A tick that was queued before the stop, with the view already gone: nothing is painted or read.
void TestLightEngine::lateTicksAfterStopTouchNothing()
{
    lightDealMain engine;
    // On the heap, so that the test can delete it while the engine lives on.
    auto* view = new FakeView;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setKeyButtons(view->capObjects());
    engine.setSideButtons(view->segmentObjects());
    engine.setKeyboardColorInfo(lightRecord(0, 10, 5, Qt::red));
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    engine.onDviceUpdateAllKeyColor();
    engine.onDviceUpdateAllKeyColorUI();
    QVERIFY(view->caps[0]->paints > 0);
    const int paints = view->caps[0]->paints;
    engine.setActive(false);
    engine.setLightThreadsRunning(false);
    QVERIFY(!engine.isKeyboardFrameThreadRunning());
    // Called while the caps still exist, because the paint count can be read only until the view
    // is deleted.
    engine.onDviceUpdateAllKeyColorUI();
    QCOMPARE(view->caps[0]->paints, paints);
    delete view;
    // Ticks still in the queue and direct calls: the caps are gone, nothing may touch them.
    engine.onDviceUpdateAllKeyColor();
    engine.onDviceUpdateAllSideLightColor();
    engine.onDviceUpdateAllKeyColorUI();
    engine.onDviceUpdateAllSideLightColorUI();
    // Running again without a view (deleted caps) paints nothing and does not crash.
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    engine.onDviceUpdateAllKeyColor();
    engine.onDviceUpdateAllKeyColorUI();
    engine.sendCustomLightFromKeys(1, -1);
    // Mode 100 starts the music effect without any caps, and processEvents then lets ticks already
    // queued run against the empty view.
    engine.setKeyboardColorInfo(lightRecord(0, 100, 5, Qt::red));
    QCoreApplication::processEvents();
    engine.setLightThreadsRunning(false);
}

// The keyboard left and its transport was deleted while the sender still runs: late ticks and
// renewals find no transport and send nothing.
void TestLightEngine::lateTicksAfterTransportDeleted()
{
    // Kind 0 is USB, which sends colour frames, and kind 1 is the dongle, which sends effect-state
    // reports. Both ways of sending must notice the deleted transport.
    for (int kind : {0, 1}) {
        lightDealMain engine;
        engine.setDeviceInfo(lightfx::deviceRecord("QW98", kind, 98));
        engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
        auto* hid = new MainHidInterFace(0, "QW98");
        engine.setHidInterface(hid);
        engine.setLightSynchronize(true);
        // With the clock stopped, the calls below are the ticks, made at a known point after the
        // delete.
        engine.sendClock()->stopClock();
        delete hid;
        engine.onDviceUpdateAllKeyColorSendKeyboardHid();
        engine.onSendLightSynchronize0x17Cmd();
        engine.sendCustomLightFromKeys(0, 1);
        // Losing the transport does not switch the mode off; the flag changes through
        // setLightSynchronize.
        QVERIFY(engine.isLightSynchronize());
    }
}

void TestLightEngine::synchronousModeReports()
{
    lightfx::SimKeyboard kb("QK108");
    QVERIFY(kb.ok);
    lightDealMain engine;
    engine.setDeviceInfo(lightfx::deviceRecord("QK108", 0, 108));
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setLightSynchronize(true);  // no transport yet: no report, but the mode is on
    engine.setLightSynchronize(false);
    engine.setHidInterface(kb.hid.get());
    // Waiting for the transport's first 0x14 shows that it is up. The clear that follows then
    // leaves the 0x16 counts to this test.
    QTRY_VERIFY(simfx::countCode(kb.path, 0x14) >= 1);  // the transport runs
    quorinsim::clearReceived(kb.path);

    engine.setLightSynchronize(true);
    // Setting the same state again sends nothing, so there is one report for two calls. Byte 6
    // carries the state, 1 for on and 0 for off.
    engine.setLightSynchronize(true);
    QTRY_COMPARE(reportsOf(kb.path, 0x16).size(), 1);
    QCOMPARE(simfx::byteAt(reportsOf(kb.path, 0x16).at(0), 6), 1);
    QCOMPARE(simfx::byteAt(reportsOf(kb.path, 0x16).at(0), 5), 1);
    engine.setLightSynchronize(false);
    QTRY_COMPARE(reportsOf(kb.path, 0x16).size(), 2);
    QCOMPARE(simfx::byteAt(reportsOf(kb.path, 0x16).at(1), 6), 0);
    engine.setLightSynchronize(false);       // already off: nothing more
    engine.onSendLightSynchronize0x17Cmd();  // sentinel: renewal while off says 0
    QTRY_COMPARE(reportsOf(kb.path, 0x16).size(), 3);
    QCOMPARE(simfx::byteAt(reportsOf(kb.path, 0x16).at(2), 6), 0);
    QCOMPARE(kb.state().lightSync, 0);
}

void TestLightEngine::usbFramePackets_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("sideBytes");
    // A packet carries up to 18 colours of 3 bytes, 54 in all. 33 colours are 99 bytes, sent as 54
    // + 45; 45 colours are 135 bytes, sent as 54 + 54 + 27.
    QTest::newRow("33 side colours") << "QK108" << QList<int>{54, 45};
    QTest::newRow("45 side colours") << "QW98" << QList<int>{54, 54, 27};
}

void TestLightEngine::usbFramePackets()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, sideBytes);
    lightfx::SimKeyboard kb(model.toStdString(), 0);
    QVERIFY(kb.ok);
    lightDealMain engine;
    engine.setDeviceInfo(lightfx::deviceRecord(model.toLatin1().constData(), 0, 108));
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setHidInterface(kb.hid.get());
    QTRY_VERIFY(simfx::countCode(kb.path, 0x14) >= 1);

    engine.onDviceUpdateAllKeyColorSendKeyboardHid();  // light-synchronous mode off: nothing
    engine.setLightSynchronize(true);
    engine.sendClock()->stopClock();  // ticks by hand from here
    // The mode's own report has to arrive before the clear, or it could still come in among the
    // frame packets.
    QTRY_COMPARE(reportsOf(kb.path, 0x16).size(), 1);
    quorinsim::clearReceived(kb.path);
    engine.onDviceUpdateAllKeyColorSendKeyboardHid();
    // The 132 keys need 396 bytes, which is seven packets of 54 and one of 18. The side packets
    // come after these eight.
    const int total = 8 + sideBytes.size();
    QTRY_COMPARE(reportsOf(kb.path, 0x0E).size(), total);
    const QList<QByteArray> packets = reportsOf(kb.path, 0x0E);
    for (int i = 0; i < total; ++i) {
        const bool side = i >= 8;
        // Numbering starts again at 0 for the side light, and byte 2 tells the two streams apart.
        const int number = side ? i - 8 : i;
        QCOMPARE(simfx::byteAt(packets[i], 2), side ? 1 : 0);
        QCOMPARE(simfx::byteAt(packets[i], 4), number);
        QCOMPARE(simfx::byteAt(packets[i], 5), side ? sideBytes[number] : (number < 7 ? 54 : 18));
    }
    QCOMPARE(kb.state().completeKeyFrames, 1);
    QCOMPARE(kb.state().completeSideFrames, 1);
    QCOMPARE(quorinsim::violations(kb.path), std::vector<std::string>{});
}

void TestLightEngine::effectStateReport()
{
    lightDealMain engine;
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));

    // USB: a press is not recorded.
    engine.setDeviceInfo(lightfx::deviceRecord("QW98", 0, 98));
    engine.setKeyboardColorInfo(lightRecord(0, 6, 5, Qt::red));
    engine.setInteractLightPoint(3, 7);
    hidReportBuff report;
    engine.buildEffectStateReport(&report, 0);
    QCOMPARE(report[5] + report[6] + report[7], 0);

    // 2.4 GHz: the press goes out once, with the library's colour of that press.
    engine.setDeviceInfo(lightfx::deviceRecord("QW98", 1, 98));
    // The library must hear of the press first, because setInteractLightPoint goes with the colour
    // the library holds for it. In the other order byte 7 could carry an earlier press's colour.
    CQuorinHid_keyClickedSendXY(3, 7);
    engine.setInteractLightPoint(3, 7);
    engine.buildEffectStateReport(&report, 0);
    QCOMPARE(int(report[1]), 0x28);
    QCOMPARE(int(report[4]), 6);
    QCOMPARE(int(report[5]), 3);
    QCOMPARE(int(report[6]), 7);
    QCOMPARE(int(report[7]), 255);
    // Building a report uses up the press, so a second report without a new press carries zeros.
    engine.buildEffectStateReport(&report, 0);
    QCOMPARE(report[5] + report[6] + report[7], 0);

    // Auto Ripple: filled only while the library marks it active.
    engine.setKeyboardColorInfo(lightRecord(0, 14, 5, Qt::red));
    // w10 of cell (0, 0) is the active mark. It is cleared and set by hand so that the same
    // library state is reported first without and then with the ripple's values.
    engine.keyCellsForTest().cell[0][0].w[10] = 0;
    engine.buildEffectStateReport(&report, 0);
    for (int i = 5; i <= 9; ++i) QCOMPARE(int(report[i]), 0);
    CQuorinHid_keyboardLightColorRuning(nullptr);
    const autoRippleConfig config = CQuorinHid_GetCurrentAutoRippleLightConfig();
    engine.keyCellsForTest().cell[0][0].w[10] = 1;
    engine.buildEffectStateReport(&report, 0);
    for (int i = 0; i < 5; ++i) QCOMPARE(int(report[5 + i]), config.v[i] & 0xFF);

    // Time stamps 300 ms apart, across a 16-bit wrap.
    hidReportBuff later;
    // The last six digits are 65400 and 65700, on either side of 65536. Cut to 16 bits they are
    // 65400 and 164, and (164 - 65400 + 65536) % 65536 = 300; without the added 65536 the
    // difference would be negative.
    engine.buildEffectStateReport(&report, 1765500065400LL);
    engine.buildEffectStateReport(&later, 1765500065700LL);
    QCOMPARE((hidReport::be16(later.data(), 2) - hidReport::be16(report.data(), 2) + 65536) % 65536, 300);

    // Side light: bytes 34 on only with a side light.
    engine.setSideColorInfo(lightRecord(1, 3, 5, Qt::red));
    engine.buildEffectStateReport(&report, 0);
    QCOMPARE(int(report[34]), 3);
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support({}, 0, 0));
    // The same buffer is used again, so byte 34 still holds the 3 from before. Building must write
    // a 0 there, not just leave the side part out.
    engine.buildEffectStateReport(&report, 0);
    QCOMPARE(int(report[34]), 0);
}

void TestLightEngine::customPacketsOverTheDongle()
{
    lightfx::SimKeyboard kb("QW98", 1);
    QVERIFY(kb.ok);
    lightDealMain engine;
    FakeView view;
    engine.setDeviceInfo(lightfx::deviceRecord("QW98", 1, 98));
    engine.setHidInterface(kb.hid.get());
    engine.setKeyButtons(view.capObjects());
    view.caps[127]->custom = QColor(7, 8, 9);
    QTRY_VERIFY(simfx::countCode(kb.path, 0x14) >= 1);
    quorinsim::clearReceived(kb.path);

    engine.sendCustomLightFromKeys(1, 2);  // a painted key while a custom light is in use: not sent
    engine.sendCustomLightFromKeys(0, 2);
    QTRY_COMPARE(reportsOf(kb.path, 0x08).size(), 8);
    const QList<QByteArray> packets = reportsOf(kb.path, 0x08);
    for (int p = 0; p < 8; ++p) {
        QCOMPARE(simfx::byteAt(packets[p], 2), 2);
        QCOMPARE(simfx::byteAt(packets[p], 4), p);
        QCOMPARE(simfx::byteAt(packets[p], 5), p < 7 ? 54 : 18);
    }
    // The last packet starts at key 7 * 18 = 126. Its data begins at byte 6, so the red of key 127
    // is at 6 + 3.
    QCOMPARE(simfx::byteAt(packets[7], 6 + 3), 7);  // key 127 is the second of the last packet
    quorinsim::State st = kb.state();
    QCOMPARE(int(st.customLight[2][127 * 3 + 2]), 9);
    // No closing report follows the custom packets; the last code sent is still 0x08.
    QCOMPARE(simfx::sentCodes(kb.path).last(), 0x08);

    // The next 0x06 is an ordinary set, not the close of a custom light.
    hidReportBuff set(HID_CMD_KEYBOARD_LIGHT);
    set[5] = 0x0E;
    set[16] = 1;  // mode 0 with the full-colour flag: wrong unless it closes a custom set
    kb.hid->enqueueCmdReport(set.data());
    // Here a violation is wanted: it shows that the simulator took the report as an ordinary set
    // and not as the end of the custom light.
    QTRY_VERIFY(!quorinsim::violations(kb.path).empty());
}

void TestLightEngine::endToEndStaticAndWave()
{
    lightfx::SimKeyboard kb("QK108", 0);
    QVERIFY(kb.ok);
    lightDealMain engine;
    FakeView view;
    engine.setDeviceInfo(lightfx::deviceRecord("QK108", 0, 108));
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setHidInterface(kb.hid.get());
    engine.setKeyButtons(view.capObjects());
    engine.setSideButtons(view.segmentObjects());
    engine.loadProfileLight();
    engine.setKeyboardColorInfo(lightRecord(0, 0, 5, Qt::red));
    engine.setSideColorInfo(lightRecord(1, 0, 5, Qt::green));
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    engine.setLightSynchronize(true);

    // False also means that a key has no colour yet, so the check can be polled while the first
    // frame is still coming in.
    auto allKeys = [&](int r, int g, int b) {
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 22; ++column) {
                uint8_t rgb[3];
                if (!quorinsim::frameKeyColour(kb.path, row, column, rgb)) return false;
                if (rgb[0] != r || rgb[1] != g || rgb[2] != b) return false;
            }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allKeys(255, 0, 0), 5000);
    // The side packets follow the key packets of the same frame.
    const auto sideGreen = [&kb] {
        uint8_t side[3] = {};
        // Segment 32 is the last of the 33, so its colour shows that both side packets arrived.
        // Until then -1 keeps the poll going.
        return quorinsim::frameSideColour(kb.path, 32, side) ? int(side[1]) : -1;
    };
    QTRY_COMPARE(sideGreen(), 255);
    // Cap 50 is row 2, column 6. The alpha of 180 shows on the caps alone; the keyboard's packets
    // carry plain red, green and blue.
    QTRY_COMPARE(view.caps[50]->light, QColor(255, 0, 0, 180));
    QTRY_COMPARE(view.segs[0]->light, QColor(0, 255, 0, 250));
    // Static effects: their clocks stop after a frame, the sender goes on with it.
    QTRY_VERIFY(!engine.keyFrameClock()->isRunning() && !engine.sideFrameClock()->isRunning());
    QVERIFY(engine.sendClock()->isRunning());
    // This stays true although the key clock has just stopped: it tells that frames are wanted,
    // not that the clock is ticking.
    QVERIFY(engine.isKeyboardFrameThreadRunning());

    engine.keyboardColorInfoChanged(lightRecord(0, 2, 5, Qt::red, Qt::black, 1, 0, 5));
    QVERIFY(engine.keyFrameClock()->isRunning());  // a moving effect runs its clock again
    // A snapshot of row 1 as 66 bytes; a key without a colour counts as black because rgb starts
    // at zero. Two unequal snapshots show that the wave moves.
    auto frame = [&] {
        QByteArray f;
        for (int column = 0; column < 22; ++column) {
            uint8_t rgb[3] = {};
            quorinsim::frameKeyColour(kb.path, 1, column, rgb);
            f.append(reinterpret_cast<const char*>(rgb), 3);
        }
        return f;
    };
    // The static red has to be gone before the first snapshot. Otherwise the change of effect
    // alone would make the two differ and pass for movement.
    QTRY_VERIFY_WITH_TIMEOUT(!allKeys(255, 0, 0), 5000);
    const QByteArray first = frame();
    QTRY_VERIFY_WITH_TIMEOUT(frame() != first, 5000);

    // Cleared before the mode goes off, so that the one 0x16 counted below is the report that
    // switches it off.
    quorinsim::clearReceived(kb.path);
    engine.setLightSynchronize(false);
    engine.setActive(false);
    engine.setLightThreadsRunning(false);
    QTRY_COMPARE(reportsOf(kb.path, 0x16).size(), 1);
    QCOMPARE(simfx::byteAt(reportsOf(kb.path, 0x16).at(0), 6), 0);
    QVERIFY(quorinsim::violations(kb.path).empty());
}

// Behind its dongle the keyboard gets one effect-state report per sender tick and no colour stream.
void TestLightEngine::dongleGetsEffectStateReports()
{
    lightfx::SimKeyboard kb("QW98", 1);
    QVERIFY(kb.ok);
    lightDealMain engine;
    engine.setDeviceInfo(lightfx::deviceRecord("QW98", 1, 98));
    engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
    engine.setHidInterface(kb.hid.get());
    engine.setKeyboardColorInfo(lightRecord(0, 2, 5, Qt::red));
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    engine.setLightSynchronize(true);
    QTRY_VERIFY(kb.state().count0x28 > 0);
    const int start = kb.state().count0x28;
    QTest::qWait(1000);
    const int perSecond = kb.state().count0x28 - start;
    // A 30 ms tick gives about 33 reports in the 1000 ms measured. The upper limit of 36 catches
    // two reports per tick; the low limit of 15 leaves room for a busy machine.
    QVERIFY2(perSecond >= 15 && perSecond <= 36, qPrintable(QString::number(perSecond)));
    // Partial frames are counted too, so even a single stray colour packet would show.
    QCOMPARE(kb.state().completeKeyFrames + kb.state().partialKeyFrames, 0);
    engine.setLightSynchronize(false);
    engine.setLightThreadsRunning(false);
}

QTEST_MAIN(TestLightEngine)
#include "test_light_engine.moc"
