// The single-instance socket by itself: the running instance waits for a later start's message
// without stopping its event loop, and a later start says whether its message went out.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <system_error>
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

// Sends `message` from another thread while this one's event loop runs; the sender is joined
// before its result is read (one still waiting when the wait ends is joined all the same).
instanceChannel::reach sendAside(const QString& path, const QByteArray& message)
{
    using instanceChannel::reach;
    reach result = reach::Failed;
    std::atomic<bool> done{false};
    std::thread sender([&] {
        result = instanceChannel::send(path, message, 1000, 1000, 5000);
        done = true;
    });
    const bool ended = QTest::qWaitFor([&] { return done.load(); }, 10000);
    sender.join();
    if (!ended) qWarning("the sender took longer than its own waits");
    return result;
}

// A listener whose helper thread cannot be made, as when the system has no thread left to give.
class ThreadlessListener : public instanceListener {
public:
    using instanceListener::instanceListener;

protected:
    std::thread startThread(std::function<void()>) override
    {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
};

// This process's threads (their ids).
QSet<QString> threadIds()
{
    QSet<QString> ids;
    if (DIR* dir = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.') ids.insert(QString::fromLatin1(entry->d_name));
        ::closedir(dir);
    }
    return ids;
}

// The processor time a thread has used, in ms, read from its open stat file (no descriptor is
// needed to read it again); -1 when it cannot be read.
qint64 cpuMs(int statFd)
{
    char text[1024];
    const ssize_t n = ::pread(statFd, text, sizeof text - 1, 0);
    if (n <= 0) return -1;
    text[n] = 0;
    // After the name in parentheses: state is field 3, user and system time fields 14 and 15.
    const char* rest = std::strrchr(text, ')');
    const QList<QByteArray> fields = QByteArray(rest ? rest + 2 : "").split(' ');
    if (fields.size() < 13) return -1;
    return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / ::sysconf(_SC_CLK_TCK);
}

// Lowers this process's limit of descriptors for as long as it lives.
struct DescriptorLimit {
    rlimit saved{};
    bool set = false;
    explicit DescriptorLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_NOFILE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = limit;
        set = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~DescriptorLimit() { restore(); }
    void restore()
    {
        if (set) ::setrlimit(RLIMIT_NOFILE, &saved);
        set = false;
    }
};

// Waits at most waitMs for the listener's answer on a later start's connection.
bool answered(int fd, int waitMs)
{
    pollfd in = {fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&in, 1, waitMs) == 1 && ::read(fd, &byte, 1) == 1 && byte == '1';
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
        QCOMPARE(sendAside(m_path, QByteArray()), reach::Answered);
        QCOMPARE(sendAside(m_path, "x"), reach::Answered);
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

    // Without a helper thread to be had, the owner goes on and its event loop answers, once it
    // runs: a start never ends for want of a thread.
    void answersWithoutAThread()
    {
        using instanceChannel::reach;
        ThreadlessListener listener(60000);
        QCOMPARE(listener.listen(m_path), instanceListener::listening::Yes);
        QSignalSpy knocked(&listener, &instanceListener::knocked);
        try {
            listener.answerWhileBusy();
        } catch (const std::system_error& error) {
            QFAIL(error.what());
        }
        QCOMPARE(sendAside(m_path, "x"), reach::Answered);
        QCOMPARE(knocked.count(), 1);
        listener.takeBack();
        QCOMPARE(sendAside(m_path, QByteArray()), reach::Answered);
        QCOMPARE(knocked.count(), 2);
    }

    // Out of descriptors, a queued connection cannot be taken and wakes its taker again at once:
    // neither the helper thread nor the event loop spins, and neither stops answering. A spare
    // descriptor makes room for the connection; without one, it is answered once a descriptor is
    // free again.
    void outOfDescriptors_data()
    {
        QTest::addColumn<bool>("helper");
        QTest::addColumn<bool>("spareHelps");
        QTest::newRow("helper thread, the spare makes room") << true << true;
        QTest::newRow("helper thread, no room at all") << true << false;
        QTest::newRow("event loop, the spare makes room") << false << true;
        QTest::newRow("event loop, no room at all") << false << false;
    }

    void outOfDescriptors()
    {
        QFETCH(bool, helper);
        QFETCH(bool, spareHelps);
        instanceListener listener(60000);
        QCOMPARE(listener.listen(m_path), instanceListener::listening::Yes);
        // The thread that takes the connections: the helper, or this one.
        QString taker = QString::number(::getpid());
        if (helper) {
            const QSet<QString> before = threadIds();
            listener.answerWhileBusy();
            const QSet<QString> helpers = threadIds() - before;
            QCOMPARE(helpers.size(), 1);
            taker = *helpers.begin();
        }
        const int stat =
            ::open(QFile::encodeName("/proc/self/task/" + taker + "/stat").constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(stat >= 0);
        // Waits for an answer, in the event loop when it is the one answering.
        const auto answeredWithin = [helper](int fd, int waitMs) {
            if (helper) return answered(fd, waitMs);
            QEventLoop loop;
            QSocketNotifier arrived(fd, QSocketNotifier::Read);
            connect(&arrived, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
            QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
            loop.exec();
            return answered(fd, 0);
        };
        // The sanitizer build checks the type of each object a call is made on, through a pipe,
        // and remembers each type it has checked. Once descriptors are out it can make no pipe:
        // it would report the wait's own loop as broken and spend this thread's time doing so.
        // One wait while descriptors are free lets it check those types first.
        if (!helper) {
            int idle[2];
            QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, idle) == 0);
            QVERIFY(!answeredWithin(idle[0], 0));
            ::close(idle[0]);
            ::close(idle[1]);
        }
        const int start = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(start >= 0);
        // No descriptor is free below the limit: the lowest free one, or every one past the
        // standard ones (the spare among them).
        const int lowestFree = ::fcntl(0, F_DUPFD_CLOEXEC, 0);
        QVERIFY(lowestFree >= 0);
        ::close(lowestFree);
        DescriptorLimit limit(spareHelps ? rlim_t(lowestFree) : rlim_t(3));
        QVERIFY(limit.set);
        QVERIFY(::fcntl(0, F_DUPFD_CLOEXEC, 0) < 0 && errno == EMFILE);

        QElapsedTimer clock;
        clock.start();
        const qint64 cpuBefore = cpuMs(stat);
        const sockaddr_un address = addressOf(m_path);
        QCOMPARE(::connect(start, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::write(start, "x", 1), ssize_t(1));
        ::shutdown(start, SHUT_WR);
        // Answered at once; or, with no room, not while none is free.
        const bool answeredAtOnce = answeredWithin(start, spareHelps ? 10000 : 1000);
        const qint64 cpuUsed = cpuMs(stat) - cpuBefore;
        const qint64 wallUsed = clock.elapsed();
        limit.restore();
        // A thread that spins takes about all the time that passed; one that waits next to none.
        // Processor time is counted in whole clock ticks, so each of the two readings may be a
        // tick ahead: a short wait can show two ticks of it in less time than that.
        const qint64 tickMs = qMax(1L, 1000 / ::sysconf(_SC_CLK_TCK));
        const QString used = QString("%1 ms of processor time in %2 ms").arg(cpuUsed).arg(wallUsed);
        qInfo("the thread that takes the connections: %s", qPrintable(used));
        QVERIFY2(cpuBefore >= 0 && (cpuUsed - 2 * tickMs) * 4 <= wallUsed + 50, qPrintable(used));
        QCOMPARE(answeredAtOnce, spareHelps);
        if (!spareHelps) QVERIFY(answeredWithin(start, 10000));
        ::close(start);
        ::close(stat);
        // The spare is made again: a later start is answered with every descriptor taken again.
        if (spareHelps) {
            const int next = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const int freed = ::fcntl(0, F_DUPFD_CLOEXEC, 0);
            QVERIFY(next >= 0 && freed >= 0);
            ::close(freed);
            DescriptorLimit again{rlim_t(freed)};
            QCOMPARE(::connect(next, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ::shutdown(next, SHUT_WR);
            const bool nextAnswered = answeredWithin(next, 10000);
            again.restore();
            ::close(next);
            QVERIFY(nextAnswered);
        }
    }

private:
    enum Peer { ReadsAndCloses, ClosesUnread, EndsBeforeAccepting };
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "test_instance_channel.moc"
