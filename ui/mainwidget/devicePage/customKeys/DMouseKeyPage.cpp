/*
 * Supplies the table of mouse functions to the shared radio-button page; every row has the same
 * operate type and value2, so value3 alone tells which button a stored record means.
 */
#include "ui/mainwidget/devicePage/customKeys/DMouseKeyPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

// The # stores code as the text written in the row, so Scroll Up gives "3"; write a plain number,
// not a constant's name. The shown argument is placed after the ::, giving Always or Never.
#define ROW(name, text, r, c, code, shown)                                                              \
    {                                                                                                   \
        name, text, r, c, KeyOperate_Mouse, 1, #code, radioFunctionRow::Value3, radioFunctionRow::shown \
    }

// Sniper Key is never offered; a stored 7 checks it, hidden.
const QVector<radioFunctionRow> kRows = {
    ROW("radioButton_mouseLeft", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Left"), 0, 0, 0, Always),
    ROW("radioButton_mouseCenter", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Center"), 0, 1, 1, Always),
    ROW("radioButton_mouseRight", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Right"), 0, 2, 2, Always),
    ROW("radioButton_mouseScrollUp", QT_TRANSLATE_NOOP("DMouseKeyPage", "Scroll Up"), 2, 1, 3, Always),
    ROW("radioButton_mouseScrollDown", QT_TRANSLATE_NOOP("DMouseKeyPage", "Scroll Down"), 2, 0, 4, Always),
    ROW("radioButton_Forward", QT_TRANSLATE_NOOP("DMouseKeyPage", "Forward"), 1, 1, 5, Always),
    ROW("radioButton_Backward", QT_TRANSLATE_NOOP("DMouseKeyPage", "Backward"), 1, 0, 6, Always),
    ROW("radioButton_SniperKey", QT_TRANSLATE_NOOP("DMouseKeyPage", "Sniper Key"), 1, 2, 7, Never),
};
#undef ROW

}  // namespace

// One type serves as both ends of the range the page answers for.
DMouseKeyPage::DMouseKeyPage(QWidget* parent)
    : radioFunctionPage(KeyOperate_Mouse, KeyOperate_Mouse, "label_7",
                        QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Key"), kRows, parent)
{
}
