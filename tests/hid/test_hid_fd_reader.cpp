// The wait of real keyboards' reads, against a stand-in for a hidraw node: a datagram socket pair
// gives one report per read, as the node does; a pipe whose writer closes hangs up without anything
// to read, as the node of a keyboard pulled out does. Wake-ups are counted by the reader, not a clock.
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "hid/fd_report_reader.h"

using devicelib::FdReportReader;

class TestHidFdReader : public QObject {
    Q_OBJECT
private slots:
    void whatEndsAnIdleWait_data();
    void whatEndsAnIdleWait();
    void reportsOneAtATimeAndWakesKept();
};

namespace {
// A connected pair: [0] for the reader (the node), [1] for the test (the keyboard). A socket pair
// shows its end as something to read (of length 0), a pipe only as a hang-up.
struct StandIn {
    int fds[2] = {-1, -1};
    explicit StandIn(bool pipeNode = false)
    {
        if (pipeNode)
            QVERIFY(::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0);
        else
            socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds);
    }
    ~StandIn()
    {
        if (fds[1] >= 0) ::close(fds[1]);
    }
    void send(uint8_t code)
    {
        uint8_t report[64] = {0, code};
        QCOMPARE(::write(fds[1], report, sizeof report), ssize_t(64));
    }
    void unplug()
    {
        ::close(fds[1]);
        fds[1] = -1;
    }
};
}  // namespace

void TestHidFdReader::whatEndsAnIdleWait_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("pipeNode");
    QTest::addColumn<int>("expected");
    QTest::newRow("report") << "report" << false << 64;
    QTest::newRow("queued command (wake)") << "wake" << false << 0;
    QTest::newRow("close") << "close" << false << -1;
    QTest::newRow("unplug (end of file)") << "unplug" << false << -1;
    QTest::newRow("unplug (hang-up only)") << "unplug" << true << -1;
}

// A read without a time limit sits in one wait, however long nothing happens, and each of these
// ends it at once.
void TestHidFdReader::whatEndsAnIdleWait()
{
    QFETCH(QString, action);
    QFETCH(bool, pipeNode);
    QFETCH(int, expected);
    StandIn node(pipeNode);
    FdReportReader reader(node.fds[0]);
    QVERIFY(reader.valid());
    std::atomic<int> result{1};
    uint8_t buf[64] = {};
    std::thread waiter([&] { result = reader.read(buf, sizeof buf, -1); });
    QThread::msleep(300);  // idle
    QCOMPARE(result.load(), 1);
    QCOMPARE(reader.wakeups(), uint64_t(0));  // no slices, no polling
    if (action == "report")
        node.send(0x0B);
    else if (action == "wake")
        reader.wake();
    else if (action == "close")
        reader.shutdown();
    else
        node.unplug();
    // A wait that does not end is ended here, so that a failure does not hang the test.
    const bool ended = QTest::qWaitFor([&] { return result.load() != 1; }, 5000);
    if (!ended) reader.shutdown();
    waiter.join();
    QVERIFY(ended);
    QCOMPARE(result.load(), expected);
    QCOMPARE(reader.wakeups(), uint64_t(1));
    if (expected > 0) QCOMPARE(buf[1], uint8_t(0x0B));
    if (action == "close") QCOMPARE(reader.read(buf, sizeof buf, 0), -1);  // and stays closed
}

void TestHidFdReader::reportsOneAtATimeAndWakesKept()
{
    StandIn node;
    FdReportReader reader(node.fds[0]);
    uint8_t buf[64] = {};
    QCOMPARE(reader.read(buf, sizeof buf, 0), 0);  // nothing there: a look only
    node.send(1);
    node.send(2);
    QCOMPARE(reader.read(buf, sizeof buf, 1000), 64);
    QCOMPARE(buf[1], uint8_t(1));
    QCOMPARE(reader.read(buf, sizeof buf, 0), 64);
    QCOMPARE(buf[1], uint8_t(2));
    // A wake with no read waiting ends the next wait at once, and only that one.
    reader.wake();
    QCOMPARE(reader.read(buf, sizeof buf, 600000), 0);
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(reader.read(buf, sizeof buf, 30), 0);
    QVERIFY(waited.elapsed() >= 29);
    QVERIFY(!FdReportReader(-1).valid());
}

QTEST_GUILESS_MAIN(TestHidFdReader)
#include "test_hid_fd_reader.moc"
