// The key-function page that remaps the key to another key: the target is clicked on the popup's
// virtual keyboard or pressed on the physical keyboard, and each choice is stored at once as a
// record of type 0 with the target's key code (keyCapturePage.h).
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyCapturePage.h"

namespace Ui {
class DChangeKeyPage;
}

class DChangeKeyPage : public keyCapturePage {
    Q_OBJECT

public:
    explicit DChangeKeyPage(QWidget* parent = nullptr);
    ~DChangeKeyPage() override;

    void retranslatePage() override;
    // Writes the record of the pending target, if any.
    void saveCurrentKeyInfo();

protected:
    void takeKey(int keyCode) override;
    void resetControls() override;
    void showRecord(const keyOperateInfo& info) override;

private:
    Ui::DChangeKeyPage* ui;
    int m_targetKeyDec = -1;  // chosen and not yet stored
};
