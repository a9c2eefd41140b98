// The hover hint of the device page's tab buttons and of the key-customisation page's function
// buttons: a parentless speech bubble of 230 x 70 above the button, its arrow tip over the
// button's centre, shown without taking the focus. Only the latest hint is kept: the one in tip
// goes away and tip then holds the new one.
#pragma once

#include <QRect>
#include <QString>

class ArrowWidget;
class QWidget;

// Where a hover bubble of `size` stands: from global x `left`, `gap` pixels above `anchor` with its
// arrow down; or, when a toast on screen lies there, as far below it with its arrow up (the top
// arrow takes 10 pixels more). `below` tells which.
struct hoverTipPlace {
    QRect rect;
    bool below = false;
};
hoverTipPlace placeHoverTip(const QWidget* anchor, int left, const QSize& size, int gap);

void showHoverTip(ArrowWidget*& tip, QWidget* button, const QString& text);
