#include "widgets/DToolTipExplain.h"

#include <QLabel>
#include <QVBoxLayout>

DToolTipExplain::DToolTipExplain(QWidget* parent) : QWidget(parent)
{
    m_tipLabel = new QLabel(QStringLiteral("ABC66666666666"), this);
    m_tipLabel->setMinimumHeight(40);
    m_tipLabel->setStyleSheet(
        QStringLiteral("QLabel{border:0px solid rgb(46, 47, 80);color:rgb(245, 245, 245);"
                       "font:75 12pt \"Microsoft YaHei\";}"));
    m_tipLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_tipLabel);
    setLayout(box);
}

void DToolTipExplain::setText(QString text)
{
    m_tipLabel->setText(text);
}
