// The input hook's backend for sessions without a desktop-wide capture (Wayland, or no reachable
// X server): an application-wide event filter that sees the keys and clicks of the program's own
// focused windows only.
//
// Each key event is taken once, when it is delivered to its QWindow (before the window hands it on
// to the focused widget), and translated from its native scan code (the X key code, evdev + 8, on
// xcb and Wayland alike) with Num Lock from its native modifiers into the virtual-key code, scan
// code and flags word of the X11 layer. When the keyboard procedure answers 1 the event is consumed,
// so swallowing works key by key. Auto-repeated presses reach the procedure (its held-key list drops
// them); the releases that the platform adds between repeats are not reported.
//
// Mouse (macro recording): presses and releases of the left, right, middle and side buttons, and
// wheel steps of ±120, with the pointer's global position; no moves. Mouse events are never
// consumed.
#pragma once

#include <memory>

#include "app/WindowsHookInterface.h"

class WindowHookBackend : public HookBackend {
public:
    WindowHookBackend();
    ~WindowHookBackend() override;

    long installKeyboardHook() override;
    long installMouseHook() override;
    void removeKeyboardHook() override;
    void removeMouseHook() override;
    void setSwallowKeys(bool swallow) override;
    HookLayer layer() const override { return HookLayer::ProgramWindows; }

    class Filter;

private:
    long install(bool Filter::*hook);
    void remove(bool Filter::*hook);

    std::unique_ptr<Filter> m_filter;
};
