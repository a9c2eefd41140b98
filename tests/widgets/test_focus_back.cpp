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
    QWidget opener, other;
    opener.setObjectName("opener");
    other.setObjectName("other");
    opener.show();
    other.show();
    QDialog dialog(&opener);
    dialog.setObjectName("dialog");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(focusOn(dialogFocused ? static_cast<QWidget&>(dialog) : other));

    frameWindow::handFocusBack(&dialog);
    QWidget* want = expected == "opener" ? &opener : &other;
    QTRY_COMPARE(QGuiApplication::focusWindow(), want->windowHandle());
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestFocusBack)
#include "test_focus_back.moc"
