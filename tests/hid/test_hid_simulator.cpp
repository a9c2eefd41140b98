// The simulated keyboard: what it answers, what it stores, what its checker flags, its faults, its
// keys and its trip through the bootloader.
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include "devicelib/hotplug.h"
#include "sim_test_util.h"

namespace {

using Bytes = std::vector<std::pair<int, int>>;

// Looks for a fragment in any recorded finding, so callers need not know the full wording or how
// many findings there are.
bool hasViolation(const std::string& path, const QString& part)
{
    for (const std::string& v : quorinsim::violations(path))
        if (QString::fromStdString(v).contains(part)) return true;
    return false;
}

// Joins the findings into one line for the failure messages of QVERIFY2.
QString violationsText(const std::string& path)
{
    QStringList out;
    for (const std::string& v : quorinsim::violations(path)) out << QString::fromStdString(v);
    return out.join("; ");
}

// 8 colour packets of the 132 keys (target 0) or the side packets of n colours (target 1).
std::vector<Report> streamFrame(int target, int colours)
{
    std::vector<Report> out;
    // A packet carries up to 18 colours of three bytes. 132 colours make seven packets of 54 bytes
    // and one of 18; 33 make 54 and 45; 45 make 54, 54 and 27.
    for (int p = 0; p * 18 < colours; ++p) {
        const int n = std::min(18, colours - p * 18);
        Report r = hostReport(0x0E, {{2, target}, {4, p}, {5, n * 3}});
        // Every byte of a packet holds its number plus one, so a stored colour tells which packet
        // it came from: key 131 lies in packet 7 and reads 8.
        for (int i = 0; i < n * 3; ++i) r.b[6 + i] = static_cast<unsigned char>(p + 1);
        out.push_back(r);
    }
    return out;
}

// The firmware upgrade takes progress() as a plain function without a context argument, so what it
// saw is kept at file scope. bootloaderTrip() sets the call count back to 0 before using it.
int g_progressCalls = 0;
int g_progressTotal = 0;
int g_progressDone = 0;
void progress(int total, int done)
{
    ++g_progressCalls;
    g_progressTotal = total;
    g_progressDone = done;
}

}  // namespace

// Lets Report, and Bytes below, be stored in test-data columns and fetched again. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Report)
Q_DECLARE_METATYPE(Bytes)

class TestHidSimulator : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again before each data row, so no row
    // sees the settings, faults or findings of the one before.
    void init() { quorinsim::reset(true); }
    void replies_data();
    void replies();
    void storedSettings();
    void checkerFindings_data();
    void checkerFindings();
    void travelBitmapFindings();
    void wellFormedTrafficIsClean();
    void packetSequences();
    void streamFrames();
    void receivedLogIsBounded();
    void replyTiming();
    void macroAcknowledgements();
    void downloadStatus();
    void serialNumberFaults();
    void dongle();
    void lightFeedback();
    void keys();
    void travelView();
    void travelSetElsewhere();
    void bootloaderTrip();
};

// Both the request and the expectation are lists of (offset, value) pairs within a report.
// replies() compares just the offsets listed here, so an empty list checks the reply code alone.
// The reply code is the request code plus one, except that 0x29 is answered by 0x21.
void TestHidSimulator::replies_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Report>("host");
    QTest::addColumn<int>("code");
    QTest::addColumn<Bytes>("expect");
    const QString kb = "sim:QK108:1";
    QTest::newRow("shake hands") << kb << hostReport(0x00, {{5, 1}}) << 0x01
                                 << Bytes{{5, 1}, {6, 0}, {9, 0}, {10, 100}, {11, 0}, {12, 0}, {13, 0}};
    QTest::newRow("keyboard light") << kb << hostReport(0x06, {{2, 1}}) << 0x07
                                    << Bytes{{6, 2}, {7, 3}, {8, 2}, {9, 255}, {15, 0}, {16, 1}};
    QTest::newRow("side light") << kb << hostReport(0x07, {{2, 1}}) << 0x08 << Bytes{{6, 2}, {9, 255}};
    // The mode list starts at [6] and ends with the delimiter 0xA5, whose offset therefore depends
    // on the number of modes: 17 modes put it at [23], the six side modes below at [12].
    QTest::newRow("keyboard modes") << kb << hostReport(0x09) << 0x0A
                                    << Bytes{{6, 0},     {7, 3},  {21, 100}, {22, 10},
                                             {23, 0xA5}, {24, 4}, {25, 4}};
    QTest::newRow("side modes") << kb << hostReport(0x01) << 0x02
                                << Bytes{{6, 0}, {7, 4}, {11, 5}, {12, 0xA5}, {13, 4}, {14, 4}};
    // With no side modes to list the delimiter moves up to [6], and the two values that follow it
    // are still sent.
    QTest::newRow("no side light") << "sim:QK61:1" << hostReport(0x01) << 0x02
                                   << Bytes{{6, 0xA5}, {7, 4}, {8, 4}};
    // One byte per column from [6], one bit per row: 0x3F is six keys in column 0, and [26] is
    // column 20 with 0x06, rows 1 and 2. The last column, [27], is empty.
    QTest::newRow("key matrix") << kb << hostReport(0x0D) << 0x0E << Bytes{{6, 0x3F}, {26, 0x06}, {27, 0}};
    QTest::newRow("60 % matrix") << "sim:QK61:1" << hostReport(0x0D) << 0x0E
                                 << Bytes{{6, 0x1F}, {19, 0x03}, {20, 0}};
    // The two times are in seconds, high byte first: 0x0258 is 600 and 0x0708 is 1800.
    QTest::newRow("sleep inquiry") << kb << hostReport(0x13, {{2, 2}, {5, 1}}) << 0x14
                                   << Bytes{{2, 2}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 0}};
    QTest::newRow("sleep set") << kb << hostReport(0x13, {{2, 1}, {5, 1}, {10, 30}}) << 0x14 << Bytes{{2, 0}};
    QTest::newRow("sensitivity") << "sim:QM84:1" << hostReport(0x29, {{5, 0x18}, {6, 4}}) << 0x21
                                 << Bytes{{6, 4}, {7, 40}};
    // The request names the key by row in [7] and column in [8]; in the answer the same offsets
    // hold the key's travel type and its press point.
    QTest::newRow("key travel") << "sim:QM84:1" << hostReport(0x29, {{5, 0x18}, {6, 5}, {7, 2}, {8, 3}})
                                << 0x21 << Bytes{{6, 5}, {7, 0}, {8, 20}, {9, 20}, {10, 3}, {11, 3}};
    QTest::newRow("rate of return") << "sim:QM84:1" << hostReport(0x29, {{5, 0x18}, {6, 9}}) << 0x21
                                    << Bytes{{6, 9}, {7, 1}};
    QTest::newRow("anti-shake") << "sim:QM84:1" << hostReport(0x29, {{5, 0x18}, {6, 0x0A}}) << 0x21
                                << Bytes{{6, 10}, {7, 0}};
    QTest::newRow("macro data") << kb << hostReport(0x18, {{5, 0x3A}}) << 0x19 << Bytes{};
    QTest::newRow("key layer") << kb << hostReport(0x17, {{5, 56}}) << 0x18 << Bytes{};
}

void TestHidSimulator::replies()
{
    QFETCH(QString, path);
    QFETCH(Report, host);
    QFETCH(int, code);
    QFETCH(Bytes, expect);
    SimHandle kb(path.toStdString());
    // The return value is the number of bytes taken, a whole report of 64.
    QCOMPARE(kb.write(host), 64);
    const auto got = kb.read(1);
    QCOMPARE(int(got.size()), 1);
    QCOMPARE(int(got[0][1]), code);
    for (const auto& e : expect)
        QVERIFY2(got[0][e.first] == e.second,
                 qPrintable(QString("[%1] = %2").arg(e.first).arg(got[0][e.first])));
    QVERIFY(kb.drain().empty());  // one reply only
    // Each request in the table is well formed, so the checker must have nothing against it
    // either.
    QVERIFY2(quorinsim::violations(path.toStdString()).empty(),
             qPrintable(violationsText(path.toStdString())));
}

// Commands that are stored without a reply; the control API shows the keyboard's state.
void TestHidSimulator::storedSettings()
{
    const std::string p = "sim:QM84:1";
    SimHandle kb(p);
    kb.write(hostReport(0x16, {{5, 1}, {6, 1}}));
    kb.write(hostReport(0x07, {{5, 0x0D}, {6, 4}, {7, 2}}));
    // The light record starts at [6], so [9] is read back as keyboardLight[3]. The last two bytes
    // form the stamp, high byte first: 0x12 and 0x34 give 0x1234.
    kb.write(hostReport(0x06, {{5, 0x0E}, {6, 3}, {7, 4}, {8, 1}, {9, 10}, {16, 1}, {62, 0x12}, {63, 0x34}}));
    // The four locks are [13] to [16]; the first and the last are set here.
    kb.write(hostReport(0x13, {{5, 1}, {13, 1}, {16, 1}}));  // locks
    kb.write(hostReport(0x13, {{2, 1}, {5, 1}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 1}}));
    // The column bitmap starts at [7], so 7 + 3 is column 3, and 0x05 has bits 0 and 2 set for
    // rows 0 and 2. The values from [29] on go to both keys, and the sub-command 0x0C is stored as
    // their type.
    kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x0C}, {7 + 3, 0x05}, {29, 15}, {30, 12}, {31, 2}, {32, 1}}));
    kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x09}, {7, 1}, {8, 4}}));
    // [2] picks the entry and its data starts at [6], so the last byte of the report, [63], lands
    // at index 63 - 6 = 57.
    kb.write(hostReport(0x2A, {{2, 7}, {5, 0x32}, {6, 2}, {63, 0x99}}));
    kb.write(hostReport(0x28, {{2, 0x12}, {3, 0x34}, {4, 100}}));
    // Replies only for the sleep set and nothing else.
    const auto got = kb.drain();
    QCOMPARE(int(got.size()), 1);
    QCOMPARE(got[0][1], (unsigned char)0x14);

    quorinsim::State st;
    QVERIFY(quorinsim::state(p, &st));
    QCOMPARE(st.lightSync, 1);
    QCOMPARE(st.keyboardLight[0], uint8_t(3));
    QCOMPARE(st.keyboardLight[3], uint8_t(10));
    QCOMPARE(st.lastLightStamp, 0x1234);
    QCOMPARE(st.sideLight[0], uint8_t(4));
    // The length is given explicitly because the expected bytes contain zeros, which would
    // otherwise end the text early.
    QCOMPARE(QByteArray(reinterpret_cast<char*>(st.locks), 4), QByteArray("\x01\x00\x00\x01", 4));
    QCOMPARE(st.lightSleepSeconds, 600);
    QCOMPARE(st.keyboardSleepSeconds, 1800);
    QCOMPARE(st.prohibitSleep, 1);
    // Column 3, rows 0 and 2.
    QCOMPARE(st.travel[0 * 22 + 3].press, 15);
    QCOMPARE(st.travel[2 * 22 + 3].qtRelease, 1);
    QCOMPARE(st.travel[2 * 22 + 3].type, 0x0C);
    // Row 1 was not in the bitmap, so its press point must still be the factory 20.
    QCOMPARE(st.travel[1 * 22 + 3].press, 20);
    QCOMPARE(st.rateOfReturn, 4);
    QCOMPARE(st.seniorKeys[7][0], uint8_t(2));
    QCOMPARE(st.seniorKeys[7][57], uint8_t(0x99));
    QCOMPARE(st.count0x28, 1);
    // This command is kept as a whole report, so the index is the offset in the report, not one
    // counted from the data.
    QCOMPARE(st.last0x28[4], uint8_t(100));

    // Reset brings the factory light, travel and sleep back.
    kb.write(hostReport(0x13, {{5, 1}, {6, 1}}));
    // The 0x13 reset above and this travel reset are separate commands; the press point returning
    // to 20 is checked after both.
    kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x06}}));
    QVERIFY(quorinsim::state(p, &st));
    QCOMPARE(st.keyboardLight[0], uint8_t(2));
    QCOMPARE(st.travel[0 * 22 + 3].press, 20);
    QCOMPARE(st.lightSleepSeconds, 600);
    QVERIFY2(quorinsim::violations(p).empty(), qPrintable(violationsText(p)));
}

// Each row breaks one rule and names a fragment of the finding it must cause. The rows run against
// sim:QK108:1, a model without magnetic switches, which the travel rows depend on.
void TestHidSimulator::checkerFindings_data()
{
    QTest::addColumn<Report>("host");
    QTest::addColumn<QString>("finding");
    Report r = hostReport(0x09);
    r.b[0] = 0;
    QTest::newRow("[0] of a command") << r << "[0] = 0x00";
    // The rule for [0] depends on the command: 0 is a finding on 0x09, while on this serial
    // inquiry 1 is one.
    r = hostReport(0x14);
    r.b[0] = 1;
    QTest::newRow("[0] of the serial inquiry") << r << "[0] = 0x01";
    QTest::newRow("[3] set") << hostReport(0x09, {{3, 1}}) << "[3]";
    QTest::newRow("0x13 length") << hostReport(0x13, {{2, 2}}) << "[5] = 0x00, expected 0x01";
    QTest::newRow("0x03 length") << hostReport(0x03, {{5, 8}}) << "expected 0x09";
    QTest::newRow("0x04 length") << hostReport(0x04, {{5, 13}}) << "expected 0x15";
    QTest::newRow("0x29 length") << hostReport(0x29, {{6, 4}}) << "expected 0x18";
    QTest::newRow("0x2A length") << hostReport(0x2A, {{5, 0x31}}) << "[5] = 0x31";
    // The same report is accepted in wellFormedTrafficIsClean(), where it closes a custom light;
    // here no custom light came before it.
    QTest::newRow("mode 0 with full colour")
        << hostReport(0x06, {{5, 0x0E}, {6, 0}, {16, 1}}) << "full-colour";
    QTest::newRow("side set length") << hostReport(0x07, {{5, 0x0E}, {6, 2}}) << "expected 0x0D";
    // Packet 7 of the key stream holds what is left of 132 colours after 7 x 18 = 126, so six
    // colours or 18 bytes.
    QTest::newRow("stream, short last packet") << hostReport(0x0E, {{4, 7}, {5, 54}}) << "expected 18";
    // A macro slot is 256 bytes: four chunks of 0x3A (58) make 232, and chunk 4 brings the
    // remaining 0x18 (24).
    QTest::newRow("last macro chunk") << hostReport(0x18, {{4, 4}, {5, 0x3A}}) << "chunk 4 with [5] = 0x3A";
    QTest::newRow("macro slot 10") << hostReport(0x18, {{2, 10}, {5, 0x3A}}) << "slot 10";
    // The length byte announces 32 characters, but the text ends at the zero after 'a', and it is
    // the text that is counted.
    QTest::newRow("short serial") << hostReport(0x15, {{5, 0x20}, {6, 'a'}}) << "1 characters";
    QTest::newRow("unknown travel sub") << hostReport(0x29, {{5, 0x18}, {6, 0x08}}) << "unknown sub-command";
    QTest::newRow("unknown command") << hostReport(0x33) << "unknown command 0x33";
    QTest::newRow("travel without magnetic switches")
        << hostReport(0x29, {{5, 0x18}, {6, 4}}) << "without magnetic switches";
    // The host may hand back a full-key report only after the keyboard has sent one; keys() shows
    // the accepted order.
    QTest::newRow("full key without 0x05") << hostReport(0x04, {{5, 0x15}}) << "no full-key report";
}

void TestHidSimulator::checkerFindings()
{
    QFETCH(Report, host);
    QFETCH(QString, finding);
    SimHandle kb("sim:QK108:1");
    // A finding does not turn the report away: the write still takes 64 bytes, and the report is
    // logged unchanged.
    QCOMPARE(kb.write(host), 64);
    QVERIFY2(hasViolation("sim:QK108:1", finding), qPrintable(violationsText("sim:QK108:1")));
    const auto log = quorinsim::received("sim:QK108:1");
    QCOMPARE(int(log.size()), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(log[0].data), 64),
             QByteArray(reinterpret_cast<const char*>(host.b), 64));
    // Clearing the log clears the findings with it, which other tests use to start a new step
    // without a full reset.
    quorinsim::clearReceived("sim:QK108:1");
    QVERIFY(quorinsim::violations("sim:QK108:1").empty());
}

// Travel bitmaps name keys of the keyboard only: a position without a key, bits 6 and 7 of a column
// byte, and a query of a position without a key are findings; a bitmap of real keys is not.
void TestHidSimulator::travelBitmapFindings()
{
    const std::string p = "sim:QM84:1";
    quorinsim::State st;
    QVERIFY(quorinsim::state(p, &st));
    int holeRow = -1, holeColumn = -1;
    // Looks for the first position without a key, column by column; the holeRow test in both
    // conditions ends the two loops together. The shift binds tighter than &, so the row's bit is
    // tested alone.
    for (int c = 0; c < 22 && holeRow < 0; ++c)
        for (int r = 0; r < 6 && holeRow < 0; ++r)
            if (!(st.keyMatrix[c] >> r & 1)) holeRow = r, holeColumn = c;
    // Without a hole holeRow would stay -1, and the shift below would be undefined.
    QVERIFY(holeRow >= 0);
    const uint8_t hole = static_cast<uint8_t>(1 << holeRow);
    SimHandle kb(p);
    // The column's own matrix byte as the bitmap selects exactly the keys that exist there, so it
    // must pass.
    kb.write(hostReport(0x29, {{5, 0x18}, {6, 2}, {7, st.keyMatrix[0]}}));
    QVERIFY2(quorinsim::violations(p).empty(), qPrintable(violationsText(p)));

    // A bitmap has 22 column bytes, [7] to [28], which is why the travel values start at [29].
    // With six rows just bits 0 to 5 can name a key, so 0x40 and 0x80 are wrong in any column.
    const struct {
        Report report;
        QString finding;
    } cases[] = {
        {hostReport(0x29, {{5, 0x18}, {6, 2}, {7 + holeColumn, hole}}), "bitmap key"},
        {hostReport(0x29, {{5, 0x18}, {6, 0x0D}, {7 + holeColumn, hole}, {29, 10}}), "bitmap key"},
        {hostReport(0x29, {{5, 0x18}, {6, 0}, {7, 0x40}}), "bit 6 or 7"},
        {hostReport(0x29, {{5, 0x18}, {6, 2}, {8, 0x80}}), "bit 6 or 7"},
        {hostReport(0x29, {{5, 0x18}, {6, 5}, {7, uint8_t(holeRow)}, {8, uint8_t(holeColumn)}}), "key ("},
    };
    for (const auto& c : cases) {
        // Old findings must go first, or the "bitmap key" and "bit 6 or 7" texts left by an
        // earlier case would satisfy the next one.
        quorinsim::clearReceived(p);
        kb.write(c.report);
        QVERIFY2(hasViolation(p, c.finding), qPrintable(c.finding + ": " + violationsText(p)));
    }
}

// What the program sends to a keyboard in a session, in the shapes it builds them.
void TestHidSimulator::wellFormedTrafficIsClean()
{
    const std::string p = "sim:QK108:1";
    SimHandle kb(p);
    std::vector<Report> traffic = {
        hostReport(0x14),
        hostReport(0x06, {{2, 1}}),
        hostReport(0x07, {{2, 1}}),
        hostReport(0x09),
        hostReport(0x01),
        hostReport(0x0D),
        hostReport(0x00, {{5, 1}}),
        hostReport(0x16, {{5, 1}, {6, 1}}),
        hostReport(0x06, {{5, 0x0E}, {6, 0}, {7, 2}}),
        hostReport(0x07, {{5, 0x0D}, {6, 5}, {16, 1}}),
        hostReport(0x13, {{5, 1}, {13, 1}}),
        hostReport(0x13, {{2, 1}, {5, 1}}),
        hostReport(0x13, {{2, 2}, {5, 1}}),
        hostReport(0x03, {{5, 9}}),
        hostReport(0x05, {{5, 4}}),
        hostReport(0x12, {{5, 6}}),
        hostReport(0x1F),
        hostReport(0x28, {{2, 1}, {3, 2}}),
    };
    Report sn = hostReport(0x15, {{5, 0x20}});
    // Copies exactly 32 characters without a terminator, matching the 0x20 in [5].
    std::memcpy(sn.b + 6, "0123456789abcdef0123456789abcdef", 32);
    traffic.push_back(sn);
    // Slot 2 (the host engine's) has no closing report; slots 0 and 1 are closed by a 0x06.
    for (int slot : {2, 0, 1})
        for (int packet = 0; packet < 8; ++packet)
            traffic.push_back(hostReport(0x08, {{2, slot}, {4, packet}, {5, packet < 7 ? 54 : 18}}));
    // The closing 0x06 after a custom set keeps the stored full-colour flag, also for mode 0.
    traffic.push_back(hostReport(0x06, {{5, 0x0E}, {6, 0}, {16, 1}}));
    // Each layer is ten packets: 9 x 56 + 24 = 528 bytes, four for each of the 132 keys. The
    // layers may come in an order other than 0, 1, 2.
    for (int layer : {0, 2, 1})
        for (int packet = 0; packet < 10; ++packet)
            traffic.push_back(hostReport(0x17, {{2, layer}, {4, packet}, {5, packet < 9 ? 56 : 24}}));
    for (int slot = 0; slot < 10; ++slot)
        for (int chunk = 0; chunk < 5; ++chunk)
            traffic.push_back(hostReport(0x18, {{2, slot}, {4, chunk}, {5, chunk < 4 ? 0x3A : 0x18}}));
    for (const Report& r : streamFrame(0, 132)) traffic.push_back(r);
    for (const Report& r : streamFrame(1, 33)) traffic.push_back(r);
    // Only a 0x06 directly behind a 0x08 is held back; all other reports go out without a pause.
    for (size_t i = 0; i < traffic.size(); ++i) {
        // A custom light's closing report comes 5 ms after its last packet.
        if (i > 0 && traffic[i].b[1] == 0x06 && traffic[i - 1].b[1] == 0x08) QThread::msleep(5);
        QCOMPARE(kb.write(traffic[i]), 64);
    }
    QVERIFY2(quorinsim::violations(p).empty(), qPrintable(violationsText(p)));
    // The log must hold the whole session of 134 reports for this to be equal. If traffic grows
    // beyond kReceivedLogCapacity the oldest entries are dropped and the sizes differ.
    QCOMPARE(int(quorinsim::received(p).size()), int(traffic.size()));
    quorinsim::State st;
    quorinsim::state(p, &st);
    QCOMPARE(QByteArray(st.serial.c_str()), QByteArray("0123456789abcdef0123456789abcdef"));
}

void TestHidSimulator::packetSequences()
{
    const std::string p = "sim:QK108:1";
    SimHandle kb(p);
    // The closing report of a custom light needs the keyboard to have taken its packets in first.
    for (int packet = 0; packet < 8; ++packet)
        kb.write(hostReport(0x08, {{2, 0}, {4, packet}, {5, packet < 7 ? 54 : 18}}));
    // Sent at once, without the 5 ms that wellFormedTrafficIsClean() leaves at this point, so the
    // checker reports it.
    kb.write(hostReport(0x06, {{5, 0x0E}, {6, 2}}));
    QVERIFY(hasViolation(p, "after its last packet"));
    quorinsim::clearReceived(p);
    // The -1 in the expected text means that no packet of the set has come yet: a sequence has to
    // begin with packet 0.
    kb.write(hostReport(0x08, {{2, 1}, {4, 1}, {5, 54}}));
    QVERIFY(hasViolation(p, "packet 1 after -1"));
    quorinsim::clearReceived(p);
    kb.write(hostReport(0x17, {{4, 0}, {5, 56}}));
    kb.write(hostReport(0x17, {{4, 1}, {5, 56}}));
    kb.write(hostReport(0x17, {{4, 3}, {5, 56}}));
    QVERIFY(hasViolation(p, "packet 3 after 1"));
    quorinsim::clearReceived(p);
    // A macro chunk may be sent again (the resend path) but not skipped.
    for (int chunk : {0, 1, 1, 2, 3, 4})
        kb.write(hostReport(0x18, {{2, 4}, {4, chunk}, {5, chunk < 4 ? 0x3A : 0x18}}));
    QVERIFY2(quorinsim::violations(p).empty(), qPrintable(violationsText(p)));
    // Slot 5 starts its own sequence with chunk 0, so the finding below concerns the missing chunk
    // 1 and not the change of slot.
    kb.write(hostReport(0x18, {{2, 5}, {4, 0}, {5, 0x3A}}));
    kb.write(hostReport(0x18, {{2, 5}, {4, 2}, {5, 0x3A}}));
    QVERIFY(hasViolation(p, "slot 5 chunk 2 after 0"));

    // Key-layer data lands at packet x 14 entries; macro data in its slot.
    quorinsim::clearReceived(p);
    Report layer = hostReport(0x17, {{2, 2}, {4, 0}, {5, 56}});
    layer.b[6] = 0x16;
    kb.write(layer);
    // An entry has four bytes, so packet 1 begins at entry 14, byte 56 of the layer. Its [6] and
    // [7] are read back from there below.
    layer = hostReport(0x17, {{2, 2}, {4, 1}, {5, 56}, {6, 0x13}, {7, 0xE0}});
    kb.write(layer);
    quorinsim::State st;
    quorinsim::state(p, &st);
    QCOMPARE(st.layers[2][0], uint8_t(0x16));
    QCOMPARE(st.layers[2][14 * 4], uint8_t(0x13));
    QCOMPARE(st.layers[2][14 * 4 + 1], uint8_t(0xE0));
    QCOMPARE(st.macros[4][0], uint8_t(0));
}

void TestHidSimulator::streamFrames()
{
    const std::string p = "sim:QW98:1";  // 45 side colours: three side packets
    SimHandle kb(p);
    kb.write(hostReport(0x16, {{5, 1}, {6, 1}}));
    for (const Report& r : streamFrame(0, 132)) kb.write(r);
    const auto side = streamFrame(1, 45);
    QCOMPARE(int(side.size()), 3);
    for (const Report& r : side) kb.write(r);
    // A frame that lost its last side packet (an 11-report frame through a 10-report batch).
    for (const Report& r : streamFrame(0, 132)) kb.write(r);
    // Two of three side packets, followed by a new packet 0 from the loop below. That restart is
    // what makes the first two count as a partial frame.
    kb.write(side[0]);
    kb.write(side[1]);
    for (const Report& r : side) kb.write(r);
    quorinsim::State st;
    quorinsim::state(p, &st);
    // Both key frames were complete; of the three side frames begun, two were finished and one was
    // cut off.
    QCOMPARE(st.completeKeyFrames, 2);
    QCOMPARE(st.completeSideFrames, 2);
    QCOMPARE(st.partialSideFrames, 1);
    QCOMPARE(st.streamKeys[0], uint8_t(1));
    // Key 131 is the last one, and its third byte is 131 x 3 + 2 = 395, the end of packet 7.
    QCOMPARE(st.streamKeys[131 * 3 + 2], uint8_t(8));
    QCOMPARE(int(st.streamSide.size()), 45 * 3);
    // Colours 36 to 44 come in the third side packet, whose bytes hold 3.
    QCOMPARE(st.streamSide[44 * 3], uint8_t(3));
    QVERIFY2(quorinsim::violations(p).empty(), qPrintable(violationsText(p)));
    // A 33-colour side frame is the wrong size for this keyboard.
    kb.write(streamFrame(1, 33)[1]);
    QVERIFY(hasViolation(p, "expected 54"));

    // The last complete frame stays apart from the one being received.
    uint8_t rgb[3];
    // Positions count row by row with 22 columns: 5 x 22 + 21 = 131, the last key of the frame.
    QVERIFY(quorinsim::frameKeyColour(p, 5, 21, rgb));
    QCOMPARE(int(rgb[2]), 8);
    auto unfinished = streamFrame(0, 132);
    unfinished[0].b[6] = 99;  // key 0 of a frame whose last packet has not come yet
    // Sends seven of the eight packets. streamKeys already shows the new 99 for key 0, while
    // frameKeyColour() must go on answering 1 from the last finished frame.
    for (int i = 0; i < 7; ++i) kb.write(unfinished[i]);
    quorinsim::state(p, &st);
    QCOMPARE(st.streamKeys[0], uint8_t(99));
    QVERIFY(quorinsim::frameKeyColour(p, 0, 0, rgb));
    QCOMPARE(int(rgb[0]), 1);
    QVERIFY(quorinsim::frameKeyColour(p, 5, 21, rgb));
    QCOMPARE(int(rgb[2]), 8);
    QVERIFY(quorinsim::frameSideColour(p, 44, rgb));
    // One past the end in each direction: side colours run from 0 to 44 here, and rows from 0 to
    // 5.
    QVERIFY(!quorinsim::frameSideColour(p, 45, rgb));
    QVERIFY(!quorinsim::frameKeyColour(p, 6, 0, rgb));
}

void TestHidSimulator::receivedLogIsBounded()
{
    const std::string p = "sim:QK108:1";
    SimHandle kb(p);
    quorinsim::clearReceived(p);
    const int n = static_cast<int>(quorinsim::kReceivedLogCapacity) + 10;
    // The running number is split over [2] and [3], high byte first, so the entries that survive
    // can be identified.
    for (int i = 0; i < n; ++i) kb.write(hostReport(0x28, {{2, i >> 8}, {3, i & 0xFF}}));
    kb.write(hostReport(0x1F));
    const auto log = quorinsim::received(p);
    QCOMPARE(log.size(), quorinsim::kReceivedLogCapacity);
    QCOMPARE(int(log.back().data[1]), 0x1F);  // oldest first, newest last
    const int first = (log.front().data[2] << 8) | log.front().data[3];
    // There are n + 1 writes and the log keeps its capacity, so the first n + 1 - capacity = 11
    // are dropped. Numbering starts at 0, and the oldest one left is number 11.
    QCOMPARE(first, n - int(quorinsim::kReceivedLogCapacity) + 1);
    quorinsim::ReceivedCounts counts;
    QVERIFY(quorinsim::receivedCounts(p, &counts));
    // The counters go on past the log's limit and include the reports that were dropped from it.
    QCOMPARE(counts.total, uint64_t(n + 1));
    QCOMPARE(counts.byCode[0x28], uint64_t(n));
    quorinsim::clearReceived(p);
    QVERIFY(quorinsim::received(p).empty());
}

void TestHidSimulator::replyTiming()
{
    const std::string p = "sim:QK108:1";
    SimHandle kb(p);
    quorinsim::Faults f;
    // Both faults are keyed by the host's command, not by the reply: 0x09 is answered late with
    // 0x0A, and 0x01 is never answered with 0x02.
    f.replyLatencyMs[0x09] = 150;
    f.dropReplyTo = {0x01};
    quorinsim::setFaults(p, f);
    kb.write(hostReport(0x09));
    kb.write(hostReport(0x01));
    kb.write(hostReport(0x0D));
    // The time limits bracket the 150 ms delay: 40 ms sees only the prompt reply, 60 ms more still
    // sees nothing, and the long wait after that picks up the late one.
    auto got = kb.read(1, 40);
    QCOMPARE(int(got.size()), 1);
    QCOMPARE(got[0][1], (unsigned char)0x0E);  // the prompt reply overtakes the slow one
    QVERIFY(kb.read(1, 60).empty());
    got = kb.read(1, 1000);
    QCOMPARE(int(got.size()), 1);
    QCOMPARE(got[0][1], (unsigned char)0x0A);
    QVERIFY(kb.drain(50).empty());  // 0x02 never comes

    // A fresh Faults drops the delay and the dropped reply from the first part; setFaults() would
    // otherwise be handed them again.
    f = quorinsim::Faults();
    f.extraDelimiter = true;
    quorinsim::setFaults(p, f);
    kb.write(hostReport(0x01));
    got = kb.read(1);
    // The delimiter of this model's side list is at [12]. The extra byte goes in right behind it
    // and pushes the two closing values to [14] and [15].
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(got.at(0).b + 12), 4),
             QByteArray("\xA5\x5A\x04\x04", 4));
    f.extraDelimiter = false;
    f.noDelimiter = true;
    quorinsim::setFaults(p, f);
    kb.write(hostReport(0x01));
    got = kb.read(1);
    // The last mode stays at [11] and a zero stands where the delimiter would be, so a reader
    // cannot find the end of the list by looking for 0xA5.
    QCOMPARE(got.at(0)[11], (unsigned char)5);
    QCOMPARE(got.at(0)[12], (unsigned char)0);
}

void TestHidSimulator::macroAcknowledgements()
{
    const std::string p = "sim:QK108:1";
    SimHandle kb(p);
    auto chunk = [](int slot, int c) {
        return hostReport(0x18, {{2, slot}, {4, c}, {5, c < 4 ? 0x3A : 0x18}});
    };
    quorinsim::Faults f;
    f.dropMacroAckNth = {2};
    quorinsim::setFaults(p, f);
    for (int c = 0; c < 3; ++c) kb.write(chunk(0, c));
    // Three chunks were written and the second acknowledgement is dropped, so two arrive.
    QCOMPARE(int(kb.drain().size()), 2);

    f = quorinsim::Faults();
    f.macroAckDelayMs = 120;
    f.duplicateMacroAck = true;
    quorinsim::setFaults(p, f);
    kb.write(chunk(1, 0));
    // Half the configured 120 ms: the acknowledgement must not be early.
    QVERIFY(kb.read(1, 60).empty());
    const auto acks = kb.read(2, 1000);
    // One chunk was written, so the second acknowledgement is the duplicate.
    QCOMPARE(int(acks.size()), 2);
    QCOMPARE(acks[1][1], (unsigned char)0x19);

    f = quorinsim::Faults();
    f.ackMacro = false;
    f.ackKeyLayer = false;
    quorinsim::setFaults(p, f);
    kb.write(chunk(2, 0));
    kb.write(hostReport(0x17, {{5, 56}}));
    QVERIFY(kb.drain().empty());
}

void TestHidSimulator::downloadStatus()
{
    // The two models differ in what ends a download: the last chunk of macro slot 9 on QK108,
    // senior key 39 on QM84.
    for (const char* path : {"sim:QK108:1", "sim:QM84:1"}) {
        const std::string p = path;
        const bool magnetic = p == "sim:QM84:1";
        SimHandle kb(p);
        kb.write(hostReport(0x17, {{4, 0}, {5, 56}}));  // a download begins
        for (int c = 0; c < 5; ++c) kb.write(hostReport(0x18, {{2, 9}, {4, c}, {5, c < 4 ? 0x3A : 0x18}}));
        auto got = kb.drain(50);
        // An unrequested status report is told from the acknowledgements by its code 0x01, and
        // [13] is the download status.
        const auto isStatus = [](const Report& r) { return r[1] == 0x01 && r[13] == 1; };
        QCOMPARE(std::any_of(got.begin(), got.end(), isStatus), !magnetic);
        if (magnetic) {
            // On magnetic keyboards the senior keys come last.
            kb.write(hostReport(0x2A, {{2, 39}, {5, 0x32}}));
            got = kb.drain(50);
            QCOMPARE(int(got.size()), 1);
            QVERIFY(isStatus(got[0]));
        }
        quorinsim::Status s;
        quorinsim::status(p, &s);
        QCOMPARE(s.downloadStatus, 1);
        // The shake-hands reply must give the same download status as the report sent unasked.
        kb.write(hostReport(0x00, {{5, 1}}));
        QCOMPARE(int(kb.read(1).at(0)[13]), 1);
    }
}

void TestHidSimulator::serialNumberFaults()
{
    const std::string p = "sim:QK108:1";
    SimHandle kb(p);
    quorinsim::setSerial(p, "ABC");
    kb.write(hostReport(0x14));
    auto got = kb.read(1);
    // Built from a char pointer, the text ends at the first zero, so this also shows that a short
    // serial is followed by a zero in the report.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(got.at(0).b + 6)), QByteArray("ABC"));

    quorinsim::Faults f;
    // The write is answered but not kept, which lets a caller be tested that reads the serial back
    // instead of relying on the reply.
    f.persistWrittenSerial = false;
    f.echoSerialWrite = true;
    quorinsim::setFaults(p, f);
    Report sn = hostReport(0x15, {{5, 0x20}});
    std::memcpy(sn.b + 6, "0123456789abcdef0123456789abcdef", 32);
    kb.write(sn);
    got = kb.read(1);
    QCOMPARE(got.at(0)[1], (unsigned char)0x15);  // echoed with the old, short serial
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(got.at(0).b + 6)), QByteArray("ABC"));
    QCOMPARE(quorinsim::serial(p), std::string("ABC"));

    f = quorinsim::Faults();
    f.dropReplyTo = {0x14};
    quorinsim::setFaults(p, f);
    kb.write(hostReport(0x14));
    QVERIFY(kb.drain(50).empty());
    quorinsim::setFaults(p, quorinsim::Faults());
    // The same report as before, now without faults, and this time it must be stored.
    kb.write(sn);
    QCOMPARE(quorinsim::serial(p), std::string("0123456789abcdef0123456789abcdef"));
    // The written serial survives a re-plug.
    quorinsim::unplug(p);
    // A re-plugged device may come back under another path, so the serial is read through the path
    // replug() returns.
    QCOMPARE(quorinsim::serial(quorinsim::replug(p)), std::string("0123456789abcdef0123456789abcdef"));
}

void TestHidSimulator::dongle()
{
    const std::string p = "sim:QW98:1";
    SimHandle kb(p);
    quorinsim::Faults f;
    f.silentWithoutKeyboard = true;
    quorinsim::setFaults(p, f);
    QVERIFY(quorinsim::setDongleKeyboardPresent(p, false));
    // Nothing was asked: losing the keyboard makes the dongle send a status report by itself, with
    // [12] at 1 until the keyboard is back.
    auto got = kb.read(1);
    QCOMPARE(got.at(0)[1], (unsigned char)0x01);
    QCOMPARE(got.at(0)[11], (unsigned char)1);
    QCOMPARE(got.at(0)[12], (unsigned char)1);
    kb.write(hostReport(0x09));
    kb.write(hostReport(0x06, {{2, 1}}));
    QVERIFY(kb.drain(50).empty());
    QVERIFY(quorinsim::setDongleKeyboardPresent(p, true));
    kb.write(hostReport(0x09));
    got = kb.drain(50);
    // The first report is the status sent on the keyboard's return, the second answers the 0x09.
    // The two questions asked while it was away are not answered later.
    QCOMPARE(int(got.size()), 2);
    QCOMPARE(got[0][12], (unsigned char)0);
    QCOMPARE(got[1][1], (unsigned char)0x0A);

    // Status changes and the status the host must ignore.
    quorinsim::Status s;
    quorinsim::status(p, &s);
    s.battery = 37;
    s.charging = 2;
    // Without a third argument setStatus() also sends a status report, the first of the two read
    // below. keys() passes false to keep it out of the queue.
    quorinsim::setStatus(p, s);
    QVERIFY(quorinsim::sendInvalidStatus(p));
    got = kb.drain(50);
    QCOMPARE(int(got.size()), 2);
    QCOMPARE(got[0][10], (unsigned char)37);
    QCOMPARE(got[0][9], (unsigned char)2);
    // The report to be ignored has 0 in [5], where the shake-hands reply carries 1.
    QCOMPARE(got[1][5], (unsigned char)0);
}

void TestHidSimulator::lightFeedback()
{
    const std::string p = "sim:QK108:1";
    SimHandle kb(p);
    quorinsim::Faults f;
    f.echoLightSet = true;
    f.notifyCustomLight = true;
    quorinsim::setFaults(p, f);
    // With echoLightSet a side light set, which normally gets no answer, comes back as 0x08 with
    // the mode at [6].
    kb.write(hostReport(0x07, {{5, 0x0D}, {6, 4}, {7, 1}}));
    auto got = kb.read(1);
    QCOMPARE(got.at(0)[1], (unsigned char)0x08);
    QCOMPARE(got.at(0)[6], (unsigned char)4);
    for (int packet = 0; packet < 8; ++packet)
        kb.write(hostReport(0x08, {{2, 1}, {4, packet}, {5, packet < 7 ? 54 : 18}, {6, 0x40 + packet}}));
    kb.write(hostReport(0x06, {{5, 0x0E}, {6, 10}}));
    got = kb.drain();
    // The eight packets give a single notice, 0x09 with the slot in [2], and the closing 0x06 is
    // echoed after it as 0x07.
    QCOMPARE(int(got.size()), 2);
    QCOMPARE(got[0][1], (unsigned char)0x09);
    QCOMPARE(got[0][2], (unsigned char)1);
    QCOMPARE(got[1][1], (unsigned char)0x07);
    quorinsim::State st;
    quorinsim::state(p, &st);
    QCOMPARE(st.customLightInUse, 1);
    QCOMPARE(st.customLight[1][0], uint8_t(0x40));
    // Packet 7 starts at byte 7 x 54 = 378, and its first byte was sent as 0x40 + 7.
    QCOMPARE(st.customLight[1][7 * 54], uint8_t(0x47));

    // Changes made on the keyboard itself, and any report at all.
    const uint8_t record[12] = {9, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 0};
    QVERIFY(quorinsim::changeLightOnKeyboard(p, 1, record));
    QVERIFY(quorinsim::changeCustomLightOnKeyboard(p, 1));
    Report text = hostReport(0x0D);
    std::memcpy(text.b + 6, "a,b,c,d,LAYOUT", 14);
    // Delivered 80 ms later, so the read below, limited to 40 ms, must return just the two light
    // changes.
    QVERIFY(quorinsim::injectReport(p, text.b, 80));
    got = kb.read(2, 40);
    QCOMPARE(int(got.size()), 2);
    QCOMPARE(got[0][1], (unsigned char)0x08);
    QCOMPARE(got[0][6], (unsigned char)9);
    QCOMPARE(got[1][1], (unsigned char)0x09);
    got = kb.read(1, 1000);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(got.at(0).b + 6)), QByteArray("a,b,c,d,LAYOUT"));
}

void TestHidSimulator::keys()
{
    const std::string p = "sim:QK108:1";
    SimHandle kb(p);
    // Forwarding off: ordinary keys report nothing.
    QVERIFY(quorinsim::pressKey(p, 3, 1));
    QVERIFY(quorinsim::releaseKey(p, 3, 1));
    QVERIFY(kb.drain().empty());

    quorinsim::Status s;
    quorinsim::status(p, &s);
    s.forwarding = 1;
    // The false suppresses the status report, which would otherwise be counted among the key
    // reports below.
    quorinsim::setStatus(p, s, false);
    quorinsim::Faults f;
    f.sendFullKeyReports = true;
    quorinsim::setFaults(p, f);
    quorinsim::pressKey(p, 4, 0);  // left Shift
    quorinsim::pressKey(p, 3, 1);  // A
    quorinsim::pressKey(p, 3, 2);  // S
    quorinsim::releaseKey(p, 3, 1);
    auto got = kb.drain();
    // Four changes give eight reports, so change i is at 2 x i: index 4 is S going down and index
    // 6 is A going up. Modifiers are bits in [6], left Shift being 0x02, and keys are HID usages
    // from [8], A being 4 and S 22.
    QCOMPARE(int(got.size()), 8);  // 0x04 and 0x05 per change
    QCOMPARE(got[0][1], (unsigned char)0x04);
    QCOMPARE(got[0][6], (unsigned char)0x02);
    QCOMPARE(got[4][8], (unsigned char)4);
    QCOMPARE(got[4][9], (unsigned char)22);
    QCOMPARE(got[6][8], (unsigned char)22);  // A gone, S moved down
    QCOMPARE(got[6][9], (unsigned char)0);
    QCOMPARE(got[7][1], (unsigned char)0x05);
    // The host hands the full-key report back as 0x04; a different one is flagged.
    Report back = hostReport(0x04, {{5, 0x15}});
    // Copies the 13 data bytes of the latest 0x05 report. The checker compares a returned 0x04
    // with them, so a single changed byte is a finding.
    std::memcpy(back.b + 6, got[7].b + 6, 13);
    kb.write(back);
    QVERIFY2(quorinsim::violations(p).empty(), qPrintable(violationsText(p)));
    back.b[8] = 99;
    kb.write(back);
    QVERIFY(hasViolation(p, "differ"));
    kb.write(hostReport(0x03, {{5, 9}, {6, 2}, {8, 22}}));
    quorinsim::State st;
    quorinsim::state(p, &st);
    // The eight bytes from [6] are kept as they came: modifiers, a zero, then the keys.
    QCOMPARE(st.returnedKeyReport, (std::vector<uint8_t>{2, 0, 22, 0, 0, 0, 0, 0}));

    // Entry 22 (a function the host carries out) on layer 0 and, with Fn held, on the FN layer.
    kb.write(hostReport(0x17, {{2, 0}, {4, 0}, {5, 56}, {6, 22}, {9, 7}}));
    // Entries have four bytes: the function comes first and its parameter last. Entry 0 is [6] to
    // [9] and entry 1 is [10] to [13], so on this layer key (0, 1) gets function 22 with parameter
    // 9.
    kb.write(hostReport(0x17, {{2, 2}, {4, 0}, {5, 56}, {10, 22}, {13, 9}}));
    // Discards the acknowledgements of the two layer packets, which would shift the indices used
    // below.
    kb.drain();
    quorinsim::pressKey(p, 0, 0);
    quorinsim::releaseKey(p, 0, 0);
    quorinsim::pressKey(p, 5, 5);  // Fn
    quorinsim::pressKey(p, 0, 1);
    got = kb.drain();
    // Press, release, and the press under Fn; the Fn key itself adds no report. [9] is the entry's
    // parameter and [10] is 1 on press and 0 on release.
    QCOMPARE(int(got.size()), 3);
    QCOMPARE(got[0][1], (unsigned char)0x20);
    QCOMPARE(got[0][9], (unsigned char)7);
    QCOMPARE(got[0][10], (unsigned char)1);
    QCOMPARE(got[1][10], (unsigned char)0);
    QCOMPARE(got[2][9], (unsigned char)9);
}

void TestHidSimulator::travelView()
{
    const std::string p = "sim:QM84:1";
    SimHandle kb(p);
    kb.write(hostReport(0x29, {{5, 0x18}, {6, 2}, {7 + 3, 1 << 2}}));  // select (2, 3)
    quorinsim::pressKey(p, 2, 3);
    quorinsim::pressKey(p, 2, 4);  // not selected
    // One press of a selected key produces five reports with rising travel, 8, 16, 24, 32 and 40,
    // ending at the range of 40 that the sensitivity reply gives.
    auto got = kb.read(5, 1000);
    QCOMPARE(int(got.size()), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(got[i][1], (unsigned char)0x21);
        QCOMPARE(got[i][6], (unsigned char)1);
        QCOMPARE(got[i][7], (unsigned char)2);
        QCOMPARE(got[i][8], (unsigned char)3);
        QCOMPARE(int(got[i][9]), 8 * (i + 1));
    }
    // Sub-command 3 ends the travel view, so the release that follows is not reported.
    kb.write(hostReport(0x29, {{5, 0x18}, {6, 3}}));
    quorinsim::releaseKey(p, 2, 3);
    QVERIFY(kb.drain(60).empty());
    // The control API sends a live travel report for a key that is not selected, even with the
    // view ended.
    QVERIFY(quorinsim::sendLiveTravel(p, 1, 1, 17));
    QCOMPARE(int(kb.read(1).at(0)[9]), 17);

    // Calibration: running at once, the outcome after the delay.
    quorinsim::Faults f;
    f.calibrationDelayMs = 60;
    f.calibrationFails = true;
    quorinsim::setFaults(p, f);
    kb.write(hostReport(0x29, {{5, 0x18}, {6, 7}, {7, 1}, {8, 2}}));
    // The wait of 30 ms is shorter than the 60 ms delay, so only the "running" report, 1 in [7],
    // can have arrived; the failure follows as 2.
    got = kb.read(1, 30);
    QCOMPARE(int(got.size()), 1);
    QCOMPARE(got[0][7], (unsigned char)1);
    got = kb.read(1, 1000);
    QCOMPARE(got.at(0)[6], (unsigned char)7);
    QCOMPARE(got.at(0)[7], (unsigned char)2);
}

// Travel another program left on the keyboard, what the checker holds against an apply, and what
// power loss ends.
void TestHidSimulator::travelSetElsewhere()
{
    const std::string p = "sim:QM84:1";
    {
        // The handle's lifetime ends with this inner block, ahead of the unplug.
        SimHandle kb(p);
        QVERIFY(quorinsim::setTravelRange(p, 35));
        // 256 does not fit the single byte that carries the range in the reply, so it is refused
        // and 35 stays.
        QVERIFY(!quorinsim::setTravelRange(p, 256));
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 4}}));
        QCOMPARE(int(kb.read(1).at(0)[7]), 35);

        QVERIFY(quorinsim::setKeyTravel(p, 2, 3, quorinsim::TravelKey{13, 10, 20, 4, 6}));
        // Rows run from 0 to 5, so row 6 names no key.
        QVERIFY(!quorinsim::setKeyTravel(p, 6, 0, quorinsim::TravelKey{}));
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 5}, {7, 2}, {8, 3}}));
        const auto answer = kb.read(1).at(0);
        QCOMPARE((QList<int>{answer[7], answer[8], answer[9], answer[10], answer[11]}),
                 (QList<int>{13, 10, 20, 4, 6}));

        // Points must be ticks of the range; quick-trigger bytes are not checked.
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x0D}, {7 + 3, 1}, {29, 35}, {30, 1}, {31, 0}, {32, 200}}));
        QVERIFY2(quorinsim::violations(p).empty(), qPrintable(violationsText(p)));
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0}, {7 + 3, 1}, {29, 0}, {30, 5}}));
        QVERIFY(hasViolation(p, "[29] = 0 outside 1..35"));
        // The finding from the report before is still recorded; the two checks stay apart because
        // each text names its own offset and value.
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 1}, {7 + 3, 1}, {29, 5}, {30, 36}}));
        QVERIFY(hasViolation(p, "[30] = 36 outside 1..35"));
        quorinsim::clearReceived(p);

        kb.write(hostReport(0x29, {{5, 0x18}, {6, 2}, {7 + 3, 1 << 2}}));  // travel view on (2, 3)
    }
    quorinsim::State st;
    QVERIFY(quorinsim::state(p, &st) && st.travelViewActive);
    QVERIFY(quorinsim::unplug(p));
    QVERIFY(quorinsim::state(p, &st));
    // The travel view and its selection end with the power, while the range and the key travel
    // checked after the re-plug are kept.
    QVERIFY(!st.travelViewActive);
    QCOMPARE(int(st.travelSelection[3]), 0);
    const std::string again = quorinsim::replug(p);
    QVERIFY(quorinsim::state(again, &st));
    QCOMPARE(st.sensitivityRange, 35);
    // The press point is the 10 given to setKeyTravel(). The apply reports in between had bitmap
    // 1, row 0, and so did not touch row 2.
    QCOMPARE(st.travel[2 * 22 + 3].press, 10);
}

void TestHidSimulator::bootloaderTrip()
{
    std::vector<std::pair<std::string, bool>> notices;
    // The listener refers to the local notices vector, so it has to be removed before the function
    // ends.
    CQuorinHid_SetHotplugListener([&](const std::string& n, bool a) { notices.emplace_back(n, a); });
    const std::string p = "sim:QK108:1";
    const std::string sn = quorinsim::serial(p);
    quorinsim::Faults f;
    f.reappearAsBootloader = true;
    quorinsim::setFaults(p, f);
    const int h = CQuorinHid_OpenPath(p.c_str());
    const Report enter = hostReport(0x0A);
    // The command to enter the bootloader is itself taken in full; the device is gone only
    // afterwards, and the next read returns -1.
    QCOMPARE(CQuorinHid_HidWriteBuff(h, enter.b, ""), 64);
    unsigned char buf[64];
    QCOMPARE(CQuorinHid_HidReadBuff(h, buf), -1);
    CQuorinHid_Close(h);
    QCOMPARE(int(notices.size()), 2);
    // The keyboard's departure is announced before the bootloader's arrival, whose name has an
    // empty model part and so matches no support record.
    QCOMPARE(notices[0], std::make_pair(std::string("sim:QK108:1|vid_3e5a&pid_1081|QK108"), false));
    QCOMPARE(notices[1], std::make_pair(std::string("sim:boot:0416:3f00|vid_0416&pid_3f00|"), true));
    std::vector<std::string> list;
    CQuorinHid_GetHidInfoList(&list);
    QCOMPARE(int(list.size()), 3);  // the bootloader is no keyboard

    QTemporaryDir dir;
    // Makes an image of zeros with the info text at 0x10840. The file name comes from the text
    // length plus the size, so images can share a name: the first three refused texts all have 26
    // bytes. Each of those is rewritten right before use, and the accepted image, with 34 bytes of
    // text, keeps a name of its own.
    auto writeImage = [&](const QByteArray& info, int size = 524288) {
        const QString image = dir.filePath(QString("image%1.bin").arg(info.size() + size));
        QFile file(image);
        file.open(QIODevice::WriteOnly);
        QByteArray bytes(size, '\0');
        bytes.replace(0x10840, info.size(), info);
        file.write(bytes);
        return image;
    };
    const QString image = writeImage("QK108-,QK108,anything,,QK108,V1.09");

    const int boot = CQuorinHid_OpenPath("sim:boot:0416:3f00");
    QVERIFY(boot > 0);
    // Images for another keyboard are refused before anything is written; the bootloader stays.
    g_progressCalls = 0;
    struct Refused {
        QByteArray info;
        int size;
        int isDongle;
    };
    // The info text is split at commas. An accepted one has the model in fields 0 (with a dash), 1
    // and 4, nothing in field 3 and the version in field 5, while field 2 is free. Each row
    // departs from this, or from the size or target kind, in one point.
    const Refused refused[] = {
        {"QK108-,QK108,x,,QM84,V1.09", 524288, 0},    // model
        {"QK61-,QK108,x,,QK108,V1.09", 524288, 0},    // identity 0
        {"QK108-,QK61,x,,QK108,V1.09", 524288, 0},    // identity 1
        {"QK108-,QK108,x,y,QK108,V1.09", 524288, 0},  // identity 3
        {"QK108-,QK108,x,,QK108,V1.09", 524288, 1},   // target kind
        {"QK108-,QK108,x,,QK108,V1.09", 524289, 0},   // over 512 KiB
    };
    for (const Refused& r : refused)
        QCOMPARE(CQuorinHid_FirmwareUpgrade(boot, writeImage(r.info, r.size).toLocal8Bit().constData(),
                                            524288, 0, r.isDongle, progress),
                 -1);
    // No progress call and no new notice: the refusal comes before any writing, and the bootloader
    // stays open for the good image below.
    QCOMPARE(g_progressCalls, 0);
    QCOMPARE(int(notices.size()), 2);
    QCOMPARE(CQuorinHid_FirmwareUpgrade(boot, image.toLocal8Bit().constData(), 524288, 0, 0, progress), 0);
    CQuorinHid_Close(boot);
    // 524288 bytes in 128 calls is one call for each 4096 bytes, and the last one reports the full
    // size.
    QCOMPARE(g_progressCalls, 128);
    QCOMPARE(g_progressTotal, 524288);
    QCOMPARE(g_progressDone, 524288);
    QCOMPARE(int(notices.size()), 4);
    QCOMPARE(notices[2].second, false);
    // The keyboard returns under a new path, numbered 2, so the old path must not be used from
    // here on.
    QCOMPARE(notices[3], std::make_pair(std::string("sim:QK108:2|vid_3e5a&pid_1081|QK108"), true));

    hidStuInfo dev;
    hidFirmwareInfoStu fw;
    QVERIFY(CQuorinHid_GetHidAndFirmwareInfoStu("sim:QK108:2", &dev, &fw));
    // The version now reported is field 5 of the image, and the serial is still the one read
    // before the update.
    QCOMPARE(QByteArray(dev.firmwareText), QByteArray("V1.09"));
    QCOMPARE(quorinsim::serial("sim:QK108:2"), sn);
    // Must come before the reset and the departures below, as those are no longer to be recorded
    // in notices.
    CQuorinHid_SetHotplugListener(nullptr);

    // A model of the drive route comes back as an update-mode drive, not as a HID device.
    quorinsim::reset(true);
    {
        SimHandle kb("sim:QK61:1");
        kb.write(enter);
    }
    quorinsim::State st;
    quorinsim::state("sim:QK61:1", &st);
    QVERIFY(st.firmwareMode);
    QVERIFY(!st.present);
    // One of the four models has left the HID list; its drive is listed by updateDrives() instead.
    QCOMPARE(int(quorinsim::presentPaths().size()), 3);
    QCOMPARE(quorinsim::updateDrives(), std::vector<char>{'D'});
    QCOMPARE(quorinsim::updateDriveKeyboard('D'), std::string("sim:QK61:1"));

    // With the leave-only option nothing comes back.
    quorinsim::Faults leave;
    leave.updateModeNeverAppears = true;
    quorinsim::setFaults("sim:QW98:1", leave);
    {
        SimHandle kb("sim:QW98:1");
        kb.write(enter);
    }
    QCOMPARE(int(quorinsim::presentPaths().size()), 2);
    // The one drive is still that of QK61. QW98 left without adding a second, and two keyboards
    // remain.
    QCOMPARE(int(quorinsim::updateDrives().size()), 1);
}

QTEST_GUILESS_MAIN(TestHidSimulator)
#include "test_hid_simulator.moc"
