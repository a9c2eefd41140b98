// Sound for the music-reactive light's tests: generated S16 stereo tones and a loopback source
// that the test drives by hand.
#pragma once

#include <QByteArray>
#include <QString>

#include <cmath>
#include <memory>

#include "platform/audio/loopbackSource.h"

namespace musicfx {

constexpr double kBinHz = 44100.0 / 4096.0;

// frames of S16LE stereo at 44100 Hz: a sine of the given peak amplitude (1.0 = full scale) in
// both channels; 0 Hz gives silence.
inline QByteArray tone(double hz, double amplitude, int frames)
{
    QByteArray out(frames * 4, '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    for (int i = 0; i < frames; ++i) {
        const double x = amplitude * std::sin(2.0 * M_PI * hz * i / 44100.0);
        const auto s = static_cast<int16_t>(std::lround(std::clamp(x * 32768.0, -32768.0, 32767.0)));
        for (int ch = 0; ch < 2; ++ch) {
            p[4 * i + 2 * ch] = static_cast<unsigned char>(s & 0xFF);
            p[4 * i + 2 * ch + 1] = static_cast<unsigned char>((s >> 8) & 0xFF);
        }
    }
    return out;
}

// A source whose server, default output and packets the test decides. Its state outlives the
// capture object that owns the source.
struct FakeServer {
    bool startOk = true;
    bool queryOk = true;
    bool brokeOff = false;  // a started recording has failed
    QString device = QStringLiteral("sink-a");
    int starts = 0, stops = 0;
    loopback::PacketSink sink;  // set while "recording"

    void deliver(const QByteArray& packet)
    {
        if (sink) sink(packet);
    }
};

class FakeSource : public loopback::Source {
public:
    explicit FakeSource(std::shared_ptr<FakeServer> server) : m_server(std::move(server)) {}
    bool start(loopback::PacketSink sink, int, QString* problem) override
    {
        ++m_server->starts;
        if (!m_server->startOk || !m_server->queryOk) {
            *problem = QStringLiteral("fake server absent");
            return false;
        }
        m_server->sink = std::move(sink);
        m_server->brokeOff = false;
        return true;
    }
    void stop() override
    {
        ++m_server->stops;
        m_server->sink = nullptr;
    }
    bool failed() const override { return m_server->brokeOff; }
    bool defaultOutputName(int, QString* name, QString* problem) override
    {
        if (!m_server->queryOk) {
            *problem = QStringLiteral("fake server absent");
            return false;
        }
        *name = m_server->device;
        return true;
    }

private:
    std::shared_ptr<FakeServer> m_server;
};

}  // namespace musicfx
