// How a later start reaches the running instance: a Unix-domain stream socket at a path in the
// user's private runtime folder. The later start connects, sends a few bytes, ends its side of the
// stream and waits for one byte back; the running instance accepts, waits a moment for the bytes
// (its event loop goes on meanwhile), drops them, tells its owner and, when its owner has done what
// a start asks, answers with that byte. A copy that is stopped or hangs still has its connections
// taken by the system, but it never answers. Plain sockets, so the start needs no network module.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

namespace instanceChannel {

enum class reach {
    Answered,    // connected; the instance took the message and answered
    Silent,      // connected, but no answer came within the answer wait (or the instance said none)
    Refused,     // a socket file nobody listens on (left by an instance that was killed)
    Unanswered,  // somebody listens but took no connection within the wait (its queue is full)
    Failed,      // no socket file, or any other failure
};

// Connects to the socket at `path`, waiting at most `waitMs` for a place in its queue, writes
// `message`, waiting at most `writeWaitMs` for it to go out, and then waits at most `answerWaitMs`
// for the answer. A message that did not all go out is still answered.
reach send(const QString& path, const QByteArray& message, int waitMs, int writeWaitMs, int answerWaitMs);

}  // namespace instanceChannel

class instanceListener : public QObject {
    Q_OBJECT
public:
    enum class listening { Yes, PathInUse, Failed };

    // A connection's message is waited for at most readWaitMs (it is not used: any connection
    // only wakes this instance).
    explicit instanceListener(int readWaitMs, QObject* parent = nullptr);
    ~instanceListener() override;

    // Creates the socket at `path` and listens. PathInUse when a file is already there.
    listening listen(const QString& path);
    // Stops listening and removes the socket file. Harmless when not listening. Connections still
    // waiting are closed unanswered.
    void close();
    // Asked after knocked() has been handled: true answers the start (the default answers every
    // one), false closes its connection without an answer.
    void setAnswer(std::function<bool()> answer);

signals:
    // A later start connected (once per connection, when its message came or the wait ended).
    void knocked();

private:
    void acceptPending();
    // Ends the wait of an accepted connection: drops what it sent, knocks, answers and closes it.
    void finish(QSocketNotifier* client);

    int m_readWaitMs;
    std::function<bool()> m_answer;
    int m_fd = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
    QList<QSocketNotifier*> m_clients;  // accepted connections whose wait runs (own their timers)
};
