// Folders only this user may enter: the fallback for the single-instance names, and the data
// folder closed to other users at start.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/privateFiles.h"

namespace {

// Permission bits of the path itself, with lstat so that a symbolic link is not followed: a link
// handed back in place of a folder would show its own mode, not its target's. A path that cannot
// be read gives 0, which matches none of the modes expected below, so a missing folder fails the
// comparison.
unsigned modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

void makeFile(const QString& path, unsigned mode)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The mode is set after creation because the umask would otherwise strip bits from it, and
    // 0666 might never reach the disk.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

}  // namespace

class TestPrivateFiles : public QObject {
    Q_OBJECT
private slots:
    void runtimeFallback_data()
    {
        // What is found at <tmp>/quorin-<uid> before the start, and the folder the names then use.
        QTest::addColumn<QString>("found");
        // %1 stands for the user id. The suffix -2 marks the rows where the first name is taken by
        // something unfit and the next name has to be used.
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing") << ""
                                 << "quorin-%1";
        QTest::newRow("our own private folder") << "dir 0700"
                                                << "quorin-%1";
        QTest::newRow("a folder open to all") << "dir 0777"
                                              << "quorin-%1-2";
        QTest::newRow("a folder others may read") << "dir 0755"
                                                  << "quorin-%1-2";
        QTest::newRow("a symbolic link to a private folder") << "link"
                                                             << "quorin-%1-2";
        QTest::newRow("a socket or file") << "file"
                                          << "quorin-%1-2";
    }
    void runtimeFallback()
    {
        QFETCH(QString, found);
        QFETCH(QString, chosen);
        QTemporaryDir tmp;
        const QString uid = QString::number(::getuid());
        const QString first = tmp.path() + "/quorin-" + uid;
        if (found.startsWith("dir")) {
            QVERIFY(QDir().mkdir(first));
            // Skips the four characters of "dir " and reads the rest as octal, so "dir 0755" gives
            // mode 0755.
            QVERIFY(::chmod(QFile::encodeName(first).constData(), found.mid(4).toUInt(nullptr, 8)) == 0);
        } else if (found == "link") {
            QVERIFY(QDir().mkdir(tmp.path() + "/elsewhere"));
            // The target is private and our own, so only the link itself can be the reason to pass
            // the name over.
            QVERIFY(::chmod(QFile::encodeName(tmp.path() + "/elsewhere").constData(), 0700) == 0);
            QVERIFY(QFile::link(tmp.path() + "/elsewhere", first));
        } else if (found == "file") {
            makeFile(first, 0600);
        }
        const QString dir = privateFiles::runtimeFallback(tmp.path(), ::getuid());
        // With user id 1000, "quorin-%1-2" becomes quorin-1000-2 under the temporary folder.
        QCOMPARE(dir, tmp.path() + "/" + chosen.arg(uid));
        // Holds for a folder just created as well as for one found and reused.
        QCOMPARE(modeOf(dir), 0700u);
    }

    // Folders owned by somebody else are never taken: with none left, there is no folder.
    void runtimeFallbackOfAnotherOwner()
    {
        QTemporaryDir tmp;
        const uid_t other = ::getuid() + 4711;  // every folder this process makes belongs to another
        QCOMPARE(privateFiles::runtimeFallback(tmp.path(), other), QString());
    }

    // Group and other bits go while the owner's bits stay as they were: 0755 becomes 0700, 0555
    // becomes 0500, 0666 becomes 0600 and 0400 is unchanged.
    void tightenTree()
    {
        QTemporaryDir root;
        const QString data = root.path() + "/data";
        QVERIFY(QDir().mkpath(data + "/UserConfig/QK108/SERIAL"));
        QVERIFY(QDir().mkpath(data + "/readonly"));
        // Opened explicitly at each level, so that a strict umask cannot leave the folders private
        // before the call under test.
        for (const QString& d :
             {data, data + "/UserConfig", data + "/UserConfig/QK108", data + "/UserConfig/QK108/SERIAL"})
            QVERIFY(::chmod(QFile::encodeName(d).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(data + "/readonly").constData(), 0555) == 0);
        makeFile(data + "/UserConfig/appMacro.xml", 0644);
        makeFile(data + "/UserConfig/QK108/SERIAL/appProfile_FN.xml", 0666);
        makeFile(data + "/UserConfig/private.xml", 0400);
        makeFile(root.path() + "/outside.txt", 0644);
        QVERIFY(QFile::link(root.path() + "/outside.txt", data + "/UserConfig/link"));

        privateFiles::tightenTree(data);

        QCOMPARE(modeOf(data), 0700u);
        QCOMPARE(modeOf(data + "/UserConfig/QK108/SERIAL"), 0700u);
        QCOMPARE(modeOf(data + "/readonly"), 0500u);  // stays read-only
        QCOMPARE(modeOf(data + "/UserConfig/appMacro.xml"), 0600u);
        QCOMPARE(modeOf(data + "/UserConfig/QK108/SERIAL/appProfile_FN.xml"), 0600u);
        QCOMPARE(modeOf(data + "/UserConfig/private.xml"), 0400u);
        QCOMPARE(modeOf(root.path() + "/outside.txt"), 0644u);  // not followed through the link
        // Gives the owner write access again before the temporary folder is removed at the end of
        // the scope.
        QVERIFY(::chmod(QFile::encodeName(data + "/readonly").constData(), 0700) == 0);
    }
};

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "test_private_files.moc"
