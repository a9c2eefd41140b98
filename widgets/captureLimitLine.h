// The line that tells the user, while keys or a macro are being captured, that the capture sees
// only the program's own windows (the keyboard hook runs on that layer where the desktop offers no
// global capture). The key-capture pages and the macro recorder show it.
#pragma once

class QLabel;
class QWidget;

namespace captureLimitLine {

// Creates the line, hidden, right after (or before) `anchor` in the box layout of anchor's parent
// widget.
QLabel* create(QWidget* anchor, bool before = false);
// Shows the line while `capturing` and the installed hook sees only the program's windows; hides
// it otherwise. The text is translated each time it is shown.
void update(QLabel* line, bool capturing);

}  // namespace captureLimitLine
