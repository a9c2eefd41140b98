/*
 * Lets the user set one travel value with a slider and keeps it inside a copy of a senior-key
 * record. Moving the slider just rewrites the label; letting go writes the value into m_record and
 * emits a signal, after which the owner can fetch the record with getSeniorKeyInfo(). The close
 * button and Esc both go through close(), so closeEvent() is the place where the end of the popup
 * is reported.
 */
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/logging.h"

#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>

#include <cstring>

#include "app/DDataManager.h"
#include "ui/seniorKeys/seniorKeyRecord.h"
#include "ui_DStrokeConfigView.h"
#include "widgets/frameWindow.h"
#include "widgets/languageWatch.h"
#include "widgets/windowShape.h"

DStrokeConfigView::DStrokeConfigView(QWidget* parent) : QWidget(parent), ui(new Ui::DStrokeConfigView)
{
    // Clears every byte, so getSeniorKeyInfo() returns zeros until setSeniorKeyInfo() has been
    // called.
    std::memset(&m_record, 0, sizeof(m_record));
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // close() also schedules the deletion of the popup, so it must live on the heap and its owner
    // must drop the pointer once the close is reported.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    windowShape::keepRounded(this, 12);  // the frame's corners
    setFixedSize(460, 150);
    frameWindow::enableTitleDrag(ui->frame_Title);
    const auto setTexts = [this] { ui->label->setText(tr("Trigger points for DKS actions")); };
    setTexts();
    onLanguageChange(this, setTexts);

    // Tenths of a millimetre: 1 to 36 stand for 0.1 mm to 3.6 mm. Range and value are set before
    // the connects below, so this does not reach the slots.
    ui->horizontalSlider_StrokeView->setRange(1, 36);
    ui->horizontalSlider_StrokeView->setValue(1);
    ui->horizontalSlider_StrokeView->setGrabMargins(10, 4);
    connect(ui->horizontalSlider_StrokeView, &QSlider::valueChanged, this,
            &DStrokeConfigView::onSliderStrokeViewValue);
    connect(ui->horizontalSlider_StrokeView, &QSlider::sliderReleased, this,
            &DStrokeConfigView::onSliderStrokeViewReleased);
    connect(ui->horizontalSlider_StrokeView, &QSlider::sliderPressed, this,
            &DStrokeConfigView::onSliderStrokeViewPressed);
    ui->label_StrokeView->setText(QStringLiteral("1.0mm"));

    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    setStyleSheet(QString("QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor));
    ui->frame_2->setStyleSheet(QStringLiteral("QFrame{ border: none; }"));
    ui->frame_Title->setStyleSheet(QString("QFrame#frame_Title{ background-color: rgb(%1); border: none; "
                                           "border-bottom: 3px solid rgb(%2); border-top-left-radius: 12px; "
                                           "border-top-right-radius: 12px; }")
                                       .arg(theme.SettingsTitleColorStart, theme.MacroBorderColor));
    ui->frame_Bg666->setStyleSheet(QString("QFrame#frame_Bg666{ border: 1px solid rgb(%1); background-color: "
                                           "rgb(%2); border-radius: 12px; }")
                                       .arg(theme.TextCheckedColor, theme.SettingsTitleColorStart));
    ui->horizontalSlider_StrokeView->setStyleSheet(
        seniorKey::sliderStyleSheet(theme.DeviceBorderColor, theme.TextCheckedColor));
    QFont font = DDataManager::instance()->getFont(1);
    font.setPointSize(12);
    ui->label->setFont(font);
    ui->label_StrokeView->setFont(font);
}

DStrokeConfigView::~DStrokeConfigView()
{
    delete ui;
}

void DStrokeConfigView::setSeniorKeyInfo(seniorKeyInfoStu record)
{
    m_record = record;
    const int point = record.value[seniorKey::kTriggerFirst];
    // A value equal to the slider's present one emits no valueChanged, so the label is set
    // explicitly too. With 15 the slider moves and the label reads "1.5mm".
    ui->horizontalSlider_StrokeView->setValue(point);
    ui->label_StrokeView->setText(seniorKey::travelText(point));
}

seniorKeyInfoStu DStrokeConfigView::getSeniorKeyInfo() const
{
    return m_record;
}

void DStrokeConfigView::onSliderStrokeViewValue(int Value)
{
    ui->label_StrokeView->setText(seniorKey::travelText(Value));
}

void DStrokeConfigView::onSliderStrokeViewPressed()
{
    qCDebug(lcUi)
        << "------------------------- *** [DStrokeConfigView::onSliderStrokeViewPressed] Pressed *** "
           "-------------------------";
}

void DStrokeConfigView::onSliderStrokeViewReleased()
{
    qCDebug(lcUi)
        << "------------------------- *** [DStrokeConfigView::onSliderStrokeViewReleased] Released *** "
           "-------------------------";
    const int point = ui->horizontalSlider_StrokeView->value();
    // Both shallow points get the same value: at 12, value[16] and value[19] become 12 while
    // value[17] and value[18] stay. The record must be complete before the signal, as a directly
    // connected receiver may read it at once.
    m_record.value[seniorKey::kTriggerFirst] = point;
    m_record.value[seniorKey::kTriggerFirst + 3] = point;
    emit sigTheDKSStrokeStuChanged();
}

void DStrokeConfigView::on_pushButton_Close_clicked()
{
    close();
}

void DStrokeConfigView::closeEvent(QCloseEvent* event)
{
    qCDebug(lcUi)
        << "------------------------- *** [DStrokeConfigView] closeEvent *** -------------------------";
    event->accept();
    // A second close event can arrive before the deferred deletion runs; the flag keeps it from
    // being reported again.
    if (m_closeReported) return;
    m_closeReported = true;
    emit sigTheStrokeConfigViewClose();
}

void DStrokeConfigView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    close();
}
