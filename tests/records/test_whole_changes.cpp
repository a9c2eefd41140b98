// Changes made of more than one store call land whole or not at all: with a write limit at the
// file's size (a disk with a few pages left) a change whose first call shrinks the file and whose
// second grows it keeps the old value and the file's bytes.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "app/DDataManager.h"
#include "device/onboardDownloader.h"
#include "devicelib/sdk_api.h"
#include "tests/store/failingWrites.h"
#include "ui/macro/macroEventBuilder.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lights/lightEffects.h"

namespace {

QByteArray fileBytes(const QByteArray& path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

macroEventInfo keyEvent(int mark, int code)
{
    return macroEvents::makeEvent(mark, 10, "key", code, "A", "down");
}

// A page of the key-function protocol whose save the test drives.
class ProbePage : public keyFunctionPage {
public:
    ProbePage() : keyFunctionPage(KeyOperate_Text, KeyOperate_Text) {}
    using keyFunctionPage::saveKeyRecord;
};

QString keyRecord(const QByteArray& profile)
{
    keyOperateInfo info{};
    if (!keyFunctionPage::selectKeyRecord(profile, 1, 4, &info)) return "none";
    return QString::fromLatin1(info.operateType) + ":" + QString::fromUtf8(info.value3).left(8);
}

int keyboardMode(const QByteArray& profile)
{
    return CQuorinXML_SelectProFileMouseLightTypeUsingIndex(profile.constData(), "1", 0);
}

int boundCopyEvents(const QByteArray& profile)
{
    std::vector<macroEventInfo> events;
    CQuorinXML_ProFileMacroWithKeyInfoSelectAll(profile.constData(), "1", "3", "Macro3", &events);
    return int(events.size());
}

}  // namespace

class TestWholeChanges : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_profile;
    QByteArray m_macros;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DDataManager::instance()->loadThemeConfig(0);
    }

    // Key 4 disabled, the keyboard lights on Wave, macro 3 bound with a copy of one event while
    // the macro itself has grown to 200.
    void init()
    {
        m_profile = QFile::encodeName(m_dir.filePath("appProfile_Default.xml"));
        m_macros = QFile::encodeName(m_dir.filePath("appMacro.xml"));
        QFile::remove(QFile::decodeName(m_profile));
        QFile::remove(QFile::decodeName(m_macros));
        QVERIFY(CQuorinXML_CreateXMLFile(m_profile.constData()));
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(m_profile.constData(), "1", "Profile1", 0));
        QVERIFY(CQuorinXML_ModifyXMLFileProfileIndex(m_profile.constData(), 1));
        QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(m_profile.constData(), "1", "4", "A", "2", "1", "1",
                                                          "-1"));
        QVERIFY(CQuorinXML_AddProFileLightInfoItem(m_profile.constData(), "1",
                                                   {0, KB_LIGHT_WAVE, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
        QVERIFY(CQuorinXML_ModifyProFileMouseLightUsingIndex(m_profile.constData(), "1", 0, KB_LIGHT_WAVE));
        QVERIFY(CQuorinXML_CreateXMLFile(m_macros.constData()));
        QVERIFY(CQuorinXML_CreateMacroXmlParentNode(m_macros.constData(), "3", "Long"));
        QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(m_macros.constData(), {keyEvent(1, 4)}, "3"));
        QVERIFY(onboard::writeBoundMacroCopy(m_profile, 1, m_macros, "3"));
        QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(m_macros.constData(),
                                                  std::vector<macroEventInfo>(200, keyEvent(2, 5)), "3"));
        DDataManager::instance()->setProfileXmlPath(m_profile);
        DDataManager::instance()->setCurrentProfileIndex(1);
        DDataManager::instance()->setCurrentKey(4, "A");
    }

    void twoWriteChangeUnderAWriteLimit_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("key function: record removed, new one added") << "key function";
        QTest::newRow("light mode: new mode's record added, mode set") << "light mode";
        QTest::newRow("bound macro copy: old copy removed, new one added") << "bound macro copy";
    }
    void twoWriteChangeUnderAWriteLimit()
    {
        QFETCH(QString, change);
        DLightsConfigPage lights;
        lights.setLightSupportInfo({}, {});
        lights.setCurrentProfileIndex(1);
        lights.setProfileXmlPath(m_profile);
        ProbePage keyPage;
        keyPage.loadCurrentKeyInfo();
        const int breath = lightEffects::keyboardButtonOfMode(KB_LIGHT_BREATH);
        QVERIFY(breath >= 0);
        const QByteArray before = fileBytes(m_profile);
        const QString keyBefore = keyRecord(m_profile);
        QCOMPARE(keyboardMode(m_profile), int(KB_LIGHT_WAVE));
        QCOMPARE(boundCopyEvents(m_profile), 1);

        // What the change's caller learns; the light page tells a mode it could not store.
        QSignalSpy lightTips(&lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        bool kept = true;
        {
            FailingWrites limit(static_cast<rlim_t>(before.size()));
            QVERIFY(limit.active());
            if (change == "key function")
                kept = keyPage.saveKeyRecord(KeyOperate_Text, "1", "1", QByteArray(600, 't'));
            if (change == "light mode") {
                lights.onCurIndexChanged_KB_LightMode(breath);
                kept = lightTips.count() != 1 || lightTips.at(0).at(0).toString() != "Operate failed";
            }
            if (change == "bound macro copy")
                kept = onboard::writeBoundMacroCopy(m_profile, 1, m_macros, "3");
        }
        QVERIFY(!kept);
        QCOMPARE(fileBytes(m_profile), before);
        QCOMPARE(keyRecord(m_profile), keyBefore);
        QCOMPARE(keyboardMode(m_profile), int(KB_LIGHT_WAVE));
        QCOMPARE(boundCopyEvents(m_profile), 1);
    }

    // A macro edit carries the copies of every profile of a layer file in one write. When the file
    // cannot take it, none is counted as replaced, the file is named and keeps its bytes.
    void boundCopiesFollowWholeOrTheFileIsNamed()
    {
        // Key 5 plays macro 3 in profiles 1 and 2.
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(m_profile.constData(), "2", "Profile2", 0));
        for (const char* profile : {"1", "2"})
            QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(m_profile.constData(), profile, "5", "B", "1",
                                                              "1", "1", "3"));
        QVERIFY(onboard::writeBoundMacroCopy(m_profile, 2, m_macros, "3"));
        const QByteArray before = fileBytes(m_profile);
        QStringList notFollowing;
        int replaced = -1;
        {
            FailingWrites limit(static_cast<rlim_t>(before.size()));
            QVERIFY(limit.active());
            replaced = onboard::refreshBoundMacroCopies(m_dir.path(), m_macros, "3", &notFollowing);
        }
        QCOMPARE(replaced, 0);
        QCOMPARE(notFollowing, QStringList{QFile::decodeName(m_profile)});
        QCOMPARE(fileBytes(m_profile), before);
        QCOMPARE(boundCopyEvents(m_profile), 1);

        notFollowing.clear();
        QCOMPARE(onboard::refreshBoundMacroCopies(m_dir.path(), m_macros, "3", &notFollowing), 2);
        QVERIFY(notFollowing.isEmpty());
        QCOMPARE(boundCopyEvents(m_profile), 201);
    }
};

QTEST_MAIN(TestWholeChanges)
#include "test_whole_changes.moc"
