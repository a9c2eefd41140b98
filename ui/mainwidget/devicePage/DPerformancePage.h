// The performance page (third main tab of the device page). This is the shell the device page
// wires up: its signals and the theme and language hooks; lock switches and sleep times come later.
#pragma once

#include <QWidget>

class DPerformancePage : public QWidget {
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget* parent = nullptr);

    void retranslatePage();
    void applyThemeStyle();

signals:
    void sigResetoreCurrentProfile();
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void sigLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
};
