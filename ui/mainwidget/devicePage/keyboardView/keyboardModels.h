// Per-model data of the keyboard view.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// Picture size of a model's keyboard picture, in picture pixels; 0 by 0 for a model without one.
QSize pictureSizeByModel(const QString& model);
// Models whose L-shaped Enter key has the taller upper part (upper height 35 instead of 30).
const QStringList& enterShapeTallModels();
// Upper height of the L-shaped Enter key of a model at zoom 1.0.
int enterUpperHeight(const QString& model);
