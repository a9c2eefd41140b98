#include "ui/mainwidget/devicePage/customKeys/SoftKeyboardButCustom.h"

#include "widgets/buttonText.h"

namespace {

QString textStyle(const QString& colour, const QString& bottomBorder)
{
    return QString(
               "color: rgb(%1); font-weight: 75; font-size: 7pt; font-family: \"Microsoft YaHei\";"
               " border-bottom: %2; border-radius: 3px;")
        .arg(colour, bottomBorder);
}

}  // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int buttonKind, QWidget* parent)
    : QToolButton(parent), m_buttonKind(buttonKind)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_normalTextStyle = QString(
        "color: #c3c3c3; font-weight: 75; font-size: 7pt; font-family: \"Microsoft YaHei\";"
        " border-bottom: 0px solid #7F8386; border-radius: 3px;");
    m_backgroundStyle = "background-color:#4b4b4b;";
    m_highlightTextStyle = textStyle("255,49,53", "1px solid rgb(255,49,53)");
    showNormalLook();
}

void SoftKeyboardButCustom::setKeySize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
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
}

void SoftKeyboardButCustom::setKeyState(int state)
{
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
    m_highlightTextStyle = textStyle(highlightColor, QString("1px solid rgb(%1)").arg(highlightColor));
    m_normalTextStyle = textStyle(textColor, "0px solid #7F8386");
    m_backgroundStyle = QString("background-color:rgb(%1);").arg(backgroundColor);
    if (m_selected)
        showHighlightLook();
    else
        showNormalLook();
}

void SoftKeyboardButCustom::enterEvent(QEvent* event)
{
    showHighlightLook();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent* event)
{
    if (m_restoreOnLeave) showNormalLook();
    QToolButton::leaveEvent(event);
}

void SoftKeyboardButCustom::showNormalLook()
{
    setStyleSheet(m_normalTextStyle + m_backgroundStyle);
}

void SoftKeyboardButCustom::showHighlightLook()
{
    setStyleSheet(m_highlightTextStyle + m_backgroundStyle);
}
