// The key-function page that disables the key. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DKeyDisablePage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DKeyDisablePage(QWidget* parent = nullptr);

signals:
    void sigClickedCancel();
};
