#include "ui/mainwidget/devicePage/customKeys/DMultimediaPage.h"

#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

#define ROW(name, text, r, c, code)                                                              \
    {                                                                                            \
        name, QT_TRANSLATE_NOOP("DMultimediaPage", text), r, c, KeyOperate_Multimedia, 1, #code, \
            radioFunctionRow::Value3, radioFunctionRow::Always                                   \
    }

// Media code 7 has no button.
const QVector<radioFunctionRow> kRows = {
    ROW("radioButton_volAdd", "Volume +", 1, 1, 0),
    ROW("radioButton_volLower", "Volume -", 1, 2, 1),
    ROW("radioButton_mute", "Mute", 2, 0, 2),
    ROW("radioButton_playOrPause", "Play/Pause", 0, 0, 3),
    ROW("radioButton_next", "Next track", 0, 2, 4),
    ROW("radioButton_previous", "Prev track", 1, 0, 5),
    ROW("radioButton_videoStop", "Stop", 0, 1, 6),
    ROW("radioButton_Player", "Player", 2, 1, 8),
    ROW("radioButton_Calculator", "Calculator", 2, 2, 9),
    ROW("radioButton_Computer", "Computer", 3, 0, 10),
    ROW("radioButton_Browser", "Browser", 3, 2, 11),
    ROW("radioButton_Email", "Email", 3, 1, 12),
    ROW("radioButton_ScreenBrightnessAdd", "Screen brightness+", 4, 1, 13),
    ROW("radioButton_ScreenBrightnessLess", "Screen brightness-", 4, 2, 14),
    ROW("radioButton_wwwSearch", "Search", 4, 0, 15),
};
#undef ROW

}  // namespace

DMultimediaPage::DMultimediaPage(QWidget* parent)
    : radioFunctionPage(KeyOperate_Multimedia, KeyOperate_Multimedia, "label_6",
                        QT_TRANSLATE_NOOP("DMultimediaPage", "Multimedia"), kRows, parent)
{
}
