// The common part of the Disable and Default key-function pages: the key's name under the page's title,
// an OK button that acts on the key, a Cancel button that hands back to the host, and the press-depth
// selector above them (the Default page keeps it hidden, the Disable page never shows it). Built on
// the page protocol (keyFunctionPage.h).
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

namespace Ui {
class DKeyConfirmPage;
}

class keyConfirmPage : public keyFunctionPage {
    Q_OBJECT

public:
    ~keyConfirmPage() override;

    void retranslatePage() override;
    void applyThemeStyle() override;

    // The form, for the pages built on it and for tests.
    Ui::DKeyConfirmPage* form() const { return ui; }

signals:
    void sigClickedCancel();

protected:
    keyConfirmPage(int firstType, int lastType, const char* title, QWidget* parent);

    // Shows the key's name ("NULL" without a key).
    void resetControls() override;
    virtual void onConfirmed() = 0;

private:
    Ui::DKeyConfirmPage* ui;
    const char* m_title;
};
