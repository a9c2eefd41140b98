/*
 * Supplies the table of media and launcher functions to the shared radio-button page. Type and
 * value2 are fixed by the macro, so value3 alone separates the rows and a code may appear just
 * once. The constructor passes the table on with the title and adds no behaviour of its own.
 */
#include "ui/mainwidget/devicePage/customKeys/DMultimediaPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

// The # makes value3 the text of code as written, so Player's 8 becomes "8", and a stored "8"
// matches that row. A constant's name given here would be stored as the name, not as its number.
#define ROW(name, text, r, c, code)                                                  \
    {                                                                                \
        name, text, r, c, KeyOperate_Multimedia, 1, #code, radioFunctionRow::Value3, \
            radioFunctionRow::Always                                                 \
    }

// Media code 7 has no button.
const QVector<radioFunctionRow> kRows = {
    ROW("radioButton_volAdd", QT_TRANSLATE_NOOP("DMultimediaPage", "Volume +"), 1, 1, 0),
    ROW("radioButton_volLower", QT_TRANSLATE_NOOP("DMultimediaPage", "Volume -"), 1, 2, 1),
    ROW("radioButton_mute", QT_TRANSLATE_NOOP("DMultimediaPage", "Mute"), 2, 0, 2),
    ROW("radioButton_playOrPause", QT_TRANSLATE_NOOP("DMultimediaPage", "Play/Pause"), 0, 0, 3),
    ROW("radioButton_next", QT_TRANSLATE_NOOP("DMultimediaPage", "Next track"), 0, 2, 4),
    ROW("radioButton_previous", QT_TRANSLATE_NOOP("DMultimediaPage", "Prev track"), 1, 0, 5),
    ROW("radioButton_videoStop", QT_TRANSLATE_NOOP("DMultimediaPage", "Stop"), 0, 1, 6),
    ROW("radioButton_Player", QT_TRANSLATE_NOOP("DMultimediaPage", "Player"), 2, 1, 8),
    ROW("radioButton_Calculator", QT_TRANSLATE_NOOP("DMultimediaPage", "Calculator"), 2, 2, 9),
    ROW("radioButton_Computer", QT_TRANSLATE_NOOP("DMultimediaPage", "Computer"), 3, 0, 10),
    ROW("radioButton_Browser", QT_TRANSLATE_NOOP("DMultimediaPage", "Browser"), 3, 2, 11),
    ROW("radioButton_Email", QT_TRANSLATE_NOOP("DMultimediaPage", "Email"), 3, 1, 12),
    ROW("radioButton_ScreenBrightnessAdd", QT_TRANSLATE_NOOP("DMultimediaPage", "Screen brightness+"), 4, 1,
        13),
    ROW("radioButton_ScreenBrightnessLess", QT_TRANSLATE_NOOP("DMultimediaPage", "Screen brightness-"), 4, 2,
        14),
    ROW("radioButton_wwwSearch", QT_TRANSLATE_NOOP("DMultimediaPage", "Search"), 4, 0, 15),
};
#undef ROW

}  // namespace

// Both ends of the type range are the same because all rows use one type. The title is only marked
// for translation here, with the class name as its context.
DMultimediaPage::DMultimediaPage(QWidget* parent)
    : radioFunctionPage(KeyOperate_Multimedia, KeyOperate_Multimedia, "label_6",
                        QT_TRANSLATE_NOOP("DMultimediaPage", "Multimedia"), kRows, parent)
{
}
