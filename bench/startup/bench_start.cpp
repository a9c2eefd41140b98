// How fast the program shows its window and how much memory it holds then: starts the program
// (first argument, default: quorin beside the bench folder) several times with the simulated
// keyboards, each time in a home of its own twice: a first start (empty data folder) and a later
// start (the folder the first one left). Prints the median time from the start to the map of the
// main window for both, and the median resident set 3 s after the map of the later start. Run
// under an X server of its own:
//   scripts/with-xvfb.sh build/bench/bench_start [program] [runs]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QThread>

// Xlib after Qt: it defines names (Bool, None ...) that Qt's headers use.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The main window is the first window of the process that is mapped at more than this size (the
// invisible start screen is smaller).
constexpr int kMainWindowMinWidth = 500;

long windowPid(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

// Milliseconds from now until a window of the process is mapped at main-window size, -1 on time-out.
double waitForMainWindowMap(Display* display, qint64 pid, const QElapsedTimer& clock, int timeoutMs)
{
    while (clock.elapsed() < timeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) continue;
            const double at = clock.nsecsElapsed() / 1e6;
            XWindowAttributes attributes;
            if (windowPid(display, event.xmap.window) == pid &&
                XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                attributes.width >= kMainWindowMinWidth)
                return at;
        }
        pollfd readable = {ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, 5);
    }
    return -1;
}

double residentMb(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// One start of the program in the given home: milliseconds to the map of its main window (-1 when
// it does not come), and its resident set 3 s after that map.
double startOnce(Display* display, const QString& program, const QString& home, double* rss)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    env.insert("TMPDIR", home + "/tmp");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("XDG_STATE_HOME", home + "/state");  // the simulated keyboards' memory
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QUORIN_DEVICE_BACKEND", "sim");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    XSync(display, True);  // drop the maps of earlier runs
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    if (!process.waitForStarted(5000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        std::exit(1);
    }
    const double ms = waitForMainWindowMap(display, process.processId(), clock, 30000);
    if (ms >= 0) {
        QThread::msleep(3000);
        *rss = residentMb(process.processId());
    }
    process.kill();
    process.waitForFinished(5000);
    // A killed instance leaves its segment: remove it, so the next start in this home is not
    // handed over to a dead one.
    QSharedMemory segment;
    segment.setNativeKey(home + "/runtime/VantreoV2.0_1.2.0.1");
    if (segment.attach()) segment.detach();
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString program = args.value(1, QCoreApplication::applicationDirPath() + "/../quorin");
    const int runs = args.value(2, "7").toInt();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X server (run under scripts/with-xvfb.sh)\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    std::vector<double> firstMs, laterMs, rssMb;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        for (const char* dir : {"runtime", "tmp", "data", "config", "cache"}) QDir(home.path()).mkpath(dir);
        QFile::setPermissions(home.path() + "/runtime",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (std::vector<double>* into : {&firstMs, &laterMs}) {
            double rss = -1;
            const double ms = startOnce(display, program, home.path(), &rss);
            if (ms < 0) {
                std::fprintf(stderr, "run %d: no main window within 30 s\n", run + 1);
                continue;
            }
            into->push_back(ms);
            if (into == &laterMs) rssMb.push_back(rss);
        }
    }
    XCloseDisplay(display);
    std::printf(
        "%s, %zu/%zu of %d runs: start -> main window mapped median: first start %.0f ms, later start "
        "%.0f ms; resident 3 s after a later start's map median %.1f MB (QT_XCB_GL_INTEGRATION %s)\n",
        qPrintable(QFileInfo(program).fileName()), firstMs.size(), laterMs.size(), runs, median(firstMs),
        median(laterMs), median(rssMb),
        qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")
            ? qPrintable(qEnvironmentVariable("QT_XCB_GL_INTEGRATION"))
            : "unset");
    return firstMs.empty() || laterMs.empty() ? 1 : 0;
}
