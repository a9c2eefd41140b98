/*
 * Runs the light settings of a keyboard and its side lamp: the user picks an effect and tunes it,
 * the choice is kept in the profile file, and signals and HID reports pass it on. Choosing an
 * effect goes through storeLightMode, which fills m_lightInfo, and loadLightSettings, which copies
 * that record to the controls. Later edits change m_lightInfo, with colours waiting in
 * m_pendingColors, and end in commitLightSettings. In both paths the file is written before the
 * change is announced or sent, and a refused write brings back what the file holds. The profile,
 * the support lists and the HID interface should be set before enterLightsPage, which reads them.
 */
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/logging.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "app/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "devicelib/sdk_api.h"
#include "devicelib/store_change.h"
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lights/SVColorArea.h"
#include "ui/mainwidget/devicePage/lights/lightEffects.h"
#include "ui/mainwidget/devicePage/lights/lightReports.h"
#include "ui_DLightsConfigPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/sliderCustomWidget.h"
#include "widgets/themeStyle.h"

using namespace lightEffects;

namespace {

// Change kinds of sigLightConfigHaveChanged.
constexpr int kChangedByDevice = -1;
// The only kind that makes commitLightSettings copy m_pendingColors into the record, and the only
// one that can repaint the keys of a custom light.
constexpr int kChangedColor = 0;
constexpr int kChangedFullColor = 1;
constexpr int kChangedBrightness = 2;
constexpr int kChangedSpeed = 3;
constexpr int kChangedDirection = 4;

// Entry n - 1 belongs to the label whose name ends in n as two digits, so entry 0 is label_Color01
// and the order must follow the form. Each text goes into a style sheet's rgb() and is also split
// at the commas on a click, so it has to stay three plain numbers.
const char* const kPresetColors[20] = {
    "255,0,0",   "255,85,0",  "255,170,0",  "255,255,0",   "170,255,170", "85,255,85",   "0,255,0",
    "0,255,85",  "0,255,170", "0,255,255",  "0,170,255",   "0,85,255",    "0,0,255",     "85,0,255",
    "170,0,255", "255,0,255", "255,85,255", "255,170,255", "0,0,0",       "255,255,255",
};

// A theme colour text "r,g,b[,a]" as an opaque colour.
QColor themeRgb(const QString& text)
{
    // Missing parts count as 0 and a fourth part is ignored: "10,20" gives (10, 20, 0) and
    // "10,20,30,128" gives (10, 20, 30).
    const QStringList parts = text.split(QLatin1Char(','));
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2));
}

// The result is the inside of a style sheet's rgb(); callers add the brackets themselves.
QString rgbText(const QColor& c)
{
    return QString("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QColor topColor(const colorInfoData& r)
{
    // The mask keeps the low byte, so QColor gets a value from 0 to 255 whatever the record holds:
    // 300 becomes 44.
    return QColor(r.topR & 0xFF, r.topG & 0xFF, r.topB & 0xFF);
}

QColor bottomColor(const colorInfoData& r)
{
    return QColor(r.bottomR & 0xFF, r.bottomG & 0xFF, r.bottomB & 0xFF);
}

// A typed colour value: decimal text, 0 for anything that is not a number 0 or above.
int typedValue(const QString& text)
{
    bool ok = false;
    // There is no upper limit here: "300" comes back as 300, so that onTypedValue can refuse it.
    // Empty text, "-5" and numbers too large for an int give 0.
    const int v = text.toInt(&ok, 10);
    return ok && v >= 0 ? v : 0;
}

}  // namespace

// Builds the form, then the colour area, the sliders and the button groups. The ids given to the
// buttons here are what the click handlers receive later. The clock returns wall time in
// milliseconds until setClock replaces it.
DLightsConfigPage::DLightsConfigPage(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::DLightsConfigPage),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    ui->setupUi(this);
    // Kept as the form delivers it, because applyThemeStyle replaces font texts in it on each
    // call. A sheet already themed would no longer contain those texts, so a second theme could
    // not be put in.
    m_formPageStyle = ui->frame_Bg02->styleSheet();
    for (const char* c : kPresetColors) m_presetColors << QString::fromLatin1(c);
    // The number is padded to two digits, so n = 3 looks for label_Color03. A label that is not
    // found stays in the list as null, which keeps the positions in step with m_presetColors.
    for (int n = 1; n <= 20; ++n)
        m_presetLabels << findChild<QLabel*>(QString("label_Color%1").arg(n, 2, 10, QLatin1Char('0')));
    stylePresetLabels();

    // Directions: the clockwise pair comes and goes with the effect.
    ui->pushButton_CW->hide();
    ui->pushButton_UnCW->hide();
    ui->horizontalLayout_12->setSpacing(8);

    m_colorArea = new SVColorArea(ui->frame_Color);
    ui->frame_Color->layout()->addWidget(m_colorArea);
    // A pick reaches this page in two parts: these signals update the display and the pending
    // colour, while the press signal decides when the colour is stored.
    connect(m_colorArea, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_colorArea, &SVColorArea::sigMoveingStatus, this, &DLightsConfigPage::onMoveingStatus);
    connect(m_colorArea, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);

    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    // The step count and position given here are starting values; setSteps and moveStepper replace
    // them once the keyboard's limits and the stored record are known.
    auto makeSlider = [&](QFrame* frame, int position) {
        auto* slider = new sliderCustomWidget(frame);
        frame->layout()->addWidget(slider);
        slider->setWidgetSize(140, 40);
        slider->setMargin(6);
        slider->setStepCount(5);
        slider->setCurrentPosition(position);
        slider->setHandleColor(themeRgb(theme.DeviceSliderEllipseColor));
        slider->setLineColor(themeRgb(theme.DeviceSliderHorizontalVerticalColor));
        slider->setTickColor(themeRgb(theme.DeviceSliderHorizontalVerticalColor));
        return slider;
    };
    m_brightnessSlider = makeSlider(ui->frame_SliderBrightness, 2);
    m_speedSlider = makeSlider(ui->frame_SliderSpeed, 3);
    connect(m_brightnessSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Brightness);
    connect(m_speedSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Speed);

    // The place in this array becomes the button's id, which keyboardModeOfButton,
    // keyboardButtonOfMode and keyboardButtonName translate. Moving a button here without changing
    // them would select the wrong effect.
    QAbstractButton* kbButtons[kKeyboardButtonCount] = {
        ui->toolButton_Static,       ui->toolButton_Neon,          ui->toolButton_Breath,
        ui->toolButton_Wave,         ui->toolButton_Twinkle,       ui->toolButton_Snack,
        ui->toolButton_Radar,        ui->toolButton_AutoRipple,    ui->toolButton_Striation,
        ui->toolButton_Aurora,       ui->toolButton_Ripple,        ui->toolButton_Reactive,
        ui->toolButton_Cross,        ui->toolButton_MouseDPI,      ui->toolButton_Fireworks,
        ui->toolButton_SpeedRespond, ui->toolButton_MusicalRhythm, ui->toolButton_CustomLed};
    m_kbGroup = new QButtonGroup(this);
    for (int i = 0; i < kKeyboardButtonCount; ++i) m_kbGroup->addButton(kbButtons[i], i);
    QAbstractButton* sideButtons[kSideButtonCount] = {ui->toolButton_SideStatic,    ui->toolButton_SideNeon,
                                                      ui->toolButton_SideBreath,    ui->toolButton_SideWave,
                                                      ui->toolButton_SideCollision, ui->toolButton_SideClose};
    m_sideGroup = new QButtonGroup(this);
    // Side ids start at kSideFirstButton and not at 0; sideModeOfButton, sideButtonOfMode and
    // sideButtonName work with ids in that form.
    for (int i = 0; i < kSideButtonCount; ++i) m_sideGroup->addButton(sideButtons[i], kSideFirstButton + i);
    m_colorTargetGroup = new QButtonGroup(this);
    // Id 0 edits the top colour and id 1 the bottom colour; putPending and paintCheckedColorButton
    // test for 1 and take anything else as top.
    m_colorTargetGroup->addButton(ui->pushButton_TopColor, 0);
    m_colorTargetGroup->addButton(ui->pushButton_BottomColor, 1);
    ui->pushButton_TopColor->setChecked(true);
    m_directionGroup = new QButtonGroup(this);
    QAbstractButton* directions[kDirectionCount] = {
        ui->pushButton_Right,      ui->pushButton_Left,   ui->pushButton_Up, ui->pushButton_Down,
        ui->pushButton_Dispersion, ui->pushButton_Gather, ui->pushButton_CW, ui->pushButton_UnCW};
    // The id serves twice: it is stored as the record's direction, and it is the bit number in the
    // mask that showControls reads.
    for (int i = 0; i < kDirectionCount; ++i) m_directionGroup->addButton(directions[i], i);
    ui->pushButton_Left->setChecked(true);

    // idClicked comes from clicks and not from setChecked, so checkOnly and loadLightSettings can
    // move the checks without starting these handlers again.
    connect(m_kbGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_KB_LightMode);
    connect(m_sideGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_Side_LightMode);
    connect(m_colorTargetGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor);
    connect(m_directionGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LedDirection);

    retranslatePage();
    // retranslatePage has just written a mode name here; this text stands in until an effect is
    // loaded from the profile.
    ui->label_LightMode->setText(tr("Static"));
    // Passing this page as the timer's context drops the call if the page is destroyed within the
    // half second.
    QTimer::singleShot(500, this, &DLightsConfigPage::onInstallEventFilterOpen);
}

DLightsConfigPage::~DLightsConfigPage()
{
    // The popup is a window of its own.
    delete m_tipPopup;
    // Frees only the struct of pointers; the widgets in it are children of this page and are
    // destroyed with it.
    delete ui;
}

// ---- set-up by the device page -------------------------------------------------------------------

void DLightsConfigPage::setCurrentProfileIndex(int index)
{
    m_profileIndex = index;
}

void DLightsConfigPage::setProfileXmlPath(const char* path)
{
    // A null path becomes an empty one, which loadLightSettings and sendProfileEffects read as
    // having no profile.
    m_profileXmlPath = QByteArray(path ? path : "");
}

void DLightsConfigPage::setProfileXmlPath(const QByteArray& path)
{
    m_profileXmlPath = path;
}

void DLightsConfigPage::setHidInterface(MainHidInterFace* hid)
{
    m_hidInterface = hid;
}

void DLightsConfigPage::setKeyCapLightAccess(keyCapLightAccess access)
{
    m_keyCaps = std::move(access);
}

// The function must be callable: it runs for each effect report sent, and calling an empty
// std::function throws.
void DLightsConfigPage::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

// Decides which effect buttons can be seen. Buttons are hidden and not removed, so their ids stay
// valid. The step limits are only remembered here; they reach the sliders through setSteps when a
// panel is opened.
void DLightsConfigPage::setLightSupportInfo(lightSupportInfo keyboard, lightSupportInfo side)
{
    m_kbSupport = keyboard;
    m_sideSupport = side;
    // Musical Rhythm and Custom are the host's and always offered; the others as the keyboard lists.
    for (int id = 0; id < kKeyboardButtonCount; ++id) {
        const bool hostEffect = id == kCustomButton || keyboardModeOfButton(id) == KB_LIGHT_MUSICAL_RHYTHM;
        m_kbGroup->button(id)->setVisible(hostEffect);
    }
    // A listed mode that has no button gives a negative id and is passed over. The host's two
    // modes are left out because the loop above has already shown them.
    for (int mode : keyboard.lightTypeList) {
        const int id = keyboardButtonOfMode(mode);
        if (id >= 0 && mode != KB_LIGHT_CUSTOM && mode != KB_LIGHT_MUSICAL_RHYTHM)
            m_kbGroup->button(id)->setVisible(true);
    }
    // Hiding all of them first keeps a second call, with another list, from leaving buttons of the
    // earlier one visible.
    for (QAbstractButton* b : m_sideGroup->buttons()) b->setVisible(false);
    for (int mode : side.lightTypeList) {
        const int id = sideButtonOfMode(mode);
        if (id >= 0) m_sideGroup->button(id)->setVisible(true);
    }
    // An empty side list means there is no side lamp; the panel switch and sendProfileEffects make
    // the same test.
    ui->frame_B->setVisible(!side.lightTypeList.isEmpty());
}

// The profile calls take the index as text. Callers that use it more than once keep the returned
// array in a local, because the pointer from constData is valid only as long as the array lives.
QByteArray DLightsConfigPage::profileText() const
{
    return QByteArray::number(m_profileIndex);
}

// ---- entering the tab and choosing effects ---------------------------------------------------------

void DLightsConfigPage::enterLightsPage()
{
    if (m_keyCaps.setLightDisplayOn) m_keyCaps.setLightDisplayOn(true);
    // This flag has to agree with the page shown in the stacked widget: the switch button and
    // modeNameShown go by it and not by the widget.
    m_isKeyboardTarget = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    setSteps(m_kbSupport);
    ui->frame_D->hide();
    // Clears the previous check, so that no effect looks selected if the stored mode has no
    // button.
    checkOnly(m_kbGroup, -1);

    m_kbLightMode = CQuorinXML_SelectProFileMouseLightTypeUsingIndex(
        m_profileXmlPath.constData(), profileText().constData(), kKeyboardTarget);
    const int button = keyboardButtonOfMode(m_kbLightMode);
    if (button < 0) return;
    // Takes the same path as a click, so opening the tab also stores the mode, announces it and
    // sends the effect to the keyboard.
    onCurIndexChanged_KB_LightMode(button);
    checkOnly(m_kbGroup, button);
}

// Puts a keyboard effect in use: loads and stores it first, then shows the controls it has,
// announces it and sends it. If it cannot be stored, the method leaves before announcing it and
// showStoredEffect returns to the effect in the file.
void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel)
{
    ui->frame_D->hide();
    const int mode = keyboardModeOfButton(indexSel);
    // A button without a mode keeps the mode in use.
    if (mode >= 0) m_kbLightMode = mode;
    const bool custom = indexSel == kCustomButton;
    if (custom) {
        ui->frame_D->show();
        // A click on Custom starts at slot 0. selectCustomLightFromDevice turns the flag off for
        // its own call, so that the slot it was given survives.
        if (m_resetSlotOnCustom) m_customLightSlot = 0;
        refreshCustomLightList();
    }
    ui->label_LightMode->setText(tr(keyboardButtonName(indexSel)));
    if (!loadLightSettings(kKeyboardTarget)) {
        showStoredEffect(kKeyboardTarget);
        return;
    }
    showControls(kKeyboardTarget, m_kbLightMode);
    // The selected item may be null, in which case there is no name to announce.
    if (custom && m_selectedCustomItem) announceCustomLight(m_selectedCustomItem->getName());
    emit sigSelectCurrentLightTypeIndex_KB(m_kbLightMode, m_lightInfo);
    // The record's own lightType decides, and not the button: a stored record that names another
    // target is not sent as a keyboard effect.
    if (m_lightInfo.lightType == kKeyboardTarget) sendKeyboardLightReport(m_lightInfo);
}

// The side lamp's counterpart of the keyboard handler, with the same order of storing, showing,
// announcing and sending, but without custom lights.
void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    m_sideLightMode = sideModeOfButton(indexSel);
    ui->label_LightMode->setText(tr(sideButtonName(indexSel)));
    if (!loadLightSettings(kSideTarget)) {
        showStoredEffect(kSideTarget);
        return;
    }
    showControls(kSideTarget, m_sideLightMode);
    emit sigSelectCurrentLightTypeIndex_Side(m_sideLightMode, m_lightInfo);
    if (m_lightInfo.lightType == kSideTarget) sendSideLightReport(m_lightInfo);
}

// Makes the target's current mode the stored one and copies its record to the controls. The
// controls are filled even when the write fails, and the return value alone tells whether the mode
// was kept. Nothing is announced or sent from here; that is left to the callers.
bool DLightsConfigPage::loadLightSettings(int target)
{
    const int mode = target == kKeyboardTarget ? m_kbLightMode : m_sideLightMode;
    const bool kept = storeLightMode(target, mode);
    const QColor top = topColor(m_lightInfo);
    const QColor bottom = bottomColor(m_lightInfo);
    // Both colours are loaded because a colour commit writes all six numbers: without this,
    // editing the top colour would also write a bottom colour left over from another effect.
    m_pendingColors[0] = top.red(), m_pendingColors[1] = top.green(), m_pendingColors[2] = top.blue();
    m_pendingColors[3] = bottom.red(), m_pendingColors[4] = bottom.green(),
    m_pendingColors[5] = bottom.blue();
    // setChecked does not raise clicked, so showing the stored state does not commit it again.
    ui->checkBox_FullColorMode->setChecked(m_lightInfo.fullColor == 1);
    m_colorArea->resetRingValue();
    m_currentColor = top;
    // Signals are blocked because a textChanged from an edit that has the focus would be taken as
    // typing and committed.
    writeEdits(top, true);
    paintSwatch(top);
    paintColorButton(ui->pushButton_TopColor, top);
    paintColorButton(ui->pushButton_BottomColor, bottom);
    // The edits and the swatch now show the top colour, so the top button must be the checked one,
    // or the next pick would go to the bottom colour.
    ui->pushButton_TopColor->setChecked(true);
    checkOnly(m_directionGroup, m_lightInfo.direction);
    // The record counts steps from 1 and the slider from 0: a stored speed of 3 shows at position
    // 2, and the slider's handler adds the 1 again.
    moveStepper(m_speedSlider, m_speedSteps, m_lightInfo.speed - 1);
    moveStepper(m_brightnessSlider, m_brightnessSteps, m_lightInfo.brightness - 1);
    if (target == kKeyboardTarget) {
        checkOnly(m_kbGroup, keyboardButtonOfMode(mode));
        ui->label_LightMode->setText(tr(effectName(kKeyboardTarget, mode)));
    } else {
        checkOnly(m_sideGroup, sideButtonOfMode(mode));
        ui->label_LightMode->setText(tr(effectName(kSideTarget, mode)));
    }
    return kept || m_profileXmlPath.isEmpty();  // without a profile there is nothing to keep
}

// Reads or creates the mode's record and makes the mode the profile's current one. m_lightInfo
// takes the new record even when the result is false, so a caller must then load the stored mode
// to be in step with the file again.
bool DLightsConfigPage::storeLightMode(int target, int mode)
{
    const QByteArray profile = profileText();
    // The mode's record (its defaults when the profile has none yet) and the profile's mode land in
    // one write: the mode never points at a record the file does not hold.
    devicelib::StoreChange change(m_profileXmlPath.constData());
    // Read into a local first, so that a failed read cannot leave m_lightInfo partly filled.
    colorInfoData stored{};
    if (CQuorinXML_SelectProfileColorDataInfo(m_profileXmlPath.constData(), profile.constData(), target, mode,
                                              &stored)) {
        m_lightInfo = stored;
    } else {
        m_lightInfo = defaultRecord(target, mode);
        change.take(CQuorinXML_AddProFileLightInfoItem(m_profileXmlPath.constData(), profile.constData(),
                                                       m_lightInfo));
    }
    // Needed for an existing record too: that branch has only read the file and has not yet
    // changed which mode the profile uses.
    change.take(CQuorinXML_ModifyProFileMouseLightUsingIndex(m_profileXmlPath.constData(),
                                                             profile.constData(), target, mode));
    return change.land();
}

// The way back after an effect could not be kept: tells the user, asks the file which mode it
// holds and runs the click handler for that mode, which resets the controls and the selection.
void DLightsConfigPage::showStoredEffect(int target)
{
    // Should the effect the file holds not load either, the page is left as it stands.
    if (m_showingStoredEffect) return;
    // The handlers below call this method again when their own store fails. With the flag set,
    // that second call returns at once; without it, a file that refuses writes would make the two
    // call each other without end.
    m_showingStoredEffect = true;
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Operate failed"));
    const int mode = CQuorinXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath.constData(),
                                                                      profileText().constData(), target);
    const int button = target == kKeyboardTarget ? keyboardButtonOfMode(mode) : sideButtonOfMode(mode);
    if (button >= 0) {
        if (target == kKeyboardTarget)
            onCurIndexChanged_KB_LightMode(button);
        else
            onCurIndexChanged_Side_LightMode(button);
    }
    m_showingStoredEffect = false;
}

void DLightsConfigPage::showControls(int target, int mode)
{
    const controls c = controlsOf(target, mode);
    ui->frame_Brightness->setVisible(c.brightness);
    ui->frame_Speed->setVisible(c.speed);
    ui->frame_DirectionMain->setVisible(c.directions != 0);
    // Bit n stands for direction id n, so a mask of 3 shows Right (0) and Left (1) and hides the
    // rest, and a mask of 0 hides the whole frame above.
    for (int id = 0; id < kDirectionCount; ++id)
        m_directionGroup->button(id)->setVisible(c.directions & (1u << id));
    // One flag covers both: an effect that has the full colour choice also has a bottom colour.
    ui->checkBox_FullColorMode->setVisible(c.fullColorAndBottom);
    ui->pushButton_BottomColor->setVisible(c.fullColorAndBottom);
}

// Checks the button with this id and unchecks the others. An id that no button has, such as -1,
// leaves none checked.
void DLightsConfigPage::checkOnly(QButtonGroup* group, int id)
{
    // An exclusive group cannot uncheck its last checked button.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == id);
    group->setExclusive(true);
}

// Has to run before loadLightSettings when the target changes, because moveStepper limits
// positions by the step numbers set here. enterLightsPage and the panel switch keep that order.
void DLightsConfigPage::setSteps(const lightSupportInfo& support)
{
    // A maximum of 0 leaves the stepper as it was.
    if (support.speedMax != 0) m_speedSteps = support.speedMax;
    if (support.brightnessMax != 0) m_brightnessSteps = support.brightnessMax;
    m_speedSlider->setStepCount(support.speedMax);
    m_brightnessSlider->setStepCount(support.brightnessMax);
}

// Both ends are included: with 4 steps a stored speed of 7 asks for position 6 and lands on 4, and
// a stored 0 asks for -1 and lands on 0.
void DLightsConfigPage::moveStepper(sliderCustomWidget* slider, int steps, int position)
{
    // A stored step beyond what the keyboard offers shows on the nearest position.
    slider->setCurrentPosition(qBound(0, position, steps));
}

// ---- committing a change -----------------------------------------------------------------------

void DLightsConfigPage::commitLightSettings(int lightConfigChangedFrom)
{
    // During a drag in the colour area the record, the file and the keyboard are left alone;
    // otherwise each movement would cause a write and a report.
    if (m_colorAreaPressed) return;
    // Pending colours enter the record only here, so a brightness or speed change leaves its
    // colours as they were.
    if (lightConfigChangedFrom == kChangedColor) {
        m_lightInfo.topR = m_pendingColors[0], m_lightInfo.topG = m_pendingColors[1];
        m_lightInfo.topB = m_pendingColors[2];
        m_lightInfo.bottomR = m_pendingColors[3], m_lightInfo.bottomG = m_pendingColors[4];
        m_lightInfo.bottomB = m_pendingColors[5];
    }
    const QByteArray profile = profileText();
    // A colour picked for a custom light paints the selected keys with it: the colour and the
    // painted keys are one change.
    const bool customColour = m_lightInfo.lightType == kKeyboardTarget &&
                              m_lightInfo.lightMode == KB_LIGHT_CUSTOM &&
                              lightConfigChangedFrom == kChangedColor;
    // Without key caps there is nothing to paint, but the colour itself is still stored.
    const bool painting = customColour && m_keyCaps.caps;
    bool kept = true;
    {
        // The inner block ends this change before the failure path below, where loadLightSettings
        // opens another one on the same file.
        devicelib::StoreChange change(m_profileXmlPath.constData());
        // Only an existing record is modified; adding one is the work of storeLightMode when the
        // effect is chosen.
        if (CQuorinXML_IsProFileAlreadyHaveLightInfo(m_profileXmlPath.constData(), profile.constData(),
                                                     m_lightInfo.lightType, m_lightInfo.lightMode))
            change.take(CQuorinXML_ModifyProFileLightInfoItem(m_profileXmlPath.constData(),
                                                              profile.constData(), m_lightInfo.lightType,
                                                              m_lightInfo.lightMode, m_lightInfo));
        if (painting) change.take(paintCustomLight(topColor(m_lightInfo)));
        kept = change.land();
    }
    if (!kept) {
        // Not kept: the controls and the caps go back to what the file holds, which the keyboard
        // still shows.
        emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Operate failed"));
        // m_lightInfo already carries the refused value, so the record is read from the file again
        // and the controls are set from that.
        loadLightSettings(m_lightInfo.lightType);
        if (painting) showStoredCustomLightCells();
        return;
    }
    // Comes after the write has landed, so a listener that reads the profile finds the new values
    // there.
    emit sigLightConfigHaveChanged(lightConfigChangedFrom, m_lightInfo);
    if (m_lightInfo.lightType == kKeyboardTarget)
        sendKeyboardLightReport(m_lightInfo);
    else if (m_lightInfo.lightType == kSideTarget)
        sendSideLightReport(m_lightInfo);
    // The rest concerns custom lights only; for other changes the effect report above is enough.
    if (!customColour) return;
    // The painted keys are stored with the colour: the light engine and the slot in use get them.
    emit sigLightConfigHaveChanged_Custom(0, m_lightInfo);
    sendUsingCustomLight();
}

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int pos)
{
    // Reverses the minus 1 of loadLightSettings: position 0 is stored as 1.
    m_lightInfo.brightness = pos + 1;
    commitLightSettings(kChangedBrightness);
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int pos)
{
    m_lightInfo.speed = pos + 1;
    commitLightSettings(kChangedSpeed);
}

void DLightsConfigPage::onCurIndexChanged_LedDirection(int id)
{
    checkOnly(m_directionGroup, id);
    // The button id is stored unchanged, so renumbering the buttons in the constructor would
    // change the meaning of directions in existing profiles.
    m_lightInfo.direction = id;
    commitLightSettings(kChangedDirection);
}

// Connected by its name when setupUi runs, so the slot and the check box must be renamed together.
// The record holds 1 or 0, and only 1 shows as checked when it is loaded.
void DLightsConfigPage::on_checkBox_FullColorMode_clicked()
{
    m_lightInfo.fullColor = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    commitLightSettings(kChangedFullColor);
}

// ---- colours ---------------------------------------------------------------------------------

void DLightsConfigPage::writeEdits(const QColor& color, bool blockSignals)
{
    QLineEdit* edits[3] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    const int values[3] = {color.red(), color.green(), color.blue()};
    for (int i = 0; i < 3; ++i) {
        const QString text = QString::number(values[i]);
        if (edits[i]->text() == text) continue;  // the edit being typed in keeps its cursor
        // With false the edits do raise textChanged, but onTypedValue ignores those without the
        // focus. Putting the earlier state back, and not simply unblocking, preserves a block set
        // by somebody else.
        const bool wasBlocked = edits[i]->blockSignals(blockSignals);
        edits[i]->setText(text);
        edits[i]->blockSignals(wasBlocked);
    }
}

void DLightsConfigPage::paintSwatch(const QColor& color)
{
    themeStyle::setSheet(
        ui->label_ColorShow,
        QString("QLabel{background-color: rgb(%1); border-radius: 4px;}").arg(rgbText(color)));
}

void DLightsConfigPage::paintColorButton(QAbstractButton* button, const QColor& color)
{
    // The theme gives two border colours, set in applyThemeStyle: one for the button at rest, the
    // other for hover, press and check.
    themeStyle::setSheet(button, QString("QPushButton{background-color: rgb(%1); border: 2px solid rgb(%2); "
                                         "border-radius: 7px;}"
                                         "QPushButton:hover{border: 2px solid rgb(%3);}"
                                         "QPushButton:pressed{border: 2px solid rgb(%3);}"
                                         "QPushButton::checked{border: 2px solid rgb(%3);}"
                                         "QPushButton::unchecked{border: 2px solid rgb(%2);}")
                                     .arg(rgbText(color), m_buttonBorderColor, m_buttonCheckedColor));
}

void DLightsConfigPage::paintCheckedColorButton(const QColor& color)
{
    paintColorButton(
        m_colorTargetGroup->checkedId() == 1 ? ui->pushButton_BottomColor : ui->pushButton_TopColor, color);
}

// Writes the colour into the half being edited and leaves the other half alone: with the bottom
// button checked, (10, 20, 30) goes to places 3 to 5. m_lightInfo is not touched until a colour
// commit.
void DLightsConfigPage::putPending(const QColor& color)
{
    const int base = m_colorTargetGroup->checkedId() == 1 ? 3 : 0;
    m_pendingColors[base] = color.red();
    m_pendingColors[base + 1] = color.green();
    m_pendingColors[base + 2] = color.blue();
}

// Takes a colour from the colour area for display and keeps it pending; storing it waits for
// onSVColorAreaMouseIsPress.
void DLightsConfigPage::onGetRGB(int r, int g, int b)
{
    m_currentColor = QColor(r, g, b);
    writeEdits(m_currentColor, false);
    paintSwatch(m_currentColor);
    paintCheckedColorButton(m_currentColor);
    putPending(m_currentColor);
}

void DLightsConfigPage::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate);
    // At 0 there is no darkening to apply, and the colour already shown stays.
    if (valueRotate == 0) return;
    // Turns a percentage of darkening into an HSV value: 0 would be 255, 50 gives 127 after the
    // fraction is cut, and 100 gives 0.
    const int v = static_cast<int>((100 - valueRotate) * 2.55);
    // Hue and saturation come from m_currentColor, which is left unchanged, so turning the ring
    // back and forth does not add up. A grey has hue -1, which fromHsv accepts.
    const QColor darker =
        QColor::fromHsv(m_currentColor.hsvHue(), m_currentColor.hsvSaturation(), qBound(0, v, 255));
    writeEdits(darker, false);
    paintSwatch(darker);
    paintCheckedColorButton(darker);
    putPending(darker);
}

// The same call serves press and release because the flag is set first: on press the commit
// returns at once, and on release it stores the last pending colour a single time.
void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isPress)
{
    m_colorAreaPressed = isPress;
    commitLightSettings(kChangedColor);
}

// The common end of preset clicks and typed values: unlike a pick in the colour area, the colour
// is complete, so it is shown and committed in one go.
void DLightsConfigPage::onColorItemSelcSignal(QColor color)
{
    // While the colour area is held it decides the colour. This also stops text changes caused by
    // a drag, in an edit that has the focus, from coming back as typed input.
    if (m_colorAreaPressed) return;
    m_currentColor = QColor(color.red(), color.green(), color.blue());
    writeEdits(m_currentColor, false);
    paintSwatch(m_currentColor);
    paintCheckedColorButton(m_currentColor);
    putPending(m_currentColor);
    commitLightSettings(kChangedColor);
}

// Changes only which colour is being edited; nothing is stored. The colour comes from the record,
// and signals stay blocked so that filling the edits does not count as typing.
void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int sel)
{
    m_currentColor = sel == 1 ? bottomColor(m_lightInfo) : topColor(m_lightInfo);
    writeEdits(m_currentColor, true);
    paintSwatch(m_currentColor);
    m_colorArea->resetRingValue();
}

void DLightsConfigPage::onTypedValue(int channel, const QString& text)
{
    QLineEdit* edits[3] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    // Text set by the program also arrives here; only the edit with the focus is being typed in,
    // so the others are ignored.
    if (!edits[channel]->hasFocus()) return;
    const int v = typedValue(text);
    if (v > 255) {
        // This setText raises textChanged again, so the method runs a second time with the number
        // put back, and that inner call does the commit.
        edits[channel]->setText(QString::number(m_lastAcceptedEditValue));
        return;
    }
    m_lastAcceptedEditValue = v;
    int rgb[3];
    // The other two channels are read from their edits and held to 0 to 255: typing 128 in G while
    // R shows 255 and B shows 0 gives (255, 128, 0).
    for (int i = 0; i < 3; ++i) rgb[i] = i == channel ? v : qBound(0, typedValue(edits[i]->text()), 255);
    // A typed colour is taken as it stands: the ring no longer darkens it.
    m_colorArea->resetRingValue();
    onColorItemSelcSignal(QColor(rgb[0], rgb[1], rgb[2]));
}

// This slot and the two after it only add the channel number, which is the place of the edit in
// onTypedValue's array.
void DLightsConfigPage::on_lineEdit_R_textChanged(const QString& text)
{
    onTypedValue(0, text);
}

void DLightsConfigPage::on_lineEdit_G_textChanged(const QString& text)
{
    onTypedValue(1, text);
}

void DLightsConfigPage::on_lineEdit_B_textChanged(const QString& text)
{
    onTypedValue(2, text);
}

void DLightsConfigPage::stylePresetLabels()
{
    for (int i = 0; i < m_presetLabels.size(); ++i) {
        // A label the form does not have keeps its place as null, so i still points at the right
        // colour.
        if (!m_presetLabels[i]) continue;
        themeStyle::setSheet(m_presetLabels[i],
                             QString("QLabel{background-color: rgb(%1); border-radius: 7px;}"
                                     "QLabel:hover{border: 2px solid rgb(%2);}")
                                 .arg(m_presetColors.value(i), m_buttonCheckedColor));
    }
}

// ---- keyboard and side panel -------------------------------------------------------------------

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    const QByteArray profile = profileText();
    // Shows the other panel with the mode the profile holds for it. Neither branch announces an
    // effect or sends a report, which is why switchLightTarget emits its own signal afterwards.
    if (m_isKeyboardTarget) {
        // Without a side lamp the keyboard panel stays, and the flag must not change.
        if (m_sideSupport.lightTypeList.isEmpty()) {
            emit sigSomeMessageTip_LightsConfigPage(tr("The device has no atmosphere lamp"));
            return;
        }
        // frame_D belongs to the keyboard's custom light, so it goes away with the keyboard panel
        // and returns below only if Custom is the stored mode.
        ui->frame_D->hide();
        setSteps(m_sideSupport);
        m_isKeyboardTarget = false;
        ui->stackedWidget->setCurrentWidget(ui->page_SideLightMode);
        m_sideLightMode = CQuorinXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath.constData(),
                                                                           profile.constData(), kSideTarget);
        loadLightSettings(kSideTarget);
        showControls(kSideTarget, m_sideLightMode);
    } else {
        setSteps(m_kbSupport);
        m_isKeyboardTarget = true;
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
        m_kbLightMode = CQuorinXML_SelectProFileMouseLightTypeUsingIndex(
            m_profileXmlPath.constData(), profile.constData(), kKeyboardTarget);
        loadLightSettings(kKeyboardTarget);
        showControls(kKeyboardTarget, m_kbLightMode);
        if (m_kbLightMode == KB_LIGHT_CUSTOM) ui->frame_D->show();
    }
}

void DLightsConfigPage::switchLightTarget(int lightType, int ledType)
{
    Q_UNUSED(ledType);
    ui->frame_D->hide();
    // Set to the opposite of the wanted target on purpose, since the click handler called next
    // toggles it: for the keyboard the flag is false here, and the handler's else branch opens the
    // keyboard panel.
    m_isKeyboardTarget = lightType != kKeyboardTarget;
    on_toolButton_LightSelectTypeChanged_clicked();
    emit sigLightConfigHaveChanged(kChangedByDevice, m_lightInfo);
}

void DLightsConfigPage::selectCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType);
    Q_UNUSED(ledType);
    m_customLightSlot = usingCustomIndex;
    ui->frame_D->show();
    // Off for this one call only, so the handler keeps the slot set above; a later click on Custom
    // starts at slot 0 again.
    m_resetSlotOnCustom = false;
    onCurIndexChanged_KB_LightMode(kCustomButton);
    m_resetSlotOnCustom = true;
    emit sigLightConfigHaveChanged(kChangedByDevice, m_lightInfo);
}

// ---- reports ---------------------------------------------------------------------------------

bool DLightsConfigPage::enqueue(const hidReportBuff& report, const char* failure)
{
    return enqueueVia(m_hidInterface, report, failure);
}

// Sends the stored effects straight from the profile, without changing the controls or
// m_lightInfo.
void DLightsConfigPage::sendProfileEffects()
{
    if (!m_hidInterface || m_profileXmlPath.isEmpty()) return;
    const QByteArray profile = profileText();
    const char* path = m_profileXmlPath.constData();
    // The loop counts up from the keyboard's number, so without a side lamp it runs once.
    const int lastTarget = m_sideSupport.lightTypeList.isEmpty() ? kKeyboardTarget : kSideTarget;
    for (int target = kKeyboardTarget; target <= lastTarget; ++target) {
        const int inUse = CQuorinXML_SelectProFileMouseLightTypeUsingIndex(path, profile.constData(), target);
        colorInfoData record{};
        // A target with no stored record is skipped and the other is still sent; no default record
        // is added here, unlike in storeLightMode.
        if (!CQuorinXML_SelectProfileColorDataInfo(path, profile.constData(), target, inUse, &record))
            continue;
        if (target == kKeyboardTarget)
            sendKeyboardLightReport(record);
        else
            sendSideLightReport(record);
    }
}

void DLightsConfigPage::sendKeyboardLightReport(colorInfoData record)
{
    // Without an interface the choice is still stored and announced; only the report is left out.
    if (!m_hidInterface) return;
    enqueue(lightReports::keyboardEffect(record, m_clock()), "USB serial port [Write Led] Failed ...");
}

void DLightsConfigPage::sendSideLightReport(colorInfoData record)
{
    if (!m_hidInterface) return;
    enqueue(lightReports::sideEffect(record, m_clock()), "USB serial port [Write Side Led] Failed ...");
}

// ---- hover tips and preset clicks -------------------------------------------------------------

void DLightsConfigPage::onInstallEventFilterOpen()
{
    for (QWidget* w : effectButtons()) w->installEventFilter(this);
    // A QLabel has no clicked signal, so presses on the preset colours are caught through the
    // filter.
    for (QLabel* l : qAsConst(m_presetLabels))
        if (l) l->installEventFilter(this);
    ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
}

QList<QWidget*> DLightsConfigPage::effectButtons() const
{
    QList<QWidget*> all;
    for (QAbstractButton* b : m_kbGroup->buttons()) all << b;
    for (QAbstractButton* b : m_sideGroup->buttons()) all << b;
    return all;
}

// The point handed to placeBeside is in screen coordinates: for a button 60 pixels wide it is the
// button's own (29, -4), mapped to the screen.
void DLightsConfigPage::showTip(QWidget* button, const QString& text)
{
    if (!m_tipPopup) {
        // One popup serves every button; it is moved and given the new text on each Enter.
        m_tipPopup = new ArrowWidget(1, nullptr);
        m_tipPopup->setSize(230, 70);
        m_tipPopup->setStartPos(30);
        m_tipText = new DToolTipExplain(nullptr);
        m_tipPopup->setCenterWidget(m_tipText);
    }
    m_tipText->setText(text);
    // At the button's bottom centre minus (38, button height + 74): the bubble ends 4 pixels above the
    // button, its tip (30 + 7 from the left edge) a pixel left of the button's centre.
    m_tipPopup->placeBeside(button, button->mapToGlobal(QPoint(button->width() / 2 - 1, -4)));
    m_tipPopup->show();
}

bool DLightsConfigPage::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // QButtonGroup returns -1 for a button that is not in the group, so at most one of the two ids
    // is 0 or above.
    const int kbId = button ? m_kbGroup->id(button) : -1;
    const int sideId = button ? m_sideGroup->id(button) : -1;
    const bool isSwitch = watched == ui->toolButton_LightSelectTypeChanged;
    if (kbId >= 0 || sideId >= 0 || isSwitch) {
        if (event->type() == QEvent::Enter) {
            const QString text = isSwitch    ? tr("Keyboard/Ambient")
                                 : kbId >= 0 ? tr(keyboardButtonName(kbId))
                                             : tr(sideButtonName(sideId));
            showTip(static_cast<QWidget*>(watched), text);
        } else if (event->type() == QEvent::Leave && m_tipPopup) {
            m_tipPopup->hide();
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The label's place in the list is also the place of its colour, and anything that is not
        // a preset label is left alone.
        const int preset = m_presetLabels.indexOf(qobject_cast<QLabel*>(watched));
        if (preset >= 0) {
            const QStringList parts = m_presetColors.value(preset).split(QLatin1Char(','));
            if (parts.size() == 3) {
                // As with a typed colour, the preset is taken as it stands, without the ring's
                // darkening.
                m_colorArea->resetRingValue();
                onColorItemSelcSignal(QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
            }
        }
    }
    // The event is passed on after the tip is handled, so the button still gets its own hover and
    // click behaviour.
    return QWidget::eventFilter(watched, event);
}

// ---- language and theme -----------------------------------------------------------------------

QString DLightsConfigPage::modeNameShown() const
{
    return m_isKeyboardTarget ? tr(effectName(kKeyboardTarget, m_kbLightMode))
                              : tr(effectName(kSideTarget, m_sideLightMode));
}

void DLightsConfigPage::retranslatePage()
{
    // Has to come first: it writes the form's own texts again, which would overwrite those set
    // below.
    ui->retranslateUi(this);
    ui->label->setText(tr("Type:"));
    ui->label_24->setText(tr("Brightness:"));
    ui->label_25->setText(tr("Speed:"));
    ui->label_26->setText(tr("Direction:"));
    ui->label_2->setText(tr("Full color"));
    ui->label_3->setText(tr("Top color"));
    ui->label_4->setText(tr("Bottom color"));
    ui->label_23->setText(tr("Custom light"));
    ui->label_LightMode->setText(modeNameShown());
    // The form writes placeholder values into the edits; show the colour being edited again.
    writeEdits(m_currentColor, true);
}

void DLightsConfigPage::applyThemeStyle()
{
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    // These two members are set before the calls further down, because stylePresetLabels takes its
    // hover border from m_buttonCheckedColor.
    m_buttonBorderColor = t.DeviceBorderColor;
    m_buttonCheckedColor = t.TextCheckedColor;
    themeStyle::setSheet(
        ui->frame_3,
        QString("QFrame#frame_3{border: 3px solid rgb(%1); border-radius: 8px;}").arg(t.DeviceBorderColor));

    QFont big = DDataManager::instance()->getFont(1);
    big.setPointSize(12);
    QFont small = DDataManager::instance()->getFont(1);
    small.setPointSize(8);
    const QString textStyle = QString("color: rgb(%1);").arg(t.TextDefaultColor);
    for (QLabel* l : {ui->label, ui->label_24, ui->label_25, ui->label_26, ui->label_23}) {
        themeStyle::setSheet(l, textStyle);
        l->setFont(big);
    }
    for (QLabel* l : {ui->label_2, ui->label_3, ui->label_4, ui->label_R, ui->label_G, ui->label_B}) {
        themeStyle::setSheet(l, textStyle);
        l->setFont(small);
    }
    themeStyle::setSheet(ui->label_LightMode,
                         QString("QLabel{color: rgb(%1); border: 3px solid rgb(%2); border-radius: 8px;}")
                             .arg(t.TextCheckedColor, t.DeviceBorderColor));
    ui->label_LightMode->setFont(big);
    stylePresetLabels();
    for (QLineEdit* e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        themeStyle::setSheet(
            e, QString("QLineEdit{color: rgb(%1); font: bold 8pt \"%2\"; background-color: rgb(%3); "
                       "border: 1px solid rgb(%4); border-radius: 4px;}"
                       "QLineEdit:hover{border: 1px solid rgb(%5);}")
                   .arg(t.TextDefaultColor, t.TextFont, t.DeviceRightBgColor, t.DeviceBorderColor,
                        t.TextCheckedColor));
    // The form's fonts name no family: the theme's takes its place.
    QString pageSheet = m_formPageStyle;
    // The search text must match the form's sheet to the letter. The family is added in quotes
    // before the semicolon, so size and weight stay as the form has them.
    pageSheet.replace(QLatin1String("font: 75 12pt;"), QString("font: 75 12pt \"%1\";").arg(t.TextFont));
    pageSheet.replace(QLatin1String("font: 75 8pt;"), QString("font: 75 8pt \"%1\";").arg(t.TextFont));
    themeStyle::setSheet(ui->frame_Bg02, pageSheet);
    for (DCustomLightListItem* row : qAsConst(m_customItems)) row->applyThemeStyle();
    themeStyle::setSheet(
        ui->scrollAreaWidgetContents_3,
        QString("QWidget#scrollAreaWidgetContents_3{background-color: rgb(%1);}").arg(t.DeviceRightBgColor));
    // Only prepared here; onScrollSheetSet puts it on the widget after the short delay below.
    m_scrollStyleSheet =
        QString(
            "QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}"
            "QScrollBar::handle:vertical{background: rgb(%1); min-height: 20px; border-radius: 2px;}"
            "QScrollBar::handle:vertical:hover{background: rgb(%2);}"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%3); "
            "border-radius: 3px;}")
            .arg(t.AllScrollBarColorDef, t.AllScrollBarColorHover, t.AllScrollBgColor);
    QTimer::singleShot(200, this, &DLightsConfigPage::onScrollSheetSet);
    // The sliders get their colours through calls and not through a style sheet, so the three set
    // in the constructor are renewed for the new theme.
    for (sliderCustomWidget* s : {m_brightnessSlider, m_speedSlider}) {
        s->setHandleColor(themeRgb(t.DeviceSliderEllipseColor));
        s->setLineColor(themeRgb(t.DeviceSliderHorizontalVerticalColor));
        s->setTickColor(themeRgb(t.DeviceSliderHorizontalVerticalColor));
    }
}

// Reads the member when the timer fires, so after two quick theme changes both calls apply the
// latest sheet.
void DLightsConfigPage::onScrollSheetSet()
{
    themeStyle::setSheet(ui->widget_4, m_scrollStyleSheet);
}
