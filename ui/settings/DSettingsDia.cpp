/*
 * Runs the settings window: the constructor fills the controls from the stored settings, and the
 * slots then carry the user's changes back. A change of language, theme, background image or tray
 * option is written to the settings file first, and the control returns to its old state when that
 * fails. Language and theme changes then restyle or retranslate this window and are announced by
 * signals, so that the rest of the program can follow. The two language callables are shared by
 * all instances and are installed from outside. Whichever way the window is closed,
 * emitClosedOnce() reports it a single time.
 */
#include "ui/settings/DSettingsDia.h"
#include "ui/logging.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>

#include "app/DDataManager.h"
#include "app/QtLinguist.h"
#include "app/settingsKeys.h"
#include "platform/autostart.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui_DSettingsDia.h"
#include "widgets/CbNotice.h"
#include "widgets/frameWindow.h"
#include "widgets/themeStyle.h"
#include "widgets/windowShape.h"

namespace {

const char kDefaultConfigPath[] = ":/images/configDir/QuorinDefaultConfig.ini";
const char kDefaultCompanyLink[] = "https://www.example.com";

// Created on first use and empty until setLanguageSwitcher() fills it, so callers test it before
// the call.
DSettingsDia::LanguageSwitcher& languageSwitcher()
{
    static DSettingsDia::LanguageSwitcher switcher;
    return switcher;
}

DSettingsDia::LanguageInEffect& languageInEffect()
{
    static DSettingsDia::LanguageInEffect query;
    return query;
}

}  // namespace

void DSettingsDia::setLanguageSwitcher(LanguageSwitcher switcher)
{
    languageSwitcher() = std::move(switcher);
}

void DSettingsDia::setLanguageInEffect(LanguageInEffect query)
{
    languageInEffect() = std::move(query);
}

QStringList DSettingsDia::languageNames()
{
    // Position plus one is the language index stored in the settings, so "English" in third place
    // is 3. A new language belongs at the end; inserting one would give stored numbers another
    // meaning.
    return {QString::fromUtf8("简体中文"),
            QString::fromUtf8("繁體中文"),
            "English",
            QString::fromUtf8("日本語"),
            QString::fromUtf8("한국어"),
            QString::fromUtf8("Русский"),
            QString::fromUtf8("\u00a0عربي ،"),
            QString::fromUtf8("Español"),
            QString::fromUtf8("Português"),
            "Deutsch",
            "Italiano",
            "Polski",
            QString::fromUtf8("Français"),
            QString::fromUtf8("Україна"),
            QString::fromUtf8("Čeština")};
}

QString DSettingsDia::shownLanguageName(int index)
{
    // The table above recognises stored and chosen entries; two of its texts name something else
    // than the language itself, so the list shows these.
    if (index == QtLinguist::Arabic) return QString::fromUtf8("العربية");
    if (index == QtLinguist::Ukrainian) return QString::fromUtf8("Українська");
    const QStringList names = languageNames();
    // Indexes start at 1; 0 or anything beyond the table falls back to the first name, which keeps
    // at() within its range.
    return names.at(index >= 1 && index <= names.size() ? index - 1 : 0);
}

int DSettingsDia::languageIndexOf(const QString& text)
{
    const QStringList names = languageNames();
    // The first table entry found inside the text wins. The second test finds the two names that
    // the list spells differently; a text that matches nothing counts as language 1.
    for (int i = 0; i < names.size(); ++i)
        if (text.contains(names.at(i)) || text == shownLanguageName(i + 1)) return i + 1;
    return 1;
}

QList<int> DSettingsDia::offeredLanguages(int systemLanguage, int inEffect)
{
    QList<int> offered{QtLinguist::Zh_SM, QtLinguist::Zh_TR, QtLinguist::English};
    // Lower index first, so the order does not depend on which of the two is the system's. With
    // the system at 10 and 5 in effect, 5 and 10 follow the fixed three; with both at 5,
    // contains() stops the second. Values up to English, such as -1, add nothing.
    for (int index : {std::min(systemLanguage, inEffect), std::max(systemLanguage, inEffect)})
        if (index > QtLinguist::English && index <= QtLinguist::Czech && !offered.contains(index))
            offered << index;
    return offered;
}

DSettingsDia::DSettingsDia(QWidget* parent) : QDialog(parent), ui(new Ui::DSettingsDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    windowShape::keepRounded(this, 12);  // the frame's corners
    setFixedSize(700, 500);
    frameWindow::enableTitleDrag(ui->frame_Title);
    setControlTexts();
    ui->frame_15->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();

    m_navigation = new QButtonGroup(this);
    // The ids arrive in onCurIndexChanged(): 0 is the settings page, 1 the about page. idClicked
    // answers to clicks, so the setChecked() further down does not call it.
    m_navigation->addButton(ui->pushButton_General, 0);
    m_navigation->addButton(ui->pushButton_About, 1);
    connect(m_navigation, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    m_notice = new CbNotice(this);
    m_notice->setPixelSize(16);

    DDataManager* data = DDataManager::instance();
    m_settingsFilePath = data->settingsFilePath();
    const QVariantMap settings = data->readSettings();
    // setChecked() emits no clicked(), so loading the stored state does not run the slots that
    // write it back.
    ui->checkBox_AutoStart->setChecked(settings.value(settingsKeys::kAutoStart, false).toBool());
    ui->checkBox_Close->setChecked(settings.value(settingsKeys::kCloseToTray, false).toBool());

    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // setupUi() has already connected the currentIndexChanged slots by name, and the first item
    // added to an empty list changes the index. Unblocked, filling the lists would write settings
    // and switch language or theme while the window is still being built.
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);
    const QStringList names = languageNames();
    m_languageNames = names.mid(4);
    fillThemeList();
    // The list shows the language the program is in, and always offers the system's language, so
    // that a user who picked another one finds the way back.
    const int language = settings.value(settingsKeys::kLanguage, -1).toInt();
    const int system = QtLinguist::systemLanguageIndex();
    // A stored value outside 1 to 15, such as the default -1, gives way to the system's language.
    // The installed query overrides both, because the file may hold a language that the program
    // failed to switch to.
    m_languageInEffect = language >= 1 && language <= 15 ? language : system;
    if (languageInEffect()) m_languageInEffect = languageInEffect()();
    for (int index : offeredLanguages(system, m_languageInEffect))
        ui->comboBox_Language->addItem(shownLanguageName(index));
    // The blocker inside restores the state it found, so the signals stay blocked until the calls
    // below.
    selectLanguage(m_languageInEffect);
    m_themeIndex = settings.value(settingsKeys::kTheme, 0).toInt();
    selectTheme(m_themeIndex);
    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);

    ui->checkBox_UsingBgImage->setChecked(data->isBgImageUsing());
    loadAboutInfo();
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited);
    ui->frame_LogoSet->installEventFilter(this);
    // Comes after loadAboutInfo() and the creation of m_notice, because it builds the link text
    // from the company name and styles the notice.
    applyThemeStyle();
}

DSettingsDia::~DSettingsDia()
{
    delete ui;
}

// These texts are set in code on top of the form's, so this has to run again after
// retranslateUi(), which puts the form's own texts back.
void DSettingsDia::setControlTexts()
{
    ui->label_Title->setText(tr("Settings"));
    setWindowTitle(ui->label_Title->text());  // what the window manager shows
    ui->pushButton_General->setText(tr("General"));
    ui->pushButton_About->setText(tr("About"));
    ui->label->setText(tr("Language"));
    ui->label_2->setText(tr("Theme"));
    ui->checkBox_UsingBgImage->setText(tr("Background image"));
    ui->label_3->setText(tr("Auto start"));
    ui->checkBox_AutoStart->setText(tr("Launch applications when the system starts (Minimized)"));
    ui->checkBox_Close->setText(tr("Close startup to tray"));
    ui->label_4->setText(tr("Upgrade"));
    ui->pushButton_UpgradeCheck->setText(tr("Firmware upgrade check"));
}

// Moves the list to a language without running the slot that would store it; a name that is not in
// the list selects the first entry.
void DSettingsDia::selectLanguage(int index)
{
    const QSignalBlocker quiet(ui->comboBox_Language);
    const int found = ui->comboBox_Language->findText(shownLanguageName(index));
    ui->comboBox_Language->setCurrentIndex(found >= 0 ? found : 0);
}

void DSettingsDia::fillThemeList()
{
    // The order matches the theme indexes 0 to 3; "Other" is index 4 and is offered when
    // isUserConfig() says so.
    ui->comboBox_Theme->addItems({tr("Dark"), tr("Light"), tr("Blue"), tr("Pink")});
    if (DDataManager::instance()->isUserConfig()) ui->comboBox_Theme->addItem(tr("Other"));
}

void DSettingsDia::selectTheme(int index)
{
    const QSignalBlocker quiet(ui->comboBox_Theme);
    const QStringList names = {tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other")};
    // Searches by translated text, so the list must have been filled in the present language.
    // Index 4 without an "Other" entry, or an index outside 0 to 4, selects the first entry.
    const int found = ui->comboBox_Theme->findText(index >= 0 && index <= 4 ? names.at(index) : names.at(0));
    ui->comboBox_Theme->setCurrentIndex(found >= 0 ? found : 0);
}

// ---- pages ---------------------------------------------------------------------------------

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    loadAboutInfo();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::loadAboutInfo()
{
    QSettings config(kDefaultConfigPath, QSettings::IniFormat);
    config.setIniCodec("UTF_8");
    ui->label_AppVersion->setText(config.value("AppVersion/Version", "V_1.00.00").toString());
    m_companyName = config.value("CompanyName/ComName", "CompanyName").toString();
    ui->label_AppName->setText(m_companyName);
    // An unquoted comma makes QSettings read an INI value as a list, so "*" stands for a comma in
    // the file: "A* B" becomes "A, B".
    ui->label_Copyright->setText(
        config.value("Copyright/CopyrightStr", "Copyright").toString().replace("*", ","));
    m_companyLink = config.value("CompanyLink/ComLink", kDefaultCompanyLink).toString();
    ui->label_Link->setVisible(config.value("CompanyLinkFrame/showStatus", false).toBool());
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(companyLinkText());
}

QString DSettingsDia::companyLinkText() const
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    // The three values go in with one arg() call, so a percent sign in the company name is not
    // taken for a place marker. The href is a mere label; onLickActivited() ignores it and opens
    // m_companyLink.
    return tr("<html><head/><body><p><span style=\" font-family:'%3'; font-size:12pt; "
              "color:#ff6666;\"></span>"
              "<a href=\"Company|%1|\"><span style=\" font-size:12pt; text-decoration: underline; "
              "color:rgb(%2);\">%1</span></a></p></body></html>")
        .arg(m_companyName, theme.TextCheckedColor, theme.TextFont);
}

void DSettingsDia::onLickActivited(QString str)
{
    Q_UNUSED(str);
    QDesktopServices::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

// ---- settings ------------------------------------------------------------------------------

void DSettingsDia::showMessage(const QString& text)
{
    m_notice->showNoticeBeside(text, ui->label_Title);
}

void DSettingsDia::showConfigResult(bool written)
{
    showMessage(written ? QCoreApplication::translate("QObject", "Set config success")
                        : QCoreApplication::translate("QObject", "Set config failed"));
}

// Reports a failure itself and stays silent on success. Callers therefore undo their control on
// false without a second message, and a success is theirs to report.
bool DSettingsDia::writeSetting(const char* key, const QVariant& value)
{
    if (DDataManager::instance()->writeSetting(QLatin1String(key), value)) return true;
    qCDebug(lcUi) << "settings:" << key << "could not be written";
    showConfigResult(false);
    return false;
}

// Keeps three things in step: the box, the stored key and the system's auto-start entry. Turning
// on writes the entry and then the file, turning off the file and then the entry. When the entry
// cannot be written or removed, control falls through to the end, where the real state is read
// back.
void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const bool wanted = ui->checkBox_AutoStart->isChecked();
    if (wanted) {
        // The entry first: when the file then refuses the value, a new entry goes again (a removal
        // needs no room on a full disk), so that neither holds the change.
        const bool hadEntry = autostart::hasEntry();
        if (autostart::writeEntry(QCoreApplication::applicationFilePath())) {
            if (writeSetting(settingsKeys::kAutoStart, true)) {
                showConfigResult(true);
                return;
            }
            if (!hadEntry) autostart::removeEntry();
            ui->checkBox_AutoStart->setChecked(false);
            return;
        }
    } else {
        // The file first: the entry is removed only once the file holds the new value.
        if (!writeSetting(settingsKeys::kAutoStart, false)) {
            ui->checkBox_AutoStart->setChecked(true);
            return;
        }
        if (autostart::removeEntry()) {
            showConfigResult(true);
            return;
        }
    }
    // Leave the box and the key as the system really is.
    const bool actual = autostart::hasEntry();
    ui->checkBox_AutoStart->setChecked(actual);
    // Suppose the file already says false but removing the entry failed: hasEntry() gives true,
    // the box is ticked again and the file is set back. This goes straight to DDataManager, as
    // writeSetting() would show a failure message of its own before the one below.
    DDataManager::instance()->writeSetting(QLatin1String(settingsKeys::kAutoStart), actual);
    qCDebug(lcUi) << "settings: auto start could not be set to" << wanted;
    showConfigResult(false);
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    const bool wanted = ui->checkBox_Close->isChecked();
    if (!writeSetting(settingsKeys::kCloseToTray, wanted)) {
        // clicked() comes after the box has changed, so undoing means the opposite of wanted;
        // setChecked() does not trigger this slot again.
        ui->checkBox_Close->setChecked(!wanted);
        return;
    }
    showConfigResult(true);
}

// Stores first and switches second. On either failure the list returns to m_languageInEffect,
// which changes once the switcher has succeeded; a missing switcher counts as a failure.
void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString text)
{
    const int index = languageIndexOf(text);
    const LanguageSwitcher& switcher = languageSwitcher();
    if (!writeSetting(settingsKeys::kLanguage, index)) {
        selectLanguage(m_languageInEffect);  // the program stays in its language
        return;
    }
    if (!switcher || !switcher(index)) {
        // The program stays in its language and the list shows it; the file keeps the language
        // chosen, which the next start tries again.
        selectLanguage(m_languageInEffect);
        return;
    }
    m_languageInEffect = index;

    // clear() and the refill change the current index, which would be taken as the user's choice
    // and store a theme. selectTheme() brings back the former theme under its new translation.
    ui->comboBox_Theme->blockSignals(true);
    ui->retranslateUi(this);
    ui->comboBox_Theme->clear();
    fillThemeList();
    selectTheme(m_themeIndex);
    setControlTexts();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    // The stored number comes from the shown text, "Blue" giving 2, and not from the row. A text
    // that matches none stays 0.
    int index = 0;
    if (text.contains(tr("Dark")))
        index = 0;
    else if (text.contains(tr("Light")))
        index = 1;
    else if (text.contains(tr("Blue")))
        index = 2;
    else if (text.contains(tr("Pink")))
        index = 3;
    else if (text.contains(tr("Other")))
        index = 4;
    if (!writeSetting(settingsKeys::kTheme, index)) {
        selectTheme(m_themeIndex);
        return;
    }
    m_themeIndex = index;
    // applyThemeStyle() takes its colours from DDataManager, so the theme has to be loaded before
    // it. The signal comes last, when this window already has its new look.
    DDataManager::instance()->loadThemeConfig(index);
    applyThemeStyle();
    emit sigChangAppTheme(index);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    if (!writeSetting(settingsKeys::kBgImage, on)) {
        ui->checkBox_UsingBgImage->setChecked(!on);
        return;
    }
    DDataManager* data = DDataManager::instance();
    // Follows the successful write, so that program and file agree. The theme stays the one in
    // m_themeIndex and is loaded again with the new flag in place.
    data->setBgImageUsing(on);
    data->loadThemeConfig(m_themeIndex);
    applyThemeStyle();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::showNoUpgradeableDevicesTip()
{
    showMessage(QCoreApplication::translate("QObject", "No upgradeable devices found"));
}

void DSettingsDia::on_pushButton_CheckAppUpdate_clicked()
{
    emit sigUpdateApp();
}

// ---- firmware information and closing -------------------------------------------------------

void DSettingsDia::openFirmwareInfo()
{
    DFirwareInfoShow info(this);
    info.exec();
}

bool DSettingsDia::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, which is valid for mouse events alone. Returning true
    // ends the handling of the double click; other events take the normal way.
    if (watched == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openFirmwareInfo();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DSettingsDia::emitClosedOnce()
{
    // One close can come by several times: the button's slot calls this, then close() leads to
    // closeEvent(), and QDialog::closeEvent() calls reject() on a visible dialog. The first call
    // emits.
    if (m_closeSignalled) return;
    m_closeSignalled = true;
    emit sigSettingsWindowClose();
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    emitClosedOnce();
    close();
}

void DSettingsDia::reject()
{
    // Esc: the same as the close button.
    emitClosedOnce();
    QDialog::reject();
}

void DSettingsDia::closeEvent(QCloseEvent* event)
{
    qCDebug(lcUi) << "------------------------- *** [DSettingsDia] closeEvent *** -------------------------";
    // A close by the window system also takes the main window's overlay away.
    emitClosedOnce();
    QDialog::closeEvent(event);
}

// ---- theme ---------------------------------------------------------------------------------

void DSettingsDia::applyThemeStyle()
{
    using themeStyle::css;
    DDataManager* data = DDataManager::instance();
    const themeColorInfo t = data->getThemeColorInfo();
    // arg() replaces the lowest marker, here %1, so the family is filled in now and %2 stays open
    // for the size: font.arg(11) gives 11pt.
    const QString font = QString("font: 75 %2pt \"%1\";").arg(t.TextFont);

    themeStyle::styleNotice(m_notice, t);
    ui->frame_16->setStyleSheet(
        QString("QFrame#frame_16{border: 1px solid %1; background-color: %2; border-radius: 12px;}")
            .arg(css(t.TextCheckedColor), css(t.SettingsBgColor)));
    ui->frame_Title->setStyleSheet(
        QString("QFrame#frame_Title{background-color: %1; border: none; border-bottom: 3px solid %2; "
                "border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                "QLabel#label_Title{color: %3;}")
            .arg(css(t.SettingsTitleColorStart), css(t.SettingsBorderColor), css(t.TextCheckedColor)));
    ui->frame_LogoSet->setStyleSheet(
        QString("QFrame{border-image: url(%1);}").arg(":/images/quorinLogo.png"));
    ui->frame_Bg->setStyleSheet(
        QString("QFrame#frame_Bg{background-color: %1; border-bottom-left-radius: 12px; "
                "border-bottom-right-radius: 12px;}")
            .arg(css(t.SettingsBgColor)));
    ui->frame_3->setStyleSheet(QString("QFrame#frame_3{border: none; border-%1: 3px solid %2;}")
                                   .arg(themeStyle::trailingSide(ui->frame_3), css(t.SettingsBorderColor)));
    // Of rules that match equally the later one wins. A checked button thus keeps its selected
    // colours under the pointer, while an unchecked one still takes the hover background, since
    // its own rule sets none.
    ui->frame_4->setStyleSheet(QString("QPushButton{border: none; background-color: %1; color: %2; %3}"
                                       "QPushButton:hover{background-color: %4;}"
                                       "QPushButton:pressed{color: %5; background-color: %6;}"
                                       "QPushButton:!checked{color: %2; %3}"
                                       "QPushButton:checked{color: %5; background-color: %6;}")
                                   .arg(css(t.SettingsControlDefaultColor), css(t.TextDefaultColor),
                                        font.arg(11), css(t.SettingsControlHoverBgColor),
                                        css(t.TextCheckedColor), css(t.SettingsControlSelectedBgColor)));
    ui->page_Settings->setStyleSheet(
        QString(
            "QLabel{color: %1; %2}"
            "QComboBox{background-color: %3; padding-left: 5px; border: 1px solid %4; %2 color: %5; "
            "border-radius: 4px;}"
            "QComboBox:hover{border: 1px solid %1;}"
            "QComboBox::down-arrow{width: 10px; height: 10px; image: url(:/images/publicIco/comboxDef.png);}"
            "QComboBox::down-arrow:hover{image: url(:/images/publicIco/comboxDef.png);}"
            "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}"
            "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; "
            "subcontrol-origin: padding; subcontrol-position: top right; position: relative; top: 0px; "
            "right: 0px;}")
            .arg(css(t.TextCheckedColor), font.arg(10), css(t.SettingsControlDefaultColor),
                 css(t.SettingsBorderColor), css(t.TextDefaultColor)));
    themeStyle::styleComboPopup(ui->comboBox_Language, t);
    themeStyle::styleComboPopup(ui->comboBox_Theme, t);
    const QString checkBoxes =
        QString("QCheckBox{color: %1; %3}QCheckBox:unchecked{color: %1; %3}QCheckBox:checked{color: %2; %3}")
            .arg(css(t.TextDefaultColor), css(t.TextCheckedColor), font.arg(10)) +
        themeStyle::checkBoxIndicators(t);
    ui->frame_7->setStyleSheet(checkBoxes);
    ui->checkBox_UsingBgImage->setStyleSheet(checkBoxes);
    const QString aboutLabel = QString("color: %1; %2").arg(css(t.TextCheckedColor));
    ui->label_AppName->setStyleSheet(aboutLabel.arg(font.arg(16)));
    ui->label_APP->setStyleSheet(aboutLabel.arg(font.arg(12)));
    ui->label_Copyright->setStyleSheet(aboutLabel.arg(font.arg(10)));
    // Colour alone: a font in the style sheet would override the setFont() below.
    ui->label_AppVersion->setStyleSheet(QString("color: %1;").arg(css(t.TextCheckedColor)));
    QFont bold = data->getFont(0);
    bold.setPointSize(12);
    ui->label_AppVersion->setFont(bold);
    // The hover colour with alpha 0: a transparent background on hover and press.
    const QColor hover = themeStyle::color(t.SettingsControlHoverBgColor, 0);
    const QString transparentHover =
        QString("rgba(%1, %2, %3, 0)").arg(hover.red()).arg(hover.green()).arg(hover.blue());
    const QString buttons =
        QString(
            "QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; "
            "color: %3; %4}"
            "QPushButton:hover{background-color: %5; border: 2px solid %6;}"
            "QPushButton:pressed{color: %6; background-color: %5; border: 2px solid %6;}")
            .arg(css(t.SettingsControlBorderColor), css(t.SettingsControlDefaultColor),
                 css(t.TextDefaultColor), font.arg(10), transparentHover, css(t.TextCheckedColor));
    for (QPushButton* b :
         {ui->pushButton_CheckAppUpdate, ui->pushButton_UpgradeCheck, ui->pushButton_feedbock,
          ui->pushButton_support, ui->pushButton_feedbock02, ui->pushButton_support02})
        b->setStyleSheet(buttons);
    ui->label_Link->setAlignment(Qt::AlignCenter);
    // The link colour sits inside the HTML, where the label's style sheet does not reach it, so
    // the text is rebuilt with the theme's colour.
    ui->label_Link->setText(companyLinkText());
    ui->label_Title->setFont(bold);
}
