/*
 * Looks up the picture size and the Enter key's upper height by exact model name; a name outside
 * the table gets 0 by 0 and a height of 30.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyboardModels.h"

#include <QMap>

QSize pictureSizeByModel(const QString& model)
{
    static const QMap<QString, QSize> sizes = {
        {"QK108", QSize(750, 250)},
        {"QM84", QSize(542, 250)},
        {"QW98", QSize(654, 250)},
        {"QK61", QSize(510, 210)},
    };
    return sizes.value(model, QSize(0, 0));
}

const QStringList& enterShapeTallModels()
{
    static const QStringList models;  // none of our models
    return models;
}

int enterUpperHeight(const QString& model)
{
    return enterShapeTallModels().contains(model) ? 35 : 30;
}
