// The key-function page that switches to another profile. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DChangProfilePage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DChangProfilePage(QWidget* parent = nullptr);
};
