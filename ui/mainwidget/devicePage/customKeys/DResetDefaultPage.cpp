#include "ui/mainwidget/devicePage/customKeys/DResetDefaultPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DResetDefaultPage::DResetDefaultPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_None, KeyOperate_None, parent)
{
    showPlaceholder(QT_TR_NOOP("Default"));
}

void DResetDefaultPage::clearCurrentKey()
{
    forgetCurrentKey();
    resetControls();
}

void DResetDefaultPage::setPressDepthSelectorVisible(bool visible)
{
    Q_UNUSED(visible);
}
