// The key-function page that gives the key a mouse-button function (operate type 4, value3 the mouse code).
#pragma once

#include "ui/mainwidget/devicePage/customKeys/radioFunctionPage.h"

class DMouseKeyPage : public radioFunctionPage {
    Q_OBJECT

public:
    explicit DMouseKeyPage(QWidget* parent = nullptr);
};
