#include "ui/macro/DMacroPage.h"

#include <QPushButton>
#include <QVBoxLayout>

DMacroPage::DMacroPage(QWidget* parent) : QDialog(parent)
{
    setObjectName("DMacroPage");
    setWindowTitle(tr("Macro"));
    resize(420, 260);
    auto* layout = new QVBoxLayout(this);
    auto* close = new QPushButton(tr("Close"), this);
    layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignCenter);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void DMacroPage::setMacroXmlPath(const char* path)
{
    m_macroXmlPath = QByteArray(path ? path : "");
}

void DMacroPage::done(int result)
{
    QDialog::done(result);
    emit sigMacroPageClose();
}
