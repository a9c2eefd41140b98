/*
 * Shows one keyboard's names, versions and progress, and turns a click into a report queued for
 * the keyboard and a signal to the window. setDeviceInfo fills the fields that the window reads
 * back when the signal arrives. A click opens a request that blocks further clicks until
 * showComplete or showUpdateButton ends it.
 */
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/logging.h"

#include <QDebug>

#include <cstring>

#include "device/MainHidInterFace.h"
#include "ui_UpdateFirmwareInfoItem.h"
#include "widgets/languageWatch.h"
#include "widgets/textRoom.h"

namespace {

// The field may fill its array without a closing NUL, so the length is bounded by size.
QString text(const char* field, size_t size)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, size)));
}

}  // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget* parent)
    : QWidget(parent), ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    const auto setTexts = [this] {
        ui->label->setText(tr("Product name:"));
        ui->label_2->setText(tr("Current version:"));
        ui->label_3->setText(tr("Update progress:"));
        ui->label_5->setText(tr("New version:"));
        for (QLabel* label : {ui->label, ui->label_2, ui->label_3, ui->label_5})
            textRoom::keepInkHeight(label, label->text());
        ui->pushButton_Update->setText(tr("Update"));
        ui->label_SuccessfulTip->setText(tr("Complete"));
    };
    setTexts();
    onLanguageChange(this, setTexts);
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

void UpdateFirmwareInfoItem::setDeviceInfo(const hidStructInfoAll& r, MainHidInterFace* transport,
                                           const QString& serialNumber)
{
    m_transport = transport;
    m_hidPath = text(r.hidPath, sizeof r.hidPath);
    m_serialNumber = serialNumber;
    m_model = text(r.hidName, sizeof r.hidName);
    m_usbOrDongle = r.hidUsbOrDongle;
    m_newVersion = text(r.newVersionText, sizeof r.newVersionText);
    ui->label_HidLikeName->setText(text(r.productName, sizeof r.productName) + " " +
                                   text(r.likeName, sizeof r.likeName));
    // The record's firmwareVidPid holds the current version here; binImageFits compares the same
    // field with the image's version.
    ui->label_OldVer->setText(text(r.firmwareVidPid, sizeof r.firmwareVidPid));
    ui->label_NewVer->setText(m_newVersion);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    setProgress(0);
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::setProgress(int percent)
{
    ui->progressBar->setValue(percent);
    // Draws the bar at once instead of at the next pass of the event loop.
    ui->progressBar->repaint();
    ui->label_ProgressNum->setText(QString::number(percent) + "%");
}

void UpdateFirmwareInfoItem::showComplete()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    m_updateRequested = false;
}

void UpdateFirmwareInfoItem::showUpdateButton()
{
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    m_updateRequested = false;
}

void UpdateFirmwareInfoItem::setKeyboardBack(const QString& hidPath, const QString& firmwareVersion)
{
    m_hidPath = hidPath;
    ui->label_OldVer->setText(firmwareVersion);
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_updateRequested) return;
    m_updateRequested = true;
    unsigned char report[64];
    // Only the first two bytes carry values; the rest of the report must not be stack leftovers.
    std::memset(report, 0, sizeof report);
    report[0] = 0x01;
    report[1] = 0x0A;
    // Once a lookup is set, its null result counts as no transport; there is no return to the
    // stored pointer, which may be out of date.
    MainHidInterFace* transport = m_lookup ? m_lookup(m_hidPath) : m_transport;
    // Cleared first, so that after a failure reportTransport() does not name the transport of an
    // earlier click.
    m_sentThrough = nullptr;
    if (!transport || transport->enqueueCmdReport(report) < 0)
        qCDebug(lcUi) << "USB serial port [Into firmware] Failed ...";
    else
        m_sentThrough = transport;
    // The signal goes out even when the report could not be queued; reportTransport() is null in
    // that case.
    emit sigStartUpgradeing();
}

// The QPointer turns null by itself when the transport is destroyed.
MainHidInterFace* UpdateFirmwareInfoItem::reportTransport() const
{
    return m_sentThrough.data();
}
