// Reading the fixed-size text fields of the store's records (key functions, macro events, senior
// keys): up to the terminator or the end of the field when it has none, numbers as atoi reads them.
#pragma once

#include <QByteArray>

#include <cstdlib>
#include <cstring>

template <std::size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, static_cast<int>(strnlen(field, N)));
}

// Leading digits, 0 when there are none.
template <std::size_t N>
int fieldNumber(const char (&field)[N])
{
    return std::atoi(fieldText(field).constData());
}
