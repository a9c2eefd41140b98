// The key-function page that gives the key a mouse-button function. Placeholder on the key-function page
// protocol (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DMouseKeyPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DMouseKeyPage(QWidget* parent = nullptr);
};
