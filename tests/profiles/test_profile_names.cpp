// File and folder names built from a profile's name and a keyboard's serial number stay inside
// the directory they belong to.
#include <QtTest>

#include "ui/mainwidget/devicePage/profileFileNames.h"

// Data-driven checks of two pure string helpers: each `_data` slot fills a table of inputs and
// expected names, and QtTest runs the slot of the same name once per row.
class TestProfileNames : public QObject {
    Q_OBJECT

private slots:
    // Separators and control characters each become one underscore, while dots inside a longer
    // name stay: "../x" gives ".._x.xml".
    void exportTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Game"
                               << "Game.xml";
        QTest::newRow("slash") << "a/b"
                               << "a_b.xml";
        QTest::newRow("parent") << "../x"
                                << ".._x.xml";
        // A name that is empty or only dots falls back to "Profile" plus the index the test
        // passes, 3.
        QTest::newRow("dot dot") << ".."
                                 << "Profile3.xml";
        QTest::newRow("dot") << "."
                             << "Profile3.xml";
        QTest::newRow("empty") << ""
                               << "Profile3.xml";
        QTest::newRow("backslash") << "x\\y"
                                   << "x_y.xml";
        QTest::newRow("control") << "a\nb\tc"
                                 << "a_b_c.xml";
        QTest::newRow("chinese") << QString::fromUtf8("游戏配置") << QString::fromUtf8("游戏配置.xml");
        // 300 bytes of three-byte characters: cut to 83 characters (249 bytes), never mid-character.
        QTest::newRow("long") << QString(100, QChar(0x6e38)) << QString(83, QChar(0x6e38)) + ".xml";
        // One-byte characters fill the limit exactly: 250 bytes plus the 4 of ".xml" make 254.
        QTest::newRow("long ascii") << QString(300, 'a') << QString(250, 'a') + ".xml";
    }
    void exportTarget()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString target = profileFileNames::exportTarget(dir.path(), name, 3);
        QCOMPARE(target, dir.path() + "/" + file);
        QCOMPARE(QFileInfo(target).absolutePath(), QDir(dir.path()).absolutePath());
        // Counted in UTF-8 bytes, not QChars: the row of three-byte characters ends at 249 + 4 =
        // 253.
        QVERIFY(QFileInfo(target).fileName().toUtf8().size() <= 254);
    }

    // Unlike an export name, a serial has no index to fall back on, so empty, "." and ".." all
    // become "_".
    void keyboardFolder_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("folder");
        QTest::newRow("hex") << "0123456789abcdef0123456789ABCDEF"
                             << "0123456789abcdef0123456789ABCDEF";
        QTest::newRow("climbing") << "../../../../x"
                                  << ".._.._.._.._x";
        QTest::newRow("slash") << "ab/cd"
                               << "ab_cd";
        QTest::newRow("dot dot") << ".."
                                 << "_";
        QTest::newRow("dot") << "."
                             << "_";
        QTest::newRow("empty") << ""
                               << "_";
        // The literal is split because "\x01b" would be read as one hex escape, swallowing the b.
        QTest::newRow("control") << QString(
                                        "a\x01"
                                        "b")
                                 << "a_b";
    }
    void keyboardFolder()
    {
        QFETCH(QString, serial);
        QFETCH(QString, folder);
        QCOMPARE(profileFileNames::keyboardFolderName(serial), folder);
    }
};

// No window is needed, so the test runs on a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(TestProfileNames)
#include "test_profile_names.moc"
