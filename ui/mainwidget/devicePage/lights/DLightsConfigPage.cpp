#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

DLightsConfigPage::DLightsConfigPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("DLightsConfigPage");
}

void DLightsConfigPage::retranslatePage() {}

void DLightsConfigPage::applyThemeStyle() {}

void DLightsConfigPage::enterLightsPage()
{
    for (keyboardButCustom* cap : DDataManager::instance()->getKeyButtonList())
        if (cap) cap->setLightDisplayOn(true);
}
