// The key-function page that controls the side light. Placeholder on the key-function page protocol
// (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DSideLightCustomEventPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DSideLightCustomEventPage(QWidget* parent = nullptr);
};
