// Starts that must show their window and tell of the damaged files they kept aside: started with
// standard descriptors closed (as some launchers and service managers start programs), after a
// start that was killed before it could tell, and whatever has the name of the record of the copies
// told. The program reports on a descriptor of its own (3).
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtTest>
#include <csignal>
#include <vector>

#include "processFixture.h"

namespace {

const int kReportFd = 3;

// The program of one start, reporting on a pipe; killed when the test lets go of it.
class NoticeProbe {
public:
    // Starts the probe with `closed` standard descriptors closed (the others are the test's own).
    NoticeProbe(const QProcessEnvironment& environment, const QList<int>& closed = {})
    {
        QProcessEnvironment env = environment;
        env.insert("PROBE_REPORT_FD", QString::number(kReportFd));
        std::vector<QByteArray> entries;
        for (const QString& entry : env.toStringList()) entries.push_back(entry.toLocal8Bit());
        std::vector<char*> envp;
        for (QByteArray& entry : entries) envp.push_back(entry.data());
        envp.push_back(nullptr);

        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, report[1], kReportFd);
        for (int fd : closed) posix_spawn_file_actions_addclose(&actions, fd);
        QByteArray program(NOTICE_PROBE);
        char* argv[] = {program.data(), nullptr};
        if (posix_spawn(&m_pid, program.constData(), &actions, nullptr, argv, envp.data()) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(report[1]);
        m_report = report[0];
    }
    ~NoticeProbe()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_report >= 0) ::close(m_report);
    }
    NoticeProbe(const NoticeProbe&) = delete;
    NoticeProbe& operator=(const NoticeProbe&) = delete;

    pid_t pid() const { return m_pid; }

    // The report lines up to and including the first that starts with `last`; they end early when
    // the process ends or the time runs out.
    QStringList linesUntil(const QString& last, int timeoutMs = 30000)
    {
        QStringList lines;
        QElapsedTimer clock;
        clock.start();
        while (m_report >= 0 && clock.elapsed() < timeoutMs) {
            for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
                lines << QString::fromUtf8(m_pending.left(end));
                m_pending.remove(0, end + 1);
                if (lines.last().startsWith(last)) return lines;
            }
            pollfd ready{m_report, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            char bytes[4096];
            const ssize_t n = ::read(m_report, bytes, sizeof bytes);
            if (n <= 0) break;  // ended
            m_pending.append(bytes, int(n));
        }
        return lines;
    }

    // The exit status once the process ended within the time; -1 when it did not.
    int waitForEnd(int timeoutMs = 20000)
    {
        const int ended = int(::syscall(SYS_pidfd_open, m_pid, 0));
        if (ended < 0) return -1;
        pollfd end{ended, POLLIN, 0};
        const bool done = ::poll(&end, 1, timeoutMs) == 1;
        ::close(ended);
        int status = 0;
        if (!done || ::waitpid(m_pid, &status, 0) != m_pid) return -1;
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid = -1;
    int m_report = -1;
    QByteArray m_pending;
};

QString userConfigDir(const PrivateHome& home)
{
    return home.dataHome() + "/startup_notice_probe/UserConfig";
}

QString where(const QStringList& lines)
{
    return lines.isEmpty() ? QStringLiteral("(the start reported nothing)") : lines.join(" / ");
}

// Writes `bytes` to `path`, its folders made.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Starts the program in `home` until it settled, then ends it as a logout does; its report lines
// (the last one says so when it did not settle or end so).
QStringList startAndEnd(const PrivateHome& home)
{
    NoticeProbe probe(home.environment());
    QStringList lines = probe.linesUntil("settled");
    if (!lines.contains("window") || lines.isEmpty() || lines.last() != "settled")
        return lines << "(did not settle)";
    if (::kill(probe.pid(), SIGTERM) != 0 || probe.waitForEnd() != 0) lines << "(did not end as Quit)";
    return lines;
}

// Every entry under `root` (links not followed): its kind and mode, and a file's bytes.
QStringList treeState(const QString& root)
{
    QStringList state;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) continue;
        QString entry = QString("%1 %2").arg(path).arg(st.st_mode, 0, 8);
        QFile file(path);
        if (S_ISREG(st.st_mode) && file.open(QIODevice::ReadOnly)) entry += " " + file.readAll().toHex();
        state << entry;
    }
    state.sort();
    return state;
}

// How many of the notices in `lines` name `path` (a line end in it reported as '|').
int timesTold(const QStringList& lines, QString path)
{
    const QString item = "|" + path.replace('\n', '|');
    int told = 0;
    for (const QString& line : lines.filter(QRegularExpression("^notice "))) {
        for (int at = line.indexOf(item); at >= 0; at = line.indexOf(item, at + 1)) {
            const int end = at + item.size();
            if (end == line.size() || line.at(end) == '|') ++told;
        }
    }
    return told;
}

// Bytes that are no text: a NUL, a lone line feed, broken UTF-8, half a copy's name.
const char kJunk[] = "\xff\xfe\0appMacro.xml.damaged-2020\r\n\x80";

// A macro file cut off part-way, as a save that lost the power leaves one.
const QByteArray kCutOffMacros =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<store version=\"1\"><macro index=";

}  // namespace

class TestStartNotices : public QObject {
    Q_OBJECT

private slots:
    void closedStandardDescriptors_data();
    void closedStandardDescriptors();
    void noticeOfAKilledStart_data();
    void noticeOfAKilledStart();
    void recordOfCopiesTold_data();
    void recordOfCopiesTold();
};

void TestStartNotices::closedStandardDescriptors_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("output and error closed") << QList<int>{STDOUT_FILENO, STDERR_FILENO};
    QTest::newRow("input, output and error closed") << QList<int>{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
}

void TestStartNotices::closedStandardDescriptors()
{
    // What the program writes to standard error (here the warning on the file it keeps aside)
    // must not land in a descriptor it opened itself, nor end it: the window shows and tells.
    QFETCH(QList<int>, closed);
    PrivateHome home;
    QVERIFY(writeFile(userConfigDir(home) + "/appMacro.xml", kCutOffMacros));
    NoticeProbe probe(home.environment(), closed);
    QVERIFY(probe.pid() > 0);
    const QStringList lines = probe.linesUntil("settled");
    QVERIFY2(lines.contains("window") && lines.last() == "settled", qPrintable(where(lines)));
    QVERIFY2(lines.filter(QRegularExpression("^notice .*/appMacro\\.xml\\.damaged-")).size() == 1,
             qPrintable(where(lines)));

    // The closed descriptors were given to nothing but /dev/null, so later lines go nowhere.
    for (int fd : closed)
        QCOMPARE(QFile::symLinkTarget(QString("/proc/%1/fd/%2").arg(probe.pid()).arg(fd)),
                 QString("/dev/null"));
    // The end signals still reach it: it ends as its Quit does.
    QCOMPARE(::kill(probe.pid(), SIGTERM), 0);
    const int status = probe.waitForEnd();
    QVERIFY2(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0, "SIGTERM did not end it as Quit");
}

void TestStartNotices::noticeOfAKilledStart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    // The settings are kept aside while the data manager starts, the macros while the window does.
    QTest::newRow("settings") << "QuorinConfig.ini" << QByteArray("[Theme]\nselectThemeIn");
    QTest::newRow("macros") << "appMacro.xml" << kCutOffMacros;
}

void TestStartNotices::noticeOfAKilledStart()
{
    // A start killed right after it kept a damaged file aside: the next start tells of the copy,
    // and once it was told no start tells of it again.
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    PrivateHome home;
    const QString userConfig = userConfigDir(home);
    // A copy kept aside long ago, by a start that never told of it, is told once too.
    const QString older = userConfig + "/appMacro.xml.damaged-20200101-000000";
    QVERIFY(writeFile(older, "<store"));
    QStringList lines = startAndEnd(home);
    QVERIFY2(lines.last() == "settled" && lines.filter(QRegularExpression("^notice ")).size() == 1 &&
                 lines.filter(QRegularExpression("^notice ")).first().contains(older),
             qPrintable(where(lines)));

    QVERIFY(writeFile(userConfig + "/" + file, bytes));
    QProcessEnvironment killed = home.environment();
    killed.insert("PROBE_KILL_AFTER", "damaged file kept as");
    {
        NoticeProbe probe(killed);
        QVERIFY(probe.pid() > 0);
        const int status = probe.waitForEnd();
        QVERIFY2(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                 "the start was not killed");
    }
    QStringList kept = QDir(userConfig).entryList({file + ".damaged-*"});
    kept.removeAll(QFileInfo(older).fileName());
    QCOMPARE(kept.size(), 1);

    lines = startAndEnd(home);
    const QStringList notices = lines.filter(QRegularExpression("^notice "));
    QVERIFY2(lines.last() == "settled" && notices.size() == 1 &&
                 notices.first().contains(userConfig + "/" + kept.first()) &&
                 !notices.first().contains(older),
             qPrintable(where(lines)));

    lines = startAndEnd(home);
    QVERIFY2(lines.last() == "settled" && lines.filter(QRegularExpression("^notice ")).isEmpty(),
             qPrintable(where(lines)));
}

void TestStartNotices::recordOfCopiesTold_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"link to a file outside", "dangling link", "fifo", "folder", "oversized", "junk",
                             "a copy's name ends in a line end"})
        QTest::newRow(kind) << kind;
}

void TestStartNotices::recordOfCopiesTold()
{
    // Whatever has the record's name, two starts show their window, tell every copy kept aside
    // once, and change nothing outside the data folder; the record they leave is a file of the
    // user's alone.
    QFETCH(QString, kind);
    PrivateHome home;
    const QString userConfig = userConfigDir(home);
    const QString record = userConfig + "/DamagedFilesTold.txt";
    const QByteArray recordName = QFile::encodeName(record);
    const QString outside = home.path("outside");
    QVERIFY(writeFile(outside + "/system.conf", "kept as it is\n"));
    QVERIFY(QFile::setPermissions(outside + "/system.conf", QFile::ReadOwner | QFile::WriteOwner |
                                                                QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(writeFile(userConfig + "/appMacro.xml.damaged-20200101-000000", "<store"));
    if (kind == "link to a file outside")
        QVERIFY(QFile::link(outside + "/system.conf", record));
    else if (kind == "dangling link")
        QVERIFY(QFile::link(outside + "/made", record));
    else if (kind == "fifo")
        QVERIFY(::mkfifo(recordName.constData(), 0600) == 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(record + "/inside"));
    else if (kind == "oversized")
        QVERIFY(writeFile(record, QByteArray("appMacro.xml.damaged-20200101-000000\n").repeated(30000)));
    else if (kind == "junk")
        QVERIFY(writeFile(record, QByteArray(kJunk, sizeof kJunk - 1).repeated(100)));
    else
        QVERIFY(writeFile(userConfig + "/appProfile_FN.xml.damaged-20200101-000000\n", "<store"));
    const QStringList outsideBefore = treeState(outside);

    const QStringList first = startAndEnd(home);
    QVERIFY2(first.last() == "settled", qPrintable(where(first)));
    const QStringList second = startAndEnd(home);
    QVERIFY2(second.last() == "settled", qPrintable(where(second)));

    const QStringList copies = QDir(userConfig)
                                   .entryList({"*.damaged-*"}, QDir::AllEntries | QDir::Hidden |
                                                                   QDir::System | QDir::NoDotAndDotDot);
    QVERIFY(copies.size() >= 1);
    for (const QString& copy : copies) {
        QVERIFY2(timesTold(first, userConfig + "/" + copy) == 1, qPrintable(copy + ": " + where(first)));
        QVERIFY2(timesTold(second, userConfig + "/" + copy) == 0, qPrintable(copy + ": " + where(second)));
    }
    QCOMPARE(treeState(outside), outsideBefore);
    struct stat st;
    QVERIFY(::lstat(recordName.constData(), &st) == 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
}

QTEST_GUILESS_MAIN(TestStartNotices)
#include "test_start_notices.moc"
