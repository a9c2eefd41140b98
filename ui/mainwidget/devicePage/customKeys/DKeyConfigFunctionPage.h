// The key-function page that gives the key one of the keyboard's own functions (operate type 19, value2 the
// sub-function): keyboard lock, Windows key, power query, connection. The layer switches and the separate
// Windows lock and unlock exist but are never shown; on magnetic keyboards only two buttons remain.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/radioFunctionPage.h"

class DKeyConfigFunctionPage : public radioFunctionPage {
    Q_OBJECT

public:
    explicit DKeyConfigFunctionPage(QWidget* parent = nullptr);
};
