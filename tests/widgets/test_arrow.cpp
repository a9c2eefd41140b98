/*
 * Checks a bubble window with an arrow, and the arithmetic that places it on the screen. The look
 * is tested by painting the bubble into an image and probing single pixels. The placement is
 * tested as plain tables of rectangles, without a window, and then once with a real bubble that
 * turns its arrow over. The last tests send deactivation, mouse clicks and application state
 * changes, and count the signal the bubble emits when it hides by itself.
 */
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "app/DDataManager.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/bubblePlacement.h"

namespace {

// Recognises the red of 220, 20, 20 that the painting tests set, so a test has to set that colour
// before it uses this. The limits leave some room for smoothing, while faint edge pixels and
// unpainted ones fail on alpha.
bool isBubble(QRgb px)
{
    return qAlpha(px) > 200 && qRed(px) > 180 && qGreen(px) < 60 && qBlue(px) < 60;
}

// Gives an image as large as the widget, so the bubble needs its size first. The shadow effect
// stays switched off on the bubble afterwards.
QImage renderBubble(ArrowWidget& w)
{
    // The bubble's own painting, without the drop shadow around it.
    w.graphicsEffect()->setEnabled(false);
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // With DrawChildren alone the window's own background is left out, so pixels the bubble does
    // not paint stay transparent.
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Shows the bubble and lets the event that showed it finish, as the event loop would.
void showSettled(QWidget& w)
{
    w.show();
    QCoreApplication::processEvents();
}

// Opens a bubble from its own mouse press, as the key pages do when their field takes focus.
class Opener : public QWidget {
public:
    // Must be set before the first click, since the press handler uses it directly.
    ArrowWidget* bubble = nullptr;

protected:
    // The bubble is shown while the press is still being delivered. This is the case in which it
    // could mistake its own opening click for a click outside.
    void mousePressEvent(QMouseEvent*) override { bubble->show(); }
};

}  // namespace

// A slot ending in _data fills the table for the slot of the same name and is not run as a test of
// its own; the other one then runs once per row.
class TestArrow : public QObject {
    Q_OBJECT

private slots:
    void windowKindAndPopupFlag();
    void contentMarginsByDirection_data();
    void contentMarginsByDirection();
    void paintedGeometry_data();
    void paintedGeometry();
    void defaultColourComesFromTheme();
    void placementKeepsTheBubbleOnScreen_data();
    void placementKeepsTheBubbleOnScreen();
    void besideItsControl_data();
    void besideItsControl();
    void turnsOverWhereThereIsNoRoom();
    void deactivationHidesOnce();
    void clickOutsideHidesOnce();
    void clickInsideOrOpeningClickKeepsIt();
    void leavingTheApplicationHides();
};

void TestArrow::windowKindAndPopupFlag()
{
    ArrowWidget bubble(1);
    QCOMPARE(bubble.windowType(), Qt::ToolTip);
    QVERIFY(bubble.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(bubble.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));

    // The owner's flag: false at start, never touched by the bubble itself.
    QCOMPARE(bubble.isPopupOpen(), false);
    bubble.setPopupOpen(true);
    showSettled(bubble);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QVERIFY(!bubble.isVisible());
    // Hiding leaves the flag as it was, so whoever set it has to clear it too. Code that reads it
    // must not take it for the bubble's visibility.
    QCOMPARE(bubble.isPopupOpen(), true);
    bubble.setPopupOpen(false);
    QCOMPARE(bubble.isPopupOpen(), false);
}

void TestArrow::contentMarginsByDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("top");
    // An arrow on top takes 10 pixels between the 15-pixel border and the body, so the content
    // starts at 25. An arrow at the bottom lies inside the lower border and leaves the margins as
    // they are without an arrow.
    QTest::newRow("arrow on top") << 0 << 25;
    QTest::newRow("arrow at the bottom") << 1 << 15;
    QTest::newRow("no arrow") << 2 << 15;
}

void TestArrow::contentMarginsByDirection()
{
    QFETCH(int, direction);
    QFETCH(int, top);

    ArrowWidget bubble(direction);
    bubble.setSize(230, 70);
    auto* tip = new DToolTipExplain;
    tip->setText(QStringLiteral("Keyboard/Ambient"));
    bubble.setCenterWidget(tip);
    QCOMPARE(bubble.layout()->contentsMargins(), QMargins(15, top, 15, 15));
    QCOMPARE(bubble.layout()->spacing(), 0);
    QCOMPARE(tip->findChild<QLabel*>()->text(), QStringLiteral("Keyboard/Ambient"));

    // Applies the layout at once, so the geometry can be read without showing the window.
    bubble.layout()->activate();
    // The width is 230 - 15 - 15 = 200. The height is 70 - 25 - 15 = 30 with the arrow on top and
    // 40 otherwise.
    QCOMPARE(tip->geometry(), QRect(15, top, 200, 70 - top - 15));
}

void TestArrow::paintedGeometry_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("startX");
    QTest::addColumn<QRect>("body");
    QTest::addColumn<QList<QPoint>>("arrowIn");   // points of the arrow, outside the body
    QTest::addColumn<QList<QPoint>>("arrowOut");  // points beside the arrow, outside the body

    // The arrow is 15 wide and starts at 30, so its middle is at 37. It hangs below the body,
    // which ends at 55, and is still there at 66.
    QTest::newRow("tab hint: bottom arrow")
        << 1 << QSize(230, 70) << 30 << QRect(15, 15, 200, 40) << QList<QPoint>{{37, 58}, {37, 66}}
        << QList<QPoint>{{60, 66}, {20, 66}, {37, 10}};
    QTest::newRow("top arrow") << 0 << QSize(230, 70) << 50 << QRect(15, 25, 200, 30)
                               << QList<QPoint>{{57, 20}, {57, 23}}
                               << QList<QPoint>{{57, 12}, {100, 20}, {57, 60}};
    // Same bubble with the start moved from 50 to 100: the middle goes from 57 to 107, and the old
    // place must be empty.
    QTest::newRow("top arrow moved along") << 0 << QSize(230, 70) << 100 << QRect(15, 25, 200, 30)
                                           << QList<QPoint>{{107, 20}} << QList<QPoint>{{57, 20}};
    // Direction 5 stands for a value that is neither 0 nor 1. It paints no arrow and puts the body
    // where the margins without an arrow have it.
    QTest::newRow("no arrow") << 5 << QSize(230, 70) << 50 << QRect(15, 15, 200, 40) << QList<QPoint>{}
                              << QList<QPoint>{{57, 10}, {57, 60}};
}

void TestArrow::paintedGeometry()
{
    QFETCH(int, direction);
    QFETCH(QSize, size);
    QFETCH(int, startX);
    QFETCH(QRect, body);
    QFETCH(QList<QPoint>, arrowIn);
    QFETCH(QList<QPoint>, arrowOut);

    ArrowWidget bubble(direction);
    bubble.setSize(size.width(), size.height());
    bubble.setStartPos(startX);
    bubble.setBackgroundColor(220, 20, 20);
    const QImage img = renderBubble(bubble);

    // The body fills its rectangle (away from the rounded corners) and nothing beside it.
    const QRect inner = body.adjusted(3, 3, -3, -3);
    // Three pixels in from the edges is enough to clear the 5-pixel corners: such a point is about
    // 2.8 from the corner's centre, well inside the curve.
    for (const QPoint& p :
         {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight(), inner.center()})
        QVERIFY2(isBubble(img.pixel(p)), qPrintable(QStringLiteral("body at %1,%2").arg(p.x()).arg(p.y())));
    // Two pixels outside the body lies in the border kept for the shadow. This check relies on
    // renderBubble having switched the shadow off.
    for (const QPoint& p :
         {QPoint(body.left() - 2, body.center().y()), QPoint(body.right() + 2, body.center().y())})
        QVERIFY2(!isBubble(img.pixel(p)),
                 qPrintable(QStringLiteral("beside at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : arrowIn)
        QVERIFY2(isBubble(img.pixel(p)), qPrintable(QStringLiteral("arrow at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : arrowOut)
        QVERIFY2(!isBubble(img.pixel(p)),
                 qPrintable(QStringLiteral("not arrow at %1,%2").arg(p.x()).arg(p.y())));
}

void TestArrow::defaultColourComesFromTheme()
{
    // The theme gives its colour as numbers separated by commas. The first three are used and a
    // fourth, if there is one, is left aside.
    const QStringList parts = DDataManager::instance()->getThemeColorInfo().AllBgColor.split(',');
    QVERIFY(parts.size() >= 3);
    const QColor expected(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());

    ArrowWidget bubble(1);
    bubble.setSize(230, 70);
    const QImage img = renderBubble(bubble);
    // This point lies in the middle of the body, away from edges and arrow. Building a QColor from
    // a QRgb ignores alpha, so the comparison covers red, green and blue.
    QCOMPARE(QColor(img.pixel(100, 35)), expected);
}

// The on-screen keyboard's popup (1050 x 345, arrow at 350) by its owner's window standing at each
// edge of a 1920 x 1080 screen, and beyond.
void TestArrow::placementKeepsTheBubbleOnScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("arrowStart");

    const QSize popup(1050, 345);
    const QRect screen(0, 0, 1920, 1080);
    QTest::newRow("room on every side") << popup << screen << QPoint(400, 300) << QPoint(400, 300) << 350;
    // The window may start at 1920 - 1050 = 870 at most, so it moves left by 60. The arrow moves
    // right by the same 60, from 350 to 410, and keeps pointing at the same spot.
    QTest::newRow("window at the right edge")
        << popup << screen << QPoint(930, 440) << QPoint(870, 440) << 410;
    QTest::newRow("window at the left edge") << popup << screen << QPoint(-200, 300) << QPoint(0, 300) << 150;
    QTest::newRow("window at the top edge") << popup << screen << QPoint(400, -100) << QPoint(400, 0) << 350;
    // Moving up to 1080 - 345 = 735 leaves the arrow at 350, because it shifts with sideways moves
    // alone.
    QTest::newRow("window at the bottom edge")
        << popup << screen << QPoint(400, 900) << QPoint(400, 735) << 350;
    QTest::newRow("bottom right corner") << popup << screen << QPoint(1000, 900) << QPoint(870, 735) << 480;
    // The arrow stays on the straight part of the edge (15 border, 5 corner, 15 arrow).
    QTest::newRow("far past the left edge") << popup << screen << QPoint(-400, 300) << QPoint(0, 300) << 20;
    // Moved left by 830, the arrow would have to start at 1180. The limit is 1050 - 15 - 5 - 15 =
    // 1015; at the other end it is 15 + 5 = 20.
    QTest::newRow("far past the right edge")
        << popup << screen << QPoint(1700, 300) << QPoint(870, 300) << 1015;
    // The area need not start at zero: the right limit is 1920 + 1920 - 1050 = 2790 and the top is
    // 30. The move of 210 puts the arrow at 560.
    QTest::newRow("second screen under a top panel")
        << popup << QRect(1920, 30, 1920, 1050) << QPoint(3000, 10) << QPoint(2790, 30) << 560;
    // A bubble that does not fit is pinned to the area's top left corner and runs over on the
    // right and at the bottom. The arrow still follows the move of 100.
    QTest::newRow("larger than the screen")
        << popup << QRect(0, 0, 1024, 300) << QPoint(100, 100) << QPoint(0, 0) << 450;
}

void TestArrow::placementKeepsTheBubbleOnScreen()
{
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, topLeft);
    QFETCH(int, arrowStart);

    const bubblePlacement::placement place = bubblePlacement::fit(size, wanted, 350, area);
    QCOMPARE(place.topLeft, topLeft);
    QCOMPARE(place.arrowStart, arrowStart);
    // A popup larger than the area cannot lie inside it, so the containment check is skipped for
    // that row.
    if (size.width() <= area.width() && size.height() <= area.height())
        QVERIFY(area.contains(QRect(place.topLeft, size)));
}

// A hint of 230 x 70 (a body of 40) with its arrow at 30, asked to stand above a 60 x 30 control
// with its tip 4 pixels above it, or below it with its tip 4 pixels below, on a 1920 x 1080 screen.
void TestArrow::besideItsControl_data()
{
    using bubblePlacement::side;
    QTest::addColumn<int>("preferred");
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("toast");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("arrowStart");

    const int above = int(side::above);
    const int below = int(side::below);
    const QRect screen(0, 0, 1920, 1080);
    const QRect middle(500, 500, 60, 30);
    const QRect none;
    // The control's middle is at 530 and the arrow's middle is 30 + 7 = 37 into the bubble, so the
    // left edge is 493. The tip at 496 is the lower edge of a window of 70, which gives a top of
    // 426.
    QTest::newRow("room above") << above << middle << screen << none << QPoint(493, 426) << above << 30;
    // With the arrow on top the tip lies 15 below the window's upper edge. The tip is asked for at
    // 534, so the window starts at 519.
    QTest::newRow("room below") << below << middle << screen << none << QPoint(493, 519) << below << 30;
    // Turned over: the tip as far below the control as it was asked above it; 10 pixels taller.
    QTest::newRow("control at the screen's top")
        << above << QRect(500, 20, 60, 30) << screen << none << QPoint(493, 39) << below << 30;
    // Below, the window would start at 1059 and need 80, past the screen's end at 1080. Above, it
    // starts at 1040 - 4 - 70 = 966.
    QTest::newRow("control at the screen's bottom")
        << below << QRect(500, 1040, 60, 30) << screen << none << QPoint(493, 966) << above << 30;
    // Above would give 60 - 4 - 70 = -14, which is outside an area starting at 30, so the bubble
    // goes below: 90 + 4 - 15 = 79.
    QTest::newRow("under a top panel") << above << QRect(500, 60, 60, 30) << QRect(0, 30, 1920, 1050) << none
                                       << QPoint(493, 79) << below << 30;
    QTest::newRow("a toast above") << above << middle << screen << QRect(400, 400, 300, 60)
                                   << QPoint(493, 519) << below << 30;
    // With both sides covered there is nothing to gain by turning over, so the preferred side is
    // kept.
    QTest::newRow("toasts on both sides")
        << above << middle << screen << QRect(0, 0, 1920, 1080) << QPoint(493, 426) << above << 30;
    // Leaving the screen is worse than covering a toast.
    QTest::newRow("a toast below, no room above")
        << above << QRect(500, 20, 60, 30) << screen << QRect(400, 40, 300, 200) << QPoint(493, 39) << below
        << 30;
    // Room on neither side: the side with more, kept inside the screen.
    QTest::newRow("no room either side")
        << above << QRect(500, 40, 60, 30) << QRect(0, 0, 1920, 100) << none << QPoint(493, 0) << above << 30;
    // There are 20 pixels above the control and 50 below it, so below wins. The window of 80 would
    // start at 39 and end at 119, so it is pulled up to 100 - 80 = 20.
    QTest::newRow("no room either side, more below")
        << above << QRect(500, 20, 60, 30) << QRect(0, 0, 1920, 100) << none << QPoint(493, 20) << below
        << 30;
    // Turned over in the screen's corner: moved in, the arrow back along its edge as far as it goes.
    QTest::newRow("top right corner")
        << above << QRect(1890, 20, 30, 30) << screen << none << QPoint(1690, 39) << below << 195;
}

void TestArrow::besideItsControl()
{
    QFETCH(int, preferred);
    QFETCH(QRect, control);
    QFETCH(QRect, area);
    QFETCH(QRect, toast);
    QFETCH(QPoint, topLeft);
    QFETCH(int, where);
    QFETCH(int, arrowStart);

    bubblePlacement::request wanted;
    wanted.width = 230;
    wanted.bodyHeight = 40;
    wanted.arrowStart = 30;
    wanted.preferred = bubblePlacement::side(preferred);
    wanted.control = control;
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so 1 is added to
    // reach the true lower edge before the gap of 4.
    const int tipY =
        wanted.preferred == bubblePlacement::side::above ? control.top() - 4 : control.bottom() + 1 + 4;
    // For the same reason center() of a control 60 wide from 500 gives 529, and adding 1 gives the
    // middle, 530.
    wanted.tip = QPoint(control.center().x() + 1, tipY);
    wanted.area = area;
    // Without a toast the callback is left unset, so the placement must also work when nobody
    // tells it what is taken.
    if (!toast.isNull()) wanted.taken = [toast](const QRect& r) { return r.intersects(toast); };

    const bubblePlacement::placement place = bubblePlacement::beside(wanted);
    QCOMPARE(place.topLeft, topLeft);
    QCOMPARE(int(place.where), where);
    QCOMPARE(place.arrowStart, arrowStart);
    // The height depends on the side that was chosen: a body of 40 needs 80 with the arrow on top
    // and 70 with it at the bottom.
    const QRect bubble(place.topLeft, QSize(230, bubblePlacement::windowHeight(
                                                     40, bubblePlacement::arrowDirection(place.where))));
    if (bubble.height() <= area.height()) QVERIFY(area.contains(bubble));
}

// The bubble itself turns its arrow over, keeping its body, and back once there is room again.
void TestArrow::turnsOverWhereThereIsNoRoom()
{
    ArrowWidget bubble(1);
    bubble.setSize(230, 70);
    bubble.setStartPos(30);
    auto* tip = new DToolTipExplain;
    bubble.setCenterWidget(tip);
    bubble.setBackgroundColor(220, 20, 20);
    QWidget control;
    const QRect area = control.screen()->availableGeometry();

    // The control stands at the very top of the usable screen, so there is no room above it.
    // Positions are taken relative to the available area, which leaves out panels and need not
    // start at 0, 0.
    control.setGeometry(area.left() + 100, area.top(), 60, 30);
    bubble.placeBeside(&control, control.mapToGlobal(QPoint(30, -4)));
    // The tip was asked for 4 above the control and is now 4 below it, at 30 + 4 from the area's
    // top; the window begins 15 higher. The 93 is 100 + 30 - 37. The height grows from 70 to 80 so
    // the body keeps its 40.
    QCOMPARE(bubble.geometry(), QRect(area.left() + 93, area.top() + 30 + 4 - 15, 230, 80));
    QCOMPARE(bubble.layout()->contentsMargins(), QMargins(15, 25, 15, 15));
    QImage img = renderBubble(bubble);
    // At x 37 the arrow fills the strip between the border at 15 and the body at 25. Row 76 lies
    // in the lower border of the taller window.
    QVERIFY(isBubble(img.pixel(37, 20)));   // the arrow on the top edge
    QVERIFY(!isBubble(img.pixel(37, 76)));  // none at the bottom

    control.move(area.left() + 100, area.top() + 300);
    bubble.placeBeside(&control, control.mapToGlobal(QPoint(30, -4)));
    // With 300 pixels above the control the first direction is used again. This shows that the
    // turned state is not kept from the call before.
    QCOMPARE(bubble.geometry(), QRect(area.left() + 93, area.top() + 300 - 4 - 70, 230, 70));
    QCOMPARE(bubble.layout()->contentsMargins(), QMargins(15, 15, 15, 15));
    img = renderBubble(bubble);
    QVERIFY(isBubble(img.pixel(37, 66)));
    QVERIFY(!isBubble(img.pixel(37, 10)));
}

void TestArrow::deactivationHidesOnce()
{
    ArrowWidget bubble(1);
    bubble.setSize(230, 70);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    showSettled(bubble);

    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QVERIFY(!bubble.isVisible());
    QCOMPARE(hidden.count(), 1);
    // The bubble is hidden already, so a second deactivation must not report again.
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QCOMPARE(hidden.count(), 1);

    // Hidden by its owner: later deactivation is not reported as the bubble hiding itself.
    showSettled(bubble);
    // The spy counts the times the bubble closes by itself. A hide() from outside adds nothing,
    // and neither does the deactivation that follows it.
    bubble.hide();
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QCOMPARE(hidden.count(), 1);
}

void TestArrow::clickOutsideHidesOnce()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    ArrowWidget bubble(1, &page);
    bubble.setSize(230, 70);
    // Puts the bubble beyond the page of 400 x 300, so the click at 20, 20 falls on the page and
    // not on the bubble.
    bubble.move(page.mapToGlobal(QPoint(500, 500)));
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    showSettled(bubble);

    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!bubble.isVisible());
    QCOMPARE(hidden.count(), 1);
    // With the bubble gone, neither another click nor a deactivation may be reported.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 20));
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QCOMPARE(hidden.count(), 1);
}

void TestArrow::clickInsideOrOpeningClickKeepsIt()
{
    Opener page;
    page.resize(400, 300);
    page.show();
    ArrowWidget bubble(1);
    page.bubble = &bubble;
    bubble.setSize(230, 70);
    auto* content = new QLabel(QStringLiteral("content"));
    bubble.setCenterWidget(content);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);

    // The press that opens the bubble is not a click outside it.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 20));
    // Runs whatever the opening click left in the queue, so a hide that came a little late would
    // show up in the next check.
    QCoreApplication::processEvents();
    QVERIFY(bubble.isVisible());

    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(2, 2));
    // The point 3, 3 lies outside the painted body but still belongs to the bubble's window, so it
    // counts as a click inside.
    QTest::mouseClick(&bubble, Qt::LeftButton, {}, QPoint(3, 3));  // the shadow border
    QVERIFY(bubble.isVisible());
    QCOMPARE(hidden.count(), 0);
}

void TestArrow::leavingTheApplicationHides()
{
    ArrowWidget bubble(0);
    bubble.setSize(230, 70);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    showSettled(bubble);

    // Emitted by hand, since a test cannot make the system switch applications. Becoming active
    // must leave the bubble open; the change to inactive closes it.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(bubble.isVisible());
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!bubble.isVisible());
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    // The second change to inactive finds the bubble hidden and adds no report.
    QCOMPARE(hidden.count(), 1);
}

// The moc output follows the class for the same reason as in other single-file Qt tests: its
// Q_OBJECT class has no header of its own.
QTEST_MAIN(TestArrow)
#include "test_arrow.moc"
