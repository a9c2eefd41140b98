// How a later start reaches the running instance: a Unix-domain stream socket at a path in the
// user's private runtime folder. The later start connects, sends a few bytes, ends its side of the
// stream and waits for one byte back; the running instance accepts, waits a moment for the bytes
// (its event loop goes on meanwhile), drops them, tells its owner and answers with that byte. While
// its owner's thread is still busy building the program, a helper thread of the instance takes the
// connections and answers them at once; its owner is told once it takes them back. Copies of the
// previous version read the bytes and close the connection without an answer: that counts as
// taken too. A copy that is stopped, or whose event loop is blocked, still has its connections
// taken by the system but never reads them: only that one stays silent. Plain sockets, so the start
// needs no network module.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

class QSocketNotifier;

namespace instanceChannel {

enum class reach {
    Answered,    // connected; the instance took the message (answered, or read it and closed)
    Silent,      // connected, but the instance took nothing within the answer wait
    Gone,        // connected, but the instance ended without taking the message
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
    // For an owner whose thread is busy (building the program) before its event loop runs: until
    // takeBack(), a helper thread takes the connections and answers each at once. When no thread
    // can be made, the event loop answers them once it runs.
    void answerWhileBusy();
    // The owner's event loop takes the connections again; knocked() is emitted for each one the
    // helper took.
    void takeBack();

protected:
    // Starts the helper thread running `work`; throws std::system_error when the system has none
    // to give (a test makes it fail so).
    virtual std::thread startThread(std::function<void()> work);

signals:
    // A later start connected (once per connection, when its message came or the wait ended).
    void knocked();

private:
    void acceptPending();
    // Ends the wait of an accepted connection: drops what it sent, knocks, answers and closes it.
    void finish(QSocketNotifier* client);
    // Out of descriptors or memory for a queued connection: the notifier rests for a while.
    void backOff();
    // The helper thread's work: takes connections until m_wake[0] becomes readable.
    void answerUntilWoken();
    // Ends the helper thread; the number of connections it took.
    int stopHelper();

    // Owner's thread; m_readWaitMs and m_fd are also read by the helper thread, which runs only
    // between answerWhileBusy() and stopHelper() and during which neither changes; m_spare is the
    // helper thread's while it runs.
    int m_readWaitMs;
    int m_fd = -1;
    // A descriptor kept aside (a duplicate of m_fd): out of descriptors, closing it makes room to
    // take a queued connection. -1 while used.
    int m_spare = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
    QList<QSocketNotifier*> m_clients;  // accepted connections whose wait runs (own their timers)
    std::thread m_helper;
    int m_wake[2] = {-1, -1};  // a pipe: a byte written ends the helper thread
    std::atomic<int> m_takenByHelper{0};
};
