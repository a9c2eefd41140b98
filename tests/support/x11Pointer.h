// Pointer input through XTEST that returns once the program has handled it. The X server sends a
// client its events in order, and the events an XTEST request causes are sent before the server
// answers any later request: QGuiApplication::sync() makes such a round trip on the program's own
// connection and handles what came before the answer (and what that posted).
#pragma once

#include <QGuiApplication>
#include <QPoint>

#include "platform/x11/X11TestInput.h"

namespace testPointer {

inline bool moveTo(const QPoint& global)
{
    if (!quorin::x11::movePointer(global.x(), global.y())) return false;
    QGuiApplication::sync();
    return true;
}

// The program has handled the move before the press comes, as with a user's hand: the desktop-wide
// capture tells its own window's clicks by where the program last saw the pointer.
inline bool click(const QPoint& global, unsigned button = 1)
{
    if (!moveTo(global) || !quorin::x11::sendButton(button, true) || !quorin::x11::sendButton(button, false))
        return false;
    QGuiApplication::sync();
    return true;
}

}  // namespace testPointer
