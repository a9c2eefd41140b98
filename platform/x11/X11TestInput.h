// Input synthesised through the XTEST extension, as if the user had typed or clicked: the key
// strokes the program sends on the user's behalf (a paste shortcut) and the input of the tests.
// Each call uses a connection of its own and returns once the server has taken the events.
// Everything returns false where there is no X server with XTEST.
#pragma once

#include <initializer_list>

namespace quorin {
namespace x11 {

bool testInputAvailable();
bool sendKeycode(unsigned keycode, bool press);
// By virtual-key code (the key of x11KeyTable.h that gives it).
bool sendVirtualKey(int vk, bool press);
// Presses the keys in order and releases them in reverse order: {0xA2, 'V'} is Ctrl+V.
bool sendKeyChord(std::initializer_list<int> vks);
// Buttons 1 left, 2 middle, 3 right, 4/5 wheel up/down, 8/9 side buttons.
bool sendButton(unsigned button, bool press);
bool movePointer(int x, int y);

}  // namespace x11
}  // namespace quorin
