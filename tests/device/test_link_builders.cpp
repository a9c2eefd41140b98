// The command builders: the bytes each one puts on the wire (read back from the simulated
// keyboard), and what they do on a closed transport.
#include <QtTest>

#include <functional>

#include "device/DDeviceHidCmdSend.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "simFixture.h"

namespace {
// One row drives two tests: reportBytes checks the bytes on an open transport, and closedTransport
// checks failureText on a closed and on an unset one. A new row therefore needs both to be right.
struct BuilderCase {
    const char* name;
    // Takes the builder as an argument so the same row can run against a connected, a closed and
    // an unset builder. Any return value is dropped here, so results are checked separately in the
    // tests.
    std::function<void(DDeviceHidCmdSend&)> call;
    // Maps report offset to expected value, counting from 0 at the start of the report.
    QMap<int, int> bytes;  // every byte not listed must be 0
    // Must match the debug message exactly, because QTest::ignoreMessage compares plain strings in
    // full and fails the test if the message never arrives.
    const char* failureText;
};

// Element i is expected at report byte 6 + i: 0x02 at 6, the 0 at 7, then 4 to 9 at 8 to 13.
const unsigned char kKeys[8] = {0x02, 0, 4, 5, 6, 7, 8, 9};
// Only elements 6 to 18 (values 1 to 13) are expected in the report, at the same offsets. The 5 at
// index 1 and the 99s at 19 and 20 are markers: if the builder copied past either end of that
// range, they would show up as wrong bytes.
const unsigned char kFullKey[64] = {0, 5, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 99, 99};
// Goes to report bytes 6 to 9. The 0x00 falls on byte 7, which is why the writeMultimedia row has
// no entry for it.
const unsigned char kFour[4] = {0xE9, 0x00, 0x01, 0x02};
// The two values are expected apart, at report bytes 6 and 11, with zeros between them.
const unsigned char kTwo[2] = {0x01, 0x7F};

QList<BuilderCase> cases()
{
    using B = DDeviceHidCmdSend;
    // Sleep times are split high byte first: 600 is 0x0258, giving 0x02 at 9 and 0x58 at 10, and
    // 1800 is 0x0708 at 11 and 12. With 200 the high byte is 0, so byte 9 is not listed. The
    // setLockWin arguments land at bytes 13, 14, 16 and 15 in that order, so the last two are
    // swapped relative to the parameter list.
    return {
        {"setSleepTime(600, 1800, 0)",
         [](B& b) { b.setSleepTime(600, 1800, 0); },
         {{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}},
         "---------- *** [Set Sleep time] Failed *** ----------"},
        {"setSleepTime(200, 60000, 1)",
         [](B& b) { b.setSleepTime(200, 60000, 1); },
         {{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {10, 200}, {11, 0xEA}, {12, 0x60}, {13, 1}},
         "---------- *** [Set Sleep time] Failed *** ----------"},
        {"setLockWin Windows key + Alt+F4",
         [](B& b) { b.setLockWin(1, 0, 0, 1); },
         {{0, 1}, {1, 0x13}, {5, 1}, {13, 1}, {15, 1}},
         "---------- *** [Lock Win] Failed *** ----------"},
        {"setLockWin Alt+Tab",
         [](B& b) { b.setLockWin(0, 0, 1, 0); },
         {{0, 1}, {1, 0x13}, {5, 1}, {16, 1}},
         "---------- *** [Lock Win] Failed *** ----------"},
        {"setLockWin Shift+Tab",
         [](B& b) { b.setLockWin(0, 1, 0, 0); },
         {{0, 1}, {1, 0x13}, {5, 1}, {14, 1}},
         "---------- *** [Lock Win] Failed *** ----------"},
        {"resetKeyboard",
         [](B& b) { b.resetKeyboard(); },
         {{0, 1}, {1, 0x13}, {5, 1}, {6, 1}},
         "---------- *** [Reset] Failed *** ----------"},
        {"checkSleepTime",
         [](B& b) { b.checkSleepTime(); },
         {{0, 1}, {1, 0x13}, {2, 2}, {5, 1}},
         "---------- *** [Check Sleep time] Failed *** ----------"},
        {"writeSixKey",
         [](B& b) { b.writeSixKey(kKeys); },
         {{0, 1}, {1, 0x03}, {5, 9}, {6, 0x02}, {8, 4}, {9, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 9}},
         "USB serial port [Write Key] Failed ..."},
        {"writeFullKey",
         [](B& b) { b.writeFullKey(kFullKey); },
         {{0, 1},
          {1, 0x04},
          {5, 0x15},
          {6, 1},
          {7, 2},
          {8, 3},
          {9, 4},
          {10, 5},
          {11, 6},
          {12, 7},
          {13, 8},
          {14, 9},
          {15, 10},
          {16, 11},
          {17, 12},
          {18, 13}},
         "USB serial port [Write Key] Failed ..."},
        {"writeMultimedia",
         [](B& b) { b.writeMultimedia(kFour); },
         {{0, 1}, {1, 0x05}, {5, 4}, {6, 0xE9}, {8, 1}, {9, 2}},
         "USB serial port [Write Multimedia] Failed ..."},
        {"writeMouseKey",
         [](B& b) { b.writeMouseKey(kTwo); },
         {{0, 1}, {1, 0x12}, {5, 6}, {6, 1}, {11, 0x7F}},
         "USB serial port [Write MouseKey] Failed ..."},
        {"inquireLightMode",
         [](B& b) { b.inquireLightMode(); },
         {{0, 1}, {1, 0x09}},
         "---------- *** Inquire [Light Mode] Failed *** ----------"},
        {"inquireSideLightMode",
         [](B& b) { b.inquireSideLightMode(); },
         {{0, 1}, {1, 0x01}},
         "---------- *** Inquire [Side Light Mode] Failed *** ----------"},
        {"inquireKeyboardLightConfig",
         [](B& b) { b.inquireKeyboardLightConfig(); },
         {{0, 1}, {1, 0x06}, {2, 1}},
         "---------- *** Inquire [Keyboard Light Config] Failed *** ----------"},
        {"inquireSideLightConfig",
         [](B& b) { b.inquireSideLightConfig(); },
         {{0, 1}, {1, 0x07}, {2, 1}},
         "---------- *** Inquire [Side Light Config] Failed *** ----------"},
        {"checkLayoutSupportCustom",
         [](B& b) { b.checkLayoutSupportCustom(); },
         {{0, 1}, {1, 0x0D}},
         "USB serial port [Check keyboard layout is support custom] Failed ..."},
        {"querySensitivity",
         [](B& b) { b.querySensitivity(); },
         {{0, 1}, {1, 0x29}, {5, 0x18}, {6, 0x04}},
         "USB serial port [Query Keyboard Sensitivity] Failed ..."},
        {"queryAntiShake",
         [](B& b) { b.queryAntiShake(); },
         {{0, 1}, {1, 0x29}, {5, 0x18}, {6, 0x0A}},
         "USB serial port [Query Keyboard Sensitivity] Failed ..."},
        {"queryRateOfReturn",
         [](B& b) { b.queryRateOfReturn(); },
         {{0, 1}, {1, 0x29}, {5, 0x18}, {6, 0x09}},
         "USB serial port [Query Keyboard Sensitivity] Failed ..."},
        {"checkMouseLightModeList",
         [](B& b) { b.checkMouseLightModeList(); },
         {{0, 1}, {1, 0x1F}},
         "USB serial port [Check Mouse Light mode list] Failed ..."},
    };
}
}  // namespace

class TestLinkBuilders : public QObject {
    Q_OBJECT
private slots:
    void init() { quorinsim::reset(false); }
    // Runs after the test's local objects are gone and delivers events still queued, so they do
    // not spill into the next test.
    void cleanup() { QCoreApplication::processEvents(); }
    void reportBytes();
    void serialNumber();
    void closedTransport();
};

void TestLinkBuilders::reportBytes()
{
    const std::string path = quorinsim::plug("QK108");
    simfx::ReportSink sink;
    MainHidInterFace hid(1, "QK108");
    sink.attach(&hid);
    QCOMPARE(hid.openHid(QString::fromStdString(path)), 0);
    hid.start();
    DDeviceHidCmdSend builder;
    builder.setHidInterFace(&hid);
    // Waiting here keeps the inquiry out of the loop below. If it arrived after the first
    // clearReceived, it would be taken for the first case's report.
    QTRY_COMPARE(simfx::sent(path).size(), 1);  // the serial-number inquiry

    for (const BuilderCase& c : cases()) {
        // Empties the record so that the size check and first() below refer to this case's report
        // alone.
        quorinsim::clearReceived(path);
        c.call(builder);
        QTRY_VERIFY2(simfx::sent(path).size() == 1, c.name);
        const QByteArray report = simfx::sent(path).first();
        // Walks the whole report, not just the listed offsets, so a stray non-zero byte anywhere
        // fails the case.
        for (int i = 0; i < kHidReportSize; ++i) {
            const int expected = c.bytes.value(i, 0);
            if (simfx::byteAt(report, i) != expected)
                QFAIL(qPrintable(QString("%1: byte [%2] is %3, expected %4")
                                     .arg(c.name)
                                     .arg(i)
                                     .arg(simfx::byteAt(report, i))
                                     .arg(expected)));
        }
    }
    // The table discards return values, so success is checked here: 0 on an open transport,
    // against -1 in closedTransport.
    QCOMPARE(builder.setLockWin(0, 0, 0, 0), 0);
    hid.closeHid();
}

void TestLinkBuilders::serialNumber()
{
    const std::string path = quorinsim::plug("QK108");
    simfx::ReportSink sink;
    MainHidInterFace hid(1, "QK108");
    sink.attach(&hid);
    QCOMPARE(hid.openHid(QString::fromStdString(path)), 0);
    hid.start();
    DDeviceHidCmdSend builder;
    builder.setHidInterFace(&hid);
    QTRY_COMPARE(simfx::sent(path).size(), 1);

    // A null string makes writeSn generate a serial number and return it. The returned text is
    // kept to compare with the bytes sent.
    const QString made = builder.writeSn(QString());
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(made).hasMatch());
    QVERIFY(builder.writeSn(QString()) != made);  // a fresh one each time
    // The return value is the full 37-character input, although only 32 characters go into the
    // report, as checked below.
    QCOMPARE(builder.writeSn("0123456789abcdef0123456789abcdefEXTRA"),
             QString("0123456789abcdef0123456789abcdefEXTRA"));
    QCOMPARE(builder.writeSn("short"), QString("short"));

    // Four writes are due, in call order: two generated numbers, the long one and "short". The
    // indexes into writes below rely on that order.
    QTRY_COMPARE(simfx::countCode(path, HID_CMD_WRITE_SN), 4);
    QList<QByteArray> writes;
    // The record also holds the inquiry sent after opening, so the writes are picked out by the
    // command code in byte 1.
    for (const QByteArray& r : simfx::sent(path)) {
        if (simfx::byteAt(r, 1) == HID_CMD_WRITE_SN) writes << r;
    }
    QCOMPARE(simfx::byteAt(writes[0], 0), 0x01);
    QCOMPARE(simfx::byteAt(writes[0], 5), 0x20);
    QCOMPARE(writes[0].mid(6, 32), made.toLatin1());
    // Reads 33 bytes, one more than the 32 allowed, so that byte 38 is shown to be 0 and not the
    // "E" of "EXTRA".
    QCOMPARE(writes[2].mid(6, 33), QByteArray("0123456789abcdef0123456789abcdef") + '\0');  // first 32 only
    QCOMPARE(writes[3].mid(6, 6), QByteArray("short") + '\0');
    hid.closeHid();
}

void TestLinkBuilders::closedTransport()
{
    const std::string path = quorinsim::plug("QK108");
    MainHidInterFace hid(1, "QK108");
    QCOMPARE(hid.openHid(QString::fromStdString(path)), 0);
    // start() is never called before this close, so the transport has been opened but has had no
    // chance to send.
    hid.closeHid();
    DDeviceHidCmdSend builder;
    builder.setHidInterFace(&hid);
    DDeviceHidCmdSend unset;  // no transport at all

    for (const BuilderCase& c : cases()) {
        // Each ignoreMessage covers one occurrence, so it is repeated before each of the two
        // calls. A builder that stayed silent would fail the test.
        QTest::ignoreMessage(QtDebugMsg, c.failureText);
        c.call(builder);
        QTest::ignoreMessage(QtDebugMsg, c.failureText);
        c.call(unset);
    }
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write SN] Failed ...");
    // The serial number comes back even when sending fails, so the return value does not tell a
    // caller whether it was written.
    QCOMPARE(builder.writeSn("abc"), QString("abc"));
    QTest::ignoreMessage(QtDebugMsg, "---------- *** [Lock Win] Failed *** ----------");
    QCOMPARE(builder.setLockWin(1, 1, 1, 1), -1);
    QVERIFY(quorinsim::received(path).empty());  // the inquiry queued by open was never written
}

QTEST_GUILESS_MAIN(TestLinkBuilders)
#include "test_link_builders.moc"
