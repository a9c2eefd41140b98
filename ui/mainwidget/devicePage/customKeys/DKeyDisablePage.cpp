/*
 * Reuses the confirm page with its upper frame hidden, and on confirmation writes one fixed
 * record, since there is nothing for the user to choose.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyDisablePage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui_DKeyConfirmPage.h"

DKeyDisablePage::DKeyDisablePage(QWidget* parent)
    : keyConfirmPage(KeyOperate_Disable, KeyOperate_Disable, QT_TRANSLATE_NOOP("DKeyDisablePage", "Disable"),
                     parent)
{
    setObjectName("DKeyDisablePage");
    form()->frame_Top2->hide();
}

void DKeyDisablePage::onConfirmed()
{
    saveKeyRecord(KeyOperate_Disable, "1", "1", "-1");
}
