// The key-function page that makes the key send one or two modifiers together with one further key.
// The entry begins with a modifier, takes at most two, and is stored at once (type 2, value3
// "<modifier mask>,<key code>") when a key that is not a modifier completes it. Keys come from the
// popup's virtual keyboard, which holds them selected while the entry runs, or from the physical
// keyboard (keyCapturePage.h).
#pragma once

#include <QStringList>

#include "ui/mainwidget/devicePage/customKeys/keyCapturePage.h"

namespace Ui {
class DKeyCombinationPage;
}

class DKeyCombinationPage : public keyCapturePage {
    Q_OBJECT

public:
    explicit DKeyCombinationPage(QWidget* parent = nullptr);
    ~DKeyCombinationPage() override;

    void retranslatePage() override;
    // Adds a name to the entry (once) and shows the names joined with "+".
    void appendKeyName(const QString& name);
    // Stores the completed combination; nothing while the mask or the key is missing.
    void saveCurrentKeyInfo();

    // The modifier bit of a key code (0 for every key that is not a modifier) and its name.
    static int modifierBit(int keyCode);
    static QString modifierName(int bit);

protected:
    void takeKey(int keyCode) override;
    void popupStateChanged(bool open) override;
    void resetControls() override;
    void showRecord(const keyOperateInfo& info) override;

private:
    void clearEntry();

    Ui::DKeyCombinationPage* ui;
    bool m_entryInProgress = false;
    QStringList m_keyNames;
    int m_keyNameCount = 0;
    bool m_comboKeyChosen = false;
    int m_modifierMask = 0;
    int m_comboKeyDec = 0;
};
