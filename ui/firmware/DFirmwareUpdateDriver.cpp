/*
 * Offers newer compiled-in images to the connected keyboards and carries out one update at a time.
 * A started update first waits for the keyboard to come back in its update mode: the drive route
 * scans drive letters each time m_jlPause fires, the bootloader route looks when an arrival is
 * announced or m_bootloaderDeadline fires. Both waits start anew once the transport has written
 * the update-mode report. The blocking write then runs on m_worker, and its result comes back as a
 * queued signal to onWorkerFinished, which retries or calls endUpdate.
 */
#include "ui/firmware/DFirmwareUpdateDriver.h"
#include "ui/logging.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <cstring>
#include <vector>

#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "devicelib/sdk_api.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "widgets/dialogOverlay.h"
#include "widgets/frameWindow.h"

using firmwareRules::Route;

namespace {

// The length to which a bootloader image is read and zero-filled for its check, and the length
// given to the device library for the write.
constexpr int kImageBytes = 524288;
constexpr int kWindowDelayMs = 1000;
// The pause before the first scan for the drive; it starts at the click and again when the report
// has been written.
constexpr int kDrivePauseMs = 2000;
// How soon the update-mode device is looked for again while it may still come.
constexpr int kLookAgainMs = 500;
// Retries follow the first attempt, so one bootloader update makes at most four writes.
constexpr int kMaxRetries = 3;
// A worker result of our own: the image could not be prepared (nothing was written).
constexpr int kImageUnavailable = -1000;

// The driver the plain progress callbacks of the two libraries report to.
std::atomic<DFirmwareUpdateDriver*> g_driver{nullptr};

// The callback has no context argument, so the driver is found through g_driver. A percentage is
// passed on as done out of 100, the same form the other library's callback uses.
void jlUpgradeProgressCallback(int percent)
{
    if (DFirmwareUpdateDriver* d = g_driver.load()) emit d->sigWorkerProgress(100, percent);
}

void hidUpgradeProgressCallback(int total, int done)
{
    if (DFirmwareUpdateDriver* d = g_driver.load()) emit d->sigWorkerProgress(total, done);
}

// Stops at the first zero byte or at the field's end, so a field filled to its last byte needs no
// terminator: four version bytes without a zero give four characters.
QByteArray text(const char* field, size_t size)
{
    return QByteArray(field, static_cast<int>(strnlen(field, size)));
}

// The path of a compiled-in image, or empty when there is none under that name. The image is read
// from the resource system directly (both libraries open it through QFile), never copied to disk.
QString imagePath(const QString& name)
{
    const QString path = firmwareRules::kImageResourceDir + name;
    return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

DFirmwareUpdateDriver::DFirmwareUpdateDriver(QWidget* mainWindow)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_routes(firmwareRules::loadRouteTable())
{
    g_driver = this;
    connect(this, &DFirmwareUpdateDriver::sigWorkerProgress, this, &DFirmwareUpdateDriver::onWorkerProgress,
            Qt::QueuedConnection);
    // Must stay queued: the signal is emitted on the worker thread, and onWorkerFinished joins
    // that thread, which a direct call would make join itself.
    connect(this, &DFirmwareUpdateDriver::sigWorkerFinished, this, &DFirmwareUpdateDriver::onWorkerFinished,
            Qt::QueuedConnection);
    // Single shot, because each handler decides for itself whether another look is due and starts
    // the timer again.
    m_jlPause.setSingleShot(true);
    connect(&m_jlPause, &QTimer::timeout, this, &DFirmwareUpdateDriver::findJlUpgradeDrive);
    m_bootloaderDeadline.setSingleShot(true);
    connect(&m_bootloaderDeadline, &QTimer::timeout, this, &DFirmwareUpdateDriver::bootloaderWaitEnded);
}

DFirmwareUpdateDriver::~DFirmwareUpdateDriver()
{
    // Comes first, because the running worker still emits through this object. It blocks until the
    // write in progress has returned.
    joinWorker();
    DFirmwareUpdateDriver* self = this;
    // Clears the pointer only if it still names this driver, so one constructed later stays
    // registered.
    g_driver.compare_exchange_strong(self, nullptr);
}

void DFirmwareUpdateDriver::setDeviceSources(DeviceListSource devices, LinkMapSource links)
{
    m_deviceSource = std::move(devices);
    m_linkSource = std::move(links);
}

// ---- gathering ---------------------------------------------------------------------------------

bool DFirmwareUpdateDriver::collectUpgradeableDevices(int fromSettings)
{
    m_upgradeableDevices.clear();
    const QList<hidStructInfoAll> devices = m_deviceSource ? m_deviceSource() : QList<hidStructInfoAll>();
    for (hidStructInfoAll record : devices) {
        // Reset for each device, so a version stored for the one before is not carried over.
        m_newFirmwareVersion = "1.1.1.1.1";
        if (!checkFirmwareImage(record)) continue;
        // Cut to one byte less than the field; with the clearing below, the text always ends in a
        // zero.
        const QByteArray version = m_newFirmwareVersion.toLatin1().left(sizeof record.newVersionText - 1);
        std::memset(record.newVersionText, 0, sizeof record.newVersionText);
        std::memcpy(record.newVersionText, version.constData(), static_cast<size_t>(version.size()));
        m_upgradeableDevices.append(record);
    }
    if (m_upgradeableDevices.isEmpty()) return false;
    // Kept for openWindow, which dims the main window only for an automatic check (0).
    m_upgradeFromSettings = fromSettings;
    if (fromSettings)
        openWindow();
    else
        QTimer::singleShot(kWindowDelayMs, this, &DFirmwareUpdateDriver::openWindowAfterNotices);
    return true;
}

// Reads the image for checking. A drive image is taken whole and a short read is refused; a
// bootloader image is brought to exactly kImageBytes.
bool DFirmwareUpdateDriver::prepareImage(const QString& model, int usbOrDongle, Route route,
                                         QByteArray* bytes) const
{
    const QString image = imagePath(firmwareRules::imageFileName(model, usbOrDongle, route));
    if (image.isEmpty()) return false;
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcUi) << (route == Route::Drive ? "Open hex file error 01" : "Open hex file error 02");
        return false;
    }
    if (route == Route::Drive) {
        *bytes = file.readAll();
        if (bytes->size() != file.size()) {
            qCDebug(lcUi) << "---------------- *** File error 01 JL *** ---------------";
            return false;
        }
    } else {
        *bytes = file.read(kImageBytes);
        // A file of 200000 bytes gets 324288 zeros appended; a longer one was already cut by the
        // read.
        bytes->append(QByteArray(kImageBytes - bytes->size(), '\0'));
    }
    return true;
}

// Leaves the image loaded in the updater library, replacing the one before. The library's calls
// count as successful only when they return 0.
bool DFirmwareUpdateDriver::loadDriveImage(const QByteArray& ufw, QByteArray* model,
                                           QByteArray* version) const
{
    if (!m_updater.complete()) return false;
    if (m_updater.loadUfwData(reinterpret_cast<const unsigned char*>(ufw.constData()), ufw.size()) != 0) {
        qCDebug(lcUi) << "---------------- *** File error 02 JL *** ---------------";
        return false;
    }
    unsigned short crc16 = 0;
    unsigned int crc32 = 0;
    // Only the result counts here; the two checksums themselves are not used.
    if (m_updater.getUfwCrc(&crc16, &crc32) != 0) {
        qCDebug(lcUi) << "---------------- *** File error 03 JL *** ---------------";
        return false;
    }
    char modelText[17];
    unsigned char versionBytes[4];
    // Cleared beforehand, so text() finds the end of whatever shorter text the library writes.
    std::memset(modelText, 0, sizeof modelText);
    std::memset(versionBytes, 0, sizeof versionBytes);
    if (m_updater.getUfwPidVid(modelText, 17, versionBytes, 4) != 0) {
        qCDebug(lcUi) << "---------------- *** File error 04 JL *** ---------------";
        return false;
    }
    *model = text(modelText, sizeof modelText);
    *version = text(reinterpret_cast<const char*>(versionBytes), sizeof versionBytes);
    return true;
}

// Tests go from cheap to costly: route, update mode, library, and only then the image is read. One
// failed test is enough to leave the keyboard out of the offer.
bool DFirmwareUpdateDriver::checkFirmwareImage(const hidStructInfoAll& record)
{
    const QByteArray model = text(record.hidName, sizeof record.hidName);
    const QByteArray path = text(record.hidPath, sizeof record.hidPath);
    // A model that is not in the route table gets Route::None and is never offered.
    const Route route = m_routes.value(QString::fromLatin1(model), Route::None);
    if (route == Route::None) return false;
    if (!CQuorinHid_IsFirmwareUpdateAvailable(path.constData())) {
        qCDebug(lcUi) << "firmware update: not offered for" << model << path
                      << "- its update mode cannot be led here, the keyboard would be left in it";
        return false;
    }
    if (route == Route::Drive && !m_updater.complete()) return false;

    QByteArray image;
    if (!prepareImage(QString::fromLatin1(model), record.hidUsbOrDongle, route, &image)) return false;
    const QByteArray deviceVersion = text(record.firmwareVidPid, sizeof record.firmwareVidPid);
    if (route == Route::Drive) {
        QByteArray imageModel, version;
        if (!loadDriveImage(image, &imageModel, &version)) return false;
        m_newFirmwareVersion = QString::fromLatin1(version);
        // The image must name exactly this model and also be newer than what the keyboard reports.
        return imageModel == model && firmwareRules::isNewerVersion(version, deviceVersion);
    }
    QByteArray version;
    // The version comes from the image's own info fields, and is taken over only when the image
    // fits this record.
    if (!firmwareRules::binImageFits(firmwareRules::binInfoFields(image), record, &version)) return false;
    m_newFirmwareVersion = QString::fromLatin1(version);
    return true;
}

// ---- window ------------------------------------------------------------------------------------

void DFirmwareUpdateDriver::openWindow()
{
    // One window at a time: a second request leaves the open one as it is.
    if (m_window) return;
    auto* window = new DUpdateFirmwareDia(m_mainWindow);
    m_window = window;
    m_overlay = dialogOverlay::dimUnder(m_mainWindow, window);
    if (m_upgradeFromSettings == 0) m_overlay->show();
    window->setTransportLookup([this](const QString& path) { return transportFor(path); });
    window->setDeviceList(m_upgradeableDevices,
                          m_linkSource ? m_linkSource() : QMap<QString, DDeviceKeyboardLink*>());
    // Opened again while an update runs: no row starts another before it has ended.
    if (isUpdateRunning()) window->setUpdateButtonsEnabled(false);
    QStringList offered;
    for (const UpdateFirmwareInfoItem* row : window->rows()) offered << row->model();
    qCDebug(lcUi).noquote() << "firmware update: the window offers" << offered.join(", ");
    connect(window, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this,
            &DFirmwareUpdateDriver::windowClosed);
    connect(window, &DUpdateFirmwareDia::sigStartHidUpgrade, this,
            [this, window](QString, QString serialNumber, QString model, int usbOrDongle) {
                emit sigUpdateStarting(serialNumber);
                // The row's transport tells startUpgrade where the report was queued; null means
                // there is no report to follow.
                const UpdateFirmwareInfoItem* row = window->currentRow();
                startUpgrade(model, usbOrDongle, row ? row->reportTransport() : nullptr);
            });
    frameWindow::openCentred(window, m_mainWindow);
}

void DFirmwareUpdateDriver::openWindowAfterNotices()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
            // Queued, so the next look comes after the box has finished closing. Unique, so a box
            // met twice is not connected twice. With two boxes open, the function runs again after
            // the first and then waits for the second.
            connect(box, &QDialog::finished, this, &DFirmwareUpdateDriver::openWindowAfterNotices,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
            return;
        }
    openWindow();
}

void DFirmwareUpdateDriver::windowClosed()
{
    // Touches no timer or worker: a running update goes on, and endUpdate finds m_window null and
    // tells the end by signal.
    if (m_overlay) m_overlay->hide();
    m_window = nullptr;
}

// ---- updates -----------------------------------------------------------------------------------

bool DFirmwareUpdateDriver::isUpdateRunning() const
{
    // Covers every stage: the pause before the drive scan, the wait for a bootloader, and the
    // write. A worker counts until it is joined, so an update whose result is still queued is also
    // running.
    return isWorkerRunning() || m_bootloaderPending || m_jlPause.isActive();
}

void DFirmwareUpdateDriver::startUpgrade(const QString& model, int usbOrDongle,
                                         MainHidInterFace* reportTransport)
{
    // Checked before any member changes, because the running update still uses the model, clock
    // and transport set below.
    if (isUpdateRunning()) {
        qCDebug(lcUi) << "firmware update: an update is running; the request for" << model
                      << "waits for its end";
        return;
    }
    m_upgradeRetryCount = 0;
    // The click counts as the keyboard's first answer; keyboardTold restarts this clock when the
    // report is written.
    m_sinceKeyboard.start();
    m_reportTransport = reportTransport;
    m_reportWritten = false;
    switch (m_routes.value(model, Route::None)) {
        case Route::Drive:
            m_jlModel = model;
            m_jlIsDongle = usbOrDongle;
            m_jlPause.start(kDrivePauseMs);
            break;
        case Route::Bootloader:
            m_upgradeModelName = model;
            m_upgradeIsDongle = usbOrDongle;
            m_bootloaderPending = true;
            // Started before the look below: findBootloaderHid stops it when a bootloader opens,
            // and one that is present but does not open shortens it to kLookAgainMs.
            m_bootloaderDeadline.start(m_updateModeWaitMs);
            // A keyboard that stayed in its bootloader after failed attempts sends no new arrival.
            if (bool present = false; !findBootloaderHid(&present) && present) lookForBootloaderAgain(true);
            break;
        case Route::None:
            break;
    }
}

// Makes one pass over the drive letters. It ends in a started worker, another pass after
// kLookAgainMs, or a failed update.
void DFirmwareUpdateDriver::findJlUpgradeDrive()
{
    // The library holds the image checked last; the updating keyboard's image is loaded again.
    QByteArray image, model, version;
    if (!prepareImage(m_jlModel, m_jlIsDongle, Route::Drive, &image) ||
        !loadDriveImage(image, &model, &version)) {
        endUpdate(false);
        return;
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        m_jlDriveLetter = QString(QChar(letter)) + ":";
        char pidVid[16];
        char versionText[8];
        const int result = m_updater.queryDevicePidVid(letter, pidVid, 16, versionText, 8);
        if (result == 0) {
            // The function pointer is copied, so the worker thread does not read m_updater, which
            // belongs to the GUI thread.
            const auto upgrade = m_updater.upgradeDevice;
            startWorker([upgrade, letter] { return upgrade(letter, 1, 1, &jlUpgradeProgressCallback); },
                        Route::Drive);
            return;
        }
        // Only -5 lets the search go on to the next letter. Any other error ends the update at
        // that letter, without trying the rest.
        if (result == -5 && letter < 'Z') continue;
        // Reached only at Z, when every letter gave -5: the whole scan is repeated as long as the
        // drive may still come.
        if (result == -5 && updateModeMayComeYet()) {
            m_jlPause.start(kLookAgainMs);
            return;
        }
        qCDebug(lcUi).noquote() << "JL m_queryDevicePidVid()  csErrorText:"
                                << firmwareRules::updaterErrorText(result, true);
        endUpdate(false);
        return;
    }
}

// Looks the link up anew on each call, so a keyboard that was reconnected gives its present
// transport.
MainHidInterFace* DFirmwareUpdateDriver::transportFor(const QString& hidPath)
{
    const QMap<QString, DDeviceKeyboardLink*> links =
        m_linkSource ? m_linkSource() : QMap<QString, DDeviceKeyboardLink*>();
    DDeviceKeyboardLink* link = links.value(hidPath, nullptr);
    MainHidInterFace* transport = link ? link->hidInterface() : nullptr;
    if (!transport) {
        qCDebug(lcUi) << "firmware update: no open link for" << hidPath;
        return nullptr;
    }
    // Connected before the report is queued: the transport's thread may write it at once.
    connect(transport, &MainHidInterFace::sigCmdReportWritten, this,
            &DFirmwareUpdateDriver::onCmdReportWritten, Qt::UniqueConnection);
    // Remembered so that endUpdate can disconnect it; the QPointer turns null if the transport is
    // deleted before that.
    if (!m_followedTransports.contains(transport)) m_followedTransports.append(transport);
    return transport;
}

void DFirmwareUpdateDriver::onCmdReportWritten(const QByteArray& report, bool ok)
{
    // Several transports may be connected at once, so the sender must be the one of the running
    // update. The second byte, 0x0A, marks the report waited for, and only its first write counts.
    if (report.size() < 2 || report.at(1) != 0x0A || !m_reportTransport ||
        sender() != m_reportTransport.data() || m_reportWritten)
        return;
    m_reportWritten = true;
    // A failed write ends the update at once instead of letting the whole wait run out.
    if (!ok) {
        // A keyboard already in its update mode is being updated: the report was not needed.
        if (isWorkerRunning()) return;
        // The keyboard never had the report: it stays as it is, and nothing will come.
        qCDebug(lcUi) << "firmware update: the update-mode report could not be written";
        endUpdate(false);
        return;
    }
    keyboardTold();
}

void DFirmwareUpdateDriver::keyboardTold()
{
    // With the default 30 s, a report written 12 s after the click moves the end of the wait from
    // 30 s to 42 s.
    m_sinceKeyboard.start();
    // The keyboard's restart takes its time from now on.
    if (m_jlPause.isActive()) m_jlPause.start(kDrivePauseMs);
    // Only a running timer is restarted. Once a bootloader has been opened the deadline is
    // stopped, and a late report must not start it again.
    if (m_bootloaderDeadline.isActive()) m_bootloaderDeadline.start(m_updateModeWaitMs);
}

bool DFirmwareUpdateDriver::updateModeMayComeYet() const
{
    // A transport that was deleted or closed can no longer write the report, so then the clock
    // alone decides.
    const bool reportQueued = m_reportTransport && m_reportTransport->isOpen() && !m_reportWritten;
    return reportQueued || !m_sinceKeyboard.isValid() || m_sinceKeyboard.elapsed() < m_updateModeWaitMs;
}

void DFirmwareUpdateDriver::bootloaderWaitEnded()
{
    // A timeout that comes after the update ended, or while a write is running, has nothing to
    // decide.
    if (!m_bootloaderPending || isWorkerRunning()) return;
    // A bootloader that arrived while the host was too busy to handle its notice is taken now.
    bool present = false;
    if (findBootloaderHid(&present)) return;
    if (updateModeMayComeYet()) {
        lookForBootloaderAgain(present);
        return;
    }
    qCDebug(lcUi) << "firmware update: no bootloader" << (present ? "opened" : "arrived") << "for"
                  << m_upgradeModelName << "in time";
    endUpdate(false);
}

// Sets the next look without touching the keyboard's clock, so repeated looks do not lengthen the
// wait.
void DFirmwareUpdateDriver::lookForBootloaderAgain(bool present)
{
    const qint64 left = m_updateModeWaitMs - m_sinceKeyboard.elapsed();
    // With 12000 ms left, a bootloader that is present is tried again after 500 ms and an absent
    // one after 12000 ms. With 200 ms left, both come after 200 ms.
    qint64 next = present ? qMin<qint64>(kLookAgainMs, left) : left;
    // Nothing is left while the report still waits in the transport: the wait has not begun.
    if (next <= 0) next = kLookAgainMs;
    // The cap matters when the wait was set shorter than kLookAgainMs: with a bound of 200 ms the
    // next look comes after 200 ms, not 500.
    m_bootloaderDeadline.start(static_cast<int>(qMin<qint64>(next, m_updateModeWaitMs)));
}

void DFirmwareUpdateDriver::bootloaderArrived()
{
    if (!m_bootloaderPending) {
        qCDebug(lcUi) << "firmware update: a bootloader arrived with no update pending; it is left alone";
        return;
    }
    // The worker already holds an open bootloader; another notice must not start a second write.
    if (isWorkerRunning()) return;
    bool present = false;
    if (findBootloaderHid(&present)) return;
    // The device node comes before its permissions: it is looked for again while the wait lasts,
    // which the keyboard's arrival as a bootloader starts anew.
    qCDebug(lcUi) << "firmware update: the bootloader cannot be opened yet; it is looked for again";
    m_sinceKeyboard.start();
    lookForBootloaderAgain(true);
}

void DFirmwareUpdateDriver::keyboardArrived(const QString& hidPath, const QString& serialNumber,
                                            const QString& firmwareVersion)
{
    if (m_window) m_window->showArrivedKeyboard(hidPath, serialNumber, firmwareVersion);
}

// Takes the first path that opens, with a handle above 0 meaning open. Callers must make sure no
// worker is writing, since startWorker would block the GUI thread until it ended.
bool DFirmwareUpdateDriver::findBootloaderHid(bool* present)
{
    std::vector<std::string> paths;
    CQuorinHid_GetBootloaderPathList(&paths);
    if (present) *present = !paths.empty();
    int handle = 0;
    for (const std::string& path : paths) {
        handle = CQuorinHid_OpenPath(path.c_str());
        if (handle > 0) break;
    }
    if (handle <= 0) return false;
    // The wait is over once a bootloader is open; a timeout during the write would serve no
    // purpose.
    m_bootloaderDeadline.stop();
    // Name and flag are worked out here and captured by value, so the worker reads no members of
    // the driver.
    const QString name =
        firmwareRules::imageFileName(m_upgradeModelName, m_upgradeIsDongle, Route::Bootloader);
    const int isDongle = m_upgradeIsDongle != 0 ? 1 : 0;
    // From here the worker owns the handle and closes it on both ways out, before its result is
    // reported. A retry can therefore open the device again.
    startWorker(
        [handle, name, isDongle] {
            const QString image = imagePath(name);
            if (image.isEmpty()) {
                CQuorinHid_Close(handle);
                return kImageUnavailable;
            }
            const int result =
                CQuorinHid_FirmwareUpgrade(handle, QFile::encodeName(image).constData(), kImageBytes, 0,
                                           isDongle, &hidUpgradeProgressCallback);
            CQuorinHid_Close(handle);
            return result;
        },
        Route::Bootloader);
    return true;
}

void DFirmwareUpdateDriver::startWorker(std::function<int()> body, Route route)
{
    // Assigning to a std::thread that is still joinable would terminate the program.
    joinWorker();
    // The thread uses this to emit its result, which is why the destructor joins it before the
    // object goes away.
    m_worker = std::thread([this, body = std::move(body), route] {
        const int result = body();
        emit sigWorkerFinished(static_cast<int>(route), result);
    });
}

void DFirmwareUpdateDriver::joinWorker()
{
    // A thread stays joinable after its function has returned, so only this call makes
    // isWorkerRunning false again.
    if (m_worker.joinable()) m_worker.join();
}

void DFirmwareUpdateDriver::onWorkerProgress(int total, int done)
{
    if (m_window) m_window->setUpgradeProgress(total, done);
}

void DFirmwareUpdateDriver::onWorkerFinished(int route, int result)
{
    // Joined first, so that the retry and the receivers of the end no longer see a running worker.
    // The wait is short, as emitting the result was the thread's last step.
    joinWorker();
    if (static_cast<Route>(route) == Route::Drive) {
        if (result != 0)
            qCDebug(lcUi).noquote() << "JL m_upgradeDevice()  csErrorText:"
                                    << firmwareRules::updaterErrorText(result, false);
        endUpdate(result == 0);
        return;
    }
    if (!m_bootloaderPending) return;
    // A missing image is not retried, since another attempt would find the same. The drive route
    // above has no retries at all.
    if (result != 0 && result != kImageUnavailable && m_upgradeRetryCount < kMaxRetries) {
        ++m_upgradeRetryCount;
        // A retry needs a bootloader that opens right now; if none does, the update ends as failed
        // without a further wait.
        if (findBootloaderHid()) return;
    }
    endUpdate(result == 0);
}

void DFirmwareUpdateDriver::endUpdate(bool success)
{
    // The state is cleared before anyone is told, so a receiver that asks isUpdateRunning, or
    // starts the next update, finds this one ended.
    m_bootloaderPending = false;
    m_bootloaderDeadline.stop();
    m_jlPause.stop();
    // Without this, reports written later on these transports would still reach the driver;
    // transportFor connects them again when a row next asks.
    for (const QPointer<MainHidInterFace>& transport : qAsConst(m_followedTransports))
        if (transport)
            disconnect(transport, &MainHidInterFace::sigCmdReportWritten, this,
                       &DFirmwareUpdateDriver::onCmdReportWritten);
    m_followedTransports.clear();
    m_reportTransport = nullptr;
    if (m_window) {
        if (success)
            m_window->reportUpgradeSuccess();
        else
            m_window->reportUpgradeFailure();
    } else {
        // The window was closed while the update went on: its end is told all the same.
        emit sigTellWithoutWindow(success ? DUpdateFirmwareDia::successText()
                                          : DUpdateFirmwareDia::failureText());
    }
    emit sigUpdateEnded(success);
}
