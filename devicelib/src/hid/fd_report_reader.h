// The wait for a keyboard's input reports on a descriptor that gives one report per read (a
// hidraw node), polled together with an eventfd that wake() and shutdown() signal: an idle wait
// costs nothing, and a report, a wake or a shutdown ends it at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace devicelib {

class FdReportReader {
public:
    // Takes the descriptor (closed by the destructor). valid() is false when it is < 0 or no
    // eventfd could be made.
    explicit FdReportReader(int fd);
    ~FdReportReader();
    FdReportReader(const FdReportReader&) = delete;
    FdReportReader& operator=(const FdReportReader&) = delete;

    bool valid() const { return m_fd >= 0 && m_event >= 0; }
    // One report into buf: > 0 bytes; 0 when none came within timeoutMs (0: only a look, < 0:
    // no limit) or a wake ended the wait; -1 after shutdown, on a hang-up (the device left) or an
    // error. Called from one thread at a time; wake() and shutdown() from any.
    int read(uint8_t* buf, size_t len, int timeoutMs);
    // Ends the read waiting on another thread; with none waiting, the next read returns 0 at once.
    void wake();
    // Every read from now on returns -1; one that waits ends at once.
    void shutdown();
    // How often a read came back from its wait in poll (figures and tests, not a clock's).
    uint64_t wakeups() const { return m_wakeups.load(std::memory_order_relaxed); }

private:
    void signal();

    const int m_fd;
    int m_event = -1;  // eventfd; fixed after construction
    std::atomic<bool> m_closed{false};
    std::atomic<uint64_t> m_wakeups{0};
};

}  // namespace devicelib
