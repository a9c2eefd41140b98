// Message types and constants of the desktop input and device-notification interfaces that the
// program's signals and tables are written in. On Linux these are our own definitions with the
// same widths and values, so the signal signatures read the same on every platform.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdint>

using WPARAM = std::uintptr_t;  // message parameter (unsigned, pointer wide)
using LPARAM = std::intptr_t;   // message parameter (signed, pointer wide)
using LRESULT = std::intptr_t;  // hook procedure result
using DWORD = std::uint32_t;

// Hook codes and kinds.
constexpr int HC_ACTION = 0;
constexpr int WH_KEYBOARD_LL = 13;
constexpr int WH_MOUSE_LL = 14;

// Keyboard messages.
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_SYSKEYDOWN = 0x0104;
constexpr unsigned WM_SYSKEYUP = 0x0105;

// Mouse messages (the numbers the macro store keeps as key codes of mouse events).
constexpr unsigned WM_MOUSEMOVE = 0x0200;    // 512
constexpr unsigned WM_LBUTTONDOWN = 0x0201;  // 513
constexpr unsigned WM_LBUTTONUP = 0x0202;    // 514
constexpr unsigned WM_RBUTTONDOWN = 0x0204;  // 516
constexpr unsigned WM_RBUTTONUP = 0x0205;    // 517
constexpr unsigned WM_MBUTTONDOWN = 0x0207;  // 519
constexpr unsigned WM_MBUTTONUP = 0x0208;    // 520
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
constexpr unsigned WM_XBUTTONDOWN = 0x020B;
constexpr unsigned WM_XBUTTONUP = 0x020C;
constexpr unsigned WM_MOUSEHWHEEL = 0x020E;

// Device-change notification.
constexpr unsigned WM_DEVICECHANGE = 0x0219;
constexpr unsigned DBT_DEVICEARRIVAL = 0x8000;
constexpr unsigned DBT_DEVICEREMOVECOMPLETE = 0x8004;

// Flags word of a low-level keyboard event.
constexpr unsigned LLKHF_EXTENDED = 0x01;
constexpr unsigned LLKHF_INJECTED = 0x10;
constexpr unsigned LLKHF_ALTDOWN = 0x20;
constexpr unsigned LLKHF_UP = 0x80;

// Virtual-key codes the hook treats specially (never swallowed).
constexpr int VK_CAPITAL = 20;
constexpr int VK_NUMLOCK = 144;
constexpr int VK_SCROLL = 145;
constexpr int VK_LCONTROL = 162;
constexpr int VK_RCONTROL = 163;
#endif
