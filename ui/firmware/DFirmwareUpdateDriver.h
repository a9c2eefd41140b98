// The firmware update of the connected keyboards, driven from the main window: which keyboards a
// newer compiled-in image exists for, the update window over the main window, and the update of
// one keyboard through one of two routes:
//   - drive route: the keyboard restarts as an update-mode drive; the updater library
//     (jl_firmware_upgrade_x86, loaded by the main window) checks the ".ufw" image and writes it;
//   - bootloader route: the keyboard restarts as a HID bootloader; the device library writes the
//     ".bin" image to it, with up to three retries.
// Everything runs on the GUI thread except the blocking writes, which run on one worker thread at a
// time. The wait for the keyboard's update-mode device (bootloader or drive) follows the keyboard,
// not the host's pace: it is judged by what is present when it is looked for, and it gives up only
// once the keyboard has been silent for its bound since it last answered (it took the update-mode
// report), never while that report still waits in a busy host's transport. The driver follows that
// report in the transport itself, so closing the window changes nothing. Workers report through
// queued signals of this object; progress goes to the window only while it is open. An update's end
// is told in the window while it is open, else in the main window (sigTellWithoutWindow). While an
// update runs, no row of the window can start another.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <thread>

#include "device/hidStructInfoAll.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/firmwareRules.h"

class DDeviceKeyboardLink;
class MainHidInterFace;
class QWidget;

class DFirmwareUpdateDriver : public QObject {
    Q_OBJECT
public:
    // Entry points of the updater library; null when it or an entry is missing.
    struct Updater {
        int (*loadUfwData)(const unsigned char* data, int length) = nullptr;
        int (*getUfwCrc)(unsigned short* crc16, unsigned int* crc32) = nullptr;
        int (*getUfwPidVid)(char* model, int modelSize, unsigned char* version, int versionSize) = nullptr;
        int (*upgradeDevice)(int driveLetter, int arg1, int arg2, void (*progress)(int percent)) = nullptr;
        int (*queryDevicePidVid)(int driveLetter, char* pidVid, int pidVidSize, char* version,
                                 int versionSize) = nullptr;
        bool complete() const
        {
            return loadUfwData && getUfwCrc && getUfwPidVid && upgradeDevice && queryDevicePidVid;
        }
    };
    // Where the devices come from: the device page's present keyboards and its open links.
    using DeviceListSource = std::function<QList<hidStructInfoAll>()>;
    using LinkMapSource = std::function<QMap<QString, DDeviceKeyboardLink*>()>;

    // The window, its overlay and the reports live over mainWindow.
    explicit DFirmwareUpdateDriver(QWidget* mainWindow);
    ~DFirmwareUpdateDriver() override;

    void setUpdater(const Updater& updater) { m_updater = updater; }
    void setDeviceSources(DeviceListSource devices, LinkMapSource links);
    // How long an update waits for the keyboard's update-mode device after the keyboard last answered
    // (default 30 s).
    void setUpdateModeWaitMs(int ms) { m_updateModeWaitMs = ms; }

    // Gathers the keyboards that can take a newer image; true when there is one. With devices
    // found, opens the window at once (fromSettings) or after 1000 ms, and then only once the notices
    // on screen (files not kept, another copy undetectable) are closed.
    bool collectUpgradeableDevices(int fromSettings);
    // The image check of one device; sets the new version when it passes.
    bool checkFirmwareImage(const hidStructInfoAll& record);

    void openWindow();
    void windowClosed();
    // A row asked for an update (its keyboard was sent the update-mode report, queued in
    // reportTransport; null when it was not queued).
    void startUpgrade(const QString& model, int usbOrDongle, MainHidInterFace* reportTransport = nullptr);
    // A bootloader arrived (600 ms after its notice): go on with a pending update.
    void bootloaderArrived();
    // A keyboard arrived with its link open (one that comes back from its update, among others).
    void keyboardArrived(const QString& hidPath, const QString& serialNumber, const QString& firmwareVersion);

    const QList<hidStructInfoAll>& upgradeableDevices() const { return m_upgradeableDevices; }
    QString newFirmwareVersion() const { return m_newFirmwareVersion; }
    DUpdateFirmwareDia* window() const { return m_window.data(); }
    QWidget* overlay() const { return m_overlay.data(); }
    bool isUpdatePending() const { return m_bootloaderPending; }
    // An update has started and not ended yet (either route).
    bool isUpdateRunning() const;
    bool isWorkerRunning() const { return m_worker.joinable(); }

signals:
    // From the worker threads (queued to the GUI thread).
    void sigWorkerProgress(int total, int done);
    void sigWorkerFinished(int route, int result);
    // A row's update begins, for the keyboard of this serial number.
    void sigUpdateStarting(QString serialNumber);
    // To the tests and the log: an update ended (true: success).
    void sigUpdateEnded(bool success);
    // An update ended while no update window was open: the text to show in the main window.
    void sigTellWithoutWindow(QString text);

private:
    // The offer of an automatic check: after every message box on screen has been closed (the offer
    // is modal and would leave their OK without effect).
    void openWindowAfterNotices();
    void onWorkerProgress(int total, int done);
    void onWorkerFinished(int route, int result);
    bool prepareImage(const QString& model, int usbOrDongle, firmwareRules::Route route,
                      QByteArray* bytes) const;
    bool loadDriveImage(const QByteArray& ufw, QByteArray* model, QByteArray* version) const;
    void findJlUpgradeDrive();
    // The transport of the keyboard on a HID path now, or null; the rows send through it. Its written
    // reports are followed from then on (before a row queues its report there).
    MainHidInterFace* transportFor(const QString& hidPath);
    void onCmdReportWritten(const QByteArray& report, bool ok);
    // The updating keyboard took its update-mode report (the transport wrote it).
    void keyboardTold();
    // Whether the wait for the update-mode device goes on: the report still waits in the transport,
    // or the keyboard answered less than the bound ago.
    bool updateModeMayComeYet() const;
    // The bootloader's wait ended: what is there now decides.
    void bootloaderWaitEnded();
    // Opens the first bootloader that opens and starts a worker on it; false when none opened
    // (*present: whether a bootloader was there at all).
    bool findBootloaderHid(bool* present = nullptr);
    // Looks for the bootloader again within the wait: soon while one is there that did not open
    // (its permissions come a moment after it), else at the wait's end.
    void lookForBootloaderAgain(bool present);
    void startWorker(std::function<int()> body, firmwareRules::Route route);
    void joinWorker();
    // The update ended: its waits stop, the transports are no longer followed, and the end is told.
    void endUpdate(bool success);

    QWidget* m_mainWindow = nullptr;
    Updater m_updater;
    DeviceListSource m_deviceSource;
    LinkMapSource m_linkSource;
    QMap<QString, firmwareRules::Route> m_routes;

    QList<hidStructInfoAll> m_upgradeableDevices;
    QString m_newFirmwareVersion;
    int m_upgradeFromSettings = 0;
    QPointer<DUpdateFirmwareDia> m_window;
    QPointer<QWidget> m_overlay;

    // Drive route (GUI thread).
    QString m_jlModel;
    int m_jlIsDongle = 0;
    QString m_jlDriveLetter;
    QTimer m_jlPause;

    // Bootloader route (GUI thread; the worker gets copies).
    QString m_upgradeModelName;
    int m_upgradeIsDongle = 0;
    int m_upgradeRetryCount = 0;
    bool m_bootloaderPending = false;
    QTimer m_bootloaderDeadline;

    // Both routes: the keyboard's last answer (the click, then the write of its update-mode report),
    // the transport that report was queued in and whether it has been written.
    QElapsedTimer m_sinceKeyboard;
    QPointer<MainHidInterFace> m_reportTransport;
    QList<QPointer<MainHidInterFace>> m_followedTransports;  // connected to onCmdReportWritten
    bool m_reportWritten = false;
    int m_updateModeWaitMs = 30000;

    // The one worker thread; joined before the next starts and by the destructor.
    std::thread m_worker;
};
