// The same controls as test_interactions, driven through the X server as a user drives them (the
// test runs under its own Xvfb; keys and clicks go through XTEST): the profile name field takes
// typed text, a click outside the on-screen keyboard only closes it, and a click under a hover tip
// reaches the control below.
#include <QtTest>

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

#include "app/DDataManager.h"
#include "devicelib/sim_control.h"
#include "platform/x11/X11TestInput.h"
#include "platform/x11/x11Desktop.h"
#include "tests/support/x11Pointer.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "widgets/ArrowWidget.h"

namespace x11 = quorin::x11;

// X headers last: they define macros that clash with Qt names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A stand-in window manager: the root window names a check window and announces
// _NET_ACTIVE_WINDOW, as a window manager does, so Qt asks for activation through it; nothing ever
// acts on the request (as a window manager ignores it for a window it does not manage). Set before
// the application connects; the connection stays open for the whole run.
void announceWindowManager()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const Window root = DefaultRootWindow(display);
    const Window check = XCreateSimpleWindow(display, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom checkAtom = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    for (Window w : {root, check})
        XChangeProperty(display, w, checkAtom, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&check), 1);
    Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&active), 1);
    XSync(display, False);
}

void typeLetters(const char* letters)
{
    for (const char* c = letters; *c; ++c) {
        const int vk = QChar(*c).toUpper().unicode();
        QVERIFY(x11::sendVirtualKey(vk, true));
        QVERIFY(x11::sendVirtualKey(vk, false));
    }
}

// The top-level window that the X server finds under the pointer (no window manager frames them).
unsigned long windowUnderPointer()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    XCloseDisplay(display);
    return child;
}

// The press goes to the window that the server has under the pointer. A bubble just shown may not
// be there yet (the press would go to the window below and close the bubble instead): the press
// comes once the server has the widget's window under the pointer and the program has handled the
// move, as with a user's hand.
void click(const QWidget* widget, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    QVERIFY(testPointer::moveTo(widget->mapToGlobal(at)));
    const unsigned long target = widget->window()->winId();
    QVERIFY2(QTest::qWaitFor([&] { return windowUnderPointer() == target; }),
             qPrintable(QString("under the pointer: %1, expected %2 (visible %3, exposed %4)")
                            .arg(windowUnderPointer())
                            .arg(target)
                            .arg(widget->window()->isVisible())
                            .arg(widget->window()->windowHandle()->isExposed())));
    QVERIFY(x11::sendButton(1, true));
    QVERIFY(x11::sendButton(1, false));
}

// A bubble watches clicks from the turn of the event loop after it was shown.
void letBubbleWatch()
{
    QCoreApplication::processEvents();
}

ArrowWidget* visibleBubble()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* bubble = qobject_cast<ArrowWidget*>(w); bubble && bubble->isVisible()) return bubble;
    }
    return nullptr;
}

}  // namespace

class TestInteractionsX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(x11::testInputAvailable());
        quorinsim::reset(false);
        quorinsim::plug("QM84", 0);
        m_window = new DMainWidget;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(x11::setInputFocus(m_window->winId()));  // what the window manager does for it
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_page = m_window->devicePage();
        QVERIFY(QTest::qWaitFor([&] { return m_page->keyboardView() && !m_page->isSelectionBusy(); }, 15000));
    }
    void cleanupTestCase() { delete m_window; }

    // Both ways into the field: right after "Modify Name" (the name is selected, typing replaces
    // it), and by clicking into it and typing at its end.
    void renameFieldTakesTypedText()
    {
        openRename();
        auto* field = m_page->findChild<QLineEdit*>("lineEdit_profileName");
        QVERIFY(field && field->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), field);
        typeLetters("work");
        QTRY_COMPARE(field->text(), QString("work"));

        click(m_page->findChild<QWidget*>("pushButton_Cancel"));
        QTRY_VERIFY(!field->isVisible());
        openRename();
        const QString name = field->text();
        click(field, QPoint(field->width() - 4, field->height() / 2));
        QTRY_VERIFY(!field->hasSelectedText());
        typeLetters("ab");
        QTRY_COMPARE(field->text(), name + "ab");
        click(m_page->findChild<QWidget*>("pushButton_Cancel"));
    }

    void clickOutsideTheKeyboardPopupOnlyClosesIt()
    {
        m_page->findChild<QToolButton*>("toolButton_CustomKey")->click();
        DDataManager* data = DDataManager::instance();
        keyboardButCustom* other = m_page->keyCapAt(3, 3);
        QVERIFY(other);
        data->setCurrentKey(4, "A");
        m_page->findChild<QToolButton*>("toolButton_RemapKey")->click();
        auto* edit = m_page->findChild<QLineEdit*>("lineEdit_changForKey");
        QTRY_VERIFY(edit && edit->isVisible());
        click(edit);
        QTRY_VERIFY(visibleBubble());
        ArrowWidget* popup = visibleBubble();
        QVERIFY(popup->findChild<DVirtualKeyboardTool*>());
        letBubbleWatch();

        QSignalSpy chosen(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        click(other);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(data->getCurrentKeyCode(), 4);

        // Once the popup is closed, the same click chooses that key. The first click, had it been
        // let through, reached the key before this one: once this one is seen, so is that one.
        click(other);
        QTRY_VERIFY(data->getCurrentKeyCode() != 4);
        QCOMPARE(chosen.count(), 1);
    }

    void clickUnderAHoverTipReachesItsControl()
    {
        auto* tab = m_page->findChild<QToolButton*>("toolButton_LightConfig");
        QVERIFY(tab && tab->isVisible());
        const QPoint at = tab->mapToGlobal(tab->rect().center());
        QVERIFY(x11::movePointer(at.x() - 2, at.y()));
        QVERIFY(x11::movePointer(at.x(), at.y()));
        QTRY_VERIFY(visibleBubble());
        letBubbleWatch();
        QSignalSpy clicked(tab, &QToolButton::clicked);
        QVERIFY(x11::sendButton(1, true));
        QVERIFY(x11::sendButton(1, false));
        QTRY_COMPARE(clicked.count(), 1);
        m_page->findChild<QToolButton*>("toolButton_CustomKey")->click();
    }

private:
    // Through the profile menu, as a user does: the menu is a bubble window of its own.
    void openRename()
    {
        click(m_page->findChild<QWidget*>("pushButton_ProfileOperate"));
        QTRY_VERIFY(m_page->tabTip() && m_page->tabTip()->isVisible());
        letBubbleWatch();
        auto* entry = m_page->tabTip()->findChild<QWidget*>("label_ModifyNanme");
        QVERIFY(entry);
        click(entry);
        QTRY_VERIFY(!m_page->tabTip()->isVisible());
    }

    DMainWidget* m_window = nullptr;
    DDevicePage* m_page = nullptr;
};

int main(int argc, char** argv)
{
    announceWindowManager();
    QApplication app(argc, argv);
    TestInteractionsX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_interactions_x11.moc"
