#include "ui/mainwidget/devicePage/customKeys/DKeyWithAppPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DKeyWithAppPage::DKeyWithAppPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_LaunchApplication, KeyOperate_LaunchApplication, parent)
{
    showPlaceholder(QT_TR_NOOP("Launch Application"));
}
