// A later start brings the running copy's main window back on an X server with a window manager
// (openbox, started by the test on its own Xvfb server), whatever other window of the program
// opened over it: here the firmware update offer of a first start, which then has the keys.
#include <QElapsedTimer>
#include <QtTest>

#include "processFixture.h"

// Last: it brings the X headers, whose macros clash with Qt names.
#include "tests/support/windowManager.h"

#include <X11/Xutil.h>

namespace {

const QString kProbe = QStringLiteral(STARTUP_PROBE);

// The ICCCM state the window manager gives the window (WM_STATE): NormalState, IconicState, or
// WithdrawnState when it has none.
long wmState(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return -1;
    const Atom property = XInternAtom(display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long state = WithdrawnState;
    if (XGetWindowProperty(display, window, property, 0, 2, False, property, &type, &format, &count, &after,
                           &data) == Success &&
        count >= 1 && format == 32)
        state = reinterpret_cast<long*>(data)[0];
    if (data) XFree(data);
    XCloseDisplay(display);
    return state;
}

// Waits at most waitMs for the window manager to give the window `state`.
bool reachesState(unsigned long window, long state, int waitMs = 10000)
{
    return QTest::qWaitFor([&] { return wmState(window) == state; }, waitMs);
}

unsigned long idIn(const QString& line)
{
    return line.section('=', -1).toULong();
}

}  // namespace

class TestBringBackX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!testWindowManager::running());
        m_openbox = testWindowManager::start();
        QVERIFY2(m_openbox, "openbox is needed (scripts/setup.sh installs it)");
    }
    void cleanupTestCase() { testWindowManager::stop(m_openbox); }

    void laterStartBringsTheWindowBack_data()
    {
        QTest::addColumn<bool>("offerFirst");
        QTest::newRow("minimised, then the offer opened over it") << false;
        QTest::newRow("the offer opened, then both minimised") << true;
    }

    void laterStartBringsTheWindowBack()
    {
        QFETCH(bool, offerFirst);
        PrivateHome home;
        QProcessEnvironment env = home.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        // A first start of this version in a fresh home: the offer opens a few seconds in.
        env.remove("QUORIN_TEST_VERSION_KNOWN");
        env.insert("PROBE_COMMANDS", "1");
        env.insert("PROBE_WINDOWS", "1");
        Process first(new QProcess);
        first->setProcessEnvironment(env);
        first->start(kProbe, QStringList());
        QVERIFY(waitForLine(*first, "ready").startsWith("ready visible=1"));
        first->write("winid\n");
        const unsigned long main = idIn(waitForLine(*first, "winid main="));
        QVERIFY(main);
        QVERIFY(reachesState(main, NormalState));

        const auto minimize = [&] {
            first->write("minimize\n");
            return reachesState(main, IconicState);
        };
        if (!offerFirst) QVERIFY(minimize());
        const QString offer = waitForLine(*first, "window DUpdateFirmwareDia", 60000);
        QVERIFY2(!offer.isEmpty(), "the first start's firmware offer did not open");
        const unsigned long dialog = idIn(offer);
        if (offerFirst) {
            QVERIFY(reachesState(dialog, NormalState));
            QVERIFY(minimize());
        } else {
            // Opened over the minimised window, it is shown on its own.
            QVERIFY(reachesState(dialog, NormalState));
            QCOMPARE(wmState(main), long(IconicState));
        }

        QProcess later;
        later.setProcessEnvironment(home.environment());
        later.start(kProbe, QStringList());
        QVERIFY(later.waitForFinished(30000));
        QCOMPARE(later.exitCode(), 1);  // handed over to the running copy
        QVERIFY2(reachesState(main, NormalState), "the main window stayed minimised");
        QVERIFY(reachesState(dialog, NormalState));
        // The offer blocks the window: it has the keys (Esc closes it).
        QVERIFY2(QTest::qWaitFor([&] { return testWindowManager::inputFocus() == dialog; }, 10000),
                 qPrintable(
                     QString("the keys went to %1, not to the offer").arg(testWindowManager::inputFocus())));
        QCOMPARE(first->state(), QProcess::Running);
    }

private:
    pid_t m_openbox = 0;
};

QTEST_GUILESS_MAIN(TestBringBackX11)
#include "test_bring_back_x11.moc"
