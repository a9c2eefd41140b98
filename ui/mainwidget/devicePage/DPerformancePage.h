// The performance page (third main tab of the device page). This is the shell the device page
// wires up: its signals and the theme and language hooks; lock switches and sleep times come later.
#pragma once

#include <QByteArray>
#include <QWidget>

class DPerformancePage : public QWidget {
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget* parent = nullptr);

    void retranslatePage();
    // The current profile and its layer file.
    void setProfileXmlPath(const char* path) { m_profileXmlPath = path ? QByteArray(path) : QByteArray(); }
    void setCurrentProfileIndex(int index) { m_currentProfileIndex = index; }
    int currentProfileIndex() const { return m_currentProfileIndex; }
    QByteArray profileXmlPath() const { return m_profileXmlPath; }
    void applyThemeStyle();

signals:
    void sigResetoreCurrentProfile();
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void sigLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);

private:
    int m_currentProfileIndex = 1;
    QByteArray m_profileXmlPath;
};
