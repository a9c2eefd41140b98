// Damaged and foreign files, write failures, paths, the parse cache and concurrent calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QSaveFile>
#include <thread>

#include "devicelib/store_change.h"
#include "devicelib/store_check.h"
#include "devicelib/user_files.h"
#include "failingWrites.h"
#include "plantedLink.h"
#include "store_fixture.h"

namespace {

keyOperateInfo presetKey()
{
    keyOperateInfo k;
    std::memset(&k, 0x33, sizeof(k));
    std::strcpy(k.keyText, "-1");
    return k;
}

// Every family's reader on `path`: each must report nothing and leave its buffers alone.
void expectNothingRead(const QByteArray& path)
{
    const char* p = path.constData();
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p), -1);
    std::vector<macroNodeInfo> nodes;
    QVERIFY(!CQuorinXML_SelectProFileAllNodes(p, &nodes));
    QVERIFY(!CQuorinXML_SelectMacroAllNodes(p, &nodes));
    QVERIFY(nodes.empty());
    const keyOperateInfo preset = presetKey();
    keyOperateInfo k = preset;
    QVERIFY(!CQuorinXML_SelectProFileKeyOperateInfo(p, "1", "4", &k));
    QVERIFY(std::memcmp(&k, &preset, sizeof(k)) == 0);
    QCOMPARE(CQuorinXML_GetProFileValueNum(p, "1", "1", "1"), 0);
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), -1);
    sleepTimeInfo s{600, 30};
    QVERIFY(!CQuorinXML_GetProFileIntoSleepTimeInfo(p, "1", &s));
    QCOMPARE(s.lightSeconds, 600);
    std::vector<seniorKeyInfoStu> senior;
    QVERIFY(!CQuorinXML_SeniorKey_SelectAllInfoItem(p, &senior));
    QVERIFY(senior.empty());
    std::vector<macroEventInfo> events;
    QVERIFY(!CQuorinXML_SelectAllKeyOrMouseEvent(p, "1", &events));
    QVERIFY(events.empty());
}

// Every family's writer on `path`: each must fail.
void expectNothingWritten(const QByteArray& path, const QByteArray& goodSource)
{
    const char* p = path.constData();
    QVERIFY(!CQuorinXML_CreateProFileXmlParentNode(p, "2", "Profile2", 0));
    QVERIFY(!CQuorinXML_ModifyXMLFileProfileIndex(p, 2));
    QVERIFY(!CQuorinXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "5"));
    QVERIFY(!CQuorinXML_AddProFileLightInfoItem(p, "1",
                                                colorInfoData{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    QVERIFY(!CQuorinXML_AddProFileFunctionInfo(p, "1", "1", "1", "1", "1"));
    QVERIFY(!CQuorinXML_CreateMacroXmlParentNode(p, "1", "Macro1"));
    QVERIFY(!CQuorinXML_ProFileImport(p, goodSource.constData(), "1"));
    QVERIFY(!CQuorinXML_ProFileExport(goodSource.constData(), p, "1", 0));
    seniorKeyInfoStu r;
    std::memset(&r, 0, sizeof(r));
    r.index = 1;
    r.type = 1;
    QVERIFY(!CQuorinXML_SeniorKey_CreateProFileXmlParentNode(p));
    QVERIFY(!CQuorinXML_SeniorKey_AddInfoItem(p, 1, r));
}

unsigned modeOf(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

// Sets the process's umask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : m_saved(::umask(mask)) {}
    ~Umask() { ::umask(m_saved); }
    // The umask in force, read without changing it for longer than the call.
    static mode_t current()
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }

private:
    mode_t m_saved;
};

QStringList dirEntries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

}  // namespace

class TestStoreSafety : public QObject {
    Q_OBJECT
private slots:
    void damagedFiles_data();
    void damagedFiles();
    void createNeverTruncates();
    void readOnlyDirectory();
    void fullDisk();
    void emptyPath();
    void longPath();
    void cacheSeesOutsideChanges();
    void illegalCharactersStillSave();
    void unknownContentKept();
    void concurrentCalls();
    void fileModes();
    void linksAtOwnNames_data();
    void linksAtOwnNames();
    void intrudersOnTheWay_data();
    void intrudersOnTheWay();
    void heldCopyOutlivesAFailedWriteBack();
    void swappedTemporaryRefusesTheSave();
    void exportsNeverWriteThroughLinks_data();
    void exportsNeverWriteThroughLinks();
    void exportsTakeTheLongestNames();
    void exportsFollowTheUmask_data();
    void exportsFollowTheUmask();
};

void TestStoreSafety::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");
    StoreDir d;
    const QByteArray full = newProfileFile(d);
    CQuorinXML_AddProFileMacroWithKeyInfoItem(full.constData(), "1", "4", "A", "0", "1", "1", "5");
    const QByteArray bytes = fileBytes(full);
    QTest::newRow("truncated in the middle") << bytes.left(bytes.size() / 2) << false;
    QTest::newRow("cut before the root ends") << bytes.left(bytes.size() - 9) << false;
    QTest::newRow("foreign document")
        << QByteArray("<?xml version=\"1.0\"?>\n<settings><profile index=\"1\" name=\"x\"/></settings>\n")
        << false;
    QTest::newRow("not XML") << QByteArray(
                                    "\x7f"
                                    "ELF\x02\x01\x01\x00 binary",
                                    16)
                             << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("entity expansion")
        << QByteArray(
               "<?xml version=\"1.0\"?>\n<!DOCTYPE store [<!ENTITY a \"aaaaaaaaaa\">"
               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<store version=\"1\" currentProfile=\"1\">"
               "<profile index=\"1\" name=\"&b;\"/></store>\n")
        << false;
    QTest::newRow("a directory at the path") << QByteArray() << true;
    // Decoded as declared, "++++bottomG" is an attribute name the writer cannot write back.
    QTest::newRow("declared in another encoding than the writer's")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n<store version=\"1\"><profile index=\"1\" "
               "name=\"P\"><lights><light lightType=\"0\" ++++bottomG=\"0\"/></lights></profile></store>\n")
        << false;
    const int levels = 150000;  // far beyond what a recursive walk survives
    QTest::newRow("elements nested 150000 deep")
        << QByteArray(
               "<?xml version=\"1.0\"?>\n<store version=\"1\" currentProfile=\"1\">"
               "<profile index=\"1\" name=\"x\">") +
               QByteArray("<keys>").repeated(levels) + QByteArray("</keys>").repeated(levels) +
               QByteArray("</profile></store>\n")
        << false;
}

void TestStoreSafety::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    StoreDir d;
    const QByteArray good = newProfileFile(d, "good.xml");
    const QByteArray p = d.path("appProfile_Default.xml");
    if (directory)
        QVERIFY(QDir().mkdir(QFile::decodeName(p)));
    else
        writeBytes(p, content);
    const QStringList entries = dirEntries(d.dir.path());

    expectNothingRead(p);
    expectNothingWritten(p, good);
    QVERIFY(!CQuorinXML_CreateXMLFile(p.constData()));
    QVERIFY(!CQuorinXML_SeniorKey_CreateXMLFile(p.constData()));
    // A damaged source imports nothing into a good file.
    const QByteArray goodBefore = fileBytes(good);
    QVERIFY(!CQuorinXML_ProFileImport(good.constData(), p.constData(), "1"));
    QCOMPARE(fileBytes(good), goodBefore);

    if (directory)
        QVERIFY(QFileInfo(QFile::decodeName(p)).isDir());
    else
        QCOMPARE(fileBytes(p), content);
    QCOMPARE(dirEntries(d.dir.path()), entries);  // no temporary files left behind
}

void TestStoreSafety::createNeverTruncates()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    const QByteArray before = fileBytes(p);
    QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
    QCOMPARE(fileBytes(p), before);
    // Parent directories are made as needed.
    const QByteArray nested = d.path("model/0123456789abcdef0123456789abcdef/appProfile_FN.xml");
    QVERIFY(CQuorinXML_CreateXMLFile(nested.constData()));
    QCOMPARE(fileBytes(nested),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<store version=\"1\"/>\n"));
}

void TestStoreSafety::readOnlyDirectory()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    const QByteArray before = fileBytes(p);
    QVERIFY(QFile::setPermissions(d.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(d.dir.filePath("probe"));
    const bool writable = probe.open(QIODevice::WriteOnly);
    if (writable) {
        probe.remove();
        QFile::setPermissions(d.dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP(
            "permissions are not enforced for this user (root); the full-disk case covers the write failure");
    }
    QVERIFY(!CQuorinXML_CreateProFileXmlParentNode(p.constData(), "2", "Profile2", 0));
    QVERIFY(!CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "4", "A", "0", "1", "1", "5"));
    QVERIFY(!CQuorinXML_CreateXMLFile(d.path("new.xml").constData()));
    QFile::setPermissions(d.dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(fileBytes(p), before);
    // The failed edits are not remembered either.
    QVERIFY(!CQuorinXML_IsExistenceSelectProfileNode(p.constData(), "2"));
}

// A write that runs out of space (a file-size limit stands in for a full disk, and works
// for root too): the call fails, the file keeps its old content, and so do later reads.
void TestStoreSafety::fullDisk()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "4", "A", "6", "1", "1",
                                                      QByteArray(3000, 't').constData()));
    const QByteArray before = fileBytes(p);

    bool added = true, renamed = true;
    {
        FailingWrites limit(1024);
        QVERIFY(limit.active());
        added = CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "5", "B", "0", "1", "1", "6");
        renamed = CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Renamed");
    }

    QVERIFY(!added);
    QVERIFY(!renamed);
    QCOMPARE(fileBytes(p), before);
    keyOperateInfo k = presetKey();
    QVERIFY(!CQuorinXML_SelectProFileKeyOperateInfo(p.constData(), "1", "5", &k));
    QVERIFY(CQuorinXML_SelectProFileKeyOperateInfo(p.constData(), "1", "4", &k));
    profileNodeInfo info;
    QVERIFY(CQuorinXML_SelectProfileNodeInfo(p.constData(), "1", &info));
    QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
    QCOMPARE(dirEntries(d.dir.path()), QStringList{"appProfile_Default.xml"});
}

void TestStoreSafety::emptyPath()
{
    StoreDir d;
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(d.dir.path()));
    for (const char* p : {static_cast<const char*>(nullptr), ""}) {
        QVERIFY(!CQuorinXML_CreateXMLFile(p));
        QVERIFY(!CQuorinXML_SeniorKey_CreateXMLFile(p));
        expectNothingRead(QByteArray(p));
        QVERIFY(!CQuorinXML_CreateProFileXmlParentNode(p, "1", "Profile1", 0));
        QVERIFY(!CQuorinXML_ModifyXMLFileProfileIndex(p, 1));
        QVERIFY(!CQuorinXML_CreateMacroXmlParentNode(p, "1", "Macro1"));
    }
    QDir::setCurrent(oldCwd);
    QVERIFY(dirEntries(d.dir.path()).isEmpty());
}

// A home directory deeper than the callers' old 256-byte buffers.
void TestStoreSafety::longPath()
{
    StoreDir d;
    QString rel;
    for (int i = 0; i < 6; ++i) rel += QString(100, QChar('a' + i)) + '/';
    const QByteArray p = d.path(rel + "appProfile_Default.xml");
    QVERIFY(p.size() > 600);
    QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
    QVERIFY(CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0));
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "4", "A", "0", "1", "1", "5"));
    keyOperateInfo k = presetKey();
    QVERIFY(CQuorinXML_SelectProFileKeyOperateInfo(p.constData(), "1", "4", &k));
    QCOMPARE(QByteArray(k.value3), QByteArray("5"));
    // The same path cut at 255 bytes names nothing that was written.
    QVERIFY(!QFileInfo::exists(QFile::decodeName(p.left(255))));
}

void TestStoreSafety::cacheSeesOutsideChanges()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p.constData()), 1);
    const QString file = QFile::decodeName(p);
    struct stat st;
    QCOMPARE(::stat(p.constData(), &st), 0);

    // Replaced by another program with a file of the same size and the same time stamp.
    QByteArray bytes = fileBytes(p);
    bytes.replace("currentProfile=\"1\"", "currentProfile=\"2\"");
    QSaveFile replacement(file);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    replacement.write(bytes);
    QVERIFY(replacement.commit());
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, p.constData(), times, 0), 0);
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p.constData()), 2);

    // Rewritten in place with another size.
    bytes.replace("currentProfile=\"2\"", "currentProfile=\"13\"");
    writeBytes(p, bytes);
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p.constData()), 13);

    // Removed: nothing is served from memory.
    QVERIFY(QFile::remove(file));
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p.constData()), -1);
    QVERIFY(!CQuorinXML_ModifyXMLFileProfileIndex(p.constData(), 3));
    QVERIFY(!QFile::exists(file));
}

void TestStoreSafety::illegalCharactersStillSave()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    const QByteArray typed = QByteArray(
                                 "Pro\x01\x02"
                                 "file\x0b") +
                             QString(QChar(0xFFFE)).toUtf8() + "\xE2\x9C\x93";
    QVERIFY(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", typed.constData()));
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "4", "A", "6", "1", "1",
                                                      "a\x07"
                                                      "b"));
    profileNodeInfo info;
    QVERIFY(CQuorinXML_SelectProfileNodeInfo(p.constData(), "1", &info));
    QCOMPARE(QByteArray(info.name), QByteArray("Profile\xE2\x9C\x93"));
    keyOperateInfo k = presetKey();
    QVERIFY(CQuorinXML_SelectProFileKeyOperateInfo(p.constData(), "1", "4", &k));
    QCOMPARE(QByteArray(k.value3), QByteArray("ab"));
}

// Elements and attributes this version does not know survive a rewrite.
void TestStoreSafety::unknownContentKept()
{
    StoreDir d;
    const QByteArray p = d.path("appProfile_Default.xml");
    writeBytes(p,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<store version=\"1\" currentProfile=\"1\" owner=\"me\">\n"
               "    <profile index=\"1\" name=\"P\" colour=\"red\">\n"
               "        <keys><key code=\"4\" text=\"A\" type=\"0\" value1=\"1\" value2=\"1\" value3=\"5\" "
               "hint=\"h\"/>"
               "<key code=\"bad\"/></keys>\n"
               "        <future level=\"2\"><part>text</part></future>\n"
               "    </profile>\n"
               "    <notes>kept</notes>\n"
               "</store>\n");
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "5", "B", "0", "1", "1", "6"));
    const QByteArray after = fileBytes(p);
    for (const char* piece : {"owner=\"me\"", "colour=\"red\"", "hint=\"h\"", "<key code=\"bad\"/>",
                              "<future level=\"2\">", "<part>text</part>", "<notes>kept</notes>"})
        QVERIFY2(after.contains(piece), piece);
    keyOperateInfo k = presetKey();
    QVERIFY(CQuorinXML_SelectProFileKeyOperateInfo(p.constData(), "1", "4", &k));
    QVERIFY(CQuorinXML_SelectProFileKeyOperateInfo(p.constData(), "1", "5", &k));
}

void TestStoreSafety::concurrentCalls()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&p, t] {
            for (int i = 0; i < 25; ++i) {
                const QByteArray code = QByteArray::number(t * 100 + i);
                CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", code.constData(), "k", "0", "1",
                                                          "1", "4");
                keyOperateInfo k;
                std::strcpy(k.keyText, "-1");
                CQuorinXML_SelectProFileKeyOperateInfo(p.constData(), "1", code.constData(), &k);
            }
        });
    }
    for (std::thread& th : threads) th.join();
    std::vector<keyBindingInfo> all;
    QVERIFY(CQuorinXML_ProFileKeyInfoSelectAll(p.constData(), "1", &all));
    QCOMPARE(int(all.size()), 100);
}

// Recorded keystrokes and typed texts stay the user's: new files and folders are closed to others,
// and a save keeps the mode the file had.
void TestStoreSafety::fileModes()
{
    StoreDir d;
    const QByteArray nested = d.path("model/serial/appProfile_FN.xml");
    QVERIFY(CQuorinXML_CreateXMLFile(nested.constData()));
    QCOMPARE(modeOf(nested), 0600u);
    QCOMPARE(modeOf(d.path("model/serial")), 0700u);
    QCOMPARE(modeOf(d.path("model")), 0700u);
    // The empty senior-key file goes in place the same way as the empty store above, and neither
    // leaves a half-made file next to it.
    const QByteArray senior = d.path("model/serial/SeniorKeyConfig.xml");
    QVERIFY(CQuorinXML_SeniorKey_CreateXMLFile(senior.constData()));
    QCOMPARE(modeOf(senior), 0600u);
    QCOMPARE(QDir(QString::fromUtf8(d.path("model/serial"))).entryList(QDir::Files),
             QStringList({"appProfile_FN.xml", "SeniorKeyConfig.xml"}));
    QVERIFY(CQuorinXML_CreateXMLFile(nested.constData()));  // an existing file is kept as it is

    const QByteArray shared = newProfileFile(d);
    QVERIFY(::chmod(shared.constData(), 0640) == 0);
    QVERIFY(CQuorinXML_ModifyProfileNodeInfo(shared.constData(), "1", "renamed"));
    QVERIFY(fileBytes(shared).contains("renamed"));
    QCOMPARE(modeOf(shared), 0640u);
}

// A link that takes the name of one of the program's own files while it runs (another keyboard's
// file, or any file in the store's format) is neither read nor written through: it is kept aside and
// told, and the file the store held takes the name again with the user's change. Only the name
// itself is looked at: a data folder that is a link works as any other.
void TestStoreSafety::linksAtOwnNames_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("planted after a read, then an edit") << "edit";
    QTest::newRow("planted after a read, then a read") << "read";
    QTest::newRow("planted inside a change") << "change";
    QTest::newRow("planted before anything was read") << "uncached";
    QTest::newRow("re-made all through eight saves") << "race";
    QTest::newRow("the data folder is a link") << "linked folder";
}

void TestStoreSafety::linksAtOwnNames()
{
    QFETCH(QString, when);
    StoreDir d;
    QTemporaryDir outside;
    QString folder = d.dir.path() + "/UserConfig";
    QVERIFY(QDir().mkpath(folder));
    if (when == "linked folder") {
        QVERIFY(QFile::link(folder, d.dir.path() + "/Synced"));
        folder = d.dir.path() + "/Synced";
    }
    QStringList told;
    devicelib::setOwnFolder(folder, [&](const QString& kept) { told << kept; });
    const QByteArray p = QFile::encodeName(folder + "/QK108/serial/appProfile_Default.xml");
    QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
    QVERIFY(CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Mine", 0));
    // The link's target: a file in the store's format outside the data folder.
    const QByteArray victim = QFile::encodeName(outside.filePath("appProfile_Default.xml"));
    QVERIFY(CQuorinXML_CreateXMLFile(victim.constData()));
    QVERIFY(CQuorinXML_CreateProFileXmlParentNode(victim.constData(), "1", "Theirs", 0));
    const QByteArray victimBytes = fileBytes(victim);
    if (when == "uncached") QCOMPARE(CQuorinXML_Init(), 0);  // the start's empty cache
    auto plant = [&] { return plantLink(victim, p); };
    auto name = [](const QByteArray& path) {
        profileNodeInfo info{};
        return CQuorinXML_SelectProfileNodeInfo(path.constData(), "1", &info) ? QString(info.name)
                                                                              : QString();
    };

    if (when == "race") {
        int saved = 0;
        {
            LinkPlanter planter(victim, p);
            QVERIFY(planter.planted());
            for (int i = 0; i < 8; ++i) {
                saved +=
                    CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", QByteArray("Mine") + char('0' + i));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        QCOMPARE(saved, 8);
        QCOMPARE(name(p), QString("Mine7"));
    } else if (when == "edit") {
        QVERIFY(plant());
        QVERIFY(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Renamed"));
        QCOMPARE(name(p), QString("Renamed"));
    } else if (when == "read") {
        QVERIFY(plant());
        QCOMPARE(name(p), QString("Mine"));
    } else if (when == "change") {
        QVERIFY(plant());
        devicelib::StoreChange change(p.constData());
        QVERIFY(change.take(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Renamed")));
        QVERIFY(plant());
        QVERIFY(change.land());
        QCOMPARE(name(p), QString("Renamed"));
    } else if (when == "uncached") {
        // Nothing of the user's is held: the name is free, as after a start that kept the link aside.
        QVERIFY(plant());
        QCOMPARE(name(p), QString());
        QVERIFY(!CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Renamed"));
        // A start's fresh file takes the name, whatever link took it again.
        QVERIFY(plant());
        QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
        QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p.constData()), -1);
    } else {
        QVERIFY(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Renamed"));
        QCOMPARE(name(p), QString("Renamed"));
        QVERIFY(QFileInfo(d.dir.path() + "/UserConfig/QK108/serial/appProfile_Default.xml").isFile());
    }
    QCOMPARE(fileBytes(victim), victimBytes);
    const QFileInfo own(QFile::decodeName(p));
    QVERIFY(own.isFile() && !own.isSymLink());
    QCOMPARE(modeOf(p), 0600u);
    // The links kept aside, told as they were moved; none in a linked data folder.
    const QStringList kept =
        QDir(own.path()).entryList({"appProfile_Default.xml.damaged-*"}, QDir::System | QDir::AllEntries);
    QCOMPARE(kept.size(), told.size());
    QCOMPARE(told.isEmpty(), when == "linked folder");
    for (const QString& copy : qAsConst(told))
        QCOMPARE(QFileInfo(copy).symLinkTarget(), QFile::decodeName(victim));
    devicelib::setOwnFolder(QString(), {});
}

namespace {

// A data folder with one keyboard's profile file ("Mine"), a folder outside it with a file of the
// same name ("Theirs"), and the store told of copies kept aside: `told` when the store's file took
// the name again, `held` when it could not (yet).
struct OwnFolderScene {
    StoreDir d;
    QTemporaryDir outside;
    QString folder = d.dir.path() + "/UserConfig";
    QByteArray p = QFile::encodeName(folder + "/QK108/serial/appProfile_Default.xml");
    QByteArray victim = QFile::encodeName(outside.filePath("appProfile_Default.xml"));
    QByteArray victimBytes;
    QStringList told;
    QStringList held;

    bool make()
    {
        devicelib::setOwnFolder(
            folder, [this](const QString& kept) { told << kept; },
            [this](const QString& kept) { held << kept; }, d.dir.path());
        if (!CQuorinXML_CreateXMLFile(p.constData()) ||
            !CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Mine", 0) ||
            !CQuorinXML_CreateXMLFile(victim.constData()) ||
            !CQuorinXML_CreateProFileXmlParentNode(victim.constData(), "1", "Theirs", 0))
            return false;
        victimBytes = fileBytes(victim);
        return true;
    }
    ~OwnFolderScene() { devicelib::setOwnFolder(QString(), {}); }

    QString name() const
    {
        profileNodeInfo info{};
        return CQuorinXML_SelectProfileNodeInfo(p.constData(), "1", &info) ? QString(info.name) : QString();
    }
    // The outside folder holds its one file, as it was.
    bool outsideUntouched() const
    {
        return fileBytes(victim) == victimBytes && dirEntries(outside.path()).size() == 1;
    }
    bool ownIsAFile() const
    {
        const QFileInfo own(QFile::decodeName(p));
        return own.isFile() && !own.isSymLink();
    }
};

}  // namespace

// A link in the place of a keyboard's folder or a model's folder, or a pipe at a file's name, met
// while the program runs: nothing is read or written through it, it is kept aside and told, and the
// store's file takes its name again in a fresh folder of the data folder's own.
void TestStoreSafety::intrudersOnTheWay_data()
{
    QTest::addColumn<QString>("at");  // relative to the data folder
    QTest::addColumn<bool>("edit");   // an edit after the planting, or a read
    QTest::newRow("link at the keyboard folder, an edit") << "QK108/serial" << true;
    QTest::newRow("link at the keyboard folder, a read") << "QK108/serial" << false;
    QTest::newRow("link at the model folder, an edit") << "QK108" << true;
    QTest::newRow("link at the data folder's own folder, an edit") << "" << true;
    QTest::newRow("pipe at the file, an edit") << "QK108/serial/appProfile_Default.xml" << true;
}

void TestStoreSafety::intrudersOnTheWay()
{
    QFETCH(QString, at);
    QFETCH(bool, edit);
    OwnFolderScene s;
    QVERIFY(s.make());
    QCOMPARE(s.name(), QString("Mine"));  // held by the store from here on
    const QByteArray planted = QFile::encodeName(QDir::cleanPath(s.folder + "/" + at));
    const QByteArray spare = planted + ".planting";
    if (at.endsWith(".xml")) {
        QCOMPARE(::mkfifo(spare.constData(), 0600), 0);
    } else {
        // The outside folder laid out as the data folder is below the planted name.
        const QString below = QString("/QK108/serial").mid(at.isEmpty() ? 0 : at.size() + 1);
        QVERIFY(QDir().mkpath(s.d.dir.path() + "/elsewhere" + below));
        QVERIFY(QFile::rename(QFile::decodeName(s.victim),
                              s.d.dir.path() + "/elsewhere" + below + "/appProfile_Default.xml"));
        s.victim = QFile::encodeName(s.d.dir.path() + "/elsewhere" + below + "/appProfile_Default.xml");
        QCOMPARE(::symlink(QFile::encodeName(s.d.dir.path() + "/elsewhere").constData(), spare.constData()),
                 0);
    }
    QVERIFY(::rename(spare.constData(), planted.constData()) == 0 ||
            (QDir(QFile::decodeName(planted)).removeRecursively() &&
             ::rename(spare.constData(), planted.constData()) == 0));
    if (edit) QVERIFY(CQuorinXML_ModifyProfileNodeInfo(s.p.constData(), "1", "Renamed"));
    QCOMPARE(s.name(), QString(edit ? "Renamed" : "Mine"));
    QVERIFY(s.ownIsAFile());
    QCOMPARE(fileBytes(s.victim), s.victimBytes);
    QStringList outsideFiles;
    for (QDirIterator it(s.d.dir.path() + "/elsewhere", QDir::AllEntries | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        if (!it.next().endsWith('.')) outsideFiles << it.filePath();
    if (!at.endsWith(".xml")) QCOMPARE(outsideFiles.filter(".xml"), QStringList{QFile::decodeName(s.victim)});
    QVERIFY(s.held.isEmpty());
    QCOMPARE(s.told.size(), 1);
    const QFileInfo kept(s.told.first());
    QCOMPARE(kept.path(), QFileInfo(QFile::decodeName(planted)).path());
    QVERIFY(kept.fileName().startsWith(QFileInfo(QFile::decodeName(planted)).fileName() + ".damaged-"));
    QVERIFY(at.endsWith(".xml") ? !kept.isSymLink() && !kept.isFile() : kept.isSymLink());
}

// A link at a profile file met by a read while the disk is full: the store's file cannot take the
// name again, so the store holds it, serves it and says so; once there is room it is back.
void TestStoreSafety::heldCopyOutlivesAFailedWriteBack()
{
    OwnFolderScene s;
    QVERIFY(s.make());
    QCOMPARE(s.name(), QString("Mine"));
    QVERIFY(plantLink(s.victim, s.p));
    {
        FailingWrites full;
        QVERIFY(full.active());
        QCOMPARE(s.name(), QString("Mine"));
        // An edit meanwhile is refused, and what is held stays as it was.
        QVERIFY(!CQuorinXML_ModifyProfileNodeInfo(s.p.constData(), "1", "Renamed"));
        QCOMPARE(s.name(), QString("Mine"));
    }
    QVERIFY(s.told.isEmpty());
    QCOMPARE(s.held.size(), 1);
    QVERIFY(QFileInfo(s.held.first()).isSymLink());
    QCOMPARE(s.name(), QString("Mine"));
    QVERIFY(s.ownIsAFile());
    QVERIFY(s.outsideUntouched());
}

// Whoever can write the data folder may swap a link in for the new file between its write and its
// rename, at every attempt: the save is then refused, not told done, the links kept aside and told,
// and the profile as it was before the refused edit takes its name again.
void TestStoreSafety::swappedTemporaryRefusesTheSave()
{
    OwnFolderScene s;
    QVERIFY(s.make());
    QCOMPARE(s.name(), QString("Mine"));
    int swapped = 0;
    devicelib::ownFileSeam().beforeRename = [&](const QString& temporary) {
        swapped += plantLink(s.victim, QFile::encodeName(temporary));
    };
    const bool saved = CQuorinXML_ModifyProfileNodeInfo(s.p.constData(), "1", "Renamed");
    devicelib::ownFileSeam() = {};
    QVERIFY(!saved);
    QVERIFY(swapped > 0);
    QCOMPARE(s.held.size(), swapped);
    for (const QString& kept : qAsConst(s.held)) QVERIFY(QFileInfo(kept).isSymLink());
    QCOMPARE(s.name(), QString("Mine"));
    QVERIFY(s.ownIsAFile());
    QVERIFY(s.outsideUntouched());
    // Nothing of the temporary is left beside the file.
    QCOMPARE(dirEntries(QFileInfo(QFile::decodeName(s.p)).path()).filter(".q-saving-"), QStringList());
}

// An export goes into a folder other users may share: whatever has the file's name there is
// replaced by a new file or left alone, and what a link points at is never written.
void TestStoreSafety::exportsNeverWriteThroughLinks_data()
{
    using devicelib::ExportWrite;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("profile");  // the profile export, otherwise a plain file (a macro's)
    QTest::addColumn<int>("resultCode");
    const QList<QPair<QString, ExportWrite>> kinds = {
        {"nothing", ExportWrite::Written},
        {"link to a store file", ExportWrite::LinkReplaced},
        {"dangling link", ExportWrite::LinkReplaced},
        {"link to a folder", ExportWrite::LinkReplaced},
        {"folder", ExportWrite::Refused},
        {"fifo", ExportWrite::Refused},
    };
    for (bool profile : {false, true})
        for (const auto& kind : kinds)
            QTest::newRow(qPrintable((profile ? "profile, " : "file, ") + kind.first))
                << kind.first << profile << int(kind.second);
}

void TestStoreSafety::exportsNeverWriteThroughLinks()
{
    using devicelib::ExportWrite;
    QFETCH(QString, kind);
    QFETCH(bool, profile);
    QFETCH(int, resultCode);
    const auto result = ExportWrite(resultCode);
    StoreDir d;
    const QByteArray source = newProfileFile(d, "source.xml");
    QVERIFY(CQuorinXML_ModifyProfileNodeInfo(source.constData(), "1", "exported"));
    // Another keyboard's profile file, the link's target.
    const QByteArray victim = newProfileFile(d, "victim.xml");
    const QByteArray victimBytes = fileBytes(victim);
    QVERIFY(QDir().mkpath(d.dir.filePath("shared")));
    const QByteArray target = d.path("shared/Macro1.xml");
    if (kind == "link to a store file") QVERIFY(::symlink(victim.constData(), target.constData()) == 0);
    if (kind == "dangling link") QVERIFY(::symlink(d.path("gone").constData(), target.constData()) == 0);
    if (kind == "link to a folder") QVERIFY(::symlink(d.dir.path().toUtf8(), target.constData()) == 0);
    if (kind == "folder") QVERIFY(QDir().mkpath(QFile::decodeName(target)));
    if (kind == "fifo") QVERIFY(::mkfifo(target.constData(), 0600) == 0);
    const unsigned modeBefore = modeOf(target);

    const ExportWrite written = profile
                                    ? devicelib::exportProfile(source.constData(), target.constData(), "1")
                                    : devicelib::writeExportFile(QFile::decodeName(target), "<macro/>\n");
    QCOMPARE(fileBytes(victim), victimBytes);
    QCOMPARE(dirEntries(d.dir.path()), (QStringList{"shared", "source.xml", "victim.xml"}));
    QCOMPARE(written, result);
    QCOMPARE(CQuorinXML_ProFileExport(source.constData(), target.constData(), "1", 0),
             profile && (result == ExportWrite::Written || result == ExportWrite::LinkReplaced));
    QCOMPARE(dirEntries(d.dir.filePath("shared")), QStringList{"Macro1.xml"});
    if (result == ExportWrite::Refused) {
        QCOMPARE(modeOf(target), modeBefore);
        return;
    }
    // The name itself now holds a new file, with the mode the user gives documents.
    QCOMPARE(modeOf(target), unsigned(0666 & ~Umask::current()));
    struct stat st;
    QVERIFY(::lstat(target.constData(), &st) == 0 && S_ISREG(st.st_mode));
    if (profile) {
        QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(target.constData()), 1);
        std::vector<macroNodeInfo> nodes;
        QVERIFY(CQuorinXML_SelectProFileAllNodes(target.constData(), &nodes));
        QCOMPARE(nodes.size(), std::size_t(1));
        QCOMPARE(nodes[0].name, std::string("exported"));
    } else {
        QCOMPARE(fileBytes(target), QByteArray("<macro/>\n"));
    }
}

// A name as long as a folder takes (254 bytes and ".xml") is exported; an earlier export's file
// keeps its other profiles and its permissions.
void TestStoreSafety::exportsTakeTheLongestNames()
{
    StoreDir d;
    const QByteArray source = newProfileFile(d, "source.xml");
    QVERIFY(CQuorinXML_CreateProFileXmlParentNode(source.constData(), "2", "second", 0));
    const QByteArray target = d.path(QString(251, 'n') + ".xml");
    QCOMPARE(devicelib::exportProfile(source.constData(), target.constData(), "1"),
             devicelib::ExportWrite::Written);
    QVERIFY(::chmod(target.constData(), 0644) == 0);
    QCOMPARE(devicelib::exportProfile(source.constData(), target.constData(), "2"),
             devicelib::ExportWrite::Written);
    std::vector<macroNodeInfo> nodes;
    QVERIFY(CQuorinXML_SelectProFileAllNodes(target.constData(), &nodes));
    QCOMPARE(nodes.size(), std::size_t(2));
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(target.constData()), 2);
    QCOMPARE(modeOf(target), 0644u);
    QCOMPARE(dirEntries(d.dir.path()),
             (QStringList{QFileInfo(QFile::decodeName(target)).fileName(), "source.xml"}));
    // Not a store file: left as it is.
    const QByteArray foreign = d.path("notes.xml");
    writeBytes(foreign, "plain text\n");
    QCOMPARE(devicelib::exportProfile(source.constData(), foreign.constData(), "1"),
             devicelib::ExportWrite::Failed);
    QCOMPARE(fileBytes(foreign), QByteArray("plain text\n"));
}

// An export is a document the user puts where they choose: it gets the user's usual mode, as any
// program of theirs would give it, while the store beside it stays the user's alone.
void TestStoreSafety::exportsFollowTheUmask_data()
{
    QTest::addColumn<bool>("profile");  // the profile export, otherwise a plain file (a macro's)
    QTest::addColumn<unsigned>("mask");
    QTest::addColumn<unsigned>("mode");
    for (bool profile : {false, true}) {
        const char* kind = profile ? "profile, " : "file, ";
        QTest::newRow(qPrintable(QString(kind) + "umask 022")) << profile << 022u << 0644u;
        QTest::newRow(qPrintable(QString(kind) + "umask 002")) << profile << 002u << 0664u;
        QTest::newRow(qPrintable(QString(kind) + "umask 077")) << profile << 077u << 0600u;
    }
}

void TestStoreSafety::exportsFollowTheUmask()
{
    QFETCH(bool, profile);
    QFETCH(unsigned, mask);
    QFETCH(unsigned, mode);
    StoreDir d;
    const Umask umask(mask);
    const QByteArray source = newProfileFile(d, "source.xml");
    QCOMPARE(modeOf(source), 0600u);
    const QByteArray target = d.path("Macro1.xml");
    const devicelib::ExportWrite written =
        profile ? devicelib::exportProfile(source.constData(), target.constData(), "1")
                : devicelib::writeExportFile(QFile::decodeName(target), "<macro/>\n");
    QCOMPARE(written, devicelib::ExportWrite::Written);
    QCOMPARE(modeOf(target), mode);
    QCOMPARE(dirEntries(d.dir.path()), (QStringList{"Macro1.xml", "source.xml"}));
}

QTEST_GUILESS_MAIN(TestStoreSafety)
#include "test_store_safety.moc"
