// Settings at start-up: the first start writes the defaults and reports a new version, the second
// start rewrites nothing, a version that differs (even in letter case) counts as changed, and the
// "Other" theme falls back to Black when the build allows no user theme. The file's format is read
// and written from bytes alone, as the framework's settings class has it, so no start or write needs
// a temporary folder. The data manager is process-wide, so every start runs in a fresh child
// process with its own data location.
#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "app/DDataManager.h"
#include "app/settingsFile.h"
#include "app/settingsKeys.h"
#include "devicelib/sdk_api.h"
#include "tests/store/failingWrites.h"
#include "tests/store/plantedLink.h"
#include "tests/support/settingsOnDisk.h"

namespace {

const char* const kChildFlag = "--start-data-manager";
const char* const kFullDiskFlag = "--start-on-a-full-disk";

// Child side: one start of the data manager, its observations written to stdout.
int runChild()
{
    DDataManager* dm = DDataManager::instance();
    const themeColorInfo theme = dm->getThemeColorInfo();
    QTextStream out(stdout);
    out << "versionChanged=" << (dm->isVersionChanged() ? 1 : 0) << "\n"
        << "bgImage=" << (dm->isBgImageUsing() ? 1 : 0) << "\n"
        << "userConfigDir=" << dm->getUserConfigDir() << "\n"
        << "AllBgColor=" << theme.AllBgColor << "\n"
        << "MainWidgetBgColor=" << theme.MainWidgetBgColor << "\n"
        << "TextFont=" << theme.TextFont << "\n";
    return 0;
}

// Child side: a start whose settings write fails, then a write of another setting once the disk
// has room again.
int runChildOnAFullDisk()
{
    {
        FailingWrites full;
        DDataManager::instance();
    }
    QSettings later(DDataManager::instance()->getUserConfigDir() + "/QuorinConfig.ini", QSettings::IniFormat);
    later.setValue("Probe/written", 1);
    later.sync();
    QTextStream(stdout) << "notKept=" << DDataManager::instance()->takeFilesNotKept().size() << "\n"
                        << "written=" << (later.status() == QSettings::NoError ? 1 : 0) << "\n";
    return 0;
}

const char* const kLinkFlag = "--write-under-a-link";

// Child side: after the start, a link to a copy of the settings outside the data folder takes the
// settings file's name, once before a write and then again and again during eight writes.
int runChildUnderALink()
{
    DDataManager* dm = DDataManager::instance();
    const QString path = dm->settingsFilePath();
    const QByteArray name = QFile::encodeName(path);
    const QByteArray victim = qgetenv("OUTSIDE_SETTINGS");
    if (!QFile::copy(path, QFile::decodeName(victim))) return 2;
    plantLink(victim, name);
    int written = dm->writeSetting("Theme/selectThemeIndex", 2) ? 1 : 0;
    {
        LinkPlanter planter(victim, name);
        for (int i = 0; i < 8; ++i) {
            written += dm->writeSetting("Probe/count", i) ? 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    written += dm->writeSetting("Probe/last", "done") ? 1 : 0;
    // A link swapped in while a write landed is told through the event loop, as the store's are.
    QCoreApplication::sendPostedEvents();
    const QStringList told = dm->takeKeptAsideWhileRunning();
    // A store file below the same folder: the store's link kept aside is told the same way.
    const QByteArray macros = QFile::encodeName(dm->getUserConfigDir() + "/appMacro.xml");
    CQuorinXML_CreateXMLFile(macros.constData());
    CQuorinXML_CreateMacroXmlParentNode(macros.constData(), "1", "M");
    plantLink(victim, macros);
    const bool edited = CQuorinXML_ModifyMacroNodeName(macros.constData(), "1", "N");
    QCoreApplication::processEvents();
    const QStringList storeTold = dm->takeKeptAsideWhileRunning();
    QTextStream(stdout) << "written=" << written << "\n"
                        << "told=" << told.size() << "\n"
                        << "storeTold="
                        << (edited && storeTold.size() == 1 &&
                            storeTold.first().startsWith(QFile::decodeName(macros) + ".damaged-"))
                        << "\n"
                        << "storeToldDetail=edited " << edited << ", told " << storeTold.join(" | ") << "\n";
    return 0;
}

const char* const kReadFlag = "--read-under-a-link";

// Child side: after the start and a write, something else takes the settings file's name (a link to
// a settings file outside the data folder holding other values, or a pipe), then the settings are
// read as the program reads them while it runs, on a full disk when FULL_DISK_AT_READ is set; then
// (the disk has room again) another setting is written.
int runChildReadUnderALink()
{
    DDataManager* dm = DDataManager::instance();
    if (!dm->writeSetting("Theme/selectThemeIndex", 2)) return 2;
    dm->takeKeptAsideWhileRunning();
    const QString path = dm->settingsFilePath();
    const QByteArray name = QFile::encodeName(path);
    const QByteArray victim = qgetenv("OUTSIDE_SETTINGS");
    if (victim.isEmpty()) {
        if (::unlink(name.constData()) != 0 || ::mkfifo(name.constData(), 0600) != 0) return 3;
    } else {
        QSettings outside(QFile::decodeName(victim), QSettings::IniFormat);
        outside.setValue("Theme/selectThemeIndex", 3);
        outside.setValue("Probe/outside", 1);
        outside.sync();
        if (!plantLink(victim, name)) return 3;
    }
    QVariantMap read;
    {
        std::unique_ptr<FailingWrites> full;
        if (qEnvironmentVariableIsSet("FULL_DISK_AT_READ")) full = std::make_unique<FailingWrites>();
        read = dm->readSettings();
    }
    const QStringList told = dm->takeKeptAsideWhileRunning();
    const QStringList notKept = dm->takeFilesNotKept();
    const QStringList notPutBack = dm->takeKeptAsideNotPutBack();
    // The data folder's own file, as the next start would find it (-1: none of its own there).
    const auto ownTheme = [&path] {
        const QFileInfo own(path);
        if (!own.isFile() || own.isSymLink()) return -1;
        return settingsOnDisk(path).value("Theme/selectThemeIndex", -1).toInt();
    };
    const int themeAfterRead = ownTheme();
    const bool written = dm->writeSetting("Probe/later", 1);
    QTextStream(stdout) << "theme=" << read.value("Theme/selectThemeIndex").toInt() << "\n"
                        << "outside=" << (read.contains("Probe/outside") ? 1 : 0) << "\n"
                        << "told=" << told.size() << "\n"
                        << "keptAt=" << (told.isEmpty() ? QString() : told.first()) << "\n"
                        << "notKept=" << notKept.join(',') << "\n"
                        << "notPutBack=" << notPutBack.size() << "\n"
                        << "ownTheme=" << themeAfterRead << "\n"
                        << "laterWritten=" << written << "\n"
                        << "themeAfterWrite=" << ownTheme() << "\n";
    return 0;
}

const char* const kNoTemporaryFolderFlag = "--start-without-a-temporary-folder";

// Child side: a start and a settings write with a TMPDIR that cannot hold anything (set by the
// parent), and what the user would see of them.
int runChildWithoutTemporaryFolder()
{
    DDataManager* dm = DDataManager::instance();
    const bool turnedOn = dm->takeAutoStartTurnedOn();
    const bool missing = dm->addFirstStartValues();
    const QVariantMap read = dm->readSettings();
    QStringList told = dm->takeDamagedFileNotices() + dm->takeDamagedFilesLeft() + dm->takeFilesNotKept() +
                       dm->takeChangesNotKept() + dm->takeKeptAsideWhileRunning();
    const bool written = dm->writeSetting(QLatin1String(settingsKeys::kTheme), 3);
    told += dm->takeFilesNotKept() + dm->takeChangesNotKept();
    QTextStream(stdout) << "autoStartEntry=" << (turnedOn || missing) << "\n"
                        << "versionChanged=" << dm->isVersionChanged() << "\n"
                        << "language=" << dm->startLanguage() << "\n"
                        << "AllBgColor=" << dm->getThemeColorInfo().AllBgColor << "\n"
                        << "closeToTray=" << read.value(settingsKeys::kCloseToTray).toBool() << "\n"
                        << "told=" << told.join(',') << "\n"
                        << "written=" << written << "\n";
    return 0;
}

// A small file system of its own, filled up, for a TMPDIR that is full; unmounted when done.
class FullFolder {
public:
    explicit FullFolder(const QString& path) : m_path(QFile::encodeName(path))
    {
        QDir().mkpath(path);
        if (::mount("tmpfs", m_path.constData(), "tmpfs", 0, "size=64k") != 0) return;
        m_mounted = true;
        QFile filler(path + "/filler");
        if (filler.open(QIODevice::WriteOnly))
            while (filler.write(QByteArray(4096, 'f')) > 0 && filler.flush()) {
            }
    }
    ~FullFolder()
    {
        if (m_mounted) ::umount(m_path.constData());
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    QString dataLocation() const { return m_home.path() + "/data/test_core_settings"; }
    QString userFile() const { return dataLocation() + "/UserConfig/QuorinConfig.ini"; }

    QMap<QString, QString> start(const char* flag = kChildFlag, const QString& temporaryFolder = QString())
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!temporaryFolder.isEmpty()) env.insert("TMPDIR", temporaryFolder);
        env.insert("XDG_DATA_HOME", m_home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", m_home.path() + "/config");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("QUORIN_TEST_VERSION_KNOWN");  // these starts are about the first one
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {flag});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            qWarning() << child.readAllStandardError();
            return {};
        }
        QMap<QString, QString> seen;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0) seen.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        return seen;
    }

    void writeUserFile(const QMap<QString, QVariant>& values)
    {
        QDir().mkpath(QFileInfo(userFile()).path());
        QSettings user(userFile(), QSettings::IniFormat);
        user.clear();
        for (auto it = values.begin(); it != values.end(); ++it) user.setValue(it.key(), it.value());
    }

    QVariant stored(const QString& key) const { return settingsOnDisk(userFile()).value(key); }

private slots:
    // The compiled-in default configuration: every key of this build, [AppVersion] first, UTF-8, CR LF.
    void defaultConfiguration()
    {
        QFile file(":/images/configDir/QuorinDefaultConfig.ini");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("[AppVersion]\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes);

        QRegularExpression dateLine(
            "^BuildPackageDate=(V_2\\.03\\.0[1-5]) - \\d{4}\\.\\d\\d\\.\\d\\d "
            "\\d\\d:\\d\\d:\\d\\d [AP]M\r$");
        QStringList releases;
        for (const QByteArray& line : bytes.split('\n')) {
            const QRegularExpressionMatch m = dateLine.match(QString::fromUtf8(line));
            if (m.hasMatch()) releases << m.captured(1);
        }
        QCOMPARE(releases, (QStringList{"V_2.03.01", "V_2.03.02", "V_2.03.03", "V_2.03.04", "V_2.03.05"}));

        QSettings config(file.fileName(), QSettings::IniFormat);
        config.setIniCodec("UTF-8");
        QCOMPARE(config.value("AppVersion/Version").toString(), QString("V_2.03.05"));
        QCOMPARE(config.value("CompanyName/ComName").toString(), QString("Vantreo"));
        const QVariant copyright = config.value("Copyright/CopyrightStr");
        QCOMPARE(copyright.type(), QVariant::String);  // commas would have made it a list
        QVERIFY(copyright.toString().contains("Vantreo"));
        for (const char* key :
             {"CompanyLink/ComLink", "MainPageCompanyLink/ComLink", "MainPageCompanyLinkEN/ComLink"})
            QVERIFY2(config.value(key).toString().startsWith("https://"), key);
        // The links stay hidden until the brand has a real address.
        QCOMPARE(config.value("CompanyLinkFrame/showStatus").toString(), QString("false"));
        QCOMPARE(config.value("MainPageCompanyLinkFrame/showStatus").toString(), QString("false"));
        QCOMPARE(config.value("UseLocalFont/useFontStatus").toString(), QString("true"));
        QCOMPARE(config.value("MyselfConfig/userConfig").toString(), QString("false"));
        QCOMPARE(config.value("LightSynchronize/isSynchronize").toString(), QString("false"));
        QCOMPARE(config.value("AppIndexNum/CurrentAppIndexNum").toString(), QString("17"));
        QCOMPARE(config.value("SupportAnimation/isSupportAnimation").toString(), QString("false"));
        QCOMPARE(config.childGroups().size(), 13);
    }

    void init()
    {
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
    }

    void firstAndSecondStart()
    {
        QVERIFY(!QFile::exists(userFile()));
        QMap<QString, QString> first = start();
        QCOMPARE(first.value("versionChanged"), QString("1"));
        QCOMPARE(first.value("userConfigDir"), dataLocation() + "/UserConfig");
        QCOMPARE(first.value("AllBgColor"), QString("42,42,70"));  // Black
        QCOMPARE(first.value("TextFont"), QString("Microsoft YaHei"));
        QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 0);
        QVERIFY(stored("Theme/selectThemeIndex").isValid());
        QCOMPARE(stored("ThemeBgImage/BgImageIsUsing").toBool(), false);
        QVERIFY(stored("ThemeBgImage/BgImageIsUsing").isValid());
        QCOMPARE(stored("oldVersion/VersionInfo").toString(), QString("V_2.03.05"));

        QFile file(userFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QDateTime modified = QFileInfo(userFile()).lastModified();
        QTest::qWait(50);  // so that a rewrite would show in the modification time

        QMap<QString, QString> second = start();
        QCOMPARE(second.value("versionChanged"), QString("0"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QFileInfo(userFile()).lastModified(), modified);
    }

    // A start that cannot write the settings file (the first one of a new version here) says so,
    // and what it meant to write does not reach the file with a later write of another setting.
    void startThatCannotWrite()
    {
        writeUserFile({{"oldVersion/VersionInfo", "V_2.03.04"},
                       {"Theme/selectThemeIndex", 1},
                       {"ThemeBgImage/BgImageIsUsing", false}});
        const QMap<QString, QString> seen = start(kFullDiskFlag);
        QCOMPARE(seen.value("notKept"), QString("1"));
        QCOMPARE(seen.value("written"), QString("1"));
        const QVariantMap after = settingsOnDisk(userFile());
        QCOMPARE(after.value("oldVersion/VersionInfo").toString(), QString("V_2.03.04"));
        QCOMPARE(after.size(), 4);
        QVERIFY(after.contains("Probe/written"));
    }

    void versionChangeIsExactText()
    {
        writeUserFile({{"oldVersion/VersionInfo", "v_2.03.05"},
                       {"Theme/selectThemeIndex", 1},
                       {"ThemeBgImage/BgImageIsUsing", false}});
        QCOMPARE(start().value("versionChanged"), QString("1"));
        QCOMPARE(stored("oldVersion/VersionInfo").toString(), QString("V_2.03.05"));
        QCOMPARE(start().value("versionChanged"), QString("0"));

        writeUserFile({{"oldVersion/VersionInfo", "V_2.03.04"}});
        QCOMPARE(start().value("versionChanged"), QString("1"));
        QCOMPARE(stored("oldVersion/VersionInfo").toString(), QString("V_2.03.05"));
    }

    // The build allows no user theme, so a saved "Other" theme loads Black and is rewritten.
    void otherThemeFallsBackWithoutUserThemes()
    {
        writeUserFile({{"Theme/selectThemeIndex", 4},
                       {"ThemeBgImage/BgImageIsUsing", false},
                       {"oldVersion/VersionInfo", "V_2.03.05"}});
        QMap<QString, QString> seen = start();
        QCOMPARE(seen.value("AllBgColor"), QString("42,42,70"));
        QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 0);
    }

    // A link that takes the settings file's name while the program runs is never written through:
    // it is kept aside and told, and the file in the data folder keeps every setting with the change,
    // readable by the user alone.
    void writesNeverFollowALink()
    {
        start();
        const QStringList before = settingsOnDisk(userFile()).keys();
        QTemporaryDir outside;
        const QString victim = outside.filePath("QuorinConfig.ini");
        qputenv("OUTSIDE_SETTINGS", QFile::encodeName(victim));
        const QMap<QString, QString> seen = start(kLinkFlag);
        qunsetenv("OUTSIDE_SETTINGS");
        QCOMPARE(seen.value("written"), QString("10"));
        QVERIFY2(seen.value("storeTold") == "1", qPrintable(seen.value("storeToldDetail")));
        QVERIFY(seen.value("told").toInt() >= 1);
        QFile copy(victim);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(!copy.readAll().contains("Probe"));
        QSettings outsideSettings(victim, QSettings::IniFormat);
        QCOMPARE(outsideSettings.value("Theme/selectThemeIndex").toInt(), 0);

        const QFileInfo own(userFile());
        QVERIFY(own.isFile() && !own.isSymLink());
        QCOMPARE(int(own.permissions() & 0x7777),
                 int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
        const QVariantMap after = settingsOnDisk(userFile());
        for (const QString& key : before) QVERIFY2(after.contains(key), qPrintable(key));
        QCOMPARE(after.value("Theme/selectThemeIndex").toInt(), 2);
        QCOMPARE(after.value("Probe/count").toInt(), 7);
        QCOMPARE(after.value("Probe/last").toString(), QString("done"));
        const QStringList kept =
            own.dir().entryList({"QuorinConfig.ini.damaged-*"}, QDir::Files | QDir::System);
        QCOMPARE(kept.size(), seen.value("told").toInt());
        for (const QString& k : kept) QCOMPARE(QFileInfo(own.dir().filePath(k)).symLinkTarget(), victim);
    }

    // A read while the program runs is never made through a link or from a pipe that took the settings
    // file's name: it is kept aside, the settings last written are what is read, and they take the
    // name back at once (the next start finds the user's settings), told in words that say so. On a
    // full disk they cannot: the copy is told as kept aside with the settings held, and the next write
    // puts them back.
    void readsNeverFollowALink_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("link to outside settings") << true << false;
        QTest::newRow("pipe") << false << false;
        QTest::newRow("link, on a full disk") << true << true;
    }

    void readsNeverFollowALink()
    {
        QFETCH(bool, link);
        QFETCH(bool, fullDisk);
        start();
        QTemporaryDir outside;
        const QString victim = outside.filePath("QuorinConfig.ini");
        if (link) qputenv("OUTSIDE_SETTINGS", QFile::encodeName(victim));
        if (fullDisk) qputenv("FULL_DISK_AT_READ", "1");
        const QMap<QString, QString> seen = start(kReadFlag);
        qunsetenv("OUTSIDE_SETTINGS");
        qunsetenv("FULL_DISK_AT_READ");
        QCOMPARE(seen.value("theme"), QString("2"));
        QCOMPARE(seen.value("outside"), QString("0"));
        QCOMPARE(seen.value("told"), QString(fullDisk ? "0" : "1"));
        QCOMPARE(seen.value("notKept"), QString());
        QCOMPARE(seen.value("notPutBack"), QString(fullDisk ? "1" : "0"));
        QCOMPARE(seen.value("ownTheme"), QString(fullDisk ? "-1" : "2"));
        QCOMPARE(seen.value("laterWritten"), QString("1"));
        QCOMPARE(seen.value("themeAfterWrite"), QString("2"));
        QCOMPARE(stored("Probe/later").toInt(), 1);
        QCOMPARE(stored(settingsKeys::kAutoStart).toBool(), true);  // the first start's values stay

        const QStringList kept =
            QFileInfo(userFile()).dir().entryList({"QuorinConfig.ini.damaged-*"}, QDir::Files | QDir::System);
        QCOMPARE(kept.size(), 1);
        if (!fullDisk) QCOMPARE(QFileInfo(seen.value("keptAt")).fileName(), kept.first());
        if (link)
            QCOMPARE(QFileInfo(QFileInfo(userFile()).dir().filePath(kept.first())).symLinkTarget(), victim);
        QCOMPARE(QSettings(victim, QSettings::IniFormat).value("Theme/selectThemeIndex", 3).toInt(), 3);
    }

    // With a TMPDIR that cannot be used, the start reads the user's settings and a change is written
    // as ever: nothing is told, auto start stays off, and the theme, language and tray switch are
    // the file's.
    void noTemporaryFolderNeeded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a plain file") << "file";
        QTest::newRow("a missing folder") << "missing";
        QTest::newRow("a full file system") << "full";
    }

    void noTemporaryFolderNeeded()
    {
        QFETCH(QString, kind);
        writeUserFile({{settingsKeys::kAutoStart, false},
                       {settingsKeys::kCloseToTray, true},
                       {settingsKeys::kMinimizeToTray, true},
                       {settingsKeys::kLanguage, 9},
                       {settingsKeys::kTheme, 1},
                       {settingsKeys::kBgImage, false},
                       {settingsKeys::kVersion, "V_2.03.05"}});
        const QString folder = m_home.path() + "/tmp";
        std::unique_ptr<FullFolder> full;
        if (kind == "file") {
            QFile plain(folder);
            QVERIFY(plain.open(QIODevice::WriteOnly));
        } else if (kind == "full") {
            full = std::make_unique<FullFolder>(folder);
            if (!full->mounted()) QSKIP("no file system can be mounted here");
        }
        const QMap<QString, QString> seen = start(kNoTemporaryFolderFlag, folder);
        full.reset();
        QCOMPARE(seen.value("autoStartEntry"), QString("0"));
        QCOMPARE(seen.value("versionChanged"), QString("0"));
        QCOMPARE(seen.value("language"), QString("9"));
        QCOMPARE(seen.value("AllBgColor"), QString("220,220,220"));  // Light
        QCOMPARE(seen.value("closeToTray"), QString("1"));
        QCOMPARE(seen.value("told"), QString());
        QCOMPARE(seen.value("written"), QString("1"));
        const QVariantMap after = settingsOnDisk(userFile());
        QCOMPARE(after.size(), 7);
        QCOMPARE(after.value(settingsKeys::kTheme).toInt(), 3);
        QCOMPARE(after.value(settingsKeys::kAutoStart).toBool(), false);
        QCOMPARE(after.value(settingsKeys::kLanguage).toInt(), 9);
    }

    // The file's format, read and written from bytes, against the framework's settings class on
    // the same bytes in a file: the same values (and the same verdict on a file not of the
    // format), and the same bytes after the same changes.
    void formatAsTheFrameworkHasIt_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QVariantMap>("changes");
        QTest::newRow("the old build's file")
            << QByteArray(
                   "[AutoStart]\nisAutoStart=true\n\n[CloseToTray]\nisCloseToTray=true\n\n[Language]\n"
                   "selectLanguageIndex=3\n\n[MinimizeToTray]\nisMinimizeToTray=true\n\n[Theme]\n"
                   "selectThemeIndex=0\n\n[ThemeBgImage]\nBgImageIsUsing=false\n\n[oldVersion]\n"
                   "VersionInfo=V_2.03.05\n")
            << QVariantMap{{settingsKeys::kTheme, 2}, {settingsKeys::kAutoStart, false}};
        QTest::newRow("a first start") << QByteArray()
                                       << QVariantMap{{settingsKeys::kAutoStart, true},
                                                      {settingsKeys::kCloseToTray, true},
                                                      {settingsKeys::kMinimizeToTray, true},
                                                      {settingsKeys::kLanguage, 13},
                                                      {settingsKeys::kTheme, 0},
                                                      {settingsKeys::kBgImage, false},
                                                      {settingsKeys::kVersion, QString("V_2.03.05")}};
        QTest::newRow("comments, blanks, CR LF")
            << QByteArray(
                   "; saved by hand\r\n\r\n[Theme]\r\n  selectThemeIndex = 2 \r\n;x=1\r\n[Language]\r\n"
                   "selectLanguageIndex=9 ; nine\r\n")
            << QVariantMap{{"Probe/text", QString(" a;b=c, \"q\" \\ \t")}};
        QTest::newRow("quotes, lists, escapes, @ forms")
            << QByteArray(
                   "[A]\nq=\" a;b \"\nl=a, \"b,c\" ,@@d\ne=tab\\there\\x41\\101\\\"\\q\nat=@@x\n"
                   "s=@String(a)\nb=@ByteArray(xy)\ni=@Invalid()\nz=1,\nv=@x, @@y\nend=\\x\n")
            << QVariantMap{{"A/list", QStringList{"x", "@y", ""}},
                           {"A/none", QStringList{}},
                           {"A/one", QStringList{"solo"}},
                           {"A/at", QString("@at")},
                           {"A/date", QDate(2026, 12, 14)},
                           {"A/bytes", QByteArray("\x01\xff(x)")},
                           {"A/numbers", QVariantList{1, 2.5, -3}},
                           {"A/double", 0.1},
                           {"A/long", qint64(1) << 40}};
        QTest::newRow("general group, odd names")
            << QByteArray(
                   "root=1\n[General]\nr2=2\n[%General]\ng=3\n[a%20b]\nk\\sub=4\n%U00E9t%C3=5\nx%2=6\n")
            << QVariantMap{{"general/x", 1},
                           {"top", 2},
                           {"A/B/c", 3},
                           {QString::fromUtf8("Grp/k ey%\xc3\xa9\xe2\x82\xac"), 4}};
        QTest::newRow("text beyond ASCII")
            << QByteArray("[A]\nx=\xc3\xa9\\xe9\n")
            << QVariantMap{{"A/y", QString::fromUtf8("\xc3\xa9\xe2\x82\xac") + QChar(0) + "1f"},
                           {"A/z", QString::fromUtf8("\x7f\x1f"
                                                     "ab\xc2\x80")}};
        QTest::newRow("a UTF-8 mark") << QByteArray("\xef\xbb\xbf[A]\nx=\xc3\xa9\n")
                                      << QVariantMap{{"A/y", QString::fromUtf8("\xc3\xa9")}};
        QTest::newRow("a group named twice")
            << QByteArray("[A]\nx=1\n[B]\ny=2\n[A]\nx=3\n") << QVariantMap{{"B/y", 5}};
        QTest::newRow("continued lines")
            << QByteArray("[A]\nx=a\\\nb\ny=\"multi\nline\"\nz=c\\\r\nd\n") << QVariantMap{{"A/w", "w"}};
        QTest::newRow("values that end early")
            << QByteArray("[A]\nx=a\\\ny=\\x\nz=\\101") << QVariantMap{{"A/w", 1}};
        QTest::newRow("not a settings file") << QByteArray("[A\nx=1\ngarbage\n") << QVariantMap{{"A/y", 1}};
    }

    void formatAsTheFrameworkHasIt()
    {
        QFETCH(QByteArray, file);
        QFETCH(QVariantMap, changes);
        // A name of its own per row: the framework keeps what it read of a file by its name.
        const QString path =
            QString("%1/framework-%2.ini").arg(m_home.path()).arg(qHash(QTest::currentDataTag()));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        QVariantMap read;
        const bool wellFormed = settingsFile::valuesIn(file, &read);
        {
            QSettings framework(path, QSettings::IniFormat);
            QVariantMap expected;
            for (const QString& key : framework.allKeys()) expected.insert(key, framework.value(key));
            QCOMPARE(read, expected);
            QCOMPARE(wellFormed, framework.status() == QSettings::NoError);
            for (auto it = changes.cbegin(); it != changes.cend(); ++it)
                framework.setValue(it.key(), it.value());
        }
        QByteArray written;
        QCOMPARE(settingsFile::withValues(file, changes, &written), wellFormed);
        if (!wellFormed) return;  // not rewritten (the framework rewrites it; the old build refused)
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(written, f.readAll());
    }

    // The saved background-image switch decides whether translucent theme colours keep their alpha.
    void savedThemeAndBackgroundImage()
    {
        writeUserFile({{"Theme/selectThemeIndex", 1}, {"ThemeBgImage/BgImageIsUsing", true}});
        QMap<QString, QString> seen = start();
        QCOMPARE(seen.value("bgImage"), QString("1"));
        QCOMPARE(seen.value("AllBgColor"), QString("220,220,220"));
        QCOMPARE(seen.value("MainWidgetBgColor"), QString("240,240,240,128"));
        QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 1);

        writeUserFile({{"Theme/selectThemeIndex", 1}, {"ThemeBgImage/BgImageIsUsing", false}});
        QCOMPARE(start().value("MainWidgetBgColor"), QString("240,240,240"));
    }
};

int main(int argc, char** argv)
{
    // A child start runs one of the children above, chosen by its flag.
    const std::pair<const char*, int (*)()> children[] = {
        {kChildFlag, runChild},
        {kFullDiskFlag, runChildOnAFullDisk},
        {kLinkFlag, runChildUnderALink},
        {kReadFlag, runChildReadUnderALink},
        {kNoTemporaryFolderFlag, runChildWithoutTemporaryFolder}};
    for (const auto& child : children)
        if (argc > 1 && qstrcmp(argv[1], child.first) == 0) {
            QApplication app(argc, argv);
            return child.second();
        }
    QApplication app(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings.moc"
