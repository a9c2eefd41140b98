#include "ui/mainwidget/devicePage/customKeys/DSideLightCustomEventPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_SideLightEffectList, KeyOperate_SideLightOff, parent)
{
    showPlaceholder(QT_TR_NOOP("Atmosphere Light"));
}
