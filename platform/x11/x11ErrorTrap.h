// Requests whose failure is expected (a window that went away, a refused context) are made with
// this trap in place, so that an X error is noted instead of ending the program (Xlib's default
// handler exits). One trap at a time, on the GUI thread.
#pragma once

#include <X11/Xlib.h>

namespace quorin {
namespace x11 {

class xErrorTrap {
public:
    explicit xErrorTrap(Display* display);
    ~xErrorTrap();
    xErrorTrap(const xErrorTrap&) = delete;
    xErrorTrap& operator=(const xErrorTrap&) = delete;
    // Waits for the server to have handled every request so far; true when none of them failed.
    bool sync();

private:
    Display* m_display;
    int (*m_previous)(Display*, XErrorEvent*);
};

}  // namespace x11
}  // namespace quorin
