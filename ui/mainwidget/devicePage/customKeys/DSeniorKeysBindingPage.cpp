#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DSeniorKeysBindingPage::DSeniorKeysBindingPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_SeniorKey, KeyOperate_SeniorKey, parent)
{
    showPlaceholder(QT_TR_NOOP("Senior Keys"));
}
