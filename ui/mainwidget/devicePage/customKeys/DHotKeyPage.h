// The key-function page that gives the key a system shortcut. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DHotKeyPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DHotKeyPage(QWidget* parent = nullptr);
};
