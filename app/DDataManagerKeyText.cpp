// The texts of the keyboard view's hover tip: the kind of function a key carries and a detail
// (the macro's name, the target key, the media function, ...), made from one key record.
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/fixed_text.h"
#include "devicelib/sdk_api.h"

namespace {

// Two comma-separated decimal numbers; a missing or malformed part counts as 0.
void readPair(const QString& text, int* first, int* second)
{
    // Splitting keeps empty parts, so "5,30" gives 5 and 30, "5" gives 5 and 0, and ",7" gives 0
    // and 7. Anything after a second comma is ignored.
    const QStringList parts = text.split(QLatin1Char(','));
    *first = parts.value(0).toInt();
    *second = parts.size() > 1 ? parts.at(1).toInt() : 0;
}

// Detail texts by number; each list is marked for translation where it is written.
const char* const kMouse[] = {
    QT_TRANSLATE_NOOP("QObject", "Mouse Left"),  QT_TRANSLATE_NOOP("QObject", "Mouse Center"),
    QT_TRANSLATE_NOOP("QObject", "Mouse Right"), QT_TRANSLATE_NOOP("QObject", "Scroll Up"),
    QT_TRANSLATE_NOOP("QObject", "Scroll Down"), QT_TRANSLATE_NOOP("QObject", "Forward"),
    QT_TRANSLATE_NOOP("QObject", "Backward"),    QT_TRANSLATE_NOOP("QObject", "Sniper Key")};
// The position in the list is the number stored in the key record, so 5 is "Copy". A new text can
// only go at the end; inserting or sorting would change what existing records show.
const char* const kShortcuts[] = {
    QT_TRANSLATE_NOOP("QObject", "Close window"),  QT_TRANSLATE_NOOP("QObject", "Switch windows"),
    QT_TRANSLATE_NOOP("QObject", "Show desktop"),  QT_TRANSLATE_NOOP("QObject", "My computer"),
    QT_TRANSLATE_NOOP("QObject", "Lock computer"), QT_TRANSLATE_NOOP("QObject", "Copy"),
    QT_TRANSLATE_NOOP("QObject", "Cut"),           QT_TRANSLATE_NOOP("QObject", "Paste"),
    QT_TRANSLATE_NOOP("QObject", "Find"),          QT_TRANSLATE_NOOP("QObject", "New"),
    QT_TRANSLATE_NOOP("QObject", "Print"),         QT_TRANSLATE_NOOP("QObject", "Save")};
const char* const kBluetooth[] = {QT_TRANSLATE_NOOP("QObject", "Bluetooth 1"),
                                  QT_TRANSLATE_NOOP("QObject", "Bluetooth 2"),
                                  QT_TRANSLATE_NOOP("QObject", "Bluetooth 3")};
const char* const kWinLock[] = {QT_TRANSLATE_NOOP("QObject", "Lock/Unlock Win"),
                                QT_TRANSLATE_NOOP("QObject", "Lock win"),
                                QT_TRANSLATE_NOOP("QObject", "Unlock win")};
const char* const kLayers[] = {QT_TRANSLATE_NOOP("QObject", "Default layer"),
                               QT_TRANSLATE_NOOP("QObject", "FN layer"),
                               QT_TRANSLATE_NOOP("QObject", "FN1 layer")};
const char* const kLightModes[] = {
    QT_TRANSLATE_NOOP("QObject", "Overall light"), QT_TRANSLATE_NOOP("QObject", "Interaction light"),
    QT_TRANSLATE_NOOP("QObject", "All light"), QT_TRANSLATE_NOOP("QObject", "Static")};
// Kept apart from kLightModes because it has no "Static": number 3 is a text for type 20 but
// "Unknow" for type 30.
const char* const kSideLightModes[] = {QT_TRANSLATE_NOOP("QObject", "Overall light"),
                                       QT_TRANSLATE_NOOP("QObject", "Interaction light"),
                                       QT_TRANSLATE_NOOP("QObject", "All light")};
// Serves the keyboard light (type 21) and the side light (type 31), so a change here shows in
// both.
const char* const kBrightness[] = {QT_TRANSLATE_NOOP("QObject", "Brightness +"),
                                   QT_TRANSLATE_NOOP("QObject", "Brightness -")};
const char* const kSpeed[] = {QT_TRANSLATE_NOOP("QObject", "Speed +"),
                              QT_TRANSLATE_NOOP("QObject", "Speed -")};
const char* const kDirection[] = {QT_TRANSLATE_NOOP("QObject", "Direction +1"),
                                  QT_TRANSLATE_NOOP("QObject", "Direction -1"),
                                  QT_TRANSLATE_NOOP("QObject", "Direction Loop")};
// Also shared, by types 24 and 33.
const char* const kColours[] = {QT_TRANSLATE_NOOP("QObject", "Into full color"),
                                QT_TRANSLATE_NOOP("QObject", "Top color changed"),
                                QT_TRANSLATE_NOOP("QObject", "Bottom color changed")};
const char* const kCustom[] = {QT_TRANSLATE_NOOP("QObject", "Custom 1"),
                               QT_TRANSLATE_NOOP("QObject", "Custom 2")};
const char* const kCloseLight[] = {QT_TRANSLATE_NOOP("QObject", "Close all"),
                                   QT_TRANSLATE_NOOP("QObject", "Close back light")};
// Indexed by value2, unlike kCloseLight, which is indexed by value3.
const char* const kSideLightClose[] = {QT_TRANSLATE_NOOP("QObject", "Close side light"),
                                       QT_TRANSLATE_NOOP("QObject", "Stop side light")};

// The n-th text of a list, or "Unknow".
template <std::size_t N>
QString pick(int n, const char* const (&texts)[N])
{
    // N is deduced from the array, so the limit follows the list when texts are added. For kMouse
    // N is 8: 0 to 7 pass, while -1 and 8 are refused before the array is read.
    if (n < 0 || n >= static_cast<int>(N)) {
        return QObject::tr("Unknow");
    }
    // The lookup happens at each call in the context "QObject", the same one the lists are marked
    // with. With another context in the marks the texts would not be found and would stay in
    // English.
    return QObject::tr(texts[n]);
}

// A switch instead of a list because the numbers have a gap: 7 has no text and falls to the
// default, while 6 and 8 have one.
QString multimediaText(int n)
{
    switch (n) {
        case 0:
            return QObject::tr("Volume +");
        case 1:
            return QObject::tr("Volume -");
        case 2:
            return QObject::tr("Mute");
        case 3:
            return QObject::tr("Play/Pause");
        case 4:
            return QObject::tr("Next track");
        case 5:
            return QObject::tr("Prev track");
        case 6:
            return QObject::tr("Stop");
        case 8:
            return QObject::tr("Player");
        case 9:
            return QObject::tr("Calculator");
        case 10:
            return QObject::tr("Computer");
        case 11:
            return QObject::tr("Browser");
        case 12:
            return QObject::tr("Email");
        case 13:
            return QObject::tr("Screen brightness+");
        case 14:
            return QObject::tr("Screen brightness-");
        case 15:
            return QObject::tr("Search");
        default:
            return QObject::tr("Unknow");
    }
}

// Here value2 selects the function and value3 holds its argument. The form of the argument depends
// on value2, which is why 11 is handled before value3 is read as a single number.
QString keyConfigText(const keyOperateInfo& info)
{
    const int sub = devicelib::fixedNumber(info.value2);
    if (sub == 11) {
        int a = 0;
        int b = 0;
        // The first number is the connection kind and the second the Bluetooth slot, counted from
        // 0: "0,2" gives "Bluetooth 3", and "1,0" gives "2.4G switching". The second number
        // matters only when the first is 0.
        readPair(devicelib::fixedUtf8(info.value3), &a, &b);
        switch (a) {
            case 0:
                return pick(b, kBluetooth);
            case 1:
                return QObject::tr("2.4G switching");
            case 2:
                return QObject::tr("USB switching");
            default:
                return QObject::tr("Unknow");
        }
    }
    // Only functions 2 and 8 use this number; the texts of 0 and 10 are fixed whatever value3
    // holds.
    const int a = devicelib::fixedNumber(info.value3);
    switch (sub) {
        case 0:
            return QObject::tr("Lock keyboard");
        case 2:
            return pick(a, kWinLock);
        case 8:
            return pick(a, kLayers);
        case 10:
            return QObject::tr("Power query");
        default:
            return QObject::tr("Unknow");
    }
}

// The type is the record's operateType, 20 to 27, and picks the list; value3 is the position in
// it. Type 27 has one fixed text, and only type 26 also looks at value2.
QString keyboardLightText(int type, const keyOperateInfo& info)
{
    const int n = devicelib::fixedNumber(info.value3);
    switch (type) {
        case 20:
            return pick(n, kLightModes);
        case 21:
            return pick(n, kBrightness);
        case 22:
            return pick(n, kSpeed);
        case 23:
            return pick(n, kDirection);
        case 24:
            return pick(n, kColours);
        case 25:
            return pick(n, kCustom);
        case 26: {
            // With value2 at 0, value3 chooses from kCloseLight, so 0 and 1 give "Close all" and
            // "Close back light". With value2 at 1 the text is fixed and value3 is ignored.
            const int m = devicelib::fixedNumber(info.value2);
            if (m == 0) {
                return pick(n, kCloseLight);
            }
            return m == 1 ? QObject::tr("Stop back light") : QObject::tr("Unknow");
        }
        case 27:
            return QObject::tr("Light recording");
        default:
            return QObject::tr("Unknow");
    }
}

// The counterpart of keyboardLightText for types 30 to 34. Type 34 takes its position from value2,
// so the number read from value3 is unused there.
QString sideLightText(int type, const keyOperateInfo& info)
{
    const int n = devicelib::fixedNumber(info.value3);
    switch (type) {
        case 30:
            return pick(n, kSideLightModes);
        case 31:
            return pick(n, kBrightness);
        case 32:
            return pick(n, kSpeed);
        case 33:
            return pick(n, kColours);
        case 34:
            return pick(devicelib::fixedNumber(info.value2), kSideLightClose);
        default:
            return QObject::tr("Unknow");
    }
}

// The modifier names are the keyboard's own and are not translated.
QString combinationText(const keyOperateInfo& info, const QMap<int, QString>& keyChars)
{
    // The order is the bit order of the mask: bit 0 is L_CTRL, bit 3 L_WIN, bit 4 R_CTRL and bit 7
    // R_WIN.
    static const char* const kModifiers[] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                             "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    int mask = 0;
    int keyCode = 0;
    // value3 is "mask,key code". A mask of 5 has bits 0 and 2 set, so the result is
    // "L_CTRL+L_ALT+" followed by the key's text.
    readPair(devicelib::fixedUtf8(info.value3), &mask, &keyCode);
    QStringList items;
    for (int bit = 0; bit < 8; ++bit) {
        if (mask & (1 << bit)) {
            items.append(QString::fromLatin1(kModifiers[bit]));
        }
    }
    // A key code without an entry adds nothing, so only the modifiers are shown. If the mask has
    // none of the eight bits either, the result is an empty text, not "Unknow".
    if (keyChars.contains(keyCode)) {
        items.append(keyChars.value(keyCode));
    }
    return items.join(QLatin1Char('+'));
}

// Reads the macro list from the file on every call, so the name follows the file's present
// content. An empty list and an index without a match both end in "Unknow".
QString macroName(int index, const QByteArray& macroPath)
{
    std::vector<macroNodeInfo> macros;
    CQuorinXML_SelectMacroAllNodes(macroPath.constData(), &macros);
    // The index is compared as text, so 7 matches "7" but not "07".
    const std::string wanted = std::to_string(index);
    for (const macroNodeInfo& macro : macros) {
        if (macro.index == wanted) {
            return QString::fromStdString(macro.name);
        }
    }
    return QObject::tr("Unknow");
}

// Looks up one profile by the index text in value3, which is handed on as it stands and not turned
// into a number.
QString profileName(const keyOperateInfo& info, const QByteArray& profilePath)
{
    profileNodeInfo node;
    // Zeroing makes node.name an empty text when the lookup fills nothing in, because the name is
    // read below before found is tested. Clearing it this way needs profileNodeInfo to stay a
    // plain struct without members such as std::string.
    std::memset(&node, 0, sizeof node);
    const std::string index = devicelib::fixedBytes(info.value3).toStdString();
    const bool found = CQuorinXML_SelectProfileNodeInfo(profilePath.constData(), index.c_str(), &node);
    const QString name = devicelib::fixedUtf8(node.name);
    // A profile that is no longer in the file has no name to show.
    if (!found || name.isEmpty()) {
        return QObject::tr("Unknow");
    }
    return name;
}

// Unlike macroName, this compares the index as a number and checks whether the read succeeded. The
// first match wins, and its name is returned even when empty.
QString seniorKeyName(int index, const QByteArray& seniorKeyPath)
{
    std::vector<seniorKeyInfoStu> keys;
    if (CQuorinXML_SeniorKey_SelectAllInfoItem(seniorKeyPath.constData(), &keys)) {
        for (const seniorKeyInfoStu& key : keys) {
            if (key.index == index) {
                return devicelib::fixedUtf8(key.name);
            }
        }
    }
    return QObject::tr("Unknow");
}

}  // namespace

// Produces both tip texts in one pass: the kind is returned and the detail is stored in
// m_keyFunctionDetail. operateType selects the branch, and the branch decides how value2 and
// value3 are read, since their meaning differs from type to type.
QString DDataManager::getKeyFunctionText(const keyOperateInfo& info)
{
    const int type = devicelib::fixedNumber(info.operateType);
    // These start values stand for a type without a branch below, such as 15: it shows as
    // "Default" with the detail "Unknow".
    QString result = QObject::tr("Default");
    QString detail = QObject::tr("Unknow");

    switch (type) {
        case 0:
            result = QObject::tr("Remap Key");
            // A key code missing from the map gives an empty detail, as value() returns a default
            // QString; the "Unknow" set above is overwritten.
            detail = m_keyCharMap.value(devicelib::fixedNumber(info.value3));
            break;
        case 1:
            result = QObject::tr("Macro");
            detail = macroName(devicelib::fixedNumber(info.value3), m_macroXmlPath);
            break;
        case 2:
            result = QObject::tr("Key Combination");
            detail = combinationText(info, m_keyCharMap);
            break;
        case 3:
            result = QObject::tr("Multimedia");
            detail = multimediaText(devicelib::fixedNumber(info.value3));
            break;
        case 4:
            result = QObject::tr("Mouse");
            detail = pick(devicelib::fixedNumber(info.value3), kMouse);
            break;
        case 5:
            result = QObject::tr("Disable");
            detail = QObject::tr("Disable");
            break;
        case 6:
            result = QObject::tr("Text");
            // The record's own text, shown as stored and not translated.
            detail = devicelib::fixedUtf8(info.value3);
            break;
        case 7:
            result = QObject::tr("Switch Profile");
            detail = profileName(info, m_profileXmlPath);
            break;
        case 8:
            result = QObject::tr("Launch Application");
            detail = devicelib::fixedUtf8(info.value3);
            break;
        case 9:
            result = QObject::tr("Shortcuts");
            detail = pick(devicelib::fixedNumber(info.value3), kShortcuts);
            break;
        case 10:
            // Only the kind is set; the detail keeps its start value, so both texts read "Unknow".
            result = QObject::tr("Unknow");
            break;
        case 19:
            result = QObject::tr("Key Config");
            detail = keyConfigText(info);
            break;
        // These types share one heading, so the type is passed on for keyboardLightText to tell
        // them apart. A new type needs a case in both switches: without one here it shows as
        // "Default", without one there its detail is "Unknow".
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
            result = QObject::tr("Keyboard Light");
            detail = keyboardLightText(type, info);
            break;
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
            result = QObject::tr("Atmosphere Light");
            detail = sideLightText(type, info);
            break;
        case 40:
            result = QObject::tr("Senior Keys");
            detail = seniorKeyName(devicelib::fixedNumber(info.value3), m_seniorKeyXmlPath);
            break;
        default:
            break;
    }
    // Written on every path, including the default one, so the detail of an earlier key cannot
    // remain beside the kind of this one.
    m_keyFunctionDetail = detail;
    return result;
}

// Belongs to the most recent getKeyFunctionText call, so call that first for the key in question;
// a call for another key in between replaces the detail.
QString DDataManager::getKeyFunctionDetail()
{
    return m_keyFunctionDetail;
}
