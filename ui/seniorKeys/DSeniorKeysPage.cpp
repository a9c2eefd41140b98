#include "ui/seniorKeys/DSeniorKeysPage.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/DDataManager.h"

DSeniorKeysPage::DSeniorKeysPage(QWidget* parent) : QDialog(parent)
{
    setObjectName("DSeniorKeysPage");
    setWindowTitle(tr("Senior Keys"));
    resize(420, 260);
    auto* layout = new QVBoxLayout(this);
    auto* close = new QPushButton(tr("Close"), this);
    layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignCenter);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void DSeniorKeysPage::done(int result)
{
    QDialog::done(result);
    emit sigSeniorKeysPageClose();
    DDataManager::instance()->emitSeniorKeysListChanged();
}
