/*
 * Offers the system shortcuts as a table of radio buttons and leaves the work with them to
 * radioFunctionPage, which receives the whole table from the constructor.
 */
#include "ui/mainwidget/devicePage/customKeys/DHotKeyPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

// The #code operator turns the bare number into the row's value3 text, so code 5 becomes "5" for
// Copy. The argument must therefore be a plain literal, since a named constant would be stored as
// its name.
#define ROW(name, text, r, c, code)                                                                         \
    {                                                                                                       \
        name, text, r, c, KeyOperate_Shortcut, 1, #code, radioFunctionRow::Value3, radioFunctionRow::Always \
    }

// Shortcut code 1 has no button.
const QVector<radioFunctionRow> kRows = {
    ROW("radioButton_CloseWindow", QT_TRANSLATE_NOOP("DHotKeyPage", "Close window"), 0, 1, 0),
    ROW("radioButton_ShowDesktop", QT_TRANSLATE_NOOP("DHotKeyPage", "Show desktop"), 0, 0, 2),
    ROW("radioButton_OpenMyComputer", QT_TRANSLATE_NOOP("DHotKeyPage", "My computer"), 1, 0, 3),
    ROW("radioButton_LockingComputer", QT_TRANSLATE_NOOP("DHotKeyPage", "Lock computer"), 0, 2, 4),
    ROW("radioButton_Copy", QT_TRANSLATE_NOOP("DHotKeyPage", "Copy"), 1, 1, 5),
    ROW("radioButton_Cut", QT_TRANSLATE_NOOP("DHotKeyPage", "Cut"), 2, 1, 6),
    ROW("radioButton_Paste", QT_TRANSLATE_NOOP("DHotKeyPage", "Paste"), 1, 2, 7),
    ROW("radioButton_Find", QT_TRANSLATE_NOOP("DHotKeyPage", "Find"), 2, 0, 8),
    ROW("radioButton_CreateNew", QT_TRANSLATE_NOOP("DHotKeyPage", "New"), 3, 1, 9),
    ROW("radioButton_Print", QT_TRANSLATE_NOOP("DHotKeyPage", "Print"), 3, 0, 10),
    ROW("radioButton_Save", QT_TRANSLATE_NOOP("DHotKeyPage", "Save"), 2, 2, 11),
};
#undef ROW

}  // namespace

// Texts go in untranslated, because QT_TRANSLATE_NOOP only marks them for extraction. Their
// context has to stay "DHotKeyPage" wherever they are looked up for translation.
DHotKeyPage::DHotKeyPage(QWidget* parent)
    : radioFunctionPage(KeyOperate_Shortcut, KeyOperate_Shortcut, "label",
                        QT_TRANSLATE_NOOP("DHotKeyPage", "Shortcuts"), kRows, parent)
{
}
