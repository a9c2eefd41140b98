#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

DCustomKeysPage::DCustomKeysPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("DCustomKeysPage");
}

void DCustomKeysPage::setInteractiveLightHook(bool on, int mode)
{
    Q_UNUSED(on);
    Q_UNUSED(mode);
}

void DCustomKeysPage::retranslatePage() {}

void DCustomKeysPage::applyThemeStyle() {}

void DCustomKeysPage::enterCustomKeysPage(int layerIndex)
{
    Q_UNUSED(layerIndex);
    for (keyboardButCustom* cap : DDataManager::instance()->getKeyButtonList())
        if (cap) cap->setLightDisplayOn(false);
}
