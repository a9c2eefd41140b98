#include <QMessageBox>
#include <QTimer>

#include "app/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"

void DMainWidget::watchDamagedFiles()
{
    // Files kept aside while starting are told once the event loop runs; later ones (a keyboard's
    // profile files) as they happen, several in one notice.
    connect(DDataManager::instance(), &DDataManager::sigDamagedFileKeptAside, this,
            [this](const QString&) { QTimer::singleShot(0, this, &DMainWidget::showDamagedFileNotice); });
    QTimer::singleShot(0, this, &DMainWidget::showDamagedFileNotice);
}

void DMainWidget::showDamagedFileNotice()
{
    const QStringList kept = DDataManager::instance()->takeDamagedFileNotices();
    if (kept.isEmpty()) return;
    QString text =
        tr("These files could not be read. They were kept as they were, under new names, "
           "and the program started afresh without them:");
    for (const QString& path : kept) text += "\n" + path;
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Damaged file"), text, QMessageBox::Ok, this);
    box->setObjectName("damagedFileNotice");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
