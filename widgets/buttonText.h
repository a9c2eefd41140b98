// Texts made from key names ("7&", "&") shown on buttons: a button takes a single '&' as the mark
// of a keyboard shortcut and does not draw it, so each one is doubled.
#pragma once

#include <QString>

inline QString buttonText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
