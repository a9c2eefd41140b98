// The key-function page that binds a senior key of the senior-key store. Placeholder on the key-function page
// protocol (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DSeniorKeysBindingPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DSeniorKeysBindingPage(QWidget* parent = nullptr);
};
