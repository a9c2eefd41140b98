#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include "app/logging.h"

#include "app/DAppllication.h"
#include "platform/crashHandler.h"
#include "platform/endSignals.h"
#include "platform/outputStreams.h"
#include "platform/systemServices.h"

int main(int argc, char** argv)
{
    // Standard descriptors the starter closed are taken by /dev/null, before anything can take them.
    outputStreams::openClosedOnNull();
    // A pipe nobody reads (a launcher's) never holds up the program: lines that do not fit are dropped.
    outputStreams::dropWhenUnread();
    keepLargeBlocksOutOfTheHeap();

    // Nothing here draws with OpenGL: without the xcb plugin's GL integration no GL driver is
    // loaded, which halves the start time and the memory. Set first, as the crash notice builds
    // an application object too; a value the user set is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");

    // A crash of the program started this process only to tell the user.
    if (isCrashNoticeLaunch(argc, argv)) return runCrashNotice(argc, argv);

    installCrashHandler(argv[0]);
    // Before the segment exists: from here on a SIGTERM or SIGHUP ends the program as Quit does.
    endSignals::install();

    // The segment exists as long as this process runs. Static, so that exit() removes it too; the
    // quit paths end the process without any destructor (_Exit), and the application object
    // removes it just before (DAppllication::releaseInstance).
    static DInstanceSegment segment(kSingleInstanceKey);
    const bool alreadyRunning = !segment.create();
    if (alreadyRunning) qCDebug(lcApp, "--------------- EXE already runing -----------------");

    if (getOsVersionClass() != 1) QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    // Lets docks and task bars match the windows to the installed menu entry; set before the first
    // window is made, which carries the name from then on.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORIN_APP_ID));
    DAppllication app(kSingleInstanceKey, argc, argv, alreadyRunning, &segment);
    if (app.isRunning()) return 1;

    const int result = app.exec();
    if (result == kRestartExitCode) restartApplication(QCoreApplication::applicationFilePath(), "reopen");
    return result;
}
