#include "app/presetColors.h"

const QColor presetColorsHue[kPresetColorCount] = {
    QColor(255, 0, 0, 255), QColor(255, 128, 0, 255), QColor(255, 255, 0, 255), QColor(128, 255, 0, 255),
    QColor(0, 255, 0, 255), QColor(0, 255, 128, 255), QColor(0, 255, 255, 255), QColor(0, 128, 255, 255),
    QColor(0, 0, 255, 255), QColor(128, 0, 255, 255), QColor(255, 0, 255, 255),
};

const QColor presetColorsPrimaryFirst[kPresetColorCount] = {
    QColor(255, 0, 0, 255),   QColor(0, 255, 0, 255),   QColor(0, 0, 255, 255),   QColor(255, 0, 255, 255),
    QColor(255, 128, 0, 255), QColor(255, 255, 0, 255), QColor(128, 255, 0, 255), QColor(0, 255, 128, 255),
    QColor(0, 255, 255, 255), QColor(0, 128, 255, 255), QColor(128, 0, 255, 255),
};
