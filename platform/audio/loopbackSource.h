// Recording what the computer plays: the monitor of the sound server's default output.
// A source delivers 16-bit little-endian stereo packets at 44100 Hz (the server converts), about
// 10 ms each, on a thread of its own. The program's capture object drives one source from the GUI
// thread; tests put a fake source in its place.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace loopback {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kFragmentBytes = 1764;  // 10 ms of S16 stereo at 44100 Hz

// A PCM format of signed little-endian integer samples.
struct pcmFormat {
    int sampleRate = 0;
    int channelCount = 0;
    int sampleSize = 0;  // bits
};

// What a source delivers.
constexpr pcmFormat kPacketFormat{kSampleRate, kChannels, 16};

// Called on the source's thread with one packet; the array is the receiver's own.
using PacketSink = std::function<void(QByteArray packet)>;

class Source {
public:
    virtual ~Source() = default;
    // Starts recording; waits at most timeoutMs for the server. False with *problem set on failure,
    // with everything released again.
    virtual bool start(PacketSink sink, int timeoutMs, QString* problem) = 0;
    // Stops recording and joins the source's thread; no packet is delivered after it returns.
    // Never waits on the server. Harmless when not recording.
    virtual void stop() = 0;
    // True once a started recording broke off (the server went away); any thread.
    virtual bool failed() const { return false; }
    // The name of the server's default output; false with *problem set when the server cannot be
    // asked within timeoutMs. An empty name means the server has no default output.
    virtual bool defaultOutputName(int timeoutMs, QString* name, QString* problem) = 0;
};

// The PulseAudio client (PipeWire answers it too). Never starts a sound server. The client library
// is opened at the first start or question; when it is missing, they fail like an unreachable
// server does, with the loader's reason as the problem.
constexpr const char* kPulseLibrary = "libpulse.so.0";
std::unique_ptr<Source> makePulseSource(const char* library = kPulseLibrary);

}  // namespace loopback
