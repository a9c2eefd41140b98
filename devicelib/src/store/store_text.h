// Text handling at the store's boundary: caller bytes in, fixed-width record fields out.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace xmlstore {

// A store path as the callers hand it (local 8-bit text) -> absolute, cleaned file path.
// Empty or null text gives an empty string.
QString decodePath(const char* path);

// Strict decimal integer: optional sign, digits only, within int range.
bool parseDecimal(const char* text, int* out);
bool parseDecimal(const QByteArray& text, int* out);

// The leading decimal integer of a text, as the C library's atoi reads it (0 when none).
int leadingInt(const QByteArray& text);

// Caller text -> QString: UTF-8 when the bytes are valid UTF-8, otherwise Latin-1.
QString decodeText(const char* text);
bool isValidUtf8(const char* data, std::size_t size);

// Removes the characters an XML document cannot carry (controls other than tab, line
// feed and carriage return, U+FFFE, U+FFFF, unpaired surrogates).
QString stripIllegal(const QString& text);

// Cuts UTF-8 bytes to at most maxBytes without splitting a character.
QByteArray cutUtf8(const QByteArray& utf8, int maxBytes);

// Caller text -> stored UTF-8 value: decoded, cleaned, cut to maxBytes (-1: no limit).
QByteArray storedText(const char* text, int maxBytes = -1);
QByteArray storedText(const QString& text, int maxBytes = -1);

// A fixed char field of a caller's record (NUL-terminated or filling the whole width) ->
// stored UTF-8 value cut to width - 1 bytes.
QByteArray fieldText(const char* field, std::size_t width);

// Copies stored text into a fixed char field of `width` bytes, NUL-terminated and
// zero-padded; the text is cut to width - 1 bytes on a character boundary.
void fillField(char* field, std::size_t width, const QByteArray& utf8);

// Both texts numbers: compared as integers; otherwise byte for byte.
bool sameNumberText(const QByteArray& a, const QByteArray& b);

}  // namespace xmlstore
