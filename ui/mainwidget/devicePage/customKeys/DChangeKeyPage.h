// The key-function page that remaps the key to another key. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyCapturePage.h"

class DChangeKeyPage : public keyCapturePage {
    Q_OBJECT

public:
    explicit DChangeKeyPage(QWidget* parent = nullptr);
};
