// The spectrum analysis of the music-reactive light: 4096 frames of 16-bit audio are windowed
// (Hann), transformed and turned into amplitudes 0.15 * ln|X| clamped to 0..1. The work object
// runs wherever it lives; the engine keeps it on the GUI thread, so a calculate call has emitted
// its spectrum when it returns.
#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

#include "platform/audio/loopbackSource.h"
#include "platform/fft/FFTRealWrapper.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/FrequencySpectrum.h"

// The format the captured packets have: 44100 Hz, 2 channels, signed 16-bit little-endian PCM.
loopback::pcmFormat captureAudioFormat();

class SpectrumAnalyserThread : public QObject {
    Q_OBJECT
public:
    static constexpr int kNumSamples = FFTRealWrapper::kLength;

    explicit SpectrumAnalyserThread(QObject* parent = nullptr);

    static double amplitudeOf(double magnitude, bool* clipped);

public slots:
    // buffer holds at least kNumSamples frames of bytesPerSample bytes (the caller checks);
    // the first channel's signed 16-bit little-endian sample of each frame is analysed.
    void calculateSpectrum(QByteArray buffer, int inputFrequency, int bytesPerSample);

signals:
    void calculationComplete(FrequencySpectrum spectrum);

private:
    void calculateWindow();

    // Owned by the thread this object lives on.
    std::unique_ptr<FFTRealWrapper> m_fft;
    int m_numSamples = kNumSamples;
    int m_windowFunction = 1;  // Hann
    float m_window[kNumSamples] = {};
    float m_input[kNumSamples] = {};
    float m_output[kNumSamples] = {};
    FrequencySpectrum m_spectrum{kNumSamples};
};

class SpectrumAnalyser : public QObject {
    Q_OBJECT
public:
    enum analyserState { Idle = 0, Busy = 1, Cancelled = 2 };

    explicit SpectrumAnalyser(QObject* parent = nullptr);

    bool isReady() const { return m_state == Idle; }
    analyserState state() const { return m_state; }
    // Starts an analysis when idle; a buffer shorter than 4096 frames of the format is refused
    // (nothing is emitted, the analyser stays idle).
    void calculate(QByteArray buffer, const loopback::pcmFormat& format);
    void cancelCalculation();
    SpectrumAnalyserThread* worker() const { return m_thread; }

public slots:
    void calculationComplete(FrequencySpectrum spectrum);

signals:
    void spectrumChanged(FrequencySpectrum spectrum);

private:
    SpectrumAnalyserThread* m_thread;  // child; may be moved to another thread by its owner
    analyserState m_state = Idle;      // this object's thread
};
