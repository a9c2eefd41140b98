#include "widgets/textRoom.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace textRoom {

namespace {

struct Measure {
    int line = 0;          // the line's height as the fonts that draw it lay it out
    int over = 0;          // how far the ink reaches past the line's ascent or descent
    bool foreign = false;  // drawn (in part) by a fallback font, or right to left
};

Measure measure(QWidget* widget, const QString& text)
{
    widget->ensurePolished();  // the style sheet's font
    const QFontMetrics fm(widget->font(), widget);
    const QRect line = fm.boundingRect(text);
    const QRect ink = fm.tightBoundingRect(text);
    Measure m;
    m.line = qMax(line.height(), fm.height());
    // The line is centred in its room; ink past the line's ascent or descent needs as much on both
    // sides.
    m.over = qMax(qMax(0, ink.bottom() + 1 - fm.descent()), qMax(0, -ink.top() - fm.ascent()));
    // A glyph of a fallback font is placed by metrics that are not its own, and the marks under an
    // Arabic letter reach below what the line counts.
    m.foreign = text.isRightToLeft() || std::any_of(text.cbegin(), text.cend(),
                                                    [&](QChar c) { return !c.isSpace() && !fm.inFont(c); });
    return m;
}

}  // namespace

int inkHeight(QWidget* widget, const QString& text)
{
    const Measure m = measure(widget, text);
    // A pixel more on each side for a text a fallback font draws.
    return m.line + 2 * m.over + (m.foreign ? 2 : 0);
}

void keepInkHeight(QWidget* widget, const QString& text)
{
    // A text that the widget's own font draws within its line fits wherever that font fits.
    const Measure m = measure(widget, text);
    const int need = m.over == 0 && !m.foreign ? 0 : inkHeight(widget, text);
    widget->setMinimumHeight(need > widget->sizeHint().height() ? need : 0);
}

}  // namespace textRoom
