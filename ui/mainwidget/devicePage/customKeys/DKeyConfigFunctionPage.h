// The key-function page that gives the key a keyboard function (lock, layer, connection). Placeholder on the
// key-function page protocol (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DKeyConfigFunctionPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DKeyConfigFunctionPage(QWidget* parent = nullptr);
};
