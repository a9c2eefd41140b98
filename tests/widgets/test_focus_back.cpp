#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

#include "widgets/frameWindow.h"

// A window that closes hands the keyboard focus back to the window it was opened over, before it
// hides, so no key pressed meanwhile is lost. Off screen the focus moves at once, so what the call
// does (and only what it does: the close filter is not installed here) shows directly.
class TestFocusBack : public QObject {
    Q_OBJECT

private slots:
    void closingWindowHandsTheFocusBack_data();
    void closingWindowHandsTheFocusBack();
};

namespace {

bool focusOn(QWidget& w)
{
    w.activateWindow();
    return QTest::qWaitFor([&w] { return QGuiApplication::focusWindow() == w.windowHandle(); }, 5000);
}

// The object name of the top-level widget shown in `window`.
QString nameOf(const QWindow* window)
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (window && w->windowHandle() == window) return w->objectName();
    return QString();
}

}  // namespace

void TestFocusBack::closingWindowHandsTheFocusBack_data()
{
    QTest::addColumn<bool>("dialogFocused");
    QTest::addColumn<QString>("expected");
    QTest::newRow("focused: to the window below") << true << "opener";
    QTest::newRow("not focused: left where it is") << false << "other";
}

void TestFocusBack::closingWindowHandsTheFocusBack()
{
    QFETCH(bool, dialogFocused);
    QFETCH(QString, expected);
    QWidget opener, other, sentinel;
    opener.setObjectName("opener");
    other.setObjectName("other");
    sentinel.setObjectName("sentinel");
    opener.show();
    other.show();
    sentinel.show();
    QDialog dialog(&opener);
    dialog.setObjectName("dialog");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(focusOn(dialogFocused ? static_cast<QWidget&>(dialog) : other));

    // Every window the focus goes to from here on. The platform moves it when its events are next
    // handled, in the order asked for: once a window activated after the call has it, whatever
    // the call asked for has happened, and a focus left where it was would show as such.
    QList<QWindow*> focused{QGuiApplication::focusWindow()};
    const auto record = connect(qApp, &QGuiApplication::focusWindowChanged,
                                [&focused](QWindow* window) { focused << window; });
    frameWindow::handFocusBack(&dialog);
    QVERIFY(dialog.isVisible());
    QVERIFY(focusOn(sentinel));
    disconnect(record);
    focused.removeAll(nullptr);
    QCOMPARE(nameOf(focused.takeLast()), QString("sentinel"));
    QCOMPARE(nameOf(focused.last()), expected);
}

QTEST_MAIN(TestFocusBack)
#include "test_focus_back.moc"
