// The key-function page that launches a program. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DKeyWithAppPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DKeyWithAppPage(QWidget* parent = nullptr);
};
