// How the set-up waits for another package run: while another process holds an fcntl lock (the kind
// apt and dpkg take) on any of the files it waits, up to its bound, then names the holder; a flock(2)
// lock, which stops neither, is not waited for. This test process holds the locks on private files.
// And which of its packages the set-up finds missing.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A write lock this process holds on a file until released or destroyed.
class heldLock {
public:
    enum kind { none, fcntlLock, flockLock };
    heldLock(const QString& path, kind how)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd < 0 || how == none) {
            m_held = m_fd >= 0;
            return;
        }
        if (how == fcntlLock) {
            struct flock range {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            m_held = ::fcntl(m_fd, F_SETLK, &range) == 0;
        } else {
            m_held = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
        }
    }
    ~heldLock() { release(); }
    heldLock(const heldLock&) = delete;
    heldLock& operator=(const heldLock&) = delete;
    bool held() const { return m_held; }
    void release()
    {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    bool m_held = false;
};

// Starts the set-up's own wait: wait_for_locks <seconds> <file>...
void startWait(QProcess& wait, int seconds, const QStringList& files)
{
    const QString script = qEnvironmentVariable("QUORIN_SOURCE_DIR") + "/scripts/setup.sh";
    wait.start("bash", QStringList{"-c", "source \"$1\"; shift; wait_for_locks \"$@\"", "bash", script,
                                   QString::number(seconds)} +
                           files);
}

// Runs one of the set-up's functions: <function> <argument>..., with PATH first searched in pathFirst
// (when given); its standard output.
QString runSetupFunction(const QStringList& call, const QString& pathFirst = QString())
{
    const QString script = qEnvironmentVariable("QUORIN_SOURCE_DIR") + "/scripts/setup.sh";
    QProcess run;
    if (!pathFirst.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", pathFirst + ":" + env.value("PATH"));
        run.setProcessEnvironment(env);
    }
    run.start("bash", QStringList{"-c", "source \"$1\"; shift; \"$@\"", "bash", script} + call);
    if (!run.waitForFinished(60000) || run.exitCode() != 0) return QStringLiteral("(failed)");
    return QString::fromUtf8(run.readAllStandardOutput());
}

}  // namespace

class TestSetupLocks : public QObject {
    Q_OBJECT

private slots:
    void waitsUntilTheHolderLetsGo()
    {
        QTemporaryDir dir;
        heldLock free(dir.filePath("lock-frontend"), heldLock::none);
        heldLock lists(dir.filePath("lists-lock"), heldLock::fcntlLock);
        QVERIFY(free.held() && lists.held());
        QProcess wait;
        startWait(wait, 600, {dir.filePath("lock-frontend"), dir.filePath("lists-lock")});
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += wait.readAllStandardOutput()).contains("waiting"), 20000);
        QCOMPARE(wait.state(), QProcess::Running);
        lists.release();
        QVERIFY(wait.waitForFinished(20000));
        QCOMPARE(wait.exitStatus(), QProcess::NormalExit);
        QCOMPARE(wait.exitCode(), 0);
    }

    void endsAtOnceOrAtTheBound_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no lock") << int(heldLock::none) << 0;
        QTest::newRow("flock only") << int(heldLock::flockLock) << 0;
        QTest::newRow("fcntl lock past the bound") << int(heldLock::fcntlLock) << 1;
    }
    void endsAtOnceOrAtTheBound()
    {
        QFETCH(int, how);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        const QString file = dir.filePath("lock");
        heldLock lock(file, heldLock::kind(how));
        QVERIFY(lock.held());
        QProcess wait;
        startWait(wait, 1, {file, dir.filePath("never-made")});
        QVERIFY(wait.waitForFinished(20000));
        QCOMPARE(wait.exitCode(), exitCode);
        const QString said = QString::fromUtf8(wait.readAllStandardError());
        if (exitCode == 0) {
            QCOMPARE(said, QString());
        } else {
            // The holder is named by its process and the file it holds.
            QVERIFY2(said.contains(QString("%1 (").arg(QCoreApplication::applicationPid())) &&
                         said.contains("holds " + file),
                     qPrintable(said));
        }
    }

    // The packages not installed, in the order given, from one query of dpkg for all of them (each
    // query reads dpkg's whole status file). dpkg-query fails when any name is unknown to it and
    // still lists the others; one whose triggers are pending or awaited is installed, one that dpkg
    // knows but has not installed whole is missing.
    void missingPackages()
    {
        QTemporaryDir dir;
        QFile fake(dir.filePath("dpkg-query"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // It notes each query beside itself and answers in an order of its own, as dpkg does (its
        // status file's order).
        fake.write(
            "#!/bin/sh\n"
            "printf '%s\\n' \"$*\" >>\"$0.calls\"\n"
            "status=0\n"
            "for name; do case \"$name\" in -*) ;; a|b|c|d|e) ;; *)\n"
            "  echo \"dpkg-query: no packages found matching $name\" >&2; status=1 ;; esac; done\n"
            "for name in e d c b a; do for asked; do [ \"$asked\" = \"$name\" ] || continue\n"
            "  case $name in a) s=installed ;; b) s=triggers-pending ;; c) s=config-files ;;\n"
            "    d) s=half-configured ;; e) s=triggers-awaited ;; esac\n"
            "  printf '%s\\t%s\\n' \"$name\" \"$s\"; done; done\n"
            "exit $status\n");
        fake.close();
        QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QCOMPARE(runSetupFunction({"missing_packages", "x", "a", "b", "c", "y", "d", "e"}, dir.path()),
                 QString("x\nc\ny\nd\n"));
        QFile asked(dir.filePath("dpkg-query.calls"));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        const QList<QByteArray> queries = asked.readAll().trimmed().split('\n');
        QCOMPARE(queries.size(), 1);
        QVERIFY2(queries.first().endsWith(" x a b c y d e"), queries.first().constData());
        QCOMPARE(runSetupFunction({"missing_packages", "a", "b", "e"}, dir.path()), QString());

        // The real dpkg-query: dpkg and bash are installed on every Debian system.
        QCOMPARE(runSetupFunction({"missing_packages", "dpkg", "quorin-no-such-package", "bash"}),
                 QString("quorin-no-such-package\n"));
    }
};

QTEST_GUILESS_MAIN(TestSetupLocks)
#include "test_setup_locks.moc"
