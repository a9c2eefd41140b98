// The device page: the main area of the window. On the left the device list with the company link,
// on the right either the "no device" tip or the selected keyboard with its tab bar and the four tab
// pages (key customisation, lighting, performance, trigger settings). The page creates those pages
// and the light engine, and is the hub their signals go through.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QWidget>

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

    void showTabTip(int tabTipIndex);

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();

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
    void onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R, int strengthNum_QuickTrigger_L,
                                  int strengthNum_QuickTrigger_R);
    void onMagnetsKeyboardDefaultSensitivity();
    void onKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void onCalibrationMode(int selMode);
    void onKeyCalibrationStartRuning();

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

    Ui::DDevicePage* ui = nullptr;
    CbNotice* m_notice = nullptr;
    lightDealMain* m_lightEngine = nullptr;
    DCustomKeysPage* m_customKeysPage = nullptr;
    DLightsConfigPage* m_lightsConfigPage = nullptr;
    DPerformancePage* m_performancePage = nullptr;
    DTriggerSettingPage* m_triggerSettingPage = nullptr;
    QButtonGroup* m_tabButtonGroup = nullptr;
    QTimer* m_batteryChargingTimer = nullptr;
    ArrowWidget* m_tabTip = nullptr;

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
};
