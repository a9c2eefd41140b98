// The whole onboard download, from the Download button of the key-customisation tab into the
// simulated keyboard's memory: what each layer, macro slot and senior-key slot holds afterwards
// compared with the profile, the keyboard's acknowledgement faults, an unplug in the middle, a
// second Download and the keyboard's profile-switch key during a download, a downloaded text key
// pasted through the host, and the bound macro copies refreshed after the macro editor's changes.
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/hostActions.h"
#include "device/onboardDownloader.h"
#include "devicelib/hotplug.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "tests/download/downloadFixture.h"
#include "tests/store/failingWrites.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "widgets/CbNotice.h"

namespace {

const int kTimeoutMs = 10000;
const char kSuccess[] = "Download config successful";
const char kFailure[] = "Download config failed, Please try again";

class recordingHostActions : public hostActions {
public:
    void pasteText(const QString& text) override { pasted << text; }
    void launchApplication(const QString&) override {}
    void sendShortcut(int, int) override {}
    QStringList pasted;
};

QByteArray fileBytes(const QByteArray& path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray entryAt(const quorinsim::State& st, int layer, int position)
{
    return QByteArray(reinterpret_cast<const char*>(st.layers[layer]) + position * 4, 4);
}

QByteArray list(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

QString lastNotice(DDevicePage* page)
{
    return page->findChild<CbNotice*>()->text();
}

// A key bound in a layer file, and what the keyboard must hold for it afterwards.
struct binding {
    const char* file;
    int code;
    const char* type;
    const char* v1;
    const char* v2;
    const char* v3;
    QByteArray entry;  // for macro keys: the entry without its slot
};

struct session {
    std::unique_ptr<DDevicePage> page;
    std::string path;
    QByteArray dir;
    QTemporaryDir stores;
    recordingHostActions host;

    session() { setHostActions(&host); }
    ~session()
    {
        CQuorinHid_SetHotplugListener({});
        setHostActions(nullptr);
    }

    // Plugs the models, builds the page and waits for the first one's profiles.
    bool start(const QStringList& models)
    {
        quorinsim::reset(false);
        for (const QString& m : models) {
            QDir(DDataManager::instance()->getUserConfigDir() + "/" + m).removeRecursively();
            const std::string p = quorinsim::plug(m.toStdString(), 0);
            if (path.empty()) path = p;
        }
        DDataManager* data = DDataManager::instance();
        data->setMacroXmlPath(QFile::encodeName(stores.path() + "/macros.xml"));
        data->setSeniorKeyXmlPath(QFile::encodeName(stores.path() + "/seniorKeys.xml"));
        page = std::make_unique<DDevicePage>();
        page->resize(1400, 900);
        page->show();
        DDevicePage* p = page.get();
        // Notices are handled from the event loop, as the main window does.
        CQuorinHid_SetHotplugListener([p](const std::string& name, bool arrived) {
            const QString interfaceName = QString::fromStdString(name);
            QMetaObject::invokeMethod(
                p,
                [p, interfaceName, arrived] {
                    p->updateDeviceListOnHotPlug(arrived ? 11 : 12, interfaceName);
                },
                Qt::QueuedConnection);
        });
        const bool ready = QTest::qWaitFor(
            [&] {
                sleepTimeInfo sleep{};
                return page->currentLayer() == 0 && !page->profileXmlPath().isEmpty() &&
                       !page->isSelectionBusy() &&
                       CQuorinXML_GetProFileIntoSleepTimeInfo(page->profileXmlPath().constData(), "1",
                                                              &sleep);
            },
            kTimeoutMs);
        dir = QFile::encodeName(page->keyboardProfileDir());
        quorinsim::clearReceived(path);
        return ready;
    }
    QByteArray file(const char* name) const { return dir + name; }
    // A macro of the macro store (made when missing) with its events; the store's path.
    QByteArray storeMacro(const char* index, const char* name, const std::vector<macroEventInfo>& events)
    {
        const QByteArray macros = DDataManager::instance()->getMacroXmlPath();
        if (!QFile::exists(QFile::decodeName(macros))) CQuorinXML_CreateXMLFile(macros.constData());
        CQuorinXML_CreateMacroXmlParentNode(macros.constData(), index, name);
        CQuorinXML_AddKeyOrMouseEventItem(macros.constData(), events, index);
        return macros;
    }
    void bind(const binding& b)
    {
        QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(file(b.file).constData(), "1",
                                                          QByteArray::number(b.code).constData(), "K", b.type,
                                                          b.v1, b.v2, b.v3));
    }
    void bindMacroCopy(const char* fileName, const char* macroIndex,
                       const std::vector<macroEventInfo>& events)
    {
        QVERIFY(CQuorinXML_AddProFileBindMacroItem(file(fileName).constData(), "1", events, macroIndex,
                                                   (QByteArray("Macro") + macroIndex).constData()));
    }
    // Position of a key code in the view's key list (row * 22 + column), -1 when absent.
    int positionOf(int code) const
    {
        const QList<keyboardButCustom*> caps = DDataManager::instance()->getKeyButtonList();
        for (int i = 0; i < caps.size(); ++i)
            if (caps[i] && caps[i]->keyCode() == code) return i;
        return -1;
    }
    QList<int> codes() const
    {
        QList<int> out;
        for (keyboardButCustom* cap : DDataManager::instance()->getKeyButtonList())
            out << (cap ? cap->keyCode() : 0);
        return out;
    }
    quorinsim::State state() const
    {
        quorinsim::State st;
        quorinsim::state(path, &st);
        return st;
    }
    QPushButton* downloadButton() const
    {
        return page->findChild<DCustomKeysPage*>()->findChild<QPushButton*>("pushButton_Download");
    }
    int received(int code) const
    {
        quorinsim::ReceivedCounts counts;
        quorinsim::receivedCounts(path, &counts);
        return static_cast<int>(counts.byCode[code]);
    }
};

}  // namespace

class TestDownload : public QObject {
    Q_OBJECT

private slots:
    // A full-size keyboard: remap, combination, multimedia, text and macro keys on the default and
    // FN layers; every other key keeps its factory entry, the macros go to slots 0.. in key order.
    void fullDownloadMatchesTheProfile()
    {
        session s;
        QVERIFY(s.start({"QK108"}));
        const QList<binding> bindings{
            {"/appProfile_Default.xml", 4, "0", "0", "0", "5", list({0, 5, 0, 0})},
            {"/appProfile_Default.xml", 5, "2", "0", "0", "5,4", list({19, 0xE0, 0xE2, 4})},
            {"/appProfile_Default.xml", 6, "3", "0", "0", "3", list({7, 0x13, 0, 0})},
            {"/appProfile_Default.xml", 7, "6", "0", "0", "hello", list({22, 0, 0, 7})},
            {"/appProfile_Default.xml", 9, "1", "5", "2", "1", list({16, 9})},
            {"/appProfile_Default.xml", 8, "1", "1", "1", "2", list({16, 8})},
            {"/appProfile_FN.xml", 4, "0", "0", "0", "6", list({0, 6, 0, 0})},
            {"/appProfile_FN.xml", 10, "1", "1", "4", "1", list({16, 10})},
        };
        for (const binding& b : bindings) s.bind(b);
        s.bindMacroCopy("/appProfile_Default.xml", "1",
                        {macroEvent("key", 4, true, 50), macroEvent("key", 4, false, 0)});
        s.bindMacroCopy("/appProfile_Default.xml", "2",
                        {macroEvent("mouse", 513, true, 300), macroEvent("mouse", 514, false, 0)});
        s.bindMacroCopy("/appProfile_FN.xml", "1", {macroEvent("key", 30, true, 10)});
        const quorinsim::State before = s.state();

        s.downloadButton()->click();
        QCOMPARE(lastNotice(s.page.get()), QString(kSuccess));
        QVERIFY(!s.page->findChild<DCustomKeysPage*>()->isDownloading());
        const quorinsim::State after = s.state();

        // Layers 0 and 2: the bound keys' entries, every other key as it left the factory.
        QList<QPair<int, int>> macroKeys;  // (layer order, position) of each macro key
        const QList<int> codes = s.codes();
        for (int layer : {0, 2}) {
            const char* file = layer == 0 ? "/appProfile_Default.xml" : "/appProfile_FN.xml";
            for (int i = 0; i < codes.size(); ++i) {
                QByteArray expected = entryAt(before, 0, i);
                for (const binding& b : bindings)
                    if (b.code == codes[i] && QByteArray(b.file) == file) expected = b.entry;
                if (expected.size() == 2) {
                    macroKeys << qMakePair(layer == 0 ? 0 : 1, i);
                    QCOMPARE(entryAt(after, layer, i).left(2), expected);
                    continue;
                }
                QCOMPARE(entryAt(after, layer, i), expected);
            }
        }
        // Slots in key order: default keys E (8, macro 2) and F (9, macro 1), then FN key G.
        QCOMPARE(macroKeys.size(), 3);
        for (int slot = 0; slot < 3; ++slot)
            QCOMPARE(int(static_cast<unsigned char>(
                         entryAt(after, macroKeys[slot].first == 0 ? 0 : 2, macroKeys[slot].second)[2])),
                     slot);
        quorinsim::MacroSlot m;
        QVERIFY(quorinsim::macroSlot(s.path, 0, &m));  // key 8: macro 2, play once
        QCOMPARE(m.playMode, 1);
        QCOMPARE(int(m.events.size()), 2);
        QCOMPARE(m.events[0].code, 1);
        QCOMPARE(m.events[0].kind, 1);
        QCOMPARE(m.events[0].delay, 300);
        QVERIFY(quorinsim::macroSlot(s.path, 1, &m));  // key 9: macro 1, play mode 2, five times
        QCOMPARE(m.playMode, 2);
        QCOMPARE(m.playCount, 5);
        QCOMPARE(int(m.events.size()), 2);
        QCOMPARE(m.events[0].code, 4);
        QVERIFY(m.events[0].down);
        QCOMPARE(m.events[0].delay, 50);
        QVERIFY(!m.events[1].down);
        QVERIFY(quorinsim::macroSlot(s.path, 2, &m));  // FN key 10: the FN profile's copy of macro 1
        QCOMPARE(m.playMode, 4);
        QCOMPARE(int(m.events.size()), 1);
        QCOMPARE(m.events[0].code, 30);
        for (int slot = 3; slot < 10; ++slot) {
            QVERIFY(quorinsim::macroSlot(s.path, slot, &m));
            QCOMPARE(m.playMode, 0);
            QVERIFY(m.events.empty());
        }
        QCOMPARE(s.received(0x2A), 0);
        QCOMPARE(s.received(0x17), 20);
        QCOMPARE(quorinsim::violations(s.path), std::vector<std::string>{});

        // The downloaded text key, pressed on the keyboard, is pasted by the host.
        const int text = s.positionOf(7);
        QVERIFY(quorinsim::pressKey(s.path, text / 22, text % 22));
        QVERIFY(quorinsim::releaseKey(s.path, text / 22, text % 22));
        QTRY_COMPARE_WITH_TIMEOUT(s.host.pasted, QStringList{"hello"}, kTimeoutMs);
    }

    // A magnetic-switch keyboard: three layers, the senior keys in slots 0.. and the rest emptied,
    // a macro key of the magnetic layer written from the magnetic file's first profile.
    void magneticKeyboard()
    {
        session s;
        QVERIFY(s.start({"QM84"}));
        const QByteArray senior = DDataManager::instance()->getSeniorKeyXmlPath();
        QVERIFY(CQuorinXML_SeniorKey_CreateXMLFile(senior.constData()));
        CQuorinXML_SeniorKey_CreateProFileXmlParentNode(senior.constData());
        seniorKeyInfoStu dks, mt;
        std::memset(&dks, 0, sizeof dks);
        std::memset(&mt, 0, sizeof mt);
        dks.index = 1, dks.type = 1;
        for (int k = 0; k < 4; ++k) std::snprintf(dks.key[k], sizeof dks.key[k], "%d", 4 + k);
        dks.value[16] = 15, dks.value[17] = 36, dks.value[18] = 36, dks.value[19] = 15;
        mt.index = 2, mt.type = 2;
        std::strcpy(mt.key[0], "1,4");
        std::strcpy(mt.key[1], "5");
        mt.value[20] = 205;
        QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(senior.constData(), 1, dks));
        QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(senior.constData(), 2, mt));
        s.bind({"/appProfile_Default.xml", 4, "40", "0", "0", "1", {}});
        s.bind({"/appProfile_FN.xml", 5, "40", "0", "0", "2", {}});
        s.bind({"/appProfile_Magnetic.xml", 6, "1", "1", "1", "3", {}});
        s.bindMacroCopy("/appProfile_Magnetic.xml", "3", {macroEvent("key", 20, true, 5)});

        s.downloadButton()->click();
        QCOMPARE(lastNotice(s.page.get()), QString(kSuccess));
        const quorinsim::State after = s.state();
        QList<int> layerTypes;
        for (const quorinsim::ReceivedReport& r : quorinsim::received(s.path))
            if (r.data[1] == 0x17 && r.data[4] == 0) layerTypes << r.data[2];
        QCOMPARE(layerTypes, (QList<int>{0, 2, 1}));
        QCOMPARE(entryAt(after, 0, s.positionOf(4)), list({23, 0, 0, 0}));
        QCOMPARE(entryAt(after, 2, s.positionOf(5)), list({23, 1, 0, 0}));
        QCOMPARE(entryAt(after, 1, s.positionOf(6)), list({16, 6, 0, 0}));

        // The empty slots' reports are still on their way when the download ends.
        QTRY_COMPARE_WITH_TIMEOUT(s.received(0x2A), 40, kTimeoutMs);
        std::vector<uint8_t> bytes;
        QVERIFY(quorinsim::seniorKeySlot(s.path, 0, &bytes));
        QCOMPARE(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9),
                 (std::vector<uint8_t>{1, 15, 36, 36, 15, 0, 4, 0, 0}));
        QVERIFY(quorinsim::seniorKeySlot(s.path, 1, &bytes));
        QCOMPARE(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 11),
                 (std::vector<uint8_t>{2, 19, 0xE0, 4, 0, 0, 5, 0, 0, 20, 0}));
        for (int slot = 2; slot < 40; ++slot) {
            QVERIFY(quorinsim::seniorKeySlot(s.path, slot, &bytes));
            QCOMPARE(bytes, std::vector<uint8_t>(58, 0));
        }
        quorinsim::MacroSlot m;
        QVERIFY(quorinsim::macroSlot(s.path, 0, &m));
        QCOMPARE(int(m.events.size()), 1);
        QCOMPARE(m.events[0].code, 20);
        QCOMPARE(quorinsim::violations(s.path), std::vector<std::string>{});
    }

    // Eleven macro keys for ten slots: the one met last keeps its factory entry. Their macro is
    // longer than a slot and its 62nd event a press: the keyboard gets a macro that leaves no key
    // held. One notice names the key left out and the keys whose macro was shortened.
    void keysBeyondTheSlotsAndLongMacrosAreTold()
    {
        session s;
        QVERIFY(s.start({"QK108"}));
        std::vector<macroEventInfo> events{macroEvent("key", 99, false, 1)};
        for (int i = 0; i < 69; ++i) events.push_back(macroEvent("key", 10 + i / 2, i % 2 == 0, 1));
        s.bindMacroCopy("/appProfile_Default.xml", "1", events);
        QList<QPair<int, int>> byPosition;  // (position, code)
        for (int code = 4; code < 15; ++code) {
            const QByteArray text = "Key" + QByteArray::number(code);
            QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(s.file("/appProfile_Default.xml").constData(),
                                                              "1", QByteArray::number(code).constData(),
                                                              text.constData(), "1", "1", "1", "1"));
            byPosition << qMakePair(s.positionOf(code), code);
        }
        std::sort(byPosition.begin(), byPosition.end());
        const quorinsim::State before = s.state();
        s.downloadButton()->click();
        QCOMPARE(lastNotice(s.page.get()), QString(kSuccess));
        auto* told = s.page->findChild<QMessageBox*>("downloadLimitsNotice");
        QVERIFY(told);
        const QStringList lines = told->text().split("\n\n");
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].endsWith(": Key" + QString::number(byPosition.last().second)),
                 qPrintable(lines[0]));
        QVERIFY2(
            lines[1].contains("62") && lines[1].contains("Key" + QString::number(byPosition.first().second)),
            qPrintable(lines[1]));
        delete told;
        quorinsim::MacroSlot m;
        QVERIFY(quorinsim::macroSlot(s.path, 0, &m));
        QCOMPARE(int(m.events.size()), 61);
        QSet<int> held;
        for (const quorinsim::MacroEvent& e : m.events) {
            if (e.down)
                held.insert(e.code);
            else
                held.remove(e.code);
        }
        QVERIFY(held.isEmpty());
        const int last = byPosition.last().first;
        QCOMPARE(entryAt(s.state(), 0, last), entryAt(before, 0, last));
    }

    // An empty profile leaves the default layer as it left the factory.
    void emptyProfileKeepsTheFactoryLayer()
    {
        session s;
        QVERIFY(s.start({"QK61"}));
        const quorinsim::State before = s.state();
        s.downloadButton()->click();
        QCOMPARE(lastNotice(s.page.get()), QString(kSuccess));
        const quorinsim::State after = s.state();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(after.layers[0]), 132 * 4),
                 QByteArray(reinterpret_cast<const char*>(before.layers[0]), 132 * 4));
    }

    void acknowledgementFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("keyLayerReports");
        QTest::newRow("never acknowledged") << 0 << false << 40;
        QTest::newRow("after the second resend") << 1 << true << 20;
        QTest::newRow("last one dropped") << 2 << false << 40;
        QTest::newRow("duplicated") << 3 << true << 20;
    }
    void acknowledgementFaults()
    {
        QFETCH(int, fault);
        QFETCH(bool, succeeds);
        QFETCH(int, keyLayerReports);
        session s;
        QVERIFY(s.start({"QK108"}));
        quorinsim::Faults f;
        if (fault == 0) f.ackMacro = false;
        if (fault == 1) f.dropMacroAckNth = {2, 3};
        if (fault == 2) f.dropLastMacroAck = true;
        if (fault == 3) f.duplicateMacroAck = true;
        QVERIFY(quorinsim::setFaults(s.path, f));
        s.downloadButton()->click();
        QCOMPARE(lastNotice(s.page.get()), QString(succeeds ? kSuccess : kFailure));
        QCOMPARE(s.received(0x17), keyLayerReports);
        QVERIFY(!s.page->findChild<DCustomKeysPage*>()->isDownloading());
        QCOMPARE(quorinsim::violations(s.path), std::vector<std::string>{});
    }

    void noKeyboard()
    {
        session s;
        QVERIFY(!s.start({}));
        s.downloadButton()->click();
        QCOMPARE(lastNotice(s.page.get()), QString(kFailure));
        QVERIFY(!s.page->findChild<DCustomKeysPage*>()->isDownloading());
    }

    // The keyboard leaves in the middle of the macro phase: the download fails, then the removal
    // is handled and the other keyboard selected; plugged in again it holds what was written.
    void unplugDuringTheDownload()
    {
        session s;
        QVERIFY(s.start({"QK108", "QK61"}));
        const QString first = s.page->deviceLinks().key(s.page->currentLink());
        s.path = first.toStdString();
        s.dir = QFile::encodeName(s.page->keyboardProfileDir());
        s.bind({"/appProfile_Default.xml", 4, "0", "0", "0", "5", {}});
        quorinsim::Faults f;
        f.unplugAfterReports = 20 + 20 + 12;
        QVERIFY(quorinsim::setFaults(s.path, f));
        const int position = s.positionOf(4);

        s.downloadButton()->click();
        QCOMPARE(lastNotice(s.page.get()), QString(kFailure));
        QTRY_VERIFY_WITH_TIMEOUT(
            !s.page->deviceLinks().contains(first) && !s.page->isHotPlugBusy() && s.page->currentLink(),
            kTimeoutMs);
        QVERIFY(s.page->deviceLinks().key(s.page->currentLink()) != first);

        const std::string again = quorinsim::replug(s.path);
        QVERIFY(!again.empty());
        quorinsim::State st;
        QVERIFY(quorinsim::state(again, &st));
        QCOMPARE(entryAt(st, 0, position), list({0, 5, 0, 0}));
    }

    // A second Download and the keyboard's profile-switch key during a download: one download,
    // and the profile switch afterwards.
    void oneDownloadAtATime()
    {
        session s;
        QVERIFY(s.start({"QK108"}));
        const QByteArray path = s.file("/appProfile_Default.xml");
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(path.constData(), "2", "Profile2", 0));
        s.bind({"/appProfile_Default.xml", 7, "7", "0", "0", "2", {}});
        const int key = s.positionOf(7);
        DCustomKeysPage* keys = s.page->findChild<DCustomKeysPage*>();
        // Slow acknowledgements keep the download in its waits for a while.
        quorinsim::Faults f;
        f.macroAckDelayMs = 10;
        QVERIFY(quorinsim::setFaults(s.path, f));

        QList<int> profilesSeen;
        QTimer during;
        int ticks = 0;
        connect(&during, &QTimer::timeout, [&] {
            if (!s.page->isDownloadBusy()) return;
            profilesSeen << s.page->currentProfileIndex();
            if (++ticks == 1) emit keys->sigTheKeyboardIntoDownloading();  // as a re-armed button would
            if (ticks == 2) {
                quorinsim::pressKey(s.path, key / 22, key % 22);
                quorinsim::releaseKey(s.path, key / 22, key % 22);
            }
        });
        during.start(20);
        s.downloadButton()->click();
        during.stop();

        QCOMPARE(lastNotice(s.page.get()), QString(kSuccess));
        QCOMPARE(s.received(0x17), 20);
        QCOMPARE(s.received(0x18), 50);
        QVERIFY(ticks > 3);
        QVERIFY(std::all_of(profilesSeen.begin(), profilesSeen.end(), [](int p) { return p == 1; }));
        QTRY_COMPARE_WITH_TIMEOUT(s.page->currentProfileIndex(), 2, kTimeoutMs);
    }

    // Download pressed while the selection of another keyboard waits for its light support (which
    // never comes here): the profile folder is still the first keyboard's, so nothing is sent.
    void notDuringASelection()
    {
        session s;
        QVERIFY(s.start({"QK108"}));
        const std::string other = quorinsim::plug("QK108", 0);
        quorinsim::Faults f;
        f.dropReplyTo = {0x01};
        QVERIFY(quorinsim::setFaults(other, f));
        QTRY_VERIFY_WITH_TIMEOUT(
            s.page->deviceLinks().contains(QString::fromStdString(other)) && !s.page->isHotPlugBusy(),
            kTimeoutMs);
        hidStructInfoAll record = s.page->connectedDevices().value(QString::fromStdString(other));
        record.isOnline = 1;
        bool pressed = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (pressed || !s.page->isSelectionBusy()) return;
            pressed = true;
            s.downloadButton()->click();
        });
        poll.start(5);
        s.page->onHidItemMouseClicked(record);
        poll.stop();
        QVERIFY(pressed);
        QCOMPARE(lastNotice(s.page.get()), QString(kFailure));
        QVERIFY(!s.page->findChild<DCustomKeysPage*>()->isDownloading());
        quorinsim::ReceivedCounts counts;
        QVERIFY(quorinsim::receivedCounts(other, &counts));
        QCOMPARE(int(counts.byCode[0x17]), 0);
    }

    // The macro editor changed a macro: every bound copy follows, on both layers, in every profile
    // and in other keyboards' folders; a macro no key is bound to leaves the files as they were.
    void boundCopyRefresh()
    {
        session s;
        QVERIFY(s.start({"QK108"}));
        const QByteArray macros = DDataManager::instance()->getMacroXmlPath();
        QVERIFY(CQuorinXML_CreateXMLFile(macros.constData()));
        for (const char* index : {"1", "2"}) {
            QVERIFY(CQuorinXML_CreateMacroXmlParentNode(macros.constData(), index, "M"));
            QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(
                macros.constData(), {macroEvent("key", 40, true, 7), macroEvent("key", 40, false, 8)},
                index));
        }
        const QByteArray def = s.file("/appProfile_Default.xml");
        const QByteArray fn = s.file("/appProfile_FN.xml");
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(def.constData(), "2", "Profile2", 0));
        QDir otherFolder(DDataManager::instance()->getUserConfigDir() + "/QK61/OTHER-SERIAL");
        QVERIFY(otherFolder.mkpath("."));
        const QByteArray other = QFile::encodeName(otherFolder.filePath("appProfile_FN.xml"));
        QVERIFY(CQuorinXML_CreateXMLFile(other.constData()));
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(other.constData(), "1", "Profile1", 0));
        const QList<QPair<QByteArray, const char*>> copies{{def, "1"}, {def, "2"}, {fn, "1"}, {other, "1"}};
        for (const auto& c : copies) {
            QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(c.first.constData(), c.second, "9", "K", "1",
                                                              "1", "1", "1"));
            QVERIFY(CQuorinXML_AddProFileBindMacroItem(c.first.constData(), c.second,
                                                       {macroEvent("key", 4, true, 50)}, "1", "Macro1"));
        }

        const QByteArray untouched = fileBytes(def) + fileBytes(fn) + fileBytes(other);
        emit s.page->sigMacroListHaveChangedSendToDevice("2", "M");
        QCOMPARE(fileBytes(def) + fileBytes(fn) + fileBytes(other), untouched);

        emit s.page->sigMacroListHaveChangedSendToDevice("1", "M");
        for (const auto& c : copies) {
            std::vector<macroEventInfo> copy;
            QVERIFY(
                CQuorinXML_ProFileMacroWithKeyInfoSelectAll(c.first.constData(), c.second, "1", "", &copy));
            QCOMPARE(int(copy.size()), 2);
            QCOMPARE(QByteArray(copy[0].keyCode), QByteArray("40"));
            QCOMPARE(QByteArray(copy[1].delay), QByteArray("8"));
        }
        QVERIFY(otherFolder.removeRecursively());
    }

    // H plays Macro1 (C, B). The macro is deleted in the editor and "+" pressed: the new macro
    // must not take H's index, or H's tip would name the new, empty macro while the download
    // still writes the bound copy of the deleted one. What the tip names is what the keyboard gets.
    void deletedMacroKeysKeepWhatTheyPlay()
    {
        session s;
        QVERIFY(s.start({"QK108"}));
        const QByteArray macros =
            s.storeMacro("1", "Macro1",
                         {macroEvent("key", 6, true, 20), macroEvent("key", 6, false, 20),
                          macroEvent("key", 5, true, 20), macroEvent("key", 5, false, 0)});
        const int h = 11;
        s.bind({"/appProfile_Default.xml", h, "1", "1", "1", "1", {}});
        QVERIFY(onboard::writeBoundMacroCopy(s.file("/appProfile_Default.xml"), 1, macros, "1"));

        auto* editor = new DMacroPage;
        editor->setMacroXmlPath(macros.constData());
        editor->show();
        QVERIFY(
            QTest::qWaitFor([&] { return editor->findChildren<DMacroListItem*>().size() == 1; }, kTimeoutMs));
        DMacroListItem* row = editor->findChildren<DMacroListItem*>().first();
        emit row->sigDeleteMacro("1", "Macro1");
        QCOMPARE(editor->lastNotice(), QString("Delete macro successful"));
        editor->findChild<QAbstractButton*>("pushButton_Add")->click();
        QCOMPARE(editor->lastNotice(), QString("Add macro successful"));
        std::vector<macroNodeInfo> listed;
        QVERIFY(CQuorinXML_SelectMacroAllNodes(macros.constData(), &listed));
        QCOMPARE(int(listed.size()), 1);
        QVERIFY(listed[0].index != "1");
        editor->close();

        // H's tip names no macro of the store (its macro is gone), and the keyboard gets the copy
        // H was bound with: C, B.
        keyOperateInfo record;
        std::memset(&record, 0, sizeof record);
        QVERIFY(CQuorinXML_SelectProFileKeyOperateInfo(s.file("/appProfile_Default.xml").constData(), "1",
                                                       QByteArray::number(h).constData(), &record));
        const QString tip = DDataManager::instance()->getKeyFunctionText(record);
        QVERIFY2(!tip.contains(QString::fromStdString(listed[0].name)), qPrintable(tip));
        s.downloadButton()->click();
        QCOMPARE(lastNotice(s.page.get()), QString(kSuccess));
        quorinsim::MacroSlot m;
        QVERIFY(quorinsim::macroSlot(s.path, 0, &m));
        QCOMPARE(int(m.events.size()), 4);
        QCOMPARE(m.events[0].code, 6);
        QCOMPARE(m.events[2].code, 5);
    }

    // Each macro edit whose bound copy cannot follow (a full disk) is told, the same file again
    // too: the next download would write the old macro.
    void boundCopyThatCannotFollowIsToldEachTime()
    {
        session s;
        QVERIFY(s.start({"QK108"}));
        s.storeMacro("1", "M", {macroEvent("key", 40, true, 7), macroEvent("key", 40, false, 8)});
        const QByteArray def = s.file("/appProfile_Default.xml");
        s.bind({"/appProfile_Default.xml", 9, "1", "1", "1", "1", {}});
        s.bindMacroCopy("/appProfile_Default.xml", "1", {macroEvent("key", 4, true, 50)});
        DDataManager::instance()->takeChangesNotKept();
        QSignalSpy told(DDataManager::instance(), &DDataManager::sigFileNotKept);
        const QByteArray before = fileBytes(def);
        for (int edit = 1; edit <= 2; ++edit) {
            {
                FailingWrites full;
                QVERIFY(full.active());
                emit s.page->sigMacroListHaveChangedSendToDevice("1", "M");
            }
            QCOMPARE(fileBytes(def), before);
            QCOMPARE(told.count(), edit);
            QCOMPARE(told.last().at(0).toString(), QFile::decodeName(def));
            QCOMPARE(DDataManager::instance()->takeChangesNotKept(), QStringList{QFile::decodeName(def)});
        }
    }
};

QTEST_MAIN(TestDownload)
#include "test_download.moc"
