/*
 * Tests two sliders: one that snaps to evenly spaced ticks and reports the tick's index, and a
 * QSlider that takes a press only near its handle and keeps wheel events to itself. For the first,
 * a spy catches the reported index, and takeLast reads and clears it so that the next check starts
 * empty. For the second, a parent widget counts what reaches it. Size, margin and step count are
 * set before the position, because the ticks are derived from them.
 */
#include <QImage>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "widgets/MySlider.h"
#include "widgets/sliderCustomWidget.h"

namespace {

void pressAt(QWidget* w, int x)
{
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(x, w->height() / 2));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(x, w->height() / 2));
}

void dragTo(QWidget* w, int x)
{
    // The left button is given as held, not as the button that changed, as in a real drag. No
    // press is sent first, so the slider has to act on the move alone.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, w->height() / 2), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// Takes the last index reported by the slider and clears the spy.
int takeLast(QSignalSpy& spy)
{
    // No tick has a negative index, so -100 stands for no report and makes the comparison fail.
    if (spy.isEmpty()) return -100;
    const int last = spy.last().at(0).toInt();
    spy.clear();
    return last;
}

// Counts the events a MySlider sends to its parent.
class SliderOwner : public QWidget {
public:
    int handlePresses = 0;
    int wheels = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User + 1) ++handlePresses;
        // The event must be passed on: QWidget::event is what calls wheelEvent below, so without
        // it wheels would stay 0 whatever the slider did.
        return QWidget::event(e);
    }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
};

}  // namespace

class TestSliders : public QObject {
    Q_OBJECT

private slots:
    void ticksAndGroove_data();
    void ticksAndGroove();
    void pressSnapsOrStepsOnce();
    void dragReportsEveryTickWindow();
    void zeroStepsIgnored();
    void setCurrentPositionDoesNotEmit();

    void mySliderGrabsOnlyNearHandle_data();
    void mySliderGrabsOnlyNearHandle();
    void mySliderSwallowsWheel();
};

void TestSliders::ticksAndGroove_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("ticks");
    // Ticks are margin + i * ((width - 2 * margin) / steps) in whole pixels: (130 - 20) / 5 = 22
    // gives 10, 32, 54 and so on, and (140 - 12) / 5 = 25 ends at 6 + 5 * 25 = 131.
    QTest::addColumn<int>("grooveEnd");
    QTest::newRow("130, margin 10, 5 steps")
        << QSize(130, 30) << 10 << 5 << QList<int>{10, 32, 54, 76, 98, 120} << 120;
    // 128 is not a multiple of 5: the groove stops at the last tick, not at 134.
    QTest::newRow("lighting page: 140, margin 6, 5 steps")
        << QSize(140, 40) << 6 << 5 << QList<int>{6, 31, 56, 81, 106, 131} << 131;
    QTest::newRow("trigger page style: 200, margin 10, 3 steps")
        << QSize(200, 30) << 10 << 3 << QList<int>{10, 70, 130, 190} << 190;
}

void TestSliders::ticksAndGroove()
{
    QFETCH(QSize, size);
    QFETCH(int, margin);
    QFETCH(int, steps);
    QFETCH(QList<int>, ticks);
    QFETCH(int, grooveEnd);

    sliderCustomWidget slider;
    slider.setWidgetSize(size.width(), size.height());
    slider.setMargin(margin);
    slider.setStepCount(steps);
    slider.setCurrentPosition(0);
    slider.show();
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);

    // Each tick catches presses up to 4 pixels either side.
    for (int i = 0; i < ticks.size(); ++i) {
        pressAt(&slider, ticks[i] + 4);
        QCOMPARE(takeLast(spy), i);
        pressAt(&slider, ticks[i] - 4);
        QCOMPARE(takeLast(spy), i);
    }

    // setCurrentPosition puts the handle on the same ticks.
    for (int i = 0; i < ticks.size(); ++i) {
        slider.setCurrentPosition(i);
        QImage img(slider.size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        slider.setLineColor(Qt::transparent);
        slider.setTickColor(Qt::transparent);
        slider.setHandleColor(QColor(0, 0, 255));
        slider.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY2(qBlue(img.pixel(ticks[i], size.height() / 2 - 1)) > 200, qPrintable(QString::number(i)));
    }

    // The groove (3 pixels wide, square cap) ends at grooveEnd.
    slider.setLineColor(QColor(255, 0, 0));
    slider.setHandleColor(Qt::transparent);
    QImage img(slider.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    slider.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    const int lineY = size.height() / 2;
    QVERIFY(qRed(img.pixel(grooveEnd, lineY)) > 200);
    // The square cap reaches 1.5 pixels past each end, so two pixels on must be empty. In the
    // 140-pixel row this is x = 133, which a groove running to 134 would have painted.
    QCOMPARE(qAlpha(img.pixel(grooveEnd + 2, lineY)), 0);
    QCOMPARE(qAlpha(img.pixel(margin - 3, lineY)), 0);
}

void TestSliders::pressSnapsOrStepsOnce()
{
    sliderCustomWidget slider;  // 130 x 30, margin 10: ticks 10, 32, 54, 76, 98, 120
    slider.setWidgetSize(130, 30);
    slider.setMargin(10);
    slider.setStepCount(5);
    // Each press below starts from where the last one left the handle: the index goes 0, 1, 2, 1,
    // 2, 5 and then stays.
    slider.setCurrentPosition(0);
    slider.show();
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);

    pressAt(&slider, 37);  // exactly 5 from tick 32: not a snap, one step right
    QCOMPARE(spy.count(), 1);
    QCOMPARE(takeLast(spy), 1);
    pressAt(&slider, 129);  // far right: still one step only
    QCOMPARE(spy.count(), 1);
    QCOMPARE(takeLast(spy), 2);
    pressAt(&slider, 0);  // far left: one step back
    QCOMPARE(takeLast(spy), 1);
    pressAt(&slider, 120 - 5);  // 5 from the last tick, right of the handle
    QCOMPARE(takeLast(spy), 2);
    pressAt(&slider, 124);  // snap from afar
    QCOMPARE(takeLast(spy), 5);
    pressAt(&slider, 129);  // right of the last tick and not near it: nowhere to go
    QCOMPARE(spy.count(), 0);
}

void TestSliders::dragReportsEveryTickWindow()
{
    sliderCustomWidget slider;
    slider.setWidgetSize(130, 30);
    slider.setMargin(10);
    slider.setStepCount(5);
    slider.setCurrentPosition(0);
    slider.show();
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);

    QList<int> passed;
    for (int x = 0; x <= 130; ++x) {
        dragTo(&slider, x);
        for (const QList<QVariant>& args : qAsConst(spy)) {
            const int i = args.at(0).toInt();
            // A tick's window is several pixels wide and can report at each of them, so repeats in
            // a row are folded into one; a jump back or a skipped tick would still show in the
            // list.
            if (passed.isEmpty() || passed.last() != i) passed << i;
        }
        spy.clear();
    }
    QCOMPARE(passed, (QList<int>{0, 1, 2, 3, 4, 5}));

    // Moving within the window of the tick the handle is on reports it again.
    dragTo(&slider, 118);
    dragTo(&slider, 121);
    QCOMPARE(spy.count(), 2);
    // 109 is 11 pixels from both 98 and 120; unlike a press, a drag between ticks does not step.
    dragTo(&slider, 109);  // between ticks: nothing
    QCOMPARE(spy.count(), 2);
}

void TestSliders::zeroStepsIgnored()
{
    sliderCustomWidget slider;
    slider.setWidgetSize(130, 30);
    slider.setMargin(10);
    slider.setStepCount(5);
    // The step count divides the groove length, so 0 must be refused and the 5 kept; tick 98 = 10
    // + 4 * 22 then still reports 4.
    slider.setStepCount(0);
    slider.show();
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    pressAt(&slider, 98);
    QCOMPARE(takeLast(spy), 4);
    slider.setCurrentPosition(2);  // still divides by 5 steps
    pressAt(&slider, 60);          // 6 right of tick 54, where the handle sits: one step right
    QCOMPARE(takeLast(spy), 3);
}

void TestSliders::setCurrentPositionDoesNotEmit()
{
    sliderCustomWidget slider;
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    slider.setWidgetSize(140, 40);
    slider.setMargin(6);
    slider.setStepCount(5);
    slider.setCurrentPosition(3);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(slider.size(), QSize(140, 40));
}

void TestSliders::mySliderGrabsOnlyNearHandle_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("x");
    // Both ends count: with margins 10 and 5, a handle at 50 takes presses from 40 to 55.
    QTest::addColumn<bool>("taken");
    // width 200, maximum 40, value 10: the handle is taken at 200 / 40 * 10 = 50.
    QTest::newRow("39 dropped") << 40 << 10 << 5 << 39 << false;
    QTest::newRow("40 taken") << 40 << 10 << 5 << 40 << true;
    QTest::newRow("50 taken") << 40 << 10 << 5 << 50 << true;
    QTest::newRow("55 taken") << 40 << 10 << 5 << 55 << true;
    QTest::newRow("56 dropped") << 40 << 10 << 5 << 56 << false;
    QTest::newRow("far right dropped") << 40 << 10 << 5 << 190 << false;
    QTest::newRow("margins 0: 50 taken") << 40 << 0 << 0 << 50 << true;
    QTest::newRow("margins 0: 51 dropped") << 40 << 0 << 0 << 51 << false;
    // Integer division: 200 / 30 = 6, so the handle is taken at 60, not 66.
    QTest::newRow("maximum 30: 70 dropped") << 30 << 10 << 5 << 70 << false;
    // At 60 the right limit is 65. With a handle at 66 it would be 71, and the 70 of the row above
    // would be taken.
    QTest::newRow("maximum 30: 65 taken") << 30 << 10 << 5 << 65 << true;
    // A maximum of 0 cannot be divided by; the handle is then taken at 0, so 5 is the last x
    // within the right margin.
    QTest::newRow("maximum 0: 5 taken") << 0 << 10 << 5 << 5 << true;
    QTest::newRow("maximum 0: 6 dropped") << 0 << 10 << 5 << 6 << false;
}

void TestSliders::mySliderGrabsOnlyNearHandle()
{
    QFETCH(int, maximum);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, x);
    QFETCH(bool, taken);

    SliderOwner owner;
    owner.resize(300, 60);
    auto* slider = new MySlider(&owner);
    slider->setOrientation(Qt::Horizontal);
    slider->setGeometry(0, 0, 200, 30);
    slider->setRange(0, maximum);
    slider->setValue(qMin(10, maximum));
    slider->setPageStep(5);
    // Rows with 10 and 5 leave the setter out, so they check the default margins.
    if (left != 10 || right != 5) slider->setGrabMargins(left, right);
    owner.show();
    const int before = slider->value();
    QSignalSpy pressed(slider, &QSlider::sliderPressed);

    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(x, 15));
    QCOMPARE(owner.handlePresses, taken ? 1 : 0);
    // A page step of 5 set off by a press on the groove would show here as 5 or 15.
    QCOMPARE(slider->value(), before);
    if (!taken) QCOMPARE(pressed.count(), 0);
}

void TestSliders::mySliderSwallowsWheel()
{
    SliderOwner owner;
    owner.resize(300, 60);
    auto* slider = new MySlider(&owner);
    slider->setOrientation(Qt::Horizontal);
    slider->setGeometry(0, 0, 200, 30);
    slider->setRange(0, 40);
    slider->setValue(10);
    owner.show();
    QSignalSpy changed(slider, &QSlider::valueChanged);

    for (int delta : {120, -120, 480}) {
        QWheelEvent wheel(QPointF(50, 15), slider->mapToGlobal(QPoint(50, 15)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Qt passes a wheel event that a widget ignores on to its parent, so owner.wheels stays 0
        // only if the slider accepts it.
        QCoreApplication::sendEvent(slider, &wheel);
    }
    QCOMPARE(slider->value(), 10);
    // One notch up and one down would cancel out in the final value; the signal count catches
    // them.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(owner.wheels, 0);
}

QTEST_MAIN(TestSliders)
#include "test_sliders.moc"
