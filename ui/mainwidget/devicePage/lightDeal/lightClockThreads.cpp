#include "ui/mainwidget/devicePage/lightDeal/lightClockThreads.h"

#include <chrono>

namespace {
constexpr int kMinFrameMs = 8;
constexpr int kMaxFrameMs = 28;
}  // namespace

// ---- the light tick -------------------------------------------------------------------------

sendLightUpdataThread::sendLightUpdataThread(int intervalMs, QObject* parent)
    : QThread(parent), m_interval(intervalMs)
{
}

sendLightUpdataThread::~sendLightUpdataThread()
{
    stopClock();
}

void sendLightUpdataThread::setRunning(bool on)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_isRunning = on;
    }
    m_wake.notify_all();
}

bool sendLightUpdataThread::isClockRunning() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_isRunning;
}

void sendLightUpdataThread::startClock()
{
    if (isRunning()) return;
    m_pending.store(false, std::memory_order_relaxed);
    setRunning(true);
    start(QThread::InheritPriority);
}

void sendLightUpdataThread::stopClock()
{
    setRunning(false);
    wait();
    // The loop's last act is to let go of m_lock: taking it here orders all of the loop's work
    // (its wait on m_wake included) before whatever follows, the clock's deletion too.
    std::lock_guard<std::mutex> joined(m_lock);
}

void sendLightUpdataThread::run()
{
    using clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_lock);
    while (m_isRunning) {
        const auto due = clock::now() + std::chrono::milliseconds(m_interval);
        m_wake.wait_until(lock, due, [this] { return !m_isRunning; });
        m_turns.fetch_add(1, std::memory_order_relaxed);
        if (!m_isRunning) break;
        if (!m_pending.exchange(true, std::memory_order_acq_rel)) {
            lock.unlock();
            emit sigDviceUpdateAllKeyColorSendKeyboardHid();
            lock.lock();
        }
    }
}

// ---- frame clocks ---------------------------------------------------------------------------

lightFrameClock::lightFrameClock(int intervalMs, int digits)
    : m_digits(digits), m_interval(clampInterval(intervalMs))
{
}

int lightFrameClock::clampInterval(int ms)
{
    return ms < kMinFrameMs ? kMinFrameMs : (ms > kMaxFrameMs ? kMaxFrameMs : ms);
}

int lightFrameClock::truncatedTime(qint64 epochMs, int digits)
{
    qint64 modulo = 1;
    for (int i = 0; i < digits; ++i) modulo *= 10;
    return static_cast<int>(epochMs % modulo);
}

bool lightFrameClock::tickDue(int now, int* lastTick, int interval)
{
    if (now < *lastTick) *lastTick = now;  // the truncated time wrapped
    if (*lastTick == 0 || now - *lastTick >= interval) {
        *lastTick = now;
        return true;
    }
    return false;
}

void lightFrameClock::setFrameInterval(int ms)
{
    m_interval = clampInterval(ms);
}

void lightFrameClock::start()
{
    m_isRunning = true;
    m_lastTick = 0;
}

void lightFrameClock::stop()
{
    m_isRunning = false;
}

int lightFrameClock::framesDue(qint64 epochMs, int maxFrames)
{
    if (!m_isRunning || maxFrames < 1) return 0;
    const int now = truncatedTime(epochMs, m_digits);
    if (m_lastTick == 0) {
        // First turn after a start.
        tickDue(now, &m_lastTick, m_interval);
        m_lastTurn = epochMs;
        return 1;
    }
    if (epochMs < m_lastTurn) {
        // The wall clock was set back: start counting again from here, as at a wrap.
        m_lastTurn = epochMs;
        m_lastTick = now;
        return 0;
    }
    // The turns the clock would have taken: one whenever its next frame was due.
    int frames = 0;
    for (qint64 turn = m_lastTurn + m_interval; turn <= epochMs; turn += m_interval) {
        m_lastTurn = turn;
        if (!tickDue(truncatedTime(turn, m_digits), &m_lastTick, m_interval)) continue;
        if (++frames < maxFrames) continue;
        if (epochMs - turn >= m_interval) {
            // More were due than are wanted: drop them and go on from now.
            m_lastTurn = epochMs;
            m_lastTick = now;
        }
        break;
    }
    return frames;
}
