// The key-function page that binds a macro of the macro store to the key, with one of four play
// modes (type 1: value1 the play count in mode 2, value2 the mode, value3 the macro index). Every
// choice is stored at once. The first key of a profile that uses a macro also binds a copy of the
// macro's events into the profile ("Macro<index>"), which the download sends to the keyboard.
#pragma once

#include <QMap>

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

namespace Ui {
class DMacroCmdPage;
}

class DMacroCmdPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DMacroCmdPage(QWidget* parent = nullptr);
    ~DMacroCmdPage() override;

    void retranslatePage() override;
    void applyThemeStyle() override;

    // Play modes (value2).
    enum macroPlayMode { PlayOnce = 1, PlayMany = 2, PlayToggle = 3, PlayWhilePressed = 4 };

private slots:
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textEdited(const QString& text);
    void onComboxActivated(int index);

protected:
    void resetControls() override;
    void showRecord(const keyOperateInfo& info) override;

private:
    void chooseMode(int mode);
    // Saves with the checked mode; nothing while none is checked.
    void saveFromSelection();
    void saveCurrentKeyInfo(int count, int mode, int macroIndex);
    // False when the copy could not be stored.
    bool bindMacroToProfile(int macroIndex);

    Ui::DMacroCmdPage* ui;
    QByteArray m_macroXmlPath;
    int m_macroIndex = 0;  // 0: none chosen since the load
    int m_playCount = 1;
    int m_playMode = PlayOnce;
    QMap<int, QString> m_macroNames;
};
