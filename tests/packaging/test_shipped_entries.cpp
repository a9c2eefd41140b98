// The entries we ship or write pass the desktop's own validators.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/autostart.h"

class TestShippedEntries : public QObject {
    Q_OBJECT

    static QString run(const QString& program, const QStringList& args, int* code)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(30000)) {
            *code = -1;
            return "timed out";
        }
        *code = p.exitCode();
        return QString::fromUtf8(p.readAll());
    }

private slots:
    void menuEntryAndMetainfo()
    {
        const QString dir = QString(QUORIN_SOURCE_DIR) + "/packaging/";
        int code = 0;
        QString out = run("desktop-file-validate", {dir + QUORIN_APP_ID ".desktop"}, &code);
        QVERIFY2(code == 0 && out.trimmed().isEmpty(), qPrintable(out));
        out = run("appstreamcli", {"validate", "--no-net", "--pedantic", dir + QUORIN_APP_ID ".metainfo.xml"},
                  &code);
        QVERIFY2(code == 0, qPrintable(out));
    }

    // The auto-start entry the program writes, also for a program path with spaces and quotes.
    void autostartEntry()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        for (const QString& program : {QString("/usr/bin/quorin"), QString("/opt/My Apps/\"q\" $1/quorin")}) {
            QVERIFY(autostart::writeEntry(program));
            QFile entry(autostart::entryPath());
            QVERIFY(entry.open(QIODevice::ReadOnly));
            const QByteArray text = entry.readAll();
            QVERIFY(text.contains("\nName=Quorin\n"));
            QVERIFY(text.contains("\nIcon=" QUORIN_APP_ID "\n"));
            QVERIFY(text.contains("\nComment="));
            // Left in the home when the program is removed, it is skipped once the program is gone.
            QVERIFY(text.contains("\nTryExec=" + program.toUtf8() + "\n"));
            int code = 0;
            const QString out = run("desktop-file-validate", {autostart::entryPath()}, &code);
            QVERIFY2(code == 0 && out.trimmed().isEmpty(), qPrintable(out));
        }
    }

    // A link at the entry's name: one to a file is an entry, one that leads nowhere is none and
    // stays where it is at a removal. A write replaces the link itself, never what it points at, and
    // leaves nothing beside it.
    void autostartEntryLinks_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("a link to a file") << false;
        QTest::newRow("a link that leads nowhere") << true;
    }
    void autostartEntryLinks()
    {
        QFETCH(bool, dangling);
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString target = config.filePath("elsewhere.desktop");
        if (!dangling) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("theirs\n");
        }
        QVERIFY(QDir().mkpath(QFileInfo(autostart::entryPath()).path()));
        QVERIFY(QFile::link(target, autostart::entryPath()));
        QCOMPARE(autostart::hasEntry(), !dangling);
        if (dangling) {
            QVERIFY(autostart::removeEntry());
            QVERIFY(QFileInfo(autostart::entryPath()).isSymLink());
        }
        QVERIFY(autostart::writeEntry("/usr/bin/quorin"));
        QVERIFY(autostart::hasEntry());
        QVERIFY(!QFileInfo(autostart::entryPath()).isSymLink());
        QCOMPARE(QFileInfo::exists(target), !dangling);
        if (!dangling) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("theirs\n"));
        }
        QCOMPARE(QDir(QFileInfo(autostart::entryPath()).path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"quorin.desktop"});
    }
};

QTEST_GUILESS_MAIN(TestShippedEntries)
#include "test_shipped_entries.moc"
