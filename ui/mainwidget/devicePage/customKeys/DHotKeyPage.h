// The key-function page that gives the key a system shortcut (operate type 9, value3 the shortcut code).
#pragma once

#include "ui/mainwidget/devicePage/customKeys/radioFunctionPage.h"

class DHotKeyPage : public radioFunctionPage {
    Q_OBJECT

public:
    explicit DHotKeyPage(QWidget* parent = nullptr);
};
