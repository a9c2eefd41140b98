// The light engine's clocks.
//
// sendLightUpdataThread is the light tick: the 30 ms colour sender's thread, which also times the
// on-screen colours. While something consumes the rendered colours (the sender to the keyboard, the
// on-screen colours), it waits a fixed interval and emits a
// signal without arguments, which reaches the engine's slot queued on the GUI thread. The thread
// waits on a condition variable until its next emission is due or until it is stopped; stopping
// wakes and joins the loop, so a start right after a stop always starts, and nothing wakes while
// the clock is stopped. At most one emission waits in the GUI thread's queue: the clock sets
// m_pending when it emits and skips emissions while it is set; the receiving slot clears it with
// tickTaken().
//
// lightFrameClock is a frame clock without a thread of its own (updateLightMainThread for the keys,
// updateLightMainThreadSide for the side light). Its time rule is the one of a clock
// that wakes whenever its next frame is due: intervals of 8..28 ms following the effect's speed,
// time stamps truncated to `digits` decimal digits of the epoch time in ms, the first frame at once,
// a wrap of the truncated time costing one interval. Frames are only seen through the light tick,
// so the engine asks on each tick how many frames the rule emitted since the last one and renders
// them all, in order: the animation keeps its speed and the GUI thread wakes once per tick.
#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class sendLightUpdataThread : public QThread {
    Q_OBJECT
public:
    // Emits every intervalMs, the first emission one interval after the start.
    explicit sendLightUpdataThread(int intervalMs, QObject* parent = nullptr);
    ~sendLightUpdataThread() override;  // joins

    int interval() const { return m_interval; }
    bool isClockRunning() const;
    // Starts the loop when it is not running (the flag set, a pending emission forgotten).
    void startClock();
    // Clears the flag, wakes the loop and joins it.
    void stopClock();
    // Called by the receiving slot: the next emission may be queued.
    void tickTaken() { m_pending.store(false, std::memory_order_release); }
    // Turns of the loop since construction (each one a wake-up of the thread), for tests.
    long turns() const { return m_turns.load(std::memory_order_relaxed); }

signals:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();

protected:
    void run() override;

private:
    void setRunning(bool on);

    const int m_interval;                // fixed at construction
    mutable std::mutex m_lock;           // guards m_isRunning
    std::condition_variable m_wake;      // stop
    bool m_isRunning = false;            // m_lock
    std::atomic<bool> m_pending{false};  // set by the clock thread, cleared by the receiving slot
    std::atomic<long> m_turns{0};        // clock thread writes, anyone reads
};

// Everything here is touched on the GUI thread only.
class lightFrameClock {
public:
    lightFrameClock(int intervalMs, int digits);

    void setFrameInterval(int ms);  // clamped to 8..28 ms
    int frameInterval() const { return m_interval; }
    // Starts with the last frame cleared: the next framesDue gives one frame at once.
    void start();
    void stop();
    bool isRunning() const { return m_isRunning; }

    // The frames the time rule emitted from the last one up to epochMs, at most maxFrames; the
    // frames past maxFrames are dropped and the rule goes on from epochMs. A wall clock set back
    // counts as a wrap. 0 while stopped.
    int framesDue(qint64 epochMs, int maxFrames);

    // The time rule, public for tests: the last `digits` digits of an epoch time in ms; and whether
    // a frame is due at `now` (a wrap of the truncated time restarts the count from `now`; a last
    // frame of 0 is due at once). Updates *lastTick when due.
    static int truncatedTime(qint64 epochMs, int digits);
    static bool tickDue(int now, int* lastTick, int interval);
    static int clampInterval(int ms);

private:
    const int m_digits;
    int m_interval;
    bool m_isRunning = false;
    int m_lastTick = 0;     // truncated time of the last turn that emitted or saw a wrap
    qint64 m_lastTurn = 0;  // epoch ms of the clock's last turn
};

// The keyboard frame clock: 12 ms until the effect's speed says otherwise, eight-digit time.
class updateLightMainThread : public lightFrameClock {
public:
    updateLightMainThread() : lightFrameClock(12, 8) {}
};

// The side-light frame clock: 15 ms until the effect's speed says otherwise, six-digit time.
class updateLightMainThreadSide : public lightFrameClock {
public:
    updateLightMainThreadSide() : lightFrameClock(15, 6) {}
};
