// The desktop's paste on a real X server (the test runs under its own Xvfb): the text lands in the
// focused line edit and stays on the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

#include "device/hostActions.h"
#include "platform/x11/X11TestInput.h"

class TestHostPasteX11 : public QObject {
    Q_OBJECT
private slots:
    void pasteIntoFocusedWindow()
    {
        QVERIFY(quorin::x11::testInputAvailable());
        QLineEdit edit;
        edit.setGeometry(50, 50, 300, 30);
        edit.show();
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        edit.setFocus();

        const QString text = QStringLiteral("pasted: Grüße, 世界; $(x)");
        desktopHostActions().pasteText(text);
        QTRY_COMPARE(edit.text(), text);
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), text);
    }
};

QTEST_MAIN(TestHostPasteX11)
#include "test_host_paste_x11.moc"
