#include "store_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstring>

namespace xmlstore {

QString decodePath(const char* path)
{
    if (!path || !*path) return QString();
    const QString decoded = QFile::decodeName(QByteArray(path));
    return QDir::cleanPath(QFileInfo(decoded).absoluteFilePath());
}

bool parseDecimal(const QByteArray& text, int* out)
{
    const int n = text.size();
    int i = 0;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n) return false;
    long long value = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    if (out) *out = static_cast<int>(value);
    return true;
}

bool parseDecimal(const char* text, int* out)
{
    if (!text) return false;
    return parseDecimal(QByteArray::fromRawData(text, static_cast<int>(std::strlen(text))), out);
}

int leadingInt(const QByteArray& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value < INT_MIN) value = INT_MIN;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

bool isValidUtf8(const char* data, std::size_t size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned int cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= size) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

QString decodeText(const char* text)
{
    if (!text) return QString();
    const std::size_t n = std::strlen(text);
    if (isValidUtf8(text, n)) return QString::fromUtf8(text, static_cast<int>(n));
    return QString::fromLatin1(text, static_cast<int>(n));
}

QString stripIllegal(const QString& text)
{
    const int n = text.size();
    int i = 0;
    // Most texts are clean: return them without copying.
    for (; i < n; ++i) {
        const ushort u = text.at(i).unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF ||
            (u >= 0xD800 && u <= 0xDFFF))
            break;
    }
    if (i == n) return text;
    QString out;
    out.reserve(n);
    out.append(text.constData(), i);
    for (; i < n; ++i) {
        const QChar ch = text.at(i);
        const ushort u = ch.unicode();
        if (ch.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out.append(ch);
            out.append(text.at(++i));
            continue;
        }
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF ||
            (u >= 0xD800 && u <= 0xDFFF))
            continue;
        out.append(ch);
    }
    return out;
}

QByteArray cutUtf8(const QByteArray& utf8, int maxBytes)
{
    if (maxBytes < 0 || utf8.size() <= maxBytes) return utf8;
    int cut = maxBytes;
    // Step back over continuation bytes so no character is split.
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
    return utf8.left(cut);
}

QByteArray storedText(const QString& text, int maxBytes)
{
    return cutUtf8(stripIllegal(text).toUtf8(), maxBytes);
}

QByteArray storedText(const char* text, int maxBytes)
{
    return storedText(decodeText(text), maxBytes);
}

QByteArray fieldText(const char* field, std::size_t width)
{
    if (!field || width == 0) return QByteArray();
    std::size_t n = strnlen(field, width);
    if (!isValidUtf8(field, n) && n + 1 >= width) {
        // A text that fills its field may have been cut inside its last character by the
        // caller: drop that incomplete character rather than read the whole as Latin-1.
        std::size_t lead = n;
        while (lead > 0 && n - lead < 4 && (static_cast<unsigned char>(field[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0 && (static_cast<unsigned char>(field[lead - 1]) & 0xC0) == 0xC0 &&
            isValidUtf8(field, lead - 1))
            n = lead - 1;
    }
    const QString text = isValidUtf8(field, n) ? QString::fromUtf8(field, static_cast<int>(n))
                                               : QString::fromLatin1(field, static_cast<int>(n));
    return storedText(text, static_cast<int>(width) - 1);
}

void fillField(char* field, std::size_t width, const QByteArray& utf8)
{
    if (!field || width == 0) return;
    const QByteArray cut = cutUtf8(utf8, static_cast<int>(width) - 1);
    std::memcpy(field, cut.constData(), static_cast<std::size_t>(cut.size()));
    std::memset(field + cut.size(), 0, width - static_cast<std::size_t>(cut.size()));
}

bool sameNumberText(const QByteArray& a, const QByteArray& b)
{
    int x = 0, y = 0;
    if (parseDecimal(a, &x) && parseDecimal(b, &y)) return x == y;
    return a == b;
}

}  // namespace xmlstore
