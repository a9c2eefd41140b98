// The key-function page that makes the key a control key of the side light (operate types 30 to 34).
#pragma once

#include "ui/mainwidget/devicePage/customKeys/radioFunctionPage.h"

class DSideLightCustomEventPage : public radioFunctionPage {
    Q_OBJECT

public:
    explicit DSideLightCustomEventPage(QWidget* parent = nullptr);
};
