#include "ui/mainwidget/devicePage/customKeys/DMouseKeyPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DMouseKeyPage::DMouseKeyPage(QWidget* parent) : keyFunctionPage(KeyOperate_Mouse, KeyOperate_Mouse, parent)
{
    showPlaceholder(QT_TR_NOOP("Mouse"));
}
