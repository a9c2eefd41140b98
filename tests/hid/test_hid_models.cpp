// The model table, the supported-model records built from it, and the udev rule that must list
// the same USB functions.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cstring>
#include <map>
#include <vector>

#include "devicelib/hotplug.h"
#include "devicelib/models.h"
#include "devicelib/sdk_api.h"
#include "hid/backend.h"
#include "hid/hidapi_backend.h"
#include "hid/model_table.h"

using namespace devicelib;

// Holds the model table, the support records and interface names, and the udev rules file to one
// another, so that a model added or changed in one place fails here until the others agree. Qt
// Test runs each slot on its own and feeds the rows of a _data slot to the slot of the same name.
// Slots that walk whole rows use the shared ModelTable::instance(), while parseErrors() fills a
// local table. The expected model count of 4 and the expected names are written out, so a new
// model means editing them too.
class TestHidModels : public QObject {
    Q_OBJECT
private slots:
    void traits_data();
    void traits();
    void unknownModel();
    void supportRecords();
    void arrivalNamesCarryBothTexts();
    void matchRules_data();
    void matchRules();
    void parseErrors();
    void udevRuleListsEveryConfigurationInterface();
    void versionTexts();
};

void TestHidModels::traits_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("side");
    QTest::addColumn<bool>("magnetic");
    QTest::addColumn<bool>("working");
    QTest::addColumn<bool>("prohibit");
    QTest::addColumn<bool>("batch11");
    QTest::addColumn<int>("sideColours");
    QTest::addColumn<bool>("wireless");
    QTest::newRow("QK108") << "QK108" << 108 << true << false << false << false << false << 33 << false;
    QTest::newRow("QM84") << "QM84" << 84 << true << true << false << false << false << 33 << false;
    QTest::newRow("QW98") << "QW98" << 98 << true << false << false << false << true << 45 << true;
    // QK61 has no side light, yet 33 side colours are expected: the same count that unknownModel()
    // gets for a name that is not in the table.
    QTest::newRow("QK61") << "QK61" << 61 << false << false << true << true << false << 33 << false;
}

void TestHidModels::traits()
{
    QFETCH(QString, model);
    const std::string m = model.toStdString();
    ModelInfo info;
    QVERIFY(findModel(m, &info));
    QCOMPARE(info.supportName, std::string("keyboard"));
    // QTEST compares the value with the named column of the current data row, so these names must
    // match those in traits_data().
    QTEST(info.layoutCode, "layout");
    QTEST(info.sideLight, "side");
    QTEST(isMagneticModel(m), "magnetic");
    QTEST(isWorkingModeModel(m), "working");
    QTEST(isProhibitSleepModel(m), "prohibit");
    QTEST(isLightBatch11Model(m), "batch11");
    QTEST(sideColourCount(m), "sideColours");
    QTEST(info.wireless, "wireless");
    QVERIFY(info.simulated);
    // A light frame (8 key packets + the side packets) fits the model's batch: 10, or 11.
    const int frame = 8 + (sideColourCount(m) + 17) / 18;
    // Adding 17 before dividing by 18 rounds up to whole side packets: 33 colours give 50 / 18 = 2
    // and a frame of 10, 45 give 62 / 18 = 3 and a frame of 11.
    QCOMPARE(frame, isLightBatch11Model(m) ? 11 : 10);

    const ModelRow* row = ModelTable::instance().find(m);
    QVERIFY(row);
    // Must come before front(), which is undefined on an empty vector.
    QVERIFY(!row->devices.empty());
    // The wireless model has its dongle (kind 1) first and the keyboard on its cable (kind 0).
    QCOMPARE(row->devices.front().kind, info.wireless ? 1 : 0);
    QCOMPARE(row->sim.sideModes.empty(), !info.sideLight);
}

void TestHidModels::unknownModel()
{
    ModelInfo info;
    info.model = "untouched";
    // A failed lookup must leave the caller's record as it was; the marker text set above would
    // show a partial write.
    QVERIFY(!findModel("QK109", &info));
    QCOMPARE(info.model, std::string("untouched"));
    QVERIFY(!findModel("qk108"));  // exact names
    QVERIFY(!isMagneticModel("QK109"));
    // The fallback is 33 rather than 0, which still makes two side packets by the sum in traits().
    QCOMPARE(sideColourCount("QK109"), 33);
    QCOMPARE(int(models().size()), 4);
}

void TestHidModels::supportRecords()
{
    std::vector<hidSupportInfoStu> list;
    QVERIFY(CQuorinHid_GetSupportInfoList(&list));
    QCOMPARE(int(list.size()), 4);
    QCOMPARE(QByteArray(list[0].textB), QByteArray("QK108"));  // table order

    std::map<std::string, hidSupportInfoStu> map;
    QVERIFY(CQuorinHid_GetHidInfoStuMapList(&map));
    std::vector<std::string> order;
    for (const auto& e : map) order.push_back(e.first);
    // The map sorts by key, and '1' is below '6', so QK108 comes before QK61 although its number
    // is larger.
    QCOMPARE(order, (std::vector<std::string>{"QK108", "QK61", "QM84", "QW98"}));  // byte order

    const hidSupportInfoStu& r = map.at("QM84");
    QCOMPARE(QByteArray(r.name), QByteArray("keyboard"));
    QCOMPARE(QByteArray(r.textA), QByteArray("vid_3e5a"));
    QCOMPARE(QByteArray(r.textB), QByteArray("QM84"));
    QCOMPARE(r.supportValue, 84);
    QCOMPARE(QByteArray(r.product), QByteArray("QM84"));
    QCOMPARE(QByteArray(r.displayName), QByteArray("Magnetic"));
    // The callers read the two texts at these offsets.
    const char* raw = reinterpret_cast<const char*>(&r);
    // A field added or resized ahead of textA moves both texts and breaks this. The gap from 128
    // to 144 leaves 16 bytes for text A with its terminator.
    QCOMPARE(QByteArray(raw + 128), QByteArray("vid_3e5a"));
    QCOMPARE(QByteArray(raw + 144), QByteArray("QM84"));
}

// The main window matches an arrival when the interface name holds a record's text A and text B,
// case-insensitively; every device row of a model must produce such a name.
void TestHidModels::arrivalNamesCarryBothTexts()
{
    std::vector<hidSupportInfoStu> list;
    CQuorinHid_GetSupportInfoList(&list);
    // Collects every record that matches instead of stopping at the first, so comparing with a
    // one-element list also proves that no second model claims the same name.
    auto matches = [&](const QString& name) {
        QStringList hits;
        for (const hidSupportInfoStu& r : list)
            if (name.contains(QLatin1String(r.textA), Qt::CaseInsensitive) &&
                name.contains(QLatin1String(r.textB), Qt::CaseInsensitive))
                hits << QLatin1String(r.textB);
        return hits;
    };
    for (const ModelRow& row : ModelTable::instance().rows())
        for (const DeviceRow& d : row.devices) {
            const QString name =
                QString::fromStdString(hidrawInterfaceName("/dev/hidraw7", row.info.vendorId, d.productId));
            QCOMPARE(matches(name), QStringList{QString::fromStdString(row.info.model)});
            QCOMPARE(matches(name.toUpper()), QStringList{QString::fromStdString(row.info.model)});
        }
    const QString sim = QString::fromStdString(composeInterfaceName("sim:QK61:1", 0x3e5a, 0x0611, "QK61"));
    // The parts are path, ids and model, split by '|', with the ids as four lower-case hex digits:
    // 0x0611 becomes pid_0611.
    QCOMPARE(sim, QString("sim:QK61:1|vid_3e5a&pid_0611|QK61"));
    // Ids in no row: no model text, so no record matches; a bootloader stays recognisable.
    const QString boot = QString::fromStdString(hidrawInterfaceName("/dev/hidraw9", 0x0416, 0x3f00));
    QVERIFY(matches(boot).isEmpty());
    QVERIFY(boot.contains("0416") && boot.contains("3F00", Qt::CaseInsensitive));
}

// An empty model text stands for "no match expected"; the kind of -1 in those rows is a filler
// that matchRules() does not compare.
void TestHidModels::matchRules_data()
{
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("iface");
    QTest::addColumn<int>("usagePage");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("kind");
    QTest::newRow("configuration interface") << 0x3e5a << 0x1081 << 1 << 0x0001 << "QK108" << 0;
    // Together with the row above this shows that either criterion is enough: interface 1 matches
    // with usage page 0x0001, and page 0xff00 matches when the interface number is unknown (-1).
    // The keystroke row fails both.
    QTest::newRow("usage page, no interface number") << 0x3e5a << 0x1081 << -1 << 0xff00 << "QK108" << 0;
    QTest::newRow("keystroke interface") << 0x3e5a << 0x1081 << 0 << 0x0001 << "" << -1;
    QTest::newRow("dongle") << 0x3e5a << 0x0982 << 1 << 0xff00 << "QW98" << 1;
    QTest::newRow("cable") << 0x3e5a << 0x0981 << 1 << 0xff00 << "QW98" << 0;
    QTest::newRow("other vendor") << 0x3e5b << 0x1081 << 1 << 0xff00 << "" << -1;
    QTest::newRow("other product") << 0x3e5a << 0x1082 << 1 << 0xff00 << "" << -1;
}

void TestHidModels::matchRules()
{
    QFETCH(int, vid);
    QFETCH(int, pid);
    QFETCH(int, iface);
    QFETCH(int, usagePage);
    QFETCH(QString, model);
    QFETCH(int, kind);
    const ModelRow* m = nullptr;
    const DeviceRow* d = nullptr;
    const bool found =
        ModelTable::instance().match(uint16_t(vid), uint16_t(pid), iface, uint16_t(usagePage), &m, &d);
    QCOMPARE(found, !model.isEmpty());
    // The pointers are still null when nothing was found, so they may be followed only inside this
    // branch.
    if (found) {
        QCOMPARE(QString::fromStdString(m->info.model), model);
        QCOMPARE(d->kind, kind);
    }
}

void TestHidModels::parseErrors()
{
    ModelTable t;
    std::string error;
    QVERIFY(!ModelTable::parse("{ not json", &t, &error));
    QVERIFY(!error.empty());
    QVERIFY(!ModelTable::parse("{\"rows\": []}", &t, &error));
    // The models array is present here, but an entry without a model name makes the whole parse
    // fail.
    QVERIFY(!ModelTable::parse("{\"models\": [{\"layoutCode\": 1}]}", &t, &error));  // no name

    // Numbers as texts or numbers; a row without interface and usage page takes any function.
    QVERIFY(ModelTable::parse(R"({"models": [{"model": "X1", "vendorId": "0x1234", "layoutCode": "87",
        "devices": [{"productId": 4660}], "writeMode": "prefixZero", "readMode": "shift"}]})",
                              &t, &error));
    QCOMPARE(int(t.rows().size()), 1);
    const ModelRow& r = t.rows().front();
    QCOMPARE(r.info.vendorId, uint16_t(0x1234));
    QCOMPARE(r.info.layoutCode, 87);
    QCOMPARE(r.info.sideColours, 33);
    QCOMPARE(r.info.supportName, std::string("keyboard"));
    QVERIFY(r.writeMode == WriteMode::PrefixZero);
    QVERIFY(r.readMode == ReadMode::Shift);
    // The product id 4660 is 0x1234 in decimal, hence the same number twice. Interface 3 and page
    // 0x0c are arbitrary, and both output pointers may be null.
    QVERIFY(t.match(0x1234, 0x1234, 3, 0x0c, nullptr, nullptr));

    // Numbers beyond an int are not read (converting them overflowed): the field keeps its default.
    QVERIFY(ModelTable::parse(R"({"models": [{"model": "X2", "layoutCode": 1e300, "sideColours": -9e18,
        "hidDeviceType": "0x7fffffffffffffff", "reportId": "99999999999", "sim": {"speedMax": 2147483648,
        "keyboardModes": [1, 1e40, 3]}}]})",
                              &t, &error));
    // The same table is parsed into a second time, so front() being the X2 row also shows that a
    // parse replaces the earlier rows rather than adding to them.
    const ModelRow& huge = t.rows().front();
    QCOMPARE(huge.info.layoutCode, 0);
    QCOMPARE(huge.info.sideColours, 33);
    QCOMPARE(huge.info.hidDeviceType, 2);
    QCOMPARE(huge.reportId, uint8_t(1));
    // 2147483648 is one more than the largest 32-bit int, the smallest value that has to be turned
    // down.
    QCOMPARE(huge.sim.speedMax, 4);
    // Inside an array only the element that does not fit is dropped; its neighbours stay in order.
    QCOMPARE(huge.sim.keyboardModes, (std::vector<int>{1, 3}));
}

void TestHidModels::udevRuleListsEveryConfigurationInterface()
{
    // With QUORIN_SOURCE_DIR unset the path starts at /devicelib, and the check below fails
    // showing that name.
    QFile f(qEnvironmentVariable("QUORIN_SOURCE_DIR") + "/devicelib/udev/60-quorin.rules");
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QString rules = QString::fromUtf8(f.readAll());
    QVERIFY(!rules.contains("MODE"));
    QVERIFY(!rules.contains("0666"));

    QSet<QString> listed;
    // MultilineOption lets ^ and $ match at each line of the file. The hex classes take lower case
    // only, which is also what asprintf writes for the table side.
    const QRegularExpression line(
        R"re(^ENV\{QUORIN_USB_INTERFACE\}=="([0-9a-f]{2})", ATTRS\{idVendor\}=="([0-9a-f]{4})", ATTRS\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess"$)re",
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(rules); it.hasNext();) {
        const auto m = it.next();
        // The rule names the interface first, so the captures are reordered to
        // vendor:product:interface, for example 3e5a:1081:01.
        listed << m.captured(2) + ":" + m.captured(3) + ":" + m.captured(1);
    }
    // Every uaccess line is one of the checked form.
    QCOMPARE(rules.count("TAG+=\"uaccess\""), listed.size());

    QSet<QString> table;
    for (const ModelRow& row : ModelTable::instance().rows())
        for (const DeviceRow& d : row.devices) {
            QVERIFY2(d.interfaceNumber >= 0, "the rule needs the configuration interface's number");
            table << QString::asprintf("%04x:%04x:%02x", row.info.vendorId, d.productId, d.interfaceNumber);
        }
    // Comparing whole sets catches both a device without a rule and a rule without a device.
    QCOMPARE(listed, table);
}

void TestHidModels::versionTexts()
{
    // The version is read by hex digits, high byte before the point: 0x0210 is V2.10, not 2.16. In
    // the other direction a text without the leading V gives 0.
    QCOMPARE(versionText(0x0102), std::string("V1.02"));
    QCOMPARE(versionText(0x0210), std::string("V2.10"));
    QCOMPARE(releaseFromText("V2.01"), uint16_t(0x0201));
    QCOMPARE(releaseFromText("1.0"), uint16_t(0));
}

QTEST_GUILESS_MAIN(TestHidModels)
#include "test_hid_models.moc"
