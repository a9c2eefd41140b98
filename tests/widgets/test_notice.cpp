/*
 * Tests two notices, a widget and a graphics item, that show a short text in a box, hold it, fade
 * it out and hide. The tests check where the box lands, its size and its opacity, and count the
 * end signal with a spy. Points in the fade are reached by moving the notice's own animation to a
 * given time, so showNotice has to start the run first. Only the test of a replaced text lets the
 * real clock decide.
 */
#include <QGraphicsOpacityEffect>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/CbGraphicsNotice.h"
#include "widgets/CbNotice.h"

namespace {

// Works because the animation is a child object of the notice; findChild gives null when there is
// none. Taking a QObject lets the widget and the graphics item share it.
QPropertyAnimation* animationOf(QObject* notice)
{
    return notice->findChild<QPropertyAnimation*>();
}

qreal opacityOf(CbNotice* notice)
{
    return static_cast<QGraphicsOpacityEffect*>(notice->graphicsEffect())->opacity();
}

int expectedWidth(const CbNotice& notice, const QString& text)
{
    // The box is the text's advance plus 36 pixels, so an empty text still gives a box 36 wide.
    // The metrics use the notice's current font, so a change of pixel size has to come first.
    return QFontMetrics(notice.font()).horizontalAdvance(text) + 36;
}

}  // namespace

class TestNotice : public QObject {
    Q_OBJECT

private slots:
    void sizeAndCentre_data();
    void sizeAndCentre();
    void withoutParentIsAToolWindowOnTheScreen();
    void fadeTimeline();
    void secondTextReplacesFirst();
    void pressHides_data();
    void pressHides();
    void cornerRadiusFollowsConfiguredHeight_data();
    void cornerRadiusFollowsConfiguredHeight();
    void graphicsNoticeCentresAndFades();
};

void TestNotice::sizeAndCentre_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("expectedCentre");
    // The parent sits at (30, 50) and is 800 x 600: its x is added to the default centre, its y not.
    QTest::newRow("given point") << "Operate successful" << QPoint(400, 40) << QPoint(400, 40);
    QTest::newRow("odd point") << "Please select one Key first" << QPoint(201, 77) << QPoint(201, 77);
    // A null QPoint is (0, 0), so that point cannot be asked for as a centre. The default is x =
    // 30 + 800 / 2 = 430 and y = 600 * 2 / 3 = 400.
    QTest::newRow("null point means default") << "Sleep time has been set" << QPoint() << QPoint(430, 400);
    QTest::newRow("empty text") << QString() << QPoint(100, 100) << QPoint(100, 100);
}

void TestNotice::sizeAndCentre()
{
    QFETCH(QString, text);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, expectedCentre);

    QWidget parent;
    parent.setGeometry(30, 50, 800, 600);
    CbNotice notice(&parent);
    notice.setPixelSize(14);
    QVERIFY(!notice.isVisible());
    parent.show();

    notice.showNotice(text, pos);
    const int w = expectedWidth(notice, text);
    QCOMPARE(notice.size(), QSize(w, 40));
    QCOMPARE(notice.pos(), QPoint(expectedCentre.x() - w / 2, expectedCentre.y() - 20));
    QVERIFY(notice.isVisible());

    // Showing the same text again keeps the size and goes to the default centre.
    notice.showNotice();
    QCOMPARE(notice.size(), QSize(w, 40));
    QCOMPARE(notice.pos(), QPoint(430 - w / 2, 400 - 20));
}

void TestNotice::withoutParentIsAToolWindowOnTheScreen()
{
    CbNotice notice;
    QVERIFY(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(notice.windowType(), Qt::Tool);
    QVERIFY(notice.testAttribute(Qt::WA_TranslucentBackground));

    QScreen* screen = QGuiApplication::primaryScreen();
    // Multiplying before dividing keeps whole pixels: a 1920 x 1080 screen at the origin gives
    // (960, 720), which puts the box's top edge at 700.
    const QPoint centre = screen->virtualGeometry().topLeft() +
                          QPoint(screen->size().width() / 2, screen->size().height() * 2 / 3);
    notice.showNotice(QStringLiteral("Operate successful"));
    QCOMPARE(notice.pos(), QPoint(centre.x() - notice.width() / 2, centre.y() - 20));
}

void TestNotice::fadeTimeline()
{
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);

    notice.showNotice(QStringLiteral("Operate successful"), QPoint(300, 40));
    QPropertyAnimation* anim = animationOf(&notice);
    QVERIFY(anim);
    // 1300 ms fully opaque plus 1000 ms of fade. At 1800 ms the fade is 500 ms in, so half the
    // opacity is left.
    QCOMPARE(anim->duration(), 2300);
    QCOMPARE(opacityOf(&notice), 1.0);

    anim->setCurrentTime(1000);
    QCOMPARE(opacityOf(&notice), 1.0);
    anim->setCurrentTime(1300);
    QVERIFY(qAbs(opacityOf(&notice) - 1.0) < 0.01);
    anim->setCurrentTime(1800);
    QVERIFY(qAbs(opacityOf(&notice) - 0.5) < 0.01);
    QVERIFY(notice.isVisible());
    QCOMPARE(finished.count(), 0);

    // Reaching the full duration stops the animation inside this call, so the signal and the
    // hiding can be checked without running the event loop.
    anim->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!notice.isVisible());

    // Without a fade the box stays opaque to the end.
    notice.setFadeTime(0);
    notice.showNotice(QStringLiteral("again"), QPoint(300, 40));
    // The pointer from the first showing is used again, so the notice must keep one animation
    // object across showings.
    QCOMPARE(anim->duration(), 1300);
    anim->setCurrentTime(1299);
    QCOMPARE(opacityOf(&notice), 1.0);
}

void TestNotice::secondTextReplacesFirst()
{
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);

    const QString first = QStringLiteral("Operate successful");
    const QString second = QStringLiteral("Please select one Key first, then try again");
    notice.showNotice(first, QPoint(300, 40));
    QTest::qWait(500);
    animationOf(&notice)->setCurrentTime(2000);  // well into the fade
    QVERIFY(opacityOf(&notice) < 0.5);

    QElapsedTimer clock;
    clock.start();
    notice.showNotice(second, QPoint(300, 40));
    QCOMPARE(opacityOf(&notice), 1.0);
    QCOMPARE(notice.width(), expectedWidth(notice, second));
    QVERIFY(notice.isVisible());

    // The second text gets its full 2300 ms, and only one end is reported.
    QVERIFY(finished.wait(4000));
    // The clock started at the second call. Had the first run gone on from 2000 ms, the end would
    // have come after about 300 ms; 2200 leaves 100 ms of slack for the timers.
    QVERIFY2(clock.elapsed() >= 2200, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!notice.isVisible());
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
}

void TestNotice::pressHides_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("near the left edge") << QPoint(3, 20);
    QTest::newRow("inside") << QPoint(40, 20);
}

void TestNotice::pressHides()
{
    QFETCH(QPoint, at);
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Operate successful"), QPoint(300, 40));

    QTest::mousePress(&notice, Qt::LeftButton, {}, at);
    QVERIFY(!notice.isVisible());
    // The fade still runs out and reports its end.
    QPropertyAnimation* anim = animationOf(&notice);
    QCOMPARE(anim->state(), QAbstractAnimation::Running);
    anim->setCurrentTime(anim->duration());
    QCOMPARE(finished.count(), 1);
}

void TestNotice::cornerRadiusFollowsConfiguredHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("radiusClass");  // 3, 12 or 22
    QTest::newRow("24") << 24 << 3;
    QTest::newRow("25") << 25 << 12;
    QTest::newRow("37") << 37 << 12;
    QTest::newRow("38") << 38 << 22;
    QTest::newRow("40 (default)") << 40 << 22;
}

void TestNotice::cornerRadiusFollowsConfiguredHeight()
{
    QFETCH(int, height);
    QFETCH(int, radiusClass);

    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    CbNotice notice(&parent);
    notice.setBackgroundColor(QColor(10, 200, 10, 255));
    // At 40 the setter is skipped, so that row checks the default height.
    if (height != 40) notice.setNoticeHeight(height);
    notice.showNotice(QStringLiteral("Operate successful"), QPoint(300, 100));
    QCOMPARE(notice.height(), height);

    QImage img(notice.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which could otherwise fill the corners
    // and hide their shape.
    notice.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);

    // (1, 1) lies inside a 3-pixel corner only; (4, 4) inside a 12-pixel corner but outside a
    // 19-pixel or larger one.
    const bool cornerPixel = qAlpha(img.pixel(1, 1)) > 0;
    const bool nearCornerPixel = qAlpha(img.pixel(4, 4)) > 0;
    // Worked from pixel centres: (1.5, 1.5) is 2.1 from the centre of a 3-pixel corner, so filled,
    // but 14.8 from that of a 12-pixel one, so empty. (4.5, 4.5) is 10.6 from the centre of a
    // 12-pixel corner, so filled, but 20.5 from that of a 19-pixel one, so empty.
    QCOMPARE(cornerPixel, radiusClass == 3);
    QCOMPARE(nearCornerPixel, radiusClass <= 12);
    // The middle of the left edge is always filled.
    QCOMPARE(qAlpha(img.pixel(1, height / 2)), 255);
}

void TestNotice::graphicsNoticeCentresAndFades()
{
    QGraphicsScene scene(0, 0, 600, 300);
    auto* notice = new CbGraphicsNotice;
    scene.addItem(notice);
    QSignalSpy finished(notice, &CbGraphicsNotice::sigFinished);

    notice->showNotice(QStringLiteral("Operate successful"), QPoint(100, 50));
    const int w = QFontMetrics(notice->font()).horizontalAdvance(QStringLiteral("Operate successful")) + 36;
    QCOMPARE(notice->size(), QSizeF(w, 40));
    QCOMPARE(notice->pos(), QPointF(100 - w / 2, 30));
    QVERIFY(notice->isVisible());

    notice->showNotice(QStringLiteral("x"));
    // The default y is two thirds of the scene's height, 300 * 2 / 3 = 200, less half the box
    // height.
    QCOMPARE(notice->pos().y(), 200.0 - 20);

    QPropertyAnimation* anim = animationOf(notice);
    QCOMPARE(anim->duration(), 2300);
    anim->setCurrentTime(1800);
    QVERIFY(qAbs(notice->opacity() - 0.5) < 0.01);
    anim->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!notice->isVisible());
}

QTEST_MAIN(TestNotice)
#include "test_notice.moc"
