// The device page: the main area of the window. On the left the device list with the company link,
// on the right either the "no device" tip or the selected keyboard with its tab bar and the four tab
// pages (key customisation, lighting, performance, trigger settings). The page creates those pages
// and the light engine, and is the hub their signals go through.
#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QScopedPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

#include "app/themeColorInfo.h"
#include "device/hidStructInfoAll.h"
#include "device/sleepTimes.h"
#include "devicelib/sdk_types.h"
#include "ui/mainwidget/devicePage/keyboardView/keyGrid.h"

namespace Ui {
class DDevicePage;
}

class QButtonGroup;
class QLayout;
class QScrollArea;
class QTimer;
class ArrowWidget;
class CbNotice;
class DDataManager;
class DCustomKeysPage;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DLightsConfigPage;
class DPerformancePage;
class DTriggerSettingPage;
class MainHidInterFace;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class lightDealMain;
class onboardDownloader;

class DDevicePage : public QWidget {
    Q_OBJECT

public:
    explicit DDevicePage(QWidget* parent = nullptr);
    ~DDevicePage() override;

    // Restyles the page and its tab pages from the current theme record.
    void applyThemeStyle();
    // The theme rules of the frames that hold the tab pages (the key page's too), scoped to this
    // page. A widget that holds the page may carry them in its own sheet (carryFrameRulesAbove): a
    // theme switch then re-polishes the page once with that widget instead of once more here.
    static QString frameRules(const themeColorInfo& theme);
    void carryFrameRulesAbove();
    // Sets the page's texts again after a language change.
    void retranslatePage();

    // Where every toast of the page is centred: (horizontal centre of the page, 40).
    QPoint getNoticePoint() const;
    // Shows or hides the left panel (device list and company link).
    void setDeviceListVisible(bool visible);
    // Called when the window closes: switches the light engine off when it runs. Returns true when
    // it did, i.e. the selected keyboard was just sent the end of light-synchronous mode.
    bool stopLightOnClose();
    // Hands the keyboard view's caps and segments to the light engine, loads the current
    // profile's effects into it and starts it (light-synchronous mode included).
    void startLightEngine();
    // Leaves light-synchronous mode, stops the on-screen colours and the frame threads.
    void stopLightEngine();
    lightDealMain* lightEngine() const { return m_lightEngine.get(); }
    // The custom light in use as last chosen in the lighting page's list (-1 before any).
    int usingCustomLightIndex() const { return m_usingCustomLightIndex; }
    // Removes every device card from the list; the closing stretch stays.
    void clearDeviceList();
    // Tab buttons and status indicators for the layout type of the selected keyboard:
    // 4 (magnetic switches) shows the trigger and senior-key tabs and no battery, charging or
    // connection indicator; other types the reverse, and type 5 no indicators either.
    void showControlsForDeviceType(int hidDeviceType);
    // The selected keyboard's transport; null while none is selected.
    MainHidInterFace* selectedTransport() const { return m_currentHid; }

    // ---- devices (DDevicePage_devices.cpp) ----
    // The change codes of a device notice.
    enum HotPlugChange { HotPlugArrival = 11, HotPlugRemoval = 12 };
    // Hot-plug update after a device notice (a HotPlugChange). The devices are enumerated afresh;
    // the path is not used.
    void updateDeviceListOnHotPlug(int changeType, QString path);
    // Creates, wires, registers and opens the link of one device, then waits up to 1300 ms for its
    // light support. With retries, an open that fails is tried again that many times.
    void openKeyboardLink(hidStructInfoAll record, int retries = 0);
    // Builds the selected keyboard's view, profiles and light for the record.
    void showKeyboardForDevice(hidStructInfoAll record);

    // ---- keyboard view (DDevicePage_keyboardView.cpp) ----
    // The selected keyboard's view and the drag area over it; null before the first selection.
    hidDeviceJoinFrame* keyboardView() const { return m_keyboardView; }
    dragShowArea* dragArea() const { return m_dragArea; }
    // The view's key caps by (row, column), null where the layout has none.
    keyboardButCustom* keyCapAt(int row, int column) const;
    float zoomFactor() const { return m_zoomFactor; }

    // The device state, read-only.
    const QMap<QString, hidStructInfoAll>& connectedDevices() const { return m_connectedDevices; }
    const QMap<QString, int>& dongleStates() const { return m_dongleStates; }
    const QMap<QString, DDeviceListItem*>& deviceCards() const { return m_deviceCards; }
    const QMap<QString, DDeviceKeyboardLink*>& deviceLinks() const { return m_deviceLinks; }
    DDeviceListItem* currentCard() const { return m_currentCard; }
    DDeviceKeyboardLink* currentLink() const { return m_currentLink; }
    // The cards in the order the device list shows them.
    QList<DDeviceListItem*> deviceCardsInListOrder() const;
    // The present keyboards and dongles in enumeration order (no placeholder cards), and the open
    // links by HID path (DDevicePage_firmware.cpp).
    QList<hidStructInfoAll> deviceList() const;
    QMap<QString, DDeviceKeyboardLink*> deviceLinkMap() const { return m_deviceLinks; }
    bool isSelectionBusy() const { return m_selectBusy; }
    bool isHotPlugBusy() const { return m_hotPlugBusy; }
    // An onboard download runs; device work and profile switches wait for its end.
    bool isDownloadBusy() const { return m_downloadBusy; }

    void showTabTip(int tabTipIndex);
    // The popup shown last (tab tip or profile menu); null before the first.
    ArrowWidget* tabTip() const { return m_tabTip; }

    // ---- profiles (DDevicePage_profiles.cpp) ----
    // Opens or creates the selected keyboard's layer files and loads the default layer's current
    // profile into the link, the data manager and the pages.
    void openKeyboardProfiles(hidStructInfoAll record);
    // Reads the layer file's current profile and hands it to everything that works on it.
    void loadCurrentProfile();
    // Refills the profile list and the key caps' function marks.
    void refreshProfileList();
    QByteArray profileXmlPath() const { return m_profileXmlPath; }
    int currentProfileIndex() const { return m_currentProfileIndex; }
    int currentLayer() const { return m_currentLayer; }
    QString keyboardProfileDir() const { return m_keyboardProfileDir; }
    // The questions the profile operations ask: export directory, import file, reset. Tests give
    // their own answers; by default they are the desktop's dialogs.
    struct ProfileDialogs {
        std::function<QString(QWidget*, const QString&)> chooseDirectory;
        std::function<QString(QWidget*, const QString&)> chooseFile;
        std::function<bool(QWidget*)> confirmReset;
    };
    static ProfileDialogs defaultProfileDialogs();
    void setProfileDialogs(ProfileDialogs dialogs);

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    void sigUpdateDeviceListShow();
    // A keyboard (or dongle) arrived and its link is open: its path, serial number and the firmware
    // version it reports.
    void sigKeyboardArrived(QString hidPath, QString serialNumber, QString firmwareVersion);

public slots:
    // The firmware update of the keyboard with this serial number begins: when it is the selected
    // one, it is selected again once it comes back. The device list keeps its order until then.
    void reselectAfterFirmwareUpdate(const QString& serialNumber);
    void onEveryPageBackTip(QString strTip);
    void onAutoIntoCustomKeysPage();
    void onInteractLightsPointXY(int indexX, int indexY);
    void onCloseMenuWidow();
    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    void onProfileModifyName();
    void onScrollSheetSet();
    void onLickActivited(QString str);

    // Device work of the page: enumeration, battery, download, profiles, lights and key travel.
    void onLoadDeviceList();
    void onCurIndexChangedMainPage(int selIndex);
    void onTimerChangingBatteryNum();
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void onQueryDynamicDisplaySensitivityNum(int indexX, int indexY);
    void onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void onDefaultLayerAndFnLayerSwitch(int pageIndex);
    void onTheKeyboardIntoDownloading();
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfo);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfo);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfo);
    void onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfo);
    void onResetoreCurrentProfile();
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                  int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R);
    void onMagnetsKeyboardDefaultSensitivity();
    void onKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void onCalibrationMode(int selMode);
    void onKeyCalibrationStartRuning();

    // Device list, selection and the keyboard links' reports (DDevicePage_devices.cpp).
    void onHidItemMouseClicked(hidStructInfoAll hidStuInfo);
    void onUpdateDeviceListShow();
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onCustomEventChangProfile(int changeProfileIndex);
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onQN9080Recv0x0bCmd(int recvNum);
    void onRuningOnboardDownloadStatus(int statusNum);
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                            int is24GValid, QString strCurrentSN);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    // A keyboard acknowledged sleep times: one of its requests still waiting is answered.
    void onSleepTimeSetSuccessful(QString hidPath);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void onTheKeyboardModeChanged(int mode);

    // Drag selection relays between the drag area and the keyboard view
    // (DDevicePage_keyboardView.cpp).
    void onDragArea_SelectKeys(int startX, int startY, int endX, int endY);
    void onDragShowAreaMouseMovePoint(int moveX, int moveY);
    void onDragAreaMousePressOrRelease(bool isMousePress);
    void onDragAreaMoveOneKey(bool isSelectedOneKey);
    void onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);

private slots:
    void on_toolButton_MacroDialog_clicked();
    void on_toolButton_SeniorKey_clicked();
    void on_pushButton_MoreBig_clicked();
    void on_pushButton_MoreSmall_clicked();
    void on_pushButton_ChangModeTest_clicked();
    void on_pushButton_Test_clicked();
    void on_comboBox_profileList_currentIndexChanged(QString text);
    void on_pushButton_ProfileOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_pushButton_Reset_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPages();
    // The performance and trigger pages are built when first needed (their tab, or a request that
    // needs the page), with what the earlier ones were given: profile, theme and language.
    DPerformancePage* performancePage();
    DTriggerSettingPage* triggerSettingPage();
    // Hides and disposes of the popup shown last and keeps the new one.
    void replaceTabTip(ArrowWidget* tip);

    // Light contents of a new or reset profile (DDevicePage_lights.cpp). Each returns false as soon
    // as the store refuses a call; the caller's change then drops.
    bool addDefaultLightInfo(int profileIndex);
    bool addDefaultCustomLights(int profileIndex);
    bool copyDefaultCustomLightCells(int profileIndex, int nodeIndex);
    // Drag selection and key highlighting on the view for custom-light editing.
    void setCustomLightEditing(bool on);

    // Profiles (DDevicePage_profiles.cpp).
    // The steps of opening a keyboard's profiles. Waits (a while) for the keyboard's light support;
    // false when the keyboard stopped being the selected one during the wait.
    bool waitForLightSupport(DDeviceKeyboardLink* link);
    // Takes the record and serial number as the selected keyboard's, on the default layer.
    void takeKeyboardRecord(DDeviceKeyboardLink* link, const hidStructInfoAll& record);
    // Leaves no profile file or folder in use and an empty profile list.
    void forgetKeyboardProfiles();
    // The file of a key layer in the selected keyboard's folder.
    QByteArray layerFilePath(int layer) const;
    // Makes the keyboard's folder, keeps damaged layer files aside; returns the number of layers.
    int prepareProfileFolder(const hidStructInfoAll& record);
    // Writes each layer file that does not exist, with its first profile and default lights.
    void createMissingLayerFiles(int layers);
    // Stores the keyboard's own lights into the current profile of the default layer's file `path`
    // (the first time the keyboard is opened); false when the store refused them.
    bool storeKeyboardLights(DDeviceKeyboardLink* link, const QByteArray& path);
    void switchToProfile(int profileIndex);
    // The selected keyboard takes the loaded profile's light effects and sleep times.
    void bringKeyboardToProfile();
    // Sends sleep times (in seconds) to a keyboard as a request of its own: the flag returned is set
    // by the acknowledgement taken as this request's (sleepTimes::requestQueue).
    std::shared_ptr<bool> sendSleepTimes(DDeviceKeyboardLink* link, int lightSeconds, int keyboardSeconds,
                                         int prohibitSleep);
    qint64 sleepClockNow();
    // Gives the current profile its default contents and, once the file holds them, resets the
    // keyboard (with `withKeyTravel` its key travel first).
    void resetCurrentProfile(bool withKeyTravel);
    void showProfileNotice(const QString& text);
    QString currentProfileName(bool* exists) const;
    // A keyboard as its card names it (product and display name), else by its model.
    QString keyboardName(const DDeviceKeyboardLink* link) const;
    QString dialogStartDirectory() const;
    void buildCompanyLink(const QString& linkColor);

    // Device work (DDevicePage_devices.cpp).
    DDeviceListItem* createDeviceCard(const hidStructInfoAll& record);
    void connectLinkToPage(DDeviceKeyboardLink* link);
    // Closes a removed device's transport and frees the link once its thread has left its loop.
    void retireLink(DDeviceKeyboardLink* link);
    // Processes events until done() holds or ms have passed; true when done() holds.
    bool waitFor(const std::function<bool()>& done, int ms);
    // Path -> record of every present device of a supported model, every one online.
    QMap<QString, hidStructInfoAll> enumeratePresentDevices() const;
    // One changed path of a hot-plug update; false when there was none of that kind.
    bool handleHotPlugArrival(const QMap<QString, hidStructInfoAll>& fresh);
    bool handleHotPlugRemoval(const QMap<QString, hidStructInfoAll>& fresh);
    void relayoutDeviceCards();
    // Leaves the selected keyboard: key marks, light engine, current pointers.
    void leaveCurrentKeyboard();
    // Selects the first wired keyboard, else the first dongle with a reachable keyboard; the tip
    // page and the default title texts when there is none.
    void selectSuccessor();
    // True (once) when the link is the keyboard waiting to be selected again after its update.
    bool takeReselect(const DDeviceKeyboardLink* link);
    void showNoKeyboardSelected();
    // A selection or hot-plug update has ended: runs what waited for it.
    void runDeferredDeviceWork();
    void placeCard(const QString& key, DDeviceListItem* card);

    // Onboard download (DDevicePage_download.cpp): what arrived during it runs after it.
    void runWorkDeferredByDownload();
    // After a successful download: which keys kept their own function for want of a slot and
    // whose macros were cut to the keyboard's length; nothing when neither happened.
    void showDownloadLimits(const QStringList& unplacedKeys, const QStringList& shortenedMacroKeys);

    // Keyboard view (DDevicePage_keyboardView.cpp).
    // The drag selection applies on the trigger tab and on the lighting tab in Custom light mode.
    bool dragSelectionApplies() const;
    // Replaces the keyboard view, the drag area and their container with new ones for the record.
    void buildKeyboardView(const hidStructInfoAll& record);
    void setZoom(float factor);
    void applyKeyboardViewTheme();
    void applyKeyboardScrollTheme();
    // The sheets and fonts of the page's own widgets, and those of its tab pages, cards and key caps.
    void applyOwnThemeStyle();
    void applyPagesThemeStyle();
    // Set-up of the keyboard's profile files.
    void setUpProfilesForDevice(const hidStructInfoAll& record);

    // Key travel (DDevicePage_keyTravel.cpp).
    // Sends one travel command (0x29) to the selected keyboard; fill sets the bytes after the
    // sub-command. Returns the enqueue result, -1 without a selected keyboard.
    int sendTravelCommand(int subCommand, const std::function<void(unsigned char*)>& fill = {});
    // The same command, waiting until the transport has written it: -1 when it was refused, its
    // write failed or it was not written within a second; 0 once written.
    int writeTravelCommand(int subCommand, const std::function<void(unsigned char*)>& fill);
    // Sends the selection bitmap of the given (row, column) keys and clears the live travel.
    void sendTravelSelection(const QList<QPair<int, int>>& keys);
    QList<QPair<int, int>> dragSelectedKeys() const;
    // Writes anti-shake or rate of return and keeps the value once the keyboard took the command.
    void writeTravelSetting(int subCommand, int value, void (DDataManager::*store)(int));
    // The drag selection changed while the trigger tab is shown.
    void travelSelectionChanged(int operateType, int indexX, int indexY);
    // Stacks the drag area over the keyboard view (true) or beneath it.
    void putDragAreaOnTop(bool onTop);
    bool capColoursShown() const;
    // Every key cap stops showing light colours and forgets the last one.
    void clearKeyCapLights();
    const QScopedPointer<Ui::DDevicePage> ui;
    CbNotice* m_notice = nullptr;
    std::unique_ptr<lightDealMain> m_lightEngine;  // no parent: it has threads of its own
    DCustomKeysPage* m_customKeysPage = nullptr;
    DLightsConfigPage* m_lightsConfigPage = nullptr;
    DPerformancePage* m_performancePage = nullptr;        // built on first use
    DTriggerSettingPage* m_triggerSettingPage = nullptr;  // built on first use
    // The profile the performance page is pointed at (kept for a page built later).
    int m_performanceProfileIndex = 0;
    QByteArray m_performanceProfilePath;
    QButtonGroup* m_tabButtonGroup = nullptr;
    QTimer* m_batteryChargingTimer = nullptr;
    ArrowWidget* m_tabTip = nullptr;  // the popup shown last (a window of its own); deleted with the page

    QString m_defaultFileDir;
    QString m_companyLink;
    QString m_scrollSheet;
    bool m_frameRulesAbove = false;
    int m_mainTabId = -1;
    float m_zoomFactor = 1.0f;
    bool m_testLightMode = false;
    int m_batteryAnimLevel = 0;
    QElapsedTimer m_waitTimer;
    QLayout* m_deviceListLayout = nullptr;

    // The selected keyboard (set by the device list; null while none is selected).
    DDeviceKeyboardLink* m_currentLink = nullptr;
    MainHidInterFace* m_currentHid = nullptr;

    // Devices: present devices, dongle reachability (1 none behind the dongle, 0 reachable), cards
    // (by path, or by model name while the device is absent) and open links, by HID path.
    QMap<QString, hidStructInfoAll> m_connectedDevices;
    QMap<QString, int> m_dongleStates;
    QMap<QString, DDeviceListItem*> m_deviceCards;
    QMap<QString, DDeviceKeyboardLink*> m_deviceLinks;
    DDeviceListItem* m_currentCard = nullptr;
    int m_threadIndexCounter = 0;
    bool m_hotPlugBusy = false;
    bool m_selectBusy = false;
    bool m_firstBuild = true;
    bool m_devicesEnumerated = false;
    // Work that came while a hot-plug update or a selection ran its nested waits.
    bool m_hotPlugPending = false;
    int m_pendingChangeType = 0;
    bool m_listRebuildPending = false;

    // Profiles of the selected keyboard: the folder of its layer files, the file of the layer
    // shown and its current profile; layer -1 while no keyboard has been selected.
    QByteArray m_profileXmlPath;
    int m_currentProfileIndex = 1;
    int m_currentLayer = -1;
    QString m_keyboardProfileDir;
    QString m_currentSN;
    QString m_reselectSerial;  // the keyboard to select again when it returns from its update
    QString m_updatingSerial;  // a keyboard away for its update: the list is not reordered meanwhile
    hidStructInfoAll m_currentDevice{};
    ProfileDialogs m_profileDialogs = defaultProfileDialogs();

    // Keyboard view of the selected keyboard, the drag area over it and their container, which
    // scrolls when the zoomed keyboard outgrows the room the page gives it.
    QScrollArea* m_keyboardScroll = nullptr;
    QWidget* m_keyboardViewContainer = nullptr;
    hidDeviceJoinFrame* m_keyboardView = nullptr;
    dragShowArea* m_dragArea = nullptr;
    keyboardButCustom* m_keyCapGrid[keyGrid::kRows][keyGrid::kColumns] = {};
    // The keyboard light mode last chosen on the lighting page (10: Custom).
    int m_keyboardLightMode = -1;
    // (row, column) of the key chosen for calibration; (-1, -1) while none is.
    QPoint m_calibrationKey{-1, -1};
    // Each keyboard's sleep-time requests awaiting the acknowledgement, by its HID path, on the
    // clock of m_sleepClock.
    QMap<QString, sleepTimes::requestQueue> m_openSleepRequests;
    QElapsedTimer m_sleepClock;
    // A sleep-time submission is waiting for its acknowledgement.
    bool m_sleepTimeWaiting = false;

    // Lights: the custom light in use as last chosen on the lighting page, and the key caps the
    // light engine was started with (its key-cap table), row-major.
    int m_usingCustomLightIndex = -1;
    QVector<QPointer<keyboardButCustom>> m_lightCapGrid;

    // Onboard download: the driver, whether it runs, and a card click and a profile switch of the
    // keyboard that came meanwhile.
    onboardDownloader* m_downloader = nullptr;
    bool m_downloadBusy = false;
    bool m_clickPending = false;
    hidStructInfoAll m_pendingClick{};
    int m_pendingProfileSwitch = -1;
};
