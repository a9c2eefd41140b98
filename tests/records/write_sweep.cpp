// Every operation a user can do that writes a file, under three faults: a full disk, a folder that
// cannot be written, and a write limit at the size of the file the operation writes (a disk with a
// few pages left). For each it prints whether the user was told, whether the screen shows what
// the files hold, and whether the files kept their bytes or hold the whole change (as the same
// operation leaves them without a fault). Each operation first runs without a fault: one that then
// changes no file is marked, its row says nothing.
//
// Arguments: a part of an operation's name runs only those; --strict fails on any gap.
// Exit status: 1 when files were left neither as they were nor with the whole change; with
// --strict also when the user was not told of a change that was not kept, or when the screen
// differs from the files.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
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
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/customKeys/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lights/lightEffects.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbNotice.h"

namespace {

enum class Fault { None, FullDisk, ReadOnly, WriteLimit };
const char* const kFaultNames[] = {"none", "full disk", "read-only folder", "write limit"};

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
};

QMap<QString, QByteArray> snapshot(const QStringList& folders)
{
    // Named relative to their folder: the runs of an operation each have folders of their own.
    QMap<QString, QByteArray> files;
    for (int i = 0; i < folders.size(); ++i) {
        QDirIterator it(folders[i], QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            const QString name = QString::number(i) + ":" + QDir(folders[i]).relativeFilePath(f.fileName());
            files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
        }
    }
    return files;
}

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

// The keyboard selected as never seen before.
std::unique_ptr<DDevicePage> freshKeyboard()
{
    QDir(userConfig() + "/QK108").removeRecursively();
    QString path;
    auto page = selectedPage("QK108", &path);
    g_keyboard = path.toStdString();
    return page;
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

struct Operation {
    QString name;
    // Sets up its scene, runs its action inside `faulted` and returns what it measured.
    std::function<Outcome(Scene*, const std::function<void(const std::function<void()>&)>&)> run;
};

Outcome deviceOperation(Scene* scene, const std::function<void(const std::function<void()>&)>& faulted,
                        const std::function<void(DDevicePage*)>& prepare,
                        const std::function<void(DDevicePage*)>& act)
{
    auto page = freshKeyboard();
    prepare(page.get());
    scene->folders = QStringList{userConfig()};
    scene->file = QFile::decodeName(page->profileXmlPath());
    auto* notice = page->findChild<CbNotice*>();
    scene->settle = [&] { settle(page.get()); };
    faulted([&] { act(page.get()); });
    Outcome o;
    o.told = yes(saysFailed(notice->text()));
    o.screen = yes(profilesAsFiles(page.get()));
    return o;
}

Outcome lightsOperation(Scene* scene, const std::function<void(const std::function<void()>&)>& faulted,
                        bool mode)
{
    auto page = freshKeyboard();
    scene->folders = QStringList{userConfig()};
    scene->file = QFile::decodeName(page->profileXmlPath());
    auto* lights = page->findChild<DLightsConfigPage*>();
    const QByteArray file = page->profileXmlPath();
    const QByteArray prof = QByteArray::number(page->currentProfileIndex());
    QStringList tips;
    QObject::connect(lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage,
                     [&](const QString& tip) { tips << tip; });
    auto* notice = page->findChild<CbNotice*>();
    const int modeBefore =
        CQuorinXML_SelectProFileMouseLightTypeUsingIndex(file.constData(), prof.constData(), 0);
    const int target = modeBefore == KB_LIGHT_BREATH ? KB_LIGHT_STATIC : KB_LIGHT_BREATH;
    faulted([&] {
        if (mode)
            lights->onCurIndexChanged_KB_LightMode(lightEffects::keyboardButtonOfMode(target));
        else
            lights->onBackCurrentPositionNum_Brightness(1);
    });
    Outcome o;
    o.told = yes(saysFailed(tips.join(' ')) || saysFailed(notice->text()));
    if (mode) {
        // The mode the page names is the mode the file holds.
        const int stored =
            CQuorinXML_SelectProFileMouseLightTypeUsingIndex(file.constData(), prof.constData(), 0);
        o.screen = yes(lights->findChild<QLabel*>("label_LightMode")->text() ==
                       QCoreApplication::translate("DLightsConfigPage", lightEffects::effectName(0, stored)));
    }
    return o;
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

template <typename Page>
Outcome keyPageOperation(Scene* scene, const std::function<void(const std::function<void()>&)>& faulted,
                         const std::function<void(Page*)>& act,
                         const std::function<bool(Page*, const QByteArray&)>& shows = {})
{
    QTemporaryDir dir;
    scene->folders = QStringList{dir.path()};
    scene->file = QFile::decodeName(keyProfile(dir.path()));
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
                      std::function<void(DDevicePage*)> act) {
        ops.push_back({name, [prepare, act](Scene* s, const auto& faulted) {
                           return deviceOperation(s, faulted, prepare, act);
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
    ops.push_back({"light mode", [](Scene* s, const auto& f) { return lightsOperation(s, f, true); }});
    ops.push_back({"light brightness", [](Scene* s, const auto& f) { return lightsOperation(s, f, false); }});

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
    ops.push_back(
        {"key function: macro", [](Scene* s, const auto& f) {
             QTemporaryDir macros;
             const QByteArray m = QFile::encodeName(macros.filePath("appMacro.xml"));
             CQuorinXML_CreateXMLFile(m.constData());
             CQuorinXML_CreateMacroXmlParentNode(m.constData(), "3", "Long");
             CQuorinXML_AddKeyOrMouseEventItem(
                 m.constData(),
                 std::vector<macroEventInfo>(60, macroEvents::makeEvent(1, 10, "key", 4, "A", "down")), "3");
             DDataManager::instance()->setMacroXmlPath(m);
             return keyPageOperation<DMacroCmdPage>(
                 s, f, [](DMacroCmdPage* p) { child<QRadioButton>(p, "radioButton_playOne")->click(); });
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

// How the files came out of a run under a fault.
enum class Files { Kept, Whole, Lost };

struct Cell {
    Outcome outcome;
    Files files = Files::Kept;
    QMap<QString, QByteArray> after;  // the files after the run
    QStringList odd;                  // files neither as they were nor as the whole change left them
};

// `whole`: the files as the operation leaves them without a fault. Under a fault the files are
// either as they were or hold the whole change (a write limit lets a change through that does
// not grow its file); anything else lost data.
Cell runCell(const Operation& op, Fault fault, const QMap<QString, QByteArray>& whole)
{
    Cell cell;
    Scene scene;
    QMap<QString, QByteArray> before;
    cell.outcome = op.run(&scene, [&](const std::function<void()>& act) {
        before = snapshot(scene.folders);
        std::unique_ptr<FailingWrites> limit;
        if (fault == Fault::FullDisk) limit = std::make_unique<FailingWrites>();
        if (fault == Fault::WriteLimit) limit = std::make_unique<FailingWrites>(QFileInfo(scene.file).size());
        if (fault == Fault::ReadOnly) setFolderModes(scene.folders, 0500);
        act();
        limit.reset();
        if (fault == Fault::ReadOnly) setFolderModes(scene.folders, 0700);
        if (scene.settle) scene.settle();
        QCoreApplication::processEvents();
        cell.after = snapshot(scene.folders);
    });
    if (fault == Fault::None) {
        cell.files = cell.after == before ? Files::Kept : Files::Whole;
        return cell;
    }
    cell.files = cell.after == before ? Files::Kept : cell.after == whole ? Files::Whole : Files::Lost;
    if (cell.files == Files::Lost) {
        QStringList names = cell.after.keys() + before.keys() + whole.keys();
        names.removeDuplicates();
        for (const QString& name : names)
            if (cell.after.value(name) != before.value(name) && cell.after.value(name) != whole.value(name))
                cell.odd << name.section(':', 1);
    }
    return cell;
}

QString mark(int v)
{
    return v < 0 ? "-" : v ? "yes" : "NO";
}

QString mark(Files f)
{
    return f == Files::Kept ? "yes" : f == Files::Whole ? "whole" : "NO";
}

}  // namespace

int main(int argc, char** argv)
{
    // Folder permissions do not bind root: the sweep runs as another user owning its folders.
    if (::geteuid() == 0) {
        for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const QByteArray dir = qgetenv(var);
            if (dir.isEmpty()) continue;
            QDir().mkpath(QFile::decodeName(dir));
            QProcess::execute("chown", {"-R", "65534:65534", QFile::decodeName(dir)});
        }
        qputenv("HOME", QDir::tempPath().toUtf8() + "/sweep-home");
        QDir().mkpath(QDir::tempPath() + "/sweep-home");
        QProcess::execute("chown", {"-R", "65534:65534", QDir::tempPath() + "/sweep-home"});
        if (::setegid(65534) != 0 || ::seteuid(65534) != 0) return 2;
        QCoreApplication::setSetuidAllowed(true);  // only the effective ids changed, for the folders
        // Root again at exit: the leak checker then stops the process's threads, which another
        // user's ids may not do.
        std::atexit([] { [[maybe_unused]] const bool back = ::seteuid(0) == 0 && ::setegid(0) == 0; });
    }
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
    bool failed = false;
    int rows = 0, lost = 0, silent = 0, differs = 0;
    for (const Operation& op : operations()) {
        if (!only.isEmpty() && !op.name.contains(only)) continue;
        const Cell control = runCell(op, Fault::None, {});
        if (control.files != Files::Whole) {
            out << QString("%1 | (writes no file without a fault: not measured)\n").arg(op.name, -32);
            continue;
        }
        for (Fault fault : {Fault::FullDisk, Fault::ReadOnly, Fault::WriteLimit}) {
            const Cell cell = runCell(op, fault, control.after);
            ++rows;
            // A change that landed whole needs no word; the screen must match the files in any case.
            const bool landed = cell.files == Files::Whole || cell.outcome.landed == 1;
            const int told = landed ? -1 : cell.outcome.told;
            out << QString("%1 | %2 | %3   %4    %5 %6\n")
                       .arg(op.name, -32)
                       .arg(kFaultNames[int(fault)], -16)
                       .arg(mark(told), -3)
                       .arg(mark(cell.outcome.screen), -3)
                       .arg(mark(cell.files), -5)
                       .arg(cell.odd.isEmpty() ? QString() : "(" + cell.odd.join(", ") + ")");
            out.flush();
            if (cell.files == Files::Lost) ++lost, failed = true;
            if (told == 0) ++silent, failed = failed || strict;
            if (cell.outcome.screen == 0) ++differs, failed = failed || strict;
        }
    }
    out << QString("\n%1 cells: %2 lost bytes, %3 not told, %4 screen differs from files\n")
               .arg(rows)
               .arg(lost)
               .arg(silent)
               .arg(differs);
    return failed ? 1 : 0;
}
