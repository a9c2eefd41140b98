/*
 * Offers the keyboard's own functions, such as the Win lock, layers, connection switching and
 * power query, as a table of radio buttons handled by radioFunctionPage. All rows share one
 * operate type; value2 picks the group of functions and value3 the choice within it. Each row also
 * states how a stored record is matched to it and when its button is shown.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyConfigFunctionPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

// The match and shown arguments are bare enumerator names, which the macro prefixes with
// radioFunctionRow::. Value3 is passed as ready text because a connection needs a pair. The five
// connection rows share one value2, so they must match on both values: "0,1" is Bluetooth 2, while
// "0,2" is Bluetooth 3.
#define ROW(name, text, r, c, v2, v3, match, shown)                                                      \
    {                                                                                                    \
        name, text, r, c, KeyOperate_KeyConfig, v2, v3, radioFunctionRow::match, radioFunctionRow::shown \
    }

// Keyboard lock and power query match whatever value3 holds; a connection's value3 is a pair.
const QVector<radioFunctionRow> kRows = {
    ROW("radioButton_SwitchLoopWin", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lock/Unlock Win"), 0, 0,
        KeyConfig_WinKey, "0", Both, Always),
    ROW("radioButton_LockWin", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lock win"), 0, 1,
        KeyConfig_WinKey, "1", Both, Never),
    ROW("radioButton_UnlockWin", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Unlock win"), 0, 2,
        KeyConfig_WinKey, "2", Both, Never),
    ROW("radioButton_LockKeyboard", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lock keyboard"), 1, 0,
        KeyConfig_LockKeyboard, "0", Value2, Always),
    ROW("radioButton_PowerQuery", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Power query"), 1, 1,
        KeyConfig_PowerQuery, "0", Value2, UnlessMagnetic),
    ROW("radioButton_DefaultLayer", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Default layer"), 2, 0,
        KeyConfig_Layer, "0", Both, Never),
    ROW("radioButton_FNLayer", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "FN layer"), 2, 1, KeyConfig_Layer,
        "1", Both, Never),
    ROW("radioButton_FN1Layer", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "FN1 layer"), 2, 2,
        KeyConfig_Layer, "2", Both, Never),
    ROW("radioButton_USB", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "USB switching"), 3, 0,
        KeyConfig_Connection, "2,0", Both, UnlessMagnetic),
    ROW("radioButton_24G", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "2.4G switching"), 3, 1,
        KeyConfig_Connection, "1,0", Both, UnlessMagnetic),
    ROW("radioButton_Pattern1", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Bluetooth 1"), 4, 0,
        KeyConfig_Connection, "0,0", Both, UnlessMagnetic),
    ROW("radioButton_Pattern2", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Bluetooth 2"), 4, 1,
        KeyConfig_Connection, "0,1", Both, UnlessMagnetic),
    ROW("radioButton_Pattern3", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Bluetooth 3"), 4, 2,
        KeyConfig_Connection, "0,2", Both, UnlessMagnetic),
};
#undef ROW

}  // namespace

// kRows is filled during static initialisation, so a page must not be constructed from a static
// object in another source file, where the table could still be empty.
DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget* parent)
    : radioFunctionPage(KeyOperate_KeyConfig, KeyOperate_KeyConfig, "label",
                        QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Key Config"), kRows, parent)
{
}
