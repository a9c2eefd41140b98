// The hover hint of the device page's tab buttons and of the key-customisation page's function
// buttons: a parentless speech bubble of 230 x 70 above the button, its arrow tip over the
// button's centre, shown without taking the focus. Only the latest hint is kept: the one in tip
// goes away and tip then holds the new one.
#pragma once

#include <QString>

class ArrowWidget;
class QWidget;

void showHoverTip(ArrowWidget*& tip, QWidget* button, const QString& text);
