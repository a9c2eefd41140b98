// The key-function page that plays a macro of the macro store. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DMacroCmdPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DMacroCmdPage(QWidget* parent = nullptr);
};
