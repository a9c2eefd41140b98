// The program's data folder: beside the program when it holds images/, else ../share/quorin.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/dataDirectory.h"

// Each row builds a small folder tree under a fresh temporary root, asks forProgramDir about the
// program folder in it and compares the answer with the expected folder, all row paths being
// relative to that root.
class TestDataDirectory : public QObject {
    Q_OBJECT

private slots:
    void found_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build tree or portable copy") << QStringList{"app/images"} << "app"
                                                     << "app";
        QTest::newRow("both: the program's own wins")
            << QStringList{"usr/bin/images", "usr/share/quorin/images"} << "usr/bin"
            << "usr/bin";
        QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/quorin/images"} << "usr/bin"
                                   << "usr/share/quorin";
        // Here opt/share/quorin exists but holds no images, so the folder alone does not count and
        // the answer falls back to the program's own.
        QTest::newRow("neither") << QStringList{"opt/x", "opt/share/quorin"} << "opt/x"
                                 << "opt/x";
        // found() matches this row by its exact name, so rename both together.
        QTest::newRow("images is a file") << QStringList{"p"} << "p"
                                          << "p";
    }
    void found()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, programDir);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString& f : folders) QVERIFY(QDir(root.path()).mkpath(f));
        // The folders column can only make directories, so the plain file is made here, after p
        // exists, since open() creates no parent folders.
        if (QString(QTest::currentDataTag()) == "images is a file") {
            QFile file(root.filePath("p/images"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The paths are compared as text: an answer left as usr/bin/../share/quorin would fail the
        // installed row.
        QCOMPARE(dataDirectory::forProgramDir(root.filePath(programDir)),
                 QDir(root.filePath(expected)).absolutePath());
    }
};

QTEST_GUILESS_MAIN(TestDataDirectory)
#include "test_data_directory.moc"
