/*
 * Turns one block of captured audio into a spectrum. calculate() checks state and size, the worker
 * windows the first channel, transforms it and scales the magnitudes, and its completion signal
 * brings the result back to the analyser, which passes it on and becomes idle. One block is in
 * work at a time, and a block offered meanwhile is dropped. A cancelled calculation still runs to
 * its end, but its spectrum is not passed on.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"

#include <algorithm>
#include <cmath>

loopback::pcmFormat captureAudioFormat()
{
    return loopback::kPacketFormat;
}

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject* parent)
    : QObject(parent), m_fft(std::make_unique<FFTRealWrapper>())
{
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow()
{
    for (int i = 0; i < m_numSamples; ++i)
        m_window[i] = static_cast<float>(0.5 * (1.0 - std::cos(2.0 * M_PI * i / (m_numSamples - 1))));
}

double SpectrumAnalyserThread::amplitudeOf(double magnitude, bool* clipped)
{
    // ln 0 is minus infinity, which the clamp below turns into 0.
    const double amplitude = 0.15 * std::log(magnitude);
    *clipped = amplitude > 1.0;
    // A magnitude of 1 or less gives 0, 100 gives about 0.69, and above roughly 786 the value is
    // held at 1 and marked as clipped.
    return std::min(1.0, std::max(0.0, amplitude));
}

void SpectrumAnalyserThread::calculateSpectrum(QByteArray buffer, int inputFrequency, int bytesPerSample)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.constData());
    for (int i = 0; i < m_numSamples; ++i) {
        // bytesPerSample spans a whole frame, 4 bytes for 16-bit stereo, so each step passes over
        // the second channel.
        const unsigned char* p = bytes + i * bytesPerSample;
        const auto sample = static_cast<int16_t>(p[0] | (p[1] << 8));
        m_input[i] = static_cast<float>(sample / 32768.0) * m_window[i];
    }
    m_fft->calculateFFT(m_output, m_input);
    const int half = m_numSamples / 2;
    for (int i = 2; i <= half; ++i) {
        FrequencySpectrum::Element& e = m_spectrum[i];
        e.frequency = static_cast<double>(inputFrequency * i) / m_numSamples;
        const double re = m_output[i];
        // The imaginary part of bin i is at half + i. For i = half that index would lie one past
        // the array, so this bin takes 0.
        const double im = i < half ? m_output[half + i] : 0.0;
        e.amplitude = amplitudeOf(std::sqrt(re * re + im * im), &e.clipped);
    }
    emit calculationComplete(m_spectrum);
}

SpectrumAnalyser::SpectrumAnalyser(QObject* parent)
    : QObject(parent), m_thread(new SpectrumAnalyserThread(this))
{
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    connect(m_thread, &SpectrumAnalyserThread::calculationComplete, this,
            &SpectrumAnalyser::calculationComplete);
}

void SpectrumAnalyser::calculate(QByteArray buffer, const loopback::pcmFormat& format)
{
    if (!isReady()) return;
    const int bytesPerSample = format.sampleSize * format.channelCount / 8;
    if (bytesPerSample < 2 || buffer.size() < SpectrumAnalyserThread::kNumSamples * bytesPerSample) return;
    // Set before the call: when the worker runs directly, calculationComplete() has already put
    // the state back to Idle by the time invokeMethod() returns.
    m_state = Busy;
    const int inputFrequency = format.sampleRate;
    // Direct while the worker shares this thread, queued when it was given one of its own.
    QMetaObject::invokeMethod(
        m_thread,
        [worker = m_thread, buffer, inputFrequency, bytesPerSample] {
            worker->calculateSpectrum(buffer, inputFrequency, bytesPerSample);
        },
        Qt::AutoConnection);
}

void SpectrumAnalyser::cancelCalculation()
{
    if (m_state == Busy) m_state = Cancelled;
}

void SpectrumAnalyser::calculationComplete(FrequencySpectrum spectrum)
{
    if (m_state == Busy) emit spectrumChanged(spectrum);
    m_state = Idle;
}
