/*
 * Runs the trigger tab, where the user sets a key's press and release points, its quick-trigger
 * strokes and the rate of return. The page keeps three press/release points (centre, left, right)
 * and three matching quick-trigger values in members, while the gauge, sliders and labels show
 * them. Gauge drags, slider releases and keyboard answers write those members, and Apply picks the
 * centre value or the left/right pair and emits them with a mode number. loadCurrentSettings has
 * to build the gauge's ticks before handles can be placed, and it puts the page on its defaults
 * until a keyboard answer replaces them. Theme colours and translated texts can be applied again
 * at any time without touching the stored values.
 */
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"
#include "ui/logging.h"

#include <QDebug>
#include <QEvent>
#include <QLayout>
#include <QTimer>

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/trigger/DKeyCalibrationExplainDia.h"
#include "ui/mainwidget/devicePage/trigger/DSensitivityShowWidget.h"
#include "ui_DTriggerSettingPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/MySlider.h"
#include "widgets/sliderCustomWidget.h"
#include "widgets/themeStyle.h"

namespace {

// In tenths of a millimetre, like the gauge's ticks, so a reset shows 0.1 mm.
constexpr int kQuickTriggerReset = 1;  // sliders, labels and stored values after every toggle
// The lower bound is 1 and not 0, so a quick-trigger stroke is at least 0.1 mm; the upper bound of
// 20 is 2 mm. Keyboard answers are clamped to the same two numbers.
constexpr int kQuickTriggerMin = 1;    // the quick-trigger sliders' range
constexpr int kQuickTriggerMax = 20;
constexpr int kGaugeBarWidth = 38;
// The default handles stand at half = (range + 1) / 2 and at half - 1. A range of 3 gives 2 and 1,
// both ticks; a range of 2 gives 1 and 0, and 0 lies before the first tick.
constexpr int kMinTravelRange = 3;  // below this the middle of the travel is no tick

// A theme colour text "r,g,b[,a]" as an opaque colour.
QColor opaqueColour(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // A missing or unreadable part counts as 0 and the rest is clamped to 0..255, so "300,20"
    // becomes (255, 20, 0). A fourth part, the alpha, is not read.
    auto part = [&](int i) { return i < parts.size() ? qBound(0, parts.at(i).trimmed().toInt(), 255) : 0; };
    return QColor(part(0), part(1), part(2));
}

// A theme colour text as a style-sheet colour (rgba() only when it carries an alpha).
QString css(const QString& text)
{
    // Three commas mean four parts: "0,0,0,0" becomes rgba(0,0,0,0), while "26,27,49" has two
    // commas and becomes rgb(26,27,49).
    return QString(text.count(QLatin1Char(',')) == 3 ? "rgba(%1)" : "rgb(%1)").arg(text);
}

// A stepped slider of 200 x 35 pixels with steps + 1 positions, on position 0.
sliderCustomWidget* makeStepper(QWidget* parent, int steps)
{
    auto* stepper = new sliderCustomWidget(parent);
    stepper->setWidgetSize(200, 35);
    stepper->setMargin(6);
    stepper->setStepCount(steps);
    stepper->setCurrentPosition(0);
    return stepper;
}

// Doubles per position: 0, 1, 2, 3 give 1, 2, 4, 8. The clamp keeps the shift in range for any
// input, and within 0..3 this is the inverse of positionForRate.
int rateForPosition(int position)
{
    return 1 << qBound(0, position, 3);
}

// Stepper position of a rate of return (1, 2, 4, 8); -1 for any other value.
int positionForRate(int rate)
{
    switch (rate) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        default:
            // The -1 equals no stepper position, so after an unlisted rate was loaded the first
            // position the user picks counts as a change and is sent.
            return -1;
    }
}

}  // namespace

DTriggerSettingPage::DTriggerSettingPage(QWidget* parent) : QWidget(parent), ui(new Ui::DTriggerSettingPage)
{
    // Has to come first, since it fills the ui pointers used below. It also links the
    // on_<object>_clicked slots by object name, which is why they have no connect call here;
    // renaming a widget in the form would cut its slot off.
    ui->setupUi(this);

    m_gauge = new DSensitivityShowWidget(ui->widget_SensitivityShow);
    ui->verticalLayout_4->addWidget(m_gauge);
    connect(m_gauge, &DSensitivityShowWidget::sigCurrentStrengthNumBack, this,
            &DTriggerSettingPage::onCurrentStrengthNumBack);

    // Seven steps give the positions 0 to 7, and the position itself is the anti-shake value.
    m_antiShakeSlider = makeStepper(ui->frame_SliderNum, 7);
    connect(m_antiShakeSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_Speed);
    // Three steps give the positions 0 to 3, which rateForPosition turns into the rates 1, 2, 4
    // and 8.
    m_rateSlider = makeStepper(ui->frame_SliderRateNum, 3);
    connect(m_rateSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn);

    for (MySlider* slider : {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney,
                             ui->horizontalSlider_ReleaseJourney}) {
        // The range is set before the signals are connected, because it can already move a slider
        // (from 0 to 1, say) and that move should not reach the page's slots.
        slider->setRange(kQuickTriggerMin, kQuickTriggerMax);
        slider->setSingleStep(1);
        slider->setGrabMargins(10, 5);
    }
    // valueChanged follows every move and just rewrites the label; sliderReleased below stores the
    // value for Apply. setValue does not emit sliderReleased, so code that moves a slider has to
    // store the value itself.
    connect(ui->horizontalSlider_PressReleaseJourney, &QSlider::valueChanged, this,
            &DTriggerSettingPage::onSliderPressReleaseJourneyValue);
    connect(ui->horizontalSlider_PressJourney, &QSlider::valueChanged, this,
            &DTriggerSettingPage::onSliderPressJourneyValue);
    connect(ui->horizontalSlider_ReleaseJourney, &QSlider::valueChanged, this,
            &DTriggerSettingPage::onSliderReleaseJourneyValue);
    connect(ui->horizontalSlider_PressReleaseJourney, &QSlider::sliderReleased, this,
            &DTriggerSettingPage::onSliderPressReleaseJourneyReleased);
    connect(ui->horizontalSlider_PressJourney, &QSlider::sliderReleased, this,
            &DTriggerSettingPage::onSliderPressJourneyReleased);
    connect(ui->horizontalSlider_ReleaseJourney, &QSlider::sliderReleased, this,
            &DTriggerSettingPage::onSliderReleaseJourneyReleased);
    // Brings sliders, labels and stored values to the same start, so it needs both the range and
    // the connections made above.
    resetQuickTriggerValues();

    DDataManager* data = DDataManager::instance();
    connect(data, &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
            &DTriggerSettingPage::onBackDynamicDisplaySensitivityNum);
    connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo, this,
            &DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo);

    // Built but not offered: anti-shake, the quick-trigger question mark, reset to default, the
    // press/release icons and journey tracking.
    ui->frame_Top->hide();
    ui->toolButton_QuickTriggerExplain->hide();
    ui->pushButton_ResetSensitivity->hide();
    ui->toolButton_LeftIco->hide();
    ui->toolButton_RightIco->hide();
    ui->checkBox_IntensityTracking->hide();

    for (QToolButton* button :
         {ui->toolButton_Explain, ui->toolButton_QuickTriggerExplain, ui->toolButton_MagneticKeyExplain,
          ui->toolButton_LeftIco, ui->toolButton_RightIco})
        button->installEventFilter(this);

    // Runs after setupUi so that these texts replace the ones from the form.
    setPageTexts();
}

DTriggerSettingPage::~DTriggerSettingPage()
{
    // Having no parent, the pop-up is not deleted along with the page's child widgets. The gauge
    // and the steppers are children of form widgets and need no delete here.
    delete m_popup;  // a parentless tool window
    delete ui;
}

// ---- texts -------------------------------------------------------------------------------------

void DTriggerSettingPage::setPageTexts()
{
    ui->pushButton_TriggerApply->setText(tr("Apply"));
    ui->checkBox_IntensityTracking->setText(tr("Journey tracking"));
    ui->checkBox_SecondarySensitivity->setText(tr("Sensitivity of pressing and releasing"));
    ui->checkBox_QuickTrigger->setText(tr("Quick trigger"));
    ui->pushButton_ResetSensitivity->setText(tr("Reset sensitivity"));
    ui->label->setText(tr("Key anti shake"));
    ui->label_2->setText(tr("Rate return"));
    ui->checkBox_CalibrationMode->setText(tr("Key calibration mode"));
    ui->pushButton_KeyCalibration->setText(tr("Start calibration"));
    ui->label_QuickExplain->setText(
        tr("Customize and adjust your trigger stroke and reset stroke based on your "
           "intention to press or release the button."));
    ui->label_SecondExplain->setText(
        tr("You can separately set the stroke values for quick trigger pressing "
           "(triggering) and releasing (resetting)."));
    //: A stroke and what it does, e.g. "Press(Trigger)"; the brackets of the language's script.
    const QString stroke = tr("%1(%2)");
    // Both parts are filled in by one arg call, so a percent sign in a translated word is not
    // taken for a placeholder. The English result is "Press(Trigger)".
    const QString press = stroke.arg(tr("Press"), tr("Trigger"));
    const QString release = stroke.arg(tr("Release"), tr("Reset"));
    ui->label_4->setText(press);
    ui->label_5->setText(release);
    // Label of the single slider that stands for both strokes: "Press(Trigger)/Release(Reset)".
    ui->label_3->setText(press + "/" + release);
}

void DTriggerSettingPage::retranslatePage()
{
    // Goes first: it writes the form's own texts over everything, and the page's texts and current
    // values are then put back on top.
    ui->retranslateUi(this);
    setPageTexts();
    // The form's set-up rewrote the value labels with its placeholders.
    ui->label_Journey3->setText(
        DSensitivityShowWidget::travelText(ui->horizontalSlider_PressReleaseJourney->value()));
    ui->label_PressJourneySecond4->setText(
        DSensitivityShowWidget::travelText(ui->horizontalSlider_PressJourney->value()));
    ui->label_ReleaseJourneySecond5->setText(
        DSensitivityShowWidget::travelText(ui->horizontalSlider_ReleaseJourney->value()));
    DDataManager* data = DDataManager::instance();
    // These two values are read from the data manager and not from the steppers, whose position is
    // not the rate itself.
    ui->label_AntiShake->setText(QString::number(data->getKeyAntiShakeNum()));
    ui->label_Rate->setText(QString::number(data->getKeyRateOfReturnNum()) + "K");
}

// ---- theme -------------------------------------------------------------------------------------

void DTriggerSettingPage::applyGaugeAndStepperColours()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    // The values are painted on the page's background: the accent, or the darker checked-text colour
    // where the accent is too light to read there; the release value red where that can be read.
    const QString page = theme.DeviceRightBgColor.section(',', 0, 2);
    // The background was cut to its first three parts, so readableOn gets "r,g,b" even if the
    // theme text carries an alpha. The four colours go in as bar, live travel, label and track.
    m_gauge->setColors(
        opaqueColour(theme.AllScrollBgColor), opaqueColour(theme.AllThemeColor),
        opaqueColour(themeStyle::readableOn(theme.AllThemeColor, theme.TextCheckedColor, page)),
        opaqueColour(theme.DeviceRightBgColor));
    m_gauge->setReleaseLabelColor(
        opaqueColour(themeStyle::readableOn("255,49,53", theme.TextDefaultColor, page)));
    for (sliderCustomWidget* stepper : {m_antiShakeSlider, m_rateSlider}) {
        stepper->setHandleColor(opaqueColour(theme.DeviceSliderEllipseColor));
        stepper->setLineColor(opaqueColour(theme.DeviceSliderHorizontalVerticalColor));
        stepper->setTickColor(opaqueColour(theme.DeviceSliderHorizontalVerticalColor));
    }
}

// Can be called again after a theme change: every sheet is rebuilt from the current theme and
// replaces the one before. No setting or stored value is changed.
void DTriggerSettingPage::applyThemeStyle()
{
    DDataManager* data = DDataManager::instance();
    const themeColorInfo theme = data->getThemeColorInfo();
    QFont font = data->getFont(1);

    applyGaugeAndStepperColours();

    themeStyle::setSheet(ui->frame_004,
                         QString("QFrame#frame_AAA { border: 3px solid %1; border-radius:8px; }")
                             .arg(css(theme.DeviceBorderColor)));

    const QString labelSheet = QString(" QLabel{ color: %1; }").arg(css(theme.TextDefaultColor));
    // One local font serves two groups: 10 points for the labels here, raised to 11 for the
    // buttons further down, so the order of the two loops matters.
    font.setPointSize(10);
    for (QLabel* label :
         {ui->label, ui->label_2, ui->label_3, ui->label_4, ui->label_5, ui->label_QuickExplain,
          ui->label_SecondExplain, ui->label_AntiShake, ui->label_Rate, ui->label_Journey3,
          ui->label_PressJourneySecond4, ui->label_ReleaseJourneySecond5}) {
        // The label sheet names a colour but no font. A font in a style sheet would win over the
        // setFont call that follows.
        themeStyle::setSheet(label, labelSheet);
        label->setFont(font);
    }

    // The indicator rules are appended after the placeholders are filled in, so a percent sign in
    // them stays as it is. The sheet is set on the two frames and reaches the check boxes inside
    // them by inheritance.
    const QString checkSheet =
        QString(
            "QCheckBox{ color: %1; font: 75 10pt \"%3\"; }"
            "QCheckBox:checked{ color: %2; }")
            .arg(css(theme.TextDefaultColor), css(theme.TextCheckedColor), theme.TextFont) +
        themeStyle::checkBoxIndicators(theme);
    themeStyle::setSheet(ui->frame_Bottom, checkSheet);
    themeStyle::setSheet(ui->frame_4, checkSheet);

    const QString buttonSheet = themeStyle::outlinedButton(theme);
    font.setPointSize(11);
    for (QPushButton* button :
         {ui->pushButton_TriggerApply, ui->pushButton_ResetSensitivity, ui->pushButton_KeyCalibration}) {
        themeStyle::setSheet(button, buttonSheet);
        button->setFont(font);
    }

    // The negative margin lets the handle stand out of the groove: 6 pixels of groove plus 5 above
    // and 5 below make the handle's 16. Change one of these numbers and the others have to follow.
    const QString sliderSheet =
        QString(
            "QSlider::groove:horizontal{ height: 6px; border-radius: 3px; background: %1; }"
            "QSlider::sub-page:horizontal{ height: 6px; border-radius: 3px; background: rgb(165,165,175); }"
            "QSlider::handle:horizontal{ width: 16px; height: 16px; margin: -5px 0px; "
            "border-image: url(:/images/DKS/slider.png); }")
            .arg(css(theme.DeviceBorderColor));
    for (QSlider* slider : {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney,
                            ui->horizontalSlider_ReleaseJourney})
        themeStyle::setSheet(slider, sliderSheet);

    // The page's background shows through the scrolled area. Qt reads an alpha of 1 as a fraction
    // (opaque black), so the clear colour carries alpha 0.
    const QString clear = QStringLiteral("0,0,0,0");
    themeStyle::setSheet(ui->scrollArea,
                         QString("QScrollArea#scrollArea{ background-color: rgba(%1); }").arg(clear));
    themeStyle::setSheet(
        ui->scrollAreaWidgetContents,
        QString("QWidget#scrollAreaWidgetContents{\tbackground-color: rgba(%1); }").arg(clear));

    // Kept in a member because it is applied later, from a timer. Two theme changes in quick
    // succession both end up setting the newest sheet.
    m_scrollSheet = QString(
                        "QScrollBar:vertical{ background: transparent; width: 4px; }"
                        "QScrollBar::handle:vertical{ background: %1; min-height: 20px; border-radius: 2px; }"
                        "QScrollBar::handle:vertical:hover{ background: %2; }"
                        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{ height: 0px; }"
                        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background: %3; "
                        "border-radius: 3px; }")
                        .arg(css(theme.AllScrollBarColorDef), css(theme.AllScrollBarColorHover),
                             css(theme.AllScrollBgColor));
    // With this page as the context object the call is dropped if the page is destroyed within the
    // 200 ms.
    QTimer::singleShot(200, this, &DTriggerSettingPage::onScrollSheetSet);
}

void DTriggerSettingPage::onScrollSheetSet()
{
    themeStyle::setSheet(ui->frame_3, m_scrollSheet);
}

// ---- loading -----------------------------------------------------------------------------------

bool DTriggerSettingPage::placeHandles(int centre, int left, int right)
{
    // With too short a range nothing changes and the caller gets false. Otherwise gauge and
    // members are set together, so Apply has the right points without waiting for the gauge's
    // report. The members take the numbers unclamped, so callers must pass ticks from 1 to the
    // range.
    if (DDataManager::instance()->getSensitivityNum() < kMinTravelRange) return false;
    m_gauge->setCenterIndex(centre);
    m_gauge->setLeftIndex(left);
    m_gauge->setRightIndex(right);
    m_StrengthNum_C = centre;
    m_StrengthNum_L = left;
    m_StrengthNum_R = right;
    return true;
}

// Puts the page into its default state: one handle in the middle, quick trigger off, steppers on
// the stored values. A key's own settings arrive later through
// onQueryDynamicDisplaySensitivityNum_BackInfo.
void DTriggerSettingPage::loadCurrentSettings()
{
    DDataManager* data = DDataManager::instance();
    const int range = data->getSensitivityNum();
    // One bar more than the range, since travel 0 has a bar too. A range of 40 gives 41 bars and
    // the ticks 1 to 40.
    const int n = range + 1;
    // With too short a range (also before the keyboard reported one) the gauge stays empty.
    // The key background has a fixed size: its layout gives the gauge area its size even before the
    // tab has been shown.
    ui->verticalLayout_3->activate();
    // Activating the layouts works out pending geometry at once, so the width and height read next
    // are current.
    ui->horizontalLayout_4->activate();
    m_gauge->setAreaSize(ui->widget_SensitivityShow->width(), ui->widget_SensitivityShow->height());
    // Must follow setAreaSize, because the ticks are computed from that size. A count of 1 leaves
    // no tick at all, and the gauge then ignores handle positions.
    m_gauge->setBarCount(range < kMinTravelRange ? 1 : n);
    m_gauge->setBarWidth(kGaugeBarWidth);
    m_gauge->setQuickTriggerMode(false);

    const int antiShake = data->getKeyAntiShakeNum();
    const int rate = data->getKeyRateOfReturnNum();
    // Stored before the stepper is moved, so that a report of this same position is dropped as no
    // change and not sent back as a new setting.
    m_antiShakePosition = antiShake;
    m_antiShakeSlider->setCurrentPosition(antiShake);
    m_ratePosition = positionForRate(rate);
    // An unknown rate (-1) is shown on position 0, while m_ratePosition keeps the -1.
    m_rateSlider->setCurrentPosition(qMax(0, m_ratePosition));
    ui->label_AntiShake->setText(QString::number(antiShake));
    ui->label_Rate->setText(QString::number(rate) + "K");

    // For a range of 40, n is 41 and half is 20: centre and release go to tick 20, press to tick
    // 19.
    const int half = n / 2;
    ui->checkBox_IntensityTracking->setChecked(true);
    // setChecked does not run the clicked slot, so the gauge mode, the visible section and the
    // stacked page are set by hand below.
    ui->checkBox_SecondarySensitivity->setChecked(false);

    m_gauge->setTwoHandleMode(false);
    placeHandles(half, half - 1, half);
    m_gauge->setLiveTravelVisible(false);

    setQuickTriggerSectionVisible(false);
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    applyGaugeAndStepperColours();
    ui->checkBox_QuickTrigger->setChecked(false);
}

void DTriggerSettingPage::clearLiveTravel()
{
    m_gauge->setLiveTravel(0);
}

int DTriggerSettingPage::liveTravel() const
{
    return m_gauge->liveTravel();
}

void DTriggerSettingPage::leaveCalibrationMode()
{
    // Goes straight to the data manager; sigCalibrationMode is not emitted on this path, unlike
    // when the user clicks the box.
    DDataManager::instance()->setCalibrationMode(false);
    ui->checkBox_CalibrationMode->setChecked(false);  // setChecked does not emit clicked()
}

// Shows or hides the controls that belong to quick trigger. While they are hidden the user cannot
// reach the separate press/release box, so from there two-handle mode can be chosen only with
// quick trigger on.
void DTriggerSettingPage::setQuickTriggerSectionVisible(bool visible)
{
    ui->checkBox_SecondarySensitivity->setVisible(visible);
    ui->frame_SecondExplain->setVisible(visible);
    ui->stackedWidget->setVisible(visible);
}

void DTriggerSettingPage::resetQuickTriggerValues()
{
    // Moving a slider rewrites its label; set the labels again in case a slider already stood there.
    ui->horizontalSlider_PressReleaseJourney->setValue(kQuickTriggerReset);
    ui->horizontalSlider_PressJourney->setValue(kQuickTriggerReset);
    ui->horizontalSlider_ReleaseJourney->setValue(kQuickTriggerReset);
    const QString text = DSensitivityShowWidget::travelText(kQuickTriggerReset);
    ui->label_Journey3->setText(text);
    ui->label_PressJourneySecond4->setText(text);
    ui->label_ReleaseJourneySecond5->setText(text);
    // Stored explicitly because setValue does not emit sliderReleased, the signal that normally
    // stores these values.
    m_QuickTrigger_StrengthNum_C = kQuickTriggerReset;
    m_QuickTrigger_StrengthNum_L = kQuickTriggerReset;
    m_QuickTrigger_StrengthNum_R = kQuickTriggerReset;
}

// ---- user actions ------------------------------------------------------------------------------

void DTriggerSettingPage::on_pushButton_TriggerApply_clicked()
{
    // With so short a range the gauge has no ticks and the points mean nothing, so nothing is
    // sent.
    if (DDataManager::instance()->getSensitivityNum() < kMinTravelRange) return;
    const bool secondary = ui->checkBox_SecondarySensitivity->isChecked();
    const bool quick = ui->checkBox_QuickTrigger->isChecked();
    // Gives 0 for one point, 1 for separate points, 12 for quick trigger and 13 for quick trigger
    // with separate points. Keyboard answers use the same numbers as their type, so both places
    // have to change together.
    const int mode = (quick ? 12 : 0) + (secondary ? 1 : 0);
    if (secondary)
        emit sigMagnetsKeysApplyConfig(mode, m_StrengthNum_L, m_StrengthNum_R, m_QuickTrigger_StrengthNum_L,
                                       m_QuickTrigger_StrengthNum_R);
    else
        emit sigMagnetsKeysApplyConfig(mode, m_StrengthNum_C, m_StrengthNum_C, m_QuickTrigger_StrengthNum_C,
                                       m_QuickTrigger_StrengthNum_C);
}

// Switching quick trigger either way discards the current points and strokes and starts from
// defaults in one-handle mode. With a range of 40, switching on puts press on 20 and release on
// 19; switching off puts press on 19 and release on 20.
void DTriggerSettingPage::on_checkBox_QuickTrigger_clicked()
{
    const int half = (DDataManager::instance()->getSensitivityNum() + 1) / 2;
    resetQuickTriggerValues();
    const bool quick = ui->checkBox_QuickTrigger->isChecked();
    setQuickTriggerSectionVisible(quick);
    ui->checkBox_SecondarySensitivity->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    m_gauge->setQuickTriggerMode(quick);
    m_gauge->setTwoHandleMode(false);
    // With quick trigger the press point starts one tick deeper than the release point.
    if (quick)
        placeHandles(half, half, half - 1);
    else
        placeHandles(half, half - 1, half);
    m_gauge->update();
}

// Resets the strokes but leaves the press and release points alone. Centre and left/right are
// stored separately, so going back to one handle finds the earlier centre point again.
void DTriggerSettingPage::on_checkBox_SecondarySensitivity_clicked()
{
    const bool secondary = ui->checkBox_SecondarySensitivity->isChecked();
    resetQuickTriggerValues();
    m_gauge->setTwoHandleMode(secondary);
    ui->stackedWidget->setCurrentWidget(secondary ? ui->page_SecondOpen : ui->page_SecondClose);
}

void DTriggerSettingPage::on_checkBox_CalibrationMode_clicked()
{
    emit sigCalibrationMode(ui->checkBox_CalibrationMode->isChecked() ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_clicked()
{
    emit sigKeyCalibrationStartRuning();
}

void DTriggerSettingPage::on_pushButton_ResetSensitivity_clicked()
{
    emit sigMagnetsKeyboardDefaultSensitivity();
}

void DTriggerSettingPage::on_checkBox_IntensityTracking_clicked() {}

// ---- keyboard answers and gauge reports --------------------------------------------------------

void DTriggerSettingPage::onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    Q_UNUSED(indexX);
    Q_UNUSED(indexY);
    // The key's position is ignored: whichever key the report is for, its travel goes to the
    // gauge, which clamps it to its bars.
    m_gauge->setLiveTravel(sensitivityNum);
}

void DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                       int QuickTriggerPressNum,
                                                                       int QuickTriggerReleaseNum)
{
    // Quick-trigger values come from the keyboard unchecked: kept within the sliders' range, so
    // that Apply sends what the sliders show.
    QuickTriggerPressNum = qBound(kQuickTriggerMin, QuickTriggerPressNum, kQuickTriggerMax);
    QuickTriggerReleaseNum = qBound(kQuickTriggerMin, QuickTriggerReleaseNum, kQuickTriggerMax);
    // Types 1 and 13 carry separate points. Any type other than 1, 12 and 13 is handled like 0:
    // one handle, quick trigger off.
    const bool twoHandle = type == 1 || type == 13;
    m_gauge->setTwoHandleMode(twoHandle);
    ui->checkBox_SecondarySensitivity->setChecked(twoHandle);
    ui->stackedWidget->setCurrentWidget(twoHandle ? ui->page_SecondOpen : ui->page_SecondClose);

    if (type == 12 || type == 13) {
        setQuickTriggerSectionVisible(true);
        ui->checkBox_QuickTrigger->setChecked(true);
        m_gauge->setQuickTriggerMode(true);
        // With one slider for both strokes the press value stands for both and the release value
        // is dropped, just as Apply sends one value twice in this mode.
        if (type == 12) {
            ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
            ui->horizontalSlider_PressReleaseJourney->setValue(QuickTriggerPressNum);
            // Set as well as the slider, since setValue emits nothing when the slider already
            // stands on that value and the label would keep its old text.
            ui->label_Journey3->setText(DSensitivityShowWidget::travelText(QuickTriggerPressNum));
            m_QuickTrigger_StrengthNum_C = QuickTriggerPressNum;
        } else {
            ui->stackedWidget->setCurrentWidget(ui->page_SecondOpen);
            ui->horizontalSlider_PressJourney->setValue(QuickTriggerPressNum);
            ui->horizontalSlider_ReleaseJourney->setValue(QuickTriggerReleaseNum);
            ui->label_PressJourneySecond4->setText(DSensitivityShowWidget::travelText(QuickTriggerPressNum));
            ui->label_ReleaseJourneySecond5->setText(
                DSensitivityShowWidget::travelText(QuickTriggerReleaseNum));
            // Both values were clamped above, so the stored numbers equal the slider positions.
            m_QuickTrigger_StrengthNum_L = QuickTriggerPressNum;
            m_QuickTrigger_StrengthNum_R = QuickTriggerReleaseNum;
        }
    } else {
        setQuickTriggerSectionVisible(false);
        ui->checkBox_QuickTrigger->setChecked(false);
        m_gauge->setQuickTriggerMode(false);
    }

    // Points come from the keyboard unchecked: keep them on the gauge's ticks.
    const int last = qMax(1, DDataManager::instance()->getSensitivityNum());
    // last is at least 1, so the bounds stay in order even with a range of 0. With a range of 40 a
    // reported 0 becomes 1 and a 55 becomes 40.
    const int press = qBound(1, pressNum, last);
    const int release = qBound(1, releaseNum, last);
    // The press point goes to both the centre and the left handle, so it is right in either mode;
    // the release point shows in two-handle mode only.
    placeHandles(press, press, release);
    m_gauge->update();
}

// Takes the gauge's report into the member that Apply reads. It writes nothing back to the gauge,
// so one report cannot set off another.
void DTriggerSettingPage::onCurrentStrengthNumBack(int whereData, int StrengthNum)
{
    switch (whereData) {
        case DSensitivityShowWidget::CENTER:
            m_StrengthNum_C = StrengthNum;
            break;
        case DSensitivityShowWidget::LEFT:
            m_StrengthNum_L = StrengthNum;
            break;
        case DSensitivityShowWidget::RIGHT:
            m_StrengthNum_R = StrengthNum;
            break;
        default:
            qCDebug(lcUi) << "------------------------ [ ERROR ] ----------------------------";
            break;
    }
}

// ---- quick-trigger sliders and steppers --------------------------------------------------------

void DTriggerSettingPage::onSliderPressReleaseJourneyValue(int Value)
{
    // Called during a drag too, so the text follows the handle: a value of 15 reads "1.5mm". The
    // stored value waits for the release of the handle.
    ui->label_Journey3->setText(DSensitivityShowWidget::travelText(Value));
}

void DTriggerSettingPage::onSliderPressJourneyValue(int Value)
{
    ui->label_PressJourneySecond4->setText(DSensitivityShowWidget::travelText(Value));
}

void DTriggerSettingPage::onSliderReleaseJourneyValue(int Value)
{
    ui->label_ReleaseJourneySecond5->setText(DSensitivityShowWidget::travelText(Value));
}

void DTriggerSettingPage::onSliderPressReleaseJourneyReleased()
{
    // Commits the end of a drag; the positions passed on the way are not stored.
    m_QuickTrigger_StrengthNum_C = ui->horizontalSlider_PressReleaseJourney->value();
    qCDebug(lcUi) << "------------------------------------------------- ABC m_QuickTrigger_StrengthNum_C:"
                  << m_QuickTrigger_StrengthNum_C;
}

void DTriggerSettingPage::onSliderPressJourneyReleased()
{
    m_QuickTrigger_StrengthNum_L = ui->horizontalSlider_PressJourney->value();
    qCDebug(lcUi) << "------------------------------------------------- ABC m_QuickTrigger_StrengthNum_L:"
                  << m_QuickTrigger_StrengthNum_L;
}

void DTriggerSettingPage::onSliderReleaseJourneyReleased()
{
    m_QuickTrigger_StrengthNum_R = ui->horizontalSlider_ReleaseJourney->value();
    qCDebug(lcUi) << "------------------------------------------------- ABC m_QuickTrigger_StrengthNum_R:"
                  << m_QuickTrigger_StrengthNum_R;
}

void DTriggerSettingPage::onBackCurrentPositionNum_Speed(int KeyAntiShakeNum)
{
    if (KeyAntiShakeNum == m_antiShakePosition) return;
    // Updated before the signal goes out, so a repeated report of this position is not sent twice.
    m_antiShakePosition = KeyAntiShakeNum;
    ui->label_AntiShake->setText(QString::number(KeyAntiShakeNum));
    emit sigKeyAntiShakeCurrentNum(KeyAntiShakeNum);
}

void DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum)
{
    // The steppers repeat the position they stand on while the pointer moves within a tick: only a
    // change of position is a new value.
    if (rateOfReturnNum == m_ratePosition) return;
    m_ratePosition = rateOfReturnNum;
    // What is shown and sent is the rate, not the position: position 2 shows "4K" and emits 4.
    const int rate = rateForPosition(rateOfReturnNum);
    ui->label_Rate->setText(QString::number(rate) + "K");
    emit sigKeyRateOfReturnCurrentNum(rate);
}

// ---- explanation pop-ups -----------------------------------------------------------------------

void DTriggerSettingPage::showPopup(QToolButton* anchor, QWidget* content, int width, int height, int gap)
{
    // One pop-up at a time: a replaced one goes away with its content.
    delete m_popup;
    // Created without a parent, so the page owns it through m_popup until the next showPopup or
    // the destructor deletes it.
    ArrowWidget* popup = new ArrowWidget(1, nullptr);
    popup->setStartPos(30);
    // The content goes in before the height check below, which asks the pop-up's layout how much
    // room the wrapped text needs.
    popup->setCenterWidget(content);
    // Taller for a text that wraps to more lines (a longer language), its bottom kept where it was.
    if (QLayout* box = popup->layout(); box && box->hasHeightForWidth())
        height = qMax(height, box->heightForWidth(width));
    // Size first, then place, because the position depends on the final height. If 215 is asked
    // for and the text needs 240, the pop-up gets 240 and grows upwards.
    popup->setSize(width, height);
    // The tip (30 + 7 from the left edge, on the bottom edge) `gap` pixels above the anchor, a pixel
    // left of its centre: at the anchor's bottom centre minus (38, anchor height + height + gap).
    popup->placeBeside(anchor, anchor->mapToGlobal(QPoint(anchor->width() / 2 - 1, -gap)));
    // Remembered so that a Leave event can hide it and the next pop-up can replace it. For an
    // anchor 20 pixels wide and a gap of 2, the tip was placed at (9, -2) in the anchor's
    // coordinates.
    m_popup = popup;
    popup->show();
}

void DTriggerSettingPage::onExplainShow()
{
    auto* content = new DKeyCalibrationExplainDia(DKeyCalibrationExplainDia::Calibration, this);
    content->setWindowOpacity(1.0);
    showPopup(ui->toolButton_Explain, content, 310, 215, 2);  // five lines of steps
}

void DTriggerSettingPage::theExplainQuickTriggerShow()
{
    auto* content = new DKeyCalibrationExplainDia(DKeyCalibrationExplainDia::QuickTrigger, this);
    content->setWindowOpacity(1.0);
    showPopup(ui->toolButton_QuickTriggerExplain, content, 310, 173, 2);
}

void DTriggerSettingPage::theExplainMagneticKeyShow()
{
    auto* content = new DKeyCalibrationExplainDia(DKeyCalibrationExplainDia::PressDuration, this);
    content->setWindowOpacity(1.0);
    showPopup(ui->toolButton_MagneticKeyExplain, content, 310, 130, 2);
}

// 1 gives the press tip on the left icon, any other number the release tip on the right icon.
void DTriggerSettingPage::showPressReleaseTip(int which)
{
    auto* tip = new DToolTipExplain(this);
    tip->setText(which == 1 ? tr("Press") : tr("Release"));
    showPopup(which == 1 ? ui->toolButton_LeftIco : ui->toolButton_RightIco, tip, 230, 70, 4);
}

bool DTriggerSettingPage::eventFilter(QObject* watched, QEvent* event)
{
    // Works for the buttons on which the constructor installed the filter; a new button needs both
    // an entry there and a branch here. Each Enter builds a fresh pop-up, so its texts are in the
    // current language.
    if (event->type() == QEvent::Enter) {
        if (watched == ui->toolButton_Explain)
            onExplainShow();
        else if (watched == ui->toolButton_QuickTriggerExplain)
            theExplainQuickTriggerShow();
        else if (watched == ui->toolButton_MagneticKeyExplain)
            theExplainMagneticKeyShow();
        else if (watched == ui->toolButton_LeftIco)
            showPressReleaseTip(1);
        else if (watched == ui->toolButton_RightIco)
            showPressReleaseTip(2);
    } else if (event->type() == QEvent::Leave) {
        // Hidden but not deleted; it stays in m_popup until it is replaced or the page goes.
        // Before the first pop-up there is nothing to hide, hence the check.
        if (m_popup) m_popup->hide();
    }
    // The event is passed on, so the buttons still get their own Enter and Leave handling.
    return QWidget::eventFilter(watched, event);
}

void DTriggerSettingPage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}
