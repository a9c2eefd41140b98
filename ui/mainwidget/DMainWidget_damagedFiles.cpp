#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "app/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"

namespace {

const char* const kNoticeName = "damagedFileNotice";
// The files a notice on screen names, by kind, kept on it so that later ones join it.
const char* const kKinds[] = {"keptAside", "leftInPlace", "notKept"};

}  // namespace

void DMainWidget::watchDamagedFiles()
{
    // Files kept aside while starting are told once the event loop runs; later ones (a keyboard's
    // profile files, an edit whose copies cannot follow) as they happen, several in one notice.
    connect(DDataManager::instance(), &DDataManager::sigDamagedFileKeptAside, this,
            [this](const QString&) { QTimer::singleShot(0, this, &DMainWidget::showDamagedFileNotice); });
    connect(DDataManager::instance(), &DDataManager::sigFileNotKept, this,
            [this](const QString&) { QTimer::singleShot(0, this, &DMainWidget::showDamagedFileNotice); });
    QTimer::singleShot(0, this, &DMainWidget::showDamagedFileNotice);
}

void DMainWidget::showDamagedFileNotice()
{
    DDataManager* data = DDataManager::instance();
    const QStringList fresh[] = {data->takeDamagedFileNotices(), data->takeDamagedFilesLeft(),
                                 data->takeFilesNotKept()};
    if (fresh[0].isEmpty() && fresh[1].isEmpty() && fresh[2].isEmpty()) return;
    // A notice still on screen takes the new files; otherwise a new one is shown.
    QMessageBox* box = nullptr;
    for (auto* open : findChildren<QMessageBox*>(kNoticeName, Qt::FindDirectChildrenOnly))
        if (open->isVisible()) box = open;
    const bool shown = box;
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok, this);
        box->setObjectName(kNoticeName);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
    }
    QStringList files[3];
    for (int kind = 0; kind < 3; ++kind) {
        files[kind] = box->property(kKinds[kind]).toStringList();
        for (const QString& file : fresh[kind])
            if (!files[kind].contains(file)) files[kind] << file;
        box->setProperty(kKinds[kind], files[kind]);
    }
    QStringList parts;
    if (!files[0].isEmpty())
        parts << tr("These files could not be read. They were kept as they were, under new names, "
                    "and the program started afresh without them:") +
                     "\n" + files[0].join('\n');
    if (!files[1].isEmpty())
        parts << tr("These files could not be read, nor moved aside, as their folder cannot be "
                    "written. They were left as they are; nothing is saved over them, so changes "
                    "to what they hold are not kept:") +
                     "\n" + files[1].join('\n');
    if (!files[2].isEmpty())
        parts << tr("These files could not be created or written (the disk may be full, or their folder "
                    "cannot be written). The program goes on without them, but changes to what they hold "
                    "are not kept:") +
                     "\n" + files[2].join('\n');
    // Told while a dialog over the window is open (the macro editor whose edit was refused), the
    // notice belongs to that dialog for the window system: it stays above it and takes the clicks
    // that the dialog keeps from the window below.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->windowHandle()) {
        box->winId();
        box->windowHandle()->setTransientParent(modal->windowHandle());
    }
    box->setText(parts.join("\n\n"));
    box->setWindowTitle(files[0].isEmpty() && files[1].isEmpty() ? tr("Changes not kept")
                                                                 : tr("Damaged file"));
    if (shown)
        box->raise();
    else
        box->show();
    // Only once it is on screen: a start ended before this tells of them again.
    if (!fresh[0].isEmpty()) data->noteDamagedFilesTold(fresh[0]);
}
