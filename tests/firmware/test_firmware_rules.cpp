// The firmware update's rules without devices: version order, the bootloader image's info text,
// the updater's error texts, the bootloader id rule, the progress filter of the update window, our
// image container and the route table against the model table.
#include <QtTest>

#include <cstring>

#include "devicelib/models.h"
#include "devicelib/ufw_format.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/firmwareRules.h"
#include "ui/mainwidget/DMainWidget.h"

using firmwareRules::Route;

namespace {

// Builds a device record as the update rules see it. There is no parameter for identity 2, because
// the rules do not compare it. The texts are copied with strcpy, so each has to fit its field
// together with its NUL.
hidStructInfoAll record(const char* model, const char* version, const char* id0, const char* id1,
                        const char* id3)
{
    hidStructInfoAll r;
    // Fields that are not filled below stay zero, so a comparison never reads leftover stack
    // bytes.
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.hidName, model);
    std::strcpy(r.firmwareVidPid, version);
    std::strcpy(r.firmwareInfo0, id0);
    std::strcpy(r.firmwareInfo1, id1);
    std::strcpy(r.firmwareInfo3, id3);
    return r;
}

// Makes a raw bootloader image with the info text at offset 0x10840. The filler is a non-zero
// byte, so a reader that runs past the text finds no NUL by luck. An image that ends at or before
// the offset gets no info text at all.
QByteArray binImage(const QByteArray& info, int size = 524288)
{
    QByteArray image(size, '\x5a');
    if (size > 0x10840) {
        const int room = std::min(64, size - 0x10840);
        // Zeroing up to 64 bytes ends a short text with a NUL. An info text of 64 bytes or more
        // overwrites all of these zeros and is followed directly by filler.
        image.replace(0x10840, room, QByteArray(room, '\0'));
        // The replaced length and the inserted length are both cut to what is left of the image,
        // so its size never changes. With size 0x10840 + 5 only the first five bytes of the info
        // text are written.
        image.replace(0x10840, std::min(info.size(), size - 0x10840), info.left(size - 0x10840));
    }
    return image;
}

}  // namespace

// Qt Test runs a slot once for each row that its _data partner adds. QFETCH finds a column by name
// and type, so a column and the variable fetching it must be changed together.
class TestFirmwareRules : public QObject {
    Q_OBJECT

private slots:
    void versionOrder_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<bool>("newer");
        QTest::newRow("newer") << QByteArray("V2.10") << QByteArray("V2.01") << true;
        QTest::newRow("equal") << QByteArray("V1.02") << QByteArray("V1.02") << false;
        QTest::newRow("older") << QByteArray("V1.01") << QByteArray("V1.02") << false;
        // The sixth characters decide: '1' sorts before '9', so V1.0.10 does not count as newer
        // than V1.0.9.
        QTest::newRow("byte-wise, not numeric") << QByteArray("V1.0.10") << QByteArray("V1.0.9") << false;
        // With case ignored, a sorts before b. A plain byte comparison would put 'a' (0x61) after
        // 'B' (0x42) and call the image newer.
        QTest::newRow("case ignored") << QByteArray("V1.0.1a") << QByteArray("V1.0.1B") << false;
        QTest::newRow("case ignored, equal") << QByteArray("v1.1") << QByteArray("V1.1") << false;
        QTest::newRow("longer sorts after its prefix") << QByteArray("V1.1") << QByteArray("V1.") << true;
        // The fourth character decides, '1' against '0'; the shorter length of the image's version
        // plays no part.
        QTest::newRow("4-character image above the BCD text")
            << QByteArray("V1.1") << QByteArray("V1.05") << true;
    }
    void versionOrder()
    {
        QFETCH(QByteArray, image);
        QFETCH(QByteArray, device);
        QFETCH(bool, newer);
        QCOMPARE(firmwareRules::isNewerVersion(image, device), newer);
    }

    void binInfoText_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArrayList>("fields");
        QTest::newRow("six fields") << binImage("QW98-,QW98,x,,QW98,V2.10")
                                    << QByteArrayList{"QW98-", "QW98", "x", "", "QW98", "V2.10"};
        // Only commas separate fields, so colons, blanks and semicolons stay inside field 2.
        QTest::newRow("field 2 holds anything")
            << binImage("a,b,anything: 1 2 3 ;,d,M,V9")
            << QByteArrayList{"a", "b", "anything: 1 2 3 ;", "d", "M", "V9"};
        // The result is padded to six entries, which lets callers index a field without checking
        // the count first.
        QTest::newRow("missing fields are empty")
            << binImage("a,b") << QByteArrayList{"a", "b", "", "", "", ""};
        // No NUL within 50 bytes: the text ends after the 50th.
        const QByteArray longInfo = "a,b,c,d,M," + QByteArray(60, '7');
        // The letters and commas before the sevens take 10 bytes, which leaves 40 of the 60 sevens
        // within the 50. The whole text is 70 bytes, so it also covers the zeros that binImage
        // wrote.
        QTest::newRow("no NUL within 50 bytes")
            << binImage(longInfo) << QByteArrayList{"a", "b", "c", "d", "M", QByteArray(40, '7')};
        QTest::newRow("shorter than the info offset")
            << binImage("", 0x10000) << QByteArrayList{"", "", "", "", "", ""};
        // Only "a,b,c" fits in the five bytes left. The end of the image ends the text, and fields
        // 3 to 5 come back empty.
        QTest::newRow("cut inside the info text")
            << binImage("a,b,c,d,M,V2", 0x10840 + 5) << QByteArrayList{"a", "b", "c", "", "", ""};
    }
    void binInfoText()
    {
        QFETCH(QByteArray, image);
        QFETCH(QByteArrayList, fields);
        QCOMPARE(firmwareRules::binInfoFields(image), fields);
    }

    void binImageAgainstTheDevice_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<bool>("fits");
        // Fields 0, 1 and 3 are compared with the device's identities, field 4 with its model and
        // field 5 with its version. Field 2 may hold anything.
        QTest::newRow("fits") << QByteArray("QW98-,QW98,any,,QW98,V2.10") << true;
        QTest::newRow("identity case ignored") << QByteArray("qw98-,qw98,any,,qw98,V2.10") << true;
        QTest::newRow("identity 0 differs") << QByteArray("QW99-,QW98,any,,QW98,V2.10") << false;
        QTest::newRow("identity 1 differs") << QByteArray("QW98-,QW99,any,,QW98,V2.10") << false;
        // The device's identity 3 is empty, and empty has to match empty: it does not stand for
        // any value.
        QTest::newRow("identity 3 differs") << QByteArray("QW98-,QW98,any,x,QW98,V2.10") << false;
        QTest::newRow("other model") << QByteArray("QW98-,QW98,any,,QK108,V2.10") << false;
        // An equal version is refused too; the image has to be strictly newer than the device's
        // V2.01.
        QTest::newRow("same version") << QByteArray("QW98-,QW98,any,,QW98,V2.01") << false;
    }
    void binImageAgainstTheDevice()
    {
        QFETCH(QByteArray, info);
        QFETCH(bool, fits);
        const hidStructInfoAll device = record("QW98", "V2.01", "QW98-", "QW98", "");
        QByteArray version;
        QCOMPARE(firmwareRules::binImageFits(firmwareRules::binInfoFields(binImage(info)), device, &version),
                 fits);
        // The version output is checked for a fitting image only; its content after a refusal is
        // not fixed here.
        if (fits) QCOMPARE(version, QByteArray("V2.10"));
    }

    void updaterErrorTexts_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("update");
        QTest::newRow("-3") << -3 << "Error -3"
                            << "Error -3";
        QTest::newRow("-5") << -5 << "Error -5"
                            << "Error -5";
        QTest::newRow("-6") << -6 << "Error -6"
                            << "Error -6";
        QTest::newRow("-9") << -9 << "Error -9"
                            << "Error -9";
        // Among these rows, this is the one where the two texts differ: -10 has its own text for
        // an update but falls back to "Error -1" for a query.
        QTest::newRow("-10") << -10 << "Error -1"
                             << "Error -10";
        QTest::newRow("-18") << -18 << "Error -18"
                             << "Error -18";
        QTest::newRow("-20") << -20 << "Error -20"
                             << "Error -20";
        QTest::newRow("-26") << -26 << "Error -26"
                             << "Error -26";
        // A code between known ones gets the general text, so the rule cannot be a plain range
        // check from -3 to -26.
        QTest::newRow("-19 is other") << -19 << "Error -1"
                                      << "Error -1";
        QTest::newRow("-27 is other") << -27 << "Error -1"
                                      << "Error -1";
        QTest::newRow("positive") << 7 << "Error -1"
                                  << "Error -1";
    }
    void updaterErrorTexts()
    {
        QFETCH(int, result);
        QFETCH(QString, query);
        QFETCH(QString, update);
        // The second argument picks the wording: true for the query of a device, false for the
        // update itself.
        QCOMPARE(firmwareRules::updaterErrorText(result, true), query);
        QCOMPARE(firmwareRules::updaterErrorText(result, false), update);
    }

    void bootloaderIdRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("first pair") << "sim:boot:0416:3f00|vid_0416&pid_3f00|" << true;
        QTest::newRow("upper case") << "\\\\?\\HID#VID_0416&PID_3F00#7&1" << true;
        QTest::newRow("second pair, lower case") << "/dev/hidraw3|vid_1fc9&pid_f7df|" << true;
        QTest::newRow("0416 alone") << "|vid_0416&pid_5020|" << false;
        // Vendor and product must come from the same pair. Testing the two ids separately would
        // wrongly accept this name.
        QTest::newRow("mixed pairs") << "|vid_0416&pid_f7df|" << false;
        QTest::newRow("keyboard") << "sim:QK108:1|vid_3e5a&pid_1081|QK108" << false;
    }
    void bootloaderIdRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, bootloader);
        QCOMPARE(DMainWidget::isBootloaderInterface(name), bootloader);
    }

    // The window's filter: (total, done) in, rising percents out.
    void progressFilter()
    {
        DUpdateFirmwareDia window;
        QSignalSpy shown(&window, &DUpdateFirmwareDia::sigUpgradeProgress);
        // Returns the percent that this one call made the window signal, or -2, which is no
        // percent, if it signalled nothing. The spy is cleared each time but the window keeps the
        // last percent shown, so the order of the calls below matters.
        auto report = [&](int total, int done) {
            shown.clear();
            window.setUpgradeProgress(total, done);
            return shown.isEmpty() ? -2 : shown.first().first().toInt();
        };
        QCOMPARE(report(100, 0), 0);    // the first report of 0 shows
        // The single-precision value nearest to 0.53 lies slightly below it, so times 100 and cut
        // to a whole number it gives 52. Computing in double precision or rounding would change
        // the expected values here and in the next check.
        QCOMPARE(report(100, 53), 52);  // single precision
        QCOMPARE(report(100, 59), 58);
        QCOMPARE(report(100, 58), -2);  // lower or equal: unchanged
        QCOMPARE(report(0, 10), -2);    // total 0 shows nothing
        QCOMPARE(report(-1, 10), -2);
        QCOMPARE(report(524288, 524288), 100);
        QCOMPARE(report(100, 150), -2);  // nothing above 100 once 100 was shown
        QCOMPARE(report(100, 0), -2);    // a library starting over changes nothing
    }

    void containerChecks()
    {
        std::vector<uint8_t> payload(4096);
        // The cast keeps the low byte, so index 37 gives 259 - 256 = 3. All 256 byte values occur
        // before the pattern repeats, which makes shifted or swapped bytes show up in the
        // comparison.
        for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 7);
        const std::vector<uint8_t> good = ufw::build("QK108", "V1.1", 0, payload);
        ufw::Image image;
        QCOMPARE(int(ufw::parse(good.data(), good.size(), &image)), int(ufw::Error::None));
        QCOMPARE(QByteArray::fromStdString(image.model), QByteArray("QK108"));
        QCOMPARE(QByteArray::fromStdString(image.version), QByteArray("V1.1"));
        QVERIFY(image.payload == payload);

        struct Case {
            const char* name;
            std::function<void(std::vector<uint8_t>&)> damage;
            ufw::Error error;
        };
        // Each entry makes one kind of damage and names the exact error expected for it. The
        // payload length must match exactly: one byte less and one byte more are both length
        // errors.
        const Case cases[] = {
            {"magic", [](auto& b) { b[0] = 'X'; }, ufw::Error::Magic},
            {"header CRC", [](auto& b) { b[23] ^= 1; }, ufw::Error::HeaderCrc},
            {"payload CRC", [](auto& b) { b[100] ^= 1; }, ufw::Error::PayloadCrc},
            {"cut short", [](auto& b) { b.resize(b.size() - 1); }, ufw::Error::Length},
            {"trailing bytes", [](auto& b) { b.push_back(0); }, ufw::Error::Length},
            {"header only", [](auto& b) { b.resize(20); }, ufw::Error::TooShort},
        };
        for (const Case& c : cases) {
            // Damage is done to a fresh copy, so one case cannot hide or cause the error of the
            // next.
            std::vector<uint8_t> bytes = good;
            c.damage(bytes);
            QVERIFY2(ufw::parse(bytes.data(), bytes.size(), nullptr) == c.error, c.name);
        }
        // Oversize: a payload over 512 KiB is refused even with a correct header and CRC.
        const std::vector<uint8_t> big =
            ufw::build("QK108", "V1.1", 0, std::vector<uint8_t>(512 * 1024 + 1, 1));
        // The payload is 524289 bytes, one past the limit.
        QVERIFY(ufw::parse(big.data(), big.size(), nullptr) == ufw::Error::Length);
        const std::vector<uint8_t> noModel = ufw::build("", "V1.1", 0, payload);
        QVERIFY(ufw::parse(noModel.data(), noModel.size(), nullptr) == ufw::Error::Model);
    }

    // The compiled-in images and the route table agree with the model table.
    void routesAndImagesMatchTheModels()
    {
        const QMap<QString, Route> routes = firmwareRules::loadRouteTable();
        // The loop below goes through the models only and would not notice a surplus route; this
        // count does. It has to be raised when a model is added.
        QCOMPARE(routes.size(), 4);
        for (const devicelib::ModelInfo& m : devicelib::models()) {
            const QString model = QString::fromStdString(m.model);
            QVERIFY2(routes.contains(model), qPrintable(model));
            // Any update mode other than "drive" is expected to use the bootloader route.
            const Route expected = m.updateMode == "drive" ? Route::Drive : Route::Bootloader;
            QVERIFY2(routes.value(model) == expected, qPrintable(model));
            // A wireless model needs two images, kind 0 for the wired keyboard and kind 1 for its
            // dongle; other models need only kind 0.
            for (int kind : m.wireless ? QList<int>{0, 1} : QList<int>{0}) {
                QFile image(firmwareRules::kImageResourceDir +
                            firmwareRules::imageFileName(model, kind, expected));
                QVERIFY2(image.open(QIODevice::ReadOnly), qPrintable(image.fileName()));
                const QByteArray bytes = image.readAll();
                QVERIFY(bytes.size() <= 524288 + int(ufw::kHeaderBytes));
                if (expected == Route::Drive) {
                    ufw::Image parsed;
                    QVERIFY(ufw::parse(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size(),
                                       &parsed) == ufw::Error::None);
                    QCOMPARE(QString::fromStdString(parsed.model), model);
                    QVERIFY(bytes.size() - int(ufw::kHeaderBytes) <= 512 * 1024);
                } else {
                    // A bootloader image is raw, without our container's header, and must fill the
                    // 512 KiB exactly.
                    QCOMPARE(bytes.size(), 524288);
                    // The model is read from the image itself, so an image stored under another
                    // model's file name fails here.
                    QCOMPARE(firmwareRules::binInfoFields(bytes).at(4), model.toLatin1());
                }
            }
        }
    }
};

QTEST_MAIN(TestFirmwareRules)
#include "test_firmware_rules.moc"
