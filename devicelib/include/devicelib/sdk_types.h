// Records exchanged between the program and the device library.
// Every record is a fixed layout of little-endian 32-bit integers and NUL-terminated
// character arrays; sizes and offsets are checked below because callers fill and read them by offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct hidStuInfo {     // one connected HID device
    int32_t vendorId;   // id word 1
    int32_t productId;  // id word 2
    char hidPath[256];
    char manufacturer[64];
    char product[64];
    char modelName[128];
    char firmwareText[128];
    int32_t interfaceNumber;
    int32_t connectionKind;  // 0 wired, non-zero 2.4 GHz dongle
};
static_assert(sizeof(hidStuInfo) == 656, "hidStuInfo layout");
static_assert(offsetof(hidStuInfo, hidPath) == 8 && offsetof(hidStuInfo, modelName) == 392 &&
                  offsetof(hidStuInfo, connectionKind) == 652,
              "hidStuInfo offsets");

struct hidFirmwareInfoStu {  // eight firmware texts t0..t7
    char text[8][64];
};
static_assert(sizeof(hidFirmwareInfoStu) == 512, "hidFirmwareInfoStu layout");

struct hidSupportInfoStu {  // one supported model
    char name[128];         // "keyboard"
    union {
        char textA[16];  // "vid_xxxx"
        int32_t supportWords[4];
    };
    char textB[128];       // model name
    int32_t supportValue;  // layout code
    char product[128];
    char displayName[128];
};
static_assert(sizeof(hidSupportInfoStu) == 532, "hidSupportInfoStu layout");
static_assert(offsetof(hidSupportInfoStu, textA) == 128 && offsetof(hidSupportInfoStu, textB) == 144 &&
                  offsetof(hidSupportInfoStu, supportValue) == 272,
              "hidSupportInfoStu offsets");

struct keyOperateInfo {  // one key's function in a profile
    char keyText[80];    // "-1" (left as pre-filled) when the key has no record
    char operateType[8];
    char value1[8];
    char value2[8];
    char value3[5120];
};
static_assert(sizeof(keyOperateInfo) == 5224, "keyOperateInfo layout");
static_assert(offsetof(keyOperateInfo, value3) == 104, "keyOperateInfo offsets");

struct keyBindingInfo {  // a key that carries a function, with its key code
    char keyCode[16];
    keyOperateInfo info;
};

struct macroEventInfo {  // one macro event
    char mark[64];
    char delay[16];
    char type[16];  // "key" / "mouse"
    char keyCode[16];
    char codeName[64];
    char operateExplain[64];  // "down" / "up"
};
static_assert(sizeof(macroEventInfo) == 240, "macroEventInfo layout");

struct macroNodeInfo {  // a macro or a profile node: index text and name
    std::string index;
    std::string name;
};

struct profileNodeInfo {
    char index[8];
    char name[640];
};
static_assert(sizeof(profileNodeInfo) == 648, "profileNodeInfo layout");
static_assert(offsetof(profileNodeInfo, name) == 8, "profileNodeInfo offsets");

struct seniorKeyInfoStu {  // one advanced key (DKS, MT, TGL)
    int32_t index;         // >= 1
    char name[256];
    int32_t type;  // 1 DKS, 2 MT, 3 TGL
    char key[4][16];
    int32_t value[22];
};
static_assert(sizeof(seniorKeyInfoStu) == 416, "seniorKeyInfoStu layout");
static_assert(offsetof(seniorKeyInfoStu, value) == 328, "seniorKeyInfoStu offsets");

struct colorInfoData {  // one light-effect settings record
    int32_t lightType;
    int32_t lightMode;
    int32_t brightness;  // 1-based
    int32_t speed;       // 1-based
    int32_t topR, topG, topB;
    int32_t bottomR, bottomG, bottomB;
    int32_t direction;
    int32_t fullColor;
    int32_t extra1;
    int32_t extra2;
};
static_assert(sizeof(colorInfoData) == 56, "colorInfoData layout");

struct customLightNodeInfo {
    char index[16];
    char name[64];
    char isUsing[16];        // "Using" / "UnUsing"
    int32_t usingFlagIndex;  // 0, 1 or -1
};
static_assert(sizeof(customLightNodeInfo) == 100, "customLightNodeInfo layout");

struct customLightCellInfo {
    char keyCode[16];
    char codeName[64];
    int32_t indexX;  // row
    int32_t indexY;  // column
    int32_t colorR, colorG, colorB;
    int32_t transparentNum;
};
static_assert(sizeof(customLightCellInfo) == 104, "customLightCellInfo layout");
static_assert(offsetof(customLightCellInfo, transparentNum) == 100, "customLightCellInfo offsets");

struct profileFunctionInfo {  // lock switches: Alt+Tab, Alt+F4, Shift+Tab, Windows key
    char altTab[8];
    char altF4[8];
    char shiftTab[8];
    char winKey[8];
};
static_assert(sizeof(profileFunctionInfo) == 32, "profileFunctionInfo layout");

struct sleepTimeInfo {
    int32_t lightSeconds;
    int32_t keyboardMinutes;
};
static_assert(sizeof(sleepTimeInfo) == 8, "sleepTimeInfo layout");

struct sdkTimerInfo {  // pacing timer, opaque to callers
    int32_t id;
    int32_t waitMicrosPerUnit;
};
static_assert(sizeof(sdkTimerInfo) == 8, "sdkTimerInfo layout");

struct sdkLightCell {  // one rendered light cell
    int32_t w[11];
};
static_assert(sizeof(sdkLightCell) == 44, "sdkLightCell layout");

struct sdkLightCellGrid {  // 6 rows x 22 cells, row-major
    sdkLightCell cell[6][22];
};
static_assert(sizeof(sdkLightCellGrid) == 5808, "sdkLightCellGrid layout");

struct lightMixRgb {
    int32_t red, green, blue;
};
static_assert(sizeof(lightMixRgb) == 12, "lightMixRgb layout");

struct autoRippleConfig {
    int32_t v[5];
};
static_assert(sizeof(autoRippleConfig) == 20, "autoRippleConfig layout");

#pragma pack(push, 1)
struct sideCollisionConfig {
    int32_t value;
    uint8_t fifth;
};
#pragma pack(pop)
static_assert(sizeof(sideCollisionConfig) == 5, "sideCollisionConfig layout");
