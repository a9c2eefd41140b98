// The program under a Wayland compositor (a headless one that the test starts itself): a later
// start shows the running window again, and a frameless dialog opens centred on the main window.
// What the compositor shows is read from its own scene graph. Skipped when the compositor or Qt's
// Wayland platform plugin is not installed.
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "processFixture.h"

namespace {

const QString kProbe = QStringLiteral(STARTUP_PROBE);
const QString kSocket = QStringLiteral("quorin-test-wayland");

// A headless compositor with its socket in a private runtime directory; ended with the object.
class Compositor {
public:
    explicit Compositor(const QString& runtimeDir) : m_runtimeDir(runtimeDir) {}
    ~Compositor()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Why the test cannot run here; empty when it can.
    static QString missing()
    {
        if (QStandardPaths::findExecutable("weston").isEmpty() ||
            QStandardPaths::findExecutable("weston-debug").isEmpty())
            return "no headless compositor (weston) installed";
        const QString plugin =
            QLibraryInfo::location(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
        if (!QFileInfo::exists(plugin)) return "Qt's Wayland platform plugin (qtwayland5) is not installed";
        return QString();
    }

    // Starts it and waits for its socket.
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_runtimeDir);
        env.remove("WAYLAND_DISPLAY");
        env.remove("DISPLAY");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start("weston", {"--backend=headless-backend.so", "--socket=" + kSocket, "--debug",
                                   "--idle-time=0", "--width=1600", "--height=1000"});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000 && m_process.state() != QProcess::NotRunning) {
            if (QFileInfo(m_runtimeDir + "/" + kSocket).exists()) return true;
            m_process.waitForFinished(50);
        }
        qWarning() << "compositor did not start:" << m_process.readAll();
        return false;
    }

    // The environment of a program that talks to this compositor.
    QProcessEnvironment clientEnvironment(QProcessEnvironment env) const
    {
        env.insert("XDG_RUNTIME_DIR", m_runtimeDir);
        env.insert("WAYLAND_DISPLAY", kSocket);
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.remove("DISPLAY");
        return env;
    }

    // The top-level windows of process `pid` that the compositor shows now, as their rectangles
    // on the screen.
    QList<QRect> shownWindows(qint64 pid) const
    {
        QProcess dump;
        QProcessEnvironment env = clientEnvironment(QProcessEnvironment::systemEnvironment());
        dump.setProcessEnvironment(env);
        dump.start("weston-debug", {"scene-graph"});
        if (!dump.waitForFinished(5000)) {
            dump.kill();
            dump.waitForFinished(5000);
        }
        const QString text = QString::fromUtf8(dump.readAllStandardOutput());
        const QRegularExpression view(
            QString(
                R"(role xdg_toplevel, PID %1,[^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))")
                .arg(pid));
        QList<QRect> windows;
        for (auto it = view.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            windows.append(QRect(QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
                                 QPoint(m.captured(3).toInt() - 1, m.captured(4).toInt() - 1)));
        }
        return windows;
    }

private:
    QString m_runtimeDir;
    QProcess m_process;
};

// A private home with a compositor of its own; `environment` is that of a program using both.
struct Session {
    PrivateHome home;
    Compositor compositor{home.runtimeDir()};
    QProcessEnvironment environment() const { return compositor.clientEnvironment(home.environment()); }
};

Process start(const QProcessEnvironment& env)
{
    Process process(new QProcess);
    process->setProcessEnvironment(env);
    process->start(kProbe, QStringList());
    return process;
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        const QString why = Compositor::missing();
        if (!why.isEmpty()) QSKIP(qPrintable(why));
    }

    void laterStartShowsTheWindowAgain_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("minimised") << true;
        QTest::newRow("hidden") << false;
    }
    void laterStartShowsTheWindowAgain()
    {
        QFETCH(bool, minimise);
        Session session;
        QVERIFY(session.compositor.start());
        QProcessEnvironment env = session.environment();
        env.insert(minimise ? "PROBE_COMMANDS" : "PROBE_HIDE", "1");
        auto first = start(env);
        QVERIFY(waitForLine(*first, "ready", 60000).startsWith("ready"));
        if (minimise) {
            // A compositor does not minimise a window that it has not shown yet.
            QTRY_COMPARE_WITH_TIMEOUT(session.compositor.shownWindows(first->processId()).size(), 1, 30000);
            first->write("minimize\n");
        }
        // The compositor takes the window off the screen.
        QTRY_VERIFY_WITH_TIMEOUT(session.compositor.shownWindows(first->processId()).isEmpty(), 30000);

        // The later start needs no window system of its own: it only wakes the running instance.
        QProcess second;
        second.setProcessEnvironment(session.home.environment());
        second.start(kProbe, QStringList());
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitCode(), 1);  // handed over to the running instance

        QTRY_COMPARE_WITH_TIMEOUT(session.compositor.shownWindows(first->processId()).size(), 1, 30000);
    }

    // Every window the program opens, from the first (the start window) on, carries the installed
    // menu entry's name as its application id, so that the desktop matches it to that entry.
    void everyWindowCarriesTheDesktopEntrysName()
    {
        Session session;
        QVERIFY(session.compositor.start());
        QProcessEnvironment env = session.environment();
        env.insert("WAYLAND_DEBUG", "client");
        auto probe = start(env);
        QVERIFY(waitForLine(*probe, "ready", 60000).startsWith("ready"));
        const QString log = QString::fromUtf8(probe->readAllStandardError());
        const QRegularExpression setAppId("xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)");
        QStringList ids;
        for (auto it = setAppId.globalMatch(log); it.hasNext();) ids << it.next().captured(1);
        QVERIFY(!ids.isEmpty());
        for (const QString& id : qAsConst(ids)) QCOMPARE(id, QStringLiteral(QUORIN_APP_ID));
    }

    void dialogOpensCentredOnTheMainWindow()
    {
        Session session;
        QVERIFY(session.compositor.start());
        QProcessEnvironment env = session.environment();
        env.insert("PROBE_OPEN", "on_pushButton_Setting_clicked");
        auto probe = start(env);
        const QString line = waitForLine(*probe, "dialog", 60000);
        const QRegularExpression format(
            R"(dialog window=(\d) x=(-?\d+) y=(-?\d+) w=(\d+) h=(\d+) main=(\d+),(\d+))");
        const QRegularExpressionMatch m = format.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line + probe->readAllStandardError()));
        // Not a window of its own, which the compositor would place where it likes.
        QCOMPARE(m.captured(1), QString("0"));
        const QRect dialog(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                           m.captured(5).toInt());
        const QRect main(0, 0, m.captured(6).toInt(), m.captured(7).toInt());
        QVERIFY2((dialog.center() - main.center()).manhattanLength() <= 2,
                 qPrintable(QString("dialog %1,%2 %3x%4 in main %5x%6")
                                .arg(dialog.x())
                                .arg(dialog.y())
                                .arg(dialog.width())
                                .arg(dialog.height())
                                .arg(main.width())
                                .arg(main.height())));
        // On the screen there is the main window alone, the dialog inside it.
        QTRY_COMPARE_WITH_TIMEOUT(session.compositor.shownWindows(probe->processId()).size(), 1, 30000);
        QCOMPARE(session.compositor.shownWindows(probe->processId()).constFirst().size(), main.size());
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "test_wayland.moc"
