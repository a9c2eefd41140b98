// The effects of the two light targets (key backlight 0, side light 1): their ids, names, the order
// of their buttons on the lighting page, the controls each one uses and the settings record a
// profile gets for an effect it holds none for.
#pragma once

#include <QString>

#include "devicelib/sdk_types.h"

// Keyboard effect ids (byte 6 of report 0x06).
enum kbLightModeId {
    KB_LIGHT_STATIC = 0,
    KB_LIGHT_BREATH = 1,
    KB_LIGHT_WAVE = 2,
    KB_LIGHT_NEON = 3,
    KB_LIGHT_RADAR = 4,
    KB_LIGHT_SNAKE = 5,
    KB_LIGHT_REACTIVE = 6,
    KB_LIGHT_AURORA = 7,
    KB_LIGHT_RIPPLE = 8,
    KB_LIGHT_TWINKLE = 9,
    KB_LIGHT_CUSTOM = 10,
    KB_LIGHT_CROSS = 11,
    KB_LIGHT_SPEED_RESPOND = 12,
    KB_LIGHT_AUTO_RIPPLE = 14,
    KB_LIGHT_STRIATION = 15,
    KB_LIGHT_FIREWORKS = 16,
    KB_LIGHT_MUSICAL_RHYTHM = 100,
};

// Side-light effect ids (byte 6 of report 0x07).
enum sideLightModeId {
    SIDE_LIGHT_STATIC = 0,
    SIDE_LIGHT_BREATH = 1,
    SIDE_LIGHT_WAVE = 2,
    SIDE_LIGHT_COLLISION = 3,
    SIDE_LIGHT_NEON = 4,
    SIDE_LIGHT_CLOSE = 5,
};

// Ids of the direction buttons, and the record's direction value.
enum lightDirectionId {
    LIGHT_DIR_RIGHT = 0,
    LIGHT_DIR_LEFT = 1,
    LIGHT_DIR_UP = 2,
    LIGHT_DIR_DOWN = 3,
    LIGHT_DIR_DISPERSION = 4,
    LIGHT_DIR_GATHER = 5,
    LIGHT_DIR_CW = 6,
    LIGHT_DIR_UNCW = 7,
};

namespace lightEffects {

constexpr int kKeyboardTarget = 0;
constexpr int kSideTarget = 1;
constexpr int kKeyboardButtonCount = 18;  // button ids 0..17
constexpr int kDpiButton = 13;            // stands for no effect: the current one stays
constexpr int kCustomButton = 17;
constexpr int kSideFirstButton = 50;  // side button ids 50..55
constexpr int kSideButtonCount = 6;
constexpr int kDirectionCount = 8;

// What a chosen effect shows besides its top colour and the colour inputs.
struct controls {
    bool brightness = true;
    bool speed = true;
    unsigned directions = 0;  // bit n: direction button n shown; 0 hides the direction row
    bool fullColorAndBottom = true;
};

// Effect of a keyboard button id; ids outside 0..17 give Wave. The DPI button gives -1.
int keyboardModeOfButton(int buttonId);
// Button id of a keyboard effect, -1 for an id without a button.
int keyboardButtonOfMode(int modeId);
// Effect of a side button id; ids outside 50..55 give Wave.
int sideModeOfButton(int buttonId);
int sideButtonOfMode(int modeId);

// The untranslated name of an effect of the target (translate in the "DLightsConfigPage"
// context); ids without a name give "Wave". keyboardButtonName is the DPI button's "DPI" too.
const char* effectName(int target, int modeId);
const char* keyboardButtonName(int buttonId);
const char* sideButtonName(int buttonId);

controls controlsOf(int target, int modeId);

// The record a profile gets for (target, effect) when it holds none.
colorInfoData defaultRecord(int target, int modeId);

}  // namespace lightEffects
