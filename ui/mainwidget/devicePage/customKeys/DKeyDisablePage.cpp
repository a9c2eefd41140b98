#include "ui/mainwidget/devicePage/customKeys/DKeyDisablePage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DKeyDisablePage::DKeyDisablePage(QWidget* parent)
    : keyFunctionPage(KeyOperate_Disable, KeyOperate_Disable, parent)
{
    showPlaceholder(QT_TR_NOOP("Disable"));
}
