// Keys of a small in-place editor, such as a name field with a confirm and a cancel button: Enter
// (main or keypad) confirms and Esc cancels. Both keys stay with the field, so they never reach the
// window around it (where Enter would press its default button and Esc close a dialog).
#pragma once

#include <functional>

class QLineEdit;
class QString;

namespace editKeys {

void confirmAndCancel(QLineEdit* field, std::function<void()> confirm, std::function<void()> cancel);

// Opens such an editor, its field already shown, on `text`: the field takes the keyboard focus
// (its window too, where the window system allows) with the whole text selected, so that typing
// replaces it and Enter or Esc reach the field.
void beginEditing(QLineEdit* field, const QString& text);

}  // namespace editKeys
