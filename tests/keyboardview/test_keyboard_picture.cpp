// The keyboard picture shows from a program directory whose path holds a space, an apostrophe and
// parentheses
// (this test runs from such a directory); unquoted in the style sheet, such a path shows nothing.
#include <QtTest>

#include <QDir>

#include <cstring>

#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"

class TestKeyboardPicture : public QObject {
    Q_OBJECT

private slots:
    void pictureFromDirectoryWithSpaces()
    {
        const QString programDir = QCoreApplication::applicationDirPath();
        QVERIFY2(programDir.contains(' ') && programDir.contains('\'') && programDir.contains('('),
                 qPrintable(programDir));
        QVERIFY(QDir(programDir).mkpath("images/hidImages"));
        const QString target = programDir + "/images/hidImages/Keyboard_QK108.png";
        QFile::remove(target);
        QVERIFY(QFile::copy(
            qEnvironmentVariable("QUORIN_PROGRAM_DIR") + "/images/hidImages/Keyboard_QK108.png", target));

        keyboardImageFrameItem layer;
        hidStuInfo info;
        std::memset(&info, 0, sizeof info);
        std::strcpy(info.modelName, "QK108");
        layer.loadImage(info);
        QCOMPARE(layer.currentPicture(), target);
        layer.resize(770, 270);
        layer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&layer));
        QImage shown(layer.size(), QImage::Format_ARGB32);
        shown.fill(Qt::transparent);
        layer.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage picture(target);
        // The Esc key's cap (picture 21..51, 25..55) drawn 10 px in from the layer's edges.
        QCOMPARE(shown.pixelColor(46, 50), picture.pixelColor(36, 40));
        QVERIFY(shown.pixelColor(46, 50).alpha() == 255);
    }
};

QTEST_MAIN(TestKeyboardPicture)
#include "test_keyboard_picture.moc"
