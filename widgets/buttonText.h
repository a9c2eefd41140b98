// Texts made from key names ("7&", "&", "0)", "Num.+") shown on buttons and labels.
#pragma once

#include <QChar>
#include <QGuiApplication>
#include <QString>

// A key name reads left to right, as on the key caps of the keyboard view, in a right-to-left layout
// too: there it is isolated (U+2066 .. U+2069), or the paragraph would mirror its brackets and signs
// and move them to the other end ("0)" as "(0", "Num.+" as "+.Num").
inline QString keyNameText(const QString& name)
{
    if (name.isEmpty() || !QGuiApplication::isRightToLeft()) return name;
    return QChar(0x2066) + name + QChar(0x2069);
}

// A key name on a button: a button takes a single '&' as the mark of a keyboard shortcut and does not
// draw it, so each one is doubled.
inline QString buttonText(QString text)
{
    return keyNameText(text.replace(QLatin1Char('&'), QLatin1String("&&")));
}
