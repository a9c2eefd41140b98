// The music-reactive light inside the engine: columns per layout and per bar, levels, the
// analysis cadence, and starting and stopping the capture (driven through a hand-made source).
#include <QtTest>

#include "app/DDataManager.h"
#include "device/hidReportBuff.h"
#include "tests/light/lightFixture.h"
#include "tests/light/musicFixture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

using lightfx::lightRecord;
using lightfx::support;

namespace {
const QList<int> kKeyModes{0, 3, 1, 2, 9, 5, 4, 14, 15, 7, 8, 6, 11, 16, 12, 100, 10};
const QList<int> kSideModes{0, 4, 1, 2, 3, 5};
constexpr int kPacket = 1764;

// An engine whose capture records from a source the test drives.
struct MusicEngine {
    explicit MusicEngine(int layoutCode = 108, const QString& model = QStringLiteral("QK108"))
    {
        DDataManager::instance()->setCurrentHidName(model);
        engine.audioCapture()->setSource(std::make_unique<musicfx::FakeSource>(server));
        engine.setDeviceInfo(lightfx::deviceRecord(model.toLatin1().constData(), 0, layoutCode));
        engine.setLightSupportInfo(support(kKeyModes, 4, 4), support(kSideModes, 4, 4));
        engine.initMusicalRhythm(layoutCode, 11, 30.0, 930.0);
        engine.resetAnalysisCounter();
    }
    void select(int mode, QColor top = Qt::red) { engine.setKeyboardColorInfo(lightRecord(0, mode, 5, top)); }
    bool running() const { return engine.audioCapture()->isRunning(); }
    bool allDimmed() const
    {
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 22; ++column)
                if (engine.keyColor(row, column) != QColor(0, 0, 0, 128)) return false;
        return true;
    }
    // The level a column shows: rows lit from the bottom, -1 when the cells are not a level stack.
    int columnLevel(int column) const
    {
        const auto& cells = engine.keyCells();
        const int level = cells.cell[5][column].w[9];
        for (int h = 0; h < 6; ++h) {
            const int32_t* w = cells.cell[5 - h][column].w;
            const bool lit = h <= level;
            if (w[6] != (lit ? 255 : 0) || w[7] != (lit && h == level ? 2 : 0) || w[9] != (lit ? level : 0))
                return -1;
        }
        return level;
    }

    std::shared_ptr<musicfx::FakeServer> server = std::make_shared<musicfx::FakeServer>();
    lightDealMain engine;
};

// A spectrum of the analysis's bins, silent but for one bin.
FrequencySpectrum oneBin(int bin, double amplitude)
{
    FrequencySpectrum s(4096);
    for (int i = 2; i <= 2048; ++i) s[i].frequency = 44100.0 * i / 4096;
    s[bin].amplitude = amplitude;
    return s;
}
}  // namespace

class TestMusicEngine : public QObject {
    Q_OBJECT
private slots:
    void columnsForLayout_data();
    void columnsForLayout();
    void columnsPerBar_data();
    void columnsPerBar();
    void levels_data();
    void levels();
    void layout34LightsOnlyItsColumns();
    void spectrumWithoutBars();
    void analysisCadence();
    void offStopsAndDims();
    void reselectKeepsCapture();
    void deviceWatch();
    void lightStopStopsCapture();
    void failedStartThenOff();
    void serverAppearsLater();
};

void TestMusicEngine::columnsForLayout_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("wideList");
    QTest::addColumn<int>("columns");
    QTest::newRow("18 21") << QList<int>{18, 21} << false << 11;
    QTest::newRow("34") << QList<int>{34} << false << 7;
    QTest::newRow("61-65") << QList<int>{61, 62, 63, 65} << false << 15;
    QTest::newRow("68") << QList<int>{68} << false << 16;
    QTest::newRow("68 listed") << QList<int>{68} << true << 17;
    QTest::newRow("69 84") << QList<int>{69, 84} << false << 16;
    QTest::newRow("84 listed") << QList<int>{84} << true << 16;
    QTest::newRow("81-83") << QList<int>{81, 82, 83} << false << 17;
    QTest::newRow("87 88 91") << QList<int>{87, 88, 91} << false << 18;
    QTest::newRow("97-99") << QList<int>{97, 98, 99} << false << 19;
    QTest::newRow("others") << QList<int>{104, 108, 0, 64, 100} << false << 22;
}

void TestMusicEngine::columnsForLayout()
{
    QFETCH(QList<int>, codes);
    QFETCH(bool, wideList);
    QFETCH(int, columns);
    for (int code : codes) QCOMPARE(lightDealMain::columnsForLayout(code, wideList), columns);
}

// The rest of an uneven split goes to the middle bars; the model table's two lists change it.
void TestMusicEngine::columnsPerBar_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("bars");
    QTest::newRow("22") << 108 << "QK108" << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("19") << 98 << "QK108" << QList<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1};
    QTest::newRow("18") << 87 << "QK108" << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1};
    QTest::newRow("17") << 81 << "QK108" << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1};
    QTest::newRow("16") << 68 << "QK108" << QList<int>{1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1};
    QTest::newRow("15") << 61 << "QK108" << QList<int>{1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1};
    QTest::newRow("11") << 18 << "QK108" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("7") << 34 << "QK108" << QList<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    QTest::newRow("68, 17-column list") << 68 << "QM84" << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1};
    QTest::newRow("one column a bar") << 61 << "QK61" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

void TestMusicEngine::columnsPerBar()
{
    QFETCH(int, layout);
    QFETCH(QString, model);
    QFETCH(QList<int>, bars);
    MusicEngine m(layout, model);
    const QVector<int>& perBar = m.engine.columnsPerBar();
    QCOMPARE(perBar.size(), 22);
    QCOMPARE(perBar.mid(0, 11).toList(), bars);
    for (int i = 11; i < 22; ++i) QCOMPARE(perBar.at(i), 0);
    // Columns are handed out bar by bar from column 0; those left over belong to bar 0.
    int column = 0;
    for (int bar = 0; bar < 11; ++bar)
        for (int i = 0; i < bars.at(bar); ++i) QCOMPARE(m.engine.columnToBar(column++), bar);
    for (; column < 22; ++column) QCOMPARE(m.engine.columnToBar(column), 0);
}

// Bar 5 of a 22-column keyboard is columns 10 and 11 (bin 44, 473.7 Hz, falls in it).
void TestMusicEngine::levels_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<int>("level");
    QTest::newRow("0.0999") << 0.0999 << 0;
    QTest::newRow("0.1") << 0.1 << 1;
    QTest::newRow("0.2499") << 0.2499 << 1;
    QTest::newRow("0.25") << 0.25 << 2;
    QTest::newRow("0.4") << 0.4 << 3;
    QTest::newRow("0.55") << 0.55 << 4;
    QTest::newRow("0.6999") << 0.6999 << 4;
    QTest::newRow("0.7") << 0.7 << 5;
    QTest::newRow("1.0") << 1.0 << 5;
}

void TestMusicEngine::levels()
{
    QFETCH(double, amplitude);
    QFETCH(int, level);
    MusicEngine m;
    m.select(100);
    QCOMPARE(m.engine.barIndex(44 * musicfx::kBinHz), 5);
    m.engine.onSpectrumChanged(oneBin(44, amplitude));
    QCOMPARE(m.engine.rhythmBars().at(5).value, amplitude);
    QCOMPARE(m.columnLevel(10), level);
    QCOMPARE(m.columnLevel(11), level);
    for (int column : {0, 9, 12, 21}) QCOMPARE(m.columnLevel(column), 0);
    if (level == 5)
        for (int row = 0; row < 6; ++row) QCOMPARE(m.engine.keyCells().cell[row][10].w[6], 255);
}

// Seven columns on bars 2-8: a loud bar 0 lights nothing, and the dongle report carries no level.
void TestMusicEngine::layout34LightsOnlyItsColumns()
{
    MusicEngine m(34);
    m.select(100);
    m.engine.onSpectrumChanged(oneBin(5, 1.0));  // 53.8 Hz: bar 0
    QVERIFY(m.engine.rhythmBars().at(0).value == 1.0);
    for (int column = 0; column < 22; ++column) QCOMPARE(m.columnLevel(column), column < 7 ? 0 : -1);
    m.engine.onSpectrumChanged(oneBin(44, 1.0));  // bar 5: its one column, the fourth
    QCOMPARE(m.columnLevel(3), 5);
    m.engine.renderMusicRhythmFrame();
    hidReportBuff report;
    m.engine.buildEffectStateReport(&report, 0);
    QCOMPARE(int(report[4]), 100);
    for (int i = 5; i < 27; ++i) QCOMPARE(int(report[i]), 0);
}

// No bars (a spectrum before any set-up of the bars): nothing is lit and nothing breaks.
void TestMusicEngine::spectrumWithoutBars()
{
    MusicEngine m;
    m.engine.initMusicalRhythm(108, 0, 30.0, 930.0);
    m.select(100);
    QCOMPARE(m.engine.barIndex(473.0), -1);
    m.engine.onSpectrumChanged(oneBin(44, 1.0));
    for (int column = 0; column < 22; ++column) QCOMPARE(m.engine.keyCells().cell[5][column].w[9], 0);
}

// The first packet over 16384 bytes is analysed, then every tenth over the limit; each time the
// oldest 16384 bytes of the buffer are analysed and the buffer is emptied.
void TestMusicEngine::analysisCadence()
{
    MusicEngine m;
    m.select(100);
    QVERIFY(m.running());
    QSignalSpy spectra(m.engine.spectrumAnalyser(), &SpectrumAnalyser::spectrumChanged);
    const QByteArray loud = musicfx::tone(44 * musicfx::kBinHz, 0.5, kPacket / 4);
    const QByteArray quiet(kPacket, '\0');
    QList<int> analysedAt;
    for (int packet = 1; packet <= 50; ++packet) {
        // Packets 11-20 are loud: the second analysis (packet 29) must take them, not 21-29.
        m.server->deliver(packet >= 11 && packet <= 20 ? loud : quiet);
        if (spectra.count() > analysedAt.size()) analysedAt << packet;
        if (packet == 10 || packet == 29) QCOMPARE(m.engine.audioBufferSize(), 0);
        if (packet == 29) QVERIFY(m.engine.rhythmBars().at(5).value > 0.5);
        if (packet == 10) QCOMPARE(m.engine.rhythmBars().at(5).value, 0.0);
    }
    QCOMPARE(analysedAt, (QList<int>{10, 29, 48}));
}

void TestMusicEngine::offStopsAndDims()
{
    MusicEngine m;
    m.select(100);
    QVERIFY(m.running());
    QVERIFY(m.engine.audioDevListTimer()->isActive());
    m.engine.renderMusicRhythmFrame();
    QVERIFY(!m.allDimmed());
    m.select(0);
    QVERIFY(!m.running());
    QVERIFY(!m.engine.audioDevListTimer()->isActive());
    QVERIFY(m.allDimmed());
    // A packet still under way after the switch is dropped.
    m.server->deliver(QByteArray(20000, '\1'));
    m.engine.onSendCaptureAudioData(QByteArray(20000, '\1'));
    QCOMPARE(m.engine.audioBufferSize(), 0);
}

// A colour change within the effect while the capture runs neither restarts nor dims.
void TestMusicEngine::reselectKeepsCapture()
{
    MusicEngine m;
    m.select(100);
    QCOMPARE(m.server->starts, 1);
    m.select(100, Qt::blue);
    QCOMPARE(m.server->starts, 1);
    QVERIFY(m.running());
    QCOMPARE(m.engine.keyColor(5, 0), QColor(Qt::blue));
}

// The first check records the default output; a different one later restarts the capture once.
void TestMusicEngine::deviceWatch()
{
    MusicEngine m;
    m.select(100);
    const int stops = m.server->stops;
    m.engine.onAudioOutputDevListChanging();
    m.engine.onAudioOutputDevListChanging();
    QCOMPARE(m.server->starts, 1);
    m.server->device = QStringLiteral("sink-b");
    m.engine.onAudioOutputDevListChanging();
    m.engine.onAudioOutputDevListChanging();
    QCOMPARE(m.server->starts, 2);
    QCOMPARE(m.server->stops, stops + 1);
    QVERIFY(m.running());
}

// Light stop (keyboard gone) ends the recording and the watch; choosing the effect again at the
// next light start records again.
void TestMusicEngine::lightStopStopsCapture()
{
    MusicEngine m;
    m.engine.setLightThreadsRunning(true);
    m.select(100);
    QVERIFY(m.running());
    m.engine.setLightThreadsRunning(false);
    QVERIFY(!m.running());
    QVERIFY(!m.engine.audioDevListTimer()->isActive());
    m.select(100);
    QVERIFY(m.running());
    QCOMPARE(m.server->starts, 2);
}

// A start that failed leaves the watch on; switching the effect away stops it, and a late check
// does not start a capture for an effect that is gone.
void TestMusicEngine::failedStartThenOff()
{
    MusicEngine m;
    m.server->startOk = false;
    m.select(100);
    QVERIFY(!m.running());
    QVERIFY(m.engine.audioDevListTimer()->isActive());
    QVERIFY(m.allDimmed());
    m.select(0);
    QVERIFY(!m.engine.audioDevListTimer()->isActive());
    m.server->startOk = true;
    m.engine.onAudioOutputDevListChanging();
    QVERIFY(!m.running());
    QCOMPARE(m.server->starts, 1);
}

// No server when the effect starts: checks find nothing until an output appears, which then
// starts the capture; a recording that broke off is started again the same way.
void TestMusicEngine::serverAppearsLater()
{
    MusicEngine m;
    m.server->queryOk = false;
    QSignalSpy told(&m.engine, &lightDealMain::sigNoSoundOutput);
    m.select(100);
    QVERIFY(!m.running());
    QCOMPARE(told.count(), 1);
    m.engine.onAudioOutputDevListChanging();
    QCOMPARE(m.server->starts, 1);
    m.server->queryOk = true;
    m.server->device.clear();  // a server without outputs
    m.engine.onAudioOutputDevListChanging();
    QCOMPARE(m.server->starts, 1);
    m.server->device = QStringLiteral("sink-a");
    m.engine.onAudioOutputDevListChanging();
    QVERIFY(m.running());
    QCOMPARE(m.server->starts, 2);
    m.engine.onAudioOutputDevListChanging();  // same output: nothing more
    QCOMPARE(m.server->starts, 2);
    QCOMPARE(told.count(), 1);  // told once, when the effect started
    m.server->brokeOff = true;  // the server went away and came back
    m.engine.onAudioOutputDevListChanging();
    QCOMPARE(m.server->starts, 3);
    QVERIFY(!m.engine.audioCapture()->hasFailed());
}

QTEST_GUILESS_MAIN(TestMusicEngine)
#include "test_music_engine.moc"
