// A new or reset profile's default light records, refused by the store: the change they belong to
// (a new layer file, a created profile, a reset profile) is dropped whole and the user is told.
// Inside a change the store edits its copy in memory, so no state of the disk makes such a call
// refuse; the linker puts the wrapper below in front of the store's call instead (see
// CMakeLists.txt), and it refuses the records of one light type while a test asks it to.
#include <QtTest>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "devicelib/sdk_api.h"
#include "tests/profiles/selectedKeyboard.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "widgets/CbNotice.h"

namespace {

int g_refusedLightType = -1;
int g_refusedModifyType = -1;

// While one lives, the store refuses to add light records of this type.
class RefusedLightRecords {
public:
    explicit RefusedLightRecords(int lightType) { g_refusedLightType = lightType; }
    ~RefusedLightRecords() { g_refusedLightType = -1; }
};

// While one lives, the store refuses to change light records of this type.
class RefusedLightChanges {
public:
    explicit RefusedLightChanges(int lightType) { g_refusedModifyType = lightType; }
    ~RefusedLightChanges() { g_refusedModifyType = -1; }
};

QByteArray fileBytes(const QByteArray& path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The store's call, and the wrapper the linker calls in its place.
bool storeAddsLightRecord(const char* path, const char* prof, colorInfoData record) __asm__(
    "__real__Z34CQuorinXML_AddProFileLightInfoItemPKcS0_13colorInfoData");
bool addLightRecordUnlessRefused(const char* path, const char* prof, colorInfoData record) __asm__(
    "__wrap__Z34CQuorinXML_AddProFileLightInfoItemPKcS0_13colorInfoData");
bool addLightRecordUnlessRefused(const char* path, const char* prof, colorInfoData record)
{
    if (record.lightType == g_refusedLightType) return false;
    return storeAddsLightRecord(path, prof, record);
}

bool storeModifiesLightRecord(
    const char* path, const char* prof, int lightType, int mode,
    colorInfoData record) __asm__("__real__Z37CQuorinXML_ModifyProFileLightInfoItemPKcS0_ii13colorInfoData");
bool modifyLightRecordUnlessRefused(
    const char* path, const char* prof, int lightType, int mode,
    colorInfoData record) __asm__("__wrap__Z37CQuorinXML_ModifyProFileLightInfoItemPKcS0_ii13colorInfoData");
bool modifyLightRecordUnlessRefused(const char* path, const char* prof, int lightType, int mode,
                                    colorInfoData record)
{
    if (lightType == g_refusedModifyType) return false;
    return storeModifiesLightRecord(path, prof, lightType, mode, record);
}

class TestDefaultLightsRefused : public QObject {
    Q_OBJECT

private slots:
    void init() { QDir(DDataManager::instance()->getUserConfigDir() + "/QK108").removeRecursively(); }

    // The third record (light type 2) is refused: the two before it are dropped with it.
    void changeDroppedWhole_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("notice");
        QTest::newRow("new layer files") << "select"
                                         << "";
        QTest::newRow("create profile") << "create"
                                        << "Create profile failed";
        QTest::newRow("reset profile") << "reset"
                                       << "Operate failed";
    }
    void changeDroppedWhole()
    {
        QFETCH(QString, operation);
        QFETCH(QString, notice);
        if (operation == "select") {
            auto refused = std::make_unique<RefusedLightRecords>(2);
            auto page = selectedPage("QK108", nullptr, QString(), false);
            const QString dir = page->keyboardProfileDir();
            QVERIFY(!dir.isEmpty());
            QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList());
            QStringList noted = DDataManager::instance()->takeFilesNotKept();
            std::sort(noted.begin(), noted.end());
            QCOMPARE(noted, (QStringList{dir + "/appProfile_Default.xml", dir + "/appProfile_FN.xml"}));
            QVERIFY(!page->currentLink()->isLightInfoSaved());
            return;
        }
        auto page = selectedPage("QK108");
        const QByteArray file = page->profileXmlPath();
        QVERIFY(
            CQuorinXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", "4", "K", "1", "0", "0", "0"));
        const QByteArray before = fileBytes(file);
        {
            RefusedLightRecords refused(2);
            if (operation == "create") page->onProfileCreate();
            if (operation == "reset") page->onResetoreCurrentProfile();
        }
        QCOMPARE(page->findChild<CbNotice*>()->text(), notice);
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(listed(page.get()), QStringList{"Profile1"});
    }

    // A fresh keyboard's own light goes over the default record of its effect (the factory's Wave)
    // in the default layer's set-up change. Refused, the change drops whole: no default layer file,
    // the user told, and the light left to be stored at the next selection.
    void keyboardLightRefusedAtFirstSelection()
    {
        RefusedLightChanges refused(0);
        // A keyboard of its own: a file is told once a run.
        auto page = selectedPage("QK108", nullptr, QString(32, QChar('7')), false);
        const QString dir = page->keyboardProfileDir();
        QVERIFY(!dir.isEmpty());
        QVERIFY(!QFile::exists(dir + "/appProfile_Default.xml"));
        QCOMPARE(DDataManager::instance()->takeFilesNotKept(), QStringList{dir + "/appProfile_Default.xml"});
        QVERIFY(!page->currentLink()->isLightInfoSaved());
    }
};

QTEST_MAIN(TestDefaultLightsRefused)
#include "test_default_lights_refused.moc"
