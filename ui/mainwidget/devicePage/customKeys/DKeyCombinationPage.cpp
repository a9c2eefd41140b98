#include "ui/mainwidget/devicePage/customKeys/DKeyCombinationPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DKeyCombinationPage::DKeyCombinationPage(QWidget* parent)
    : keyCapturePage(KeyOperate_KeyCombination, 1, QT_TR_NOOP("Key Combination"), parent)
{
}
