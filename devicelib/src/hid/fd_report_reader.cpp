/*
 * Waits for input reports by polling the device descriptor together with an eventfd. Other threads
 * end a wait by writing to the eventfd; shutdown also sets a flag that read checks before and
 * after each poll. The flag is never cleared, so a shutdown is final, while a wake is used up by
 * the read that returns 0 for it.
 */
#include "hid/fd_report_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace devicelib {

FdReportReader::FdReportReader(int fd) : m_fd(fd)
{
    if (m_fd >= 0) m_event = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

FdReportReader::~FdReportReader()
{
    if (m_event >= 0) ::close(m_event);
    if (m_fd >= 0) ::close(m_fd);
}

void FdReportReader::signal()
{
    const uint64_t one = 1;
    // A full counter (never reached) already signals; nothing else can fail here.
    [[maybe_unused]] const ssize_t n = ::write(m_event, &one, sizeof one);
}

void FdReportReader::wake()
{
    if (m_event >= 0) signal();
}

void FdReportReader::shutdown()
{
    // The flag is set before the signal, so a read roused by it finds the flag and returns -1
    // instead of 0.
    m_closed.store(true);
    if (m_event >= 0) signal();
}

int FdReportReader::read(uint8_t* buf, size_t len, int timeoutMs)
{
    if (!buf || len == 0 || !valid()) return -1;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
    for (;;) {
        if (m_closed.load()) return -1;
        int wait = timeoutMs < 0 ? -1 : 0;
        if (timeoutMs > 0) {
            const auto rest =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // Rounded up, so that the wait does not end just short of its time and spin.
            wait = rest > 0 ? static_cast<int>(rest) + 1 : 0;
        }
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_event, POLLIN, 0}};
        const int ready = ::poll(fds, 2, wait);
        if (wait != 0) m_wakeups.fetch_add(1, std::memory_order_relaxed);
        if (ready < 0) {
            // The next round works out the wait from the fixed deadline, so signals do not
            // lengthen it.
            if (errno == EINTR) continue;
            return -1;
        }
        if (m_closed.load()) return -1;
        // Data is looked at before a hang-up or a wake: a readable report is delivered first, and
        // a pending wake stays for the next read.
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(m_fd, buf, len);
            if (n > 0) return static_cast<int>(n);
            if (n == 0) return -1;  // end of file: the device is gone
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
        } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            return -1;
        }
        if (fds[1].revents & POLLIN) {
            uint64_t count = 0;
            // Reading resets the counter to zero, so several wakes before this point end only one
            // read.
            [[maybe_unused]] const ssize_t n = ::read(m_event, &count, sizeof count);
            return 0;
        }
        if (timeoutMs == 0 || (timeoutMs > 0 && Clock::now() >= deadline)) return 0;
    }
}

}  // namespace devicelib
