#include "ui/mainwidget/devicePage/customKeys/DMultimediaPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

DMultimediaPage::DMultimediaPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_Multimedia, KeyOperate_Multimedia, parent)
{
    showPlaceholder(QT_TR_NOOP("Multimedia"));
}
