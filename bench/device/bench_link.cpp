// Keyboard link figures against the simulated keyboard: time from opening a keyboard to its
// light support being known, the transport's write rate through the command queue, and how
// long a light frame and a burst of key-layer reports take to drain with our pacing wait.
// Run with QUORIN_DEVICE_BACKEND=sim.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "devicelib/sim_control.h"

namespace {

hidStructInfoAll recordFor(const std::string& path, const char* model)
{
    hidStructInfoAll r{};
    qstrncpy(r.hidPath, path.c_str(), sizeof r.hidPath);
    qstrncpy(r.hidName, model, sizeof r.hidName);
    return r;
}

size_t sentCount(const std::string& path, int code)
{
    size_t n = 0;
    for (const auto& r : quorinsim::received(path)) n += r.data[1] == code;
    return n;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return true;
}

int64_t nowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Lets the event loop run for ms without polling the keyboard.
void idle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(500);
    }
}

struct Stats {
    double median, max;
};
Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

// A transport opened on a fresh simulated keyboard, running, its opening inquiry answered.
struct RunningTransport {
    explicit RunningTransport(const char* model) : hid(1, model)
    {
        path = quorinsim::plug(model);
        QObject::connect(&hid, &MainHidInterFace::sigHidDataArrived,
                         [](unsigned char* d, int, int) { delete[] d; });
        QObject::connect(&hid, &MainHidInterFace::sigHidSnGetOver,
                         [](unsigned char* d, QString) { delete[] d; });
        hid.openHid(QString::fromStdString(path));
        hid.start();
        waitFor([&] { return sentCount(path, HID_CMD_INQUIRE_SN) == 1; }, 1000);
        QThread::msleep(5);
        quorinsim::clearReceived(path);
    }
    ~RunningTransport() { hid.closeHid(); }
    std::string path;
    MainHidInterFace hid;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    qputenv("QUORIN_SIM_FACTORY_FRESH", "1");  // the user's simulated keyboards keep their memory
    QCoreApplication app(argc, argv);
    qSetMessagePattern("");  // keep the link's log lines out of the figures
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    quorinsim::reset(false);

    // 1. openHidDevice -> isLightSupportReady
    for (const char* model : {"QK108", "QM84"}) {
        std::vector<double> ms;
        for (int i = 0; i < 20; ++i) {
            const std::string path = quorinsim::plug(model);
            QElapsedTimer clock;
            clock.start();
            auto* link = new DDeviceKeyboardLink;
            link->openHidDevice(i + 1, recordFor(path, model));
            if (!waitFor([&] { return link->isLightSupportReady(); }, 2000)) {
                std::printf("%s: light support not ready within 2000 ms\n", model);
                return 1;
            }
            ms.push_back(clock.nsecsElapsed() / 1e6);
            delete link;
            quorinsim::unplug(path);
        }
        const Stats s = stats(ms);
        std::printf("open -> light support ready (%s, 20 opens): median %.2f ms, max %.2f ms\n", model,
                    s.median, s.max);
    }

    // 2. write rate through the command queue
    {
        RunningTransport t("QK108");
        const int n = 2000;
        hidReportBuff lock(HID_CMD_KEYBOARD_SETTINGS);
        lock[5] = 1;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < n; ++i) t.hid.enqueueCmdReport(lock.data());
        waitFor([&] { return sentCount(t.path, HID_CMD_KEYBOARD_SETTINGS) >= size_t(n); }, 20000);
        const double seconds = clock.nsecsElapsed() / 1e9;
        std::printf(
            "command queue write rate: %d reports in %.1f ms = %.0f reports/s (pacing wait for 100 units, "
            "one write and one read turn per report)\n",
            n, seconds * 1e3, n / seconds);
    }

    // 3. a light frame plus its command traffic, offered every 30 ms; the drain time is taken
    //    from the keyboard's own receive stamps, so the figure does not disturb the thread.
    for (const char* model : {"QK108", "QW98"}) {
        RunningTransport t(model);
        t.hid.setLightStreamEnabled(true);
        const int frameReports = t.hid.lightBatchLimit() + 1;
        std::vector<double> drain;
        int incomplete = 0;
        for (int frame = 0; frame < 60; ++frame) {
            quorinsim::clearReceived(t.path);
            const int64_t offered = nowMicros();
            hidReportBuff packet(HID_CMD_LIGHT_STREAM);
            for (int i = 0; i < frameReports; ++i) {
                packet[4] = static_cast<unsigned char>(i);
                t.hid.enqueueLightReport(packet.data());
            }
            hidReportBuff cmd(HID_CMD_KEYBOARD_SETTINGS);  // the command traffic of a tick
            cmd[5] = 1;
            t.hid.enqueueCmdReport(cmd.data());
            idle(30);
            int written = 0;
            int64_t last = offered;
            for (const auto& r : quorinsim::received(t.path)) {
                if (r.data[1] == HID_CMD_LIGHT_STREAM) {
                    ++written;
                    last = std::max<int64_t>(last, r.micros);
                }
            }
            if (written == frameReports && last - offered <= 30000)
                drain.push_back((last - offered) / 1e3);
            else
                ++incomplete;
        }
        const Stats s = drain.empty() ? Stats{0, 0} : stats(drain);
        std::printf(
            "light frame of %d reports + 1 command (%s): drained in median %.2f ms, max %.2f ms; "
            "%d of 60 frames not through within the 30 ms period\n",
            frameReports, model, s.median, s.max, incomplete);
    }

    // 4. 30 key-layer-sized reports against the 100 ms acknowledgement window
    {
        RunningTransport t("QK108");
        std::vector<double> ms;
        for (int round = 0; round < 20; ++round) {
            quorinsim::clearReceived(t.path);
            hidReportBuff r(HID_CMD_KEYBOARD_SETTINGS);
            r[5] = 1;
            const int64_t offered = nowMicros();
            for (int i = 0; i < 30; ++i) t.hid.enqueueCmdReport(r.data());
            idle(100);
            int64_t last = offered;
            for (const auto& rep : quorinsim::received(t.path)) last = std::max<int64_t>(last, rep.micros);
            ms.push_back((last - offered) / 1e3);
        }
        const Stats s = stats(ms);
        std::printf("30 command reports written in median %.2f ms, max %.2f ms (window 100 ms)\n", s.median,
                    s.max);
    }
    return 0;
}
