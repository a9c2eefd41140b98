/*
 * Swaps Xlib's process-wide error handler for one that only sets a flag, which sync() reads after
 * a round trip.
 */
#include "platform/x11/x11ErrorTrap.h"

namespace quorin {
namespace x11 {

namespace {

bool g_xErrorSeen = false;

int noteXError(Display*, XErrorEvent*)
{
    g_xErrorSeen = true;
    return 0;
}

}  // namespace

xErrorTrap::xErrorTrap(Display* display) : m_display(display)
{
    g_xErrorSeen = false;
    m_previous = XSetErrorHandler(noteXError);
}

xErrorTrap::~xErrorTrap()
{
    XSetErrorHandler(m_previous);
}

bool xErrorTrap::sync()
{
    // Errors arrive asynchronously; the round trip brings in those of all earlier requests.
    XSync(m_display, False);
    return !g_xErrorSeen;
}

}  // namespace x11
}  // namespace quorin
