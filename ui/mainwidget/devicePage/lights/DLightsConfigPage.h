// The lighting page (second main tab of the device page). This is the shell the device page wires
// up: its signals and the theme and language hooks; effects and colours come later.
#pragma once

#include <QString>
#include <QWidget>

#include "devicelib/sdk_types.h"

class DLightsConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit DLightsConfigPage(QWidget* parent = nullptr);

    void retranslatePage();
    void applyThemeStyle();
    // The tab is brought to front: the key caps show light colours again.
    void enterLightsPage();

signals:
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfo);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfo);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfo);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex,
                                       QString strCustomLightName);
    void sigLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfo);
};
