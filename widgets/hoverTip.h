// The hover hint of the device page's tab buttons and of the key-customisation page's function
// buttons: a parentless speech bubble of 230 x 70 above the button, its arrow tip over the
// button's centre, shown without taking the focus. Only the latest hint is kept: the one in tip
// goes away and tip then holds the new one.
#pragma once

#include <QString>

class ArrowWidget;
class QSize;
class QWidget;

// Shows a new hover bubble of `size` around `content`, without taking the activation: from global x
// `left`, `gap` pixels above `anchor` with its arrow down; or, when a toast on screen lies there, as
// far below it with its arrow up (the top arrow takes 10 pixels more). The arrow stands
// `arrowStart` pixels from the bubble's left edge.
ArrowWidget* showHoverBubble(const QWidget* anchor, int left, const QSize& size, int gap, int arrowStart,
                             QWidget* content);

void showHoverTip(ArrowWidget*& tip, QWidget* button, const QString& text);

// The tooltips of `root` and the widgets in it show as the program's hover bubbles (showHoverTip)
// in place of the system's tooltip; each goes when the pointer leaves its widget.
void useTipBubbles(QWidget* root);
