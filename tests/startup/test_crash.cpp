// Crash dumps: a crashing process leaves a text dump named after the local time in its data
// location, starts the notice process and dies by its signal; the notice shows the message box.
#include <signal.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "app/DAppllication.h"
#include "app/damagedFiles.h"
#include "processFixture.h"

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestStartupCrash : public QObject {
    Q_OBJECT

private slots:
    void crashLeavesDumpAndDiesBySignal_data();
    void crashLeavesDumpAndDiesBySignal();
    void dumpNeverWrittenThroughALink();
    void dumpFolderLinkIsKeptAside();
    void noticeShowsMessageBox();
};

void TestStartupCrash::crashLeavesDumpAndDiesBySignal_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("otherThread");
    QTest::newRow("null write") << "segv" << SIGSEGV << "SIGSEGV" << false;
    QTest::newRow("stack overflow (alternate stack)") << "stack-overflow" << SIGSEGV << "SIGSEGV" << false;
    QTest::newRow("abort") << "abort" << SIGABRT << "SIGABRT" << false;
    QTest::newRow("null write in a thread") << "thread-segv" << SIGSEGV << "SIGSEGV" << true;
    QTest::newRow("SIGFPE") << "fpe" << SIGFPE << "SIGFPE" << false;
    QTest::newRow("SIGBUS") << "bus" << SIGBUS << "SIGBUS" << false;
    QTest::newRow("SIGILL") << "ill" << SIGILL << "SIGILL" << false;
}

void TestStartupCrash::crashLeavesDumpAndDiesBySignal()
{
    QFETCH(QString, mode);
    QFETCH(int, signal);
    QFETCH(QString, name);
    QFETCH(bool, otherThread);
    PrivateHome home;
    const QString marker = home.path("notice");
    QProcessEnvironment env = home.environment();
    env.insert("TZ", "JST-9");  // local time 9 hours ahead of UTC: the name must use local time
    env.insert("CRASH_NOTICE_MARKER", marker);

    const QString before =
        QDateTime::currentDateTimeUtc().addSecs(9 * 3600 - 1).toString("yyyy_MM_dd_hh_mm_ss");
    QProcess helper;
    helper.setProcessEnvironment(env);
    helper.start(CRASH_HELPER, {mode});
    QVERIFY(helper.waitForFinished(20000));
    const QString after =
        QDateTime::currentDateTimeUtc().addSecs(9 * 3600 + 1).toString("yyyy_MM_dd_hh_mm_ss");
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    QCOMPARE(helper.exitCode(), signal);

    // The data location is named after the program file; the dump directory is created by the crash.
    const QDir dumpDir(home.dataHome() + "/startup_crash_helper/dump");
    const QStringList dumps = dumpDir.entryList(QDir::Files);
    QCOMPARE(dumps.size(), 1);
    const QRegularExpressionMatch nameMatch =
        QRegularExpression("^(\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2})\\.dmp$").match(dumps.first());
    QVERIFY2(nameMatch.hasMatch(), qPrintable(dumps.first()));
    const QString stamp = nameMatch.captured(1);
    QVERIFY2(stamp >= before && stamp <= after,
             qPrintable(QString("%1 not in %2..%3").arg(stamp, before, after)));

    QFile file(dumpDir.filePath(dumps.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString dump = QString::fromLocal8Bit(file.readAll());
    QVERIFY2(dump.contains(QString("\nSignal: %1 (%2)").arg(signal).arg(name)), qPrintable(dump.left(400)));
    if (mode == "segv") QVERIFY(dump.contains("\nAddress: 0x0\n"));
    const QRegularExpressionMatch ids = QRegularExpression("\nProcess: (\\d+)\n.*\nThread: (\\d+)",
                                                           QRegularExpression::DotMatchesEverythingOption)
                                            .match(dump);
    QVERIFY(ids.hasMatch());
    QCOMPARE(ids.captured(1) != ids.captured(2), otherThread);
    const QRegularExpression backtrace("\nBacktrace:\n[^\n]+\n");
    QVERIFY2(backtrace.match(dump).hasMatch(), qPrintable(dump.left(800)));
    const int maps = dump.indexOf("\nMemory map:\n");
    QVERIFY(maps > 0);
    QVERIFY(dump.indexOf("startup_crash_helper", maps) > maps);

    // The notice process was started with the internal argument.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(marker), QByteArray("--crash-notice\n"), 5000);
}

// Links under every name the dump may take in the next half minute, to a file outside the dump
// folder: the dump replaces the link of its name with a file of the user's alone and the file
// outside keeps its bytes.
void TestStartupCrash::dumpNeverWrittenThroughALink()
{
    PrivateHome home;
    QProcessEnvironment env = home.environment();
    env.insert("TZ", "UTC");
    env.insert("CRASH_NOTICE_MARKER", home.path("notice"));
    const QString victim = home.path("victim");
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the user's own file\n");
    file.close();
    const QDir dumpDir(home.dataHome() + "/startup_crash_helper/dump");
    QVERIFY(QDir().mkpath(dumpDir.path()));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int s = -1; s <= 30; ++s) {
        const QString name = now.addSecs(s).toString("yyyy_MM_dd_hh_mm_ss") + ".dmp";
        QVERIFY(QFile::link(victim, dumpDir.filePath(name)));
        QVERIFY(QFile::link(victim, dumpDir.filePath(name + ".part")));
    }

    QProcess helper;
    helper.setProcessEnvironment(env);
    helper.start(CRASH_HELPER, {"abort"});
    QVERIFY(helper.waitForFinished(20000));
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    QCOMPARE(readFile(victim), QByteArray("the user's own file\n"));
    QStringList dumps;
    for (const QFileInfo& entry : dumpDir.entryInfoList(QDir::Files | QDir::System))
        if (!entry.isSymLink()) dumps << entry.fileName();
    QCOMPARE(dumps.size(), 1);
    QVERIFY(dumps.first().endsWith(".dmp"));
    QVERIFY(readFile(dumpDir.filePath(dumps.first())).contains("\nSignal: 6 (SIGABRT)"));
    QCOMPARE(QFileInfo(dumpDir.filePath(dumps.first())).permissions(),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QTRY_COMPARE_WITH_TIMEOUT(readFile(home.path("notice")), QByteArray("--crash-notice\n"), 5000);
}

// A link in the place of the dump folder, to a folder outside the data folder: the crash keeps the
// link aside, writes the dump into a fresh folder of its own and leaves the outside folder as it
// was; the next start tells of the kept link.
void TestStartupCrash::dumpFolderLinkIsKeptAside()
{
    PrivateHome home;
    QProcessEnvironment env = home.environment();
    env.insert("CRASH_NOTICE_MARKER", home.path("notice"));
    const QString outside = home.path("outside");
    QVERIFY(QDir().mkpath(outside));
    const QString dataDir = home.dataHome() + "/startup_crash_helper";
    QVERIFY(QDir().mkpath(dataDir));
    QVERIFY(QFile::link(outside, dataDir + "/dump"));
    QProcess helper;
    helper.setProcessEnvironment(env);
    helper.start(CRASH_HELPER, {"abort"});
    QVERIFY(helper.waitForFinished(20000));
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    const QFileInfo dump(dataDir + "/dump");
    QVERIFY(dump.isDir() && !dump.isSymLink());
    QCOMPARE(QDir(dump.filePath()).entryList({"*.dmp"}, QDir::Files).size(), 1);
    const QStringList kept = QDir(dataDir).entryList({"dump.damaged-*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(QFileInfo(dataDir + "/" + kept.first()).symLinkTarget(), outside);
    QCOMPARE(damagedFiles::untoldCopies(dataDir + "/UserConfig"), QStringList{dataDir + "/" + kept.first()});
    QTRY_COMPARE_WITH_TIMEOUT(readFile(home.path("notice")), QByteArray("--crash-notice\n"), 5000);
}

void TestStartupCrash::noticeShowsMessageBox()
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    closer.start(20);
    showCrashMessageBox();
    QCOMPARE(title, QString("Software exit"));
    QCOMPARE(text, QString("<FONT size=3><div><b>Conflict, software out of operation!</b></div>"));
    QCOMPARE(icon, QMessageBox::Critical);
}

QTEST_MAIN(TestStartupCrash)
#include "test_crash.moc"
