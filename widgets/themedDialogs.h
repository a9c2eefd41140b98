// The desktop's own dialogs (choosing a folder or a file, a yes-or-no question) in the program's
// theme colours where Qt draws them itself; a native dialog of the desktop keeps its own look.
#pragma once

#include <QPalette>
#include <QString>

#include "app/themeColorInfo.h"

class QFileDialog;
class QWidget;

namespace themedDialogs {

// Window and list backgrounds, texts, buttons and the selection in the theme's colours.
QPalette palette(const themeColorInfo& theme);

// Dresses a file dialog Qt draws itself: the theme's colours, the size and type columns of its
// detailed list wide enough for their values, and, right to left, paths and file patterns that read
// left to right inside the text around them.
void dress(QFileDialog& dialog);

// A yes-or-no question in the theme's colours over the parent's window; true when the user answers
// yes (the default button).
bool ask(QWidget* parent, const QString& title, const QString& question, const QString& yes,
         const QString& no);

// A folder (folders only, links not followed), or an empty string when the user cancels.
QString chooseDirectory(QWidget* parent, const QString& caption, const QString& start);
// An existing file matching the filter, or an empty string when the user cancels.
QString chooseFile(QWidget* parent, const QString& caption, const QString& start, const QString& filter);

}  // namespace themedDialogs
