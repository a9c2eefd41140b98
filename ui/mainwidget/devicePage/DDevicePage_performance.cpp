// The device page's side of the performance page: lock switches and sleep times of the selected
// keyboard (report 0x13 through its link).
#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

namespace {

constexpr int kSleepAckWaitMs = 1400;
constexpr int kShortestKeyboardSleepSeconds = 300;

}  // namespace

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    if (m_currentLink) m_currentLink->sendLockWinCmd(feature1, feature2, feature3, feature4);
}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime,
                                              int prohibitSleepStatus)
{
    if (!m_currentLink || m_sleepTimeWaiting) return;
    if (lightSleepTime > keyboardSleepTime) {
        onEveryPageBackTip(
            tr("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return;
    }
    if (keyboardSleepTime < kShortestKeyboardSleepSeconds) {
        onEveryPageBackTip(tr("Keyboard enters sleep time is too short"));
        return;
    }

    // The profile of the keyboard the times were sent to, even if another one is selected while
    // the acknowledgement is awaited.
    DDataManager* data = DDataManager::instance();
    const QByteArray profilePath = data->getProfileXmlPath();
    const QByteArray profileIndex = QByteArray::number(data->getCurrentProfileIndex());

    m_sleepTimeAcked = false;
    m_sleepTimeWaiting = true;
    m_currentLink->sendSetSleepTimeCmd(lightSleepTime, keyboardSleepTime, prohibitSleepStatus);
    waitFor([this] { return m_sleepTimeAcked; }, kSleepAckWaitMs);
    m_sleepTimeWaiting = false;

    if (!m_sleepTimeAcked) {
        onEveryPageBackTip(tr("Sleep time set failed"));
        return;
    }
    data->setProhibitSleep(prohibitSleepStatus);
    if (!profilePath.isEmpty())
        CQuorinXML_SetProFileIntoSleepTimeInfo(profilePath.constData(), profileIndex.constData(),
                                               lightSleepTime, keyboardSleepTime / 60);
    onEveryPageBackTip(tr("Sleep time has been set"));
}
