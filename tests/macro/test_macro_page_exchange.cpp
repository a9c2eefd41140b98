// The exchange file through the editor's dialogs offscreen: export and import, long and nameless
// files, and hostile files and folders that must change nothing.
#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "macroFixture.h"
#include "ui/macro/macroExchangeFile.h"

using namespace macroFixture;

namespace {

// An exchange file of `events` key events: presses of A, down then up, the last one maybe alone.
QByteArray macroFile(int events)
{
    std::vector<macroEventInfo> list;
    for (int i = 0; i < events; ++i)
        list.push_back(macroEvents::makeEvent(i / 2 + 1, 10, "key", 4, "A", i % 2 ? "up" : "down"));
    return macroExchange::write("1", "m", list);
}

// Watches a pipe the editor is asked to read: should the editor wait on it for a writer, one is
// set free after a bound, so that the test fails rather than hangs.
class PipeWatch {
public:
    explicit PipeWatch(const QString& pipe)
    {
        if (pipe.isEmpty()) return;
        m_thread = std::thread([this, name = QFile::encodeName(pipe)] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_done.wait_for(lock, std::chrono::seconds(20), [this] { return m_finished; })) return;
            m_released = true;
            lock.unlock();
            const int fd = ::open(name.constData(), O_WRONLY);
            if (fd >= 0) ::close(fd);
        });
    }
    ~PipeWatch() { finish(); }
    // True when the editor had to be set free.
    bool finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_thread.joinable()) m_thread.join();
        return m_released;
    }

private:
    std::mutex m_mutex;  // guards m_finished and m_released
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_released = false;
    std::thread m_thread;  // joined by finish()
};

}  // namespace

class TestMacroPageExchange : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpEditorTests(); }

    void exportAndImportThroughTheDialog()
    {
        Store store;
        store.create(1, QString::fromUtf8("Fünf"));
        store.append(1, {macroEvents::makeEvent(1, 0, "key", 4, QString::fromUtf8("Ä"), "down"),
                         macroEvents::makeEvent(1, 9, "key", 4, QString::fromUtf8("Ä"), "up")});
        store.create(7, "Seven");
        QTemporaryDir out;
        auto page = openPage(store);
        page->exportDirectory = QString();
        emit macroRows(page.get()).first()->sigExportMacroChildList("1", QString::fromUtf8("Fünf"));
        QCOMPARE(page->lastNotice(), QString("Please select save directory first"));
        page->exportDirectory = out.path();
        emit macroRows(page.get()).first()->sigExportMacroChildList("1", QString::fromUtf8("Fünf"));
        QCOMPARE(page->lastNotice(), QString("Export macro successful"));
        const QString file = out.path() + QString::fromUtf8("/Fünf.xml");
        QVERIFY(QFile::exists(file));

        page->importFile = QString();
        click(page.get(), "pushButton_Import");  // cancelled: nothing
        QCOMPARE(store.macros().size(), 2);
        page->importFile = file;
        click(page.get(), "pushButton_Import");
        QCOMPARE(page->lastNotice(), QString("Import macro successful"));
        // The file's name, though another macro bears it.
        QCOMPARE(store.macros().last(), QString::fromUtf8("8:Fünf"));
        QCOMPARE(store.events(8), store.events(1));
        QCOMPARE(macroRows(page.get()).size(), 3);
    }

    // A macro longer than recording makes is taken whole; a name the file does not give is the one
    // the editor gives a macro it adds, and one another macro bears is kept.
    void longMacrosAndNamelessFilesImport()
    {
        Store store;
        store.create(1, "combo");
        auto page = openPage(store);
        QTemporaryDir in;
        for (const QString& name : {QString("...xml"), QString(".hidden.xml"), QString("combo.xml")}) {
            QFile f(in.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(macroFile(298));
            f.close();
            page->importFile = f.fileName();
            click(page.get(), "pushButton_Import");
            QCOMPARE(page->lastNotice(), QString("Import macro successful"));
        }
        QCOMPARE(store.macros(), (QStringList{"1:combo", "2:Macro2", "3:Macro3", "4:combo"}));
        QCOMPARE(store.events(4).size(), 298);
        QCOMPARE(store.events(4).last(), QString("149,10,key,4,A,up"));
    }

    void hostileFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // 0 import the content, 1 import what `name` says is no file, 2 export, 3 export into an
        // unwritable folder, 4 export where `name` says a link has the file's name
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        const QByteArray item =
            "<item mark=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>";
        QTest::newRow("not well-formed") << QByteArray("<P>" + item + "<macro>") << 0 << "";
        QTest::newRow("0 bytes") << QByteArray() << 0 << "";
        QTest::newRow("folder") << QByteArray("<P/>") << 1 << "folder";
        QTest::newRow("pipe") << QByteArray("<P/>") << 1 << "pipe";
        QByteArray big = "<P>";
        while (big.size() < 2 * 1024 * 1024) big += item;
        QTest::newRow("2 MiB") << QByteArray(big + "</P>") << 0 << "";
        QTest::newRow("entity expansion")
            << QByteArray(
                   "<!DOCTYPE P [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                   "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
                   "\"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                   "<P><item mark=\"1\" type=\"key\" codeName=\"&c;\"/></P>")
            << 0 << "";
        // Events the editor could not have recorded.
        const auto one = [](const char* delay, const char* type, const char* code, const char* explain) {
            return QByteArray("<P><macro index=\"1\" name=\"m\"><item mark=\"1\" delay=\"") + delay +
                   "\" type=\"" + type + "\" keyCode=\"" + code + "\" codeName=\"A\" operateExplain=\"" +
                   explain + "\"/></macro></P>";
        };
        QTest::newRow("delay 99999999") << one("99999999", "key", "4", "down") << 0 << "";
        QTest::newRow("delay -500") << one("-500", "key", "4", "down") << 0 << "";
        QTest::newRow("delay abc") << one("abc", "key", "4", "down") << 0 << "";
        QTest::newRow("key code 70000") << one("5", "key", "70000", "down") << 0 << "";
        QTest::newRow("button code 600") << one("5", "mouse", "600", "down") << 0 << "";
        QTest::newRow("no events") << QByteArray("<P><macro index=\"1\" name=\"m\"/></P>\n") << 0 << "";
        QTest::newRow("1001 events") << macroFile(1001) << 0 << "";
        QTest::newRow("export name with a path") << QByteArray() << 2 << "../../escaped";
        QTest::newRow("export into an unwritable folder") << QByteArray() << 3 << "M";
        QTest::newRow("export over a planted link") << QByteArray() << 4 << "link";
        QTest::newRow("export over a dangling link") << QByteArray() << 4 << "dangling";
        QTest::newRow("export over a pipe") << QByteArray() << 4 << "pipe";
    }
    void hostileFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QString, name);
        Store store;
        store.create(1, "M");
        store.pairs(1, 1);
        QTemporaryDir outer;
        const QString folder = outer.path() + "/a/b";
        QVERIFY(QDir().mkpath(folder));
        auto page = openPage(store);
        const QByteArray before = store.bytes();
        if (mode <= 1) {
            const QString file = folder + "/hostile.xml";
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            // A folder in the file's place cannot be read as a file, whoever runs the test; a pipe
            // would keep a reader waiting for a writer.
            if (mode == 1) QVERIFY(QFile::remove(file));
            if (name == "folder") QVERIFY(QDir().mkpath(file));
            if (name == "pipe") QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
            page->importFile = file;
            {
                PipeWatch watch(name == "pipe" ? file : QString());
                click(page.get(), "pushButton_Import");
                QVERIFY2(!watch.finish(), "the import waited on the pipe");
            }
            QCOMPARE(page->lastNotice(), QString("Import macro failed"));
            QCOMPARE(store.bytes(), before);
            return;
        }
        QVERIFY(CQuorinXML_ModifyMacroNodeName(store.path, "1", name.toUtf8()));
        page->exportDirectory = folder;
        if (mode == 3) {
            // A plain file where the folder should be: nothing can be created in it.
            QFile blocker(folder + "/plain");
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            page->exportDirectory = blocker.fileName();
        }
        const QString victim = outer.path() + "/victim";
        const QByteArray planted = QFile::encodeName(folder + "/M.xml");
        if (mode == 4) {
            // Another user's link in a shared folder, to a file of the user's.
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the user's own file\n");
            f.close();
            if (name == "link")
                QVERIFY(::symlink(QFile::encodeName(victim).constData(), planted.constData()) == 0);
            if (name == "dangling") QVERIFY(::symlink("../../victim", planted.constData()) == 0);
            if (name == "pipe") QVERIFY(::mkfifo(planted.constData(), 0600) == 0);
            QVERIFY(CQuorinXML_ModifyMacroNodeName(store.path, "1", "M"));
        }
        emit macroRows(page.get()).first()->sigExportMacroChildList("1", mode == 4 ? QString("M") : name);
        if (mode == 4) {
            QCOMPARE(fileBytes(victim), QByteArray("the user's own file\n"));
            QCOMPARE(QDir(outer.path()).entryList(QDir::Files), QStringList{"victim"});
            if (name == "pipe") {
                QCOMPARE(
                    page->lastNotice(),
                    QString("Not exported: that name is a folder, a special file or another user's link"));
                QVERIFY(!QFileInfo(QFile::decodeName(planted)).isFile());
            } else {
                QCOMPARE(
                    page->lastNotice(),
                    QString("Exported: a link of that name was replaced, what it pointed to is unchanged"));
                QVERIFY(!QFileInfo(QFile::decodeName(planted)).isSymLink());
                QVERIFY(fileBytes(QFile::decodeName(planted)).contains("<macro index=\"1\" name=\"M\""));
            }
            QCOMPARE(
                QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{"M.xml"});
            return;
        }
        if (mode == 3) {
            QCOMPARE(page->lastNotice(), QString("Export macro failed"));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"plain"});
        } else {
            QCOMPARE(page->lastNotice(), QString("Export macro successful"));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{".._.._escaped.xml"});
        }
        QCOMPARE(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a"});
        QCOMPARE(QDir(outer.path() + "/a").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"b"});
    }
};

QTEST_MAIN(TestMacroPageExchange)
#include "test_macro_page_exchange.moc"
