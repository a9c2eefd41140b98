#include "widgets/textRoom.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace textRoom {

int inkHeight(QWidget* widget, const QString& text)
{
    widget->ensurePolished();  // the style sheet's font
    const QFontMetrics fm(widget->font(), widget);
    const QRect line = fm.boundingRect(text);
    const QRect ink = fm.tightBoundingRect(text);
    // The line is centred in its room; ink past the line's ascent or descent needs as much on both
    // sides.
    const int over = qMax(qMax(0, ink.bottom() + 1 - fm.descent()), qMax(0, -ink.top() - fm.ascent()));
    return qMax(line.height(), fm.height()) + 2 * over + 2;
}

void keepInkHeight(QWidget* widget, const QString& text)
{
    widget->setMinimumHeight(inkHeight(widget, text));
}

}  // namespace textRoom
