// What real keyboards' read waits cost while nothing happens, and how fast they end when something
// does. Each keyboard is a stand-in for its hidraw node (a datagram socket pair: one report per
// read) read by a thread of its own in the transport's idle shape (a read that waits up to 1 s).
// Prints the wake-ups per second of each reading thread over 10 s of silence, then the median and
// worst time from an injected report, a wake (a queued command) and a shutdown to the reader's
// return, each round started from idle. An argument gives the number of keyboards (default 4).
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "hid/fd_report_reader.h"

using devicelib::FdReportReader;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kIdleWaitMs = 1000;  // the transport's idle read
constexpr int kIdleSeconds = 10;
constexpr int kRounds = 100;

long threadWakeUps()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw;
}

// One keyboard: the node's two ends and the thread that reads it. The thread publishes every
// return of its read (time and result) under m_lock; the bench waits for the count to move.
class Keyboard {
public:
    Keyboard()
    {
        int fds[2] = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) std::abort();
        m_device = fds[1];
        m_reader = std::make_unique<FdReportReader>(fds[0]);
        m_thread = std::thread([this] { run(); });
    }
    ~Keyboard()
    {
        m_reader->shutdown();
        m_thread.join();
        ::close(m_device);
    }

    FdReportReader& reader() { return *m_reader; }
    void sendReport()
    {
        unsigned char report[64] = {0, 0x55};
        if (::write(m_device, report, sizeof report) != 64) std::abort();
    }
    // Marks the start of a window of silence; wakeUpsSinceMark() is what the thread counted since.
    void mark() { m_markRequested.store(true); }
    long wakeUpsSinceMark()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_wakeUpsNow - m_wakeUpsAtMark;
    }
    // The number of returns so far, and waiting for the next one (its time and result).
    long returns()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_returns;
    }
    Clock::time_point waitForReturn(long after, int* result)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [&] { return m_returns > after; });
        *result = m_lastResult;
        return m_lastReturn;
    }
    // Refreshes the thread's wake-up figure: a wake ends its wait, which reads the counter.
    void refresh()
    {
        const long before = returns();
        m_reader->wake();
        int ignored = 0;
        waitForReturn(before, &ignored);
    }

private:
    void run()
    {
        for (;;) {
            if (m_markRequested.exchange(false)) {
                std::lock_guard<std::mutex> lock(m_lock);
                m_wakeUpsAtMark = threadWakeUps();
            }
            unsigned char buf[64];
            const int r = m_reader->read(buf, sizeof buf, kIdleWaitMs);
            const Clock::time_point at = Clock::now();
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_wakeUpsNow = threadWakeUps();
                m_lastReturn = at;
                m_lastResult = r;
                ++m_returns;
            }
            m_changed.notify_all();
            if (r < 0) return;
        }
    }

    int m_device = -1;                         // the keyboard's end; bench thread
    std::unique_ptr<FdReportReader> m_reader;  // read on m_thread; wake/shutdown from any
    std::atomic<bool> m_markRequested{false};
    std::mutex m_lock;  // guards the fields below
    std::condition_variable m_changed;
    long m_wakeUpsAtMark = 0;
    long m_wakeUpsNow = 0;
    long m_returns = 0;
    int m_lastResult = 0;
    Clock::time_point m_lastReturn;
    std::thread m_thread;  // joined by the destructor
};

void printLatencies(const char* what, std::vector<double>& us)
{
    std::sort(us.begin(), us.end());
    std::printf("  %-9s median %7.1f us, worst %8.1f us (%zu rounds from idle)\n", what, us[us.size() / 2],
                us.back(), us.size());
}

}  // namespace

int main(int argc, char** argv)
{
    const int keyboards = std::clamp(argc > 1 ? std::atoi(argv[1]) : 4, 1, 64);
    std::vector<std::unique_ptr<Keyboard>> all;
    for (int i = 0; i < keyboards; ++i) all.push_back(std::make_unique<Keyboard>());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // 1. silence
    std::vector<uint64_t> pollsBefore;
    for (auto& k : all) {
        k->mark();
        k->refresh();
        pollsBefore.push_back(k->reader().wakeups());
    }
    std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds));
    double worst = 0, sum = 0, pollsSum = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const uint64_t polls = all[i]->reader().wakeups() - pollsBefore[i];
        all[i]->refresh();
        const double perSecond = double(all[i]->wakeUpsSinceMark() - 1) / kIdleSeconds;  // less the refresh
        worst = std::max(worst, perSecond);
        sum += perSecond;
        pollsSum += double(polls) / kIdleSeconds;
    }
    std::printf(
        "idle over %d s, %d keyboards: reading threads %.2f wake-ups/s each on average (worst %.2f),"
        " %.2f returns from poll/s each\n",
        kIdleSeconds, keyboards, sum / keyboards, worst, pollsSum / keyboards);

    // 2. what ends a wait, each round from idle
    Keyboard& k = *all.front();
    std::vector<double> report, wake;
    for (int round = 0; round < kRounds; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        long before = k.returns();
        Clock::time_point start = Clock::now();
        k.sendReport();
        int result = 0;
        Clock::time_point end = k.waitForReturn(before, &result);
        if (result != 64) std::printf("  a report read gave %d\n", result);
        report.push_back(std::chrono::duration<double, std::micro>(end - start).count());

        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        before = k.returns();
        start = Clock::now();
        k.reader().wake();
        end = k.waitForReturn(before, &result);
        wake.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::printf("from idle to the reader's return:\n");
    printLatencies("report", report);
    printLatencies("wake", wake);

    std::vector<double> shutdown;
    for (auto& each : all) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const long before = each->returns();
        const Clock::time_point start = Clock::now();
        each->reader().shutdown();
        int result = 0;
        const Clock::time_point end = each->waitForReturn(before, &result);
        shutdown.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    printLatencies("shutdown", shutdown);
    return 0;
}
