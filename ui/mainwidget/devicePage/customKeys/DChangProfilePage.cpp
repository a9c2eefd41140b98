#include "ui/mainwidget/devicePage/customKeys/DChangProfilePage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DChangProfilePage::DChangProfilePage(QWidget* parent)
    : keyFunctionPage(KeyOperate_SwitchProfile, KeyOperate_SwitchProfile, parent)
{
    showPlaceholder(QT_TR_NOOP("Switch Profile"));
}
