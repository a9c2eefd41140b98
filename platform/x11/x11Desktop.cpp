#include "platform/x11/x11Desktop.h"

#include <QByteArray>

// X headers last: they define macros (None, Bool, ...) that clash with Qt names.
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
    XSetInputFocus(d, Window(window), RevertToParent, CurrentTime);
    return trap.sync();
}

}  // namespace x11
}  // namespace quorin
