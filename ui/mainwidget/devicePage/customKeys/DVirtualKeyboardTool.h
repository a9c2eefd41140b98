// The content of the key-picking popup of the Remap and Key-combination pages: a "Virtual Keyboard"
// title bar above a soft keyboard. It reports the code of each clicked key and passes the
// combination page's selection control through to the soft keyboard.
#pragma once

#include <QWidget>

namespace Ui {
class DVirtualKeyboardTool;
}

class DSoftKeyboardPage;

class DVirtualKeyboardTool : public QWidget {
    Q_OBJECT

public:
    // multiSelect 1 lets the soft keyboard hold keys selected (Key-combination page), 0 never.
    explicit DVirtualKeyboardTool(int multiSelect, QWidget* parent = nullptr);
    ~DVirtualKeyboardTool() override;

    void retranslatePage();
    void applyThemeStyle();
    void setMultiSelectActive(bool active);
    void resetKeyLook(int keyDec);
    void clearSelectedKeys();
    // Shows the key of this code as the one chosen (-1: none); see DSoftKeyboardPage::markKey.
    void markKey(int keyDec);

    DSoftKeyboardPage* softKeyboard() const { return m_softKeyboard; }

signals:
    void sigSoftKeyboardClicked_VirtualKB(int keyDec);

public slots:
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);

private:
    Ui::DVirtualKeyboardTool* ui;
    DSoftKeyboardPage* m_softKeyboard = nullptr;
};
