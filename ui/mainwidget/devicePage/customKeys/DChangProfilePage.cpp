#include "ui/mainwidget/devicePage/customKeys/DChangProfilePage.h"

#include <QSignalBlocker>

#include <vector>

#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/customKeys/storeListCombo.h"
#include "ui_DChangProfilePage.h"

DChangProfilePage::DChangProfilePage(QWidget* parent)
    : keyFunctionPage(KeyOperate_SwitchProfile, KeyOperate_SwitchProfile, parent),
      ui(new Ui::DChangProfilePage)
{
    ui->setupUi(this);
    connect(ui->comboBox_Profile, QOverload<int>::of(&QComboBox::activated), this,
            &DChangProfilePage::onProfileActivated);
    DChangProfilePage::retranslatePage();
}

DChangProfilePage::~DChangProfilePage()
{
    delete ui;
}

void DChangProfilePage::retranslatePage()
{
    ui->retranslateUi(this);
    ui->label_2->setText(tr("Assign Profile"));
}

void DChangProfilePage::resetControls()
{
    const QSignalBlocker block(ui->comboBox_Profile);
    std::vector<macroNodeInfo> profiles;
    CQuorinXML_SelectProFileAllNodes(profileXmlPath().constData(), &profiles);
    fillStoreListCombo(ui->comboBox_Profile, profiles, &m_profileNames);
    m_shownIsStored = false;
}

void DChangProfilePage::showRecord(const keyOperateInfo& info)
{
    // By the entry's index, not its name: two profiles may share a name.
    const QSignalBlocker block(ui->comboBox_Profile);
    m_shownIsStored = selectStoreListItem(ui->comboBox_Profile, readInt(info.value3));
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(int index)
{
    if (index >= 0) saveCurrentKeyInfo();
}

void DChangProfilePage::onProfileActivated(int index)
{
    // Picking the entry the list shows stores it unless it is the stored one: a key without such a
    // record (or whose profile is gone) shows the first entry without storing it. A changed entry
    // was stored by the change that comes first.
    if (index >= 0 && !m_shownIsStored) saveCurrentKeyInfo();
}

void DChangProfilePage::saveCurrentKeyInfo()
{
    if (saveKeyRecord(KeyOperate_SwitchProfile, "1", "1",
                      decText(currentStoreListIndex(ui->comboBox_Profile))))
        m_shownIsStored = true;
}
