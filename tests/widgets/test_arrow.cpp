#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "app/DDataManager.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"

namespace {

bool isBubble(QRgb px)
{
    return qAlpha(px) > 200 && qRed(px) > 180 && qGreen(px) < 60 && qBlue(px) < 60;
}

QImage renderBubble(ArrowWidget& w)
{
    // The bubble's own painting, without the drop shadow around it.
    w.graphicsEffect()->setEnabled(false);
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Shows the bubble and lets the event that showed it finish, as the event loop would.
void showSettled(QWidget& w)
{
    w.show();
    QCoreApplication::processEvents();
}

// Opens a bubble from its own mouse press, as the key pages do when their field takes focus.
class Opener : public QWidget {
public:
    ArrowWidget* bubble = nullptr;

protected:
    void mousePressEvent(QMouseEvent*) override { bubble->show(); }
};

}  // namespace

class TestArrow : public QObject {
    Q_OBJECT

private slots:
    void windowKindAndPopupFlag();
    void contentMarginsByDirection_data();
    void contentMarginsByDirection();
    void paintedGeometry_data();
    void paintedGeometry();
    void defaultColourComesFromTheme();
    void deactivationHidesOnce();
    void clickOutsideHidesOnce();
    void clickInsideOrOpeningClickKeepsIt();
    void leavingTheApplicationHides();
};

void TestArrow::windowKindAndPopupFlag()
{
    ArrowWidget bubble(1);
    QCOMPARE(bubble.windowType(), Qt::ToolTip);
    QVERIFY(bubble.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(bubble.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));

    // The owner's flag: false at start, never touched by the bubble itself.
    QCOMPARE(bubble.isPopupOpen(), false);
    bubble.setPopupOpen(true);
    showSettled(bubble);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QVERIFY(!bubble.isVisible());
    QCOMPARE(bubble.isPopupOpen(), true);
    bubble.setPopupOpen(false);
    QCOMPARE(bubble.isPopupOpen(), false);
}

void TestArrow::contentMarginsByDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("top");
    QTest::newRow("arrow on top") << 0 << 25;
    QTest::newRow("arrow at the bottom") << 1 << 15;
    QTest::newRow("no arrow") << 2 << 15;
}

void TestArrow::contentMarginsByDirection()
{
    QFETCH(int, direction);
    QFETCH(int, top);

    ArrowWidget bubble(direction);
    bubble.setSize(230, 70);
    auto* tip = new DToolTipExplain;
    tip->setText(QStringLiteral("Keyboard/Ambient"));
    bubble.setCenterWidget(tip);
    QCOMPARE(bubble.layout()->contentsMargins(), QMargins(15, top, 15, 15));
    QCOMPARE(bubble.layout()->spacing(), 0);
    QCOMPARE(tip->findChild<QLabel*>()->text(), QStringLiteral("Keyboard/Ambient"));

    bubble.layout()->activate();
    QCOMPARE(tip->geometry(), QRect(15, top, 200, 70 - top - 15));
}

void TestArrow::paintedGeometry_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("startX");
    QTest::addColumn<QRect>("body");
    QTest::addColumn<QList<QPoint>>("arrowIn");   // points of the arrow, outside the body
    QTest::addColumn<QList<QPoint>>("arrowOut");  // points beside the arrow, outside the body

    QTest::newRow("tab hint: bottom arrow")
        << 1 << QSize(230, 70) << 30 << QRect(15, 15, 200, 40) << QList<QPoint>{{37, 58}, {37, 66}}
        << QList<QPoint>{{60, 66}, {20, 66}, {37, 10}};
    QTest::newRow("top arrow") << 0 << QSize(230, 70) << 50 << QRect(15, 25, 200, 30)
                               << QList<QPoint>{{57, 20}, {57, 23}}
                               << QList<QPoint>{{57, 12}, {100, 20}, {57, 60}};
    QTest::newRow("top arrow moved along") << 0 << QSize(230, 70) << 100 << QRect(15, 25, 200, 30)
                                           << QList<QPoint>{{107, 20}} << QList<QPoint>{{57, 20}};
    QTest::newRow("no arrow") << 5 << QSize(230, 70) << 50 << QRect(15, 15, 200, 40) << QList<QPoint>{}
                              << QList<QPoint>{{57, 10}, {57, 60}};
}

void TestArrow::paintedGeometry()
{
    QFETCH(int, direction);
    QFETCH(QSize, size);
    QFETCH(int, startX);
    QFETCH(QRect, body);
    QFETCH(QList<QPoint>, arrowIn);
    QFETCH(QList<QPoint>, arrowOut);

    ArrowWidget bubble(direction);
    bubble.setSize(size.width(), size.height());
    bubble.setStartPos(startX);
    bubble.setBackgroundColor(220, 20, 20);
    const QImage img = renderBubble(bubble);

    // The body fills its rectangle (away from the rounded corners) and nothing beside it.
    const QRect inner = body.adjusted(3, 3, -3, -3);
    for (const QPoint& p :
         {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight(), inner.center()})
        QVERIFY2(isBubble(img.pixel(p)), qPrintable(QStringLiteral("body at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p :
         {QPoint(body.left() - 2, body.center().y()), QPoint(body.right() + 2, body.center().y())})
        QVERIFY2(!isBubble(img.pixel(p)),
                 qPrintable(QStringLiteral("beside at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : arrowIn)
        QVERIFY2(isBubble(img.pixel(p)), qPrintable(QStringLiteral("arrow at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : arrowOut)
        QVERIFY2(!isBubble(img.pixel(p)),
                 qPrintable(QStringLiteral("not arrow at %1,%2").arg(p.x()).arg(p.y())));
}

void TestArrow::defaultColourComesFromTheme()
{
    const QStringList parts = DDataManager::instance()->getThemeColorInfo().AllBgColor.split(',');
    QVERIFY(parts.size() >= 3);
    const QColor expected(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());

    ArrowWidget bubble(1);
    bubble.setSize(230, 70);
    const QImage img = renderBubble(bubble);
    QCOMPARE(QColor(img.pixel(100, 35)), expected);
}

void TestArrow::deactivationHidesOnce()
{
    ArrowWidget bubble(1);
    bubble.setSize(230, 70);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    showSettled(bubble);

    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QVERIFY(!bubble.isVisible());
    QCOMPARE(hidden.count(), 1);
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QCOMPARE(hidden.count(), 1);

    // Hidden by its owner: later deactivation is not reported as the bubble hiding itself.
    showSettled(bubble);
    bubble.hide();
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QCOMPARE(hidden.count(), 1);
}

void TestArrow::clickOutsideHidesOnce()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    ArrowWidget bubble(1, &page);
    bubble.setSize(230, 70);
    bubble.move(page.mapToGlobal(QPoint(500, 500)));
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    showSettled(bubble);

    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!bubble.isVisible());
    QCOMPARE(hidden.count(), 1);
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 20));
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&bubble, &deactivate);
    QCOMPARE(hidden.count(), 1);
}

void TestArrow::clickInsideOrOpeningClickKeepsIt()
{
    Opener page;
    page.resize(400, 300);
    page.show();
    ArrowWidget bubble(1);
    page.bubble = &bubble;
    bubble.setSize(230, 70);
    auto* content = new QLabel(QStringLiteral("content"));
    bubble.setCenterWidget(content);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);

    // The press that opens the bubble is not a click outside it.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    QVERIFY(bubble.isVisible());

    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(&bubble, Qt::LeftButton, {}, QPoint(3, 3));  // the shadow border
    QVERIFY(bubble.isVisible());
    QCOMPARE(hidden.count(), 0);
}

void TestArrow::leavingTheApplicationHides()
{
    ArrowWidget bubble(0);
    bubble.setSize(230, 70);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    showSettled(bubble);

    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(bubble.isVisible());
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!bubble.isVisible());
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    QCOMPARE(hidden.count(), 1);
}

QTEST_MAIN(TestArrow)
#include "test_arrow.moc"
