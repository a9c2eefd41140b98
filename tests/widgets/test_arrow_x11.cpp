// The bubble on a real X server (no window manager): a tool-tip window bypasses the window manager,
// so it is not always given the focus, and the deactivation that hides it may never come.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/windowSystem.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/windowShape.h"

// Last: it brings the X headers, whose macros clash with Qt names.
#include "tests/support/windowManager.h"

namespace {

// A real click through the X server, as a user's; returns once the program has handled what the
// click caused (closing the display waits for the server to take it; the program's own round trip
// then comes after the events it caused). A press near the one before, within the double-click
// time, reaches the widget as a double click and no press at all: each test dismisses its bubble
// with a click on a spot of its own.
void xClick(const QPoint& global)
{
    Display* display = XOpenDisplay(nullptr);
    QVERIFY(display);
    XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    XCloseDisplay(display);
    QGuiApplication::sync();
}

// Opens the bubble when its field takes the focus, as the remap and key-combination pages do.
class KeyField : public QLineEdit {
public:
    ArrowWidget* bubble = nullptr;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        if (bubble && !bubble->isPopupOpen()) {
            bubble->setPopupOpen(true);
            focusNextChild();  // the field does not keep the focus, or reactivation would reopen

            bubble->move(mapToGlobal(QPoint(0, height() + 300)));
            bubble->show();
            bubble->activateWindow();
        }
    }
};

}  // namespace

class TestArrowX11 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void activatedBubbleHidesOnceOnClickElsewhere();
    void bubbleNeverActivatedStillHides();
    void clickInsideKeepsIt();
    void openingClickDoesNotCloseIt();
    void bubbleIsPaintedOnScreen();
    void transparentPartsShowWhatLiesBelow();
    void focusGoesBackWhenHiddenBeforeTheProgramHeardOfIt();

private:
    QWidget* m_page = nullptr;
    KeyField* m_field = nullptr;
    QLabel* m_elsewhere = nullptr;
};

void TestArrowX11::init()
{
    m_page = new QWidget;
    m_page->setGeometry(100, 100, 600, 400);
    auto* box = new QVBoxLayout(m_page);
    m_field = new KeyField;
    m_elsewhere = new QLabel(QStringLiteral("elsewhere"));
    m_elsewhere->setMinimumHeight(200);
    box->addWidget(m_field);
    box->addWidget(new QLineEdit);  // where the focus moves on to
    box->addWidget(m_elsewhere);
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page));
}

void TestArrowX11::cleanup()
{
    delete m_page;
    m_page = nullptr;
}

void TestArrowX11::activatedBubbleHidesOnceOnClickElsewhere()
{
    ArrowWidget bubble(1);
    bubble.setSize(230, 70);
    bubble.setCenterWidget(new DToolTipExplain);
    bubble.move(400, 600);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    bubble.show();
    bubble.activateWindow();
    QTRY_VERIFY(bubble.isActiveWindow());

    xClick(m_elsewhere->mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(!bubble.isVisible());
    // The deactivation comes too (hiding the active window moves the activation on), and what the
    // unmapping made the server send arrives before the answer to a round trip: the owner hears once.
    QTRY_VERIFY(QApplication::activeWindow() != &bubble);
    QGuiApplication::sync();
    QCOMPARE(hidden.count(), 1);
}

void TestArrowX11::bubbleNeverActivatedStillHides()
{
    ArrowWidget bubble(0);
    bubble.setSize(230, 70);
    bubble.move(400, 600);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    QGuiApplication::sync();  // a focus change that the showing caused would have come by now
    QVERIFY(!bubble.isActiveWindow());

    xClick(m_elsewhere->mapToGlobal(QPoint(120, 60)));
    QTRY_VERIFY(!bubble.isVisible());
    QGuiApplication::sync();
    QCOMPARE(hidden.count(), 1);
}

void TestArrowX11::clickInsideKeepsIt()
{
    ArrowWidget bubble(1);
    bubble.setSize(230, 70);
    auto* tip = new DToolTipExplain;
    bubble.setCenterWidget(tip);
    bubble.move(400, 600);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    bubble.show();
    bubble.activateWindow();
    QTRY_VERIFY(bubble.isActiveWindow());

    xClick(tip->mapToGlobal(tip->rect().center()));
    xClick(bubble.mapToGlobal(QPoint(5, 5)));  // the shadow border belongs to the bubble too
    QVERIFY(bubble.isVisible());
    QCOMPARE(hidden.count(), 0);
}

void TestArrowX11::openingClickDoesNotCloseIt()
{
    ArrowWidget bubble(1);
    bubble.setSize(400, 120);
    m_field->bubble = &bubble;
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    connect(&bubble, &ArrowWidget::sigArrowWidgetHide, &bubble, [&bubble] { bubble.setPopupOpen(false); });
    m_elsewhere->setFocus();
    QGuiApplication::sync();

    xClick(m_field->mapToGlobal(QPoint(10, 5)));
    QTRY_VERIFY(bubble.isVisible());
    QGuiApplication::sync();
    QVERIFY(bubble.isVisible());
    QCOMPARE(hidden.count(), 0);

    xClick(m_elsewhere->mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(!bubble.isVisible());
    QGuiApplication::sync();
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(bubble.isPopupOpen(), false);
    m_field->bubble = nullptr;
}

void TestArrowX11::bubbleIsPaintedOnScreen()
{
    ArrowWidget bubble(1);
    bubble.setSize(230, 70);
    bubble.setStartPos(30);
    bubble.setBackgroundColor(220, 20, 20);
    bubble.move(800, 600);
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    QGuiApplication::sync();  // painted and drawn by the server

    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, 800, 600, 230, 70).toImage();
    auto reddish = [&shot](int x, int y) {
        const QRgb px = shot.pixel(x, y);
        return qRed(px) > 150 && qGreen(px) < 80 && qBlue(px) < 80;
    };
    QVERIFY(reddish(115, 35));  // the body
    QVERIFY(reddish(37, 62));   // the arrow below it
    QVERIFY(!reddish(115, 5));  // the shadow border above
    QVERIFY(!reddish(100, 62));
}

// Without a compositing manager (this server has none) the transparent parts of a bubble or of a
// rounded frameless window would be drawn black: they are cut away, so the window below shows.
// Once a compositing manager owns its selection, the cut is taken off at the next showing.
void TestArrowX11::transparentPartsShowWhatLiesBelow()
{
    QPalette green;
    green.setColor(QPalette::Window, QColor(20, 200, 20));
    m_page->setPalette(green);
    m_page->setAutoFillBackground(true);
    m_page->setGeometry(700, 500, 500, 300);
    QVERIFY(QTest::qWaitForWindowExposed(m_page));

    ArrowWidget bubble(1);
    bubble.setSize(230, 70);
    QDialog dialog;  // a frameless window whose whole rectangle is one rounded frame
    dialog.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    dialog.setAttribute(Qt::WA_TranslucentBackground);
    windowShape::keepRounded(&dialog, 12);
    dialog.setStyleSheet("QDialog{background: rgb(220, 20, 20); border-radius: 12px;}");
    dialog.setFixedSize(200, 100);
    const QList<QPair<QWidget*, QPoint>> cases = {{&bubble, QPoint(115, 3)}, {&dialog, QPoint(1, 1)}};
    for (const auto& c : cases) {
        QWidget* window = c.first;
        window->move(800, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QGuiApplication::sync();
        const QPoint corner = window->mapToGlobal(c.second);
        const QRgb below = QGuiApplication::primaryScreen()
                               ->grabWindow(0, corner.x(), corner.y(), 1, 1)
                               .toImage()
                               .pixel(0, 0);
        QVERIFY2(qGreen(below) > 150 && qRed(below) < 80, window->metaObject()->className());
        QVERIFY(!window->mask().isEmpty());
        window->hide();
    }

    Display* display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, XInternAtom(display, "_NET_WM_CM_S0", False), owner, CurrentTime);
    XSync(display, False);
    for (const auto& c : cases) {
        c.first->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.first));
        QVERIFY2(c.first->mask().isEmpty(), c.first->metaObject()->className());
        c.first->hide();
    }
    XCloseDisplay(display);
}

// A bubble handed the X focus that hides before the program has heard of that focus gives it back
// to its owner's window all the same: otherwise the server reverts it to no one once the bubble is
// unmapped, and typed keys go nowhere.
void TestArrowX11::focusGoesBackWhenHiddenBeforeTheProgramHeardOfIt()
{
    QTRY_COMPARE(testWindowManager::inputFocus(), static_cast<unsigned long>(m_page->winId()));
    ArrowWidget bubble(1, m_page);
    bubble.setSize(230, 70);
    bubble.setCenterWidget(new DToolTipExplain);
    bubble.move(400, 600);
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    windowSystem::activate(&bubble);  // the window is shown: the server has the focus on it at once
    QCOMPARE(testWindowManager::inputFocus(), static_cast<unsigned long>(bubble.winId()));
    QVERIFY(QGuiApplication::focusWindow() != bubble.windowHandle());  // no event handled since
    bubble.hide();
    QGuiApplication::sync();  // the unmapping has reached the server
    QCOMPARE(testWindowManager::inputFocus(), static_cast<unsigned long>(m_page->winId()));
}

QTEST_MAIN(TestArrowX11)
#include "test_arrow_x11.moc"
