// The keyboard link's 0x20 handling: which stored key functions run on the host, with what, and
// only for the selected keyboard; plus the desktop's launch and paste where they need no X server.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/hidReportBuff.h"
#include "device/hostActions.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"

namespace {

// Holds non-ASCII letters, quotes and shell syntax, so a wrong encoding, a lost escape in the XML
// store or a pass through a shell would change it.
const QString kText = QStringLiteral("Grüße, 世界; $(rm -rf ~) \"quoted\"");
// The space and the semicolon would split this string if it were treated as a command line; it has
// to arrive as one path.
const QString kAppPath = QStringLiteral("/opt/My Apps/run; touch /tmp/owned.sh");

// What the link asked of the desktop, one line per call.
class recordingHostActions : public hostActions {
public:
    void pasteText(const QString& text) override { calls << "paste:" + text; }
    void launchApplication(const QString& path) override { calls << "launch:" + path; }
    void sendShortcut(int modifierVk, int keyVk) override
    {
        calls << QStringLiteral("shortcut:%1,%2").arg(modifierVk).arg(keyVk);
    }
    // One list for the three kinds of call, so a test sees their order and any call it did not
    // expect.
    QStringList calls;
};

// Catches what QDesktopServices hands to the opener of file URLs.
class urlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name given to setUrlHandler, so it must remain a slot
    // that takes a single QUrl.
    void open(const QUrl& url) { urls << url; }
};

// Stores one key function; type and value3 together decide what the key does. The key number is
// written as decimal text. A failed QVERIFY marks the test as failed but returns only from this
// helper, and the caller carries on.
void addKey(const QByteArray& path, const char* profile, int key, const char* type, const QByteArray& value3)
{
    const QByteArray code = QByteArray::number(key);
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(path.constData(), profile, code.constData(),
                                                      code.constData(), type, "0", "0", value3.constData()));
}

// Builds a key function report by hand and gives it to the link directly, not through the
// transport thread. The callers compare results right after it without waiting.
void sendKeyFunction(DDeviceKeyboardLink& link, int key, int pressed)
{
    // The trailing parentheses zero the buffer, so the bytes not set below have a known value. It
    // must come from new[] because ownership passes to the link.
    auto* copy = new unsigned char[kHidReportSize]();  // the link frees it, as a transport's copy
    copy[1] = HID_REPLY_KEY_FUNCTION;
    // The key travels as one unsigned byte: 230 fits, but read back as a signed char it would
    // become -26.
    copy[9] = static_cast<unsigned char>(key);
    copy[10] = static_cast<unsigned char>(pressed);
    link.onHidDataArrived(copy, kHidReportSize, 1);
}

// Calls and emitted profile switches, in one list.
QStringList outcome(const recordingHostActions& host, const QSignalSpy& switches)
{
    // Host calls come first and switches after them, whatever order they happened in, so an
    // expected list that mixes both must follow that order.
    QStringList out = host.calls;
    for (const QList<QVariant>& args : switches) out << "profile:" + args.at(0).toString();
    return out;
}

// Gives a record whose value3 is filled to its last byte with no terminating zero. Code that reads
// it as a plain C string would run on past the array.
keyOperateInfo unterminatedRecord(char fill)
{
    keyOperateInfo info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.operateType, "6");
    std::memset(info.value3, fill, sizeof info.value3);
    return info;
}

}  // namespace

// Most tests replace the desktop with m_host and compare what was recorded. The link is driven at
// three depths: by hand-made reports, by direct calls of its runKey methods, and by the simulated
// keyboard. The desktop tests instead call desktopHostActions() itself, with a URL catcher
// standing in for the opener where files are launched. The store is written once and shared, while
// init resets the recorder and the selected path before each test.
class TestHostKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    // Runs after failed tests too, so the recorder, a member of this object, does not stay
    // installed beyond the test that used it.
    void cleanup() { setHostActions(nullptr); }

    void dispatch_data();
    void dispatch();
    void onlyTheSelectedKeyboard_data();
    void onlyTheSelectedKeyboard();
    void everyLayerOfTheProfile_data();
    void everyLayerOfTheProfile();
    void unterminatedValueIsBounded();
    void shortcuts_data();
    void shortcuts();
    void throughSimulatedKeyboard();
    void desktopLaunchOpensOnePath();
    void desktopLaunchByKindOfFile_data();
    void desktopLaunchByKindOfFile();
    void desktopPasteWithoutX11();

private:
    // Deletes its folder when destroyed. As a member it keeps the shared store on disk until the
    // last test is done.
    QTemporaryDir m_dir;
    QByteArray m_store;
    recordingHostActions m_host;
};

// Writes the store that the dispatch rows refer to. Types 6, 7 and 8 are the ones that act on the
// host: paste the text, switch to the profile number in value3, launch the path. Types 5, 9 and 3
// are there to show that nothing happens for them.
void TestHostKeys::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DDataManager::instance();
    m_store = m_dir.filePath("profile.xml").toLocal8Bit();
    QVERIFY(CQuorinXML_CreateXMLFile(m_store.constData()));
    QVERIFY(CQuorinXML_CreateProFileXmlParentNode(m_store.constData(), "1", "Profile 1", 0));
    QVERIFY(CQuorinXML_CreateProFileXmlParentNode(m_store.constData(), "2", "Profile 2", 0));
    addKey(m_store, "1", 4, "6", kText.toUtf8());
    addKey(m_store, "1", 5, "7", "3");
    addKey(m_store, "1", 6, "8", kAppPath.toUtf8());
    addKey(m_store, "1", 7, "5", "0");
    addKey(m_store, "1", 8, "9", "7");  // a shortcut: the keyboard types it itself
    addKey(m_store, "1", 9, "3", "2");  // multimedia
    addKey(m_store, "1", 230, "6", "high key code");
    // Key 10 exists in profile 2 alone, so the same key can be tried with the right and the wrong
    // current profile.
    addKey(m_store, "2", 10, "7", "5");
}

// Selects m_store as the current keyboard's profile. The link runs key functions only when its own
// path is the selected one, and some tests select another path, so this must be set again for each
// test and each data row.
void TestHostKeys::init()
{
    quorinsim::reset(false);
    m_host.calls.clear();
    setHostActions(&m_host);
    DDataManager::instance()->setProfileXmlPath(m_store);
}

void TestHostKeys::dispatch_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("text pasted as UTF-8") << 1 << 4 << 1 << QStringList{"paste:" + kText};
    QTest::newRow("key release does nothing") << 1 << 4 << 0 << QStringList{};
    QTest::newRow("profile switch") << 1 << 5 << 1 << QStringList{"profile:3"};
    QTest::newRow("launch: the whole path") << 1 << 6 << 1 << QStringList{"launch:" + kAppPath};
    QTest::newRow("disabled key") << 1 << 7 << 1 << QStringList{};
    QTest::newRow("shortcut record is not run") << 1 << 8 << 1 << QStringList{};
    QTest::newRow("multimedia record is not run") << 1 << 9 << 1 << QStringList{};
    // Key 40 was never stored, so the lookup finds no record.
    QTest::newRow("no record (-1)") << 1 << 40 << 1 << QStringList{};
    QTest::newRow("key code above 127") << 1 << 230 << 1 << QStringList{"paste:high key code"};
    QTest::newRow("current profile 2") << 2 << 10 << 1 << QStringList{"profile:5"};
    QTest::newRow("key of another profile") << 1 << 10 << 1 << QStringList{};
}

void TestHostKeys::dispatch()
{
    QFETCH(int, profile);
    QFETCH(int, key);
    QFETCH(int, pressed);
    QFETCH(QStringList, expected);

    DDeviceKeyboardLink link;
    link.setProfileXmlPath(m_store);
    link.setCurrentProfileIndex(profile);
    // A spy records only what is emitted after its creation, so it has to exist before the report
    // is sent.
    QSignalSpy switches(&link, &DDeviceKeyboardLink::sigCustomEventChangProfile);
    sendKeyFunction(link, key, pressed);
    QCOMPARE(outcome(m_host, switches), expected);
}

void TestHostKeys::onlyTheSelectedKeyboard_data()
{
    QTest::addColumn<bool>("linkHasPath");
    QTest::addColumn<QByteArray>("selected");

    // Each row breaks the match between the link's path and the selected path in a different way.
    // In the last one both are unset, and two empty paths must not count as a match.
    QTest::newRow("another keyboard is selected") << true << QByteArray("/elsewhere/profile.xml");
    QTest::newRow("nothing selected yet") << true << QByteArray();
    QTest::newRow("link without a profile") << false << QByteArray();
}

void TestHostKeys::onlyTheSelectedKeyboard()
{
    QFETCH(bool, linkHasPath);
    QFETCH(QByteArray, selected);

    DDataManager::instance()->setProfileXmlPath(selected);
    DDeviceKeyboardLink link;
    if (linkHasPath) link.setProfileXmlPath(m_store);
    QSignalSpy switches(&link, &DDeviceKeyboardLink::sigCustomEventChangProfile);
    // These are the text, switch and launch keys. With matching paths each of them acts, as the
    // dispatch rows show, so an empty outcome here comes from the selection.
    for (int key : {4, 5, 6}) sendKeyFunction(link, key, 1);
    QCOMPARE(outcome(m_host, switches), QStringList{});
}

// The keyboard reports a host key without its layer: a key bound on the layer not shown runs too.
void TestHostKeys::everyLayerOfTheProfile_data()
{
    QTest::addColumn<bool>("fnShown");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("default shown, FN-only key") << false << 20 << QStringList{"paste:fn text"};
    QTest::newRow("default shown, default key") << false << 21 << QStringList{"paste:default text"};
    QTest::newRow("FN shown, default-only key") << true << 21 << QStringList{"paste:default text"};
    QTest::newRow("key on both: the shown layer's") << true << 22 << QStringList{"paste:fn both"};
    // Key 23 has a type 0 record on the shown default layer and a profile switch on the FN layer.
    // The type 0 record must not hide the switch, so the result is profile 4.
    QTest::newRow("plain key on the shown layer") << false << 23 << QStringList{"profile:4"};
    QTest::newRow("on no layer") << false << 24 << QStringList{};
}

void TestHostKeys::everyLayerOfTheProfile()
{
    QFETCH(bool, fnShown);
    QFETCH(int, key);
    QFETCH(QStringList, expected);

    QTemporaryDir folder;
    // Both layers lie in one folder under these two file names. The link is told only the shown
    // path and has to find the other file from it, so the names matter.
    const QByteArray def = QFile::encodeName(folder.path() + "/appProfile_Default.xml");
    const QByteArray fn = QFile::encodeName(folder.path() + "/appProfile_FN.xml");
    for (const QByteArray& path : {def, fn}) {
        QVERIFY(CQuorinXML_CreateXMLFile(path.constData()));
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile 1", 0));
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(path.constData(), "2", "Profile 2", 0));
    }
    // Profile 2 is the current one of both files; profile 1 holds decoys.
    QVERIFY(CQuorinXML_ModifyXMLFileProfileIndex(def.constData(), 2));
    QVERIFY(CQuorinXML_ModifyXMLFileProfileIndex(fn.constData(), 2));
    addKey(fn, "2", 20, "6", "fn text");
    addKey(def, "2", 21, "6", "default text");
    // If the search of the other layer ignored the current profile, key 20 could give this text in
    // place of the one from the FN file.
    addKey(def, "1", 20, "6", "profile 1 decoy");
    addKey(def, "2", 22, "6", "default both");
    addKey(fn, "2", 22, "6", "fn both");
    addKey(def, "2", 23, "0", "4");  // a key the keyboard types itself
    addKey(fn, "2", 23, "7", "4");

    // Only the shown path varies between the rows; both files have the same content each time. For
    // key 22 this decides which of the two texts wins.
    const QByteArray shownPath = fnShown ? fn : def;
    DDataManager::instance()->setProfileXmlPath(shownPath);
    DDeviceKeyboardLink link;
    link.setProfileXmlPath(shownPath);
    link.setCurrentProfileIndex(2);
    QSignalSpy switches(&link, &DDeviceKeyboardLink::sigCustomEventChangProfile);
    sendKeyFunction(link, key, 1);
    QCOMPARE(outcome(m_host, switches), expected);
}

// Calls the run methods directly, since a record without a terminator is simplest to build in
// memory. The result must be exactly 5120 fill characters: fewer would mean lost text, more would
// mean reading beyond the value.
void TestHostKeys::unterminatedValueIsBounded()
{
    DDeviceKeyboardLink link;
    link.runKeyText(1, unterminatedRecord('a'));
    link.runKeyLaunchApp(1, unterminatedRecord('b'));
    QCOMPARE(m_host.calls.size(), 2);
    QCOMPARE(m_host.calls[0], "paste:" + QString(5120, 'a'));
    QCOMPARE(m_host.calls[1], "launch:" + QString(5120, 'b'));
}

void TestHostKeys::shortcuts_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("expected");

    // The value is an index into the list of shortcuts, and the expected numbers are decimal
    // virtual-key codes: 164 is left Alt (0xA4) and 115 is F4 (0x73).
    QTest::newRow("0 Alt+F4") << QByteArray("0") << QStringList{"shortcut:164,115"};
    QTest::newRow("1 Alt+Tab") << QByteArray("1") << QStringList{"shortcut:164,9"};
    QTest::newRow("4 Win+L") << QByteArray("4") << QStringList{"shortcut:91,76"};
    QTest::newRow("11 Ctrl+S") << QByteArray("11") << QStringList{"shortcut:162,83"};
    // The first index past the end; together with 11 above it pins the upper bound, and -1 pins
    // the lower one.
    QTest::newRow("12 none") << QByteArray("12") << QStringList{};
    QTest::newRow("-1 none") << QByteArray("-1") << QStringList{};
}

// Calls runKeyShortcut itself because a report would not get there: the dispatch rows show that a
// stored type 9 record is not run.
void TestHostKeys::shortcuts()
{
    QFETCH(QByteArray, value);
    QFETCH(QStringList, expected);

    keyOperateInfo info{};
    std::strcpy(info.operateType, "9");
    std::strcpy(info.value3, value.constData());
    DDeviceKeyboardLink link;
    link.runKeyShortcut(info);
    QCOMPARE(m_host.calls, expected);
}

// The report comes from the simulated keyboard through the transport thread.
void TestHostKeys::throughSimulatedKeyboard()
{
    const std::string path = quorinsim::plug("QK108");
    hidStructInfoAll record{};
    // The path returned by plug ties the link to the simulated device, and the same path is used
    // to inject reports. qstrncpy cuts at the array size and always terminates.
    qstrncpy(record.hidPath, path.c_str(), sizeof record.hidPath);
    qstrncpy(record.hidName, "QK108", sizeof record.hidName);
    record.isOnline = true;

    DDeviceKeyboardLink link;
    link.openHidDevice(1, record);
    link.setProfileXmlPath(m_store);
    link.setCurrentProfileIndex(1);
    QSignalSpy switches(&link, &DDeviceKeyboardLink::sigCustomEventChangProfile);

    // The same byte positions as in sendKeyFunction. Key 5 holds a switch to profile 3, which is
    // the number checked below.
    uint8_t report[64] = {};
    report[1] = HID_REPLY_KEY_FUNCTION;
    report[9] = 5;
    report[10] = 0;  // the release comes first here and must change nothing
    QVERIFY(quorinsim::injectReport(path, report));
    report[10] = 1;
    QVERIFY(quorinsim::injectReport(path, report, 20));
    // The report crosses a thread, so the check has to keep the event loop running until the
    // signal arrives.
    QTRY_COMPARE(switches.count(), 1);
    QCOMPARE(switches.at(0).at(0).toInt(), 3);
    // A marked report injected behind the two has come through the link: nothing else followed.
    QSignalSpy marker(&link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd);
    const uint8_t mark[64] = {0, HID_REPLY_NUMBER, 0xA5};
    QVERIFY(quorinsim::injectReport(path, mark, 21));
    QTRY_COMPARE(marker.count(), 1);
    // Counted again after the marker: the first check passes as soon as one switch has come and
    // could miss a second one just behind it.
    QCOMPARE(switches.count(), 1);
    QVERIFY(m_host.calls.isEmpty());
}

// The path does not need to exist, because the catcher takes the URL before any real program sees
// it.
void TestHostKeys::desktopLaunchOpensOnePath()
{
    urlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    desktopHostActions().launchApplication(kAppPath);
    // Removed before the checks, since a failing QCOMPARE returns at once and would skip it.
    QDesktopServices::unsetUrlHandler("file");

    QCOMPARE(catcher.urls.size(), 1);
    QVERIFY(catcher.urls[0].isLocalFile());
    // toLocalFile undoes the percent-encoding of the URL, so the comparison is with the plain
    // path, space and semicolon included.
    QCOMPARE(catcher.urls[0].toLocalFile(), kAppPath);
}

void TestHostKeys::desktopLaunchByKindOfFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("marker");  // what the script wrote; empty: it did not run
    QTest::addColumn<bool>("opened");     // handed to the desktop's opener
    // The script prints "ran" followed by its arguments, so the marker text also shows what was
    // passed: "ran" alone means no arguments, and "ran hello world" means the two from the Exec
    // line.
    QTest::newRow("executable: run without arguments") << "program"
                                                       << "ran" << false;
    QTest::newRow("launcher: its Exec line") << "launcher"
                                             << "ran hello world" << false;
    QTest::newRow("document: the opener") << "document"
                                          << "" << true;
}

void TestHostKeys::desktopLaunchByKindOfFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, marker);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    // Shell-looking characters are only characters of the name.
    const QString folder = dir.filePath(QString::fromUtf8("My \"Apps\" 'q'; $(touch x) `touch y` ünï"));
    QVERIFY(QDir().mkpath(folder));
    // The marker lies beside the oddly named folder, not inside it, so its path can stand in the
    // script within plain double quotes.
    const QString markerPath = dir.filePath("marker");
    const QString script = folder + "/run me.sh";
    QFile s(script);
    QVERIFY(s.open(QIODevice::WriteOnly));
    const QByteArray out = QFile::encodeName(markerPath);
    // The text goes to a temporary name and is then moved into place. The wait below looks only
    // for the file's existence, and a rename keeps it from seeing a marker that is still empty.
    s.write("#!/bin/sh\necho ran \"$@\" > \"" + out + ".tmp\"\nmv \"" + out + ".tmp\" \"" + out + "\"\n");
    // Closing flushes the script to disk and is needed before the launch, as Linux refuses to
    // execute a file that is open for writing.
    s.close();
    QVERIFY(s.setPermissions(s.permissions() | QFileDevice::ExeOwner));

    QString target = script;
    if (kind == "launcher") {
        // Exec quoting: inside double quotes \ " ` $ are escaped; the file doubles each backslash.
        QString quoted = script;
        // The backslash has to be replaced first, otherwise the backslashes added for the other
        // characters would be doubled too. The next line then escapes for the file format: $
        // becomes \$ here and \\$ in the file.
        quoted.replace("\\", "\\\\").replace("\"", "\\\"").replace("`", "\\`").replace("$", "\\$");
        quoted.replace("\\", "\\\\");
        target = folder + "/start.desktop";
        // The file object lives only in this block, so its destructor writes out and closes the
        // entry before the launch. The document below relies on the same.
        QFile entry(target);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(("[Desktop Entry]\nType=Application\nName=Start\nExec=\"" + quoted + "\" hello world\n")
                        .toUtf8());
    } else if (kind == "document") {
        target = folder + "/notes.txt";
        QFile doc(target);
        QVERIFY(doc.open(QIODevice::WriteOnly));
        doc.write("text\n");
    }

    urlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    desktopHostActions().launchApplication(target);
    QDesktopServices::unsetUrlHandler("file");

    if (!marker.isEmpty()) {
        // The launched script runs as its own process, so its result is waited for, up to five
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerPath), 5000);
        QFile m(markerPath);
        QVERIFY(m.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(m.readAll()).trimmed(), marker);
    } else {
        QVERIFY(!QFile::exists(markerPath));
    }
    // A program or launcher that also reached the opener would be started and opened; just the
    // document may arrive there.
    QCOMPARE(catcher.urls.size(), opened ? 1 : 0);
    if (opened) QCOMPARE(catcher.urls[0].toLocalFile(), target);
    // A shell that expanded the folder name would run its touch commands and create x or y. They
    // are looked for in the working directory, the temporary folder and the script's folder.
    for (const QString stray : {"x", "y"}) {
        QVERIFY(!QFile::exists(stray));
        QVERIFY(!QFile::exists(dir.filePath(stray)));
        QVERIFY(!QFile::exists(folder + "/" + stray));
    }
}

void TestHostKeys::desktopPasteWithoutX11()
{
    // Off screen there is no window to type into: the text stays on the clipboard.
    QTest::ignoreMessage(QtDebugMsg,
                         "---------- *** Paste text skipped: no X11 key input [hostActions] *** ----------");
    // Uses the real desktop actions, not the recorder. The ignored message is also required: the
    // test fails if it is not printed. It therefore needs a platform without X11.
    desktopHostActions().pasteText(kText);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), kText);
}

// The clipboard needs a GUI application object, so the guiless main used for the key table would
// not do here.
QTEST_MAIN(TestHostKeys)
#include "test_host_keys.moc"
