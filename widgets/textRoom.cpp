#include "widgets/textRoom.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <algorithm>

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
    // A glyph of a fallback font is placed by metrics that are not its own, and the marks under an
    // Arabic letter reach below what the line counts: a pixel more on each side for such a text.
    const bool foreign = text.isRightToLeft() || std::any_of(text.cbegin(), text.cend(), [&](QChar c) {
                             return !c.isSpace() && !fm.inFont(c);
                         });
    return qMax(line.height(), fm.height()) + 2 * over + (foreign ? 2 : 0);
}

void keepInkHeight(QWidget* widget, const QString& text)
{
    const int need = inkHeight(widget, text);
    widget->setMinimumHeight(need > widget->sizeHint().height() ? need : 0);
}

}  // namespace textRoom
