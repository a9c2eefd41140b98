// The trigger-settings page (key travel tab of the device page, magnetic-switch keyboards). This is
// the shell the device page wires up: its signals, the theme and language hooks, and the calls the
// device page makes when the tab is entered, left or its selection changes.
#pragma once

#include <QWidget>

class DTriggerSettingPage : public QWidget {
    Q_OBJECT
public:
    explicit DTriggerSettingPage(QWidget* parent = nullptr);

    void retranslatePage();
    void applyThemeStyle();

    // Takes the keyboard's travel values from the data manager.
    void loadCurrentSettings();
    // The live travel display goes back to 0.
    void clearLiveTravel();
    // Calibration mode ends: the data manager's flag is cleared.
    void leaveCalibrationMode();

    int liveTravel() const { return m_liveTravel; }
    int sensitivityRange() const { return m_sensitivityRange; }
    int antiShake() const { return m_antiShake; }
    int rateOfReturn() const { return m_rateOfReturn; }

signals:
    void sigMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                   int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R);
    void sigMagnetsKeyboardDefaultSensitivity();
    void sigKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void sigKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void sigCalibrationMode(int selMode);
    void sigKeyCalibrationStartRuning();

private:
    int m_liveTravel = 0;
    int m_sensitivityRange = 0;
    int m_antiShake = 0;
    int m_rateOfReturn = 0;
};
