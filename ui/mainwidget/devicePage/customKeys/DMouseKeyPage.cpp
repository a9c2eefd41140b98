#include "ui/mainwidget/devicePage/customKeys/DMouseKeyPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

#define ROW(name, text, r, c, code, shown)                                                \
    {                                                                                     \
        name, QT_TRANSLATE_NOOP("DMouseKeyPage", text), r, c, KeyOperate_Mouse, 1, #code, \
            radioFunctionRow::Value3, radioFunctionRow::shown                             \
    }

// Sniper Key is never offered; a stored 7 checks it, hidden.
const QVector<radioFunctionRow> kRows = {
    ROW("radioButton_mouseLeft", "Mouse Left", 0, 0, 0, Always),
    ROW("radioButton_mouseCenter", "Mouse Center", 0, 1, 1, Always),
    ROW("radioButton_mouseRight", "Mouse Right", 0, 2, 2, Always),
    ROW("radioButton_mouseScrollUp", "Scroll Up", 2, 1, 3, Always),
    ROW("radioButton_mouseScrollDown", "Scroll Down", 2, 0, 4, Always),
    ROW("radioButton_Forward", "Forward", 1, 1, 5, Always),
    ROW("radioButton_Backward", "Backward", 1, 0, 6, Always),
    ROW("radioButton_SniperKey", "Sniper Key", 1, 2, 7, Never),
};
#undef ROW

}  // namespace

DMouseKeyPage::DMouseKeyPage(QWidget* parent)
    : radioFunctionPage(KeyOperate_Mouse, KeyOperate_Mouse, "label_7",
                        QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Key"), kRows, parent)
{
}
