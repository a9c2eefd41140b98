// The key-function page that sends modifiers with a key. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyCapturePage.h"

class DKeyCombinationPage : public keyCapturePage {
    Q_OBJECT

public:
    explicit DKeyCombinationPage(QWidget* parent = nullptr);
};
