// Private directories and output reading for tests that start the program's processes.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <memory>

// A home of its own for one process or a group of processes: runtime, temporary, data and
// configuration directories under a fresh temporary directory.
class PrivateHome {
public:
    PrivateHome()
    {
        for (const char* dir : {"runtime", "tmp", "data", "config"}) QDir(m_root.path()).mkpath(dir);
        QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~PrivateHome()
    {
        // A process that was killed leaves its segment behind: remove it with the directory.
        QSharedMemory segment;
        segment.setNativeKey(runtimeDir() + "/VantreoV2.0_1.2.0.1");
        if (segment.attach()) segment.detach();
    }
    QString path(const QString& name) const { return m_root.path() + "/" + name; }
    QString runtimeDir() const { return path("runtime"); }
    QString tmpDir() const { return path("tmp"); }
    QString dataHome() const { return path("data"); }

    // The environment of a process of this home; runtime may name another home's runtime directory.
    QProcessEnvironment environment(const QString& runtime = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.isEmpty() ? runtimeDir() : runtime);
        env.insert("TMPDIR", tmpDir());
        env.insert("XDG_DATA_HOME", dataHome());
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QUORIN_DEVICE_BACKEND", "sim");
        for (const char* name :
             {"PROBE_MINIMIZE", "PROBE_HIDE", "PROBE_EXIT", "PROBE_QUIT", "PROBE_OPEN", "PROBE_COMMANDS",
              "PROBE_BOXES", "PROBE_FLOOD", "PROBE_HOLD", "PROBE_WINDOWS"})
            env.remove(name);
        return env;
    }

private:
    QTemporaryDir m_root;
};

// Reads standard output line by line until a line starts with `prefix`; returns it, or an empty
// text when the time runs out or the process ends first.
inline QString waitForLine(QProcess& process, const QString& prefix, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        while (process.canReadLine()) {
            const QString line = QString::fromLocal8Bit(process.readLine()).trimmed();
            if (line.startsWith(prefix)) return line;
        }
        if (process.state() == QProcess::NotRunning && !process.canReadLine()) return QString();
        process.waitForReadyRead(50);
    }
    return QString();
}

// Ends a process that is still running when the test lets go of it.
struct StopProcess {
    void operator()(QProcess* process) const
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
        delete process;
    }
};
using Process = std::unique_ptr<QProcess, StopProcess>;
