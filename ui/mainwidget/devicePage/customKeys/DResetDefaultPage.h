// The key-function page that restores the key's default function (deletes its record). Placeholder on the
// key-function page protocol (keyFunctionPage.h) until its controls are built.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class DResetDefaultPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DResetDefaultPage(QWidget* parent = nullptr);

    // No key selected: key code -1 and the caption "NULL".
    void clearCurrentKey();
    // The page has no press-depth selector in use: it stays hidden and off.
    void setPressDepthSelectorVisible(bool visible);

signals:
    void sigClickedCancel();
};
