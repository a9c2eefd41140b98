// The common part of the Remap and Key-combination pages: the pages that pick a target key, either
// clicked on the "Virtual Keyboard" popup that each of them owns or pressed on the physical keyboard
// while the popup is open (the host's keyboard hook captures it and hands its code to
// setCapturedKeyCode).
//
// The popup opens when the user presses the page's line edit with the mouse, or presses Space or
// Enter while the line edit has the focus; the focus coming to it (a click elsewhere that closed
// the popup, a window or tab activated again, a dialog closed, Tab) opens nothing. Then the focus
// moves on, the popup stands above the line edit with its arrow on it (moved inside the screen near
// an edge, the arrow still on the line edit where the popup's edge allows) and the page asks the
// host to start the capture (sigMesgStartOrStopHook(true)). It closes when its window is
// deactivated, when Esc is typed on the physical keyboard (which stores nothing; Esc is chosen on the
// popup's own keyboard), when the page is hidden or loads another key, and the page asks the host
// to stop the capture. Choosing a key leaves the popup open; the press outside that closes it stops
// there until a key is chosen, and afterwards reaches what it lands on (the next key of the keyboard
// picture). A key reaches the page only while the popup is
// open for the key the page shows, and that key is still the current one: anything else closes the popup and
// stores nothing. Creating the popup loads the soft-keyboard layout, which fills the data manager's key maps.
//
// A page builds its form, then hands its controls to setCaptureControls(); it implements takeKey()
// (a chosen key) and showRecord() (a stored record into the line edit).
#pragma once

#include <QMap>
#include <QString>

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class ArrowWidget;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class DVirtualKeyboardTool;

class keyCapturePage : public keyFunctionPage {
    Q_OBJECT

public:
    // multiSelect: 1 when the popup's keyboard holds the chosen keys (Key-combination page).
    keyCapturePage(int operateType, int multiSelect, QWidget* parent = nullptr);
    ~keyCapturePage() override;

    // A key code typed on the physical keyboard (captured by the host's keyboard hook): taken only
    // while the popup is open for the current key. Esc closes the popup and is not taken.
    void setCapturedKeyCode(int keyCode);
    // The page has no press-depth selector in use: it stays hidden and off, whatever is given.
    void setPressDepthSelectorVisible(bool visible);

    void retranslatePage() override;
    void applyThemeStyle() override;

    // The key code last handed to the page (taken or not), -1 before any.
    int lastTakenKeyCode() const { return m_takenKeyCode; }
    DVirtualKeyboardTool* virtualKeyboard() const { return m_virtualKeyboard; }
    ArrowWidget* virtualKeyboardPopup() const { return m_popup; }
    QLineEdit* keyLineEdit() const { return m_controls.edit; }
    // Shown while the popup captures keys and the capture sees only the program's windows.
    QLabel* limitLine() const { return m_limitLine; }

signals:
    void sigMesgStartOrStopHook(bool isStartHook);

public slots:
    // Shows the stored record again (the selector stays on Light Press: selIndex is always 0).
    void onCurIndexChanged_ModeSel(int selIndex);
    void onArrowWidgetHide();
    virtual void onSoftKeyboardClicked_VirtualKB(int keyDec);
    // Keys arrive through setCapturedKeyCode; the raw stream is not used.
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);

protected:
    struct captureControls {
        QFrame* selector;  // the press-depth selector frame
        QRadioButton* lightPress;
        QRadioButton* heavyPress;
        QLabel* title;
        QLineEdit* edit;
        const char* titleText;  // translated in the page's class context
        const char* placeholderText;
    };
    void setCaptureControls(const captureControls& controls);

    // A key clicked on the popup or captured.
    virtual void takeKey(int keyCode) = 0;
    // The popup opened (true) or closed (false).
    virtual void popupStateChanged(bool open) { Q_UNUSED(open); }

    void resetControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The character of a key code in the key-character map of the last load (empty when none).
    bool hasKeyCharacter(int keyCode) const { return m_keyChars.contains(keyCode); }
    QString keyCharacter(int keyCode) const { return m_keyChars.value(keyCode); }
    // Shows a text in the line edit, limited to its own length.
    void showKeyText(const QString& text);

private:
    // A key clicked on the popup or typed: taken only while the popup is open for the current key.
    void chooseKey(int keyCode);
    void openPopup();
    void closePopup();
    // The popup is open for the key the page shows, and that key is still the current one.
    bool popupOpenForCurrentKey() const;
    QString translated(const char* text) const;

    ArrowWidget* m_popup = nullptr;
    DVirtualKeyboardTool* m_virtualKeyboard = nullptr;
    QButtonGroup* m_pressDepth = nullptr;
    QLabel* m_limitLine = nullptr;
    captureControls m_controls{};
    QMap<int, QString> m_keyChars;
    bool m_pressDepthSelectorShown = true;
    int m_takenKeyCode = -1;
    int m_popupKeyCode = -1;    // the key the popup was opened for
    QString m_shownText;        // the line edit's text as the page set it
    bool m_textEdited = false;  // the line edit's text change under way is not the page's
};
