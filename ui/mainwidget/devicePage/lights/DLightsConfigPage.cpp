#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"

DLightsConfigPage::DLightsConfigPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("DLightsConfigPage");
}

void DLightsConfigPage::retranslatePage() {}

void DLightsConfigPage::applyThemeStyle() {}
