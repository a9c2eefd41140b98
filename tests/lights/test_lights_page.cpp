// The lighting tab against a profile store in a temporary directory and a simulated keyboard,
// whose link hands the keyboard's own light changes back to the page as the device page does.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <dlfcn.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "device/hidStructInfoAll.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "tests/store/failingWrites.h"
#include "tests/store/renameTarget.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lights/SVColorArea.h"
#include "ui/mainwidget/devicePage/lights/lightEffects.h"
#include "ui/mainwidget/devicePage/lights/lightReports.h"
#include "widgets/ArrowWidget.h"
#include "widgets/sliderCustomWidget.h"

// Lets colorInfoData travel inside a QVariant, which is how QSignalSpy keeps signal arguments;
// customCommitsOnlyForColours reads one back with value<colorInfoData>(). The macro has to stand
// at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(colorInfoData)

namespace {

// A disk that fills up after one write: every store write ends with a rename of the written copy
// onto the file; while armed, the first rename into `folder` passes and every later one fails.
struct RenameCut {
    QString folder;  // empty: not armed
    // Counts attempted renames into the folder, refused ones too, because the check increments it
    // before deciding. After a change it therefore tells how many writes were tried: 1 means a
    // single write, 2 means a second one was refused.
    int passed = 0;
};
RenameCut g_cut;  // main thread only

}  // namespace

// Takes the place of the C library's rename for the whole process: the dynamic linker finds the
// program's own symbol first, and extern "C" gives it the unmangled name that callers look for.
extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    // RTLD_NEXT finds the next definition after this one, the library's own; calling rename by
    // name here would recurse without end. The static keeps the lookup to the first call.
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    // The tests are ordered so that the counter moves only for a rename into the armed folder. The
    // added slash keeps a sibling out: with folder /tmp/a, a target in /tmp/ab doesn't match. The
    // first match compares 0 > 0 and goes through, the second compares 1 > 0 and fails.
    if (!g_cut.folder.isEmpty() && QFile::decodeName(to).startsWith(g_cut.folder + '/') &&
        g_cut.passed++ > 0) {
        // A caller sees just what a full disk gives it: -1 with errno at ENOSPC, and the target
        // left as it was.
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
    // The target name may be relative to the open directory toDir, so renameTarget turns the pair
    // into a path that can be compared with the folder. The counter is shared with rename above,
    // so a write counts the same whichever of the two calls finishes it.
    if (!g_cut.folder.isEmpty() &&
        QFile::decodeName(renameTarget(toDir, to)).startsWith(g_cut.folder + '/') && g_cut.passed++ > 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(fromDir, from, toDir, to);
}

namespace {

// Upper limit in milliseconds for the waits on the link, the page and the focus. A wait ends as
// soon as its condition holds, so a larger value slows down failing runs only.
const int kWaitMs = 4000;

// Picks the reports whose byte 1 holds the command code, in the order the simulator returns them.
// The bytes are copied, so the result stays valid after clearReceived.
QList<QByteArray> received(const std::string& path, int code)
{
    QList<QByteArray> out;
    for (const quorinsim::ReceivedReport& r : quorinsim::received(path))
        if (r.data[1] == code) out.append(QByteArray(reinterpret_cast<const char*>(r.data), 64));
    return out;
}

// Turns the simulator's complaints into a QStringList so that a failing check can join them into
// its message; an empty list means there were none.
QStringList violations(const std::string& path)
{
    QStringList out;
    for (const std::string& v : quorinsim::violations(path)) out << QString::fromStdString(v);
    return out;
}

// QByteArray::at gives a char, which is signed on many platforms: a colour byte of 200 would come
// out as -56. The cast brings it back to 0..255 before it widens to int.
int at(const QByteArray& r, int i)
{
    return static_cast<unsigned char>(r.at(i));
}

// Reads one record of profile "1" straight from the file, past the page, so a test sees what was
// really written. The record starts zeroed with lightType -9, a value outside the types 0 to 2 of
// the test profile, so one that the lookup leaves untouched can be told from a stored one.
colorInfoData stored(const QByteArray& store, int target, int mode)
{
    colorInfoData c{};
    c.lightType = -9;
    CQuorinXML_SelectProfileColorDataInfo(store.constData(), "1", target, mode, &c);
    return c;
}

// A custom light's binding in Qt types. The slot is -1 for a light bound to none, and isUsing is
// then "UnUsing".
struct lightNode {
    QString index, name, isUsing;
    int slot;
};

// Keeps the order of the store. The tests rely on position and index being the same, so
// customLights(store)[3] is the light with index "3".
QList<lightNode> customLights(const QByteArray& store)
{
    std::vector<customLightNodeInfo> nodes;
    CQuorinXML_SelectProFileCustomLightAllNodes(store.constData(), "1", &nodes);
    QList<lightNode> out;
    for (const customLightNodeInfo& n : nodes)
        out.append({QString::fromLatin1(n.index), QString::fromUtf8(n.name), QString::fromLatin1(n.isUsing),
                    n.usingFlagIndex});
    return out;
}

// A profile as a new keyboard gets it: Wave on both lights, five custom lights, two of them bound.
QByteArray newProfile(const QString& file)
{
    const QByteArray p = QFile::encodeName(file);
    CQuorinXML_CreateXMLFile(p.constData());
    CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0);
    CQuorinXML_ModifyXMLFileProfileIndex(p.constData(), 1);
    // Effect 2 with a red top colour (255, 0, 0) is the starting point that later checks compare
    // with. It is the one effect with a record here, which enteringTheTab uses when it selects
    // effect 8.
    for (int type = 0; type < 3; ++type)
        CQuorinXML_AddProFileLightInfoItem(p.constData(), "1",
                                           {type, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    const char* names[] = {"Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5"};
    // Light 0 goes to slot 0 and light 1 to slot 1; lights 2 to 4 get "UnUsing" and -1. Tests that
    // bind, refuse or unbind a light count on exactly this layout.
    for (int i = 0; i < 5; ++i)
        CQuorinXML_AddProFileCustomLightNode(p.constData(), "1", QByteArray::number(i).constData(), names[i],
                                             i < 2 ? "Using" : "UnUsing", i < 2 ? i : -1);
    return p;
}

// The page with its profile, the selected keyboard's link and key caps of known colours.
struct Rig {
    // Builds the parts in the order they depend on each other: profile file, data manager,
    // simulated keyboard, link, page, key caps. It ends with an empty report list, so a test sees
    // just the reports it causes itself. The default model has a side light, "QK61" has none.
    explicit Rig(const char* model = "QK108")
    {
        store = newProfile(dir.filePath("appProfile_Default.xml"));
        DDataManager::instance()->setProfileXmlPath(store);
        DDataManager::instance()->setCurrentProfileIndex(1);
        path = quorinsim::plug(model);
        // Zeroed first, so fields not set here are 0. qstrncpy cuts at the size of the array and
        // still ends the string with a null.
        hidStructInfoAll record{};
        qstrncpy(record.hidPath, path.c_str(), sizeof record.hidPath);
        qstrncpy(record.hidName, model, sizeof record.hidName);
        qstrncpy(record.supportName, "keyboard", sizeof record.supportName);
        record.isOnline = 1;
        link = std::make_unique<DDeviceKeyboardLink>();
        link->setProfileXmlPath(store);
        link->setCurrentProfileIndex(1);
        link->openHidDevice(1, record);
        // The page needs the keyboard's list of effects, which arrives some time after opening.
        // The outcome is kept in ready, and enteringTheTab checks it.
        ready = QTest::qWaitFor([this] { return link->isLightSupportReady(); }, kWaitMs);
        // The device page's first save after selection; from then on the keyboard's own light
        // changes are stored and announced. The profile then starts from Wave as a new one.
        link->saveLightInfo(0);
        link->saveLightInfo(1);
        link->setLightInfoSaved(true);
        for (int type = 0; type < 2; ++type)
            CQuorinXML_ModifyProFileLightInfoItem(store.constData(), "1", type, 2,
                                                  {type, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
        page = std::make_unique<DLightsConfigPage>();
        // The page is the context object, so the connection goes away with it and the lambda can't
        // run on a page that has been destroyed. Without these two connections, changes made on
        // the keyboard would stop at the link.
        QObject::connect(
            link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, page.get(),
            [this](int hidType, int ledType, QString) { page->switchLightTarget(hidType, ledType); });
        QObject::connect(link.get(), &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09,
                         page.get(), [this](int hidType, int ledType, int slot, QString) {
                             page->selectCustomLightFromDevice(hidType, ledType, slot);
                         });
        // 132 keys are the 6 rows of 22 that a custom light stores. The red part is k itself, so
        // no two caps share a colour and a swapped key shows up in a comparison; cap 130, for
        // example, starts as (130, 4, 200).
        for (int k = 0; k < 132; ++k) {
            caps << QColor(k, 2 * k % 256, 200);
            capWidgets.push_back(std::make_unique<keyboardButCustom>());
            keyboardButCustom* cap = capWidgets.back().get();
            cap->setKey(k + 4, QString("K%1").arg(k));
            cap->setLightDisplayOn(true);
            cap->setLightColor(caps.last());
            cap->setCustomLightColor(caps.last());
        }
        attach(page.get());
        // Lets reports caused by the setup arrive before the list is cleared; otherwise a late one
        // would be counted as the test's own.
        settle();
        quorinsim::clearReceived(path);
    }
    // Takes the page down by hand because members are destroyed in reverse order: capWidgets,
    // declared after page, would otherwise go first while the page can still reach the caps. The
    // link follows the page because the page holds its HID interface. The last call handles events
    // still waiting.
    ~Rig()
    {
        page.reset();
        link.reset();
        QCoreApplication::processEvents();
    }
    // Gives a page all it needs from this rig. The lambdas capture the rig, so the page must not
    // outlive it; restartShowsTheSameSettings keeps to this by declaring its second page after the
    // rig.
    void attach(DLightsConfigPage* p)
    {
        p->setCurrentProfileIndex(1);
        p->setProfileXmlPath(store.constData());
        p->setHidInterface(link->hidInterface());
        p->setLightSupportInfo(link->getKeyboardLightSupportInfo(), link->getSideLightSupportInfo());
        keyCapLightAccess access;
        access.setLightDisplayOn = [this](bool on) { lightDisplayOn = on; };
        // The list is built anew on each call, and the pointers in it stay owned by capWidgets.
        access.caps = [this] {
            QVector<keyboardButCustom*> out;
            for (const auto& cap : capWidgets) out << cap.get();
            return out;
        };
        // Reads the member at the time of the call, so a test can set selection after the page has
        // been attached.
        access.selectedCaps = [this] { return selection; };
        p->setKeyCapLightAccess(access);
        // A fixed clock makes the time bytes at the end of a light report predictable, and lets a
        // test build the same report for comparison.
        p->setClock([this] { return now; });
    }
    // Waits until every report queued so far has reached the keyboard (commands go in order), a
    // custom light's closing report (queued after its packets have been written) included.
    void settle()
    {
        // A failing QVERIFY leaves just this function: the test is marked as failed, but the
        // caller goes on. The wait for the closing report comes first, because until that report
        // is queued the marker sent below could overtake it.
        QVERIFY(QTest::qWaitFor([&] { return !page || !page->customLightClosingPending(); }, kWaitMs));
        // The sleep time query serves as a marker: once one more settings report has arrived than
        // before, all that was queued ahead of it has arrived too. Tests that list command codes
        // therefore leave HID_CMD_KEYBOARD_SETTINGS out.
        const int before = int(received(path, HID_CMD_KEYBOARD_SETTINGS).size());
        link->sendCheckSleepTimeCmd();
        QVERIFY(QTest::qWaitFor([&] { return received(path, HID_CMD_KEYBOARD_SETTINGS).size() > before; },
                                kWaitMs));
        // Delivers what the keyboard's answers have queued for the main thread, so the page is up
        // to date when settle returns.
        QCoreApplication::processEvents();
    }
    // Settling first gives an empty list its meaning: nothing was sent, rather than nothing has
    // arrived yet. The list covers the time since the last clearReceived.
    QList<QByteArray> sent(int code)
    {
        settle();
        return received(path, code);
    }
    // Looks a widget up by its object name and type. It gives null when either doesn't match, and
    // most callers use the result without a check, so a widget renamed in the form ends the test
    // program here.
    template <typename T>
    T* child(const char* name) const
    {
        return page->findChild<T*>(name);
    }
    // QAbstractButton covers tool buttons, push buttons and check boxes alike. click() also works
    // while the page isn't on screen, so many tests never show it.
    void clickButton(const char* name) { child<QAbstractButton>(name)->click(); }
    // The tab entered with the page on screen (the wheel paints, edits take focus).
    bool enterShown()
    {
        page->enterLightsPage();
        page->show();
        return QTest::qWaitForWindowExposed(page.get());
    }

    // Declared first, so it is destroyed last and the profile file stays in place for as long as
    // the link and the page exist.
    QTemporaryDir dir;
    QByteArray store;
    std::string path;
    bool ready = false;
    std::unique_ptr<DDeviceKeyboardLink> link;
    std::unique_ptr<DLightsConfigPage> page;
    QList<QColor> caps;  // the colours the caps start with
    std::vector<std::unique_ptr<keyboardButCustom>> capWidgets;
    // Pointers into capWidgets, not owned; empty unless a test selects keys.
    QList<keyboardButCustom*> selection;
    bool lightDisplayOn = false;
    // The low two bytes, 0x12 and 0x34, are expected in bytes 62 and 63 of a light report.
    qint64 now = 0x5A1234;
};

// Replaces the text of a colour field the way a user's entry would arrive, with the field focused.
// setText gives one change for the whole text, so the page doesn't see 1 and 12 on the way to 120.
// Focus comes some time after the window becomes active, hence the wait.
void typeInto(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    QVERIFY(QTest::qWaitFor([edit] { return edit->hasFocus(); }, kWaitMs));
    edit->setText(text);
}

// The colour as the three fields show it. A text that isn't a number counts as 0.
QColor editsColor(Rig& rig)
{
    return QColor(rig.child<QLineEdit>("lineEdit_R")->text().toInt(),
                  rig.child<QLineEdit>("lineEdit_G")->text().toInt(),
                  rig.child<QLineEdit>("lineEdit_B")->text().toInt());
}

QColor top(const colorInfoData& c)
{
    return QColor(c.topR, c.topG, c.topB);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase once before the
// others. A slot ending in _data supplies the rows for the test of the same name, which then runs
// once for each row.
class TestLightsPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test and each data row, so no test meets a keyboard or a fault setting left
    // by the one before.
    void init() { quorinsim::reset(false); }

    void effectsFollowTheKeyboard();
    void enteringTheTab();
    void choosingEffectsAndSettings();
    void wheelHeldCommitsOnRelease();
    void ringDarkensAndTypedValueResetsIt();
    void typedValueAboveRange();
    void customSlotFromPageOrDevice();
    void sideLightSwitch();
    void customCommitsOnlyForColours();
    void colourPickIsOneWrite();
    void refusedReportsAreLogged();
    void effectDuringTheCustomLightPause();
    void bindingACustomLight();
    void changesThatCannotBeWritten_data();
    void changesThatCannotBeWritten();
    void bindingThatCannotBeWritten();
    void bindingRefused_data();
    void bindingRefused();
    void unboundRowIsNotSent();
    void renaming();
    void renamingFromTheKeyboard_data();
    void renamingFromTheKeyboard();
    void restartShowsTheSameSettings();
    void keyboardEchoesReachThePage();
    void hoverTipsAndPresets();
};

void TestLightsPage::initTestCase()
{
    // QSignalSpy can record an argument only of a type the meta-object system knows, so this must
    // come before the first spy on a signal that carries a colorInfoData.
    qRegisterMetaType<colorInfoData>();
    DDataManager::instance();
}

void TestLightsPage::effectsFollowTheKeyboard()
{
    DLightsConfigPage page;
    // isHidden looks at the widget's own flag, so it answers correctly for a page that has not
    // been shown; isVisible would be false for each widget here.
    auto shown = [&](const char* name) { return !page.findChild<QWidget*>(name)->isHidden(); };
    page.setLightSupportInfo({}, {});
    QStringList visible;
    for (QToolButton* b : page.findChild<QWidget*>("page_KeyboardLightMode")->findChildren<QToolButton*>())
        if (!b->isHidden()) visible << b->objectName();
    // With an empty list two buttons remain: these effects don't depend on what the keyboard
    // reports. The side light frame is hidden with an empty side list.
    QCOMPARE(visible, (QStringList{"toolButton_MusicalRhythm", "toolButton_CustomLed"}));
    QVERIFY(!shown("frame_B"));

    lightSupportInfo kb;
    // The numbers are effect numbers: 2 brings up Wave and 0 Static. Being in the list isn't what
    // shows the MouseDPI button, which stays hidden with these four.
    kb.lightTypeList = {2, 13, 0, 77};
    lightSupportInfo side;
    side.lightTypeList = {5, 0};
    page.setLightSupportInfo(kb, side);
    QVERIFY(shown("toolButton_Wave") && shown("toolButton_Static") && !shown("toolButton_Neon"));
    QVERIFY(!shown("toolButton_MouseDPI"));
    QVERIFY(shown("toolButton_SideClose") && shown("toolButton_SideStatic") && !shown("toolButton_SideWave"));
    QVERIFY(shown("frame_B"));

    // Controls: keyboard Wave offers six directions, side Wave none.
    page.onCurIndexChanged_KB_LightMode(3);
    QStringList directions;
    for (QPushButton* b : page.findChild<QWidget*>("frame_8888")->findChildren<QPushButton*>())
        if (!b->isHidden()) directions << b->objectName();
    QCOMPARE(directions.size(), 6);
    QVERIFY(!directions.contains("pushButton_CW") && !directions.contains("pushButton_UnCW"));
    QVERIFY(shown("frame_DirectionMain") && shown("frame_Speed") && shown("pushButton_BottomColor"));
    // The argument is the number of the button, not of the effect: Wave is button 3 here but
    // effect 2 in the list above. For Static the two happen to be the same.
    page.onCurIndexChanged_KB_LightMode(0);  // Static
    QVERIFY(!shown("frame_DirectionMain") && !shown("frame_Speed") && !shown("pushButton_BottomColor"));
    page.onCurIndexChanged_Side_LightMode(53);
    QVERIFY(!shown("frame_DirectionMain") && shown("frame_Speed"));
    page.onCurIndexChanged_Side_LightMode(55);  // Close uses no settings row
    QVERIFY(!shown("frame_Brightness") && !shown("frame_Speed") && !shown("checkBox_FullColorMode"));
}

void TestLightsPage::enteringTheTab()
{
    Rig rig;
    QVERIFY(rig.ready);
    // The effect in use has no record yet: its defaults are stored with it.
    QVERIFY(CQuorinXML_ModifyProFileMouseLightUsingIndex(rig.store.constData(), "1", 0, 8));
    QSignalSpy chosen(rig.page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
    rig.page->enterLightsPage();
    QVERIFY(rig.lightDisplayOn);
    // Entering the tab sends the effect once. Byte 6 carries its number and byte 15 its direction,
    // here the default 4.
    const QList<QByteArray> sets = rig.sent(HID_CMD_KEYBOARD_LIGHT);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(at(sets[0], 6), 8);
    QCOMPARE(at(sets[0], 15), 4);
    // The clock stands at 0x5A1234; its low 16 bits go into the last two bytes, high byte first,
    // and 0x5A is dropped.
    QCOMPARE(at(sets[0], 62), 0x12);
    QCOMPARE(at(sets[0], 63), 0x34);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 8);
    // The default direction is in the file as well as in the report, so the record now exists for
    // the next start.
    QCOMPARE(stored(rig.store, 0, 8).direction, 4);
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(rig.store.constData(), "1", 0), 8);
    QVERIFY(rig.child<QAbstractButton>("toolButton_Ripple")->isChecked());
    QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QString("Ripple"));
    QVERIFY2(violations(rig.path).isEmpty(), qPrintable(violations(rig.path).join("; ")));
}

void TestLightsPage::choosingEffectsAndSettings()
{
    Rig rig;
    rig.page->enterLightsPage();
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    rig.clickButton("toolButton_Snack");
    // Choosing an effect without a record stores its defaults at once: Snack is effect 5 and
    // starts with direction 6, the CW button. UnCW is direction 7.
    QCOMPARE(stored(rig.store, 0, 5).direction, 6);
    QVERIFY(rig.child<QAbstractButton>("pushButton_CW")->isChecked());
    rig.clickButton("pushButton_UnCW");
    // Emitting the slider's signal stands for dragging it. Positions count from 0 and stored
    // values from 1, so position 0 is stored as 1 and position 4 as 5.
    emit rig.page->brightnessSlider()->sigBackCurrentPositionNum(0);
    emit rig.page->speedSlider()->sigBackCurrentPositionNum(4);
    rig.clickButton("checkBox_FullColorMode");
    const colorInfoData c = stored(rig.store, 0, 5);
    QCOMPARE(QList<int>({c.direction, c.brightness, c.speed, c.fullColor}), QList<int>({7, 1, 5, 0}));
    QList<int> kinds;
    for (const QList<QVariant>& args : changed) kinds << args.at(0).toInt();
    // The first argument tells what changed: 4 direction, 2 brightness, 3 speed, 1 full colour.
    // Choosing Snack adds no entry although the spy was already in place.
    QCOMPARE(kinds, (QList<int>{4, 2, 3, 1}));
    // In the report brightness (byte 7) and speed (byte 8) count from 0 again, so the stored 1 and
    // 5 go out as 0 and 4. Byte 15 is the direction and byte 16 full colour.
    const QByteArray last = rig.sent(HID_CMD_KEYBOARD_LIGHT).last();
    QCOMPARE(QList<int>({at(last, 6), at(last, 7), at(last, 8), at(last, 15), at(last, 16)}),
             QList<int>({5, 0, 4, 7, 0}));
    quorinsim::State st;
    QVERIFY(quorinsim::state(rig.path, &st));
    QCOMPARE(int(st.keyboardLight[0]), 5);
    QVERIFY2(violations(rig.path).isEmpty(), qPrintable(violations(rig.path).join("; ")));
}

void TestLightsPage::wheelHeldCommitsOnRelease()
{
    Rig rig;
    QVERIFY(rig.enterShown());
    // Used for its waiting: the report sent on entering must have arrived before the list is
    // cleared, or it would be counted below.
    rig.sent(HID_CMD_KEYBOARD_LIGHT);
    quorinsim::clearReceived(rig.path);
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    SVColorArea* wheel = rig.page->colorArea();
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(60, 85));  // the blue-green lower part
    // The fields follow the wheel as soon as it is pressed, before anything is stored. This colour
    // is the one expected after the release.
    const QColor picked = editsColor(rig);
    QVERIFY(picked != QColor(255, 0, 0));
    // Turning the ring while held changes what is shown, still nothing stored or sent.
    QMouseEvent drag(QEvent::MouseMove, QPointF(14, 59), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wheel, &drag);
    // Paints now rather than in a later event, so whatever painting sets off has happened by the
    // time the counts are checked.
    wheel->repaint();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(rig.sent(HID_CMD_KEYBOARD_LIGHT).size(), 0);
    QCOMPARE(top(stored(rig.store, 0, 2)), QColor(255, 0, 0));
    // The release is the single commit: one signal of kind 0 (colour), one stored record and one
    // report with the top colour in bytes 9 to 11. Storing while the wheel is held would write the
    // file and send a report for each mouse move.
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(60, 85));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    QCOMPARE(top(stored(rig.store, 0, 2)), picked);
    const QList<QByteArray> sets = rig.sent(HID_CMD_KEYBOARD_LIGHT);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(QColor(at(sets[0], 9), at(sets[0], 10), at(sets[0], 11)), picked);
}

void TestLightsPage::ringDarkensAndTypedValueResetsIt()
{
    Rig rig;
    QVERIFY(rig.enterShown());
    SVColorArea* wheel = rig.page->colorArea();
    const QColor before = editsColor(rig);
    rig.page->onMoveingStatus(0, 0);  // ring 0 changes nothing
    QCOMPARE(editsColor(rig), before);

    rig.page->onColorItemSelcSignal(QColor(200, 100, 50));
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(59, 105));  // ring 50
    wheel->repaint();
    const QColor half = editsColor(rig);
    // The ring sets the HSV value on the full scale instead of scaling the colour's own: ring 50
    // gives half of 255, cut to 127, whereas half of the picked colour's 200 would be 100. The hue
    // stays.
    QCOMPARE(half.value(), 127);
    QCOMPARE(half.hsvHue(), QColor(200, 100, 50).hsvHue());
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(59, 105));
    QCOMPARE(top(stored(rig.store, 0, 2)), half);

    // A typed value is taken as typed: the ring goes back to 0, and a later repaint (the window
    // uncovered) does not darken it again.
    typeInto(rig.child<QLineEdit>("lineEdit_B"), "9");
    // If the ring kept its 50, the next paint would apply it to the typed colour and change a
    // value the user had just entered.
    QCOMPARE(wheel->ringValue(), 0.0);
    wheel->repaint();
    QCOMPARE(editsColor(rig), QColor(half.red(), half.green(), 9));
    // Any setting stores the whole record, colours included. A speed change is therefore enough to
    // show that the repaint left the typed blue of 9 alone.
    emit rig.page->speedSlider()->sigBackCurrentPositionNum(1);
    QCOMPARE(top(stored(rig.store, 0, 2)), QColor(half.red(), half.green(), 9));
}

void TestLightsPage::typedValueAboveRange()
{
    Rig rig;
    QVERIFY(rig.enterShown());
    typeInto(rig.child<QLineEdit>("lineEdit_R"), "120");
    // 300 is above 255. It is neither cut to 255 nor does the field go back to its former 0: it
    // shows 120, the value in the red field, and that is also what gets stored.
    typeInto(rig.child<QLineEdit>("lineEdit_G"), "300");
    QCOMPARE(rig.child<QLineEdit>("lineEdit_G")->text(), QString("120"));
    QCOMPARE(top(stored(rig.store, 0, 2)), QColor(120, 120, 0));
    typeInto(rig.child<QLineEdit>("lineEdit_B"), "x");  // not a number: 0
    QCOMPARE(top(stored(rig.store, 0, 2)), QColor(120, 120, 0));
    const QByteArray last = rig.sent(HID_CMD_KEYBOARD_LIGHT).last();
    QCOMPARE(QColor(at(last, 9), at(last, 10), at(last, 11)), QColor(120, 120, 0));
}

void TestLightsPage::customSlotFromPageOrDevice()
{
    Rig rig;
    rig.page->enterLightsPage();
    QSignalSpy items(rig.page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    rig.clickButton("toolButton_CustomLed");
    QCOMPARE(rig.page->customLightSlot(), 0);
    // isVisibleTo asks whether the frame would be seen if the page were shown, which suits a page
    // that is not on screen.
    QVERIFY(rig.child<QFrame>("frame_D")->isVisibleTo(rig.page.get()));
    QCOMPARE(rig.page->customLightItems().size(), 5);
    QCOMPARE(rig.page->currentCustomLightIndex(), 0);
    QVERIFY(!items.isEmpty());
    // The signal starts with the slot, the light's index as text and its name; mid leaves out the
    // arguments after these.
    QCOMPARE(items.last().mid(0, 3), (QList<QVariant>{0, "0", "Alphabets"}));

    // The keyboard reports slot 1 in use: the page keeps it and selects the light bound to it.
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    QVERIFY(quorinsim::changeCustomLightOnKeyboard(rig.path, 1));
    QVERIFY(QTest::qWaitFor([&] { return !changed.isEmpty(); }, kWaitMs));
    // -1 marks a change that came from the keyboard. It arrives through the link and the rig's
    // connection, hence the wait above.
    QCOMPARE(changed.last().at(0).toInt(), -1);
    QCOMPARE(rig.page->customLightSlot(), 1);
    QCOMPARE(rig.page->currentCustomLightIndex(), 1);
    // 10 is the number of the Custom effect, so a report about a custom slot also moves the page
    // to that effect.
    QCOMPARE(rig.page->keyboardLightMode(), 10);
    // Chosen again on the page, Custom starts from slot 0.
    rig.clickButton("toolButton_CustomLed");
    QCOMPARE(rig.page->customLightSlot(), 0);
    QCOMPARE(rig.page->currentCustomLightIndex(), 0);
}

void TestLightsPage::sideLightSwitch()
{
    {
        // In a block of its own, so this rig is gone before the next one builds its profile and
        // plugs in its keyboard.
        Rig rig("QK61");  // no side light
        rig.page->enterLightsPage();
        QVERIFY(!rig.child<QFrame>("frame_B")->isVisibleTo(rig.page.get()));
        QSignalSpy tips(rig.page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
        // A request for the side light on a keyboard without one: the page stays on the keyboard
        // panel and tells the user, yet still announces the change with -1.
        rig.page->switchLightTarget(1, 0);
        QVERIFY(rig.page->isKeyboardTargetShown());
        QCOMPARE(rig.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                 QString("page_KeyboardLightMode"));
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.at(0).at(0).toString(), QString("The device has no atmosphere lamp"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), -1);
    }
    Rig rig;
    rig.page->enterLightsPage();
    rig.sent(HID_CMD_KEYBOARD_LIGHT);
    quorinsim::clearReceived(rig.path);
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    // The user switches to the side light and back: no signal, no report.
    rig.clickButton("toolButton_LightSelectTypeChanged");
    QVERIFY(!rig.page->isKeyboardTargetShown());
    // lightType 1 is the side light, so settings changed from here on belong to its record and not
    // to the keyboard's.
    QCOMPARE(rig.page->currentLightInfo().lightType, 1);
    rig.clickButton("toolButton_SideCollision");
    // The side light keeps its own effect in use under type 1, and one report goes out under the
    // side light's command. The keyboard's command stays unused, as checked after switching back.
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(rig.store.constData(), "1", 1), 3);
    QCOMPARE(rig.sent(HID_CMD_SIDE_LIGHT).size(), 1);
    rig.clickButton("toolButton_LightSelectTypeChanged");
    QVERIFY(rig.page->isKeyboardTargetShown());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(rig.sent(HID_CMD_KEYBOARD_LIGHT).size(), 0);

    // A change made on the keyboard's side light brings the side panel up with that effect.
    const uint8_t record[12] = {1, 2, 3, 0, 0, 255, 0, 0, 0, 0, 1, 0};
    QVERIFY(quorinsim::changeLightOnKeyboard(rig.path, 1, record));
    QVERIFY(QTest::qWaitFor([&] { return !changed.isEmpty(); }, kWaitMs));
    QVERIFY(!rig.page->isKeyboardTargetShown());
    QCOMPARE(rig.page->sideLightMode(), 1);
    // The record has the layout of a set report from byte 6 on: effect 1, brightness 2, speed 3,
    // then the colour (0, 0, 255). Brightness counts from 0 there, so 2 is shown as 3.
    QCOMPARE(rig.page->currentLightInfo().brightness, 3);
    QCOMPARE(editsColor(rig), QColor(0, 0, 255));
}

void TestLightsPage::customCommitsOnlyForColours()
{
    Rig rig;
    rig.page->enterLightsPage();
    rig.clickButton("toolButton_CustomLed");
    QSignalSpy custom(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged_Custom);
    rig.page->onCurIndexChanged_LedDirection(2);
    emit rig.page->brightnessSlider()->sigBackCurrentPositionNum(3);
    emit rig.page->speedSlider()->sigBackCurrentPositionNum(3);
    rig.page->findChild<QCheckBox*>("checkBox_FullColorMode")->click();
    // Direction, brightness, speed and full colour leave the keys of a custom light as they are,
    // so the custom signal stays silent until a colour is picked.
    QCOMPARE(custom.count(), 0);
    rig.page->onColorItemSelcSignal(QColor(1, 2, 3));
    QCOMPARE(custom.count(), 1);
    QCOMPARE(custom.at(0).at(0).toInt(), 0);
    QCOMPARE(top(custom.at(0).at(1).value<colorInfoData>()), QColor(1, 2, 3));
}

// A colour picked on a custom light is one write: on a disk that fills up after one write, the
// light's record and the keys it paints land together.
void TestLightsPage::colourPickIsOneWrite()
{
    Rig rig;
    rig.page->enterLightsPage();
    rig.clickButton("toolButton_CustomLed");
    rig.selection = {rig.capWidgets[0].get(), rig.capWidgets[1].get()};
    const QColor picked(10, 200, 30);
    // Armed just around the one call, so that no other write into the folder is counted. The pick
    // has to finish its writing before it returns.
    g_cut = RenameCut{rig.dir.path(), 0};
    rig.page->onColorItemSelcSignal(picked);
    // Copied first, because disarming on the next line sets the counter back to 0.
    const int writes = g_cut.passed;
    g_cut = RenameCut{};
    QCOMPARE(top(stored(rig.store, 0, KB_LIGHT_CUSTOM)), picked);
    std::vector<customLightCellInfo> cells;
    CQuorinXML_ProFileCustomLightInfoSelectAll(
        rig.store.constData(), "1", QByteArray::number(rig.page->currentCustomLightIndex()).constData(),
        &cells);
    int painted = 0;
    // The comparison is a bool and adds 1 for each cell in the picked colour. Two keys were
    // selected, so 2 are expected.
    for (const customLightCellInfo& cell : cells)
        painted += QColor(cell.colorR, cell.colorG, cell.colorB) == picked;
    QCOMPARE(painted, 2);
    QCOMPARE(writes, 1);
}

// An effect chosen while a custom light waits for its closing report reaches the keyboard after
// that report: the keyboard ends in the effect, and its packets had their pause.
void TestLightsPage::effectDuringTheCustomLightPause()
{
    Rig rig;
    colorInfoData effect = rig.page->currentLightInfo();
    effect.lightType = 0;
    effect.lightMode = 3;
    // Queues eight packets and leaves the closing report waiting, so the effect sent on the next
    // line falls into the pause.
    rig.page->sendCustomLight(1);
    rig.page->sendKeyboardLightReport(effect);
    rig.settle();
    QList<int> codes;
    for (const quorinsim::ReceivedReport& r : quorinsim::received(rig.path))
        if (r.data[1] != HID_CMD_KEYBOARD_SETTINGS) codes << r.data[1];
    // Eight packets (8), then two reports of command 6: the closing one and the effect. Their
    // codes are the same, so the order of these two can't be read from this list; the next check
    // compares the last report byte for byte.
    QCOMPARE(codes, (QList<int>{8, 8, 8, 8, 8, 8, 8, 8, 6, 6}));
    // Built with the rig's clock, the same one the page uses; any other time would give different
    // last bytes.
    const hidReportBuff sent = lightReports::keyboardEffect(effect, rig.now);
    QCOMPARE(received(rig.path, HID_CMD_KEYBOARD_LIGHT).last(),
             QByteArray(reinterpret_cast<const char*>(sent.data()), kHidReportSize));
    QVERIFY2(violations(rig.path).isEmpty(), qPrintable(violations(rig.path).join("; ")));
}

void TestLightsPage::refusedReportsAreLogged()
{
    DLightsConfigPage page;
    MainHidInterFace closed(1, "QK108");  // never opened: the queue refuses
    page.setHidInterface(&closed);
    // One message for each of the eight packets, then a different one for the closing report. They
    // must be announced before the call, and an announced message that doesn't appear fails the
    // test.
    for (int i = 0; i < 8; ++i)
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write custom-Led] Failed ...");
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write Led] Failed ...");
    page.sendCustomLight(0);
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write Side Led] Failed ...");
    page.sendSideLightReport(colorInfoData{});
    // Without a keyboard nothing is built at all.
    page.setHidInterface(nullptr);
    page.sendKeyboardLightReport(colorInfoData{});
    page.sendCustomLight(1);
}

void TestLightsPage::bindingACustomLight()
{
    Rig rig;
    // Light 3 holds every third key, in the colour the cap starts with.
    for (int k = 0; k < 132; k += 3) {
        customLightCellInfo cell{};
        // A cell is stored by row and column of a grid 22 keys wide: key 27 is row 1, column 5.
        cell.indexX = k / 22;
        cell.indexY = k % 22;
        cell.colorR = rig.caps[k].red(), cell.colorG = rig.caps[k].green(), cell.colorB = rig.caps[k].blue();
        QVERIFY(CQuorinXML_AddProFileCustomLightDataInfo(rig.store.constData(), "1", "3", cell));
    }
    rig.page->enterLightsPage();
    rig.clickButton("toolButton_CustomLed");
    rig.sent(HID_CMD_KEYBOARD_LIGHT);
    quorinsim::clearReceived(rig.path);
    QSignalSpy items(rig.page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    DCustomLightListItem* row = rig.page->customLightItems().at(3);
    // Ticking a row binds its light to the slot in use, here slot 0, which light 0 holds until
    // now.
    row->findChild<QCheckBox*>("checkBox")->click();

    const QList<lightNode> lights = customLights(rig.store);
    // A slot has one light, so light 0 gives it up and goes to -1 in the same change, while light
    // 1 keeps slot 1.
    QCOMPARE(lights[0].isUsing, QString("UnUsing"));
    QCOMPARE(lights[0].slot, -1);
    QCOMPARE(lights[3].isUsing, QString("Using"));
    QCOMPARE(lights[3].slot, 0);
    QCOMPARE(lights[1].slot, 1);
    QCOMPARE(items.count(), 1);
    // The signal carries the slot and the index of the light now bound. Its third argument is
    // "CustomLight" here, not the row's name "Custom 4".
    QCOMPARE(items.at(0).mid(0, 3), (QList<QVariant>{0, "3", "CustomLight"}));
    QVERIFY(!rig.page->customLightItems().at(0)->isUsingChecked());
    QVERIFY(row->isSelected());

    rig.settle();
    QList<int> codes, packets;
    for (const quorinsim::ReceivedReport& r : quorinsim::received(rig.path)) {
        // Settings reports come from settle and handshakes from the connection itself; neither
        // belongs to the binding.
        if (r.data[1] == HID_CMD_KEYBOARD_SETTINGS || r.data[1] == HID_CMD_SHAKE_HANDS) continue;
        codes << r.data[1];
        if (r.data[1] == HID_CMD_CUSTOM_LIGHT_PACKET) packets << r.data[4];
    }
    // Eight packets followed by one closing report. Byte 4 numbers the packets from 0 to 7, and
    // they have to arrive in that order.
    QCOMPARE(codes, (QList<int>{8, 8, 8, 8, 8, 8, 8, 8, 6}));
    QCOMPARE(packets, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    quorinsim::State st;
    QVERIFY(quorinsim::state(rig.path, &st));
    // Each key takes three bytes in slot 0, so key 5 starts at byte 15. Keys for which the light
    // has no cell must come out black, not in the colours of the light that was there before.
    for (int k = 0; k < 132; ++k)  // the light bound, as stored
        QCOMPARE(QColor(st.customLight[0][3 * k], st.customLight[0][3 * k + 1], st.customLight[0][3 * k + 2]),
                 k % 3 == 0 ? rig.caps[k] : QColor(0, 0, 0));
    QVERIFY2(violations(rig.path).isEmpty(), qPrintable(violations(rig.path).join("; ")));

    // Unticking a bound light is undone: a light leaves its slot only for another one.
    row->findChild<QCheckBox*>("checkBox")->click();
    QVERIFY(row->isUsingChecked());
    QCOMPARE(customLights(rig.store)[3].slot, 0);
}

// When the profile file cannot be written (a full disk) the change says it failed, the file keeps
// its bytes, the page shows the effect and settings the file holds and the keyboard is given
// nothing else.
void TestLightsPage::changesThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("effect") << "effect";
    QTest::newRow("brightness") << "brightness";
}

void TestLightsPage::changesThatCannotBeWritten()
{
    QFETCH(QString, change);
    Rig rig;
    rig.page->enterLightsPage();
    rig.sent(HID_CMD_KEYBOARD_LIGHT);
    quorinsim::clearReceived(rig.path);
    QSignalSpy tips(rig.page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    auto fileBytes = [&] {
        QFile f(QFile::decodeName(rig.store));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = fileBytes();
    {
        FailingWrites full;
        // Makes sure the failure is in force; without it the write would succeed and the checks
        // below would fail for a misleading reason.
        QVERIFY(full.active());
        if (change == "effect") rig.clickButton("toolButton_Breath");
        if (change == "brightness") emit rig.page->brightnessSlider()->sigBackCurrentPositionNum(0);
    }
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QString("Operate failed"));
    QCOMPARE(fileBytes(), before);
    QVERIFY(rig.child<QAbstractButton>("toolButton_Wave")->isChecked());
    QVERIFY(!rig.child<QAbstractButton>("toolButton_Breath")->isChecked());
    QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QString("Wave"));
    // The file holds effect 2 at brightness 3, which goes out as 2 and 2. The loop also accepts
    // that no report was sent.
    for (const QByteArray& report : rig.sent(HID_CMD_KEYBOARD_LIGHT))  // Wave at brightness 3
        QCOMPARE(QList<int>({at(report, 6), at(report, 7)}), QList<int>({2, 2}));
    // The next change that is written starts from what the file holds.
    emit rig.page->speedSlider()->sigBackCurrentPositionNum(4);
    // Brightness is still 3, so the refused 1 was not kept in memory and written along with the
    // new speed.
    const colorInfoData wave = stored(rig.store, 0, 2);
    QCOMPARE(QList<int>({wave.brightness, wave.speed}), QList<int>({3, 5}));
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(rig.store.constData(), "1", 0), 2);
}

// A light taking the slot in use from another is one change: on a disk with room for a smaller
// file only, the light letting go (a larger file) and the light taking the slot (a smaller one, of
// the size again with both) both stay out of the file, the rows stay as the file holds them, the user is told
// and the keyboard is sent nothing.
void TestLightsPage::bindingThatCannotBeWritten()
{
    Rig rig;
    rig.page->enterLightsPage();
    rig.clickButton("toolButton_CustomLed");
    rig.sent(HID_CMD_KEYBOARD_LIGHT);
    quorinsim::clearReceived(rig.path);
    QSignalSpy tips(rig.page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    QSignalSpy items(rig.page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    auto fileBytes = [&] {
        QFile f(QFile::decodeName(rig.store));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = fileBytes();
    DCustomLightListItem* row = rig.page->customLightItems().at(3);
    {
        // "UnUsing" is two characters longer than "Using" and "-1" one longer than "0". Letting go
        // alone thus adds 3 bytes and taking the slot alone saves 3. With the limit one byte below
        // the present size, a change written in two steps would get just the second one in and
        // leave two lights on slot 0.
        FailingWrites limit(static_cast<rlim_t>(before.size() - 1));
        QVERIFY(limit.active());
        row->findChild<QCheckBox*>("checkBox")->click();
    }
    QCOMPARE(fileBytes(), before);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QString("Operate failed"));
    QVERIFY(!row->isUsingChecked());
    QCOMPARE(row->getUsingStatus(), QString("UnUsing"));
    DCustomLightListItem* old = rig.page->customLightItems().at(0);
    QVERIFY(old->isUsingChecked());
    // The row that would have let go still shows its slot, so the page and the file agree after
    // the failure.
    QCOMPARE(old->getUsingFlagIndex(), 0);
    QCOMPARE(items.count(), 0);
    QCOMPARE(rig.sent(HID_CMD_CUSTOM_LIGHT_PACKET).size(), 0);

    // With room again the same tick binds the light.
    row->findChild<QCheckBox*>("checkBox")->click();
    QCOMPARE(customLights(rig.store)[3].slot, 0);
    QCOMPARE(customLights(rig.store)[0].slot, -1);
}

void TestLightsPage::bindingRefused_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("one bound light") << "one";
    QTest::newRow("slot in use bound to no light") << "slot2";
}

void TestLightsPage::bindingRefused()
{
    QFETCH(QString, why);
    Rig rig;
    // Leaves light 0 as the one bound light. It has to happen before the tab reads the profile.
    if (why == "one")
        CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(rig.store.constData(), "1", "1", "UnUsing", -1);
    rig.page->enterLightsPage();
    rig.clickButton("toolButton_CustomLed");
    // The keyboard reports slot 2 in use, while the profile binds lights to slots 0 and 1 only, so
    // no light could give its slot up to the ticked one.
    if (why == "slot2") rig.page->selectCustomLightFromDevice(0, 10, 2);
    rig.sent(HID_CMD_KEYBOARD_LIGHT);
    quorinsim::clearReceived(rig.path);
    const QList<lightNode> before = customLights(rig.store);
    QSignalSpy items(rig.page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    DCustomLightListItem* row = rig.page->customLightItems().at(4);
    row->findChild<QCheckBox*>("checkBox")->click();
    // The refusal has to undo the tick that the click has already made; otherwise the row would
    // show a binding that the file doesn't have.
    QVERIFY(!row->isUsingChecked());
    QCOMPARE(row->getUsingStatus(), QString("UnUsing"));
    const QList<lightNode> after = customLights(rig.store);
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].isUsing, before[i].isUsing);
        QCOMPARE(after[i].slot, before[i].slot);
    }
    QCOMPARE(items.count(), 0);
    QCOMPARE(rig.sent(HID_CMD_CUSTOM_LIGHT_PACKET).size(), 0);
}

void TestLightsPage::unboundRowIsNotSent()
{
    Rig rig;
    rig.page->enterLightsPage();
    rig.clickButton("toolButton_CustomLed");
    QSignalSpy items(rig.page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    DCustomLightListItem* row = rig.page->customLightItems().at(2);
    QTest::mouseClick(row, Qt::LeftButton);
    // Selecting a light that has no slot sets the slot to -1, which is what keeps
    // sendUsingCustomLight from sending anything.
    QCOMPARE(rig.page->customLightSlot(), -1);
    QCOMPARE(rig.page->currentCustomLightIndex(), 2);
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.at(0).mid(0, 3), (QList<QVariant>{-1, "2", "Custom 3"}));
    rig.page->sendUsingCustomLight();  // what a colour picked for the light sends
    QCOMPARE(rig.sent(HID_CMD_CUSTOM_LIGHT_PACKET).size(), 0);
    // A bound row sends to its slot.
    QTest::mouseClick(rig.page->customLightItems().at(1), Qt::LeftButton);
    rig.page->sendUsingCustomLight();
    const QList<QByteArray> packets = rig.sent(HID_CMD_CUSTOM_LIGHT_PACKET);
    // Nothing was cleared in between, so these eight are the only custom light packets of the
    // whole test; neither choosing Custom nor clicking the rows sent one. Byte 2 is the slot.
    QCOMPARE(packets.size(), 8);
    QCOMPARE(at(packets[0], 2), 1);
}

void TestLightsPage::renaming()
{
    Rig rig;
    rig.page->enterLightsPage();
    rig.clickButton("toolButton_CustomLed");
    QSignalSpy tips(rig.page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    DCustomLightListItem* row = rig.page->customLightItems().at(2);
    auto* stack = row->findChild<QStackedWidget*>("stackedWidget");
    auto* edit = row->findChild<QLineEdit*>("lineEdit_CustomItemName");
    // Opens the editor with a double click, checks that it starts from the row's present name,
    // then saves. A failing check leaves just the lambda, not the test.
    auto save = [&](const QString& name) {
        QTest::mouseDClick(row, Qt::LeftButton);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
        QCOMPARE(edit->text(), row->getName());
        edit->setText(name);
        row->findChild<QPushButton*>("pushButton_Save")->click();
    };
    save("");
    QCOMPARE(tips.last().at(0).toString(), QString("Custom light name can't be empty"));
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
    // The editor stays open after a refused name, and the next save begins with a double click on
    // the row, so it has to be closed first.
    row->findChild<QPushButton*>("pushButton_Cancel")->click();
    QCOMPARE(customLights(rig.store)[2].name, QString("Custom 3"));

    save("   ");  // only the empty name is refused
    QCOMPARE(customLights(rig.store)[2].name, QString("   "));

    // 30 two-byte characters and 5 three-byte ones: 60 + 15 bytes, cut to 63 on a character.
    const QString longName = QString(30, QChar(0x00E9)) + QString(5, QChar(0x20AC));
    save(longName);
    // The second three-byte character would bring 63 bytes to 66, so it is dropped as a whole and
    // the name stays valid UTF-8.
    const QString expected = QString(30, QChar(0x00E9)) + QChar(0x20AC);
    QCOMPARE(customLights(rig.store)[2].name, expected);
    QCOMPARE(row->findChild<QLabel*>("label_CustomItemName")->text(), expected);
    QCOMPARE(row->getName(), expected);
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_Default"));
    QCOMPARE(tips.last().at(0).toString(), QString("Modify custom light name successful"));
    QCOMPARE(DCustomLightListItem::storableName(QString(70, 'a')).size(), 63);

    // A name the store refuses (a full disk) is told; the row keeps the stored name, the editor its text.
    {
        FailingWrites full;
        QVERIFY(full.active());
        save("Refused");
    }
    QCOMPARE(tips.last().at(0).toString(), QString("Operate failed"));
    QCOMPARE(customLights(rig.store)[2].name, expected);
    QCOMPARE(row->getName(), expected);
    QCOMPARE(row->findChild<QLabel*>("label_CustomItemName")->text(), expected);
    // The editor stays open with the typed text, so the user can try again without entering the
    // name a second time.
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
    QCOMPARE(edit->text(), QString("Refused"));
}

// After the double click the field has the focus with the name selected: what is typed replaces it,
// Enter keeps it and Esc gives the row its old name back.
void TestLightsPage::renamingFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Enter") << int(Qt::Key_Return) << "New";
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "Custom 3";
}
void TestLightsPage::renamingFromTheKeyboard()
{
    QFETCH(int, key);
    // Hides the helper function stored() within this test.
    QFETCH(QString, stored);
    Rig rig;
    rig.clickButton("toolButton_CustomLed");
    QVERIFY(rig.enterShown());
    // Keys reach the focused field of the active window, so the window must be active before the
    // double click gives the field its focus.
    QVERIFY(QTest::qWaitForWindowActive(rig.page.get()));
    DCustomLightListItem* row = rig.page->customLightItems().at(2);
    auto* edit = row->findChild<QLineEdit*>("lineEdit_CustomItemName");
    QTest::mouseDClick(row, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QString("Custom 3"));
    // Sent to the window and not to the field, so they take the same way as real keys. They would
    // miss the field if it didn't have the focus.
    for (const char c : {'N', 'e', 'w'}) QTest::keyClick(rig.page->windowHandle(), c);
    QCOMPARE(edit->text(), QString("New"));
    QTest::keyClick(rig.page->windowHandle(), Qt::Key(key));
    QCOMPARE(row->findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
             QString("page_Default"));
    QCOMPARE(customLights(rig.store)[2].name, stored);
    QCOMPARE(row->findChild<QLabel*>("label_CustomItemName")->text(), stored);
    // Esc is used up by the editor and doesn't close the page around it.
    QVERIFY(rig.page->isVisible());
}

void TestLightsPage::restartShowsTheSameSettings()
{
    Rig rig;
    rig.page->enterLightsPage();
    rig.clickButton("toolButton_Aurora");
    rig.clickButton("pushButton_Gather");
    emit rig.page->brightnessSlider()->sigBackCurrentPositionNum(4);
    rig.page->onColorItemSelcSignal(QColor(10, 20, 30));
    const colorInfoData before = rig.page->currentLightInfo();

    // A second page on the same profile stands for the program started again: it shares nothing
    // with the first page but the file, the keyboard and the rig.
    DLightsConfigPage again;
    rig.attach(&again);
    again.enterLightsPage();
    const colorInfoData after = again.currentLightInfo();
    // Compares the records byte for byte, so a field added later is covered without being named
    // here.
    QVERIFY(std::memcmp(&before, &after, sizeof before) == 0);
    QVERIFY(again.findChild<QAbstractButton*>("toolButton_Aurora")->isChecked());
    QVERIFY(again.findChild<QAbstractButton*>("pushButton_Gather")->isChecked());
    QCOMPARE(again.findChild<QLineEdit*>("lineEdit_B")->text(), QString("30"));
    QCOMPARE(again.findChild<QLabel*>("label_LightMode")->text(), QString("Aurora"));
}

void TestLightsPage::keyboardEchoesReachThePage()
{
    Rig rig;
    quorinsim::Faults f;
    // The keyboard sends each light report back and announces custom lights. A page that answered
    // such an echo with a report of its own could keep the exchange going.
    f.echoLightSet = true;
    f.notifyCustomLight = true;
    quorinsim::setFaults(rig.path, f);
    rig.page->enterLightsPage();
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    // The keyboard answers the effect it was sent: the page shows the keyboard panel again.
    rig.page->onColorItemSelcSignal(QColor(0, 0, 200));
    QVERIFY(QTest::qWaitFor(
        [&] {
            // The pick itself is announced with 0 and the echo with -1. Asking for the colour as
            // well makes sure the echo has not put an older one back.
            return !changed.isEmpty() && changed.last().at(0).toInt() == -1 &&
                   top(rig.page->currentLightInfo()) == QColor(0, 0, 200);
        },
        kWaitMs));
    QVERIFY(rig.page->isKeyboardTargetShown());

    // A custom light bound to slot 0 is announced back with 0x09; the slot stays.
    rig.clickButton("toolButton_CustomLed");
    // Drops the changes so far, so that a -1 seen below comes from after the binding.
    changed.clear();
    rig.page->customLightItems().at(4)->findChild<QCheckBox*>("checkBox")->click();
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Looks through the whole list, since other changes may have been announced after the
            // one that is waited for.
            for (const QList<QVariant>& a : changed)
                if (a.at(0).toInt() == -1 && rig.page->keyboardLightMode() == 10) return true;
            return false;
        },
        kWaitMs));
    QCOMPARE(rig.page->customLightSlot(), 0);
    QCOMPARE(rig.page->currentCustomLightIndex(), 4);
    QVERIFY2(violations(rig.path).isEmpty(), qPrintable(violations(rig.path).join("; ")));
}

void TestLightsPage::hoverTipsAndPresets()
{
    Rig rig;
    QVERIFY(rig.enterShown());
    // Hover events reach the page through event filters on its buttons, so these have to be in
    // place before the first Enter is sent.
    rig.page->onInstallEventFilterOpen();
    // Hands the event straight to the widget, so the test doesn't depend on where the real pointer
    // is.
    auto send = [](QWidget* w, QEvent::Type type) {
        QEvent e(type);
        QApplication::sendEvent(w, &e);
    };
    auto tipText = [&] { return rig.page->tipPopup()->findChild<QLabel*>()->text(); };
    send(rig.child<QWidget>("toolButton_Ripple"), QEvent::Enter);
    ArrowWidget* popup = rig.page->tipPopup();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(tipText(), QString("Ripple"));
    send(rig.child<QWidget>("toolButton_Ripple"), QEvent::Leave);
    QVERIFY(!popup->isVisible());
    send(rig.child<QWidget>("toolButton_LightSelectTypeChanged"), QEvent::Enter);
    QCOMPARE(rig.page->tipPopup(), popup);  // one popup serves every button
    QCOMPARE(tipText(), QString("Keyboard/Ambient"));
    send(rig.child<QWidget>("toolButton_LightSelectTypeChanged"), QEvent::Leave);

    // A preset dot applies its colour at once, to the colour button that is checked.
    rig.clickButton("pushButton_BottomColor");
    // The dots are labels, not buttons, so they need a mouse click. This one is blue, and because
    // the bottom colour button is checked the top colour stays red.
    QTest::mouseClick(rig.child<QLabel>("label_Color13"), Qt::LeftButton);
    const colorInfoData c = stored(rig.store, 0, 2);
    QCOMPARE(QColor(c.bottomR, c.bottomG, c.bottomB), QColor(0, 0, 255));
    QCOMPARE(top(c), QColor(255, 0, 0));
    QCOMPARE(editsColor(rig), QColor(0, 0, 255));
    const QByteArray last = rig.sent(HID_CMD_KEYBOARD_LIGHT).last();
    // The bottom colour follows the top colour in the report, in bytes 12 to 14.
    QCOMPARE(QColor(at(last, 12), at(last, 13), at(last, 14)), QColor(0, 0, 255));
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLightsPage)
#include "test_lights_page.moc"
