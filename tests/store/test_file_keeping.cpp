// Keeping a damaged file aside: the name itself moves (a link that leads nowhere too), and a name
// that something takes while the move is under way is never replaced. Every row runs under a
// system locale that writes digits of its own: the kept copy's name is the same under any locale.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "devicelib/file_keeping.h"

using devicelib::files::keepAside;
using devicelib::files::keepAsideSeam;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace

class TestFileKeeping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QLocale::system().zeroDigit() != QLatin1Char('0')); }
    void cleanup() { keepAsideSeam() = {}; }
    void nameTakenDuringTheMoveIsKept_data();
    void nameTakenDuringTheMoveIsKept();
};

void TestFileKeeping::nameTakenDuringTheMoveIsKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("noReplaceRefused");
    for (const bool refused : {false, true})
        for (const char* kind : {"file", "dangling link", "folder"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(
                kind, refused ? "file system without no-replace rename" : "no-replace rename")))
                << QString(kind) << refused;
}

void TestFileKeeping::nameTakenDuringTheMoveIsKept()
{
    QFETCH(QString, kind);
    QFETCH(bool, noReplaceRefused);
    QTemporaryDir dir;
    const QString path = dir.filePath("appMacro.xml");
    if (kind == "file") QVERIFY(writeFile(path, "damaged"));
    if (kind == "dangling link") QVERIFY(QFile::link(dir.filePath("gone"), path));
    if (kind == "folder") QVERIFY(QDir().mkdir(path) && writeFile(path + "/inside", "damaged"));

    // Between the check that the first name is free and the move, another process takes it.
    QStringList offered;
    keepAsideSeam().noReplaceRefused = noReplaceRefused;
    keepAsideSeam().beforeMove = [&offered](const QString& target) {
        if (offered.isEmpty()) writeFile(target, "someone else's");
        offered << target;
    };
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString kept = keepAside(path, when);

    const QString first = path + ".damaged-20260304-050607";
    QCOMPARE(kept, first + "-2");
    QCOMPARE(offered, QStringList({first, kept}));
    QCOMPARE(contentOf(first), QByteArray("someone else's"));
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
    if (kind == "file") QCOMPARE(contentOf(kept), QByteArray("damaged"));
    if (kind == "dangling link") QCOMPARE(QFileInfo(kept).symLinkTarget(), dir.filePath("gone"));
    if (kind == "folder") QCOMPARE(contentOf(kept + "/inside"), QByteArray("damaged"));
}

int main(int argc, char** argv)
{
    // Arabic as written in Egypt: the system locale is read once, before the application is made.
    qputenv("LC_ALL", "ar_EG.UTF-8");
    QCoreApplication app(argc, argv);
    TestFileKeeping test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_file_keeping.moc"
