/*
 * Turns a theme's colour texts into QColor values, contrast choices and style-sheet text. color()
 * serves the toast and the contrast test, css() fills the placeholders of the rule strings.
 * radioIndicators(), checkBoxIndicators() and outlinedButton() only return rules for the caller to
 * put into a sheet, while styleNotice() and styleComboPopup() apply the look themselves. No theme
 * is remembered, so a theme switch needs them called again.
 */
#include "widgets/themeStyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QWidget>

#include <cmath>

#include "widgets/CbNotice.h"

namespace themeStyle {

void setSheet(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

QColor color(const QString& text, int alpha)
{
    const QStringList parts = text.split(',');
    // toInt() gives 0 for text that is no number, so "12, x" becomes (12, 0, 0); a fourth
    // component is ignored in favour of alpha.
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2), alpha);
}

QString css(const QString& text)
{
    return QString(text.count(',') == 3 ? "rgba(%1)" : "rgb(%1)").arg(text);
}

// The direction is read at call time, so a sheet built with it must be rebuilt when the direction
// changes.
QString leadingSide(const QWidget* widget)
{
    return widget->isRightToLeft() ? QStringLiteral("right") : QStringLiteral("left");
}

QString trailingSide(const QWidget* widget)
{
    return widget->isRightToLeft() ? QStringLiteral("left") : QStringLiteral("right");
}

QString cssUrl(const QString& path)
{
    QString quoted = path;
    quoted.replace('"', "\\\"");
    return QString("url(\"%1\")").arg(quoted);
}

double relativeLuminance(const QColor& colour)
{
    // Undoes the sRGB curve: linear near black, a power above. The weights below add up to 1.
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

QString readableOn(const QString& preferred, const QString& fallback, const QString& background)
{
    const double a = relativeLuminance(color(preferred, 255)), b = relativeLuminance(color(background, 255));
    // The lighter one is divided by the darker, so their order does not matter, and 0.05 keeps
    // black from dividing by zero: white on black gives 1.05 / 0.05 = 21. The fallback is returned
    // untested.
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05) >= 3.0 ? preferred : fallback;
}

void styleNotice(CbNotice* notice, const themeColorInfo& theme)
{
    if (!notice) return;
    notice->setBackgroundColor(color(theme.AllBgColor, 255));
    notice->setTextColor(color(theme.TextCheckedColor, 255));
    QFont font(theme.TextFont);
    font.setPixelSize(14);
    notice->setTextFont(font);
}

void styleComboPopup(QComboBox* combo, const themeColorInfo& theme)
{
    // A styled delegate already there is kept, so repeated calls add no more; the combo box, as
    // parent, deletes a new one.
    if (!qobject_cast<QStyledItemDelegate*>(combo->itemDelegate()))
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    setSheet(combo->view(),
             QString("QAbstractItemView{background-color: %1; color: %2; border: 1px solid %3; outline: 0px;}"
                     "QAbstractItemView::item{height: 40px; padding-left: 10px; border: none;}"
                     "QAbstractItemView::item:hover{background-color: %4; padding-left: 10px;}"
                     "QAbstractItemView::item:selected{background-color: %5; color: %1; padding-left: 10px;}")
                 .arg(css(theme.SettingsBgColor), css(theme.TextDefaultColor), css(theme.SettingsBorderColor),
                      css(theme.SettingsControlHoverBgColor), css(theme.TextCheckedColor)));
}

QString radioIndicators(const themeColorInfo& theme)
{
    // The 2 px border lies outside the 10 px width, 14 across in all, so the 7 px radius makes a
    // full circle.
    return QString(
               "QRadioButton::indicator{width: 10px; height: 10px; border-radius: 7px; border: 2px solid %1; "
               "background-color: transparent;}"
               "QRadioButton::indicator:checked{background-color: %2;}")
        .arg(css(theme.TextDefaultColor), css(theme.TextCheckedColor));
}

// The border is 2 px wide in every state, so the text does not shift under the pointer.
QString outlinedButton(const themeColorInfo& theme)
{
    // Without an alignment of its own, the platform style lays a right-to-left button's text out
    // against the edge away from its icon; with one, the icon and text are placed as a group.
    return QString(
               "QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; color: %3; "
               "text-align: center;}"
               "QPushButton:hover{border: 2px solid %4;}"
               "QPushButton:pressed{color: %4; border: 2px solid %4;}")
        .arg(css(theme.DeviceBorderColor), css(theme.DeviceRightBgColor), css(theme.TextDefaultColor),
             css(theme.TextCheckedColor));
}

QString checkBoxIndicators(const themeColorInfo& theme)
{
    return QString(
               "QCheckBox::indicator{width: 9px; height: 9px; border-radius: 3px; border: 2px solid %1; "
               "background-color: transparent;}"
               "QCheckBox::indicator:checked{background-color: %2; border-color: %2; "
               "image: url(:/images/publicIco/checkBoxTick.png);}")
        .arg(css(theme.TextDefaultColor), css(theme.TextCheckedColor));
}

}  // namespace themeStyle
