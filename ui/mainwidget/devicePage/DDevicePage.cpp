/*
 * Builds the device page and passes its events on: clicks and tab page signals go to slots here,
 * and those slots drive the light engine, the toast or the keyboard view. Construction runs in a
 * fixed order, because later steps use what earlier ones made: form, company link, toast, light
 * engine, the page's own sheets, tab pages, their sheets, and last the signal connections. Loading
 * the device list is put off until the event loop runs. The key and lighting pages exist from the
 * start, while the performance and trigger pages are built on first request, so code that touches
 * those two checks for null first. The current theme record is read afresh on each restyle.
 */
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QEvent>
#include <QLayout>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/BatteryItem.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/profileFileNames.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"
#include "ui_DDevicePage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/editKeys.h"
#include "widgets/hoverTip.h"
#include "widgets/themeStyle.h"

namespace {

// The ":/" prefix names a resource built into the program, so these settings are read from there
// and not from a file the user can edit on disk.
const char kDefaultConfigPath[] = ":/images/configDir/QuorinDefaultConfig.ini";
// The maker's address, used when the default configuration names none.
const char kDefaultCompanyLink[] = "https://www.example.com";

}  // namespace

DDevicePage::DDevicePage(QWidget* parent) : QWidget(parent), ui(new Ui::DDevicePage)
{
    // Besides creating the widgets, this connects slots named on_<object>_<signal> to the matching
    // objects. The click handlers for the zoom, macro and test buttons have no connect call of
    // their own, so renaming a widget in the form or a slot in the class silently cuts that link.
    ui->setupUi(this);

    ui->pushButton_Test->hide();
    ui->pushButton_ChangModeTest->hide();
    ui->label_ChangModeTest->hide();
    ui->label_Multiple->hide();

    m_defaultFileDir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A profile's name is taken only as long as it can name its export file whole.
    ui->lineEdit_profileName->setValidator(new profileFileNames::NameValidator(ui->lineEdit_profileName));

    ui->label->setText(tr("Device List"));
    ui->label_Tip->setText(tr("Device not connected"));
    ui->pushButton_Reset->setText(tr("Reset"));

    QSettings defaultConfig(kDefaultConfigPath, QSettings::IniFormat);
    // The codec has to be set before the first key is read, since it decides how the text in the
    // file is decoded.
    defaultConfig.setIniCodec("UTF_8");
    m_companyLink = kDefaultCompanyLink;
    // The built-in address stays only when the key is absent. A key that is present but has no
    // value replaces it with an empty link.
    if (defaultConfig.contains("CompanyLink/ComLink"))
        m_companyLink = defaultConfig.value("CompanyLink/ComLink").toString();

    ui->label_Url->setAlignment(Qt::AlignCenter);
    // A first colour for the link, as an "r,g,b" text that goes inside rgb(). applyOwnThemeStyle()
    // further down rebuilds the link in the theme's colour.
    buildCompanyLink("255,143,31");
    // The link panel needs both the key and a true value; a configuration without the key hides
    // it.
    const bool showLinkFrame = defaultConfig.contains("MainPageCompanyLinkFrame/showStatus") &&
                               defaultConfig.value("MainPageCompanyLinkFrame/showStatus").toBool();
    ui->frame_Url->setVisible(showLinkFrame);
    connect(ui->label_Url, &QLabel::linkActivated, this, &DDevicePage::onLickActivited, Qt::DirectConnection);

    ui->label_ElectricityNum->setBatteryValue(60);
    ui->label_ElectricityNum->setOutlineColor(QColor(255, 128, 0, 255));

    m_notice = new CbNotice(this);
    m_notice->setPixelSize(14);

    // No keyboard can be selected yet, so the page opens on the tip.
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    // The name editor gets the same two handlers as the Save and Cancel buttons, so both ways of
    // ending an edit run the same code.
    editKeys::confirmAndCancel(
        ui->lineEdit_profileName, [this] { on_pushButton_Save_clicked(); },
        [this] { on_pushButton_Cancel_clicked(); });

    // Created without a parent, so the unique pointer is its one owner. It has to exist before the
    // tab pages, because onInteractLightsPointXY() uses it without a null check.
    m_lightEngine = std::make_unique<lightDealMain>(nullptr);
    connect(m_lightEngine.get(), &lightDealMain::sigNoSoundOutput, this, [this] {
        m_notice->showNotice(tr("No sound output was found. Musical Rhythm starts when one appears."),
                             getNoticePoint());
    });

    // The page is themed as it is built: its own sheets before the tab pages are built inside it
    // (a container that gets its first sheet later restyles everything under it), theirs after.
    applyOwnThemeStyle();
    // Has to come before applyPagesThemeStyle(), which uses the key and lighting pages without
    // checking them for null.
    createPages();
    applyPagesThemeStyle();

    for (QWidget* button :
         {static_cast<QWidget*>(ui->toolButton_CustomKey), static_cast<QWidget*>(ui->toolButton_LightConfig),
          static_cast<QWidget*>(ui->toolButton_MacroDialog),
          static_cast<QWidget*>(ui->toolButton_Performance),
          static_cast<QWidget*>(ui->toolButton_TriggerSetting),
          static_cast<QWidget*>(ui->toolButton_SeniorKey)})
        button->installEventFilter(this);

    // The ids are what onCurIndexChangedMainPage() receives, and 3 is not used. They are not the
    // tip indexes of eventFilter(): Performance is 2 here and 3 there. The macro and senior-key
    // buttons stay out of the group because they emit a signal to open another page and do not
    // switch a tab here.
    m_tabButtonGroup = new QButtonGroup(this);
    m_tabButtonGroup->addButton(ui->toolButton_CustomKey, 0);
    m_tabButtonGroup->addButton(ui->toolButton_LightConfig, 1);
    m_tabButtonGroup->addButton(ui->toolButton_Performance, 2);
    m_tabButtonGroup->addButton(ui->toolButton_TriggerSetting, 4);
    // Checking a button from code does not emit idClicked, which reports user clicks, so the tab
    // handler does not run for this initial choice.
    ui->toolButton_CustomKey->setChecked(true);
    connect(m_tabButtonGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedMainPage);

    ui->label_Charging->hide();
    m_batteryAnimLevel = 0;

    // Only prepared here. Once started it ticks every 50 ms, which is 20 calls of
    // onTimerChangingBatteryNum() a second, until it is stopped.
    m_batteryChargingTimer = new QTimer(this);
    m_batteryChargingTimer->setInterval(50);
    connect(m_batteryChargingTimer, &QTimer::timeout, this, &DDevicePage::onTimerChangingBatteryNum);

    // The signal is public, so other objects can emit it on the page and reach the slot through
    // this connection.
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);

    // The data manager is shared by the whole program. Using this page as the receiver makes Qt
    // drop the connections when the page is destroyed.
    DDataManager* data = DDataManager::instance();
    connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum, this,
            &DDevicePage::onQueryDynamicDisplaySensitivityNum);
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationPoint, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationPoint);
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationStatusBack);

    // The constructor returns before any device work starts, and the list loads about 200 ms after
    // the event loop takes over. If the page is destroyed sooner, the call is dropped.
    QTimer::singleShot(200, this, &DDevicePage::onLoadDeviceList);
}

DDevicePage::~DDevicePage()
{
    // The page lives as long as the process; when it goes earlier, its idle engine and last popup
    // (both without a parent) go with it.
    delete m_tabTip;
    // Done by hand because members are destroyed after this body. Left to that, the engine would
    // outlive the keyboard links deleted just below.
    m_lightEngine.reset();
    // The keyboard links have no parent; each one closes its keyboard and joins its thread.
    qDeleteAll(m_deviceLinks);
    // The map still holds the pointers just deleted, so it is emptied to leave nothing for the
    // rest of the teardown to follow.
    m_deviceLinks.clear();
}

// Creates the two pages that exist for the page's whole life and connects their signals to slots
// here. Each one becomes a child of its placeholder in the stacked widget, which owns it, and
// joins the layout that the form must already have given that placeholder.
void DDevicePage::createPages()
{
    m_customKeysPage = new DCustomKeysPage(ui->page_CustomKeys);
    m_customKeysPage->carryFrameRulesAbove();  // this page's sheet carries them
    ui->page_CustomKeys->layout()->addWidget(m_customKeysPage);
    connect(m_customKeysPage, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this,
            &DDevicePage::onDefaultLayerAndFnLayerSwitch);
    connect(m_customKeysPage, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(m_customKeysPage, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this,
            &DDevicePage::onTheKeyboardIntoDownloading);
    connect(m_customKeysPage, &DCustomKeysPage::sigAutoIntoCustomKeysPage, this,
            &DDevicePage::onAutoIntoCustomKeysPage);
    connect(m_customKeysPage, &DCustomKeysPage::sigInteractLightsPointXY, this,
            &DDevicePage::onInteractLightsPointXY);

    m_lightsConfigPage = new DLightsConfigPage(ui->page_LightsConfig);
    // The lighting page sees the caps of the light engine's table (6 rows of 22) and the drag
    // selection; the custom light it edits on them is its own.
    keyCapLightAccess capAccess;
    // Asks the data manager for its caps on each call, so the switch reaches the caps of the
    // keyboard shown at that moment. Null entries in the list are skipped.
    capAccess.setLightDisplayOn = [](bool on) {
        for (keyboardButCustom* cap : DDataManager::instance()->getKeyButtonList())
            if (cap) cap->setLightDisplayOn(on);
    };
    // Copies the guarded pointers in order, so a cap that has been deleted comes back as null and
    // the others keep their places. The table is row-major: the cap at row 2, column 5 is entry 2
    // * 22 + 5 = 49. The result is empty as long as the table has not been filled.
    capAccess.caps = [this] {
        QVector<keyboardButCustom*> caps;
        for (const QPointer<keyboardButCustom>& cap : qAsConst(m_lightCapGrid)) caps << cap.data();
        return caps;
    };
    // Before the first keyboard is selected there is no view, and the selection is then an empty
    // list.
    capAccess.selectedCaps = [this] {
        return m_keyboardView ? m_keyboardView->getDragSelection() : QList<keyboardButCustom*>();
    };
    m_lightsConfigPage->setKeyCapLightAccess(capAccess);
    ui->page_LightsConfig->layout()->addWidget(m_lightsConfigPage);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_KB);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_Side);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged, this,
            &DDevicePage::onLightConfigHaveChanged);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
            &DDevicePage::onCustomLightItemHaveChanged);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
            &DDevicePage::onLightConfigHaveChanged_Custom);
}

// Returns the page, building it on the first call. Callers that need it to exist use this method;
// code that should merely update an existing page tests m_performancePage, so that a theme or
// language change does not build it.
DPerformancePage* DDevicePage::performancePage()
{
    if (m_performancePage) return m_performancePage;
    m_performancePage = new DPerformancePage(ui->page_Performance);
    ui->page_Performance->layout()->addWidget(m_performancePage);
    connect(m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            &DDevicePage::onResetoreCurrentProfile);
    connect(m_performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DDevicePage::onLightAndKeyboardSleepTime);
    connect(m_performancePage, &DPerformancePage::sigLockWinKeyAbout, this, &DDevicePage::onLockWinKeyAbout);
    connect(m_performancePage, &DPerformancePage::sigMessageTip, this, &DDevicePage::onEveryPageBackTip);
    // The profile may have been chosen before this page existed. The index and path kept in the
    // members let it start on that profile.
    m_performancePage->setCurrentProfileIndex(m_performanceProfileIndex);
    m_performancePage->setProfileXmlPath(m_performanceProfilePath.constData());
    // Children that measured their size while the page was built keep the style rules they
    // resolved then, unless the page is polished before its sheet changes.
    m_performancePage->ensurePolished();
    // Needed here because applyPagesThemeStyle() skips a page that has not been built, so theme
    // changes up to now never reached this one.
    m_performancePage->applyThemeStyle();
    // Shown at once: a child added to a shown page would otherwise wait for the event loop.
    m_performancePage->show();
    return m_performancePage;
}

// Works like performancePage(): the first call builds the page, connects and styles it, and later
// calls return the same object. It has no profile to hand over.
DTriggerSettingPage* DDevicePage::triggerSettingPage()
{
    if (m_triggerSettingPage) return m_triggerSettingPage;
    m_triggerSettingPage = new DTriggerSettingPage(ui->page_TriggerSetting);
    ui->page_TriggerSetting->layout()->addWidget(m_triggerSettingPage);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigMagnetsKeysApplyConfig, this,
            &DDevicePage::onMagnetsKeysApplyConfig);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity, this,
            &DDevicePage::onMagnetsKeyboardDefaultSensitivity);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigKeyAntiShakeCurrentNum, this,
            &DDevicePage::onKeyAntiShakeCurrentNum);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum, this,
            &DDevicePage::onKeyRateOfReturnCurrentNum);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigCalibrationMode, this,
            &DDevicePage::onCalibrationMode);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigKeyCalibrationStartRuning, this,
            &DDevicePage::onKeyCalibrationStartRuning);
    // The same order as in performancePage(), for the same reasons: polish, then theme, then show.
    m_triggerSettingPage->ensurePolished();
    m_triggerSettingPage->applyThemeStyle();
    m_triggerSettingPage->show();
    return m_triggerSettingPage;
}

// ---- company link --------------------------------------------------------------------------

void DDevicePage::buildCompanyLink(const QString& linkColor)
{
    // The address goes into both the href attribute and the visible text, so characters such as
    // "&" or a quote must be escaped or they would break the markup.
    const QString link = m_companyLink.toHtmlEscaped();
    // One arg() call with three values fills the markers in a single pass. A percent sequence
    // inside the address, such as "%20", is therefore kept as text and not taken for a marker.
    ui->label_Url->setText(QString("<span style=\"font-family:'%3';font-size:12pt; color:#ff6666;\"></span>"
                                   "<a href=\"Company|%1|\"><span style=\"font-size:10pt; "
                                   "text-decoration:underline; color:rgb(%2);\">%1</span>")
                               .arg(link, linkColor, QStringLiteral("Microsoft YaHei")));
}

void DDevicePage::onLickActivited(QString str)
{
    // The clicked href is wrapped as "Company|...|" and is no usable address by itself, so the
    // stored link is opened.
    Q_UNUSED(str);
    QDesktopServices::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

// ---- theme and language --------------------------------------------------------------------

void DDevicePage::applyThemeStyle()
{
    applyOwnThemeStyle();
    applyPagesThemeStyle();
}

void DDevicePage::applyPagesThemeStyle()
{
    // A page not built yet is passed over; it takes the theme current at the time it is built.
    if (m_performancePage) m_performancePage->applyThemeStyle();
    m_lightsConfigPage->applyThemeStyle();
    m_customKeysPage->applyThemeStyle();
    if (m_triggerSettingPage) m_triggerSettingPage->applyThemeStyle();

    for (DDeviceListItem* card : qAsConst(m_deviceCards)) card->applyThemeStyle();
    applyKeyboardViewTheme();
}

// Styles the page's own widgets from the current theme record. The colours in it that are put
// inside rgb() are "r,g,b" texts. m_notice and the form must exist, but the tab pages need not,
// which is why the constructor can call this before createPages().
void DDevicePage::applyOwnThemeStyle()
{
    DDataManager* data = DDataManager::instance();
    const QFont boldFont = data->getFont(0);
    const QFont normalFont = data->getFont(1);
    const themeColorInfo theme = data->getThemeColorInfo();

    buildCompanyLink(theme.TextCheckedColor);

    m_notice->setBackgroundColor(themeStyle::color(theme.AllBgColor, 255));
    m_notice->setTextColor(themeStyle::color(theme.TextCheckedColor, 255));
    QFont noticeFont(theme.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    themeStyle::setSheet(ui->frame,
                         QString("QFrame#frame{ background-color: rgb(%1);}").arg(theme.DeviceLeftBgColor));
    themeStyle::setSheet(ui->label, QString("QLabel#label{color: rgb(%1);}").arg(theme.TextDefaultColor));
    themeStyle::setSheet(ui->frame_Url,
                         QString("QFrame#frame_Url{border: none; border-top: 3px solid rgb(%1); "
                                 "background-color: rgb(%2);}")
                             .arg(theme.DeviceBorderColor, theme.DeviceLeftBgColor));
    themeStyle::setSheet(ui->label_Url,
                         QString("QLabel#label_Url{color: rgb(%1);}").arg(theme.TextCheckedColor));
    themeStyle::setSheet(ui->scrollAreaWidgetContents_2,
                         QString("QWidget#scrollAreaWidgetContents_2{background-color: rgb(%1);}")
                             .arg(theme.DeviceLeftBgColor));
    // Only stored here; onScrollSheetSet() applies it later. The track colour %1 is an "r,g,b"
    // text and needs rgb() around it, while %2 and %3 come from themeStyle::css() and are inserted
    // as they are.
    m_scrollSheet = QString(
                        "QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
                        "QScrollBar::handle:vertical{background: %2; min-height: 20px; border-radius: 2px;}"
                        "QScrollBar::handle:vertical:hover{background: %3;}"
                        "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom; "
                        "subcontrol-origin: margin;}"
                        "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; "
                        "subcontrol-origin: margin;}"
                        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%1); "
                        "border-radius: 3px;}")
                        .arg(theme.AllScrollBgColor, themeStyle::css(theme.AllScrollBarColorDef),
                             themeStyle::css(theme.AllScrollBarColorHover));

    // The frames that hold the tab pages have no sheet of their own: a sheet set on such a frame
    // re-polishes every widget under it, so a theme switch would restyle the tab pages once per
    // frame. Their rules are in the page's sheet, or in one that holds the page.
    themeStyle::setSheet(this, m_frameRulesAbove ? QString() : frameRules(theme));
    // frameRules() styles these two by object name. A sheet of their own would take precedence
    // over those rules, so it is kept empty.
    themeStyle::setSheet(ui->frame_Right, QString());
    themeStyle::setSheet(ui->widget_RightBottom, QString());
    themeStyle::setSheet(
        ui->comboBox_profileList,
        QString(
            "QComboBox{background-color: rgb(%1); padding-left: 5px; border: 1px solid rgb(%2); "
            "font: 75 10pt \"%5\"; color: rgb(%3); border-radius: 4px;}"
            "QComboBox:hover{border: 1px solid rgb(%4);}"
            "QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right; width: 20px; "
            "padding-right: 3px; background: transparent; border: none;}"
            "QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 10px; height: 10px;}"
            "QComboBox::down-arrow:hover{image: url(:/images/publicIco/comboxDef.png);}"
            "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}")
            .arg(theme.DeviceRightBgColor, theme.DeviceBorderColor, theme.TextDefaultColor,
                 theme.TextCheckedColor, theme.TextFont));
    themeStyle::styleComboPopup(ui->comboBox_profileList, theme);
    themeStyle::setSheet(ui->lineEdit_profileName,
                         QString("QLineEdit{color: rgb(%2); font: 75 10pt \"%4\"; background-color: rgb(%1); "
                                 "border: 1px solid rgb(%5); border-radius: 4px;}"
                                 "QLineEdit:hover{border: 1px solid rgb(%3);}"
                                 "QLineEdit:focus{border: 1px solid rgb(%3);}")
                             .arg(theme.DeviceRightBgColor, theme.TextDefaultColor, theme.TextCheckedColor,
                                  theme.TextFont, theme.DeviceBorderColor));
    themeStyle::setSheet(ui->label_Tip,
                         QString("QLabel#label_Tip{ color: rgb(%1);}").arg(theme.TextCheckedColor));
    // The size is set on a copy, so the same base font can serve other labels at other sizes.
    QFont tipFont = boldFont;
    tipFont.setPointSize(20);
    ui->label_Tip->setFont(tipFont);
    themeStyle::setSheet(ui->label_Mode,
                         QString("QLabel#label_Mode{ color: rgb(%1);}").arg(theme.TextCheckedColor));
    QFont modeFont = normalFont;
    modeFont.setPointSize(13);
    ui->label_Mode->setFont(modeFont);
    QFont labelFont = normalFont;
    labelFont.setPointSize(12);
    ui->label->setFont(labelFont);
    themeStyle::setSheet(ui->pushButton_Reset, themeStyle::outlinedButton(theme));
    QFont resetFont = normalFont;
    resetFont.setPointSize(11);
    ui->pushButton_Reset->setFont(resetFont);

    // Each restyle queues one call. The slot reads m_scrollSheet when it runs, so after two quick
    // theme switches both calls apply the newer sheet.
    QTimer::singleShot(200, this, &DDevicePage::onScrollSheetSet);
}

// The selectors depend on object names and on direct parentage: ">" matches a child but not a
// deeper descendant. Renaming frame_Right, page_HaveDevice or widget_RightBottom, or putting a
// widget in between, makes a rule stop matching without any error. With a background of "30,30,30"
// the first rule reads rgb(30,30,30).
QString DDevicePage::frameRules(const themeColorInfo& theme)
{
    return QString(
               "DDevicePage > QFrame#frame_Right{ background-color: rgb(%1); }"
               "QWidget#page_HaveDevice > QWidget#widget_RightBottom{border: none; border-top: 3px solid "
               "rgb(%2);}")
               .arg(theme.DeviceRightBgColor, theme.DeviceBorderColor) +
           DCustomKeysPage::frameRules(theme);
}

void DDevicePage::carryFrameRulesAbove()
{
    // The flag makes later theme changes keep this page's sheet empty; clearing the sheet alone
    // would last until the next applyOwnThemeStyle(). The caller must have frameRules() in the
    // sheet of a widget that holds this page, or the frames lose their colours and border.
    m_frameRulesAbove = true;
    themeStyle::setSheet(this, QString());
}

void DDevicePage::onScrollSheetSet()
{
    themeStyle::setSheet(ui->widget_4, m_scrollSheet);
}

void DDevicePage::retranslatePage()
{
    // Has to come first: it puts the form's own texts back, and the link and labels set from code
    // are then written over them.
    ui->retranslateUi(this);
    buildCompanyLink(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
    ui->label->setText(tr("Device List"));
    ui->label_Tip->setText(tr("Device not connected"));
    ui->pushButton_Reset->setText(tr("Reset"));

    // The tab pages exist without a keyboard too, and show their texts once one is connected.
    m_customKeysPage->retranslatePage();
    m_lightsConfigPage->retranslatePage();
    if (m_performancePage) m_performancePage->retranslatePage();
    if (m_triggerSettingPage) m_triggerSettingPage->retranslatePage();
}

// ---- layout helpers --------------------------------------------------------------------------

QPoint DDevicePage::getNoticePoint() const
{
    // Worked out on each call, so it follows the window's size: a page 1000 wide gives (500, 40).
    return QPoint(width() / 2, 40);
}

void DDevicePage::setDeviceListVisible(bool visible)
{
    ui->frame_left->setVisible(visible);
}

void DDevicePage::showControlsForDeviceType(int hidDeviceType)
{
    const bool magnetic = hidDeviceType == 4;
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->toolButton_SeniorKey->setVisible(magnetic);
    ui->frame_7->setMinimumWidth(magnetic ? 295 : 200);
    ui->frame_FillSpace->setMinimumWidth(magnetic ? 60 : 20);
    // Type 4 fails the first test and type 5 the second, so neither shows indicators. A type such
    // as 1 passes both and shows all three frames, with the two extra tabs hidden.
    const bool indicators = !magnetic && hidDeviceType != 5;
    ui->frame_8->setVisible(indicators);
    ui->frame_6->setVisible(indicators);
    ui->frame_Battery->setVisible(indicators);
}

// Takes the cards out of the layout and disposes of them. m_deviceCards and m_currentCard are not
// changed here, so a caller must not go on using the card pointers they hold.
void DDevicePage::clearDeviceList()
{
    m_deviceListLayout = ui->verticalLayout_17;
    if (!m_deviceListLayout) return;
    // Counted once, before the loop shortens the layout. With three cards and the stretch the
    // count is 4, so index 0 is taken three times and the stretch remains. An empty layout gives a
    // limit of -1 and the loop does not run.
    const int count = m_deviceListLayout->count();
    for (int i = 0; i < count - 1; ++i) {
        QLayoutItem* item = m_deviceListLayout->takeAt(0);
        if (!item) break;
        if (QWidget* card = item->widget()) {
            // Losing its parent takes the card off the page at once, while deleteLater() waits for
            // the event loop, so a card whose own signal led here is not destroyed in the middle
            // of its handler.
            card->setParent(nullptr);
            card->deleteLater();
        }
        // takeAt() hands the layout item over to the caller. Deleting it frees the item but not
        // the widget, which is why the card is disposed of separately.
        delete item;
    }
}

// ---- small relays ----------------------------------------------------------------------------

void DDevicePage::onEveryPageBackTip(QString strTip)
{
    m_notice->showNotice(strTip, getNoticePoint());
}

void DDevicePage::onAutoIntoCustomKeysPage()
{
    // Checking the button moves the highlight but emits no idClicked, so the stacked widget has to
    // be switched by hand.
    ui->toolButton_CustomKey->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
}

void DDevicePage::onInteractLightsPointXY(int indexX, int indexY)
{
    m_lightEngine->setInteractLightPoint(indexX, indexY);
}

void DDevicePage::onCloseMenuWidow()
{
    // The popup is hidden but kept, so m_tabTip stays a usable pointer.
    if (m_tabTip) m_tabTip->hide();
}

bool DDevicePage::stopLightOnClose()
{
    // Tested before stopping, since the answer would be lost afterwards. One running thread,
    // keyboard or side, is enough; with neither running the engine is left untouched.
    if (!m_lightEngine->isKeyboardFrameThreadRunning() && !m_lightEngine->isSideFrameThreadRunning())
        return false;
    stopLightEngine();
    return true;
}

void DDevicePage::stopLightEngine()
{
    m_lightEngine->setLightSynchronize(false);
    m_lightEngine->setScreenColorsEnabled(false);
    m_lightEngine->setLightThreadsRunning(false);
}

// ---- tab bar -------------------------------------------------------------------------------

bool DDevicePage::eventFilter(QObject* watched, QEvent* event)
{
    // These numbers index the two arrays in showTabTip(), so the order must be the same in both
    // places. -1 marks an object that is not one of the six buttons.
    int tabTipIndex = -1;
    if (watched == ui->toolButton_CustomKey)
        tabTipIndex = 0;
    else if (watched == ui->toolButton_LightConfig)
        tabTipIndex = 1;
    else if (watched == ui->toolButton_MacroDialog)
        tabTipIndex = 2;
    else if (watched == ui->toolButton_Performance)
        tabTipIndex = 3;
    else if (watched == ui->toolButton_TriggerSetting)
        tabTipIndex = 4;
    else if (watched == ui->toolButton_SeniorKey)
        tabTipIndex = 5;
    if (tabTipIndex < 0) return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::Enter)
        showTabTip(tabTipIndex);
    else if (event->type() == QEvent::Leave && m_tabTip)
        m_tabTip->hide();
    // The event is watched, not consumed, so the buttons still get their own enter and leave
    // handling.
    return false;
}

void DDevicePage::showTabTip(int tabTipIndex)
{
    QWidget* buttons[] = {ui->toolButton_CustomKey,      ui->toolButton_LightConfig,
                          ui->toolButton_MacroDialog,    ui->toolButton_Performance,
                          ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey};
    // Built on each call, so the texts follow a language change. Entry n belongs to entry n of
    // buttons.
    const QString texts[] = {tr("Key Custom"),  tr("Light Setting"),   tr("Macro"),
                             tr("Performance"), tr("Trigger Setting"), tr("Senior Keys")};
    // The method is public, so an index from outside the event filter is checked before it reaches
    // the arrays.
    if (tabTipIndex < 0 || tabTipIndex > 5) return;
    showHoverTip(m_tabTip, buttons[tabTipIndex], texts[tabTipIndex]);
}

void DDevicePage::replaceTabTip(ArrowWidget* tip)
{
    // Only the popup created last is kept; an earlier one goes away.
    if (m_tabTip) {
        // Hidden at once because deleteLater() frees it only when control is back in the event
        // loop. The new popup must not be the one already kept, or the member would point at an
        // object about to be deleted.
        m_tabTip->hide();
        m_tabTip->deleteLater();
    }
    m_tabTip = tip;
}

void DDevicePage::on_toolButton_MacroDialog_clicked()
{
    // The interactive light hook is switched off before the signal takes the user to the macro
    // page.
    m_customKeysPage->setInteractiveLightHook(false, 0);
    emit sigShowMacroPage();
}

void DDevicePage::on_toolButton_SeniorKey_clicked()
{
    emit sigShowSeniorKeysPage();
}

// ---- zoom of the keyboard view ---------------------------------------------------------------

void DDevicePage::on_pushButton_MoreBig_clicked()
{
    // Compared as text with one decimal because steps of 0.1f add up rounding errors: ten steps
    // from 1.0 need not give exactly 2.0, but they do print as "2.0", so the limit holds.
    if (QString::number(m_zoomFactor, 'f', 1) == "2.0") return;
    setZoom(m_zoomFactor + 0.1f);
}

void DDevicePage::on_pushButton_MoreSmall_clicked()
{
    // The lower limit is tested in the same rounded way. The factor starts at 1.0, so shrinking
    // has no effect until the view has been enlarged.
    if (QString::number(m_zoomFactor, 'f', 1) == "1.0") return;
    setZoom(m_zoomFactor - 0.1f);
}

// ---- hidden test controls --------------------------------------------------------------------

void DDevicePage::on_pushButton_ChangModeTest_clicked()
{
    m_testLightMode = !m_testLightMode;
    ui->label_ChangModeTest->setText(m_testLightMode ? "Light" : "Keyboard");
}

void DDevicePage::on_pushButton_Test_clicked() {}

// ---- device work ---------------------------------------------------------------------------
// The selected keyboard's state, enumeration, profiles, lights and key travel fill these in;
// until a keyboard can be selected they have nothing to act on.

// ---- reports of the selected keyboard's link -------------------------------------------------
// The device list connects every link here and passes on only the selected keyboard's reports.

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    Q_UNUSED(recvNum);
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    Q_UNUSED(strCurrentHidPath);
    Q_UNUSED(strHidName);
}

void DDevicePage::onTheKeyboardModeChanged(int mode)
{
    // There is no view before the first keyboard is selected, and a mode reported then is dropped.
    if (m_keyboardView) m_keyboardView->setPictureVariant(mode);
}
