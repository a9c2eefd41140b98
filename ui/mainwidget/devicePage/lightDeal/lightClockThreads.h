// The light engine's four clocks. Each thread only waits and emits a signal without arguments,
// which reaches the engine's slot queued on the GUI thread. A clock waits on a condition variable
// until its next emission is due, until it is stopped or until its interval changes; stopping
// wakes and joins the loop, so a start right after a stop always starts.
//
// At most one emission per clock waits in the GUI thread's queue: the clock sets m_pending when it
// emits and skips emissions while it is set; the receiving slot clears it with tickTaken().
#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class lightClockThread : public QThread {
    Q_OBJECT
public:
    // Frame clock: intervalMs (clamped to 8..28), time stamps truncated to `digits` decimal digits of
    // the epoch time in ms, first emission at once. Fixed clock (digits 0): emits every intervalMs,
    // the first one interval after the start.
    lightClockThread(int intervalMs, int digits, QObject* parent);
    ~lightClockThread() override;  // subclasses join first: the loop calls their emitTick

    void setRunning(bool on);
    bool isClockRunning() const;
    void setFrameInterval(int ms);  // clamped to 8..28 ms
    int frameInterval() const;
    // Starts the loop when it is not running (the clock flag set, last tick cleared).
    void startClock();
    // Clears the flag, wakes the loop and joins it.
    void stopClock();
    // Called by the receiving slot: the next emission may be queued.
    void tickTaken() { m_pending.store(false, std::memory_order_release); }

    // The time rule of the frame clocks, public for tests: the last `digits` digits of an epoch
    // time in ms; and whether a tick is due at `now` (a wrap of the truncated time restarts the
    // count from `now`; a last tick of 0 is due at once). Updates *lastTick when due.
    static int truncatedTime(qint64 epochMs, int digits);
    static bool tickDue(int now, int* lastTick, int interval);
    static int clampInterval(int ms);

protected:
    void run() override;
    virtual void emitTick() = 0;

private:
    const int m_digits;                  // fixed at construction
    mutable std::mutex m_lock;           // guards m_isRunning and m_interval
    std::condition_variable m_wake;      // stop and interval changes
    bool m_isRunning = false;            // m_lock
    int m_interval;                      // m_lock
    int m_lastTick = 0;                  // clock thread; reset by startClock while the loop is joined
    std::atomic<bool> m_pending{false};  // set by the clock thread, cleared by the receiving slot
};

// Keyboard frame clock: 12 ms, eight-digit time.
class updateLightMainThread : public lightClockThread {
    Q_OBJECT
public:
    explicit updateLightMainThread(QObject* parent = nullptr) : lightClockThread(12, 8, parent) {}
    ~updateLightMainThread() override { stopClock(); }  // joined before the signal goes away
signals:
    void sigDviceUpdateAllKeyColor();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColor(); }
};

// Side-light frame clock: 15 ms, six-digit time.
class updateLightMainThreadSide : public lightClockThread {
    Q_OBJECT
public:
    explicit updateLightMainThreadSide(QObject* parent = nullptr) : lightClockThread(15, 6, parent) {}
    ~updateLightMainThreadSide() override { stopClock(); }  // joined before the signal goes away
signals:
    void sigDviceUpdateAllKeyColorSide();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSide(); }
};

// On-screen colours: every 30 ms.
class updateLightMainThreadUI : public lightClockThread {
    Q_OBJECT
public:
    explicit updateLightMainThreadUI(QObject* parent = nullptr) : lightClockThread(30, 0, parent) {}
    ~updateLightMainThreadUI() override { stopClock(); }  // joined before the signal goes away
signals:
    void sigDviceUpdateAllKeyColorUI();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorUI(); }
};

// Colour sender: every 30 ms.
class sendLightUpdataThread : public lightClockThread {
    Q_OBJECT
public:
    explicit sendLightUpdataThread(QObject* parent = nullptr) : lightClockThread(30, 0, parent) {}
    ~sendLightUpdataThread() override { stopClock(); }  // joined before the signal goes away
signals:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSendKeyboardHid(); }
};
