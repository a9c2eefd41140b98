// The program's output when nobody reads it: standard output and error are a pipe that is never
// read (a launcher's), and the program writes far more than the pipe holds.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtTest>
#include <csignal>
#include <vector>

#include "processFixture.h"

class TestStartupOutput : public QObject {
    Q_OBJECT

private slots:
    void unreadOutputNeverBlocks();
};

void TestStartupOutput::unreadOutputNeverBlocks()
{
    PrivateHome home;
    QProcessEnvironment env = home.environment();
    env.insert("PROBE_FLOOD", "20000");  // about 3 MB of lines, the pipe holds 64 KiB
    env.insert("QT_LOGGING_RULES", "*.debug=true");
    std::vector<QByteArray> envBytes;
    for (const QString& entry : env.toStringList()) envBytes.push_back(entry.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& entry : envBytes) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int output[2], sentinel[2];
    QVERIFY(::pipe(output) == 0 && ::pipe(sentinel) == 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sentinel[1], 3);
    QByteArray program = QByteArray(STARTUP_PROBE);
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    ::close(sentinel[1]);
    QCOMPARE(spawned, 0);

    // The sentinel comes once every line was written or dropped; a blocked GUI thread never sends it.
    pollfd done{sentinel[0], POLLIN, 0};
    const bool flooded = ::poll(&done, 1, 60000) == 1;
    char line[16] = {};
    const bool said = flooded && ::read(sentinel[0], line, sizeof line - 1) > 0;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(output[0]);
    ::close(sentinel[0]);
    QVERIFY2(said && QByteArray(line) == "flooded\n", "the program blocked on output nobody reads");
}

QTEST_GUILESS_MAIN(TestStartupOutput)
#include "test_output.moc"
