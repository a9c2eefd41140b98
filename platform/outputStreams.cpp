#include "platform/outputStreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

void reopenNonBlocking(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) return;
    if (!S_ISFIFO(info.st_mode) && !(S_ISCHR(info.st_mode) && ::isatty(fd))) return;
    // Setting O_NONBLOCK on the inherited description would change it for the shell or the
    // launcher that shares it; opening the same pipe or terminal again gives one of our own.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const int own = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (own < 0) return;
    ::dup2(own, fd);
    ::close(own);
}

}  // namespace

void outputStreams::dropWhenUnread()
{
    std::fflush(stdout);
    std::fflush(stderr);
    reopenNonBlocking(STDOUT_FILENO);
    reopenNonBlocking(STDERR_FILENO);
}

void outputStreams::openClosedOnNull()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is this one, as those below it are open by now.
        const int opened = ::open("/dev/null", O_RDWR | O_NOCTTY);
        if (opened < 0 || opened == fd) continue;
        ::dup2(opened, fd);
        ::close(opened);
    }
}
