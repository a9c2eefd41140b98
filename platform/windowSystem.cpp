#include "windowSystem.h"

#include <QGuiApplication>
#include <QWidget>

namespace windowSystem {

namespace {
bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
}  // namespace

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
    if (window && activatesWindows()) window->activateWindow();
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
    window->raise();
    window->activateWindow();
    window->setWindowState(state | Qt::WindowActive);
    window->show();
}

}  // namespace windowSystem
