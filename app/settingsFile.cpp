#include "app/settingsFile.h"

#include <QDataStream>
#include <QMap>
#include <QStringList>

#include <cstring>

namespace settingsFile {
namespace {

const char kHexDigits[] = "0123456789ABCDEF";

bool isSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool isSpecial(char ch)
{
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

bool hasUtf8Mark(const QByteArray& bytes)
{
    return bytes.startsWith("\xef\xbb\xbf");
}

// One logical line from `pos` on: a value in quotes and a line ended by a backslash go on over line
// ends, a line that begins with ';' is a comment and skipped, and a ';' outside quotes ends a line.
// False at the end of the bytes.
bool nextLine(const QByteArray& data, int& pos, int& lineStart, int& lineLen, int& equalsPos)
{
    const int dataLen = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < dataLen && isSpace(data.at(lineStart))) ++lineStart;

    int i = lineStart;
    while (i < dataLen) {
        char ch = data.at(i);
        while (!isSpecial(ch)) {
            if (++i == dataLen) goto lineEnd;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1) equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto lineEnd;
            }
        } else if (ch == '\\') {
            if (i < dataLen) {
                const char escaped = data.at(i++);
                if (i < dataLen) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else {  // ';'
            if (i == lineStart + 1) {
                while (i < dataLen && data.at(i) != '\n' && data.at(i) != '\r') ++i;
                while (i < dataLen && isSpace(data.at(i))) ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto lineEnd;
            }
        }
    }
lineEnd:
    pos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

// A key as written: '\' for '/', "%XX" and "%UXXXX" for the characters escaped.
void appendUnescapedKey(const QByteArray& key, int from, int to, QString* result)
{
    int i = from;
    while (i < to) {
        const int ch = uchar(key.at(i));
        if (ch == '\\') {
            *result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            *result += QLatin1Char(char(ch));
            ++i;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (key.at(first) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const int code = first + digits > to ? 0 : key.mid(first, digits).toInt(&ok, 16);
        if (!ok) {
            *result += QLatin1Char('%');
            ++i;
            continue;
        }
        *result += QChar(ushort(code));
        i = first + digits;
    }
}

void chopTrailingSpaces(QString* text, int limit)
{
    int n = text->size() - 1;
    while (n >= limit && (text->at(n) == QLatin1Char(' ') || text->at(n) == QLatin1Char('\t')))
        text->truncate(n--);
}

char escapedChar(char code)
{
    switch (code) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case '"':
        case '?':
        case '\'':
        case '\\':
            return code;
        default:
            return 0;
    }
}

// A value as written: surrounding blanks dropped, quotes, backslash escapes, and ',' between the
// items of a list. True when it is a list (then in *list, else in *text).
bool unescapedValue(const QByteArray& str, int from, int to, bool utf8, QString* text, QStringList* list)
{
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    bool chopAtEnd = true;
    int i = from;
    int chopLimit = 0;
    const auto skipSpaces = [&] {
        while (i < to && (str.at(i) == ' ' || str.at(i) == '\t')) ++i;
        chopLimit = text->length();
    };
    skipSpaces();
    while (i < to) {
        char ch = str.at(i);
        if (ch == '\\') {
            if (++i >= to) {
                chopAtEnd = false;
                break;
            }
            ch = str.at(i++);
            if (const char plain = escapedChar(ch)) {
                *text += QLatin1Char(plain);
            } else if ((ch == 'x' && i < to && hexValue(str.at(i)) >= 0) || (ch >= '0' && ch <= '7')) {
                const bool hex = ch == 'x';
                uint code = hex ? 0 : uint(ch - '0');
                while (i < to && (hex ? hexValue(str.at(i)) >= 0 : (str.at(i) >= '0' && str.at(i) <= '7')))
                    code = hex ? code * 16 + uint(hexValue(str.at(i++))) : code * 8 + uint(str.at(i++) - '0');
                *text += QChar(ushort(code & 0xffff));
                if (i >= to) {
                    chopAtEnd = false;
                    break;
                }
            } else if (ch == 'x' && i >= to) {
                chopAtEnd = false;
                break;
            } else if ((ch == '\n' || ch == '\r') && i < to) {
                const char next = str.at(i);
                if ((next == '\n' || next == '\r') && next != ch) ++i;  // a line continued
            }
            chopLimit = text->length();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            if (!quoted) chopTrailingSpaces(text, chopLimit);
            if (!isList) {
                isList = true;
                list->clear();
            }
            list->append(*text);
            text->clear();
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            int j = i + 1;
            while (j < to && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',') ++j;
            if (utf8)
                *text += QString::fromUtf8(str.constData() + i, j - i);
            else
                *text += QString::fromLatin1(str.constData() + i, j - i);
            i = j;
        }
    }
    if (chopAtEnd && !quoted) chopTrailingSpaces(text, chopLimit);
    if (isList) list->append(*text);
    return isList;
}

QVariant textToVariant(const QString& s)
{
    if (s.startsWith(QLatin1Char('@'))) {
        if (s.endsWith(QLatin1Char(')'))) {
            if (s.startsWith(QLatin1String("@ByteArray("))) return s.mid(11, s.size() - 12).toLatin1();
            if (s.startsWith(QLatin1String("@String("))) return s.mid(8, s.size() - 9);
            const bool dateTime = s.startsWith(QLatin1String("@DateTime("));
            if (dateTime || s.startsWith(QLatin1String("@Variant("))) {
                QByteArray a = s.mid(dateTime ? 10 : 9).toLatin1();
                QDataStream stream(&a, QIODevice::ReadOnly);
                stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
                QVariant result;
                stream >> result;
                return result;
            }
            if (s == QLatin1String("@Invalid()")) return QVariant();
        }
        if (s.startsWith(QLatin1String("@@"))) return s.mid(1);
    }
    return s;
}

QVariant listToVariant(const QStringList& items)
{
    QStringList texts = items;
    for (QString& text : texts) {
        if (!text.startsWith(QLatin1Char('@'))) continue;
        if (text.size() >= 2 && text.at(1) == QLatin1Char('@')) {
            text.remove(0, 1);
            continue;
        }
        QVariantList values;  // an "@" form among the items: every item is read as a value
        for (const QString& item : items) values << textToVariant(item);
        return values;
    }
    return texts;
}

QString variantToText(const QVariant& v)
{
    switch (v.userType()) {
        case QMetaType::UnknownType:
            return QStringLiteral("@Invalid()");
        case QMetaType::QByteArray: {
            const QByteArray a = v.toByteArray();
            return QLatin1String("@ByteArray(") + QLatin1String(a.constData(), a.size()) + QLatin1Char(')');
        }
        case QMetaType::QString:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Bool:
        case QMetaType::Double: {
            QString text = v.toString();
            if (text.contains(QChar::Null))
                text = QLatin1String("@String(") + text + QLatin1Char(')');
            else if (text.startsWith(QLatin1Char('@')))
                text.prepend(QLatin1Char('@'));
            return text;
        }
        default: {
            QByteArray a;
            {
                QDataStream stream(&a, QIODevice::WriteOnly);
                stream.setVersion(QDataStream::Qt_4_0);
                stream << v;
            }
            return QLatin1String("@Variant(") + QLatin1String(a.constData(), a.size()) + QLatin1Char(')');
        }
    }
}

void appendEscapedKey(const QString& key, QByteArray* result)
{
    for (const QChar c : key) {
        const uint ch = c.unicode();
        if (ch == '/') {
            *result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                   ch == '_' || ch == '-' || ch == '.') {
            *result += char(ch);
        } else if (ch <= 0xFF) {
            *result += '%';
            *result += kHexDigits[ch / 16];
            *result += kHexDigits[ch % 16];
        } else {
            *result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) *result += kHexDigits[(ch >> shift) & 0xF];
        }
    }
}

void appendEscapedText(const QString& text, bool utf8, QByteArray* result)
{
    const bool raw = utf8 && !text.startsWith(QLatin1String("@ByteArray(")) &&
                     !text.startsWith(QLatin1String("@Variant("));
    const int start = result->size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar c : text) {
        const uint ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=') needsQuotes = true;
        if (escapeNextIfDigit && hexValue(char(ch)) >= 0 && ch < 0x80) {
            *result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
            case '\0':
                *result += "\\0";
                escapeNextIfDigit = true;
                break;
            case '\a':
                *result += "\\a";
                break;
            case '\b':
                *result += "\\b";
                break;
            case '\f':
                *result += "\\f";
                break;
            case '\n':
                *result += "\\n";
                break;
            case '\r':
                *result += "\\r";
                break;
            case '\t':
                *result += "\\t";
                break;
            case '\v':
                *result += "\\v";
                break;
            case '"':
            case '\\':
                *result += '\\';
                *result += char(ch);
                break;
            default:
                if (ch <= 0x1F || (ch >= 0x7F && !raw)) {
                    *result += "\\x" + QByteArray::number(ch, 16);
                    escapeNextIfDigit = true;
                } else if (raw) {
                    *result += QString(c).toUtf8();
                } else {
                    *result += char(ch);
                }
        }
    }
    if (needsQuotes ||
        (start < result->size() && (result->at(start) == ' ' || result->at(result->size() - 1) == ' '))) {
        result->insert(start, '"');
        *result += '"';
    }
}

}  // namespace

bool valuesIn(const QByteArray& bytes, QVariantMap* values)
{
    values->clear();
    const bool utf8 = hasUtf8Mark(bytes);
    // First the groups, each with the lines below its header (a group named twice gets both parts),
    // then the lines of each group. The part before the first header, the mark included, belongs
    // to the [General] group, as the framework has it.
    QMap<QString, QByteArray> groups;
    QString group;
    int groupStart = 0;
    int pos = utf8 ? 3 : 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    bool ok = true;
    const auto closeGroup = [&](int end) {
        QByteArray& part = groups[group];
        if (!part.isEmpty()) part += '\n';
        part += bytes.mid(groupStart, end - groupStart);
    };
    while (nextLine(bytes, pos, lineStart, lineLen, equalsPos)) {
        if (bytes.at(lineStart) != '[') continue;
        closeGroup(lineStart);
        QByteArray header;
        const int close = bytes.indexOf(']', lineStart);
        if (close == -1 || close >= lineStart + lineLen) {
            ok = false;
            header = bytes.mid(lineStart + 1, lineLen - 1);
        } else {
            header = bytes.mid(lineStart + 1, close - lineStart - 1);
        }
        header = header.trimmed();
        group.clear();
        if (qstricmp(header.constData(), "general") != 0) {
            if (qstricmp(header.constData(), "%general") == 0)
                group = QString::fromLatin1(header.constData() + 1);
            else
                appendUnescapedKey(header, 0, header.size(), &group);
            group += QLatin1Char('/');
        }
        groupStart = pos;
    }
    closeGroup(bytes.size());

    for (auto g = groups.cbegin(); g != groups.cend(); ++g) {
        const QByteArray& data = g.value();
        pos = 0;
        while (nextLine(data, pos, lineStart, lineLen, equalsPos)) {
            if (equalsPos == -1) {
                if (data.at(lineStart) != ';') ok = false;
                continue;
            }
            int keyEnd = equalsPos;
            while (keyEnd > lineStart && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
                --keyEnd;
            QString key = g.key();
            appendUnescapedKey(data, lineStart, keyEnd, &key);
            QString text;
            QStringList list;
            if (unescapedValue(data, equalsPos + 1, lineStart + lineLen, utf8, &text, &list))
                values->insert(key, listToVariant(list));
            else
                values->insert(key, textToVariant(text));
        }
    }
    return ok;
}

bool withValues(const QByteArray& current, const QVariantMap& changes, QByteArray* bytes)
{
    QVariantMap values;
    if (!valuesIn(current, &values)) return false;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) values.insert(it.key(), it.value());

    QMap<QString, QVariantMap> groups;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        if (slash == -1)
            groups[QString()].insert(it.key(), it.value());
        else
            groups[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }

    const bool utf8 = hasUtf8Mark(current);
    QByteArray out;
    for (auto g = groups.cbegin(); g != groups.cend(); ++g) {
        QByteArray header;
        appendEscapedKey(g.key(), &header);
        if (header.isEmpty())
            header = "[General]";
        else if (qstricmp(header.constData(), "general") == 0)
            header = "[%General]";
        else
            header = '[' + header + ']';
        if (g != groups.cbegin()) out += '\n';
        out += header + '\n';
        for (auto it = g.value().cbegin(); it != g.value().cend(); ++it) {
            appendEscapedKey(it.key(), &out);
            out += '=';
            const QVariant& value = it.value();
            if (value.userType() == QMetaType::QStringList ||
                (value.userType() == QMetaType::QVariantList && value.toList().size() != 1)) {
                const QVariantList items = value.toList();
                if (items.isEmpty()) out += "@Invalid()";
                for (int i = 0; i < items.size(); ++i) {
                    if (i != 0) out += ", ";
                    appendEscapedText(variantToText(items.at(i)), utf8, &out);
                }
            } else {
                appendEscapedText(variantToText(value), utf8, &out);
            }
            out += '\n';
        }
    }
    *bytes = out;
    return true;
}

}  // namespace settingsFile
