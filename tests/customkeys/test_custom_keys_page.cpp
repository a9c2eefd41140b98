// The key-customisation page against profile files of the store: a key click brings the page of the
// key's stored function, the pages save by delete-then-add and report refused saves, the keyboard
// hook runs in the mode the moment needs and hands keys to the right receiver, Download is
// requested once per download, and saved keys are marked on the keyboard view.
#include <QSignalSpy>
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "profileFixture.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/customKeys/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyCapturePage.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"

namespace {

// Records hook requests in plain flags instead of touching the system, so a test can ask whether a
// hook would be installed at a given moment. Installing sets a flag and removing clears it, so a
// repeated call changes nothing more. One instance serves the whole test class, which means a
// value changed by one test is still there for the next.
class FakeBackend : public HookBackend {
public:
    // Zero lets the keyboard hook install. A non-zero value is handed back as the error, and the
    // keyboard flag keeps whatever it held before. hookModes sets it to 5 to have a recording
    // request refused, then puts 0 back for the tests that follow.
    long keyboardError = 0;
    bool keyboard = false;
    bool mouse = false;
    long installKeyboardHook() override
    {
        if (keyboardError) return keyboardError;
        keyboard = true;
        return 0;
    }
    long installMouseHook() override
    {
        mouse = true;
        return 0;
    }
    void removeKeyboardHook() override { keyboard = false; }
    void removeMouseHook() override { mouse = false; }
    void setSwallowKeys(bool) override {}
    // The answer given to the capture pages when they ask how far the hook reaches.
    // captureLimitLine changes it and ends by restoring Desktop, because init does not reset it.
    HookLayer answeredLayer = HookLayer::Desktop;
    HookLayer layer() const override { return answeredLayer; }
};

// A page of the protocol whose save the test drives.
class ProbePage : public keyFunctionPage {
public:
    // The using declaration below puts saveKeyRecord in the public part, so a test can call it
    // directly without going through the widgets of a real page.
    ProbePage() : keyFunctionPage(KeyOperate_Text, KeyOperate_Text) {}
    using keyFunctionPage::saveKeyRecord;
};

// Writes straight through the store, so no page is involved and no signal is emitted. The record
// goes to profile 1, the one newProfileFile creates, with the key text "K" and 1 for the first two
// values; only value3 varies. The decText temporaries live until the end of the call expression,
// so the pointers taken from them are valid throughout the call.
void addRecord(const QByteArray& path, int keyCode, int type, const char* value3 = "1")
{
    CQuorinXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", decText(keyCode).constData(), "K",
                                              decText(type).constData(), "1", "1", value3);
}

// Returns the whole record list of profile 1, so a test can see duplicates that a lookup by key
// code would not reveal.
std::vector<keyBindingInfo> recordsOf(const QByteArray& path)
{
    std::vector<keyBindingInfo> all;
    CQuorinXML_ProFileKeyInfoSelectAll(path.constData(), "1", &all);
    return all;
}

// Gives an empty array when the file cannot be opened, so a missing file looks like an empty one.
// The caller compares with non-empty bytes, hence an unreadable file cannot pass there.
QByteArray fileBytes(const QByteArray& path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the cap is painted with a colour near c anywhere (its function border).
bool capShows(keyboardButCustom* cap, const QColor& c)
{
    // grab renders the widget even if it was never shown, which is why functionMarkColour can use
    // a cap that is not on screen.
    const QImage image = cap->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // The tolerance lets blended border pixels count. For QColor(255, 143, 31) a pixel
            // passes with red from 244, green 132 to 154 and blue 20 to 42. The two mark colours
            // used by the tests are 225 apart in red, so no pixel can count for both.
            if (qAbs(p.red() - c.red()) < 12 && qAbs(p.green() - c.green()) < 12 &&
                qAbs(p.blue() - c.blue()) < 12)
                return true;
        }
    return false;
}

// The host's key caption; the Disable and Default pages carry a label of the same name.
QLabel* keyCaption(QWidget* host)
{
    // Climbs from each label of that name until it meets the host, a function page or the top of
    // the tree. A label inside a function page stops at that page, which is not the host, and is
    // passed over. The result is null when only such labels exist, and the callers use it without
    // a check.
    for (QLabel* label : host->findChildren<QLabel*>("label_KeyChar")) {
        QWidget* w = label;
        while (w && w != host && !qobject_cast<keyFunctionPage*>(w)) w = w->parentWidget();
        if (w == host) return label;
    }
    return nullptr;
}

}  // namespace

// Most tests share one page, built in initTestCase, and drive it through the DDataManager
// singleton, as the keyboard view would. Qt Test calls init before each test and each data row,
// which gives new profile files and resets part of the shared state. What init does not reset,
// such as the current key or the backend's answers, must be set or put back by the test itself.
class TestCustomKeysPage : public QObject {
    Q_OBJECT

private:
    FakeBackend m_backend;
    QTemporaryDir m_dir;
    QByteArray m_profile;
    QByteArray m_magnetic;
    // Built without a parent, so cleanupTestCase deletes it. Its function pages, signals and hook
    // mode carry over from test to test.
    DCustomKeysPage* m_page = nullptr;
    DDataManager* m_data = nullptr;

    // A key click as the keyboard view reports it.
    void click(int keyCode, const QString& text) { m_data->setCurrentKey(keyCode, text); }
    // The cast is not checked at run time, so it relies on the host showing nothing but
    // keyFunctionPage objects.
    keyFunctionPage* shown() const { return static_cast<keyFunctionPage*>(m_page->currentFunctionPage()); }
    // Searches all descendants by object name and gives null when there is no match. The tests use
    // the result at once, so renaming a widget in the form breaks them here.
    template <typename T>
    T* child(const char* name) const
    {
        return m_page->findChild<T*>(name);
    }

private slots:
    void initTestCase()
    {
        // The fake goes in before the page exists, so hook requests made by the page from its
        // construction on reach the fake. The theme is likewise loaded before applyThemeStyle is
        // called.
        WindowsHookInterface::setBackend(&m_backend);
        m_data = DDataManager::instance();
        m_data->loadThemeConfig(0);
        m_page = new DCustomKeysPage();
        m_page->applyThemeStyle();
        m_page->resize(1097, 250);
        // The shared page has to be on screen because later tests ask isVisible of the loading
        // label, and in Qt a child is visible only while its ancestors are shown.
        m_page->show();
    }

    void cleanupTestCase()
    {
        // The page goes first, while the fake backend is still installed, so a hook call made
        // during its destruction would not go to a real backend.
        delete m_page;
        WindowsHookInterface::setBackend(nullptr);
    }

    void init()
    {
        // newProfileFile removes a file of the same name before creating it, so no record from an
        // earlier test or data row is left in either profile.
        m_profile = newProfileFile(m_dir, "appProfile_Default.xml");
        m_magnetic = newProfileFile(m_dir, "appProfile_Magnetic.xml");
        m_data->setProfileXmlPath(m_profile);
        m_data->setMagneticProfileXmlPath(m_magnetic);
        m_data->setCurrentProfileIndex(1);
        m_data->setMagneticKeyboard(false);
        m_data->setDefaultLayer(true);
        // Several tests put pointers to caps on their own stack into this map. A failing QCOMPARE
        // returns at once and skips the clearing at the end of such a test, so the map is emptied
        // here as well before the page can look at a destroyed cap.
        m_data->setKeyButtonMap({});
        m_data->setKeyButtonList({});
        m_page->setProfileXmlPath(m_profile.constData());
        m_page->setCurrentProfileIndex(1);
        m_page->setInteractiveLightHook(false);
    }

    // ---- which page a key click shows --------------------------------------------------------

    void keyClickShowsThePageOfTheRecord_data()
    {
        QTest::addColumn<int>("type");  // -1: no record
        QTest::addColumn<int>("page");  // -1: the page on show stays
        QTest::newRow("no record") << -1 << int(FunctionPage_Default);
        QTest::newRow("remap") << 0 << int(FunctionPage_RemapKey);
        QTest::newRow("text") << 6 << int(FunctionPage_Text);
        QTest::newRow("keyboard light direction") << 23 << int(FunctionPage_KeyboardLight);
        QTest::newRow("side light off") << 34 << int(FunctionPage_AtmosphereLight);
        QTest::newRow("senior key") << 40 << int(FunctionPage_SeniorKeys);
        // These record types bring no page of their own. The expected page is -1, which the test
        // turns into the Mouse page that was on show before the click.
        for (int type : {10, 13, 18, 28, 29, 35, 39, 41})
            QTest::newRow(qPrintable(QString("type %1").arg(type))) << type << -1;
    }

    void keyClickShowsThePageOfTheRecord()
    {
        QFETCH(int, type);
        QFETCH(int, page);
        // Key 5 brings the Mouse page first, so there is a known page to stay on. For "type 13"
        // the click on A must leave Mouse in front, while for "text" the record type 6 must
        // replace it with the Text page. Without this step a page that stays could not be told
        // from one shown by chance.
        addRecord(m_profile, 5, KeyOperate_Mouse, "2");
        if (type >= 0) addRecord(m_profile, 4, type, "5");  // a remap to B
        click(5, "B");
        QCOMPARE(shown(), m_page->functionPage(FunctionPage_Mouse));

        // Created after the click on B, so the count of 1 belongs to the click on A alone.
        QSignalSpy into(m_page, &DCustomKeysPage::sigAutoIntoCustomKeysPage);
        click(4, "A");
        QCOMPARE(into.count(), 1);
        QCOMPARE(keyCaption(m_page)->text(), QString("A"));
        QCOMPARE(shown(), m_page->functionPage(page < 0 ? int(FunctionPage_Mouse) : page));
        if (type == KeyOperate_Remap) {
            // The Remap page loaded the record: its target is named.
            QCOMPARE(shown()->findChild<QLineEdit*>("lineEdit_changForKey")->text(), QString("B"));
            // Page kinds and record types are separate numberings: a remap record has type 0,
            // while the page that edits it reports kind 1.
            QCOMPARE(m_page->currentPageKind(), 1);
        }
    }

    void magneticLayerRecordOnlyOnMagneticKeyboards()
    {
        // The record is written only to the magnetic file, and the current layer's file stays
        // empty for key 4. The same click therefore gives Default or Multimedia depending on the
        // magnetic flag alone.
        addRecord(m_magnetic, 4, KeyOperate_Multimedia, "2");
        click(4, "A");  // not magnetic: the magnetic file is not read
        QCOMPARE(shown(), m_page->functionPage(FunctionPage_Default));

        m_data->setMagneticKeyboard(true);
        click(4, "A");
        QCOMPARE(shown(), m_page->functionPage(FunctionPage_Multimedia));
        // The page loads from the current layer's file, where the key has nothing.
        QCOMPARE(shown()->findChild<QLabel*>()->text(), QString("Multimedia"));
    }

    void functionButtonsNeedAKey()
    {
        click(4, "A");
        auto* defaultPage = static_cast<DResetDefaultPage*>(m_page->functionPage(FunctionPage_Default));
        QCOMPARE(defaultPage->keyCode(), 4);
        // The page on show still holds key 4 after the selection is cleared. That difference lets
        // the later keyCode check prove the refused click did not load the page again, since a
        // load would have picked up the cleared selection.
        m_data->clearCurrentKey();

        QSignalSpy tips(m_page, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        child<QToolButton>("toolButton_Macro")->click();
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.at(0).at(0).toString(), QString("Please select one Key first"));
        QCOMPARE(shown(), defaultPage);
        // Clicking a checkable button checks it before the host can react, so a refused click has
        // to hand the check mark back to the button of the page still on show.
        QVERIFY(child<QToolButton>("toolButton_Default")->isChecked());
        QCOMPARE(defaultPage->keyCode(), 4);  // not loaded again

        click(4, "A");
        child<QToolButton>("toolButton_Macro")->click();
        QCOMPARE(shown(), m_page->functionPage(FunctionPage_Macro));
        QCOMPARE(tips.count(), 1);
    }

    void enteringTheTabForgetsTheKey()
    {
        auto* cap = new keyboardButCustom(m_page);
        cap->setKey(4, "A");
        cap->setLightDisplayOn(true);
        // The list holds a plain pointer to the cap, so it is emptied before the cap is deleted at
        // the end of the test.
        m_data->setKeyButtonList({cap});
        m_data->setHaveSideLight(false);
        click(4, "A");

        // The argument selects the layer button: 1 checks FN here. Entering also drops the
        // selected key, returns to the Default page and turns off the light display of the listed
        // caps, which the rejected colour below shows.
        m_page->enterCustomKeysPage(1);
        QCOMPARE(keyCaption(m_page)->text(), QString("NULL"));
        QCOMPARE(m_data->getCurrentKeyCode(), -1);
        QCOMPARE(shown(), m_page->functionPage(FunctionPage_Default));
        QVERIFY(child<QPushButton>("pushButton_FnLayer")->isChecked());
        QVERIFY(!child<QPushButton>("pushButton_DefaultLayer")->isChecked());
        QVERIFY(child<QToolButton>("toolButton_SideLightAbout")->isHidden());
        cap->setLightColor(Qt::red);  // light display is off: the colour is dropped
        QCOMPARE(cap->lightColor().alpha(), 0);

        m_page->initForDevice();
        QVERIFY(child<QToolButton>("toolButton_SeniorKeys")->isHidden());
        // The flag alone is not enough for the button: initForDevice is called again after the
        // change, and only then is the button's state checked.
        m_data->setMagneticKeyboard(true);
        m_page->initForDevice();
        QVERIFY(!child<QToolButton>("toolButton_SeniorKeys")->isHidden());
        m_data->setKeyButtonList({});
        delete cap;
    }

    // A language switch puts the form's texts back; the Key box keeps showing the selected key, or
    // "NULL" while none is selected.
    void languageSwitchKeepsTheKeyCaption()
    {
        click(4, "A");
        m_page->retranslatePage();
        QCOMPARE(keyCaption(m_page)->text(), QString("A"));
        QSignalSpy tips(m_page, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        // The caption alone could be right while the selection was lost. Opening Macro without a
        // tip shows that the host still counts key 4 as selected after the texts were put back.
        child<QToolButton>("toolButton_Macro")->click();
        QCOMPARE(tips.count(), 0);
        QCOMPARE(shown(), m_page->functionPage(FunctionPage_Macro));

        m_page->enterCustomKeysPage(0);
        m_page->retranslatePage();
        QCOMPARE(keyCaption(m_page)->text(), QString("NULL"));
    }

    // ---- the page protocol -------------------------------------------------------------------

    void saveReplacesTheKeysRecord()
    {
        // Both the key text and the stored value go beyond ASCII, so the test also covers the
        // UTF-8 round trip. The five characters of the value take 15 bytes, and the bytes are
        // compared after reading them back.
        const QString keyText = QString::fromUtf8("Ä");
        const QByteArray text = QString::fromUtf8("你好，世界").toUtf8();
        m_data->setCurrentKey(4, keyText);
        ProbePage page;
        // The page takes its key from the data manager at this point, so the current key must be
        // set before the load and the load must come before a save.
        page.loadCurrentKeyInfo();
        QSignalSpy update(&page, &keyFunctionPage::sigShoudUpdateKeyboard);
        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);

        QVERIFY(page.saveKeyRecord(KeyOperate_Text, "1", "1", "first"));
        QVERIFY(page.saveKeyRecord(KeyOperate_Text, "1", "1", text));
        QCOMPARE(update.count(), 2);
        QCOMPARE(update.at(1).at(0).toInt(), 4);
        QCOMPARE(saved.count(), 2);

        const std::vector<keyBindingInfo> all = recordsOf(m_profile);
        // Two saves for one key leave one record, because the old one is deleted before the new
        // one is added. An add alone would leave two, and a lookup by key code could then return
        // the text "first".
        QCOMPARE(int(all.size()), 1);
        keyOperateInfo info{};
        QVERIFY(keyFunctionPage::selectKeyRecord(m_profile, 1, 4, &info));
        QCOMPARE(QByteArray(info.keyText), keyText.toUtf8());
        QCOMPARE(readInt(info.operateType), int(KeyOperate_Text));
        QCOMPARE(QByteArray(info.value3), text);
    }

    void refusedSaveIsReportedAndChangesNothing()
    {
        // The profile tag is never closed, so the file is not well-formed XML and the store cannot
        // parse it. The save has to fail and leave these exact bytes in place instead of writing a
        // new document over them.
        const QByteArray garbled("<?xml version=\"1.0\"?><Profiles><Profile index=\"1\"");
        QFile f(QFile::decodeName(m_profile));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(garbled);
        f.close();

        m_data->setCurrentKey(4, "A");
        ProbePage page;
        page.loadCurrentKeyInfo();
        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy failed(&page, &keyFunctionPage::sigCustomKeyInfoSaveFailed);
        QVERIFY(!page.saveKeyRecord(KeyOperate_Text, "1", "1", "abc"));
        QCOMPARE(saved.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), int(KeyOperate_Text));
        // The second argument tells a refusal by the store, 1, from a save that was never
        // attempted, 0. saveMessages relies on that to choose its text.
        QCOMPARE(failed.at(0).at(1).toInt(), 1);
        QCOMPARE(fileBytes(m_profile), garbled);
    }

    void saveMessages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("tip");
        // The error value is decisive when it is 1: types 6 and 10 then give the same text. With 0
        // the type picks the message, so 6 reports an empty text, 10 a missing key, and 3 falls
        // through to "Unknow".
        QTest::newRow("empty text") << 6 << 0 << "Setting failed because the text is empty";
        QTest::newRow("no key") << 10 << 0 << "Please select one Key first";
        QTest::newRow("store refused a text") << 6 << 1 << "The key was not saved";
        QTest::newRow("store refused a reset") << 10 << 1 << "The key was not saved";
        QTest::newRow("other") << 3 << 0 << "Unknow";
    }

    void saveMessages()
    {
        QFETCH(int, type);
        QFETCH(int, error);
        QFETCH(QString, tip);
        QSignalSpy tips(m_page, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        m_page->onCustomKeyInfoSaveFailed(type, error);
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.at(0).at(0).toString(), tip);
    }

    void everyPageReportsItsSaves()
    {
        QSignalSpy tips(m_page, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 30, 40};
        for (int code : codes) {
            // Asking for a page by code also builds it if it does not exist yet, so the loop
            // checks the connections of pages created late as well. The spy is cleared before each
            // signal, which makes each count stand for one signal.
            keyFunctionPage* page = m_page->functionPage(code);
            QVERIFY(page);
            tips.clear();
            emit page->sigCustomKeyInfoSaveFailed(KeyOperate_Mouse, 1);
            QCOMPARE(tips.count(), 1);
            tips.clear();
            emit page->sigCustomKeyInfoSaveSuccessful();
            // The capture pages save without a toast.
            const bool capture = code == FunctionPage_RemapKey || code == FunctionPage_KeyCombination;
            QCOMPARE(tips.count(), capture ? 0 : 1);
            if (!capture) QCOMPARE(tips.at(0).at(0).toString(), QString("Operate successful"));
        }
    }

    // ---- key caps after a save ----------------------------------------------------------------

    void functionMarkColour_data()
    {
        QTest::addColumn<bool>("magneticKeyboard");
        QTest::addColumn<bool>("defaultLayer");
        QTest::addColumn<bool>("magneticRecord");
        QTest::addColumn<bool>("green");
        // Green needs all three conditions: a magnetic keyboard, the default layer and a record in
        // the magnetic file. Each of the other rows takes away one of them and expects the orange
        // mark.
        QTest::newRow("magnetic record, default layer") << true << true << true << true;
        QTest::newRow("magnetic record, FN layer") << true << false << true << false;
        QTest::newRow("no magnetic record") << true << true << false << false;
        QTest::newRow("not a magnetic keyboard") << false << true << true << false;
    }

    void functionMarkColour()
    {
        QFETCH(bool, magneticKeyboard);
        QFETCH(bool, defaultLayer);
        QFETCH(bool, magneticRecord);
        QFETCH(bool, green);
        keyboardButCustom cap;
        cap.setKey(4, "A");
        cap.setCapSize(34, 38);
        m_data->setKeyButtonMap({{4, &cap}});
        m_data->setMagneticKeyboard(magneticKeyboard);
        m_data->setDefaultLayer(defaultLayer);
        if (magneticRecord) addRecord(m_magnetic, 4, KeyOperate_Remap, "5");

        // This call marks the cap without asking whether a record exists: in the row without a
        // magnetic record neither file has one for key 4, and the cap is marked all the same. The
        // records only decide the colour.
        m_page->onShoudUpdateKeyboard(4);
        QVERIFY(cap.haveFunction());
        QCOMPARE(capShows(&cap, QColor(30, 200, 35)), green);
        QCOMPARE(capShows(&cap, QColor(255, 143, 31)), !green);

        // After a restore the mark stays only while some layer still has a record.
        m_page->onKeyboardAlreadyLoad(4);
        // Here the files are consulted. Key 4 never has a record in the current layer's file, so
        // the mark survives only where the magnetic record counts, which is the same row that
        // expects green. On the FN layer the magnetic record exists but does not keep the mark.
        QCOMPARE(cap.haveFunction(), green);
        m_page->onShoudUpdateKeyboard(99);  // no cap: ignored
        m_data->setKeyButtonMap({});
    }

    // ---- keyboard hook -----------------------------------------------------------------------

    void hookModes()
    {
        click(4, "A");
        m_page->setInteractiveLightHook(true);
        // The modes seen in this test are 5 for the interactive light, 2 for the Remap page, 3 for
        // the Key-combination page and 1 for macro recording. Which capture mode starts depends on
        // the page on show, so the matching button is clicked first.
        QCOMPARE(m_page->hookMode(), 5);
        QVERIFY(m_backend.keyboard);

        child<QToolButton>("toolButton_RemapKey")->click();
        m_page->onMesgStartOrStopHook(true);
        QCOMPARE(m_page->hookMode(), 2);
        m_page->onMesgStartOrStopHook(false);
        // The capture is over: the interactive light takes the keys again.
        QCOMPARE(m_page->hookMode(), 5);
        QVERIFY(m_backend.keyboard);

        child<QToolButton>("toolButton_CombinationKey")->click();
        m_page->onMesgStartOrStopHook(true);
        QCOMPARE(m_page->hookMode(), 3);
        // Switching the light off removes the hook even though the combination capture was just
        // started. The start and stop that follow then find no interactive light to return to.
        m_page->setInteractiveLightHook(false);
        QVERIFY(!m_backend.keyboard);
        m_page->onMesgStartOrStopHook(true);
        m_page->onMesgStartOrStopHook(false);
        QVERIFY(!m_backend.keyboard);  // light off: stays stopped

        child<QToolButton>("toolButton_Mouse")->click();
        m_page->onMesgStartOrStopHook(true);  // not a capture page
        QVERIFY(!m_backend.keyboard);

        // Macro recording through the data manager, answered synchronously.
        QVERIFY(m_data->requestMacroRecordHook(true));
        QCOMPARE(m_page->hookMode(), 1);
        QVERIFY(m_backend.mouse);
        QVERIFY(m_data->requestMacroRecordHook(false));
        QVERIFY(!m_backend.keyboard && !m_backend.mouse);
        // A refusal by the backend has to come back as false from the request itself, since the
        // caller gets its answer synchronously. The closing request with false ends the recording
        // so that no mode is left for the next test.
        m_backend.keyboardError = 5;
        QVERIFY(!m_data->requestMacroRecordHook(true));
        m_backend.keyboardError = 0;
        m_data->requestMacroRecordHook(false);
    }

    void hookKeysReachTheirReceiver_data()
    {
        QTest::addColumn<int>("function");  // page on show
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("hookFlag");
        QTest::addColumn<int>("remap");        // key code the Remap page gets, -1 none
        QTest::addColumn<int>("combination");  // key code the Key-combination page gets
        const int R = FunctionPage_RemapKey, C = FunctionPage_KeyCombination, M = FunctionPage_Mouse;
        // In a Windows low-level keyboard hook, bit 0 of the flags marks an extended key and 0x80
        // a release. Enter, 0x0D, therefore becomes 40 without the bit and 88, the keypad's Enter,
        // with it. Arrows work the other way round: 0x26 without the bit comes from the keypad and
        // gives 96, and with it gives 82.
        QTest::newRow("A to remap") << R << 0x41 << 1 << 0 << 4 << -1;
        QTest::newRow("release ignored") << R << 0x41 << 0 << 0x80 << -1 << -1;
        QTest::newRow("up flag ignored") << R << 0x41 << 1 << 0x80 << -1 << -1;
        QTest::newRow("main Enter") << R << 0x0D << 1 << 0 << 40 << -1;
        QTest::newRow("keypad Enter") << R << 0x0D << 1 << 1 << 88 << -1;
        QTest::newRow("keypad up arrow is keypad 8") << R << 0x26 << 1 << 0 << 96 << -1;
        QTest::newRow("extended up arrow") << R << 0x26 << 1 << 1 << 82 << -1;
        QTest::newRow("unknown key") << R << 0xFF << 1 << 0 << -1 << -1;
        QTest::newRow("A to combination") << C << 0x41 << 1 << 0 << -1 << 4;
        QTest::newRow("other page") << M << 0x41 << 1 << 0 << -1 << -1;
    }

    void hookKeysReachTheirReceiver()
    {
        QFETCH(int, function);
        QFETCH(int, vk);
        QFETCH(int, flag);
        QFETCH(int, hookFlag);
        QFETCH(int, remap);
        QFETCH(int, combination);
        auto* remapPage = static_cast<DChangeKeyPage*>(m_page->functionPage(FunctionPage_RemapKey));
        auto* comboPage =
            static_cast<DKeyCombinationPage*>(m_page->functionPage(FunctionPage_KeyCombination));
        click(4, "A");
        m_page->onCurIndexChanged_Key(function);
        // The pages outlive the data row, so both are set back to -1. Otherwise a key code taken
        // in an earlier row could pass for the result of this one.
        remapPage->setCapturedKeyCode(-1);
        comboPage->setCapturedKeyCode(-1);
        m_page->onMesgStartOrStopHook(true);

        // The second argument is 0x1E in all rows, so the different key codes can only come from
        // the virtual key and the flags.
        m_page->onKeyboardRecviveStream(vk, 0x1E, flag, hookFlag);
        QCOMPARE(remapPage->lastTakenKeyCode(), remap);
        QCOMPARE(comboPage->lastTakenKeyCode(), combination);
        m_page->onMesgStartOrStopHook(false);
    }

    // While a capture page's popup is open, a line says when the hook sees only the program's windows.
    void captureLimitLine_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("programWindowsOnly");
        QTest::newRow("remap, program windows") << int(FunctionPage_RemapKey) << true;
        QTest::newRow("remap, desktop") << int(FunctionPage_RemapKey) << false;
        QTest::newRow("combination, program windows") << int(FunctionPage_KeyCombination) << true;
    }
    void captureLimitLine()
    {
        QFETCH(int, function);
        QFETCH(bool, programWindowsOnly);
        // The layer is set before the click, because opening the popup starts the hook and decides
        // at that moment whether the line appears.
        m_backend.answeredLayer = programWindowsOnly ? HookLayer::ProgramWindows : HookLayer::Desktop;
        auto* page = static_cast<keyCapturePage*>(m_page->functionPage(function));
        click(4, "A");
        m_page->onCurIndexChanged_Key(function);
        if (page->virtualKeyboardPopup()->isPopupOpen()) page->onArrowWidgetHide();  // left by a test before
        QVERIFY(page->limitLine() && page->limitLine()->isHidden());

        QTest::mouseClick(page->keyLineEdit(), Qt::LeftButton);
        QVERIFY(page->virtualKeyboardPopup()->isPopupOpen());
        QVERIFY(m_backend.keyboard);
        // isHidden reads the widget's own flag and does not depend on whether its ancestors are on
        // screen, so the check concerns the page's decision about the line alone.
        QCOMPARE(!page->limitLine()->isHidden(), programWindowsOnly);
        if (programWindowsOnly)
            QCOMPARE(page->limitLine()->text(), QString("Capture is limited to this program's windows"));

        page->onArrowWidgetHide();
        QVERIFY(!m_backend.keyboard);
        QVERIFY(page->limitLine()->isHidden());
        m_backend.answeredLayer = HookLayer::Desktop;
    }

    void interactiveLightSendsKnownKeysOnly()
    {
        keyboardButCustom cap;
        cap.setKey(4, "A");
        // Row and column differ, so a swap of the two in the signal would be noticed. A press of A
        // goes from 0x41 to key code 4, then to this cap, and is sent as 3, 2. B has a key code
        // but no cap in the map, and 0xFF has no key code, so of the four events one point
        // remains.
        cap.setRowColumn(3, 2);
        m_data->setKeyButtonMap({{4, &cap}});
        QSignalSpy points(m_page, &DCustomKeysPage::sigInteractLightsPointXY);

        m_page->setInteractiveLightHook(true);
        m_page->onKeyboardRecviveStream(0x41, 0x1E, 1, 0);  // A: known to both maps
        m_page->onKeyboardRecviveStream(0x42, 0x30, 1, 0);  // B: no cap
        m_page->onKeyboardRecviveStream(0xFF, 0x00, 1, 0);  // no key code
        m_page->onKeyboardRecviveStream(0x41, 0x1E, 0, 0x80);
        QCOMPARE(points.count(), 1);
        QCOMPARE(points.at(0).at(0).toInt(), 3);
        QCOMPARE(points.at(0).at(1).toInt(), 2);

        m_data->requestMacroRecordHook(true);  // mode 1: keys go to the macro editor
        m_page->onKeyboardRecviveStream(0x41, 0x1E, 1, 0);
        QCOMPARE(points.count(), 1);
        m_data->requestMacroRecordHook(false);
        m_data->setKeyButtonMap({});
    }

    // ---- download and hints ------------------------------------------------------------------

    void downloadIsRequestedOncePerDownload()
    {
        QSignalSpy requests(m_page, &DCustomKeysPage::sigTheKeyboardIntoDownloading);
        auto* download = child<QPushButton>("pushButton_Download");
        auto* loading = child<QLabel>("label_Loading");
        download->click();
        download->click();
        QCOMPARE(requests.count(), 1);
        QVERIFY(loading->isVisible());
        QVERIFY(m_page->isDownloading());

        // Bringing the tab to front again (a nested tab click) keeps Download locked.
        m_page->enterCustomKeysPage(0);
        // Entering the tab resets the key and the page on show but must not unlock the button.
        // Only stopDownloadAnimation does that here, after which the next click makes the second
        // request.
        download->click();
        QCOMPARE(requests.count(), 1);

        m_page->stopDownloadAnimation();
        QVERIFY(!loading->isVisible());
        download->click();
        QCOMPARE(requests.count(), 2);
        m_page->stopDownloadAnimation();

        // The language change sets the label's text, which drops the animation; it comes back.
        m_page->retranslatePage();
        QVERIFY(loading->movie());
    }

    void hoverHintStandsAboveTheButton()
    {
        m_page->move(0, 120);  // room above the buttons
        m_page->onInstallEventFilterOpen();
        auto* button = child<QToolButton>("toolButton_Text");
        // The event is sent directly and handled before sendEvent returns, so the test depends
        // neither on the real mouse position nor on a hover delay.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        ArrowWidget* hint = m_page->hintPopup();
        QVERIFY(hint && hint->isVisible());
        QCOMPARE(hint->findChild<DToolTipExplain*>()->findChild<QLabel*>()->text(), QString("Text"));
        const QPoint corner = button->mapToGlobal(QPoint(0, 0));
        // The popup is placed relative to the middle of the button. With a corner at (100, 200)
        // and a width of 60 it would stand at x = 100 + 30 - 38 = 92 and y = 200 - 74 = 126.
        QCOMPARE(hint->pos(), QPoint(corner.x() + button->width() / 2 - 38, corner.y() - 74));

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        // The old popup is still read after the leave event, so it has to be hidden there and must
        // not be destroyed while the event is handled.
        QVERIFY(!hint->isVisible());
        QApplication::sendEvent(button, &enter);
        QVERIFY(m_page->hintPopup() != hint);  // a fresh popup for the next hover
        QApplication::sendEvent(button, &leave);
    }

    // ---- function pages built on first use ---------------------------------------------------

    // A page built when first reached is the page that would have been built at start, whichever
    // way it is reached.
    void pageBuiltOnFirstUseBehavesAsBuiltAtStart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("tab") << "tab";
        QTest::newRow("key click") << "key click";
        QTest::newRow("profile reload") << "profile reload";
        QTest::newRow("keyboard swap") << "keyboard swap";
    }
    void pageBuiltOnFirstUseBehavesAsBuiltAtStart()
    {
        QFETCH(QString, path);
        // The layout maps the capture pages' keyboards hand over are there before any is built.
        m_data->setKeyCharMap({});
        // Both maps are emptied before the host is built, so the entries checked afterwards can
        // only come from its construction. A host that left them to the capture pages would fail,
        // since no such page has been reached yet.
        m_data->setQtKeyMap({});
        m_data->setMagneticKeyboard(true);
        DCustomKeysPage host;
        QCOMPARE(m_data->getQtKeyMap().value(65), 4);  // the virtual key of A
        QCOMPARE(m_data->getKeyCharMap().value(5), QString("B"));
        host.applyThemeStyle();
        host.setProfileXmlPath(m_profile.constData());
        host.setCurrentProfileIndex(1);
        host.resize(1097, 250);
        host.show();

        addRecord(m_profile, 4, KeyOperate_Remap, "5");  // A remapped to B
        if (path == "tab") {
            click(4, "A");
            host.findChild<QToolButton*>("toolButton_RemapKey")->click();
        } else if (path == "key click") {
            click(4, "A");
        } else if (path == "profile reload") {
            // The reload needs both the data manager and the host to learn the new path. Entering
            // the tab then forgets the key, so A is clicked again to reach the Remap page.
            const QByteArray other = newProfileFile(m_dir, "appProfile_FN.xml");
            addRecord(other, 4, KeyOperate_Remap, "5");
            m_data->setProfileXmlPath(other);
            host.setProfileXmlPath(other.constData());
            host.enterCustomKeysPage(0);
            click(4, "A");
        } else {
            // The selectors are turned off before the Remap page has been reached, so the host
            // must remember the choice and apply it when it builds the page.
            host.setPressDepthSelectorsVisible(0);
            host.initForDevice();
            click(4, "A");
        }
        auto* page = qobject_cast<keyCapturePage*>(host.currentFunctionPage());
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), "DChangeKeyPage");
        QCOMPARE(page->findChild<QLineEdit*>("lineEdit_changForKey")->text(), QString("B"));
        // The press-depth selector stays off on a magnetic keyboard once the host turned it off.
        QCOMPARE(!page->findChild<QFrame*>("frame_Top2")->isHidden(), path != "keyboard swap");

        // Themed as the pages built at start: applying the theme again changes no sheet.
        QStringList sheets;
        for (QWidget* w : page->findChildren<QWidget*>()) sheets << w->styleSheet();
        // Guards the comparison below: if no widget had a style sheet, two empty lists of sheets
        // would match and prove nothing about the theme.
        QVERIFY(!sheets.join(QString()).isEmpty());
        page->applyThemeStyle();
        QStringList again;
        for (QWidget* w : page->findChildren<QWidget*>()) again << w->styleSheet();
        QCOMPARE(again, sheets);

        // Connected to the host: a refused save is reported, the capture switches the hook.
        QSignalSpy tips(&host, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        emit page->sigCustomKeyInfoSaveFailed(KeyOperate_Remap, 1);
        QCOMPARE(tips.count(), 1);
        // A new host has no hook running and reports 999. The change to 2 shows that the page's
        // signal is connected and that the host knows which capture page is in front.
        QCOMPARE(host.hookMode(), 999);
        emit page->sigMesgStartOrStopHook(true);
        QCOMPARE(host.hookMode(), 2);  // capture for the remap page
        emit page->sigMesgStartOrStopHook(false);
        m_data->setMagneticKeyboard(false);
    }

    // ---- on the device page ------------------------------------------------------------------

    void devicePageSetsTheTabUp_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("seniorKeys");
        QTest::newRow("magnetic") << "QM84" << true;
        QTest::newRow("not magnetic") << "QK108" << false;
    }

    void devicePageSetsTheTabUp()
    {
        QFETCH(QString, model);
        QFETCH(bool, seniorKeys);
        quorinsim::reset(false);
        quorinsim::plug(model.toStdString(), 0);
        DDevicePage device;
        device.resize(1400, 900);
        device.show();
        // The keyboard view appears only after the simulated device has been selected, which takes
        // turns of the event loop. Waiting for the view and for the selection to end, up to ten
        // seconds, keeps the checks below from reading a tab that is only partly set up.
        QVERIFY(QTest::qWaitFor([&] { return device.keyboardView() && !device.isSelectionBusy(); }, 10000));
        auto* page = device.findChild<DCustomKeysPage*>();
        QVERIFY(page);
        QCOMPARE(!page->findChild<QToolButton*>("toolButton_SeniorKeys")->isHidden(), seniorKeys);
        QCOMPARE(page->currentPageKind(), 10);  // the Default page, loaded for the new keyboard

        // Bringing the tab to front again forgets the key.
        m_data->setCurrentKey(4, "A");
        QCOMPARE(keyCaption(page)->text(), QString("A"));
        // Leaving for another tab and coming back goes through the device page's own buttons, so
        // this also covers its call that enters the tab, which the earlier tests make by hand.
        device.findChild<QToolButton*>("toolButton_LightConfig")->click();
        device.findChild<QToolButton*>("toolButton_CustomKey")->click();
        QCOMPARE(keyCaption(page)->text(), QString("NULL"));
        QCOMPARE(m_data->getCurrentKeyCode(), -1);
    }
};

// The test class is declared in this .cpp, so its generated meta-object code has to be included
// after the class for the slots to be found.
QTEST_MAIN(TestCustomKeysPage)
#include "test_custom_keys_page.moc"
