// The entries we ship or write pass the desktop's own validators.
#include <QFile>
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
};

QTEST_GUILESS_MAIN(TestShippedEntries)
#include "test_shipped_entries.moc"
