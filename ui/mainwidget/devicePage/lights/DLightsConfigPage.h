// The lighting tab of the device page: the effect of the key light or of the side light, its
// brightness, speed, direction, full-colour switch and colours, and, in the keyboard's Custom
// effect, which custom light is used. Every change is stored at once in the current profile,
// announced to the device page and sent to the keyboard.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

#include "device/lightSupportInfo.h"
#include "devicelib/sdk_types.h"

class ArrowWidget;
class keyboardButCustom;
class DCustomLightListItem;
class DToolTipExplain;
class MainHidInterFace;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class SVColorArea;
class sliderCustomWidget;
struct hidReportBuff;

namespace Ui {
class DLightsConfigPage;
}

// The keyboard view's key caps as the page sees them. The device page fills it in from the caps of
// the view it shows; the page paints, stores and shows the custom light on them itself.
struct keyCapLightAccess {
    // Every cap shows its light colour (true) or none.
    std::function<void(bool)> setLightDisplayOn;
    // The caps in view order: 6 rows of 22, row 0 first; null where the layout has no key.
    std::function<QVector<keyboardButCustom*>()> caps;
    // The caps the user has selected to paint.
    std::function<QList<keyboardButCustom*>()> selectedCaps;
};

class DLightsConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit DLightsConfigPage(QWidget* parent = nullptr);
    ~DLightsConfigPage() override;

    // ---- set by the device page when a keyboard is selected or a profile reloaded -------------
    void setCurrentProfileIndex(int index);
    void setProfileXmlPath(const char* path);
    void setProfileXmlPath(const QByteArray& path);
    void setHidInterface(MainHidInterFace* hid);
    void setLightSupportInfo(lightSupportInfo keyboard, lightSupportInfo side);
    void setKeyCapLightAccess(keyCapLightAccess access);
    // Milliseconds since the epoch, for the reports' time stamps.
    void setClock(std::function<qint64()> clock);

    // ---- the device page's calls ---------------------------------------------------------------
    void enterLightsPage();
    void switchLightTarget(int lightType, int ledType);
    void selectCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex);
    void sendUsingCustomLight();
    int currentCustomLightIndex() const;
    void retranslatePage();
    void applyThemeStyle();

    // ---- reports to the keyboard ---------------------------------------------------------------
    // The effects in use of the page's profile, as the file holds them: the keyboard light's, and
    // the side light's on a keyboard that has one.
    void sendProfileEffects();
    void sendKeyboardLightReport(colorInfoData record);
    void sendSideLightReport(colorInfoData record);
    // The slot's eight packets, then, 5 ms after the last of them has been written, the closing
    // keyboard-light report. The page's reports asked for meanwhile follow it, in order.
    void sendCustomLight(int slot);
    // A custom light's closing report has not been queued yet.
    bool customLightClosingPending() const { return !m_customLightClosing.isNull(); }

    // ---- state, for the device page and for tests -------------------------------------------------
    colorInfoData currentLightInfo() const { return m_lightInfo; }
    int keyboardLightMode() const { return m_kbLightMode; }
    int sideLightMode() const { return m_sideLightMode; }
    bool isKeyboardTargetShown() const { return m_isKeyboardTarget; }
    int customLightSlot() const { return m_customLightSlot; }
    QList<DCustomLightListItem*> customLightItems() const { return m_customItems; }
    SVColorArea* colorArea() const { return m_colorArea; }
    sliderCustomWidget* brightnessSlider() const { return m_brightnessSlider; }
    sliderCustomWidget* speedSlider() const { return m_speedSlider; }
    ArrowWidget* tipPopup() const { return m_tipPopup; }

signals:
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfo);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfo);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfo);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex,
                                       QString strCustomLightName);
    void sigLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfo);

public slots:
    void onInstallEventFilterOpen();
    void onBackCurrentPositionNum_Brightness(int pos);
    void onBackCurrentPositionNum_Speed(int pos);
    void onScrollSheetSet();
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isPress);
    void onColorItemSelcSignal(QColor color);
    void onCurIndexChanged_KB_LightMode(int indexSel);
    void onCurIndexChanged_Side_LightMode(int indexSel);
    void onCurIndexChanged_LightTopOrBottomColor(int sel);
    void onCurIndexChanged_LedDirection(int id);
    void onCustomLightItemMouseClicked(QString index, QString name);
    void onCustomLightUsingStatus(bool isUsing);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();

private slots:
    void on_lineEdit_R_textChanged(const QString& text);
    void on_lineEdit_G_textChanged(const QString& text);
    void on_lineEdit_B_textChanged(const QString& text);
    void on_toolButton_LightSelectTypeChanged_clicked();
    void on_checkBox_FullColorMode_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QByteArray profileText() const;
    // Shows the stored record of the current effect of `target` and makes that effect the one in
    // use (a missing record is added with the defaults). False when the profile file did not take
    // it.
    bool loadLightSettings(int target);
    // The store part of it: reads the mode's record into m_lightInfo (the defaults when there is
    // none, then added) and makes the mode the one in use, in one change. False when not kept.
    bool storeLightMode(int target, int mode);
    // Moves custom light slot `slot` from the light `oldIndex` to `newIndex` in one change; false
    // when the file did not take it.
    bool bindCustomLight(const QString& oldIndex, const QString& newIndex, int slot);
    // After a change the file did not take: tells the user and shows (and sends) the effect the
    // file holds.
    void showStoredEffect(int target);
    void commitLightSettings(int lightConfigChangedFrom);
    void showControls(int target, int mode);
    void checkOnly(QButtonGroup* group, int id);
    void setSteps(const lightSupportInfo& support);
    void moveStepper(sliderCustomWidget* slider, int steps, int position);
    void writeEdits(const QColor& color, bool blockSignals);
    void paintSwatch(const QColor& color);
    void paintColorButton(QAbstractButton* button, const QColor& color);
    void paintCheckedColorButton(const QColor& color);
    void putPending(const QColor& color);
    void onTypedValue(int channel, const QString& text);
    void stylePresetLabels();
    QString modeNameShown() const;
    // ---- the custom light being edited (DLightsConfigPage_customLights.cpp) --------------------
    void refreshCustomLightList();
    void selectCustomLightRow(DCustomLightListItem* row);
    // The caps show the selected light as stored, then the device page hears of it.
    void announceCustomLight(const QString& name);
    void showStoredCustomLightCells();
    // Paints the selected caps and stores the light from the caps; answers whether the store took
    // it (inside the caller's change it lands with that change).
    bool paintCustomLight(const QColor& colour);
    bool saveCustomLightCells();
    QList<QColor> shownColors() const;
    void showTip(QWidget* button, const QString& text);
    bool enqueue(const hidReportBuff& report, const char* failure);
    // Through a given transport; held (true) while a custom light waits for its closing report.
    bool enqueueVia(MainHidInterFace* transport, const hidReportBuff& report, const char* failure);
    void sendCustomLightVia(MainHidInterFace* transport, const QVector<hidReportBuff>& packets,
                            const hidReportBuff& closing);
    bool holdsReports();
    // Queues the waiting closing report, then the reports held behind it.
    void closeCustomLight(QObject* wait);
    QList<QWidget*> effectButtons() const;

    Ui::DLightsConfigPage* ui;
    QByteArray m_profileXmlPath;
    int m_profileIndex = 1;
    MainHidInterFace* m_hidInterface = nullptr;
    QPointer<QObject> m_customLightClosing;      // the wait of the closing report, while it waits
    QList<std::function<void()>> m_heldReports;  // asked for during that wait, in order
    lightSupportInfo m_kbSupport;
    lightSupportInfo m_sideSupport;
    colorInfoData m_lightInfo{};
    int m_kbLightMode = -1;
    int m_sideLightMode = -1;
    bool m_isKeyboardTarget = true;
    int m_pendingColors[6] = {0, 0, 0, 0, 0, 0};
    QColor m_currentColor{0, 0, 0};
    bool m_colorAreaPressed = false;
    int m_lastAcceptedEditValue = 0;
    QStringList m_presetColors;
    QString m_buttonBorderColor = QStringLiteral("52, 52, 86");
    QString m_buttonCheckedColor = QStringLiteral("255, 143, 31");
    QList<DCustomLightListItem*> m_customItems;
    DCustomLightListItem* m_selectedCustomItem = nullptr;
    int m_customLightSlot = -1;
    bool m_resetSlotOnCustom = true;
    bool m_showingStoredEffect = false;  // showStoredEffect is running
    ArrowWidget* m_tipPopup = nullptr;
    DToolTipExplain* m_tipText = nullptr;
    QString m_scrollStyleSheet;
    QString m_formPageStyle;  // the form's page-wide style, before the theme's font family

    SVColorArea* m_colorArea = nullptr;
    sliderCustomWidget* m_brightnessSlider = nullptr;
    sliderCustomWidget* m_speedSlider = nullptr;
    int m_brightnessSteps = 5;  // what the steppers were last given
    int m_speedSteps = 5;
    QButtonGroup* m_kbGroup = nullptr;
    QButtonGroup* m_sideGroup = nullptr;
    QButtonGroup* m_colorTargetGroup = nullptr;
    QButtonGroup* m_directionGroup = nullptr;
    QList<QLabel*> m_presetLabels;
    keyCapLightAccess m_keyCaps;
    std::function<qint64()> m_clock;
};
