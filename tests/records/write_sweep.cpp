// Every operation a user can do that writes a file, under four faults: a full disk, a folder that
// cannot be written, a write limit at the size of the file the operation writes (a disk with a
// few pages left), and a disk that fills up after the first write of the operation. For each it
// prints whether the user was told, whether the screen shows what the files hold, and whether the
// files kept their bytes or hold the whole change (as the same operation leaves them without a
// fault). Each operation first runs without a fault; one that then changes no file has a broken
// scene and fails the sweep.
//
// Started as root, the sweep runs as another user (folder permissions do not bind root); as root
// or not, it works in folders of its own that it makes for the user it runs as, whatever TMPDIR is.
//
// Arguments: a part of an operation's name runs only those; --strict fails on any gap.
// Exit status: 1 when an operation was not measured, or when files were left neither as they were
// nor with the whole change; with --strict also when the user was not told of a change that was
// not kept, or when the screen differs from the files. The failing rows and cells are listed last.
// 2 when the sweep could not make its folders.
#include <QtTest>

#include <QApplication>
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
#include "tests/macro/macroFixture.h"
#include "tests/profiles/selectedKeyboard.h"
#include "tests/seniorKeys/seniorFixture.h"
#include "tests/store/failingWrites.h"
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

namespace {

enum class Fault { None, FullDisk, ReadOnly, WriteLimit, LaterWrite };
const char* const kFaultNames[] = {"none", "full disk", "read-only folder", "write limit", "after one write"};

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

// The key travel the keyboard keeps, as a file would hold it.
QMap<QString, QByteArray> keyboardTravel()
{
    auto st = std::make_unique<quorinsim::State>();
    quorinsim::state(g_keyboard, st.get());
    QByteArray travel;
    for (const quorinsim::TravelKey& k : st->travel)
        travel += QByteArray::number(k.type) + ',' + QByteArray::number(k.press) + ',' +
                  QByteArray::number(k.release) + ',' + QByteArray::number(k.qtPress) + ',' +
                  QByteArray::number(k.qtRelease) + ';';
    return {{"key travel (on the keyboard)", travel}};
}

// Waits until the keyboard has answered every command sent so far and its answers reached the
// files (a sleep-time inquiry goes last; its answer is written into the current profile).
void settle(DDevicePage* page)
{
    auto inquiries = [] {
        int n = 0;
        for (const quorinsim::ReceivedReport& r : quorinsim::received(g_keyboard))
            n += r.data[1] == HID_CMD_KEYBOARD_SETTINGS;
        return n;
    };
    const int before = inquiries();
    if (!page->currentLink()) return;
    page->currentLink()->sendCheckSleepTimeCmd();
    if (!QTest::qWaitFor([&] { return inquiries() > before; }, 5000)) qWarning("keyboard does not answer");
    const QByteArray prof = QByteArray::number(page->currentProfileIndex());
    const bool written = QTest::qWaitFor(
        [&] {
            sleepTimeInfo sleep{};
            return CQuorinXML_GetProFileIntoSleepTimeInfo(page->profileXmlPath().constData(),
                                                          prof.constData(), &sleep);
        },
        5000);
    if (!written) qWarning("the keyboard's answer was not written");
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

struct Operation {
    QString name;
    // Sets up its scene, runs its action inside `faulted` and returns what it measured.
    std::function<Outcome(Scene*, const std::function<void(const std::function<void()>&)>&)> run;
    // Also run with a disk that fills up after the operation's first write.
    bool laterWrite = true;
};

// An operation on the device page with a keyboard selected: the user is told on the page or by
// the lighting page; `shows` tells whether the screen shows what the files hold.
Outcome deviceOperation(Scene* scene, const std::function<void(const std::function<void()>&)>& faulted,
                        const std::function<void(DDevicePage*)>& prepare,
                        const std::function<void(DDevicePage*)>& act,
                        const std::function<bool(DDevicePage*)>& shows = profilesAsFiles,
                        const char* model = "QK108")
{
    auto page = freshKeyboard(model);
    prepare(page.get());
    scene->folders = QStringList{userConfig()};
    scene->file = QFile::decodeName(page->profileXmlPath());
    scene->keyboard = keyboardTravel;
    auto* notice = page->findChild<CbNotice*>();
    QStringList tips;
    QObject::connect(lightsPage(page.get()), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage,
                     [&](const QString& tip) { tips << tip; });
    scene->settle = [&] { settle(page.get()); };
    faulted([&] { act(page.get()); });
    Outcome o;
    o.told = yes(saysFailed(notice->text()) || saysFailed(tips.join(' ')));
    if (shows) o.screen = yes(shows(page.get()));
    return o;
}

// The lighting page with the keyboard light on Custom, its custom lights listed.
void showCustomLights(DDevicePage* page)
{
    page->onCurIndexChangedMainPage(1);
    lightsPage(page)->findChild<QAbstractButton*>("toolButton_CustomLed")->click();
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

// `prepare` adds to the profile before the page reads it.
template <typename Page>
Outcome keyPageOperation(Scene* scene, const std::function<void(const std::function<void()>&)>& faulted,
                         const std::function<void(Page*)>& act,
                         const std::function<bool(Page*, const QByteArray&)>& shows = {},
                         const std::function<void(const QByteArray&)>& prepare = {})
{
    QTemporaryDir dir;
    scene->folders = QStringList{dir.path()};
    scene->file = QFile::decodeName(keyProfile(dir.path()));
    if (prepare) prepare(QFile::encodeName(scene->file));
    Page page;
    page.loadCurrentKeyInfo();
    QSignalSpy failed(&page, &keyFunctionPage::sigCustomKeyInfoSaveFailed);
    faulted([&] { act(&page); });
    Outcome o;
    o.told = yes(failed.count() > 0);
    if (shows) o.screen = yes(shows(&page, QFile::encodeName(scene->file)));
    return o;
}

// ---- macro page ----------------------------------------------------------------------------------

Outcome macroOperation(Scene* scene, const std::function<void(const std::function<void()>&)>& faulted,
                       const std::function<void(macroFixture::Page*, const macroFixture::Store&)>& act)
{
    macroFixture::Store store;
    store.create(1, "M");
    store.pairs(1, 3);
    scene->folders = QStringList{store.dir.path()};
    scene->file = QFile::decodeName(store.path);
    auto page = macroFixture::openPage(store);
    faulted([&] { act(page.get(), store); });
    QStringList listed;
    for (DMacroListItem* row : macroFixture::macroRows(page.get()))
        listed << row->macroIndex() + ":" + row->macroName();
    Outcome o;
    o.told = yes(saysFailed(page->lastNotice()));
    o.screen = yes(listed == store.macros());
    return o;
}

// ---- settings ------------------------------------------------------------------------------------

QString settingsFile()
{
    return userConfig() + "/QuorinConfig.ini";
}

// A setting as the sweep sees it: `act` changes it in the dialog and returns the value asked for;
// `stored` is the value the file means (what the program reads from it) and `shown` the value the
// dialog shows, both in the same terms.
struct SettingRow {
    std::function<QVariant(DSettingsDia*)> act;
    std::function<QVariant(const QSettings&)> stored;
    std::function<QVariant(DSettingsDia*)> shown;
};

Outcome settingsOperation(Scene* scene, const std::function<void(const std::function<void()>&)>& faulted,
                          const SettingRow& row)
{
    scene->folders = QStringList{userConfig()};
    scene->file = settingsFile();
    // Every run starts from the same settings: the first start's values, in English.
    QFile::remove(settingsFile());
    {
        QSettings start(settingsFile(), QSettings::IniFormat);
        start.setValue(settingsKeys::kLanguage, int(QtLinguist::English));
        start.setValue(settingsKeys::kTheme, 0);
        start.setValue(settingsKeys::kBgImage, false);
        start.setValue(settingsKeys::kAutoStart, false);
        start.setValue(settingsKeys::kMinimizeToTray, true);
        start.setValue(settingsKeys::kCloseToTray, false);
    }
    // What the program reads from that file when it starts, and the language switch it installs
    // (here the catalogue always loads).
    DDataManager::instance()->setBgImageUsing(false);
    int language = QtLinguist::English;
    DSettingsDia::setLanguageSwitcher([&language](int index) {
        language = index;
        return true;
    });
    DSettingsDia::setLanguageInEffect([&language] { return language; });
    Outcome o;
    {
        DSettingsDia dialog;
        QVariant asked;
        faulted([&] { asked = row.act(&dialog); });
        const QSettings file(settingsFile(), QSettings::IniFormat);
        o.told = yes(saysFailed(dialog.notice()->text()));
        o.screen = yes(row.stored(file) == row.shown(&dialog));
        o.landed = yes(row.stored(file) == asked);
    }
    DSettingsDia::setLanguageSwitcher(nullptr);
    DSettingsDia::setLanguageInEffect(nullptr);
    return o;
}

template <typename T>
T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

std::vector<Operation> operations()
{
    std::vector<Operation> ops;
    auto none = [](DDevicePage*) {};
    auto device = [&](const QString& name, std::function<void(DDevicePage*)> prepare,
                      std::function<void(DDevicePage*)> act,
                      std::function<bool(DDevicePage*)> shows = profilesAsFiles,
                      const char* model = "QK108") {
        ops.push_back({name, [=](Scene* s, const auto& faulted) {
                           return deviceOperation(s, faulted, prepare, act, shows, model);
                       }});
    };
    device("profile add", none, [](DDevicePage* p) { p->onProfileCreate(); });
    device("profile rename", none, [](DDevicePage* p) {
        p->onProfileModifyName();
        p->findChild<QLineEdit*>("lineEdit_profileName")->setText("renamed");
        p->findChild<QPushButton*>("pushButton_Save")->click();
    });
    device(
        "profile delete", [](DDevicePage* p) { p->onProfileCreate(); },
        [](DDevicePage* p) { p->onProfileDelete(); });
    device(
        "profile switch", [](DDevicePage* p) { p->onProfileCreate(); },
        [](DDevicePage* p) { p->findChild<QComboBox*>("comboBox_profileList")->setCurrentIndex(1); });
    device(
        "profile reset",
        [](DDevicePage* p) {
            const QByteArray prof = QByteArray::number(p->currentProfileIndex());
            CQuorinXML_AddProFileMacroWithKeyInfoItem(p->profileXmlPath().constData(), prof.constData(), "4",
                                                      "A", "10", "1", "1", "bound");
        },
        [](DDevicePage* p) { p->onResetoreCurrentProfile(); });
    device(
        "profile import",
        [](DDevicePage* p) {
            const QString exported = QDir::tempPath() + "/sweep-import.xml";
            QFile::remove(exported);
            const QByteArray e = QFile::encodeName(exported);
            CQuorinXML_CreateXMLFile(e.constData());
            CQuorinXML_CreateProFileXmlParentNode(e.constData(), "1", "Imported", 0);
            CQuorinXML_AddProFileMacroWithKeyInfoItem(e.constData(), "1", "4", "A", "10", "1", "1",
                                                      QByteArray(2000, 'i').constData());
            p->setProfileDialogs(testDialogs(exported));
        },
        [](DDevicePage* p) { p->onProfileImport(); });
    device(
        "magnetic reset",
        [](DDevicePage*) {
            quorinsim::TravelKey travel;
            travel.type = 1;
            travel.press = travel.release = 30;
            quorinsim::setKeyTravel(g_keyboard, 1, 1, travel);
        },
        [](DDevicePage* p) { p->findChild<QPushButton*>("pushButton_Reset")->click(); }, profilesAsFiles,
        "QM84");

    device(
        "light mode", none,
        [](DDevicePage* p) {
            const int target = storedLightMode(p) == KB_LIGHT_BREATH ? KB_LIGHT_STATIC : KB_LIGHT_BREATH;
            lightsPage(p)->onCurIndexChanged_KB_LightMode(lightEffects::keyboardButtonOfMode(target));
        },
        lightModeAsFile);
    device(
        "light brightness", none,
        [](DDevicePage* p) { lightsPage(p)->onBackCurrentPositionNum_Brightness(1); }, nullptr);
    // The keyboard reports a light change made on it; the link stores it.
    device(
        "keyboard light change", none,
        [](DDevicePage* p) {
            QSignalSpy shown(lightsPage(p), &DLightsConfigPage::sigLightConfigHaveChanged);
            QSignalSpy tips(lightsPage(p), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
            const uint8_t record[12] = {
                uint8_t(storedLightMode(p) == KB_LIGHT_BREATH ? KB_LIGHT_STATIC : KB_LIGHT_BREATH),
                2,
                2,
                255,
                0,
                0,
                0,
                0,
                255,
                0,
                0,
                0};
            quorinsim::changeLightOnKeyboard(g_keyboard, 0, record);
            if (!QTest::qWaitFor([&] { return !shown.isEmpty() || !tips.isEmpty(); }, 5000))
                qWarning("the keyboard's light change did not arrive");
        },
        lightModeAsFile);
    // Custom 3 takes the slot in use from Alphabets.
    device(
        "custom light bind", showCustomLights,
        [](DDevicePage* p) {
            const auto rows = lightsPage(p)->customLightItems();
            if (rows.size() > 2) rows[2]->findChild<QCheckBox*>("checkBox")->click();
        },
        customLightRowsAsFile);
    device(
        "custom light rename", showCustomLights,
        [](DDevicePage* p) {
            DCustomLightListItem* row = lightsPage(p)->customLightItems().value(0);
            if (!row) return;
            row->findChild<QLineEdit*>("lineEdit_CustomItemName")->setText("Alphabets, renamed");
            row->findChild<QPushButton*>("pushButton_Save")->click();
        },
        customLightRowsAsFile);
    // Every key painted; painted black, the light has no key left.
    for (const auto& paint : {qMakePair(QString("custom light paint"), QColor(10, 200, 30)),
                              qMakePair(QString("custom light delete"), QColor(0, 0, 0))})
        device(
            paint.first, showCustomLights,
            [colour = paint.second](DDevicePage* p) {
                p->keyboardView()->selectKeysInArea(0, 0, 5000, 5000);
                lightsPage(p)->onColorItemSelcSignal(colour);
            },
            customLightCapsAsFile);

    ops.push_back({"key function: disable", [](Scene* s, const auto& f) {
                       return keyPageOperation<DKeyDisablePage>(
                           s, f, [](DKeyDisablePage* p) { child<QPushButton>(p, "pushButton_OK")->click(); });
                   }});
    ops.push_back({"key function: reset to default", [](Scene* s, const auto& f) {
                       return keyPageOperation<DResetDefaultPage>(s, f, [](DResetDefaultPage* p) {
                           child<QPushButton>(p, "pushButton_OK")->click();
                       });
                   }});
    ops.push_back({"key function: text", [](Scene* s, const auto& f) {
                       return keyPageOperation<DKeyWithTextPage>(
                           s, f,
                           [](DKeyWithTextPage* p) {
                               child<QPlainTextEdit>(p, "textEdit_keyText")->setPlainText(QString(900, 'x'));
                               child<QPushButton>(p, "pushButton_OK")->click();
                           },
                           [](DKeyWithTextPage* p, const QByteArray& file) {
                               keyOperateInfo info{};
                               keyFunctionPage::selectKeyRecord(file, 1, 4, &info);
                               return child<QPlainTextEdit>(p, "textEdit_keyText")->toPlainText() ==
                                      QString::fromUtf8(info.value3);
                           });
                   }});
    ops.push_back({"key function: multimedia", [](Scene* s, const auto& f) {
                       return keyPageOperation<DMultimediaPage>(s, f, [](DMultimediaPage* p) {
                           const auto radios = p->findChildren<QRadioButton*>();
                           if (!radios.isEmpty()) radios.last()->click();
                       });
                   }});
    // The copy is written before the key on purpose (the key never plays a copy that is not
    // there): when the disk fills up between the two, an unused copy stays behind, which no
    // download sends and the next binding replaces. That fault is not run here.
    ops.push_back({"key function: macro",
                   [](Scene* s, const auto& f) {
                       QTemporaryDir macros;
                       macroFile(macros, 60);
                       return keyPageOperation<DMacroCmdPage>(s, f, [](DMacroCmdPage* p) {
                           child<QRadioButton>(p, "radioButton_playOne")->click();
                       });
                   },
                   false});
    // Key 4 plays macro 3 from its copy in the profile: the reset removes both.
    ops.push_back(
        {"key reset to default (bound macro)", [](Scene* s, const auto& f) {
             QTemporaryDir macros;
             const QByteArray m = macroFile(macros, 20);
             return keyPageOperation<DResetDefaultPage>(
                 s, f, [](DResetDefaultPage* p) { child<QPushButton>(p, "pushButton_OK")->click(); }, {},
                 [m](const QByteArray& profile) {
                     CQuorinXML_DeleteProFileMacroWithKeyInfoItem(profile.constData(), "1", "4", "A");
                     CQuorinXML_AddProFileMacroWithKeyInfoItem(
                         profile.constData(), "1", "4", "A",
                         QByteArray::number(int(KeyOperate_Macro)).constData(), "1", "1", "3");
                     onboard::writeBoundMacroCopy(profile, 1, m, "3");
                 });
         }});
    ops.push_back({"advanced key bind", [](Scene* s, const auto& f) {
                       SeniorStore senior;
                       senior.add(1, 0);
                       return keyPageOperation<DSeniorKeysBindingPage>(s, f, [](DSeniorKeysBindingPage* p) {
                           auto* box = child<QComboBox>(p, "comboBox_SeniorKeys");
                           if (box && box->count() > 0) emit box->activated(0);
                       });
                   }});

    auto macro = [&](const QString& name,
                     std::function<void(macroFixture::Page*, const macroFixture::Store&)> act) {
        ops.push_back({name, [act](Scene* s, const auto& f) { return macroOperation(s, f, act); }});
    };
    macro("macro add",
          [](macroFixture::Page* p, const auto&) { p->findChild<QPushButton*>("pushButton_Add")->click(); });
    macro("macro rename", [](macroFixture::Page* p, const auto&) {
        DMacroListItem* row = macroFixture::macroRows(p).value(0);
        if (!row) return;
        row->findChild<QLineEdit*>("lineEdit_MacroName")->setText("renamed");
        row->findChild<QPushButton*>("pushButton_Save")->click();
    });
    macro("macro delete", [](macroFixture::Page* p, const auto&) {
        DMacroListItem* row = macroFixture::macroRows(p).value(0);
        if (row) emit row->sigDeleteMacro("1", "M");
    });
    macro("macro edit (clear)", [](macroFixture::Page* p, const auto&) {
        p->findChild<QPushButton*>("pushButton_ClearMacroLst")->click();
    });
    macro("macro import", [](macroFixture::Page* p, const macroFixture::Store& store) {
        const QString file = store.dir.path() + "/../sweep-macro-export";
        QDir().mkpath(file);
        p->exportDirectory = file;
        p->onExportMacroChildList("1", "M");
        const QStringList exported = QDir(file).entryList(QDir::Files);
        p->importFile = exported.isEmpty() ? QString() : file + "/" + exported.first();
        p->findChild<QPushButton*>("pushButton_Import")->click();
    });

    // Key 4 of the selected keyboard plays macro 1 from its copy in the profile: the copy follows
    // a change of the macro's delay (the copy grows with it). A profile whose copies cannot follow
    // is told as a file not kept, once a run: each run is another keyboard.
    ops.push_back(
        {"macro edit with bound copies", [](Scene* s, const auto& faulted) {
             static int keyboards = 0;
             macroFixture::Store store;
             store.create(1, "M");
             store.pairs(1, 2);
             DDataManager::instance()->setMacroXmlPath(store.path);
             auto page = freshKeyboard("QK108", QString("%1").arg(++keyboards, 32, 16, QChar('0')));
             const QByteArray profile = page->profileXmlPath();
             const QByteArray prof = QByteArray::number(page->currentProfileIndex());
             CQuorinXML_AddProFileMacroWithKeyInfoItem(profile.constData(), prof.constData(), "4", "A",
                                                       QByteArray::number(int(KeyOperate_Macro)).constData(),
                                                       "1", "1", "1");
             onboard::writeBoundMacroCopy(profile, page->currentProfileIndex(), store.path, "1");
             s->folders = QStringList{QFileInfo(QFile::decodeName(profile)).path(), store.dir.path()};
             s->file = QFile::decodeName(profile);
             s->filesApart = true;
             s->settle = [&] { settle(page.get()); };
             auto* notice = page->findChild<CbNotice*>();
             QSignalSpy notKept(DDataManager::instance(), &DDataManager::sigFileNotKept);
             auto macros = macroFixture::openPage(store);
             QObject::connect(macros.get(), &DMacroPage::sigMacroListHaveChanged, page.get(),
                              &DDevicePage::sigMacroListHaveChangedSendToDevice);
             faulted([&] {
                 macroFixture::selectRow(macros.get(), 0);
                 macros->findChild<QLineEdit*>("lineEdit_DelayNum")->setText("2500");
                 macros->findChild<QPushButton*>("pushButton_ModifyMacro")->click();
             });
             QStringList shown, stored;
             for (DCatchKeyAndMouseItem* row : macroFixture::eventRows(macros.get()))
                 shown << row->getMark() + "," + row->getDelay() + "," + row->getOperateExplain();
             for (const QString& e : store.events(1))
                 stored << e.section(',', 0, 1) + "," + e.section(',', 5);
             Outcome o;
             o.told =
                 yes(saysFailed(macros->lastNotice()) || saysFailed(notice->text()) || !notKept.isEmpty());
             o.screen = yes(shown == stored);
             return o;
         }});

    // `shows`: what the page shows beyond its rows matches the store.
    auto senior = [&](const QString& name, std::function<void(SeniorStore&)> prepare,
                      std::function<void(DSeniorKeysPage*)> act,
                      std::function<bool(DSeniorKeysPage*, const SeniorStore&)> shows = {}) {
        ops.push_back({name, [=](Scene* s, const auto& faulted) {
                           SeniorStore store;
                           prepare(store);
                           s->folders = QStringList{store.dir.path()};
                           s->file = QFile::decodeName(store.path);
                           DSeniorKeysPage page;
                           page.show();
                           if (!QTest::qWaitFor([&] { return page.findChild<DAllKeysShowPage*>(); }, 3000))
                               qWarning("advanced keys not loaded");
                           QCoreApplication::processEvents();
                           auto* notice = page.findChild<CbNotice*>();
                           faulted([&] { act(&page); });
                           QCoreApplication::processEvents();
                           Outcome o;
                           o.told = yes(notice && saysFailed(notice->text()));
                           int rows = 0;
                           for (auto* row : page.findChildren<DSeniorKeyEventListItem*>())
                               rows += row->isVisible();
                           o.screen = yes(rows == int(store.all().size()) && (!shows || shows(&page, store)));
                           return o;
                       }});
    };
    senior(
        "advanced key create", [](SeniorStore&) {},
        [](DSeniorKeysPage* p) { p->findChild<QPushButton*>("pushButton_NewCreate")->click(); });
    senior(
        "advanced key delete", [](SeniorStore& st) { st.add(1, 0); },
        [](DSeniorKeysPage* p) { p->onDeleteSeniorKeyEventItem(0, 1); });
    senior(
        "advanced key edit (hold time)", [](SeniorStore& st) { st.add(1, seniorKey::kMt); },
        [](DSeniorKeysPage* p) {
            const auto rows = p->findChildren<DSeniorKeyEventListItem*>();
            if (rows.isEmpty()) return;
            emit rows.first()->sigSeniorKeyEventItemClick(1);
            p->findChild<QSlider*>("horizontalSlider_HoldDuration")->setValue(70);
            p->onSliderHoldDurationReleased();
        },
        [](DSeniorKeysPage* p, const SeniorStore& st) {
            return p->findChild<QSlider*>("horizontalSlider_HoldDuration")->value() * 10 ==
                   st.get(1).value[seniorKey::kValueTime];
        });

    auto setting = [&](const QString& name, SettingRow row) {
        ops.push_back({name, [=](Scene* s, const auto& f) { return settingsOperation(s, f, row); }});
    };
    // A combo box: the next entry is asked for; the list positions stand for the values `valueOf` names.
    auto comboBox = [&](const QString& name, const char* box, const char* key, int byDefault,
                        std::function<int(DSettingsDia*, int position)> valueOf) {
        setting(name,
                {[box, valueOf](DSettingsDia* d) -> QVariant {
                     auto* list = child<QComboBox>(d, box);
                     const int next = list->currentIndex() == 1 ? 2 : 1;
                     const int asked = valueOf(d, next);
                     list->setCurrentIndex(next);
                     return asked;
                 },
                 [key, byDefault](const QSettings& f) -> QVariant { return f.value(key, byDefault).toInt(); },
                 [box, valueOf](DSettingsDia* d) -> QVariant {
                     return valueOf(d, child<QComboBox>(d, box)->currentIndex());
                 }});
    };
    // The list offers a few languages, each named in its own tongue; the file keeps its index (1..15).
    comboBox("settings language", "comboBox_Language", settingsKeys::kLanguage, QtLinguist::English,
             [](DSettingsDia* d, int position) {
                 return DSettingsDia::languageIndexOf(
                     child<QComboBox>(d, "comboBox_Language")->itemText(position));
             });
    comboBox("settings theme", "comboBox_Theme", settingsKeys::kTheme, 0,
             [](DSettingsDia*, int position) { return position; });
    // A check box: a click asks for the other state.
    auto checkBox = [&](const QString& name, const char* box, const char* key, bool byDefault) {
        auto checked = [box](DSettingsDia* d) -> QVariant { return child<QCheckBox>(d, box)->isChecked(); };
        setting(name, {[box, checked](DSettingsDia* d) -> QVariant {
                           const bool asked = !checked(d).toBool();
                           child<QCheckBox>(d, box)->click();
                           return asked;
                       },
                       [key, byDefault](const QSettings& f) -> QVariant {
                           return f.value(key, byDefault).toBool();
                       },
                       checked});
    };
    checkBox("settings background", "checkBox_UsingBgImage", settingsKeys::kBgImage, false);
    checkBox("settings close to tray", "checkBox_Close", settingsKeys::kCloseToTray, false);
    checkBox("settings autostart", "checkBox_AutoStart", settingsKeys::kAutoStart, false);

    ops.push_back({"download: bound macro copy", [](Scene* s, const auto& faulted) {
                       QTemporaryDir dir;
                       s->folders = QStringList{dir.path()};
                       const QByteArray p = QFile::encodeName(dir.filePath("appProfile_Default.xml"));
                       const QByteArray m = QFile::encodeName(dir.filePath("appMacro.xml"));
                       s->file = QFile::decodeName(p);
                       CQuorinXML_CreateXMLFile(p.constData());
                       CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0);
                       CQuorinXML_CreateXMLFile(m.constData());
                       CQuorinXML_CreateMacroXmlParentNode(m.constData(), "3", "M");
                       const auto event = macroEvents::makeEvent(1, 10, "key", 4, "A", "down");
                       CQuorinXML_AddKeyOrMouseEventItem(m.constData(), {event}, "3");
                       onboard::writeBoundMacroCopy(p, 1, m, "3");
                       CQuorinXML_AddKeyOrMouseEventItem(m.constData(),
                                                         std::vector<macroEventInfo>(80, event), "3");
                       bool kept = true;
                       faulted([&] { kept = onboard::writeBoundMacroCopy(p, 1, m, "3"); });
                       Outcome o;
                       o.told = yes(!kept);
                       return o;
                   }});
    return ops;
}

// How the files came out of a run under a fault. Part: each file as it was or as the whole change
// left it, but not all alike (only where the files follow the operation each on its own).
enum class Files { Kept, Whole, Part, Lost };

struct Cell {
    Outcome outcome;
    Files files = Files::Kept;
    QMap<QString, QByteArray> after;  // the files after the run
    QStringList odd;                  // files neither as they were nor as the whole change left them
    QStringList alone;                // the files with the whole change where the others stayed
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

// `whole`: the files as the operation leaves them without a fault. Under a fault the files are
// either as they were or hold the whole change (a write limit lets a change through that does
// not grow its file); anything else lost data.
Cell runCell(const Operation& op, Fault fault, const QMap<QString, QByteArray>& whole)
{
    Cell cell;
    Scene scene;
    QMap<QString, QByteArray> before;
    cell.outcome = op.run(&scene, [&](const std::function<void()>& act) {
        before = snapshot(scene);
        std::unique_ptr<FailingWrites> limit;
        if (fault == Fault::FullDisk) limit = std::make_unique<FailingWrites>();
        if (fault == Fault::WriteLimit) limit = std::make_unique<FailingWrites>(QFileInfo(scene.file).size());
        if (fault == Fault::ReadOnly) setFolderModes(scene.folders, 0500);
        if (fault == Fault::LaterWrite) g_cut = RenameCut{true, 0, scene.folders};
        act();
        g_cut = RenameCut{};
        limit.reset();
        if (fault == Fault::ReadOnly) setFolderModes(scene.folders, 0700);
        if (scene.settle) scene.settle();
        QCoreApplication::processEvents();
        cell.after = snapshot(scene);
    });
    if (fault == Fault::None) {
        cell.files = cell.after == before ? Files::Kept : Files::Whole;
        return cell;
    }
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
    if (!takeOwnFolders()) return 2;
    QCoreApplication::setSetuidAllowed(true);  // as root only the effective ids changed, for the folders
    QApplication app(argc, argv);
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
    int operations = 0, measured = 0, rows = 0, lost = 0, silent = 0, differs = 0;
    for (const Operation& op : ::operations()) {
        if (!only.isEmpty() && !op.name.contains(only)) continue;
        ++operations;
        const Cell control = runCell(op, Fault::None, {});
        if (control.files != Files::Whole) {
            out << QString("%1 | (writes no file without a fault: not measured)\n").arg(op.name, -32);
            failures
                << QString("%1 | its run without a fault changed no file: its scene is broken").arg(op.name);
            continue;
        }
        ++measured;
        for (Fault fault : {Fault::FullDisk, Fault::ReadOnly, Fault::WriteLimit, Fault::LaterWrite}) {
            if (fault == Fault::LaterWrite && !op.laterWrite) continue;
            const Cell cell = runCell(op, fault, control.after);
            ++rows;
            // A change that landed whole needs no word; the screen must match the files in any case.
            const bool landed = cell.files == Files::Whole || cell.outcome.landed == 1;
            const int told = landed ? -1 : cell.outcome.told;
            // Lost: files in a third state, or only some of them with the change.
            const QString lostFiles =
                !cell.odd.isEmpty() ? cell.odd.join(", ") : "only " + cell.alone.join(", ");
            out << QString("%1 | %2 | %3   %4    %5 %6\n")
                       .arg(op.name, -32)
                       .arg(kFaultNames[int(fault)], -16)
                       .arg(mark(told), -3)
                       .arg(mark(cell.outcome.screen), -3)
                       .arg(mark(cell.files), -5)
                       .arg(cell.files == Files::Lost ? "(" + lostFiles + ")" : QString());
            out.flush();
            const QString where = QString("%1 | %2 | ").arg(op.name, kFaultNames[int(fault)]);
            if (cell.files == Files::Lost) {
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
               "differs from files\n")
               .arg(measured)
               .arg(operations)
               .arg(rows)
               .arg(lost)
               .arg(silent)
               .arg(differs);
    if (operations == 0) failures << "no operation matches " + only;
    for (const QString& failure : failures) out << "FAILED: " << failure << "\n";
    out.flush();
    QDir(QFile::decodeName(QByteArray::fromStdString(g_workFolder))).removeRecursively();
    return failures.isEmpty() ? 0 : 1;
}
