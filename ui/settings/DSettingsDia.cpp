#include "ui/settings/DSettingsDia.h"

#include <QPushButton>
#include <QVBoxLayout>

DSettingsDia::DSettingsDia(QWidget* parent) : QDialog(parent)
{
    setObjectName("DSettingsDia");
    setWindowTitle(tr("Settings"));
    resize(420, 260);
    auto* layout = new QVBoxLayout(this);
    auto* close = new QPushButton(tr("Close"), this);
    layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignCenter);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void DSettingsDia::done(int result)
{
    QDialog::done(result);
    emit sigSettingsWindowClose();
}
