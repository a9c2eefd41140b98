// The transport thread against the simulated keyboard: the light queue's batch rule, command
// priority, read routing, open failure, and closing while reports are in flight.
#include <QtTest>

#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "simFixture.h"

namespace {
hidReportBuff lightPacket(int number)
{
    hidReportBuff r(HID_CMD_LIGHT_STREAM);
    r[4] = static_cast<unsigned char>(number);
    r[5] = 54;
    return r;
}

QList<int> lightPacketNumbers(const std::string& path)
{
    QList<int> numbers;
    for (const QByteArray& r : simfx::sent(path)) {
        if (simfx::byteAt(r, 1) == HID_CMD_LIGHT_STREAM) numbers.append(simfx::byteAt(r, 4));
    }
    return numbers;
}
}  // namespace

class TestHidTransport : public QObject {
    Q_OBJECT
private slots:
    void init() { quorinsim::reset(false); }
    void cleanup()
    {
        // Deliver what the threads handed out, so every copy is freed.
        QCoreApplication::processEvents();
    }

    void lightBatchRule_data();
    void lightBatchRule();
    void commandsGoBeforeLightReports();
    void commandQueuedWhileBatchDrainsIsWrittenNext();
    void readRouting();
    void openFailure();
    void closeWithReportsInFlight();
    void writtenCommandsAreToldInTheGuiThread();
    void idleTransportAnswers();
    void idleTransportEnds_data();
    void idleTransportEnds();
};

void TestHidTransport::lightBatchRule_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("streamOn");
    QTest::addColumn<int>("offers");
    QTest::addColumn<QList<int>>("written");

    const QList<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("10-report batch, 11 offers") << "QK108" << true << 11 << ten;
    QTest::newRow("10-report batch, 10 offers") << "QK108" << true << 10 << ten;
    QTest::newRow("open batch is not written") << "QK108" << true << 9 << QList<int>{};
    QTest::newRow("11-report batch, 12 offers") << "QW98" << true << 12 << ten + QList<int>{10};
    QTest::newRow("11-report batch, 10 offers stay open") << "QW98" << true << 10 << QList<int>{};
    QTest::newRow("stream off") << "QK108" << false << 12 << QList<int>{};
}

void TestHidTransport::lightBatchRule()
{
    QFETCH(QString, model);
    QFETCH(bool, streamOn);
    QFETCH(int, offers);
    QFETCH(QList<int>, written);

    const std::string path = quorinsim::plug(model.toStdString());
    simfx::ReportSink sink;
    MainHidInterFace hid(1, model);
    sink.attach(&hid);
    QCOMPARE(hid.openHid(QString::fromStdString(path)), 0);
    hid.setLightStreamEnabled(streamOn);
    // The thread is not running yet, so the queue holds exactly what the rule accepted.
    for (int i = 0; i < offers; ++i) QCOMPARE(hid.enqueueLightReport(lightPacket(i).data()), 0);
    hid.start();

    QTRY_COMPARE(simfx::countCode(path, HID_CMD_INQUIRE_SN), 1);
    // Idle: everything the queues may give has been written.
    QTRY_VERIFY(hid.isIdle());
    QCOMPARE(lightPacketNumbers(path), written);
    hid.closeHid();
}

void TestHidTransport::commandsGoBeforeLightReports()
{
    const std::string path = quorinsim::plug("QK108");
    simfx::ReportSink sink;
    MainHidInterFace hid(1, "QK108");
    sink.attach(&hid);
    QCOMPARE(hid.openHid(QString::fromStdString(path)), 0);
    hid.setLightStreamEnabled(true);
    for (int i = 0; i < 10; ++i) hid.enqueueLightReport(lightPacket(i).data());
    hidReportBuff sync(HID_CMD_LIGHT_SYNC);
    sync[5] = 1;
    sync[6] = 1;
    QCOMPARE(hid.enqueueCmdReport(sync.data()), 0);
    hid.start();

    QTRY_COMPARE(lightPacketNumbers(path).size(), 10);
    const QList<int> codes = simfx::sentCodes(path);
    // The serial-number inquiry queued by open is the first report written.
    QCOMPARE(codes.mid(0, 2), (QList<int>{HID_CMD_INQUIRE_SN, HID_CMD_LIGHT_SYNC}));
    QCOMPARE(simfx::byteAt(simfx::sent(path).first(), 0), 0x00);
    hid.closeHid();
}

void TestHidTransport::commandQueuedWhileBatchDrainsIsWrittenNext()
{
    const std::string path = quorinsim::plug("QK108");
    simfx::ReportSink sink;
    MainHidInterFace hid(1, "QK108");
    QVERIFY(simfx::startTransport(hid, sink, path));

    // Each write takes as long as a slow interrupt transfer, so that the command is surely queued
    // while the batch drains, however late this thread runs on a busy machine.
    quorinsim::Faults slow;
    slow.writeMicros = 20000;
    QVERIFY(quorinsim::setFaults(path, slow));
    hid.setLightStreamEnabled(true);
    for (int i = 0; i < 10; ++i) hid.enqueueLightReport(lightPacket(i).data());
    // Queue the command as soon as the batch starts draining.
    QElapsedTimer clock;
    clock.start();
    while (lightPacketNumbers(path).isEmpty() && clock.elapsed() < 2000) QThread::usleep(50);
    QVERIFY(!lightPacketNumbers(path).isEmpty());
    hidReportBuff sync(HID_CMD_LIGHT_SYNC);
    sync[5] = 1;
    hid.enqueueCmdReport(sync.data());

    QTRY_COMPARE(lightPacketNumbers(path).size(), 10);
    QTRY_COMPARE(simfx::countCode(path, HID_CMD_LIGHT_SYNC), 1);
    QList<int> codes = simfx::sentCodes(path);
    const int syncAt = codes.indexOf(HID_CMD_LIGHT_SYNC);
    const int lastLight = codes.lastIndexOf(HID_CMD_LIGHT_STREAM);
    QVERIFY2(syncAt < lastLight, "the command waited for the whole light batch");
    hid.closeHid();
}

void TestHidTransport::readRouting()
{
    const std::string path = quorinsim::plug("QK108");
    simfx::ReportSink sink;
    MainHidInterFace hid(7, "QK108");
    sink.attach(&hid);
    QCOMPARE(hid.openHid(QString::fromStdString(path)), 0);
    hid.start();
    QTRY_COMPARE(sink.snCodes.size(), 1);  // the answer to the opening inquiry

    for (int code : {0x15, 0x0B, 0x15, 0x42}) {
        uint8_t report[64] = {};
        report[1] = static_cast<uint8_t>(code);
        QVERIFY(quorinsim::injectReport(path, report));
    }
    QTRY_COMPARE(sink.snCodes.size(), 3);
    QTRY_VERIFY(sink.dataCodes.contains(0x42));
    QVERIFY(!sink.dataCodes.contains(0x15));
    QVERIFY(sink.dataCodes.contains(0x0B));
    QCOMPARE(sink.snCodes, (QList<int>{0x15, 0x15, 0x15}));
    QCOMPARE(sink.names.first(), QString("QK108"));
    QVERIFY(sink.indexes.count(7) == sink.indexes.size());
    QVERIFY(!sink.lengths.contains(0));
    hid.closeHid();
}

void TestHidTransport::openFailure()
{
    const std::string path = quorinsim::plug("QK108");
    quorinsim::Faults faults;
    faults.openFails = true;
    quorinsim::setFaults(path, faults);

    MainHidInterFace hid(1, "QK108");
    QSignalSpy opened(&hid, &MainHidInterFace::sigOpenHidSuccessful);
    QTest::ignoreMessage(QtDebugMsg, "Unable to open device\n");
    QCOMPARE(hid.openHid(QString::fromStdString(path)), -1);
    QVERIFY(!hid.isOpen());
    QCOMPARE(opened.count(), 0);
    hidReportBuff r(HID_CMD_LIGHT_SYNC);
    QCOMPARE(hid.enqueueCmdReport(r.data()), -1);
    QCOMPARE(hid.enqueueLightReport(lightPacket(0).data()), -1);
    hid.onShakeHandsRuning();
    QCOMPARE(hid.closeHid(), 0);
    QVERIFY(quorinsim::received(path).empty());
}

void TestHidTransport::closeWithReportsInFlight()
{
    const std::string path = quorinsim::plug("QW98");
    simfx::ReportSink sink;
    auto* hid = new MainHidInterFace(1, "QW98");
    sink.attach(hid);
    QCOMPARE(hid->openHid(QString::fromStdString(path)), 0);
    hid->setLightStreamEnabled(true);
    hid->start();

    // Keep both queues busy and the keyboard talking while the GUI thread closes.
    QElapsedTimer clock;
    clock.start();
    int round = 0;
    while (clock.elapsed() < 150) {
        for (int i = 0; i < 11; ++i) hid->enqueueLightReport(lightPacket(i).data());
        hidReportBuff shake(HID_CMD_SHAKE_HANDS);
        shake[5] = 1;
        hid->enqueueCmdReport(shake.data());
        if (++round % 5 == 0) {
            uint8_t report[64] = {0, 0x0B, 1};
            quorinsim::injectReport(path, report);
        }
        QCoreApplication::processEvents();
    }
    QCOMPARE(hid->closeHid(), 0);
    QVERIFY(!hid->isOpen());
    QTRY_VERIFY(hid->isFinished());  // the closed transport's loop ends by itself

    hidReportBuff r(HID_CMD_LIGHT_SYNC);
    QCOMPARE(hid->enqueueCmdReport(r.data()), -1);
    QCOMPARE(hid->enqueueLightReport(r.data()), -1);
    const size_t before = quorinsim::received(path).size();
    hid->onShakeHandsRuning();  // the thread has finished: anything written would be the slot's
    QCOMPARE(quorinsim::received(path).size(), before);
    QCOMPARE(hid->closeHid(), 0);  // a second close is harmless
    delete hid;
    QCoreApplication::processEvents();
    QVERIFY(!sink.dataCodes.isEmpty());
}

// Each written command is told once, in the order written, in the GUI thread: receivers there
// come and go while the transport writes (one per custom light sent), and one deleted while later
// reports are written must neither be called from the transport's thread nor leave its connection
// behind (a queued connection from that thread can, in the framework's race).
void TestHidTransport::writtenCommandsAreToldInTheGuiThread()
{
    const std::string path = quorinsim::plug("QK108");
    simfx::ReportSink sink;
    MainHidInterFace hid(1, "QK108");
    sink.attach(&hid);
    QCOMPARE(hid.openHid(QString::fromStdString(path)), 0);
    QList<int> told;
    bool elsewhere = false;
    connect(
        &hid, &MainHidInterFace::sigCmdReportWritten, &hid,
        [&](const QByteArray& report, bool ok) {
            elsewhere |= QThread::currentThread() != QCoreApplication::instance()->thread();
            if (ok && simfx::byteAt(report, 1) == HID_CMD_SHAKE_HANDS) told << simfx::byteAt(report, 5);
        },
        Qt::DirectConnection);
    hid.start();

    QList<int> queued;
    for (int i = 0; i < 100; ++i) {
        auto* once = new QObject;
        const QByteArray kept(64, char(i));
        connect(&hid, &MainHidInterFace::sigCmdReportWritten, once, [kept](const QByteArray&, bool) {});
        hidReportBuff shake(HID_CMD_SHAKE_HANDS);
        shake[5] = static_cast<unsigned char>(i);
        QCOMPARE(hid.enqueueCmdReport(shake.data()), 0);
        queued << i;
        QCoreApplication::processEvents();
        delete once;
    }
    QTRY_COMPARE_WITH_TIMEOUT(told, queued, 60000);
    QVERIFY(!elsewhere);
    hid.closeHid();
}

// With nothing queued the thread waits in a read; what arrives or is queued then is not held up
// until the wait's timeout, nor lost.
void TestHidTransport::idleTransportAnswers()
{
    const std::string path = quorinsim::plug("QK108");
    simfx::ReportSink sink;
    MainHidInterFace hid(1, "QK108");
    QVERIFY(simfx::startTransport(hid, sink, path));

    QTest::qWait(300);  // several idle waits
    uint8_t report[64] = {0, 0x0B, 3};
    QVERIFY(quorinsim::injectReport(path, report));
    QTRY_VERIFY(sink.dataCodes.contains(0x0B));

    QTest::qWait(300);
    hidReportBuff inquiry(HID_CMD_INQUIRE_SN);
    QCOMPARE(hid.enqueueCmdReport(inquiry.data()), 0);
    QTRY_COMPARE(sink.snCodes.size(), 2);

    // A light batch closed after a long idle goes out whole.
    QTest::qWait(300);
    hid.setLightStreamEnabled(true);
    for (int i = 0; i < 10; ++i) hid.enqueueLightReport(lightPacket(i).data());
    QTRY_COMPARE(lightPacketNumbers(path), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    hid.closeHid();
}

void TestHidTransport::idleTransportEnds_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::addColumn<bool>("close");
    QTest::newRow("close") << false << true;
    QTest::newRow("destroy") << false << false;
    QTest::newRow("unplug, then close") << true << true;
    QTest::newRow("unplug, then destroy") << true << false;
}

// The thread sits in its idle read when the transport is closed or destroyed, or its keyboard
// leaves; closing or destroying ends the loop (a hang fails the test by its timeout).
void TestHidTransport::idleTransportEnds()
{
    QFETCH(bool, unplug);
    QFETCH(bool, close);
    const std::string path = quorinsim::plug("QM84");
    simfx::ReportSink sink;
    auto* hid = new MainHidInterFace(1, "QM84");
    QVERIFY(simfx::startTransport(*hid, sink, path));
    QTest::qWait(150);

    if (unplug) {
        // Reads and writes fail, nothing arrives, the thread keeps turning until closed.
        QVERIFY(quorinsim::unplug(path));
        const int arrived = sink.dataCodes.size();
        hidReportBuff r(HID_CMD_LIGHT_SYNC);
        QCOMPARE(hid->enqueueCmdReport(r.data()), 0);
        QTRY_VERIFY(hid->isIdle());  // the command was taken
        QVERIFY(hid->isRunning());
        QCOMPARE(sink.dataCodes.size(), arrived);
    }
    if (close) {
        QCOMPARE(hid->closeHid(), 0);
        QTRY_VERIFY(hid->isFinished());
    }
    // Without a close the destructor closes and lets the loop leave first.
    delete hid;
    QCoreApplication::processEvents();
}

QTEST_GUILESS_MAIN(TestHidTransport)
#include "test_link_transport.moc"
