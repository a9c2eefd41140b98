#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DChangeKeyPage::DChangeKeyPage(QWidget* parent)
    : keyCapturePage(KeyOperate_Remap, 0, QT_TR_NOOP("Remap Key"), parent)
{
}
