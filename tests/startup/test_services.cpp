// The desktop-service layer and the message log.
#include <unistd.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/messageLog.h"
#include "platform/systemServices.h"

class TestStartupServices : public QObject {
    Q_OBJECT

private slots:
    void osClassKeepsHighDpiScalingOn();
    void readScaleFactor_data();
    void readScaleFactor();
    void processLookupAndKill();
    void messageLogWritesDebugLinesOnly();
    void cleanLogDirRemovesOldFiles();
};

void TestStartupServices::osClassKeepsHighDpiScalingOn()
{
    QCOMPARE(getOsVersionClass(), 0);
    QCOMPARE(getSystemDpi(), 96.0f);
}

void TestStartupServices::readScaleFactor_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<double>("factor");
    QTest::newRow("unset") << QByteArray() << 1.0;
    QTest::newRow("1.5") << QByteArray("1.5") << 1.5;
    QTest::newRow("zero") << QByteArray("0") << 1.0;
    QTest::newRow("negative") << QByteArray("-2") << 1.0;
    QTest::newRow("not a number") << QByteArray("abc") << 1.0;
}

void TestStartupServices::readScaleFactor()
{
    QFETCH(QByteArray, value);
    QFETCH(double, factor);
    if (value.isNull())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", value);
    QCOMPARE(::readScaleFactor(), factor);
    qunsetenv("QT_SCALE_FACTOR");
}

void TestStartupServices::processLookupAndKill()
{
    // A program file with a name nobody else uses (the kernel keeps 15 characters of it).
    QTemporaryDir dir;
    const QString name = QString("qsv%1").arg(::getpid());
    const QString program = dir.filePath(name);
    QVERIFY(QFile::copy(QStandardPaths::findExecutable("sleep"), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    QProcess sleeper;
    sleeper.start(program, {"30"});
    QVERIFY(sleeper.waitForStarted());

    QVERIFY(isProcessRunning(name));
    QVERIFY(!isProcessRunning(name + "x"));
    QVERIFY(killProcessByName(name));
    QVERIFY(sleeper.waitForFinished(5000));
    QCOMPARE(sleeper.exitStatus(), QProcess::CrashExit);
    QVERIFY(!isProcessRunning(name));
    QVERIFY(killProcessByName(name));  // nothing to end is still success
}

void TestStartupServices::messageLogWritesDebugLinesOnly()
{
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString logFile = dataLocation + "/logDir/" + QDate::currentDate().toString("yyyy-MM-dd") + ".log";
    QFile::remove(logFile);

    const QMessageLogContext context("source.cpp", 42, "function", "category");
    messageLogHandler(QtDebugMsg, context, "first line");
    messageLogHandler(QtWarningMsg, context, "a warning");
    messageLogHandler(QtDebugMsg, context, "second line");

    QFile file(logFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(file.readAll());
    const QString line =
        "\\[Debug\\]-\\[flie:source\\.cpp    line:42    datetime:\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\]"
        "--------------------- %1\r\n";
    QVERIFY2(QRegularExpression("^" + line.arg("first line") + line.arg("second line") + "$")
                 .match(text)
                 .hasMatch(),
             qPrintable(text));
}

void TestStartupServices::cleanLogDirRemovesOldFiles()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/app/logDir";
    QDir(dir).removeRecursively();
    cleanLogDir("app");
    QVERIFY(QDir(dir).exists());

    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        const char* name;
        int ageDays;
        bool kept;
    } files[] = {{"old.log", 8, false}, {"week.log", 6, true}, {"today.log", 0, true}};
    for (const auto& f : files) {
        QFile file(dir + "/" + f.name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(now.addDays(-f.ageDays), QFileDevice::FileModificationTime));
    }
    cleanLogDir("app");
    for (const auto& f : files) QCOMPARE(QFile::exists(dir + "/" + f.name), f.kept);
}

QTEST_GUILESS_MAIN(TestStartupServices)
#include "test_services.moc"
