/*
 * Converts recorded input into macro event records of fixed-width text and back, and supplies the
 * numbering, key code remapping and tick that recording relies on. A key from the hook goes
 * through remapHookKey, and its mark, delay and code then reach makeEvent, which fills the record
 * through copyField. fieldText and fieldNumber read the fields again for display, export and mark
 * counting. The functions keep no state between calls, so the caller holds marks, ticks and event
 * lists.
 */
#include "ui/macro/macroEventBuilder.h"

#include <QObject>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <string>

namespace macroEvents {

void copyField(char* field, std::size_t width, const QByteArray& utf8)
{
    // A zero width would make width - 1 wrap to a huge size.
    if (width == 0) return;
    // Zeroing first supplies the terminator and leaves no stray bytes behind a short text.
    std::memset(field, 0, width);
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(utf8.size()), width - 1);
    // With width 5, "aéé" (5 bytes) starts at n = 4, a continuation byte, and steps back to 3, so
    // "aé" is stored. A text that fits skips this, because index n would lie past its last byte.
    if (n < static_cast<std::size_t>(utf8.size())) {
        // Step back over continuation bytes to the start of the character that was cut.
        while (n > 0 && (static_cast<unsigned char>(utf8[static_cast<int>(n)]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(field, utf8.constData(), n);
}

macroEventInfo makeEvent(const QString& mark, const QString& delay, const QString& type,
                         const QString& keyCode, const QString& codeName, const QString& operateExplain)
{
    macroEventInfo event;
    copyField(event.mark, mark.toUtf8());
    copyField(event.delay, delay.toUtf8());
    copyField(event.type, type.toUtf8());
    copyField(event.keyCode, keyCode.toUtf8());
    copyField(event.codeName, codeName.toUtf8());
    copyField(event.operateExplain, operateExplain.toUtf8());
    return event;
}

// Numbers are stored as decimal text, so a delay of 250 becomes "250" in its field.
macroEventInfo makeEvent(int mark, int delay, const QString& type, int keyCode, const QString& codeName,
                         const QString& operateExplain)
{
    return makeEvent(QString::number(mark), QString::number(delay), type, QString::number(keyCode), codeName,
                     operateExplain);
}

QString fieldText(const char* field, std::size_t width)
{
    // The search stops at width, so a field filled to its last byte without a terminator is still
    // read within bounds.
    const void* end = std::memchr(field, 0, width);
    const std::size_t n = end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : width;
    return QString::fromUtf8(field, static_cast<int>(n));
}

int fieldNumber(const char* field, std::size_t width)
{
    const QByteArray text = fieldText(field, width).toLatin1();
    long long value = 0;
    int i = 0;
    bool negative = false;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // One sign at most is taken, and reading ends at the first non-digit: "-12ms" gives -12.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Testing after each digit also keeps value far from overflowing, however long the text
        // is.
        if (value > 0x7FFFFFFF) return 0;  // out of range reads as no number
    }
    return static_cast<int>(negative ? -value : value);
}

QString defaultMacroName(int index, const std::vector<macroNodeInfo>& macros)
{
    // With index 3 and both "Macro3" and "Macro4" taken, the result is "Macro5".
    std::set<std::string> taken;
    for (const macroNodeInfo& macro : macros) taken.insert(macro.name);
    // At most macros.size() numbers are taken: the search ends within that many steps.
    long long number = index;
    while (taken.count(QStringLiteral("Macro%1").arg(number).toStdString())) ++number;
    return QStringLiteral("Macro%1").arg(number);
}

int newMacroIndex(const std::vector<macroNodeInfo>& macros, const QSet<int>& bound)
{
    // Gaps are filled: macros 1, 2 and 4 with key binding 3 give 5, while macros 1 and 4 alone
    // give 2.
    QSet<int> taken = bound;
    for (const macroNodeInfo& macro : macros) taken.insert(std::atoi(macro.index.c_str()));
    int index = 1;
    while (taken.contains(index)) ++index;
    return index;
}

int largestMark(const std::vector<macroEventInfo>& events)
{
    int largest = -1;
    // A mark that is not a number reads as 0, so -1 stays distinct from a list holding such an
    // event.
    for (const macroEventInfo& event : events) largest = std::max(largest, fieldNumber(event.mark));
    return largest;
}

HookKey remapHookKey(int keyCode, int scCode, int flag, int hookFlag)
{
    // Flag from the released bit alone, for the keys whose press the hook may report oddly.
    const auto pressFromFlags = [&](int delivered) {
        // The whole value is compared, so with another bit set, as in 0x81, the delivered flag
        // stands.
        if (hookFlag == 0) return 1;
        if (hookFlag == 0x80) return 0;
        return delivered;
    };
    switch (keyCode) {
        case 13:
            // Main Enter 999, keypad Enter (extended) 998; Alt held (0x20) changes neither.
            switch (hookFlag) {
                case 0x00:
                case 0x20:
                    return {999, 1};
                case 0x01:
                case 0x21:
                    return {998, 1};
                case 0x80:
                case 0xA0:
                    return {999, 0};
                case 0x81:
                case 0xA1:
                    return {998, 0};
                default:
                    return {13, flag};
            }
        // Several keys share code 255 and are told apart by scan code; an unlisted scan code keeps
        // 255.
        case 255: {
            int code = 255;
            if (scCode == 0x7D) code = 981;
            if (scCode == 0x79) code = 987;
            if (scCode == 0x70) code = 988;
            return {code, pressFromFlags(flag)};
        }
        case 0xC1:
            return {984, pressFromFlags(flag)};
        case 0xEB:
            return {986, pressFromFlags(flag)};
        default:
            break;
    }
    // Each pair holds the delivered code, then the keypad code that replaces it.
    static const int navigation[][2] = {{45, 96},  {36, 103}, {33, 105}, {46, 110}, {35, 97}, {34, 99},
                                        {37, 100}, {39, 102}, {38, 104}, {40, 98},  {12, 101}};
    // The extended bit 0x01 is absent from these values. Code 38 with flag 0x00 is keypad 8
    // without Num Lock and becomes 104; with 0x01 it is the separate Up arrow and stays 38.
    if (hookFlag == 0 || hookFlag == 0x80 || hookFlag == 0x20 || hookFlag == 0xA0) {
        for (const auto& pair : navigation)
            if (pair[0] == keyCode) return {pair[1], flag};
    }
    return {keyCode, flag};
}

QString shownKeyCaption(const QString& codeName)
{
    return codeName.isEmpty() ? QObject::tr("Unknown key") : codeName;
}

QString mouseButtonName(int message)
{
    switch (message) {
        case LeftDown:
        case LeftDown + 1:
            return QStringLiteral("Left Click");
        case RightDown:
        case RightDown + 1:
            return QStringLiteral("Right Click");
        case CenterDown:
        case CenterDown + 1:
            return QStringLiteral("Center Click");
        default:
            return QString();
    }
}

std::uint32_t tickNow()
{
    using namespace std::chrono;
    // A steady clock keeps delays right when the system time is changed.
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // The value wraps after about 49.7 days, but unsigned subtraction still works across the wrap:
    // from 4294967290 to 10 is 16 ms.
    const auto tick = static_cast<std::uint32_t>(ms);
    return tick == 0 ? 1 : tick;
}

}  // namespace macroEvents
