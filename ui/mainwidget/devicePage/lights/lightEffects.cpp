/*
 * Answers questions about light effects from two constant tables, one for the key backlight and
 * one for the side light. A row ties an effect id to its untranslated name, the controls it uses
 * and, for the keyboard, a default direction; the row's position gives its button id. The lookups
 * convert between button ids and effect ids, and the names, control sets and default records are
 * built on them. Nothing here keeps state, so a change to an effect is a change to its row, and
 * moving a row renumbers its button.
 */
#include "ui/mainwidget/devicePage/lights/lightEffects.h"

#include <QtGlobal>

namespace lightEffects {

namespace {

// Maps a direction id to its bit in the mask that controls::directions carries: clockwise, id 6,
// becomes 1 << 6 = 64.
constexpr unsigned dirBit(int d)
{
    return 1u << d;
}
// Ids 0 to 5, so the mask is 63: the wave offers the six directions that do not turn.
constexpr unsigned kWaveDirections = dirBit(LIGHT_DIR_RIGHT) | dirBit(LIGHT_DIR_LEFT) | dirBit(LIGHT_DIR_UP) |
                                     dirBit(LIGHT_DIR_DOWN) | dirBit(LIGHT_DIR_GATHER) |
                                     dirBit(LIGHT_DIR_DISPERSION);
// The two rotations, ids 6 and 7: 64 + 128 = 192.
constexpr unsigned kTurning = dirBit(LIGHT_DIR_CW) | dirBit(LIGHT_DIR_UNCW);
constexpr unsigned kInOut = dirBit(LIGHT_DIR_GATHER) | dirBit(LIGHT_DIR_DISPERSION);
constexpr unsigned kUpDown = dirBit(LIGHT_DIR_UP) | dirBit(LIGHT_DIR_DOWN);

// One keyboard row. There is no brightness member, because controlsOf leaves brightness at its
// default of shown for this target.
struct keyboardEffect {
    int mode;  // -1: the DPI button
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; whoever displays it has to
    // translate it.
    const char* name;
    bool speed;
    // Mask of dirBit values; 0 means the effect shows no direction row.
    unsigned directions;
    bool fullColorAndBottom;
    // Goes into a new record even where directions is 0: Ripple shows no direction row but still
    // starts with dispersion.
    int defaultDirection;
};

// In button order: the button id is the index.
const keyboardEffect kKeyboardEffects[kKeyboardButtonCount] = {
    {KB_LIGHT_STATIC, QT_TRANSLATE_NOOP("DLightsConfigPage", "Static"), false, 0, false, LIGHT_DIR_RIGHT},
    {KB_LIGHT_NEON, QT_TRANSLATE_NOOP("DLightsConfigPage", "Neon"), true, 0, true, LIGHT_DIR_RIGHT},
    {KB_LIGHT_BREATH, QT_TRANSLATE_NOOP("DLightsConfigPage", "Breath"), true, 0, true, LIGHT_DIR_RIGHT},
    {KB_LIGHT_WAVE, QT_TRANSLATE_NOOP("DLightsConfigPage", "Wave"), true, kWaveDirections, true,
     LIGHT_DIR_RIGHT},
    {KB_LIGHT_TWINKLE, QT_TRANSLATE_NOOP("DLightsConfigPage", "Twinkle"), true, 0, true, LIGHT_DIR_RIGHT},
    {KB_LIGHT_SNAKE, QT_TRANSLATE_NOOP("DLightsConfigPage", "Snake"), true, kTurning, true, LIGHT_DIR_CW},
    {KB_LIGHT_RADAR, QT_TRANSLATE_NOOP("DLightsConfigPage", "Radar"), true, kTurning, true, LIGHT_DIR_CW},
    {KB_LIGHT_AUTO_RIPPLE, QT_TRANSLATE_NOOP("DLightsConfigPage", "Auto Ripple"), true, 0, true,
     LIGHT_DIR_DISPERSION},
    {KB_LIGHT_STRIATION, QT_TRANSLATE_NOOP("DLightsConfigPage", "Striation"), true, kTurning, true,
     LIGHT_DIR_CW},
    {KB_LIGHT_AURORA, QT_TRANSLATE_NOOP("DLightsConfigPage", "Aurora"), true, kInOut, true,
     LIGHT_DIR_DISPERSION},
    {KB_LIGHT_RIPPLE, QT_TRANSLATE_NOOP("DLightsConfigPage", "Ripple"), true, 0, true, LIGHT_DIR_DISPERSION},
    {KB_LIGHT_REACTIVE, QT_TRANSLATE_NOOP("DLightsConfigPage", "Reactive"), true, 0, true, LIGHT_DIR_RIGHT},
    {KB_LIGHT_CROSS, QT_TRANSLATE_NOOP("DLightsConfigPage", "Cross"), true, 0, true, LIGHT_DIR_RIGHT},
    {-1, QT_TRANSLATE_NOOP("DLightsConfigPage", "DPI"), false, 0, false, LIGHT_DIR_RIGHT},
    {KB_LIGHT_FIREWORKS, QT_TRANSLATE_NOOP("DLightsConfigPage", "Fireworks"), true, 0, true,
     LIGHT_DIR_DISPERSION},
    {KB_LIGHT_SPEED_RESPOND, QT_TRANSLATE_NOOP("DLightsConfigPage", "Speed Respond"), false, kUpDown, true,
     LIGHT_DIR_UP},
    {KB_LIGHT_MUSICAL_RHYTHM, QT_TRANSLATE_NOOP("DLightsConfigPage", "Musical Rhythm"), false, 0, true,
     LIGHT_DIR_UP},
    {KB_LIGHT_CUSTOM, QT_TRANSLATE_NOOP("DLightsConfigPage", "Custom"), false, 0, false, LIGHT_DIR_RIGHT},
};

// One side light row. It has a brightness flag, which Close needs to hide that control, and no
// directions, since controlsOf reports none for this target.
struct sideEffect {
    int mode;
    const char* name;
    bool brightness;
    bool speed;
    bool fullColorAndBottom;
};

// The row number plus kSideFirstButton is the button id, and it differs from the effect id: Neon
// is effect 4 but sits in row 1, so its button is 51.
const sideEffect kSideEffects[kSideButtonCount] = {
    {SIDE_LIGHT_STATIC, QT_TRANSLATE_NOOP("DLightsConfigPage", "Static"), true, false, false},
    {SIDE_LIGHT_NEON, QT_TRANSLATE_NOOP("DLightsConfigPage", "Neon"), true, true, true},
    {SIDE_LIGHT_BREATH, QT_TRANSLATE_NOOP("DLightsConfigPage", "Breath"), true, true, true},
    {SIDE_LIGHT_WAVE, QT_TRANSLATE_NOOP("DLightsConfigPage", "Wave"), true, true, true},
    {SIDE_LIGHT_COLLISION, QT_TRANSLATE_NOOP("DLightsConfigPage", "Collision"), true, true, true},
    {SIDE_LIGHT_CLOSE, QT_TRANSLATE_NOOP("DLightsConfigPage", "Close"), false, false, false},
};

// Shared fallback of the name lookups, matching the Wave effect that the button lookups fall back
// to.
const char* const kWaveName = QT_TRANSLATE_NOOP("DLightsConfigPage", "Wave");

}  // namespace

// The range check keeps the table index valid. Button 1 gives Neon, effect 3; button 13 passes the
// check and gives -1, which callers must treat as no effect.
int keyboardModeOfButton(int buttonId)
{
    if (buttonId < 0 || buttonId >= kKeyboardButtonCount) return KB_LIGHT_WAVE;
    return kKeyboardEffects[buttonId].mode;
}

int keyboardButtonOfMode(int modeId)
{
    // The test for modeId >= 0 keeps -1 from matching the DPI row, which would otherwise return
    // button 13 as if it were an effect. An id without a row, such as 13, ends in -1 as well.
    for (int i = 0; i < kKeyboardButtonCount; ++i)
        if (kKeyboardEffects[i].mode == modeId && modeId >= 0) return i;
    return -1;
}

int sideModeOfButton(int buttonId)
{
    // Side buttons start at 50, so button 54 becomes row 4, Collision.
    const int i = buttonId - kSideFirstButton;
    if (i < 0 || i >= kSideButtonCount) return SIDE_LIGHT_WAVE;
    return kSideEffects[i].mode;
}

int sideButtonOfMode(int modeId)
{
    // No sign test is needed here, as no side row holds a negative effect id.
    for (int i = 0; i < kSideButtonCount; ++i)
        if (kSideEffects[i].mode == modeId) return kSideFirstButton + i;
    return -1;
}

const char* effectName(int target, int modeId)
{
    // A target other than the keyboard is looked up as the side light. The result is a button id,
    // so the side branch below takes kSideFirstButton off again to reach the row.
    const int button = target == kKeyboardTarget ? keyboardButtonOfMode(modeId) : sideButtonOfMode(modeId);
    if (button < 0) return kWaveName;
    return target == kKeyboardTarget ? kKeyboardEffects[button].name
                                     : kSideEffects[button - kSideFirstButton].name;
}

// Indexes by button and not by effect, which is how the DPI row's name can be reached; effectName
// cannot find it.
const char* keyboardButtonName(int buttonId)
{
    if (buttonId < 0 || buttonId >= kKeyboardButtonCount) return kWaveName;
    return kKeyboardEffects[buttonId].name;
}

const char* sideButtonName(int buttonId)
{
    const int i = buttonId - kSideFirstButton;
    if (i < 0 || i >= kSideButtonCount) return kWaveName;
    return kSideEffects[i].name;
}

controls controlsOf(int target, int modeId)
{
    // Starts from the struct's defaults, so an id without a row gets brightness, speed, full
    // colour and bottom colour, but no direction row.
    controls c;
    if (target == kKeyboardTarget) {
        const int button = keyboardButtonOfMode(modeId);
        if (button < 0) return c;
        const keyboardEffect& e = kKeyboardEffects[button];
        c.speed = e.speed;
        c.directions = e.directions;
        c.fullColorAndBottom = e.fullColorAndBottom;
        return c;
    }
    const int button = sideButtonOfMode(modeId);
    if (button < 0) return c;
    const sideEffect& e = kSideEffects[button - kSideFirstButton];
    c.brightness = e.brightness;
    c.speed = e.speed;
    c.directions = 0;
    c.fullColorAndBottom = e.fullColorAndBottom;
    return c;
}

colorInfoData defaultRecord(int target, int modeId)
{
    colorInfoData r{};
    r.lightType = target;
    r.lightMode = modeId;
    r.brightness = 3;
    r.speed = 3;
    // Only the side light's Close effect starts with a red part of 0; other records start with
    // 255.
    const bool sideClosed = target == kSideTarget && modeId == SIDE_LIGHT_CLOSE;
    r.topR = sideClosed ? 0 : 255;
    r.direction = LIGHT_DIR_RIGHT;
    // Keyboard effects take the direction of their row, for example clockwise for Snake. Side
    // effects and unknown ids keep the right direction set above.
    if (target == kKeyboardTarget) {
        const int button = keyboardButtonOfMode(modeId);
        if (button >= 0) r.direction = kKeyboardEffects[button].defaultDirection;
    }
    r.fullColor = 1;
    return r;
}

}  // namespace lightEffects
