#include "platform/crashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "platform/posix/landFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

extern char** environ;

const char kCrashNoticeArgument[] = "--crash-notice";

namespace {

const int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything the handler uses is prepared at install time.
char g_dumpDir[PATH_MAX];  // without trailing separator
char g_program[PATH_MAX];  // the program file, named in the dump
char g_argv0[PATH_MAX];    // the name the program was started with, argv[0] of the notice
bool g_startNotice = false;
long g_utcOffsetSeconds = 0;  // local time = UTC + offset, taken at install
alignas(16) char g_altStack[1 << 16];

std::atomic<long> g_crashingThread{0};

// ---- async-signal-safe text output ------------------------------------------------------------

void putText(int fd, const char* text)
{
    size_t left = strlen(text);
    while (left > 0) {
        ssize_t n = write(fd, text, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        left -= size_t(n);
    }
}

// Writes value in decimal, zero-padded to at least `width` digits.
void putDecimal(int fd, long long value, int width = 1)
{
    char buffer[32];
    int pos = sizeof(buffer);
    buffer[--pos] = '\0';
    bool negative = value < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
    do {
        buffer[--pos] = char('0' + v % 10);
        v /= 10;
        --width;
    } while ((v != 0 || width > 0) && pos > 1);
    if (negative && pos > 0) buffer[--pos] = '-';
    putText(fd, buffer + pos);
}

void putHex(int fd, std::uintptr_t value)
{
    char buffer[2 + 2 * sizeof(value) + 1];
    int pos = sizeof(buffer);
    buffer[--pos] = '\0';
    do {
        buffer[--pos] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    buffer[--pos] = 'x';
    buffer[--pos] = '0';
    putText(fd, buffer + pos);
}

// Appends text to a fixed buffer; false when it does not fit.
bool append(char* buffer, size_t size, size_t& used, const char* text)
{
    size_t n = strlen(text);
    if (used + n + 1 > size) return false;
    memcpy(buffer + used, text, n);
    used += n;
    buffer[used] = '\0';
    return true;
}

void appendDigits(char* buffer, size_t& used, long value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        buffer[used + size_t(i)] = char('0' + value % 10);
        value /= 10;
    }
    used += size_t(width);
    buffer[used] = '\0';
}

struct CivilTime {
    long year;
    int month, day, hour, minute, second;
};

// Local time from the seconds since the epoch, without the time-zone database (which takes locks).
CivilTime civilTime(time_t utc)
{
    long long t = static_cast<long long>(utc) + g_utcOffsetSeconds;
    long long days = t / 86400;
    long long rest = t % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Days since 1970-01-01 to a proleptic Gregorian date.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    CivilTime c;
    c.day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    c.month = int(mp < 10 ? mp + 3 : mp - 9);
    c.year = long(yearOfEra + era * 400 + (c.month <= 2 ? 1 : 0));
    c.hour = int(rest / 3600);
    c.minute = int(rest / 60 % 60);
    c.second = int(rest % 60);
    return c;
}

const char* signalName(int sig)
{
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "?";
    }
}

// Opens the dump folder, creating what is missing: a descriptor, or -1. The folder that holds it
// (the data folder) is reached as any program reaches it, a link or not; the dump folder itself is
// ours and never followed: a link (or anything else that is no folder) in its place is kept aside as
// "dump.damaged-<yyyyMMdd-hhmmss>" and a fresh folder takes the name.
int openDumpDirectory(const CivilTime& now)
{
    char* last = strrchr(g_dumpDir, '/');
    if (!last || last == g_dumpDir) return -1;
    *last = '\0';
    for (char* p = g_dumpDir + 1; *p; ++p) {
        if (*p != '/') continue;
        *p = '\0';
        mkdir(g_dumpDir, 0700);
        *p = '/';
    }
    mkdir(g_dumpDir, 0700);
    const int dataFd = open(g_dumpDir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    *last = '/';
    if (dataFd < 0) return -1;
    const char* name = last + 1;
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = openat(dataFd, name, flags);
    if (fd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
        char kept[NAME_MAX + 1];
        size_t used = 0;
        if (append(kept, sizeof(kept), used, name) && append(kept, sizeof(kept), used, ".damaged-") &&
            used + 16 < sizeof(kept)) {
            appendDigits(kept, used, now.year, 4);
            appendDigits(kept, used, now.month, 2);
            appendDigits(kept, used, now.day, 2);
            kept[used++] = '-';
            appendDigits(kept, used, now.hour, 2);
            appendDigits(kept, used, now.minute, 2);
            appendDigits(kept, used, now.second, 2);
            if (renameat2(dataFd, name, dataFd, kept, RENAME_NOREPLACE) == 0) errno = ENOENT;
        }
    }
    if (fd < 0 && errno == ENOENT) {
        mkdirat(dataFd, name, 0700);
        fd = openat(dataFd, name, flags);
    }
    close(dataFd);
    return fd;
}

void copyFile(int fd, const char* path)
{
    int in = open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0) return;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(in, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ssize_t off = 0;
        while (off < n) {
            ssize_t w = write(fd, buffer + off, size_t(n - off));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                close(in);
                return;
            }
            off += w;
        }
    }
    close(in);
}

bool fillDump(int fd, int sig, siginfo_t* info, long tid, const CivilTime& now);

void writeDump(int sig, siginfo_t* info, long tid)
{
    const CivilTime now = civilTime(time(nullptr));

    char path[NAME_MAX + 1];
    size_t used = 0;
    appendDigits(path, used, now.year, 4);
    path[used++] = '_';
    appendDigits(path, used, now.month, 2);
    path[used++] = '_';
    appendDigits(path, used, now.day, 2);
    path[used++] = '_';
    appendDigits(path, used, now.hour, 2);
    path[used++] = '_';
    appendDigits(path, used, now.minute, 2);
    path[used++] = '_';
    appendDigits(path, used, now.second, 2);
    append(path, sizeof(path), used, ".dmp");
    // The dump lands as every file of ours does (landFile): whatever has the dump's name (a link) is
    // replaced, never written through.
    const int dirFd = openDumpDirectory(now);
    if (dirFd < 0) return;  // no dump; the notice and the default action still follow
    landFile::Options options;
    options.createMode = 0600;
    int error = 0;
    landFile::land(
        dirFd, path, [&](int fd) { return fillDump(fd, sig, info, tid, now); }, options, &error);
    close(dirFd);
}

bool fillDump(int fd, int sig, siginfo_t* info, long tid, const CivilTime& now)
{
    putText(fd, "Crash dump\nProgram: ");
    putText(fd, g_program);
    putText(fd, "\nProcess: ");
    putDecimal(fd, getpid());
    putText(fd, "\nTime: ");
    putDecimal(fd, now.year, 4);
    putText(fd, "-");
    putDecimal(fd, now.month, 2);
    putText(fd, "-");
    putDecimal(fd, now.day, 2);
    putText(fd, " ");
    putDecimal(fd, now.hour, 2);
    putText(fd, ":");
    putDecimal(fd, now.minute, 2);
    putText(fd, ":");
    putDecimal(fd, now.second, 2);
    putText(fd, "\nSignal: ");
    putDecimal(fd, sig);
    putText(fd, " (");
    putText(fd, signalName(sig));
    putText(fd, ") code ");
    putDecimal(fd, info ? info->si_code : 0);
    putText(fd, "\nAddress: ");
    putHex(fd, info ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0);
    putText(fd, "\nThread: ");
    putDecimal(fd, tid);
    char threadName[17] = {};
    if (prctl(PR_GET_NAME, threadName, 0, 0, 0) == 0) {
        putText(fd, " (");
        putText(fd, threadName);
        putText(fd, ")");
    }
    putText(fd, "\n\nBacktrace:\n");
    void* frames[128];
    int count = backtrace(frames, 128);
    backtrace_symbols_fd(frames, count, fd);
    putText(fd, "\nMemory map:\n");
    copyFile(fd, "/proc/self/maps");
    return true;
}

// Starts the program file again, only to tell the user; the crashed process does not wait for it.
void startNoticeProcess()
{
    // A raw fork: the library's fork runs handlers and takes locks that the crash may hold.
    long pid = syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    if (pid != 0) return;
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);  // the handled signal is blocked here; exec keeps masks
    char* argv[] = {g_argv0, const_cast<char*>(kCrashNoticeArgument), nullptr};
    execve("/proc/self/exe", argv, environ);
    _exit(127);
}

[[noreturn]] void dieBySignal(int sig)
{
    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _exit(128 + sig);
}

// The crash handler: dump, notice, then the signal's default action.
void topLevelExceptionFilter(int sig, siginfo_t* info, void*)
{
    const long tid = syscall(SYS_gettid);
    long expected = 0;
    if (!g_crashingThread.compare_exchange_strong(expected, tid)) {
        // Another thread is writing the dump: let it end the process; never hang here for long.
        if (expected != tid) {
            struct timespec pause = {0, 100 * 1000 * 1000};
            for (int i = 0; i < 100; ++i) nanosleep(&pause, nullptr);
        }
        dieBySignal(sig);
    }
    writeDump(sig, info, tid);
    if (g_startNotice) startNoticeProcess();
    dieBySignal(sig);
}

bool copyInto(char* buffer, size_t size, const QByteArray& text)
{
    if (size_t(text.size()) + 1 > size) return false;
    memcpy(buffer, text.constData(), size_t(text.size()));
    buffer[text.size()] = '\0';
    return true;
}

}  // namespace

bool isCrashNoticeLaunch(int argc, char** argv)
{
    return argc == 2 && argv && argv[1] && strcmp(argv[1], kCrashNoticeArgument) == 0;
}

QString crashDumpDirFor(const char* argv0)
{
    // Without organisation and application names the framework names the data location after the
    // program file as it was started (argv[0] without its directory).
    const QString name = QFileInfo(QFile::decodeName(argv0 ? argv0 : "")).fileName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + name + "/dump";
}

bool installCrashHandler(const char* argv0, const QString& dumpDir, bool startNotice)
{
    QByteArray dir = QFile::encodeName(dumpDir.isEmpty() ? crashDumpDirFor(argv0) : dumpDir);
    while (dir.size() > 1 && dir.endsWith('/')) dir.chop(1);
    if (!copyInto(g_dumpDir, sizeof(g_dumpDir), dir)) g_dumpDir[0] = '\0';

    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    self[n > 0 ? n : 0] = '\0';
    strcpy(g_program, self);
    // The notice process keeps the started name, so it finds the same data location and settings.
    if (!argv0 || !copyInto(g_argv0, sizeof(g_argv0), QByteArray(argv0))) strcpy(g_argv0, self);
    g_startNotice = startNotice && n > 0;

    time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local)) g_utcOffsetSeconds = local.tm_gmtoff;

    // The first backtrace loads the unwinder; later calls inside the handler then allocate nothing.
    void* frames[4];
    backtrace(frames, 4);

    stack_t stack;
    memset(&stack, 0, sizeof(stack));
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof(g_altStack);
    sigaltstack(&stack, nullptr);

    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_sigaction = topLevelExceptionFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // A second fault inside the handler is then fatal at once instead of re-entering it.
    for (int sig : kCrashSignals) sigaddset(&action.sa_mask, sig);
    bool ok = true;
    for (int sig : kCrashSignals) ok = sigaction(sig, &action, nullptr) == 0 && ok;
    return ok && g_dumpDir[0] != '\0';
}
