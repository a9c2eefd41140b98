// A simulated keyboard keeps what a real one keeps through a power cycle: its memory file is read
// when the simulator is built again, a damaged file gives a factory-fresh keyboard and is kept
// aside, and the factory-fresh switch neither reads nor writes it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "hid/sim_backend.h"
#include "hid/sim_state.h"
#include "sim_test_util.h"
#include "tests/store/plantedLink.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <thread>

namespace {

const std::string kQM84 = "sim:QM84:1";

// True while the thread sleeps in the kernel (here: waits for a lock another thread holds).
bool threadSleeps(pid_t tid)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (tid == 0 || !stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line.at(end + 2) == 'S';
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

int mode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// The kept part of the keyboard's state, as the memory file would hold it.
QByteArray kept(const std::string& path)
{
    quorinsim::State st;
    if (!quorinsim::state(path, &st)) return {};
    return devicelib::simState::encode(st);
}

}  // namespace

class TestSimMemory : public QObject {
public:
    Q_OBJECT

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        QVERIFY(m_home->isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_home->path()));
        qunsetenv("QUORIN_SIM_FACTORY_FRESH");
        quorinsim::reset(true);
        m_file = devicelib::simState::filePath(quorinsim::serial(kQM84));
    }
    void keptThroughRestart();
    void changesOnTheKeyboardKept_data();
    void changesOnTheKeyboardKept();
    void firmwareUpdateKept();
    void damagedFile_data();
    void damagedFile();
    void everyKeptFieldRoundTrips_data();
    void everyKeptFieldRoundTrips();
    void earlierFileLoads();
    void concurrentChangesKeepTheLast();
    void aWriteWaitsForTheOneOnTheDisk();
    void linkNeverFollowed();

private:
    QScopedPointer<QTemporaryDir> m_home;
    QString m_file;
};

void TestSimMemory::keptThroughRestart()
{
    QVERIFY(m_file.startsWith(m_home->path() + "/quorin/"));
    const QByteArray factory = kept(kQM84);
    {
        SimHandle kb(kQM84);
        // Key at column 3, row 0: 0.5 mm with quick trigger.
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x01}, {7 + 3, 0x01}, {29, 5}, {30, 5}, {31, 2}, {32, 1}}));
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x09}, {7, 1}, {8, 4}}));  // rate of return
        kb.write(hostReport(0x06, {{5, 0x0E}, {6, 3}, {7, 4}, {8, 1}, {9, 10}, {16, 1}}));
        kb.write(hostReport(0x13, {{2, 1}, {5, 1}, {9, 0x01}, {10, 0x2C}, {11, 0x07}, {12, 0x08}}));
        kb.write(hostReport(0x2A, {{2, 7}, {5, 0x32}, {6, 2}, {63, 0x99}}));
        for (int packet = 0; packet < 10; ++packet)  // the whole FN layer
            kb.write(hostReport(0x17, {{2, 2}, {4, packet}, {5, packet < 9 ? 56 : 24}, {6, 0x11}}));
        // What a keyboard forgets: light-synchronous mode and the travel view's selection.
        kb.write(hostReport(0x16, {{5, 1}, {6, 1}}));
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x02}, {7 + 3, 0x01}}));
        QCOMPARE(quorinsim::violations(kQM84), std::vector<std::string>{});
    }
    const QByteArray before = kept(kQM84);
    QVERIFY(before != factory);
    QCOMPARE(readAll(m_file), before);
    QCOMPARE(mode(m_file), 0600);
    QCOMPARE(mode(m_home->path() + "/quorin"), 0700);
    QCOMPARE(mode(QFileInfo(m_file).path()), 0700);

    quorinsim::reset(true);
    QCOMPARE(kept(kQM84), before);
    quorinsim::State st;
    QVERIFY(quorinsim::state(kQM84, &st));
    QCOMPARE(st.travel[3].press, 5);
    QCOMPARE(st.travel[3].qtPress, 2);
    QCOMPARE(st.rateOfReturn, 4);
    QCOMPARE(st.lightSleepSeconds, 300);
    QCOMPARE(st.seniorKeys[7][57], uint8_t(0x99));
    QCOMPARE(st.layers[2][9 * 56], uint8_t(0x11));
    QCOMPARE(st.lightSync, 0);
    QVERIFY(!st.travelViewActive);
    QCOMPARE(st.travelSelection[3], uint8_t(0));

    // Factory-fresh: nothing read, and the file is left as it was.
    qputenv("QUORIN_SIM_FACTORY_FRESH", "1");
    quorinsim::reset(true);
    QCOMPARE(kept(kQM84), factory);
    {
        SimHandle kb(kQM84);
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x09}, {7, 1}, {8, 7}}));
    }
    QCOMPARE(readAll(m_file), before);
}

using KeyboardChange = std::function<bool(const std::string& path)>;
Q_DECLARE_METATYPE(KeyboardChange)

// Lights changed with the keyboard's own keys are kept as what the host sets is, written at once.
void TestSimMemory::changesOnTheKeyboardKept_data()
{
    QTest::addColumn<KeyboardChange>("change");
    static const uint8_t record[12] = {2, 3, 3, 10, 20, 30, 0, 0, 40, 50, 60, 1};
    QTest::newRow("keyboard light") << KeyboardChange(
        [](const std::string& p) { return quorinsim::changeLightOnKeyboard(p, 0, record); });
    QTest::newRow("side light") << KeyboardChange(
        [](const std::string& p) { return quorinsim::changeLightOnKeyboard(p, 1, record); });
    QTest::newRow("custom light in use")
        << KeyboardChange([](const std::string& p) { return quorinsim::changeCustomLightOnKeyboard(p, 2); });
}

void TestSimMemory::changesOnTheKeyboardKept()
{
    QFETCH(KeyboardChange, change);
    const QByteArray factory = kept(kQM84);
    QVERIFY(change(kQM84));
    const QByteArray changed = kept(kQM84);
    QVERIFY(changed != factory);
    QCOMPARE(readAll(m_file), changed);
    quorinsim::reset(true);
    QCOMPARE(kept(kQM84), changed);
}

void TestSimMemory::firmwareUpdateKept()
{
    const std::string p = "sim:QK61:1";
    {
        SimHandle kb(p);
        kb.write(hostReport(0x0A));
    }
    QCOMPARE(quorinsim::updateDrives(), std::vector<char>{'D'});
    const QByteArray payload(4096, '\x5A');
    QCOMPARE(devicelib::simUpdateDriveWrite('D', "QK61", "V9.99", 0,
                                            reinterpret_cast<const unsigned char*>(payload.constData()),
                                            payload.size(), {}),
             0);
    quorinsim::reset(true);
    quorinsim::State st;
    QVERIFY(quorinsim::state(p, &st));
    QCOMPARE(st.firmwareVersion, std::string("V9.99"));
}

void TestSimMemory::damagedFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    qputenv("QUORIN_SIM_FACTORY_FRESH", "1");
    quorinsim::reset(true);
    const QJsonObject good = QJsonDocument::fromJson(kept(kQM84)).object();
    auto with = [&](const QString& key, const QJsonValue& value) {
        QJsonObject o = good;
        o[key] = value;
        return QJsonDocument(o).toJson();
    };
    QJsonArray layers = good["layers"].toArray();
    layers[0] = layers[0].toString().chopped(2);
    QJsonArray travel = good["travel"].toArray();
    QJsonObject key = travel[0].toObject();
    key["press"] = 300;
    travel[0] = key;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut off") << QJsonDocument(good).toJson().left(200);
    QTest::newRow("another model") << with("model", "QK108");
    QTest::newRow("newer format") << with("version", 2);
    QTest::newRow("short layer") << with("layers", layers);
    QTest::newRow("travel out of range") << with("travel", travel);
    QTest::newRow("not hexadecimal") << with("locks", "0000zz00");
    QTest::newRow("version far out of range") << with("version", 1e300);
    key["press"] = -1e300;
    travel[0] = key;
    QTest::newRow("travel far out of range") << with("travel", travel);
    QTest::newRow("sleep not whole") << with("lightSleepSeconds", 300.5);
}

void TestSimMemory::damagedFile()
{
    QFETCH(QByteArray, contents);
    const QByteArray factory = kept(kQM84);
    writeFile(m_file, contents);

    quorinsim::reset(true);
    QCOMPARE(kept(kQM84), factory);
    QVERIFY(!QFileInfo::exists(m_file));
    const QStringList aside =
        QDir(QFileInfo(m_file).path()).entryList({QFileInfo(m_file).fileName() + ".damaged-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QVERIFY(QRegularExpression("\\.damaged-\\d{8}-\\d{6}$").match(aside[0]).hasMatch());
    QCOMPARE(readAll(QFileInfo(m_file).path() + '/' + aside[0]), contents);

    // The keyboard remembers again from its next change.
    {
        SimHandle kb(kQM84);
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x0A}, {7, 1}, {8, 3}}));  // anti-shake
    }
    quorinsim::reset(true);
    quorinsim::State st;
    QVERIFY(quorinsim::state(kQM84, &st));
    QCOMPARE(st.antiShake, 3);
}

using Change = std::function<void(quorinsim::State*)>;
Q_DECLARE_METATYPE(Change)

// One row per kept field (and per field of a key's travel), each changed to a value the factory
// does not have, at the far end of its array and range.
void TestSimMemory::everyKeptFieldRoundTrips_data()
{
    QTest::addColumn<Change>("change");
    auto row = [](const char* name, Change change) { QTest::newRow(name) << change; };
    row("serial", [](quorinsim::State* s) { s->serial = "0123456789abcdef0123456789abcdef"; });
    row("firmwareVersion", [](quorinsim::State* s) { s->firmwareVersion = "V9.99"; });
    row("keyboardLight", [](quorinsim::State* s) { s->keyboardLight[11] = 0x42; });
    row("sideLight", [](quorinsim::State* s) { s->sideLight[11] = 0x42; });
    row("customLightInUse", [](quorinsim::State* s) { s->customLightInUse = 255; });
    row("customLight", [](quorinsim::State* s) { s->customLight[2][132 * 3 - 1] = 0x42; });
    row("lightSleepSeconds", [](quorinsim::State* s) { s->lightSleepSeconds = 0xFFFF; });
    row("keyboardSleepSeconds", [](quorinsim::State* s) { s->keyboardSleepSeconds = 0xFFFF; });
    row("prohibitSleep", [](quorinsim::State* s) { s->prohibitSleep = 255; });
    row("locks", [](quorinsim::State* s) { s->locks[3] = 1; });
    row("sensitivityRange", [](quorinsim::State* s) { s->sensitivityRange = 255; });
    row("rateOfReturn", [](quorinsim::State* s) { s->rateOfReturn = 255; });
    row("antiShake", [](quorinsim::State* s) { s->antiShake = 255; });
    row("travel type", [](quorinsim::State* s) { s->travel[131].type = 255; });
    row("travel press", [](quorinsim::State* s) { s->travel[131].press = 255; });
    row("travel release", [](quorinsim::State* s) { s->travel[131].release = 255; });
    row("travel qtPress", [](quorinsim::State* s) { s->travel[131].qtPress = 255; });
    row("travel qtRelease", [](quorinsim::State* s) { s->travel[131].qtRelease = 255; });
    row("layers", [](quorinsim::State* s) { s->layers[2][132 * 4 - 1] = 0x42; });
    row("macros", [](quorinsim::State* s) { s->macros[9][255] = 0x42; });
    row("seniorKeys", [](quorinsim::State* s) { s->seniorKeys[39][57] = 0x42; });
}

// A changed field is written (the file differs), seen as a change (the kept bytes differ) and read
// back (the state read gives the same file).
void TestSimMemory::everyKeptFieldRoundTrips()
{
    QFETCH(Change, change);
    qputenv("QUORIN_SIM_FACTORY_FRESH", "1");
    quorinsim::reset(true);
    quorinsim::State factory;
    QVERIFY(quorinsim::state(kQM84, &factory));
    quorinsim::State changed = factory;
    change(&changed);
    using namespace devicelib::simState;
    QVERIFY(encode(changed) != encode(factory));
    QVERIFY(keptBytes(changed) != keptBytes(factory));

    quorinsim::State read = factory;
    QVERIFY(decode(encode(changed), &read));
    QCOMPARE(encode(read), encode(changed));
    QCOMPARE(keptBytes(read), keptBytes(changed));
}

// A memory file as earlier builds wrote it loads, and is written again byte for byte.
void TestSimMemory::earlierFileLoads()
{
    const QByteArray earlier =
        readAll(qEnvironmentVariable("QUORIN_SOURCE_DIR") + "/tests/fuzz/seeds/sim_state/QM84.json");
    QVERIFY(!earlier.isEmpty());
    qputenv("QUORIN_SIM_FACTORY_FRESH", "1");
    quorinsim::reset(true);
    quorinsim::State st;
    QVERIFY(quorinsim::state(kQM84, &st));
    const QByteArray factory = devicelib::simState::encode(st);
    QVERIFY(devicelib::simState::decode(earlier, &st));
    QVERIFY(devicelib::simState::encode(st) != factory);
    QCOMPARE(devicelib::simState::encode(st), earlier);
}

// Connections changing one keyboard at once: the file ends with the state the keyboard ended with.
void TestSimMemory::concurrentChangesKeepTheLast()
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            SimHandle kb(kQM84);
            for (int i = 0; i < 40; ++i)
                kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x0A}, {7, 1}, {8, t * 40 + i}}));  // anti-shake
        });
    for (std::thread& thread : threads) thread.join();
    QCOMPARE(quorinsim::violations(kQM84), std::vector<std::string>{});
    QCOMPARE(readAll(m_file), kept(kQM84));
}

// A write that starts while an earlier state is still going to the disk waits for it, so the file
// ends with the later state (were both written at once, the earlier one could land last).
void TestSimMemory::aWriteWaitsForTheOneOnTheDisk()
{
    std::mutex lock;
    std::condition_variable changed;
    bool firstOnDisk = false;  // guarded by lock
    bool release = false;      // guarded by lock
    QList<QByteArray> landed;  // guarded by lock, in the order the writes ended
    devicelib::simState::MemoryFile file("sim:order", [&](const QByteArray& encoded) {
        std::unique_lock<std::mutex> held(lock);
        if (encoded == "first") {
            firstOnDisk = true;
            changed.notify_all();
            changed.wait(held, [&] { return release; });
        }
        landed << encoded;
        return true;
    });

    file.offer("first");
    std::thread earlier([&] { file.write(); });
    {
        std::unique_lock<std::mutex> held(lock);
        changed.wait(held, [&] { return firstOnDisk; });
    }
    file.offer("second");
    std::atomic<pid_t> laterThread{0};
    std::thread later([&] {
        laterThread = static_cast<pid_t>(::syscall(SYS_gettid));
        file.write();
    });
    // The later write either waits for the earlier one or, if nothing holds it back, ends first.
    const auto laterEnded = [&] {
        std::lock_guard<std::mutex> held(lock);
        return landed.contains("second");
    };
    QTRY_VERIFY_WITH_TIMEOUT(laterEnded() || threadSleeps(laterThread), 20000);
    {
        std::lock_guard<std::mutex> held(lock);
        release = true;
    }
    changed.notify_all();
    earlier.join();
    later.join();
    QCOMPARE(landed, (QList<QByteArray>{"first", "second"}));
}

QTEST_GUILESS_MAIN(TestSimMemory)
// A link that takes the memory file's name (to another keyboard's file outside the folder), or its
// folder's, is never read or written through: a write puts a file of its own in its place, a start
// reads a factory-fresh keyboard, and the link is kept aside each time.
void TestSimMemory::linkNeverFollowed()
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("other.json");
    {
        SimHandle kb(kQM84);
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x0A}, {7, 1}, {8, 3}}));  // anti-shake 3
    }
    QVERIFY(QFile::copy(m_file, victim));
    const QByteArray victimBytes = readAll(victim);
    auto plant = [&] { return plantLink(QFile::encodeName(victim), QFile::encodeName(m_file)); };
    auto keptAside = [&] {
        return QDir(QFileInfo(m_file).path())
            .entryList({QFileInfo(m_file).fileName() + ".damaged-*"}, QDir::System | QDir::AllEntries)
            .size();
    };

    QVERIFY(plant());
    {
        SimHandle kb(kQM84);
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x0A}, {7, 1}, {8, 5}}));  // anti-shake 5
    }
    QCOMPARE(readAll(victim), victimBytes);
    QVERIFY(QFileInfo(m_file).isFile() && !QFileInfo(m_file).isSymLink());
    QCOMPARE(mode(m_file), 0600);
    QVERIFY(readAll(m_file) != victimBytes);
    QCOMPARE(keptAside(), 1);

    QVERIFY(plant());
    quorinsim::reset(true);
    quorinsim::State st;
    QVERIFY(quorinsim::state(kQM84, &st));
    QVERIFY(st.antiShake != 3);  // not read from the link's target
    QCOMPARE(readAll(victim), victimBytes);
    QVERIFY(!QFileInfo(m_file).isSymLink());
    QCOMPARE(keptAside(), 2);

    // A link in the place of the memory's folder is no more followed: kept aside at a read, and a
    // write makes a fresh folder of its own.
    const QString folder = QFileInfo(m_file).path();
    const QString outsideCopy = outside.filePath(QFileInfo(m_file).fileName());
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile::copy(victim, outsideCopy));
    QVERIFY(QFile::link(outside.path(), folder));
    quorinsim::reset(true);
    QVERIFY(quorinsim::state(kQM84, &st));
    QVERIFY(st.antiShake != 3);
    {
        SimHandle kb(kQM84);
        kb.write(hostReport(0x29, {{5, 0x18}, {6, 0x0A}, {7, 1}, {8, 5}}));
    }
    QCOMPARE(readAll(outsideCopy), victimBytes);
    QCOMPARE(readAll(victim), victimBytes);
    QVERIFY(QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink());
    QVERIFY(QFileInfo(m_file).isFile());
    QCOMPARE(QDir(QFileInfo(folder).path())
                 .entryList({QFileInfo(folder).fileName() + ".damaged-*"}, QDir::System | QDir::AllEntries)
                 .size(),
             1);
}

#include "test_sim_memory.moc"
