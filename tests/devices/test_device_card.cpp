// The device card, and the pure parts of the device notifications: the supported-device filter,
// the bootloader test and the parsing of udev's id texts.
#include <QtTest>

#include <QDir>
#include <QImage>
#include <QLabel>

#include <cstring>
#include <vector>

#include "devicelib/sdk_api.h"
#include "platform/deviceChangeMonitor.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"

namespace {

// Builds a device record for the card tests. The path and the device's display name are the same
// for every record, so only the model, the two state numbers and the product line differ between
// cases.
hidStructInfoAll record(const char* model, int online, int dongle, const char* product = "Quorin QK108")
{
    hidStructInfoAll r;
    // Zeroing first gives every member the tests do not set a defined value, and leaves the texts
    // empty until they are filled.
    std::memset(&r, 0, sizeof r);
    // qstrncpy cuts a text that is too long and still ends it with a zero byte, so each array
    // stays a valid C string.
    qstrncpy(r.hidPath, "sim:QK108:1", sizeof r.hidPath);
    qstrncpy(r.hidName, model, sizeof r.hidName);
    qstrncpy(r.productName, product, sizeof r.productName);
    qstrncpy(r.likeName, "QK108 Keyboard", sizeof r.likeName);
    r.isOnline = online;
    r.hidUsbOrDongle = dongle;
    return r;
}

// Finds a label by its object name in the card's widget tree. findChild gives null for an unknown
// name and the callers dereference the result at once, so the names used here must stay the same
// as those set in the card.
QLabel* label(DDeviceListItem& card, const char* name)
{
    return card.findChild<QLabel*>(name);
}

}  // namespace

class TestDeviceCard : public QObject {
    Q_OBJECT

private slots:
    // Being offline outranks the connection kind: both offline rows expect the same suffix and a
    // hidden card. The kind only picks the suffix while online, where 0 is wired and any other
    // number is a dongle.
    void showsConnectionKindAndHidesOffline_data()
    {
        QTest::addColumn<int>("online");
        QTest::addColumn<int>("dongle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("wired online") << 1 << 0 << "QK108 Keyboard(USB)" << false;
        QTest::newRow("dongle online") << 1 << 1 << "QK108 Keyboard(2.4G)" << false;
        QTest::newRow("wired offline") << 0 << 0 << "QK108 Keyboard(OffLine)" << true;
        QTest::newRow("dongle offline") << 0 << 1 << "QK108 Keyboard(OffLine)" << true;
        QTest::newRow("any non-zero kind is a dongle") << 1 << 2 << "QK108 Keyboard(2.4G)" << false;
    }
    void showsConnectionKindAndHidesOffline()
    {
        QFETCH(int, online);
        QFETCH(int, dongle);
        QFETCH(QString, name);
        QFETCH(bool, hidden);
        QWidget list;
        // The card belongs to the list widget, which deletes it when the test function returns,
        // even after a failed check.
        auto* card = new DDeviceListItem(&list);
        list.show();
        card->setHidInfo(record("QK108", online, dongle));
        QCOMPARE(label(*card, "label_DeviceName")->text(), name);
        QCOMPARE(card->isHidden(), hidden);
        QCOMPARE(card->onlineStatus(), online);
        QCOMPARE(card->getHidInfo().isOnline, online);
        QCOMPARE(card->size(), QSize(190, 140));
    }

    // Selection and border are separate states. Going offline changes what is drawn, not what is
    // selected.
    void offlineCardKeepsItsSelectionButLosesTheBorder()
    {
        DDeviceListItem card;
        card.setHidInfo(record("QK108", 1, 0));
        card.setSelected(true);
        auto* frame = card.findChild<QFrame*>("frame_DeviceImageBg");
        // The check looks for the end of the style sheet text: a last colour component of 255
        // while online, and 0 once offline. A change in the spacing or order of that text fails
        // the test even if the card looks the same.
        QVERIFY(frame->styleSheet().contains(", 255); }"));
        card.setOnlineStatus(0);
        QVERIFY(card.isSelected());
        QVERIFY(frame->styleSheet().contains(", 0); }"));
        card.setOnlineStatus(1);
        QVERIFY(!card.isHidden());
    }

    // One card takes both records, so the second call has to undo what the empty product name did
    // in the first.
    void emptyProductNameHidesTheProductLine()
    {
        DDeviceListItem card;
        card.setHidInfo(record("QK108", 1, 0, ""));
        // isHidden reads the label's own state. isVisible would be false here in any case, because
        // the card is never shown.
        QVERIFY(label(card, "label_ProductName")->isHidden());
        QCOMPARE(label(card, "label_DeviceName")->alignment(), Qt::AlignCenter);
        card.setHidInfo(record("QK108", 1, 0, "Quorin QK108"));
        QVERIFY(!label(card, "label_ProductName")->isHidden());
        QCOMPARE(label(card, "label_ProductName")->text(), QString("Quorin QK108"));
    }

    void pictureIsScaledIntoTheCardAndAMissingOneLeavesItEmpty()
    {
        DDeviceListItem card;
        card.setHidInfo(record("NoPictureModel", 1, 0));
        QVERIFY(label(card, "label_DeviceImage")->pixmap(Qt::ReturnByValue).isNull());

        // A picture of 372 x 100 fits the 186 x 136 picture area at half its size.
        const QString path = DDeviceListItem::picturePath("CardTestModel");
        const QDir programDir(QCoreApplication::applicationDirPath());
        // Noted before the folder is made, so that the clean-up only touches folders when this
        // test had to create them.
        const bool madeFolders = !programDir.exists("images/hidImages");
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QImage image(372, 100, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
        card.setHidInfo(record("CardTestModel", 1, 0));
        // The file and folders go before the checks, since a failed check returns from the
        // function and would leave them behind. The card has loaded its picture by then and no
        // longer needs the file.
        QFile::remove(path);
        if (madeFolders) {
            // The inner folder goes first, because rmdir removes only empty folders. For the same
            // reason a folder holding anything else stays.
            programDir.rmdir("images/hidImages");
            programDir.rmdir("images");
        }
        const QPixmap shown = label(card, "label_DeviceImage")->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        // Width allows a factor of 186 / 372 = 0.5 and height 136 / 100 = 1.36. The smaller one
        // wins to keep the proportions, giving 186 x 50.
        QCOMPARE(shown.size(), QSize(186, 50));
    }

    // The record is offline and the first press uses the right button, so neither the state nor
    // the button may suppress the signal.
    void everyPressReportsTheRecord()
    {
        DDeviceListItem card;
        card.setHidInfo(record("QK108", 0, 0));
        QSignalSpy clicked(&card, &DDeviceListItem::sigHidItemMouseClicked);
        QTest::mousePress(&card, Qt::RightButton);
        QTest::mousePress(&card, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(QByteArray(clicked.at(1).at(0).value<hidStructInfoAll>().hidName), QByteArray("QK108"));
    }

    // ---- device notifications ----

    void supportedDeviceFilter_data()
    {
        // A name is made of three parts joined by a bar: the node path, the vendor and product
        // ids, and the model, which may be empty.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");  // empty: no match
        QTest::newRow("simulated keyboard") << "sim:QM84:2|vid_3e5a&pid_0841|QM84"
                                            << "QM84";
        QTest::newRow("hidraw node") << "/dev/hidraw4|vid_3e5a&pid_1081|QK108"
                                     << "QK108";
        QTest::newRow("other letter case") << "/DEV/HIDRAW4|VID_3E5A&PID_1081|qk108"
                                           << "QK108";
        // This row and the next match only one of the two id texts, and one alone must not be
        // enough.
        QTest::newRow("vendor text only") << "/dev/hidraw4|vid_3e5a&pid_9999|"
                                          << "";
        QTest::newRow("model text only") << "/dev/hidraw4|vid_1234&pid_1081|QK108"
                                         << "";
        QTest::newRow("a disk") << "/dev/sdb|vid_0781&pid_5581|"
                                << "";
        QTest::newRow("a bootloader") << "/dev/bus/usb/001/009|vid_0416&pid_3f00|"
                                      << "";
    }
    void supportedDeviceFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, model);
        std::vector<hidSupportInfoStu> list;
        QVERIFY(CQuorinHid_GetSupportInfoList(&list));
        const int index = DMainWidget::matchSupportedDevice(name, &list);
        if (model.isEmpty()) {
            QCOMPARE(index, -1);
        } else {
            QVERIFY(index >= 0);
            // The row is checked by its model text rather than its index, so reordering the
            // support list does not break the test.
            QCOMPARE(QString::fromLatin1(list[index].textB), model);
        }
        // A missing list gives -1 for each row, including those that match with a real list.
        QCOMPARE(DMainWidget::matchSupportedDevice(name, nullptr), -1);
    }

    // An empty text is contained in any string, so a plain search would accept this zeroed record
    // for every device.
    void recordWithoutTextsMatchesNothing()
    {
        std::vector<hidSupportInfoStu> list(1);
        std::memset(&list[0], 0, sizeof list[0]);
        QCOMPARE(DMainWidget::matchSupportedDevice("/dev/hidraw1|vid_3e5a&pid_1081|QK108", &list), -1);
    }

    void bootloaderTest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("first family") << "sim:boot:0416:3f00|vid_0416&pid_3f00|" << true;
        QTest::newRow("first family, capitals") << "/dev/bus/usb/001/007|VID_0416&PID_3F00|" << true;
        QTest::newRow("second family") << "/dev/hidraw9|vid_1fc9&pid_f7df|" << true;
        QTest::newRow("one text only") << "/dev/hidraw9|vid_0416&pid_1234|" << false;
        // Both ids are known, but the vendor is from the second family and the product from the
        // first. The pair has to match within one family.
        QTest::newRow("texts of two families") << "/dev/hidraw9|vid_1fc9&pid_3f00|" << false;
        QTest::newRow("a keyboard") << "sim:QK108:1|vid_3e5a&pid_1081|QK108" << false;
    }
    void bootloaderTest()
    {
        QFETCH(QString, name);
        QFETCH(bool, bootloader);
        QCOMPARE(DMainWidget::isBootloaderInterface(name), bootloader);
    }

    void udevIdTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("hidId");  // HID_ID form, else PRODUCT form
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::newRow("HID_ID") << QByteArray("0003:00003E5A:00001081") << true << true << 0x3e5a << 0x1081;
        QTest::newRow("HID_ID, bluetooth bus")
            << QByteArray("0005:0000046D:0000B33D") << true << true << 0x046d << 0xb33d;
        QTest::newRow("HID_ID, two parts") << QByteArray("0003:00003E5A") << true << false << 0 << 0;
        // 0x13E5A does not fit in 16 bits. It must be refused, because cutting it down would give
        // 0x3E5A, a different and valid-looking vendor.
        QTest::newRow("HID_ID, id too wide")
            << QByteArray("0003:00013E5A:00001081") << true << false << 0 << 0;
        // This form drops leading zeros, so 416 has to be read as 0x0416.
        QTest::newRow("PRODUCT") << QByteArray("416/3f00/100") << false << true << 0x0416 << 0x3f00;
        QTest::newRow("PRODUCT, no release") << QByteArray("3e5a/1081") << false << true << 0x3e5a << 0x1081;
        QTest::newRow("PRODUCT, not hex") << QByteArray("3e5a/zz") << false << false << 0 << 0;
    }
    void udevIdTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, hidId);
        QFETCH(bool, ok);
        QFETCH(int, vendor);
        QFETCH(int, product);
        quint16 v = 0, p = 0;
        const bool parsed = hidId ? DeviceChangeMonitor::parseHidId(text, &v, &p)
                                  : DeviceChangeMonitor::parseUsbProduct(text, &v, &p);
        QCOMPARE(parsed, ok);
        // The ids are compared only after a successful parse. The zeros in the failing rows are
        // placeholders and say nothing about what the parser leaves in its outputs.
        if (parsed) {
            QCOMPARE(int(v), vendor);
            QCOMPARE(int(p), product);
        }
    }
};

// Widgets and pixmaps need a full QApplication, which this macro creates. The guiless variant
// would provide only a QCoreApplication.
QTEST_MAIN(TestDeviceCard)
#include "test_device_card.moc"
