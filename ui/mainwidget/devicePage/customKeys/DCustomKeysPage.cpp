#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

DCustomKeysPage::DCustomKeysPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("DCustomKeysPage");
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    m_loadingLabel = new QLabel(tr("Loading"), this);
    m_loadingLabel->setObjectName("label_Loading");
    m_loadingLabel->hide();
    layout->addWidget(m_loadingLabel);
    m_downloadButton = new QPushButton(tr("Download"), this);
    m_downloadButton->setObjectName("pushButton_Download");
    layout->addWidget(m_downloadButton);
    // One download at a time: the press marks it running until the device page ends it.
    connect(m_downloadButton, &QPushButton::clicked, this, [this] {
        if (m_isDownloading) return;
        m_isDownloading = true;
        m_loadingLabel->show();
        emit sigTheKeyboardIntoDownloading();
    });
}

void DCustomKeysPage::stopDownloadAnimation()
{
    m_isDownloading = false;
    m_loadingLabel->hide();
}

void DCustomKeysPage::setInteractiveLightHook(bool on, int mode)
{
    Q_UNUSED(on);
    Q_UNUSED(mode);
}

void DCustomKeysPage::retranslatePage() {}

void DCustomKeysPage::applyThemeStyle() {}
