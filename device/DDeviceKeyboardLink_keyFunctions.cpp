// Host-executed key functions of the keyboard link (reply 0x20): the key functions that the
// keyboard leaves to the host are carried out here.
#include "device/DDeviceKeyboardLink.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>

#include "device/hostActions.h"
#include "device/onboardData.h"
#include "devicelib/fixed_text.h"
#include "devicelib/sdk_api.h"

namespace {

enum hostKeyType {
    kTypeDisable = 5,
    kTypeText = 6,
    kTypeProfileSwitch = 7,
    kTypeLaunchApp = 8,
};

constexpr int kVkLeftAlt = 164;
constexpr int kVkLeftWindows = 0x5B;
constexpr int kVkLeftControl = 162;

struct shortcutKeys {
    int modifier;
    int key;
};

// By shortcut number (value 3 of a shortcut key).
constexpr shortcutKeys kShortcuts[] = {
    {kVkLeftAlt, 0x73},     // Alt+F4
    {kVkLeftAlt, 9},        // Alt+Tab
    {kVkLeftWindows, 'D'},  // Win+D
    {kVkLeftWindows, 'E'},  // Win+E
    {kVkLeftWindows, 'L'},  // Win+L
    {kVkLeftControl, 'C'},  // Ctrl+C
    {kVkLeftControl, 'X'},  // Ctrl+X
    {kVkLeftControl, 'V'},  // Ctrl+V
    {kVkLeftControl, 'F'},  // Ctrl+F
    {kVkLeftControl, 'N'},  // Ctrl+N
    {kVkLeftControl, 'P'},  // Ctrl+P
    {kVkLeftControl, 'S'},  // Ctrl+S
};

template <std::size_t N>
void fillNone(char (&field)[N])
{
    std::memset(field, 0, N);
    std::strcpy(field, "-1");
}

// The key's record in one layer file's profile; false unless it is a function the host carries
// out (a text, a profile switch or an application).
bool readHostKeyFunction(const QByteArray& path, const QByteArray& profile, int key, keyOperateInfo* info)
{
    fillNone(info->keyText);
    fillNone(info->operateType);
    fillNone(info->value1);
    fillNone(info->value2);
    fillNone(info->value3);
    CQuorinXML_SelectProFileKeyOperateInfo(path.constData(), profile.constData(),
                                           QByteArray::number(key).constData(), info);
    const int type = devicelib::fixedNumber(info->operateType);
    return type == kTypeText || type == kTypeProfileSwitch || type == kTypeLaunchApp;
}

}  // namespace

void DDeviceKeyboardLink::onKeyFunctionEventArrived(const unsigned char* report)
{
    const int pressed = report[10];
    const int key = report[9];
    if (pressed == 0) return;
    // Another keyboard's profile path (or none, before the first selection) would run the key
    // of whatever profile happens to be on this link.
    if (!isCurrentKeyboard()) return;

    keyOperateInfo info;
    if (!findHostKeyFunction(key, &info)) return;

    switch (devicelib::fixedNumber(info.operateType)) {
        case kTypeDisable:
            runKeyDisable(pressed, info);
            break;
        case kTypeText:
            runKeyText(pressed, info);
            break;
        case kTypeProfileSwitch:
            runKeyProfileSwitch(pressed, info);
            break;
        case kTypeLaunchApp:
            runKeyLaunchApp(pressed, info);
            break;
        default:
            break;  // no record ("-1") or a function the keyboard runs itself
    }
}

bool DDeviceKeyboardLink::findHostKeyFunction(int key, keyOperateInfo* info) const
{
    // The report names the key but not the layer it was pressed on: the shown layer's file is
    // asked first, then the keyboard's other layer files, each with the profile the download
    // took from it.
    if (readHostKeyFunction(m_profileXmlPath, profileIndexText(), key, info)) return true;
    const QString folder = QFileInfo(QFile::decodeName(m_profileXmlPath)).absolutePath();
    for (int layer = 0; layer < onboard::kLayerFiles; ++layer) {
        const QByteArray path = QFile::encodeName(folder + onboard::layerFileName(layer));
        if (path == m_profileXmlPath || !QFileInfo::exists(QFile::decodeName(path))) continue;
        const int index = layer == 2 ? 1 : CQuorinXML_GetCreateXMLFileProfileIndex(path.constData());
        if (index < 1) continue;
        if (readHostKeyFunction(path, QByteArray::number(index), key, info)) return true;
    }
    return false;
}

void DDeviceKeyboardLink::runKeyDisable(int pressed, keyOperateInfo info)
{
    Q_UNUSED(pressed)
    Q_UNUSED(info)
}

void DDeviceKeyboardLink::runKeyText(int pressed, keyOperateInfo info)
{
    Q_UNUSED(pressed)
    currentHostActions()->pasteText(devicelib::fixedUtf8(info.value3));
}

void DDeviceKeyboardLink::runKeyProfileSwitch(int pressed, keyOperateInfo info)
{
    Q_UNUSED(pressed)
    emit sigCustomEventChangProfile(devicelib::fixedNumber(info.value3));
}

void DDeviceKeyboardLink::runKeyLaunchApp(int pressed, keyOperateInfo info)
{
    Q_UNUSED(pressed)
    currentHostActions()->launchApplication(devicelib::fixedUtf8(info.value3));
}

void DDeviceKeyboardLink::runKeyShortcut(keyOperateInfo info)
{
    const int index = devicelib::fixedNumber(info.value3);
    if (index < 0 || index >= static_cast<int>(sizeof kShortcuts / sizeof kShortcuts[0])) return;
    currentHostActions()->sendShortcut(kShortcuts[index].modifier, kShortcuts[index].key);
}
