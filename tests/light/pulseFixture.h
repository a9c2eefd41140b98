// A private PulseAudio server for one test or bench run: its own home, runtime folder and socket, one null
// sink "quorin_test" as the default output. The test process is pointed at it through PULSE_SERVER while the
// fixture lives. Players of generated tones run as pacat processes.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>
#include <vector>

namespace musicfx {

// Runs pulseaudio as a child process in a temporary folder and waits until pactl gets an answer
// from it. The constructor does all the setup; on failure ok() is false and why() holds the
// reason, so check ok() before using the rest. Commands and players reach the server through
// m_clientEnv, while the test's own code finds it through the changed process environment.
// Teardown runs in reverse: players, server, then the old PULSE_SERVER.
class PrivatePulse {
public:
    PrivatePulse()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
            m_why = QStringLiteral("pulseaudio or pactl is not installed");
            return;
        }
        m_socket = m_dir.path() + QStringLiteral("/native");
        QDir(m_dir.path()).mkpath(QStringLiteral("run"));
        // The runtime folder is for its owner alone, as XDG_RUNTIME_DIR requires.
        QFile::setPermissions(m_dir.path() + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path() + QStringLiteral("/run"));
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // The server has its own copy of env by now, so this address reaches the clients and not
        // the server itself.
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket);
        m_clientEnv = env;
        // With -n no default script is loaded, leaving the two modules named here. Without
        // daemonizing, the server stays a direct child whose state and pid QProcess knows, and the
        // idle time of -1 keeps it up while no client is connected.
        m_server.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix socket=") + m_socket, QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=quorin_test")});
        if (!m_server.waitForStarted(5000)) {
            m_why = QStringLiteral("pulseaudio did not start");
            return;
        }
        // Ready once it answers; give up when it exits or after 15 s.
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
            // The socket file is checked first, which spares starting pactl before there is
            // anything to connect to.
            if (QFile::exists(m_socket) && pactl({QStringLiteral("info")})) {
                // Tried once: if the default sink cannot be set, m_ok stays false and the setup
                // counts as failed.
                m_ok = pactl({QStringLiteral("set-default-sink"), QStringLiteral("quorin_test")});
                break;
            }
            QThread::msleep(50);
        }
        if (!m_ok) {
            m_why =
                QStringLiteral("pulseaudio did not come up: ") + QString::fromLocal8Bit(m_server.readAll());
            return;
        }
        m_oldServer = qgetenv("PULSE_SERVER");
        // Tells a variable that was set but empty from one that was not set, so the destructor can
        // restore either case.
        m_hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + m_socket).toLocal8Bit());
    }

    ~PrivatePulse()
    {
        stopPlaying();
        // A server paused with SIGSTOP would not act on the terminate request until continued,
        // hence SIGCONT first. If it has not ended after 5 s it is killed.
        if (m_server.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(m_server.processId()), SIGCONT);
            m_server.terminate();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished(3000);
            }
        }
        // The variable was changed only after a successful setup; otherwise there is nothing to
        // put back.
        if (m_ok) {
            if (m_hadServer)
                qputenv("PULSE_SERVER", m_oldServer);
            else
                qunsetenv("PULSE_SERVER");
        }
    }

    void stopPlaying()
    {
        for (auto& p : m_players) {
            // Each player is waited for before the list is cleared, because clearing restarts the
            // file numbers in play() and a later tone overwrites tone0.raw.
            p->kill();
            p->waitForFinished(3000);
        }
        m_players.clear();
    }

    bool ok() const { return m_ok; }
    QString why() const { return m_why; }
    // 0 when the server is not running.
    qint64 serverPid() const { return m_server.processId(); }

    // Uses m_clientEnv rather than the process environment, so it works in the constructor before
    // PULSE_SERVER is switched. A timeout, a crash and a nonzero exit code all give false.
    bool pactl(const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(m_clientEnv);
        p.start(QStringLiteral("pactl"), args);
        return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    bool addSink(const QString& name)
    {
        return pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                      QStringLiteral("sink_name=") + name});
    }

    // Plays raw S16LE stereo 44100 Hz sound into a sink until the fixture ends.
    bool play(const QByteArray& raw, const QString& sink)
    {
        // Numbered by the players so far: tone0.raw, then tone1.raw, so a new tone does not
        // overwrite a file still being played.
        const QString file = m_dir.path() + QStringLiteral("/tone%1.raw").arg(m_players.size());
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(raw) != raw.size()) return false;
        // Flushes the buffered samples to the file before pacat opens it.
        f.close();
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_clientEnv);
        p->start(QStringLiteral("pacat"),
                 {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                  QStringLiteral("--channels=2"), QStringLiteral("-d"), sink, file});
        // True means that pacat was launched, not that it found the sink. The process joins the
        // list either way, which also moves the file number on.
        const bool started = p->waitForStarted(5000);
        m_players.push_back(std::move(p));
        return started;
    }

private:
    // Declared before the processes, so the folder is removed after they are destroyed.
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_server;
    QProcessEnvironment m_clientEnv;
    std::vector<std::unique_ptr<QProcess>> m_players;
    QByteArray m_oldServer;
    bool m_hadServer = false;
    bool m_ok = false;
    QString m_why;
};

}  // namespace musicfx
