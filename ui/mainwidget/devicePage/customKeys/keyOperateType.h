// Operate types of a key's function record (keyOperateInfo::operateType, decimal text in the
// profile store) and the special values stored with them. Shared by the key-function pages, the
// data manager's display texts, the keyboard link and the onboard download.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "devicelib/sdk_types.h"  // keyOperateInfo, macroEventInfo, seniorKeyInfoStu

enum keyOperateType : int {
    KeyOperate_None = -1,                 // no record: the key has its default function
    KeyOperate_Remap = 0,                 // value3: key code of the target key
    KeyOperate_Macro = 1,                 // value1 play count, value2 play mode, value3 macro index
    KeyOperate_KeyCombination = 2,        // value3: "<modifier mask>,<key code>"
    KeyOperate_Multimedia = 3,            // value3: multimedia number 0..15 (7 not offered)
    KeyOperate_Mouse = 4,                 // value3: mouse function 0..7
    KeyOperate_Disable = 5,               // value3: "-1"
    KeyOperate_Text = 6,                  // value3: the text, UTF-8
    KeyOperate_SwitchProfile = 7,         // value3: target profile index
    KeyOperate_LaunchApplication = 8,     // value3: program path, UTF-8
    KeyOperate_Shortcut = 9,              // value3: shortcut number 0..11
    KeyOperate_Unknow = 10,               // stored by no page; the Default page's failure code
    KeyOperate_KeyConfig = 19,            // value2: sub-function (keyConfigSubFunction)
    KeyOperate_KbLightEffectList = 20,    // value3: 0 overall, 1 interaction, 2 all, 3 static
    KeyOperate_KbLightBrightness = 21,    // value3: 0 up, 1 down
    KeyOperate_KbLightSpeed = 22,         // value3: 0 up, 1 down
    KeyOperate_KbLightDirection = 23,     // value3: 0 +1, 1 -1, 2 cycle
    KeyOperate_KbLightColor = 24,         // value3: 0 full colour, 1 top, 2 bottom
    KeyOperate_KbLightCustom = 25,        // value3: 0 custom light 1, 1 custom light 2
    KeyOperate_KbLightOff = 26,           // value2 0: value3 0 all off, 1 backlight off; value2 1: stopped
    KeyOperate_KbLightRecording = 27,     // value3: 0
    KeyOperate_SideLightEffectList = 30,  // value3: 0 overall, 1 interaction, 2 all
    KeyOperate_SideLightBrightness = 31,  // value3: 0 up, 1 down
    KeyOperate_SideLightSpeed = 32,       // value3: 0 up, 1 down
    KeyOperate_SideLightColor = 33,       // value3: 0 full colour, 1 top, 2 bottom
    KeyOperate_SideLightOff = 34,         // value2 0 with value3 2: off; value2 1: stopped
    KeyOperate_SeniorKey = 40,            // value3: senior key index
};

// Sub-functions of KeyOperate_KeyConfig (value2).
enum keyConfigSubFunction : int {
    KeyConfig_LockKeyboard = 0,  // value3: 0
    KeyConfig_WinKey = 2,        // value3: 0 lock/unlock in turn, 1 lock, 2 unlock
    KeyConfig_Layer = 8,         // value3: 0 default, 1 FN, 2 FN1 layer
    KeyConfig_PowerQuery = 10,   // value3: 0
    KeyConfig_Connection = 11,   // value3: "2,0" USB, "1,0" 2.4G, "0,0".."0,2" Bluetooth 1..3
};

// Special target key codes of KeyOperate_Remap.
constexpr int kRemapKeyCodeFn = -10;  // the FN key's layout code
constexpr int kRemapKeyCodeSpecial = -20;

inline bool isKeyboardLightOperate(int type)
{
    return type >= KeyOperate_KbLightEffectList && type <= KeyOperate_KbLightRecording;
}

inline bool isSideLightOperate(int type)
{
    return type >= KeyOperate_SideLightEffectList && type <= KeyOperate_SideLightOff;
}

// Ids of the function buttons of the key-customisation page (and of their hover hints). A code
// names a function page; it is not the operate type the page stores.
enum functionPageCode : int {
    FunctionPage_Default = 0,
    FunctionPage_Macro = 1,
    FunctionPage_RemapKey = 2,
    FunctionPage_Mouse = 3,
    FunctionPage_Text = 4,
    FunctionPage_Disable = 5,
    FunctionPage_Multimedia = 6,
    FunctionPage_KeyCombination = 7,
    FunctionPage_LaunchApplication = 8,
    FunctionPage_Shortcuts = 9,
    FunctionPage_SwitchProfile = 10,
    FunctionPage_KeyConfig = 19,
    FunctionPage_KeyboardLight = 20,
    FunctionPage_AtmosphereLight = 30,
    FunctionPage_SeniorKeys = 40,
};
// Every function page code.
inline constexpr int kFunctionPageCodes[] = {FunctionPage_Default,
                                             FunctionPage_Macro,
                                             FunctionPage_RemapKey,
                                             FunctionPage_Mouse,
                                             FunctionPage_Text,
                                             FunctionPage_Disable,
                                             FunctionPage_Multimedia,
                                             FunctionPage_KeyCombination,
                                             FunctionPage_LaunchApplication,
                                             FunctionPage_Shortcuts,
                                             FunctionPage_SwitchProfile,
                                             FunctionPage_KeyConfig,
                                             FunctionPage_KeyboardLight,
                                             FunctionPage_AtmosphereLight,
                                             FunctionPage_SeniorKeys};

// The function page that shows a stored record of this type; -1 for the types no page stores
// (10 to 18, 28, 29, 35 to 39, above 40 and "no record").
inline int pageCodeForType(int type)
{
    switch (type) {
        case KeyOperate_Remap:
            return FunctionPage_RemapKey;
        case KeyOperate_Macro:
            return FunctionPage_Macro;
        case KeyOperate_KeyCombination:
            return FunctionPage_KeyCombination;
        case KeyOperate_Multimedia:
            return FunctionPage_Multimedia;
        case KeyOperate_Mouse:
            return FunctionPage_Mouse;
        case KeyOperate_Disable:
            return FunctionPage_Disable;
        case KeyOperate_Text:
            return FunctionPage_Text;
        case KeyOperate_SwitchProfile:
            return FunctionPage_SwitchProfile;
        case KeyOperate_LaunchApplication:
            return FunctionPage_LaunchApplication;
        case KeyOperate_Shortcut:
            return FunctionPage_Shortcuts;
        case KeyOperate_KeyConfig:
            return FunctionPage_KeyConfig;
        case KeyOperate_SeniorKey:
            return FunctionPage_SeniorKeys;
        default:
            break;
    }
    if (isKeyboardLightOperate(type)) return FunctionPage_KeyboardLight;
    if (isSideLightOperate(type)) return FunctionPage_AtmosphereLight;
    return -1;
}

// A number as the store takes it: decimal Latin-1 text.
inline QByteArray decText(int value)
{
    return QByteArray::number(value);
}

// The leading decimal integer of a record field (0 when there is none), read within the field even
// when the store left it without a terminating zero.
template <std::size_t N>
inline int readInt(const char (&field)[N])
{
    return std::atoi(std::string(field, strnlen(field, N)).c_str());
}
