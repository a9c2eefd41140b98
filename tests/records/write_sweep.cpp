// Every operation a user can do that writes a file, under four faults: a full disk, a folder that
// cannot be written, a write limit at the size of the file the operation writes (a disk with a
// few pages left), and a disk that fills up after the first write of the operation; the settings
// also with a TMPDIR that is no folder, which must not keep a change from landing. For each it
// prints whether the user was told, whether the screen shows what the files hold, and whether the
// files kept their bytes or hold the whole change (as the same operation leaves them without a
// fault). Each operation first runs without a fault; one that then changes no file has a broken
// scene and fails the sweep. Every run starts alike: its own files, made the same way, and
// simulated keyboards as they leave the factory, whatever they kept from the run before.
//
// Started as root, the sweep runs as another user (folder permissions do not bind root); as root
// or not, it works in folders of its own that it makes for the user it runs as, whatever TMPDIR is.
//
// Arguments: a part of an operation's name runs only those; --strict fails on any gap.
// Exit status: 1 when an operation was not measured, when a run under a fault found other files
// than the run without it, or when files were left neither as they were nor with the whole change; with
// --strict also when the user was not told of a change that was not kept, or when the screen differs from the
// files. The failing rows and cells are listed last. 2 when the sweep could not make its folders.
#include <QtTest>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QTextStream>

#include <dlfcn.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DDataManager.h"
#include "app/QtLinguist.h"
#include "app/settingsKeys.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/hidReportBuff.h"
#include "device/onboardDownloader.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "platform/autostart.h"
#include "tests/macro/macroFixture.h"
#include "tests/profiles/selectedKeyboard.h"
#include "tests/seniorKeys/seniorFixture.h"
#include "tests/store/failingWrites.h"
#include "tests/store/renameTarget.h"
#include "tests/support/settingsOnDisk.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/customKeys/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lights/lightEffects.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbNotice.h"

Q_DECLARE_METATYPE(colorInfoData)

namespace {

// NoTemporaryFolder: TMPDIR names a plain file. The settings need no temporary folder, so their
// changes land whole under it: anything less fails the sweep.
enum class Fault { None, FullDisk, ReadOnly, WriteLimit, LaterWrite, NoTemporaryFolder };
const char* const kFaultNames[] = {"none",        "full disk",       "read-only folder",
                                   "write limit", "after one write", "no temp folder"};

// ---- a disk that fills up after one write ------------------------------------------------------

// Every store and settings write ends with a rename of the written copy onto the file. While
// armed, the first rename into one of `folders` passes and every later one fails as on a full disk.
struct RenameCut {
    bool armed = false;
    int passed = 0;
    QStringList folders;
};
RenameCut g_cut;  // main thread only (the writes under test run there)

bool inFolders(const char* path, const QStringList& folders)
{
    const QString name = QFile::decodeName(path);
    for (const QString& folder : folders)
        if (name.startsWith(folder + '/')) return true;
    return false;
}

}  // namespace

// Stands in for the C library's rename for the whole program (the library's own is called).
extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    if (g_cut.armed && inFolders(to, g_cut.folders) && g_cut.passed++ > 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(from, to);
}

// The same for a rename within a folder held open (every file of ours lands so).
extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    using RenameAt = int (*)(int, const char*, int, const char*);
    static const auto real = reinterpret_cast<RenameAt>(::dlsym(RTLD_NEXT, "renameat"));
    if (g_cut.armed && inFolders(renameTarget(toDir, to).constData(), g_cut.folders) && g_cut.passed++ > 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(fromDir, from, toDir, to);
}

namespace {

// 1 yes, 0 no, -1 not measured for this operation.
struct Outcome {
    int told = -1;
    int screen = -1;
    // The files hold what the user asked for, though not byte for byte as the run without a fault
    // left them (a setting that already had that value): no word is owed.
    int landed = -1;
};

// What an operation needs from the sweep: where its files are, and the file it writes.
struct Scene {
    QStringList folders;  // every folder whose files count; made read-only for that fault
    QString file;         // the file the operation writes (its size is the write limit)
    // Run once the fault is gone, before the files are compared: lets the keyboard's answers in.
    std::function<void()> settle;
    // What the keyboard keeps that the operation changes, by name: counted as files.
    std::function<QMap<QString, QByteArray>()> keyboard;
    // The files follow the operation each on its own (a macro and its copies in the profiles):
    // some may hold the whole change while the others stay as they were, and the user is told.
    bool filesApart = false;
};

QStringList subfolders(const QStringList& folders)
{
    QStringList all;
    for (const QString& folder : folders) {
        all << folder;
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) all << it.next();
    }
    return all;
}

void setFolderModes(const QStringList& folders, mode_t mode)
{
    for (const QString& folder : subfolders(folders)) ::chmod(QFile::encodeName(folder).constData(), mode);
}

bool saysFailed(const QString& text)
{
    return text.contains("fail", Qt::CaseInsensitive) || text.contains("not saved", Qt::CaseInsensitive) ||
           text.contains("not kept", Qt::CaseInsensitive);
}

int yes(bool b)
{
    return b ? 1 : 0;
}

// ---- device page rows ----------------------------------------------------------------------------

QString userConfig()
{
    return DDataManager::instance()->getUserConfigDir();
}

std::string g_keyboard;  // the simulated keyboard's path

// The keyboard selected as never seen before; with a serial number, as that keyboard.
std::unique_ptr<DDevicePage> freshKeyboard(const char* model = "QK108", const QString& serial = QString())
{
    QDir(userConfig() + "/" + model).removeRecursively();
    QString path;
    auto page = selectedPage(model, &path, serial);
    g_keyboard = path.toStdString();
    return page;
}

// What the keyboard keeps that the page's operations change (key travel, sleep times, lock
// switches), as files would hold it.
QMap<QString, QByteArray> keyboardKept()
{
    auto st = std::make_unique<quorinsim::State>();
    quorinsim::state(g_keyboard, st.get());
    QByteArray travel;
    for (const quorinsim::TravelKey& k : st->travel)
        travel += QByteArray::number(k.type) + ',' + QByteArray::number(k.press) + ',' +
                  QByteArray::number(k.release) + ',' + QByteArray::number(k.qtPress) + ',' +
                  QByteArray::number(k.qtRelease) + ';';
    const QByteArray sleep = QByteArray::number(st->lightSleepSeconds) + ',' +
                             QByteArray::number(st->keyboardSleepSeconds) + ',' +
                             QByteArray::number(st->prohibitSleep);
    return {{"key travel (on the keyboard)", travel},
            {"sleep times (on the keyboard)", sleep},
            {"lock switches (on the keyboard)", QByteArray(reinterpret_cast<const char*>(st->locks), 4)}};
}

// Waits until the keyboard has answered every command sent so far and its answers reached the
// files (a sleep-time inquiry goes last; its answer is taken in, and written where the link writes).
void settle(DDevicePage* page)
{
    if (!page->currentLink()) return;
    page->currentLink()->sendCheckSleepTimeCmd();
    if (!keyboardAnswered(page, 5000)) qWarning("keyboard does not answer");
}

// The profile names of a layer file, in file order.
QStringList fileProfiles(const QByteArray& path)
{
    QStringList names;
    for (const auto& p : profiles(path)) names << p.second;
    return names;
}

bool profilesAsFiles(DDevicePage* page)
{
    const QByteArray file = page->profileXmlPath();
    return listed(page) == fileProfiles(file) && page->currentProfileIndex() == fileCurrent(file) &&
           page->findChild<QComboBox*>("comboBox_profileList")->currentText() ==
               fileProfiles(file).value(page->findChild<QComboBox*>("comboBox_profileList")->currentIndex());
}

DLightsConfigPage* lightsPage(DDevicePage* page)
{
    return page->findChild<DLightsConfigPage*>();
}

int storedLightMode(DDevicePage* page)
{
    return CQuorinXML_SelectProFileMouseLightTypeUsingIndex(
        page->profileXmlPath().constData(), QByteArray::number(page->currentProfileIndex()).constData(), 0);
}

// The mode the lighting page names is the keyboard light's mode the file holds.
bool lightModeAsFile(DDevicePage* page)
{
    return lightsPage(page)->findChild<QLabel*>("label_LightMode")->text() ==
           QCoreApplication::translate("DLightsConfigPage",
                                       lightEffects::effectName(0, storedLightMode(page)));
}

template <std::size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}

std::vector<customLightNodeInfo> storedCustomLights(DDevicePage* page)
{
    std::vector<customLightNodeInfo> nodes;
    CQuorinXML_SelectProFileCustomLightAllNodes(page->profileXmlPath().constData(),
                                                QByteArray::number(page->currentProfileIndex()).constData(),
                                                &nodes);
    return nodes;
}

// The custom-light rows show the names and bindings the file holds.
bool customLightRowsAsFile(DDevicePage* page)
{
    const QList<DCustomLightListItem*> rows = lightsPage(page)->customLightItems();
    const std::vector<customLightNodeInfo> nodes = storedCustomLights(page);
    if (rows.size() != int(nodes.size())) return false;
    for (int i = 0; i < rows.size(); ++i) {
        const customLightNodeInfo& node = nodes[std::size_t(i)];
        const bool bound = fieldText(node.isUsing) == "Using";
        if (rows[i]->getIndexText() != fieldText(node.index) ||
            rows[i]->getUsingStatus() != fieldText(node.isUsing) || rows[i]->isUsingChecked() != bound ||
            rows[i]->getUsingFlagIndex() != node.usingFlagIndex ||
            rows[i]->findChild<QLabel*>("label_CustomItemName")->text() != fieldText(node.name))
            return false;
    }
    return true;
}

// The key caps show the custom light the file holds for the light the page has selected.
bool customLightCapsAsFile(DDevicePage* page)
{
    constexpr int kColumns = 22;
    std::vector<customLightCellInfo> cells;
    CQuorinXML_ProFileCustomLightInfoSelectAll(
        page->profileXmlPath().constData(), QByteArray::number(page->currentProfileIndex()).constData(),
        QByteArray::number(lightsPage(page)->currentCustomLightIndex()).constData(), &cells);
    QMap<int, QRgb> stored, shown;
    for (const customLightCellInfo& c : cells)
        stored[c.indexX * kColumns + c.indexY] = qRgb(c.colorR, c.colorG, c.colorB);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const keyboardButCustom* cap = page->keyCapAt(row, column);
            const QRgb colour = cap ? cap->getCustomLightColor().rgb() : qRgb(0, 0, 0);
            if (colour != qRgb(0, 0, 0)) shown[row * kColumns + column] = colour;
        }
    return stored == shown;
}

// The lighting page is the tab shown, on the keyboard's light: the effect marked, named and (for
// Custom) the custom-light panel open are the mode the file holds.
bool lightPanelAsFile(DDevicePage* page)
{
    DLightsConfigPage* lights = lightsPage(page);
    const int mode = storedLightMode(page);
    auto* marked = lights->findChild<QAbstractButton*>("toolButton_Static");
    const QButtonGroup* effects = marked ? marked->group() : nullptr;
    const QWidget* panel = lights->findChild<QStackedWidget*>("stackedWidget")->currentWidget();
    return lights->isVisible() && panel && panel->objectName() == "page_KeyboardLightMode" && effects &&
           effects->checkedId() == lightEffects::keyboardButtonOfMode(mode) && lightModeAsFile(page) &&
           lights->findChild<QWidget*>("frame_D")->isVisible() == (mode == KB_LIGHT_CUSTOM);
}

// The lighting page as a user opens it, on the keyboard's light.
void showLights(DDevicePage* page)
{
    page->onCurIndexChangedMainPage(1);
}

// The lighting page with the keyboard light on Custom, its custom lights listed.
void showCustomLights(DDevicePage* page)
{
    showLights(page);
    lightsPage(page)->findChild<QAbstractButton*>("toolButton_CustomLed")->click();
}

// The lighting page's record of the light shown is the one the file holds for that light's effect.
bool lightRecordAsFile(DDevicePage* page)
{
    const colorInfoData shown = lightsPage(page)->currentLightInfo();
    colorInfoData stored{};
    if (!CQuorinXML_SelectProfileColorDataInfo(page->profileXmlPath().constData(),
                                               QByteArray::number(page->currentProfileIndex()).constData(),
                                               shown.lightType, shown.lightMode, &stored))
        return false;
    return QList<int>{shown.brightness, shown.speed, shown.direction, shown.fullColor,
                      shown.topR,       shown.topG,  shown.topB} ==
           QList<int>{stored.brightness, stored.speed, stored.direction, stored.fullColor,
                      stored.topR,       stored.topG,  stored.topB};
}

// The performance page as a user opens it.
QWidget* performance(DDevicePage* page)
{
    page->onCurIndexChangedMainPage(2);
    return page->findChild<QWidget*>("DPerformancePage");
}

// The performance page shows the sleep times and lock switches the file holds.
bool performanceAsFile(DDevicePage* page)
{
    QWidget* shown = page->findChild<QWidget*>("DPerformancePage");
    const QByteArray prof = QByteArray::number(page->currentProfileIndex());
    sleepTimeInfo sleep{600, 30};
    CQuorinXML_GetProFileIntoSleepTimeInfo(page->profileXmlPath().constData(), prof.constData(), &sleep);
    profileFunctionInfo locks{};
    CQuorinXML_GetProFileFunctionInfo(page->profileXmlPath().constData(), prof.constData(), &locks);
    const bool altTab =
        QByteArray(locks.altTab, int(qstrnlen(locks.altTab, sizeof locks.altTab))).toInt() != 0;
    return shown &&
           shown->findChild<QLineEdit*>("lineEdit_LightSleep")->text().toInt() == sleep.lightSeconds &&
           shown->findChild<QLineEdit*>("lineEdit_KeyboardSleep")->text().toInt() == sleep.keyboardMinutes &&
           shown->findChild<QCheckBox*>("checkBox_disableALT_TAB")->isChecked() == altTab;
}

// ---- key function pages ------------------------------------------------------------------------

QByteArray keyProfile(const QString& dir)
{
    const QByteArray p = QFile::encodeName(dir + "/appProfile_Default.xml");
    CQuorinXML_CreateXMLFile(p.constData());
    CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0);
    CQuorinXML_ModifyXMLFileProfileIndex(p.constData(), 1);
    // Key 4 types a text: the text page shows it.
    CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "4", "A",
                                              QByteArray::number(int(KeyOperate_Text)).constData(), "1", "1",
                                              "first text");
    DDataManager::instance()->setProfileXmlPath(p);
    DDataManager::instance()->setCurrentProfileIndex(1);
    DDataManager::instance()->setCurrentKey(4, "A");
    return p;
}

// A macro file of one macro, index 3, of `events` key presses, as the program's macro file.
QByteArray macroFile(const QTemporaryDir& dir, int events)
{
    const QByteArray m = QFile::encodeName(dir.filePath("appMacro.xml"));
    CQuorinXML_CreateXMLFile(m.constData());
    CQuorinXML_CreateMacroXmlParentNode(m.constData(), "3", "Long");
    CQuorinXML_AddKeyOrMouseEventItem(
        m.constData(),
        std::vector<macroEventInfo>(events, macroEvents::makeEvent(1, 10, "key", 4, "A", "down")), "3");
    DDataManager::instance()->setMacroXmlPath(m);
    return m;
}

// ---- settings ------------------------------------------------------------------------------------

QString settingsFile()
{
    return userConfig() + "/QuorinConfig.ini";
}

QString autostartFolder()
{
    return QFileInfo(autostart::entryPath()).path();
}

// Every run starts from the same settings: the first start's values, in English.
void firstStartSettings()
{
    QFile::remove(settingsFile());
    QSettings start(settingsFile(), QSettings::IniFormat);
    start.setValue(settingsKeys::kLanguage, int(QtLinguist::English));
    start.setValue(settingsKeys::kTheme, 0);
    start.setValue(settingsKeys::kBgImage, false);
    start.setValue(settingsKeys::kAutoStart, false);
    start.setValue(settingsKeys::kMinimizeToTray, true);
    start.setValue(settingsKeys::kCloseToTray, false);
}

template <typename T>
T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// ---- the table -----------------------------------------------------------------------------------

// Where a row works: which files the sweep makes for it and which page reads them.
enum class On {
    Keyboard,              // the device page with a keyboard selected as never seen before
    MagneticKeyboard,      // the same with a keyboard of magnetic switches
    KeyPage,               // a key-function page on key 4 of a profile of its own
    MacroPage,             // the macro page on a macro file of one macro of three key presses
    MacroPageAndKeyboard,  // the same macro, played by key 4 of the selected keyboard from a copy
    AdvancedKeys,          // the advanced-key page on a file of its own
    Settings,              // the settings dialog on the first start's settings
    Files,                 // no page: the program's own calls on files of their own
};

// The files and pages of one run of a row. Stores are declared before the pages that read them
// and so outlive them.
struct Desk {
    std::shared_ptr<void> restore;          // put back what the run changed in the program
    std::unique_ptr<QTemporaryDir> folder;  // the run's own files (key page, download)
    std::unique_ptr<QTemporaryDir> aside;   // a macro file beside them (key page)
    QByteArray profile;                     // the key page's profile file
    std::unique_ptr<macroFixture::Store> macros;
    std::unique_ptr<SeniorStore> senior;
    std::unique_ptr<DDevicePage> device;
    std::unique_ptr<keyFunctionPage> keys;
    std::unique_ptr<macroFixture::Page> macroPage;
    std::unique_ptr<DSeniorKeysPage> seniorPage;
    std::unique_ptr<DSettingsDia> settings;
    int language = QtLinguist::English;  // the language the settings dialog put in effect
    QVariant asked;                      // the setting's value the action asked for
    bool refused = false;                // the action's call answered that nothing was kept
    int landed = -1;                     // see Outcome::landed; set by a row's check
    QStringList notices;                 // what the run's notices, tips and signals said
    QObject listener;                    // the context of the run's connections; goes first
};

struct Row {
    QString name;
    On on;
    std::function<void(Desk&)> setUp;    // after the files of `on` are made, before the page reads them
    std::function<void(Desk&)> action;   // what the user does; under the fault
    std::function<bool(Desk&)> expects;  // the screen shows what the files hold (null: nothing to see)
    std::function<std::unique_ptr<keyFunctionPage>()> keyPage = {};  // On::KeyPage: which page
    bool laterWrite = true;  // also run with a disk that fills up after the first write
};

template <typename Page>
std::unique_ptr<keyFunctionPage> makePage()
{
    return std::make_unique<Page>();
}

using Faulted = std::function<void(const std::function<void()>&)>;

// Makes the files of `on` and points the scene at them.
void makeFiles(On on, Desk& d, Scene* scene)
{
    switch (on) {
        case On::Keyboard:
        case On::MagneticKeyboard:
            d.device = freshKeyboard(on == On::Keyboard ? "QK108" : "QM84");
            scene->folders = QStringList{userConfig()};
            scene->file = QFile::decodeName(d.device->profileXmlPath());
            scene->keyboard = keyboardKept;
            break;
        case On::KeyPage:
        case On::Files:
            d.folder = std::make_unique<QTemporaryDir>();
            scene->folders = QStringList{d.folder->path()};
            if (on == On::KeyPage) d.profile = keyProfile(d.folder->path());
            scene->file = d.folder->filePath("appProfile_Default.xml");
            break;
        case On::MacroPage:
            d.macros = std::make_unique<macroFixture::Store>();
            d.macros->create(1, "M");
            d.macros->pairs(1, 3);
            scene->folders = QStringList{d.macros->dir.path()};
            scene->file = QFile::decodeName(d.macros->path);
            break;
        case On::MacroPageAndKeyboard: {
            // A profile whose copies cannot follow is told as a file not kept: each run is
            // another keyboard, so that no run depends on what an earlier run told.
            static int keyboards = 0;
            d.macros = std::make_unique<macroFixture::Store>();
            d.macros->create(1, "M");
            d.macros->pairs(1, 2);
            DDataManager::instance()->setMacroXmlPath(d.macros->path);
            d.device = freshKeyboard("QK108", QString("%1").arg(++keyboards, 32, 16, QChar('0')));
            scene->file = QFile::decodeName(d.device->profileXmlPath());
            scene->folders = QStringList{QFileInfo(scene->file).path(), d.macros->dir.path()};
            scene->filesApart = true;
            break;
        }
        case On::AdvancedKeys:
            d.senior = std::make_unique<SeniorStore>();
            scene->folders = QStringList{d.senior->dir.path()};
            scene->file = QFile::decodeName(d.senior->path);
            break;
        case On::Settings:
            // The auto-start box also writes the session's autostart entry.
            scene->folders = QStringList{userConfig(), autostartFolder()};
            scene->file = settingsFile();
            firstStartSettings();
            break;
    }
    if (d.device) scene->settle = [&d] { settle(d.device.get()); };
}

// Opens the page that reads the files, and listens to what it tells the user.
void openPage(const Row& row, Desk& d)
{
    QObject::connect(DDataManager::instance(), &DDataManager::sigFileNotKept, &d.listener,
                     [&d] { d.notices << "not kept"; });
    if (d.device)
        QObject::connect(lightsPage(d.device.get()), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage,
                         &d.listener, [&d](const QString& tip) { d.notices << tip; });
    switch (row.on) {
        case On::KeyPage:
            d.keys = row.keyPage();
            d.keys->loadCurrentKeyInfo();
            QObject::connect(d.keys.get(), &keyFunctionPage::sigCustomKeyInfoSaveFailed, &d.listener,
                             [&d] { d.notices << "failed"; });
            break;
        case On::MacroPage:
        case On::MacroPageAndKeyboard:
            d.macroPage = macroFixture::openPage(*d.macros);
            if (d.device)
                QObject::connect(d.macroPage.get(), &DMacroPage::sigMacroListHaveChanged, d.device.get(),
                                 &DDevicePage::sigMacroListHaveChangedSendToDevice);
            break;
        case On::AdvancedKeys:
            d.seniorPage = std::make_unique<DSeniorKeysPage>();
            d.seniorPage->show();
            if (!QTest::qWaitFor([&] { return d.seniorPage->findChild<DAllKeysShowPage*>(); }, 3000))
                qWarning("advanced keys not loaded");
            QCoreApplication::processEvents();
            break;
        case On::Settings: {
            // What the program reads from the first start's file, and the language switch it
            // installs (here the catalogue always loads).
            DDataManager::instance()->setBgImageUsing(false);
            DSettingsDia::setLanguageSwitcher([&d](int index) {
                d.language = index;
                return true;
            });
            DSettingsDia::setLanguageInEffect([&d] { return d.language; });
            d.restore = std::shared_ptr<void>(nullptr, [](void*) {
                DSettingsDia::setLanguageSwitcher(nullptr);
                DSettingsDia::setLanguageInEffect(nullptr);
            });
            d.settings = std::make_unique<DSettingsDia>();
            break;
        }
        default:
            break;
    }
}

// What the pages show as told when the action is over.
QString shownNotices(const Desk& d)
{
    QStringList shown;
    for (const QWidget* page : std::initializer_list<const QWidget*>{d.device.get(), d.seniorPage.get()})
        if (const auto* notice = page ? page->findChild<CbNotice*>() : nullptr) shown << notice->text();
    if (d.macroPage) shown << d.macroPage->lastNotice();
    if (d.settings) shown << d.settings->notice()->text();
    return shown.join(' ');
}

// One run of a row: its files, its set-up, its page, its action under `faulted`, what it measured.
Outcome runRow(const Row& row, Scene* scene, const Faulted& faulted)
{
    Desk d;
    makeFiles(row.on, d, scene);
    if (row.setUp) row.setUp(d);
    openPage(row, d);
    faulted([&] { row.action(d); });
    QCoreApplication::processEvents();
    Outcome o;
    o.told = yes(d.refused || saysFailed(d.notices.join(' ')) || saysFailed(shownNotices(d)));
    if (row.expects) o.screen = yes(row.expects(d));
    o.landed = d.landed;
    return o;
}

// ---- what the rows expect ------------------------------------------------------------------------

bool profilesShown(Desk& d)
{
    return profilesAsFiles(d.device.get());
}

bool lightPanelShown(Desk& d)
{
    return lightPanelAsFile(d.device.get());
}

bool customLightRowsShown(Desk& d)
{
    return lightPanelAsFile(d.device.get()) && customLightRowsAsFile(d.device.get());
}

bool customLightCapsShown(Desk& d)
{
    return lightPanelAsFile(d.device.get()) && customLightCapsAsFile(d.device.get());
}

bool macrosShown(Desk& d)
{
    QStringList listed;
    for (DMacroListItem* row : macroFixture::macroRows(d.macroPage.get()))
        listed << row->macroIndex() + ":" + row->macroName();
    return listed == d.macros->macros();
}

bool advancedKeysShown(Desk& d)
{
    int rows = 0;
    for (auto* row : d.seniorPage->findChildren<DSeniorKeyEventListItem*>()) rows += row->isVisible();
    return rows == int(d.senior->all().size());
}

// A setting: `act` changes it in the dialog and returns the value asked for; `stored` is the value
// the file means (what the program reads from it) and `shown` the value the dialog shows, both in
// the same terms. With `inEffect`, the dialog shows the value in effect, and the file holds it or
// the value asked for (a language that could not be loaded stays written for the next start).
Row setting(const QString& name, std::function<QVariant(DSettingsDia*)> act,
            std::function<QVariant(const QVariantMap&)> stored, std::function<QVariant(DSettingsDia*)> shown,
            std::function<QVariant(const Desk&)> inEffect = {})
{
    return {name, On::Settings, nullptr, [act](Desk& d) { d.asked = act(d.settings.get()); },
            [=](Desk& d) {
                const QVariant value = stored(settingsOnDisk(settingsFile()));
                d.landed = yes(value == d.asked);
                if (!inEffect) return value == shown(d.settings.get());
                return shown(d.settings.get()) == inEffect(d) && (value == inEffect(d) || value == d.asked);
            }};
}

// A combo box: its second entry is asked for (the first start shows the first); the list positions
// stand for the values `valueOf` names.
Row comboSetting(const QString& name, const char* box, const char* key, int byDefault,
                 std::function<int(DSettingsDia*, int position)> valueOf,
                 std::function<QVariant(const Desk&)> inEffect = {})
{
    return setting(
        name,
        [box, valueOf](DSettingsDia* d) -> QVariant {
            auto* list = child<QComboBox>(d, box);
            const int asked = valueOf(d, 1);
            list->setCurrentIndex(1);
            return asked;
        },
        [key, byDefault](const QVariantMap& f) -> QVariant { return f.value(key, byDefault).toInt(); },
        [box, valueOf](DSettingsDia* d) -> QVariant {
            return valueOf(d, child<QComboBox>(d, box)->currentIndex());
        },
        inEffect);
}

// A check box: a click asks for the other state.
Row checkSetting(const QString& name, const char* box, const char* key, bool byDefault)
{
    auto checked = [box](DSettingsDia* d) -> QVariant { return child<QCheckBox>(d, box)->isChecked(); };
    return setting(
        name,
        [box, checked](DSettingsDia* d) -> QVariant {
            const bool asked = !checked(d).toBool();
            child<QCheckBox>(d, box)->click();
            return asked;
        },
        [key, byDefault](const QVariantMap& f) -> QVariant { return f.value(key, byDefault).toBool(); },
        checked);
}

void clickOk(Desk& d)
{
    child<QPushButton>(d.keys.get(), "pushButton_OK")->click();
}

// Every key painted in a colour; painted black, the light has no key left.
std::function<void(Desk&)> paintAll(QColor colour)
{
    return [colour](Desk& d) {
        if (hidDeviceJoinFrame* view = d.device->keyboardView()) view->selectKeysInArea(0, 0, 5000, 5000);
        lightsPage(d.device.get())->onColorItemSelcSignal(colour);
    };
}

// Key 4 plays macro 3 (of `events` presses, in a macro file beside the profile) from its copy.
void bindMacro(Desk& d, int events)
{
    d.aside = std::make_unique<QTemporaryDir>();
    const QByteArray m = macroFile(*d.aside, events);
    CQuorinXML_DeleteProFileMacroWithKeyInfoItem(d.profile.constData(), "1", "4", "A");
    CQuorinXML_AddProFileMacroWithKeyInfoItem(d.profile.constData(), "1", "4", "A",
                                              QByteArray::number(int(KeyOperate_Macro)).constData(), "1", "1",
                                              "3");
    onboard::writeBoundMacroCopy(d.profile, 1, m, "3");
}

const std::vector<Row>& rows()
{
    auto page = [](Desk& d) { return d.device.get(); };
    static const std::vector<Row> table{
        {"profile add", On::Keyboard, nullptr, [=](Desk& d) { page(d)->onProfileCreate(); }, profilesShown},
        {"profile rename", On::Keyboard, nullptr,
         [=](Desk& d) {
             page(d)->onProfileModifyName();
             page(d)->findChild<QLineEdit*>("lineEdit_profileName")->setText("renamed");
             page(d)->findChild<QPushButton*>("pushButton_Save")->click();
         },
         profilesShown},
        {"profile delete", On::Keyboard, [=](Desk& d) { page(d)->onProfileCreate(); },
         [=](Desk& d) { page(d)->onProfileDelete(); }, profilesShown},
        {"profile switch", On::Keyboard, [=](Desk& d) { page(d)->onProfileCreate(); },
         [=](Desk& d) { page(d)->findChild<QComboBox*>("comboBox_profileList")->setCurrentIndex(1); },
         profilesShown},
        {"profile reset", On::Keyboard,
         [=](Desk& d) {
             const QByteArray prof = QByteArray::number(page(d)->currentProfileIndex());
             CQuorinXML_AddProFileMacroWithKeyInfoItem(page(d)->profileXmlPath().constData(),
                                                       prof.constData(), "4", "A", "10", "1", "1", "bound");
         },
         [=](Desk& d) { page(d)->onResetoreCurrentProfile(); }, profilesShown},
        {"profile import", On::Keyboard,
         [=](Desk& d) {
             const QString exported = QDir::tempPath() + "/sweep-import.xml";
             QFile::remove(exported);
             const QByteArray e = QFile::encodeName(exported);
             CQuorinXML_CreateXMLFile(e.constData());
             CQuorinXML_CreateProFileXmlParentNode(e.constData(), "1", "Imported", 0);
             CQuorinXML_AddProFileMacroWithKeyInfoItem(e.constData(), "1", "4", "A", "10", "1", "1",
                                                       QByteArray(2000, 'i').constData());
             page(d)->setProfileDialogs(testDialogs(exported));
         },
         [=](Desk& d) { page(d)->onProfileImport(); }, profilesShown},
        // Key travel that another program left; the reset brings the factory's back.
        {"magnetic reset", On::MagneticKeyboard,
         [](Desk&) {
             quorinsim::TravelKey travel;
             travel.type = 1;
             travel.press = travel.release = 30;
             quorinsim::setKeyTravel(g_keyboard, 1, 1, travel);
         },
         [=](Desk& d) { page(d)->findChild<QPushButton*>("pushButton_Reset")->click(); }, profilesShown},
        {"light mode", On::Keyboard, [=](Desk& d) { showLights(page(d)); },
         [=](Desk& d) { lightsPage(page(d))->findChild<QAbstractButton*>("toolButton_Breath")->click(); },
         lightPanelShown},
        {"light brightness", On::Keyboard, [=](Desk& d) { showLights(page(d)); },
         [=](Desk& d) { lightsPage(page(d))->onBackCurrentPositionNum_Brightness(1); }, lightPanelShown},
        {"light speed", On::Keyboard, [=](Desk& d) { showLights(page(d)); },
         [=](Desk& d) { lightsPage(page(d))->onBackCurrentPositionNum_Speed(0); },
         [](Desk& d) { return lightPanelShown(d) && lightRecordAsFile(d.device.get()); }},
        {"light direction", On::Keyboard, [=](Desk& d) { showLights(page(d)); },
         [=](Desk& d) { lightsPage(page(d))->findChild<QAbstractButton*>("pushButton_Left")->click(); },
         [](Desk& d) { return lightPanelShown(d) && lightRecordAsFile(d.device.get()); }},
        {"light full colour", On::Keyboard, [=](Desk& d) { showLights(page(d)); },
         [=](Desk& d) { lightsPage(page(d))->findChild<QCheckBox*>("checkBox_FullColorMode")->click(); },
         [](Desk& d) { return lightPanelShown(d) && lightRecordAsFile(d.device.get()); }},
        {"light colour", On::Keyboard, [=](Desk& d) { showLights(page(d)); },
         [=](Desk& d) { lightsPage(page(d))->onColorItemSelcSignal(QColor(10, 200, 30)); },
         [](Desk& d) { return lightPanelShown(d) && lightRecordAsFile(d.device.get()); }},
        {"side light mode", On::Keyboard,
         [=](Desk& d) {
             showLights(page(d));
             lightsPage(page(d))->findChild<QAbstractButton*>("toolButton_LightSelectTypeChanged")->click();
         },
         [=](Desk& d) { lightsPage(page(d))->findChild<QAbstractButton*>("toolButton_SideBreath")->click(); },
         [=](Desk& d) {
             return lightsPage(page(d))->sideLightMode() ==
                        CQuorinXML_SelectProFileMouseLightTypeUsingIndex(
                            page(d)->profileXmlPath().constData(),
                            QByteArray::number(page(d)->currentProfileIndex()).constData(), 1) &&
                    lightRecordAsFile(page(d));
         }},
        // The keyboard takes the times first (it answers them); a profile that cannot keep them
        // has the keyboard given back the times it holds.
        {"sleep time", On::Keyboard, [=](Desk& d) { performance(page(d)); },
         [=](Desk& d) {
             QWidget* shown = performance(page(d));
             shown->findChild<QLineEdit*>("lineEdit_LightSleep")->setText("1234");
             shown->findChild<QLineEdit*>("lineEdit_KeyboardSleep")->setText("30");
             shown->findChild<QPushButton*>("pushButton_SubmitSleepTime")->click();
         },
         [=](Desk& d) { return performanceAsFile(page(d)); }},
        {"lock switch", On::Keyboard, [=](Desk& d) { performance(page(d)); },
         [=](Desk& d) { performance(page(d))->findChild<QCheckBox*>("checkBox_disableALT_TAB")->click(); },
         [=](Desk& d) { return performanceAsFile(page(d)); }},
        // The keyboard reports a light change made on it (static red); the link stores it.
        {"keyboard light change", On::Keyboard, [=](Desk& d) { showLights(page(d)); },
         [=](Desk& d) {
             QSignalSpy shown(lightsPage(page(d)), &DLightsConfigPage::sigLightConfigHaveChanged);
             QSignalSpy tips(lightsPage(page(d)), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
             // A change the profile cannot keep is refused by the link.
             QSignalSpy refused(page(d)->currentLink(), &DDeviceKeyboardLink::sigLightInfoNotKept);
             const uint8_t record[12] = {KB_LIGHT_STATIC, 2, 2, 255, 0, 0, 0, 0, 255, 0, 0, 0};
             quorinsim::changeLightOnKeyboard(g_keyboard, 0, record);
             if (!QTest::qWaitFor([&] { return !shown.isEmpty() || !tips.isEmpty() || !refused.isEmpty(); },
                                  5000))
                 qWarning("the keyboard's light change did not arrive");
         },
         lightPanelShown},
        // Custom 3 takes the slot in use from Alphabets.
        {"custom light bind", On::Keyboard, [=](Desk& d) { showCustomLights(page(d)); },
         [=](Desk& d) {
             const auto items = lightsPage(page(d))->customLightItems();
             if (items.size() > 2) items[2]->findChild<QCheckBox*>("checkBox")->click();
         },
         customLightRowsShown},
        {"custom light rename", On::Keyboard, [=](Desk& d) { showCustomLights(page(d)); },
         [=](Desk& d) {
             DCustomLightListItem* item = lightsPage(page(d))->customLightItems().value(0);
             if (!item) return;
             item->findChild<QLineEdit*>("lineEdit_CustomItemName")->setText("Alphabets, renamed");
             item->findChild<QPushButton*>("pushButton_Save")->click();
         },
         customLightRowsShown},
        {"custom light paint", On::Keyboard, [=](Desk& d) { showCustomLights(page(d)); },
         paintAll(QColor(10, 200, 30)), customLightCapsShown},
        {"custom light delete", On::Keyboard, [=](Desk& d) { showCustomLights(page(d)); },
         paintAll(QColor(0, 0, 0)), customLightCapsShown},

        {"key function: disable", On::KeyPage, nullptr, clickOk, nullptr, makePage<DKeyDisablePage>},
        {"key function: reset to default", On::KeyPage, nullptr, clickOk, nullptr,
         makePage<DResetDefaultPage>},
        {"key function: text", On::KeyPage, nullptr,
         [](Desk& d) {
             child<QPlainTextEdit>(d.keys.get(), "textEdit_keyText")->setPlainText(QString(900, 'x'));
             clickOk(d);
         },
         [](Desk& d) {
             keyOperateInfo info{};
             keyFunctionPage::selectKeyRecord(d.profile, 1, 4, &info);
             return child<QPlainTextEdit>(d.keys.get(), "textEdit_keyText")->toPlainText() ==
                    QString::fromUtf8(info.value3);
         },
         makePage<DKeyWithTextPage>},
        {"key function: multimedia", On::KeyPage, nullptr,
         [](Desk& d) {
             const auto radios = d.keys->findChildren<QRadioButton*>();
             if (!radios.isEmpty()) radios.last()->click();
         },
         nullptr, makePage<DMultimediaPage>},
        // The copy is written before the key on purpose (the key never plays a copy that is not
        // there): when the disk fills up between the two, an unused copy stays behind, which no
        // download sends and the next binding replaces. That fault is not run here.
        {"key function: macro", On::KeyPage,
         [](Desk& d) {
             d.aside = std::make_unique<QTemporaryDir>();
             macroFile(*d.aside, 60);
         },
         [](Desk& d) { child<QRadioButton>(d.keys.get(), "radioButton_playOne")->click(); }, nullptr,
         makePage<DMacroCmdPage>, false},
        // The reset removes the key's macro and its copy.
        {"key reset to default (bound macro)", On::KeyPage, [](Desk& d) { bindMacro(d, 20); }, clickOk,
         nullptr, makePage<DResetDefaultPage>},
        {"advanced key bind", On::KeyPage,
         [](Desk& d) {
             d.senior = std::make_unique<SeniorStore>();
             d.senior->add(1, 0);
         },
         [](Desk& d) {
             auto* box = child<QComboBox>(d.keys.get(), "comboBox_SeniorKeys");
             if (box && box->count() > 0) emit box->activated(0);
         },
         nullptr, makePage<DSeniorKeysBindingPage>},

        {"macro add", On::MacroPage, nullptr,
         [](Desk& d) { child<QPushButton>(d.macroPage.get(), "pushButton_Add")->click(); }, macrosShown},
        {"macro rename", On::MacroPage, nullptr,
         [](Desk& d) {
             DMacroListItem* item = macroFixture::macroRows(d.macroPage.get()).value(0);
             if (!item) return;
             item->findChild<QLineEdit*>("lineEdit_MacroName")->setText("renamed");
             item->findChild<QPushButton*>("pushButton_Save")->click();
         },
         macrosShown},
        {"macro delete", On::MacroPage, nullptr,
         [](Desk& d) {
             DMacroListItem* item = macroFixture::macroRows(d.macroPage.get()).value(0);
             if (item) emit item->sigDeleteMacro("1", "M");
         },
         macrosShown},
        {"macro edit (clear)", On::MacroPage, nullptr,
         [](Desk& d) { child<QPushButton>(d.macroPage.get(), "pushButton_ClearMacroLst")->click(); },
         macrosShown},
        {"macro import", On::MacroPage, nullptr,
         [](Desk& d) {
             const QString folder = d.macros->dir.path() + "/../sweep-macro-export";
             QDir().mkpath(folder);
             d.macroPage->exportDirectory = folder;
             d.macroPage->onExportMacroChildList("1", "M");
             const QStringList exported = QDir(folder).entryList(QDir::Files);
             d.macroPage->importFile = exported.isEmpty() ? QString() : folder + "/" + exported.first();
             child<QPushButton>(d.macroPage.get(), "pushButton_Import")->click();
         },
         macrosShown},
        // The copy of macro 1 that key 4 plays follows a change of the macro's delay (it grows).
        {"macro edit with bound copies", On::MacroPageAndKeyboard,
         [=](Desk& d) {
             const QByteArray profile = page(d)->profileXmlPath();
             const QByteArray prof = QByteArray::number(page(d)->currentProfileIndex());
             CQuorinXML_AddProFileMacroWithKeyInfoItem(profile.constData(), prof.constData(), "4", "A",
                                                       QByteArray::number(int(KeyOperate_Macro)).constData(),
                                                       "1", "1", "1");
             onboard::writeBoundMacroCopy(profile, page(d)->currentProfileIndex(), d.macros->path, "1");
         },
         [](Desk& d) {
             macroFixture::selectRow(d.macroPage.get(), 0);
             child<QLineEdit>(d.macroPage.get(), "lineEdit_DelayNum")->setText("2500");
             child<QPushButton>(d.macroPage.get(), "pushButton_ModifyMacro")->click();
         },
         [](Desk& d) {
             QStringList shown, stored;
             for (DCatchKeyAndMouseItem* row : macroFixture::eventRows(d.macroPage.get()))
                 shown << row->getMark() + "," + row->getDelay() + "," + row->getOperateExplain();
             for (const QString& e : d.macros->events(1))
                 stored << e.section(',', 0, 1) + "," + e.section(',', 5);
             return shown == stored;
         }},

        {"advanced key create", On::AdvancedKeys, nullptr,
         [](Desk& d) { child<QPushButton>(d.seniorPage.get(), "pushButton_NewCreate")->click(); },
         advancedKeysShown},
        {"advanced key delete", On::AdvancedKeys, [](Desk& d) { d.senior->add(1, 0); },
         [](Desk& d) { d.seniorPage->onDeleteSeniorKeyEventItem(0, 1); }, advancedKeysShown},
        {"advanced key edit (hold time)", On::AdvancedKeys, [](Desk& d) { d.senior->add(1, seniorKey::kMt); },
         [](Desk& d) {
             const auto items = d.seniorPage->findChildren<DSeniorKeyEventListItem*>();
             if (items.isEmpty()) return;
             emit items.first()->sigSeniorKeyEventItemClick(1);
             child<QSlider>(d.seniorPage.get(), "horizontalSlider_HoldDuration")->setValue(70);
             d.seniorPage->onSliderHoldDurationReleased();
         },
         [](Desk& d) {
             return advancedKeysShown(d) &&
                    child<QSlider>(d.seniorPage.get(), "horizontalSlider_HoldDuration")->value() * 10 ==
                        d.senior->get(1).value[seniorKey::kValueTime];
         }},

        // The list offers a few languages, each named in its own tongue; the file keeps its index (1..15).
        comboSetting(
            "settings language", "comboBox_Language", settingsKeys::kLanguage, QtLinguist::English,
            [](DSettingsDia* d, int position) {
                return DSettingsDia::languageIndexOf(
                    child<QComboBox>(d, "comboBox_Language")->itemText(position));
            },
            [](const Desk& d) { return QVariant(d.language); }),
        comboSetting("settings theme", "comboBox_Theme", settingsKeys::kTheme, 0,
                     [](DSettingsDia*, int position) { return position; }),
        checkSetting("settings background", "checkBox_UsingBgImage", settingsKeys::kBgImage, false),
        checkSetting("settings close to tray", "checkBox_Close", settingsKeys::kCloseToTray, false),
        checkSetting("settings autostart", "checkBox_AutoStart", settingsKeys::kAutoStart, false),

        // The copy of a macro that grew past what the disk has room for.
        {"download: bound macro copy", On::Files,
         [](Desk& d) {
             const QByteArray p = QFile::encodeName(d.folder->filePath("appProfile_Default.xml"));
             const QByteArray m = QFile::encodeName(d.folder->filePath("appMacro.xml"));
             CQuorinXML_CreateXMLFile(p.constData());
             CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0);
             CQuorinXML_CreateXMLFile(m.constData());
             CQuorinXML_CreateMacroXmlParentNode(m.constData(), "3", "M");
             const auto event = macroEvents::makeEvent(1, 10, "key", 4, "A", "down");
             CQuorinXML_AddKeyOrMouseEventItem(m.constData(), {event}, "3");
             onboard::writeBoundMacroCopy(p, 1, m, "3");
             CQuorinXML_AddKeyOrMouseEventItem(m.constData(), std::vector<macroEventInfo>(80, event), "3");
         },
         [](Desk& d) {
             d.refused = !onboard::writeBoundMacroCopy(
                 QFile::encodeName(d.folder->filePath("appProfile_Default.xml")), 1,
                 QFile::encodeName(d.folder->filePath("appMacro.xml")), "3");
         },
         nullptr},
    };
    return table;
}

// How the files came out of a run under a fault. Part: each file as it was or as the whole change
// left it, but not all alike (only where the files follow the operation each on its own).
enum class Files { Kept, Whole, Part, Lost };

struct Cell {
    Outcome outcome;
    Files files = Files::Kept;
    QMap<QString, QByteArray> before;  // the files as the action found them
    QMap<QString, QByteArray> after;   // the files after the run
    bool nothingToWrite = false;       // they already held the whole change
    QStringList odd;                   // files neither as they were nor as the whole change left them
    QStringList alone;                 // the files with the whole change where the others stayed
};

// The scene's files, named relative to their folder (the runs of an operation each have folders
// of their own), and what the keyboard keeps.
QMap<QString, QByteArray> snapshot(const Scene& scene)
{
    QMap<QString, QByteArray> files;
    for (int i = 0; i < scene.folders.size(); ++i) {
        QDirIterator it(scene.folders[i], QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            const QString name =
                QString::number(i) + ":" + QDir(scene.folders[i]).relativeFilePath(f.fileName());
            files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
        }
    }
    if (scene.keyboard) {
        const QMap<QString, QByteArray> kept = scene.keyboard();
        for (auto it = kept.begin(); it != kept.end(); ++it) files["keyboard:" + it.key()] = it.value();
    }
    return files;
}

// Every cell starts with the keyboards as they leave the factory: none plugged, and nothing kept
// in their memory (the sweep's state folder, where simulated keyboards keep it, emptied).
void factoryKeyboards()
{
    quorinsim::reset(false);
    const QDir state(qEnvironmentVariable("XDG_STATE_HOME"));
    for (const QFileInfo& entry :
         state.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

// Every cell starts without an autostart entry, in the folder that holds it.
void noAutostartEntry()
{
    QFile::remove(autostart::entryPath());
    QDir().mkpath(autostartFolder());
}

// `control`: the run without a fault. Under a fault the files are either as they were or hold the
// whole change (a write limit lets a change through that does not grow its file); anything else
// lost data. Files that already held the whole change left nothing to write: kept, nothing owed.
Cell runCell(const Row& row, Fault fault, const Cell* control = nullptr)
{
    Cell cell;
    Scene scene;
    factoryKeyboards();
    noAutostartEntry();
    cell.outcome = runRow(row, &scene, [&](const std::function<void()>& act) {
        cell.before = snapshot(scene);
        std::unique_ptr<FailingWrites> limit;
        if (fault == Fault::FullDisk) limit = std::make_unique<FailingWrites>();
        if (fault == Fault::WriteLimit) limit = std::make_unique<FailingWrites>(QFileInfo(scene.file).size());
        if (fault == Fault::ReadOnly) setFolderModes(scene.folders, 0500);
        if (fault == Fault::LaterWrite) g_cut = RenameCut{true, 0, scene.folders};
        const QByteArray temporaryFolder = qgetenv("TMPDIR");
        if (fault == Fault::NoTemporaryFolder) {
            const QString plainFile = QFile::decodeName(temporaryFolder) + "/not-a-folder";
            QFile file(plainFile);
            if (!file.open(QIODevice::WriteOnly)) qWarning("cannot make %s", qPrintable(plainFile));
            qputenv("TMPDIR", QFile::encodeName(plainFile));
        }
        act();
        qputenv("TMPDIR", temporaryFolder);
        g_cut = RenameCut{};
        limit.reset();
        if (fault == Fault::ReadOnly) setFolderModes(scene.folders, 0700);
        if (scene.settle) scene.settle();
        QCoreApplication::processEvents();
        cell.after = snapshot(scene);
    });
    const QMap<QString, QByteArray>& before = cell.before;
    if (!control) {
        cell.files = cell.after == before ? Files::Kept : Files::Whole;
        return cell;
    }
    const QMap<QString, QByteArray>& whole = control->after;
    cell.nothingToWrite = before == whole;
    if (cell.after == before) return cell;
    if (cell.after == whole) {
        cell.files = Files::Whole;
        return cell;
    }
    QStringList names = cell.after.keys() + before.keys() + whole.keys();
    names.removeDuplicates();
    for (const QString& name : names) {
        if (cell.after.value(name) == before.value(name)) continue;
        (cell.after.value(name) == whole.value(name) ? cell.alone : cell.odd) << name.section(':', 1);
    }
    cell.files = scene.filesApart && cell.odd.isEmpty() ? Files::Part : Files::Lost;
    return cell;
}

QString mark(int v)
{
    return v < 0 ? "-" : v ? "yes" : "NO";
}

QString mark(Files f)
{
    const char* const marks[] = {"yes", "whole", "part", "NO"};
    return marks[int(f)];
}

// ---- the sweep's own folders ---------------------------------------------------------------------

// The user a sweep started as root runs as.
constexpr uid_t kUser = 65534;
constexpr gid_t kGroup = 65534;

// The folder the sweep works in; removed at the end (as root again when it was started as root).
std::string g_workFolder;

// Whether the user the sweep runs as may list, search and write `folder` (and search every folder
// above it). Asked of a child that takes that user's ids, so the kernel answers.
bool usable(const QByteArray& folder, bool root)
{
    if (!root) return ::access(folder.constData(), R_OK | W_OK | X_OK) == 0;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const bool ok = ::setgroups(0, nullptr) == 0 && ::setgid(kGroup) == 0 && ::setuid(kUser) == 0 &&
                        ::access(folder.constData(), R_OK | W_OK | X_OK) == 0;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A new folder of the user the sweep runs as, in TMPDIR or, when that user cannot reach it there
// (a private TMPDIR of root's), in the first shared temporary folder it can reach.
QString makeWorkFolder(bool root)
{
    QStringList parents{QDir::tempPath(), "/tmp", "/var/tmp", "/dev/shm"};
    parents.removeDuplicates();
    for (const QString& parent : parents) {
        QByteArray folder = QFile::encodeName(parent + "/quorin-sweep-XXXXXX");
        if (!::mkdtemp(folder.data())) continue;
        if ((!root || ::chown(folder.constData(), kUser, kGroup) == 0) && usable(folder, root))
            return QFile::decodeName(folder);
        ::rmdir(folder.constData());
    }
    return QString();
}

// Makes the work folder and points the program's home, data, settings, runtime and temporary
// folders into it; as root, first becomes the sweep's user (effective ids only: root again at
// exit). False, with the reason printed, when a folder is missing or not the user's own.
bool takeOwnFolders()
{
    const bool root = ::geteuid() == 0;
    const QString work = makeWorkFolder(root);
    if (work.isEmpty()) {
        std::fprintf(stderr, "write_sweep: no temporary folder the sweep's user can reach\n");
        return false;
    }
    g_workFolder = QFile::encodeName(work).toStdString();
    if (root) {
        // Root's groups would open folders to the sweep that its user cannot open.
        if (::setgroups(0, nullptr) != 0 || ::setegid(kGroup) != 0 || ::seteuid(kUser) != 0) {
            std::fprintf(stderr, "write_sweep: cannot run as user %d\n", int(kUser));
            return false;
        }
        // Root again at exit: the leak checker then stops the process's threads, which another
        // user's ids may not do; and the work folder's parent may be root's to write.
        std::atexit([] {
            [[maybe_unused]] const bool back = ::seteuid(0) == 0 && ::setegid(0) == 0;
            ::rmdir(g_workFolder.c_str());
        });
    }
    const QList<QPair<const char*, QString>> folders{{"HOME", "home"},
                                                     {"XDG_DATA_HOME", "data"},
                                                     {"XDG_CONFIG_HOME", "config"},
                                                     {"XDG_CACHE_HOME", "cache"},
                                                     {"XDG_STATE_HOME", "state"},
                                                     {"XDG_RUNTIME_DIR", "runtime"},
                                                     {"TMPDIR", "tmp"}};
    for (const auto& f : folders) {
        const QString path = work + "/" + f.second;
        const QByteArray name = QFile::encodeName(path);
        struct stat st {};
        if (::mkdir(name.constData(), 0700) != 0 || ::stat(name.constData(), &st) != 0 ||
            st.st_uid != ::geteuid() || ::access(name.constData(), R_OK | W_OK | X_OK) != 0) {
            std::fprintf(stderr, "write_sweep: %s is not a folder of the sweep's own\n", name.constData());
            return false;
        }
        qputenv(f.first, name);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The keyboards are the simulated ones, whatever the environment names.
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    if (!takeOwnFolders()) return 2;
    QCoreApplication::setSetuidAllowed(true);  // as root only the effective ids changed, for the folders
    QApplication app(argc, argv);
    qRegisterMetaType<colorInfoData>();  // a light change's signal carries it
    const bool strict = app.arguments().contains("--strict");
    const QString only = app.arguments().size() > 1 && !app.arguments().last().startsWith("--")
                             ? app.arguments().last()
                             : QString();
    DDataManager::instance()->loadThemeConfig(0);
    QTextStream out(stdout);
    out << QString("%1 | %2 | told  screen files kept (or the whole change)\n")
               .arg("operation", -32)
               .arg("fault", -16);
    QStringList failures;
    int operations = 0, measured = 0, cells = 0, lost = 0, silent = 0, differs = 0, startedApart = 0;
    int notLanded = 0;
    for (const Row& op : rows()) {
        if (!only.isEmpty() && !op.name.contains(only)) continue;
        ++operations;
        const Cell control = runCell(op, Fault::None);
        if (control.files != Files::Whole) {
            out << QString("%1 | (writes no file without a fault: not measured)\n").arg(op.name, -32);
            failures
                << QString("%1 | its run without a fault changed no file: its scene is broken").arg(op.name);
            continue;
        }
        ++measured;
        for (Fault fault : {Fault::FullDisk, Fault::ReadOnly, Fault::WriteLimit, Fault::LaterWrite,
                            Fault::NoTemporaryFolder}) {
            if (fault == Fault::LaterWrite && !op.laterWrite) continue;
            if (fault == Fault::NoTemporaryFolder && op.on != On::Settings) continue;
            const Cell cell = runCell(op, fault, &control);
            ++cells;
            // A change that landed whole, or files that needed none, need no word; the screen
            // must match the files in any case.
            const bool landed = cell.files == Files::Whole || cell.outcome.landed == 1 || cell.nothingToWrite;
            const int told = landed ? -1 : cell.outcome.told;
            // Lost: files in a third state, or only some of them with the change.
            const QString lostFiles =
                !cell.odd.isEmpty() ? cell.odd.join(", ") : "only " + cell.alone.join(", ");
            const bool apart = cell.before != control.before;
            out << QString("%1 | %2 | %3   %4    %5 %6%7\n")
                       .arg(op.name, -32)
                       .arg(kFaultNames[int(fault)], -16)
                       .arg(mark(told), -3)
                       .arg(mark(cell.outcome.screen), -3)
                       .arg(mark(cell.files), -5)
                       .arg(cell.files == Files::Lost ? "(" + lostFiles + ")" : QString())
                       .arg(cell.nothingToWrite ? "(nothing to write)"
                            : apart             ? "(started apart)"
                                                : "");
            out.flush();
            const QString where = QString("%1 | %2 | ").arg(op.name, kFaultNames[int(fault)]);
            if (apart) {
                ++startedApart;
                failures << where + "the files did not start as in the run without a fault";
            }
            if (fault == Fault::NoTemporaryFolder && !landed) {
                ++notLanded;
                failures << where + "the change did not land, though it needs no temporary folder";
            } else if (cell.files == Files::Lost) {
                ++lost;
                failures << where + "files neither as they were nor with the whole change: " + lostFiles;
            }
            if (told == 0) {
                ++silent;
                if (strict) failures << where + "the change was not kept and the user was not told";
            }
            if (cell.outcome.screen == 0) {
                ++differs;
                if (strict) failures << where + "the screen differs from the files";
            }
        }
    }
    out << QString(
               "\n%1 of %2 operations measured; %3 cells: %4 lost bytes, %5 not told, %6 screen "
               "differs from files, %7 started apart, %8 not landed without a temporary folder\n")
               .arg(measured)
               .arg(operations)
               .arg(cells)
               .arg(lost)
               .arg(silent)
               .arg(differs)
               .arg(startedApart)
               .arg(notLanded);
    if (operations == 0) failures << "no operation matches " + only;
    for (const QString& failure : failures) out << "FAILED: " << failure << "\n";
    out.flush();
    QDir(QFile::decodeName(QByteArray::fromStdString(g_workFolder))).removeRecursively();
    return failures.isEmpty() ? 0 : 1;
}
