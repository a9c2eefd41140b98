// The key-function page that controls the key backlight. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DKeyboardLightCustomEventPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DKeyboardLightCustomEventPage(QWidget* parent = nullptr);
};
