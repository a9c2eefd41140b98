// Captures what the computer plays (the default output's monitor) for the music-reactive light.
// startCapture/stopCapture run on the GUI thread; packets are emitted on the source's own thread,
// each one an array of its own that the receiver gets queued.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

#include "platform/audio/loopbackSource.h"

class DSoundCardAudioCapture : public QObject {
    Q_OBJECT
public:
    static constexpr int kStartTimeoutMs = 2000;
    static constexpr int kQueryTimeoutMs = 500;

    explicit DSoundCardAudioCapture(QObject* parent = nullptr);
    ~DSoundCardAudioCapture() override;  // stops and joins

    // 0 when capturing runs, -1 on any failure (with everything released again).
    int startCapture();
    // Always 0; no packet is emitted after it returns.
    int stopCapture();
    bool isRunning() const { return m_isRunning; }
    // Started, but the recording broke off since (the sound server went away).
    bool hasFailed() const { return m_isRunning && m_source->failed(); }

    // The sound server's default output, empty when there is none or no server answers.
    QString defaultOutputDevice();

    // Replaces the source (tests put a fake one here); stops a running capture first.
    void setSource(std::unique_ptr<loopback::Source> source);

signals:
    // Emitted on the source's thread; one packet of S16LE stereo 44100 Hz.
    void sigSendCaptureAudioData(QByteArray data);

private:
    // Writes one debug line per new problem, not one per retry; empty clears it.
    void noteProblem(const QString& problem);

    // GUI thread only.
    std::unique_ptr<loopback::Source> m_source;
    bool m_isRunning = false;
    QString m_lastProblem;
};
