// The radio-list function pages, the Disable and Default pages and the senior-key binding page against
// profile files of the store: what a click stores, which button a stored record checks, what OK and
// Cancel write, and what a restore removes.
#include <QSignalSpy>
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "profileFixture.h"
#include "tests/store/createdInFolder.h"
#include "tests/store/failingWrites.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyConfigFunctionPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyboardLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/customKeys/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSideLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

// Leaves both value2 and value3 to the caller, since some functions are told apart by value2
// alone. It adds without deleting, so calling it twice for one key is not the same as a save by a
// page.
void addRecord(const QByteArray& path, int keyCode, int type, const char* value2, const char* value3)
{
    CQuorinXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", decText(keyCode).constData(), "K",
                                              decText(type).constData(), "1", value2, value3);
}

// The key's record as "type/v1/v2/v3", or "" without one.
QString recordOf(const QByteArray& path, int keyCode)
{
    // The four fields are filled in by one arg call, so a percent sign in a stored value is not
    // taken for a place marker. A mouse record with value3 5 reads "4/1/1/5". An empty result also
    // covers a file that cannot be read.
    keyOperateInfo info{};
    if (!keyFunctionPage::selectKeyRecord(path, 1, keyCode, &info)) return QString();
    return QString("%1/%2/%3/%4").arg(info.operateType, info.value1, info.value2, info.value3);
}

int recordCount(const QByteArray& path)
{
    std::vector<keyBindingInfo> all;
    CQuorinXML_ProFileKeyInfoSelectAll(path.constData(), "1", &all);
    return int(all.size());
}

// Looks up the macro copy by index and name together, so both must be formed as bindMacro forms
// them: macro 4 is index "4" with the name "Macro4".
int boundMacroEvents(const QByteArray& path, int macro)
{
    std::vector<macroEventInfo> events;
    const QByteArray index = decText(macro);
    CQuorinXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), "1", index.constData(),
                                                QByteArray("Macro" + index).constData(), &events);
    return int(events.size());
}

void bindMacro(const QByteArray& path, int macro)
{
    // The event starts zeroed, so the fields not set below are empty strings. Exactly one event is
    // bound, which makes a later count of 1 mean the copy is still in the file and 0 that it was
    // removed.
    macroEventInfo event{};
    std::strcpy(event.mark, "1");
    std::strcpy(event.delay, "10");
    std::strcpy(event.type, "key");
    std::strcpy(event.keyCode, "4");
    std::strcpy(event.codeName, "A");
    const QByteArray index = decText(macro);
    CQuorinXML_AddProFileBindMacroItem(path.constData(), "1", {event}, index.constData(),
                                       QByteArray("Macro" + index).constData());
}

QString checkedButton(QWidget* page)
{
    // Names the first checked button, or gives an empty string when none is checked. Hidden
    // buttons are included, because a stored record may belong to a row the page does not offer.
    for (QRadioButton* b : page->findChildren<QRadioButton*>())
        if (b->isChecked()) return b->objectName();
    return QString();
}

QStringList visibleButtons(QWidget* page)
{
    QStringList names;
    // The pages are never shown in these tests, so isVisible would be false for each button.
    // isHidden reports only the buttons the page has hidden itself.
    for (QRadioButton* b : page->findChildren<QRadioButton*>())
        if (!b->isHidden()) names << b->objectName();
    return names;
}

// A senior-key store whose file lists the given (index, name) records in that order, duplicates
// included: written through the store with indexes 1..n, then renumbered in the text under a new name.
QByteArray seniorStore(const QTemporaryDir& dir, const QString& name,
                       const QVector<QPair<int, QString>>& keys)
{
    const QByteArray draft = QFile::encodeName(dir.filePath(name + ".draft.xml"));
    QFile::remove(QFile::decodeName(draft));
    // The file and its parent node have to exist before records can be added, so the three store
    // calls keep this order.
    CQuorinXML_SeniorKey_CreateXMLFile(draft.constData());
    CQuorinXML_SeniorKey_CreateProFileXmlParentNode(draft.constData());
    for (int i = 0; i < keys.size(); ++i) {
        seniorKeyInfoStu record{};
        record.index = i + 1;
        record.type = 1;
        // The record is zeroed and at most the size of the field less one byte is copied, so the
        // name stays terminated even if it is cut.
        std::strncpy(record.name, keys[i].second.toUtf8().constData(), sizeof record.name - 1);
        CQuorinXML_SeniorKey_AddInfoItem(draft.constData(), 1, record);
    }
    QFile in(QFile::decodeName(draft));
    if (!in.open(QIODevice::ReadOnly)) return QByteArray();
    QByteArray text = in.readAll();
    // The "@" keeps renumbered records out of later passes. With the indexes 3, 1, 2, 3 the first
    // record becomes "@3"; without the mark, the pass that looks for 3 would find it again and
    // turn it into 2. The marks are removed once all records are done.
    for (int i = 0; i < keys.size(); ++i)
        text.replace(QByteArray("index=\"" + decText(i + 1) + "\""),
                     QByteArray("index=\"@" + decText(keys[i].first) + "\""));
    text.replace("index=\"@", "index=\"");
    const QString path = dir.filePath(name + ".xml");
    // The file object is closed by its destructor on return, so the caller reads a complete file.
    // An empty path is returned when opening or writing fails.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) return QByteArray();
    return QFile::encodeName(path);
}

QStringList comboEntries(QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemData(i).toString() + " " + box->itemText(i);
    return entries;
}

}  // namespace

// The pages are tested without a host: a test selects a key in the data manager, calls
// loadCurrentKeyInfo and then clicks. They are built once and reused, so a page still shows the
// choice of an earlier test until it is loaded again. init replaces the profile files before each
// test and data row.
class TestFunctionPages : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_profile;
    DDataManager* m_data = nullptr;
    // Keyed by the class name from the meta-object, so the data rows can name a page as text. The
    // map owns the pages, which have no parent, and at throws for a name that is not in it.
    std::map<QString, radioFunctionPage*> m_radio;
    DKeyDisablePage* m_disable = nullptr;
    DResetDefaultPage* m_default = nullptr;

    void selectKey(int keyCode, const QString& text) { m_data->setCurrentKey(keyCode, text); }

private slots:
    void initTestCase()
    {
        m_data = DDataManager::instance();
        m_data->loadThemeConfig(0);
        for (radioFunctionPage* page : std::initializer_list<radioFunctionPage*>{
                 new DMultimediaPage, new DMouseKeyPage, new DHotKeyPage, new DKeyboardLightCustomEventPage,
                 new DSideLightCustomEventPage, new DKeyConfigFunctionPage})
            m_radio[page->metaObject()->className()] = page;
        m_disable = new DKeyDisablePage;
        m_default = new DResetDefaultPage;
    }

    void cleanupTestCase()
    {
        for (auto& entry : m_radio) delete entry.second;
        delete m_disable;
        delete m_default;
    }

    void init()
    {
        m_profile = newProfileFile(m_dir, "appProfile_Default.xml");
        m_data->setProfileXmlPath(m_profile);
        m_data->setMagneticProfileXmlPath(newProfileFile(m_dir, "appProfile_Magnetic.xml"));
        m_data->setCurrentProfileIndex(1);
        // Puts back the type that keyConfigButtonsFollowTheDeviceType changes. The click rows for
        // the key configuration need it, since they require their buttons not to be hidden.
        m_data->setHidDeviceType(2);
    }

    // ---- radio-list pages -----------------------------------------------------------------------

    void clickStoresTheRow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("record");
        // Each row is a page class, the button to click and the expected record as type, value1,
        // value2 and value3. The key configuration packs two numbers into value3, so the USB
        // button stores "2,0" and Pattern3 stores "0,2".
        const char* rows[][3] = {
            {"DMultimediaPage", "radioButton_wwwSearch", "3/1/1/15"},
            {"DMouseKeyPage", "radioButton_mouseScrollDown", "4/1/1/4"},
            {"DMouseKeyPage", "radioButton_Forward", "4/1/1/5"},
            {"DMouseKeyPage", "radioButton_Backward", "4/1/1/6"},
            {"DHotKeyPage", "radioButton_CreateNew", "9/1/1/9"},
            {"DHotKeyPage", "radioButton_Save", "9/1/1/11"},
            {"DHotKeyPage", "radioButton_CloseWindow", "9/1/1/0"},
            {"DKeyboardLightCustomEventPage", "radioButton_StopBackLight", "26/1/1/0"},
            {"DKeyboardLightCustomEventPage", "radioButton_CloseBackLight", "26/1/0/1"},
            {"DKeyboardLightCustomEventPage", "radioButton_CloseAll", "26/1/0/0"},
            {"DKeyboardLightCustomEventPage", "radioButton_LightRecording", "27/1/1/0"},
            {"DKeyboardLightCustomEventPage", "radioButton_StaticMode", "20/1/1/3"},
            {"DSideLightCustomEventPage", "radioButton_CloseSideLight", "34/1/0/2"},
            {"DSideLightCustomEventPage", "radioButton_StopSideLight", "34/1/1/0"},
            {"DSideLightCustomEventPage", "radioButton_AllLightList", "30/1/1/2"},
            {"DKeyConfigFunctionPage", "radioButton_USB", "19/1/11/2,0"},
            {"DKeyConfigFunctionPage", "radioButton_24G", "19/1/11/1,0"},
            {"DKeyConfigFunctionPage", "radioButton_Pattern3", "19/1/11/0,2"},
            {"DKeyConfigFunctionPage", "radioButton_SwitchLoopWin", "19/1/2/0"},
            {"DKeyConfigFunctionPage", "radioButton_LockKeyboard", "19/1/0/0"},
            {"DKeyConfigFunctionPage", "radioButton_PowerQuery", "19/1/10/0"},
        };
        // Adding 12 skips the prefix "radioButton_", so the row for radioButton_Save is named
        // "Save".
        for (auto& r : rows) QTest::newRow(r[1] + 12) << r[0] << r[1] << r[2];
    }

    void clickStoresTheRow()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, record);
        // Key 4 starts with a record of another type, so a click has to replace it and not just
        // add its own. Key 5 shows that the delete is limited to the selected key, and the final
        // count of 2 rules out a duplicate left by the second click.
        addRecord(m_profile, 4, KeyOperate_Macro, "1", "3");
        addRecord(m_profile, 5, KeyOperate_Text, "1", "other key");
        radioFunctionPage* p = m_radio.at(page);
        selectKey(4, "A");
        p->loadCurrentKeyInfo();
        QSignalSpy update(p, &keyFunctionPage::sigShoudUpdateKeyboard);
        QSignalSpy success(p, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);

        QRadioButton* b = p->button(qPrintable(button));
        QVERIFY(b && !b->isHidden());
        for (int click = 1; click <= 2; ++click) {  // a second click stores again
            // Clicking a radio button that is already checked still emits clicked, though not
            // toggled. The second round therefore holds only as long as the page stores on the
            // click itself.
            b->click();
            QCOMPARE(recordOf(m_profile, 4), record);
            QCOMPARE(update.count(), click);
            QCOMPARE(update.last().at(0).toInt(), 4);
            QCOMPARE(success.count(), click);
        }
        QCOMPARE(recordOf(m_profile, 5), QString("6/1/1/other key"));
        QCOMPARE(recordCount(m_profile), 2);
    }

    void loadChecksTheStoredRow_data()
    {
        // The rows with odd values fix how a record is read. A value3 of "2" without a comma
        // checks USB, the row stored as "2,0", so a missing second number counts as 0. Some rows
        // match on value2 alone: stopping the back light accepts 5 as value3. An empty last column
        // means no button may be checked.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value2");
        QTest::addColumn<QString>("value3");
        QTest::addColumn<QString>("checked");
        struct Row {
            const char *name, *page;
            int type;
            const char *v2, *v3, *checked;
        } rows[] = {
            {"media 12", "DMultimediaPage", 3, "1", "12", "radioButton_Email"},
            {"media 7", "DMultimediaPage", 3, "1", "7", ""},
            {"media 16", "DMultimediaPage", 3, "1", "16", ""},
            {"media -1", "DMultimediaPage", 3, "1", "-1", ""},
            {"media not a number", "DMultimediaPage", 3, "1", "x", "radioButton_volAdd"},
            {"media on the mouse page", "DMouseKeyPage", 3, "1", "2", ""},
            {"mouse 3", "DMouseKeyPage", 4, "1", "3", "radioButton_mouseScrollUp"},
            {"mouse 7 hidden", "DMouseKeyPage", 4, "1", "7", "radioButton_SniperKey"},
            {"shortcut 7", "DHotKeyPage", 9, "1", "7", "radioButton_Paste"},
            {"shortcut 1", "DHotKeyPage", 9, "1", "1", ""},
            {"shortcut 12", "DHotKeyPage", 9, "1", "12", ""},
            {"combination on shortcuts", "DHotKeyPage", 2, "1", "1,4", ""},
            {"stop, any value3", "DKeyboardLightCustomEventPage", 26, "1", "5", "radioButton_StopBackLight"},
            {"light off value2 2", "DKeyboardLightCustomEventPage", 26, "2", "0", ""},
            {"close back light", "DKeyboardLightCustomEventPage", 26, "0", "1", "radioButton_CloseBackLight"},
            {"recording, any value", "DKeyboardLightCustomEventPage", 27, "7", "9",
             "radioButton_LightRecording"},
            {"effect 4", "DKeyboardLightCustomEventPage", 20, "1", "4", ""},
            {"custom 2 of 2", "DKeyboardLightCustomEventPage", 25, "1", "2", ""},
            {"side light on keyboard light", "DKeyboardLightCustomEventPage", 30, "1", "2", ""},
            {"side off, any value3", "DSideLightCustomEventPage", 34, "0", "9", "radioButton_CloseSideLight"},
            {"side stop", "DSideLightCustomEventPage", 34, "1", "3", "radioButton_StopSideLight"},
            {"side overall hidden", "DSideLightCustomEventPage", 30, "1", "0",
             "radioButton_OverallLightList"},
            {"keyboard light on side light", "DSideLightCustomEventPage", 20, "1", "2", ""},
            {"bluetooth 2", "DKeyConfigFunctionPage", 19, "11", "0,1", "radioButton_Pattern2"},
            {"connection 3,0", "DKeyConfigFunctionPage", 19, "11", "3,0", ""},
            {"connection without comma", "DKeyConfigFunctionPage", 19, "11", "2", "radioButton_USB"},
            {"connection empty", "DKeyConfigFunctionPage", 19, "11", "", "radioButton_Pattern1"},
            {"lock keyboard 7", "DKeyConfigFunctionPage", 19, "0", "7", "radioButton_LockKeyboard"},
            {"unlock win hidden", "DKeyConfigFunctionPage", 19, "2", "2", "radioButton_UnlockWin"},
            {"layer hidden", "DKeyConfigFunctionPage", 19, "8", "1", "radioButton_FNLayer"},
            {"unknown sub-function", "DKeyConfigFunctionPage", 19, "5", "0", ""},
            {"mouse on key config", "DKeyConfigFunctionPage", 4, "1", "0", ""},
            {"no record", "DKeyConfigFunctionPage", -1, "", "", ""},
        };
        for (const Row& r : rows) QTest::newRow(r.name) << r.page << r.type << r.v2 << r.v3 << r.checked;
    }

    void loadChecksTheStoredRow()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QString, value2);
        QFETCH(QString, value3);
        QFETCH(QString, checked);
        radioFunctionPage* p = m_radio.at(page);
        // The key shown before had a choice.
        selectKey(5, "B");
        p->loadCurrentKeyInfo();
        // Clicking the last button leaves a choice on the page, and stores it for key 5. The load
        // for key 4 must then remove it where no row matches; on a page without a choice, the rows
        // expecting no checked button would pass even if the load did nothing.
        p->findChildren<QRadioButton*>().constLast()->click();
        QVERIFY(!checkedButton(p).isEmpty());

        if (type >= 0)
            addRecord(m_profile, 4, type, value2.toUtf8().constData(), value3.toUtf8().constData());
        // Taken before the load and compared after it. Checking a button in code must not be
        // mistaken for a click, or showing a key would rewrite its record.
        const QString before = recordOf(m_profile, 4);
        selectKey(4, "A");
        p->loadCurrentKeyInfo();
        QCOMPARE(checkedButton(p), checked);
        QCOMPARE(recordOf(m_profile, 4), before);  // loading writes nothing
    }

    void keyConfigButtonsFollowTheDeviceType()
    {
        radioFunctionPage* p = m_radio.at("DKeyConfigFunctionPage");
        selectKey(4, "A");
        // The buttons shown depend on the device type at the time of the load, so each change of
        // type is followed by a new load. Type 4 leaves two rows and type 2 gives eight.
        m_data->setHidDeviceType(4);
        p->loadCurrentKeyInfo();
        QCOMPARE(visibleButtons(p), QStringList({"radioButton_SwitchLoopWin", "radioButton_LockKeyboard"}));
        m_data->setHidDeviceType(2);
        p->loadCurrentKeyInfo();
        QCOMPARE(visibleButtons(p).size(), 8);
        // The row stays hidden here although a stored layer record still checks it, as the "layer
        // hidden" row above shows.
        QVERIFY(!visibleButtons(p).contains("radioButton_FNLayer"));
    }

    // ---- Disable and Default ---------------------------------------------------------------------

    void disableStoresOnOkOnly()
    {
        addRecord(m_profile, 4, KeyOperate_Multimedia, "1", "2");
        selectKey(4, "A");
        m_disable->loadCurrentKeyInfo();
        QCOMPARE(m_disable->findChild<QLabel*>("label_KeyChar")->text(), QString("A"));
        QSignalSpy update(m_disable, &keyFunctionPage::sigShoudUpdateKeyboard);
        QSignalSpy success(m_disable, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy cancel(m_disable, &keyConfirmPage::sigClickedCancel);

        // Cancel emits its own signal and neither stores nor reports a save, so the media record
        // stays as it was. Only OK replaces it, and the cancel count at the end confirms that OK
        // does not emit Cancel too.
        m_disable->findChild<QPushButton*>("pushButton_Cancel")->click();
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(update.count() + success.count(), 0);
        QCOMPARE(recordOf(m_profile, 4), QString("3/1/1/2"));

        for (int ok = 1; ok <= 2; ++ok) {
            m_disable->findChild<QPushButton*>("pushButton_OK")->click();
            QCOMPARE(recordOf(m_profile, 4), QString("5/1/1/-1"));
            QCOMPARE(update.count(), ok);
            QCOMPARE(success.count(), ok);
        }
        QCOMPARE(cancel.count(), 1);
    }

    void defaultWithoutKeyTouchesNoFile()
    {
        addRecord(m_profile, 4, KeyOperate_Multimedia, "1", "2");
        // The lambda closes its file on return, so nothing holds the profile open while OK is
        // clicked.
        const QByteArray before = [&] {
            QFile f(QFile::decodeName(m_profile));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        m_data->setCurrentKey(-1, QString());
        m_default->loadCurrentKeyInfo();
        QCOMPARE(m_default->findChild<QLabel*>("label_KeyChar")->text(), QString("NULL"));
        QVERIFY(m_default->findChild<QFrame*>("frame_Top2")->isHidden());
        QSignalSpy failed(m_default, &keyFunctionPage::sigCustomKeyInfoSaveFailed);
        QSignalSpy success(m_default, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        m_default->findChild<QPushButton*>("pushButton_OK")->click();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), int(KeyOperate_Unknow));
        // Zero says that no write was tried, as opposed to the 1 that a failed write reports. The
        // unchanged bytes checked below confirm it.
        QCOMPARE(failed.at(0).at(1).toInt(), 0);
        QCOMPARE(success.count(), 0);
        QFile f(QFile::decodeName(m_profile));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void defaultRestores_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("secondMacroUser");
        QTest::addColumn<int>("eventsLeft");
        // eventsLeft is the number of events bound to macro 4 after the restore. The copy goes
        // only with its last user: a single macro record takes it along, while a second key using
        // the macro keeps it. The media row has the same number 4 in value3, but its type is not a
        // macro, so it does not count as a user.
        QTest::newRow("no record") << -1 << false << 1;
        QTest::newRow("media, value3 4") << int(KeyOperate_Multimedia) << false << 1;
        QTest::newRow("sole user of macro 4") << int(KeyOperate_Macro) << false << 0;
        QTest::newRow("two users of macro 4") << int(KeyOperate_Macro) << true << 1;
    }

    void defaultRestores()
    {
        QFETCH(int, type);
        QFETCH(bool, secondMacroUser);
        QFETCH(int, eventsLeft);
        bindMacro(m_profile, 4);
        if (type >= 0) addRecord(m_profile, 4, type, "1", "4");
        if (secondMacroUser) addRecord(m_profile, 7, KeyOperate_Macro, "1", "4");
        addRecord(m_profile, 9, KeyOperate_Mouse, "1", "0");
        // The records that must survive. With two macro users there are records for keys 4, 7 and
        // 9, so 3 - 1 = 2 remain; without a record for key 4 only key 9 is there, and 1 - 0 = 1.
        const int others = recordCount(m_profile) - (type >= 0 ? 1 : 0);
        selectKey(4, "A");
        m_default->loadCurrentKeyInfo();
        QSignalSpy update(m_default, &keyFunctionPage::sigShoudUpdateKeyboard);
        QSignalSpy success(m_default, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy failed(m_default, &keyFunctionPage::sigCustomKeyInfoSaveFailed);

        const QString fileName = QFileInfo(QFile::decodeName(m_profile)).fileName();
        for (int ok = 1; ok <= 2; ++ok) {  // the second OK finds nothing and reports success again
            // A record and the macro copy it alone used leave the file in one write; nothing to
            // remove writes nothing.
            CreatedInFolder written(m_dir.path());
            m_default->findChild<QPushButton*>("pushButton_OK")->click();
            // One write is expected only for the first OK on a key that has a record. Two writes
            // would mean the record and the macro copy were removed separately, which could leave
            // the file with only half of the change if the second write failed.
            QCOMPARE(written.untilSentinel().count(fileName), ok == 1 && type >= 0 ? 1 : 0);
            QCOMPARE(recordOf(m_profile, 4), QString());
            QCOMPARE(recordCount(m_profile), others);
            QCOMPARE(boundMacroEvents(m_profile, 4), eventsLeft);
            QCOMPARE(update.count(), ok);
            QCOMPARE(success.count(), ok);
            QCOMPARE(failed.count(), 0);
        }
    }

    void defaultLoadFallsBackToLightPress()
    {
        // Key 4 gets a record in both files, so each restore shows which file it worked on. After
        // the load the current layer's record goes and the magnetic one stays; after Heavy Press
        // is chosen again, OK removes the magnetic one.
        const QByteArray magnetic = m_data->getMagneticProfileXmlPath();
        addRecord(m_profile, 4, KeyOperate_Multimedia, "1", "2");
        addRecord(magnetic, 4, KeyOperate_Mouse, "1", "1");
        selectKey(4, "A");
        m_default->onCurIndexChanged_ModeSel(1);  // Heavy Press: the magnetic file
        m_default->loadCurrentKeyInfo();          // every load goes back to Light Press
        QVERIFY(m_default->findChild<QRadioButton*>("radioButton_LightPress")->isChecked());
        m_default->findChild<QPushButton*>("pushButton_OK")->click();
        QCOMPARE(recordOf(m_profile, 4), QString());
        QCOMPARE(recordOf(magnetic, 4), QString("4/1/1/1"));

        m_default->onCurIndexChanged_ModeSel(1);  // reachable in code: restores in the magnetic file
        m_default->findChild<QPushButton*>("pushButton_OK")->click();
        QCOMPARE(recordOf(magnetic, 4), QString());
    }

    // The file cannot be written: the key keeps its record and the macro copy it uses, and the
    // user is told.
    void defaultReportsAFailedWrite_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("media") << int(KeyOperate_Multimedia);
        QTest::newRow("sole user of macro 2") << int(KeyOperate_Macro);
    }
    void defaultReportsAFailedWrite()
    {
        QFETCH(int, type);
        // The bound macro and value3 of the record are both 2, so in the macro row key 4 is the
        // only user of the copy. A restore that removed the copy before its write succeeded would
        // be caught there.
        bindMacro(m_profile, 2);
        addRecord(m_profile, 4, type, "1", "2");
        const QString record = recordOf(m_profile, 4);
        selectKey(4, "A");
        m_default->loadCurrentKeyInfo();
        QSignalSpy success(m_default, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy failed(m_default, &keyFunctionPage::sigCustomKeyInfoSaveFailed);
        {
            // The record reads, but no file of its size can be written.
            FailingWrites limit(16);
            m_default->findChild<QPushButton*>("pushButton_OK")->click();
        }
        // The write limit ended with the block above, so it cannot affect the reads below. The
        // failure must be reported once with error 1, and both the record and its macro event must
        // still be in the file.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(1).toInt(), 1);
        QCOMPARE(success.count(), 0);
        QCOMPARE(recordOf(m_profile, 4), record);
        QCOMPARE(boundMacroEvents(m_profile, 2), 1);
    }

    // ---- senior-key binding ----------------------------------------------------------------------

    void seniorKeysListedByIndex()
    {
        DSeniorKeysBindingPage page;
        auto* box = page.findChild<QComboBox*>("comboBox_SeniorKeys");
        // The store lists index 3 twice and out of order. The box must sort by index and keep one
        // entry for it, the later one, so four records become three entries.
        m_data->setSeniorKeyXmlPath(
            seniorStore(m_dir, "order", {{3, "Gamma"}, {1, "Alpha"}, {2, "Beta"}, {3, "Gamma later"}}));
        selectKey(4, "A");
        page.loadCurrentKeyInfo();
        QCOMPARE(comboEntries(box), QStringList({"1 Alpha", "2 Beta", "3 Gamma later"}));
        QCOMPARE(box->currentIndex(), 0);

        // Unreadable store: empty list, and a choice cannot save.
        m_data->setSeniorKeyXmlPath(QFile::encodeName(m_dir.filePath("missing.xml")));
        QSignalSpy success(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        page.loadCurrentKeyInfo();
        QCOMPARE(box->count(), 0);
        // The call passes a row that no longer exists in the emptied box. The page must find no
        // senior key behind it and store nothing, instead of writing a record without a valid
        // index.
        page.onComboxActivated(0);
        QCOMPARE(success.count(), 0);
        QCOMPARE(recordOf(m_profile, 4), QString());
    }

    void seniorKeyBindingLoadsAndSaves_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value3");
        QTest::addColumn<QString>("current");
        // The last column is the entry shown after the load, as index and name. Records 2 and 5
        // share the name "Twin", so only a match by index can tell them apart. Where nothing
        // matches, the first entry is shown; that includes the macro record, whose value3 of 2
        // must not be read as a senior key.
        QTest::newRow("bound to 2") << int(KeyOperate_SeniorKey) << "2"
                                    << "2 Twin";
        QTest::newRow("bound to 5 of a shared name") << int(KeyOperate_SeniorKey) << "5"
                                                     << "5 Twin";
        QTest::newRow("bound to a missing index") << int(KeyOperate_SeniorKey) << "9"
                                                  << "1 Solo";
        QTest::newRow("macro record") << int(KeyOperate_Macro) << "2"
                                      << "1 Solo";
        QTest::newRow("no record") << -1 << ""
                                   << "1 Solo";
    }

    void seniorKeyBindingLoadsAndSaves()
    {
        QFETCH(int, type);
        QFETCH(QString, value3);
        QFETCH(QString, current);
        DSeniorKeysBindingPage page;
        auto* box = page.findChild<QComboBox*>("comboBox_SeniorKeys");
        m_data->setSeniorKeyXmlPath(seniorStore(m_dir, "bind", {{1, "Solo"}, {2, "Twin"}, {5, "Twin"}}));
        if (type >= 0) addRecord(m_profile, 4, type, "1", value3.toUtf8().constData());
        const QString before = recordOf(m_profile, 4);
        selectKey(4, "A");
        QSignalSpy update(&page, &keyFunctionPage::sigShoudUpdateKeyboard);
        QSignalSpy success(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        page.loadCurrentKeyInfo();
        QCOMPARE(box->currentData().toString() + " " + box->currentText(), current);
        QCOMPARE(recordOf(m_profile, 4), before);  // loading writes nothing
        // Showing the first entry for a key that is not bound to it is display only. Without a
        // choice by the user there is no save and no signal.
        QCOMPARE(update.count() + success.count(), 0);

        // Choosing the index-5 entry, twice: stored each time.
        box->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the test emits it itself. Row 2 of the box, counted from 0, holds the senior key with
        // index 5, and it is that index which ends up in value3 and not the row number.
        for (int choice = 1; choice <= 2; ++choice) {
            emit box->activated(2);
            QCOMPARE(recordOf(m_profile, 4), QString("40/1/1/5"));
            QCOMPARE(update.count(), choice);
            QCOMPARE(success.count(), choice);
        }
    }

    void seniorKeyListFollowsTheStoreWhileShown()
    {
        const QByteArray store = seniorStore(m_dir, "live", {{1, "Solo"}});
        // The store path and the magnetic flag are set before initForDevice, so the host is set up
        // for a keyboard with senior keys. The record is written before the key is selected, and
        // that selection brings the binding page to the front.
        m_data->setSeniorKeyXmlPath(store);
        m_data->setMagneticKeyboard(true);
        DCustomKeysPage host;
        host.setProfileXmlPath(m_profile.constData());
        host.setCurrentProfileIndex(1);
        host.initForDevice();
        addRecord(m_profile, 4, KeyOperate_SeniorKey, "1", "1");
        m_data->setCurrentKey(4, "A");
        auto* page = host.functionPage(FunctionPage_SeniorKeys);
        QCOMPARE(host.currentFunctionPage(), page);
        auto* box = page->findChild<QComboBox*>("comboBox_SeniorKeys");
        QCOMPARE(box->count(), 1);

        seniorKeyInfoStu added{};
        added.index = 2;
        added.type = 2;
        std::strcpy(added.name, "Added");
        QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(store.constData(), 2, added));
        // Adding through the store tells no page about it, so the change is announced through the
        // data manager. The page on show then reads the list again and keeps its key.
        m_data->emitSeniorKeysListChanged();
        QCOMPARE(comboEntries(box), QStringList({"1 Solo", "2 Added"}));
        QCOMPARE(recordOf(m_profile, 4), QString("40/1/1/1"));  // the reload writes nothing
        // The data manager is a singleton and init in this class does not reset the flag, so it is
        // put back here for the tests that might run afterwards.
        m_data->setMagneticKeyboard(false);
    }
};

// The .moc include has to come after the class, because the generated code needs the full
// definition of a test class that exists only in this .cpp.
QTEST_MAIN(TestFunctionPages)
#include "test_function_pages.moc"
