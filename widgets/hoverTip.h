// The hover hint of the device page's tab buttons and of the key-customisation page's function
// buttons: a parentless speech bubble of 230 x 70 above the button, its arrow tip over the
// button's centre, shown without taking the focus. Only the latest hint is kept: the one in tip
// goes away and tip then holds the new one.
#pragma once

#include <QString>

class ArrowWidget;
class QPoint;
class QSize;
class QWidget;

// Shows a new hover bubble of `size` around `content`, without taking the activation, its arrow
// `arrowStart` pixels from its left edge and its tip at the global point `tip` above `anchor`
// (below it where there is no room above or a toast stands there; ArrowWidget::placeBeside).
ArrowWidget* showHoverBubble(const QWidget* anchor, const QPoint& tip, const QSize& size, int arrowStart,
                             QWidget* content);

void showHoverTip(ArrowWidget*& tip, QWidget* button, const QString& text);

// The tooltips of `root` and the widgets in it show as the program's hover bubbles (showHoverTip)
// in place of the system's tooltip; each goes when the pointer leaves its widget.
void useTipBubbles(QWidget* root);
