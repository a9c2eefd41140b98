// The single-instance socket by itself: the running instance waits for a later start's message
// without stopping its event loop, and a later start says whether its message went out.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "platform/instanceChannel.h"

namespace {

sockaddr_un addressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// A later start's end of the socket, connected (blocking) to `path`; -1 when that failed.
int connectTo(const QString& path)
{
    const sockaddr_un address = addressOf(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

}  // namespace

Q_DECLARE_METATYPE(instanceChannel::reach)

class TestInstanceChannel : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_path = m_dir->path() + "/socket";
    }

    // Connections that send nothing are waited for the whole read wait while timers and other
    // connections go on; one that sends ends its wait at once.
    void waitKeepsTheLoopRunning()
    {
        instanceListener listener(1000);
        QCOMPARE(listener.listen(m_path), instanceListener::listening::Yes);
        QSignalSpy knocked(&listener, &instanceListener::knocked);
        QElapsedTimer clock;
        clock.start();
        const int silent1 = connectTo(m_path);
        const int silent2 = connectTo(m_path);
        QVERIFY(silent1 >= 0 && silent2 >= 0);
        bool tickedWhileWaiting = false;
        QTimer::singleShot(50, this, [&] { tickedWhileWaiting = knocked.isEmpty(); });
        QTRY_VERIFY_WITH_TIMEOUT(tickedWhileWaiting, 900);
        QVERIFY(knocked.isEmpty());

        // A start that sends is answered within the silent ones' wait.
        const int talking = connectTo(m_path);
        QVERIFY(talking >= 0);
        QCOMPARE(::write(talking, "x", 1), ssize_t(1));
        QTRY_COMPARE_WITH_TIMEOUT(knocked.count(), 1, 2000);
        QVERIFY(clock.elapsed() < 1000);

        QTRY_COMPARE_WITH_TIMEOUT(knocked.count(), 3, 3000);
        QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
        for (int fd : {silent1, silent2, talking}) ::close(fd);
    }

    // Closing the listener drops the connections still waiting, without a knock.
    void closeDropsWaitingConnections()
    {
        instanceListener listener(1000);
        QCOMPARE(listener.listen(m_path), instanceListener::listening::Yes);
        QSignalSpy knocked(&listener, &instanceListener::knocked);
        const int silent = connectTo(m_path);
        QVERIFY(silent >= 0);
        // Accepted (a notifier of its own beside the listening one); once closed, the peer sees
        // its end.
        QTRY_COMPARE(listener.findChildren<QSocketNotifier*>().size(), 2);
        listener.close();
        pollfd ended = {silent, POLLIN, 0};
        QCOMPARE(::poll(&ended, 1, 5000), 1);
        char byte;
        QCOMPARE(::read(silent, &byte, 1), ssize_t(0));
        ::close(silent);
        QCoreApplication::processEvents();
        QVERIFY(knocked.isEmpty());
    }

    // What the sender learns: nobody there; a listener whose loop does not run (a stopped or
    // hanging copy), even when the message does not all go out; a listener that answers.
    void sendReportsWhatHappened()
    {
        using instanceChannel::reach;
        QCOMPARE(instanceChannel::send(m_path, "x", 100, 100, 100), reach::Failed);
        // A read wait longer than any answer wait below: only the end of the message ends it.
        instanceListener listener(60000);
        QCOMPARE(listener.listen(m_path), instanceListener::listening::Yes);
        // The listener's event loop does not run here, so nothing reads or answers.
        QCOMPARE(instanceChannel::send(m_path, "x", 100, 100, 200), reach::Silent);
        QCOMPARE(instanceChannel::send(m_path, QByteArray(16 << 20, 'x'), 100, 200, 200), reach::Silent);

        // From another thread, while this one's loop runs. An empty message (a start without
        // arguments) is answered too.
        const auto sendAside = [this](const QByteArray& message) {
            reach result = reach::Failed;
            std::atomic<bool> done{false};
            std::thread sender([&] {
                result = instanceChannel::send(m_path, message, 1000, 1000, 5000);
                done = true;
            });
            // The loop runs while the sender waits; the join comes before its result is read (a
            // sender still waiting when the wait ends is joined all the same).
            const bool ended = QTest::qWaitFor([&] { return done.load(); }, 10000);
            sender.join();
            if (!ended) qWarning("the sender took longer than its own waits");
            return result;
        };
        QCOMPARE(sendAside(QByteArray()), reach::Answered);
        QCOMPARE(sendAside("x"), reach::Answered);
    }

    // Other ends that answer nothing: a copy of the previous version reads the message and closes
    // the connection (taken); a copy that ends closes it with the message unread, or before it
    // accepted it (gone, not silent).
    void sendTellsHowTheMessageWasTaken_data()
    {
        QTest::addColumn<int>("peer");
        QTest::addColumn<instanceChannel::reach>("expected");
        QTest::newRow("reads and closes") << int(ReadsAndCloses) << instanceChannel::reach::Answered;
        QTest::newRow("closes unread") << int(ClosesUnread) << instanceChannel::reach::Gone;
        QTest::newRow("ends before accepting") << int(EndsBeforeAccepting) << instanceChannel::reach::Gone;
    }

    void sendTellsHowTheMessageWasTaken()
    {
        QFETCH(int, peer);
        QFETCH(instanceChannel::reach, expected);
        const sockaddr_un address = addressOf(m_path);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        QVERIFY(::listen(listener, 4) == 0);
        std::thread other([listener, peer] {
            pollfd queued = {listener, POLLIN, 0};
            ::poll(&queued, 1, 5000);
            if (peer == EndsBeforeAccepting) {
                ::close(listener);
                return;
            }
            const int client = ::accept(listener, nullptr, nullptr);
            pollfd sent = {client, POLLIN, 0};
            ::poll(&sent, 1, 5000);
            char bytes[16];
            while (peer == ReadsAndCloses && ::read(client, bytes, sizeof bytes) > 0) {
            }
            ::close(client);
            ::close(listener);
        });
        const instanceChannel::reach result = instanceChannel::send(m_path, "x", 1000, 1000, 5000);
        other.join();
        QCOMPARE(result, expected);
    }

    // While its owner is busy, the listener's own thread answers; the owner is told when it takes
    // the connections back, and from then on only its event loop answers.
    void answersWhileOwnerIsBusy()
    {
        using instanceChannel::reach;
        instanceListener listener(60000);
        QCOMPARE(listener.listen(m_path), instanceListener::listening::Yes);
        QSignalSpy knocked(&listener, &instanceListener::knocked);
        listener.answerWhileBusy();
        // This thread's event loop does not run.
        QCOMPARE(instanceChannel::send(m_path, "x", 1000, 1000, 5000), reach::Answered);
        QCOMPARE(instanceChannel::send(m_path, QByteArray(), 1000, 1000, 5000), reach::Answered);
        QVERIFY(knocked.isEmpty());
        listener.takeBack();
        QCOMPARE(knocked.count(), 2);
        QCOMPARE(instanceChannel::send(m_path, "x", 100, 100, 200), reach::Silent);
    }

private:
    enum Peer { ReadsAndCloses, ClosesUnread, EndsBeforeAccepting };
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "test_instance_channel.moc"
