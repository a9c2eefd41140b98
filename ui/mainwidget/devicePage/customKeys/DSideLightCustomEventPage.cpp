/*
 * Describes the side light functions as a table of radio button rows and hands it to the generic
 * radio page, which does the rest of the work. A row ties a button name and caption to an operate
 * type and two values, and says which value tells it from other rows of its type.
 */
#include "ui/mainwidget/devicePage/customKeys/DSideLightCustomEventPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

// The # operator turns v3 into text as written, so 2 becomes "2", while a named constant would
// give its name rather than its value. It must therefore be a plain literal; v2 stays a number.
// The last two arguments are looked up inside radioFunctionRow, so the rows give them unqualified.
#define ROW(name, text, r, c, type, v2, v3, match, shown)                                 \
    {                                                                                     \
        name, text, r, c, type, v2, #v3, radioFunctionRow::match, radioFunctionRow::shown \
    }

// Side light off (34) is told from stop by value2 alone.
const QVector<radioFunctionRow> kRows = {
    ROW("radioButton_AllLightList", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "All light"), 0, 0,
        KeyOperate_SideLightEffectList, 1, 2, Value3, Always),
    ROW("radioButton_OverallLightList", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Overall light"), 0, 1,
        KeyOperate_SideLightEffectList, 1, 0, Value3, Never),
    ROW("radioButton_InteractionLightList",
        QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Interaction light"), 0, 2,
        KeyOperate_SideLightEffectList, 1, 1, Value3, Never),
    ROW("radioButton_BrightnessUp", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Brightness +"), 1, 0,
        KeyOperate_SideLightBrightness, 1, 0, Value3, Always),
    ROW("radioButton_BrightnessDown", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Brightness -"), 1, 1,
        KeyOperate_SideLightBrightness, 1, 1, Value3, Always),
    ROW("radioButton_SpeedAdd", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Speed +"), 2, 0,
        KeyOperate_SideLightSpeed, 1, 0, Value3, Always),
    ROW("radioButton_SpeedLessen", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Speed -"), 2, 1,
        KeyOperate_SideLightSpeed, 1, 1, Value3, Always),
    ROW("radioButton_FullColor", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Into full color"), 3, 0,
        KeyOperate_SideLightColor, 1, 0, Value3, Always),
    ROW("radioButton_TopColor", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Top color changed"), 3, 1,
        KeyOperate_SideLightColor, 1, 1, Value3, Always),
    ROW("radioButton_BottomColor", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Bottom color changed"), 3,
        2, KeyOperate_SideLightColor, 1, 2, Value3, Always),
    ROW("radioButton_CloseSideLight", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Close side light"), 4,
        0, KeyOperate_SideLightOff, 0, 2, Value2, Always),
    ROW("radioButton_StopSideLight", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Stop side light"), 4, 1,
        KeyOperate_SideLightOff, 1, 0, Value2, Always),
};
#undef ROW

}  // namespace

// The first two arguments are the lowest and highest operate type used in the table, so a row with
// a type outside them needs these changed too. The table is filled during static initialisation,
// so the page must not be created by a static object of another source file.
DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget* parent)
    : radioFunctionPage(KeyOperate_SideLightEffectList, KeyOperate_SideLightOff, "label_12",
                        QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Atmosphere Light"), kRows, parent)
{
}
