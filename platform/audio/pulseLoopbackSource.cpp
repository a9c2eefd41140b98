// The loopback source on libpulse: a threaded main loop, one context connected without autospawn
// and one record stream on the default output's monitor. The client library is opened at the first
// start or question, not with the program: only Musical Rhythm records.
#include <pulse/pulseaudio.h>

#include <map>
#include <mutex>
#include <string>

#include "platform/audio/loopbackSource.h"
#include "platform/systemLibrary.h"

namespace loopback {
namespace {

// The client library's functions this source calls.
struct pulseApi {
    // decltype takes each pointer's type from the libpulse header without needing the symbol at
    // link time, so calls through the table are still checked against the real signatures.
    decltype(&pa_threaded_mainloop_new) threaded_mainloop_new;
    decltype(&pa_threaded_mainloop_start) threaded_mainloop_start;
    decltype(&pa_threaded_mainloop_stop) threaded_mainloop_stop;
    decltype(&pa_threaded_mainloop_free) threaded_mainloop_free;
    decltype(&pa_threaded_mainloop_lock) threaded_mainloop_lock;
    decltype(&pa_threaded_mainloop_unlock) threaded_mainloop_unlock;
    decltype(&pa_threaded_mainloop_wait) threaded_mainloop_wait;
    decltype(&pa_threaded_mainloop_signal) threaded_mainloop_signal;
    decltype(&pa_threaded_mainloop_get_api) threaded_mainloop_get_api;
    decltype(&pa_context_new) context_new;
    decltype(&pa_context_set_state_callback) context_set_state_callback;
    decltype(&pa_context_connect) context_connect;
    decltype(&pa_context_get_state) context_get_state;
    decltype(&pa_context_errno) context_errno;
    decltype(&pa_context_rttime_new) context_rttime_new;
    decltype(&pa_context_get_server_info) context_get_server_info;
    decltype(&pa_context_disconnect) context_disconnect;
    decltype(&pa_context_unref) context_unref;
    decltype(&pa_operation_cancel) operation_cancel;
    decltype(&pa_operation_unref) operation_unref;
    decltype(&pa_rtclock_now) rtclock_now;
    decltype(&pa_strerror) strerror;
    decltype(&pa_stream_new) stream_new;
    decltype(&pa_stream_set_state_callback) stream_set_state_callback;
    decltype(&pa_stream_set_read_callback) stream_set_read_callback;
    decltype(&pa_stream_connect_record) stream_connect_record;
    decltype(&pa_stream_get_state) stream_get_state;
    decltype(&pa_stream_readable_size) stream_readable_size;
    decltype(&pa_stream_peek) stream_peek;
    decltype(&pa_stream_drop) stream_drop;
    decltype(&pa_stream_disconnect) stream_disconnect;
    decltype(&pa_stream_unref) stream_unref;

    // Members and exported names are paired by hand. A member added above needs its entry here
    // too, otherwise it keeps the null it got from api{}.
    bool load(const char* soname, std::string* problem)
    {
        using systemLibrary::bind;
        return systemLibrary::open(soname,
                                   {bind(&threaded_mainloop_new, "pa_threaded_mainloop_new"),
                                    bind(&threaded_mainloop_start, "pa_threaded_mainloop_start"),
                                    bind(&threaded_mainloop_stop, "pa_threaded_mainloop_stop"),
                                    bind(&threaded_mainloop_free, "pa_threaded_mainloop_free"),
                                    bind(&threaded_mainloop_lock, "pa_threaded_mainloop_lock"),
                                    bind(&threaded_mainloop_unlock, "pa_threaded_mainloop_unlock"),
                                    bind(&threaded_mainloop_wait, "pa_threaded_mainloop_wait"),
                                    bind(&threaded_mainloop_signal, "pa_threaded_mainloop_signal"),
                                    bind(&threaded_mainloop_get_api, "pa_threaded_mainloop_get_api"),
                                    bind(&context_new, "pa_context_new"),
                                    bind(&context_set_state_callback, "pa_context_set_state_callback"),
                                    bind(&context_connect, "pa_context_connect"),
                                    bind(&context_get_state, "pa_context_get_state"),
                                    bind(&context_errno, "pa_context_errno"),
                                    bind(&context_rttime_new, "pa_context_rttime_new"),
                                    bind(&context_get_server_info, "pa_context_get_server_info"),
                                    bind(&context_disconnect, "pa_context_disconnect"),
                                    bind(&context_unref, "pa_context_unref"),
                                    bind(&operation_cancel, "pa_operation_cancel"),
                                    bind(&operation_unref, "pa_operation_unref"),
                                    bind(&rtclock_now, "pa_rtclock_now"),
                                    bind(&strerror, "pa_strerror"),
                                    bind(&stream_new, "pa_stream_new"),
                                    bind(&stream_set_state_callback, "pa_stream_set_state_callback"),
                                    bind(&stream_set_read_callback, "pa_stream_set_read_callback"),
                                    bind(&stream_connect_record, "pa_stream_connect_record"),
                                    bind(&stream_get_state, "pa_stream_get_state"),
                                    bind(&stream_readable_size, "pa_stream_readable_size"),
                                    bind(&stream_peek, "pa_stream_peek"),
                                    bind(&stream_drop, "pa_stream_drop"),
                                    bind(&stream_disconnect, "pa_stream_disconnect"),
                                    bind(&stream_unref, "pa_stream_unref")},
                                   problem);
    }
};

// The table of one library, loaded on the first call for its name; null with *problem set when it
// cannot be loaded (the answer is kept: a library does not appear while the program runs).
const pulseApi* clientLibrary(const char* soname, QString* problem)
{
    // The outcome of one load attempt. The reason of a failure is kept as well, so later callers
    // get the same text without a second attempt.
    struct loaded {
        pulseApi api{};
        bool ok = false;
        std::string problem;
    };
    // Held during the load too, so two threads asking for the same library at once load it once
    // and neither sees a half-filled table.
    static std::mutex lock;
    static std::map<std::string, loaded> tables;  // entries stay put: callers keep pointers
    std::lock_guard<std::mutex> hold(lock);
    auto found = tables.find(soname);
    if (found == tables.end()) {
        found = tables.emplace(soname, loaded()).first;
        found->second.ok = found->second.api.load(soname, &found->second.problem);
    }
    if (found->second.ok) return &found->second.api;
    *problem = QStringLiteral("no sound client: ") + QString::fromStdString(found->second.problem);
    return nullptr;
}

// A main loop with its thread and a context connected to the server. Everything the loop thread
// touches (the context, the stream and their callbacks' data) is guarded by the loop's own lock.
class pulseSession {
public:
    explicit pulseSession(const char* library) : m_library(library) {}
    ~pulseSession() { close(); }

    // Starts the loop thread, then connects the context under the loop lock and waits for it to
    // settle. Expects a closed session, because m_loop and m_context are overwritten. After true
    // the context is ready; after false the session is closed again.
    bool open(int timeoutMs, QString* problem)
    {
        if (!m_pa) m_pa = clientLibrary(m_library, problem);
        if (!m_pa) return false;
        m_loop = m_pa->threaded_mainloop_new();
        if (!m_loop || m_pa->threaded_mainloop_start(m_loop) < 0) {
            *problem = QStringLiteral("cannot start the sound client's loop");
            close();
            return false;
        }
        // The loop thread runs from here on. Holding the lock keeps it from dispatching callbacks
        // until waitLocked gives the lock up while waiting.
        m_pa->threaded_mainloop_lock(m_loop);
        m_context = m_pa->context_new(m_pa->threaded_mainloop_get_api(m_loop), "quorin");
        bool ok = m_context != nullptr;
        if (ok) {
            // Set before connecting, so that no state change passes without waking the wait below.
            m_pa->context_set_state_callback(m_context, &pulseSession::signalLoop, this);
            ok = m_pa->context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
        }
        if (ok) {
            waitLocked(timeoutMs, [this] {
                // Both ready and broken end the wait; the steps in between, such as authorizing,
                // count as good and keep it going.
                const pa_context_state_t s = m_pa->context_get_state(m_context);
                return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
            });
            // The state is read again because waitLocked also returns true for a connection that
            // failed.
            ok = m_pa->context_get_state(m_context) == PA_CONTEXT_READY;
        }
        // The text must be made before close(), which drops the context that holds the error.
        if (!ok) *problem = contextProblem(QStringLiteral("cannot reach the sound server"));
        m_pa->threaded_mainloop_unlock(m_loop);
        if (!ok) close();
        return ok;
    }

    // Called with the loop lock held: waits until done() holds or timeoutMs passed.
    template <typename Done>
    bool waitLocked(int timeoutMs, Done done)
    {
        // Lives on this stack frame; the timer callback reaches it by pointer, so the timer must
        // be gone before the function returns.
        struct deadline {
            const pulseSession* session;
            bool passed = false;
        } d{this};
        // The timer wants an absolute time in microseconds on libpulse's own clock: 2000 ms
        // becomes now plus 2000000. Widening before the multiplication matters, since 3000000 ms
        // times 1000 no longer fits an int. A signal may come for another reason than the awaited
        // one, so the loop below tests its conditions after each wake-up.
        pa_time_event* ev = m_pa->context_rttime_new(
            m_context, m_pa->rtclock_now() + pa_usec_t(timeoutMs) * 1000,
            [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
                auto* dl = static_cast<deadline*>(data);
                dl->passed = true;
                dl->session->wake();
            },
            &d);
        if (!ev) return done();  // no deadline, no wait
        while (!done() && !d.passed) m_pa->threaded_mainloop_wait(m_loop);
        m_pa->threaded_mainloop_get_api(m_loop)->time_free(ev);
        // Asked once more, so an answer that arrives together with the deadline still counts.
        return done();
    }

    // Loop thread, lock held: wakes the caller waiting in waitLocked.
    void wake() const { m_pa->threaded_mainloop_signal(m_loop, 0); }

    // Call it with the loop lock held and before close(), as it reads the context's last error.
    // Without a context only the given text comes back.
    QString contextProblem(const QString& what) const
    {
        if (!m_context) return what;
        return what + QStringLiteral(": ") +
               QString::fromUtf8(m_pa->strerror(m_pa->context_errno(m_context)));
    }

    // Disconnects (a local step, the server is not waited for) and joins the loop thread.
    void close()
    {
        // Makes repeated calls harmless: a failed open, stop() and the destructor may all close
        // the same session.
        if (!m_loop) return;
        m_pa->threaded_mainloop_lock(m_loop);
        if (m_stream) {
            // The callbacks go first. Otherwise the disconnect's own state change could reach
            // onStateChanged, and a deliberate stop would be noted as a broken recording.
            m_pa->stream_set_read_callback(m_stream, nullptr, nullptr);
            m_pa->stream_set_state_callback(m_stream, nullptr, nullptr);
            m_pa->stream_disconnect(m_stream);
            m_pa->stream_unref(m_stream);
            m_stream = nullptr;
        }
        // The context follows the stream, because the stream's disconnect still goes through it.
        if (m_context) {
            m_pa->context_set_state_callback(m_context, nullptr, nullptr);
            m_pa->context_disconnect(m_context);
            m_pa->context_unref(m_context);
            m_context = nullptr;
        }
        m_pa->threaded_mainloop_unlock(m_loop);
        // Stopping joins the loop thread, which needs the lock to finish, so the lock is released
        // before. Once this returns no callback can run, and the loop can be freed.
        m_pa->threaded_mainloop_stop(m_loop);
        m_pa->threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }

    // True between a successful open and the next close; a failed open has already reset the
    // pointer.
    bool isOpen() const { return m_loop != nullptr; }

    // Needs an open session. The request is answered on the loop thread, which fills the local
    // struct and wakes this caller. That struct dies with the call, so the operation must be
    // finished or cancelled before returning.
    bool defaultSink(int timeoutMs, QString* name, QString* problem)
    {
        struct answer {
            const pulseSession* session;
            QString name;
            bool done = false;
        } a{this, QString(), false};
        m_pa->threaded_mainloop_lock(m_loop);
        pa_operation* op = m_pa->context_get_server_info(
            m_context,
            [](pa_context*, const pa_server_info* info, void* data) {
                auto* an = static_cast<answer*>(data);
                // The text is copied here because libpulse's info is valid only during the
                // callback. Without a default output the name stays empty, yet done is set and the
                // question counts as answered.
                if (info && info->default_sink_name) an->name = QString::fromUtf8(info->default_sink_name);
                an->done = true;
                an->session->wake();
            },
            &a);
        // When the request could not be made, there is nothing to wait for and the wait is
        // skipped.
        bool ok = op != nullptr && waitLocked(timeoutMs, [&a] { return a.done; });
        if (op) {
            if (!a.done) m_pa->operation_cancel(op);  // no callback after this
            m_pa->operation_unref(op);
        }
        if (!ok) *problem = contextProblem(QStringLiteral("the sound server did not answer"));
        m_pa->threaded_mainloop_unlock(m_loop);
        // Read without the lock: the operation has completed, so the loop thread no longer touches
        // the struct. On failure the caller's name is left as it was.
        if (ok) *name = a.name;
        return ok;
    }

    // The state itself is not looked at here; the woken caller checks it in its own done().
    static void signalLoop(pa_context*, void* session) { static_cast<pulseSession*>(session)->wake(); }

    const char* m_library;
    const pulseApi* m_pa = nullptr;          // set by the first open, then fixed
    pa_threaded_mainloop* m_loop = nullptr;  // created and freed on the caller's thread
    pa_context* m_context = nullptr;         // loop lock
    pa_stream* m_stream = nullptr;           // loop lock
};

// Joins one session with the receiver's sink. The owner's thread starts and stops, while the loop
// thread runs the two static callbacks, which feed m_failed and m_sink.
class pulseSource : public Source {
public:
    explicit pulseSource(const char* library) : m_library(library), m_session(library) {}
    // Members are destroyed in reverse order, m_sink before m_session, so the loop thread has to
    // be joined here, while the sink still exists.
    ~pulseSource() override { stop(); }

    bool start(PacketSink sink, int timeoutMs, QString* problem) override
    {
        // Ends a recording that may still run and leaves the session closed, as open() expects.
        stop();
        // Reset only after stop() has joined the old loop thread, so a late callback cannot set it
        // again.
        m_failed = false;
        if (!m_session.open(timeoutMs, problem)) return false;
        const pulseApi* pa = m_session.m_pa;
        m_sink = std::move(sink);  // read by the loop thread only once the stream exists
        pa->threaded_mainloop_lock(m_session.m_loop);
        const pa_sample_spec spec{PA_SAMPLE_S16LE, uint32_t(kSampleRate), uint8_t(kChannels)};
        pa_stream* stream = pa->stream_new(m_session.m_context, "Musical Rhythm", &spec, nullptr);
        bool ok = stream != nullptr;
        if (ok) {
            // Handed to the session at once, so that close() releases the stream on every failure
            // path below.
            m_session.m_stream = stream;
            pa->stream_set_state_callback(stream, &pulseSource::onStateChanged, this);
            pa->stream_set_read_callback(stream, &pulseSource::onReadable, this);
            // The value -1 leaves a setting to the server. For recording the fragment size is what
            // counts: 1764 bytes are 441 frames of 4 bytes, which is 10 ms at 44100 Hz.
            pa_buffer_attr attr;
            attr.maxlength = uint32_t(-1);
            attr.tlength = uint32_t(-1);
            attr.prebuf = uint32_t(-1);
            attr.minreq = uint32_t(-1);
            attr.fragsize = kFragmentBytes;
            // The special name lets the server pick the monitor of its default output, so no name
            // has to be asked for first. The latency flag asks it to fit the device's latency to
            // the fragment size.
            ok = pa->stream_connect_record(stream, "@DEFAULT_MONITOR@", &attr, PA_STREAM_ADJUST_LATENCY) >= 0;
        }
        if (ok) {
            // The lock is released while waiting, so the first packets can reach the sink before
            // start() returns.
            m_session.waitLocked(timeoutMs, [pa, stream] {
                const pa_stream_state_t s = pa->stream_get_state(stream);
                return s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s);
            });
            ok = pa->stream_get_state(stream) == PA_STREAM_READY;
        }
        if (!ok) *problem = m_session.contextProblem(QStringLiteral("cannot record the default output"));
        pa->threaded_mainloop_unlock(m_session.m_loop);
        // Comes after the unlock because it joins the loop thread; it also drops the sink that was
        // just stored.
        if (!ok) stop();
        return ok;
    }

    // Stays set after stop() and is cleared by the next start().
    bool failed() const override { return m_failed; }

    void stop() override
    {
        // The order matters: the loop thread calls m_sink, so it must be joined before the sink is
        // cleared.
        m_session.close();
        m_sink = nullptr;
    }

    bool defaultOutputName(int timeoutMs, QString* name, QString* problem) override
    {
        // A running recording already has a connection, which is used again; the loop lock keeps
        // the question and the packets apart.
        if (m_session.isOpen()) return m_session.defaultSink(timeoutMs, name, problem);
        pulseSession once(m_library);
        // The temporary session is closed by its destructor on every way out. The question is put
        // only after a successful open, since defaultSink needs a live loop.
        return once.open(timeoutMs, problem) && once.defaultSink(timeoutMs, name, problem);
    }

private:
    // Loop thread, lock held: wakes a waiting start and notes a recording that broke off.
    static void onStateChanged(pa_stream* stream, void* data)
    {
        auto* self = static_cast<pulseSource*>(data);
        if (!PA_STREAM_IS_GOOD(self->m_session.m_pa->stream_get_state(stream))) self->m_failed = true;
        self->m_session.wake();
    }

    // Loop thread, lock held: what is ready goes on as one packet (the server may hand a fragment
    // over in several pieces); holes are skipped.
    static void onReadable(pa_stream* stream, size_t, void* data)
    {
        auto* self = static_cast<pulseSource*>(data);
        const pulseApi* pa = self->m_session.m_pa;
        QByteArray packet;
        const void* bytes = nullptr;
        size_t size = 0;
        // Gathers all pieces that are ready: 1000 and 764 bytes become one packet of 1764. Peek
        // keeps returning the same piece until it is dropped, so each round must end with a drop.
        while (pa->stream_readable_size(stream) > 0) {
            // Size 0 means the buffer is empty, and then nothing may be dropped; hence the break
            // before the drop.
            if (pa->stream_peek(stream, &bytes, &size) < 0 || size == 0) break;
            // Null bytes with a size mark a hole: nothing is appended, but the piece is still
            // dropped so that the loop moves on. Real data is copied, as it belongs to libpulse
            // only until the drop.
            if (bytes) packet.append(static_cast<const char*>(bytes), static_cast<int>(size));
            pa->stream_drop(stream);
        }
        // Holes alone deliver no packet. The sink runs on the loop thread with the lock held, so
        // it must be quick and must not call stop() or start(), which would make the thread join
        // itself.
        if (!packet.isEmpty() && self->m_sink) self->m_sink(std::move(packet));
    }

    // Kept as a pointer, not a copy: the string must outlive the source, because defaultOutputName
    // hands it to each temporary session.
    const char* m_library;
    pulseSession m_session;  // caller's thread (the capture object's)
    PacketSink m_sink;       // set before the stream exists and cleared after the loop thread joined
    std::atomic<bool> m_failed{false};  // written by the loop thread, read by any
};

}  // namespace

// Stores the name and touches no library yet, so a missing client shows up only in the calls that
// need it.
std::unique_ptr<Source> makePulseSource(const char* library)
{
    return std::make_unique<pulseSource>(library);
}

}  // namespace loopback
