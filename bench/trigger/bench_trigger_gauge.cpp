// Travel gauge figures: one paint during a drag (the gauge repaints on every pointer move) for a
// 4.0 mm key (41 bars) with two handles and a full live column, and the same drag step through
// mouse events. Run with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/mainwidget/devicePage/trigger/DSensitivityShowWidget.h"

namespace {

void report(const char* what, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    std::printf("%-40s median %7.1f us   p90 %7.1f us   max %7.1f us   (%zu runs)\n", what, us[us.size() / 2],
                us[us.size() * 9 / 10], us.back(), us.size());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DSensitivityShowWidget gauge;
    gauge.resize(168, 140);
    gauge.setAreaSize(168, 140);
    gauge.setBarCount(41);
    gauge.setBarWidth(38);
    gauge.setTwoHandleMode(true);
    gauge.setQuickTriggerMode(true);
    gauge.setLeftIndex(30);
    gauge.setRightIndex(10);
    gauge.setLiveTravel(40);
    gauge.show();
    QCoreApplication::processEvents();

    const int runs = 2000;
    std::vector<double> paint, drag;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.start();
        gauge.repaint();
        paint.push_back(clock.nsecsElapsed() / 1000.0);
    }
    // Drag the press handle up and down its lower half.
    const int gripX = 84 - 19 - 15;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(gripX, gauge.ticks().at(29)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&gauge, &press);
    for (int i = 0; i < runs; ++i) {
        const int y = gauge.ticks().at(20 + i % 20);
        QMouseEvent move(QEvent::MouseMove, QPointF(gripX, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        clock.start();
        QCoreApplication::sendEvent(&gauge, &move);
        gauge.repaint();
        drag.push_back(clock.nsecsElapsed() / 1000.0);
    }
    report("paint, 41 bars, two handles, 40 live", paint);
    report("drag step (move event + paint)", drag);
    return 0;
}
