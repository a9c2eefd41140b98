// The program's only top-level window: frameless, with a title bar of its own, a tray icon and the
// device page as its content. Its constructor writes the first-start settings and starts the device
// library. Created once by the application object and never deleted.
#pragma once

#include <QPointer>

#include <QByteArray>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScopedPointer>
#include <QSize>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

#include <memory>
#include <vector>

#include "devicelib/sdk_types.h"

namespace Ui {
class DMainWidget;
}

class QAction;
class QMenu;
class QPushButton;
class QTimer;
class DDevicePage;
class DFirmwareUpdateDriver;
class DMacroPage;
class DeviceChangeMonitor;
struct DeviceChange;

class DMainWidget : public QWidget {
    Q_OBJECT

public:
    // The band along the edges in which a press resizes the window.
    enum ResizeRegion {
        UP = 0,
        DOWN = 1,
        LEFT = 2,
        RIGHT = 3,
        LEFTTOP = 4,
        LEFTBOTTOM = 5,
        RIGHTBOTTOM = 6,
        RIGHTTOP = 7,
        NONE = 8
    };

    // The device library's start-up calls; replaceable so that a failed start can be exercised.
    struct DeviceLibraryStart {
        int (*xmlInit)();
        int (*hidInit)();
        int (*lightInit)();
    };
    static void setDeviceLibraryStart(const DeviceLibraryStart& calls);
    // How often a missing system tray is looked for (tests shorten the second the program waits).
    static void setTrayLookInterval(int ms);

    // Entry points of the firmware-updater library; null when the library or the entry is missing.
    using JL_loadUfwData_t = int (*)(const unsigned char* data, int length);
    using JL_getUfwCrc_t = int (*)(unsigned short* crc16, unsigned int* crc32);
    using JL_getUfwPidVid_t = int (*)(char* model, int modelSize, unsigned char* version, int versionSize);
    using JL_upgradeDevice_t = int (*)(int driveLetter, int arg1, int arg2, void (*progress)(int percent));
    using JL_queryDevicePidVid_t = int (*)(int driveLetter, char* pidVid, int pidVidSize, char* version,
                                           int versionSize);

    explicit DMainWidget(QWidget* parent = nullptr);
    ~DMainWidget() override;

    // The one main window of the process (null before it is built).
    static DMainWidget* instance();

    // Cursor-only edge test for every mouse move of the process; does nothing while the left
    // button is down and never changes the stored region.
    void updateResizeRegion(int globalX, int globalY);

    // The supported-device records the library listed at start-up; null when its start failed.
    const std::vector<hidSupportInfoStu>* supportInfoList() const { return m_supportInfoList.get(); }
    DDevicePage* devicePage() const { return m_devicePage; }
    // The firmware update (gathering, window, the two update routes); the firmware slots forward to it.
    DFirmwareUpdateDriver* firmwareDriver() const { return m_firmwareDriver; }

    // Which edge band a screen position falls in, for a window spanning tl..br (inclusive, 4 px).
    static ResizeRegion hitTest(const QPoint& tl, const QPoint& br, const QPoint& pos);
    static Qt::CursorShape cursorFor(ResizeRegion region);
    // The window rectangle after dragging the given band to the screen position g.
    static QRect resizedGeometry(const QRect& current, ResizeRegion region, const QPoint& g, int minimumWidth,
                                 int minimumHeight);
    // The minimum window size for a screen whose available area has the given size.
    static QSize minimumSizeFor(const QSize& availableSize);

    // Device notifications. The filter: index of the first supported-device record whose two
    // identifying texts (bytes 128 and 144) the interface name holds, in any letter case; -1 when
    // none does (and always without a list).
    static int matchSupportedDevice(const QString& interfaceName, const std::vector<hidSupportInfoStu>* list);
    // True when the interface name is that of a keyboard in bootloader mode.
    static bool isBootloaderInterface(const QString& interfaceName);
    // One arrival or removal by its interface name: a supported device reaches the device page
    // 300 ms later, and an arriving bootloader the firmware update 600 ms later.
    void handleDeviceInterfaceChange(const QString& interfaceName, bool arrived);

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);
    // The process ends right after this returns (no destructors run): whoever holds resources
    // that outlive a process, such as the single-instance rendezvous, releases them here. Connect
    // it directly.
    void sigProcessEnding();

public slots:
    void onMinApp();
    void onQuitApp();
    void onShowMacroPage();
    void onMacroPageClose();
    void onShowSeniorKeysPage();
    void onSeniorKeysPageClose();
    void onReturnHidLikeName(QString productName, QString likeName);
    void onHaveCheckUpgradeFirmwareNUC();
    void ontheHidIntoFirmwareUpgradeWait();
    void onIntoOrRemoveHidOver();
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onUpdateApp();
    void onChangAppTheme(int index);
    void onFirmwareUpgradeCheck();
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onClickCtrlHidListStatusBut();
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void onUpdateEndedWithoutWindow(const QString& text);
    void ontheHidIntoFirmwareUpgrade();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The configuration the program is shipped with (company name, local font), in its resources.
    static constexpr char kDefaultConfigPath[] = ":/images/configDir/QuorinDefaultConfig.ini";
    // A picture button's sheet: its picture, and the other one while hovered or pressed.
    static QString buttonSheet(const QString& def, const QString& sel);

    void initTrayMenu();
    void initTrayIcon();
    void createTrayIcon();
    void onTrayRetry();
    void registerDeviceNotification();
    void onDeviceChange(const DeviceChange& change);
    void initDeviceLibrary();
    // Tells the user, once per batch, which damaged files were kept aside (now and later).
    void watchDamagedFiles();
    void showDamagedFileNotice();
    void loadFirmwareUpdater();
    void initDevicePage();
    // The window frame's own theme (title, borders, names); the device page has its own.
    void applyFrameTheme(int index);
    void placeDeviceListCtrlBut();
    void styleDeviceListCtrlBut();
    void updateResizeDirection(const QPoint& globalPos);
    // Shows the dialog window-modal, centred, over a dim of this window that leaves with it.
    void centreOnWindow(QWidget* dialog);
    // Ends the process at once: settings written, a short bounded time for the light-sync-off
    // report that closing queued, then no destructors under the live transport threads.
    [[noreturn]] void endProcessNow();

    const QScopedPointer<Ui::DMainWidget> ui;
    QPushButton* m_deviceListCtrlBut = nullptr;
    bool m_deviceListShown = true;
    std::unique_ptr<std::vector<hidSupportInfoStu>> m_supportInfoList;
    QPoint m_dragOffset;
    bool m_titleDragging = false;
    bool m_leftButtonPressed = false;
    ResizeRegion m_resizeRegion = NONE;
    QSystemTrayIcon* m_trayIcon = nullptr;
    // Parented to the desktop so that it takes none of the window's style sheet; deleted with the
    // window (the pointer empties when the application went first).
    QPointer<QMenu> m_trayMenu;
    QAction* m_minimizeAction = nullptr;
    QAction* m_maximizeAction = nullptr;
    QAction* m_restoreAction = nullptr;
    QAction* m_quitAction = nullptr;
    QTimer* m_trayRetryTimer = nullptr;
    int m_trayRetries = 0;
    DDevicePage* m_devicePage = nullptr;
    DeviceChangeMonitor* m_deviceMonitor = nullptr;
    DMacroPage* m_macroPage = nullptr;
    DFirmwareUpdateDriver* m_firmwareDriver = nullptr;
    QPointer<QWidget> m_overlay;
    QString m_companyName = "CompanyName";
    QByteArray m_macroXmlPath;
    QByteArray m_seniorKeyXmlPath;
    QString m_frameBgRule;  // the outer frame's own rule, kept while background pictures are on
    QString m_productName = "HID";
    QString m_deviceName = "RGB";
    bool m_lightSyncOffQueued = false;
    bool m_endingNow = false;

    JL_loadUfwData_t m_JL_loadUfwData = nullptr;
    JL_getUfwCrc_t m_JL_getUfwCrc = nullptr;
    JL_getUfwPidVid_t m_JL_getUfwPidVid = nullptr;
    JL_upgradeDevice_t m_JL_upgradeDevice = nullptr;
    JL_queryDevicePidVid_t m_JL_queryDevicePidVid = nullptr;
};
