// The key-customisation page, first tab of the device page. A row of function buttons ("Type:"),
// the stacked key-function pages ("Function:"), and on the right the selected key's caption, the
// default-layer and FN-layer buttons and the Download button.
//
// A click in the keyboard view makes the data manager store the current key and emit its click
// signal; the page looks the key's record up (current layer, then on magnetic-switch keyboards the
// magnetic layer), brings the matching function page to front and lets it load (keyFunctionPage.h
// describes the pages' protocol). The page owns the program's keyboard hook and runs it in the mode
// the moment needs: 2 or 3 while the Remap or Key-combination page captures a key, 1 while the macro
// editor records, 5 while an interactive keyboard light runs. It talks to the device page only
// through its five signals; the download itself runs in the device page, which ends it with
// stopDownloadAnimation().
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include "app/WindowsHookInterface.h"
#include "app/themeColorInfo.h"

namespace Ui {
class DCustomKeysPage;
}

class QButtonGroup;
class QToolButton;
class QMovie;
class ArrowWidget;
class keyboardButCustom;
class keyFunctionPage;
class DResetDefaultPage;
class DMacroCmdPage;
class DChangeKeyPage;
class DMouseKeyPage;
class DKeyWithTextPage;
class DKeyDisablePage;
class DMultimediaPage;
class DKeyCombinationPage;
class DHotKeyPage;
class DChangProfilePage;
class DKeyWithAppPage;
class DKeyboardLightCustomEventPage;
class DSideLightCustomEventPage;
class DKeyConfigFunctionPage;
class DSeniorKeysBindingPage;

class DCustomKeysPage : public QWidget {
    Q_OBJECT

public:
    explicit DCustomKeysPage(QWidget* parent = nullptr);
    ~DCustomKeysPage() override;

    void retranslatePage();
    void applyThemeStyle();
    // The theme rules of the page's frames, scoped to this page's frames. A widget that holds the
    // page may carry them in its own sheet (carryFrameRulesAbove): a theme switch then re-polishes
    // the page once with that widget instead of once more for the page's own sheet.
    static QString frameRules(const themeColorInfo& theme);
    void carryFrameRulesAbove();
    // The current profile and the current layer's profile file, for the page's own look-ups; the
    // device page passes them at every profile or layer change.
    void setCurrentProfileIndex(int index);
    void setProfileXmlPath(const char* path);
    // Resets the tab when it is brought to front: no key, Default page, layer buttons for the layer.
    void enterCustomKeysPage(int layerIndex);
    // A newly selected keyboard: Default page loaded, Senior Keys only on magnetic-switch keyboards.
    void initForDevice();
    // The press-depth selectors of the Default, Remap and Key-combination pages (kept hidden).
    void setPressDepthSelectorsVisible(int deviceKind);
    // Stops the hook; with on it runs again in the interactive-light mode 5. The mode is not used.
    // The choice is remembered: a key capture that ends restarts mode 5 when it was on.
    void setInteractiveLightHook(bool on, int mode = 0);
    // Ends the download state: Download works again, the animation stops and hides.
    void stopDownloadAnimation();

    // State for the device page and the tests.
    bool isDownloading() const { return m_isDownloading; }
    int hookMode() const { return m_hookMode; }
    int currentPageKind() const { return m_currentPageKind; }
    QWidget* currentFunctionPage() const;
    // The page of a function code, built on first use; null for an unknown code.
    keyFunctionPage* functionPage(int functionPageCode);
    WindowsHookInterface* hook() { return &m_hook; }
    ArrowWidget* hintPopup() const { return m_hintPopup; }

signals:
    void sigDefaultLayerAndFnLayerSwitch(int pageIndex);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);

public slots:
    void onInstallEventFilterOpen();
    void onCurIndexChanged_Key(int selIndex);
    void onCurIndexChanged_Mode(int selIndex);
    void onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    void onClickedCancel();
    void onCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    void onHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void onSeniorKeysListItemHaveChanged();
    void onMesgStartOrStopHook(bool isStartHook);
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void on_pushButton_Download_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitLayerButtons();
    void setTexts();
    void createFunctionPages();
    void styleFrameLine();
    int rowForCode(int code) const;            // index of the function page table, -1 when none
    keyFunctionPage* functionPageAt(int row);  // builds the row's page on first use
    void showFunctionHint(int code);
    void startHook(int mode);
    bool hasMagneticLayerRecord(int keyDec) const;
    bool hasCurrentLayerRecord(int keyDec) const;
    QColor functionColour(int keyDec) const;
    // The cap of the key with its function colours set; null when the view has no such cap.
    keyboardButCustom* colourFunctionCap(int keyDec) const;

    Ui::DCustomKeysPage* ui;
    WindowsHookInterface m_hook;
    int m_hookMode = 999;
    bool m_interactiveLightOn = false;  // last setInteractiveLightHook choice
    QByteArray m_profileXmlPath;
    int m_profileIndex = 1;
    ArrowWidget* m_hintPopup = nullptr;
    QMovie* m_loadingMovie = nullptr;
    bool m_isDownloading = false;
    bool m_forceFunctionSelect = false;
    int m_currentPageKind = -1;
    QButtonGroup* m_functionButtons = nullptr;
    QButtonGroup* m_layerButtons = nullptr;

    // By row of the function page table (stacked-page order).
    QList<QToolButton*> m_rowButtons;
    QList<QWidget*> m_rowStackPages;
    QList<keyFunctionPage*> m_rowPages;  // null until the row's page is first reached
    bool m_themeApplied = false;
    bool m_deviceShown = false;
    bool m_frameRulesAbove = false;  // a keyboard was shown: the separator line has its look
    int m_pressDepthVisible = -1;    // last setPressDepthSelectorsVisible choice, -1 before any

    DResetDefaultPage* m_defaultPage = nullptr;
    DMacroCmdPage* m_macroPage = nullptr;
    DChangeKeyPage* m_remapPage = nullptr;
    DMouseKeyPage* m_mousePage = nullptr;
    DKeyWithTextPage* m_textPage = nullptr;
    DKeyDisablePage* m_disablePage = nullptr;
    DMultimediaPage* m_multimediaPage = nullptr;
    DKeyCombinationPage* m_combinationPage = nullptr;
    DHotKeyPage* m_shortcutsPage = nullptr;
    DChangProfilePage* m_profileSwitchPage = nullptr;
    DKeyWithAppPage* m_applicationPage = nullptr;
    DKeyboardLightCustomEventPage* m_keyboardLightPage = nullptr;
    DSideLightCustomEventPage* m_sideLightPage = nullptr;
    DKeyConfigFunctionPage* m_keyConfigPage = nullptr;
    DSeniorKeysBindingPage* m_seniorKeysPage = nullptr;
};
