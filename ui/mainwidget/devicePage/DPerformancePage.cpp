/*
 * Shows and edits a keyboard's lock switches and sleep times and opens the desktop's keyboard
 * settings. The profile path and index must be set before loadSettings, which fills the controls
 * from the profile, the stored sleep times and the selected model. A lock click writes all four
 * switches to the profile and then signals them, while sleep times are only signalled, and only on
 * submit. Theme colours and fonts come from DDataManager each time applyThemeStyle runs, so it has
 * to be called again after a theme change.
 */
#include "ui/mainwidget/devicePage/DPerformancePage.h"

#include <QIntValidator>
#include <QProcess>
#include <QStandardPaths>

#include "app/DDataManager.h"
#include "device/sleepTimes.h"
#include "devicelib/models.h"
#include "devicelib/sdk_api.h"
#include "ui_DPerformancePage.h"
#include "widgets/themeStyle.h"

namespace {

// The keyboard settings of the common desktops, in the order they are looked for.
struct SettingsProgram {
    const char* program;
    const char* argument;  // null: none
};
// Order matters: keyboardSettingsCommand takes the first program it finds, so an entry moved up
// wins on desktops that have several of them installed.
const SettingsProgram kKeyboardSettingsPrograms[] = {
    {"gnome-control-center", "keyboard"}, {"systemsettings", "kcm_keyboard"},
    {"xfce4-keyboard-settings", nullptr}, {"mate-keyboard-properties", nullptr},
    {"cinnamon-settings", "keyboard"},
};

// An integer range whose upper bound also holds while typing: a number above it is refused at once
// (more digits only make it larger), one below the lower bound stays typeable on the way to a valid one.
class SleepTimeValidator : public QIntValidator {
public:
    using QIntValidator::QIntValidator;
    // Only an Intermediate result is tightened. With the range 5 to 1000, "3" stays Intermediate
    // because it may still become 30, while "1001" becomes Invalid and the key press is refused.
    // Empty text fails toInt, so the base class's state stands and the field can be cleared.
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool ok = false;
        const int value = input.toInt(&ok);
        return state == Intermediate && ok && value > top() ? Invalid : state;
    }
};

// Writes the form that lockOn reads back: "1" for on, "0" for off.
const char* onOff(bool on)
{
    return on ? "1" : "0";
}

// A lock text of the profile (at most 8 bytes, not always terminated) as a switch.
bool lockOn(const char (&text)[8])
{
    // qstrnlen stops at 8 bytes when no terminator is found, and the QByteArray copy adds one for
    // toInt. Empty or non-numeric text converts to 0 and so reads as off.
    return QByteArray(text, static_cast<int>(qstrnlen(text, sizeof text))).toInt() != 0;
}

}  // namespace

DPerformancePage::DPerformancePage(QWidget* parent) : QWidget(parent), ui(new Ui::DPerformancePage)
{
    // setupUi also connects the on_<object>_<signal> slots by name. Renaming a widget in the form
    // or a slot here therefore breaks the connection without a compile error.
    ui->setupUi(this);
    setTranslatedTexts();
    // setValidator does not take ownership, so each validator gets its line edit as parent and is
    // deleted with it. The light field counts seconds, the keyboard field minutes.
    ui->lineEdit_LightSleep->setValidator(new SleepTimeValidator(0, 60000, ui->lineEdit_LightSleep));
    ui->lineEdit_KeyboardSleep->setValidator(new SleepTimeValidator(5, 1000, ui->lineEdit_KeyboardSleep));
    ui->pushButton_Restore->hide();
    // Looked up once here: with no known settings program on PATH, the button stays hidden for the
    // life of the page.
    ui->pushButton_keyboardProperties->setVisible(!keyboardSettingsCommand().isEmpty());
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

void DPerformancePage::setTranslatedTexts()
{
    ui->label->setText(tr("If Win Lock is on:"));
    ui->checkBox_disableWindowsKey->setText(tr("Disable Windows Key"));
    ui->checkBox_disableSHIFT_TAB->setText(tr("Disable SHIFT+TAB"));
    ui->checkBox_disableALT_TAB->setText(tr("Disable ALT+TAB"));
    ui->checkBox_disableALT_F4->setText(tr("Disable ALT+F4"));
    ui->label_2->setText(tr("Light into sleep:"));
    ui->label_3->setText(tr("Second"));
    ui->label_5->setText(tr("Keyboard into sleep:"));
    ui->label_4->setText(tr("Minute"));
    ui->checkBox_ProhibitSleep->setText(tr("Prohibit Sleep"));
    ui->pushButton_SubmitSleepTime->setText(tr("Submit"));
    ui->pushButton_Restore->setText(tr("Reset current profile"));
    ui->pushButton_keyboardProperties->setText(tr("Keyboard properties"));
    ui->lineEdit_LightSleep->setPlaceholderText(tr("0~60000"));
    ui->lineEdit_KeyboardSleep->setPlaceholderText(tr("5~1000"));
}

void DPerformancePage::retranslatePage()
{
    // retranslateUi puts the form's own texts back, so setTranslatedTexts has to come after it.
    // The final loadSettings refills the fields, which drops sleep times typed but not submitted.
    ui->retranslateUi(this);
    setTranslatedTexts();
    loadSettings();
}

// ---- loading ----------------------------------------------------------------------------------

void DPerformancePage::loadSettings()
{
    const QByteArray index = QByteArray::number(m_currentProfileIndex);
    // Zeroed first, so without a profile path all four locks read as off.
    profileFunctionInfo locks{};
    if (!m_profileXmlPath.isEmpty())
        CQuorinXML_GetProFileFunctionInfo(m_profileXmlPath.constData(), index.constData(), &locks);
    const sleepTimeInfo sleep = sleepTimes::stored(m_profileXmlPath, m_currentProfileIndex);
    // setChecked does not emit clicked, so filling the switches here never runs saveLockSwitches.
    ui->checkBox_disableALT_TAB->setChecked(lockOn(locks.altTab));
    ui->checkBox_disableALT_F4->setChecked(lockOn(locks.altF4));
    ui->checkBox_disableSHIFT_TAB->setChecked(lockOn(locks.shiftTab));
    ui->checkBox_disableWindowsKey->setChecked(lockOn(locks.winKey));
    ui->lineEdit_LightSleep->setText(QString::number(sleep.lightSeconds));
    ui->lineEdit_KeyboardSleep->setText(QString::number(sleep.keyboardMinutes));

    const DDataManager* data = DDataManager::instance();
    const bool prohibit = data->getProhibitSleep() != 0;
    ui->checkBox_ProhibitSleep->setChecked(prohibit);
    ui->lineEdit_KeyboardSleep->setReadOnly(prohibit);
    // The read-only state just set from the stored flag counts only for models that have the
    // switch. For the others it is undone, as a hidden switch would leave the user no way to
    // unlock the field.
    if (!devicelib::isProhibitSleepModel(data->getCurrentHidName().toStdString())) {
        ui->frame_ProhibitSleep->hide();
        ui->lineEdit_KeyboardSleep->setReadOnly(false);
    } else {
        ui->frame_ProhibitSleep->show();
    }
    // Hides the whole sleep time frame for models whose times cannot be set, whatever was decided
    // for the switch above.
    ui->frame_Center->setVisible(sleepTimes::settable(data->getCurrentHidName()));
}

// ---- lock switches ---------------------------------------------------------------------------

void DPerformancePage::saveLockSwitches()
{
    // All four switches are read on each click, because both the profile call and the signal take
    // the full set, not just the changed one.
    const bool windowsKey = ui->checkBox_disableWindowsKey->isChecked();
    const bool shiftTab = ui->checkBox_disableSHIFT_TAB->isChecked();
    const bool altTab = ui->checkBox_disableALT_TAB->isChecked();
    const bool altF4 = ui->checkBox_disableALT_F4->isChecked();
    const QByteArray index = QByteArray::number(m_currentProfileIndex);
    // The profile takes the switches before the keyboard does. Not kept: the switches show what
    // the profile holds again, the keyboard keeps what it had, and the user is told.
    if (!m_profileXmlPath.isEmpty() &&
        !CQuorinXML_AddProFileFunctionInfo(m_profileXmlPath.constData(), index.constData(), onOff(altTab),
                                           onOff(altF4), onOff(shiftTab), onOff(windowsKey))) {
        loadSettings();
        emit sigMessageTip(QObject::tr("Operate failed"));
        return;
    }
    // Reached without a profile path too; then nothing is stored and only the signal goes out. Its
    // order differs from the profile call's: with only ALT+F4 checked, the profile gets "0", "1",
    // "0", "0" and the signal 0, 0, 0, 1.
    emit sigLockWinKeyAbout(windowsKey, shiftTab, altTab, altF4);
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    saveLockSwitches();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    saveLockSwitches();
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    saveLockSwitches();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    saveLockSwitches();
}

// ---- sleep times ------------------------------------------------------------------------------

void DPerformancePage::on_checkBox_ProhibitSleep_clicked()
{
    // Only locks or frees the field; the new state is signalled with the next submit.
    ui->lineEdit_KeyboardSleep->setReadOnly(ui->checkBox_ProhibitSleep->isChecked());
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    const int light = ui->lineEdit_LightSleep->text().toInt();
    // Minutes on the page, seconds in the signal: 10 is sent as 600. The light time is in seconds
    // already.
    const int keyboard = ui->lineEdit_KeyboardSleep->text().toInt() * 60;
    emit sigLightAndKeyboardSleepTime(light, keyboard, ui->checkBox_ProhibitSleep->isChecked() ? 1 : 0);
}

// ---- buttons ----------------------------------------------------------------------------------

void DPerformancePage::on_pushButton_Restore_clicked()
{
    emit sigResetoreCurrentProfile();
}

QStringList DPerformancePage::keyboardSettingsCommand()
{
    for (const SettingsProgram& candidate : kKeyboardSettingsPrograms) {
        // findExecutable returns the full path, or an empty string when the program is not on
        // PATH.
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(candidate.program));
        if (program.isEmpty()) continue;
        QStringList command{program};
        // Entries with a null argument give a list of one element, the program alone.
        if (candidate.argument) command << QString::fromLatin1(candidate.argument);
        return command;
    }
    return {};
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    // Started on its own, without a shell, and not waited for.
    QStringList command = keyboardSettingsCommand();
    // The lookup is repeated at the click, so the program may have gone since the button was
    // shown. takeFirst needs a non-empty list and leaves just the arguments behind.
    if (command.isEmpty()) return;
    const QString program = command.takeFirst();
    QProcess::startDetached(program, command);
}

// ---- theme ------------------------------------------------------------------------------------

void DPerformancePage::applyThemeStyle()
{
    DDataManager* data = DDataManager::instance();
    const themeColorInfo theme = data->getThemeColorInfo();
    const QFont font = data->getFont(1);

    themeStyle::setSheet(this,
                         QString("QFrame#frame_Left,QFrame#frame_Center\n{\n\tborder: 3px solid rgb(%1);\n"
                                 "\tborder-radius:8px;\n}")
                             .arg(theme.DeviceBorderColor));

    // Placeholders follow the order of the arg list: %1 default colour, %2 checked colour, %3
    // font. The indicator rules are appended after the substitution, so they are not touched by
    // it.
    const QString checkBoxes = QString(
                                   "QCheckBox{ color: rgb(%1); font: 75 10pt \"%3\"; }"
                                   "QCheckBox:unchecked{ color: rgb(%1); }"
                                   "QCheckBox:checked{ color: rgb(%2); }")
                                   .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont) +
                               themeStyle::checkBoxIndicators(theme);
    themeStyle::setSheet(ui->frame_4, checkBoxes);
    // The prohibit-sleep switch looks like the lock switches.
    themeStyle::setSheet(ui->frame_ProhibitSleep, checkBoxes);

    const QString labelSheet = QString(" QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor);
    QFont labelFont = font;
    labelFont.setPointSize(11);
    for (QLabel* label : {ui->label, ui->label_2, ui->label_5}) {
        themeStyle::setSheet(label, labelSheet);
        label->setFont(labelFont);
    }
    // The same font object is reused for the unit labels. setFont copies it, so the labels above
    // keep their 11 points.
    labelFont.setPointSize(10);
    for (QLabel* label : {ui->label_3, ui->label_4}) {
        themeStyle::setSheet(label, labelSheet);
        label->setFont(labelFont);
    }

    // The numbers follow the arg list, not their place in the text: %1 is the background, although
    // %2, the text colour, appears first. Keep both in step when adding a colour.
    const QString editSheet =
        QString(
            "QLineEdit{ color: rgb(%2); font: 75 8pt \"%4\"; background-color: rgb(%1); "
            "border: 1px solid rgb(%5); border-radius: 4px; }"
            "QLineEdit:hover{ border: 1px solid rgb(%3); }"
            "QLineEdit:pressed{ border: 1px solid rgb(%3); }")
            .arg(theme.DeviceRightBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont,
                 theme.DeviceBorderColor);
    themeStyle::setSheet(ui->lineEdit_LightSleep, editSheet);
    themeStyle::setSheet(ui->lineEdit_KeyboardSleep, editSheet);

    const QString buttonSheet = themeStyle::outlinedButton(theme);
    QFont buttonFont = font;
    buttonFont.setPointSize(11);
    for (QPushButton* button :
         {ui->pushButton_SubmitSleepTime, ui->pushButton_Restore, ui->pushButton_keyboardProperties}) {
        themeStyle::setSheet(button, buttonSheet);
        button->setFont(buttonFont);
    }
}
