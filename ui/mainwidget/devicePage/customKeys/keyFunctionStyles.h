// Style sheets the key-function pages share, built from the current theme record. Colours are the
// theme's "r,g,b" texts; fonts come from the data manager (class 1, the normal theme font).
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;
struct themeColorInfo;

namespace keyFunctionStyle {

// Radio-list pages: unchecked buttons in TextDefaultColor, the checked one and its filled
// indicator in TextCheckedColor, "75 10pt" of the theme's family.
QString radioButtons(const themeColorInfo& theme);
// A page title: "QLabel#<name>{ color: rgb(TextDefaultColor);}".
QString titleLabel(const QString& objectName, const themeColorInfo& theme);
// OK / Cancel push buttons: 3 px DeviceBorderColor border, radius 8 px, TextCheckedColor on hover
// and press.
QString okCancelButtons(const themeColorInfo& theme);
// A one-line edit (key capture fields) and a multi-line text field (QTextEdit or QPlainTextEdit).
QString lineEdit(const themeColorInfo& theme);
QString textField(const themeColorInfo& theme);
// A non-editable combo box with the shared arrow pictures.
QString comboBox(const themeColorInfo& theme);
// Thin scroll bars for a scroll area or text field.
QString scrollBars(const themeColorInfo& theme);

// A theme colour text ("r,g,b" or "r,g,b,a") as an opaque colour.
QColor colour(const QString& rgbText);

// The normal theme font at the given size.
QFont themeFont(int pointSize);

// Applies a scroll-bar sheet 200 ms later (the pages' scroll areas take it only once they are
// laid out). The target may be gone by then; nothing happens in that case.
void applyScrollBarsLater(QWidget* target, const QString& sheet);

}  // namespace keyFunctionStyle
