#include "windowSystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/x11/x11Desktop.h"

namespace windowSystem {

namespace {
bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Windows that the X11 window manager neither manages nor focuses (override-redirect): tips,
// bubbles and popup menus.
bool bypassesWindowManager(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::ToolTip || type == Qt::Popup ||
           (window->windowFlags() & Qt::X11BypassWindowManagerHint);
}

// Set on a window that was handed the X focus (and cleared when it hides).
const char* const kFocusHandedOver = "quorinFocusHandedOver";

// Qt asks the window manager to activate such a window, which it ignores, yet takes the window as
// its focus window at once: the server goes on sending keys to the window focused before, and Qt
// hands them to one that never gets them. So the focus is set directly, once the server shows the
// window (a request for a window not mapped yet is refused), and Qt follows the server's focus.
void focusWhenShown(QWidget* window, int triesLeft)
{
    const QWindow* handle = window->windowHandle();
    if (handle && handle->isExposed()) {
        window->setProperty(kFocusHandedOver, quorin::x11::setInputFocus(window->winId()));
        return;
    }
    if (triesLeft <= 0 || !window->isVisible()) return;
    QPointer<QWidget> guard(window);
    QTimer::singleShot(20, window, [guard, triesLeft] {
        if (guard) focusWhenShown(guard, triesLeft - 1);
    });
}

// Whether `window` stands over `owner` for the window manager (transient for it, directly or
// through other windows).
bool standsOver(const QWindow* window, const QWindow* owner)
{
    for (const QWindow* parent = window ? window->transientParent() : nullptr; parent;
         parent = parent->transientParent())
        if (parent == owner) return true;
    return false;
}

// The shown, not minimised windows of the program that stand over `window`'s.
QList<QWidget*> shownOver(const QWidget* window)
{
    QList<QWidget*> over;
    const QWindow* handle = window->windowHandle();
    if (!handle) return over;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && !top->isMinimized() && !bypassesWindowManager(top) &&
            standsOver(top->windowHandle(), handle))
            over << top;
    return over;
}

// Whether a modal window of the program stands over `window`'s: Qt keeps the keys from a window
// it blocks, so that one is no window to hand the keyboard focus to.
bool blockedByModal(const QWidget* window)
{
    for (const QWidget* over : shownOver(window))
        if (over->isModal()) return true;
    return false;
}

}  // namespace

bool isX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool placesWindows()
{
    return !isWayland();
}

bool activatesWindows()
{
    return !isWayland();
}

void activate(QWidget* window)
{
    if (!window || !activatesWindows()) return;
    if (isX11() && bypassesWindowManager(window->window())) {
        focusWhenShown(window->window(), 50);
        return;
    }
    // Qt under X11 sets the server's focus on the window itself, past the window manager that would
    // hand it to the modal window standing over it: the dialog the user works in would lose the keys
    // to a window that drops them.
    if (blockedByModal(window->window())) return;
    window->activateWindow();
}

bool hadFocus(QWidget* window)
{
    if (!window) return false;
    const bool handedOver = window->property(kFocusHandedOver).toBool();
    window->setProperty(kFocusHandedOver, false);
    if (window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle()) return true;
    return handedOver && isX11() && quorin::x11::focusOnOrUnclaimed(window->winId());
}

void returnFocus(QWidget* window)
{
    if (!window || !activatesWindows()) return;
    QWidget* top = window->window();
    if (!top->isVisible() || top->isMinimized()) return;
    if (isX11()) quorin::x11::setInputFocus(top->winId());
    top->activateWindow();
}

bool showsTranslucency()
{
    // Wayland compositors blend every window, and so does drawing off screen.
    return !isX11() || quorin::x11::compositorRunning();
}

void bringBack(QWidget* window)
{
    if (!window) return;
    const Qt::WindowStates state = window->windowState() & ~Qt::WindowMinimized;
    if (!activatesWindows()) {
        // The compositor keeps a minimised window minimised whatever the program asks; hiding
        // unmaps it, and showing it again maps a new top-level window, which it shows. (Asking for
        // the active state would only ask for an activation again.)
        window->hide();
        window->setWindowState(state);
        window->show();
        return;
    }
    // An X11 window manager hands a request to restore or activate a window to the modal window
    // that stands over it, if any (openbox does): a dialog opened after the window was minimised is
    // shown already, so nothing happens and the window stays minimised. With the windows over it
    // minimised first, the window manager restores them together with it; each is asked to come
    // back as well, for a window manager that keeps them apart.
    const QList<QWidget*> over = isX11() && window->isMinimized() ? shownOver(window) : QList<QWidget*>();
    for (QWidget* w : over) w->setWindowState(w->windowState() | Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    window->setWindowState(state | Qt::WindowActive);
    window->show();
    for (QWidget* w : over) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

unsigned long inputClock()
{
    return isX11() ? quorin::x11::serverTime() : 0;
}

}  // namespace windowSystem
