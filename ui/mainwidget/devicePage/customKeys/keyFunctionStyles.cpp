/*
 * Builds style sheet texts by filling numbered QString::arg() markers with colour and font texts
 * from the theme record the caller passes in. The builders touch no widget and keep no state, so a
 * sheet is a snapshot: after a theme change it has to be built and applied again. colour() parses
 * the same colour texts into a QColor, and themeFont() takes its font from the data manager.
 * applyScrollBarsLater() is the one function here that changes a widget, and it does so from a
 * timer.
 */
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"

#include "widgets/themeStyle.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "app/DDataManager.h"
#include "app/themeColorInfo.h"

namespace keyFunctionStyle {

namespace {
// A theme colour carries its alpha only while a background image is in use.
QString withAlpha(const QString& rgbText)
{
    // The number of commas decides the form: "0,120,215" has two and gives rgb(0,120,215), while
    // "0,120,215,128" has three and gives rgba(0,120,215,128).
    return QString(rgbText.count(',') >= 3 ? "rgba(%1)" : "rgb(%1)").arg(rgbText);
}
}  // namespace

QString radioButtons(const themeColorInfo& t)
{
    // The indicator rules are appended after arg() has run, so a percent sign in them cannot be
    // taken for a marker.
    return QString(
               "QRadioButton{ color: rgb(%1); font: 75 10pt \"%3\"; }"
               "QRadioButton:unchecked{ color: rgb(%1); font: 75 10pt \"%3\"; }"
               "QRadioButton:checked{ color: rgb(%2); font: 75 10pt \"%3\"; }")
               .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont) +
           themeStyle::radioIndicators(t);
}

QString titleLabel(const QString& objectName, const themeColorInfo& t)
{
    // The #name selector ties the rule to the label's object name, so the name must be set before
    // the sheet is built.
    return QString("QLabel#%1{ color: rgb(%2);}").arg(objectName, t.TextDefaultColor);
}

QString okCancelButtons(const themeColorInfo& t)
{
    // %2, %4 and %5 are all DeviceRightBgColor: hovering changes the border alone, pressing the
    // border and the text. The border stays 3px in each state, so the button's contents do not
    // shift.
    return QString(
               "QPushButton{ border-radius: 8px; border: 3px solid rgb(%1); background-color: rgb(%2);"
               " color: rgb(%3); }"
               "QPushButton:hover{ background-color: rgb(%4); border: 3px solid rgb(%6);"
               " border-radius: 8px; }"
               "QPushButton:pressed{ color: rgb(%6); background-color: rgb(%5); border: 3px solid rgb(%6);"
               " border-radius: 8px; }")
        .arg(t.DeviceBorderColor, t.DeviceRightBgColor, t.TextDefaultColor, t.DeviceRightBgColor,
             t.DeviceRightBgColor, t.TextCheckedColor);
}

QString lineEdit(const themeColorInfo& t)
{
    return QString(
               "QLineEdit{ color: rgb(%1); background-color: rgb(%2); border: 1px solid rgb(%3);"
               " border-radius: 4px; }"
               "QLineEdit:hover, QLineEdit:pressed{ border: 1px solid rgb(%4); }")
        .arg(t.TextDefaultColor, t.DeviceRightBgColor, t.DeviceBorderColor, t.TextCheckedColor);
}

QString textField(const themeColorInfo& t)
{
    // Both classes are listed because neither derives from the other, so a rule for one would not
    // reach the other.
    return QString(
               "QTextEdit, QPlainTextEdit{ color: rgb(%1); font: 75 10pt \"%2\"; background-color: rgb(%3);"
               " border: 1px solid rgb(%4); border-radius: 4px; }"
               "QTextEdit:hover, QTextEdit:pressed, QPlainTextEdit:hover, QPlainTextEdit:pressed{"
               " border: 1px solid rgb(%5); }")
        .arg(t.TextDefaultColor, t.TextFont, t.DeviceRightBgColor, t.DeviceBorderColor, t.TextCheckedColor);
}

QString comboBox(const themeColorInfo& t)
{
    // Markers are matched by number, not by position: %5, the font family, stands before %3 in the
    // text but is still the fifth argument.
    return QString(
               "QComboBox{ background-color: rgb(%1); padding-left: 5px; border: 1px solid rgb(%2);"
               " font: 75 10pt \"%5\"; color: rgb(%3); border-radius: 4px; }"
               "QComboBox:hover{ border: 1px solid rgb(%4); }"
               "QComboBox QAbstractItemView{ outline: 0px; }"
               "QComboBox QAbstractItemView::item{ height: 40px; padding-left: 10px; }"
               "QComboBox::drop-down{ background: transparent; width: 20px; padding-right: 3px; }"
               "QComboBox::down-arrow{ image: url(:/images/publicIco/comboxDef.png); width: 14px;"
               " height: 14px; }"
               "QComboBox::down-arrow:hover{ image: url(:/images/publicIco/comboxDef.png); }"
               "QComboBox::down-arrow:on{ image: url(:/images/publicIco/comboxSel.png); }")
        .arg(t.DeviceRightBgColor, t.DeviceBorderColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
}

QString scrollBars(const themeColorInfo& t)
{
    // %2 and %3 have no rgb() around them because withAlpha() returns the complete rgb() or rgba()
    // expression.
    return QString(
               "QScrollBar:vertical{ width: 4px; background: transparent; margin: 3px 0px 3px 0px; }"
               "QScrollBar:horizontal{ height: 4px; background: transparent; }"
               "QScrollBar::handle{ background: %2; min-height: 20px; min-width: 20px;"
               " border-radius: 2px; }"
               "QScrollBar::handle:hover{ background: %3; }"
               "QScrollBar::add-page, QScrollBar::sub-page{ background: rgb(%1); border-radius: 3px; }"
               "QScrollBar::add-line, QScrollBar::sub-line{ width: 0px; height: 0px; }")
        .arg(t.AllScrollBgColor, withAlpha(t.AllScrollBarColorDef), withAlpha(t.AllScrollBarColorHover));
}

QColor colour(const QString& rgbText)
{
    const QStringList parts = rgbText.split(',');
    // Fewer than three parts give black. A fourth part is ignored: "0,120,215,128" becomes 0, 120,
    // 215 with alpha 255. A part that is not a number reads as 0.
    if (parts.size() < 3) return QColor(0, 0, 0);
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(), 255);
}

QFont themeFont(int pointSize)
{
    QFont font = DDataManager::instance()->getFont(1);
    font.setPointSize(pointSize);
    return font;
}

void applyScrollBarsLater(QWidget* target, const QString& sheet)
{
    QPointer<QWidget> guard(target);
    // With the target as context object, Qt drops the call when the widget is destroyed first. The
    // sheet is captured by value because the caller's string may be gone when the timer fires.
    QTimer::singleShot(200, target, [guard, sheet] {
        if (guard) themeStyle::setSheet(guard, sheet);
    });
}

}  // namespace keyFunctionStyle
