// The Default key-function page: OK restores the key's default function by deleting its record from the
// current profile; a macro that no other key of the profile uses loses its binding in the profile first.
// Also the host's landing page. The press-depth selector (Heavy Press: the magnetic layer's file with
// profile 1) is built but kept hidden; every load applies Light Press.
#pragma once

#include <QByteArray>

#include "ui/mainwidget/devicePage/customKeys/keyConfirmPage.h"

class QButtonGroup;

class DResetDefaultPage : public keyConfirmPage {
    Q_OBJECT

public:
    explicit DResetDefaultPage(QWidget* parent = nullptr);

    // No key selected: key code -1 and the caption "NULL".
    void clearCurrentKey();
    // Hides the selector, whatever it is given.
    void setPressDepthSelectorVisible(bool visible);

    // 0 Light Press: the current profile of the current layer's file; otherwise Heavy Press.
    void onCurIndexChanged_ModeSel(int selIndex);

protected:
    void resetControls() override;
    void onConfirmed() override;

private:
    QButtonGroup* m_pressDepthGroup;
    int m_restoreProfileIndex = 1;
    QByteArray m_restorePath;
};
