// A test's home has seen this version of the program before: the data manager reports no new
// version, so the simulated keyboards' firmware offer (made on the first start of a version, a few
// seconds after the keyboards are listed) never opens over a window under test. Tests of a first
// start remove QUORIN_TEST_VERSION_KNOWN from the environment of the processes they start.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

void rememberThisVersion()
{
    if (qgetenv("QUORIN_TEST_VERSION_KNOWN") != "1") return;
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/UserConfig");
    // A settings file that is there already (a link to nothing included) is the program's own (which
    // keeps the version it saw) or a test's fixture: either is left as it is.
    const QString file = dir + QStringLiteral("/QuorinConfig.ini");
    const QFileInfo there(file);
    if (there.exists() || there.isSymLink()) return;
    QDir().mkpath(dir);
    // The same source and fallback as the data manager's.
    QSettings defaults(QStringLiteral(":/images/configDir/QuorinDefaultConfig.ini"), QSettings::IniFormat);
    QSettings user(file, QSettings::IniFormat);
    user.setValue(QStringLiteral("oldVersion/VersionInfo"),
                  defaults.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(rememberThisVersion)
