// The device page: the main area of the window. On the left the device list with the company link,
// on the right either the "no device" tip or the selected keyboard with its tab bar and the four tab
// pages (key customisation, lighting, performance, trigger settings). The page creates those pages
// and the light engine, and is the hub their signals go through.
#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QPoint>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "device/hidStructInfoAll.h"
#include "devicelib/sdk_types.h"

namespace Ui {
class DDevicePage;
}

class QButtonGroup;
class QLayout;
class QTimer;
class ArrowWidget;
class CbNotice;
class DCustomKeysPage;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DLightsConfigPage;
class DPerformancePage;
class DTriggerSettingPage;
class MainHidInterFace;
class lightDealMain;

class DDevicePage : public QWidget {
    Q_OBJECT

public:
    explicit DDevicePage(QWidget* parent = nullptr);
    ~DDevicePage() override;

    // Restyles the page and its tab pages from the current theme record.
    void applyThemeStyle();
    // Sets the page's texts again after a language change.
    void retranslatePage();

    // Where every toast of the page is centred: (horizontal centre of the page, 40).
    QPoint getNoticePoint() const;
    // Shows or hides the left panel (device list and company link).
    void setDeviceListVisible(bool visible);
    // Called when the window closes: switches the light engine off when it runs. Returns true when
    // it did, i.e. the selected keyboard was just sent the end of light-synchronous mode.
    bool stopLightOnClose();
    // Leaves light-synchronous mode, stops the on-screen colours and the frame threads.
    void stopLightEngine();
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

    // The device state, read-only.
    const QMap<QString, hidStructInfoAll>& connectedDevices() const { return m_connectedDevices; }
    const QMap<QString, int>& dongleStates() const { return m_dongleStates; }
    const QMap<QString, DDeviceListItem*>& deviceCards() const { return m_deviceCards; }
    const QMap<QString, DDeviceKeyboardLink*>& deviceLinks() const { return m_deviceLinks; }
    DDeviceListItem* currentCard() const { return m_currentCard; }
    DDeviceKeyboardLink* currentLink() const { return m_currentLink; }
    // The cards in the order the device list shows them.
    QList<DDeviceListItem*> deviceCardsInListOrder() const;
    bool isSelectionBusy() const { return m_selectBusy; }
    bool isHotPlugBusy() const { return m_hotPlugBusy; }

    void showTabTip(int tabTipIndex);

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    void sigUpdateDeviceListShow();

public slots:
    void onEveryPageBackTip(QString strTip);
    void onAutoIntoCustomKeysPage();
    void onInteractLightsPointXY(int indexX, int indexY);
    void onCloseMenuWidow();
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
    void onSleepTimeSetSuccessful();
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void onTheKeyboardModeChanged(int mode);

private slots:
    void on_toolButton_MacroDialog_clicked();
    void on_toolButton_SeniorKey_clicked();
    void on_pushButton_MoreBig_clicked();
    void on_pushButton_MoreSmall_clicked();
    void on_pushButton_ChangModeTest_clicked();
    void on_pushButton_Test_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPages();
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
    void showNoKeyboardSelected();
    // A selection or hot-plug update has ended: runs what waited for it.
    void runDeferredDeviceWork();
    void placeCard(const QString& key, DDeviceListItem* card);

    const QScopedPointer<Ui::DDevicePage> ui;
    CbNotice* m_notice = nullptr;
    std::unique_ptr<lightDealMain> m_lightEngine;  // no parent: it has threads of its own
    DCustomKeysPage* m_customKeysPage = nullptr;
    DLightsConfigPage* m_lightsConfigPage = nullptr;
    DPerformancePage* m_performancePage = nullptr;
    DTriggerSettingPage* m_triggerSettingPage = nullptr;
    QButtonGroup* m_tabButtonGroup = nullptr;
    QTimer* m_batteryChargingTimer = nullptr;
    std::unique_ptr<ArrowWidget> m_tabTip;  // the tab tip shown last (a window of its own)

    QString m_defaultFileDir;
    QString m_companyLink;
    QString m_scrollSheet;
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
};
