// The capture against a real sound server (a private PulseAudio with null sinks, started by the
// test; skipped when it cannot start), and its behaviour when there is no server at all.
#include <QtTest>

#include <csignal>

#include "app/DDataManager.h"
#include "tests/light/lightFixture.h"
#include "tests/light/musicFixture.h"
#include "tests/light/pulseFixture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

namespace {
const QList<int> kKeyModes{0, 3, 1, 2, 9, 5, 4, 14, 15, 7, 8, 6, 11, 16, 12, 100, 10};
const QList<int> kSideModes{0, 4, 1, 2, 3, 5};
// A tone on bin 44 (473.7 Hz, bar 5, columns 10 and 11), loud enough for level 5.
const double kToneHz = 44 * musicfx::kBinHz;

#define REQUIRE_SERVER(pa) \
    if (!(pa).ok()) QSKIP(qPrintable(QStringLiteral("no private sound server: ") + (pa).why()))

// Counts the packets a capture emits and those that carry sound; lives on the GUI thread, so the
// packets arrive queued as they do at the engine.
struct PacketCounter : QObject {
    explicit PacketCounter(DSoundCardAudioCapture* capture)
    {
        connect(capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this, [this](QByteArray p) {
            ++packets;
            if (p.size() % 4 != 0) ++oddSizes;
            const auto* s = reinterpret_cast<const int16_t*>(p.constData());
            for (int i = 0; i < p.size() / 2; ++i)
                if (std::abs(s[i]) > 1000) {
                    ++loud;
                    break;
                }
        });
    }
    int packets = 0, loud = 0, oddSizes = 0;
};

// Forwards to the real source and counts its starts.
class CountingSource : public loopback::Source {
public:
    explicit CountingSource(int* starts) : m_inner(loopback::makePulseSource()), m_starts(starts) {}
    bool start(loopback::PacketSink sink, int timeoutMs, QString* problem) override
    {
        ++*m_starts;
        return m_inner->start(std::move(sink), timeoutMs, problem);
    }
    void stop() override { m_inner->stop(); }
    bool defaultOutputName(int timeoutMs, QString* name, QString* problem) override
    {
        return m_inner->defaultOutputName(timeoutMs, name, problem);
    }

private:
    std::unique_ptr<loopback::Source> m_inner;
    int* m_starts;
};

// pulseaudio processes whose environment mentions marker.
int serversStartedWith(const QByteArray& marker)
{
    int n = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("pulseaudio")) continue;
        QFile env(QStringLiteral("/proc/%1/environ").arg(pid));
        if (env.open(QIODevice::ReadOnly) && env.readAll().contains(marker)) ++n;
    }
    return n;
}

QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}
}  // namespace

class TestMusicPulse : public QObject {
    Q_OBJECT
private slots:
    void captureRecordsTheDefaultOutput();
    void boundsWithAHungServer();
    void musicEffectReachesTheKeyboard();
    void newDefaultOutputRestartsOnce();
    void withoutAServer();
    void withoutTheClientLibrary();
};

void TestMusicPulse::captureRecordsTheDefaultOutput()
{
    musicfx::PrivatePulse pa;
    REQUIRE_SERVER(pa);
    QVERIFY(pa.play(musicfx::tone(kToneHz, 0.3, 44100 * 30), QStringLiteral("quorin_test")));
    DSoundCardAudioCapture capture;
    PacketCounter counter(&capture);
    QCOMPARE(capture.defaultOutputDevice(), QStringLiteral("quorin_test"));
    QCOMPARE(capture.startCapture(), 0);
    QVERIFY(capture.isRunning());
    QCOMPARE(capture.defaultOutputDevice(), QStringLiteral("quorin_test"));  // asked on the running link
    QTRY_VERIFY_WITH_TIMEOUT(counter.loud >= 20, 10000);
    QCOMPARE(counter.oddSizes, 0);
    QElapsedTimer t;
    t.start();
    QCOMPARE(capture.stopCapture(), 0);
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!capture.isRunning());
    QCOMPARE(capture.stopCapture(), 0);  // twice: harmless
}

// A server that stops answering neither holds up stopping nor a new start beyond its bound; one
// that dies is noticed.
void TestMusicPulse::boundsWithAHungServer()
{
    musicfx::PrivatePulse pa;
    REQUIRE_SERVER(pa);
    DSoundCardAudioCapture capture;
    QCOMPARE(capture.startCapture(), 0);
    ::kill(static_cast<pid_t>(pa.serverPid()), SIGSTOP);
    QElapsedTimer t;
    t.start();
    QCOMPARE(capture.stopCapture(), 0);
    const qint64 stopMs = t.elapsed();
    t.restart();
    const int started = capture.startCapture();
    const qint64 startMs = t.elapsed();
    const QString device = capture.defaultOutputDevice();
    const qint64 queryMs = t.elapsed() - startMs;
    ::kill(static_cast<pid_t>(pa.serverPid()), SIGCONT);
    QVERIFY2(stopMs < 500, qPrintable(QString::number(stopMs)));
    QCOMPARE(started, -1);
    QVERIFY(!capture.isRunning());
    QVERIFY2(startMs < DSoundCardAudioCapture::kStartTimeoutMs * 2, qPrintable(QString::number(startMs)));
    QVERIFY(device.isEmpty());
    QVERIFY2(queryMs < DSoundCardAudioCapture::kQueryTimeoutMs * 4, qPrintable(QString::number(queryMs)));
    QCOMPARE(capture.startCapture(), 0);  // answering again
    QVERIFY(!capture.hasFailed());
    ::kill(static_cast<pid_t>(pa.serverPid()), SIGKILL);  // gone: the recording is seen to break off
    QTRY_VERIFY_WITH_TIMEOUT(capture.hasFailed(), 5000);
    QCOMPARE(capture.stopCapture(), 0);
}

// Effect 100 on a simulated QK108 with a tone playing: the frames the keyboard receives light the
// tone's columns and leave distant ones dark; silence lets every column fall.
void TestMusicPulse::musicEffectReachesTheKeyboard()
{
    musicfx::PrivatePulse pa;
    REQUIRE_SERVER(pa);
    lightfx::SimKeyboard kb("QK108", 0);
    QVERIFY(kb.ok);
    DDataManager::instance()->setCurrentHidName(QStringLiteral("QK108"));
    lightDealMain engine;
    engine.setDeviceInfo(lightfx::deviceRecord("QK108", 0, 108));
    engine.setLightSupportInfo(lightfx::support(kKeyModes, 4, 4), lightfx::support(kSideModes, 4, 4));
    engine.setHidInterface(kb.hid.get());
    engine.initMusicalRhythm(108, 11, 30.0, 930.0);
    engine.setKeyboardColorInfo(lightfx::lightRecord(0, 100, 5, Qt::red));
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    engine.setLightSynchronize(true);
    QVERIFY(engine.audioCapture()->isRunning());

    auto red = [&](int row, int column) {
        uint8_t rgb[3] = {};
        return quorinsim::frameKeyColour(kb.path, row, column, rgb) ? int(rgb[0]) : -1;
    };
    auto darkColumns = [&](std::initializer_list<int> columns) {
        for (int column : columns)
            for (int row = 0; row < 6; ++row)
                if (red(row, column) != 0) return false;
        return true;
    };
    QVERIFY(pa.play(musicfx::tone(kToneHz, 0.3, 44100 * 30), QStringLiteral("quorin_test")));
    QTRY_VERIFY_WITH_TIMEOUT(red(5, 10) > 100 && red(5, 11) > 100 && darkColumns({0, 1, 4, 16, 20, 21}),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(red(0, 10) > 0, 5000);  // level 5 reaches the top row
    engine.setLightSynchronize(false);
    engine.setLightThreadsRunning(false);
    QVERIFY(!engine.audioCapture()->isRunning());
}

// Switching the default output to a second sink restarts the capture once, on the new sink.
void TestMusicPulse::newDefaultOutputRestartsOnce()
{
    musicfx::PrivatePulse pa;
    REQUIRE_SERVER(pa);
    QVERIFY(pa.addSink(QStringLiteral("quorin_second")));
    lightDealMain engine;
    int starts = 0;
    engine.audioCapture()->setSource(std::make_unique<CountingSource>(&starts));
    PacketCounter counter(engine.audioCapture());
    engine.setKeyboardColorInfo(lightfx::lightRecord(0, 100, 5, Qt::red));
    QCOMPARE(starts, 1);
    QSignalSpy checks(engine.audioDevListTimer(), &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(checks.count() >= 1, 5000);  // the first check records quorin_test
    QCOMPARE(starts, 1);

    QVERIFY(pa.play(musicfx::tone(kToneHz, 0.3, 44100 * 30), QStringLiteral("quorin_second")));
    QVERIFY(pa.pactl({QStringLiteral("set-default-sink"), QStringLiteral("quorin_second")}));
    QTRY_COMPARE_WITH_TIMEOUT(starts, 2, 5000);
    const int after = checks.count();
    QTRY_VERIFY_WITH_TIMEOUT(checks.count() >= after + 2, 5000);
    QCOMPARE(starts, 2);
    const int loud = counter.loud;
    QTRY_VERIFY_WITH_TIMEOUT(counter.loud >= loud + 20, 10000);  // the new sink's sound
}

// No server: starting fails quickly, once in the log, the effect stays selectable, and no server
// is started on the user's behalf (neither at a named socket nor at the default place).
void TestMusicPulse::withoutAServer()
{
    QTemporaryDir dir;
    const QByteArray oldServer = qgetenv("PULSE_SERVER"), oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("PULSE_SERVER", ("unix:" + dir.path() + "/missing").toLocal8Bit());
    {
        DSoundCardAudioCapture capture;
        QElapsedTimer t;
        t.start();
        QCOMPARE(capture.startCapture(), -1);
        QVERIFY2(t.elapsed() < DSoundCardAudioCapture::kStartTimeoutMs,
                 qPrintable(QString::number(t.elapsed())));
        QVERIFY(!capture.isRunning());
        QVERIFY(capture.defaultOutputDevice().isEmpty());
    }
    {
        lightDealMain engine;
        g_messages.clear();
        QtMessageHandler old = qInstallMessageHandler(keepMessage);
        engine.setKeyboardColorInfo(lightfx::lightRecord(0, 100, 5, Qt::red, Qt::blue));
        for (int i = 0; i < 3; ++i) engine.onAudioOutputDevListChanging();
        qInstallMessageHandler(old);
        QVERIFY(engine.isMusicRhythmRunning());
        QVERIFY(!engine.audioCapture()->isRunning());
        engine.renderMusicRhythmFrame();
        QCOMPARE(engine.keyColor(0, 0).blue(), 255 * 255 / 256);  // the bottom colour, nothing lit
        int lines = 0;
        for (const QString& m : qAsConst(g_messages)) lines += m.startsWith(QStringLiteral("audio")) ? 1 : 0;
        QVERIFY2(lines == 1, qPrintable(g_messages.join('\n')));  // one line, not one per check
    }
    // The default place, in an empty runtime folder: a client allowed to would spawn a server here.
    qunsetenv("PULSE_SERVER");
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    {
        DSoundCardAudioCapture capture;
        QCOMPARE(capture.startCapture(), -1);
    }
    QCOMPARE(serversStartedWith(dir.path().toLocal8Bit()), 0);
    QVERIFY(!QFile::exists(dir.path() + "/pulse/native"));
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    if (!oldServer.isEmpty()) qputenv("PULSE_SERVER", oldServer);
}

// The sound client library is opened at the first start; when it is missing, starting and asking
// fail as they do without a server (once in the log, naming the library) and the effect stays
// selectable.
void TestMusicPulse::withoutTheClientLibrary()
{
    const char* missing = "libquorin-no-sound-client.so.0";
    g_messages.clear();
    QtMessageHandler old = qInstallMessageHandler(keepMessage);
    {
        DSoundCardAudioCapture capture;
        capture.setSource(loopback::makePulseSource(missing));
        QCOMPARE(capture.startCapture(), -1);
        QVERIFY(capture.defaultOutputDevice().isEmpty());
        QCOMPARE(capture.startCapture(), -1);  // the second try answers the same
        QVERIFY(!capture.isRunning());
        QVERIFY(!capture.hasFailed());
    }
    const QStringList captureLines = g_messages;
    g_messages.clear();
    {
        lightDealMain engine;
        engine.audioCapture()->setSource(loopback::makePulseSource(missing));
        engine.setKeyboardColorInfo(lightfx::lightRecord(0, 100, 5, Qt::red, Qt::blue));
        QVERIFY(engine.isMusicRhythmRunning());
        QVERIFY(!engine.audioCapture()->isRunning());
        engine.renderMusicRhythmFrame();
        QCOMPARE(engine.keyColor(0, 0).blue(), 255 * 255 / 256);  // the bottom colour, nothing lit
    }
    qInstallMessageHandler(old);
    QCOMPARE(captureLines.size(), 1);
    QVERIFY2(captureLines.first().startsWith(QStringLiteral("audio capture: ")) &&
                 captureLines.first().contains(QLatin1String(missing)),
             qPrintable(captureLines.first()));
}

QTEST_GUILESS_MAIN(TestMusicPulse)
#include "test_music_pulse.moc"
