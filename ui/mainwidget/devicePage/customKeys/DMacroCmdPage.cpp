#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DMacroCmdPage::DMacroCmdPage(QWidget* parent) : keyFunctionPage(KeyOperate_Macro, KeyOperate_Macro, parent)
{
    showPlaceholder(QT_TR_NOOP("Macro"));
}
