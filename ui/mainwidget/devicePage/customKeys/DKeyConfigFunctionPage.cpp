#include "ui/mainwidget/devicePage/customKeys/DKeyConfigFunctionPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_KeyConfig, KeyOperate_KeyConfig, parent)
{
    showPlaceholder(QT_TR_NOOP("Key Config"));
}
