// The colour wheel on a real X server: a press reads the screen under the pointer.
#include <QtTest>

#include "ui/mainwidget/devicePage/lights/SVColorArea.h"

class TestColorWheelX11 : public QObject {
    Q_OBJECT
private slots:
    void pressOnRedPicksRed();
};

void TestColorWheelX11::pressOnRedPicksRed()
{
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    SVColorArea wheel;
    wheel.move(200, 150);
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    // Until the server shows the drawing, the pixel at the top of the disc is not red yet.
    QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
    auto redPicked = [&] {
        rgb.clear();
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(60, 25));
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(60, 25));
        if (rgb.isEmpty()) return false;
        const int r = rgb.at(0).at(0).toInt(), g = rgb.at(0).at(1).toInt(), b = rgb.at(0).at(2).toInt();
        return r > 200 && r > g + 60 && r > b + 60;
    };
    QTRY_VERIFY_WITH_TIMEOUT(redPicked(), 5000);
}

QTEST_MAIN(TestColorWheelX11)
#include "test_color_wheel_x11.moc"
