// Operate types of a key's function record (keyOperateInfo::operateType, decimal text in the
// profile store) and the special values stored with them. Shared by the key-function pages, the
// data manager's display texts, the keyboard link and the onboard download.
#pragma once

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
