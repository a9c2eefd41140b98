#include "widgets/bubblePlacement.h"

#include <QtGlobal>

namespace bubblePlacement {

namespace {
// The start of a span of `length` moved into [low, high) as little as possible; a span longer
// than the room starts at `low`.
int fitSpan(int start, int length, int low, int high)
{
    if (start + length > high) start = high - length;
    return qMax(start, low);
}

int otherSide(int arrowDirection)
{
    return arrowDirection == 0 ? 1 : 0;
}
}  // namespace

int arrowDirection(side where)
{
    return where == side::below ? 0 : 1;
}

side sideOf(int arrowDirection)
{
    return arrowDirection == 0 ? side::below : side::above;
}

QMargins contentMargins(int arrowDirection)
{
    return QMargins(kBorder, arrowDirection == 0 ? kBorder + kArrowHeight : kBorder, kBorder, kBorder);
}

int windowHeight(int bodyHeight, int arrowDirection)
{
    const QMargins m = contentMargins(arrowDirection);
    return bodyHeight + m.top() + m.bottom();
}

placement fit(const QSize& size, const QPoint& wanted, int arrowStart, const QRect& area)
{
    const int x = fitSpan(wanted.x(), size.width(), area.left(), area.left() + area.width());
    const int y = fitSpan(wanted.y(), size.height(), area.top(), area.top() + area.height());
    const int firstStart = kBorder + kCornerRadius;
    const int lastStart = qMax(firstStart, size.width() - kBorder - kCornerRadius - kArrowWidth);
    const int start = qBound(firstStart, arrowStart - (x - wanted.x()), lastStart);
    return {QPoint(x, y), start};
}

placement beside(const request& wanted)
{
    const QRect& control = wanted.control;
    const int preferred = arrowDirection(wanted.preferred);
    // The tip's distance from the control's edge on the preferred side (negative: inside it).
    const int gap = wanted.preferred == side::above ? control.top() - wanted.tip.y()
                                                    : wanted.tip.y() - (control.top() + control.height());
    const int left = wanted.tip.x() - kArrowTip - wanted.arrowStart;
    const auto rectOn = [&](int direction) {
        const int height = windowHeight(wanted.bodyHeight, direction);
        // The bottom arrow's tip is the window's bottom edge; the top arrow's lies a border inside.
        const int top =
            direction == 0 ? control.top() + control.height() + gap - kBorder : control.top() - gap - height;
        return QRect(left, top, wanted.width, height);
    };
    const auto inArea = [&](const QRect& r) {
        return r.top() >= wanted.area.top() &&
               r.top() + r.height() <= wanted.area.top() + wanted.area.height();
    };
    const auto free = [&](const QRect& r) { return inArea(r) && !(wanted.taken && wanted.taken(r)); };

    int direction = preferred;
    if (!free(rectOn(preferred))) {
        const int other = otherSide(preferred);
        if (free(rectOn(other)) || (!inArea(rectOn(preferred)) && inArea(rectOn(other)))) {
            direction = other;
        } else if (!inArea(rectOn(preferred))) {
            // Fits on neither side: the side with more room, kept inside the area.
            const int above = control.top() - wanted.area.top();
            const int below = wanted.area.top() + wanted.area.height() - (control.top() + control.height());
            direction = below > above ? 0 : 1;
        }
    }
    const QRect chosen = rectOn(direction);
    placement place = fit(chosen.size(), chosen.topLeft(), wanted.arrowStart, wanted.area);
    place.where = sideOf(direction);
    return place;
}

}  // namespace bubblePlacement
