// Windows drawn as a rounded body on a transparent background (bubbles, toasts, frameless dialogs).
// A desktop that blends translucent windows shows what lies below through the transparent parts;
// an X11 desktop without a compositing manager draws them as an opaque black rectangle. There the
// window is cut to its body instead (a mask), and the cut is taken off again where blending works,
// so that the soft edges and the shadow come back.
#pragma once

class QPainterPath;
class QWidget;

namespace windowShape {

// Fits `window` (a top-level window; anything else is left alone) to `body`, in the window's own
// coordinates. Call it whenever the window is shown or resized. True when the window is cut (a
// shadow drawn around the body would be cut away too).
bool fit(QWidget* window, const QPainterPath& body);

// For a window whose whole rectangle is one rounded body with corners of `radius`: fits it on
// every show and resize from now on.
void keepRounded(QWidget* window, int radius);

}  // namespace windowShape
