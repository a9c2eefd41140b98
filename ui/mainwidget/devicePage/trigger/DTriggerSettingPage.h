// The trigger tab of the device page for keyboards with magnetic switches: where the selected keys
// actuate and reset (on the travel gauge), quick trigger with its press and release sensitivities,
// the keyboard's rate of return and the calibration of one key. The page never writes to the
// keyboard: the device page turns its six signals into key-travel reports, and the keyboard's
// answers come back through the data manager.
#pragma once

#include <QPointer>
#include <QWidget>

#include "widgets/ArrowWidget.h"

namespace Ui {
class DTriggerSettingPage;
}

class DSensitivityShowWidget;
class sliderCustomWidget;
class QSlider;
class QLabel;
class QToolButton;

class DTriggerSettingPage : public QWidget {
    Q_OBJECT

public:
    explicit DTriggerSettingPage(QWidget* parent = nullptr);
    ~DTriggerSettingPage() override;

    void retranslatePage();
    void applyThemeStyle();
    // Resets the page for the current keyboard: one travel point in the middle, quick trigger off.
    void loadCurrentSettings();
    void clearLiveTravel();
    // Ends calibration mode without emitting anything (the main tab changed).
    void leaveCalibrationMode();

    // Read access for the device page and the tests.
    DSensitivityShowWidget* gauge() const { return m_gauge; }
    sliderCustomWidget* antiShakeStepper() const { return m_antiShakeSlider; }
    sliderCustomWidget* rateStepper() const { return m_rateSlider; }
    int liveTravel() const;
    ArrowWidget* currentPopup() const { return m_popup; }

signals:
    void sigMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                   int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R);
    void sigMagnetsKeyboardDefaultSensitivity();
    void sigKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void sigKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void sigCalibrationMode(int selMode);
    void sigKeyCalibrationStartRuning();

public slots:
    void onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                      int QuickTriggerPressNum, int QuickTriggerReleaseNum);
    void onCurrentStrengthNumBack(int whereData, int StrengthNum);
    void onBackCurrentPositionNum_Speed(int KeyAntiShakeNum);
    void onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum);
    void onSliderPressReleaseJourneyValue(int Value);
    void onSliderPressJourneyValue(int Value);
    void onSliderReleaseJourneyValue(int Value);
    void onSliderPressReleaseJourneyReleased();
    void onSliderPressJourneyReleased();
    void onSliderReleaseJourneyReleased();
    void onScrollSheetSet();
    void onExplainShow();
    void theExplainQuickTriggerShow();
    void theExplainMagneticKeyShow();
    void showPressReleaseTip(int which);

private slots:
    void on_pushButton_TriggerApply_clicked();
    void on_checkBox_QuickTrigger_clicked();
    void on_checkBox_SecondarySensitivity_clicked();
    void on_checkBox_CalibrationMode_clicked();
    void on_pushButton_KeyCalibration_clicked();
    void on_pushButton_ResetSensitivity_clicked();
    void on_checkBox_IntensityTracking_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setPageTexts();
    void applyGaugeAndStepperColours();
    void resetQuickTriggerValues();
    void setQuickTriggerSectionVisible(bool visible);
    // Places the three handles and stores the points; false (nothing placed) while the travel range
    // is too short to hold a handle.
    bool placeHandles(int centre, int left, int right);
    void showPopup(QToolButton* anchor, QWidget* content, int width, int height, int gap);

    Ui::DTriggerSettingPage* ui;
    DSensitivityShowWidget* m_gauge = nullptr;
    sliderCustomWidget* m_antiShakeSlider = nullptr;
    sliderCustomWidget* m_rateSlider = nullptr;
    QPointer<ArrowWidget> m_popup;
    QString m_scrollSheet;

    int m_StrengthNum_C = 0;
    int m_StrengthNum_L = 0;
    int m_StrengthNum_R = 0;
    int m_QuickTrigger_StrengthNum_C = 0;
    int m_QuickTrigger_StrengthNum_L = 0;
    int m_QuickTrigger_StrengthNum_R = 0;
    int m_antiShakePosition = 0;
    int m_ratePosition = 0;  // -1 while the keyboard holds a rate the stepper cannot show
};
