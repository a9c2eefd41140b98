#include "ui/mainwidget/devicePage/customKeys/DKeyboardLightCustomEventPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_KbLightEffectList, KeyOperate_KbLightRecording, parent)
{
    showPlaceholder(QT_TR_NOOP("Keyboard Light"));
}
