// What the transports cost while nothing happens, and how fast they answer when something does:
// four simulated keyboards opened through their links, the program otherwise idle. Prints the
// CPU time and wake-ups of the process and of each transport thread over 10 s, then the round
// trip of a queued serial-number inquiry to its reply signal, each round started from idle.
// Run with QUORIN_DEVICE_BACKEND=sim (set here); an argument gives another number of keyboards.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "devicelib/sim_control.h"

namespace {

struct ThreadSample {
    QString name;
    double cpuMs = 0;
    long wakeUps = 0;  // voluntary context switches
};

// Every thread of this process: its name, CPU time (scheduler nanoseconds) and wake-ups.
std::map<QString, ThreadSample> sampleThreads()
{
    std::map<QString, ThreadSample> out;
    const QDir tasks("/proc/self/task");
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ThreadSample s;
        QFile comm(tasks.filePath(tid + "/comm"));
        if (comm.open(QIODevice::ReadOnly)) s.name = QString::fromLocal8Bit(comm.readAll()).trimmed();
        QFile sched(tasks.filePath(tid + "/schedstat"));
        if (sched.open(QIODevice::ReadOnly)) s.cpuMs = sched.readAll().split(' ').value(0).toDouble() / 1e6;
        QFile status(tasks.filePath(tid + "/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:")) s.wakeUps = line.mid(24).trimmed().toLong();
        out[tid] = s;
    }
    return out;
}

double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

hidStructInfoAll recordFor(const std::string& path, const char* model)
{
    hidStructInfoAll r{};
    qstrncpy(r.hidPath, path.c_str(), sizeof r.hidPath);
    qstrncpy(r.hidName, model, sizeof r.hidName);
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    qputenv("QUORIN_SIM_FACTORY_FRESH", "1");  // the user's simulated keyboards keep their memory
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    quorinsim::reset(false);

    // Four keyboards (or as many as the first argument says, up to four), opened as the device
    // page opens them.
    const int keyboards = std::clamp(app.arguments().value(1, "4").toInt(), 1, 4);
    std::vector<std::unique_ptr<DDeviceKeyboardLink>> links;
    const char* models[] = {"QK108", "QM84", "QW98", "QK61"};
    for (int i = 0; i < keyboards; ++i) {
        const std::string path = quorinsim::plug(models[i]);
        links.push_back(std::make_unique<DDeviceKeyboardLink>());
        links.back()->openHidDevice(i + 1, recordFor(path, models[i]));
    }
    QElapsedTimer ready;
    ready.start();
    while (ready.elapsed() < 3000 &&
           !std::all_of(links.begin(), links.end(), [](const auto& l) { return l->isLightSupportReady(); }))
        runEventLoop(5);
    runEventLoop(1000);  // the opening exchange settles

    // 1. idle: 10 s of the event loop, shake hands included
    const int idleMs = 10000;
    const auto before = sampleThreads();
    const double cpuBefore = processCpuMs();
    runEventLoop(idleMs);
    const double cpuMs = processCpuMs() - cpuBefore;
    const auto after = sampleThreads();
    std::printf("idle over %d s, %d keyboards: process %.2f %% of one core\n", idleMs / 1000, keyboards,
                100.0 * cpuMs / idleMs);
    for (const auto& [tid, s] : after) {
        auto b = before.find(tid);
        if (b == before.end()) continue;
        const double ms = s.cpuMs - b->second.cpuMs;
        const double wakeUps = (s.wakeUps - b->second.wakeUps) * 1000.0 / idleMs;
        if (ms < 0.5 && wakeUps < 1) continue;
        std::printf("  thread %-16s %6.3f %% of one core, %7.0f wake-ups/s\n", qPrintable(s.name),
                    100.0 * ms / idleMs, wakeUps);
    }

    // 2. round trip from idle: the serial-number inquiry queued, its reply signal received
    MainHidInterFace* hid = links.front()->hidInterface();
    QElapsedTimer clock;
    qint64 arrived = -1;
    QObject receiver;
    QObject::connect(hid, &MainHidInterFace::sigHidSnGetOver, &receiver,
                     [&](unsigned char*, QString) { arrived = clock.nsecsElapsed(); });
    std::vector<double> rounds, written;
    hidReportBuff inquiry(HID_CMD_INQUIRE_SN);
    const std::string path = links.front()->hidPath().toStdString();
    for (int round = 0; round < 200; ++round) {
        runEventLoop(20);  // long enough for the transport to be waiting
        quorinsim::clearReceived(path);
        arrived = -1;
        const int64_t queued = std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count();
        clock.start();
        hid->enqueueCmdReport(inquiry.data());
        while (arrived < 0 && clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (arrived < 0) continue;
        rounds.push_back(arrived / 1e6);
        for (const auto& r : quorinsim::received(path))
            if (r.data[1] == HID_CMD_INQUIRE_SN) written.push_back((r.micros - queued) / 1e3);
    }
    std::sort(rounds.begin(), rounds.end());
    std::sort(written.begin(), written.end());
    if (rounds.empty()) {
        std::printf("round trip: no reply\n");
        return 1;
    }
    std::printf(
        "round trip queued inquiry -> reply signal (%zu of 200 rounds from idle): median %.3f ms, "
        "max %.3f ms\n",
        rounds.size(), rounds[rounds.size() / 2], rounds.back());
    if (!written.empty())
        std::printf("  of which queued -> written: median %.3f ms, max %.3f ms\n",
                    written[written.size() / 2], written.back());
    return 0;
}
