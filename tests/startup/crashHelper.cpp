// Installs the crash handler and crashes as its argument says: segv, stack-overflow, abort,
// thread-segv, fpe, bus, ill. Started again by the handler with the notice argument, it appends
// that argument to the file named by CRASH_NOTICE_MARKER instead of showing a message box.
#include <signal.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QFile>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/crashHandler.h"

namespace {

int recurse(int depth, volatile char* previous)
{
    volatile char frame[2048];
    frame[0] = previous ? previous[0] : 1;
    if (depth == 0) return frame[0];
    return recurse(depth - 1, frame) + frame[1];
}

// The fault is the point: the undefined-behaviour checker must let the signal happen.
__attribute__((no_sanitize("undefined"))) void writeThroughNull()
{
    volatile int* pointer = nullptr;
    *pointer = 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (isCrashNoticeLaunch(argc, argv)) {
        QFile marker(QString::fromLocal8Bit(qgetenv("CRASH_NOTICE_MARKER")));
        if (!marker.open(QIODevice::Append)) return 2;
        marker.write(QByteArray(argv[1]) + "\n");
        return 0;
    }
    if (argc != 2) return 2;
    struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (!installCrashHandler(argv[0])) return 3;

    const char* mode = argv[1];
    if (!strcmp(mode, "segv")) writeThroughNull();
    if (!strcmp(mode, "stack-overflow")) return recurse(INT_MAX, nullptr);
    if (!strcmp(mode, "abort")) abort();
    if (!strcmp(mode, "thread-segv")) std::thread(writeThroughNull).join();
    if (!strcmp(mode, "fpe")) raise(SIGFPE);
    if (!strcmp(mode, "bus")) raise(SIGBUS);
    if (!strcmp(mode, "ill")) raise(SIGILL);
    return 4;
}
