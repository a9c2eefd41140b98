// While one of these lives, every write into a file of this process fails as on a full disk, for
// root too: the file-size limit is 0 and SIGXFSZ is ignored, so write() returns EFBIG. Files can
// still be created, renamed and removed, as on a full disk. Pipes (the test's output) are not
// affected.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FailingWrites {
public:
    FailingWrites()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_saved;
        none.rlim_cur = 0;
        m_active = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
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
