// The key-customisation page (first main tab of the device page). This is the shell the device
// page wires up: its signals, the hook switch and the theme and language hooks; the key-function
// pages themselves come later.
#pragma once

#include <QString>
#include <QWidget>

class DCustomKeysPage : public QWidget {
    Q_OBJECT
public:
    explicit DCustomKeysPage(QWidget* parent = nullptr);

    // Stops the page's keyboard hook; with on = true it would install it again in the
    // interactive-light mode. The second argument is not used.
    void setInteractiveLightHook(bool on, int mode);

    void retranslatePage();
    void applyThemeStyle();
    // The tab is brought to front with the key layer shown: the key caps stop showing light colours.
    void enterCustomKeysPage(int layerIndex);

signals:
    void sigDefaultLayerAndFnLayerSwitch(int pageIndex);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);
};
