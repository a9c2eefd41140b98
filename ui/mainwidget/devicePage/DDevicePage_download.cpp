// The device page's onboard download: the Download button of the key-customisation tab writes the
// key layers, bound macros and senior keys into the selected keyboard (onboardDownloader does the
// work), and the macro editor's changes refresh the bound copies in every keyboard's profiles.
//
// The download processes events inside its waits. Whatever would replace the selected keyboard,
// its view or its profile meanwhile (a hot-plug update, a card click, the keyboard's profile-switch
// key, a rebuild of the device list) waits and runs when the download has ended; a download is
// not started inside a selection or hot-plug update.
#include <QMessageBox>
#include <QPointer>

#include <cstring>

#include "app/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "device/onboardDownloader.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "widgets/CbNotice.h"

void DDevicePage::onTheKeyboardIntoDownloading()
{
    if (m_downloadBusy) return;
    // A selection or hot-plug update waiting for a keyboard has not yet set up the keyboard's view
    // and profile folder: a download now would write one keyboard's profile into another.
    if (m_selectBusy || m_hotPlugBusy) {
        m_customKeysPage->stopDownloadAnimation();
        m_notice->showNotice(tr("Download config failed, Please try again"), getNoticePoint());
        return;
    }
    if (!m_downloader) m_downloader = new onboardDownloader(this);

    DDataManager* data = DDataManager::instance();
    onboardDownloader::Setup setup;
    // The key codes are read now: the view's caps may go while the download waits.
    for (keyboardButCustom* cap : data->getKeyButtonList()) setup.keyCodes << (cap ? cap->keyCode() : 0);
    setup.profileDir = m_keyboardProfileDir;
    setup.magnetic = data->isMagneticKeyboard();
    setup.seniorKeyXmlPath = data->getSeniorKeyXmlPath();
    if (m_currentHid) {
        const QPointer<MainHidInterFace> hid = m_currentHid;
        setup.enqueue = [hid](const unsigned char* report) {
            return hid ? hid->enqueueCmdReport(report) : -1;
        };
    }

    m_downloadBusy = true;
    const onboardDownloader::Outcome outcome = m_downloader->run(setup);
    m_downloadBusy = false;

    m_customKeysPage->stopDownloadAnimation();
    const bool succeeded = outcome == onboardDownloader::Outcome::Succeeded;
    m_notice->showNotice(
        succeeded ? tr("Download config successful") : tr("Download config failed, Please try again"),
        getNoticePoint());
    if (succeeded) showDownloadLimits(m_downloader->unplacedKeys(), m_downloader->shortenedMacroKeys());
    runWorkDeferredByDownload();
}

void DDevicePage::showDownloadLimits(const QStringList& unplacedKeys, const QStringList& shortenedMacroKeys)
{
    QStringList lines;
    const QString separator = QStringLiteral(", ");
    if (!unplacedKeys.isEmpty())
        lines << tr("These keys did not fit into the keyboard's slots and keep their own function: %1")
                     .arg(unplacedKeys.join(separator));
    if (!shortenedMacroKeys.isEmpty())
        lines << tr("The macros of these keys were shortened to the %1 events the keyboard holds: %2")
                     .arg(onboard::kMacroMaxEvents)
                     .arg(shortenedMacroKeys.join(separator));
    if (lines.isEmpty()) return;
    auto* box = new QMessageBox(QMessageBox::Information, tr("Download config successful"),
                                lines.join(QStringLiteral("\n\n")), QMessageBox::Ok, this);
    box->setObjectName("downloadLimitsNotice");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void DDevicePage::runWorkDeferredByDownload()
{
    // The keyboard's profile switch first, while it is still the selected one; then the device
    // changes; then the card clicked, when its device is still there.
    if (m_pendingProfileSwitch >= 0) {
        const int index = m_pendingProfileSwitch;
        m_pendingProfileSwitch = -1;
        onCustomEventChangProfile(index);
    }
    runDeferredDeviceWork();
    if (m_clickPending) {
        m_clickPending = false;
        const hidStructInfoAll record = m_pendingClick;
        const QString path = QString::fromLatin1(
            record.hidPath, static_cast<int>(strnlen(record.hidPath, sizeof record.hidPath)));
        if (m_connectedDevices.contains(path)) onHidItemMouseClicked(record);
    }
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    if (m_downloader) m_downloader->onMacroAck();
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    if (m_downloader) m_downloader->onKeyDataAck();
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNum)
{
    if (m_downloader) m_downloader->onDownloadStatus(statusNum);
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName);
    // A macro is shared by every keyboard, layer and profile: each copy bound to it follows, or
    // the next download of that keyboard would write the old macro. A file whose copies could not
    // follow is told as a file whose changes are not kept, at every edit that meets it.
    DDataManager* data = DDataManager::instance();
    const QByteArray macroXmlPath = data->getMacroXmlPath();
    QStringList notFollowing;
    for (const QString& folder : onboard::keyboardFolders(data->getUserConfigDir()))
        onboard::refreshBoundMacroCopies(folder, macroXmlPath, strMacroIndex, &notFollowing);
    for (const QString& file : qAsConst(notFollowing)) data->noteChangeNotKept(file);
}
