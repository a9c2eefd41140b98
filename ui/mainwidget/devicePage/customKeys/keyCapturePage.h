// The common part of the Remap and Key-combination pages: the pages that pick a target key, either
// captured from the physical keyboard through the host's keyboard hook (sigMesgStartOrStopHook,
// setCapturedKeyCode) or clicked on the "Virtual Keyboard" popup that each of them owns. Creating
// the popup loads the soft-keyboard layout, which fills the data manager's key maps.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class ArrowWidget;
class QPushButton;
class DVirtualKeyboardTool;

class keyCapturePage : public keyFunctionPage {
    Q_OBJECT

public:
    // multiSelect: 1 when the popup's keyboard holds the chosen keys (Key-combination page).
    keyCapturePage(int operateType, int multiSelect, const char* title, QWidget* parent = nullptr);
    ~keyCapturePage() override;

    // A key code captured by the host's keyboard hook.
    virtual void setCapturedKeyCode(int keyCode);
    // The page has no press-depth selector in use: it stays hidden and off.
    void setPressDepthSelectorVisible(bool visible);

    void retranslatePage() override;
    void applyThemeStyle() override;

    // The key code last chosen on the popup or captured, -1 before any.
    int lastTakenKeyCode() const { return m_takenKeyCode; }
    DVirtualKeyboardTool* virtualKeyboard() const { return m_virtualKeyboard; }
    ArrowWidget* virtualKeyboardPopup() const { return m_popup; }
    // Opens the popup under the page's button.
    void showVirtualKeyboard();

signals:
    void sigMesgStartOrStopHook(bool isStartHook);

protected:
    // A key chosen on the popup or captured: the placeholder shows its name.
    virtual void takeKey(int keyCode);

private:
    int m_multiSelect;
    ArrowWidget* m_popup = nullptr;
    DVirtualKeyboardTool* m_virtualKeyboard = nullptr;
    QPushButton* m_openButton = nullptr;
    int m_takenKeyCode = -1;
};
