// Theme colour texts ("r,g,b" or "r,g,b,a") as the macro editor's widgets take them.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace macroTheme {

// The first three components; a missing or unreadable component counts as 0.
inline QColor colour(const QString& text, int alpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const auto at = [&](int i) { return i < parts.size() ? parts[i].trimmed().toInt() : 0; };
    return QColor(at(0), at(1), at(2), alpha);
}

// "r,g,b" of the first three components, for an rgba(...) with an alpha of one's own.
inline QString rgbText(const QString& text)
{
    const QColor c = colour(text, 255);
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace macroTheme
