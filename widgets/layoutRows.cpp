/*
 * Empties a row list down to its last item; a null or single-item layout stays as it is.
 */
#include "widgets/layoutRows.h"

#include <QLayout>
#include <QWidget>

namespace layoutRows {

void clearBeforeSpacer(QLayout* layout)
{
    while (layout && layout->count() > 1) {
        QLayoutItem* item = layout->takeAt(0);
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
}

}  // namespace layoutRows
