// What the program asks of the X server about its own windows, on a display connection of its
// own (Qt's connection is not reachable from here). Everything returns false where there is no X
// server.
#pragma once

namespace quorin {
namespace x11 {

// Whether a compositing manager runs on the default screen (it owns the _NET_WM_CM_S<screen>
// selection). Without one, the transparent parts of a window are drawn black.
bool compositorRunning();

// Gives the input focus to the window with this id (a mapped top-level window of the program). Where
// the server gives it there already, the program's own connection is told so again.
bool setInputFocus(unsigned long window);

// Whether the server gives the input focus to this window, or to no window of anyone (it reverted
// to the root after the window that had it went away).
bool focusOnOrUnclaimed(unsigned long window);

// The server's clock now, in the milliseconds that its input events carry; 0 where there is no X
// server.
unsigned long serverTime();

}  // namespace x11
}  // namespace quorin
