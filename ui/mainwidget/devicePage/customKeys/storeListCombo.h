// Helpers of the pages that show a list of the store (macros, profiles) in a combo box and read text
// values of a key record.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstddef>
#include <cstring>
#include <vector>

#include "devicelib/sdk_types.h"

class QComboBox;

// Refills the combo box with the records in list order (text the name, item data the index text),
// fills names with index -> name and selects the first item (none for an empty list). Emits the
// combo box's usual signals: block them around the call when a load must store nothing.
void fillStoreListCombo(QComboBox* combo, const std::vector<macroNodeInfo>& records,
                        QMap<int, QString>* names);
// Selects the item of the given index (by item data, so names may repeat); false when none has it.
bool selectStoreListItem(QComboBox* combo, int index);
// The index of the current item, 0 when there is none.
int currentStoreListIndex(const QComboBox* combo);

// A text field of a key record, up to its terminator or the end of the field.
template <std::size_t N>
inline QByteArray recordText(const char (&field)[N])
{
    return QByteArray(field, static_cast<int>(strnlen(field, N)));
}
