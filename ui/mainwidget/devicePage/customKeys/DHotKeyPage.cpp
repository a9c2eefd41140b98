#include "ui/mainwidget/devicePage/customKeys/DHotKeyPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

#define ROW(name, text, r, c, code)                                                        \
    {                                                                                      \
        name, QT_TRANSLATE_NOOP("DHotKeyPage", text), r, c, KeyOperate_Shortcut, 1, #code, \
            radioFunctionRow::Value3, radioFunctionRow::Always                             \
    }

// Shortcut code 1 has no button.
const QVector<radioFunctionRow> kRows = {
    ROW("radioButton_CloseWindow", "Close window", 0, 1, 0),
    ROW("radioButton_ShowDesktop", "Show desktop", 0, 0, 2),
    ROW("radioButton_OpenMyComputer", "My computer", 1, 0, 3),
    ROW("radioButton_LockingComputer", "Lock computer", 0, 2, 4),
    ROW("radioButton_Copy", "Copy", 1, 1, 5),
    ROW("radioButton_Cut", "Cut", 2, 1, 6),
    ROW("radioButton_Paste", "Paste", 1, 2, 7),
    ROW("radioButton_Find", "Find", 2, 0, 8),
    ROW("radioButton_CreateNew", "New", 3, 1, 9),
    ROW("radioButton_Print", "Print", 3, 0, 10),
    ROW("radioButton_Save", "Save", 2, 2, 11),
};
#undef ROW

}  // namespace

DHotKeyPage::DHotKeyPage(QWidget* parent)
    : radioFunctionPage(KeyOperate_Shortcut, KeyOperate_Shortcut, "label",
                        QT_TRANSLATE_NOOP("DHotKeyPage", "Shortcuts"), kRows, parent)
{
}
