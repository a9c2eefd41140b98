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
}

void DChangProfilePage::showRecord(const keyOperateInfo& info)
{
    // By the entry's index, not its name: two profiles may share a name.
    const QSignalBlocker block(ui->comboBox_Profile);
    selectStoreListItem(ui->comboBox_Profile, readInt(info.value3));
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(int index)
{
    if (index >= 0) saveCurrentKeyInfo();
}

void DChangProfilePage::saveCurrentKeyInfo()
{
    saveKeyRecord(KeyOperate_SwitchProfile, "1", "1", decText(currentStoreListIndex(ui->comboBox_Profile)));
}
