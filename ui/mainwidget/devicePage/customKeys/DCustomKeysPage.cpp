#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"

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
