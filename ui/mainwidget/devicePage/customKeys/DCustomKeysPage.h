// The key-customisation page (first main tab of the device page). This is the shell the device
// page wires up: its signals, the hook switch and the theme and language hooks; the key-function
// pages themselves come later.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class DCustomKeysPage : public QWidget {
    Q_OBJECT
public:
    explicit DCustomKeysPage(QWidget* parent = nullptr);

    // Stops the page's keyboard hook; with on = true it would install it again in the
    // interactive-light mode. The second argument is not used.
    void setInteractiveLightHook(bool on, int mode);

    void retranslatePage();
    // The current profile and its layer file, kept for the page's store calls.
    void setCurrentProfileIndex(int index) { m_currentProfileIndex = index; }
    void setProfileXmlPath(const char* path) { m_profileXmlPath = path ? QByteArray(path) : QByteArray(); }
    // Light/heavy press-depth selectors: shown for device kind 0 (the default layer of a magnetic
    // keyboard) only.
    void setPressDepthSelectorsVisible(int deviceKind) { m_pressDepthKind = deviceKind; }
    int pressDepthKind() const { return m_pressDepthKind; }
    int currentProfileIndex() const { return m_currentProfileIndex; }
    QByteArray profileXmlPath() const { return m_profileXmlPath; }
    void applyThemeStyle();
    // Ends the download state: Download works again and the loading text hides.
    void stopDownloadAnimation();
    bool isDownloading() const { return m_isDownloading; }

signals:
    void sigDefaultLayerAndFnLayerSwitch(int pageIndex);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);

private:
    QPushButton* m_downloadButton = nullptr;
    QLabel* m_loadingLabel = nullptr;
    bool m_isDownloading = false;
    int m_currentProfileIndex = 1;
    QByteArray m_profileXmlPath;
    int m_pressDepthKind = 999;
};
