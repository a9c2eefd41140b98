/*
 * Offers the stored senior keys in a combo box and writes the chosen one's index into the key's
 * record. Each reset reads the store again into a map and refills the box from it, with the index
 * as item data. That item data links the two directions: a loaded record is found by it, and a
 * user's choice is saved from it.
 */
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "app/themeColorInfo.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui_DSeniorKeysBindingPage.h"
#include "widgets/themeStyle.h"

DSeniorKeysBindingPage::DSeniorKeysBindingPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_SeniorKey, KeyOperate_SeniorKey, parent), ui(new Ui::DSeniorKeysBindingPage)
{
    ui->setupUi(this);
    retranslatePage();
    connect(ui->comboBox_SeniorKeys, QOverload<int>::of(&QComboBox::activated), this,
            &DSeniorKeysBindingPage::onComboxActivated);
}

DSeniorKeysBindingPage::~DSeniorKeysBindingPage()
{
    delete ui;
}

void DSeniorKeysBindingPage::retranslatePage()
{
    ui->label_2->setText(tr("Senior Keys"));
}

void DSeniorKeysBindingPage::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    themeStyle::setSheet(ui->label_2, QString("QLabel#label_2{ color: rgb(%1); font: 75 12pt \"%2\"; }")
                                          .arg(theme.TextDefaultColor, theme.TextFont));
    themeStyle::setSheet(ui->comboBox_SeniorKeys, keyFunctionStyle::comboBox(theme));
    themeStyle::styleComboPopup(ui->comboBox_SeniorKeys, theme);
}

void DSeniorKeysBindingPage::resetControls()
{
    m_seniorKeyXmlPath = DDataManager::instance()->getSeniorKeyXmlPath();
    m_seniorKeys.clear();
    // Refilling moves the current index several times; the blocker keeps the box from signalling
    // those moves.
    QSignalBlocker block(ui->comboBox_SeniorKeys);
    ui->comboBox_SeniorKeys->clear();
    std::vector<seniorKeyInfoStu> list;
    if (CQuorinXML_SeniorKey_SelectAllInfoItem(m_seniorKeyXmlPath.constData(), &list))
        for (const seniorKeyInfoStu& record : list)
            m_seniorKeys[record.index] = record;  // a later one replaces
    // The map is sorted by index, so records stored as 3, 1, 2 are listed as 1, 2, 3. A failed
    // read leaves both the map and the box empty.
    for (const auto& entry : m_seniorKeys) {
        const seniorKeyInfoStu& record = entry.second;
        ui->comboBox_SeniorKeys->addItem(
            QString::fromUtf8(record.name, int(strnlen(record.name, sizeof record.name))),
            QString::number(record.index));
    }
    // Showing the first entry stores nothing, because activated is raised only by a user's choice.
    ui->comboBox_SeniorKeys->setCurrentIndex(ui->comboBox_SeniorKeys->count() ? 0 : -1);
}

void DSeniorKeysBindingPage::showRecord(const keyOperateInfo& info)
{
    // By the index, not the name: two senior keys may share a name.
    const int found = ui->comboBox_SeniorKeys->findData(QString::number(readInt(info.value3)));
    // An index that is not in the list leaves the selection as it was.
    if (found < 0) return;
    QSignalBlocker block(ui->comboBox_SeniorKeys);
    ui->comboBox_SeniorKeys->setCurrentIndex(found);
}

void DSeniorKeysBindingPage::onComboxActivated(int index)
{
    Q_UNUSED(index);
    if (ui->comboBox_SeniorKeys->currentIndex() < 0) return;
    // Item data holds the index as text, in the same form showRecord searches for, so both places
    // must change together.
    m_seniorKeyIndex = ui->comboBox_SeniorKeys->currentData().toString().toInt();
    saveCurrentKeyInfo();
}

void DSeniorKeysBindingPage::saveCurrentKeyInfo()
{
    saveKeyRecord(KeyOperate_SeniorKey, "1", "1", decText(m_seniorKeyIndex));
}
