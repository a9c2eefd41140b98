// Small helpers that turn theme colour texts ("r,g,b" or "r,g,b,a") into colours and style-sheet
// colours, and give a toast the theme's look.
#pragma once

#include <QColor>
#include <QString>

#include "app/themeColorInfo.h"

class CbNotice;
class QComboBox;

namespace themeStyle {

// The colour with the given alpha; a missing or broken component reads as 0.
QColor color(const QString& text, int alpha);
// "rgb(r,g,b)", or "rgba(r,g,b,a)" for a text with four components (a style sheet rejects rgb()
// with four).
QString css(const QString& text);
// "url("path")" for a style sheet: quoted, with double quotes escaped, so a path with spaces,
// parentheses or apostrophes still names the file.
QString cssUrl(const QString& path);
// The toast's theme look: background AllBgColor at alpha 200, text and border TextCheckedColor,
// font TextFont at 14 pixels.
void styleNotice(CbNotice* notice, const themeColorInfo& theme);
// A combo box's list popup in the theme's look: opaque SettingsBgColor rows of 40 px in
// TextDefaultColor, the selected row white on the accent. The rows are drawn by a styled
// delegate, without which a combo box's popup ignores the style sheet's item rules.
void styleComboPopup(QComboBox* combo, const themeColorInfo& theme);

}  // namespace themeStyle
