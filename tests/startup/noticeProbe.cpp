// Linked with the program's own main(): reports what a start shows on the descriptor named by
// PROBE_REPORT_FD (standard output when unset), one line each, so that it also reports for a
// program started with its standard output closed:
//   "window"          the main window was shown;
//   "notice TEXT"     a damaged-file notice was shown (its lines joined by '|');
//   "settled"         what the start queued when it showed its window has run (the notices of
//                     files kept aside while starting come before this line or not at all).
// PROBE_KILL_AFTER=TEXT kills the process with SIGKILL right after it logs a message that begins
// with TEXT, as a start killed at that point would end.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <csignal>

namespace {

int g_reportFd = STDOUT_FILENO;       // set once, before the event loop
QtMessageHandler g_logged = nullptr;  // the handler before ours
QByteArray g_killAfter;               // set once, before the event loop

void reportLine(const QByteArray& line)
{
    const QByteArray bytes = line + '\n';
    [[maybe_unused]] const ssize_t n = ::write(g_reportFd, bytes.constData(), size_t(bytes.size()));
}

// Runs on the thread that logs: the message is written as usual, then the process ends at once.
void killAfterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_logged) g_logged(type, context, text);
    if (text.toUtf8().startsWith(g_killAfter)) ::raise(SIGKILL);
}

// Two turns of the event loop, so that what the turns queue in turn has run too.
void reportSettled(int turnsLeft)
{
    if (turnsLeft == 0) {
        reportLine("settled");
        return;
    }
    QTimer::singleShot(0, qApp, [turnsLeft] { reportSettled(turnsLeft - 1); });
}

class ShowReporter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        if (watched->objectName() == QLatin1String("damagedFileNotice")) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                reportLine("notice " + box->text().replace('\n', '|').toUtf8());
        } else if (watched->inherits("DMainWidget") && !m_windowShown) {
            m_windowShown = true;
            reportLine("window");
            reportSettled(2);
        }
        return false;
    }

private:
    bool m_windowShown = false;  // GUI thread
};

// Runs while the application object is being built, before the program's own start.
void startNoticeProbe()
{
    if (qEnvironmentVariableIsSet("PROBE_REPORT_FD"))
        g_reportFd = qEnvironmentVariableIntValue("PROBE_REPORT_FD");
    g_killAfter = qgetenv("PROBE_KILL_AFTER");
    if (!g_killAfter.isEmpty()) g_logged = qInstallMessageHandler(killAfterMessage);
    qApp->installEventFilter(new ShowReporter(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startNoticeProbe)
