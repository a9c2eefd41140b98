// The text fields of the device library's records are fixed-size character arrays, terminated by
// a NUL when the text is shorter than the field and unterminated when it fills it. These read them
// up to the terminator or the field's end, whichever comes first, and copy between them.
#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace devicelib {

template <std::size_t N>
std::size_t fixedLength(const char (&field)[N])
{
    return strnlen(field, N);
}

template <std::size_t N>
QByteArray fixedBytes(const char (&field)[N])
{
    return QByteArray(field, static_cast<int>(fixedLength(field)));
}

// Device paths and model names.
template <std::size_t N>
QString fixedLatin1(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<int>(fixedLength(field)));
}

// Texts the store keeps in UTF-8 (key texts, application paths).
template <std::size_t N>
QString fixedUtf8(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(fixedLength(field)));
}

// A number field read as the store's readers read it: its leading decimal digits (atoi), 0 when
// there are none.
template <std::size_t N>
int fixedNumber(const char (&field)[N])
{
    return std::atoi(fixedBytes(field).constData());
}

// Copies the text of a field of fromSize bytes into another field, cut to the target's size less
// one; the rest of the target is zeroed, so it is always terminated.
template <std::size_t To>
void copyFixed(char (&to)[To], const char* from, std::size_t fromSize)
{
    const std::size_t n = std::min(strnlen(from, fromSize), To - 1);
    std::memcpy(to, from, n);
    std::memset(to + n, 0, To - n);
}

template <std::size_t To, std::size_t From>
void copyFixed(char (&to)[To], const char (&from)[From])
{
    copyFixed(to, from, From);
}

}  // namespace devicelib
