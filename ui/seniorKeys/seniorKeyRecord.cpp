/*
 * Converts between the fixed-size char fields and number slots of a senior-key record and the Qt
 * strings shown to the user. Reads stop at the field's size and writes leave a terminating zero.
 * The functions keep no state between calls.
 */
#include "ui/seniorKeys/seniorKeyRecord.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace seniorKey {

namespace {

// The position is the bit number in the modifier mask, so the order must not change: mask 2 is bit
// 1, "L_SHIFT".
const char* const kModifierNames[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                       "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};

QString boundedText(const char* text, std::size_t size)
{
    // memchr() looks no further than size bytes; without a zero among them it returns null and the
    // whole field is taken.
    const char* end = static_cast<const char*>(std::memchr(text, 0, size));
    return QString::fromLocal8Bit(text, end ? int(end - text) : int(size));
}

}  // namespace

QString typeWord(int type)
{
    switch (type) {
        case kDks:
            return QStringLiteral("DKS");
        case kMt:
            return QStringLiteral("MT");
        case kTgl:
            return QStringLiteral("TGL");
        default:
            return QString();
    }
}

int nextIndex(const QList<int>& indexes)
{
    int highest = 0;
    // Gaps stay unused: indexes 1 and 4 give 5, not 2.
    for (int index : indexes) highest = std::max(highest, index);
    return highest + 1;
}

seniorKeyInfoStu newRecord(int index, int type)
{
    seniorKeyInfoStu record;
    std::memset(&record, 0, sizeof(record));
    record.index = index;
    record.type = type;
    const QByteArray name = (typeWord(type) + QString::number(index)).toLocal8Bit();
    // Copies at most size minus one bytes; the last byte is still zero from the memset, so the
    // name stays terminated.
    std::strncpy(record.name, name.constData(), sizeof(record.name) - 1);
    record.value[kTriggerFirst] = 15;
    record.value[kTriggerFirst + 1] = 36;
    record.value[kTriggerFirst + 2] = 36;
    record.value[kTriggerFirst + 3] = 15;
    record.value[kValueTime] = 10;
    record.value[kTglKeySet] = 0;
    return record;
}

QString keyText(const seniorKeyInfoStu& record, int slot)
{
    if (slot < 0 || slot > 3) return QString();
    return boundedText(record.key[slot], sizeof(record.key[slot]));
}

void setKeyText(seniorKeyInfoStu& record, int slot, const QString& text)
{
    if (slot < 0 || slot > 3) return;
    const QByteArray bytes = text.toLocal8Bit().left(int(sizeof(record.key[slot])) - 1);
    // Clearing the whole field first removes the tail of a longer old text and supplies the
    // terminating zero that memcpy() does not add.
    std::memset(record.key[slot], 0, sizeof(record.key[slot]));
    std::memcpy(record.key[slot], bytes.constData(), std::size_t(bytes.size()));
}

QString recordName(const seniorKeyInfoStu& record)
{
    return boundedText(record.name, sizeof(record.name));
}

QString formatKeyName(const QString& keyText, const QMap<int, QString>& keyNames)
{
    if (!keyText.contains(QLatin1Char(','))) return keyNames.value(keyText.toInt());
    const QStringList parts = keyText.split(QLatin1Char(','));
    const int mask = parts.value(0).toInt();
    QStringList names;
    // Mask 34 is 32 + 2, so bits 1 and 5 add "L_SHIFT" and "R_SHIFT" in that order. A mask that is
    // no number becomes 0 and adds no names.
    for (int bit = 0; bit < 8 && mask > 0; ++bit)
        if (mask & (1 << bit)) names << modifierName(bit);
    const int code = parts.value(1).toInt();
    if (keyNames.contains(code)) names << keyNames.value(code);
    return names.join(QLatin1Char('+'));
}

QString travelText(int tenths)
{
    return QString::number(tenths / 10.0, 'f', 1) + QStringLiteral("mm");
}

QString modifierName(int bit)
{
    return bit >= 0 && bit < 8 ? QLatin1String(kModifierNames[bit]) : QString();
}

QColor themeColour(const QString& rgb, int alpha, const QColor& fallback)
{
    const QStringList parts = rgb.split(QLatin1Char(','));
    // The number of parts alone decides about the fallback; a part that is no number counts as 0,
    // and parts after the third are ignored.
    if (parts.size() < 3) return fallback;
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(), alpha);
}

QString sliderStyleSheet(const QString& grooveColour, const QString& fillColour)
{
    // The handle is 16 px high on a 6 px groove, so a margin of -5 px above and below centres it:
    // 6 + 5 + 5 = 16.
    return QString(
               "QSlider::groove:horizontal{ height: 6px; border-radius: 3px; background: rgb(%1); }"
               "QSlider::sub-page:horizontal{ border-radius: 3px; background: rgb(%2); }"
               "QSlider::handle:horizontal{ width: 16px; height: 16px; margin: -5px 0; "
               "border-image: url(:/images/DKS/slider.png); }")
        .arg(grooveColour, fillColour);
}

}  // namespace seniorKey
