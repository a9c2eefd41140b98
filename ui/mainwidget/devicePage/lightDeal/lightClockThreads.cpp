#include "ui/mainwidget/devicePage/lightDeal/lightClockThreads.h"

#include <chrono>

namespace {
constexpr int kMinFrameMs = 8;
constexpr int kMaxFrameMs = 28;
}  // namespace

lightClockThread::lightClockThread(int intervalMs, int digits, QObject* parent)
    : QThread(parent), m_digits(digits), m_interval(digits > 0 ? clampInterval(intervalMs) : intervalMs)
{
}

lightClockThread::~lightClockThread()
{
    stopClock();
}

int lightClockThread::clampInterval(int ms)
{
    return ms < kMinFrameMs ? kMinFrameMs : (ms > kMaxFrameMs ? kMaxFrameMs : ms);
}

int lightClockThread::truncatedTime(qint64 epochMs, int digits)
{
    qint64 modulo = 1;
    for (int i = 0; i < digits; ++i) modulo *= 10;
    return static_cast<int>(epochMs % modulo);
}

bool lightClockThread::tickDue(int now, int* lastTick, int interval)
{
    if (now < *lastTick) *lastTick = now;  // the truncated time wrapped
    if (*lastTick == 0 || now - *lastTick >= interval) {
        *lastTick = now;
        return true;
    }
    return false;
}

void lightClockThread::setRunning(bool on)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_isRunning = on;
    }
    m_wake.notify_all();
}

bool lightClockThread::isClockRunning() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_isRunning;
}

void lightClockThread::setFrameInterval(int ms)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_interval = clampInterval(ms);
    }
    m_wake.notify_all();
}

int lightClockThread::frameInterval() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_interval;
}

void lightClockThread::startClock()
{
    if (isRunning()) return;
    m_lastTick = 0;  // the loop is not running: no other thread reads it
    m_pending.store(false, std::memory_order_relaxed);
    setRunning(true);
    start(QThread::InheritPriority);
}

void lightClockThread::stopClock()
{
    setRunning(false);
    quit();
    wait();
}

void lightClockThread::run()
{
    using clock = std::chrono::steady_clock;  // fixed clocks; the frame clocks follow the wall clock
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_digits == 0) {
        // Fixed clock: wait one interval, emit, again.
        while (m_isRunning) {
            const auto due = clock::now() + std::chrono::milliseconds(m_interval);
            m_wake.wait_until(lock, due, [this] { return !m_isRunning; });
            if (!m_isRunning) break;
            if (!m_pending.exchange(true, std::memory_order_acq_rel)) {
                lock.unlock();
                emitTick();
                lock.lock();
            }
        }
        return;
    }
    while (m_isRunning) {
        const int interval = m_interval;
        const qint64 epochUs = std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
        const qint64 epochMs = epochUs / 1000;
        const int now = truncatedTime(epochMs, m_digits);
        if (tickDue(now, &m_lastTick, interval)) {
            if (!m_pending.exchange(true, std::memory_order_acq_rel)) {
                lock.unlock();
                emitTick();
                lock.lock();
            }
            continue;
        }
        // Sleep until just past the wall-clock millisecond at which the next emission is due (the
        // time rule reads that clock), measured on the steady clock so that a clock change cannot
        // stretch the wait; a stop or a new interval wakes us earlier.
        const qint64 dueUs = (epochMs + (interval - (now - m_lastTick))) * 1000 + 20;
        m_wake.wait_for(lock, std::chrono::microseconds(dueUs - epochUs),
                        [this, interval] { return !m_isRunning || m_interval != interval; });
    }
}
