// Translation of X key codes into the key identities the rest of the program works with: the
// virtual-key code, the set-1 scan code and the extended flag that a low-level keyboard event of
// the desktop carries. The table covers a 108-key keyboard (with the usual media keys) and the
// international keys (ISO, Japanese, Korean, ABNT) that the soft keyboard and the macro editor know.
//
// X key codes are those of the evdev key-code set (Linux input code + 8), which every current X
// server and Xvfb use. Letters, digits and punctuation are named by their position on a US layout.
#pragma once

namespace quorin {
namespace x11 {

struct winKeyCode {
    int vk = 0;             // virtual-key code
    int scanCode = 0;       // set-1 scan code without the 0xE0 prefix
    bool extended = false;  // the key sends the 0xE0 prefix (right-hand Ctrl/Alt, navigation block, ...)
};

// The key identity of an X key code. The keypad follows Num Lock: with it on, its keys give the
// keypad digits and the decimal point; with it off, the navigation codes without the extended
// flag, which is how a receiver tells them from the separate navigation block. Returns false for
// key codes the table does not know.
bool x11KeycodeToWinKey(unsigned keycode, bool numLockOn, winKeyCode* out);

// The X key code that produces a virtual-key code (the first key that gives it; the keypad digits
// and decimal point give their keypad keys; the generic Shift, Ctrl and Alt codes give the left
// keys). 0 when no key gives it.
unsigned winVkToX11Keycode(int vk);

}  // namespace x11
}  // namespace quorin
