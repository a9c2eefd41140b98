#include "platform/x11/x11KeyTable.h"

#include <iterator>

namespace quorin {
namespace x11 {

namespace {

struct keyRow {
    unsigned keycode;
    int vk;            // with Num Lock on (or for keys that do not depend on it)
    int vkNumLockOff;  // 0: the same as vk
    int scanCode;
    bool extended;
};

constexpr bool E = true;  // extended
constexpr bool N = false;

// Sorted by X key code.
const keyRow kKeys[] = {
    {9, 0x1B, 0, 0x01, N},   // Escape
    {10, 0x31, 0, 0x02, N},  // 1
    {11, 0x32, 0, 0x03, N},    {12, 0x33, 0, 0x04, N},  {13, 0x34, 0, 0x05, N},
    {14, 0x35, 0, 0x06, N},    {15, 0x36, 0, 0x07, N},  {16, 0x37, 0, 0x08, N},
    {17, 0x38, 0, 0x09, N},    {18, 0x39, 0, 0x0A, N},  // 9
    {19, 0x30, 0, 0x0B, N},                             // 0
    {20, 0xBD, 0, 0x0C, N},                             // - _
    {21, 0xBB, 0, 0x0D, N},                             // = +
    {22, 0x08, 0, 0x0E, N},                             // Backspace
    {23, 0x09, 0, 0x0F, N},                             // Tab
    {24, 'Q', 0, 0x10, N},     {25, 'W', 0, 0x11, N},   {26, 'E', 0, 0x12, N},
    {27, 'R', 0, 0x13, N},     {28, 'T', 0, 0x14, N},   {29, 'Y', 0, 0x15, N},
    {30, 'U', 0, 0x16, N},     {31, 'I', 0, 0x17, N},   {32, 'O', 0, 0x18, N},
    {33, 'P', 0, 0x19, N},     {34, 0xDB, 0, 0x1A, N},  // [ {
    {35, 0xDD, 0, 0x1B, N},                             // ] }
    {36, 0x0D, 0, 0x1C, N},                             // Enter
    {37, 0xA2, 0, 0x1D, N},                             // left Ctrl
    {38, 'A', 0, 0x1E, N},     {39, 'S', 0, 0x1F, N},   {40, 'D', 0, 0x20, N},
    {41, 'F', 0, 0x21, N},     {42, 'G', 0, 0x22, N},   {43, 'H', 0, 0x23, N},
    {44, 'J', 0, 0x24, N},     {45, 'K', 0, 0x25, N},   {46, 'L', 0, 0x26, N},
    {47, 0xBA, 0, 0x27, N},  // ; :
    {48, 0xDE, 0, 0x28, N},  // ' "
    {49, 0xC0, 0, 0x29, N},  // ` ~
    {50, 0xA0, 0, 0x2A, N},  // left Shift
    {51, 0xDC, 0, 0x2B, N},  // \ |
    {52, 'Z', 0, 0x2C, N},     {53, 'X', 0, 0x2D, N},   {54, 'C', 0, 0x2E, N},
    {55, 'V', 0, 0x2F, N},     {56, 'B', 0, 0x30, N},   {57, 'N', 0, 0x31, N},
    {58, 'M', 0, 0x32, N},     {59, 0xBC, 0, 0x33, N},  // , <
    {60, 0xBE, 0, 0x34, N},                             // . >
    {61, 0xBF, 0, 0x35, N},                             // / ?
    {62, 0xA1, 0, 0x36, N},                             // right Shift (not extended)
    {63, 0x6A, 0, 0x37, N},                             // keypad *
    {64, 0xA4, 0, 0x38, N},                             // left Alt
    {65, 0x20, 0, 0x39, N},                             // Space
    {66, 0x14, 0, 0x3A, N},                             // Caps Lock
    {67, 0x70, 0, 0x3B, N},                             // F1
    {68, 0x71, 0, 0x3C, N},    {69, 0x72, 0, 0x3D, N},  {70, 0x73, 0, 0x3E, N},
    {71, 0x74, 0, 0x3F, N},    {72, 0x75, 0, 0x40, N},  {73, 0x76, 0, 0x41, N},
    {74, 0x77, 0, 0x42, N},    {75, 0x78, 0, 0x43, N},  {76, 0x79, 0, 0x44, N},  // F10
    {77, 0x90, 0, 0x45, E},                                                      // Num Lock
    {78, 0x91, 0, 0x46, N},                                                      // Scroll Lock
    {79, 0x67, 0x24, 0x47, N},                                                   // keypad 7 / Home
    {80, 0x68, 0x26, 0x48, N},                                                   // keypad 8 / Up
    {81, 0x69, 0x21, 0x49, N},                                                   // keypad 9 / Page Up
    {82, 0x6D, 0, 0x4A, N},                                                      // keypad -
    {83, 0x64, 0x25, 0x4B, N},                                                   // keypad 4 / Left
    {84, 0x65, 0x0C, 0x4C, N},                                                   // keypad 5 / Clear
    {85, 0x66, 0x27, 0x4D, N},                                                   // keypad 6 / Right
    {86, 0x6B, 0, 0x4E, N},                                                      // keypad +
    {87, 0x61, 0x23, 0x4F, N},                                                   // keypad 1 / End
    {88, 0x62, 0x28, 0x50, N},                                                   // keypad 2 / Down
    {89, 0x63, 0x22, 0x51, N},                                                   // keypad 3 / Page Down
    {90, 0x60, 0x2D, 0x52, N},                                                   // keypad 0 / Insert
    {91, 0x6E, 0x2E, 0x53, N},                                                   // keypad . / Delete
    {93, 0xFF, 0, 0x76, N},                                                      // Zenkaku/Hankaku (LANG5)
    {94, 0xE2, 0, 0x56, N},   // ISO key between left Shift and Z
    {95, 0x7A, 0, 0x57, N},   // F11
    {96, 0x7B, 0, 0x58, N},   // F12
    {97, 0xC1, 0, 0x73, N},   // Ro / ABNT /? (International 1)
    {98, 0xFF, 0, 0x78, N},   // Katakana (LANG3)
    {99, 0xFF, 0, 0x77, N},   // Hiragana (LANG4)
    {100, 0xFF, 0, 0x79, N},  // Henkan (International 4)
    {101, 0xFF, 0, 0x70, N},  // Hiragana/Katakana (International 2)
    {102, 0xEB, 0, 0x7B, N},  // Muhenkan (International 5)
    {103, 0xFF, 0, 0x5C, N},  // keypad Japanese comma (International 6)
    {104, 0x0D, 0, 0x1C, E},  // keypad Enter
    {105, 0xA3, 0, 0x1D, E},  // right Ctrl
    {106, 0x6F, 0, 0x35, E},  // keypad /
    {107, 0x2C, 0, 0x37, E},  // Print Screen
    {108, 0xA5, 0, 0x38, E},  // right Alt (AltGr)
    {110, 0x24, 0, 0x47, E},  // Home
    {111, 0x26, 0, 0x48, E},  // Up
    {112, 0x21, 0, 0x49, E},  // Page Up
    {113, 0x25, 0, 0x4B, E},  // Left
    {114, 0x27, 0, 0x4D, E},  // Right
    {115, 0x23, 0, 0x4F, E},  // End
    {116, 0x28, 0, 0x50, E},  // Down
    {117, 0x22, 0, 0x51, E},  // Page Down
    {118, 0x2D, 0, 0x52, E},  // Insert
    {119, 0x2E, 0, 0x53, E},  // Delete
    {121, 0xAD, 0, 0x20, E},  // Mute
    {122, 0xAE, 0, 0x2E, E},  // Volume down
    {123, 0xAF, 0, 0x30, E},  // Volume up
    {125, 0x92, 0, 0x59, N},  // keypad =
    {127, 0x13, 0, 0x45, N},  // Pause
    {129, 0xC2, 0, 0x7E, N},  // keypad comma (ABNT keypad .)
    {130, 0x15, 0, 0x72, N},  // Hangul / English (LANG1)
    {131, 0x19, 0, 0x71, N},  // Hanja (LANG2)
    {132, 0xFF, 0, 0x7D, N},  // Yen (International 3)
    {133, 0x5B, 0, 0x5B, E},  // left Windows
    {134, 0x5C, 0, 0x5C, E},  // right Windows
    {135, 0x5D, 0, 0x5D, E},  // Menu
    {136, 0xA9, 0, 0x68, E},  // browser stop
    {148, 0xB7, 0, 0x21, E},  // calculator
    {150, 0x5F, 0, 0x5F, E},  // sleep
    {163, 0xB4, 0, 0x6C, E},  // e-mail
    {164, 0xAB, 0, 0x66, E},  // browser favourites
    {165, 0xB6, 0, 0x6B, E},  // my computer
    {166, 0xA6, 0, 0x6A, E},  // browser back
    {167, 0xA7, 0, 0x69, E},  // browser forward
    {171, 0xB0, 0, 0x19, E},  // next track
    {172, 0xB3, 0, 0x22, E},  // play / pause
    {173, 0xB1, 0, 0x10, E},  // previous track
    {174, 0xB2, 0, 0x24, E},  // stop
    {179, 0xB5, 0, 0x6D, E},  // media player (consumer control configuration)
    {180, 0xAC, 0, 0x32, E},  // browser home
    {181, 0xA8, 0, 0x67, E},  // browser refresh
    {191, 0x7C, 0, 0x64, N},  // F13
    {192, 0x7D, 0, 0x65, N},   {193, 0x7E, 0, 0x66, N}, {194, 0x7F, 0, 0x67, N},
    {195, 0x80, 0, 0x68, N},   {196, 0x81, 0, 0x69, N}, {197, 0x82, 0, 0x6A, N},
    {198, 0x83, 0, 0x6B, N},   {199, 0x84, 0, 0x6C, N}, {200, 0x85, 0, 0x6D, N},
    {201, 0x86, 0, 0x6E, N},   {202, 0x87, 0, 0x76, N},  // F24
    {225, 0xAA, 0, 0x65, E},                             // browser search
    {234, 0xB5, 0, 0x6D, E},                             // media select
};

const keyRow* findRow(unsigned keycode)
{
    auto lo = std::begin(kKeys);
    auto hi = std::end(kKeys);
    while (lo < hi) {
        auto mid = lo + (hi - lo) / 2;
        if (mid->keycode < keycode) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return (lo != std::end(kKeys) && lo->keycode == keycode) ? lo : nullptr;
}

}  // namespace

bool x11KeycodeToWinKey(unsigned keycode, bool numLockOn, winKeyCode* out)
{
    const keyRow* row = findRow(keycode);
    if (!row) {
        return false;
    }
    if (out) {
        out->vk = (!numLockOn && row->vkNumLockOff) ? row->vkNumLockOff : row->vk;
        out->scanCode = row->scanCode;
        out->extended = row->extended;
    }
    return true;
}

unsigned winVkToX11Keycode(int vk)
{
    switch (vk) {
        case 0x10:
            vk = 0xA0;
            break;  // Shift
        case 0x11:
            vk = 0xA2;
            break;  // Ctrl
        case 0x12:
            vk = 0xA4;
            break;  // Alt
        default:
            break;
    }
    for (const keyRow& row : kKeys) {
        if (row.vk == vk) {
            return row.keycode;
        }
    }
    return 0;
}

}  // namespace x11
}  // namespace quorin
