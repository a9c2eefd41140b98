// Where a bubble (ArrowWidget) stands on the screen: the place its owner wants for it, moved as far
// as needed to lie wholly inside the screen's available area, with its arrow moved back along its
// edge by the same amount so that it keeps pointing at the same spot while the body allows it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace bubblePlacement {

struct placement {
    QPoint topLeft;
    int arrowStart;  // the arrow's offset along its edge (ArrowWidget::setStartPos)
};

// `size`: the bubble's size; `wanted`: the top-left corner its owner chose; `arrowStart`: the
// arrow's offset there; `area`: the screen's available area. A bubble larger than the area keeps
// its top-left corner inside it. The arrow stays on the straight part of the body's edge.
placement fit(const QSize& size, const QPoint& wanted, int arrowStart, const QRect& area);

}  // namespace bubblePlacement
