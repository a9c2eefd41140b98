// The selected keyboard's status on the device page: battery level, charging mark and connection
// mode.
#include <QTimer>

#include "ui/mainwidget/devicePage/BatteryItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

namespace {

constexpr int kCharging = 1;
constexpr int kCharged = 2;

}  // namespace

// The reported level reaches the battery icon only when the keyboard is neither charging nor
// charged. While charging, the timer and m_batteryAnimLevel stand in for it; when charged, 100 is
// shown.
void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    // A dongle without a keyboard behind it, or another keyboard than the selected one.
    if (KeyboardMode == 1 && is24GValid == 1) return;
    if (strCurrentSN != m_currentSN) return;

    if (ChargingStatus == kCharged) Electricity = 100;
    BatteryItem* battery = ui->label_ElectricityNum;
    if (ChargingStatus == kCharging || ChargingStatus == kCharged) {
        ui->label_Charging->show();
        battery->setLevelColorEnabled(false);
        // Only an idle timer is started, so repeated charging reports let a running animation go
        // on instead of throwing it back to 0.
        if (ChargingStatus == kCharging && !m_batteryChargingTimer->isActive()) {
            m_batteryAnimLevel = 0;
            m_batteryChargingTimer->start();
        }
        if (ChargingStatus == kCharged) {
            m_batteryChargingTimer->stop();
            battery->setLevelColorEnabled(true);
            battery->setBatteryValue(100);
        }
    } else {
        ui->label_Charging->hide();
        battery->setLevelColorEnabled(true);
        m_batteryChargingTimer->stop();
        battery->setBatteryValue(Electricity);
    }
    // Mode 0 is the cable; every other value reads as 2.4G.
    ui->label_Mode->setText(KeyboardMode == 0 ? "USB" : "2.4G");
}

// Draws first, then advances, so the drawn levels run from 0 to 99: after 99 the counter reaches
// 100 and wraps to 0.
void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setBatteryValue(m_batteryAnimLevel);
    if (++m_batteryAnimLevel >= 100) m_batteryAnimLevel = 0;
}
