#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "app/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/damagedFileNotice.h"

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
    const QStringList fresh[damagedFileNotice::KindCount] = {
        data->takeDamagedFileNotices(), data->takeDamagedFilesLeft(),      data->takeFilesNotKept(),
        data->takeChangesNotKept(),     data->takeKeptAsideWhileRunning(), data->takeKeptAsideNotPutBack()};
    bool any = false;
    for (const QStringList& files : fresh) any = any || !files.isEmpty();
    if (!any) return;
    // A notice still on screen takes the new files; otherwise a new one is shown.
    damagedFileNotice* notice = nullptr;
    for (auto* open : findChildren<damagedFileNotice*>(QString(), Qt::FindDirectChildrenOnly))
        if (open->isVisible()) notice = open;
    const bool shown = notice;
    if (!notice) notice = new damagedFileNotice(this);
    for (int kind = 0; kind < damagedFileNotice::KindCount; ++kind)
        notice->add(static_cast<damagedFileNotice::Kind>(kind), fresh[kind]);
    // Told while a dialog over the window is open (the macro editor whose edit was refused), the
    // notice belongs to that dialog for the window system and takes the clicks that the dialog
    // keeps from the window below. It is modal over that dialog: a window manager keeps a modal
    // window above the one it stands over, where a plain one would go under the dialog at its
    // next click (openbox does so).
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->windowHandle()) {
        if (!shown) notice->setWindowModality(Qt::WindowModal);
        notice->winId();
        notice->windowHandle()->setTransientParent(modal->windowHandle());
    }
    if (shown)
        notice->raise();
    else
        notice->show();
    // Only once it is on screen: a start ended before this tells of them again.
    const QStringList told = fresh[damagedFileNotice::KeptAside] +
                             fresh[damagedFileNotice::TakenWhileRunning] +
                             fresh[damagedFileNotice::TakenNotPutBack];
    if (!told.isEmpty()) data->noteDamagedFilesTold(told);
}
