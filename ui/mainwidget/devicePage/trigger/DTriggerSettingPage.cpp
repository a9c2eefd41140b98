#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"

#include "app/DDataManager.h"

DTriggerSettingPage::DTriggerSettingPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("DTriggerSettingPage");
    // The travel of the selected key while it moves in the travel view.
    connect(DDataManager::instance(), &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
            [this](int, int, int travel) {
                m_liveTravel = travel;
                update();
            });
}

void DTriggerSettingPage::retranslatePage() {}

void DTriggerSettingPage::applyThemeStyle() {}

void DTriggerSettingPage::loadCurrentSettings()
{
    const DDataManager* data = DDataManager::instance();
    m_sensitivityRange = data->getSensitivityNum();
    m_antiShake = data->getKeyAntiShakeNum();
    m_rateOfReturn = data->getKeyRateOfReturnNum();
    update();
}

void DTriggerSettingPage::clearLiveTravel()
{
    m_liveTravel = 0;
    update();
}

void DTriggerSettingPage::leaveCalibrationMode()
{
    DDataManager::instance()->setCalibrationMode(false);
}
