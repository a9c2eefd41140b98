/*
 * Checks where FlowLayout places widgets, how TextMoveWidget moves and paints its text, how far
 * QtCustomShadowEffect draws, and how a button styled by themeStyle::outlinedButton arranges its
 * icon and text. Each test builds its own widgets and shares no members with the others; only the
 * application's layout direction outlives a test's objects, and the button test puts it back. The
 * flow tests hand the layout a rectangle directly and read the geometries back. Where exact
 * marquee positions or pictures count, the timer is set to a day and updatePos() is called by
 * hand, so the result depends on the number of steps and not on time. Text widths and style gaps
 * are measured at run time, so those bounds follow the fonts and style of the machine.
 */
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QtTest>

#include "widgets/FlowLayout.h"
#include "widgets/QtCustomShadowEffect.h"
#include "widgets/TextMoveWidget.h"
#include "widgets/themeStyle.h"

namespace {

using Sizes = QList<QSize>;
using Rects = QList<QRect>;

// Adds one empty widget per size, in order, so that item i of the returned list is the layout's
// i-th widget and can be compared with expected[i]. The fixed size makes minimum and maximum
// equal, which leaves the layout nothing but the position to choose. The host owns the widgets.
QList<QWidget*> fill(QWidget* host, FlowLayout* layout, const Sizes& sizes)
{
    QList<QWidget*> items;
    for (const QSize& s : sizes) {
        auto* w = new QWidget(host);
        w->setFixedSize(s);
        layout->addWidget(w);
        items << w;
    }
    return items;
}

// The position of the text inside the marquee, read from its label child. The label is found by
// type and used unchecked, so the marquee has to hold a QLabel.
int labelX(const TextMoveWidget& marquee)
{
    return marquee.findChild<QLabel*>()->x();
}

// Entry i is the position after i + 1 steps. The marquee keeps its state between calls, so a
// second call goes on where the first one stopped.
QList<int> tick(TextMoveWidget& marquee, int times)
{
    QList<int> xs;
    for (int i = 0; i < times; ++i) {
        marquee.updatePos();
        xs << labelX(marquee);
    }
    return xs;
}

// A marquee whose timer never fires during the test: the ticks are driven by hand.
void makeManual(TextMoveWidget& marquee, int width, int step, TextMoveWidget::MoveStyle style)
{
    // A day is 86,400,000 ms, which still fits an int.
    marquee.setInterval(24 * 3600 * 1000);
    marquee.setFixedSize(width, 30);
    marquee.setStep(step);
    marquee.setMoveStyle(style);
}

// Measures with the marquee's own widget font. The tests that take their bounds from it set no
// other text font, or the measured width and the drawn one could part.
int textWidth(const TextMoveWidget& marquee, const QString& text)
{
    return QFontMetrics(marquee.font()).horizontalAdvance(text);
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data", and finds
// that partner by name: rename the two together.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void flowPositions_data();
    void flowPositions();
    void flowStyleSpacing();
    void flowHeightForWidthMatchesPlacement();

    void marqueeBounce_data();
    void marqueeBounce();
    void marqueeTextAsWideAsWidget();
    void marqueeRunsThrough();
    void marqueeHoverStop();
    void marqueeMovesWhileShown();
    void marqueeKeepsFontAndColour();
    void marqueeShowsItsLookAfterChanges();
    void marqueeShowsWhatLiesUnderIt();

    void shadowEffect();

    void outlinedButtonKeepsIconBesideText_data();
    void outlinedButtonKeepsIconBesideText();
};

// All rows use the gaps that flowPositions() passes: 5 px between widgets, 7 px between rows.
// "height" is what heightForWidth() has to answer for the same width, both margins included.
void TestLayout::flowPositions_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("width");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<Rects>("expected");
    QTest::addColumn<int>("height");

    // At width 130 the first two take 50 + 5 + 60 = 115. The third would start at 120 and end at
    // 160, so it wraps to y = 30 + 7 = 37, below the tallest widget of the first row. The height
    // is 37 + 20 = 57.
    const Sizes four{{50, 20}, {60, 30}, {40, 10}, {70, 20}};
    QTest::newRow("two rows") << 0 << 130 << four
                              << Rects{{0, 0, 50, 20}, {55, 0, 60, 30}, {0, 37, 40, 10}, {45, 37, 70, 20}}
                              << 57;
    // The margin counts on every side: rows start at x = 4, the second one at y = 4 + 30 + 7 = 41,
    // and the height is 41 + 20 + 4 = 65.
    QTest::newRow("margin 4") << 4 << 130 << four
                              << Rects{{4, 4, 50, 20}, {59, 4, 60, 30}, {4, 41, 40, 10}, {49, 41, 70, 20}}
                              << 65;
    QTest::newRow("wide enough for one row")
        << 0 << 400 << four << Rects{{0, 0, 50, 20}, {55, 0, 60, 30}, {120, 0, 40, 10}, {165, 0, 70, 20}}
        << 30;
    // A widget wider than the layout keeps its size, and as the first in its row it does not wrap:
    // no empty row appears above it. The next one goes to y = 20 + 7 = 27.
    QTest::newRow("too wide first") << 0 << 100 << Sizes{{150, 20}, {30, 20}}
                                    << Rects{{0, 0, 150, 20}, {0, 27, 30, 20}} << 47;
    // The wide widget gets a row to itself: 20 + 7 = 27 above it, and 27 + 25 + 7 = 59 for the one
    // after it.
    QTest::newRow("too wide in the middle") << 0 << 100 << Sizes{{30, 20}, {150, 25}, {30, 20}}
                                            << Rects{{0, 0, 30, 20}, {0, 27, 150, 25}, {0, 59, 30, 20}} << 79;
}

void TestLayout::flowPositions()
{
    QFETCH(int, margin);
    QFETCH(int, width);
    QFETCH(Sizes, sizes);
    QFETCH(Rects, expected);
    QFETCH(int, height);

    QWidget host;
    auto* layout = new FlowLayout(&host, margin, 5, 7);
    // The constructor has to install the layout on its parent; no setLayout() is called here.
    QCOMPARE(host.layout(), layout);
    const QList<QWidget*> items = fill(&host, layout, sizes);

    // Placing the items directly needs neither a shown window nor an event loop. The 500 px of
    // height are more than any row of the table uses.
    layout->setGeometry(QRect(0, 0, width, 500));
    for (int i = 0; i < items.size(); ++i) QCOMPARE(items[i]->geometry(), expected[i]);
    QCOMPARE(layout->heightForWidth(width), height);
}

void TestLayout::flowStyleSpacing()
{
    QWidget host;
    auto* styled = new FlowLayout(&host, 0, -1, -1);
    const QList<QWidget*> items = fill(&host, styled, Sizes{{40, 20}, {40, 20}, {40, 20}});
    // Under a parent widget a spacing of -1 is the widget style's layout spacing.
    const int hGap = host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host);
    const int vGap = host.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &host);
    // With a gap of 0 the positions below could not tell the style's gap from none, and a style
    // may answer -1 for these metrics.
    QVERIFY(hGap > 0 && vGap > 0);
    QCOMPARE(styled->horizontalGap(), hGap);
    QCOMPARE(styled->verticalGap(), vGap);
    // One pixel more than two widgets and their gap need, so the second stays in the first row and
    // the third has to wrap.
    styled->setGeometry(QRect(0, 0, 80 + hGap + 1, 500));
    QCOMPARE(items[1]->pos(), QPoint(40 + hGap, 0));
    QCOMPARE(items[2]->pos(), QPoint(0, 20 + vGap));

    // A spacing of 0 is a real value, not a request for the style's: the widgets touch. Two take
    // 80 of the 100 px, a third would need 120 and goes to y = 20.
    QWidget tight;
    auto* touching = new FlowLayout(&tight, 0, 0, 0);
    const QList<QWidget*> flush = fill(&tight, touching, Sizes{{40, 20}, {40, 20}, {40, 20}});
    touching->setGeometry(QRect(0, 0, 100, 500));
    QCOMPARE(flush[1]->pos(), QPoint(40, 0));
    QCOMPARE(flush[2]->pos(), QPoint(0, 20));
}

void TestLayout::flowHeightForWidthMatchesPlacement()
{
    QWidget host;
    auto* layout = new FlowLayout(&host, 3, 4, 6);
    const QList<QWidget*> items = fill(
        &host, layout, Sizes{{31, 18}, {57, 22}, {12, 40}, {80, 18}, {45, 25}, {66, 30}, {20, 20}, {90, 12}});
    QVERIFY(layout->hasHeightForWidth());

    // After each placement the height is asked for another width (110 after 60, 60 after 400), so
    // a query that moved the widgets would show in their geometry. The narrowest width, 60, also
    // leaves several widgets wider than their row.
    for (int width : {60, 97, 120, 150, 211, 400}) {
        layout->setGeometry(QRect(0, 0, width, 1000));
        QList<QRect> placed;
        int bottom = 0;
        for (QWidget* w : items) {
            placed << w->geometry();
            // QRect::bottom() is the last row inside the rectangle, y + height - 1, so the edge
            // below it is one more.
            bottom = qMax(bottom, w->geometry().bottom() + 1);
        }
        // heightForWidth moves nothing.
        const int h = layout->heightForWidth(width == 400 ? 60 : width + 50);
        Q_UNUSED(h)
        for (int i = 0; i < items.size(); ++i) QCOMPARE(items[i]->geometry(), placed[i]);
        // The lowest edge plus the bottom margin of 3. The placement and the height query have to
        // agree, or a parent layout would reserve too much or too little room.
        QCOMPARE(layout->heightForWidth(width), bottom + 3);
    }
}

void TestLayout::marqueeBounce_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("longText");
    // A long text turns at 10, which steps of 2 reach exactly, while steps of 3 and 7 jump over it
    // to 12 and 14.
    for (int step : {2, 3, 7}) {
        QTest::addRow("long text, step %d", step) << step << true;
        QTest::addRow("short text, step %d", step) << step << false;
    }
}

void TestLayout::marqueeBounce()
{
    QFETCH(int, step);
    QFETCH(bool, longText);

    TextMoveWidget marquee;
    makeManual(marquee, 200, step, TextMoveWidget::MoveStyle_LeftAndRight);
    QString text = QStringLiteral("Keyboard");
    while (longText && textWidth(marquee, text) <= 300) text += QStringLiteral(" Keyboard");
    marquee.setText(text);
    QCOMPARE(labelX(marquee), 0);
    // The finished text is measured, since the loop above may have made it longer.
    const int tw = textWidth(marquee, text);

    // Even at a step of 2 this is 4000 px of travel, enough for both ends to be reached.
    const QList<int> xs = tick(marquee, 2000);
    // The text turns when it reaches or passes either bound, whatever the step.
    const int low = longText ? 200 - tw - 10 : 0;
    // A long text moves between 10 px inside the left edge and 10 px inside the right one: 310 px
    // wide in a 200 px widget, it runs from 10 down to 200 - 310 - 10 = -120. A short one stays
    // between the two edges.
    const int high = longText ? 10 : 200 - tw;
    const int minX = *std::min_element(xs.begin(), xs.end());
    const int maxX = *std::max_element(xs.begin(), xs.end());
    // The text has to reach the bound and may pass it by less than two steps, as it turns only
    // after the step that got there.
    QVERIFY2(minX <= low && minX > low - 2 * step,
             qPrintable(QStringLiteral("min %1 low %2").arg(minX).arg(low)));
    QVERIFY2(maxX >= high && maxX <= high + 2 * step,
             qPrintable(QStringLiteral("max %1 high %2").arg(maxX).arg(high)));

    // From 0 in steps of 3: 9 is still short of 10, 12 is past it, and the next step goes back.
    if (longText && step == 3) QCOMPARE(xs.mid(0, 6), (QList<int>{3, 6, 9, 12, 9, 6}));
}

// With no room to spare both bounds are 0, so each step reaches one of them: 2 is past the upper
// bound and 0 is at the lower. The text has to swing by one step and neither stick nor drift away.
// The inner parentheses keep the list's commas from splitting the macro's arguments.
void TestLayout::marqueeTextAsWideAsWidget()
{
    TextMoveWidget marquee;
    const QString text = QStringLiteral("Firmware");
    makeManual(marquee, textWidth(marquee, text), 2, TextMoveWidget::MoveStyle_LeftAndRight);
    marquee.setText(text);
    QCOMPARE(tick(marquee, 6), (QList<int>{2, 0, 2, 0, 2, 0}));
}

void TestLayout::marqueeRunsThrough()
{
    const QString text = QStringLiteral("If the firmware is being updated, do not unplug the device!");

    TextMoveWidget rightToLeft;
    makeManual(rightToLeft, 200, 4, TextMoveWidget::MoveStyle_RightToLeft);
    rightToLeft.setText(text);
    const int tw = textWidth(rightToLeft, text);
    // The text starts at the right edge, 200, and each step takes 4 off.
    QCOMPARE(tick(rightToLeft, 3), (QList<int>{196, 192, 188}));
    // It leaves completely on the left, then comes back in from the right edge.
    QList<int> xs = tick(rightToLeft, (200 + tw) / 4 + 5);
    const int wrap = xs.indexOf(196);
    QVERIFY(wrap > 0);
    // With a text 400 px wide, -400 is not yet past the edge; -404 is, and the step after it
    // starts over from 200 and shows 196. The position before the last one outside must therefore
    // still be at or right of -tw.
    QVERIFY(xs[wrap - 1] < -tw);
    QVERIFY(xs[wrap - 2] >= -tw);

    TextMoveWidget leftToRight;
    makeManual(leftToRight, 200, 5, TextMoveWidget::MoveStyle_LeftToRight);
    leftToRight.setText(text);
    // In this direction the start lies one label width left of the widget, so the text comes in
    // from outside.
    const int start = -leftToRight.findChild<QLabel*>()->width();
    QVERIFY(start < 0);
    QCOMPARE(tick(leftToRight, 2), (QList<int>{start + 5, start + 10}));
    xs = tick(leftToRight, (200 - start) / 5 + 5);
    const int restart = xs.indexOf(-textWidth(leftToRight, text) + 5);
    QVERIFY(restart > 0);
    // The mirror of the run above: it has to be past the right edge before it starts again at
    // minus its width, plus the first step of 5.
    QVERIFY(xs[restart - 1] > 200);

    // Any other style stands still.
    leftToRight.setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(3));
    // Read after the switch of style, so only the steps that follow are judged.
    const int x = labelX(leftToRight);
    QCOMPARE(tick(leftToRight, 3), (QList<int>{x, x, x}));
}

// The marquee's timer runs while the widget is shown, whether its text fits or not (a text that
// fits bounces inside the widget), and stops while it is hidden.
void TestLayout::marqueeMovesWhileShown()
{
    QWidget window;
    auto* marquee = new TextMoveWidget(&window);
    marquee->setFixedSize(200, 30);
    const QString longText = QStringLiteral("If the firmware is being updated, do not unplug the device!");
    marquee->setText(longText);
    QVERIFY(!marquee->isMoving());  // not shown yet
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(marquee->isMoving());
    window.hide();
    QVERIFY(!marquee->isMoving());
    window.show();
    QVERIFY(marquee->isMoving());

    // A change of text while shown must not stop the timer, even though this one fits.
    marquee->setText(QStringLiteral("abc"));
    QVERIFY(marquee->isMoving());
    const int x = labelX(*marquee);
    QTRY_VERIFY(labelX(*marquee) != x);  // a text that fits moves too
    // Before, the parent window was hidden; here it is the marquee itself, inside a window that
    // stays open.
    marquee->hide();
    QVERIFY(!marquee->isMoving());
    marquee->show();
    QVERIFY(marquee->isMoving());
}

// Font and colour are set one after the other (in either order) and both show.
void TestLayout::marqueeKeepsFontAndColour()
{
    // Both orders are tried because a setter that rebuilt the look from its own value alone would
    // drop what the other had set.
    for (bool colourFirst : {false, true}) {
        QWidget window;
        auto* marquee = new TextMoveWidget(&window);
        marquee->setFixedSize(400, 40);
        if (colourFirst) marquee->setForeground(QColor(255, 50, 0));
        marquee->setTextFont(QStringLiteral("DejaVu Sans"), 14);
        if (!colourFirst) marquee->setForeground(QColor(255, 50, 0));
        marquee->setText(QStringLiteral("Keep it plugged in"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* label = marquee->findChild<QLabel*>();
        // Style sheet rules reach a widget's font and palette when it is polished, so this comes
        // before they are read.
        label->ensurePolished();
        QCOMPARE(label->font().pointSize(), 14);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 50, 0));
    }
}

// The moving text is drawn once and then only moved: what it shows is still what a plain label with
// the same text, font and colour shows, after each change of text, colour or font (a hover underline).
void TestLayout::marqueeShowsItsLookAfterChanges()
{
    QWidget window;
    auto* marquee = new TextMoveWidget(&window);
    marquee->setFixedSize(400, 40);
    marquee->setInterval(24 * 3600 * 1000);
    marquee->setMouseHoverStop(true);
    marquee->setTextFont(QStringLiteral("DejaVu Sans"), 12);
    marquee->setForeground(QColor(255, 50, 0));
    marquee->setText(QStringLiteral("Keep it plugged in"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* label = marquee->findChild<QLabel*>();

    // Builds a fresh label from the moving label's present style sheet, font, alignment, text and
    // size, so the wanted picture follows every change made below. Both pictures are converted to
    // one format so that they compare pixel by pixel.
    const auto plainLook = [label] {
        QLabel plain;
        plain.setStyleSheet(label->styleSheet());
        plain.setFont(label->font());
        plain.setAlignment(label->alignment());
        plain.setText(label->text());
        plain.resize(label->size());
        return plain.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto look = [label] {
        return label->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // Steps first, then compares. A difference marks the test as failed but leaves only this
    // lambda, so the later changes are still tried.
    const auto checkLook = [&](const char* after) {
        marquee->updatePos();  // a step draws the picture the marquee moves
        const QImage shown = look();
        const QImage wanted = plainLook();
        if (shown != wanted) QFAIL(qPrintable(QStringLiteral("stale text after %1").arg(after)));
    };

    checkLook("showing");
    for (int i = 0; i < 5; ++i) marquee->updatePos();
    checkLook("moving");
    marquee->setForeground(QColor(0, 80, 255));
    checkLook("a colour change");
    marquee->setText(QStringLiteral("Do not unplug the keyboard while it updates"));
    checkLook("a text change");
    // The event is sent by hand, so the test does not depend on where the real pointer is. The
    // underline comes only because hover stop was switched on above.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(marquee, &enter);
    QVERIFY(label->font().underline());
    checkLook("the hover underline");
    marquee->setTextFont(QStringLiteral("DejaVu Sans"), 16);
    checkLook("a font change");
}

// The marquee keeps a picture of what lies under it, so that a step repaints the marquee alone: the
// picture follows a change of the colours under it and a move of the marquee in its window.
void TestLayout::marqueeShowsWhatLiesUnderIt()
{
    QWidget window;
    window.resize(300, 120);
    auto* frame = new QFrame(&window);
    frame->setObjectName(QStringLiteral("under"));
    frame->setGeometry(0, 0, 300, 120);
    // The selector names the frame, so its child, the marquee, does not take the background too.
    frame->setStyleSheet(QStringLiteral("QFrame#under{background-color: rgb(30, 40, 60);}"));
    auto* marquee = new TextMoveWidget(frame);
    marquee->setGeometry(10, 10, 200, 30);
    marquee->setInterval(24 * 3600 * 1000);
    // An alpha of 1 out of 255 tints what lies below by about one level at most, which the
    // tolerance of 2 in near() covers.
    marquee->setBackground(QColor(0, 0, 0, 1));
    marquee->setText(QStringLiteral("abc"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The marquee's bottom right corner: no text there, what lies under it shows.
    const auto under = [&] {
        marquee->updatePos();
        const QPoint corner = marquee->mapTo(&window, QPoint(marquee->width() - 2, marquee->height() - 2));
        return window.grab().toImage().pixelColor(corner);
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
               qAbs(a.blue() - b.blue()) <= 2;
    };
    QVERIFY(near(under(), QColor(30, 40, 60)));
    // With this attribute Qt does not paint what is below before the marquee paints, so the colour
    // just seen has to come from the marquee's own drawing.
    QVERIFY(marquee->testAttribute(Qt::WA_OpaquePaintEvent));

    frame->setStyleSheet(QStringLiteral("QFrame#under{background-color: rgb(200, 210, 220);}"));
    QVERIFY2(near(under(), QColor(200, 210, 220)), qPrintable(under().name()));

    // Moved onto a part of the window of another colour.
    auto* band = new QWidget(frame);
    band->setStyleSheet(QStringLiteral("background-color: rgb(0, 120, 0);"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setGeometry(0, 60, 300, 60);
    // A child added to a window that is already shown stays hidden until it is shown itself. It
    // also lands on top of its siblings, so lower() then puts it beneath the marquee.
    band->show();
    band->lower();
    // The band covers y from 60 to 119. The corner looked at is now at y = 70 + 28 = 98, well
    // inside it.
    marquee->move(10, 70);
    QVERIFY2(near(under(), QColor(0, 120, 0)), qPrintable(under().name()));
}

void TestLayout::marqueeHoverStop()
{
    TextMoveWidget marquee;
    makeManual(marquee, 200, 2, TextMoveWidget::MoveStyle_RightToLeft);
    marquee.setText(QStringLiteral("abc"));
    QLabel* label = marquee.findChild<QLabel*>();
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    // Without the switch, hovering changes nothing.
    QCoreApplication::sendEvent(&marquee, &enter);
    QCOMPARE(tick(marquee, 1), QList<int>{198});
    QVERIFY(!label->font().underline());
    QCoreApplication::sendEvent(&marquee, &leave);

    marquee.setMouseHoverStop(true);
    QCoreApplication::sendEvent(&marquee, &enter);
    // Three steps leave the text at 198: hovering holds it where it is and does not send it back
    // to the start.
    QCOMPARE(tick(marquee, 3), (QList<int>{198, 198, 198}));
    QVERIFY(label->font().underline());
    QCOMPARE(marquee.cursor().shape(), Qt::PointingHandCursor);

    QCoreApplication::sendEvent(&marquee, &leave);
    // The text goes on from 198, one step of 2, so the stop lost no position.
    QCOMPARE(tick(marquee, 1), QList<int>{196});
    QVERIFY(!label->font().underline());
    QCOMPARE(marquee.cursor().shape(), Qt::ArrowCursor);
}

void TestLayout::shadowEffect()
{
    QtCustomShadowEffect probe;
    // The effect needs 14 px on each side of its source: 10 + 2 * 14 = 38.
    QCOMPARE(probe.boundingRectFor(QRectF(0, 0, 10, 10)), QRectF(-14, -14, 38, 38));

    auto render = [](qreal distance, qreal blur) {
        QWidget host;
        host.resize(100, 100);
        auto* box = new QWidget(&host);
        box->setGeometry(30, 30, 40, 40);
        box->setAutoFillBackground(true);
        QPalette p = box->palette();
        p.setColor(QPalette::Window, QColor(255, 0, 0));
        box->setPalette(p);
        auto* effect = new QtCustomShadowEffect(box);
        effect->setDistance(distance);
        effect->setBlurRadius(blur);
        // The box takes over the effect and deletes it with itself.
        box->setGraphicsEffect(effect);
        host.show();
        QImage img(host.size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        // Only the children are drawn, not the host's own background, so a pixel stays transparent
        // unless the box or its shadow reached it.
        host.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img;
    };

    const QImage shadowed = render(4, 10);
    QCOMPARE(QColor(shadowed.pixel(50, 50)), QColor(255, 0, 0));  // the source, unchanged
    // The box covers 30 to 69 both ways, so each of these points is 3 px outside one of its sides.
    // The low red value shows a dark shadow there and not a smear of the red box.
    for (const QPoint& p : {QPoint(27, 50), QPoint(72, 50), QPoint(50, 27), QPoint(50, 72)}) {
        QVERIFY(qAlpha(shadowed.pixel(p)) > 0);  // shadow all round it
        QVERIFY(qRed(shadowed.pixel(p)) < 10);
    }
    QCOMPARE(qAlpha(shadowed.pixel(2, 2)), 0);  // nothing far away

    // With neither distance nor blur only the source is drawn.
    const QImage plain = render(0, 0);
    for (const QPoint& p : {QPoint(27, 50), QPoint(72, 50), QPoint(50, 27), QPoint(50, 72)})
        QCOMPARE(qAlpha(plain.pixel(p)), 0);
}

// The device pages' outlined buttons with an icon and a text, in both directions: the text stands
// beside the icon (after it in reading order), not against the button's far edge.
void TestLayout::outlinedButtonKeepsIconBesideText_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("text");
    QTest::newRow("left to right") << Qt::LeftToRight << QStringLiteral("Reset");
    QTest::newRow("right to left") << Qt::RightToLeft << QString::fromUtf8("\u0625\u0639\u0627\u062f\u0629");
    // Latin letters in a right-to-left program: the order of icon and text has to follow the
    // layout direction and not the script of the text.
    QTest::newRow("right to left, Latin text") << Qt::RightToLeft << QStringLiteral("Reset");
}

void TestLayout::outlinedButtonKeepsIconBesideText()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, text);

    themeColorInfo theme;
    theme.DeviceBorderColor = QStringLiteral("0,0,255");
    theme.DeviceRightBgColor = QStringLiteral("255,255,255");
    theme.TextDefaultColor = QStringLiteral("0,0,0");
    theme.TextCheckedColor = QStringLiteral("0,255,0");
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    // The program turns the whole application around for a right-to-left language.
    QGuiApplication::setLayoutDirection(direction);
    // The direction belongs to the whole application, and a failed check returns early: the guard
    // puts it back on every way out, so later tests are not mirrored.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QPushButton button(QIcon(icon), text);
    button.setFixedSize(240, 34);
    button.setStyleSheet(themeStyle::outlinedButton(theme));
    const QImage img = button.grab().toImage();

    // The icon's columns, and the text's (dark pixels inside the frame).
    int iconLeft = img.width(), iconRight = -1, textLeft = img.width(), textRight = -1;
    // Leaves out 4 px on each side, so that the button's frame is not counted.
    for (int x = 4; x < img.width() - 4; ++x) {
        for (int y = 4; y < img.height() - 4; ++y) {
            const QRgb px = img.pixel(x, y);
            // Pure red is the icon and dark pixels are the text. The white background fits neither
            // test, nor do the pale edge pixels of the letters.
            if (qRed(px) > 200 && qGreen(px) < 60 && qBlue(px) < 60) {
                iconLeft = qMin(iconLeft, x);
                iconRight = qMax(iconRight, x);
            } else if (qRed(px) < 120 && qGreen(px) < 120 && qBlue(px) < 120) {
                textLeft = qMin(textLeft, x);
                textRight = qMax(textRight, x);
            }
        }
    }
    // The right ends start at -1, so this fails if no pixel of the icon or of the text was found,
    // before the gap is worked out from unset ends.
    QVERIFY(iconRight >= 0 && textRight >= 0);
    // The distance between the facing edges: from left to right the text follows the icon, from
    // right to left it stands on the icon's left. Overlapping or in the wrong order they give a
    // gap of 0 or less; pushed to the far edge, the text gives one far above 12.
    const int gap = direction == Qt::RightToLeft ? iconLeft - textRight : textLeft - iconRight;
    QVERIFY2(gap > 0 && gap < 12, qPrintable(QStringLiteral("icon %1..%2, text %3..%4")
                                                 .arg(iconLeft)
                                                 .arg(iconRight)
                                                 .arg(textLeft)
                                                 .arg(textRight)));
    // The pair stands in the middle.
    const int pairCentre = (qMin(iconLeft, textLeft) + qMax(iconRight, textRight)) / 2;
    // The middle of the 240 px button is 120, so the pair's centre may lie between 113 and 127.
    QVERIFY(qAbs(pairCentre - img.width() / 2) < 8);
}

// The include below brings in the moc code, which is needed here because a class with Q_OBJECT is
// defined in a .cpp file.
QTEST_MAIN(TestLayout)
#include "test_layout.moc"
