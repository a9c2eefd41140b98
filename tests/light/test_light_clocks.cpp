// The light engine's clocks: interval clamps, the time rule of the frame clocks, start and stop,
// and at most one queued tick while the GUI thread is busy.
#include <QtTest>

#include "ui/mainwidget/devicePage/lightDeal/lightClockThreads.h"

namespace {
// Counts the ticks of a clock the way the engine's slots take them.
class TickCounter : public QObject {
public:
    explicit TickCounter(updateLightMainThread* clock) : m_clock(clock)
    {
        connect(clock, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [this] {
            m_clock->tickTaken();
            ++ticks;
        });
    }
    int ticks = 0;

private:
    updateLightMainThread* m_clock;
};
}  // namespace

class TestLightClocks : public QObject {
    Q_OBJECT
private slots:
    void intervalIsClamped();
    void timeRule_data();
    void timeRule();
    void firstTickComesAtOnce();
    void restartRightAfterStopKeepsTicking();
    void blockedGuiThreadLeavesOnePendingTick();
    void fixedClocksTick();
};

void TestLightClocks::intervalIsClamped()
{
    updateLightMainThread key;
    updateLightMainThreadSide side;
    QCOMPARE(key.frameInterval(), 12);
    QCOMPARE(side.frameInterval(), 15);
    const int cases[][2] = {{5, 8}, {40, 28}, {8, 8}, {28, 28}, {16, 16}, {-3, 8}};
    for (const auto& c : cases) {
        key.setFrameInterval(c[0]);
        QCOMPARE(key.frameInterval(), c[1]);
    }
}

void TestLightClocks::timeRule_data()
{
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("lastTick");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("due");
    QTest::addColumn<int>("lastAfter");
    QTest::newRow("first turn") << 123456 << 0 << 28 << true << 123456;
    QTest::newRow("too early") << 1010 << 1000 << 12 << false << 1000;
    QTest::newRow("on time") << 1012 << 1000 << 12 << true << 1012;
    QTest::newRow("side wrap 999999 -> 3") << 3 << 999995 << 15 << false << 3;
    QTest::newRow("one interval after the wrap") << 18 << 3 << 15 << true << 18;
}

void TestLightClocks::timeRule()
{
    QFETCH(int, now);
    QFETCH(int, lastTick);
    QFETCH(int, interval);
    QFETCH(bool, due);
    QFETCH(int, lastAfter);
    QCOMPARE(lightClockThread::tickDue(now, &lastTick, interval), due);
    QCOMPARE(lastTick, lastAfter);
    QCOMPARE(lightClockThread::truncatedTime(1765500123456789LL, 8), 23456789);
    QCOMPARE(lightClockThread::truncatedTime(1765500123456789LL, 6), 456789);
}

void TestLightClocks::firstTickComesAtOnce()
{
    updateLightMainThread clock;
    clock.setFrameInterval(28);
    QElapsedTimer t;
    qint64 at[2] = {-1, -1};
    int n = 0;
    connect(&clock, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&] {
        clock.tickTaken();
        if (n < 2) at[n++] = t.nsecsElapsed();
    });
    t.start();
    clock.startClock();
    QTRY_VERIFY_WITH_TIMEOUT(n == 2, 2000);
    // The first tick does not wait an interval: it comes before the gap to the second one.
    QVERIFY2(at[0] < at[1] - at[0], qPrintable(QString("%1 %2").arg(at[0]).arg(at[1])));
    clock.stopClock();
    QVERIFY(!clock.isRunning());
}

void TestLightClocks::restartRightAfterStopKeepsTicking()
{
    updateLightMainThread clock;
    clock.setFrameInterval(8);
    TickCounter counter(&clock);
    clock.startClock();
    QTRY_VERIFY(counter.ticks >= 2);
    for (int i = 0; i < 20; ++i) {
        clock.stopClock();
        clock.startClock();
    }
    QVERIFY(clock.isRunning());
    const int before = counter.ticks;
    QTRY_VERIFY(counter.ticks >= before + 3);
}

void TestLightClocks::blockedGuiThreadLeavesOnePendingTick()
{
    updateLightMainThread clock;
    clock.setFrameInterval(8);
    TickCounter counter(&clock);
    clock.startClock();
    QTRY_VERIFY(counter.ticks >= 1);
    QCoreApplication::processEvents();
    const int before = counter.ticks;
    QThread::msleep(200);  // the GUI thread stalls: 25 intervals pass
    QCoreApplication::processEvents();
    QCOMPARE(counter.ticks, before + 1);
    clock.stopClock();
}

void TestLightClocks::fixedClocksTick()
{
    updateLightMainThreadUI ui;
    sendLightUpdataThread send;
    int uiTicks = 0, sendTicks = 0;
    connect(&ui, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this, [&] {
        ui.tickTaken();
        ++uiTicks;
    });
    connect(&send, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this, [&] {
        send.tickTaken();
        ++sendTicks;
    });
    ui.startClock();
    send.startClock();
    QTRY_VERIFY(uiTicks >= 3 && sendTicks >= 3);
    send.stopClock();
    ui.stopClock();
    QVERIFY(!ui.isRunning() && !send.isRunning());
}

QTEST_GUILESS_MAIN(TestLightClocks)
#include "test_light_clocks.moc"
