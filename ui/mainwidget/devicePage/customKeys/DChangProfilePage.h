// The key-function page that switches to another profile of the keyboard (type 7, the target
// profile's index as value3). The host shows it only for a key that already has such a record;
// picking another profile in the list stores it at once.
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

protected:
    void resetControls() override;
    void showRecord(const keyOperateInfo& info) override;

private:
    Ui::DChangProfilePage* ui;
    QMap<int, QString> m_profileNames;
};
