// A window manager on the test's own X server (openbox, which scripts/setup.sh installs): tests
// that need windows placed, activated and given the focus as on a user's desktop start it before
// their first window and stop it after their last.
#pragma once

#include <QElapsedTimer>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

// X headers last: they define macros that clash with Qt names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace testWindowManager {

// Whether a window manager has announced itself on the root window.
inline bool running()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data) XFree(data);
    XCloseDisplay(display);
    return found;
}

// Starts openbox and waits until it manages the screen; 0 when it cannot. Now and then openbox
// fails to open a display that has just come up: it is started again then.
inline pid_t start()
{
    char program[] = "openbox";
    char noSession[] = "--sm-disable";
    char* argv[] = {program, noSession, nullptr};
    for (int attempt = 0; attempt < 5; ++attempt) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return 0;
        QElapsedTimer clock;
        clock.start();
        while (!running()) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                break;
            }
            if (clock.elapsed() > 20000) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
                return 0;
            }
            usleep(20000);
        }
        if (pid) return pid;
    }
    return 0;
}

inline void stop(pid_t pid)
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Holds the window manager (started by start()) still while it lives, as a machine too busy to run
// it would: requests and events wait for it, and it handles them once let go.
class Paused {
public:
    explicit Paused(pid_t pid) : m_pid(pid)
    {
        int status = 0;
        if (m_pid > 0 && kill(m_pid, SIGSTOP) == 0) waitpid(m_pid, &status, WUNTRACED);
    }
    ~Paused()
    {
        if (m_pid > 0) kill(m_pid, SIGCONT);
    }
    Paused(const Paused&) = delete;
    Paused& operator=(const Paused&) = delete;

private:
    pid_t m_pid;
};

// The window the window manager names active (_NET_ACTIVE_WINDOW); 0 when none or unknown.
inline unsigned long activeWindow()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    unsigned long window = 0;
    if (XGetWindowProperty(display, DefaultRootWindow(display), active, 0, 1, False, XA_WINDOW, &type,
                           &format, &count, &after, &data) == Success &&
        count == 1 && format == 32)
        window = *reinterpret_cast<unsigned long*>(data);
    if (data) XFree(data);
    XCloseDisplay(display);
    return window;
}

// The window the X server gives the keyboard to now, asked on a connection of the test's own;
// 0 when none.
inline unsigned long inputFocus()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    XCloseDisplay(display);
    return focus == PointerRoot ? 0 : focus;
}

}  // namespace testWindowManager
