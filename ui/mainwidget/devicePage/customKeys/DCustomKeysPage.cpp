/*
 * Runs the key customisation screen: a row table links each function button to its stacked page
 * and to a function page built on first use. A click on a key cap looks up the key's stored
 * record, opens the page for its type and has that page load it. The pages report back by signals,
 * which recolour the cap, raise a message or start and stop the keyboard hook. The kind of the
 * open page and the hook mode together decide where a captured key goes. The Default page exists
 * from the constructor on, so the set-up calls use it without a check.
 */
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLayout>
#include <QMovie>
#include <QTimer>

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/customKeys/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyConfigFunctionPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyboardLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/customKeys/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSideLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/interactLightSeam.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui_DCustomKeysPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/hoverTip.h"
#include "widgets/themeStyle.h"

namespace {

// The function page table, in stacked-page order. pageKind is the page's own code: only 1 (Remap),
// 2 (Key combination) and 40 (Senior keys) are acted on.
struct FunctionRow {
    int code;
    int pageKind;
    const char* hint;
};
// The row number is the common index of this table, m_rowButtons, m_rowStackPages, m_rowPages and
// the switch in functionPageAt(). A row added or moved here has to be added or moved in all of
// them.
const FunctionRow kRows[] = {
    {FunctionPage_Default, 10, QT_TRANSLATE_NOOP("DCustomKeysPage", "Default")},
    {FunctionPage_Macro, 0, QT_TRANSLATE_NOOP("DCustomKeysPage", "Macro")},
    {FunctionPage_RemapKey, 1, QT_TRANSLATE_NOOP("DCustomKeysPage", "Remap Key")},
    {FunctionPage_Mouse, 4, QT_TRANSLATE_NOOP("DCustomKeysPage", "Mouse")},
    {FunctionPage_Text, 6, QT_TRANSLATE_NOOP("DCustomKeysPage", "Text")},
    {FunctionPage_Disable, 5, QT_TRANSLATE_NOOP("DCustomKeysPage", "Disable")},
    {FunctionPage_Multimedia, 3, QT_TRANSLATE_NOOP("DCustomKeysPage", "Multimedia")},
    {FunctionPage_KeyCombination, 2, QT_TRANSLATE_NOOP("DCustomKeysPage", "Key Combination")},
    {FunctionPage_Shortcuts, 9, QT_TRANSLATE_NOOP("DCustomKeysPage", "Shortcuts")},
    {FunctionPage_SwitchProfile, 7, QT_TRANSLATE_NOOP("DCustomKeysPage", "Switch Profile")},
    {FunctionPage_LaunchApplication, 8, QT_TRANSLATE_NOOP("DCustomKeysPage", "Launch Application")},
    {FunctionPage_KeyboardLight, 20, QT_TRANSLATE_NOOP("DCustomKeysPage", "Keyboard Light")},
    {FunctionPage_AtmosphereLight, 30, QT_TRANSLATE_NOOP("DCustomKeysPage", "Atmosphere Light")},
    {FunctionPage_KeyConfig, 19, QT_TRANSLATE_NOOP("DCustomKeysPage", "Key Config")},
    {FunctionPage_SeniorKeys, 40, QT_TRANSLATE_NOOP("DCustomKeysPage", "Senior Keys")},
};
constexpr int kRowCount = int(sizeof kRows / sizeof kRows[0]);
constexpr int kRemapPageKind = 1;
constexpr int kCombinationPageKind = 2;
constexpr int kSeniorKeysPageKind = 40;

// Virtual-key codes of the keypad's navigation keys (Num Lock off) and the keypad keys they are.
int keypadKeyFor(int virtualKey)
{
    // With Num Lock off, 0x24 (Home) becomes 103, the code of keypad 7, and 0x2D (Insert) becomes
    // 96, keypad 0. A code that is not listed comes back unchanged.
    switch (virtualKey) {
        case 0x0C:
            return 101;
        case 0x21:
            return 105;
        case 0x22:
            return 99;
        case 0x23:
            return 97;
        case 0x24:
            return 103;
        case 0x25:
            return 100;
        case 0x26:
            return 104;
        case 0x27:
            return 102;
        case 0x28:
            return 98;
        case 0x2D:
            return 96;
        case 0x2E:
            return 110;
        default:
            return virtualKey;
    }
}

}  // namespace

DCustomKeysPage::DCustomKeysPage(QWidget* parent) : QWidget(parent), ui(new Ui::DCustomKeysPage)
{
    ui->setupUi(this);
    setTexts();

    DDataManager* data = DDataManager::instance();
    connect(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
            &DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar);
    connect(&m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
            &DCustomKeysPage::onKeyboardRecviveStream);
    // The requester reads the stored result right after the emission.
    connect(data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
            &DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord, Qt::DirectConnection);
    connect(data, &DDataManager::sigSeniorKeysListItemHaveChanged, this,
            &DCustomKeysPage::onSeniorKeysListItemHaveChanged);

    // Has to come before the button group is filled, because it sets up m_rowButtons, which the
    // loop below reads.
    createFunctionPages();

    m_functionButtons = new QButtonGroup(this);
    for (int row = 0; row < kRowCount; ++row)
        m_functionButtons->addButton(m_rowButtons[row], kRows[row].code);
    ui->toolButton_Default->setChecked(true);
    // idClicked follows a click, not setChecked(), so code that checks a button itself also has to
    // switch the page.
    connect(m_functionButtons, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Key);
    // Hides the button alone. The row stays in the table, so the page can still be opened by its
    // code.
    ui->toolButton_SwitchProfile->hide();

    m_layerButtons = new QButtonGroup(this);
    m_layerButtons->addButton(ui->pushButton_DefaultLayer, 0);
    m_layerButtons->addButton(ui->pushButton_FnLayer, 1);
    ui->pushButton_DefaultLayer->setChecked(true);
    connect(m_layerButtons, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Mode);

    // The hover hints start half a second after construction. With this object as the receiver,
    // the call is dropped if the page is destroyed before then.
    QTimer::singleShot(500, this, &DCustomKeysPage::onInstallEventFilterOpen);

    m_loadingMovie = new QMovie(":/images/Loading.gif", QByteArray(), this);
    ui->label_Loading->setMovie(m_loadingMovie);
    ui->label_Loading->hide();
}

DCustomKeysPage::~DCustomKeysPage()
{
    if (m_hintPopup) delete m_hintPopup;
    delete ui;
}

// Has to run again whenever the text or the font of the buttons changes, since the width is
// measured from both; setTexts() and applyThemeStyle() each call it after their change.
void DCustomKeysPage::fitLayerButtons()
{
    // Each layer button as wide as its own name needs, with room to spare on both sides, so that a
    // long name is not squeezed to half of the row beside a short one.
    for (QPushButton* button : {ui->pushButton_DefaultLayer, ui->pushButton_FnLayer})
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 24);
}

// Sets the texts that differ from the form's own, so it has to follow each retranslateUi(), which
// would otherwise leave the form's wording in place.
void DCustomKeysPage::setTexts()
{
    ui->pushButton_DefaultLayer->setText(tr("Default layer"));
    ui->pushButton_FnLayer->setText(tr("FN layer"));
    fitLayerButtons();
    ui->pushButton_Download->setText(tr("Download"));
    ui->label->setText(tr("Type:"));
    ui->label_2->setText(tr("Function:"));
    ui->label_3->setText(tr("Key"));
}

void DCustomKeysPage::createFunctionPages()
{
    // Both arrays follow the order of kRows. Row 7, for example, is Key Combination in the table,
    // page_CombinationKey and toolButton_CombinationKey here, and the DKeyCombinationPage case in
    // functionPageAt().
    QWidget* stackPages[] = {ui->page_Default,        ui->page_Macro,
                             ui->page_RemapKey,       ui->page_Mouse,
                             ui->page_Text,           ui->page_Disable,
                             ui->page_Multimedia,     ui->page_CombinationKey,
                             ui->page_Shortcuts,      ui->page_SwitchProfile,
                             ui->page_OpenApp,        ui->page_KeyboardLightAbout,
                             ui->page_SideLightAbout, ui->page_KeyConfigFunctionAbout,
                             ui->page_SeniorKeysBind};
    m_rowButtons = {ui->toolButton_Default,        ui->toolButton_Macro,
                    ui->toolButton_RemapKey,       ui->toolButton_Mouse,
                    ui->toolButton_Text,           ui->toolButton_Disable,
                    ui->toolButton_Multimedia,     ui->toolButton_CombinationKey,
                    ui->toolButton_Shortcuts,      ui->toolButton_SwitchProfile,
                    ui->toolButton_OpenApp,        ui->toolButton_KBLightAbout,
                    ui->toolButton_SideLightAbout, ui->toolButton_KeyConfigFunction,
                    ui->toolButton_SeniorKeys};

    for (int row = 0; row < kRowCount; ++row) {
        m_rowStackPages << stackPages[row];
        m_rowPages << nullptr;
    }
    // The Default page is on the first screen; the other pages are built when first reached. The
    // layout maps the capture pages' on-screen keyboards would hand over are handed over now.
    functionPageAt(0);
    DSoftKeyboardPage::publishKeyMaps("Keyboard");
}

// Returns the page of a row, building it on the first request, or null for a row outside the list,
// such as the -1 of rowForCode(). Later calls return the same object. The first request also does
// the texts, the signal connections, the theme and the press-depth state, so callers need not know
// whether the page is new. The host widget owns the page as its Qt parent.
keyFunctionPage* DCustomKeysPage::functionPageAt(int row)
{
    if (row < 0 || row >= m_rowPages.size()) return nullptr;
    if (m_rowPages[row]) return m_rowPages[row];
    QWidget* host = m_rowStackPages[row];
    keyFunctionPage* page = nullptr;
    // Each case also sets the typed member, so a null member tells the other methods that its page
    // has not been built yet.
    switch (row) {
        case 0:
            page = m_defaultPage = new DResetDefaultPage(host);
            break;
        case 1:
            page = m_macroPage = new DMacroCmdPage(host);
            break;
        case 2:
            page = m_remapPage = new DChangeKeyPage(host);
            break;
        case 3:
            page = m_mousePage = new DMouseKeyPage(host);
            break;
        case 4:
            page = m_textPage = new DKeyWithTextPage(host);
            break;
        case 5:
            page = m_disablePage = new DKeyDisablePage(host);
            break;
        case 6:
            page = m_multimediaPage = new DMultimediaPage(host);
            break;
        case 7:
            page = m_combinationPage = new DKeyCombinationPage(host);
            break;
        case 8:
            page = m_shortcutsPage = new DHotKeyPage(host);
            break;
        case 9:
            page = m_profileSwitchPage = new DChangProfilePage(host);
            break;
        case 10:
            page = m_applicationPage = new DKeyWithAppPage(host);
            break;
        case 11:
            page = m_keyboardLightPage = new DKeyboardLightCustomEventPage(host);
            break;
        case 12:
            page = m_sideLightPage = new DSideLightCustomEventPage(host);
            break;
        case 13:
            page = m_keyConfigPage = new DKeyConfigFunctionPage(host);
            break;
        default:
            page = m_seniorKeysPage = new DSeniorKeysBindingPage(host);
            break;
    }
    // Entered in the list before the rest of the set-up, so that a request for the same row
    // arriving meanwhile finds this page instead of building a second one.
    m_rowPages[row] = page;
    host->layout()->addWidget(page);
    // Once built whole: a page's texts may be looked up in its own class's context.
    page->retranslatePage();

    // Every page reports its saves; the Default page's repaint also clears a cap. The save of the
    // capture pages raises no toast. Every failed save is reported.
    const bool capture = page == m_remapPage || page == m_combinationPage;
    if (page == m_defaultPage)
        connect(page, &keyFunctionPage::sigShoudUpdateKeyboard, this,
                &DCustomKeysPage::onKeyboardAlreadyLoad);
    else
        connect(page, &keyFunctionPage::sigShoudUpdateKeyboard, this,
                &DCustomKeysPage::onShoudUpdateKeyboard);
    if (!capture)
        connect(page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
    connect(page, &keyFunctionPage::sigCustomKeyInfoSaveFailed, this,
            &DCustomKeysPage::onCustomKeyInfoSaveFailed);
    if (page == m_textPage)
        connect(m_textPage, &DKeyWithTextPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    if (page == m_disablePage)
        connect(m_disablePage, &DKeyDisablePage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    // The cast is valid because capture is true for the remap and the combination page alone;
    // another page admitted here would have to derive from keyCapturePage as well.
    if (capture)
        connect(static_cast<keyCapturePage*>(page), &keyCapturePage::sigMesgStartOrStopHook, this,
                &DCustomKeysPage::onMesgStartOrStopHook);

    // A page built late takes what the earlier ones were given: the theme (texts come from its
    // constructor in the current language) and the press-depth selector's state.
    if (page != m_profileSwitchPage && m_themeApplied) {
        // Children that measured their size while the page was built keep the style rules they
        // resolved then, unless the page is polished before its sheet changes.
        page->ensurePolished();
        page->applyThemeStyle();
    }
    // A negative value means setPressDepthSelectorsVisible() has not run yet, so there is no state
    // to hand on. Afterwards the value is 0 or 1.
    if (m_pressDepthVisible >= 0) {
        if (page == m_defaultPage) m_defaultPage->setPressDepthSelectorVisible(m_pressDepthVisible);
        if (page == m_remapPage) m_remapPage->setPressDepthSelectorVisible(m_pressDepthVisible);
        if (page == m_combinationPage) m_combinationPage->setPressDepthSelectorVisible(m_pressDepthVisible);
    }
    return page;
}

// Gives -1 for a code the table does not hold. Callers test for it or pass it to functionPageAt(),
// which answers with null.
int DCustomKeysPage::rowForCode(int code) const
{
    for (int row = 0; row < kRowCount; ++row)
        if (kRows[row].code == code) return row;
    return -1;
}

// Takes the stacked widget's index as the row number, so the form has to keep its pages in the
// order of kRows. The result is null while the page shown has not been built.
QWidget* DCustomKeysPage::currentFunctionPage() const
{
    const int index = ui->stackedWidget_Customize->currentIndex();
    return index >= 0 && index < m_rowPages.size() ? m_rowPages[index] : nullptr;
}

// Builds the page if it does not exist yet, so a mere query can create widgets and connections. An
// unknown code gives null.
keyFunctionPage* DCustomKeysPage::functionPage(int functionPageCode)
{
    return functionPageAt(rowForCode(functionPageCode));
}

// ---- language and theme ----------------------------------------------------------------------

void DCustomKeysPage::retranslatePage()
{
    // Puts the form's own texts back into every widget, which is why the texts set from code are
    // set again after it.
    ui->retranslateUi(this);
    setTexts();
    ui->label_Loading->setMovie(m_loadingMovie);  // setting the label's text dropped it
    // The form's sample key text went in with the other texts: show the selected key again.
    DDataManager* data = DDataManager::instance();
    ui->label_KeyChar->setText(data->getCurrentKeyCode() == -1 ? QStringLiteral("NULL")
                                                               : data->getCurrentKeyText());
    for (keyFunctionPage* page : qAsConst(m_rowPages))
        if (page) page->retranslatePage();
}

void DCustomKeysPage::applyThemeStyle()
{
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    // The device page styles widgets of its own named like these layout frames; here they stay plain.
    // The frames' theme rules are in a sheet that holds the frames, not in the frames' own: a sheet
    // set on a frame re-polishes everything under it, so a theme switch would restyle the function
    // pages once per frame.
    themeStyle::setSheet(this, QString("QFrame#frame, QFrame#frame_Top, QFrame#frame_Bottom, QFrame#frame_3,"
                                       " QFrame#frame_5, QFrame#frame_6, QFrame#frame_7, QFrame#frame_9,"
                                       " QFrame#frame_10{border: none; background: transparent;}") +
                                   (m_frameRulesAbove ? QString() : frameRules(t)));
    // A widget's own sheet wins over one set further up, so these frames' sheets are emptied to
    // let the frame rules from above take effect.
    for (QFrame* frame : {ui->frame_Bg01, ui->frame_2, ui->frame_4}) themeStyle::setSheet(frame, QString());
    for (QLabel* label : {ui->label, ui->label_2, ui->label_3}) {
        themeStyle::setSheet(label, QString("QLabel{color: rgb(%1);}").arg(t.TextDefaultColor));
        label->setFont(keyFunctionStyle::themeFont(12));
    }
    for (QPushButton* button : {ui->pushButton_DefaultLayer, ui->pushButton_FnLayer}) {
        themeStyle::setSheet(button,
                             QString("QPushButton{border-radius: 8px; padding: 0px 6px; color: rgb(%1);}"
                                     "QPushButton:hover{color: rgb(%2);}QPushButton:pressed{color: rgb(%2);}"
                                     "QPushButton:checked{color: rgb(%2);}")
                                 .arg(t.TextDefaultColor, t.TextCheckedColor));
        button->setFont(keyFunctionStyle::themeFont(10));
    }
    fitLayerButtons();
    themeStyle::setSheet(ui->label_KeyChar,
                         QString("QLabel{color: rgb(%1); border: 3px solid rgb(%2); border-radius: 8px;}")
                             .arg(t.TextCheckedColor, t.DeviceBorderColor));
    ui->label_KeyChar->setFont(keyFunctionStyle::themeFont(12));
    themeStyle::setSheet(ui->pushButton_Download, themeStyle::outlinedButton(t));
    ui->pushButton_Download->setFont(keyFunctionStyle::themeFont(12));
    // The line depends on the kind of keyboard, so it is left alone until initForDevice() has
    // styled it for the first time.
    if (m_deviceShown) styleFrameLine();
    // From here on functionPageAt() themes each page it builds, except the profile switch; the
    // pages that already exist get the theme in the loop below.
    m_themeApplied = true;
    for (keyFunctionPage* page : qAsConst(m_rowPages))
        if (page && page != m_profileSwitchPage) page->applyThemeStyle();
}

// Returned as text so that a widget above this page can put the rules into its own sheet. Each
// selector starts at DCustomKeysPage and names the whole path of frames, so equally named frames
// elsewhere are not touched.
QString DCustomKeysPage::frameRules(const themeColorInfo& t)
{
    return QString(
               "DCustomKeysPage > QFrame#frame_Bg01{background-color: rgb(%1); border-radius: 0px;}"
               "DCustomKeysPage > QFrame#frame_Bg01 > QFrame#frame_Top > QFrame#frame_2,"
               " DCustomKeysPage > QFrame#frame_Bg01 > QFrame#frame_Bottom > QFrame#frame_4"
               "{border: 3px solid rgb(%2); border-radius: 8px;}")
        .arg(t.DeviceRightBgColor, t.DeviceBorderColor);
}

// After this call the page leaves frameRules() out of its own sheet, so the caller has to supply
// them from a sheet above and renew them at a theme change. If a theme is already applied, the
// page is styled again at once to drop its copy.
void DCustomKeysPage::carryFrameRulesAbove()
{
    m_frameRulesAbove = true;
    if (m_themeApplied) applyThemeStyle();
}

// ---- set-up by the device page -------------------------------------------------------------------

void DCustomKeysPage::setCurrentProfileIndex(int index)
{
    m_profileIndex = index;
}

// Copies the text, so the caller's buffer need not outlive the call. Null gives an empty path.
void DCustomKeysPage::setProfileXmlPath(const char* path)
{
    m_profileXmlPath = path ? QByteArray(path) : QByteArray();
}

// Device kind 0 is the one that shows the selectors. The answer is also remembered, because the
// remap and combination pages may not exist yet and then take it over when they are built.
void DCustomKeysPage::setPressDepthSelectorsVisible(int deviceKind)
{
    const bool visible = deviceKind == 0;
    m_pressDepthVisible = visible;
    m_defaultPage->setPressDepthSelectorVisible(visible);
    if (m_remapPage) m_remapPage->setPressDepthSelectorVisible(visible);
    if (m_combinationPage) m_combinationPage->setPressDepthSelectorVisible(visible);
}

// Brings the screen to its starting state: the Default function, the given layer and no selected
// key. The selected key is cleared in two places, the data manager and the Default page, and the
// label is set to match; a change to one of them has to keep all three in step.
void DCustomKeysPage::enterCustomKeysPage(int layerIndex)
{
    DDataManager* data = DDataManager::instance();
    ui->toolButton_SideLightAbout->setVisible(data->haveSideLight());
    for (keyboardButCustom* cap : data->getKeyButtonList())
        if (cap) cap->setLightDisplayOn(false);

    // A running download keeps Download locked: only stopDownloadAnimation() re-arms it.
    ui->toolButton_Default->setChecked(true);
    // Without the flag the next call would be refused with a message whenever no key is selected,
    // which is an ordinary state when the page is entered.
    m_forceFunctionSelect = true;
    onCurIndexChanged_Key(FunctionPage_Default);
    m_forceFunctionSelect = false;

    // An index other than 0 or 1 leaves the layer buttons as they are. Checking a button from code
    // does not raise idClicked, so no layer switch is announced from here.
    if (layerIndex == 0) {
        ui->pushButton_FnLayer->setChecked(false);
        ui->pushButton_DefaultLayer->setChecked(true);
    } else if (layerIndex == 1) {
        ui->pushButton_DefaultLayer->setChecked(false);
        ui->pushButton_FnLayer->setChecked(true);
    }
    ui->label_KeyChar->setText("NULL");
    data->clearCurrentKey();
    m_defaultPage->clearCurrentKey();
}

// Opens the Default page directly instead of through onCurIndexChanged_Key(), so it needs no
// selected key and no force flag. For the same reason it has to set the page kind, the button and
// the stacked page itself.
void DCustomKeysPage::initForDevice()
{
    m_currentPageKind = kRows[0].pageKind;
    ui->toolButton_Default->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    m_defaultPage->loadCurrentKeyInfo();

    // Lets later theme changes restyle the line as well; see applyThemeStyle().
    m_deviceShown = true;
    styleFrameLine();
    ui->toolButton_SeniorKeys->setVisible(DDataManager::instance()->isMagneticKeyboard());
}

void DCustomKeysPage::styleFrameLine()
{
    // The line before the macro button shows only on magnetic-switch keyboards. It stands on the
    // leading side, with the macro button's margin: neither a style sheet's sides nor a layout's
    // margins turn with the layout direction.
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    const bool magnetic = DDataManager::instance()->isMagneticKeyboard();
    // On other keyboards the border stays but takes the background colour, so the line disappears
    // from view without shifting the layout.
    themeStyle::setSheet(ui->frame_Line,
                         QString("QFrame#frame_Line{border: none; border-%1: 1px solid rgb(%2);}")
                             .arg(themeStyle::leadingSide(ui->frame_Line),
                                  magnetic ? t.DeviceBorderColor : t.DeviceRightBgColor));
    QLayout* line = ui->frame_Line->layout();
    const QMargins m = line->contentsMargins();
    // After a run one side margin is 0 and the other holds the gap, so the larger one is the gap
    // whichever way the layout was turned before. With left 6 and right 0, a right-to-left run
    // gives left 0 and right 6, and the next run finds 6 again.
    const int gap = qMax(m.left(), m.right());
    const bool rightToLeft = ui->frame_Line->isRightToLeft();
    line->setContentsMargins(rightToLeft ? 0 : gap, m.top(), rightToLeft ? gap : 0, m.bottom());
}

// ---- function pages --------------------------------------------------------------------------

void DCustomKeysPage::onCurIndexChanged_Key(int selIndex)
{
    // A function can be chosen only for a selected key, and -1 stands for none. The refusal checks
    // the Default button again because the click has already checked another one. The force flag
    // lets internal calls open a page without a key.
    if (DDataManager::instance()->getCurrentKeyCode() == -1 && !m_forceFunctionSelect) {
        emit sigSomeMessageTip_CustomKeysPage(tr("Please select one Key first"));
        ui->toolButton_Default->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        return;
    }
    const int row = selIndex > FunctionPage_SeniorKeys ? -1 : rowForCode(selIndex);
    if (row < 0) return;
    // Set before the page loads, so that a hook request or a senior key change raised during
    // loading is already judged by the new page.
    m_currentPageKind = kRows[row].pageKind;
    m_rowButtons[row]->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(m_rowStackPages[row]);
    // Builds the page on its first visit. The row was checked above, so the result is not null.
    functionPageAt(row)->loadCurrentKeyInfo();
}

// Shows the function that the clicked key has. The current profile is searched first and, on a
// magnetic keyboard, the magnetic profile after it, so a record in the current profile wins. A key
// without a record opens the Default page, and a record whose type yields no page code leaves the
// open page as it is.
void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar)
{
    emit sigAutoIntoCustomKeysPage();
    ui->label_KeyChar->setText(strChar);

    DDataManager* data = DDataManager::instance();
    keyOperateInfo info{};
    bool found = keyFunctionPage::selectKeyRecord(m_profileXmlPath, m_profileIndex, keyCode, &info);
    if (!found && data->isMagneticKeyboard())
        found = keyFunctionPage::selectKeyRecord(data->getMagneticProfileXmlPath(), 1, keyCode, &info);
    if (!found) {
        // Not forced, so this relies on the data manager already holding the clicked key as the
        // current one; otherwise the switch would be refused.
        onCurIndexChanged_Key(FunctionPage_Default);
        return;
    }
    const int code = pageCodeForType(readInt(info.operateType));
    if (code >= 0) onCurIndexChanged_Key(code);
}

// For the buttons 0 is the default layer and any other value the FN layer; the signal passes the
// value on unchanged.
void DCustomKeysPage::onCurIndexChanged_Mode(int selIndex)
{
    ui->pushButton_DefaultLayer->setChecked(selIndex == 0);
    ui->pushButton_FnLayer->setChecked(selIndex != 0);
    emit sigDefaultLayerAndFnLayerSwitch(selIndex);
}

// Reloads only while the senior keys page is the open one. Otherwise nothing is lost, since
// onCurIndexChanged_Key() loads a page each time it is opened.
void DCustomKeysPage::onSeniorKeysListItemHaveChanged()
{
    if (m_currentPageKind == kSeniorKeysPageKind && m_seniorKeysPage) m_seniorKeysPage->loadCurrentKeyInfo();
}

// ---- key caps after a save -------------------------------------------------------------------

bool DCustomKeysPage::hasMagneticLayerRecord(int keyDec) const
{
    DDataManager* data = DDataManager::instance();
    // The magnetic profile counts for the default layer alone, so on the FN layer the answer is no
    // without a lookup.
    if (!data->isMagneticKeyboard() || !data->isDefaultLayer()) return false;
    keyOperateInfo info{};
    return keyFunctionPage::selectKeyRecord(data->getMagneticProfileXmlPath(), 1, keyDec, &info);
}

// Searches the file and the index given last through setProfileXmlPath() and
// setCurrentProfileIndex(), so both have to match the layer shown before caps are repainted.
bool DCustomKeysPage::hasCurrentLayerRecord(int keyDec) const
{
    keyOperateInfo info{};
    return keyFunctionPage::selectKeyRecord(m_profileXmlPath, m_profileIndex, keyDec, &info);
}

// A magnetic record takes precedence: its key gets the data manager's function colour, any other
// key the theme's colour for checked text.
QColor DCustomKeysPage::functionColour(int keyDec) const
{
    if (hasMagneticLayerRecord(keyDec)) return DDataManager::getKeyFunctionColor();
    return keyFunctionStyle::colour(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
}

// Sets the colours but leaves the mark for having a function to the caller. Returns null when the
// keyboard shown has no cap for the key, and the callers then do nothing.
keyboardButCustom* DCustomKeysPage::colourFunctionCap(int keyDec) const
{
    keyboardButCustom* cap = DDataManager::instance()->getKeyButtonMap().value(keyDec, nullptr);
    if (!cap) return nullptr;
    const QColor colour = functionColour(keyDec);
    cap->setFunctionFillColor(colour);
    cap->setFunctionBorderColor(colour);
    return cap;
}

// Follows a save, so the key is known to have a function and the mark is set without looking for
// its record.
void DCustomKeysPage::onShoudUpdateKeyboard(int keyDec)
{
    if (keyboardButCustom* cap = colourFunctionCap(keyDec)) cap->setHaveFunction(true);
}

// Follows a change on the Default page, after which either file may still hold a record for the
// key. The mark is therefore worked out from both and goes away only when neither has one.
void DCustomKeysPage::onKeyboardAlreadyLoad(int keyDec)
{
    if (keyboardButCustom* cap = colourFunctionCap(keyDec))
        cap->setHaveFunction(hasMagneticLayerRecord(keyDec) || hasCurrentLayerRecord(keyDec));
}

// ---- messages --------------------------------------------------------------------------------

void DCustomKeysPage::onCustomKeyInfoSaveSuccessful()
{
    emit sigSomeMessageTip_CustomKeysPage(tr("Operate successful"));
}

// The two arguments choose the message together. An errorIndex of 0 has a message of its own for
// the text and the unknown type only, while 1 means a refused store for whatever type: a text save
// with index 1 reports that the key was not saved, not that the text is empty.
void DCustomKeysPage::onCustomKeyInfoSaveFailed(int operateType, int errorIndex)
{
    if (operateType == KeyOperate_Text && errorIndex == 0)
        emit sigSomeMessageTip_CustomKeysPage(tr("Setting failed because the text is empty"));
    else if (operateType == KeyOperate_Unknow && errorIndex == 0)
        emit sigSomeMessageTip_CustomKeysPage(tr("Please select one Key first"));
    else if (errorIndex == 1)  // the store did not take the change
        emit sigSomeMessageTip_CustomKeysPage(tr("The key was not saved"));
    else
        emit sigSomeMessageTip_CustomKeysPage(tr("Unknow"));
}

// Returns to the Default page with the key check switched off, so cancelling raises no message
// even when no key is selected.
void DCustomKeysPage::onClickedCancel()
{
    ui->toolButton_Default->setChecked(true);
    m_forceFunctionSelect = true;
    onCurIndexChanged_Key(FunctionPage_Default);
    m_forceFunctionSelect = false;
}

// ---- download --------------------------------------------------------------------------------

void DCustomKeysPage::on_pushButton_Download_clicked()
{
    if (m_isDownloading) return;
    m_isDownloading = true;
    m_loadingMovie->start();
    ui->label_Loading->show();
    // Emitted last, so a receiver that finishes at once can call stopDownloadAnimation() from
    // inside the emission without the lines above undoing its reset.
    emit sigTheKeyboardIntoDownloading();
}

void DCustomKeysPage::stopDownloadAnimation()
{
    m_isDownloading = false;
    m_loadingMovie->stop();
    ui->label_Loading->hide();
}

// ---- keyboard hook ---------------------------------------------------------------------------

void DCustomKeysPage::startHook(int mode)
{
    // Stored before the hook starts, because onKeyboardRecviveStream() reads it to decide where a
    // key goes. The modes used here are 1 for macro recording, 2 for remapping, 3 for key
    // combinations and 5 for the interactive light.
    m_hookMode = mode;
    m_hook.startHook(mode);
}

void DCustomKeysPage::onMesgStartOrStopHook(bool isStartHook)
{
    // The hook is stopped in every case before a new mode begins, so two modes never overlap. A
    // request to stop, or a request to start while neither capture page is open, falls through to
    // the interactive light if that is on and otherwise leaves the hook stopped.
    m_hook.stopHook();
    if (isStartHook && m_currentPageKind == kRemapPageKind)
        startHook(2);
    else if (isStartHook && m_currentPageKind == kCombinationPageKind)
        startHook(3);
    else if (m_interactiveLightOn)
        startHook(5);  // the capture is over: the interactive light takes the keys again
}

void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook)
{
    int result = m_hook.stopHook();
    if (isStartHook) {
        m_hookMode = 1;
        result = m_hook.startHook(1);
    }
    // Stores the outcome of the last call made: that of the start when recording begins, that of
    // the stop when it ends. Nonzero counts as success.
    DDataManager::instance()->setMacroHookResult(result != 0);
}

void DCustomKeysPage::setInteractiveLightHook(bool on, int mode)
{
    Q_UNUSED(mode);
    // Remembered beyond this call, so that onMesgStartOrStopHook() can give the hook back to the
    // light after a capture.
    m_interactiveLightOn = on;
    m_hook.stopHook();
    if (on) startHook(5);
}

void DCustomKeysPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(scCode);
    if (flag == 0 || hookFlag == 0x80 || hookFlag == 0x81) return;
    // The same code 0x0D is split by hookFlag into 999 and 998, so that the key map can hold a
    // separate entry for each. This has to happen before the lookup, and keypadKeyFor() lets both
    // values through unchanged.
    if (keyCode == 0x0D && hookFlag == 0)
        keyCode = 999;
    else if (keyCode == 0x0D && hookFlag == 1)
        keyCode = 998;
    // hookFlag decides whether a navigation code means a keypad key: 0x24 with flag 0 becomes 103,
    // while 0x24 with flag 1 stays as it is.
    if (hookFlag == 0 || hookFlag == 0x80 || hookFlag == 0x20 || hookFlag == 0xA0)
        keyCode = keypadKeyFor(keyCode);

    DDataManager* data = DDataManager::instance();
    const QMap<int, int> keyMap = data->getQtKeyMap();
    // For the interactive light the key goes through two lookups: the key map gives the key code
    // used by the caps, and the button map gives the cap, whose row and column are then sent and
    // announced. A key missing from either map is ignored.
    if (m_hookMode == 5) {
        const auto code = keyMap.constFind(keyCode);
        if (code == keyMap.constEnd()) return;
        keyboardButCustom* cap = data->getKeyButtonMap().value(*code, nullptr);
        if (!cap) return;
        sendInteractiveKeyPosition(cap->row(), cap->column());
        emit sigInteractLightsPointXY(cap->row(), cap->column());
        return;
    }
    // During macro recording the capture pages must not take the keys, even if one of them is
    // open.
    if (m_hookMode == 1) return;
    const auto code = keyMap.constFind(keyCode);
    if (code == keyMap.constEnd()) return;
    // The open page decides who gets the key, not the hook mode, so a key that arrives after a
    // page change does not reach the page that was left.
    if (m_currentPageKind == kRemapPageKind && m_remapPage)
        m_remapPage->setCapturedKeyCode(*code);
    else if (m_currentPageKind == kCombinationPageKind && m_combinationPage)
        m_combinationPage->setCapturedKeyCode(*code);
}

// ---- hover hints -----------------------------------------------------------------------------

void DCustomKeysPage::onInstallEventFilterOpen()
{
    for (QToolButton* button : qAsConst(m_rowButtons)) button->installEventFilter(this);
}

bool DCustomKeysPage::eventFilter(QObject* watched, QEvent* event)
{
    // A watched object that is no row button gives -1, and then neither branch below applies.
    const int row = m_rowButtons.indexOf(qobject_cast<QToolButton*>(watched));
    if (row >= 0 && event->type() == QEvent::Enter)
        showFunctionHint(kRows[row].code);
    else if (row >= 0 && event->type() == QEvent::Leave && m_hintPopup)
        m_hintPopup->hide();
    // The event is handed on and not swallowed, so the button still does its own enter and leave
    // handling.
    return QWidget::eventFilter(watched, event);
}

void DCustomKeysPage::showFunctionHint(int code)
{
    const int row = rowForCode(code);
    if (row < 0) return;
    // The table holds the untranslated hint, marked for this class's context, so tr() looks it up
    // at each showing and a change of language needs no update here.
    showHoverTip(m_hintPopup, m_rowButtons[row], tr(kRows[row].hint));
}
