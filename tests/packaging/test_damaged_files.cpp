// Damaged user files: what cannot be read is moved aside with its bytes intact, the program starts
// afresh and tells the user once, and later edits are kept. Leftovers of interrupted saves are
// removed, other files beside them are not. Each start runs in a child process (the data manager
// is process-wide) with a private data location.
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/DDataManager.h"
#include "app/damagedFiles.h"
#include "devicelib/sdk_api.h"
#include "tests/store/failingWrites.h"
#include "tests/support/settingsOnDisk.h"
#include "ui/mainwidget/DMainWidget.h"

namespace {

const char* const kChildFlag = "--damaged-files-child";

QString dataLocation(const QString& home)
{
    return home + "/data/" + QCoreApplication::applicationName() + "/UserConfig";
}

QString layerPath(const QString& userConfig)
{
    return userConfig + "/QK108/0123456789abcdef0123456789abcdef/appProfile_Default.xml";
}

int countNotices(QString* texts = nullptr)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "damagedFileNotice" && w->isVisible()) {
            ++n;
            if (auto* box = qobject_cast<QMessageBox*>(w); box && texts) *texts += box->text();
        }
    return n;
}

// Child: starts the main window (which checks the settings, macro and advanced-key files), then
// opens a layer file as opening a keyboard does, edits the file of `which` and reads it back.
// "full" starts as on a full disk and edits nothing.
int runChild(int argc, char** argv, const QString& which)
{
    std::unique_ptr<FailingWrites> full;
    if (which == "full") full = std::make_unique<FailingWrites>();
    QApplication app(argc, argv);
    DMainWidget window;
    window.show();
    DDataManager* data = DDataManager::instance();
    const QByteArray layer = QFile::encodeName(layerPath(data->getUserConfigDir()));
    if (which == "layer") {
        data->keepAsideIfDamaged(layer, false);
        if (!QFileInfo(QFile::decodeName(layer)).isFile()) CQuorinXML_CreateXMLFile(layer.constData());
    }
    // Notices are shown from the event loop's next turn: a turn of ours queued behind them ends
    // after them, and a second one after what those queued in turn. However long a turn takes on a
    // busy machine (the parent bounds the whole child).
    for (int turn = 0; turn < 2; ++turn) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
    bool saved = false;
    if (which == "settings") {
        QSettings s(data->getUserConfigDir() + "/QuorinConfig.ini", QSettings::IniFormat);
        s.setValue("Probe/value", 42);
        s.sync();
        saved = settingsOnDisk(s.fileName()).value("Probe/value").toInt() == 42;
    } else if (which == "macros") {
        const QByteArray path = data->getMacroXmlPath();
        std::vector<macroNodeInfo> nodes;
        saved = CQuorinXML_CreateMacroXmlParentNode(path.constData(), "1", "probe") &&
                CQuorinXML_SelectMacroAllNodes(path.constData(), &nodes) && nodes.size() == 1;
    } else if (which == "senior") {
        const QByteArray path = data->getSeniorKeyXmlPath();
        seniorKeyInfoStu record{};
        record.index = 1;
        std::strcpy(record.name, "probe");
        std::vector<seniorKeyInfoStu> all;
        saved = CQuorinXML_SeniorKey_AddInfoItem(path.constData(), 1, record) &&
                CQuorinXML_SeniorKey_SelectAllInfoItem(path.constData(), &all) && all.size() == 1;
    } else if (which == "layer") {
        std::vector<macroNodeInfo> nodes;
        saved = CQuorinXML_CreateProFileXmlParentNode(layer.constData(), "1", "Profile1", 0) &&
                CQuorinXML_SelectProFileAllNodes(layer.constData(), &nodes) && nodes.size() == 1;
    }
    QString texts;
    const int notices = countNotices(&texts);
    full.reset();
    QTextStream(stdout) << "notices=" << notices << "\nsaved=" << (saved ? 1 : 0)
                        << "\ntext=" << texts.replace('\n', '|') << "\n";
    return 0;
}

QByteArray validBytes(const QString& which, const QString& scratch)
{
    const QByteArray path = QFile::encodeName(scratch + "/valid-" + which);
    if (which == "settings") return "[Theme]\nselectThemeIndex=1\n[AutoStart]\nisAutoStart=false\n";
    if (which == "senior") {
        CQuorinXML_SeniorKey_CreateXMLFile(path.constData());
        CQuorinXML_SeniorKey_CreateProFileXmlParentNode(path.constData());
    } else {
        CQuorinXML_CreateXMLFile(path.constData());
        if (which == "macros")
            CQuorinXML_CreateMacroXmlParentNode(path.constData(), "1", "m");
        else
            CQuorinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    }
    QFile f(QFile::decodeName(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Whether a child ended by returning 0. When it did not, how it ended and all of its error output
// are printed whole: a failure's message is cut after a kilobyte, and a sanitizer's report comes
// last, after the program's own lines.
bool endedWell(QProcess& child)
{
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) return true;
    const QByteArray err = child.readAllStandardError();
    std::fprintf(stderr,
                 "child %s with code %d; its error output (%d bytes):\n%s\n(end of the child's output)\n",
                 child.exitStatus() == QProcess::NormalExit ? "exited" : "crashed", child.exitCode(),
                 int(err.size()), err.constData());
    return false;
}

QString targetPath(const QString& which, const QString& userConfig)
{
    if (which == "settings") return userConfig + "/QuorinConfig.ini";
    if (which == "macros") return userConfig + "/appMacro.xml";
    if (which == "senior") return userConfig + "/SeniorKeyConfig.xml";
    return layerPath(userConfig);
}

}  // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT

private slots:
    void damagedFileIsKeptAndReplaced_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("damage");
        for (const char* which : {"settings", "macros", "senior", "layer"})
            for (const char* damage : {"empty", "half", "random", "unreadable", "directory", "deep",
                                       "dangling link", "huge", "fifo", "link to a file outside"})
                if (std::strcmp(which, "settings") != 0 || std::strcmp(damage, "deep") != 0)
                    QTest::newRow(qPrintable(QString("%1/%2").arg(which, damage))) << which << damage;
    }
    void damagedFileIsKeptAndReplaced()
    {
        QFETCH(QString, which);
        QFETCH(QString, damage);
        if (damage == "unreadable" && geteuid() == 0) QSKIP("file permissions do not bind root");

        QTemporaryDir home;
        const QString userConfig = dataLocation(home.path());
        const QString target = targetPath(which, userConfig);
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));

        QByteArray bytes;
        if (damage == "half") {
            const QByteArray valid = validBytes(which, home.path());
            QVERIFY(valid.size() > 20);
            bytes = valid.left(valid.size() / 2 + 3);
        } else if (damage == "random" || damage == "unreadable") {
            QRandomGenerator gen(7);
            for (int i = 0; i < 512; ++i) bytes += char(gen.bounded(256));
            if (damage == "unreadable") bytes = validBytes(which, home.path());
        } else if (damage == "deep") {
            // Far deeper than any stack allows a recursive walk to go.
            const int levels = 150000;
            bytes =
                QByteArray(which == "senior" ? "<seniorKeyStore version=\"1\">" : "<store version=\"1\">") +
                QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels) +
                QByteArray(which == "senior" ? "</seniorKeyStore>\n" : "</store>\n");
        }
        if (damage == "directory") {
            QVERIFY(QDir().mkpath(target + "/inside"));
        } else if (damage == "dangling link") {
            QVERIFY(QFile::link(home.path() + "/gone", target));
        } else if (damage == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
        } else if (damage == "link to a file outside") {
            // A readable file of the kind, but not in the data folder: neither read nor written.
            bytes = validBytes(which, home.path());
            QFile outside(home.path() + "/outside");
            QVERIFY(outside.open(QIODevice::WriteOnly) && outside.write(bytes) == bytes.size());
            outside.close();
            QVERIFY(QFile::link(outside.fileName(), target));
        } else {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            // Far larger than any file of ours, and sparse: it takes no room on the disk.
            if (damage == "huge") QVERIFY(f.resize(2000000000));
            f.close();
            if (damage == "unreadable") f.setPermissions(QFileDevice::WriteOwner);
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {kChildFlag, which});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        QVERIFY2(endedWell(child), "the child failed (its output is above)");
        QVERIFY2(out.contains("notices=1\n"), out.constData());
        QVERIFY2(out.contains("saved=1\n"), out.constData());

        // The damaged bytes are kept, under the expected name, beside a fresh file.
        const QStringList kept =
            QDir(QFileInfo(target).path())
                .entryList({QFileInfo(target).fileName() + ".damaged-*"},
                           QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(kept.size(), 1);
        QVERIFY(QRegularExpression("\\.damaged-\\d{8}-\\d{6}$").match(kept[0]).hasMatch());
        const QString keptPath = QFileInfo(target).path() + "/" + kept[0];
        // A link is told as a link: not followed, kept under the name shown, with where it led.
        const bool link = damage.endsWith("link") || damage == "link to a file outside";
        const QString text = QString::fromUtf8(out).section("\ntext=", 1);
        QCOMPARE(text.contains("Links in the data folder are not followed"), link);
        QCOMPARE(text.contains("These files could not be read."), !link);
        if (link)
            QVERIFY2(text.contains(keptPath + "|(a link to " + QFileInfo(keptPath).symLinkTarget() + ")"),
                     qPrintable(text));
        else
            QVERIFY2(text.contains(keptPath), qPrintable(text));
        if (damage == "directory") {
            QVERIFY(QFileInfo(keptPath + "/inside").isDir());
        } else if (damage == "dangling link") {
            QCOMPARE(QFileInfo(keptPath).symLinkTarget(), home.path() + "/gone");
        } else if (damage == "fifo") {
            QVERIFY(QFileInfo(keptPath).exists() && !QFileInfo(keptPath).isFile());
        } else if (damage == "link to a file outside") {
            QCOMPARE(QFileInfo(keptPath).symLinkTarget(), home.path() + "/outside");
            QFile outside(home.path() + "/outside");
            QVERIFY(outside.open(QIODevice::ReadOnly));
            QCOMPARE(outside.readAll(), bytes);
        } else if (damage == "huge") {
            QCOMPARE(QFileInfo(keptPath).size(), qint64(2000000000));
        } else {
            QFile f(keptPath);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bytes);
        }
        QVERIFY(QFileInfo(target).isFile() && !QFileInfo(target).isSymLink());
    }

    // A readable file is left where it is and nothing is told.
    void readableFilesAreLeftAlone()
    {
        QTemporaryDir home;
        const QString userConfig = dataLocation(home.path());
        QVERIFY(QDir().mkpath(userConfig));
        const QByteArray macros = validBytes("macros", home.path());
        QFile f(userConfig + "/appMacro.xml");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(macros);
        f.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {kChildFlag, "macros"});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.readAllStandardOutput().contains("notices=0\n"), "a notice for a readable file");
        QCOMPARE(QDir(userConfig).entryList({"*.damaged-*"}).size(), 0);
    }

    // In a folder that cannot be written the damaged file stays as it is, nothing is written over
    // it, and the user gets the same notice.
    void damagedFileInReadOnlyFolderIsTold()
    {
        QTemporaryDir home;
        const QString userConfig = dataLocation(home.path());
        QVERIFY(QDir().mkpath(userConfig));
        const QString target = userConfig + "/appMacro.xml";
        const QByteArray bytes = validBytes("macros", home.path()).left(40);
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QVERIFY(QFile::setPermissions(userConfig, QFile::ReadOwner | QFile::ExeOwner));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("HOME", home.path());
        env.remove("XDG_RUNTIME_DIR");
        child.setProcessEnvironment(env);
        const QStringList args = {QCoreApplication::applicationFilePath(), kChildFlag, "macros"};
        if (geteuid() == 0) {
            // Folder permissions do not bind root: the child runs as another user owning the home.
            QVERIFY(QProcess::execute("chown", {"-R", "65534:65534", home.path()}) == 0);
            child.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + args);
        } else {
            child.start(args.first(), args.mid(1));
        }
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        // The damaged file is told; the files the read-only folder keeps from being created are told
        // too, and a keyboard selected meanwhile may add a notice of its own layer files.
        QVERIFY2(!out.contains("notices=0\n"), out.constData());
        QVERIFY2(out.contains(target.toUtf8()), out.constData());
        QVERIFY2(out.contains("saved=0\n"), out.constData());
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        QCOMPARE(QDir(userConfig).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"appMacro.xml"});
        QFile::setPermissions(userConfig, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Files that cannot be created at a start (the data folder below a file, a read-only data
    // folder at the first start, a full disk) are told in the same notice: changes are not kept.
    void filesThatCannotBeCreatedAtAStart_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("data folder below a file") << "below a file";
        QTest::newRow("read-only data folder") << "read-only";
        QTest::newRow("full disk") << "full";
    }
    void filesThatCannotBeCreatedAtAStart()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir home;
        QString dataHome = home.path() + "/data";
        if (obstacle == "below a file") {
            QFile file(home.path() + "/file");
            QVERIFY(file.open(QIODevice::WriteOnly));
            dataHome = file.fileName() + "/data";
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome);
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("HOME", home.path());
        env.remove("XDG_RUNTIME_DIR");
        QStringList args = {QCoreApplication::applicationFilePath(), kChildFlag,
                            obstacle == "full" ? "full" : "none"};
        if (obstacle == "read-only") {
            QVERIFY(QDir().mkpath(dataHome));
            QVERIFY(QFile::setPermissions(dataHome, QFile::ReadOwner | QFile::ExeOwner));
            if (geteuid() == 0) {
                // Folder permissions do not bind root: the child runs as another user owning the home.
                QVERIFY(QProcess::execute("chown", {"-R", "65534:65534", home.path()}) == 0);
                args = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + args;
            }
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(args.first(), args.mid(1));
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        QVERIFY2(endedWell(child), "the child failed (its output is above)");
        // A keyboard selected meanwhile may add a notice of its own layer files.
        QVERIFY2(!out.contains("notices=0\n"), out.constData());
        const QString userConfig = dataHome + "/" + QCoreApplication::applicationName() + "/UserConfig";
        for (const char* name : {"/QuorinConfig.ini", "/appMacro.xml", "/SeniorKeyConfig.xml"}) {
            QVERIFY2(out.contains((userConfig + name).toUtf8()), out.constData());
            QVERIFY(!QFileInfo::exists(userConfig + name));
        }
        if (obstacle == "read-only")
            QVERIFY(QFile::setPermissions(dataHome, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // The temporary names our saves use, beside our own files only, are removed at start; copies
    // the user made by hand beside them stay.
    void interruptedSavesAreRemoved()
    {
        // A save writes ".<name>.q-saving-XXXXXX" (six letters or digits) and renames that over
        // <name>: a save killed between the two leaves it.
        QTemporaryDir dir;
        const QString keyboard = dir.path() + "/QK108/SERIAL";
        QVERIFY(QDir().mkpath(keyboard));
        const QStringList leftovers = {dir.path() + "/.appMacro.xml.q-saving-Ab12Cd",
                                       dir.path() + "/.QuorinConfig.ini.q-saving-zzzzzz",
                                       keyboard + "/.appProfile_FN.xml.q-saving-q1W2e3"};
        const QStringList foreign = {dir.path() + "/notes.txt.Ab12Cd",
                                     dir.path() + "/appMacro.xml.damaged-1",
                                     dir.path() + "/appMacro.xml.Ab12C",
                                     keyboard + "/appProfile_FN.xml",
                                     dir.path() + "/appMacro.xml",
                                     dir.path() + "/appMacro.xml.backup",
                                     keyboard + "/appProfile_Default.xml.before",
                                     dir.path() + "/QuorinConfig.ini.backup",
                                     dir.path() + "/appMacro.xml.orig12",
                                     dir.path() + "/.notes.txt.q-saving-Ab12Cd"};
        for (const QString& p : leftovers + foreign) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(damagedFiles::removeInterruptedSaves(dir.path()), leftovers.size());
        for (const QString& p : leftovers) QVERIFY2(!QFileInfo::exists(p), qPrintable(p));
        for (const QString& p : foreign) QVERIFY2(QFileInfo::exists(p), qPrintable(p));
    }

    // The settings' lock file of a write that was killed goes at start (the next write would wait
    // half a minute for it); a lock that a live writer holds stays, however old.
    void staleSettingsLockIsRemoved()
    {
        QTemporaryDir dir;
        const QString lockPath = dir.path() + "/QuorinConfig.ini.lock";
        const QByteArray ownPid = QByteArray::number(qint64(getpid())) + "\n" +
                                  QCoreApplication::applicationName().toUtf8() + "\n" +
                                  QSysInfo::machineHostName().toUtf8() + "\n";
        const auto ageBy = [&](int seconds) {
            QFile f(lockPath);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                  QFileDevice::FileModificationTime));
        };
        // Left by the run before (seconds old, younger than the half minute the settings wait):
        // killed as it took the lock (empty), or its process number is now this process's.
        for (const QByteArray& content : {QByteArray(), ownPid}) {
            QFile f(lockPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            ageBy(5);
            QCOMPARE(damagedFiles::removeInterruptedSaves(dir.path()), 1);
            QVERIFY(!QFileInfo::exists(lockPath));
        }
        QLockFile held(lockPath);
        QVERIFY(held.tryLock(0));
        ageBy(3600);
        QCOMPARE(damagedFiles::removeInterruptedSaves(dir.path()), 0);
        QVERIFY(QFileInfo::exists(lockPath));
    }

    // Taking the settings' lock reads what has its name: a pipe there (or behind a link) would hold
    // the next settings write for ever, a folder too. Whatever is there and is not a file goes
    // aside at start, and the write then takes the lock.
    void foreignSettingsLockIsPutAside_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"fifo", "link to a fifo", "folder"}) QTest::newRow(kind) << kind;
    }
    void foreignSettingsLockIsPutAside()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString lockPath = dir.path() + "/QuorinConfig.ini.lock";
        const QString pipe = kind == "fifo" ? lockPath : dir.path() + "/pipe";
        if (kind == "folder")
            QVERIFY(QDir().mkpath(lockPath + "/inside"));
        else
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        if (kind == "link to a fifo") QVERIFY(QFile::link(pipe, lockPath));

        damagedFiles::removeInterruptedSaves(dir.path());
        QVERIFY(!QFileInfo::exists(lockPath) && !QFileInfo(lockPath).isSymLink());
        QCOMPARE(QDir(dir.path())
                     .entryList({"QuorinConfig.ini.lock.damaged-*"}, QDir::AllEntries | QDir::System)
                     .size(),
                 1);
        QSettings settings(dir.path() + "/QuorinConfig.ini", QSettings::IniFormat);
        settings.setValue("Probe/value", 1);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }

    // The copies kept aside (by any start) are untold until noted as told; then never again.
    void keptCopiesAreToldOnce()
    {
        QTemporaryDir dir;
        const QString keyboard = dir.path() + "/QK108/SERIAL";
        QVERIFY(QDir().mkpath(keyboard));
        QVERIFY(QDir().mkpath(dir.path() + "/SeniorKeyConfig.xml.damaged-20260101-000000-2"));
        const QStringList copies = {
            dir.path() + "/QuorinConfig.ini.damaged-20260101-000000",
            dir.path() + "/SeniorKeyConfig.xml.damaged-20260101-000000-2",
            dir.path() + "/appMacro.xml.damaged-20250101-000000",
            keyboard + "/appProfile_FN.xml.damaged-20260303-101010",
            // as an earlier build named it under a locale with digits of its own
            keyboard + QString::fromUtf8("/appProfile_Default.xml.damaged-"
                                         "\u0662\u0660\u0662\u0666\u0660\u0663\u0660\u0663-"
                                         "\u0661\u0660\u0661\u0660\u0661\u0660")};
        const QStringList foreign = {dir.path() + "/notes.txt.damaged-20260101-000000",
                                     dir.path() + "/appMacro.xml.damaged-1",
                                     dir.path() + "/appMacro.xml.Ab12Cd", keyboard + "/appProfile_FN.xml"};
        for (const QString& p : copies + foreign) {
            QFile f(p);
            QVERIFY(QFileInfo(p).isDir() || f.open(QIODevice::WriteOnly));
        }
        QStringList untold = damagedFiles::untoldCopies(dir.path());
        untold.sort();
        QStringList expected = copies;
        expected.sort();
        QCOMPARE(untold, expected);

        // Told in two notices; a copy the user removed meanwhile is forgotten.
        QVERIFY(damagedFiles::noteTold(dir.path(), copies.mid(0, 2)));
        QCOMPARE(damagedFiles::untoldCopies(dir.path()).size(), copies.size() - 2);
        QVERIFY(QFile::remove(copies[2]));
        QVERIFY(damagedFiles::noteTold(dir.path(), copies.mid(3)));
        QCOMPARE(damagedFiles::untoldCopies(dir.path()), QStringList());
        // A later copy under the removed one's name is a new one.
        QFile again(copies[2]);
        QVERIFY(again.open(QIODevice::WriteOnly));
        again.close();
        QCOMPARE(damagedFiles::untoldCopies(dir.path()), QStringList{copies[2]});
    }

    // A record the previous version wrote (a name a line, as it is) is still understood, and names
    // holding a backslash or a line end (in a keyboard's folder or a copy's own) are told once.
    void toldRecordNamesRoundTrip()
    {
        QTemporaryDir dir;
        const QString oldStyle = "QK\\108/SERIAL";  // a backslash, written as it is before
        const QString odd = "QK108/SER\nIAL";
        for (const QString& keyboard : {oldStyle, odd}) QVERIFY(QDir().mkpath(dir.path() + "/" + keyboard));
        const QStringList told = {"appMacro.xml.damaged-20250101-000000",
                                  oldStyle + "/appProfile_FN.xml.damaged-20260303-101010"};
        const QStringList untold = {odd + "/appProfile_FN.xml.damaged-20260303-101010",
                                    "QuorinConfig.ini.damaged-20260101-000000\n"};
        for (const QString& name : told + untold) {
            QFile f(dir.path() + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile record(dir.path() + "/DamagedFilesTold.txt");
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write((told.join('\n') + '\n').toUtf8());
        record.close();

        QStringList expected;
        for (const QString& name : untold) expected << dir.path() + "/" + name;
        QStringList found = damagedFiles::untoldCopies(dir.path());
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
        QVERIFY(damagedFiles::noteTold(dir.path(), expected));
        QCOMPARE(damagedFiles::untoldCopies(dir.path()), QStringList());
    }

    // Only settings that cannot be read count as damaged.
    void settingsCheck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("written by the program")
            << QByteArray("[Theme]\r\nselectThemeIndex=1\r\n\r\n") << false;
        QTest::newRow("comment and general key") << QByteArray("; note\nkey=value\n") << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("cut in a line") << QByteArray("[Theme]\nselectThemeIn") << true;
        QTest::newRow("cut in a group") << QByteArray("[The\n") << true;
        QTest::newRow("binary") << QByteArray("\x7f\x45\x4c\x46\x00\x01\n", 7) << true;
        QTest::newRow("not UTF-8") << QByteArray("[T]\nname=\xff\xfe\n") << true;
        // Every line of these has a '=' in it.
        QTest::newRow("XML document") << QByteArray(
                                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<store version=\"1\" currentProfile=\"1\"/>\n")
                                      << true;
        QTest::newRow("key with escaped characters") << QByteArray("[G]\n%3Ca%3E=1\n") << false;
        // A settings file has a bound of its own, far below the store files' one.
        const QByteArray line = "key=" + QByteArray(1019, 'v') + "\n";
        QByteArray large = "[G]\n";
        while (large.size() + line.size() <= damagedFiles::kMaxSettingsFileBytes) large += line;
        QTest::newRow("just within its bound") << large << false;
        QTest::newRow("past its bound") << large + line << true;
    }
    void settingsCheck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, unreadable);
        QTemporaryDir dir;
        const QString path = dir.path() + "/QuorinConfig.ini";
        QVERIFY(!damagedFiles::settingsUnreadable(path));  // missing: a first start
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QCOMPARE(damagedFiles::settingsUnreadable(path), unreadable);
    }
};

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], kChildFlag) == 0) return runChild(argc, argv, QString(argv[2]));
    QCoreApplication app(argc, argv);
    TestDamagedFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_damaged_files.moc"
