#include "widgets/DToolTipExplain.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/DDataManager.h"
#include "widgets/themeStyle.h"

DToolTipExplain::DToolTipExplain(QWidget* parent) : QWidget(parent)
{
    m_tipLabel = new QLabel(QStringLiteral("ABC66666666666"), this);
    m_tipLabel->setMinimumHeight(40);
    applyTextColour();
    m_tipLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_tipLabel);
    setLayout(box);
}

void DToolTipExplain::setText(QString text)
{
    applyTextColour();  // the theme may have changed since the tip was built
    m_tipLabel->setText(text);
}

void DToolTipExplain::applyTextColour()
{
    // White on the bubble (the theme's background colour), or the theme's text colour where the
    // bubble is too light for white.
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QString text =
        themeStyle::readableOn(QStringLiteral("245,245,245"), theme.TextDefaultColor, theme.AllBgColor);
    themeStyle::setSheet(m_tipLabel, QStringLiteral("QLabel{border:0px solid rgb(46, 47, 80);color:rgb(%1);"
                                                    "font:75 12pt \"Microsoft YaHei\";}")
                                         .arg(text));
}
