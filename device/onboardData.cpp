/*
 * Turns key, macro and advanced-key records into the bytes and reports that the keyboard stores. A
 * key record becomes a four-byte entry, and keyLayerReport packs a run of such entries into one
 * packet; macros and advanced keys get reports of their own, which key entries refer to by slot
 * number. Every report starts from the same header, with its payload from [6] and unset bytes 0.
 * Nothing is sent or remembered here: the caller splits a layer into packets and keeps the slot
 * numbers in entries and reports matching.
 */
#include "device/onboardData.h"

#include "devicelib/fixed_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace onboard {

namespace {

unsigned char low8(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

Entry entry(int function, int a, int b, int c)
{
    return Entry{low8(function), low8(a), low8(b), low8(c)};
}

// Caps a code above 255 instead of letting low8 wrap it: 300 would otherwise become 44, the code
// of another key.
int clampedKey(int keyCode)
{
    return std::min(keyCode, 255);
}

// The two numbers of "<a>,<b>"; a missing second number reads as 0.
std::pair<int, int> numberPair(const QByteArray& text)
{
    const int comma = text.indexOf(',');
    if (comma < 0) return {std::atoi(text.constData()), 0};
    return {std::atoi(text.left(comma).constData()), std::atoi(text.mid(comma + 1).constData())};
}

Report header(unsigned char command, int slotOrLayer, int packet, int length)
{
    Report r{};
    r[0] = 0x01;
    r[1] = command;
    r[2] = low8(slotOrLayer);
    r[4] = low8(packet);
    r[5] = low8(length);
    return r;
}

// An advanced key's action made from one of its key texts.
void putAction(Report* r, int at, const QByteArray& text)
{
    // The comma decides the form, because a lone number would be read as a modifier mask by
    // splitModifierCombination. "1,4" gives 19, 0xE0, 4, 0 and "4" gives 0, 4; in the second form
    // the last two bytes keep the zeros of the header.
    if (text.contains(',')) {
        const ModifierCombination c = splitModifierCombination(text);
        (*r)[at] = 19;
        (*r)[at + 1] = low8(c.first);
        (*r)[at + 2] = low8(c.second ? c.second : c.key);
        (*r)[at + 3] = low8(c.second ? c.key : 0);
    } else {
        (*r)[at] = 0;
        (*r)[at + 1] = low8(std::atoi(text.constData()));
    }
}

void putValues(Report* r, int at, const seniorKeyInfoStu& s, int firstValue)
{
    for (int i = 0; i < 4; ++i) (*r)[at + i] = low8(s.value[firstValue + i]);
}

}  // namespace

ModifierCombination splitModifierCombination(const QByteArray& text)
{
    // The first number is a bit mask of modifiers, the second the key. "3,4" has bits 0 and 1 set
    // and gives first 0xE0, second 0xE1 and key 4; with a single modifier second stays 0, which
    // callers test to choose the layout.
    const std::pair<int, int> numbers = numberPair(text);
    ModifierCombination c;
    c.key = numbers.second;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(numbers.first >> bit & 1)) continue;
        if (!c.first)
            c.first = 0xE0 + bit;
        else
            c.second = 0xE0 + bit;
    }
    return c;
}

int onboardMultimediaCode(const keyOperateInfo& record)
{
    // The record holds an index into this table, not a code, so the order of the table is part of
    // the stored format. An index outside it gives 0.
    static const int codes[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                                0x30, 0x32, 0x34, 0x23, 0x20, 0x38, 0x39, 0x21};
    const int index = devicelib::fixedNumber(record.value3);
    return index >= 0 && index < 16 ? codes[index] : 0;
}

int onboardMouseAxis(const keyOperateInfo& record)
{
    const int index = devicelib::fixedNumber(record.value3);
    // Indexes 0 and 3 share the code 0x01 in onboardMouseCode, so this byte is what tells them
    // apart.
    return index == 3 || index == 4 ? 1 : 0;
}

int onboardMouseCode(const keyOperateInfo& record)
{
    static const int codes[] = {0x01, 0x04, 0x02, 0x01, 0xFF, 0x08, 0x10, 0x00};
    const int index = devicelib::fixedNumber(record.value3);
    return index >= 0 && index < 8 ? codes[index] : 0;
}

ModifierCombination onboardCombinationKeys(const keyOperateInfo& record)
{
    return splitModifierCombination(devicelib::fixedBytes(record.value3));
}

ModifierCombination onboardShortcutKeys(int index)
{
    static const int table[][2] = {{0xE2, 0x3D}, {0xE2, 0x2B}, {0xE3, 0x07}, {0xE3, 0x08},
                                   {0xE3, 0x0F}, {0xE0, 0x06}, {0xE0, 0x1B}, {0xE0, 0x19},
                                   {0xE0, 0x09}, {0xE0, 0x11}, {0xE0, 0x13}, {0xE0, 0x16}};
    // An index outside the table leaves the combination empty; second is not set for any shortcut.
    ModifierCombination c;
    if (index >= 0 && index < 12) {
        c.first = table[index][0];
        c.key = table[index][1];
    }
    return c;
}

int operateTypeOf(const keyOperateInfo& record)
{
    return devicelib::fixedNumber(record.operateType);
}

Entry defaultEntry(int keyCode)
{
    // These codes are handled before the clamp, since they need another entry type than the plain
    // key entry of type 0.
    switch (keyCode) {
        case 0:
            return entry(0, 0, 0, 0);
        case -10:
            return entry(1, 0, 0, 0);
        case 215:
            return entry(7, 0x32, 0, 0);
        case 127:
            return entry(7, 0x12, 0, 0);
        case 129:
            return entry(7, 0x11, 0, 0);
        case 128:
            return entry(7, 0x10, 0, 0);
        default:
            return entry(0, clampedKey(keyCode), 0, 0);
    }
}

Entry keyEntry(int keyCode, const keyOperateInfo& record, int slot)
{
    // The key's own code goes into entries that must name the key, and is the fallback where a
    // type or subtype is not known.
    const int key = clampedKey(keyCode);
    const int type = operateTypeOf(record);
    const int sub = devicelib::fixedNumber(record.value2);
    const int val = devicelib::fixedNumber(record.value3);
    switch (type) {
        case -1:
            return defaultEntry(keyCode);
        case 0:
            // Two negative values are markers with entry types of their own; they must be caught
            // before the value is cut to a byte.
            if (val == -20) return entry(20, 0, 0, 0);
            if (val == -10) return entry(1, 0, 0, 0);
            return entry(0, val, 0, 0);
        case 1:
            // The entry holds only a reference: the slot must be the one whose reports carry the
            // content.
            return entry(16, key, slot, 0);
        case 2: {
            const ModifierCombination c = onboardCombinationKeys(record);
            // The key follows the last modifier: "3,4" gives 19, 0xE0, 0xE1, 4 and "1,4" gives 19,
            // 0xE0, 4, 0.
            return c.second ? entry(19, c.first, c.second, c.key) : entry(19, c.first, c.key, 0);
        }
        case 3:
            return entry(7, onboardMultimediaCode(record), 0, 0);
        case 4:
            return entry(18, onboardMouseAxis(record), onboardMouseCode(record), 0);
        case 5:
            return entry(0, 0, 0, 0);
        case 6:
        case 7:
        case 8:
            // None of the record's values reach the keyboard for these types, just the code of the
            // key.
            return entry(22, 0, 0, key);
        case 9: {
            const ModifierCombination c = onboardShortcutKeys(val);
            return entry(19, c.first, c.key, 0);
        }
        case 19:
            if (sub == 0) return entry(17, 0, 0, 0);
            if (sub == 3) {
                // The value has room for 16 bits.
                const int v = std::clamp(val, 0, 0xFFFF);
                // The high byte comes first, and entry() cuts v to its low byte: 600 becomes 17,
                // 3, 2, 88.
                return v > 255 ? entry(17, 3, v >> 8, v) : entry(17, 3, 0, v);
            }
            if (sub == 11) {
                const std::pair<int, int> ab = numberPair(devicelib::fixedBytes(record.value3));
                return entry(17, 11, ab.first, ab.second);
            }
            if (sub == 1 || sub == 2 || (sub >= 4 && sub <= 10)) return entry(17, sub, val, 0);
            return entry(0, key, 0, 0);
        case 20:
            return entry(2, val, 0, 0);
        case 21:
            return entry(3, val, 0, 0);
        case 22:
            return entry(4, val, 0, 0);
        case 23:
            return entry(5, val, 0, 0);
        case 24:
            return entry(6, val, 0, 0);
        case 25:
            return entry(8, val, 0, 0);
        case 26:
            // The same entries as type 19 with subtypes 4 and 5; type 34 below differs in its
            // second case, which gives 6.
            if (sub == 0) return entry(17, 4, val, 0);
            if (sub == 1) return entry(17, 5, val, 0);
            return entry(0, key, 0, 0);
        case 27:
            return entry(9, 0, 0, 0);
        case 30:
            return entry(10, val, 0, 0);
        case 31:
            return entry(11, val, 0, 0);
        case 32:
            return entry(12, val, 0, 0);
        case 33:
            return entry(13, val, 0, 0);
        case 34:
            if (sub == 0) return entry(17, 4, val, 0);
            if (sub == 1) return entry(17, 6, val, 0);
            return entry(0, key, 0, 0);
        case 40:
            return entry(23, slot, 0, 0);
        default:
            return entry(0, key, 0, 0);
    }
}

const char* layerFileName(int layer)
{
    switch (layer) {
        case 0:
            return "/appProfile_Default.xml";
        case 1:
            return "/appProfile_FN.xml";
        default:
            return "/appProfile_Magnetic.xml";
    }
}

Report keyLayerReport(int layerType, int packetNumber, const QByteArray& entryBytes)
{
    // Takes the entries of one packet; bytes beyond a report's room are dropped, so the caller
    // must split a longer layer first. The length byte in the header counts the bytes copied.
    const int bytes = std::min<int>(entryBytes.size(), kEntriesPerReport * 4);
    Report r = header(0x17, layerType, packetNumber, bytes);
    std::memcpy(r.data() + 6, entryBytes.constData(), static_cast<std::size_t>(bytes));
    return r;
}

bool appendMacroEvent(const macroEventInfo& event, QByteArray* data)
{
    const QByteArray type = devicelib::fixedBytes(event.type);
    int kind = 0;
    // An event of any other type appends nothing and so takes no place in the macro.
    if (type.contains("key"))
        kind = 0;
    else if (type.contains("mouse"))
        kind = 1;
    else
        return false;
    const int number = devicelib::fixedNumber(event.keyCode);
    int code = number;
    if (kind == 1) {
        // Both numbers of a pair give the same button code, because press or release is taken from
        // operateExplain below.
        switch (number) {
            case 513:
            case 514:
                code = 0x01;
                break;
            case 516:
            case 517:
                code = 0x02;
                break;
            case 519:
            case 520:
                code = 0x04;
                break;
            default:
                code = 0;
                break;
        }
    }
    const int down = devicelib::fixedBytes(event.operateExplain) == "down" ? 1 : 0;
    const int delay = std::clamp(devicelib::fixedNumber(event.delay), 0, 0xFFFF);
    data->append(static_cast<char>(low8(code)));
    // The high half of this byte is press or release, the low half key or mouse. Button code 1
    // pressed with a delay of 300 becomes 01 11 01 2C, the delay high byte first.
    data->append(static_cast<char>(down * 16 + kind));
    data->append(static_cast<char>(delay >> 8));
    data->append(static_cast<char>(low8(delay)));
    return true;
}

std::array<Report, kMacroReports> macroReports(int slot, int playMode, int playCount,
                                               const std::vector<macroEventInfo>& events, bool* shortened)
{
    QByteArray all;
    for (const macroEventInfo& event : events) appendMacroEvent(event, &all);
    // Counted from the encoded bytes, four an event, because appendMacroEvent may have skipped
    // some.
    const int total = all.size() / 4;
    int count = total;
    QByteArray data = all;
    if (total > kMacroMaxEvents) {
        // The keyboard holds 62 events. A cut between a press and its release would leave that key
        // or button held after the macro: the longest start whose presses, each closed by a
        // release added at the end, still fits is sent.
        QList<QByteArray> held;  // code and kind of each key or button down, in press order
        int best = 0;
        QList<QByteArray> heldAtBest;
        for (int i = 0; i < kMacroMaxEvents; ++i) {
            const QByteArray event = all.mid(i * 4, 4);
            const QByteArray id{event.constData(), 1};
            // The press bit is masked off so that a press and its release give the same id, while
            // a key and a button with equal codes stay apart.
            const QByteArray key = id + char(event[1] & 0x0F);
            const bool down = (static_cast<unsigned char>(event[1]) >> 4) != 0;
            if (down && !held.contains(key)) held << key;
            if (!down) held.removeAll(key);
            // The sum never falls as events are added, so the last fit is the longest. If 60
            // events leave nothing held and two presses follow, 61 + 1 = 62 fits but 62 + 2 does
            // not: 61 events and one added release are sent.
            if (i + 1 + held.size() <= kMacroMaxEvents) {
                best = i + 1;
                heldAtBest = held;
            }
        }
        data = all.left(best * 4);
        // Code and kind with the press bit clear already form the first half of a release; the two
        // zero bytes give it no delay.
        for (const QByteArray& key : heldAtBest) data.append(key).append(QByteArray(2, '\0'));
        count = best + heldAtBest.size();
    }
    if (shortened) *shortened = total > kMacroMaxEvents;
    // The copies below read 248 bytes whatever the macro's length, so short data must be filled up
    // first.
    data.append(QByteArray(kMacroDataBytes - data.size(), '\0'));

    std::array<Report, kMacroReports> reports = emptyMacroReports(slot);
    Report& first = reports[0];
    first[7] = low8(playMode - 1);
    first[9] = low8(count * 4);  // at most 248: the keyboard plays what it was sent
    first[11] = low8(playCount);
    // The settings up to [13] leave 50 data bytes here; three reports of 58 and a last one of 24
    // make 248. The cuts ignore event borders: the 13th event, bytes 48 to 51, lies half in this
    // report and half in the next.
    std::memcpy(first.data() + 14, data.constData(), 50);
    for (int i = 1; i < 4; ++i) std::memcpy(reports[i].data() + 6, data.constData() + 50 + 58 * (i - 1), 58);
    std::memcpy(reports[4].data() + 6, data.constData() + 224, 24);
    return reports;
}

std::array<Report, kMacroReports> emptyMacroReports(int slot)
{
    std::array<Report, kMacroReports> reports;
    // The length byte is the payload size: 58 bytes from [6], and 24 in the last report.
    for (int i = 0; i < kMacroReports; ++i) reports[i] = header(0x18, slot, i, i < 4 ? 0x3A : 0x18);
    return reports;
}

Report seniorKeyReport(int slot, const seniorKeyInfoStu* record)
{
    Report r = header(0x2A, slot, 0, 0x32);
    // Without a record the report names the slot and is otherwise zero after its header.
    if (!record) return r;
    const seniorKeyInfoStu& s = *record;
    r[6] = low8(s.type);
    auto keyText = [&s](int i) { return devicelib::fixedBytes(s.key[i]); };
    switch (s.type) {
        case 1:  // DKS: trigger points, then each key's action and its four matrix values
            putValues(&r, 7, s, 16);
            for (int k = 0; k < 4; ++k) {
                // Each key takes eight bytes, four of action and four of values: for k = 2 the
                // action is at [27..30] and value[8..11] at [31..34].
                putAction(&r, 11 + 8 * k, keyText(k));
                putValues(&r, 15 + 8 * k, s, 4 * k);
            }
            break;
        case 2:  // MT: the actions of key texts 1 and 2, the hold time in tens of milliseconds
            putAction(&r, 7, keyText(0));
            putAction(&r, 11, keyText(1));
            // Whole tens only: 255 is sent as 25.
            r[15] = low8(s.value[20] / 10);
            break;
        case 3:  // TGL
            putAction(&r, 7, keyText(0));
            break;
        default:
            break;
    }
    return r;
}

}  // namespace onboard
