/*
 * Turns the chosen macro and play mode into a key record. resetControls rereads the macro store
 * and must run before showRecord, which looks the stored index up in the list filled there. User
 * actions on the buttons, the count field and the list all end in saveFromSelection, which reads
 * the checked button and calls saveCurrentKeyInfo. That makes sure the profile holds a copy of the
 * macro before it writes the record. m_macroIndex carries the choice between these steps, with 0
 * meaning that the item shown in the list decides.
 */
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"

#include <QIntValidator>
#include <QSignalBlocker>

#include <vector>

#include "app/DDataManager.h"
#include "app/themeColorInfo.h"
#include "device/onboardDownloader.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/customKeys/storeListCombo.h"
#include "ui_DMacroCmdPage.h"
#include "widgets/themeStyle.h"

namespace {
// The play count the download sends in one byte.
constexpr int kMinPlayCount = 1;
constexpr int kMaxPlayCount = 255;
}  // namespace

DMacroCmdPage::DMacroCmdPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_Macro, KeyOperate_Macro, parent), ui(new Ui::DMacroCmdPage)
{
    ui->setupUi(this);
    // The validator still lets unfinished input such as an empty field through, so
    // saveFromSelection checks the range again.
    ui->lineEdit_playMany->setValidator(new QIntValidator(kMinPlayCount, kMaxPlayCount, this));
    // The activated signal comes from user choices only, so filling the list or selecting in code
    // does not save.
    connect(ui->comboBox_Macro, QOverload<int>::of(&QComboBox::activated), this,
            &DMacroCmdPage::onComboxActivated);
    ui->lineEdit_playMany->setEnabled(false);
    DMacroCmdPage::retranslatePage();
}

DMacroCmdPage::~DMacroCmdPage()
{
    delete ui;
}

void DMacroCmdPage::retranslatePage()
{
    ui->label_playType->setText(tr("Play Type"));
    ui->radioButton_playOne->setText(tr("Play once"));
    ui->radioButton_playMany->setText(tr("Play multiple times"));
    ui->radioButton_playKeyPressRelStop->setText(tr("Continous playback on/off"));
    ui->radioButton_playWhellKeyPress->setText(tr("Play while assigned key is pressed"));
    ui->label_playNumber->setText(tr("Play Number"));
    ui->lineEdit_playMany->setPlaceholderText(tr("Play Number 1,2,3..."));
    ui->label_assignMacro->setText(tr("Assign Macro"));
}

void DMacroCmdPage::applyThemeStyle()
{
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    // arg() is applied before the +, so the radio-button sheet is not searched for place markers.
    themeStyle::setSheet(
        this, QString("QLabel{ color: rgb(%1); font: 75 12pt \"%5\"; }"
                      "QLineEdit{ color: rgb(%1); font: 75 10pt \"%5\"; background-color: rgb(%3);"
                      " border: 1px solid rgb(%4); border-radius: 4px; }"
                      "QLineEdit:hover, QLineEdit:pressed{ border: 1px solid rgb(%2); }"
                      "QLineEdit:disabled{ color: rgb(%4); }")
                      .arg(t.TextDefaultColor, t.TextCheckedColor, t.DeviceRightBgColor, t.DeviceBorderColor,
                           t.TextFont) +
                  keyFunctionStyle::radioButtons(t));
    themeStyle::setSheet(ui->comboBox_Macro, keyFunctionStyle::comboBox(t));
    themeStyle::styleComboPopup(ui->comboBox_Macro, t);
    // The #name selector keeps the colour off child widgets.
    themeStyle::setSheet(
        ui->scrollAreaWidgetContents,
        QString("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }").arg(t.DeviceRightBgColor));
    keyFunctionStyle::applyScrollBarsLater(ui->widget_4, keyFunctionStyle::scrollBars(t));
}

void DMacroCmdPage::resetControls()
{
    m_macroXmlPath = DDataManager::instance()->getMacroXmlPath();
    m_macroIndex = 0;
    m_playCount = 1;
    m_playMode = PlayOnce;

    // The blockers last to the end of the method, so filling the list and the count is not taken
    // for a choice. The radio buttons need none: setChecked does not emit clicked.
    const QSignalBlocker comboBlock(ui->comboBox_Macro);
    const QSignalBlocker countBlock(ui->lineEdit_playMany);
    ui->radioButton_playOne->setChecked(true);
    ui->lineEdit_playMany->setText("1");
    ui->lineEdit_playMany->setEnabled(false);

    std::vector<macroNodeInfo> macros;
    CQuorinXML_SelectMacroAllNodes(m_macroXmlPath.constData(), &macros);
    fillStoreListCombo(ui->comboBox_Macro, macros, &m_macroNames);
}

void DMacroCmdPage::showRecord(const keyOperateInfo& info)
{
    const QSignalBlocker comboBlock(ui->comboBox_Macro);
    const QSignalBlocker countBlock(ui->lineEdit_playMany);
    const int mode = readInt(info.value2);
    QRadioButton* const modeButtons[] = {ui->radioButton_playOne, ui->radioButton_playMany,
                                         ui->radioButton_playKeyPressRelStop,
                                         ui->radioButton_playWhellKeyPress};
    // Modes start at 1 and the array at 0, so mode 3 checks modeButtons[2]; the range test keeps
    // any other value from indexing outside the array.
    if (mode >= PlayOnce && mode <= PlayWhilePressed) modeButtons[mode - 1]->setChecked(true);
    if (mode == PlayMany) {
        ui->lineEdit_playMany->setText(QString::fromLatin1(recordText(info.value1)));
        ui->lineEdit_playMany->setEnabled(true);
    } else {
        ui->lineEdit_playMany->setText("1");
    }
    // By the item's index, not its name: two macros may share a name.
    const int macroIndex = readInt(info.value3);
    selectStoreListItem(ui->comboBox_Macro, macroIndex);
    // A macro deleted since shows the first listed one, and that is the one a save binds.
    m_macroIndex = m_macroNames.contains(macroIndex) ? macroIndex : 0;
    m_playCount = readInt(info.value1);
    m_playMode = mode;
}

void DMacroCmdPage::chooseMode(int mode)
{
    m_playMode = mode;
    ui->lineEdit_playMany->setEnabled(mode == PlayMany);
    // The clicked button is already checked at this point, so the save sees the new mode.
    saveFromSelection();
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    chooseMode(PlayOnce);
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    chooseMode(PlayMany);
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    chooseMode(PlayToggle);
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    chooseMode(PlayWhilePressed);
}

void DMacroCmdPage::on_lineEdit_playMany_textEdited(const QString& text)
{
    m_playCount = text.toInt();
    saveFromSelection();
}

void DMacroCmdPage::onComboxActivated(int index)
{
    // The item data holds the macro's index in the store, which need not equal its row in the
    // list.
    m_macroIndex = ui->comboBox_Macro->itemData(index).toString().toInt();
    saveFromSelection();
}

void DMacroCmdPage::saveFromSelection()
{
    if (ui->radioButton_playOne->isChecked()) {
        saveCurrentKeyInfo(1, PlayOnce, m_macroIndex);
    } else if (ui->radioButton_playMany->isChecked()) {
        // Read from the field again because a click on the mode button gets here without passing
        // through textEdited.
        m_playCount = ui->lineEdit_playMany->text().toInt();
        // Texts the field passes through while typing (empty, 0, 256..999) are not stored: the
        // record keeps its last count.
        if (m_playCount < kMinPlayCount || m_playCount > kMaxPlayCount) return;
        saveCurrentKeyInfo(m_playCount, PlayMany, m_macroIndex);
    } else if (ui->radioButton_playKeyPressRelStop->isChecked()) {
        saveCurrentKeyInfo(1, PlayToggle, m_macroIndex);
    } else if (ui->radioButton_playWhellKeyPress->isChecked()) {
        saveCurrentKeyInfo(1, PlayWhilePressed, m_macroIndex);
    }
}

void DMacroCmdPage::saveCurrentKeyInfo(int count, int mode, int macroIndex)
{
    if (mode != PlayMany) count = 1;
    // Before any macro was picked the page shows the first listed one: that is the one bound.
    if (macroIndex == 0) {
        macroIndex = currentStoreListIndex(ui->comboBox_Macro);
        if (macroIndex <= 0) return;  // no macro to bind
        // Remembered so that the next save, such as after a mode change, binds the same macro.
        m_macroIndex = macroIndex;
    }
    const QByteArray index = decText(macroIndex);
    // The copy comes before the record, so a record is not written for a macro whose copy failed.
    // The && stops at the first test when a copy is there, so an existing one is not written
    // again. With macro 7 and no copy yet, the count is below 1 and bindMacroToProfile(7) runs.
    if (CQuorinXML_GetProFileValueNum(profileXmlPath().constData(), decText(profileIndex()).constData(), "1",
                                      index.constData()) < 1 &&
        !bindMacroToProfile(macroIndex)) {
        // Without its copy the key would download an empty macro: the key keeps its record.
        emit sigCustomKeyInfoSaveFailed(KeyOperate_Macro, 1);
        // Loads the stored record again, since the controls already show the choice that was
        // refused.
        loadCurrentKeyInfo();
        return;
    }
    saveKeyRecord(KeyOperate_Macro, decText(count), decText(mode), index);
}

bool DMacroCmdPage::bindMacroToProfile(int macroIndex)
{
    return onboard::writeBoundMacroCopy(profileXmlPath(), profileIndex(), m_macroXmlPath,
                                        QString::number(macroIndex));
}
