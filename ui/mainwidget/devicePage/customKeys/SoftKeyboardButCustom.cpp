/*
 * Draws one key of the soft keyboard by swapping between two prepared style sheets, normal and
 * highlighted. Size, label and colours feed those sheets, and a new size or label also fits the
 * font again. Hovering changes only the look, while the selected flag and the restore-on-leave
 * flag are set from outside. To hold a key lit, the caller has to set both.
 */
#include "ui/mainwidget/devicePage/customKeys/SoftKeyboardButCustom.h"

#include <QFontMetrics>

#include "widgets/buttonText.h"
#include "widgets/themeStyle.h"

namespace {

const char* const kFontFamily = "Microsoft YaHei";
constexpr qreal kFontPoints = 7.0;
constexpr qreal kSmallestFontPoints = 5.0;
constexpr int kSidePadding = 2;  // room kept free on either side of the label

// One arg() call fills all four places by number, so %3 may stand before %2 in the text and no
// inserted value is scanned again for place markers.
QString textStyle(const QString& colour, const QString& bottomBorder, qreal points)
{
    return QString(
               "color: rgb(%1); font-weight: 75; font-size: %3pt; font-family: \"%4\";"
               " border-bottom: %2; border-radius: 3px;")
        .arg(colour, bottomBorder, QString::number(points), QLatin1String(kFontFamily));
}

}  // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int buttonKind, QWidget* parent)
    : QToolButton(parent), m_buttonKind(buttonKind)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_textColor = QStringLiteral("195,195,195");
    m_highlightColor = QStringLiteral("255,49,53");
    m_backgroundStyle = "background-color:#4b4b4b;";
    rebuildTextStyles();
    showNormalLook();
}

void SoftKeyboardButCustom::rebuildTextStyles()
{
    // A label wider than the key gets a smaller font, down to a floor, so that it stays whole and
    // clear of the key's edges. The width is measured in the font the style sheet gives the button.
    for (qreal points = kFontPoints;; points -= 0.5) {
        setTextStyles(points);
        // Without a width or a label there is nothing to fit, and the size stays at 7.
        if (m_width <= 0 || text().isEmpty() || points <= kSmallestFontPoints) return;
        // The sheet has to be applied before font() is read. It leaves the normal look on the
        // button, so the caller must show the right look afterwards, as restyle does.
        themeStyle::setSheet(this, m_normalTextStyle + m_backgroundStyle);
        // A doubled ampersand is drawn as a single one, so it is measured as one.
        const QString shown = QString(text()).replace(QLatin1String("&&"), QLatin1String("&"));
        if (QFontMetrics(font()).horizontalAdvance(shown) <= m_width - 2 * kSidePadding) return;
    }
}

void SoftKeyboardButCustom::setTextStyles(qreal points)
{
    m_fontPoints = points;
    m_highlightTextStyle =
        textStyle(m_highlightColor, QString("1px solid rgb(%1)").arg(m_highlightColor), m_fontPoints);
    m_normalTextStyle = textStyle(m_textColor, "0px solid #7F8386", m_fontPoints);
}

void SoftKeyboardButCustom::setKeySize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
    restyle();
}

void SoftKeyboardButCustom::restyle()
{
    rebuildTextStyles();
    if (m_selected)
        showHighlightLook();
    else
        showNormalLook();
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    // Kept as given, even where the text shown on the key differs; this is the label the keyboard
    // page reports on a click.
    m_keyCharacter = keyCharacter;
    switch (keyDec) {
        case 145:
            setText(tr("Chinese"));
            break;
        case 144:
            // The whole name does not fit the key; the short one is the all-keys picker's.
            setText(tr("Kr/En"));
            setToolTip(tr("Korean/English"));
            break;
        case 137:
            setText(tr("K14"));
            break;
        case 100:
            setText(tr("K45"));
            break;
        case 135:
            setText(tr("K56"));
            break;
        case 139:
            setText(tr("K131"));
            break;
        case 138:
            setText(tr("K132"));
            break;
        case 136:
            setText(tr("K133"));
            break;
        case 226:
        case 230:
            setText("Alt");
            break;
        default:
            setText(buttonText(keyCharacter));
            break;
    }
    // The new label may be wider or narrower than the last, so the fit starts again from the
    // largest size.
    restyle();
}

void SoftKeyboardButCustom::setKeyState(int state)
{
    // Every state other than 1 counts as not selected.
    m_selected = state == 1;
    if (m_selected)
        showHighlightLook();
    else
        showNormalLook();
}

void SoftKeyboardButCustom::setRestoreStyleOnLeave(bool restore)
{
    m_restoreOnLeave = restore;
}

void SoftKeyboardButCustom::setThemeColors(QString textColor, QString highlightColor, QString backgroundColor)
{
    m_textColor = textColor;
    m_highlightColor = highlightColor;
    m_backgroundColor = backgroundColor;
    m_backgroundStyle = QString("background-color:rgb(%1);").arg(backgroundColor);
    // The label's size does not depend on the colours: the looks are rebuilt at the size found.
    setTextStyles(m_fontPoints);
    if (m_selected)
        showHighlightLook();
    else
        showNormalLook();
}

void SoftKeyboardButCustom::enterEvent(QEvent* event)
{
    // Leaves m_selected alone, so hovering does not select the key.
    showHighlightLook();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent* event)
{
    // The flag decides here, not m_selected: a selected key whose flag is still true loses its
    // highlight when the pointer leaves.
    if (m_restoreOnLeave) showNormalLook();
    QToolButton::leaveEvent(event);
}

void SoftKeyboardButCustom::showNormalLook()
{
    themeStyle::setSheet(this, m_normalTextStyle + m_backgroundStyle);
}

void SoftKeyboardButCustom::showHighlightLook()
{
    themeStyle::setSheet(this, m_highlightTextStyle + m_backgroundStyle);
}
