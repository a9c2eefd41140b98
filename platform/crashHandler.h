// The crash-dump handler. When the program dies of SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT it
// writes a text dump (signal, address, thread, backtrace, memory map) to
// "<dump directory>/<yyyy_MM_dd_hh_mm_ss>.dmp" in local time, starts a fresh copy of the program
// with kCrashNoticeArgument (which only tells the user, see DAppllication.h) and then dies by the
// same signal. The handler runs on an alternate stack, so a stack overflow of the main thread is
// caught as well, and uses async-signal-safe calls only; everything it needs is prepared here.
#pragma once

#include <QString>

// The internal argument of the notice process that a crash starts.
extern const char kCrashNoticeArgument[];

// True when the process was started by a crash only to tell the user.
bool isCrashNoticeLaunch(int argc, char** argv);

// The dump directory of the program started as argv0, before any application object exists: the
// per-user data location that the framework derives from the program file name, followed by "/dump".
QString crashDumpDirFor(const char* argv0);

// Installs the handler for the five crash signals, for the program started as argv0. dumpDir (by
// default crashDumpDirFor(argv0)) need not exist yet: it is created at the crash. With startNotice,
// the crash re-executes the program file, named argv0 again, with kCrashNoticeArgument.
// Returns false when a signal handler could not be installed.
bool installCrashHandler(const char* argv0, const QString& dumpDir = QString(), bool startNotice = true);
