// The performance page (third main tab of the device page): the keyboard's lock switches while its
// Win lock is on, its light and keyboard sleep times (with the prohibit-sleep switch of the models
// that have one), a button that opens the desktop's keyboard settings, and a profile reset button
// that stays hidden. Lock switches are kept in the current profile; every change is signalled to
// the device page, which talks to the keyboard.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "devicelib/sdk_types.h"

namespace Ui {
class DPerformancePage;
}

class DPerformancePage : public QWidget {
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget* parent = nullptr);
    ~DPerformancePage() override;

    // The current profile and its layer file.
    void setProfileXmlPath(const char* path) { m_profileXmlPath = path ? QByteArray(path) : QByteArray(); }
    void setCurrentProfileIndex(int index) { m_currentProfileIndex = index; }
    QByteArray profileXmlPath() const { return m_profileXmlPath; }
    int currentProfileIndex() const { return m_currentProfileIndex; }

    // Fills the controls from the profile and the selected keyboard's model.
    void loadSettings();
    void retranslatePage();
    void applyThemeStyle();

    // The desktop's keyboard settings program found on PATH (program first, then its arguments);
    // empty when there is none.
    static QStringList keyboardSettingsCommand();

signals:
    // A change the page could not keep: the text tells the user.
    void sigMessageTip(QString strTip);
    void sigResetoreCurrentProfile();
    void sigLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);

private slots:
    void on_checkBox_disableWindowsKey_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();
    void on_checkBox_ProhibitSleep_clicked();
    void on_pushButton_SubmitSleepTime_clicked();

private:
    void setTranslatedTexts();
    void saveLockSwitches();

    Ui::DPerformancePage* ui = nullptr;
    QByteArray m_profileXmlPath;
    int m_currentProfileIndex = 1;
};
