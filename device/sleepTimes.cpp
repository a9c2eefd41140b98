/*
 * Tells whether a model's sleep times can be set, reads the stored times with kUsual as the
 * fallback, and matches keyboard answers to the requests still open.
 */
#include "device/sleepTimes.h"

#include "devicelib/models.h"
#include "devicelib/sdk_api.h"

namespace sleepTimes {

bool settable(const QString& model)
{
    devicelib::ModelInfo info;
    // An unknown model counts as settable.
    if (!devicelib::findModel(model.toStdString(), &info)) return true;
    return !info.magnetic && info.hidDeviceType != 4 && info.hidDeviceType != 5;
}

sleepTimeInfo stored(const QByteArray& path, int index, bool* held)
{
    sleepTimeInfo times = kUsual;
    const bool has = !path.isEmpty() && CQuorinXML_GetProFileIntoSleepTimeInfo(
                                            path.constData(), QByteArray::number(index).constData(), &times);
    // Set again, so that nothing a failed read left behind gets through.
    if (!has) times = kUsual;
    if (held) *held = has;
    return times;
}

void requestQueue::dropLost(qint64 now)
{
    while (!m_open.isEmpty() && now - m_open.first().sentAt >= m_lostAfterMs) m_open.removeFirst();
}

std::shared_ptr<bool> requestQueue::sent(qint64 now)
{
    dropLost(now);
    Request request{std::make_shared<bool>(false), now};
    m_open.append(request);
    return request.acked;
}

void requestQueue::answered(qint64 now)
{
    dropLost(now);
    if (m_open.isEmpty()) return;
    int taker = 0;
    while (taker < m_open.size() && now - m_open.at(taker).sentAt > m_answerWithinMs) ++taker;
    // With every open request past the window, the oldest takes the answer.
    if (taker == m_open.size()) taker = 0;
    *m_open.at(taker).acked = true;
    // Older requests skipped over leave too, and their flags stay false.
    m_open.erase(m_open.begin(), m_open.begin() + taker + 1);
}

}  // namespace sleepTimes
