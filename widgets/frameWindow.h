// Frameless secondary windows (dialogs, macro editor, settings, firmware windows): how they open and
// how the user moves them. Every such window uses these two calls instead of placing or dragging
// itself.
#pragma once

class QWidget;

namespace frameWindow {

// Shows `window` window-modal and centred on `over`. Where the window system places top-level
// windows itself (Wayland), `window` is shown inside over's top-level window instead, so that it
// still opens centred on it and goes along when that window is moved.
void openCentred(QWidget* window, QWidget* over);

// From now on, a modal window that closes while it has the keyboard focus hands it straight to the
// window below it, whether it opened through openCentred or with exec().
void returnFocusOnClose();

// Hands the keyboard focus from `window`, a modal window about to close, to the window it was opened
// over (a modal window below it, else its parent's window) before it hides. Handed over only once it
// is gone, the focus races the window manager, which may give it meanwhile to a window that the one
// below blocks (the main window under the settings), where keys go nowhere.
void handFocusBack(QWidget* window);

// Lets a left press in `titleArea` move its window: the window system moves it where it can
// (startSystemMove), elsewhere the window follows the pointer until the button is released.
void enableTitleDrag(QWidget* titleArea);

}  // namespace frameWindow
