// The key-function page that switches to another profile of the keyboard (type 7, the target
// profile's index as value3). Picking another profile in the list stores it at once; so does picking
// the entry shown when it is not the stored one (a key without such a record shows the first).
#pragma once

#include <QMap>

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

namespace Ui {
class DChangProfilePage;
}

class DChangProfilePage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DChangProfilePage(QWidget* parent = nullptr);
    ~DChangProfilePage() override;

    void retranslatePage() override;
    // The page keeps its form's own colours in every theme.
    void applyThemeStyle() override {}
    // Stores the profile of the current list entry.
    void saveCurrentKeyInfo();

private slots:
    void on_comboBox_Profile_currentIndexChanged(int index);
    void onProfileActivated(int index);

protected:
    void resetControls() override;
    void showRecord(const keyOperateInfo& info) override;

private:
    Ui::DChangProfilePage* ui;
    QMap<int, QString> m_profileNames;
    bool m_shownIsStored = false;  // the entry shown is the profile the key's record names
};
