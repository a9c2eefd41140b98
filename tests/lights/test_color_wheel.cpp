// The colour wheel headless: where a press picks and where it turns the ring, the ring scale,
// the order of its signals, and the colour read from its own drawing where the screen cannot be
// read.
#include <QtTest>

#include <QCursor>

#include "ui/mainwidget/devicePage/lights/SVColorArea.h"

namespace {

// Every signal of the wheel, in the order it came, as "name(args)".
struct Recorder : QObject {
    // Passing this recorder as the connection context makes Qt drop the connections when it is
    // destroyed, so the lambdas cannot write to a dead log. It hears only what is emitted after it
    // is built, so the place where a test creates it decides what the log starts with.
    explicit Recorder(SVColorArea* w)
    {
        connect(w, &SVColorArea::sigMouseIsPress, this,
                [this](bool p) { log << QString("press(%1)").arg(p ? "true" : "false"); });
        connect(w, &SVColorArea::svChangedSignal, this,
                [this](int h, int s, int v) { log << QString("sv(%1,%2,%3)").arg(h).arg(s).arg(v); });
        connect(w, &SVColorArea::sigGetRGB, this, [this](int, int, int) { log << "rgb"; });
        connect(w, &SVColorArea::sigGetHexRGB, this, [this](const QString& hex) {
            log << "hex";
            lastHex = hex;
        });
        connect(w, &SVColorArea::sigMoveingStatus, this,
                [this](int v, int d) { log << QString("ring(%1,%2)").arg(v).arg(d); });
    }
    QStringList log;
    QString lastHex;
};

// A wheel that is on screen before the test body goes on; the events left over from showing it are
// handled here, not in the middle of a test.
struct ShownWheel {
    ShownWheel()
    {
        wheel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wheel));
        QCoreApplication::processEvents();
    }
    // Paints now, so that the signals of a repaint come at a known point.
    void paint()
    {
        wheel.repaint();
        QCoreApplication::processEvents();
    }
    SVColorArea wheel;
};

}  // namespace

// QtTest runs each slot once, or once per row where a slot of the same name ending in _data
// exists. Every test builds its own ShownWheel, so no ring position carries over.
class TestColorWheel : public QObject {
    Q_OBJECT
private slots:
    void discOrRing_data();
    void discOrRing();
    void pressInDiscSignals();
    void ringPositions_data();
    void ringPositions();
    void dragAfterDiscPressKeepsKnob();
    void ringDragCrossesDisc();
    void hexText();
    void hiddenDuringPressReleases();
};

void TestColorWheel::discOrRing_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("picks");
    QTest::newRow("distance 40 exactly") << QPoint(100, 60) << false;
    QTest::newRow("distance 40 diagonal") << QPoint(84, 92) << false;
    // From the centre (60, 60), dx 35 and dy 19 give sqrt(1586), about 39.8; cut to 39 it is below
    // the limit of 40 and picks. On the row above, 24 and 32 give exactly 40, which belongs to the
    // ring.
    QTest::newRow("distance 39.8 truncates to 39") << QPoint(95, 79) << true;
    QTest::newRow("centre") << QPoint(60, 60) << true;
    QTest::newRow("corner") << QPoint(2, 2) << false;
}

void TestColorWheel::discOrRing()
{
    QFETCH(QPoint, at);
    QFETCH(bool, picks);
    ShownWheel s;
    QSignalSpy rgb(&s.wheel, &SVColorArea::sigGetRGB);
    QTest::mousePress(&s.wheel, Qt::LeftButton, {}, at);
    QCOMPARE(rgb.count(), picks ? 1 : 0);
    // The ring rows lie away from the top, where the ring value is near 0, so a nonzero value
    // shows that the press turned the ring.
    QCOMPARE(s.wheel.ringValue() != 0, !picks);
    QTest::mouseRelease(&s.wheel, Qt::LeftButton, {}, at);
}

void TestColorWheel::pressInDiscSignals()
{
    ShownWheel s;
    // Painting before the recorder exists keeps the signals of the first repaint out of the log.
    s.paint();
    Recorder r(&s.wheel);
    QSignalSpy rgb(&s.wheel, &SVColorArea::sigGetRGB);
    QTest::mousePress(&s.wheel, Qt::LeftButton, {}, QPoint(60, 60));
    s.paint();
    QTest::mouseRelease(&s.wheel, Qt::LeftButton, {}, QPoint(60, 60));
    // The press itself reports the position and then the colour; ring(0,0) comes from the repaint,
    // with the ring still at its start, and the release comes last.
    QCOMPARE(r.log, (QStringList{"press(true)", "sv(0,60,195)", "rgb", "hex", "ring(0,0)", "press(false)"}));
    // The centre of the disc is near white.
    const QColor c(rgb.at(0).at(0).toInt(), rgb.at(0).at(1).toInt(), rgb.at(0).at(2).toInt());
    QVERIFY2(c.red() > 230 && c.green() > 230 && c.blue() > 230, qPrintable(c.name()));
}

// The ring is measured about (59, 59), one pixel off the disc centre, counterclockwise from the
// top with 100 units to a full turn. The degrees give the same angle as a negative number.
void TestColorWheel::ringPositions_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("degrees");
    QTest::newRow("below") << QPoint(59, 105) << 50 << -180;
    QTest::newRow("right") << QPoint(105, 59) << 75 << -270;
    QTest::newRow("left") << QPoint(14, 59) << 25 << -90;
    // dx and dy are both -30, so the angle is 45 degrees: 45 / 360 * 100 = 12.5, reported as 12.
    QTest::newRow("12.5 truncated") << QPoint(29, 29) << 12 << -45;
    // One pixel right of the centre line is about 358.8 degrees or 99.7 units, cut to 358 and 99.
    // The mirror point on the next row gives about 1.2 degrees and 0.3 units, cut to 1 and 0.
    QTest::newRow("just right of the top") << QPoint(60, 10) << 99 << -358;
    QTest::newRow("just left of the top") << QPoint(58, 10) << 0 << -1;
}

void TestColorWheel::ringPositions()
{
    QFETCH(QPoint, at);
    QFETCH(int, value);
    QFETCH(int, degrees);
    ShownWheel s;
    QTest::mousePress(&s.wheel, Qt::LeftButton, {}, at);
    // Created after the press, so the first entry in the log is the ring signal of the repaint.
    Recorder r(&s.wheel);
    s.paint();
    QCOMPARE(r.log.value(0), QString("ring(%1,%2)").arg(value).arg(degrees));
    QTest::mouseRelease(&s.wheel, Qt::LeftButton, {}, at);
}

void TestColorWheel::dragAfterDiscPressKeepsKnob()
{
    ShownWheel s;
    QTest::mousePress(&s.wheel, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(&s.wheel, QPoint(105, 59));
    // The same point gives 75 when it is pressed directly; a drag that began in the disc must
    // leave the ring alone.
    QCOMPARE(s.wheel.ringValue(), 0.0);
    QTest::mouseRelease(&s.wheel, Qt::LeftButton, {}, QPoint(105, 59));
}

void TestColorWheel::ringDragCrossesDisc()
{
    ShownWheel s;
    QSignalSpy rgb(&s.wheel, &SVColorArea::sigGetRGB);
    QTest::mousePress(&s.wheel, Qt::LeftButton, {}, QPoint(59, 105));
    // Built by hand so that the move carries the left button as held; the button argument is
    // NoButton because no button changes during a move.
    QMouseEvent move(QEvent::MouseMove, QPointF(14, 59), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.wheel, &move);
    QCOMPARE(s.wheel.ringValue(), 25.0);
    QMouseEvent outside(QEvent::MouseMove, QPointF(200, 59), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.wheel, &outside);
    // The point is far outside the ring, but only its angle counts: straight right is 75.
    QCOMPARE(s.wheel.ringValue(), 75.0);
    QCOMPARE(rgb.count(), 0);
    QTest::mouseRelease(&s.wheel, Qt::LeftButton, {}, QPoint(200, 59));
}

void TestColorWheel::hexText()
{
    ShownWheel s;
    Recorder r(&s.wheel);
    // The knob (at the top, ring 0) is painted in its start colour (255, 49, 53).
    QCursor::setPos(s.wheel.mapToGlobal(QPoint(58, 10)));
    s.wheel.print2();
    // Two upper-case hex digits per channel: 255 is FF, 49 is 31, 53 is 35.
    QCOMPARE(r.lastHex, QString("#FF3135"));
    // Nothing readable outside the wheel: white.
    QCursor::setPos(s.wheel.mapToGlobal(QPoint(300, 300)));
    s.wheel.print2();
    QCOMPARE(r.lastHex, QString("#FFFFFF"));
}

void TestColorWheel::hiddenDuringPressReleases()
{
    ShownWheel s;
    QSignalSpy press(&s.wheel, &SVColorArea::sigMouseIsPress);
    QTest::mousePress(&s.wheel, Qt::LeftButton, {}, QPoint(59, 105));
    s.wheel.hide();
    // One signal for the press and one for the hide, which has to stand in for the release that
    // never reaches the wheel.
    QCOMPARE(press.count(), 2);
    QCOMPARE(press.at(1).at(0).toBool(), false);
    // Shown and hidden again without a press: nothing owed.
    s.wheel.show();
    s.wheel.hide();
    QCOMPARE(press.count(), 2);
}

// A widget needs a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestColorWheel)
#include "test_color_wheel.moc"
