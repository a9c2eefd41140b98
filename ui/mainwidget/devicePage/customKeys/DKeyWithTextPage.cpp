#include "ui/mainwidget/devicePage/customKeys/DKeyWithTextPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DKeyWithTextPage::DKeyWithTextPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_Text, KeyOperate_Text, parent)
{
    showPlaceholder(QT_TR_NOOP("Text"));
}
