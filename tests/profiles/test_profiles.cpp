// A keyboard's profiles against simulated keyboards: the layer files a fresh keyboard gets, the
// profile list and key marks, switching profiles and layers, the keyboard's profile-switch key,
// the profile operations of the profile bar and menu, and where files go whatever the keyboard's
// serial number or the profile's name holds.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>
#include <vector>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "tests/profiles/selectedKeyboard.h"
#include "tests/store/createdInFolder.h"
#include "tests/store/failingWrites.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"

namespace {

const int kTimeoutMs = 10000;

QString userConfig()
{
    return DDataManager::instance()->getUserConfigDir();
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fileBytes(const QByteArray& path)
{
    return fileBytes(QFile::decodeName(path));
}

// A file's lines: a difference shows as the first line that differs.
QStringList lines(const QByteArray& path)
{
    return QString::fromUtf8(fileBytes(path)).split('\n');
}

QString shownName(DDevicePage* page)
{
    return page->findChild<QComboBox*>("comboBox_profileList")->currentText();
}

QString lastNotice(DDevicePage* page)
{
    return page->findChild<CbNotice*>()->text();
}

void bindKey(const QByteArray& path, int profile, int code, const char* type, const char* value3)
{
    const QByteArray prof = QByteArray::number(profile), key = QByteArray::number(code);
    CQuorinXML_DeleteProFileMacroWithKeyInfoItem(path.constData(), prof.constData(), key.constData(), "K");
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(path.constData(), prof.constData(), key.constData(),
                                                      "K", type, "0", "0", value3));
}

// Whether profile 1 of the file holds the keyboard's own light, as its keyboard light in use.
bool holdsKeyboardLight(const QByteArray& file, const QString& keyboard)
{
    quorinsim::State st;
    if (!quorinsim::state(keyboard.toStdString(), &st)) return false;
    const uint8_t* light = st.keyboardLight;
    colorInfoData stored{};
    return CQuorinXML_SelectProfileColorDataInfo(file.constData(), "1", 0, light[0], &stored) &&
           CQuorinXML_SelectProFileMouseLightTypeUsingIndex(file.constData(), "1", 0) == light[0] &&
           QList<int>{stored.brightness, stored.speed, stored.topR, stored.topG, stored.topB} ==
               QList<int>{light[1] + 1, light[2] + 1, light[3], light[4], light[5]};
}

// A click on the card of the keyboard at `path`, once the selection under way has ended.
bool selectKeyboard(DDevicePage* page, const QString& path)
{
    if (!QTest::qWaitFor([page] { return page->currentLink() && !page->isSelectionBusy(); }, kTimeoutMs))
        return false;
    if (page->currentLink()->hidPath() != path) {
        hidStructInfoAll record = page->connectedDevices().value(path);
        record.isOnline = 1;
        page->onHidItemMouseClicked(record);
    }
    return page->currentLink() && page->currentLink()->hidPath() == path && keyboardAnswered(page);
}

// The sleep-time sets (0x13 sub 1) the keyboard at `path` received.
int sleepTimeSets(const QString& path)
{
    int n = 0;
    for (const quorinsim::ReceivedReport& r : quorinsim::received(path.toStdString()))
        n += r.data[1] == HID_CMD_KEYBOARD_SETTINGS && r.data[2] == HID_SETTINGS_SET_SLEEP;
    return n;
}

// Light and keyboard sleep times in seconds: those the keyboard at `path` holds, and those profile
// `profile` of `file` holds ((-1, -1) when it holds none).
QPair<int, int> keyboardSleepTimes(const QString& path)
{
    quorinsim::State st;
    if (!quorinsim::state(path.toStdString(), &st)) return {-1, -1};
    return {st.lightSleepSeconds, st.keyboardSleepSeconds};
}

QPair<int, int> storedSleepTimes(const QByteArray& file, const char* profile)
{
    sleepTimeInfo sleep{-1, -1};
    if (!CQuorinXML_GetProFileIntoSleepTimeInfo(file.constData(), profile, &sleep)) return {-1, -1};
    return {sleep.lightSeconds, sleep.keyboardMinutes * 60};
}

// A start of the program with the keyboards as they are, the one at `path` selected.
std::unique_ptr<DDevicePage> startOn(const QString& path)
{
    auto page = std::make_unique<DDevicePage>();
    page->setProfileDialogs(testDialogs());
    page->resize(1400, 900);
    page->show();
    if (!selectKeyboard(page.get(), path)) return nullptr;
    return page;
}

// A QK108 (`keyboard`) and a QK61 (`other`) plugged, the program started on the QK108, which gets a
// second profile; `file` is its default layer file.
std::unique_ptr<DDevicePage> twoKeyboardsTwoProfiles(QString* keyboard, QString* other, QByteArray* file)
{
    quorinsim::reset(false);
    *keyboard = QString::fromStdString(quorinsim::plug("QK108", 0));
    *other = QString::fromStdString(quorinsim::plug("QK61", 0));
    auto page = startOn(*keyboard);
    if (!page) return page;
    *file = page->profileXmlPath();
    page->onProfileCreate();
    return page;
}

}  // namespace

class TestProfiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A temporary folder of our own, watched by the selection tests.
        QVERIFY(m_temp.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        QCOMPARE(QDir::tempPath(), m_temp.path());
    }

    void init()
    {
        // Every case starts from keyboards that have never been seen.
        for (const char* model : {"QK108", "QM84", "QK61"}) {
            QDir(userConfig() + "/" + model).removeRecursively();
            QFile::remove(userConfig() + "/" + model);
        }
    }

    void freshKeyboardGetsItsLayerFiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("magnetic");
        QTest::newRow("QK108") << "QK108" << false;
        QTest::newRow("QM84") << "QM84" << true;
    }
    void freshKeyboardGetsItsLayerFiles()
    {
        QFETCH(QString, model);
        QFETCH(bool, magnetic);
        QString path;
        CreatedInFolder temporary(QDir::tempPath());
        auto page = selectedPage(model.toLatin1().constData(), &path);
        // Compiled-in layouts and light defaults are read in place: nothing is copied out.
        QCOMPARE(temporary.untilSentinel(), QStringList());
        const QString serial = page->currentLink()->getSerialNumber();
        QCOMPARE(serial.size(), 32);
        const QString dir = userConfig() + "/" + model + "/" + serial;
        QCOMPARE(page->keyboardProfileDir(), dir);
        QCOMPARE(page->profileXmlPath(), QFile::encodeName(dir + "/appProfile_Default.xml"));

        QStringList files{"appProfile_Default.xml", "appProfile_FN.xml"};
        if (magnetic) files << "appProfile_Magnetic.xml";
        QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name),
                 QStringList(files).replaceInStrings("", "") + QStringList());
        for (const QString& f : files) {
            const QByteArray layer = QFile::encodeName(dir + "/" + f);
            QCOMPARE(profiles(layer), (QList<QPair<int, QString>>{{1, "Profile1"}}));
            QCOMPARE(fileCurrent(layer), 1);
        }
        // Light defaults for the default and FN files only.
        for (const QString& f : files) {
            const QByteArray layer = QFile::encodeName(dir + "/" + f);
            const bool expected = f != "appProfile_Magnetic.xml";
            QCOMPARE(CQuorinXML_IsProFileAlreadyHaveLightInfo(layer.constData(), "1", 0, 2), expected);
            std::vector<customLightNodeInfo> lights;
            CQuorinXML_SelectProFileCustomLightAllNodes(layer.constData(), "1", &lights);
            QCOMPARE(int(lights.size()), expected ? 5 : 0);
        }
        QCOMPARE(listed(page.get()), QStringList{"Profile1"});
        QVERIFY(page->currentLink()->isLightInfoSaved());
        if (magnetic)
            QCOMPARE(DDataManager::instance()->getMagneticProfileXmlPath(),
                     QFile::encodeName(dir + "/appProfile_Magnetic.xml"));

        // Selecting the keyboard again changes no file.
        QMap<QString, QByteArray> before;
        for (const QString& f : files) before[f] = fileBytes(dir + "/" + f);
        page->openKeyboardProfiles(page->connectedDevices().value(path));
        for (const QString& f : files) QCOMPARE(fileBytes(dir + "/" + f), before[f]);
    }

    // The first selection of a fresh keyboard puts each new layer file in place once with its
    // defaults and the keyboard's own lights (its factory light is brighter than the default, so
    // storing it apart would be a write of its own); only the keyboard's sleep-time answer may
    // follow.
    void freshKeyboardWritesEachLayerFileOnce()
    {
        const QString serial = "00112233445566778899aabbccddeeff";
        const QString dir = userConfig() + "/QK108/" + serial;
        QVERIFY(QDir().mkpath(dir));
        CreatedInFolder placed(dir);
        QString path;
        auto page = selectedPage("QK108", &path, serial);
        QVERIFY(page->currentLink()->isLightInfoSaved());
        QVERIFY(holdsKeyboardLight(page->profileXmlPath(), path));
        const QStringList names = placed.untilSentinel();
        QCOMPARE(names.count("appProfile_FN.xml"), 1);
        QVERIFY2(names.count("appProfile_Default.xml") <= 2, qPrintable(names.join(' ')));
    }

    // A layer file the store cannot read is kept aside when the keyboard's profiles are opened,
    // and a fresh one takes the user's edits.
    void damagedLayerFileIsKeptAside()
    {
        const QString serial = "00112233445566778899aabbccddeeff";
        const QString dir = userConfig() + "/QK108/" + serial;
        QVERIFY(QDir().mkpath(dir));
        QFile damaged(dir + "/appProfile_FN.xml");
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("<store version=\"1\"><profile index=");
        damaged.close();
        QSignalSpy kept(DDataManager::instance(), &DDataManager::sigDamagedFileKeptAside);
        auto page = selectedPage("QK108", nullptr, serial);
        QCOMPARE(kept.count(), 1);
        QVERIFY(kept.first().at(0).toString().startsWith(dir + "/appProfile_FN.xml.damaged-"));
        QCOMPARE(fileBytes(kept.first().at(0).toString()),
                 QByteArray("<store version=\"1\"><profile index="));
        const QByteArray fn = QFile::encodeName(dir + "/appProfile_FN.xml");
        QCOMPARE(profiles(fn), (QList<QPair<int, QString>>{{1, "Profile1"}}));
        DDataManager::instance()->takeDamagedFileNotices();
    }

    // Layer files that cannot be made when a keyboard is selected (its model's folder name taken by
    // a file, a full disk) are told once, as changes to them are not kept; nothing is left behind.
    void layerFilesThatCannotBeMade_data()
    {
        QTest::addColumn<bool>("folderTaken");
        QTest::addColumn<QString>("serial");  // each file is told once per run
        QTest::newRow("folder name taken by a file") << true << "00112233445566778899aabbccddee01";
        QTest::newRow("full disk") << false << "00112233445566778899aabbccddee02";
    }
    void layerFilesThatCannotBeMade()
    {
        QFETCH(bool, folderTaken);
        QFETCH(QString, serial);
        const QString model = userConfig() + "/QK108";
        const QString dir = model + "/" + serial;
        if (folderTaken) {
            QFile taken(model);
            QVERIFY(taken.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(dir));
        }
        QSignalSpy told(DDataManager::instance(), &DDataManager::sigFileNotKept);
        auto full = std::make_unique<FailingWrites>();
        if (folderTaken) full.reset();
        QString path;
        auto page = selectedPage("QK108", &path, serial, false);
        QStringList expected{dir + "/appProfile_Default.xml", dir + "/appProfile_FN.xml"};
        QStringList noted = DDataManager::instance()->takeFilesNotKept();
        noted.sort();
        QCOMPARE(noted, expected);
        QStringList signalled;
        for (const QList<QVariant>& s : told) signalled << s.at(0).toString();
        signalled.sort();
        QCOMPARE(signalled, expected);

        // Selected again: nothing new to tell.
        page->openKeyboardProfiles(page->connectedDevices().value(path));
        full.reset();
        QCOMPARE(told.count(), 2);
        QCOMPARE(DDataManager::instance()->takeFilesNotKept(), QStringList());
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QFile::remove(model);
    }

    // The keyboard's own lights go into its profile with the first selection. When the profile
    // cannot be written they are not taken as stored: the next selection, with room again, stores
    // them.
    void keyboardLightsStoredOnceTheProfileCanBeWritten()
    {
        const QString serial = "00112233445566778899aabbccddee03";
        QVERIFY(QDir().mkpath(userConfig() + "/QK108/" + serial));
        QString path;
        auto full = std::make_unique<FailingWrites>();
        QVERIFY(full->active());
        auto page = selectedPage("QK108", &path, serial, false);
        DDataManager::instance()->takeFilesNotKept();
        QVERIFY(!page->currentLink()->isLightInfoSaved());

        full.reset();
        page->openKeyboardProfiles(page->connectedDevices().value(path));
        QVERIFY(page->currentLink()->isLightInfoSaved());
        // The keyboard's factory light is brighter than a new profile's default.
        QVERIFY(holdsKeyboardLight(page->profileXmlPath(), path));
    }

    // The folder is named after the serial number, but never outside the model's folder.
    void keyboardFolderStaysInsideItsModel_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("folder");
        QTest::newRow("hex") << "00112233445566778899aabbccddeeff"
                             << "00112233445566778899aabbccddeeff";
        QTest::newRow("climbing") << "../../../../x" + QString(19, 'y') << ".._.._.._.._x" + QString(19, 'y');
        QTest::newRow("slash") << "abcdefgh/ijklmnopqrstuvwxyz01234"
                               << "abcdefgh_ijklmnopqrstuvwxyz01234";
    }
    void keyboardFolderStaysInsideItsModel()
    {
        QFETCH(QString, serial);
        QFETCH(QString, folder);
        auto page = selectedPage("QK108", nullptr, serial);
        QCOMPARE(page->currentLink()->getSerialNumber(), serial);
        QCOMPARE(page->keyboardProfileDir(), userConfig() + "/QK108/" + folder);
        QVERIFY(QFileInfo(page->keyboardProfileDir() + "/appProfile_Default.xml").isFile());
    }

    void createDeleteAndIndexes()
    {
        auto page = selectedPage("QK108");
        const QByteArray file = page->profileXmlPath();
        page->onProfileCreate();
        page->onProfileCreate();
        QCOMPARE(profiles(file),
                 (QList<QPair<int, QString>>{{1, "Profile1"}, {2, "Profile2"}, {3, "Profile3"}}));
        QCOMPARE(lastNotice(page.get()), QString("Create profile successful"));
        // Created profiles are listed, not selected.
        QCOMPARE(listed(page.get()), (QStringList{"Profile1", "Profile2", "Profile3"}));
        QCOMPARE(shownName(page.get()), QString("Profile1"));
        QCOMPARE(fileCurrent(file), 1);

        // Deleting 2 and creating gives 4; the first profile becomes current.
        page->findChild<QComboBox*>("comboBox_profileList")->setCurrentIndex(1);
        QCOMPARE(fileCurrent(file), 2);
        page->onProfileDelete();
        QCOMPARE(lastNotice(page.get()), QString("Delete profile successful"));
        QCOMPARE(fileCurrent(file), 1);
        QCOMPARE(page->currentProfileIndex(), 1);
        page->onProfileCreate();
        QCOMPARE(profiles(file).last(), qMakePair(4, QString("Profile4")));

        // Deleting the last and creating reuses its index.
        page->findChild<QComboBox*>("comboBox_profileList")->setCurrentIndex(2);
        QCOMPARE(page->currentProfileIndex(), 4);
        page->onProfileDelete();
        page->onProfileCreate();
        QCOMPARE(profiles(file).last(), qMakePair(4, QString("Profile4")));

        // Ten at most: create and import refuse; after a delete create works again.
        while (profiles(file).size() < 10) page->onProfileCreate();
        page->onProfileCreate();
        QCOMPARE(profiles(file).size(), 10);
        QCOMPARE(lastNotice(page.get()), QString("The number of profile has reached the maximum"));
        DDevicePage::ProfileDialogs dialogs = testDialogs();
        dialogs.chooseFile = [file](QWidget*, const QString&) { return QFile::decodeName(file); };
        page->setProfileDialogs(dialogs);
        page->onProfileImport();
        QCOMPARE(profiles(file).size(), 10);
        QCOMPARE(lastNotice(page.get()), QString("The number of profile has reached the maximum"));
        page->onProfileDelete();
        QCOMPARE(profiles(file).size(), 9);
        page->onProfileCreate();
        QCOMPARE(profiles(file).size(), 10);

        // One profile is always kept.
        while (profiles(file).size() > 1) page->onProfileDelete();
        page->onProfileDelete();
        QCOMPARE(profiles(file).size(), 1);
        QCOMPARE(lastNotice(page.get()), QString("Need keep at least one profile"));

        // A file without profiles: create takes index 2.
        CQuorinXML_DeleteProFileSelectedNode(file.constData(),
                                             QByteArray::number(profiles(file).first().first));
        QVERIFY(profiles(file).isEmpty());
        page->onProfileCreate();
        QCOMPARE(profiles(file), (QList<QPair<int, QString>>{{2, "Profile2"}}));
    }

    void renameExportImportReset()
    {
        QString path;
        auto page = selectedPage("QK108", &path);
        const QByteArray file = page->profileXmlPath();
        auto* editor = page->findChild<QLineEdit*>("lineEdit_profileName");
        auto* bar = page->findChild<QStackedWidget*>("stackedWidget_2");

        // Rename: an empty name keeps the editor; Cancel empties it; Save renames.
        page->onProfileModifyName();
        QCOMPARE(bar->currentWidget()->objectName(), QString("page_ModifyName"));
        QCOMPARE(editor->text(), QString("Profile1"));
        editor->clear();
        QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);
        QCOMPARE(bar->currentWidget()->objectName(), QString("page_ModifyName"));
        QCOMPARE(lastNotice(page.get()), QString("Profile name can't empty"));
        editor->setText("draft");
        QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Cancel"), Qt::LeftButton);
        QCOMPARE(editor->text(), QString());
        QCOMPARE(bar->currentWidget()->objectName(), QString("page_ProfileList"));
        page->onProfileModifyName();
        editor->setText(QString::fromUtf8("a/../游戏"));
        QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);
        QCOMPARE(profiles(file).first().second, QString::fromUtf8("a/../游戏"));
        QCOMPARE(shownName(page.get()), QString::fromUtf8("a/../游戏"));

        // Export writes D/<safe name>.xml, twice into the same file; the stored name is unchanged.
        QTemporaryDir target;
        DDevicePage::ProfileDialogs dialogs = testDialogs();
        dialogs.chooseDirectory = [&](QWidget*, const QString&) { return target.path(); };
        page->setProfileDialogs(dialogs);
        bindKey(file, 1, 4, "1", "0");
        page->onProfileExport();
        QCOMPARE(lastNotice(page.get()), QString("Export profile successful"));
        const QString exported = target.path() + QString::fromUtf8("/a_.._游戏.xml");
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{QFileInfo(exported).fileName()});
        page->onProfileExport();
        QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), 1);
        QVERIFY(!profiles(QFile::encodeName(exported)).isEmpty());

        // Import takes the exported profile in as a new one, listed and not selected.
        dialogs.chooseFile = [&](QWidget*, const QString&) { return exported; };
        page->setProfileDialogs(dialogs);
        page->onProfileImport();
        QCOMPARE(lastNotice(page.get()), QString("Import profile successful"));
        QCOMPARE(profiles(file).size(), 2);
        QCOMPARE(listed(page.get()).size(), 2);
        QCOMPARE(page->currentProfileIndex(), 1);
        dialogs.chooseFile = [](QWidget*, const QString&) { return QString(); };
        page->setProfileDialogs(dialogs);
        page->onProfileImport();
        QCOMPARE(lastNotice(page.get()), QString("Please select import file first"));

        // Reset keeps index and name, empties the profile and resets the keyboard.
        quorinsim::clearReceived(path.toStdString());
        QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Reset"), Qt::LeftButton);
        QCOMPARE(lastNotice(page.get()), QString("Operate successful"));
        QCOMPARE(profiles(file).first(), qMakePair(1, QString::fromUtf8("a/../游戏")));
        std::vector<keyBindingInfo> bindings;
        CQuorinXML_ProFileKeyInfoSelectAll(file.constData(), "1", &bindings);
        QVERIFY(bindings.empty());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const auto& r : quorinsim::received(path.toStdString()))
                    if (r.data[1] == 0x13 && r.data[6] == 1) return true;
                return false;
            }(),
            kTimeoutMs);
        // A reset the user declines does nothing.
        dialogs.confirmReset = [](QWidget*) { return false; };
        page->setProfileDialogs(dialogs);
        bindKey(file, 1, 4, "1", "0");
        QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Reset"), Qt::LeftButton);
        CQuorinXML_ProFileKeyInfoSelectAll(file.constData(), "1", &bindings);
        QCOMPARE(bindings.size(), std::size_t(1));
    }

    // A file the import cannot take is refused with the reason, and the layer file keeps its bytes.
    void importRefusalSaysWhy_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("notice");
        const QString notProfiles = "Import profile failed: the file is not a profile file";
        QTest::newRow("2 GB, sparse") << "huge"
                                      << "Import profile failed: the file is too large";
        QTest::newRow("a macro file") << "macros" << notProfiles;
        QTest::newRow("an advanced-key file") << "advanced keys" << notProfiles;
        QTest::newRow("not XML") << "text" << notProfiles;
    }
    void importRefusalSaysWhy()
    {
        QFETCH(QString, source);
        QFETCH(QString, notice);
        auto page = selectedPage("QK108");
        const QByteArray file = page->profileXmlPath();
        QTemporaryDir dir;
        const QString chosen = dir.filePath("chosen.xml");
        const QByteArray chosenPath = QFile::encodeName(chosen);
        if (source == "huge") {
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(2000000000));
        } else if (source == "macros") {
            QVERIFY(CQuorinXML_CreateXMLFile(chosenPath.constData()));
            QVERIFY(CQuorinXML_CreateMacroXmlParentNode(chosenPath.constData(), "1", "Macro1"));
        } else if (source == "advanced keys") {
            QVERIFY(CQuorinXML_SeniorKey_CreateXMLFile(chosenPath.constData()));
            QVERIFY(CQuorinXML_SeniorKey_CreateProFileXmlParentNode(chosenPath.constData()));
        } else {
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[Theme]\nselectThemeIndex=1\n") > 0);
        }
        const QByteArray before = fileBytes(file);
        DDevicePage::ProfileDialogs dialogs = testDialogs();
        dialogs.chooseFile = [&](QWidget*, const QString&) { return chosen; };
        page->setProfileDialogs(dialogs);
        page->onProfileImport();
        QCOMPARE(lastNotice(page.get()), notice);
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(listed(page.get()).size(), 1);
    }

    // In a shared folder another user has planted a link under the export's name, to another
    // keyboard's profile file: the export replaces the link and the other file keeps its bytes.
    // A name longer than an export file's name can be is refused as it is typed.
    void exportReplacesAPlantedLinkAndTakesItsLongestName()
    {
        auto page = selectedPage("QK108");
        const QByteArray file = page->profileXmlPath();
        QTemporaryDir other;
        const QByteArray victim = QFile::encodeName(other.filePath("appProfile_Default.xml"));
        QVERIFY(CQuorinXML_CreateXMLFile(victim.constData()));
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(victim.constData(), "1", "Theirs", 0));
        const QByteArray victimBytes = fileBytes(victim);
        QTemporaryDir shared;
        const QString planted = shared.filePath("Profile1.xml");
        QVERIFY(::symlink(victim.constData(), QFile::encodeName(planted).constData()) == 0);
        DDevicePage::ProfileDialogs dialogs = testDialogs();
        dialogs.chooseDirectory = [&](QWidget*, const QString&) { return shared.path(); };
        page->setProfileDialogs(dialogs);
        page->onProfileExport();
        QCOMPARE(fileBytes(victim), victimBytes);
        QVERIFY(!QFileInfo(planted).isSymLink());
        QCOMPARE(profiles(QFile::encodeName(planted)), (QList<QPair<int, QString>>{{1, "Profile1"}}));
        QCOMPARE(lastNotice(page.get()),
                 QString("Exported: a link of that name was replaced, what it pointed to is unchanged"));

        auto* editor = page->findChild<QLineEdit*>("lineEdit_profileName");
        page->onProfileModifyName();
        editor->clear();
        QTest::keyClicks(editor, QString(300, 'n'));
        QCOMPARE(editor->text(), QString(250, 'n'));
        QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);
        QCOMPARE(profiles(file).first().second, QString(250, 'n'));
        page->onProfileExport();
        QCOMPARE(lastNotice(page.get()), QString("Export profile successful"));
        QCOMPARE(profiles(QFile::encodeName(shared.filePath(QString(250, 'n') + ".xml"))).first().second,
                 QString(250, 'n'));
    }

    // When the file cannot be written (a full disk) each operation says so, the file keeps its
    // bytes and the profile bar shows what the file holds.
    void operationsThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("notice");
        QTest::newRow("create") << "create"
                                << "Create profile failed";
        QTest::newRow("delete") << "delete"
                                << "Delete profile failed";
        QTest::newRow("rename") << "rename"
                                << "Modify profile info failed";
        QTest::newRow("reset") << "reset"
                               << "Operate failed";
        QTest::newRow("switch") << "switch"
                                << "Switch profile failed";
    }
    void operationsThatCannotBeWritten()
    {
        QFETCH(QString, operation);
        QFETCH(QString, notice);
        auto page = selectedPage("QK108");
        const QByteArray file = page->profileXmlPath();
        page->onProfileCreate();
        bindKey(file, 1, 4, "1", "0");
        page->refreshProfileList();
        const QByteArray before = fileBytes(file);
        const QStringList names = QDir(page->keyboardProfileDir()).entryList(QDir::AllEntries | QDir::Hidden);
        auto* editor = page->findChild<QLineEdit*>("lineEdit_profileName");
        {
            FailingWrites full;
            QVERIFY(full.active());
            if (operation == "create") page->onProfileCreate();
            if (operation == "delete") page->onProfileDelete();
            if (operation == "reset") page->onResetoreCurrentProfile();
            if (operation == "switch")
                page->findChild<QComboBox*>("comboBox_profileList")->setCurrentIndex(1);
            if (operation == "rename") {
                page->onProfileModifyName();
                editor->setText("renamed");
                QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);
            }
        }
        QCOMPARE(lastNotice(page.get()), notice);
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(QDir(page->keyboardProfileDir()).entryList(QDir::AllEntries | QDir::Hidden), names);
        QCOMPARE(listed(page.get()), (QStringList{"Profile1", "Profile2"}));
        QCOMPARE(page->currentProfileIndex(), 1);
        QCOMPARE(shownName(page.get()), QString("Profile1"));
        QVERIFY(DDataManager::instance()->getKeyButtonMap().value(4)->haveFunction());
        QCOMPARE(page->findChild<QStackedWidget*>("stackedWidget_2")->currentWidget()->objectName(),
                 QString("page_ProfileList"));
    }

    // A magnetic keyboard's reset sends the factory key travel only once the profile is stored.
    void magneticResetReachesTheKeyboardOnlyWithItsProfile()
    {
        QString path;
        auto page = selectedPage("QM84", &path);
        const std::string sim = path.toStdString();
        const QByteArray file = page->profileXmlPath();
        bindKey(file, 1, 4, "1", "0");
        QVERIFY(quorinsim::setKeyTravel(sim, 0, 0, quorinsim::TravelKey{1, 30, 30, 5, 5}));
        auto travel = [&] {
            quorinsim::State st;
            quorinsim::state(sim, &st);
            const quorinsim::TravelKey& k = st.travel[0];
            return QList<int>{k.type, k.press, k.release, k.qtPress, k.qtRelease};
        };
        auto sentTravel = [&](int sub) {
            for (const quorinsim::ReceivedReport& r : quorinsim::received(sim))
                if (r.data[1] == 0x29 && r.data[6] == sub) return true;
            return false;
        };
        const QByteArray before = fileBytes(file);
        auto* reset = page->findChild<QPushButton*>("pushButton_Reset");
        quorinsim::clearReceived(sim);
        {
            FailingWrites full;
            QVERIFY(full.active());
            reset->click();
        }
        QCOMPARE(lastNotice(page.get()), QString("Operate failed"));
        QCOMPARE(fileBytes(file), before);
        // A travel inquiry queued after the reset is the sentinel: once it arrived, so did whatever
        // the reset sent.
        page->onQueryDynamicDisplaySensitivityNum(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(sentTravel(0x05), kTimeoutMs);
        QVERIFY(!sentTravel(0x06));
        QCOMPARE(travel(), (QList<int>{1, 30, 30, 5, 5}));

        reset->click();
        QTRY_COMPARE_WITH_TIMEOUT(lastNotice(page.get()), QString("Operate successful"), kTimeoutMs);
        QVERIFY(!DDataManager::instance()->getKeyButtonMap().value(4)->haveFunction());
        QTRY_COMPARE_WITH_TIMEOUT(travel(), (QList<int>{0, 20, 20, 3, 3}), kTimeoutMs);
    }

    // The reset command follows the factory key travel after a moment. Another keyboard chosen in
    // that moment does not take the reset from the keyboard it began on; a keyboard unplugged in
    // that moment cannot take it, and the user is told.
    void magneticResetEndsOnItsKeyboard_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("another keyboard chosen") << false;
        QTest::newRow("keyboard unplugged") << true;
    }
    void magneticResetEndsOnItsKeyboard()
    {
        QFETCH(bool, unplugged);
        QString magnetic;
        auto page = selectedPage("QM84", &magnetic);
        const QByteArray file = page->profileXmlPath();
        bindKey(file, 1, 4, "1", "0");
        const QString other = QString::fromStdString(quorinsim::plug("QK108", 0));
        page->updateDeviceListOnHotPlug(DDevicePage::HotPlugArrival, QString());
        QTRY_VERIFY_WITH_TIMEOUT(
            page->deviceLinks().value(other) && page->deviceLinks().value(other)->isLightSupportReady(),
            kTimeoutMs);
        QCOMPARE(page->currentLink(), page->deviceLinks().value(magnetic));
        auto received = [](const QString& path, int sub) {
            int n = 0;
            for (const quorinsim::ReceivedReport& r : quorinsim::received(path.toStdString()))
                n += r.data[1] == 0x13 && r.data[2] == sub && (sub != 0 || r.data[6] == 1);
            return n;
        };
        quorinsim::clearReceived(magnetic.toStdString());
        quorinsim::clearReceived(other.toStdString());

        // The first thing the event loop runs after the click.
        QTimer::singleShot(0, page.get(), [&] {
            if (!unplugged) {
                page->onHidItemMouseClicked(page->connectedDevices().value(other));
                return;
            }
            quorinsim::unplug(magnetic.toStdString());
            page->updateDeviceListOnHotPlug(DDevicePage::HotPlugRemoval, QString());
        });
        page->findChild<QPushButton*>("pushButton_Reset")->click();
        if (!unplugged) QTRY_COMPARE_WITH_TIMEOUT(received(magnetic, 0), 1, kTimeoutMs);
        // Over the other keyboard's page the notice names the keyboard that was reset.
        QTRY_COMPARE_WITH_TIMEOUT(
            lastNotice(page.get()),
            QString(unplugged ? "Operate failed" : "Keyboard QM84 Magnetic has been reset"), kTimeoutMs);
        QCOMPARE(page->currentLink(), page->deviceLinks().value(other));
        QVERIFY(page->profileXmlPath() != file);
        std::vector<keyBindingInfo> bindings;
        CQuorinXML_ProFileKeyInfoSelectAll(file.constData(), "1", &bindings);
        QVERIFY(bindings.empty());
        // A sleep-time inquiry is the sentinel: whatever was sent to the other keyboard before it
        // has arrived.
        const int inquiries = received(other, 2);
        page->currentLink()->sendCheckSleepTimeCmd();
        QTRY_VERIFY_WITH_TIMEOUT(received(other, 2) > inquiries, kTimeoutMs);
        QCOMPARE(received(other, 0), 0);
    }

    // The FN layer keeps its own list and current profile; the default file is not touched.
    void layersKeepTheirOwnProfiles()
    {
        auto page = selectedPage("QK108");
        const QByteArray defaultFile = page->profileXmlPath();
        const QByteArray fnFile = QFile::encodeName(page->keyboardProfileDir() + "/appProfile_FN.xml");
        const QByteArray defaultBytes = fileBytes(defaultFile);

        // The key-matrix keys are not remappable on FN, and are again on the default layer.
        QTRY_VERIFY_WITH_TIMEOUT(!page->currentLink()->getKeyMatrixList().isEmpty(), kTimeoutMs);
        const auto matrix = page->currentLink()->getKeyMatrixList();
        page->onDefaultLayerAndFnLayerSwitch(1);
        QCOMPARE(page->profileXmlPath(), fnFile);
        for (const auto& p : matrix) QVERIFY(!page->keyCapAt(p.first, p.second)->isRemappable());

        page->onProfileCreate();
        page->findChild<QComboBox*>("comboBox_profileList")->setCurrentIndex(1);
        page->onProfileModifyName();
        page->findChild<QLineEdit*>("lineEdit_profileName")->setText("fn two");
        QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);
        page->onResetoreCurrentProfile();
        QCOMPARE(fileCurrent(fnFile), 2);
        QCOMPARE(profiles(fnFile).last().second, QString("fn two"));
        QCOMPARE(fileBytes(defaultFile), defaultBytes);

        page->onDefaultLayerAndFnLayerSwitch(0);
        for (const auto& p : matrix) QVERIFY(page->keyCapAt(p.first, p.second)->isRemappable());
        QCOMPARE(listed(page.get()), QStringList{"Profile1"});
        QCOMPARE(page->currentProfileIndex(), 1);
        page->onDefaultLayerAndFnLayerSwitch(1);
        QCOMPARE(page->currentProfileIndex(), 2);
    }

    // After every switch the marked caps are exactly the keys bound in the profile shown.
    void keyMarksFollowTheProfile()
    {
        auto page = selectedPage("QK108");
        const QByteArray file = page->profileXmlPath();
        page->onProfileCreate();
        page->onProfileCreate();
        const QMap<int, QList<int>> bound{{1, {4, 5}}, {2, {5, 41}}, {3, {}}};
        for (auto it = bound.begin(); it != bound.end(); ++it)
            for (int code : it.value()) bindKey(file, it.key(), code, "1", "0");
        const QMap<int, keyboardButCustom*> caps = DDataManager::instance()->getKeyButtonMap();
        auto* combo = page->findChild<QComboBox*>("comboBox_profileList");
        for (int index : {2, 3, 1, 2, 1}) {
            combo->setCurrentIndex(index - 1);
            QCOMPARE(page->currentProfileIndex(), index);
            for (auto it = caps.begin(); it != caps.end(); ++it)
                QVERIFY2(it.value()->haveFunction() == bound[index].contains(it.key()),
                         qPrintable(QString("profile %1 key %2").arg(index).arg(it.key())));
        }
    }

    // The keyboard's own profile-switch key, from the key press on the keyboard to the list.
    void profileSwitchKeyEndToEnd()
    {
        QString path;
        auto page = selectedPage("QK108", &path);
        const QByteArray file = page->profileXmlPath();
        page->onProfileCreate();
        keyboardButCustom* toTwo = DDataManager::instance()->getKeyButtonMap().value(41);   // Esc
        keyboardButCustom* toNine = DDataManager::instance()->getKeyButtonMap().value(58);  // F1
        QVERIFY(toTwo && toNine);
        bindKey(file, 1, 41, "7", "2");
        bindKey(file, 2, 58, "7", "9");
        for (keyboardButCustom* cap : {toTwo, toNine}) {
            const uint8_t entry[4] = {22, 0, 0, static_cast<uint8_t>(cap->keyCode())};
            QVERIFY(quorinsim::setOnboardEntry(path.toStdString(), 0, cap->row(), cap->column(), entry));
        }
        QSignalSpy presses(page->currentLink(), &DDeviceKeyboardLink::sigCustomEventChangProfile);

        QVERIFY(quorinsim::pressKey(path.toStdString(), toTwo->row(), toTwo->column()));
        QTRY_COMPARE_WITH_TIMEOUT(page->currentProfileIndex(), 2, kTimeoutMs);
        QCOMPARE(fileCurrent(file), 2);
        QCOMPARE(shownName(page.get()), QString("Profile2"));
        quorinsim::releaseKey(path.toStdString(), toTwo->row(), toTwo->column());

        // A profile the file does not hold changes nothing (the page saw the press first).
        QVERIFY(quorinsim::pressKey(path.toStdString(), toNine->row(), toNine->column()));
        QTRY_COMPARE_WITH_TIMEOUT(presses.count(), 2, kTimeoutMs);
        QCOMPARE(presses.last().at(0).toInt(), 9);
        QCOMPARE(page->currentProfileIndex(), 2);
        QCOMPARE(fileCurrent(file), 2);
        QCOMPARE(shownName(page.get()), QString("Profile2"));
    }

    // A switch hands the keyboard the profile's lights and sleep times, so that what the keyboard
    // reports later (at a re-selection, at the next start) is what the files hold: a change made
    // on one profile stays there.
    void switchLeavesEachProfileAsStored_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("changedProfile");
        QTest::newRow("custom light colour") << "custom light" << 2;
        QTest::newRow("light sleep time") << "light sleep" << 1;
    }
    void switchLeavesEachProfileAsStored()
    {
        QFETCH(QString, change);
        QFETCH(int, changedProfile);
        QString keyboard, other;
        QByteArray file;
        auto page = twoKeyboardsTwoProfiles(&keyboard, &other, &file);
        QVERIFY(page);
        auto* combo = page->findChild<QComboBox*>("comboBox_profileList");
        auto* lights = page->findChild<DLightsConfigPage*>();
        // Both profiles hold the same sleep times and a custom light colour of their own.
        const QMap<int, QColor> custom{{1, QColor(0, 255, 0)}, {2, QColor(40, 40, 200)}};
        for (int profile : {1, 2}) {
            combo->setCurrentIndex(profile - 1);
            page->onLightAndKeyboardSleepTime(600, 1800, 0);
            page->onCurIndexChangedMainPage(1);
            lights->enterLightsPage();
            lights->findChild<QAbstractButton*>("toolButton_CustomLed")->click();
            lights->onColorItemSelcSignal(custom[profile]);
        }

        // The user's change, on one profile.
        combo->setCurrentIndex(changedProfile - 1);
        const QByteArray profile = QByteArray::number(changedProfile);
        if (change == "custom light") {
            page->onCurIndexChangedMainPage(1);
            lights->enterLightsPage();
            lights->onColorItemSelcSignal(QColor(208, 255, 101));
            colorInfoData record{};
            QVERIFY(
                CQuorinXML_SelectProfileColorDataInfo(file.constData(), profile.constData(), 0, 10, &record));
            QCOMPARE(QColor(record.topR, record.topG, record.topB), QColor(208, 255, 101));
        } else {
            page->onLightAndKeyboardSleepTime(1234, 1800, 0);
            sleepTimeInfo sleep{};
            QVERIFY(CQuorinXML_GetProFileIntoSleepTimeInfo(file.constData(), profile.constData(), &sleep));
            QCOMPARE(sleep.lightSeconds, 1234);
        }
        QVERIFY(keyboardAnswered(page.get()));
        combo->setCurrentIndex(2 - changedProfile);  // the other profile
        QCOMPARE(page->currentProfileIndex(), 3 - changedProfile);
        const QStringList switched = lines(file);
        QVERIFY(keyboardAnswered(page.get()));
        QCOMPARE(lines(file), switched);

        // Another keyboard's card, and back.
        QVERIFY(selectKeyboard(page.get(), other));
        QVERIFY(selectKeyboard(page.get(), keyboard));
        QCOMPARE(lines(file), switched);

        // The next start, with the keyboard holding what it was given.
        page.reset();
        page = startOn(keyboard);
        QVERIFY(page);
        QCOMPARE(page->currentProfileIndex(), 3 - changedProfile);
        QCOMPARE(lines(file), switched);
        // What the keyboard was sent is what it takes.
        QCOMPARE(quorinsim::violations(keyboard.toStdString()), std::vector<std::string>{});
    }

    // A sleep time the profile cannot take is told as not set and the keyboard is given back the
    // times the profile holds: keyboard, page and file agree, and a switch to another profile and
    // back leaves them so.
    void refusedSleepTimeIsToldAndUndone()
    {
        QString keyboard;
        auto page = selectedPage("QK108", &keyboard);
        const QByteArray file = page->profileXmlPath();
        page->onProfileCreate();
        const QPair<int, int> held(600, 1800);
        QCOMPARE(storedSleepTimes(file, "1"), held);
        page->onCurIndexChangedMainPage(2);
        auto* performance = page->findChild<DPerformancePage*>();
        auto* light = performance->findChild<QLineEdit*>("lineEdit_LightSleep");
        auto* minutes = performance->findChild<QLineEdit*>("lineEdit_KeyboardSleep");
        light->setText("1234");
        minutes->setText("30");
        {
            FailingWrites full;
            QVERIFY(full.active());
            QTest::mouseClick(performance->findChild<QPushButton*>("pushButton_SubmitSleepTime"),
                              Qt::LeftButton);
        }
        QCOMPARE(lastNotice(page.get()), QString("Sleep time set failed"));
        QVERIFY(keyboardAnswered(page.get()));
        QCOMPARE(storedSleepTimes(file, "1"), held);
        QCOMPARE(keyboardSleepTimes(keyboard), held);
        QCOMPARE(light->text(), QString("600"));

        auto* combo = page->findChild<QComboBox*>("comboBox_profileList");
        combo->setCurrentIndex(1);
        combo->setCurrentIndex(0);
        QCOMPARE(page->currentProfileIndex(), 1);
        QVERIFY(keyboardAnswered(page.get()));
        page->onCurIndexChangedMainPage(2);
        QCOMPARE(storedSleepTimes(file, "1"), held);
        QCOMPARE(keyboardSleepTimes(keyboard), held);
        QCOMPARE(light->text(), QString("600"));
        QCOMPARE(minutes->text(), QString("30"));
    }

    // A profile switch sends the profile's sleep times, answered by the keyboard as a Submit is.
    // The Submit's wait takes the answer to its own request only: the switch's answer, arriving
    // during the wait, does not make a Submit the keyboard leaves unanswered a success.
    void sleepTimeSubmitTakesItsOwnAnswer_data()
    {
        QTest::addColumn<bool>("submitAnswered");
        QTest::addColumn<QString>("notice");
        QTest::newRow("answered after the switch's") << true << "Sleep time has been set";
        QTest::newRow("switch's answered, Submit's not") << false << "Sleep time set failed";
    }
    void sleepTimeSubmitTakesItsOwnAnswer()
    {
        QFETCH(bool, submitAnswered);
        QFETCH(QString, notice);
        QString keyboard;
        auto page = selectedPage("QK108", &keyboard);
        const QByteArray file = page->profileXmlPath();
        page->onProfileCreate();
        const std::string path = keyboard.toStdString();
        quorinsim::Faults slow;
        slow.replyLatencyMs[HID_CMD_KEYBOARD_SETTINGS] = 600;
        quorinsim::setFaults(path, slow);
        const int before = sleepTimeSets(keyboard);
        page->findChild<QComboBox*>("comboBox_profileList")->setCurrentIndex(1);
        // The keyboard has taken the switch's times; its answer is on the way.
        QVERIFY(QTest::qWaitFor([&] { return sleepTimeSets(keyboard) > before; }, kTimeoutMs));
        if (!submitAnswered) {
            quorinsim::Faults silent;
            silent.dropReplyTo.insert(HID_CMD_KEYBOARD_SETTINGS);
            quorinsim::setFaults(path, silent);
        }
        page->onLightAndKeyboardSleepTime(1200, 2400, 0);
        QCOMPARE(lastNotice(page.get()), notice);
        QCOMPARE(storedSleepTimes(file, "2") == qMakePair(1200, 2400), submitAnswered);
    }

    // The keyboard leaves a Submit unanswered (its answer is lost, and that of the times given back
    // after it too); a Submit it takes within the next 10 s is told as set, not taken as a lost one's.
    void submitAfterALostAnswerIsToldSet()
    {
        QString keyboard;
        auto page = selectedPage("QK108", &keyboard);
        const QByteArray file = page->profileXmlPath();
        const std::string path = keyboard.toStdString();
        quorinsim::Faults silent;
        silent.dropReplyTo.insert(HID_CMD_KEYBOARD_SETTINGS);
        quorinsim::setFaults(path, silent);
        page->onLightAndKeyboardSleepTime(1200, 2400, 0);
        QCOMPARE(lastNotice(page.get()), QString("Sleep time set failed"));
        // The times given back after it went unanswered as well.
        QVERIFY(keyboardAnswered(page.get()));
        quorinsim::setFaults(path, quorinsim::Faults());
        page->onLightAndKeyboardSleepTime(900, 2400, 0);
        QCOMPARE(lastNotice(page.get()), QString("Sleep time has been set"));
        QCOMPARE(storedSleepTimes(file, "1"), qMakePair(900, 2400));
    }

    // A selection writes nothing: re-selecting the keyboard on a profile without sleep times of
    // its own leaves every file as it was, and the page shows the usual times.
    void reselectionWritesNothing()
    {
        QString keyboard, other;
        QByteArray file;
        auto page = twoKeyboardsTwoProfiles(&keyboard, &other, &file);
        QVERIFY(page);
        page->findChild<QComboBox*>("comboBox_profileList")->setCurrentIndex(1);
        QCOMPARE(page->currentProfileIndex(), 2);
        QVERIFY(keyboardAnswered(page.get()));
        QCOMPARE(storedSleepTimes(file, "2"), qMakePair(-1, -1));
        const QDir folder = QFileInfo(QFile::decodeName(file)).dir();
        const auto folderBytes = [&] {
            QByteArray all;
            for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
                all += name.toUtf8() + '\n' + fileBytes(folder.filePath(name));
            return all;
        };
        const QByteArray before = folderBytes();

        QVERIFY(selectKeyboard(page.get(), other));
        QVERIFY(selectKeyboard(page.get(), keyboard));
        QCOMPARE(page->currentProfileIndex(), 2);
        QCOMPARE(folderBytes(), before);
        page->onCurIndexChangedMainPage(2);
        auto* performance = page->findChild<DPerformancePage*>();
        QCOMPARE(performance->findChild<QLineEdit*>("lineEdit_LightSleep")->text(), QString("600"));
        QCOMPARE(performance->findChild<QLineEdit*>("lineEdit_KeyboardSleep")->text(), QString("30"));
    }

    // A switch gives the keyboard the profile's sleep times only where the user sets them; a
    // keyboard with magnetic switches keeps its own.
    void switchSendsSleepTimesWhereTheUserSetsThem_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("sets");
        QTest::newRow("QK108") << "QK108" << 2;
        QTest::newRow("QM84") << "QM84" << 0;
    }
    void switchSendsSleepTimesWhereTheUserSetsThem()
    {
        QFETCH(QString, model);
        QFETCH(int, sets);
        QString keyboard;
        auto page = selectedPage(model.toLatin1().constData(), &keyboard);
        page->onProfileCreate();
        quorinsim::clearReceived(keyboard.toStdString());
        auto* combo = page->findChild<QComboBox*>("comboBox_profileList");
        combo->setCurrentIndex(1);
        combo->setCurrentIndex(0);
        QVERIFY(keyboardAnswered(page.get()));
        QCOMPARE(sleepTimeSets(keyboard), sets);
    }

    // One press on an entry closes the bubble and runs that operation once; the frame between the
    // entries does nothing.
    void menu()
    {
        auto page = selectedPage("QK108");
        const QByteArray file = page->profileXmlPath();
        QTest::mouseClick(page->findChild<QPushButton*>("pushButton_ProfileOperate"), Qt::LeftButton);
        ArrowWidget* bubble = page->tabTip();
        QVERIFY(bubble && bubble->isVisible());
        auto* menu = bubble->findChild<DProfileMenuToolWidget*>();
        QVERIFY(menu);
        QSignalSpy creates(menu, &DProfileMenuToolWidget::sigProfileCreate);
        QSignalSpy closes(menu, &DProfileMenuToolWidget::sigCloseMenuWidow);
        QTest::mousePress(menu->findChild<QWidget*>("frame_Normal"), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(closes.count(), 0);
        QVERIFY(bubble->isVisible());
        QTest::mousePress(menu->findChild<QLabel*>("label_CreateNew"), Qt::LeftButton);
        QCOMPARE(closes.count(), 1);
        QCOMPARE(creates.count(), 1);
        QVERIFY(!bubble->isVisible());
        QCOMPARE(profiles(file).size(), 2);
    }

private:
    QTemporaryDir m_temp{QDir::tempPath() + "/quorin-profiles-XXXXXX"};
};

QTEST_MAIN(TestProfiles)
#include "test_profiles.moc"
