#include "platform/x11/x11Desktop.h"

#include <QByteArray>

// X headers last: they define macros (None, Bool, ...) that clash with Qt names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/x11/x11ErrorTrap.h"

namespace quorin {
namespace x11 {

namespace {

// Opened on first use and kept for the process: the compositor is asked each time a popup shows.
Display* display()
{
    static Display* const connection = XOpenDisplay(nullptr);
    return connection;
}

// A window of the connection's own, never shown: the server stamps a property change on it with
// its clock.
Window clockWindow(Display* d)
{
    static const Window window = [d] {
        XSetWindowAttributes attributes{};
        attributes.event_mask = PropertyChangeMask;
        return XCreateWindow(d, DefaultRootWindow(d), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                             CWEventMask, &attributes);
    }();
    return window;
}

}  // namespace

bool compositorRunning()
{
    Display* d = display();
    if (!d) return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(d));
    const Atom selection = XInternAtom(d, name.constData(), False);
    return XGetSelectionOwner(d, selection) != 0;
}

bool setInputFocus(unsigned long window)
{
    Display* d = display();
    if (!d || !window) return false;
    xErrorTrap trap(d);  // an unmapped window is refused with an error
    // Nothing else moves the focus between the look and the request.
    XGrabServer(d);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    if (focus == Window(window)) {
        // The server tells nobody of a focus that does not move, yet the program may not hold this
        // window as focused: while a modal window of it stood over this one, the window manager (late,
        // on a busy machine) moved the focus here and the program went on taking the modal window as
        // focused; once that has closed, it takes no window as focused and keys go nowhere. The
        // connection that made the window is told again: an empty event mask sends to it alone.
        XEvent event{};
        event.xfocus.type = FocusIn;
        event.xfocus.display = d;
        event.xfocus.window = Window(window);
        event.xfocus.mode = NotifyNormal;
        event.xfocus.detail = NotifyNonlinear;
        XSendEvent(d, Window(window), False, NoEventMask, &event);
    } else {
        XSetInputFocus(d, Window(window), RevertToParent, CurrentTime);
    }
    XUngrabServer(d);
    return trap.sync();
}

bool focusOnOrUnclaimed(unsigned long window)
{
    Display* d = display();
    if (!d) return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    return focus == Window(window) || focus == None || focus == PointerRoot || focus == DefaultRootWindow(d);
}

unsigned long serverTime()
{
    Display* d = display();
    if (!d) return 0;
    const Window window = clockWindow(d);
    const Atom stamp = XInternAtom(d, "_QUORIN_CLOCK", False);
    // Appending nothing changes nothing, yet the server reports the change with its time.
    XChangeProperty(d, window, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(d, window, PropertyChangeMask, &event);
    return event.xproperty.time;
}

}  // namespace x11
}  // namespace quorin
