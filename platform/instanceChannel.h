// How a later start reaches the running instance: a Unix-domain stream socket at a path in the
// user's private runtime folder. The later start connects and sends a few bytes; the running
// instance accepts, waits a moment for them (its event loop goes on meanwhile), drops them and tells
// its owner. Plain sockets, so the start needs no network module.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace instanceChannel {

enum class reach {
    Delivered,   // connected; the message was handed over
    Unsent,      // connected, but the message did not all go out within the write wait
    Refused,     // a socket file nobody listens on (left by an instance that was killed)
    Unanswered,  // somebody listens but took no connection within the wait (its queue is full)
    Failed,      // no socket file, or any other failure
};

// Connects to the socket at `path`, waiting at most `waitMs` for a place in its queue, and writes
// `message`, waiting at most `writeWaitMs` for it to go out.
reach send(const QString& path, const QByteArray& message, int waitMs, int writeWaitMs);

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
    // Stops listening and removes the socket file. Harmless when not listening.
    void close();

signals:
    // A later start connected (once per connection, when its message came or the wait ended).
    void knocked();

private:
    void acceptPending();
    // Ends the wait of an accepted connection: drops what it sent, closes it and knocks.
    void finish(QSocketNotifier* client);

    int m_readWaitMs;
    int m_fd = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
    QList<QSocketNotifier*> m_clients;  // accepted connections whose wait runs (own their timers)
};
