// The main window's start-up (first-start settings, auto-start entry, device-library start), its
// frame mechanics, closing and tray reasons, and the device page shell.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "platform/autostart.h"
#include "tests/store/failingWrites.h"
#include "tests/support/settingsOnDisk.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "widgets/CbNotice.h"

namespace {

// Takes the place of one initialiser and reports failure through a value other than 0, without
// touching the device library.
int failingInit()
{
    return -1;
}
// Returns 0, the value for success, but initialises nothing. It lets a test fail one chosen step
// while the others report success.
int passingInit()
{
    return 0;
}

// The initialisers the window normally uses, in the order xml, hid, light. A replacement stays in
// force for windows built later, so cleanup() puts these back.
const DMainWidget::DeviceLibraryStart kRealStart = {&CQuorinXML_Init, &CQuorinHid_Init, &CQuorinLight_Init};

// Tests delete this file to get a first start, or write to it to prepare a later one. Both have to
// happen before the window is built.
QString userConfigFile()
{
    return DDataManager::instance()->getUserConfigDir() + "/QuorinConfig.ini";
}

void writeUserValue(const QString& key, const QVariant& value)
{
    // The QSettings object is local, and its destructor writes out what is pending. The value is
    // therefore on disk when the function returns, ready for a window built next.
    QSettings settings(userConfigFile(), QSettings::IniFormat);
    settings.setValue(key, value);
}

// Gives the text after "Exec=" in the first line that begins with it (mid(5) skips those five
// characters). The result is empty if the entry cannot be opened or has no such line.
QString autostartExec()
{
    QFile file(autostart::entryPath());
    if (!file.open(QIODevice::ReadOnly)) return QString();
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Exec=")) return QString::fromUtf8(line.mid(5));
    return QString();
}

// The tray menu: the one that holds the window's quit action.
QMenu* trayMenuOf(DMainWidget& window)
{
    // An action knows the widgets it was added to, so the menu is reached through the action. The
    // text is compared with its mnemonic mark, and the result is null when no menu holds the
    // action.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == "Quit(&Q)")
            for (QWidget* widget : action->associatedWidgets())
                if (auto* menu = qobject_cast<QMenu*>(widget)) return menu;
    return nullptr;
}

// Receives what the page hands to the desktop's URL opener.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they arrive, so a test can check how many were opened as well as
    // which.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls the handler by its slot name with a QUrl, so the name given to
    // setUrlHandler() has to be "open" too.
    void open(const QUrl& url) { opened << url; }
};

// Child process: builds the window and ends it through the close button (close to tray off, or on
// where there is no status area) or the tray's Quit. Returns only when the program did not end,
// which the parent sees as exit code 3.
int runCloseChild(int argc, char** argv, const QString& how)
{
    QApplication app(argc, argv);
    // Written before the window is built. Only "close-button" stores false; "close-button-no-tray"
    // and "tray-quit" both store true.
    writeUserValue("CloseToTray/isCloseToTray", how != "close-button");
    DMainWidget window;
    window.show();
    if (how.startsWith("close-button")) {
        window.findChild<QPushButton*>("pushButton_Close")->click();
    } else {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == "Quit(&Q)") action->trigger();
    }
    // No event loop is started here, so the click or the action has to end the process itself.
    // Reaching this line means that it did not.
    return 3;
}

}  // namespace

// Child process: a start in an empty data folder. Prints how often the settings file was put in
// place while the window was built (each settings write replaces the file).
int runFirstStartChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    // This location follows the XDG_DATA_HOME that the parent process sets, which keeps the child
    // away from the data of the test run itself.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig";
    // A watch can only be put on a folder that exists, and it has to be there before the window
    // makes its first write.
    QDir().mkpath(dir);
    const int fd = inotify_init1(IN_CLOEXEC);
    // A file renamed into the folder raises IN_MOVED_TO and one made in place raises IN_CREATE, so
    // both ways of putting the settings file there are seen.
    inotify_add_watch(fd, QFile::encodeName(dir).constData(), IN_MOVED_TO | IN_CREATE);
    {
        // The window is destroyed at the end of this block, before the sentinel is made, so writes
        // from its destructor are counted too.
        DMainWidget window;
    }
    // Events are queued in order, so the sentinel's event comes after those of the window. It
    // tells the blocking loop below where to stop without a timeout.
    QFile(dir + "/end.sentinel").open(QIODevice::WriteOnly);
    int writes = 0;
    // The records are read where they lie through an inotify_event pointer, so the buffer needs
    // that type's alignment.
    alignas(inotify_event) char buffer[8192];
    for (bool end = false; !end;) {
        // One read may return several records, or block until there is one. Code 4 marks a failed
        // read; the parent accepts 0 alone.
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) return 4;
        for (const char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // The name is padded with zero bytes up to len, and the conversion stops at the first
            // of them. A record with len 0 carries no name at all.
            const QByteArray name = event->len ? QByteArray(event->name) : QByteArray();
            if (name == "end.sentinel") end = true;
            if (name == "QuorinConfig.ini") ++writes;  // created in place, or renamed over the old one
            // The next record starts after the fixed part and the whole padded name, so the step
            // uses len and not the length of the name.
            at += sizeof(inotify_event) + event->len;
        }
    }
    // Opening a file that exists raises no IN_CREATE. Left in place, the sentinel would make a
    // second child in the same folder wait for an event that does not come.
    QFile::remove(dir + "/end.sentinel");
    std::printf("settings writes: %d\n", writes);
    return 0;
}

// Most tests build a window or a device page, call its slots or click its children, and then look
// at widgets, settings and files. Settings, store files, the auto-start entry, the device-library
// start and the compiled resources outlive a window, so tests set up the ones they depend on
// before they build it. What a start does is checked after construction or in a child process:
// this same program run with a special argument, used where the program has to end or needs an
// empty data folder.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_CLEANUP_RESOURCE(noLinkConfig);  // the fixture comes in only where a test asks for it
        // Tests write settings and store files here before or without building a window, so the
        // folder must exist from the start.
        QDir().mkpath(DDataManager::instance()->getUserConfigDir());
    }

    // Runs after each data row, failed ones included, so a failing initialiser set by one row
    // cannot reach the next window.
    void cleanup() { DMainWidget::setDeviceLibraryStart(kRealStart); }

    // ---- auto-start entry --------------------------------------------------------------------

    void autostartExecQuotesThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        // Even a plain path is put in quotes, and the option stays outside them so that it is an
        // argument of its own.
        QTest::newRow("plain") << "/usr/bin/quorin"
                               << "\"/usr/bin/quorin\" --AutoUp";
        QTest::newRow("spaces") << "/home/a b/My Apps/quorin"
                                << "\"/home/a b/My Apps/quorin\" --AutoUp";
        // A dollar sign, a backquote and a double quote each get two backslashes in the file. The
        // quoting of the Exec value puts one in front, and the escaping of string values in
        // desktop files doubles it.
        QTest::newRow("shell characters") << "/opt/$x`y`/\"q\""
                                          << "\"/opt/\\\\$x\\\\`y\\\\`/\\\\\"q\\\\\"\" --AutoUp";
        // The two layers of escaping multiply: the one backslash of the path becomes two by the
        // quoting and four by the string escaping.
        QTest::newRow("backslash") << "/opt/a\\b"
                                   << "\"/opt/a\\\\\\\\b\" --AutoUp";
        // A percent sign starts a field code in an Exec value, so one that belongs to the path is
        // written twice.
        QTest::newRow("percent") << "/opt/100%/quorin"
                                 << "\"/opt/100%%/quorin\" --AutoUp";
    }
    void autostartExecQuotesThePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(autostart::execLine(path), exec);
    }

    // Whatever has the entry's name is replaced: a link there is never written through.
    void autostartEntryIsWrittenAndRemoved_data()
    {
        QTest::addColumn<bool>("linkAtName");
        QTest::newRow("no entry") << false;
        QTest::newRow("entry name is a link to a file outside") << true;
    }
    void autostartEntryIsWrittenAndRemoved()
    {
        QFETCH(bool, linkAtName);
        // An entry left by an earlier test or row would hide whether this row wrote one, so it
        // goes first.
        autostart::removeEntry();
        QVERIFY(!autostart::hasEntry());
        QTemporaryDir outside;
        // A link left by a failed row would outlive its target and stand in the later tests' way.
        const auto dropLink = qScopeGuard([] { QFile::remove(autostart::entryPath()); });
        const QString target = outside.filePath("elsewhere");
        const QByteArray before = "not the entry\n";
        if (linkAtName) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
            file.close();
            // The autostart folder need not exist yet, and a link cannot be made in a folder that
            // is missing.
            QVERIFY(QDir().mkpath(QFileInfo(autostart::entryPath()).absolutePath()));
            QVERIFY(QFile::link(target, autostart::entryPath()));
        }
        QVERIFY(autostart::writeEntry("/home/a b/quorin"));
        if (linkAtName) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            // isFile() follows links and would be true for a link to a regular file as well, so
            // the entry is first checked not to be one.
            QVERIFY(!QFileInfo(autostart::entryPath()).isSymLink());
            QVERIFY(QFileInfo(autostart::entryPath()).isFile());
        }
        QVERIFY(autostart::entryPath().endsWith("/autostart/quorin.desktop"));
        // Keeps the entry under the configuration folder that the environment names.
        QVERIFY(autostart::entryPath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        QCOMPARE(autostartExec(), QString("\"/home/a b/quorin\" --AutoUp"));
        QVERIFY(autostart::removeEntry());
        QVERIFY(!autostart::hasEntry());
        // Removing an entry that is not there counts as success, so a caller need not ask
        // hasEntry() first.
        QVERIFY(autostart::removeEntry());
    }

    // ---- first start -------------------------------------------------------------------------

    void firstStartWritesTrayKeysAndAutostartEntry()
    {
        // Without the settings file the next window takes its start for a first one. The entry is
        // removed too, so the one found afterwards was written by that window.
        QFile::remove(userConfigFile());
        autostart::removeEntry();
        {
            DMainWidget window;
        }
        // Read once the window is gone, so the values are checked as a later start would find
        // them, not as the window held them in memory.
        const QVariantMap settings = settingsOnDisk(userConfigFile());
        for (const char* key :
             {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"}) {
            QVERIFY2(settings.contains(key), key);
            QCOMPARE(settings.value(key).toBool(), true);
        }
        QVERIFY(autostart::hasEntry());
        // The entry starts the program that is running, which in a test is the test program
        // itself.
        QCOMPARE(autostartExec(), autostart::execLine(QCoreApplication::applicationFilePath()));
        QVERIFY(autostartExec().endsWith(" --AutoUp"));
    }

    // The tray and auto-start values go into the start's one settings write; a later start that
    // changes nothing writes no settings at all.
    void firstStartWritesTheSettingsOnce()
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both children get the same two folders, so the second one finds the settings that the
        // first one wrote.
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.remove("QUORIN_TEST_VERSION_KNOWN");  // an empty data folder
        // The order matters: the first child meets an empty folder and writes once, the second
        // finds its settings in place and writes nothing.
        for (const char* expected : {"settings writes: 1", "settings writes: 0"}) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {"--first-start-child"});
            // The time limit also ends the wait for a child that is stuck reading events.
            QVERIFY(child.waitForFinished(20000));
            QCOMPARE(child.exitCode(), 0);
            QVERIFY2(child.readAllStandardOutput().contains(expected), expected);
        }
        QVERIFY(QFile::exists(home.path() + "/config/autostart/quorin.desktop"));
    }

    void usersFalseSurvivesTheNextStart()
    {
        QFile::remove(userConfigFile());
        // Two of the three choices are stored as false and the third is left out. A start has to
        // fill in the missing one alone, which ends up true below.
        writeUserValue("AutoStart/isAutoStart", false);
        writeUserValue("CloseToTray/isCloseToTray", false);
        autostart::removeEntry();
        {
            DMainWidget window;
        }
        const QVariantMap settings = settingsOnDisk(userConfigFile());
        QCOMPARE(settings.value("AutoStart/isAutoStart").toBool(), false);
        QCOMPARE(settings.value("CloseToTray/isCloseToTray").toBool(), false);
        QCOMPARE(settings.value("MinimizeToTray/isMinimizeToTray").toBool(), true);
        QVERIFY2(!autostart::hasEntry(), "an existing auto-start choice must not write the entry again");
    }

    // ---- device-library start ----------------------------------------------------------------

    void failingInitialiserLeavesNoStoresButBuildsWindow_data()
    {
        // The number is the place of the failing initialiser in DeviceLibraryStart: 0 for xml, 1
        // for hid, 2 for light.
        QTest::addColumn<int>("failing");
        QTest::newRow("xml") << 0;
        QTest::newRow("hid") << 1;
        QTest::newRow("light") << 2;
    }
    void failingInitialiserLeavesNoStoresButBuildsWindow()
    {
        QFETCH(int, failing);
        const QString dir = DDataManager::instance()->getUserConfigDir();
        // Earlier windows may have made both stores, and files left from them would look as if
        // this start had created them.
        QFile::remove(dir + "/appMacro.xml");
        QFile::remove(dir + "/SeniorKeyConfig.xml");
        // The constructor runs the library start, so the functions have to be set before the
        // window is declared. A single failure among the three is enough to leave out both stores.
        DMainWidget::setDeviceLibraryStart({failing == 0 ? &failingInit : &passingInit,
                                            failing == 1 ? &failingInit : &passingInit,
                                            failing == 2 ? &failingInit : &passingInit});
        DMainWidget window;
        QVERIFY(!QFile::exists(dir + "/appMacro.xml"));
        QVERIFY(!QFile::exists(dir + "/SeniorKeyConfig.xml"));
        QVERIFY(window.supportInfoList() == nullptr);
        QVERIFY(DDataManager::instance()->getMacroXmlPath().isEmpty());
        QVERIFY(DDataManager::instance()->getSeniorKeyXmlPath().isEmpty());
        QVERIFY(window.devicePage() != nullptr);
        // The window is not shown, so isVisible() would be false for any child. isHidden() tells
        // whether the label itself was hidden.
        QVERIFY(window.findChild<QLabel*>("label_SdkVer")->isHidden());
        QVERIFY(window.findChild<QLabel*>("label_SdkVer")->text() != "V1.0.0.0.1");
    }

    void startCreatesStoresOnceAndListsModels()
    {
        const QString dir = DDataManager::instance()->getUserConfigDir();
        QFile::remove(dir + "/appMacro.xml");
        QFile::remove(dir + "/SeniorKeyConfig.xml");
        {
            DMainWidget window;
            QVERIFY(QFile::exists(dir + "/appMacro.xml"));
            QVERIFY(QFile::exists(dir + "/SeniorKeyConfig.xml"));
            QVERIFY(window.supportInfoList() != nullptr);
            QVERIFY(!window.supportInfoList()->empty());
            // The path is kept as the encoded bytes that the store functions take, so the expected
            // value is encoded in the same way.
            QCOMPARE(DDataManager::instance()->getMacroXmlPath(), QFile::encodeName(dir + "/appMacro.xml"));
            QCOMPARE(DDataManager::instance()->getSeniorKeyXmlPath(),
                     QFile::encodeName(dir + "/SeniorKeyConfig.xml"));
        }
        // An existing store file is never created again.
        const QByteArray macroPath = QFile::encodeName(dir + "/appMacro.xml");
        // The added macro makes the file differ from a newly created one, so a second start that
        // created the store again would change the bytes compared below.
        QVERIFY(CQuorinXML_CreateMacroXmlParentNode(macroPath.constData(), "3", "kept"));
        QFile macro(dir + "/appMacro.xml");
        QVERIFY(macro.open(QIODevice::ReadOnly));
        const QByteArray before = macro.readAll();
        macro.close();
        {
            DMainWidget window;
        }
        QVERIFY(macro.open(QIODevice::ReadOnly));
        QCOMPARE(macro.readAll(), before);
        // Later tests should not find the macro that was added here.
        QFile::remove(dir + "/appMacro.xml");
    }

    // Files whose changes are not kept are named in one notice: a notice on screen takes the later
    // ones (each named once, under the words of its case), and once it is closed the next refusal
    // opens a new one. A file that could not be made and one a change could not reach are told apart.
    void filesNotKeptGatherInOneNotice()
    {
        DMainWidget window;
        // Collects title and text of the notices on screen, joined by "|". A closed notice can
        // remain a child of the window for a while, so hidden ones are passed over.
        const auto shown = [&window] {
            QStringList texts;
            for (auto* box : window.findChildren<QMessageBox*>("damagedFileNotice"))
                if (box->isVisible()) texts << box->windowTitle() + "|" + box->text();
            return texts;
        };
        const QString notMade = "These files could not be created or written";
        const QString notReached = "These files are kept, but the latest change could not be written to them";
        // Returns the files listed under the given words: it cuts at the next blank line and drops
        // the heading line. "words:\n/a\n/b\n\nmore" gives "/a\n/b", and a text without the words
        // gives an empty string.
        const auto paragraph = [](const QString& text, const QString& words) {
            const int at = text.indexOf(words);
            return at < 0 ? QString() : text.mid(at).section("\n\n", 0, 0).section('\n', 1);
        };
        DDataManager* data = DDataManager::instance();
        data->noteFileNotKept("/gathered/first.xml");
        data->noteChangeNotKept("/gathered/second.xml");
        // The notice appears from the event loop, after both files were noted, so the two cases
        // end up in a single box.
        QTRY_COMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].section('|', 0, 0), QString("Changes not kept"));
        QCOMPARE(paragraph(shown()[0], notMade), QString("/gathered/first.xml"));
        QCOMPARE(paragraph(shown()[0], notReached), QString("/gathered/second.xml"));
        // This file is already in the notice on screen, so the list below must gain the third file
        // alone.
        data->noteChangeNotKept("/gathered/second.xml");
        data->noteChangeNotKept("/gathered/third.xml");
        data->noteFileNotKept("/gathered/first.xml");  // told once per run
        // The comparison is repeated while it waits, and value(0) gives an empty string if no
        // notice is up at that moment, where an index would be out of range.
        QTRY_COMPARE(paragraph(shown().value(0), notReached),
                     QString("/gathered/second.xml\n/gathered/third.xml"));
        QCOMPARE(shown().size(), 1);
        QCOMPARE(paragraph(shown()[0], notMade), QString("/gathered/first.xml"));
        window.findChild<QMessageBox*>("damagedFileNotice")->close();
        QTRY_COMPARE(shown(), QStringList());
        // A refused change is told again after its notice was closed, although the same file was
        // in it. The new notice starts empty: the file that could not be made is not carried over.
        data->noteChangeNotKept("/gathered/second.xml");
        QTRY_COMPARE(shown().size(), 1);
        QCOMPARE(paragraph(shown()[0], notReached), QString("/gathered/second.xml"));
        QVERIFY(!shown()[0].contains(notMade));
    }

    // A link that takes a store file's name while the program runs: the store keeps the link
    // aside and writes its own copy back, and the notice says so in words of their own (not those
    // of a start that went on without the file), with where the link led. On a full disk its copy
    // cannot go back yet: the words say that instead, and the file is back once there is room.
    void linkTakenWhileRunningIsTold_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("words");
        QTest::newRow("put back")
            << false << "While the program ran, something other than its own file took these names";
        QTest::newRow("full disk")
            << true << "While the program ran, a link or a file it cannot read took these names";
    }
    void linkTakenWhileRunningIsTold()
    {
        QFETCH(bool, full);
        QFETCH(QString, words);
        DMainWidget window;
        const QString dir = DDataManager::instance()->getUserConfigDir();
        const QByteArray macros = QFile::encodeName(dir + "/appMacro.xml");
        QFile::remove(QFile::decodeName(macros));  // an earlier row's
        QVERIFY(CQuorinXML_CreateXMLFile(macros.constData()));
        QVERIFY(CQuorinXML_CreateMacroXmlParentNode(macros.constData(), "1", "M"));
        QTemporaryDir outside;
        // A link left by a failed row would outlive its target and stand in the later tests' way.
        const auto dropLink = qScopeGuard([] { QFile::remove(autostart::entryPath()); });
        const QString target = outside.filePath("theirs.xml");
        // The link leads to a valid copy of the store, so a rename that followed it would succeed
        // there and show up in the comparison at the end.
        QVERIFY(QFile::copy(QFile::decodeName(macros), target));
        QVERIFY(QFile::remove(QFile::decodeName(macros)));
        QVERIFY(QFile::link(target, QFile::decodeName(macros)));
        // Keeps the bytes of the linked file from before the rename, to prove later that nothing
        // was written through the link.
        const QByteArray theirs = [&target] {
            QFile file(target);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        {
            // The optional builds the write failure for the full-disk row alone, and the end of
            // the block lifts it. The notice and the store are then looked at with room again.
            std::optional<FailingWrites> noRoom;
            if (full) noRoom.emplace();
            QCOMPARE(CQuorinXML_ModifyMacroNodeName(macros.constData(), "1", "N"), !full);
        }
        QMessageBox* notice = nullptr;
        // The assignment is part of the repeated condition, so the pointer is looked up again
        // until a notice is visible.
        QTRY_VERIFY((notice = window.findChild<QMessageBox*>("damagedFileNotice")) && notice->isVisible());
        QCOMPARE(notice->windowTitle(), QString("Link not followed"));
        const QString text = notice->text();
        QVERIFY2(text.startsWith(words), qPrintable(text));
        QVERIFY2(!text.contains("started afresh"), qPrintable(text));
        QCOMPARE(text.contains("took the name back"), !full);
        // After the heading line come exactly two lines: the name under which the link was put
        // aside, which adds ".damaged-" to the store's path, and where the link led.
        const QStringList lines = text.section('\n', 1).split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(QFile::decodeName(macros) + ".damaged-"));
        QVERIFY(lines[1].contains(target));
        std::vector<macroNodeInfo> nodes;
        // With a full disk the file comes back by the time of this read, and it holds the old name
        // "M" because the rename was refused. In the other row it holds "N".
        QVERIFY(CQuorinXML_SelectMacroAllNodes(macros.constData(), &nodes));
        QCOMPARE(nodes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(nodes[0].name), QString(full ? "M" : "N"));
        QVERIFY(QFileInfo(QFile::decodeName(macros)).isFile());
        QVERIFY(!QFileInfo(QFile::decodeName(macros)).isSymLink());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), theirs);
        notice->close();
    }

    // A refusal told while the window-modal macro editor is open: the notice is above the editor
    // and takes its clicks; its OK closes it and leaves the editor open.
    void noticeOverTheMacroEditorClosesWithItsOk()
    {
        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.onShowMacroPage();
        auto* editor = window.findChild<DMacroPage*>();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        // The editor has to be the active modal window before the notice comes, or the test would
        // not cover a notice opened above it.
        QCOMPARE(QApplication::activeModalWidget(), editor);
        DDataManager::instance()->noteChangeNotKept("/modal/appProfile_Default.xml");
        QMessageBox* notice = nullptr;
        QTRY_VERIFY((notice = window.findChild<QMessageBox*>("damagedFileNotice")) && notice->isVisible());
        // The click on OK may delete the box, so it is watched through a pointer that turns null,
        // and either a deleted or a hidden box counts as closed.
        QPointer<QMessageBox> watched(notice);
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        // Through the window system, where a window the editor blocks gets no click.
        QAbstractButton* ok = notice->button(QMessageBox::Ok);
        QTest::mouseClick(notice->windowHandle(), Qt::LeftButton, {}, ok->mapTo(notice, ok->rect().center()));
        QTRY_VERIFY(!watched || !watched->isVisible());
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), editor);
        editor->close();
        QTRY_VERIFY(!window.findChild<DMacroPage*>() || !window.findChild<DMacroPage*>()->isVisible());
    }

    // ---- frame -----------------------------------------------------------------------------

    void minimumSizeFollowsAvailableScreen_data()
    {
        // The smaller minimum holds while neither side exceeds 1920x1080. One pixel more in width
        // or in height, as in 1921x1080 and 1920x1081, asks for 1450x810.
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1280, 715);
        QTest::newRow("1921x1080") << QSize(1921, 1080) << QSize(1450, 810);
        QTest::newRow("1920x1081") << QSize(1920, 1081) << QSize(1450, 810);
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1280, 715);
    }
    void minimumSizeFollowsAvailableScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, minimum);
        QCOMPARE(DMainWidget::minimumSizeFor(available), minimum);
    }

    void titlePairFoldsDeviceList_data()
    {
        // The list is folded for the exact pair "HID" and "RGB". One half of the pair, or the same
        // words in another case, counts as a device.
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no device") << "HID"
                                   << "RGB" << false;
        QTest::newRow("a keyboard") << "QK108"
                                    << "Keyboard" << true;
        QTest::newRow("HID only") << "HID"
                                  << "Keyboard" << true;
        QTest::newRow("RGB only") << "QK108"
                                  << "RGB" << true;
        QTest::newRow("other case") << "hid"
                                    << "rgb" << true;
    }
    void titlePairFoldsDeviceList()
    {
        QFETCH(QString, product);
        QFETCH(QString, device);
        QFETCH(bool, shown);
        DMainWidget window;
        QWidget* panel = window.devicePage()->findChild<QWidget*>("frame_left");
        QWidget* foldButton = window.findChild<QWidget*>("deviceListCtrlBut");
        QVERIFY(panel->isHidden());  // the window opens folded until a device is reported
        // The fold button moves with the panel: x is 5 while the list is folded and 233 while it
        // is open.
        QCOMPARE(foldButton->x(), 5);

        window.onReturnHidLikeName(product, device);
        QCOMPARE(!panel->isHidden(), shown);
        QCOMPARE(foldButton->x(), shown ? 233 : 5);
        QCOMPARE(window.findChild<QLabel*>("label_ProductName")->text(), product);
        QCOMPARE(window.findChild<QLabel*>("label_DeviceName")->text(), device);
        // Reporting the same pair again keeps the state.
        window.onReturnHidLikeName(product, device);
        QCOMPARE(!panel->isHidden(), shown);
    }

    void resizeHitTest_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("cursor");
        // Window from (100, 100) to (1379, 814) inclusive.
        QTest::newRow("corner 4 px in")
            << QPoint(104, 104) << int(DMainWidget::LEFTTOP) << int(Qt::SizeFDiagCursor);
        // The band is five pixels wide, from 100 to 104 on this side, so 105 is already inside the
        // window and gets the plain arrow.
        QTest::newRow("corner 5 px in") << QPoint(105, 105) << int(DMainWidget::NONE) << int(Qt::ArrowCursor);
        QTest::newRow("top-left pixel")
            << QPoint(100, 100) << int(DMainWidget::LEFTTOP) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-right")
            << QPoint(1375, 810) << int(DMainWidget::RIGHTBOTTOM) << int(Qt::SizeFDiagCursor);
        // The bottom-left and top-right corners share the cursor of the rising diagonal; the other
        // two corners have that of the falling one.
        QTest::newRow("bottom-left") << QPoint(102, 814) << int(DMainWidget::LEFTBOTTOM)
                                     << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-right") << QPoint(1379, 101) << int(DMainWidget::RIGHTTOP)
                                   << int(Qt::SizeBDiagCursor);
        // Away from the corners one coordinate decides: 104 is 100 + 4 and 1375 is 1379 - 4, the
        // innermost pixels that still count as left and right.
        QTest::newRow("left") << QPoint(104, 500) << int(DMainWidget::LEFT) << int(Qt::SizeHorCursor);
        QTest::newRow("right") << QPoint(1375, 500) << int(DMainWidget::RIGHT) << int(Qt::SizeHorCursor);
        QTest::newRow("top") << QPoint(700, 104) << int(DMainWidget::UP) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(700, 814) << int(DMainWidget::DOWN) << int(Qt::SizeVerCursor);
        QTest::newRow("inside") << QPoint(700, 500) << int(DMainWidget::NONE) << int(Qt::ArrowCursor);
        // A point outside the window belongs to no edge, even one pixel away from it.
        QTest::newRow("left of window") << QPoint(99, 500) << int(DMainWidget::NONE) << int(Qt::ArrowCursor);
    }
    void resizeHitTest()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, region);
        QFETCH(int, cursor);
        const auto found = DMainWidget::hitTest(QPoint(100, 100), QPoint(1379, 814), pos);
        QCOMPARE(int(found), region);
        QCOMPARE(int(DMainWidget::cursorFor(found)), cursor);
    }

    void cursorFollowsEdgesOfTheShownWindow()
    {
        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window system may place the window anywhere, so the probe points are worked out from
        // where its corner really is.
        const QPoint tl = window.mapToGlobal(QPoint(0, 0));
        window.updateResizeRegion(tl.x() + 4, tl.y() + 4);
        QCOMPARE(window.cursor().shape(), Qt::SizeFDiagCursor);
        // One pixel further in, the plain arrow has to come back, so the cursor is reset and not
        // just set at the edges.
        window.updateResizeRegion(tl.x() + 5, tl.y() + 5);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    }

    void edgesStopAtTheMinimumSize()
    {
        // Both corners are inclusive, so this rectangle is 1280 wide and 715 high, exactly the
        // minimum used below.
        const QRect r(QPoint(100, 100), QPoint(1379, 814));
        // Top edge: follows the pointer only while more than the minimum height remains.
        QCOMPARE(DMainWidget::resizedGeometry(r, DMainWidget::UP, QPoint(500, 98), 1280, 715).top(), 98);
        // The check takes the bottom less the pointer: 814 - 99 = 715 is not more than 715, so the
        // edge stays, while 814 - 98 = 716 lets it move.
        QCOMPARE(DMainWidget::resizedGeometry(r, DMainWidget::UP, QPoint(500, 99), 1280, 715).top(), 100);
        QCOMPARE(DMainWidget::resizedGeometry(r, DMainWidget::UP, QPoint(500, 300), 1280, 715).top(), 100);
        QCOMPARE(DMainWidget::resizedGeometry(r, DMainWidget::LEFT, QPoint(98, 500), 1280, 715).left(), 98);
        // The same rule across: 1379 - 99 = 1280 is not more than the minimum, while 1379 - 98 =
        // 1281 is.
        QCOMPARE(DMainWidget::resizedGeometry(r, DMainWidget::LEFT, QPoint(99, 500), 1280, 715).left(), 100);
        // Right and bottom edges are not checked here (the window's own minimum applies).
        QCOMPARE(DMainWidget::resizedGeometry(r, DMainWidget::RIGHT, QPoint(200, 500), 1280, 715).width(),
                 100);
        // The height is the pointer less the top edge, 400 - 100 = 300, although that is far below
        // 715.
        QCOMPARE(DMainWidget::resizedGeometry(r, DMainWidget::DOWN, QPoint(500, 400), 1280, 715).height(),
                 300);
        // Both edges pass their checks here, 1379 - 90 = 1289 and 814 - 80 = 734, so they move
        // together while the opposite corner stays where it was.
        const QRect corner = DMainWidget::resizedGeometry(r, DMainWidget::LEFTTOP, QPoint(90, 80), 1280, 715);
        QCOMPARE(corner.topLeft(), QPoint(90, 80));
        QCOMPARE(corner.bottomRight(), r.bottomRight());
        QCOMPARE(DMainWidget::resizedGeometry(r, DMainWidget::NONE, QPoint(0, 0), 1280, 715), r);
    }

    // ---- closing and tray --------------------------------------------------------------------

    void endingTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("logsExit");
        QTest::newRow("close button, close to tray off") << "close-button" << true;
        // Nothing could bring a hidden window back (the offscreen platform has no status area).
        QTest::newRow("close button, close to tray on, no tray") << "close-button-no-tray" << true;
        // Quit from the tray ends the program with code 0 as well, but without the line that the
        // close button writes to the log.
        QTest::newRow("tray quit, close to tray on") << "tray-quit" << false;
    }
    // Closing ends the whole process, so it happens in a child; otherwise the test run would end
    // with it.
    void endingTheProgram()
    {
        QFETCH(QString, how);
        QFETCH(bool, logsExit);
        QProcess child;
        // The log is read from standard error, and separate channels keep ordinary output out of
        // it.
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--close-child", how});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // The child returns 3 when it is still running after the click, so 0 shows that the window
        // ended the program.
        QCOMPARE(child.exitCode(), 0);
        const QByteArray log = child.readAllStandardError();
        QCOMPARE(log.contains("App Exit (Normal)"), logsExit);
    }

    void trayActivationReasons_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<bool>("opensMenu");
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true << false;
        QTest::newRow("trigger") << int(QSystemTrayIcon::Trigger) << true << false;
        // A status area that draws no menus (swaybar) only asks for the context menu.
        QTest::newRow("context") << int(QSystemTrayIcon::Context) << false << true;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false << false;
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << false << false;
    }
    void trayActivationReasons()
    {
        QFETCH(int, reason);
        QFETCH(bool, shows);
        QFETCH(bool, opensMenu);
        DMainWidget window;
        // A hidden window lets the test tell whether the activation brought it up.
        window.hide();
        QMenu* menu = trayMenuOf(window);
        QVERIFY(menu);
        // Counts openings of the menu, since its visibility alone cannot show whether a second
        // activation opened it again.
        QSignalSpy opened(menu, &QMenu::aboutToShow);
        window.iconActivated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(window.isVisible(), shows);
        QCOMPARE(menu->isVisible(), opensMenu);
        // A menu that is open already (an embedding status area opens it itself) is not opened again.
        window.iconActivated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(opened.count(), opensMenu ? 1 : 0);
        menu->hide();
    }

    void dialogOpensOverWindowSizedOverlay()
    {
        DMainWidget window;
        window.resize(1300, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.onShowMacroPage();
        // The dim is a direct child of the window, and the restricted search keeps out widgets of
        // the same name deeper down.
        auto overlays = window.findChildren<QWidget*>("dialogDim", Qt::FindDirectChildrenOnly);
        QCOMPARE(overlays.size(), 1);
        QWidget* overlay = overlays.first();
        QVERIFY(overlay->isVisible());
        // The dim has to take the window's actual size, which was set before the dialog was
        // opened.
        QCOMPARE(overlay->size(), QSize(1300, 760));
        auto* dialog = window.findChild<DMacroPage*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->macroXmlPath(), DDataManager::instance()->getMacroXmlPath());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // Closing the dialog may delete the dim or just hide it; the guarded pointer allows for
        // both.
        QPointer<QWidget> dim = overlay;
        dialog->reject();
        QVERIFY(!dim || !dim->isVisible());
        // Every opening builds a new dialog with its own dim; the old dim goes with its dialog.
        window.onShowMacroPage();
        int shown = 0;
        // A dim from the closed dialog may still wait for its deletion, so the visible ones are
        // counted and not the children found.
        for (QWidget* w : window.findChildren<QWidget*>("dialogDim", Qt::FindDirectChildrenOnly))
            shown += w->isVisible() ? 1 : 0;
        QCOMPARE(shown, 1);
    }

    void languageChangeKeepsLiveTitleTexts()
    {
        DMainWidget window;
        window.onReturnHidLikeName("QK108", "Keyboard");
        // Setting the interface texts anew must not overwrite the names that came from the device
        // while the window was open.
        window.omUpdataAllUI();
        QCOMPARE(window.findChild<QLabel*>("label_ProductName")->text(), QString("QK108"));
        QCOMPARE(window.findChild<QLabel*>("label_DeviceName")->text(), QString("Keyboard"));
        QCOMPARE(window.findChild<QLabel*>("label_AppName")->text(), window.windowTitle());
        QVERIFY(window.windowTitle() != "DMainWidget");
    }

    // ---- pictures ----------------------------------------------------------------------------

    void picturesExistUnderTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Each entry stands for two pictures, the base name with "Def" and with "Sel" added, which
        // share one size.
        const struct {
            const char* base;
            QSize size;
        } pairs[] = {
            {":/images/mainpage/setting", {18, 18}},
            {":/images/mainpage/minWindow", {16, 16}},
            {":/images/mainpage/maxWindow", {16, 16}},
            {":/images/mainpage/intoMaxWindow", {16, 16}},
            {":/images/mainpage/closeWindow", {16, 16}},
            {":/images/listCtrlHide", {10, 100}},
            {":/images/listCtrlShow", {10, 100}},
            {":/images/customMade", {28, 28}},
            {":/images/triggerSetting", {28, 28}},
            {":/images/SeniorKey", {28, 28}},
            {":/images/led", {28, 28}},
            {":/images/performance", {28, 28}},
            {":/images/macro", {28, 28}},
            {":/images/MultipleMoreSmall", {28, 28}},
            {":/images/MultipleMoreBig", {28, 28}},
            {":/images/macro/sure", {18, 18}},
            {":/images/macro/cancel", {18, 18}},
            {":/images/publicIco/dian", {22, 20}},
            {":/images/publicIco/combox", {10, 10}},
        };
        for (const auto& pair : pairs) {
            QTest::newRow(pair.base) << QString(pair.base) << pair.size;
        }
    }
    void picturesExistUnderTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage normal(name + "Def.png");
        const QImage highlighted(name + "Sel.png");
        // A picture that cannot be loaded has the size 0x0, so this comparison also fails for a
        // missing file.
        QCOMPARE(normal.size(), size);
        QCOMPARE(highlighted.size(), size);
        // Images are compared by their content, so one picture stored under both names would be
        // caught.
        QVERIFY2(normal != highlighted, "the normal and highlighted states must differ");
    }

    void singlePicturesExist()
    {
        for (const char* name :
             {":/images/quorinLogo.png", ":/images/NoConnect.png", ":/images/Reset.png",
              ":/images/publicIco/Charging.png", ":/images/mainpage/leftTopLogo_Black.png",
              ":/images/mainpage/leftTopLogo_Light.png", ":/images/mainpage/leftTopLogo_Blue.png",
              ":/images/mainpage/leftTopLogo_Pink.png", ":/images/mainpage/leftTopLogo_Other.png"})
            QVERIFY2(!QImage(name).isNull(), name);
        QVERIFY(!QIcon(":/images/trayLogo.ico").isNull());
        QCOMPARE(QImage(":/images/NoConnect.png").size(), QSize(160, 160));
    }

    // ---- device page -------------------------------------------------------------------------

    void zoomStepsBetweenOneAndTwo()
    {
        DDevicePage page;
        auto* bigger = page.findChild<QPushButton*>("pushButton_MoreBig");
        auto* smaller = page.findChild<QPushButton*>("pushButton_MoreSmall");
        auto* label = page.findChild<QLabel*>("label_Multiple");
        QCOMPARE(label->text(), QString("1.0"));
        // At the lower end a further step changes nothing; the label stays at 1.0.
        smaller->click();
        QCOMPARE(label->text(), QString("1.0"));
        for (int i = 1; i <= 10; ++i) {
            bigger->click();
            // The expected value is worked out from the step count, so i = 3 gives "1.3" and no
            // rounding errors add up over the ten steps.
            QCOMPARE(label->text(), QString::number(1.0 + i / 10.0, 'f', 1));
        }
        bigger->click();
        QCOMPARE(label->text(), QString("2.0"));
        // The label shows a live value, so setting the page's texts again must not reset it to
        // 1.0.
        page.retranslatePage();
        QCOMPARE(label->text(), QString("2.0"));
        for (int i = 0; i < 10; ++i) smaller->click();
        QCOMPARE(label->text(), QString("1.0"));
        smaller->click();
        QCOMPARE(label->text(), QString("1.0"));
    }

    void controlsFollowDeviceType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("travelTabs");
        QTest::addColumn<bool>("indicators");
        QTest::addColumn<int>("tabBarWidth");
        QTest::addColumn<int>("fillWidth");
        // Type 4 has the two additional tabs and a wider tab bar (295 against 200) but no
        // indicators. Types 2 and 3 have it the other way round.
        QTest::newRow("magnetic 4") << 4 << true << false << 295 << 60;
        QTest::newRow("plain 2") << 2 << false << true << 200 << 20;
        QTest::newRow("plain 3") << 3 << false << true << 200 << 20;
        // A type outside these groups gets neither the additional tabs nor the indicators, with
        // the narrow widths.
        QTest::newRow("type 5") << 5 << false << false << 200 << 20;
    }
    void controlsFollowDeviceType()
    {
        QFETCH(int, type);
        QFETCH(bool, travelTabs);
        QFETCH(bool, indicators);
        QFETCH(int, tabBarWidth);
        QFETCH(int, fillWidth);
        DDevicePage page;
        // From the opposite state, so that every value is really set.
        page.showControlsForDeviceType(type == 4 ? 2 : 4);
        page.showControlsForDeviceType(type);
        // The page is not shown in this test, so the explicit hidden state is asked for in place
        // of the visibility.
        auto hidden = [&](const char* name) { return page.findChild<QWidget*>(name)->isHidden(); };
        QCOMPARE(!hidden("toolButton_TriggerSetting"), travelTabs);
        QCOMPARE(!hidden("toolButton_SeniorKey"), travelTabs);
        // These four buttons stay for all the types in the data.
        for (const char* name : {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance",
                                 "toolButton_MacroDialog"})
            QVERIFY2(!hidden(name), name);
        for (const char* name : {"frame_8", "frame_6", "frame_Battery"}) QCOMPARE(!hidden(name), indicators);
        QCOMPARE(page.findChild<QWidget*>("frame_7")->minimumWidth(), tabBarWidth);
        QCOMPARE(page.findChild<QWidget*>("frame_FillSpace")->minimumWidth(), fillWidth);
    }

    void tabsAndDialogButtons()
    {
        DDevicePage page;
        QSignalSpy macro(&page, &DDevicePage::sigShowMacroPage);
        QSignalSpy senior(&page, &DDevicePage::sigShowSeniorKeysPage);
        auto* stack = page.findChild<QStackedWidget*>("stackedWidget");
        // A new page opens on the key page with its tab checked, so the click on the light tab
        // below is a real change.
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_CustomKeys"));
        QVERIFY(page.findChild<QToolButton*>("toolButton_CustomKey")->isChecked());

        page.findChild<QToolButton*>("toolButton_LightConfig")->click();
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_LightsConfig"));
        // The dialog buttons are not tabs: the checked tab and the page stay.
        page.findChild<QToolButton*>("toolButton_MacroDialog")->click();
        page.findChild<QToolButton*>("toolButton_SeniorKey")->click();
        // Each button asks for its dialog once through a signal; opening the dialog is left to
        // whoever is connected.
        QCOMPARE(macro.count(), 1);
        QCOMPARE(senior.count(), 1);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_LightsConfig"));
        QVERIFY(page.findChild<QToolButton*>("toolButton_LightConfig")->isChecked());

        // The slot has to move the stack and the checked tab together, or the tab bar would point
        // to a page that is not shown.
        page.onAutoIntoCustomKeysPage();
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_CustomKeys"));
        QVERIFY(page.findChild<QToolButton*>("toolButton_CustomKey")->isChecked());
    }

    void companyLinkOpensConfiguredAddress()
    {
        UrlCatcher catcher;
        // With a handler for the scheme the address goes to the catcher, so no browser is started
        // by the test.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        DDevicePage page;
        // Hidden by the default configuration until the brand has a real address.
        QVERIFY(page.findChild<QWidget*>("frame_Url")->isHidden());
        auto* label = page.findChild<QLabel*>("label_Url");
        QVERIFY(label->text().contains("https://www.example.com"));
        // The frame is hidden and the link cannot be clicked, so the label's signal is emitted
        // directly, with its parts separated by "|".
        emit label->linkActivated("Company|https://www.example.com|");
        // The catcher is a local object, so the handler is taken out before the object goes away.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.first(), QUrl("https://www.example.com"));
    }

    void companyLinkFrameHiddenWithoutItsKey()
    {
        // Takes the usual configuration out and puts in the one without the link's key. The page
        // is built while this exchange is in force.
        Q_CLEANUP_RESOURCE(config);
        Q_INIT_RESOURCE(noLinkConfig);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        {
            DDevicePage page;
            QVERIFY(page.findChild<QWidget*>("frame_Url")->isHidden());
            // The "x" in the link text has no scheme, so the https address that the catcher
            // receives cannot have come from it.
            emit page.findChild<QLabel*>("label_Url")->linkActivated("Company|x|");
        }
        QDesktopServices::unsetUrlHandler("https");
        // The usual configuration goes back before the last comparisons, because a failing one
        // returns at once and would leave the later tests without it.
        Q_CLEANUP_RESOURCE(noLinkConfig);
        Q_INIT_RESOURCE(config);
        QCOMPARE(catcher.opened.size(), 1);  // the fixed default address
        QCOMPARE(catcher.opened.first().scheme(), QString("https"));
    }

    void toastStaysAtTopCentre()
    {
        DDevicePage page;
        page.resize(900, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* notice = page.findChild<CbNotice*>();
        QVERIFY(notice);
        page.onEveryPageBackTip("Operate successful");
        QVERIFY(notice->isVisible());
        // The centre of a rectangle is rounded to whole pixels, so one pixel either way is allowed
        // around 900 / 2 = 450.
        QVERIFY(qAbs(notice->geometry().center().x() - 450) <= 1);
        QVERIFY(qAbs(notice->geometry().center().y() - 40) <= 1);
        QCOMPARE(page.getNoticePoint(), QPoint(450, 40));

        page.setDeviceListVisible(false);
        // An odd width is halved downwards: 1201 / 2 gives 600. Folding the device list does not
        // shift the point, which follows the whole page.
        page.resize(1201, 500);
        // The second message uses the same notice, which has to move to the centre of the resized
        // page.
        page.onEveryPageBackTip("Please select one Key first");
        QCOMPARE(page.getNoticePoint(), QPoint(600, 40));
        QVERIFY(qAbs(notice->geometry().center().x() - 600) <= 1);
        QVERIFY(qAbs(notice->geometry().center().y() - 40) <= 1);
    }

    void clearDeviceListKeepsTheStretch()
    {
        DDevicePage page;
        auto* contents = page.findChild<QWidget*>("scrollAreaWidgetContents_2");
        auto* layout = qobject_cast<QVBoxLayout*>(contents->layout());
        page.clearDeviceList();
        // An empty list still holds one layout item, the stretch, so clearing it must leave that
        // item alone.
        QCOMPARE(layout->count(), 1);
        // Inserting at 0 puts the cards in front of the stretch; three cards and the stretch make
        // the 4 items counted next.
        for (int i = 0; i < 3; ++i) layout->insertWidget(0, new QLabel("card", contents));
        QCOMPARE(layout->count(), 4);
        page.clearDeviceList();
        QCOMPARE(layout->count(), 1);
        // The count alone would also be 1 if a card had been left and the stretch removed, so the
        // remaining item is checked to be a spacer.
        QVERIFY(layout->itemAt(0)->spacerItem() != nullptr);
    }
};

// Written out in place of QTEST_MAIN because the program also serves as its own child process. The
// child modes are looked for before the QApplication is made, as each of them makes its own and a
// process can have just one.
int main(int argc, char** argv)
{
    // The bound i + 1 < argc makes sure that a value follows the option, so argv[i + 1] is a real
    // argument.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--close-child") == 0)
            return runCloseChild(argc, argv, QString::fromLatin1(argv[i + 1]));
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--first-start-child") == 0) return runFirstStartChild(argc, argv);
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mainwindow.moc"
