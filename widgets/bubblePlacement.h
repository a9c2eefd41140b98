// A bubble's (ArrowWidget's) geometry and where it stands on the screen. The window holds a rounded
// body with room around it for the drop shadow, and an arrow on its top or bottom edge whose tip
// points at the control the bubble belongs to. A bubble stands on its own side of that control (the
// arrow at the bottom: above it; the arrow on top: below it) where it fits on the screen, else on the
// other side, and it is moved along as far as needed to stay on the screen, its arrow moved back
// along its edge so that it keeps pointing at the same spot while the body allows it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

namespace bubblePlacement {

// Room left around the body for the drop shadow.
constexpr int kBorder = 15;
// The arrow on the top edge takes this much more room above the body; the one on the bottom edge
// lies in the border below it.
constexpr int kArrowHeight = 10;
constexpr int kArrowWidth = 15;
// The tip lies this far right of the arrow's start (ArrowWidget::setStartPos).
constexpr int kArrowTip = 7;
constexpr int kCornerRadius = 5;

// Where a bubble stands from its control: above it with the arrow on the bottom edge (direction 1),
// or below it with the arrow on the top edge (direction 0).
enum class side { above, below };

// The arrow direction of ArrowWidget for a side, and back (a bubble without an arrow counts as
// standing above).
int arrowDirection(side where);
side sideOf(int arrowDirection);

// The margins of the bubble's content, and the window's height for a body of `bodyHeight`.
QMargins contentMargins(int arrowDirection);
int windowHeight(int bodyHeight, int arrowDirection);

struct placement {
    QPoint topLeft;
    int arrowStart;  // the arrow's offset along its edge (ArrowWidget::setStartPos)
    side where = side::above;
};

// `size`: the bubble's size; `wanted`: the top-left corner its owner chose; `arrowStart`: the
// arrow's offset there; `area`: the screen's available area. A bubble larger than the area keeps
// its top-left corner inside it. The arrow stays on the straight part of the body's edge.
placement fit(const QSize& size, const QPoint& wanted, int arrowStart, const QRect& area);

// What is asked of a bubble beside a control, all in global coordinates.
struct request {
    int width = 0;
    int bodyHeight = 0;
    int arrowStart = 0;  // the arrow's offset along the edge where the tip stands at `tip`
    side preferred = side::above;
    QRect control;
    // The arrow's tip on the preferred side; on the other side the tip keeps its distance from the
    // control's other edge.
    QPoint tip;
    QRect area;  // the screen's available area
    // Whether a place is taken by something the bubble must not cover (a toast); may be empty.
    std::function<bool(const QRect&)> taken;
};

// The preferred side where the bubble fits there, is within the area and covers nothing taken;
// else the other side where it fits there; else the side with more room. Then kept inside the area
// as `fit` does.
placement beside(const request& wanted);

}  // namespace bubblePlacement
