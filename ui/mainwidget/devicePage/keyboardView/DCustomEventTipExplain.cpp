/*
 * Shows three centred lines about a key: its name, its function and a detail text cut to fit.
 * setTipInfo() first picks the normal or warning colours, then sets the texts. Colours are worked
 * out from the theme at each call, so a theme change shows with the next setTipInfo().
 */
#include "ui/mainwidget/devicePage/keyboardView/DCustomEventTipExplain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include "app/DDataManager.h"
#include "widgets/themeStyle.h"

namespace {

const char kTipFontFamily[] = "Microsoft YaHei";
// Detail texts of this width or more are elided; the label is 230 wide, which leaves 15 pixels
// spare.
constexpr int kDetailWidth = 215;

QFont tipFont()
{
    // Used for measuring only; family and size must stay in step with the 12pt sheet of the detail
    // label.
    QFont font(kTipFontFamily);
    font.setPointSize(12);
    return font;
}

QLabel* tipLabel(QWidget* parent, const QString& text, const QString& sheet)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(sheet);
    label->setFixedSize(230, 30);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The tip's colours on the bubble (the theme's background colour): white and orange where they can
// be read on it, else the theme's text and accent colours.
QString tipColour(const QString& preferred, bool warning)
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    return themeStyle::readableOn(preferred, warning ? theme.TextCheckedColor : theme.TextDefaultColor,
                                  theme.AllBgColor);
}

}  // namespace

DCustomEventTipExplain::DCustomEventTipExplain(QWidget* parent) : QWidget(parent)
{
    const QString big = QString("color: rgb(%2); font: 75 14pt \"%1\";")
                            .arg(kTipFontFamily, tipColour("245, 245, 245", false));
    const QString normal = QString("color: rgb(%2); font: 75 12pt \"%1\";")
                               .arg(kTipFontFamily, tipColour("245, 245, 245", false));
    m_keyLabel = tipLabel(this, "A", big);
    m_functionLabel = tipLabel(this, tr("Default"), normal);
    m_detailLabel = tipLabel(this, "ABC666666CFK", normal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_keyLabel);
    layout->addWidget(m_functionLabel);
    layout->addWidget(m_detailLabel);
}

void DCustomEventTipExplain::setTipInfo(QString keyName, QString functionName, QString detail,
                                        bool remappable)
{
    // The FN key gets the warning colours even when remappable is true.
    const bool fn = keyName == "fn" || keyName == "Fn" || keyName == "FN";
    setWarningStyle(fn || !remappable);
    m_keyLabel->setText(keyName);
    m_functionLabel->setText(functionName);
    if (tipTextWidth(detail) >= kDetailWidth) {
        // Elided until it is narrower than the limit (the metrics' rounding may give one pixel more).
        const QFontMetrics metrics(tipFont());
        const QString whole = detail;
        // Each turn elides the whole text again, so no ellipsis is cut by another. If limit 214
        // yields a text measuring 215, the next turn tries 213.
        for (int limit = kDetailWidth - 1; limit > 0 && tipTextWidth(detail) >= kDetailWidth; --limit)
            detail = metrics.elidedText(whole, Qt::ElideRight, limit);
    }
    m_detailLabel->setText(detail);
}

void DCustomEventTipExplain::setWarningStyle(bool on)
{
    const QString sheet =
        QString("color: rgb(%2); font: 75 12pt \"%1\";")
            .arg(kTipFontFamily, on ? tipColour("255,143,31", true) : tipColour("245,245,245", false));
    // The function label is left out and keeps the colour it got in the constructor.
    m_keyLabel->setStyleSheet(sheet);
    m_detailLabel->setStyleSheet(sheet);
}

int DCustomEventTipExplain::tipTextWidth(QString text)
{
    return QFontMetrics(tipFont()).horizontalAdvance(text);
}
