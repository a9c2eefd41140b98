/*
 * Wraps one loopback source behind start and stop calls and relays each packet as a Qt signal.
 * Starting replaces a running capture, and the destructor and a change of source both go through
 * stopCapture() first. Failures of a start and of the device query share one remembered problem
 * text, so a caller that keeps retrying does not fill the debug log.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/logging.h"

#include <QDebug>

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject* parent)
    : QObject(parent), m_source(loopback::makePulseSource())
{
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    stopCapture();
}

int DSoundCardAudioCapture::startCapture()
{
    if (m_isRunning) stopCapture();
    QString problem;
    // The sink runs on the source's thread: it only emits, which queues the packet to the receiver.
    const bool ok = m_source->start([this](QByteArray packet) { emit sigSendCaptureAudioData(packet); },
                                    kStartTimeoutMs, &problem);
    if (!ok) {
        noteProblem(QStringLiteral("audio capture: ") + problem);
        return -1;
    }
    // A successful start forgets the last problem, so the same failure is logged again if it comes
    // back later.
    noteProblem(QString());
    m_isRunning = true;
    return 0;
}

int DSoundCardAudioCapture::stopCapture()
{
    m_isRunning = false;
    m_source->stop();
    return 0;
}

QString DSoundCardAudioCapture::defaultOutputDevice()
{
    QString name, problem;
    if (!m_source->defaultOutputName(kQueryTimeoutMs, &name, &problem)) {
        noteProblem(QStringLiteral("audio capture: ") + problem);
        return QString();
    }
    return name;
}

void DSoundCardAudioCapture::setSource(std::unique_ptr<loopback::Source> source)
{
    stopCapture();
    m_source = std::move(source);
}

void DSoundCardAudioCapture::noteProblem(const QString& problem)
{
    if (problem == m_lastProblem) return;
    m_lastProblem = problem;
    if (!problem.isEmpty()) qCDebug(lcUi).noquote() << problem;
}
