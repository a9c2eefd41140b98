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
    connect(DDataManager::instance(), &DDataManager::sigFileNotKept, this,
            [this](const QString&) { QTimer::singleShot(0, this, &DMainWidget::showDamagedFileNotice); });
    QTimer::singleShot(0, this, &DMainWidget::showDamagedFileNotice);
}

void DMainWidget::showDamagedFileNotice()
{
    const QStringList kept = DDataManager::instance()->takeDamagedFileNotices();
    const QStringList left = DDataManager::instance()->takeDamagedFilesLeft();
    const QStringList notKept = DDataManager::instance()->takeFilesNotKept();
    if (kept.isEmpty() && left.isEmpty() && notKept.isEmpty()) return;
    QStringList parts;
    if (!kept.isEmpty())
        parts << tr("These files could not be read. They were kept as they were, under new names, "
                    "and the program started afresh without them:") +
                     "\n" + kept.join('\n');
    if (!left.isEmpty())
        parts << tr("These files could not be read, nor moved aside, as their folder cannot be "
                    "written. They were left as they are; nothing is saved over them, so changes "
                    "to what they hold are not kept:") +
                     "\n" + left.join('\n');
    if (!notKept.isEmpty())
        parts << tr("These files could not be created or written (the disk may be full, or their folder "
                    "cannot be written). The program goes on without them, but changes to what they hold "
                    "are not kept:") +
                     "\n" + notKept.join('\n');
    const QString text = parts.join("\n\n");
    const QString title = kept.isEmpty() && left.isEmpty() ? tr("Changes not kept") : tr("Damaged file");
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setObjectName("damagedFileNotice");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    // Only once it is on screen: a start ended before this tells of them again.
    if (!kept.isEmpty()) DDataManager::instance()->noteDamagedFilesTold(kept);
}
