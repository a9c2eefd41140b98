// The FFT adapter and the spectrum analysis of the music-reactive light.
#include <QtTest>

#include <cmath>
#include <complex>
#include <random>
#include <thread>

#include "platform/fft/FFTRealWrapper.h"
#include "tests/light/musicFixture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"

namespace {
// Frames in one analysis. A frame is two 16-bit channels, so a buffer of 4096 frames is 16384
// bytes, and one bin spans 44100 / 4096 = 10.77 Hz.
constexpr int N = 4096;

// One analysis of buffer; the spectrum emitted, or an empty one when nothing was emitted.
FrequencySpectrum analyse(const QByteArray& buffer, int* emissions = nullptr)
{
    // The work object stays on this thread here, so calculate has emitted by the time it returns
    // and got can be read without an event loop.
    SpectrumAnalyser analyser;
    FrequencySpectrum got;
    int n = 0;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](FrequencySpectrum s) {
        got = s;
        ++n;
    });
    analyser.calculate(buffer, captureAudioFormat());
    if (emissions) *emissions = n;
    return got;
}

// The lowest index wins a tie, so an all-zero spectrum gives 0. An empty one gives 0 too, so check
// the count before trusting the result.
int peakIndex(const FrequencySpectrum& s)
{
    int best = 0;
    for (int i = 0; i < s.count(); ++i)
        if (s[i].amplitude > s[best].amplitude) best = i;
    return best;
}
}  // namespace

class TestMusicSpectrum : public QObject {
    Q_OBJECT
private slots:
    void fftMatchesPlainDft();
    void sineCentredOnBin44();
    void silenceGivesZeros();
    void nyquistBinIsReal();
    void amplitudeScale_data();
    void amplitudeScale();
    void calibration_data();
    void calibration();
    void shortBufferEmitsNothing();
    void busyAndCancelled();
};

// Layout, sign and scale against a plain DFT: re in out[0..2048], im in out[2048 + 1..2047],
// no 1/N.
void TestMusicSpectrum::fftMatchesPlainDft()
{
    // The fixed seed makes a failure repeatable. Noise puts energy in all bins, so a swapped index
    // or a wrong sign cannot hide behind zeros.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<float> in(N), out(N);
    for (float& x : in) x = u(rng);
    FFTRealWrapper fft;
    fft.calculateFFT(out.data(), in.data());
    double worst = 0.0;
    for (int k = 0; k <= N / 2; ++k) {
        std::complex<double> sum;
        for (int n = 0; n < N; ++n) sum += double(in[n]) * std::polar(1.0, -2.0 * M_PI * k * n / N);
        worst = std::max(worst, std::abs(out[k] - sum.real()));
        // Bins 0 and 2048 are purely real and have no imaginary slot: out[2048 + 0] already holds
        // the real part of bin 2048, and k = 2048 would read out[4096], one past the end.
        if (k > 0 && k < N / 2) worst = std::max(worst, std::abs(out[N / 2 + k] - sum.imag()));
    }
    QVERIFY2(worst < 0.02, qPrintable(QString::number(worst)));
}

void TestMusicSpectrum::sineCentredOnBin44()
{
    // Exactly 44 periods fit into the buffer. Amplitude 0.5 should read about 1.04 + 0.15 ln 0.5 =
    // 0.936, hence the 0.9 below.
    const FrequencySpectrum s = analyse(musicfx::tone(44 * musicfx::kBinHz, 0.5, N));
    QCOMPARE(s.count(), N);
    QCOMPARE(peakIndex(s), 44);
    QVERIFY(qAbs(s[44].frequency - 473.73) < 0.01);
    QVERIFY(s[44].amplitude > 0.9);
    QVERIFY(s[100].amplitude < 0.5 * s[44].amplitude);
}

void TestMusicSpectrum::silenceGivesZeros()
{
    const FrequencySpectrum s = analyse(QByteArray(N * 4, '\0'));
    QCOMPARE(s.count(), N);
    for (int i = 0; i < N; ++i) {
        // Must be exactly zero: the logarithm of a zero magnitude has to be caught before it
        // reaches the result.
        QCOMPARE(s[i].amplitude, 0.0);
        QVERIFY(!s[i].clipped);
    }
    // Bins 0 and 1 both carry frequency 0; from bin 2 on it is index * 44100 / 4096, so bin 2 is
    // 21.53 Hz.
    for (int i : {0, 1}) QCOMPARE(s[i].frequency, 0.0);
    QCOMPARE(s[2].frequency, 2 * 44100.0 / N);
    QCOMPARE(s[2048].frequency, 22050.0);
}

// Samples alternating in sign put everything in bin 2048, whose magnitude is |re| alone.
void TestMusicSpectrum::nyquistBinIsReal()
{
    QByteArray buffer(N * 4, '\0');
    auto* p = reinterpret_cast<int16_t*>(buffer.data());
    double re = 0.0;
    for (int i = 0; i < N; ++i) {
        const int16_t s = (i % 2 ? -1 : 1) * 8000;
        // Filled on the first channel alone. The second stays silent, and the expected value has
        // no halving, so the analysis must not mix the two.
        p[2 * i] = s;
        // The sample's sign and the factor cancel, so all terms add up: 8000 / 32768 times a
        // window sum of 2047.5 is about 499.9, and 0.15 ln 499.9 = 0.932, below the clip.
        re += (s / 32768.0) * float(0.5 * (1.0 - std::cos(2.0 * M_PI * i / (N - 1)))) * (i % 2 ? -1 : 1);
    }
    const FrequencySpectrum s = analyse(buffer);
    QVERIFY(qAbs(s[2048].amplitude - std::min(1.0, 0.15 * std::log(re))) < 1e-3);
}

void TestMusicSpectrum::amplitudeScale_data()
{
    QTest::addColumn<double>("magnitude");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<bool>("clipped");
    // The magnitude at which 0.15 ln m reaches 1. The rows at 0.999 and 1.001 times this value pin
    // the clip flag from both sides.
    const double threshold = std::exp(1.0 / 0.15);  // 785.77
    QTest::newRow("zero") << 0.0 << 0.0 << false;
    QTest::newRow("one") << 1.0 << 0.0 << false;
    QTest::newRow("below one") << 0.5 << 0.0 << false;
    QTest::newRow("e") << std::exp(1.0) << 0.15 << false;
    QTest::newRow("just under the clip") << threshold * 0.999 << 0.15 * std::log(threshold * 0.999) << false;
    QTest::newRow("just over the clip") << threshold * 1.001 << 1.0 << true;
    QTest::newRow("far over") << 1e6 << 1.0 << true;
}

void TestMusicSpectrum::amplitudeScale()
{
    QFETCH(double, magnitude);
    QFETCH(double, amplitude);
    QFETCH(bool, clipped);
    QVERIFY(qAbs(std::exp(1.0 / 0.15) - 785.77) < 0.01);
    // Starts as the wrong answer, so the test fails if amplitudeOf leaves the flag unwritten.
    bool c = !clipped;
    QVERIFY(qAbs(SpectrumAnalyserThread::amplitudeOf(magnitude, &c) - amplitude) < 1e-9);
    QCOMPARE(c, clipped);
}

// A Hann-windowed bin-centred sine of amplitude A reads about 1.04 + 0.15 ln A, so the level
// steps 0.1 .. 0.7 begin near A = 0.0019, 0.0052, 0.014, 0.038 and 0.104.
void TestMusicSpectrum::calibration_data()
{
    QTest::addColumn<double>("amplitude");
    for (double a : {0.0019, 0.0052, 0.014, 0.038, 0.104, 0.3})
        QTest::newRow(qPrintable(QString::number(a))) << a;
}

void TestMusicSpectrum::calibration()
{
    QFETCH(double, amplitude);
    const FrequencySpectrum s = analyse(musicfx::tone(44 * musicfx::kBinHz, amplitude, N));
    // A Hann window halves the sine's peak of A * N / 2, which leaves 1024 A; 0.15 ln 1024 = 1.04
    // is the constant. For A = 0.3 this gives 0.859.
    const double expected = 1.04 + 0.15 * std::log(amplitude);
    QVERIFY2(qAbs(s[44].amplitude - expected) < 0.01,
             qPrintable(QStringLiteral("%1 vs %2").arg(s[44].amplitude).arg(expected)));
}

void TestMusicSpectrum::shortBufferEmitsNothing()
{
    // Neither valid outcome is -1, so the 0 below must have come from analyse.
    int emissions = -1;
    analyse(musicfx::tone(440, 0.5, N - 1), &emissions);
    QCOMPARE(emissions, 0);
    SpectrumAnalyser analyser;
    analyser.calculate(musicfx::tone(440, 0.5, 100), captureAudioFormat());
    QVERIFY(analyser.isReady());  // a refused buffer does not leave it busy
    analyse(musicfx::tone(440, 0.5, N), &emissions);
    QCOMPARE(emissions, 1);
}

// With the work object on a thread of its own the analysis runs while the analyser is busy: a
// second calculate is ignored, and a cancelled analysis is not passed on.
void TestMusicSpectrum::busyAndCancelled()
{
    SpectrumAnalyser analyser;
    QThread worker;
    SpectrumAnalyserThread* work = analyser.worker();
    // An object with a parent cannot be moved to another thread. Without its parent the work
    // object belongs to this test, which deletes it at the end.
    work->setParent(nullptr);
    work->moveToThread(&worker);
    worker.start();
    QSignalSpy changed(&analyser, &SpectrumAnalyser::spectrumChanged);
    QSignalSpy done(work, &SpectrumAnalyserThread::calculationComplete);
    const QByteArray sound = musicfx::tone(44 * musicfx::kBinHz, 0.5, N);

    analyser.calculate(sound, captureAudioFormat());
    // Cannot race with the worker: its completion is queued to this thread, which handles no
    // events before the QTRY_VERIFY below.
    QCOMPARE(analyser.state(), SpectrumAnalyser::Busy);
    analyser.calculate(sound, captureAudioFormat());  // busy: nothing
    analyser.cancelCalculation();
    QCOMPARE(analyser.state(), SpectrumAnalyser::Cancelled);
    QTRY_VERIFY(analyser.isReady());
    // One completed analysis for two calls shows that the second was dropped, not queued.
    QCOMPARE(done.count(), 1);
    QCOMPARE(changed.count(), 0);

    analyser.cancelCalculation();  // idle: unchanged
    QVERIFY(analyser.isReady());
    // A full run after the cancel shows that the cancelled state does not stick to the next
    // analysis.
    analyser.calculate(sound, captureAudioFormat());
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(peakIndex(changed.at(0).at(0).value<FrequencySpectrum>()), 44);

    // The thread must have ended before the work object living on it is deleted and before the
    // QThread itself is destroyed.
    worker.quit();
    worker.wait();
    delete work;
}

QTEST_GUILESS_MAIN(TestMusicSpectrum)
#include "test_music_spectrum.moc"
