/*
 * Fills the shared radio-button page with a fixed table that spans several operate types. Each row
 * ties a button and its label to the type, value2 and value3 it stands for, along with the rule
 * for recognising a stored record. The constructor only hands this table, the type range and the
 * title to the base class and turns scrolling on. Adding a function therefore means adding a row
 * whose match rule keeps it distinct from the other rows of its type.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyboardLightCustomEventPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

// The # turns v3 into text exactly as written, so it must be a plain number: 2 becomes "2", but a
// constant's name would be stored as that name. The match argument is placed after
// radioFunctionRow::, so rows write just Value3, Both, Value2 or Type. Close all (0, "0") and Stop
// back light (1, "0") share value3, which is why Close all compares both values.
#define ROW(name, text, r, c, type, v2, v3, match)                                         \
    {                                                                                      \
        name, text, r, c, type, v2, #v3, radioFunctionRow::match, radioFunctionRow::Always \
    }

// Light off (26) tells off from stop by value2: a stop matches whatever value3 holds. Light recording
// (27) matches whatever the record holds.
const QVector<radioFunctionRow> kRows = {
    ROW("radioButton_OverallLightList", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Overall light"),
        0, 0, KeyOperate_KbLightEffectList, 1, 0, Value3),
    ROW("radioButton_InteractionLightList",
        QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Interaction light"), 0, 1,
        KeyOperate_KbLightEffectList, 1, 1, Value3),
    ROW("radioButton_AllLightList", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "All light"), 0, 2,
        KeyOperate_KbLightEffectList, 1, 2, Value3),
    ROW("radioButton_StaticMode", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Static"), 1, 0,
        KeyOperate_KbLightEffectList, 1, 3, Value3),
    ROW("radioButton_BrightnessUp", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Brightness +"), 1, 1,
        KeyOperate_KbLightBrightness, 1, 0, Value3),
    ROW("radioButton_BrightnessDown", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Brightness -"), 1,
        2, KeyOperate_KbLightBrightness, 1, 1, Value3),
    ROW("radioButton_SpeedAdd", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Speed +"), 2, 0,
        KeyOperate_KbLightSpeed, 1, 0, Value3),
    ROW("radioButton_SpeedLessen", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Speed -"), 2, 1,
        KeyOperate_KbLightSpeed, 1, 1, Value3),
    ROW("radioButton_DirectionAddOne", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Direction +1"), 3,
        0, KeyOperate_KbLightDirection, 1, 0, Value3),
    ROW("radioButton_DirectionLessenOne", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Direction -1"),
        3, 1, KeyOperate_KbLightDirection, 1, 1, Value3),
    ROW("radioButton_DirectionLoop", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Direction Loop"), 3,
        2, KeyOperate_KbLightDirection, 1, 2, Value3),
    ROW("radioButton_FullColor", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Into full color"), 4, 0,
        KeyOperate_KbLightColor, 1, 0, Value3),
    ROW("radioButton_TopColor", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Top color changed"), 4, 1,
        KeyOperate_KbLightColor, 1, 1, Value3),
    ROW("radioButton_BottomColor", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Bottom color changed"),
        4, 2, KeyOperate_KbLightColor, 1, 2, Value3),
    ROW("radioButton_CloseAll", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Close all"), 5, 0,
        KeyOperate_KbLightOff, 0, 0, Both),
    ROW("radioButton_CloseBackLight", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Close back light"),
        5, 1, KeyOperate_KbLightOff, 0, 1, Both),
    ROW("radioButton_StopBackLight", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Stop back light"), 5,
        2, KeyOperate_KbLightOff, 1, 0, Value2),
    ROW("radioButton_LightRecording", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Light recording"),
        6, 0, KeyOperate_KbLightRecording, 1, 0, Type),
    ROW("radioButton_IntoCustomLight01", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Custom 1"), 6, 1,
        KeyOperate_KbLightCustom, 1, 0, Value3),
    ROW("radioButton_IntoCustomLight02", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Custom 2"), 6, 2,
        KeyOperate_KbLightCustom, 1, 1, Value3),
};
#undef ROW

}  // namespace

// The first two arguments bound the types this page answers for, 20 to 27. Recording is the upper
// bound though the custom light rows come after it in the table, so the range must not be read
// from the table's order. QT_TRANSLATE_NOOP only marks the title for translation and passes the
// English text on.
DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget* parent)
    : radioFunctionPage(KeyOperate_KbLightEffectList, KeyOperate_KbLightRecording, "label_4",
                        QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Keyboard Light"), kRows, parent)
{
    setScrolling(true);
}
