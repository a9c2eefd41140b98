// The light engine's clocks: interval clamps, the time rule of the frame clocks and the frames it
// gives over a span, start and stop of the light tick, and at most one queued tick while the GUI
// thread is busy.
#include <QtTest>

#include "ui/mainwidget/devicePage/lightDeal/lightClockThreads.h"

namespace {
// Counts the ticks of the light tick the way the engine's slot takes them.
class TickCounter : public QObject {
public:
    explicit TickCounter(sendLightUpdataThread* clock) : m_clock(clock)
    {
        connect(clock, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this, [this] {
            m_clock->tickTaken();
            ++ticks;
        });
    }
    int ticks = 0;

private:
    sendLightUpdataThread* m_clock;
};
}  // namespace

class TestLightClocks : public QObject {
    Q_OBJECT
private slots:
    void intervalIsClampedAndStopHolds();
    void timeRule_data();
    void timeRule();
    void framesOverASpan_data();
    void framesOverASpan();
    void restartRightAfterStopKeepsTicking();
    void blockedGuiThreadLeavesOnePendingTick();
    void runningClockCanBeDeleted();
};

void TestLightClocks::intervalIsClampedAndStopHolds()
{
    lightFrameClock key(12, 8);
    QCOMPARE(key.frameInterval(), 12);
    const int cases[][2] = {{5, 8}, {40, 28}, {8, 8}, {28, 28}, {16, 16}, {-3, 8}};
    for (const auto& c : cases) {
        key.setFrameInterval(c[0]);
        QCOMPARE(key.frameInterval(), c[1]);
    }
    // Stopped (as constructed, or after a stop): no frames; a start gives one at once.
    const qint64 t = 1765500000123LL;
    QCOMPARE(key.framesDue(t, 10), 0);
    key.start();
    QCOMPARE(key.framesDue(t, 10), 1);
    key.stop();
    QCOMPARE(key.framesDue(t + 1000, 10), 0);
    key.start();
    QCOMPARE(key.framesDue(t + 1001, 10), 1);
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
    QCOMPARE(lightFrameClock::tickDue(now, &lastTick, interval), due);
    QCOMPARE(lastTick, lastAfter);
    QCOMPARE(lightFrameClock::truncatedTime(1765500123456789LL, 8), 23456789);
    QCOMPARE(lightFrameClock::truncatedTime(1765500123456789LL, 6), 456789);
}

// The frames the rule gives when asked at the given times (ms after the start): one at once, then
// one per interval, none for the turn at which the truncated time wrapped.
void TestLightClocks::framesOverASpan_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("digits");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("maxFrames");
    QTest::addColumn<QList<int>>("at");
    QTest::addColumn<QList<int>>("frames");
    const qint64 plain = 1765500000123LL;
    QTest::newRow("12 ms") << 12 << 8 << plain << 100 << QList<int>{0, 11, 12, 23, 24, 60, 61}
                           << QList<int>{1, 0, 1, 0, 1, 3, 0};
    QTest::newRow("28 ms over a second")
        << 28 << 8 << plain << 100 << QList<int>{0, 1000} << QList<int>{1, 35};
    // Six digits: 999990 at the start, the turn at +15 sees 5 (a wrap), the next at +30 sees 20.
    QTest::newRow("side wrap costs one interval")
        << 15 << 6 << 1765500999990LL << 100 << QList<int>{0, 5, 15, 30, 45} << QList<int>{1, 0, 0, 1, 1};
    QTest::newRow("keyboard wrap at eight digits")
        << 12 << 8 << 1765599999994LL << 100 << QList<int>{0, 12, 24, 36} << QList<int>{1, 0, 1, 1};
    // After a long pause: at most maxFrames, then on from there.
    QTest::newRow("catch-up bounded")
        << 10 << 8 << plain << 3 << QList<int>{0, 1000, 1009, 1010} << QList<int>{1, 3, 0, 1};
    QTest::newRow("wall clock set back")
        << 10 << 8 << plain << 100 << QList<int>{0, 20, 5, 14, 15, 35} << QList<int>{1, 2, 0, 0, 1, 2};
}

void TestLightClocks::framesOverASpan()
{
    QFETCH(int, interval);
    QFETCH(int, digits);
    QFETCH(qint64, start);
    QFETCH(int, maxFrames);
    QFETCH(QList<int>, at);
    QFETCH(QList<int>, frames);
    lightFrameClock clock(interval, digits);
    clock.start();
    for (int i = 0; i < at.size(); ++i)
        QVERIFY2(clock.framesDue(start + at[i], maxFrames) == frames[i],
                 qPrintable(QString("at +%1 ms").arg(at[i])));
}

void TestLightClocks::restartRightAfterStopKeepsTicking()
{
    sendLightUpdataThread clock(30);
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
    // Stopped, the loop has ended: its turns stay as they are.
    clock.stopClock();
    QVERIFY(!clock.isRunning() && !clock.isClockRunning());
    const long turns = clock.turns();
    QCoreApplication::processEvents();
    QCOMPARE(clock.turns(), turns);
}

// A running clock is deleted: its destructor stops it, and once the stop returns the loop's last
// touch of the clock is over, ordered before the memory goes for the race checker too (the thread's
// join inside Qt is out of its sight).
void TestLightClocks::runningClockCanBeDeleted()
{
    for (int i = 0; i < 20; ++i) {
        auto* clock = new sendLightUpdataThread(10);
        clock->startClock();
        QTRY_VERIFY(clock->turns() >= 1);
        delete clock;
    }
}

void TestLightClocks::blockedGuiThreadLeavesOnePendingTick()
{
    sendLightUpdataThread clock(30);
    TickCounter counter(&clock);
    clock.startClock();
    QTRY_VERIFY(counter.ticks >= 1);
    QCoreApplication::processEvents();
    const int before = counter.ticks;
    QThread::msleep(200);  // the GUI thread stalls: six intervals pass
    QCoreApplication::processEvents();
    QCOMPARE(counter.ticks, before + 1);
    clock.stopClock();
}

QTEST_GUILESS_MAIN(TestLightClocks)
#include "test_light_clocks.moc"
