/*
 * Takes the replacement key the user chooses and stores it straight away. A chosen key arrives in
 * takeKey(), which shows its name, keeps its code in m_targetKeyDec and saves; the save uses up
 * the pending code whether or not the store accepts it. Showing a stored record fills the text and
 * the popup's mark but leaves nothing pending, so looking at a key writes nothing.
 */
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"

#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui_DChangeKeyPage.h"

DChangeKeyPage::DChangeKeyPage(QWidget* parent)
    : keyCapturePage(KeyOperate_Remap, 0, parent), ui(new Ui::DChangeKeyPage)
{
    ui->setupUi(this);
    setCaptureControls({ui->frame_Top2, ui->radioButton_LightPress, ui->radioButton_HeavyPress, ui->label_44,
                        ui->lineEdit_changForKey, QT_TR_NOOP("Remap Key"), QT_TR_NOOP("Remap with key?")});
}

DChangeKeyPage::~DChangeKeyPage()
{
    delete ui;
}

void DChangeKeyPage::retranslatePage()
{
    ui->retranslateUi(this);
    keyCapturePage::retranslatePage();
}

void DChangeKeyPage::resetControls()
{
    keyCapturePage::resetControls();
    m_targetKeyDec = -1;
    virtualKeyboard()->markKey(-1);
}

void DChangeKeyPage::showRecord(const keyOperateInfo& info)
{
    const int target = readInt(info.value3);
    if (hasKeyCharacter(target)) ui->lineEdit_changForKey->setText(keyCharacter(target));
    virtualKeyboard()->markKey(target);
}

void DChangeKeyPage::takeKey(int keyCode)
{
    // A code without a known character is dropped here, so it is neither shown nor stored.
    if (keyCode == m_targetKeyDec || !hasKeyCharacter(keyCode)) return;
    ui->lineEdit_changForKey->clear();
    showKeyText(keyCharacter(keyCode));
    m_targetKeyDec = keyCode;
    saveCurrentKeyInfo();
}

void DChangeKeyPage::saveCurrentKeyInfo()
{
    if (m_targetKeyDec == -1) return;
    const int target = m_targetKeyDec;
    m_targetKeyDec = -1;  // choosing the same key again stores it again
    // The popup marks the key stored, whichever way it was chosen (a refused store loads the page
    // again, which marks what the file holds).
    if (saveKeyRecord(KeyOperate_Remap, "1", "1", decText(target))) virtualKeyboard()->markKey(target);
}
