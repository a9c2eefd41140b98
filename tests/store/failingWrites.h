// While one of these lives, writes into the files of this process fail as on a full disk, for root
// too: the file-size limit is lowered and SIGXFSZ is ignored, so a write beyond the limit returns
// EFBIG. With no limit given (0) every write fails; with a limit of a file's size, a write that
// leaves the file smaller passes and one that grows it fails, as on a disk with a few pages left.
// Files can still be created, renamed and removed, as on a full disk. Pipes (the test's output)
// are not affected.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FailingWrites {
public:
    explicit FailingWrites(rlim_t limitBytes = 0)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = limitBytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FailingWrites()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_active = false;
};
