#include "ui/mainwidget/devicePage/customKeys/DHotKeyPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DHotKeyPage::DHotKeyPage(QWidget* parent) : keyFunctionPage(KeyOperate_Shortcut, KeyOperate_Shortcut, parent)
{
    showPlaceholder(QT_TR_NOOP("Shortcuts"));
}
