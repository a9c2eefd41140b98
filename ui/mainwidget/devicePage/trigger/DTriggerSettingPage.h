// The trigger-settings page (key travel tab of the device page, magnetic-switch keyboards). This is
// the shell the device page wires up: its signals and the theme and language hooks.
#pragma once

#include <QWidget>

class DTriggerSettingPage : public QWidget {
    Q_OBJECT
public:
    explicit DTriggerSettingPage(QWidget* parent = nullptr);

    void retranslatePage();
    void applyThemeStyle();

signals:
    void sigMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                   int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R);
    void sigMagnetsKeyboardDefaultSensitivity();
    void sigKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void sigKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void sigCalibrationMode(int selMode);
    void sigKeyCalibrationStartRuning();
};
