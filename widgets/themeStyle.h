// Small helpers that turn theme colour texts ("r,g,b" or "r,g,b,a") into colours and style-sheet
// colours, and give a toast the theme's look.
#pragma once

#include <QColor>
#include <QString>

#include "app/themeColorInfo.h"

class CbNotice;
class QComboBox;
class QWidget;

namespace themeStyle {

// Gives the widget this style sheet of its own, unless it has it already: Qt re-polishes a widget
// and everything under it on every set, even of the same text, so a theme switch that sets what a
// widget has anyway would restyle the whole tree under it for nothing.
void setSheet(QWidget* widget, const QString& sheet);
// The colour with the given alpha; a missing or broken component reads as 0.
QColor color(const QString& text, int alpha);
// "rgb(r,g,b)", or "rgba(r,g,b,a)" for a text with four components (a style sheet rejects rgb()
// with four).
QString css(const QString& text);
// The style sheet's name ("left" or "right") of the widget's leading or trailing side: a style
// sheet's sides do not turn with the layout direction, so a divider drawn as one side's border is
// named by its place in the reading order.
QString leadingSide(const QWidget* widget);
QString trailingSide(const QWidget* widget);
// "url("path")" for a style sheet: quoted, with double quotes escaped, so a path with spaces,
// parentheses or apostrophes still names the file.
QString cssUrl(const QString& path);
// The relative luminance of an opaque colour (sRGB channels linearised): 0 for black, 1 for white.
// What the contrast between two colours is measured with.
double relativeLuminance(const QColor& colour);
// `preferred` ("r,g,b") when it stands out from `background` by 3:1 (the WCAG contrast), else
// `fallback`: a fixed colour of a design kept where every theme can read it.
QString readableOn(const QString& preferred, const QString& fallback, const QString& background);
// The toast's theme look: background AllBgColor, opaque (a toast over a title or over content must
// stay readable), text TextCheckedColor, font TextFont at 14 pixels.
void styleNotice(CbNotice* notice, const themeColorInfo& theme);
// A combo box's list popup in the theme's look: opaque SettingsBgColor rows of 40 px in
// TextDefaultColor, the selected row in SettingsBgColor on the accent (TextCheckedColor), every
// row's text at the same indent. The rows are drawn by a styled delegate, without which a combo
// box's popup ignores the style sheet's item rules.
void styleComboPopup(QComboBox* combo, const themeColorInfo& theme);
// Style-sheet rules for radio-button circles in every state: a TextDefaultColor ring, filled with
// the accent (TextCheckedColor) when checked. A sheet that styles only the checked circle leaves
// the unchecked one to the platform style, whose white disc vanishes on a light background.
QString radioIndicators(const themeColorInfo& theme);
// The same for check boxes: a TextDefaultColor square, filled with the accent and ticked when
// checked. (One picture for all themes could not stand out from every theme's background.)
QString checkBoxIndicators(const themeColorInfo& theme);
// The rules of the device pages' outlined push buttons (Download, Reset, Apply...): a
// DeviceBorderColor frame with rounded corners on DeviceRightBgColor, TextDefaultColor text; the
// accent (TextCheckedColor) frames the button under the pointer and colours its text while pressed.
// An icon and its text stay together in the middle in a right-to-left layout too.
QString outlinedButton(const themeColorInfo& theme);

}  // namespace themeStyle
