// Keyboard view figures for QK108 on the simulated keyboard: building the view for the selected
// keyboard up to its first paint (the page's whole selection step), and one zoom step with its
// repaint. Run with QUORIN_DEVICE_BACKEND=sim (QT_QPA_PLATFORM=offscreen works).
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "devicelib/sim_control.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"

namespace {

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && !clock.hasExpired(timeoutMs)) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %7.2f ms   p90 %7.2f ms   max %7.2f ms   (%zu runs)\n", what, ms[ms.size() / 2],
                ms[ms.size() * 9 / 10], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quorinsim::reset(false);
    const QString path = QString::fromStdString(quorinsim::plug("QK108", 0));
    DDevicePage page;
    page.resize(1920, 1080);
    page.show();
    if (!waitFor([&] { return page.keyboardView() && !page.isSelectionBusy(); }, 10000)) {
        std::fprintf(stderr, "the keyboard was not selected\n");
        return 1;
    }
    const hidStructInfoAll record = page.connectedDevices().value(path);

    std::vector<double> build;
    for (int run = 0; run < 40; ++run) {
        QElapsedTimer clock;
        clock.start();
        page.showKeyboardForDevice(record);
        QCoreApplication::processEvents();  // the queued show of the new view
        page.repaint();
        build.push_back(clock.nsecsElapsed() / 1e6);
    }
    report("view build to first paint", build);

    QPushButton* bigger = page.findChild<QPushButton*>("pushButton_MoreBig");
    QPushButton* smaller = page.findChild<QPushButton*>("pushButton_MoreSmall");
    std::vector<double> zoom;
    for (int round = 0; round < 4; ++round)
        for (QPushButton* button : {bigger, smaller})
            for (int step = 0; step < 10; ++step) {
                QElapsedTimer clock;
                clock.start();
                button->click();
                QCoreApplication::processEvents();  // layout of the resized picture area
                page.repaint();
                zoom.push_back(clock.nsecsElapsed() / 1e6);
            }
    report("zoom step with repaint", zoom);
    return 0;
}
