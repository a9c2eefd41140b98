/*
 * Each sender hands withTestDisplay a lambda, which runs only when a connection opens and the
 * server has XTEST. Virtual-key codes first pass through winVkToX11Keycode, and its 0 for an
 * unknown key ends in false before a connection is opened. No state is kept between calls, so a
 * caller that sends a press must also send the release.
 */
#include "platform/x11/X11TestInput.h"

#include <vector>

#include "platform/x11/x11KeyTable.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quorin {
namespace x11 {

namespace {

// Runs the sender on a fresh connection with XTEST; false when there is none.
template <typename Sender>
bool withTestDisplay(Sender sender)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return false;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    bool ok = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
    if (ok) {
        ok = sender(display);
        // The XTestFake calls only queue their requests; this waits until the server has processed
        // them.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return ok;
}

}  // namespace

bool testInputAvailable()
{
    return withTestDisplay([](Display*) { return true; });
}

bool sendKeycode(unsigned keycode, bool press)
{
    // X key codes lie in 8 to 255. The 0 that sendVirtualKey passes on for an unknown key is
    // refused here too.
    if (keycode < 8 || keycode > 255) {
        return false;
    }
    return withTestDisplay([&](Display* display) {
        return XTestFakeKeyEvent(display, keycode, press ? True : False, CurrentTime) != 0;
    });
}

bool sendVirtualKey(int vk, bool press)
{
    return sendKeycode(winVkToX11Keycode(vk), press);
}

bool sendKeyChord(std::initializer_list<int> vks)
{
    std::vector<unsigned> keycodes;
    // Resolves the whole chord before sending, so an unknown key never leaves a chord half
    // pressed.
    for (int vk : vks) {
        const unsigned keycode = winVkToX11Keycode(vk);
        if (!keycode) {
            return false;
        }
        keycodes.push_back(keycode);
    }
    return withTestDisplay([&](Display* display) {
        bool ok = true;
        for (unsigned keycode : keycodes) {
            // The call stands before "&& ok" so that a failure does not skip the remaining presses
            // and releases.
            ok = XTestFakeKeyEvent(display, keycode, True, CurrentTime) && ok;
        }
        for (auto it = keycodes.rbegin(); it != keycodes.rend(); ++it) {
            ok = XTestFakeKeyEvent(display, *it, False, CurrentTime) && ok;
        }
        return ok;
    });
}

bool sendButton(unsigned button, bool press)
{
    return withTestDisplay([&](Display* display) {
        return XTestFakeButtonEvent(display, button, press ? True : False, CurrentTime) != 0;
    });
}

bool movePointer(int x, int y)
{
    // Screen -1 means the screen the pointer is on; x and y are absolute positions on its root
    // window.
    return withTestDisplay(
        [&](Display* display) { return XTestFakeMotionEvent(display, -1, x, y, CurrentTime) != 0; });
}

}  // namespace x11
}  // namespace quorin
