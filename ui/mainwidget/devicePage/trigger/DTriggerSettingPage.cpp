#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"

DTriggerSettingPage::DTriggerSettingPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("DTriggerSettingPage");
}

void DTriggerSettingPage::retranslatePage() {}

void DTriggerSettingPage::applyThemeStyle() {}
