// The key-function page that types a text. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DKeyWithTextPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DKeyWithTextPage(QWidget* parent = nullptr);

signals:
    void sigClickedCancel();
};
