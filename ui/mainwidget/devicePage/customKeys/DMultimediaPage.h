// The key-function page that gives the key a multimedia function. Placeholder on the key-function page
// protocol (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DMultimediaPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DMultimediaPage(QWidget* parent = nullptr);
};
