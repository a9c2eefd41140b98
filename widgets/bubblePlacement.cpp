#include "widgets/bubblePlacement.h"

#include <QtGlobal>

namespace bubblePlacement {

namespace {
// The bubble's layout (see ArrowWidget): the body lies this far inside the window, its corners are
// rounded with this radius, and the arrow is this wide.
constexpr int kBorder = 15;
constexpr int kCornerRadius = 5;
constexpr int kArrowWidth = 15;

// The start of a span of `length` moved into [low, high) as little as possible; a span longer
// than the room starts at `low`.
int fitSpan(int start, int length, int low, int high)
{
    if (start + length > high) start = high - length;
    return qMax(start, low);
}
}  // namespace

placement fit(const QSize& size, const QPoint& wanted, int arrowStart, const QRect& area)
{
    const int x = fitSpan(wanted.x(), size.width(), area.left(), area.left() + area.width());
    const int y = fitSpan(wanted.y(), size.height(), area.top(), area.top() + area.height());
    const int firstStart = kBorder + kCornerRadius;
    const int lastStart = qMax(firstStart, size.width() - kBorder - kCornerRadius - kArrowWidth);
    const int start = qBound(firstStart, arrowStart - (x - wanted.x()), lastStart);
    return {QPoint(x, y), start};
}

}  // namespace bubblePlacement
