/*
 * Fills a combo box from store records and translates between its items and store indexes, which
 * the items carry as text.
 */
#include "ui/mainwidget/devicePage/customKeys/storeListCombo.h"

#include <QComboBox>

void fillStoreListCombo(QComboBox* combo, const std::vector<macroNodeInfo>& records,
                        QMap<int, QString>* names)
{
    combo->clear();
    names->clear();
    for (const macroNodeInfo& record : records) {
        const QString name = QString::fromStdString(record.name);
        const QString index = QString::fromStdString(record.index);
        combo->addItem(name, index);
        names->insert(index.toInt(), name);
    }
    combo->setCurrentIndex(records.empty() ? -1 : 0);
}

bool selectStoreListItem(QComboBox* combo, int index)
{
    // The item data are strings, so the number is searched for as text: 7 finds "7" but not "07".
    const int item = combo->findData(QString::number(index));
    if (item < 0) return false;
    combo->setCurrentIndex(item);
    return true;
}

int currentStoreListIndex(const QComboBox* combo)
{
    // A result of 0 can also be a real item's index.
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toString().toInt();
}
