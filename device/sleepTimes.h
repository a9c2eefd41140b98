// A keyboard's sleep times as the program keeps them: which keyboards let the user set them, the
// times a profile holds, and the requests sent to a keyboard that await its acknowledgement.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

#include "devicelib/sdk_types.h"

namespace sleepTimes {

// The times of a profile that holds none: the keyboard's usual ones (seconds, minutes).
constexpr sleepTimeInfo kUsual{600, 30};
// How long a Submit waits for the keyboard's acknowledgement, and after how long an unanswered
// request is taken as lost.
constexpr int kAckWaitMs = 1400;
constexpr qint64 kLostAfterMs = 10000;

// Whether the sleep times of a keyboard model are the user's to set: not on magnetic-switch
// keyboards nor on key-layout kinds 4 and 5, whose times stay the keyboard's own. A model the
// table does not know is taken as settable.
bool settable(const QString& model);

// The times profile `index` of the layer file holds, or kUsual when it holds none (or there is
// no file). Reads only; `held` tells whether the profile holds times of its own.
sleepTimeInfo stored(const QByteArray& path, int index, bool* held = nullptr);

// A keyboard's sleep-time requests that are not yet acknowledged, oldest first. A keyboard
// answers its commands in turn, but an answer carries nothing that names its request, and one may
// be lost. An answer is taken by the oldest request still waiting for it, one sent no longer ago
// than `answerWithinMs`; only when every open request is older does the oldest take it (a late
// answer). The requests before the one answered are dropped: the keyboard has gone past them. A
// request unanswered for `lostAfterMs` is dropped as lost. Times are a monotonic millisecond clock
// the caller reads.
class requestQueue {
public:
    explicit requestQueue(qint64 answerWithinMs = kAckWaitMs, qint64 lostAfterMs = kLostAfterMs)
        : m_answerWithinMs(answerWithinMs), m_lostAfterMs(lostAfterMs)
    {
    }

    // A request sent at `now`: the flag returned is set when it is acknowledged.
    std::shared_ptr<bool> sent(qint64 now);
    // An acknowledgement that arrived at `now`.
    void answered(qint64 now);
    int openCount() const { return m_open.size(); }

private:
    struct Request {
        std::shared_ptr<bool> acked;
        qint64 sentAt = 0;
    };
    void dropLost(qint64 now);

    qint64 m_answerWithinMs;
    qint64 m_lostAfterMs;
    QList<Request> m_open;
};

}  // namespace sleepTimes
