// The device page's side of the performance page: lock switches and sleep times of the selected
// keyboard (report 0x13 through its link).
#include <QPointer>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"

namespace {

constexpr int kShortestKeyboardSleepSeconds = 300;

}  // namespace

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    if (m_currentLink) m_currentLink->sendLockWinCmd(feature1, feature2, feature3, feature4);
}

qint64 DDevicePage::sleepClockNow()
{
    if (!m_sleepClock.isValid()) m_sleepClock.start();
    return m_sleepClock.elapsed();
}

std::shared_ptr<bool> DDevicePage::sendSleepTimes(DDeviceKeyboardLink* link, int lightSeconds,
                                                  int keyboardSeconds, int prohibitSleep)
{
    if (!link) return std::make_shared<bool>(false);
    const std::shared_ptr<bool> acked = m_openSleepRequests[link->hidPath()].sent(sleepClockNow());
    link->sendSetSleepTimeCmd(lightSeconds, keyboardSeconds, prohibitSleep);
    return acked;
}

void DDevicePage::onSleepTimeSetSuccessful(QString hidPath)
{
    auto open = m_openSleepRequests.find(hidPath);
    if (open != m_openSleepRequests.end()) open->answered(sleepClockNow());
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

    // The keyboard and the profile the times were sent to, even if another one is selected while
    // the acknowledgement is awaited.
    DDataManager* data = DDataManager::instance();
    const QByteArray profilePath = data->getProfileXmlPath();
    const int profileIndex = data->getCurrentProfileIndex();
    const int heldProhibit = data->getProhibitSleep();
    const QPointer<DDeviceKeyboardLink> link = m_currentLink;

    m_sleepTimeWaiting = true;
    const std::shared_ptr<bool> acked =
        sendSleepTimes(link, lightSleepTime, keyboardSleepTime, prohibitSleepStatus);
    waitFor([acked] { return *acked; }, sleepTimes::kAckWaitMs);
    m_sleepTimeWaiting = false;

    // The keyboard took the times and the profile keeps them. A keyboard that answered too late
    // has taken them all the same; it, like one whose times the profile refused, is given back
    // those the profile holds, and the page shows them again.
    const bool kept = *acked && (profilePath.isEmpty() ||
                                 CQuorinXML_SetProFileIntoSleepTimeInfo(
                                     profilePath.constData(), QByteArray::number(profileIndex).constData(),
                                     lightSleepTime, keyboardSleepTime / 60));
    if (!kept) {
        const sleepTimeInfo held = sleepTimes::stored(profilePath, profileIndex);
        // Without a profile there are no times to give back (as at a profile switch). Nobody waits
        // for this answer, and after an unanswered Submit it may stay away too: it is not queued,
        // so that a Submit sent next is never taken for it.
        if (link && !profilePath.isEmpty())
            link->sendSetSleepTimeCmd(held.lightSeconds, held.keyboardMinutes * 60, heldProhibit);
        if (m_performancePage) m_performancePage->loadSettings();
        onEveryPageBackTip(tr("Sleep time set failed"));
        return;
    }
    data->setProhibitSleep(prohibitSleepStatus);
    onEveryPageBackTip(tr("Sleep time has been set"));
}
