// Enumeration: the simulated keyboards through the library's calls, and the hidapi backend's
// matching of an enumeration list against the model table.
#include <QtTest>

#include <hidapi/hidapi.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "hid/enumeration.h"
#include "hid/hidapi_backend.h"

using namespace devicelib;

namespace {

// Asks the library anew on each call, so a test sees the effect of a plug or unplug just made.
std::vector<std::string> paths()
{
    std::vector<std::string> out;
    CQuorinHid_GetHidInfoList(&out);
    return out;
}

}  // namespace

class TestHidEnumeration : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function and each data row. The tests count on the
    // default four keyboards and on path numbers starting at 1, which a keyboard plugged in by an
    // earlier test would upset.
    void init() { quorinsim::reset(true); }
    void defaultDevices();
    void records_data();
    void records();
    void secondDeviceOfOneModel();
    void foreignAndUnpluggedDevicesAreLeftOut();
    void serialsAreStable();
    void hidapiListMatching();
    void textsAreCutOnCharacterBoundaries();
};

void TestHidEnumeration::defaultDevices()
{
    // The order is part of the check: paths sort as text, so QK108 comes before QK61 because '1'
    // is less than '6'.
    QCOMPARE(paths(), (std::vector<std::string>{"sim:QK108:1", "sim:QK61:1", "sim:QM84:1", "sim:QW98:1"}));
}

// One row per keyboard, run through records(). The dongle is the row with connection kind 1; the
// same model on a cable has kind 0 and another product ID, as secondDeviceOfOneModel() shows.
void TestHidEnumeration::records_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("wired") << QByteArray("sim:QK108:1") << QByteArray("QK108") << 0x1081 << 0
                           << QByteArray("V1.02");
    QTest::newRow("magnetic") << QByteArray("sim:QM84:1") << QByteArray("QM84") << 0x0841 << 0
                              << QByteArray("V1.05");
    QTest::newRow("dongle") << QByteArray("sim:QW98:1") << QByteArray("QW98") << 0x0982 << 1
                            << QByteArray("V2.01");
}

void TestHidEnumeration::records()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, model);
    QFETCH(int, pid);
    QFETCH(int, kind);
    QFETCH(QByteArray, version);
    paths();
    hidStuInfo dev;
    hidFirmwareInfoStu fw;
    // Fills the record with non-zero bytes, so the texts expected to be empty below pass only if
    // the call really writes them.
    std::memset(&fw, 0x55, sizeof fw);
    QVERIFY(CQuorinHid_GetHidAndFirmwareInfoStu(path.constData(), &dev, &fw));
    QCOMPARE(dev.vendorId, 0x3e5a);
    QCOMPARE(dev.productId, pid);
    QCOMPARE(QByteArray(dev.hidPath), path);
    QCOMPARE(QByteArray(dev.modelName), model);
    QCOMPARE(dev.connectionKind, kind);
    QCOMPARE(dev.interfaceNumber, 1);
    QCOMPARE(QByteArray(dev.firmwareText), version);
    QCOMPARE(QByteArray(dev.manufacturer), QByteArray("Quorin"));
    QVERIFY(QByteArray(dev.product).contains(model));

    QCOMPARE(QByteArray(fw.text[0]), model + "-");
    QVERIFY(QByteArray(fw.text[1]).contains(model));
    // These texts have no content for a simulated keyboard, yet must be terminated: an unwritten
    // one would still show the 0x55 fill.
    for (int t : {2, 3, 5}) QCOMPARE(QByteArray(fw.text[t]), QByteArray());
    // The version appears in two texts of this record as well as in firmwareText of the other, and
    // all three must agree.
    QCOMPARE(QByteArray(fw.text[4]), version);
    QCOMPARE(QByteArray(fw.text[6]), version);
    QCOMPARE(QByteArray(fw.text[7]), QByteArray::fromStdString(quorinsim::serial(path.toStdString())));
    // Measured with strlen, so the 32 characters must be followed by a terminator inside the
    // field.
    QCOMPARE(int(std::strlen(fw.text[7])), 32);
}

void TestHidEnumeration::secondDeviceOfOneModel()
{
    const std::string second = quorinsim::plug("QK108");
    QCOMPARE(second, std::string("sim:QK108:2"));
    // Asks for connection kind 0 on a model whose default keyboard has kind 1. Numbering runs per
    // model whatever the connection, so this one becomes sim:QW98:2, and its product ID is 0x0981
    // instead of 0x0982.
    const std::string cable = quorinsim::plug("QW98", 0);
    QCOMPARE(paths(), (std::vector<std::string>{"sim:QK108:1", "sim:QK108:2", "sim:QK61:1", "sim:QM84:1",
                                                "sim:QW98:1", "sim:QW98:2"}));
    hidStuInfo a, b;
    hidFirmwareInfoStu fa, fb;
    QVERIFY(CQuorinHid_GetHidAndFirmwareInfoStu("sim:QK108:1", &a, &fa));
    QVERIFY(CQuorinHid_GetHidAndFirmwareInfoStu("sim:QK108:2", &b, &fb));
    QCOMPARE(QByteArray(a.modelName), QByteArray(b.modelName));
    // Model names are equal for both keyboards, so the serial number is what tells them apart
    // besides the path.
    QVERIFY(QByteArray(fa.text[7]) != QByteArray(fb.text[7]));
    QVERIFY(CQuorinHid_GetHidAndFirmwareInfoStu(cable.c_str(), &b, &fb));
    QCOMPARE(b.connectionKind, 0);
    QCOMPARE(b.productId, 0x0981);
}

void TestHidEnumeration::foreignAndUnpluggedDevicesAreLeftOut()
{
    // This vendor and product pair is not in the model table: the device is plugged in, but it
    // must neither be listed nor be found by its path.
    const std::string foreign = quorinsim::plugForeign(0x1234, 0x5678, 1);
    QVERIFY(!foreign.empty());
    QVERIFY(quorinsim::unplug("sim:QK61:1"));
    QCOMPARE(paths(), (std::vector<std::string>{"sim:QK108:1", "sim:QM84:1", "sim:QW98:1"}));
    hidStuInfo dev;
    hidFirmwareInfoStu fw;
    // A known fill shows whether a refused call writes to the caller's record. The first byte of
    // hidPath is checked after three refusals: a foreign device, an unplugged keyboard and a path
    // that never existed.
    std::memset(&dev, 0x55, sizeof dev);
    QVERIFY(!CQuorinHid_GetHidAndFirmwareInfoStu(foreign.c_str(), &dev, &fw));
    QVERIFY(!CQuorinHid_GetHidAndFirmwareInfoStu("sim:QK61:1", &dev, &fw));
    QVERIFY(!CQuorinHid_GetHidAndFirmwareInfoStu("sim:nothing:1", &dev, &fw));
    QCOMPARE(uint8_t(dev.hidPath[0]), uint8_t(0x55));  // untouched
    QVERIFY(!CQuorinHid_GetHidAndFirmwareInfoStu(nullptr, &dev, &fw));

    // Back under a new path, with its serial number.
    const std::string sn = quorinsim::serial("sim:QK61:1");
    // The number in the path is not used again: QK61:1 comes back as QK61:2. Code that must
    // recognise a keyboard after replugging has to go by the serial number.
    const std::string back = quorinsim::replug("sim:QK61:1");
    QCOMPARE(back, std::string("sim:QK61:2"));
    QCOMPARE(quorinsim::serial(back), sn);
    // The three keyboards left plus the one that came back; the foreign device is still plugged in
    // and still not counted.
    QCOMPARE(paths().size(), size_t(4));
    QVERIFY(CQuorinHid_GetHidAndFirmwareInfoStu(back.c_str(), &dev, &fw));
}

void TestHidEnumeration::serialsAreStable()
{
    std::vector<std::string> first;
    for (const std::string& p : paths()) first.push_back(quorinsim::serial(p));
    // Builds the simulated keyboards afresh between the two readings, so equal serial numbers
    // cannot come from state that was merely kept.
    quorinsim::reset(true);
    std::vector<std::string> again;
    for (const std::string& p : paths()) again.push_back(quorinsim::serial(p));
    QCOMPARE(again, first);
    for (const std::string& s : first) {
        QCOMPARE(int(s.size()), 32);
        // Text equal to its own lower-case form has no capital letters; digits pass as well.
        QVERIFY(QByteArray::fromStdString(s).toLower() == QByteArray::fromStdString(s));
    }
    // A set drops duplicates, so equal sizes mean that no two keyboards share a serial number.
    QCOMPARE(std::set<std::string>(first.begin(), first.end()).size(), first.size());
}

// A made-up hidapi enumeration: a keyboard shows its keystroke interface and its configuration
// interface (with two top-level collections on one node); only the latter is the keyboard.
void TestHidEnumeration::hidapiListMatching()
{
    // Maker and product hold characters outside ASCII, so the checks below also cover the
    // conversion from wide characters to UTF-8 and back.
    wchar_t maker[] = L"Qu\u00f6rin";
    wchar_t product[] = L"QK108 \u952e\u76d8";
    wchar_t serial[] = L"0001";
    char p0[] = "/dev/hidraw0", p1[] = "/dev/hidraw1", p2[] = "/dev/hidraw2", p3[] = "/dev/hidraw3",
         p4[] = "/dev/hidraw4";
    hid_device_info list[7] = {};
    // Fills entry i and links it to the next; entry 6 ends the chain. All seven must be filled,
    // since the walk follows the links and would otherwise meet an entry without a path.
    auto set = [&](int i, char* path, unsigned short vid, unsigned short pid, int iface,
                   unsigned short page) {
        list[i].path = path;
        list[i].vendor_id = vid;
        list[i].product_id = pid;
        list[i].interface_number = iface;
        list[i].usage_page = page;
        // The high byte is the major number and the low byte the minor one, so 0x0105 reads as
        // V1.05 below.
        list[i].release_number = 0x0105;
        list[i].manufacturer_string = maker;
        list[i].product_string = product;
        list[i].serial_number = serial;
        list[i].next = i < 6 ? &list[i + 1] : nullptr;
    };
    set(0, p3, 0x3e5a, 0x1081, 0, 0x0001);   // keystrokes
    set(1, p4, 0x3e5a, 0x1081, 1, 0xff00);   // configuration
    set(2, p4, 0x3e5a, 0x1081, 1, 0x000c);   // same node, second collection
    set(3, p1, 0x3e5a, 0x0982, 1, 0xff00);   // dongle
    set(4, p0, 0x046d, 0xc077, 0, 0x0001);   // someone's mouse
    set(5, p2, 0x3e5a, 0x0841, -1, 0xff00);  // interface number unknown, usage page tells
    set(6, p2, 0x3e5a, 0x0841, -1, 0x0001);

    const std::vector<HidDeviceIdentity> ids = HidapiBackend::identitiesFrom(list);
    // The conversion keeps every entry, even the mouse and the second collections; choosing among
    // them is left to matchDevices.
    QCOMPARE(int(ids.size()), 7);
    QCOMPARE(QString::fromStdString(ids[1].manufacturer), QString::fromWCharArray(maker));
    QCOMPARE(QString::fromStdString(ids[1].product), QString::fromWCharArray(product));

    const std::vector<MatchedDevice> found = matchDevices(ids, ModelTable::instance());
    // Seven entries shrink to three: entry 0 is the keystroke interface and entry 4 has a foreign
    // vendor, while entries 1 and 2 share one node, as do 5 and 6. The result is sorted by path,
    // so hidraw4 comes last although it stood near the front of the list.
    QCOMPARE(int(found.size()), 3);
    QCOMPARE(found[0].identity.path, std::string("/dev/hidraw1"));
    QCOMPARE(found[0].model->info.model, std::string("QW98"));
    QCOMPARE(found[0].device->kind, 1);
    QCOMPARE(found[1].identity.path, std::string("/dev/hidraw2"));
    QCOMPARE(found[1].model->info.model, std::string("QM84"));
    QCOMPARE(found[2].identity.path, std::string("/dev/hidraw4"));
    // Of the two collections on hidraw4, the one with page 0xff00 is kept, not the 0x000c one.
    QCOMPARE(found[2].identity.usagePage, uint16_t(0xff00));

    hidStuInfo dev;
    hidFirmwareInfoStu fw;
    fillDeviceRecords(found[2], &dev, &fw);
    QCOMPARE(QByteArray(dev.modelName), QByteArray("QK108"));
    QCOMPARE(QByteArray(dev.firmwareText), QByteArray("V1.05"));
    QCOMPARE(QString::fromUtf8(dev.manufacturer), QString::fromWCharArray(maker));
    QCOMPARE(QString::fromUtf8(fw.text[1]), QString::fromWCharArray(product));
    QCOMPARE(QByteArray(fw.text[7]), QByteArray("0001"));
    // hidapi gives a null list when it finds no device, so this must mean no keyboards rather than
    // a failure.
    QVERIFY(HidapiBackend::identitiesFrom(nullptr).empty());
}

void TestHidEnumeration::textsAreCutOnCharacterBoundaries()
{
    // Eight bytes leave room for seven bytes of text and the terminator.
    char field[8];
    // Six letters leave one byte free, but the next character needs two, so it is dropped whole
    // rather than cut into invalid UTF-8.
    copyText(field, sizeof field, "abcdef\xc3\xa9xyz");  // the 'é' would straddle the cut
    QCOMPARE(QByteArray(field), QByteArray("abcdef"));
    // Five letters and the two-byte character make exactly seven.
    copyText(field, sizeof field, "abcde\xc3\xa9xyz");  // here it just fits
    QCOMPARE(QByteArray(field), QByteArray("abcde\xc3\xa9"));
    // The field still holds the longer text from before, so this also checks that the terminator
    // is written right after the new one.
    copyText(field, sizeof field, "abc");
    QCOMPARE(QByteArray(field), QByteArray("abc"));
    copyText(field, sizeof field, "abcdefghij");
    QCOMPARE(QByteArray(field), QByteArray("abcdefg"));
}

// Supplies a main with a QCoreApplication, so the test needs no display. The moc include after it
// is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHidEnumeration)
#include "test_hid_enumeration.moc"
