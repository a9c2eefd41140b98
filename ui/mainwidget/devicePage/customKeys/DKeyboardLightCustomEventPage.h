// The key-function page that makes the key a control key of the key backlight (operate types 20 to 27).
#pragma once

#include "ui/mainwidget/devicePage/customKeys/radioFunctionPage.h"

class DKeyboardLightCustomEventPage : public radioFunctionPage {
    Q_OBJECT

public:
    explicit DKeyboardLightCustomEventPage(QWidget* parent = nullptr);
};
