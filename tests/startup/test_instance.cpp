// The program started as real processes: one instance per user, a later start that wakes the
// running one, leftovers of killed instances, and the start in the tray by the auto-start entry.
#include <fcntl.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "processFixture.h"

namespace {

const QString kProbe = QStringLiteral(STARTUP_PROBE);
const QString kSegmentName = QStringLiteral("VantreoV2.0_1.2.0.1");
const QString kServerName = QStringLiteral("startup_probe");  // the program file's name

Process start(const QProcessEnvironment& env, const QStringList& args = {}, const QString& program = kProbe)
{
    Process process(new QProcess);
    process->setProcessEnvironment(env);
    process->start(program, args);
    return process;
}

QProcessEnvironment with(QProcessEnvironment env, const QStringList& names)
{
    for (const QString& name : names) env.insert(name, "1");
    return env;
}

// A started first instance, its window minimised and hidden.
Process startHiddenFirst(const PrivateHome& home)
{
    auto first = start(with(home.environment(), {"PROBE_MINIMIZE", "PROBE_HIDE"}));
    const QString ready = waitForLine(*first, "ready");
    if (ready != "ready visible=0 minimized=1") {
        qWarning() << "first instance did not start:" << ready << first->readAllStandardError();
        return nullptr;
    }
    return first;
}

// A first start by the auto-start entry, which keeps its window in the tray: only a later start shows
// it. It is held before its window is built until the file `sentinel` exists.
Process startHeldInTray(const PrivateHome& home, const QString& sentinel, QProcessEnvironment env)
{
    {
        QSettings settings(home.dataHome() + "/startup_probe/UserConfig/QuorinConfig.ini",
                           QSettings::IniFormat);
        settings.setValue("AutoStart/isAutoStart", true);
    }
    env.insert("PROBE_HOLD", sentinel);
    return start(env, {"--AutoUp"});
}

struct Run {
    int exitCode = -1;
    qint64 ms = 0;
    QByteArray log;    // standard error
    QByteArray shown;  // standard output
};

// The program's own debug lines, which say how a later start ended.
QProcessEnvironment withAppLog(QProcessEnvironment env)
{
    env.insert("QT_LOGGING_RULES", "quorin.app.debug=true");
    return env;
}
const char kNobodyAnswers[] = "single-instance segment held, nobody answers";

// Runs a start that is expected to end by itself.
Run runToEnd(const QProcessEnvironment& env, const QStringList& args = {})
{
    QElapsedTimer clock;
    clock.start();
    auto process = start(env, args);
    Run run;
    if (!process->waitForFinished(20000)) return run;
    run.ms = clock.elapsed();
    run.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    run.log = process->readAllStandardError();
    run.shown = process->readAllStandardOutput();
    return run;
}

// The number of processes attached to the System V segment of the key file (the framework names it
// with ftok(.., 'Q')), or -1 when there is no such segment.
int segmentAttachments(const QString& keyFile)
{
    const key_t key = ftok(QFile::encodeName(keyFile).constData(), 'Q');
    const int id = key == -1 ? -1 : shmget(key, 0, 0);
    struct shmid_ds info;
    if (id == -1 || shmctl(id, IPC_STAT, &info) != 0) return -1;
    return int(info.shm_nattch);
}

bool segmentExists(const QString& keyFile)
{
    return segmentAttachments(keyFile) >= 0;
}

ino_t inodeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A local socket of another process. Filled, its connection queue is full: connections to it
// neither succeed nor are refused, as with an instance too busy to accept. Otherwise it only
// listens, and accepts() tells whether anybody connected.
class ListeningSocket {
public:
    explicit ListeningSocket(const QString& path, bool filled = true)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | (filled ? 0 : SOCK_NONBLOCK), 0);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        if (::listen(m_listener, filled ? 0 : 8) != 0) return;
        m_listening = true;
        for (int i = 0; filled && i < 8; ++i) {
            const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            m_clients.push_back(client);
            if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                m_full = errno == EAGAIN;
                return;
            }
        }
    }
    ~ListeningSocket()
    {
        for (int fd : m_clients) ::close(fd);
        ::close(m_listener);
    }
    bool listening() const { return m_listening; }
    bool full() const { return m_full; }
    int fd() const { return m_listener; }
    // Takes one queued connection: the socket still belongs to this process.
    bool accepts() const
    {
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }

private:
    int m_listener = -1;
    std::vector<int> m_clients;
    bool m_listening = false;
    bool m_full = false;
};

// Holds this user's single-instance segment of a fresh home, as a copy of the program does. The
// segment's System V key is made from 16 bits of the key file's inode, so another test's segment may
// already own it: such a home is left for a fresh one, with a fresh holder (Qt keeps the failed
// create's lock error, and the next create on the same object fails on it).
struct HeldSegment {
    std::unique_ptr<PrivateHome> home;
    std::unique_ptr<QSharedMemory> holder;
    HeldSegment()
    {
        for (int attempt = 0; attempt < 8; ++attempt) {
            home = std::make_unique<PrivateHome>();
            holder = std::make_unique<QSharedMemory>();
            holder->setNativeKey(home->runtimeDir() + "/" + kSegmentName);
            if (holder->create(1) || holder->error() != QSharedMemory::AlreadyExists) break;
        }
    }
};

// The other end of the single-instance socket as a copy of the previous version has it: it accepts
// a connection, reads the message until the start closes its side (waiting at most a second) and
// closes the connection without any answer.
class PreviousVersionCopy {
public:
    explicit PreviousVersionCopy(const QString& path) : m_socket(path, false)
    {
        m_thread = std::thread([this] {
            pollfd listener = {m_socket.fd(), POLLIN, 0};
            if (::poll(&listener, 1, 30000) != 1) return;
            const int client = ::accept(m_socket.fd(), nullptr, nullptr);
            if (client < 0) return;
            char bytes[256];
            for (pollfd in = {client, POLLIN, 0}; ::poll(&in, 1, 1000) == 1;) {
                const ssize_t n = ::read(client, bytes, sizeof bytes);
                if (n <= 0) break;
                m_message.append(bytes, int(n));
            }
            ::close(client);
        });
    }
    ~PreviousVersionCopy() { message(); }
    bool listening() const { return m_socket.listening(); }
    // What the start sent, once the connection is closed.
    QByteArray message()
    {
        if (m_thread.joinable()) m_thread.join();
        return m_message;
    }

private:
    ListeningSocket m_socket;
    std::thread m_thread;
    QByteArray m_message;
};

// A start of the previous version: it connects, sends its last argument and closes, waiting for
// nothing. False when it found no copy.
bool previousVersionStart(const QString& path, const QByteArray& message)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool sent = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      ::write(fd, message.constData(), size_t(message.size())) == message.size();
    ::close(fd);
    return sent;
}

unsigned modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

}  // namespace

class TestStartupInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartWakesRunningInstance_data();
    void secondStartWakesRunningInstance();
    void killedInstanceDoesNotBlockNextStart();
    void staleSocketFileIsListenedOnAgain();
    void simultaneousStartsLeaveOneInstance();
    void trayQuitLeavesNothingBehind();
    void liveSilentHolderEndsNextStart();
    void silentCopyIsTold_data();
    void silentCopyIsTold();
    void startingCopyIsHandedOver();
    void previousVersionHandsOver();
    void ignoredHangupKeepsRunning();
    void endSignalsLeaveNothingBehind_data();
    void endSignalsLeaveNothingBehind();
    void otherUsersSegmentDoesNotStopStart_data();
    void otherUsersSegmentDoesNotStopStart();
    void busySocketIsNotRemoved();
    void instancesArePerUser();
    void squattedFallbackFoldersAreTold();
    void foreignFallbackFolder_data();
    void foreignFallbackFolder();
    void autoStartTable_data();
    void autoStartTable();
};

void TestStartupInstance::secondStartWakesRunningInstance_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("with an argument") << QStringList{"x"};
    QTest::newRow("without arguments") << QStringList{};
}

void TestStartupInstance::secondStartWakesRunningInstance()
{
    QFETCH(QStringList, args);
    PrivateHome home;
    auto first = startHiddenFirst(home);
    QVERIFY(first);

    // The later start shares the runtime directory but has a data directory of its own, to show that
    // it builds no data manager and no window (both write there).
    PrivateHome otherData;
    const Run second = runToEnd(withAppLog(otherData.environment(home.runtimeDir())), args);
    QCOMPARE(second.exitCode, 1);
    qInfo("second start ended after %lld ms", second.ms);
    // Handed over to the instance that answered, not ended after waiting out a silent holder.
    QVERIFY2(!second.log.contains(kNobodyAnswers), second.log.constData());
    QVERIFY(!QFile::exists(otherData.dataHome() + "/startup_probe"));

    QCOMPARE(waitForLine(*first, "state visible=1 minimized=0", 5000),
             QString("state visible=1 minimized=0"));
    QCOMPARE(first->state(), QProcess::Running);
}

void TestStartupInstance::killedInstanceDoesNotBlockNextStart()
{
    PrivateHome home;
    auto first = startHiddenFirst(home);
    QVERIFY(first);
    first->kill();
    QVERIFY(first->waitForFinished(5000));
    // The premise: SIGKILL leaves the segment, with nobody attached, and the socket file behind.
    const QString segment = home.runtimeDir() + "/" + kSegmentName;
    QCOMPARE(segmentAttachments(segment), 0);
    QVERIFY(QFile::exists(home.runtimeDir() + "/" + kServerName));

    auto next = startHiddenFirst(home);
    QVERIFY2(next, "a start after a killed instance must become the first instance");
    QCOMPARE(segmentAttachments(segment), 1);  // the stale segment was replaced by its own
    // It owns the single instance now: a further start wakes it and ends.
    QCOMPARE(runToEnd(home.environment()).exitCode, 1);
    QCOMPARE(waitForLine(*next, "state visible=1 minimized=0", 5000), QString("state visible=1 minimized=0"));
}

void TestStartupInstance::staleSocketFileIsListenedOnAgain()
{
    PrivateHome home;
    auto first = startHiddenFirst(home);
    QVERIFY(first);
    first->kill();
    QVERIFY(first->waitForFinished(5000));
    {
        QSharedMemory segment;  // leave only the socket file behind
        segment.setNativeKey(home.runtimeDir() + "/" + kSegmentName);
        QVERIFY(segment.attach());
        segment.detach();
    }
    QVERIFY(!segmentExists(home.runtimeDir() + "/" + kSegmentName));
    QVERIFY(QFile::exists(home.runtimeDir() + "/" + kServerName));

    auto next = startHiddenFirst(home);
    QVERIFY(next);
    QCOMPARE(runToEnd(home.environment(), {"x"}).exitCode, 1);
    QCOMPARE(waitForLine(*next, "state visible=1 minimized=0", 5000), QString("state visible=1 minimized=0"));
}

void TestStartupInstance::simultaneousStartsLeaveOneInstance()
{
    // The second of two quick starts finds the segment before the first listens: it must wait for
    // the first and end, not take over or become a second window.
    PrivateHome home;
    Process starts[] = {start(home.environment()), start(home.environment())};
    int ready = 0, ended = 0;
    for (auto& process : starts) {
        const QString line = waitForLine(*process, "ready");
        if (line.startsWith("ready")) {
            ++ready;
        } else {
            QVERIFY(process->state() == QProcess::NotRunning || process->waitForFinished(10000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 1);
            ++ended;
        }
    }
    QCOMPARE(ready, 1);
    QCOMPARE(ended, 1);
}

void TestStartupInstance::trayQuitLeavesNothingBehind()
{
    PrivateHome home;
    auto first = start(with(home.environment(), {"PROBE_QUIT"}));
    QVERIFY(waitForLine(*first, "ready").startsWith("ready"));
    QVERIFY(first->waitForFinished(10000));
    QCOMPARE(first->exitCode(), 0);
    QVERIFY(!QFile::exists(home.runtimeDir() + "/" + kServerName));
    QVERIFY(!segmentExists(home.runtimeDir() + "/" + kSegmentName));

    // The next start finds nothing to reclaim.
    auto next = start(with(home.environment(), {"PROBE_EXIT"}));
    QVERIFY(waitForLine(*next, "ready").startsWith("ready"));
    QVERIFY(next->waitForFinished(5000));
    const QByteArray log = next->readAllStandardError();
    QVERIFY2(!log.contains("stale"), log.constData());
}

void TestStartupInstance::liveSilentHolderEndsNextStart()
{
    // This test process holds the segment and never listens: a start must not become a second
    // instance beside it, however long it waits.
    HeldSegment held;
    const auto& home = held.home;
    QVERIFY2(held.holder->isAttached(), qPrintable(held.holder->errorString()));
    // It cannot tell a hanging copy from a slow one: it says so on screen before it ends.
    auto process = start(with(withAppLog(home->environment()), {"PROBE_BOXES"}));
    const QString box = waitForLine(*process, "box ");
    QVERIFY2(box.startsWith("box instanceSilentNotice=Another copy of the program is running"),
             qPrintable(box));
    QVERIFY(process->waitForFinished(5000));
    QCOMPARE(process->exitCode(), 1);
    const QByteArray log = process->readAllStandardError();
    QVERIFY2(log.contains(kNobodyAnswers), log.constData());
    QVERIFY(!QFile::exists(home->runtimeDir() + "/" + kServerName));
    QCOMPARE(segmentAttachments(home->runtimeDir() + "/" + kSegmentName), 1);
}

void TestStartupInstance::silentCopyIsTold_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("starting");
    QTest::newRow("stopped (SIGSTOP)") << true << false;
    QTest::newRow("hanging") << false << false;
    QTest::newRow("stopped while starting") << true << true;
}

void TestStartupInstance::silentCopyIsTold()
{
    // The system takes connections for a copy that is stopped or hangs: a later start waits a
    // bounded time for it to take the message, then says so on screen and ends.
    QFETCH(bool, stopped);
    QFETCH(bool, starting);
    const int answerWaitMs = 10000;  // the program's
    PrivateHome home;
    const QString sentinel = home.path("go-on");
    auto first = starting
                     ? startHeldInTray(home, sentinel, home.environment())
                     : start(with(home.environment(), {"PROBE_MINIMIZE", "PROBE_HIDE", "PROBE_COMMANDS"}));
    QCOMPARE(waitForLine(*first, starting ? "holding" : "ready"),
             QString(starting ? "holding" : "ready visible=0 minimized=1"));
    const pid_t pid = pid_t(first->processId());
    if (stopped) {
        QVERIFY(::kill(pid, SIGSTOP) == 0);
    } else {
        first->write("hang\n");
        QCOMPARE(waitForLine(*first, "hanging"), QString("hanging"));
    }

    QElapsedTimer clock;
    clock.start();
    auto later = start(with(withAppLog(home.environment()), {"PROBE_BOXES"}));
    const QString box = waitForLine(*later, "box ", answerWaitMs + 20000);
    qInfo("told after %lld ms", clock.elapsed());
    QVERIFY2(box.startsWith("box instanceSilentNotice=Another copy of the program is running"),
             qPrintable(box));
    QVERIFY(later->waitForFinished(5000));
    QCOMPARE(later->exitCode(), 1);
    const QByteArray log = later->readAllStandardError();
    QVERIFY2(log.contains("the running instance does not answer"), log.constData());
    QCOMPARE(segmentAttachments(home.runtimeDir() + "/" + kSegmentName), 1);  // still the copy's only

    if (stopped) {
        // Going on, the copy shows its window for the start that gave up on it, and keeps running.
        QVERIFY(::kill(pid, SIGCONT) == 0);
        if (starting) QVERIFY(QFile(sentinel).open(QIODevice::WriteOnly));
        QCOMPARE(waitForLine(*first, starting ? "ready" : "state visible=1 minimized=0", 10000),
                 QString(starting ? "ready visible=1 minimized=0" : "state visible=1 minimized=0"));
        QCOMPARE(runToEnd(home.environment()).exitCode, 1);
        QCOMPARE(first->state(), QProcess::Running);
    }
}

void TestStartupInstance::startingCopyIsHandedOver()
{
    // A first copy that takes longer to build its window than a later start waits for an answer
    // (a large store file, a loaded machine) is alive: the later start hands over and ends without
    // blaming it, and the copy shows its window for it once built. The copy is held until the later
    // start has ended, which is past the answer wait where a start waits it out.
    PrivateHome home;
    const QString sentinel = home.path("go-on");
    auto first = startHeldInTray(home, sentinel, home.environment());
    QCOMPARE(waitForLine(*first, "holding"), QString("holding"));

    QElapsedTimer clock;
    clock.start();
    auto later = start(with(withAppLog(home.environment()), {"PROBE_BOXES"}), {"x"});
    QVERIFY(later->waitForFinished(30000));
    qInfo("the later start ended after %lld ms", clock.elapsed());
    const QByteArray shown = later->readAllStandardOutput();
    QVERIFY2(!shown.contains("box "), shown.constData());
    QCOMPARE(later->exitStatus(), QProcess::NormalExit);
    QCOMPARE(later->exitCode(), 1);
    QCOMPARE(first->state(), QProcess::Running);

    QVERIFY(QFile(sentinel).open(QIODevice::WriteOnly));
    QCOMPARE(waitForLine(*first, "ready"), QString("ready visible=1 minimized=0"));
    QCOMPARE(segmentAttachments(home.runtimeDir() + "/" + kSegmentName), 1);
}

void TestStartupInstance::previousVersionHandsOver()
{
    // A copy of the previous version takes a start's message by reading it and closing the
    // connection, without an answer: a new start hands over to it.
    HeldSegment held;
    QVERIFY2(held.holder->isAttached(), qPrintable(held.holder->errorString()));
    const PrivateHome& home = *held.home;
    PreviousVersionCopy previous(home.runtimeDir() + "/" + kServerName);
    QVERIFY(previous.listening());
    const Run later = runToEnd(with(withAppLog(home.environment()), {"PROBE_BOXES"}), {"x"});
    qInfo("the new start ended after %lld ms", later.ms);
    QCOMPARE(later.exitCode, 1);
    QVERIFY2(!later.shown.contains("box "), later.shown.constData());
    QVERIFY2(!later.log.contains("does not answer") && !later.log.contains(kNobodyAnswers),
             later.log.constData());
    QCOMPARE(previous.message(), QByteArray("x"));

    // A start of the previous version sends its message and closes: a new copy takes it and shows
    // its window, while it starts and once it runs.
    PrivateHome other;
    const QString sentinel = other.path("go-on");
    auto first = startHeldInTray(other, sentinel, with(other.environment(), {"PROBE_COMMANDS"}));
    QCOMPARE(waitForLine(*first, "holding"), QString("holding"));
    QVERIFY(previousVersionStart(other.runtimeDir() + "/" + kServerName, "x"));
    QVERIFY(QFile(sentinel).open(QIODevice::WriteOnly));
    QCOMPARE(waitForLine(*first, "ready"), QString("ready visible=1 minimized=0"));
    first->write("minimize\n");
    QCOMPARE(waitForLine(*first, "state visible=1 minimized=1"), QString("state visible=1 minimized=1"));
    QVERIFY(previousVersionStart(other.runtimeDir() + "/" + kServerName, "x"));
    QCOMPARE(waitForLine(*first, "state visible=1 minimized=0", 5000),
             QString("state visible=1 minimized=0"));
}

void TestStartupInstance::ignoredHangupKeepsRunning()
{
    // Started under nohup, the program outlives the terminal it was started from.
    PrivateHome home;
    const auto inherited = std::signal(SIGHUP, SIG_IGN);
    auto first = startHiddenFirst(home);
    std::signal(SIGHUP, inherited);
    QVERIFY(first);
    QVERIFY(::kill(pid_t(first->processId()), SIGHUP) == 0);
    // Two later starts, each answered: the second comes after the copy handled whatever woke it.
    for (int i = 0; i < 2; ++i) QCOMPARE(runToEnd(home.environment()).exitCode, 1);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestStartupInstance::endSignalsLeaveNothingBehind_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestStartupInstance::endSignalsLeaveNothingBehind()
{
    // A logout or `kill` ends the program as its Quit does: no segment and no socket are left.
    QFETCH(int, signal);
    PrivateHome home;
    // The program keeps a signal ignored that it inherits so (a test run under nohup would).
    const auto inherited = std::signal(signal, SIG_DFL);
    auto first = startHiddenFirst(home);
    std::signal(signal, inherited);
    QVERIFY(first);
    QVERIFY(::kill(pid_t(first->processId()), signal) == 0);
    QVERIFY(first->waitForFinished(10000));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);
    QVERIFY(!QFile::exists(home.runtimeDir() + "/" + kServerName));
    QVERIFY(!segmentExists(home.runtimeDir() + "/" + kSegmentName));
}

void TestStartupInstance::otherUsersSegmentDoesNotStopStart_data()
{
    QTest::addColumn<bool>("attached");
    QTest::newRow("left by another user's crashed run") << false;
    QTest::newRow("held by another user's live process") << true;
}

// Another user makes a segment on the key of this user's key file (it needs only the key, which is
// easy to guess): the start shows its window, and a later start still finds it on the socket.
void TestStartupInstance::otherUsersSegmentDoesNotStopStart()
{
    QFETCH(bool, attached);
    if (::geteuid() != 0) QSKIP("only root can act as another user");
    std::unique_ptr<PrivateHome> home;
    int segmentId = -1;
    pid_t other = -1;
    for (int attempt = 0; attempt < 8 && segmentId == -1; ++attempt) {
        home = std::make_unique<PrivateHome>();
        const QString keyFile = home->runtimeDir() + "/" + kSegmentName;
        QFile(keyFile).open(QIODevice::WriteOnly);
        const key_t key = ftok(QFile::encodeName(keyFile).constData(), 'Q');
        QVERIFY(key != -1);
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        other = ::fork();
        QVERIFY(other >= 0);
        if (other == 0) {
            ::close(ready[0]);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            const int id = ::shmget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
            if (id == -1) ::_exit(3);  // the key is taken by another test: a fresh home is tried
            if (attached && ::shmat(id, nullptr, 0) == reinterpret_cast<void*>(-1)) ::_exit(4);
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) ::_exit(5);
            if (attached) ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool made = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (made) segmentId = ::shmget(key, 0, 0);
        if (!attached || !made) ::waitpid(other, nullptr, 0);
    }
    QVERIFY(segmentId != -1);
    struct Cleanup {
        int id;
        pid_t pid;
        bool attached;
        ~Cleanup()
        {
            if (attached) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
            ::shmctl(id, IPC_RMID, nullptr);
        }
    } cleanup{segmentId, other, attached};

    auto first = start(home->environment());
    QCOMPARE(waitForLine(*first, "ready"), QString("ready visible=1 minimized=0"));
    QCOMPARE(runToEnd(home->environment()).exitCode, 1);
    QCOMPARE(waitForLine(*first, "state visible=1 minimized=0", 5000),
             QString("state visible=1 minimized=0"));
    // The other user's segment is left as it was.
    struct shmid_ds info;
    QVERIFY(::shmctl(segmentId, IPC_STAT, &info) == 0);
    QCOMPARE(info.shm_perm.cuid, uid_t(65534));
    QCOMPARE(int(info.shm_nattch), attached ? 1 : 0);
}

void TestStartupInstance::busySocketIsNotRemoved()
{
    // Connections to the socket time out rather than being refused: it is alive, so the start may
    // not unlink it, even though it cannot listen there itself.
    PrivateHome home;
    const QString socketPath = home.runtimeDir() + "/" + kServerName;
    ListeningSocket busy(socketPath);
    QVERIFY(busy.full());
    const ino_t before = inodeOf(socketPath);
    QVERIFY(before != 0);

    auto process = start(with(home.environment(), {"PROBE_EXIT"}));
    QVERIFY(waitForLine(*process, "ready").startsWith("ready"));
    QVERIFY(process->waitForFinished(5000));
    QCOMPARE(inodeOf(socketPath), before);
    QVERIFY(busy.accepts());
}

void TestStartupInstance::instancesArePerUser()
{
    // Two users have two runtime directories: each gets an instance of their own.
    PrivateHome user1, user2;
    auto first = start(user1.environment());
    QVERIFY(waitForLine(*first, "ready").startsWith("ready"));
    auto second = start(user2.environment());
    QVERIFY(waitForLine(*second, "ready").startsWith("ready"));

    // Without a runtime directory the names sit in a private folder under the temporary directory.
    PrivateHome user3;
    QProcessEnvironment env = user3.environment();
    env.remove("XDG_RUNTIME_DIR");
    auto third = start(env);
    QVERIFY(waitForLine(*third, "ready").startsWith("ready"));
    const QString dir = user3.tmpDir() + "/quorin-" + QString::number(::getuid());
    QCOMPARE(modeOf(dir), 0700u);
    QVERIFY(segmentExists(dir + "/" + kSegmentName));
    QVERIFY(QFile::exists(dir + "/" + kServerName));
    QCOMPARE(runToEnd(env).exitCode, 1);
    third.reset();
    QSharedMemory segment;
    segment.setNativeKey(dir + "/" + kSegmentName);
    if (segment.attach()) segment.detach();
}

// The lines a start prints up to its "ready" line.
QStringList linesUntilReady(QProcess& process)
{
    QStringList lines;
    for (QString line; !(line = waitForLine(process, QString())).isEmpty();) {
        lines << line;
        if (line.startsWith("ready")) break;
    }
    return lines;
}

void TestStartupInstance::squattedFallbackFoldersAreTold()
{
    // Without a runtime directory, and every fallback folder name taken by another user (here by
    // files): the program runs without the single-instance server and tells the user so, once.
    PrivateHome home;
    QProcessEnvironment env = with(home.environment(), {"PROBE_BOXES"});
    env.remove("XDG_RUNTIME_DIR");
    const QString base = home.tmpDir() + "/quorin-" + QString::number(::getuid());
    for (int n = 1; n <= 9; ++n) {
        QFile squatted(n == 1 ? base : base + "-" + QString::number(n));
        QVERIFY(squatted.open(QIODevice::WriteOnly));
    }
    auto first = start(env);
    const QStringList lines = linesUntilReady(*first);
    QVERIFY2(lines.count() == 2 && lines.first().startsWith("box singleInstanceNotice=") &&
                 lines.last().startsWith("ready"),
             qPrintable(lines.join('|')));

    // With a runtime directory nothing is told.
    PrivateHome usual;
    auto second = start(with(usual.environment(), {"PROBE_BOXES"}));
    const QStringList usualLines = linesUntilReady(*second);
    QVERIFY2(usualLines.count() == 1 && usualLines.first().startsWith("ready"),
             qPrintable(usualLines.join('|')));
}

void TestStartupInstance::foreignFallbackFolder_data()
{
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("owned by another user") << true;
    QTest::newRow("open to every user") << false;
}

void TestStartupInstance::foreignFallbackFolder()
{
    // Another user made the fallback folder first and listens in it under the program's name: the
    // program neither talks to that socket nor ends; it takes a folder of its own beside it.
    QFETCH(bool, otherOwner);
    if (otherOwner && ::geteuid() != 0) QSKIP("only root can hand a folder to another user");
    PrivateHome home;
    QProcessEnvironment env = home.environment();
    env.remove("XDG_RUNTIME_DIR");
    const QString uid = QString::number(::getuid());
    const QString planted = home.tmpDir() + "/quorin-" + uid;
    QVERIFY(QDir().mkdir(planted));
    QVERIFY(::chmod(QFile::encodeName(planted).constData(), otherOwner ? 0700 : 0777) == 0);
    ListeningSocket trap(planted + "/" + kServerName, false);
    QVERIFY(trap.listening());
    if (otherOwner) QVERIFY(::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0);

    auto first = start(with(env, {"PROBE_MINIMIZE", "PROBE_HIDE"}), {"--secret-argument"});
    QVERIFY(waitForLine(*first, "ready").startsWith("ready"));
    QVERIFY(!trap.accepts());  // nothing of ours went to the other user's socket
    const QString own = planted + "-2";
    QCOMPARE(QFileInfo(own).ownerId(), ::getuid());
    QCOMPARE(modeOf(own), 0700u);
    // A second start finds the first one in the same folder.
    QCOMPARE(runToEnd(env).exitCode, 1);
    first.reset();
    QSharedMemory segment;
    segment.setNativeKey(own + "/" + kSegmentName);
    if (segment.attach()) segment.detach();
}

void TestStartupInstance::autoStartTable_data()
{
    QTest::addColumn<QVariant>("isAutoStart");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("markerInPath");
    QTest::addColumn<bool>("visible");
    QTest::newRow("on, started with --AutoUp") << QVariant(true) << QStringList{"--AutoUp"} << false << false;
    QTest::newRow("on, started by hand") << QVariant(true) << QStringList{} << false << true;
    QTest::newRow("off, started with --AutoUp")
        << QVariant(false) << QStringList{"--AutoUp"} << false << true;
    QTest::newRow("on, AutoUp in the program path") << QVariant(true) << QStringList{} << true << false;
    QTest::newRow("on, marker in other letter case")
        << QVariant(true) << QStringList{"--autoup"} << false << true;
}

void TestStartupInstance::autoStartTable()
{
    QFETCH(QVariant, isAutoStart);
    QFETCH(QStringList, args);
    QFETCH(bool, markerInPath);
    QFETCH(bool, visible);
    PrivateHome home;
    {
        QSettings settings(home.dataHome() + "/startup_probe/UserConfig/QuorinConfig.ini",
                           QSettings::IniFormat);
        settings.setValue("AutoStart/isAutoStart", isAutoStart);
    }
    QString program = kProbe;
    if (markerInPath) {
        QVERIFY(QDir().mkpath(home.path("AutoUpBin")));
        program = home.path("AutoUpBin/startup_probe");
        QVERIFY(QFile::link(kProbe, program));
    }
    auto process = start(with(home.environment(), {"PROBE_EXIT"}), args, program);
    const QString expected = QString("ready visible=%1 minimized=0").arg(visible ? 1 : 0);
    QCOMPARE(waitForLine(*process, "ready"), expected);
    QVERIFY(process->waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestStartupInstance)
#include "test_instance.moc"
