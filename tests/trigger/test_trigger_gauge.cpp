#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include "ui/mainwidget/devicePage/trigger/DSensitivityShowWidget.h"

namespace {

using G = DSensitivityShowWidget;

// A gauge laid out like the page's: area 168 wide, bars 38 wide, shown so that update() paints.
struct Gauge {
    G w;
    QSignalSpy spy{&w, &G::sigCurrentStrengthNumBack};

    Gauge(int height, int n)
    {
        w.resize(168, height);
        w.setAreaSize(168, height);
        w.setBarCount(n);
        w.setBarWidth(38);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    int cx() const { return 84; }
    int leftGrip() const { return cx() - 19 - 15; }
    int rightGrip() const { return cx() + 19 + 15; }
    int tickY(int index) const { return w.ticks().at(index - 1); }

    // Paints now and returns what the paint reported, as (kind, index) pairs.
    QList<QPair<int, int>> paint()
    {
        spy.clear();
        w.repaint();
        return reports();
    }
    QList<QPair<int, int>> reports()
    {
        QList<QPair<int, int>> out;
        for (const auto& args : spy) out.append({args.at(0).toInt(), args.at(1).toInt()});
        spy.clear();
        return out;
    }
    void press(int x, int y) { QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(x, y)); }
    void move(int x, int y)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &e);
    }
    void release(int x, int y) { QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(x, y)); }
};

using Reports = QList<QPair<int, int>>;

}  // namespace

class TestTriggerGauge : public QObject {
    Q_OBJECT

private slots:
    void snapsToNearestTickDeeperOnTie_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("tickY");
        QTest::newRow("near tick 1") << 30 << 1 << 25;
        QTest::newRow("tie goes deeper") << 35 << 2 << 45;
        QTest::newRow("above the scale") << 10 << 1 << 25;
        QTest::newRow("below the scale") << 190 << 9 << 185;
        QTest::newRow("nearer the lower tick") << 37 << 2 << 45;
    }
    void snapsToNearestTickDeeperOnTie()
    {
        QFETCH(int, y);
        QFETCH(int, index);
        QFETCH(int, tickY);
        G w;
        w.setAreaSize(100, 200);
        w.setBarCount(10);
        QCOMPARE(w.ticks(), (QList<int>{25, 45, 65, 85, 105, 125, 145, 165, 185}));
        QCOMPARE(w.snapToTick(G::CENTER, y), tickY);
        w.setTwoHandleMode(false);
        // The snapped index is what the centre handle reports and shows.
        QCOMPARE(w.handleLabel(G::CENTER), G::travelText(index));
    }

    void quickTriggerRefusesCrossingButPlainModeDoesNot()
    {
        for (const bool quick : {true, false}) {
            Gauge g(200, 10);
            g.w.setTwoHandleMode(true);
            g.w.setQuickTriggerMode(quick);
            g.w.setLeftIndex(6);
            g.w.setRightIndex(4);
            QCOMPARE(g.paint(), (Reports{{G::LEFT, 6}, {G::RIGHT, 4}}));

            // Drag the press handle up past the release handle.
            g.press(g.leftGrip(), g.tickY(6));
            g.move(g.leftGrip(), g.tickY(3));
            QTRY_VERIFY(!g.spy.isEmpty());
            g.release(g.leftGrip(), g.tickY(3));
            const Reports got = g.reports();
            QCOMPARE(got.first(), qMakePair(int(G::LEFT), quick ? 6 : 3));
            QCOMPARE(g.w.handleLabel(G::LEFT), G::travelText(quick ? 6 : 3));
            // The refused handle stays refused at the next paint.
            QCOMPARE(g.paint().first(), qMakePair(int(G::LEFT), quick ? 6 : 3));
        }
    }

    void gripPressDragsWithoutMovingZonePressJumps()
    {
        Gauge g(200, 10);
        g.w.setTwoHandleMode(true);
        g.w.setLeftIndex(5);
        g.w.setRightIndex(5);
        g.paint();

        // On the right grip: a drag starts, nothing moves or repaints until the pointer moves.
        g.press(g.rightGrip(), g.tickY(5) + 3);
        QCoreApplication::sendPostedEvents();  // a repaint the press asked for would be done now
        QVERIFY(g.spy.isEmpty());
        g.move(g.rightGrip(), g.tickY(8));
        QTRY_VERIFY(!g.spy.isEmpty());
        QCOMPARE(g.reports().last(), qMakePair(int(G::RIGHT), 8));
        g.release(g.rightGrip(), g.tickY(8));

        // Elsewhere in the left zone: the handle jumps, but no drag follows.
        g.press(g.leftGrip() + 4, g.tickY(2));
        QTRY_VERIFY(!g.spy.isEmpty());
        QCOMPARE(g.reports().first(), qMakePair(int(G::LEFT), 2));
        g.move(g.leftGrip(), g.tickY(7));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(g.paint().first(), qMakePair(int(G::LEFT), 2));

        // Outside both zones nothing moves.
        g.press(g.cx(), g.tickY(9));
        QTRY_VERIFY(!g.spy.isEmpty());
        QCOMPARE(g.reports(), (Reports{{G::LEFT, 2}, {G::RIGHT, 8}}));
    }

    void oneHandlePressJumpsAndDrags()
    {
        Gauge g(200, 10);
        g.w.setCenterIndex(5);
        QCOMPARE(g.paint(), (Reports{{G::CENTER, 5}}));
        g.press(g.cx(), 30);
        g.move(g.cx(), 150);
        g.release(g.cx(), 150);
        QTRY_VERIFY(!g.spy.isEmpty());
        QCOMPARE(g.reports().last(), qMakePair(int(G::CENTER), 7));
        // After the release the pointer no longer moves the handle.
        g.move(g.cx(), 30);
        QCOMPARE(g.paint(), (Reports{{G::CENTER, 7}}));
    }

    void labelsInMillimetres()
    {
        Gauge g(140, 41);
        g.w.setTwoHandleMode(true);
        g.w.setLeftIndex(30);
        g.w.setRightIndex(30);
        g.paint();
        QCOMPARE(g.w.handleLabel(G::LEFT), QStringLiteral("3.0mm"));
        QCOMPARE(g.w.handleLabel(G::RIGHT), QStringLiteral("1.1mm"));
        QCOMPARE(G::travelText(1), QStringLiteral("0.1mm"));
        QCOMPARE(G::travelText(15), QStringLiteral("1.5mm"));
    }

    // Setters on positions another program may have stored: they show and report their own index
    // even where the quick-trigger order refuses a drag, and indices off the scale are clamped.
    void settersReportWhatTheySet_data()
    {
        QTest::addColumn<bool>("twoHandle");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<Reports>("expected");
        QTest::newRow("press above release, quick trigger")
            << true << 10 << 20 << Reports{{G::LEFT, 10}, {G::RIGHT, 20}};
        QTest::newRow("zero and n") << true << 0 << 41 << Reports{{G::LEFT, 1}, {G::RIGHT, 40}};
        QTest::newRow("far beyond") << true << 500 << -3 << Reports{{G::LEFT, 40}, {G::RIGHT, 1}};
        QTest::newRow("centre beyond") << false << 500 << 0 << Reports{{G::CENTER, 40}};
    }
    void settersReportWhatTheySet()
    {
        QFETCH(bool, twoHandle);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(Reports, expected);
        Gauge g(140, 41);
        g.w.setQuickTriggerMode(true);
        g.w.setTwoHandleMode(twoHandle);
        g.w.setCenterIndex(left);
        g.w.setLeftIndex(left);
        g.w.setRightIndex(right);
        QCOMPARE(g.paint(), expected);
        QCOMPARE(g.paint(), expected);
    }

    void withoutTicksNothingIsPlacedOrReported()
    {
        Gauge g(140, 1);
        g.w.setCenterIndex(3);
        g.w.setLeftIndex(3);
        QVERIFY(g.paint().isEmpty());
        g.w.setTwoHandleMode(true);
        QVERIFY(g.paint().isEmpty());
        g.press(g.leftGrip(), 50);
        QVERIFY(g.paint().isEmpty());
    }

    void liveBarsByPixels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("liveBars");
        QTest::newRow("three") << 3 << true << 3;
        QTest::newRow("none") << 0 << true << 0;
        QTest::newRow("hidden") << 3 << false << 0;
        QTest::newRow("beyond the scale") << 500 << true << 9;
    }
    void liveBarsByPixels()
    {
        QFETCH(int, count);
        QFETCH(bool, visible);
        QFETCH(int, liveBars);
        Gauge g(200, 10);
        const QColor bar(10, 20, 30), live(250, 200, 100);
        g.w.setColors(bar, live, live, QColor(0, 0, 0));
        g.w.setLiveTravelVisible(visible);
        g.w.setLiveTravel(count);
        QCOMPARE(g.w.liveTravel(), qMin(count, 9));
        const QImage image = g.w.grab().toImage();
        // Bar i spans y 5 + 20 i .. + 18; sample its middle, away from the handle.
        for (int i = 0; i < 9; ++i) {
            const QColor c = image.pixelColor(g.cx() + 12, 5 + i * 20 + 9);
            if (i < liveBars) {
                // Darkening by (component / 2) / n per bar, never below half the live colour.
                QCOMPARE(c, QColor(250 - i * 12, 200 - i * 10, 100 - i * 5));
            } else {
                QCOMPARE(c, bar);
            }
        }
    }
};

QTEST_MAIN(TestTriggerGauge)
#include "test_trigger_gauge.moc"
