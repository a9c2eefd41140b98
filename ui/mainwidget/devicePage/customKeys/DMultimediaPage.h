// The key-function page that gives the key a media or launcher function (operate type 3, value3 the media
// code).
#pragma once

#include "ui/mainwidget/devicePage/customKeys/radioFunctionPage.h"

class DMultimediaPage : public radioFunctionPage {
    Q_OBJECT

public:
    explicit DMultimediaPage(QWidget* parent = nullptr);
};
