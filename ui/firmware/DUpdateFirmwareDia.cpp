/*
 * Shows a frameless window with one row per device record and carries an update's reports back to
 * the row that started it. A row's click reaches onStartUpgradeing, which resets the progress
 * filter, makes that row the current one and asks for the update with a signal. Progress and
 * outcome come in through setUpgradeProgress, reportUpgradeSuccess and reportUpgradeFailure, which
 * only emit signals, so the widgets change in slots on the window's own thread. m_currentRow links
 * the two halves and is null when no row of this window started the update. Each way of closing
 * ends in one sigUpdateFirmwareWindowClose.
 */
#include "ui/firmware/DUpdateFirmwareDia.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QTimer>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/firmware/firmwareRules.h"
#include "ui_DUpdateFirmwareDia.h"
#include "widgets/CbNotice.h"
#include "widgets/frameWindow.h"
#include "widgets/languageWatch.h"
#include "widgets/layoutRows.h"
#include "widgets/themeStyle.h"
#include "widgets/windowShape.h"

namespace {
// The least width, not a fixed one: fitRows goes beyond it when a row needs more room. The height
// stays as it is.
const int kWidth = 740;
const int kHeight = 520;
}  // namespace

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget* parent) : QDialog(parent), ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // The window is destroyed once it closes, so a plain pointer kept to it elsewhere dangles from
    // then on.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without this the area outside the rounded frame would be painted as opaque corners.
    setAttribute(Qt::WA_TranslucentBackground);
    windowShape::keepRounded(this, 12);  // the frame's corners
    setFixedSize(kWidth, kHeight);
    frameWindow::enableTitleDrag(ui->frame_Title);

    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    ui->widget_Tip->setTextFont(theme.TextFont, 14);
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    // The warning's red where it reads (3:1) on the window, else the theme's accent.
    ui->widget_Tip->setForeground(themeStyle::color(
        themeStyle::readableOn("255,50,0", theme.TextCheckedColor, theme.UpgradeBgColor), 255));
    const auto setTexts = [this] {
        ui->label_Title->setText(tr("Update Firmware"));
        ui->widget_Tip->setText(tr("If the firmware is being updated, do not unplug the device!"));
        // The rows take their new texts in their own turn.
        QTimer::singleShot(0, this, &DUpdateFirmwareDia::fitRows);
    };
    setTexts();
    // The same lambda fills the texts at first and on a change, so a label added to it is covered
    // in both cases.
    onLanguageChange(this, setTexts);

    m_notice = new CbNotice(this);
    m_notice->setPixelSize(16);
    themeStyle::styleNotice(m_notice, theme);
    applyThemeStyle();

    // With the default connection type, an emit on the window's thread runs the slot at once, and
    // an emit on another thread queues it to the window's thread. The report methods depend on
    // this; a direct connection would touch widgets from the reporting thread.
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this,
            &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this,
            &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    // The generated ui struct is no QObject, so Qt's parent ownership does not free it. The
    // widgets it points to are children of the window and go with it.
    delete ui;
}

// The sheet set on the window itself also reaches the rows' progress bar and "Update" button,
// because a style sheet applies to all descendants. Rows added later therefore need no styling of
// their own.
void DUpdateFirmwareDia::applyThemeStyle()
{
    using themeStyle::css;
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    // This arg() replaces the lowest marker, %1, and leaves %2 open for the point size:
    // font.arg(13) then gives "font: 75 13pt" followed by the family in quotes.
    const QString font = QString("font: 75 %2pt \"%1\";").arg(t.TextFont);
    ui->frame_Bg->setStyleSheet(
        QString("QFrame#frame_Bg{background-color: %1; border: 1px solid %2; border-radius: 12px;}")
            .arg(css(t.UpgradeBgColor), css(t.TextCheckedColor)));
    ui->frame_Title->setStyleSheet(
        QString("QFrame#frame_Title{background-color: %1; border: none; border-bottom: "
                "2px solid %2; border-top-left-radius: 12px; border-top-right-radius: "
                "12px;}")
            .arg(css(t.UpgradeBgColor), css(t.UpgradeBorderColor)));
    ui->label_Title->setStyleSheet(
        QString("QLabel#label_Title{color: %1; %2}").arg(css(t.TextCheckedColor), font.arg(13)));
    ui->widget_4->setStyleSheet(
        QString("QScrollBar:vertical{background: transparent; width: 3px; margin: 3px 0px 3px 0px;}"
                "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; "
                "border-radius: 1px;}"
                "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
                "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: %1; border-radius: "
                "3px;}"
                "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}")
            .arg(css(t.AllScrollBarColorDef)));
    // The list shows the window's background through it.
    ui->scrollArea_2->setStyleSheet("QScrollArea#scrollArea_2{background: transparent;}");
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        "QWidget#scrollAreaWidgetContents_2{background: transparent;}");
    // The bar's fill is the theme's accent, so that it stands out from the track.
    setStyleSheet(
        QString("QFrame#frame_Bg110{border: none; border-bottom: 2px solid %1;}"
                "QFrame#frame_Bg110 QLabel{color: %2; %3}"
                "QProgressBar#progressBar{background-color: %4; border-radius: 6px;}"
                "QProgressBar#progressBar::chunk{background-color: %5; border-radius: 6px;}"
                "QPushButton#pushButton_Update{border: 2px solid %6; border-radius: 8px; "
                "background-color: %7; color: %8; %9}"
                "QPushButton#pushButton_Update:hover{background-color: %7; border: 2px solid %2;}"
                "QPushButton#pushButton_Update:pressed{color: %2; background-color: %7; border: 2px "
                "solid %2;}"
                // Off while an update runs: it looks so.
                "QPushButton#pushButton_Update:disabled{color: %6; background-color: %7; border: 2px "
                "solid %6;}")
            .arg(css(t.UpgradeItemBorderColor), css(t.TextCheckedColor), font.arg(12),
                 css(t.UpgradeProgressBarTopColor), css(t.TextCheckedColor), css(t.DeviceBorderColor),
                 css(t.UpgradeBgColor), css(t.TextDefaultColor), font.arg(10)));
}

// The row list and the current row are reset together with the layout, or they would point to rows
// that are gone. Progress that arrives afterwards finds no current row and is dropped.
void DUpdateFirmwareDia::clearDeviceRows()
{
    layoutRows::clearBeforeSpacer(ui->verticalLayout_17);
    m_rows.clear();
    m_currentRow = nullptr;
}

void DUpdateFirmwareDia::setDeviceList(const QList<hidStructInfoAll>& devices,
                                       const QMap<QString, DDeviceKeyboardLink*>& links)
{
    clearDeviceRows();
    for (const hidStructInfoAll& record : devices) {
        auto* row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        // The length is bounded by the field's size, so a path that fills the whole array without
        // a closing NUL is not read past its end.
        const QString path = QString::fromLatin1(
            record.hidPath, static_cast<int>(strnlen(record.hidPath, sizeof record.hidPath)));
        // A record without a link still gets a row, with a null transport and an empty serial
        // number. showArrivedKeyboard can never match such a row.
        DDeviceKeyboardLink* link = links.value(path, nullptr);
        row->setDeviceInfo(record, link ? link->hidInterface() : nullptr,
                           link ? link->getSerialNumber() : QString());
        if (m_lookup) row->setTransportLookup(m_lookup);
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this,
                &DUpdateFirmwareDia::onStartUpgradeing);
        // The layout's last item is the spacer, so count() - 1 puts the row just before it and
        // keeps the rows in the order of the records.
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
        m_rows.append(row);
    }
    fitRows();
}

void DUpdateFirmwareDia::fitRows()
{
    // The list never scrolls sideways: the window is as wide as its widest row needs (a language
    // with long labels), and no narrower than its usual width.
    int rows = 0;
    for (UpdateFirmwareInfoItem* r : qAsConst(m_rows)) rows = qMax(rows, r->minimumSizeHint().width());
    // The vertical bar takes its width from the viewport, so it is added to what the rows need:
    // rows of 760 and a bar of 3 give a window of 763.
    const int bar = ui->scrollArea_2->verticalScrollBar()->sizeHint().width();
    // Setting the fixed size anew also lets the window shrink back after a language with long
    // labels. Without rows the usual width remains.
    setFixedSize(qMax(kWidth, rows + bar), kHeight);
}

// Passes on a percent only when it is higher than the highest one since the last start, so
// repeated and late lower reports cause no repaint. With total 512, done 128 gives 25; a further
// report that also truncates to 25 is ignored.
void DUpdateFirmwareDia::setUpgradeProgress(int total, int done)
{
    const int percent = firmwareRules::progressPercent(total, done);
    if (percent < 0) return;
    int highest = m_highestPercent.load();
    while (percent > highest) {
        // A failed exchange loads the present value into highest, and the loop condition is
        // checked again. If the mark is 40 and two threads bring 41 and 43, and 43 gets in first,
        // the thread with 41 sees 43 and leaves without a signal.
        if (m_highestPercent.compare_exchange_weak(highest, percent)) {
            emit sigUpgradeProgress(percent);
            return;
        }
    }
}

void DUpdateFirmwareDia::reportUpgradeSuccess()
{
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::reportUpgradeFailure()
{
    emit sigUpgradeFirmwareFailed();
}

// An empty serial number is turned away because rows without a link hold an empty one too and
// would all match.
void DUpdateFirmwareDia::showArrivedKeyboard(const QString& hidPath, const QString& serialNumber,
                                             const QString& firmwareVersion)
{
    // A keyboard restarts after its update, under a new path; its serial number stays.
    if (serialNumber.isEmpty()) return;
    for (UpdateFirmwareInfoItem* r : m_rows)
        if (r->serialNumber() == serialNumber) r->setKeyboardBack(hidPath, firmwareVersion);
}

// Works only as a slot of a row's signal: sender() is null in a direct call, and the method then
// does nothing.
void DUpdateFirmwareDia::onStartUpgradeing()
{
    auto* row = qobject_cast<UpdateFirmwareInfoItem*>(sender());
    if (!row) return;
    // This must come before the signal below. With the mark of the last update still at 100, no
    // progress of the new one would get through; -1 lets even 0 pass.
    m_highestPercent = -1;
    m_currentRow = row;
    // The clicked row's button stays enabled, but the row itself refuses a second click while its
    // request is open.
    for (UpdateFirmwareInfoItem* r : qAsConst(m_rows)) r->setUpdateEnabled(r == row);
    emit sigStartHidUpgrade(row->hidPath(), row->serialNumber(), row->model(), row->usbOrDongle());
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_currentRow) m_currentRow->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::setUpdateButtonsEnabled(bool enabled)
{
    for (UpdateFirmwareInfoItem* r : qAsConst(m_rows)) r->setUpdateEnabled(enabled);
}

// An update that no row of this window started (it was opened again while the update ran) ends
// with every row free again.
void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_currentRow) m_currentRow->showComplete();
    setUpdateButtonsEnabled(true);
    m_notice->showNoticeBeside(successText(), ui->label_Title);
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    if (m_currentRow)
        m_currentRow->showUpdateButton();
    else
        setUpdateButtonsEnabled(true);
    m_notice->showNoticeBeside(failureText(), ui->label_Title);
}

// One closing passes here several times: the close button calls it, then close() leads to
// closeEvent, whose base calls reject. The flag makes that a single signal.
void DUpdateFirmwareDia::reportClosing()
{
    if (m_closeReported) return;
    m_closeReported = true;
    emit sigUpdateFirmwareWindowClose();
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    reportClosing();
    close();
}

// Esc comes straight here without a closeEvent, so the report is needed in this method as well.
void DUpdateFirmwareDia::reject()
{
    reportClosing();
    // Every way of closing comes here (Esc, the close button, the window manager's close).
    frameWindow::handFocusBack(this);
    QDialog::reject();
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent* event)
{
    reportClosing();
    QDialog::closeEvent(event);
}
