// Transport calls against the simulated keyboard: handles, threads, unplug and close races,
// hot-plug notices and the pacing timer.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "devicelib/hotplug.h"
#include "sim_test_util.h"

class TestHidTransport : public QObject {
    Q_OBJECT
private slots:
    void init() { quorinsim::reset(true); }
    void cleanup() { CQuorinHid_SetHotplugListener(nullptr); }
    void openWriteReadClose();
    void openFailures();
    void writerAndReaderThreads();
    void unplugWhileReadIsPending();
    void whatEndsATimedRead_data();
    void whatEndsATimedRead();
    void timedReadTimesOutAndKeepsAWake();
    void writesWakeOnlyTheirKeyboard();
    void closeRacingReads();
    void writeFaults();
    void hotplugNotices();
    void pacingTimer();
    void firmwareUpgradeOfAKeyboard();
};

void TestHidTransport::openWriteReadClose()
{
    const int h = CQuorinHid_OpenPath("sim:QK108:1");
    QVERIFY(h > 0);
    QCOMPARE(CQuorinHid_SetNonblocking(h, 1), 0);
    unsigned char buf[64];
    QCOMPARE(CQuorinHid_HidReadBuff(h, buf), 0);  // nothing yet, and no waiting

    const Report sn = hostReport(0x14);
    QCOMPARE(CQuorinHid_HidWriteBuff(h, sn.b, "sim:QK108:1"), 64);
    QElapsedTimer t;
    t.start();
    int got = 0;
    while ((got = CQuorinHid_HidReadBuff(h, buf)) == 0 && t.elapsed() < 500) QThread::usleep(100);
    QCOMPARE(got, 64);
    QCOMPARE(buf[1], (unsigned char)0x15);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf + 6), 32),
             QByteArray::fromStdString(quorinsim::serial("sim:QK108:1")));

    // A second handle on the same keyboard is independent.
    const int h2 = CQuorinHid_OpenPath("sim:QK108:1");
    QVERIFY(h2 > 0 && h2 != h);
    QCOMPARE(CQuorinHid_Close(h), 0);
    QCOMPARE(CQuorinHid_HidReadBuff(h, buf), -1);
    QCOMPARE(CQuorinHid_HidWriteBuff(h, sn.b, ""), -1);
    QCOMPARE(CQuorinHid_SetNonblocking(h, 1), -1);
    QCOMPARE(CQuorinHid_Close(h), -1);
    QCOMPARE(CQuorinHid_HidWriteBuff(h2, sn.b, ""), 64);
    QCOMPARE(CQuorinHid_Close(h2), 0);
}

void TestHidTransport::openFailures()
{
    QCOMPARE(CQuorinHid_OpenPath(nullptr), 0);
    QCOMPARE(CQuorinHid_OpenPath(""), 0);
    QCOMPARE(CQuorinHid_OpenPath("sim:QK108:9"), 0);
    QCOMPARE(CQuorinHid_OpenPath("/dev/hidraw0"), 0);  // real devices are off in this run
    quorinsim::Faults f;
    f.openFails = true;
    quorinsim::setFaults("sim:QM84:1", f);
    QCOMPARE(CQuorinHid_OpenPath("sim:QM84:1"), 0);

    unsigned char buf[64] = {};
    for (int h : {0, -1, 12345}) {
        QCOMPARE(CQuorinHid_HidReadBuff(h, buf), -1);
        QCOMPARE(CQuorinHid_HidWriteBuff(h, buf, ""), -1);
    }
    QCOMPARE(CQuorinHid_HidReadBuff(1, nullptr), -1);
}

// The transport writes and reads on its own thread while the GUI thread opens and closes.
void TestHidTransport::writerAndReaderThreads()
{
    SimHandle kb("sim:QK108:1");
    QVERIFY(kb.handle() > 0);
    const int n = 200;
    std::atomic<int> statusReports{0};
    std::atomic<bool> readerSawError{false};
    std::thread reader([&] {
        unsigned char buf[64];
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            const int r = CQuorinHid_HidReadBuff(kb.handle(), buf);
            if (r < 0) {
                readerSawError = true;
                return;
            }
            if (r > 0 && buf[1] == 0x01 && buf[5] == 1 && ++statusReports == n) return;
            if (r == 0) std::this_thread::yield();
        }
    });
    std::thread writer([&] {
        const Report shake = hostReport(0x00, {{5, 1}});
        for (int i = 0; i < n; ++i) CQuorinHid_HidWriteBuff(kb.handle(), shake.b, "");
    });
    writer.join();
    reader.join();
    QVERIFY(!readerSawError);
    QCOMPARE(statusReports.load(), n);
    quorinsim::State st;
    quorinsim::state("sim:QK108:1", &st);
    QCOMPARE(st.shakeHands, n);
    QVERIFY(quorinsim::violations("sim:QK108:1").empty());
}

void TestHidTransport::unplugWhileReadIsPending()
{
    const int h = CQuorinHid_OpenPath("sim:QK61:1");
    QVERIFY(h > 0);
    QCOMPARE(CQuorinHid_SetNonblocking(h, 0), 0);  // blocking: the read waits for a report
    std::atomic<int> result{1};
    std::thread reader([&] {
        unsigned char buf[64];
        result = CQuorinHid_HidReadBuff(h, buf);
    });
    QThread::msleep(50);
    QCOMPARE(result.load(), 1);  // still waiting
    QVERIFY(quorinsim::unplug("sim:QK61:1"));
    reader.join();
    QCOMPARE(result.load(), -1);

    unsigned char buf[64] = {};
    CQuorinHid_SetNonblocking(h, 1);
    QCOMPARE(CQuorinHid_HidReadBuff(h, buf), -1);
    const Report shake = hostReport(0x00, {{5, 1}});
    QCOMPARE(CQuorinHid_HidWriteBuff(h, shake.b, ""), -1);
    // Back under a new path: the old handle and path stay dead.
    const std::string back = quorinsim::replug("sim:QK61:1");
    QCOMPARE(CQuorinHid_HidWriteBuff(h, shake.b, ""), -1);
    QCOMPARE(CQuorinHid_OpenPath("sim:QK61:1"), 0);
    SimHandle again(back);
    QVERIFY(again.handle() > 0);
    QCOMPARE(again.write(shake), 64);
    QCOMPARE(CQuorinHid_Close(h), 0);
}

// A timed read waits long; each of these ends it well before its time, with a report, nothing
// or an error. The action comes from another thread while the read waits (or, when it is slow
// to start, just before: the outcome must be the same).
void TestHidTransport::whatEndsATimedRead_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("injected report") << "inject" << 64;
    QTest::newRow("report due later") << "inject-later" << 64;
    QTest::newRow("wake") << "wake" << 0;
    QTest::newRow("close") << "close" << -1;
    QTest::newRow("unplug") << "unplug" << -1;
}

void TestHidTransport::whatEndsATimedRead()
{
    QFETCH(QString, action);
    QFETCH(int, expected);
    const std::string path = "sim:QK108:1";
    const int h = CQuorinHid_OpenPath(path.c_str());
    QVERIFY(h > 0);
    CQuorinHid_SetNonblocking(h, 1);  // as the transport sets it: the timed read waits anyway
    std::atomic<int> result{1};
    unsigned char buf[64] = {};
    QElapsedTimer waited;
    waited.start();
    std::thread reader([&] { result = CQuorinHid_HidReadBuffTimeout(h, buf, 20000); });
    QThread::msleep(20);
    uint8_t report[64] = {0, 0x0B, 7};
    if (action == "inject")
        QVERIFY(quorinsim::injectReport(path, report));
    else if (action == "inject-later")
        QVERIFY(quorinsim::injectReport(path, report, 30));
    else if (action == "wake")
        QCOMPARE(CQuorinHid_WakeRead(h), 0);
    else if (action == "close")
        QCOMPARE(CQuorinHid_Close(h), 0);
    else
        QVERIFY(quorinsim::unplug(path));
    reader.join();
    QCOMPARE(result.load(), expected);
    QVERIFY2(waited.elapsed() < 10000, "the read waited for its timeout");
    if (expected > 0) QCOMPARE(buf[1], (unsigned char)0x0B);
    if (action != "close") CQuorinHid_Close(h);
}

void TestHidTransport::timedReadTimesOutAndKeepsAWake()
{
    SimHandle kb("sim:QM84:1");
    unsigned char buf[64] = {};
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(CQuorinHid_HidReadBuffTimeout(kb.handle(), buf, 30), 0);
    QVERIFY(waited.elapsed() >= 29);
    // A wake with no read waiting ends the next one at once, and only that one.
    QCOMPARE(CQuorinHid_WakeRead(kb.handle()), 0);
    waited.start();
    QCOMPARE(CQuorinHid_HidReadBuffTimeout(kb.handle(), buf, 20000), 0);
    QVERIFY(waited.elapsed() < 10000);
    QCOMPARE(CQuorinHid_HidReadBuffTimeout(kb.handle(), buf, 30), 0);
    QVERIFY(waited.elapsed() >= 29);
    // A report already due is taken at once.
    QCOMPARE(kb.write(hostReport(0x14)), 64);
    QCOMPARE(CQuorinHid_HidReadBuffTimeout(kb.handle(), buf, 20000), 64);
    QCOMPARE(buf[1], (unsigned char)0x15);
    QCOMPARE(CQuorinHid_WakeRead(12345), -1);
    QCOMPARE(CQuorinHid_HidReadBuffTimeout(12345, buf, 10), -1);
}

// Traffic with one keyboard does not wake the reader of another: its wait ends only for its own
// reports, its wake, and presence changes. Counted by the simulator, not timed.
void TestHidTransport::writesWakeOnlyTheirKeyboard()
{
    const std::string idlePath = "sim:QM84:1";
    const int idle = CQuorinHid_OpenPath(idlePath.c_str());
    QVERIFY(idle > 0);
    std::atomic<int> returns{0};
    std::atomic<int> last{1};
    std::thread reader([&] {
        unsigned char buf[64];
        for (;;) {
            const int r = CQuorinHid_HidReadBuffTimeout(idle, buf, 600000);
            last = r;
            ++returns;
            if (r < 0) return;
        }
    });
    // A wake ends the first read: from then on the reader is (or is about to be) waiting.
    QCOMPARE(CQuorinHid_WakeRead(idle), 0);
    QTRY_COMPARE(returns.load(), 1);
    const uint64_t before = quorinsim::readerWakeups(idlePath);

    SimHandle busy("sim:QK108:1");
    CQuorinHid_SetNonblocking(busy.handle(), 0);
    for (int i = 0; i < 200; ++i) {
        QCOMPARE(busy.write(hostReport(0x00, {{5, 1}})), 64);           // handshake: answered
        QCOMPARE(busy.write(hostReport(0x0E, {{4, 0}, {5, 54}})), 64);  // light: not answered
        unsigned char buf[64];
        QVERIFY(CQuorinHid_HidReadBuffTimeout(busy.handle(), buf, 5000) > 0);
    }
    QVERIFY(quorinsim::injectReport("sim:QK108:1", std::array<uint8_t, 64>{0, 0x0B}.data()));
    QCOMPARE(quorinsim::readerWakeups(idlePath), before);
    QCOMPARE(returns.load(), 1);

    // Its own report ends its wait; an unplug elsewhere wakes it once; its unplug ends it.
    QVERIFY(quorinsim::injectReport(idlePath, std::array<uint8_t, 64>{0, 0x0B}.data()));
    QTRY_COMPARE(returns.load(), 2);
    QCOMPARE(last.load(), 64);
    QVERIFY(quorinsim::unplug("sim:QK108:1"));
    QTRY_VERIFY(quorinsim::readerWakeups(idlePath) > before + 1);
    QCOMPARE(returns.load(), 2);
    QVERIFY(quorinsim::unplug(idlePath));
    reader.join();
    QCOMPARE(last.load(), -1);
    CQuorinHid_Close(idle);
}

// Close from one thread while another is inside reads and writes on the same handle: the call in
// flight ends, nothing is freed under it (AddressSanitizer builds check the latter).
void TestHidTransport::closeRacingReads()
{
    for (int round = 0; round < 40; ++round) {
        const int h = CQuorinHid_OpenPath("sim:QW98:1");
        QVERIFY(h > 0);
        CQuorinHid_SetNonblocking(h, round % 2);  // odd rounds: reads do not block
        std::atomic<bool> done{false};
        std::thread io([&] {
            unsigned char buf[64];
            const Report shake = hostReport(0x00, {{5, 1}});
            while (CQuorinHid_HidWriteBuff(h, shake.b, "") > 0 && CQuorinHid_HidReadBuff(h, buf) >= 0) {
            }
            done = true;
        });
        QThread::usleep(200 + round * 50);
        QCOMPARE(CQuorinHid_Close(h), 0);
        io.join();
        QVERIFY(done);
    }
}

void TestHidTransport::writeFaults()
{
    SimHandle kb("sim:QK108:1");
    quorinsim::Faults f;
    f.writeFailCodes = {0x06};
    f.swallowCodes = {0x0D};
    quorinsim::setFaults("sim:QK108:1", f);
    quorinsim::clearReceived("sim:QK108:1");
    QCOMPARE(kb.write(hostReport(0x06, {{2, 1}})), -1);
    QCOMPARE(kb.write(hostReport(0x0D)), 64);  // "sent", never seen by the keyboard
    QCOMPARE(kb.write(hostReport(0x09)), 64);
    const auto log = quorinsim::received("sim:QK108:1");
    QCOMPARE(int(log.size()), 1);
    QCOMPARE(log[0].data[1], uint8_t(0x09));
    const auto replies = kb.read(2, 100);
    QCOMPARE(int(replies.size()), 1);
    QCOMPARE(replies[0][1], (unsigned char)0x0A);
}

void TestHidTransport::hotplugNotices()
{
    std::vector<std::pair<std::string, bool>> seen;
    bool onMainThread = true;
    QThread* main = QThread::currentThread();
    CQuorinHid_SetHotplugListener([&](const std::string& name, bool arrived) {
        onMainThread = onMainThread && QThread::currentThread() == main;
        seen.emplace_back(name, arrived);
    });
    // Raised on this thread: delivered at once.
    QVERIFY(quorinsim::unplug("sim:QK108:1"));
    QCOMPARE(int(seen.size()), 1);
    QCOMPARE(seen[0], std::make_pair(std::string("sim:QK108:1|vid_3e5a&pid_1081|QK108"), false));

    // Raised on another thread: queued to the thread that registered.
    std::thread other([] { quorinsim::replug("sim:QK108:1"); });
    other.join();
    QCOMPARE(int(seen.size()), 1);
    QTRY_COMPARE(int(seen.size()), 2);
    QCOMPARE(seen[1], std::make_pair(std::string("sim:QK108:2|vid_3e5a&pid_1081|QK108"), true));
    QVERIFY(onMainThread);

    quorinsim::plugForeign(0x0416, 0x3f00);
    QCOMPARE(seen.back().first, std::string("sim:foreign:1|vid_0416&pid_3f00|"));

    CQuorinHid_SetHotplugListener(nullptr);
    quorinsim::unplug("sim:QK108:2");
    QCoreApplication::processEvents();
    QCOMPARE(int(seen.size()), 3);
}

void TestHidTransport::pacingTimer()
{
    sdkTimerInfo t{};
    QCOMPARE(CQuorinHid_highPrecisionTimerInit(&t), 0);
    QCOMPARE(CQuorinHid_highPrecisionTimerStart(&t), 0);
    QVERIFY(t.id > 0);
    QCOMPARE(t.waitMicrosPerUnit, 2);
    QElapsedTimer e;
    e.start();
    for (int i = 0; i < 10; ++i) QCOMPARE(CQuorinHid_highPrecisionTimerRuning(100, t), 0);
    QVERIFY(e.nsecsElapsed() >= 10 * 200000);  // at least the wait asked for
    QCOMPARE(CQuorinHid_highPrecisionTimerRuning(0, t), 0);
    QCOMPARE(CQuorinHid_highPrecisionTimerStop(t), 0);
    QCOMPARE(CQuorinHid_highPrecisionTimerInit(nullptr), -1);
}

void TestHidTransport::firmwareUpgradeOfAKeyboard()
{
    SimHandle kb("sim:QK108:1");
    QCOMPARE(CQuorinHid_FirmwareUpgrade(kb.handle(), "/nonexistent.bin", 524288, 0, 0, nullptr), -1);
    QCOMPARE(CQuorinHid_FirmwareUpgrade(0, "/nonexistent.bin", 524288, 0, 0, nullptr), -1);
    QCOMPARE(CQuorinHid_Init(), 0);
    QCOMPARE(CQuorinLight_Init(), 0);
}

QTEST_GUILESS_MAIN(TestHidTransport)
#include "test_hid_transport.moc"
