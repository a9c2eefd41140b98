// The keyboard link: the opening exchange end to end against the simulated keyboard, and its
// reply handling by direct injection into onHidDataArrived.
#include <QtTest>

#include <QTemporaryDir>

#include <cstring>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "device/sleepTimes.h"
#include "devicelib/sdk_api.h"
#include "simFixture.h"
#include "tests/store/failingWrites.h"

namespace {

// Tests DDeviceKeyboardLink along two paths. For the opening exchange and for forwarding, the link
// opens a simulated keyboard, its transport thread does the traffic, and the tests wait before
// reading what the keyboard received. For most reply handling an UnopenedLink has no running
// transport, and reports are handed straight to onHidDataArrived, so the outcome can be checked on
// the next line. The forwarding tests join the two: the link is open, the key reports are
// injected. The simulator and DDataManager are shared by the tests, so init() resets the one and
// clears the other's profile path before each.
hidStructInfoAll recordFor(const std::string& path, const char* model, int kind = 0)
{
    hidStructInfoAll r{};
    // qstrncpy cuts text that is too long for the field and still ends it with a zero.
    qstrncpy(r.hidPath, path.c_str(), sizeof r.hidPath);
    qstrncpy(r.hidName, model, sizeof r.hidName);
    qstrncpy(r.supportName, "keyboard", sizeof r.supportName);
    r.hidUsbOrDongle = kind;
    // A record of kind 0 starts online; with another kind the keyboard starts offline.
    r.isOnline = kind == 0;
    return r;
}

// Hands the link a report as the transport would: a new copy that the link frees.
void inject(DDeviceKeyboardLink& link, std::initializer_list<std::pair<int, int>> bytes, int code)
{
    // The trailing () zeroes the buffer, so a byte the caller does not name reaches the link as 0.
    // Positions count from the start of the report, with the reply code in byte 1.
    auto* copy = new unsigned char[kHidReportSize]();
    copy[1] = static_cast<unsigned char>(code);
    for (const auto& b : bytes) copy[b.first] = static_cast<unsigned char>(b.second);
    link.onHidDataArrived(copy, kHidReportSize, 1);
}

// For a report prepared as a whole: it must hold kHidReportSize bytes and already have its code in
// byte 1. The copy goes to the link, so the caller keeps its own buffer.
void injectRaw(DDeviceKeyboardLink& link, const unsigned char* report)
{
    auto* copy = new unsigned char[kHidReportSize];
    memcpy(copy, report, kHidReportSize);
    link.onHidDataArrived(copy, kHidReportSize, 1);
}

// Byte 5 is set to 1 because the link ignores a status report where it is 0. Bytes 9 and 10 are
// fixed at 1 and 77, the first two values the charging signal is expected to carry.
void injectStatus(DDeviceKeyboardLink& link, int forwarding, int mode, int link24g, int download = 0,
                  int working = 0)
{
    inject(
        link,
        {{5, 1}, {6, forwarding}, {9, 1}, {10, 77}, {11, mode}, {12, link24g}, {13, download}, {14, working}},
        HID_REPLY_STATUS);
}

// A link whose open failed: it has its record and model but no transport thread or builder,
// which is all the reply handling below needs.
struct UnopenedLink {
    explicit UnopenedLink(const char* model)
    {
        path = quorinsim::plug(model);
        // The fault is set after the keyboard is plugged in, since it belongs to a path, and
        // before openHidDevice, which is the call that has to fail.
        quorinsim::Faults f;
        f.openFails = true;
        quorinsim::setFaults(path, f);
        // An expected message that does not come fails the test in QtTest, so these two lines also
        // prove that the open really failed.
        QTest::ignoreMessage(QtDebugMsg, "Unable to open device\n");
        QTest::ignoreMessage(QtDebugMsg, "Open the device-failed");
        link.openHidDevice(1, recordFor(path, model));
    }
    std::string path;
    DDeviceKeyboardLink link;
};

// Makes a store with the single profile "1", the one the tests select with index 1. The path is
// returned as bytes because the store functions take a char pointer; the caller must keep the
// array alive while it uses constData(). A store that cannot be created gives just a warning here.
QByteArray makeProfileStore(const QString& file)
{
    const QByteArray path = file.toLocal8Bit();
    if (!CQuorinXML_CreateXMLFile(path.constData())) qWarning() << "store file not created" << file;
    CQuorinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile 1", 0);
    return path;
}

// Runs the event loop for up to 3 seconds, because the replies that move the opening exchange
// along are handled there. Both sides must agree: the keyboard has received the key-matrix command
// and the link has taken in the light support and the matrix. Gives false when the time runs out.
bool openedAndReady(DDeviceKeyboardLink& link, const std::string& path)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (link.isLightSupportReady() && simfx::countCode(path, HID_CMD_KEY_MATRIX) > 0 &&
            !link.getKeyMatrixList().isEmpty())
            return true;
    }
    return false;
}

// The codes the keyboard received once the link has handled every reply now on its way and
// written what they made it send: a marked 0x0B report, due after those replies, comes back
// through the link, then a sentinel command queued behind everything is received. Replies may be
// up to pendingMs late.
QList<int> codesWhenSettled(DDeviceKeyboardLink& link, const std::string& path, int pendingMs = 0)
{
    // Use this once for a path between simulator resets: the wait for the sentinel looks for any
    // light-sync command received so far, and the list is cut at the first one.
    QSignalSpy marker(&link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd);
    const uint8_t report[64] = {0, HID_REPLY_NUMBER, 0xA5};
    // One millisecond more than the latest pending reply puts the marker behind it. The negative
    // one-element lists returned on failure can match no expected list, and their number tells
    // which step failed.
    if (!quorinsim::injectReport(path, report, pendingMs + 1)) return {-1};
    if (!QTest::qWaitFor([&] { return !marker.isEmpty(); })) return {-2};
    hidReportBuff sentinel(HID_CMD_LIGHT_SYNC);
    sentinel[5] = 1;  // one data byte: light sync off
    link.hidInterface()->enqueueCmdReport(sentinel.data());
    if (!QTest::qWaitFor([&] { return simfx::countCode(path, HID_CMD_LIGHT_SYNC) > 0; })) return {-3};
    const QList<int> codes = simfx::sentCodes(path);
    // Cuts the list before the sentinel, so the caller compares just the link's own commands:
    // 0x14, 0x06 and then light sync gives 0x14, 0x06.
    return codes.mid(0, codes.indexOf(HID_CMD_LIGHT_SYNC));
}

// Gives an empty array when no such command has arrived, and byteAt() must not be used on that, so
// callers first make sure that the command was received.
QByteArray lastSent(const std::string& path, int code)
{
    QByteArray last;
    for (const QByteArray& r : simfx::sent(path)) {
        if (simfx::byteAt(r, 1) == code) last = r;
    }
    return last;
}

}  // namespace

class TestKeyboardLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    // Handles the events a test leaves in the queue before init() resets the simulator for the
    // next one.
    void cleanup() { QCoreApplication::processEvents(); }

    void openSequence_data();
    void openSequence();
    void serialNumberReinquiry_data();
    void serialNumberReinquiry();
    void openFailure();
    void statusReports();
    void workingModeOnlyOnChange();
    void lightRecords();
    void lightRecordNotKept();
    void sleepTimesAndDataManager();
    void sleepRequestAnswers_data();
    void sleepRequestAnswers();
    void keyMatrixRebuilt();
    void textReply();
    void forwardingFilter_data();
    void forwardingFilter();
    void forwardingFollowsKeyChanges();
    void fullKeyReportEchoed();

private:
    // The stores go here under a different file name per test or row, so that no test meets the
    // records of another. The directory is removed together with the test object.
    QTemporaryDir m_dir;
};

void TestKeyboardLink::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DDataManager::instance();
}

void TestKeyboardLink::init()
{
    quorinsim::reset(false);
    // The data manager outlives each test. With no profile path set, a keyboard selected by an
    // earlier test no longer counts as the selected one.
    DDataManager::instance()->setProfileXmlPath(QByteArray());
}

void TestKeyboardLink::openSequence_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("echoSerialWrite");
    QTest::addColumn<QList<int>>("codes");

    const QList<int> plain{0x14, 0x06, 0x07, 0x09, 0x01, 0x0D};
    // A magnetic keyboard gets three more inquiries, all 0x29, between 0x09 and 0x01; they are
    // told apart by the sub-command in byte 6.
    const QList<int> magnetic{0x14, 0x06, 0x07, 0x09, 0x29, 0x29, 0x29, 0x01, 0x0D};
    // A serial that is not accepted puts the write command 0x15 right after the inquiry 0x14; the
    // rest of the chain is unchanged.
    const QList<int> rewritten{0x14, 0x15, 0x06, 0x07, 0x09, 0x01, 0x0D};
    QTest::newRow("plain, valid serial") << "QK108" << QString() << false << plain;
    QTest::newRow("magnetic, valid serial") << "QM84" << QString() << false << magnetic;
    // This serial has 31 characters, one short of the 32 that the link wants.
    QTest::newRow("short serial is rewritten") << "QK108"
                                               << "1234567890123456789012345678901" << false << rewritten;
    QTest::newRow("empty serial is rewritten") << "QK61"
                                               << "" << false << rewritten;
    // The keyboard sends the serial write back. If the link took that echo for a fresh reply,
    // further commands would follow and the list would no longer match.
    QTest::newRow("echoed serial write is not answered") << "QK108"
                                                         << "short" << true << rewritten;
}

void TestKeyboardLink::openSequence()
{
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(bool, echoSerialWrite);
    QFETCH(QList<int>, codes);

    const std::string path = quorinsim::plug(model.toStdString());
    // isNull() and not isEmpty(): a row without a serial keeps the simulator's own, while an empty
    // serial is a case to be tested.
    if (!serial.isNull()) quorinsim::setSerial(path, serial.toStdString());
    quorinsim::Faults faults;
    faults.echoSerialWrite = echoSerialWrite;
    quorinsim::setFaults(path, faults);
    // Read before the link opens, because the link may write a new serial to the keyboard.
    const std::string simSerial = quorinsim::serial(path);

    // Created with new so that the test can choose the moment of destruction, at the end and with
    // the transport still running.
    auto* link = new DDeviceKeyboardLink;
    link->openHidDevice(1, recordFor(path, model.toLatin1().constData()));
    QVERIFY(link->hidInterface() && link->hidInterface()->isRunning());
    QVERIFY(openedAndReady(*link, path));
    QCOMPARE(codesWhenSettled(*link, path), codes);  // nothing further follows the chain
    const QList<QByteArray> sent = simfx::sent(path);
    QCOMPARE(simfx::byteAt(sent[0], 0), 0x00);  // the inquiry goes out with report id 0
    // Byte 2 of the second command depends on which command it is: 1 for 0x06, and 0 for the
    // serial write 0x15.
    QCOMPARE(simfx::byteAt(sent[1], 2), codes[1] == 0x06 ? 1 : 0);

    if (codes.contains(0x29)) {
        QList<int> subs;
        for (const QByteArray& r : sent) {
            if (simfx::byteAt(r, 1) == 0x29) subs << simfx::byteAt(r, 6);
        }
        QCOMPARE(subs, (QList<int>{0x04, 0x0A, 0x09}));
        // Nothing is selected yet: the opening exchange's travel range is what the pages read.
        quorinsim::State st;
        QVERIFY(quorinsim::state(path, &st));
        QTRY_COMPARE(DDataManager::instance()->getSensitivityNum(), st.sensitivityRange);
    }

    const QString linkSerial = link->getSerialNumber();
    QCOMPARE(linkSerial.size(), 32);
    if (codes.contains(0x15)) {
        const QByteArray write = lastSent(path, 0x15);
        // 0x20 is the length of the serial, 32 characters, which then fill bytes 6 to 37.
        QCOMPARE(simfx::byteAt(write, 5), 0x20);
        const QByteArray written = write.mid(6, 32);
        // The link makes up the new serial itself, so the test can check just its form, 32
        // lower-case hex digits, and that the link reports the same text it wrote.
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(QString::fromLatin1(written)).hasMatch());
        QCOMPARE(QString::fromLatin1(written), linkSerial);
    } else {
        QCOMPARE(linkSerial.toStdString(), simSerial);
    }

    // Light support and key matrix as the keyboard reported them.
    quorinsim::State st;
    QVERIFY(quorinsim::state(path, &st));
    QVERIFY(!link->getKeyboardLightSupportInfo().lightTypeList.isEmpty());
    // Puts the simulator's 22 matrix bytes where a reply carries them and decodes them with the
    // shared decoder. This shows that the link took the matrix over whole; keyMatrixRebuilt checks
    // the decoding against fixed positions.
    hidReportBuff matrix(HID_REPLY_KEY_MATRIX);
    memcpy(matrix.data() + 6, st.keyMatrix, 22);
    QCOMPARE(link->getKeyMatrixList(), hidReport::keyMatrixPositions(matrix.data()));
    QVERIFY(quorinsim::violations(path).empty());

    // Destroyed while its transport thread runs.
    delete link;
}

void TestKeyboardLink::serialNumberReinquiry_data()
{
    QTest::addColumn<bool>("answerLate");
    QTest::newRow("no reply: bounded re-inquiry") << false;
    QTest::newRow("late reply: handled once") << true;
}

void TestKeyboardLink::serialNumberReinquiry()
{
    QFETCH(bool, answerLate);

    const std::string path = quorinsim::plug("QK108");
    quorinsim::Faults faults;
    // The keyboard stays silent to the serial inquiry, so the link has to repeat it.
    faults.dropReplyTo.insert(0x14);
    quorinsim::setFaults(path, faults);

    QStringList failures;
    // A message handler is a plain function pointer, so the lambda can capture nothing and reaches
    // the list and the former handler through statics. The pointer is set anew on each run,
    // because each row has its own list.
    static QStringList* log = nullptr;
    log = &failures;
    static QtMessageHandler previous = nullptr;
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.contains("Inquire [Device SN] Failed")) log->append(text);
            previous(type, context, text);
        });
    DDeviceKeyboardLink link;
    // Shortens the wait between inquiries to 20 ms. It is set before the open, which sends the
    // first inquiry.
    link.setSerialNumberRetryInterval(20);
    link.openHidDevice(1, recordFor(path, "QK108"));
    if (answerLate) {
        // Answered after the first re-inquiry; the keyboard answers the later ones too.
        QTRY_VERIFY(simfx::countCode(path, HID_CMD_INQUIRE_SN) >= 2);
        // From here the keyboard answers again, and the injected reply plays the late one. The
        // link can thus get several serial replies and must act on one of them.
        quorinsim::setFaults(path, quorinsim::Faults());
        hidReportBuff reply(HID_REPLY_SERIAL_NUMBER);
        reply[5] = 0x20;
        const std::string serial = quorinsim::serial(path);
        memcpy(reply.data() + 6, serial.data(), serial.size());
        QVERIFY(quorinsim::injectReport(path, reply.data()));
        QTRY_VERIFY(link.isLightSupportReady());
    } else {
        QTRY_COMPARE(failures.size(), 1);  // the link gives up with its log line
    }
    // Replies to the last re-inquiries and whatever they made the link send are in.
    const QList<int> codes = codesWhenSettled(link, path);
    qInstallMessageHandler(previous);

    const int inquiries = codes.count(HID_CMD_INQUIRE_SN);
    // The wait above made sure of two inquiries, and the limit is the first plus three more. How
    // many fall in between depends on timing, hence a range.
    if (answerLate)
        QVERIFY2(inquiries >= 2 && inquiries <= 4, qPrintable(QString::number(inquiries)));
    else
        QCOMPARE(inquiries, 4);  // the first and three more
    const int exchanges = answerLate ? 1 : 0;
    // The light-mode list is asked for once the serial is known, so its count tells how often a
    // serial reply was acted on: once for the late reply, not at all when the link gave up.
    QCOMPARE(codes.count(HID_CMD_LIGHT_MODE_LIST), exchanges);
    QCOMPARE(link.getSerialNumber().isEmpty(), exchanges == 0);
    QCOMPARE(link.isLightSupportReady(), exchanges == 1);
}

// A failed open must leave a link whose methods can still be called: requests and replies are
// taken, nothing reaches the keyboard, and sendLockWinCmd answers -1.
void TestKeyboardLink::openFailure()
{
    UnopenedLink u("QK108");
    DDeviceKeyboardLink& link = u.link;
    QVERIFY(link.hidInterface());
    QVERIFY(!link.hidInterface()->isRunning());
    QVERIFY(!link.hidInterface()->isOpen());

    // The device page forwards these at every selection.
    link.sendResetCmd();
    link.sendCheckSleepTimeCmd();
    link.sendSetSleepTimeCmd(600, 1800, 0);
    QCOMPARE(link.sendLockWinCmd(1, 0, 0, 1), -1);
    link.inquireLightAndLayoutConfig();
    link.saveLightInfo(0);
    inject(link, {{6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}, {11, 6}, {12, 7}, {13, 8}},
           HID_REPLY_FULL_KEY_REPORT);
    // Turns forwarding on first; without it the key report on the next line would send nothing
    // even on an open link.
    injectStatus(link, 1, 0, 0);
    inject(link, {{6, 0x02}, {8, 43}}, HID_REPLY_KEY_REPORT);
    // Asks the simulator directly, not through simfx::sent, which leaves out shake hands; here not
    // even one of those may have arrived.
    QVERIFY(quorinsim::received(u.path).empty());
    QVERIFY(link.getSerialNumber().isEmpty());
}

void TestKeyboardLink::statusReports()
{
    UnopenedLink u("QW98");
    DDeviceKeyboardLink& link = u.link;
    QSignalSpy charging(&link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    QSignalSpy dongle(&link, &DDeviceKeyboardLink::sigDongleStatus);
    QSignalSpy download(&link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);

    // The other bytes hold values that would set off signals, so the silence comes from byte 5
    // alone.
    inject(link, {{5, 0}, {9, 1}, {11, 1}, {12, 1}, {13, 3}}, HID_REPLY_STATUS);  // [5] = 0: ignored
    QCOMPARE(charging.count() + dongle.count() + download.count(), 0);

    injectStatus(link, 0, 1, 1);  // tracking still off
    QCOMPARE(charging.count(), 1);
    QCOMPARE(charging.last().mid(0, 4), (QList<QVariant>{1, 77, 1, 1}));
    QCOMPARE(dongle.count(), 0);

    link.setDongleStatusEnabled(1);
    struct Step {
        int mode, link24g, dongleSignals;
    };
    // Emitted once per change while in 2.4G mode; a wired-mode report still records the state.
    const Step steps[] = {{1, 1, 1}, {1, 1, 1}, {1, 0, 2}, {1, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 3}};
    // The steps in numbers: link up gives signal 1, link down signal 2, and repeats add none. The
    // wired report {0, 1} records the link as up without a signal, so the following {1, 1} is no
    // change and the count stays 2, until {1, 0} makes it 3.
    for (const Step& s : steps) {
        injectStatus(link, 0, s.mode, s.link24g);
        QCOMPARE(dongle.count(), s.dongleSignals);
    }
    QCOMPARE(dongle.last().at(0).toInt(), 0);
    QCOMPARE(dongle.last().at(1).toString(), QString::fromStdString(u.path));
    QCOMPARE(dongle.last().at(2).toString(), QString("QW98"));

    injectStatus(link, 0, 0, 0, 2);
    QCOMPARE(download.count(), 1);
    QCOMPARE(download.last().at(0).toInt(), 2);
    // A download state of 0 is not signalled, so the count stays at 1.
    injectStatus(link, 0, 0, 0, 0);
    QCOMPARE(download.count(), 1);
}

void TestKeyboardLink::workingModeOnlyOnChange()
{
    // The two links get the same reports, but they differ in model: the QK61 signals its working
    // mode, the QK108 does not.
    UnopenedLink listed("QK61");
    UnopenedLink other("QK108");
    QSignalSpy listedSpy(&listed.link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
    QSignalSpy otherSpy(&other.link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
    for (int mode : {0, 0, 1, 1, 0}) {
        injectStatus(listed.link, 0, 0, 0, 0, mode);
        injectStatus(other.link, 0, 0, 0, 0, mode);
    }
    // Modes 0, 0, 1, 1, 0 give three signals: 0, 1 and 0. The very first report counts as a change
    // even though its mode is 0.
    QCOMPARE(listedSpy.count(), 3);
    QCOMPARE(listedSpy.at(1).at(0).toInt(), 1);
    QCOMPARE(otherSpy.count(), 0);
}

void TestKeyboardLink::lightRecords()
{
    UnopenedLink u("QK108");
    DDeviceKeyboardLink& link = u.link;
    const QByteArray store = makeProfileStore(m_dir.filePath("lights.xml"));
    link.setProfileXmlPath(store.constData());
    link.setCurrentProfileIndex(1);
    QSignalSpy changed(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    QSignalSpy custom(&link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);

    // Before the device page saved once: kept, not stored, not signalled.
    inject(link, {{6, 4}, {7, 2}, {8, 1}, {9, 255}, {15, 1}, {16, 1}, {17, 9}},
           HID_REPLY_KEYBOARD_LIGHT_CONFIG);
    QVERIFY(!CQuorinXML_IsProFileAlreadyHaveLightInfo(store.constData(), "1", 0, 4));
    QCOMPARE(changed.count(), 0);

    link.saveLightInfo(0);  // what the device page does once after selection
    colorInfoData c{};
    QVERIFY(CQuorinXML_SelectProfileColorDataInfo(store.constData(), "1", 0, 4, &c));
    // The store counts from 1 where the report counts from 0: byte 7 is 2 and is stored as
    // brightness 3, byte 8 is 1 and is stored as speed 2. The second report below, with 0 and 3,
    // gives 1 and 4.
    QCOMPARE(c.brightness, 3);
    QCOMPARE(c.speed, 2);
    QCOMPARE(c.topR, 255);
    QCOMPARE(c.extra1, 9);
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(store.constData(), "1", 0), 4);
    QCOMPARE(changed.count(), 0);

    // From now on every reported change is stored and signalled.
    inject(link, {{6, 7}, {7, 0}, {8, 3}}, HID_REPLY_KEYBOARD_LIGHT_CONFIG);
    QCOMPARE(changed.count(), 1);
    // The first value tells which light changed: 0 for the keyboard light, and 1 for the side
    // light further down. The second is the effect.
    QCOMPARE(changed.last().mid(0, 3), (QList<QVariant>{0, 7, QString::fromStdString(u.path)}));
    QVERIFY(CQuorinXML_SelectProfileColorDataInfo(store.constData(), "1", 0, 7, &c));
    QCOMPARE(c.brightness, 1);
    QCOMPARE(c.speed, 4);
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(store.constData(), "1", 0), 7);

    inject(link, {{6, 3}, {7, 4}}, HID_REPLY_SIDE_LIGHT_CONFIG);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toInt(), 1);
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(store.constData(), "1", 1), 3);

    inject(link, {{2, 1}}, HID_REPLY_CUSTOM_LIGHT_IN_USE);
    QCOMPARE(custom.count(), 1);
    QCOMPARE(custom.last().mid(0, 3), (QList<QVariant>{0, 10, 1}));
    // The custom light has its own report and signal, but it is stored like another effect of the
    // keyboard light, under number 10.
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(store.constData(), "1", 0), 10);

    // Without a profile (not selected yet) nothing reaches the store; the record is still kept.
    UnopenedLink fresh("QK108");
    fresh.link.inquireLightAndLayoutConfig();
    QSignalSpy freshChanged(&fresh.link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    inject(fresh.link, {{6, 2}}, HID_REPLY_KEYBOARD_LIGHT_CONFIG);
    // This link has neither a store nor a saveLightInfo call behind it, and the report that
    // follows the inquiry is signalled all the same.
    QCOMPARE(freshChanged.count(), 1);
}

// A reported effect whose record is new grows the file while making it the effect in use does
// not: on a disk with room for no larger file neither lands, the page is told the change was not
// kept, and nothing announces the new effect.
void TestKeyboardLink::lightRecordNotKept()
{
    UnopenedLink u("QK108");
    DDeviceKeyboardLink& link = u.link;
    const QByteArray store = makeProfileStore(m_dir.filePath("notKept.xml"));
    link.setProfileXmlPath(store.constData());
    link.setCurrentProfileIndex(1);
    // Effect 4 is stored first, so the file already holds one record and an effect in use. Effect
    // 7, reported later, then needs a record of its own.
    inject(link, {{6, 4}, {7, 2}}, HID_REPLY_KEYBOARD_LIGHT_CONFIG);
    link.saveLightInfo(0);
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(store.constData(), "1", 0), 4);
    QSignalSpy changed(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    QSignalSpy notKept(&link, &DDeviceKeyboardLink::sigLightInfoNotKept);
    QFile file(QFile::decodeName(store));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        // The limit is the file's present size: rewriting within it would work, growing would not.
        // The braces end the limit before the file is read again and before the last report.
        FailingWrites limit(static_cast<rlim_t>(before.size()));
        QVERIFY(limit.active());
        inject(link, {{6, 7}, {7, 0}, {8, 3}}, HID_REPLY_KEYBOARD_LIGHT_CONFIG);
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Comparing the bytes also rules out a half-done change, such as 7 marked as the effect in use
    // while its record is missing.
    QCOMPARE(file.readAll(), before);
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(store.constData(), "1", 0), 4);
    QVERIFY(!CQuorinXML_IsProFileAlreadyHaveLightInfo(store.constData(), "1", 0, 7));
    QCOMPARE(notKept.count(), 1);
    QCOMPARE(notKept.last(), (QList<QVariant>{0, QString::fromStdString(u.path)}));
    QCOMPARE(changed.count(), 0);

    // The next report that fits is stored and announced again.
    inject(link, {{6, 7}, {7, 0}, {8, 3}}, HID_REPLY_KEYBOARD_LIGHT_CONFIG);
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(store.constData(), "1", 0), 7);
    QCOMPARE(changed.count(), 1);
}

void TestKeyboardLink::sleepTimesAndDataManager()
{
    DDataManager* dm = DDataManager::instance();
    UnopenedLink u("QM84");
    DDeviceKeyboardLink& link = u.link;
    const QByteArray store = makeProfileStore(m_dir.filePath("sleep.xml"));
    link.setProfileXmlPath(store.constData());
    link.setCurrentProfileIndex(1);

    // Another keyboard is the selected one: its state stays, this link's profile is still kept.
    dm->setProfileXmlPath(QByteArray("/elsewhere/appProfile_Default.xml"));
    // The three starting values differ from what the replies below carry (1, 40 and a side light),
    // so a reply leaking into the data manager would show.
    dm->setProhibitSleep(0);
    dm->setSensitivityNum(11);
    dm->setHaveSideLight(false);
    // The times are two-byte numbers, high byte first, in seconds: 0x0258 is 600 and 0x0708 is
    // 1800. The store keeps the second in minutes, hence 30 below. Byte 13 is the prohibit-sleep
    // flag.
    inject(link, {{2, 2}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 1}}, HID_REPLY_SLEEP_TIME);
    inject(link, {{6, HID_MAGNETIC_SENSITIVITY}, {7, 40}}, HID_REPLY_MAGNETIC);
    inject(link, {{6, 0}, {7, 1}, {8, 0xA5}, {9, 4}, {10, 4}}, HID_REPLY_SIDE_LIGHT_MODE_LIST);
    QCOMPARE(dm->getProhibitSleep(), 0);
    QCOMPARE(dm->getSensitivityNum(), 11);
    QCOMPARE(dm->haveSideLight(), false);
    sleepTimeInfo times{};
    QVERIFY(CQuorinXML_GetProFileIntoSleepTimeInfo(store.constData(), "1", &times));
    QCOMPARE(times.lightSeconds, 600);
    QCOMPARE(times.keyboardMinutes, 30);

    // Selected: the replies reach the data manager.
    dm->setProfileXmlPath(store);
    // The link counts as the current keyboard when the data manager's profile path is its own. The
    // same replies as above are then sent again and must now get through.
    QVERIFY(link.isCurrentKeyboard());
    inject(link, {{2, 2}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 1}}, HID_REPLY_SLEEP_TIME);
    inject(link, {{6, HID_MAGNETIC_SENSITIVITY}, {7, 40}}, HID_REPLY_MAGNETIC);
    inject(link, {{6, HID_MAGNETIC_ANTI_SHAKE}, {7, 3}}, HID_REPLY_MAGNETIC);
    inject(link, {{6, HID_MAGNETIC_RATE_OF_RETURN}, {7, 4}}, HID_REPLY_MAGNETIC);
    inject(link, {{6, 0}, {7, 1}, {8, 0xA5}, {9, 4}, {10, 4}}, HID_REPLY_SIDE_LIGHT_MODE_LIST);
    QSignalSpy calibration(dm, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
    inject(link, {{6, HID_MAGNETIC_CALIBRATE}, {7, 2}}, HID_REPLY_MAGNETIC);
    QCOMPARE(dm->getProhibitSleep(), 1);
    QCOMPARE(dm->getSensitivityNum(), 40);
    QCOMPARE(dm->getKeyAntiShakeNum(), 3);
    QCOMPARE(dm->getKeyRateOfReturnNum(), 4);
    QCOMPARE(dm->haveSideLight(), true);
    QCOMPARE(calibration.count(), 1);
    QCOMPARE(calibration.last().at(0).toInt(), 2);
    QVERIFY(link.isLightSupportReady());
    QCOMPARE(link.getSideLightSupportInfo().lightTypeList, (QList<int>{0, 1}));

    QSignalSpy ack(&link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
    // With 0 in byte 2 the reply acknowledges a setting; the replies above, with 2 there, carried
    // the times.
    inject(link, {{2, 0}}, HID_REPLY_SLEEP_TIME);
    QCOMPARE(ack.count(), 1);
}

// Which sleep-time request an acknowledgement answers. Steps: "s<ms>" a request sent, "a<ms>" an
// answer arrived, on the caller's clock; the Submit's wait is 1400 ms, a request is lost after
// 10 s. `acked` lists the requests (by order sent) whose flag is set at the end.
void TestKeyboardLink::sleepRequestAnswers_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("acked");
    QTest::addColumn<int>("open");
    QTest::newRow("in turn") << QStringList{"s0", "s10", "a20", "a30"} << QList<int>{0, 1} << 0;
    // At 5010 the first two requests are 5010 and 3610 ms old, past the 1400 ms wait, and the
    // third is 10 ms old. The answer goes to the third, and the two overdue ones are dropped, so
    // none stays open.
    QTest::newRow("first answer lost, a Submit later")
        << QStringList{"s0", "s1400", "s5000", "a5010"} << QList<int>{2} << 0;
    // The request is past its wait but not yet lost, and there is no newer one to prefer, so it
    // still gets the answer.
    QTest::newRow("late answer, nothing newer") << QStringList{"s0", "a2000"} << QList<int>{0} << 0;
    // Both requests are within their wait; the older one is answered and the other stays open.
    QTest::newRow("two fresh, one answer") << QStringList{"s0", "s100", "a150"} << QList<int>{0} << 1;
    // A request is lost at exactly 10000 ms and still counts at 9999, as the rows below show. Here
    // sending the second request clears out the first, which leaves one open.
    QTest::newRow("lost at 10 s, when sent") << QStringList{"s0", "s10000"} << QList<int>{} << 1;
    QTest::newRow("lost at 10 s, when answered") << QStringList{"s0", "a10000"} << QList<int>{} << 0;
    QTest::newRow("answered just before 10 s") << QStringList{"s0", "a9999"} << QList<int>{0} << 0;
    QTest::newRow("answer with nothing open") << QStringList{"a5"} << QList<int>{} << 0;
}

void TestKeyboardLink::sleepRequestAnswers()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, acked);
    sleepTimes::requestQueue queue(1400, 10000);
    // The queue gives out one shared flag per request and sets it when that request is answered;
    // the test keeps them in the order sent, so an index in this list names a request.
    QList<std::shared_ptr<bool>> flags;
    for (const QString& step : steps) {
        // The digits after the letter are the time: "a5010" is an answer at 5010 ms. No real clock
        // is involved, so the limits can be tested to the millisecond.
        const qint64 at = step.mid(1).toLongLong();
        if (step.startsWith('s'))
            flags << queue.sent(at);
        else
            queue.answered(at);
    }
    QList<int> got;
    for (int i = 0; i < flags.size(); ++i)
        if (*flags[i]) got << i;
    QCOMPARE(got, acked);
    QTEST(queue.openCount(), "open");
}

void TestKeyboardLink::keyMatrixRebuilt()
{
    UnopenedLink u("QK108");
    // 0x21 has bits 0 and 5 set. A position is the bit number followed by the byte's offset from
    // byte 6, so this gives {0, 0} and {5, 0}.
    inject(u.link, {{6, 0x21}}, HID_REPLY_KEY_MATRIX);
    inject(u.link, {{6, 0x21}}, HID_REPLY_KEY_MATRIX);  // a repeated reply adds nothing
    QCOMPARE(u.link.getKeyMatrixList(), (QList<QPair<int, int>>{{0, 0}, {5, 0}}));
    inject(u.link, {{6 + 3, 0x01}}, HID_REPLY_KEY_MATRIX);
    // Bit 0 of the byte at offset 3 gives {0, 3}. The earlier positions are gone: a reply replaces
    // the list and does not add to it.
    QCOMPARE(u.link.getKeyMatrixList(), (QList<QPair<int, int>>{{0, 3}}));
}

void TestKeyboardLink::textReply()
{
    UnopenedLink u("QK108");
    QSignalSpy spy(&u.link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    auto sendText = [&](const QByteArray& text) {
        // A fresh buffer for each text, so that a short one is not followed by the rest of a
        // longer one sent before.
        hidReportBuff r;
        r[1] = HID_REPLY_TEXT;
        memcpy(r.data() + 6, text.constData(), qMin(text.size(), 58));
        injectRaw(u.link, r.data());
        return spy.last();
    };
    // The signal's second value is the fifth field between commas; a text with fewer fields gives
    // an empty string.
    QCOMPARE(sendText("a,b,c,d,LAYOUT,f").at(1).toString(), QString("LAYOUT"));
    QCOMPARE(sendText("a,b,c").at(1).toString(), QString());
    // A report has room for 58 bytes of text after its first 6. The four short fields with their
    // commas take 8 and the z's 50, so "TAIL" is cut off and the field ends with the report.
    QCOMPARE(sendText("0,1,2,3," + QByteArray(50, 'z') + "TAIL").at(1).toString(), QString(50, 'z'));
    QCOMPARE(spy.last().at(0).toString(), QString::fromStdString(u.path));
}

void TestKeyboardLink::forwardingFilter_data()
{
    QTest::addColumn<QStringList>("locks");    // Alt+Tab, Alt+F4, Shift+Tab, Windows key
    QTest::addColumn<QList<int>>("incoming");  // modifier byte, then key usages
    QTest::addColumn<QList<int>>("outgoing");

    const QStringList none{"0", "0", "0", "0"};
    QTest::newRow("unlocked Alt+Tab") << none << QList<int>{0x04, 43} << QList<int>{0x04, 43};
    // In the modifier byte 0x04 is the left Alt and 0x40 the right one; key 43 is Tab. A locked
    // combination loses its key and keeps the modifier, so Alt alone goes out.
    QTest::newRow("Alt+Tab locked") << QStringList{"1", "0", "0", "0"} << QList<int>{0x04, 43}
                                    << QList<int>{0x04};
    QTest::newRow("right Alt+Tab locked")
        << QStringList{"1", "0", "0", "0"} << QList<int>{0x40, 4, 43} << QList<int>{0x40, 4};
    // Key 61 is F4.
    QTest::newRow("Alt+F4 locked") << QStringList{"0", "1", "0", "0"} << QList<int>{0x04, 61}
                                   << QList<int>{0x04};
    QTest::newRow("Alt+F4 lock keeps Alt+Tab")
        << QStringList{"0", "1", "0", "0"} << QList<int>{0x04, 43} << QList<int>{0x04, 43};
    QTest::newRow("Shift+Tab locked")
        << QStringList{"0", "0", "1", "0"} << QList<int>{0x02, 43} << QList<int>{0x02};
    QTest::newRow("Alt+Tab lock keeps Shift+Tab")
        << QStringList{"1", "0", "0", "0"} << QList<int>{0x20, 43} << QList<int>{0x20, 43};
    QTest::newRow("Windows key locked")
        << QStringList{"0", "0", "0", "1"} << QList<int>{0x08, 7} << QList<int>{0x00, 7};
    // The Windows lock works the other way round: it clears modifier bits and keeps the keys. 0x89
    // holds both Windows keys (0x08 and 0x80) and the left Ctrl (0x01), so 0x01 is left.
    QTest::newRow("both Windows keys locked")
        << QStringList{"0", "0", "0", "1"} << QList<int>{0x88 | 0x01, 6} << QList<int>{0x01, 6};
    QTest::newRow("Windows key unlocked") << none << QList<int>{0x80} << QList<int>{0x80};
}

void TestKeyboardLink::forwardingFilter()
{
    QFETCH(QStringList, locks);
    QFETCH(QList<int>, incoming);
    QFETCH(QList<int>, outgoing);

    const std::string path = quorinsim::plug("QK108");
    DDeviceKeyboardLink link;
    link.openHidDevice(1, recordFor(path, "QK108"));
    // The serial arrives through the running transport, so having it shows that the link can send
    // before the forwarding is tried.
    QTRY_VERIFY(!link.getSerialNumber().isEmpty());
    const QByteArray store =
        makeProfileStore(m_dir.filePath(QString("fwd_%1.xml").arg(QTest::currentDataTag())));
    CQuorinXML_AddProFileFunctionInfo(store.constData(), "1", locks[0].toLatin1().constData(),
                                      locks[1].toLatin1().constData(), locks[2].toLatin1().constData(),
                                      locks[3].toLatin1().constData());
    link.setProfileXmlPath(store.constData());
    injectStatus(link, 1, 0, 0);

    hidReportBuff r;
    r[1] = HID_REPLY_KEY_REPORT;
    r[6] = static_cast<unsigned char>(incoming[0]);
    // The keys start at byte 8: byte 6 holds the modifiers and byte 7 stays 0. The first key, i =
    // 1, lands in r[8].
    for (int i = 1; i < incoming.size(); ++i) r[7 + i] = static_cast<unsigned char>(incoming[i]);
    injectRaw(link, r.data());

    QTRY_COMPARE(simfx::countCode(path, HID_CMD_KEY_REPORT), 1);
    const QByteArray sent = lastSent(path, HID_CMD_KEY_REPORT);
    QCOMPARE(simfx::byteAt(sent, 5), 9);
    QList<int> got{simfx::byteAt(sent, 6)};
    // Collects the used ones among the six key places, bytes 8 to 13. Empty places are skipped, so
    // a dropped key simply shortens the list.
    for (int i = 8; i < 14; ++i) {
        if (simfx::byteAt(sent, i)) got << simfx::byteAt(sent, i);
    }
    QCOMPARE(got, outgoing);
}

void TestKeyboardLink::forwardingFollowsKeyChanges()
{
    const std::string path = quorinsim::plug("QK108");
    DDeviceKeyboardLink link;
    link.openHidDevice(1, recordFor(path, "QK108"));
    QTRY_VERIFY(!link.getSerialNumber().isEmpty());
    const QByteArray store = makeProfileStore(m_dir.filePath("follow.xml"));
    CQuorinXML_AddProFileFunctionInfo(store.constData(), "1", "1", "0", "0", "0");
    link.setProfileXmlPath(store.constData());

    // Here the list starts at byte 6 and includes the unused byte 7: {0, 0, 4} is no modifier, the
    // gap, and key A. Places not named are 0, so an empty list means that all keys are released.
    auto keyReport = [&](QList<int> bytes) {
        hidReportBuff r;
        r[1] = HID_REPLY_KEY_REPORT;
        for (int i = 0; i < bytes.size(); ++i) r[6 + i] = static_cast<unsigned char>(bytes[i]);
        injectRaw(link, r.data());
    };
    auto lastKeys = [&] {
        const QByteArray sent = lastSent(path, HID_CMD_KEY_REPORT);
        QList<int> keys;
        for (int i = 6; i < 14; ++i) keys << simfx::byteAt(sent, i);
        return keys;
    };

    // Forwarding off: the report is followed but nothing is sent back.
    keyReport({0, 0, 4});
    // Waits until the transport has nothing left to write; before that, a count of 0 would not
    // prove that the report was held back.
    QTRY_VERIFY(link.hidInterface()->isIdle());  // what the link queued is written
    QCOMPARE(simfx::countCode(path, HID_CMD_KEY_REPORT), 0);

    injectStatus(link, 1, 0, 0);
    struct Step {
        QList<int> in;
        QList<int> out;
    };
    const Step steps[] = {
        {{0, 0, 4, 5}, {0, 0, 4, 5, 0, 0, 0, 0}},  // A held from before, B pressed
        {{0, 0, 5}, {0, 0, 5, 0, 0, 0, 0, 0}},     // A released
        {{0, 0, 5, 6, 7, 8, 9, 10}, {0, 0, 5, 6, 7, 8, 9, 10}},
        {{0, 0, 5, 6, 7, 8, 9, 11}, {0, 0, 5, 6, 7, 8, 9, 11}},  // full report, one key swapped
        {{0x04, 0, 43}, {0x04, 0, 0, 0, 0, 0, 0, 0}},            // Alt+Tab held back
        {{0x00, 0, 43}, {0, 0, 43, 0, 0, 0, 0, 0}},              // Alt released: Tab goes through
        {{}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    int sentCount = 0;
    for (const Step& s : steps) {
        keyReport(s.in);
        ++sentCount;
        // Exactly one report goes out for each one that comes in. Waiting for the count also makes
        // sure that lastKeys() reads this step's report and not the previous one.
        QTRY_COMPARE(simfx::countCode(path, HID_CMD_KEY_REPORT), sentCount);
        QCOMPARE(lastKeys(), s.out);
    }
}

void TestKeyboardLink::fullKeyReportEchoed()
{
    const std::string path = quorinsim::plug("QK108");
    DDeviceKeyboardLink link;
    link.openHidDevice(1, recordFor(path, "QK108"));
    QTRY_VERIFY(!link.getSerialNumber().isEmpty());

    hidReportBuff r;
    r[1] = HID_REPLY_FULL_KEY_REPORT;
    // Each byte holds its own position, so a byte copied to the wrong place shows up as a wrong
    // number.
    for (int i = 6; i < 64; ++i) r[i] = static_cast<unsigned char>(i);
    injectRaw(link, r.data());
    QTRY_COMPARE(simfx::countCode(path, HID_CMD_FULL_KEY_REPORT), 1);
    const QByteArray sent = lastSent(path, HID_CMD_FULL_KEY_REPORT);
    QCOMPARE(simfx::byteAt(sent, 0), 0x01);
    QCOMPARE(simfx::byteAt(sent, 5), 0x15);
    // Bytes 6 to 18 come back unchanged. The echo stops there: byte 19 held 19 on the way in and
    // must be 0 on the way out.
    for (int i = 6; i <= 18; ++i) QCOMPARE(simfx::byteAt(sent, i), i);
    QCOMPARE(simfx::byteAt(sent, 19), 0);
}

QTEST_MAIN(TestKeyboardLink)
#include "test_keyboard_link.moc"
