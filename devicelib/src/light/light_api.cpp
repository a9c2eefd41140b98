// The library's light calls: a thin layer over one frame generator. Owned by the thread that
// makes the calls (the program's GUI thread); the frame callbacks run on it before each call
// returns, and may call the other light functions from inside.
#include "devicelib/sdk_api.h"
#include "light/light_frames.h"

namespace {
devicelib::LightFrameGenerator& generator()
{
    static devicelib::LightFrameGenerator instance;
    return instance;
}
}  // namespace

int CQuorinHid_SetKeyboardColorInfoDataStu(colorInfoData record, int layoutCode, const char* model,
                                           bool haveSideLight)
{
    (void)model;
    (void)haveSideLight;
    generator().setKeyboardSettings(record, layoutCode);
    return 0;
}

int CQuorinHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData record)
{
    generator().keyboardSettingsChanged(record);
    return 0;
}

int CQuorinHid_SetSideColorInfoDataStu(colorInfoData record, int count, std::vector<int> segments)
{
    (void)segments;
    generator().setSideSettings(record, count);
    return 0;
}

int CQuorinHid_SetSideColorInfoDataStuHaveChanged(colorInfoData record)
{
    generator().sideSettingsChanged(record);
    return 0;
}

int CQuorinHid_keyboardLightColorRuning(keyboardLightFrameFn callback)
{
    const sdkLightCellGrid& grid = generator().nextKeyboardFrame();
    if (callback) callback(&grid);
    return 0;
}

int CQuorinHid_sideLightColorRuning(sideLightFrameFn callback)
{
    const sdkLightCell* cells = generator().nextSideFrame();
    if (callback) callback(cells);
    return 0;
}

lightMixRgb CQuorinHid_lightColorMix(int row, int column)
{
    return generator().mix(row, column);
}

lightMixRgb CQuorinHid_GetCurrentRippleLightColor()
{
    return generator().lastPressColour();
}

autoRippleConfig CQuorinHid_GetCurrentAutoRippleLightConfig()
{
    return generator().autoRipple();
}

sideCollisionConfig CQuorinHid_GetSideCollisionLightRuningConfig()
{
    return generator().collision();
}

void CQuorinHid_keyClickedSendXY(int row, int column)
{
    generator().keyClicked(row, column);
}
