// The loopback source on libpulse: a threaded main loop, one context connected without autospawn
// and one record stream on the default output's monitor.
#include <pulse/pulseaudio.h>

#include "platform/audio/loopbackSource.h"

namespace loopback {
namespace {

// A main loop with its thread and a context connected to the server. Everything the loop thread
// touches (the context, the stream and their callbacks' data) is guarded by the loop's own lock.
class pulseSession {
public:
    ~pulseSession() { close(); }

    bool open(int timeoutMs, QString* problem)
    {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop || pa_threaded_mainloop_start(m_loop) < 0) {
            *problem = QStringLiteral("cannot start the sound client's loop");
            close();
            return false;
        }
        pa_threaded_mainloop_lock(m_loop);
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "quorin");
        bool ok = m_context != nullptr;
        if (ok) {
            pa_context_set_state_callback(m_context, &pulseSession::signalLoop, m_loop);
            ok = pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
        }
        if (ok) {
            waitLocked(timeoutMs, [this] {
                const pa_context_state_t s = pa_context_get_state(m_context);
                return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
            });
            ok = pa_context_get_state(m_context) == PA_CONTEXT_READY;
        }
        if (!ok) *problem = contextProblem(QStringLiteral("cannot reach the sound server"));
        pa_threaded_mainloop_unlock(m_loop);
        if (!ok) close();
        return ok;
    }

    // Called with the loop lock held: waits until done() holds or timeoutMs passed.
    template <typename Done>
    bool waitLocked(int timeoutMs, Done done)
    {
        struct deadline {
            pa_threaded_mainloop* loop;
            bool passed = false;
        } d{m_loop};
        pa_time_event* ev = pa_context_rttime_new(
            m_context, pa_rtclock_now() + pa_usec_t(timeoutMs) * 1000,
            [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
                auto* dl = static_cast<deadline*>(data);
                dl->passed = true;
                pa_threaded_mainloop_signal(dl->loop, 0);
            },
            &d);
        if (!ev) return done();  // no deadline, no wait
        while (!done() && !d.passed) pa_threaded_mainloop_wait(m_loop);
        pa_threaded_mainloop_get_api(m_loop)->time_free(ev);
        return done();
    }

    QString contextProblem(const QString& what) const
    {
        if (!m_context) return what;
        return what + QStringLiteral(": ") + QString::fromUtf8(pa_strerror(pa_context_errno(m_context)));
    }

    // Disconnects (a local step, the server is not waited for) and joins the loop thread.
    void close()
    {
        if (!m_loop) return;
        pa_threaded_mainloop_lock(m_loop);
        if (m_stream) {
            pa_stream_set_read_callback(m_stream, nullptr, nullptr);
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }

    bool isOpen() const { return m_loop != nullptr; }

    bool defaultSink(int timeoutMs, QString* name, QString* problem)
    {
        struct answer {
            pa_threaded_mainloop* loop;
            QString name;
            bool done = false;
        } a{m_loop, QString(), false};
        pa_threaded_mainloop_lock(m_loop);
        pa_operation* op = pa_context_get_server_info(
            m_context,
            [](pa_context*, const pa_server_info* info, void* data) {
                auto* an = static_cast<answer*>(data);
                if (info && info->default_sink_name) an->name = QString::fromUtf8(info->default_sink_name);
                an->done = true;
                pa_threaded_mainloop_signal(an->loop, 0);
            },
            &a);
        bool ok = op != nullptr && waitLocked(timeoutMs, [&a] { return a.done; });
        if (op) {
            if (!a.done) pa_operation_cancel(op);  // no callback after this
            pa_operation_unref(op);
        }
        if (!ok) *problem = contextProblem(QStringLiteral("the sound server did not answer"));
        pa_threaded_mainloop_unlock(m_loop);
        if (ok) *name = a.name;
        return ok;
    }

    static void signalLoop(pa_context*, void* loop)
    {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }

    pa_threaded_mainloop* m_loop = nullptr;  // created and freed on the caller's thread
    pa_context* m_context = nullptr;         // loop lock
    pa_stream* m_stream = nullptr;           // loop lock
};

class pulseSource : public Source {
public:
    ~pulseSource() override { stop(); }

    bool start(PacketSink sink, int timeoutMs, QString* problem) override
    {
        stop();
        m_failed = false;
        if (!m_session.open(timeoutMs, problem)) return false;
        m_sink = std::move(sink);  // read by the loop thread only once the stream exists
        pa_threaded_mainloop_lock(m_session.m_loop);
        const pa_sample_spec spec{PA_SAMPLE_S16LE, uint32_t(kSampleRate), uint8_t(kChannels)};
        pa_stream* stream = pa_stream_new(m_session.m_context, "Musical Rhythm", &spec, nullptr);
        bool ok = stream != nullptr;
        if (ok) {
            m_session.m_stream = stream;
            pa_stream_set_state_callback(stream, &pulseSource::onStateChanged, this);
            pa_stream_set_read_callback(stream, &pulseSource::onReadable, this);
            pa_buffer_attr attr;
            attr.maxlength = uint32_t(-1);
            attr.tlength = uint32_t(-1);
            attr.prebuf = uint32_t(-1);
            attr.minreq = uint32_t(-1);
            attr.fragsize = kFragmentBytes;
            ok = pa_stream_connect_record(stream, "@DEFAULT_MONITOR@", &attr, PA_STREAM_ADJUST_LATENCY) >= 0;
        }
        if (ok) {
            m_session.waitLocked(timeoutMs, [stream] {
                const pa_stream_state_t s = pa_stream_get_state(stream);
                return s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s);
            });
            ok = pa_stream_get_state(stream) == PA_STREAM_READY;
        }
        if (!ok) *problem = m_session.contextProblem(QStringLiteral("cannot record the default output"));
        pa_threaded_mainloop_unlock(m_session.m_loop);
        if (!ok) stop();
        return ok;
    }

    bool failed() const override { return m_failed; }

    void stop() override
    {
        m_session.close();
        m_sink = nullptr;
    }

    bool defaultOutputName(int timeoutMs, QString* name, QString* problem) override
    {
        if (m_session.isOpen()) return m_session.defaultSink(timeoutMs, name, problem);
        pulseSession once;
        return once.open(timeoutMs, problem) && once.defaultSink(timeoutMs, name, problem);
    }

private:
    // Loop thread, lock held: wakes a waiting start and notes a recording that broke off.
    static void onStateChanged(pa_stream* stream, void* data)
    {
        auto* self = static_cast<pulseSource*>(data);
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) self->m_failed = true;
        pa_threaded_mainloop_signal(self->m_session.m_loop, 0);
    }

    // Loop thread, lock held: what is ready goes on as one packet (the server may hand a fragment
    // over in several pieces); holes are skipped.
    static void onReadable(pa_stream* stream, size_t, void* data)
    {
        auto* self = static_cast<pulseSource*>(data);
        QByteArray packet;
        const void* bytes = nullptr;
        size_t size = 0;
        while (pa_stream_readable_size(stream) > 0) {
            if (pa_stream_peek(stream, &bytes, &size) < 0 || size == 0) break;
            if (bytes) packet.append(static_cast<const char*>(bytes), static_cast<int>(size));
            pa_stream_drop(stream);
        }
        if (!packet.isEmpty() && self->m_sink) self->m_sink(std::move(packet));
    }

    pulseSession m_session;  // caller's thread (the capture object's)
    PacketSink m_sink;       // set before the stream exists and cleared after the loop thread joined
    std::atomic<bool> m_failed{false};  // written by the loop thread, read by any
};

}  // namespace

std::unique_ptr<Source> makePulseSource()
{
    return std::make_unique<pulseSource>();
}

}  // namespace loopback
