// What the window system lets the program do with its own top-level windows. Under X11 the program
// places, raises and activates them itself; a Wayland compositor decides where a top-level window
// appears and ignores move(), raise and activation requests.
#pragma once

class QWidget;

namespace windowSystem {

// True where the program's windows are on an X server (not under Wayland, not drawn off screen).
bool isX11();

// True where move() places a top-level window on the screen.
bool placesWindows();
// True where a window may ask to be raised and given the keyboard focus.
bool activatesWindows();
// Asks for the keyboard focus for `window`'s top-level window where the window system grants it,
// and does nothing elsewhere (so no request is made that the platform only answers with a warning).
// Nothing is asked either while a modal window of the program stands over that window: the modal
// window keeps the focus.
void activate(QWidget* window);
// Whether `window`, a top-level window that hides, had the keyboard focus. Qt learns of a focus
// change a moment after the X server: a tip or menu handed the focus by activate() may hide before
// Qt has heard of it, and it counts as focused while the server has given the focus to no one else
// since.
bool hadFocus(QWidget* window);
// Gives the keyboard focus back to `window`'s top-level window when a popup or dialog of its own that
// had it goes away. A popup bypasses the X11 window manager, which never saw the focus leave, still
// counts the window as active and ignores a request to activate it; after a dialog the window
// manager's own choice comes a moment later. So the focus is handed to the window directly. Nothing
// happens where the window system refuses activation.
void returnFocus(QWidget* window);
// True where the desktop blends a window's transparent parts with what lies below. An X11 desktop
// does so only while a compositing manager runs; without one they are drawn black.
bool showsTranslucency();
// Shows a minimised or hidden window again and brings it to the front, together with the program's
// windows that stand over it (a dialog opened after it was minimised included). Where the window
// system neither raises nor un-minimises a window on request, the window is taken off the screen
// and shown anew: a window mapped as a new top-level window is always shown.
void bringBack(QWidget* window);
// The window system's clock for input events (QInputEvent::timestamp()) now, so that an event can
// be told to have happened before or after this moment; 0 where it cannot be read (then nothing
// is known about the order).
unsigned long inputClock();

}  // namespace windowSystem
