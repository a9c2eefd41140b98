// The key-function page that switches the key off (operate type 5, value3 "-1"). OK stores it, Cancel
// hands back to the host (sigClickedCancel). The key's current record is not shown.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyConfirmPage.h"

class DKeyDisablePage : public keyConfirmPage {
    Q_OBJECT

public:
    explicit DKeyDisablePage(QWidget* parent = nullptr);

protected:
    void onConfirmed() override;
};
