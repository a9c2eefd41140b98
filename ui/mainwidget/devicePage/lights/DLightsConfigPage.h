// The lighting page (second main tab of the device page). This is the shell the device page wires
// up: its signals and the theme and language hooks; effects and colours come later.
#pragma once

#include <QString>
#include <QWidget>

#include "device/lightSupportInfo.h"
#include "devicelib/sdk_types.h"

class MainHidInterFace;

class DLightsConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit DLightsConfigPage(QWidget* parent = nullptr);

    void retranslatePage();
    // The selected keyboard's transport, current profile and light support.
    void setHidInterface(MainHidInterFace* hid) { m_hid = hid; }
    void setCurrentProfileIndex(int index) { m_currentProfileIndex = index; }
    void setProfileXmlPath(const char* path) { m_profileXmlPath = path ? QByteArray(path) : QByteArray(); }
    void setLightSupportInfo(lightSupportInfo keyboard, lightSupportInfo side)
    {
        m_keyboardSupport = keyboard;
        m_sideSupport = side;
    }
    MainHidInterFace* hidInterface() const { return m_hid; }
    int currentProfileIndex() const { return m_currentProfileIndex; }
    QByteArray profileXmlPath() const { return m_profileXmlPath; }
    void applyThemeStyle();

signals:
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfo);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfo);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfo);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex,
                                       QString strCustomLightName);
    void sigLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfo);

private:
    MainHidInterFace* m_hid = nullptr;
    int m_currentProfileIndex = 1;
    QByteArray m_profileXmlPath;
    lightSupportInfo m_keyboardSupport;
    lightSupportInfo m_sideSupport;
};
