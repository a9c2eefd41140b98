// The bytes of the onboard download, without a keyboard: key entries for every kind of stored
// function, macro events and macro-data reports, senior-key reports, and the driver's passes
// (packets per layer, slot numbering, acknowledgement waits) against a recording queue.
#include <QtTest>

#include <QTemporaryDir>

#include <cstring>
#include <vector>

#include "device/onboardData.h"
#include "device/onboardDownloader.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "tests/download/downloadFixture.h"

// Checks the packed reports at two levels. The pure encoders (key entries, macro reports,
// senior-key reports) are called directly and compared byte by byte, while the downloader is run
// against temporary profile files and a queue that records each report it is handed. The helpers
// in the unnamed namespace build the stored records, slice reports and stand in for the keyboard,
// including its acknowledgement of macro data. That acknowledgement goes back into the same
// downloader that is queueing, so a queue has to know its downloader before a run starts. One test
// writes to the simulated keyboard instead, to check that the lengths in the macro data agree with
// the data itself.
Q_DECLARE_METATYPE(onboard::Entry)

Q_DECLARE_METATYPE(std::vector<macroEventInfo>)

namespace {

// Zeroes the whole record first, so fields that are not set here hold no stray bytes. The texts
// are copied without a length check and must fit the record's fields, terminator included.
keyOperateInfo record(const char* type, const char* v1, const char* v2, const char* v3)
{
    keyOperateInfo r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.keyText, "K");
    std::strcpy(r.operateType, type);
    std::strcpy(r.value1, v1);
    std::strcpy(r.value2, v2);
    std::strcpy(r.value3, v3);
    return r;
}

// Fills value[0] to value[15] with 100 to 115, all different, so a swapped or shifted value shows
// up in the comparison. Later values stay zero until a test sets them, and an empty text leaves
// that key unused.
seniorKeyInfoStu seniorKey(int type, const char* k1, const char* k2, const char* k3, const char* k4)
{
    seniorKeyInfoStu s;
    std::memset(&s, 0, sizeof s);
    s.index = 1;
    s.type = type;
    std::strcpy(s.key[0], k1);
    std::strcpy(s.key[1], k2);
    std::strcpy(s.key[2], k3);
    std::strcpy(s.key[3], k4);
    for (int i = 0; i < 16; ++i) s.value[i] = 100 + i;
    return s;
}

// Copies a slice of a report for comparison. There is no bounds check, so from + count must stay
// within the 64 bytes.
QByteArray bytes(const onboard::Report& r, int from, int count)
{
    return QByteArray(reinterpret_cast<const char*>(r.data()) + from, count);
}

// Lets expected bytes be written as plain numbers. Values above 127 such as 0xE0 may turn negative
// as char, but the bit pattern is kept, and that is what the comparison looks at.
QByteArray list(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

// A keyboard's profile directory with fresh layer files, each with profile 1 current.
struct profileDir {
    // Removes the directory when the object goes out of scope, so a profileDir must outlive the
    // downloader run that reads from it.
    QTemporaryDir dir;
    explicit profileDir(bool magnetic)
    {
        for (const char* name :
             {"/appProfile_Default.xml", "/appProfile_FN.xml", "/appProfile_Magnetic.xml"}) {
            // The magnetic layer file exists only when asked for, as for a keyboard without
            // magnetic switches.
            if (!magnetic && QByteArray(name).contains("Magnetic")) continue;
            const QByteArray path = file(name);
            CQuorinXML_CreateXMLFile(path.constData());
            CQuorinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
            CQuorinXML_ModifyXMLFileProfileIndex(path.constData(), 1);
        }
    }
    // The name has to begin with a slash, because it is appended directly to the directory path.
    QByteArray file(const char* name) const { return QFile::encodeName(dir.path() + name); }
    // Stores one function for a key in profile "1", the one the constructor made current. Bindings
    // have to be added before the run that should see them.
    void bind(const char* name, int code, const char* type, const char* v1, const char* v2, const char* v3)
    {
        CQuorinXML_AddProFileMacroWithKeyInfoItem(
            file(name).constData(), "1", QByteArray::number(code).constData(), "K", type, v1, v2, v3);
    }
};

// A queue that keeps what it is given and, like a keyboard, acknowledges macro data at once.
struct recordingQueue {
    // Must be set before the first macro report is queued while acknowledge is true, since the
    // callback dereferences it.
    onboardDownloader* downloader = nullptr;
    // When false, macro reports are still recorded but never answered, which drives the downloader
    // into its resends.
    bool acknowledge = true;
    QList<onboard::Report> reports;
    // The callback captures this queue by pointer, so the queue must stay alive and in place for
    // as long as the setup holding the callback is used.
    onboardDownloader::Enqueue enqueue()
    {
        return [this](const unsigned char* r) {
            onboard::Report copy;
            std::memcpy(copy.data(), r, 64);
            reports << copy;
            // The acknowledgement is delivered inside the enqueue call, so it reaches the
            // downloader before that call has returned. A downloader that only noticed
            // acknowledgements arriving after it began to wait would miss it.
            if (acknowledge && r[1] == 0x18) downloader->onMacroAck();
            return 0;
        };
    }
    // Filters on the second byte, the report code: 0x17 for layer entries, 0x18 for macro data,
    // 0x2A for senior keys. The order of queueing is kept, which the tests on slot and packet
    // order rely on.
    QList<onboard::Report> withCode(int code) const
    {
        QList<onboard::Report> out;
        for (const onboard::Report& r : reports)
            if (r[1] == code) out << r;
        return out;
    }
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the test of the same name.
class TestOnboardData : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a key code, a stored function and a slot, and the four entry bytes expected
    // from them. The slot matters only for macros and senior keys; the other rows pass 0.
    void keyEntries_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value2");
        QTest::addColumn<QByteArray>("value3");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("no function") << 30 << QByteArray("-1") << QByteArray("-1") << QByteArray("-1") << 0
                                     << list({0, 30, 0, 0});
        // Code 800 does not fit in a byte. The entry carries 255 instead of the truncated value,
        // which would be 32 and look like another key.
        QTest::newRow("no function, wheel cell")
            << 800 << QByteArray("-1") << QByteArray("-1") << QByteArray("-1") << 0 << list({0, 255, 0, 0});
        QTest::newRow("no function, Fn")
            << -10 << QByteArray("-1") << QByteArray("-1") << QByteArray("-1") << 0 << list({1, 0, 0, 0});
        // Some keys have a multimedia entry as their plain function, so the leading byte is 7 and
        // the key code itself does not appear.
        QTest::newRow("no function, calculator")
            << 215 << QByteArray("-1") << QByteArray("-1") << QByteArray("-1") << 0 << list({7, 0x32, 0, 0});
        QTest::newRow("no function, volume down")
            << 129 << QByteArray("-1") << QByteArray("-1") << QByteArray("-1") << 0 << list({7, 0x11, 0, 0});
        QTest::newRow("remap") << 30 << QByteArray("0") << QByteArray("0") << QByteArray("5") << 0
                               << list({0, 5, 0, 0});
        QTest::newRow("remap to Fn") << 30 << QByteArray("0") << QByteArray("0") << QByteArray("-10") << 0
                                     << list({1, 0, 0, 0});
        QTest::newRow("remap -20") << 30 << QByteArray("0") << QByteArray("0") << QByteArray("-20") << 0
                                   << list({20, 0, 0, 0});
        // The entry holds the key and the slot it was given, here 3. The stored values 2 and 4 do
        // not reach it.
        QTest::newRow("macro") << 30 << QByteArray("1") << QByteArray("2") << QByteArray("4") << 3
                               << list({16, 30, 3, 0});
        // The number before the comma is a bit mask of modifiers, bit 0 giving 0xE0, bit 1 0xE1
        // and bit 2 0xE2. Mask 5 is bits 0 and 2, so 0xE0 and 0xE2 come before key 4.
        QTest::newRow("combination mask 5") << 30 << QByteArray("2") << QByteArray("0") << QByteArray("5,4")
                                            << 0 << list({19, 0xE0, 0xE2, 4});
        // With a single modifier the key moves up directly behind it and the last byte is zero.
        QTest::newRow("combination mask 2")
            << 30 << QByteArray("2") << QByteArray("0") << QByteArray("2,4") << 0 << list({19, 0xE1, 4, 0});
        // Three modifiers and a key would need four bytes after the 19, but there are three. The
        // entry expected for mask 7 is therefore the same as for mask 5, without 0xE1.
        QTest::newRow("combination mask 7") << 30 << QByteArray("2") << QByteArray("0") << QByteArray("7,4")
                                            << 0 << list({19, 0xE0, 0xE2, 4});
        QTest::newRow("combination without comma")
            << 30 << QByteArray("2") << QByteArray("0") << QByteArray("1") << 0 << list({19, 0xE0, 0, 0});
        QTest::newRow("multimedia 7")
            << 30 << QByteArray("3") << QByteArray("0") << QByteArray("7") << 0 << list({7, 0x17, 0, 0});
        QTest::newRow("multimedia web search")
            << 30 << QByteArray("3") << QByteArray("0") << QByteArray("15") << 0 << list({7, 0x21, 0, 0});
        // One step down is -1, which as a byte is 0xFF.
        QTest::newRow("mouse wheel down")
            << 30 << QByteArray("4") << QByteArray("0") << QByteArray("4") << 0 << list({18, 1, 0xFF, 0});
        QTest::newRow("mouse right") << 30 << QByteArray("4") << QByteArray("0") << QByteArray("2") << 0
                                     << list({18, 0, 0x02, 0});
        QTest::newRow("disable") << 30 << QByteArray("5") << QByteArray("0") << QByteArray("-1") << 0
                                 << list({0, 0, 0, 0});
        // The text itself is not in the entry. The last byte names the key, and 800 becomes 255
        // here as well.
        QTest::newRow("text on a wheel cell")
            << 800 << QByteArray("6") << QByteArray("0") << QByteArray("hi") << 0 << list({22, 0, 0, 255});
        QTest::newRow("profile switch")
            << 30 << QByteArray("7") << QByteArray("0") << QByteArray("2") << 0 << list({22, 0, 0, 30});
        QTest::newRow("shortcut Alt+Tab")
            << 30 << QByteArray("9") << QByteArray("0") << QByteArray("1") << 0 << list({19, 0xE2, 0x2B, 0});
        QTest::newRow("shortcut Ctrl+S")
            << 30 << QByteArray("9") << QByteArray("0") << QByteArray("11") << 0 << list({19, 0xE0, 0x16, 0});
        QTest::newRow("key config 0")
            << 30 << QByteArray("19") << QByteArray("0") << QByteArray("0") << 0 << list({17, 0, 0, 0});
        // The value is split with the high byte first: 418 is 0x1A2, giving 0x01 and 0xA2.
        QTest::newRow("key config 3, 0x1A2") << 30 << QByteArray("19") << QByteArray("3") << QByteArray("418")
                                             << 0 << list({17, 3, 0x01, 0xA2});
        QTest::newRow("key config 3, 200")
            << 30 << QByteArray("19") << QByteArray("3") << QByteArray("200") << 0 << list({17, 3, 0, 200});
        // 70000 is more than 65535, so it is held at 0xFFFF instead of wrapping around to 4464.
        QTest::newRow("key config 3, above 16 bits") << 30 << QByteArray("19") << QByteArray("3")
                                                     << QByteArray("70000") << 0 << list({17, 3, 0xFF, 0xFF});
        QTest::newRow("key config 8")
            << 30 << QByteArray("19") << QByteArray("8") << QByteArray("1") << 0 << list({17, 8, 1, 0});
        QTest::newRow("key config 11")
            << 30 << QByteArray("19") << QByteArray("11") << QByteArray("2,1") << 0 << list({17, 11, 2, 1});
        QTest::newRow("key config 11 without comma")
            << 30 << QByteArray("19") << QByteArray("11") << QByteArray("2") << 0 << list({17, 11, 2, 0});
        // Key config 12 gets the key's plain entry, just as a type that is not known does.
        QTest::newRow("key config 12")
            << 30 << QByteArray("19") << QByteArray("12") << QByteArray("1") << 0 << list({0, 30, 0, 0});
        QTest::newRow("light effect")
            << 30 << QByteArray("20") << QByteArray("0") << QByteArray("2") << 0 << list({2, 2, 0, 0});
        QTest::newRow("light off, stopped")
            << 30 << QByteArray("26") << QByteArray("1") << QByteArray("0") << 0 << list({17, 5, 0, 0});
        QTest::newRow("side light off")
            << 30 << QByteArray("34") << QByteArray("0") << QByteArray("2") << 0 << list({17, 4, 2, 0});
        QTest::newRow("light recording")
            << 30 << QByteArray("27") << QByteArray("0") << QByteArray("0") << 0 << list({9, 0, 0, 0});
        QTest::newRow("unknown type")
            << 30 << QByteArray("10") << QByteArray("0") << QByteArray("3") << 0 << list({0, 30, 0, 0});
        QTest::newRow("senior key") << 30 << QByteArray("40") << QByteArray("0") << QByteArray("12") << 7
                                    << list({23, 7, 0, 0});
    }
    void keyEntries()
    {
        // QFETCH finds a column by the variable's name and checks its type, so both must match
        // what the _data slot declared.
        QFETCH(int, keyCode);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value2);
        QFETCH(QByteArray, value3);
        QFETCH(int, slot);
        QFETCH(QByteArray, entry);
        // The first value is "1" in every row; only the type and the other two values vary.
        const onboard::Entry e = onboard::keyEntry(
            keyCode, record(type.constData(), "1", value2.constData(), value3.constData()), slot);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(e.data()), 4), entry);
    }

    // Covers the layout of a macro slot: five reports with a six-byte header each, whose sixth
    // byte is the payload length, 0x3A (58) four times and then 0x18 (24). That makes 256 bytes,
    // of which 8 describe the macro and 248 hold up to 62 events of four bytes.
    void macroReports()
    {
        // A press of key 4 after 50 ms and its release, then a 300 ms delay and a left button.
        const std::vector<macroEventInfo> events{
            macroEvent("key", 4, true, 50), macroEvent("key", 4, false, 0), macroEvent("other", 9, true, 5),
            macroEvent("mouse", 513, true, 300), macroEvent("key", 5, true, 70000)};
        const auto reports = onboard::macroReports(3, 2, 5, events);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(bytes(reports[i], 0, 6), list({0x01, 0x18, 3, 0, i, i < 4 ? 0x3A : 0x18}));
        }
        // Play mode 2 with count 5; four events (the one of no known type is skipped).
        QCOMPARE(bytes(reports[0], 6, 8), list({0, 1, 0, 16, 0, 5, 0, 0}));
        // An event is a code, a flag byte and a delay with the high byte first. The flag byte's
        // high half is 1 for a press and its low half is 1 for the mouse, so the left button gives
        // 0x01, 0x11 and 300 ms gives 0x01, 0x2C. The delay of 70000 is held at 0xFFFF.
        QCOMPARE(bytes(reports[0], 14, 20), list({4,    0x10, 0, 50,   4,    0x00, 0, 0, 0x01, 0x11,
                                                  0x01, 0x2C, 5, 0x10, 0xFF, 0xFF, 0, 0, 0,    0}));

        // 35 presses and releases: 62 events are sent and the length byte says so; the data
        // reaches the last report.
        std::vector<macroEventInfo> many;
        // Event i carries i as its delay, so the delay bytes tell which event landed where.
        for (int i = 0; i < 70; ++i) many.push_back(macroEvent("key", 10 + i / 2, i % 2 == 0, i));
        bool shortened = false;
        const auto full = onboard::macroReports(0, 1, 1, many, &shortened);
        QVERIFY(shortened);
        QCOMPARE(int(full[0][9]), 248);
        QCOMPARE(int(full[0][7]), 0);
        // Event 61 is the last one sent. It starts at byte 8 + 61 * 4 = 252 of the slot; the fifth
        // report starts at 4 * 58 = 232, so it lies 20 bytes into that payload, at byte 26 of the
        // report. It releases key 10 + 61 / 2 = 40.
        QCOMPARE(bytes(full[4], 26, 4), list({10 + 30, 0x00, 0, 61}));
        QCOMPARE(bytes(full[4], 30, 34), QByteArray(34, '\0'));

        // An empty slot: the headers and nothing else.
        const auto empty = onboard::emptyMacroReports(9);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(bytes(empty[i], 0, 6), list({0x01, 0x18, 9, 0, i, i < 4 ? 0x3A : 0x18}));
            QCOMPARE(bytes(empty[i], 6, 58), QByteArray(58, '\0'));
        }
    }

    // A macro longer than a slot is never cut between a press and its release.
    void macroCutLeavesNothingHeld_data()
    {
        QTest::addColumn<std::vector<macroEventInfo>>("events");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("shortened");
        // The keyboard's own length: sent whole.
        std::vector<macroEventInfo> pairs;
        // 31 presses with their releases fill the slot exactly, so nothing is cut and the flag
        // must be false.
        for (int i = 0; i < 62; ++i) pairs.push_back(macroEvent("key", 10 + i / 2, i % 2 == 0, 5));
        QTest::newRow("62 events") << pairs << 62 << false;
        // A stray release first: event 62 is a press whose release comes after the cut.
        std::vector<macroEventInfo> offset{macroEvent("key", 99, false, 5)};
        // The stray release shifts every pair by one, so the event at index 61 is a press whose
        // release is at index 62. Dropping that press leaves 61 events.
        for (int i = 0; i < 69; ++i) offset.push_back(macroEvent("key", 10 + i / 2, i % 2 == 0, 5));
        QTest::newRow("cut inside a press") << offset << 61 << true;
        // Shift and the left button held around the whole macro: their releases end the data.
        std::vector<macroEventInfo> held{macroEvent("key", 0xA0, true, 5), macroEvent("mouse", 513, true, 5)};
        // 74 events in all. The two closing releases take up two of the 62 places, leaving 60 for
        // the two held presses and 58 events, which are 29 whole pairs.
        for (int i = 0; i < 70; ++i) held.push_back(macroEvent("key", 10 + i / 2, i % 2 == 0, 5));
        held.push_back(macroEvent("mouse", 514, false, 5));
        held.push_back(macroEvent("key", 0xA0, false, 5));
        QTest::newRow("held around the macro") << held << 62 << true;
        // Presses only: what is sent is released again.
        std::vector<macroEventInfo> presses;
        // Every key is different, so each press that is sent needs a release of its own: 31
        // presses and 31 releases make 62.
        for (int i = 0; i < 80; ++i) presses.push_back(macroEvent("key", 10 + i, true, 5));
        QTest::newRow("presses without releases") << presses << 62 << true;
    }
    void macroCutLeavesNothingHeld()
    {
        QFETCH(std::vector<macroEventInfo>, events);
        QFETCH(int, sent);
        QFETCH(bool, shortened);
        // Starts as the opposite of the expected answer, so the test fails if macroReports leaves
        // the flag untouched, whether or not the macro is cut.
        bool cut = !shortened;
        const auto reports = onboard::macroReports(0, 1, 1, events, &cut);
        QCOMPARE(cut, shortened);
        QCOMPARE(int(reports[0][9]), sent * 4);
        // Play the data as the keyboard would: every key and button it presses is up at the end.
        QByteArray data = bytes(reports[0], 14, 50);
        // Joins the event bytes without headers: 50 from the first report, whose payload starts
        // with the 8 descriptive bytes, 58 from each of the next three and 24 from the last, 248
        // together.
        for (int i = 1; i < 4; ++i) data += bytes(reports[i], 6, 58);
        data += bytes(reports[4], 6, 24);
        QSet<int> down;
        for (int e = 0; e < sent; ++e) {
            // Goes through unsigned char because a code such as 0xA0 would otherwise come out
            // negative where char is signed.
            const int code = static_cast<unsigned char>(data[e * 4]);
            const int flags = static_cast<unsigned char>(data[e * 4 + 1]);
            // The low half of the flags goes above the code, so the left button becomes 0x101 and
            // cannot be mistaken for a key with code 1.
            const int id = code | (flags & 0x0F) << 8;
            if (flags >> 4)
                down.insert(id);
            else
                down.remove(id);
        }
        QVERIFY2(down.isEmpty(), qPrintable(QString::number(down.size()) + " still held"));
    }

    // Covers the three key types tested here, each with its own layout behind the same six-byte
    // header, and the empty slot made from a null pointer. The type follows the header at byte 6,
    // and what a type does not use must be zero.
    void seniorKeyReports()
    {
        seniorKeyInfoStu dks = seniorKey(1, "4", "5", "6", "7");
        // These four values come first in the report, ahead of the keys.
        dks.value[16] = 15, dks.value[17] = 36, dks.value[18] = 36, dks.value[19] = 15;
        const onboard::Report d = onboard::seniorKeyReport(2, &dks);
        QCOMPARE(bytes(d, 0, 7), list({0x01, 0x2A, 2, 0, 0, 0x32, 1}));
        // After the four leading values come four groups of eight bytes, each a key entry followed
        // by four values in order. That is 4 + 4 * 8 = 36 bytes, ending at byte 42.
        QCOMPARE(bytes(d, 7, 36),
                 list({15,  36,  36, 15, 0, 4, 0,   0,   100, 101, 102, 103, 0, 5, 0,   0,   104, 105,
                       106, 107, 0,  6,  0, 0, 108, 109, 110, 111, 0,   7,   0, 0, 112, 113, 114, 115}));
        QCOMPARE(bytes(d, 43, 21), QByteArray(21, '\0'));

        seniorKeyInfoStu mt = seniorKey(2, "1,4", "3,9", "", "");
        mt.value[20] = 205;
        const onboard::Report m = onboard::seniorKeyReport(0, &mt);
        // Both keys are modifier combinations in the form of key entries: mask 1 with key 4, and
        // mask 3 with key 9. Value 20 is sent in tenths with the remainder dropped, so 205 becomes
        // 20.
        QCOMPARE(bytes(m, 6, 11), list({2, 19, 0xE0, 4, 0, 19, 0xE0, 0xE1, 9, 20, 0}));
        mt.value[20] = 10;
        QCOMPARE(int(onboard::seniorKeyReport(0, &mt)[15]), 1);

        // Slot 39 is the last of the 40. For this type only the first key is sent; the second key
        // and the filled values must not appear.
        const seniorKeyInfoStu tgl = seniorKey(3, "30", "31", "", "");
        const onboard::Report t = onboard::seniorKeyReport(39, &tgl);
        QCOMPARE(bytes(t, 2, 1), list({39}));
        QCOMPARE(bytes(t, 6, 58), list({3, 0, 30, 0, 0}) + QByteArray(53, '\0'));

        const onboard::Report none = onboard::seniorKeyReport(5, nullptr);
        QCOMPARE(bytes(none, 0, 6), list({0x01, 0x2A, 5, 0, 0, 0x32}));
        QCOMPARE(bytes(none, 6, 58), QByteArray(58, '\0'));
    }

    // The simulated keyboard flags macro data it would never play: bytes beyond the length byte.
    void keyboardChecksMacroLengths()
    {
        quorinsim::reset(false);
        const std::string path = quorinsim::plug("QK108", 0);
        const int handle = CQuorinHid_OpenPath(path.c_str());
        QVERIFY(handle > 0);
        std::vector<macroEventInfo> events;
        for (int i = 0; i < 10; ++i) events.push_back(macroEvent("key", 4, i % 2 == 0, 1));
        auto reports = onboard::macroReports(0, 1, 1, events);
        for (const onboard::Report& r : reports)
            QVERIFY(CQuorinHid_HidWriteBuff(handle, r.data(), path.c_str()) > 0);
        // Must come before the length is altered: it shows that the macro as encoded raises no
        // complaint.
        QCOMPARE(quorinsim::violations(path), std::vector<std::string>{});
        // The ten events take 40 bytes. With the length at 24, the last 16 lie beyond what the
        // keyboard is told to play.
        reports[0][9] = 24;  // six of the ten events
        for (const onboard::Report& r : reports)
            QVERIFY(CQuorinHid_HidWriteBuff(handle, r.data(), path.c_str()) > 0);
        // One violation for the whole slot, not one for each of its five reports.
        QCOMPARE(int(quorinsim::violations(path).size()), 1);
        CQuorinHid_Close(handle);
    }

    // How many key positions go into which reports of a layer.
    void layerPackets_data()
    {
        // A report carries at most 56 bytes of entries, 14 keys of four bytes. 132 keys need 528
        // bytes, which is nine full reports and one of 24; with no keys, no layer report is sent
        // at all.
        QTest::addColumn<int>("positions");
        QTest::addColumn<QList<int>>("byteCounts");
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("14") << 14 << QList<int>{56};
        QTest::newRow("15") << 15 << QList<int>{56, 4};
        QTest::newRow("132") << 132 << QList<int>{56, 56, 56, 56, 56, 56, 56, 56, 56, 24};
    }
    void layerPackets()
    {
        QFETCH(int, positions);
        QFETCH(QList<int>, byteCounts);
        profileDir dir(false);
        onboardDownloader downloader;
        recordingQueue queue;
        queue.downloader = &downloader;
        onboardDownloader::Setup setup;
        // Every third position has code 0, a place without a key. It still takes up four zero
        // bytes, so the keys after it keep their positions.
        for (int i = 0; i < positions; ++i) setup.keyCodes << (i % 3 == 2 ? 0 : 4 + i % 100);
        setup.profileDir = dir.dir.path();
        setup.enqueue = queue.enqueue();
        QCOMPARE(downloader.run(setup), onboardDownloader::Outcome::Succeeded);

        // Layer 0 is the default layer and layer 2 the FN layer. Nothing is bound on either, so
        // both must give the same plain entries.
        for (int layerType : {0, 2}) {
            QList<int> counts, packets;
            QByteArray entries;
            for (const onboard::Report& r : queue.withCode(0x17)) {
                if (r[2] != layerType) continue;
                counts << r[5];
                packets << r[4];
                entries += bytes(r, 6, r[5]);
            }
            QCOMPARE(counts, byteCounts);
            // The packet number starts again at 0 for each layer and counts up without gaps.
            for (int i = 0; i < packets.size(); ++i) QCOMPARE(packets[i], i);
            QCOMPARE(entries.size(), positions * 4);
            for (int i = 0; i < positions; ++i)
                QCOMPARE(entries.mid(i * 4, 4),
                         i % 3 == 2 ? list({0, 0, 0, 0}) : list({0, 4 + i % 100, 0, 0}));
        }
        // Every macro slot emptied, in order; no senior keys on a keyboard without magnetic switches.
        const QList<onboard::Report> macros = queue.withCode(0x18);
        QCOMPARE(macros.size(), 50);
        // Ten slots of five reports: report 12, for example, belongs to slot 2 and is its part 2.
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(int(macros[i][2]), i / 5);
            QCOMPARE(int(macros[i][4]), i % 5);
        }
        QCOMPARE(queue.withCode(0x2A).size(), 0);
    }

    // Slots in key order, across layers; keys beyond the slots get their plain entries.
    void slotsInKeyOrder()
    {
        profileDir dir(true);
        QList<int> codes;
        // Key codes run from 4 to 17, so the key at index i has code 4 + i.
        for (int i = 0; i < 14; ++i) codes << 4 + i;
        // Six macro keys on each of the default and FN layers: ten slots, two keys left over.
        for (int i = 0; i < 6; ++i) {
            dir.bind("/appProfile_Default.xml", 4 + i, "1", "1", "1", "7");
            dir.bind("/appProfile_FN.xml", 4 + i, "1", "1", "1", "7");
        }
        // Key 17 is bound before key 16, yet key 16 has to get slot 0 because it comes first in
        // the key list.
        dir.bind("/appProfile_Magnetic.xml", 17, "40", "0", "0", "3");
        dir.bind("/appProfile_Magnetic.xml", 16, "40", "0", "0", "99");  // not in the senior-key file
        QTemporaryDir seniorDir;
        const QByteArray seniorPath = QFile::encodeName(seniorDir.path() + "/senior.xml");
        CQuorinXML_SeniorKey_CreateXMLFile(seniorPath.constData());
        CQuorinXML_SeniorKey_CreateProFileXmlParentNode(seniorPath.constData());
        seniorKeyInfoStu tgl = seniorKey(3, "30", "", "", "");
        // The index is what the binding's value "3" refers to; the slot it ends up in is 1.
        tgl.index = 3;
        QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(seniorPath.constData(), 3, tgl));

        onboardDownloader downloader;
        recordingQueue queue;
        queue.downloader = &downloader;
        onboardDownloader::Setup setup;
        setup.keyCodes = codes;
        setup.profileDir = dir.dir.path();
        setup.magnetic = true;
        setup.seniorKeyXmlPath = seniorPath;
        setup.enqueue = queue.enqueue();
        QCOMPARE(downloader.run(setup), onboardDownloader::Outcome::Succeeded);

        QList<QByteArray> defaultEntries, fnEntries, magneticEntries;
        // Splits each layer's reports back into single entries, so that an index in these lists is
        // a key's position.
        for (const onboard::Report& r : queue.withCode(0x17))
            for (int i = 0; i < r[5] / 4; ++i)
                (r[2] == 0   ? defaultEntries
                 : r[2] == 2 ? fnEntries
                             : magneticEntries)
                    << bytes(r, 6 + 4 * i, 4);
        // All twelve macro keys store the same values, but each one still gets a slot of its own:
        // 0 to 5 here, then 6 to 9 on the FN layer.
        for (int i = 0; i < 6; ++i) QCOMPARE(defaultEntries[i], list({16, 4 + i, i, 0}));
        for (int i = 0; i < 4; ++i) QCOMPARE(fnEntries[i], list({16, 4 + i, 6 + i, 0}));
        // FN keys 8 and 9 found no slot left and fall back to their own codes. The run still
        // succeeds.
        QCOMPARE(fnEntries[4], list({0, 8, 0, 0}));
        QCOMPARE(fnEntries[5], list({0, 9, 0, 0}));
        // Key 16 keeps its slot although its senior key 99 cannot be found; the slot is then sent
        // empty.
        QCOMPARE(magneticEntries[12], list({23, 0, 0, 0}));
        QCOMPARE(magneticEntries[13], list({23, 1, 0, 0}));
        // Ten slots of five reports each, no slot beyond 9 and none emptied afterwards.
        const QList<onboard::Report> macros = queue.withCode(0x18);
        QCOMPARE(macros.size(), 50);
        QCOMPARE(int(macros.last()[2]), 9);
        // Senior keys: slot 0 empty for the one no longer stored, slot 1 the stored one, 2..39 empty.
        const QList<onboard::Report> senior = queue.withCode(0x2A);
        QCOMPARE(senior.size(), 40);
        // Joins the slot number with the start of the payload: slot 1, type 3, then the key as 0,
        // 30.
        QCOMPARE(bytes(senior[1], 2, 1) + bytes(senior[1], 6, 3), list({1, 3, 0, 30}));
        for (int i = 0; i < 40; ++i) {
            QCOMPARE(int(senior[i][2]), i);
            if (i != 1) QCOMPARE(bytes(senior[i], 6, 58), QByteArray(58, '\0'));
        }
    }

    // Without acknowledgements, or without a keyboard, both passes fail; a layer file without a
    // current profile fails its pass without restarting for ever.
    void failedPasses_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("acknowledge");
        QTest::addColumn<bool>("profile");
        QTest::addColumn<int>("macroReports");
        // Each of the two passes queues the first macro report once and resends it three times, 8
        // in all.
        QTest::newRow("never acknowledged") << true << false << true << 2 * (1 + 3);
        QTest::newRow("no keyboard") << false << true << true << 0;
        // The pass stops before any macro data is queued, so the count is 0 even though the queue
        // would acknowledge.
        QTest::newRow("no current profile") << true << true << false << 0;
    }
    void failedPasses()
    {
        QFETCH(bool, keyboard);
        QFETCH(bool, acknowledge);
        QFETCH(bool, profile);
        QFETCH(int, macroReports);
        profileDir dir(false);
        // The missing profile is produced by deleting the FN layer file, so the default layer can
        // still be read.
        if (!profile) QVERIFY(QFile::remove(QFile::decodeName(dir.file("/appProfile_FN.xml"))));
        onboardDownloader downloader;
        recordingQueue queue;
        queue.downloader = &downloader;
        queue.acknowledge = acknowledge;
        onboardDownloader::Setup setup;
        setup.keyCodes = {4, 5, 6};
        setup.profileDir = dir.dir.path();
        // Without a keyboard the setup's enqueue is left as it was constructed.
        if (keyboard) setup.enqueue = queue.enqueue();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(downloader.run(setup), onboardDownloader::Outcome::Failed);
        // A failed first pass is tried once more, and the run gives up after the second.
        QCOMPARE(downloader.lastTimings().passes, 2);
        // Per pass: the first report and three resends of it; the second is never queued.
        QCOMPARE(queue.withCode(0x18).size(), macroReports);
        // Bounds the total waiting time. In the row without acknowledgements, eight unanswered
        // sends have to fit into it.
        QVERIFY(clock.elapsed() < 5000);
    }
};

// The class with Q_OBJECT is defined in this source file, not in a header, so the code moc
// generates for it has to be included after the class.
QTEST_MAIN(TestOnboardData)
#include "test_onboard_data.moc"
