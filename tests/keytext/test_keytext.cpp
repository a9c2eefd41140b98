// Key-function display texts: the type name and detail of each kind of key record, with the macro,
// profile and advanced-key names read from fixture stores.
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"

namespace {

// Fills the record with "-1" in each of the five text fields, then overwrites all but value1, so
// value1 stays "-1" in every record built here. The copies are unbounded: each argument must fit
// its field together with the terminator.
keyOperateInfo record(const char* type, const char* value2, const QByteArray& value3)
{
    keyOperateInfo info;
    std::memset(&info, 0, sizeof info);
    // As a caller prepares a look-up.
    for (char* field : {info.keyText, info.operateType, info.value1, info.value2, info.value3}) {
        std::strcpy(field, "-1");
    }
    std::strcpy(info.keyText, "4");
    std::strcpy(info.operateType, type);
    std::strcpy(info.value2, value2);
    std::strcpy(info.value3, value3.constData());
    return info;
}

}  // namespace

// Builds small XML stores in a temporary directory, points the shared data manager at them, and
// compares the two texts it gives for a record. getKeyFunctionText returns the type name and also
// sets what getKeyFunctionDetail returns, so the request has to come first. Qt Test runs the slots
// in declaration order, and the later ones rely on the paths and key map set in initTestCase.
class TestKeyText : public QObject {
    Q_OBJECT

private:
    // Removes the directory and the stores in it when the test object is destroyed.
    QTemporaryDir m_dir;
    // Borrowed from DDataManager::instance() and not deleted here.
    DDataManager* m_manager = nullptr;

    QByteArray path(const char* name) const
    {
        return QFile::encodeName(m_dir.filePath(QString::fromLatin1(name)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_manager = DDataManager::instance();
        // Before any request the detail reads "Unknow".
        QCOMPARE(m_manager->getKeyFunctionDetail(), QStringLiteral("Unknow"));

        const QByteArray profiles = path("appProfile_Default.xml");
        QVERIFY(CQuorinXML_CreateXMLFile(profiles.constData()));
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(profiles.constData(), "1", "Profile1", 0));
        // The non-ASCII name checks that names come back from the store undamaged.
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(profiles.constData(), "2", "Büro 办公", 0));

        const QByteArray macros = path("appMacro.xml");
        QVERIFY(CQuorinXML_CreateXMLFile(macros.constData()));
        QVERIFY(CQuorinXML_CreateMacroXmlParentNode(macros.constData(), "3", "Copy and paste"));
        QVERIFY(CQuorinXML_CreateMacroXmlParentNode(macros.constData(), "12", "Macro12"));

        const QByteArray senior = path("SeniorKeyConfig.xml");
        QVERIFY(CQuorinXML_SeniorKey_CreateXMLFile(senior.constData()));
        QVERIFY(CQuorinXML_SeniorKey_CreateProFileXmlParentNode(senior.constData()));
        seniorKeyInfoStu dks;
        // Zeroes the members that are not set below, so the stored item holds no indeterminate
        // values.
        std::memset(&dks, 0, sizeof dks);
        // The senior key rows find this item by its index: value3 "5" gives its name, while "6"
        // matches nothing.
        dks.index = 5;
        dks.type = 1;
        std::strcpy(dks.name, "DKS 五");
        QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(senior.constData(), 1, dks));

        m_manager->setProfileXmlPath(profiles);
        m_manager->setMacroXmlPath(macros);
        m_manager->setSeniorKeyXmlPath(senior);
        // Codes 4 and 65 share the text "A", and both occur in the combination rows. Code 999 is
        // left out on purpose for the remap row that expects an empty detail.
        m_manager->setKeyCharMap(
            {{4, QStringLiteral("A")}, {65, QStringLiteral("A")}, {40, QStringLiteral("Enter")}});
    }

    void texts_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value2");
        QTest::addColumn<QByteArray>("value3");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        // Converts the literals to the exact column types, since QFETCH in texts() needs the same
        // names and types as addColumn.
        auto row = [](const char* name, const char* type, const char* value2, const QByteArray& value3,
                      const QString& text, const QString& detail) {
            QTest::newRow(name) << QByteArray(type) << QByteArray(value2) << value3 << text << detail;
        };
        const QString unknown = QStringLiteral("Unknow");

        row("no record", "-1", "-1", "-1", "Default", unknown);
        row("type 13", "13", "0", "0", "Default", unknown);
        row("type 41", "41", "0", "5", "Default", unknown);
        // Unlike types 13 and 41, which read "Default", type 10 has no type name either.
        row("type 10", "10", "0", "0", unknown, unknown);

        row("remap", "0", "-1", "40", "Remap Key", "Enter");
        // A missing key code gives an empty detail, not "Unknow" as a missing macro or profile
        // does.
        row("remap to a code the layout lacks", "0", "-1", "999", "Remap Key", "");
        row("macro", "1", "1", "3", "Macro", "Copy and paste");
        row("macro 12", "1", "1", "12", "Macro", "Macro12");
        row("macro no longer stored", "1", "1", "7", "Macro", unknown);

        // value3 is a modifier mask and a key code. Mask 3 has bits 0 and 1 set, giving L_CTRL and
        // L_SHIFT, and code 65 adds "A".
        row("combination 3,65", "2", "-1", "3,65", "Key Combination", "L_CTRL+L_SHIFT+A");
        row("combination 0,0", "2", "-1", "0,0", "Key Combination", "");
        row("combination 255,65", "2", "-1", "255,65", "Key Combination",
            "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A");
        // 768 is 0x300, so only bits 8 and 9 are set; they name no modifier and just the key
        // remains.
        row("combination bits above 7", "2", "-1", "768,4", "Key Combination", "A");
        // Mask 5 sets bits 0 and 2. Without a key code there is no trailing "+".
        row("combination without key part", "2", "-1", "5", "Key Combination", "L_CTRL+L_ALT");
        row("combination malformed mask", "2", "-1", "x,4", "Key Combination", "A");

        row("multimedia 0", "3", "-1", "0", "Multimedia", "Volume +");
        // 7 is a gap inside the range, as 15 still has a name; 16 lies past the end.
        row("multimedia 7", "3", "-1", "7", "Multimedia", unknown);
        row("multimedia 15", "3", "-1", "15", "Multimedia", "Search");
        row("multimedia 16", "3", "-1", "16", "Multimedia", unknown);
        row("mouse 7", "4", "-1", "7", "Mouse", "Sniper Key");
        row("mouse 8", "4", "-1", "8", "Mouse", unknown);
        row("disable", "5", "-1", "-1", "Disable", "Disable");
        row("text", "6", "-1", "héllo, 世界", "Text", "héllo, 世界");
        row("profile", "7", "-1", "2", "Switch Profile", "Büro 办公");
        row("profile no longer in the file", "7", "-1", "9", "Switch Profile", unknown);
        // The path is shown verbatim, including the space and the semicolon.
        row("application", "8", "-1", "/opt/My App/run;rm -rf x", "Launch Application",
            "/opt/My App/run;rm -rf x");
        row("shortcut 11", "9", "-1", "11", "Shortcuts", "Save");
        row("shortcut -1", "9", "-1", "-1", "Shortcuts", unknown);

        row("lock keyboard", "19", "0", "-1", "Key Config", "Lock keyboard");
        row("lock win", "19", "2", "1", "Key Config", "Lock win");
        row("FN1 layer", "19", "8", "2", "Key Config", "FN1 layer");
        row("layer 3", "19", "8", "3", "Key Config", unknown);
        row("power query", "19", "10", "0", "Key Config", "Power query");
        // For value2 "11" the first number in value3 picks the connection and the second the
        // Bluetooth slot: "0,1" is Bluetooth 2, while "2" needs no second number.
        row("sub 11: 0,1", "19", "11", "0,1", "Key Config", "Bluetooth 2");
        row("sub 11: 1,0", "19", "11", "1,0", "Key Config", "2.4G switching");
        row("sub 11: 2", "19", "11", "2", "Key Config", "USB switching");
        row("sub 11: 0,3", "19", "11", "0,3", "Key Config", unknown);
        row("sub 5", "19", "5", "0", "Key Config", unknown);

        row("light static", "20", "-1", "3", "Keyboard Light", "Static");
        row("light direction 3", "23", "-1", "3", "Keyboard Light", unknown);
        row("26 with 0,1", "26", "0", "1", "Keyboard Light", "Close back light");
        row("26 with 1", "26", "1", "5", "Keyboard Light", "Stop back light");
        row("26 with 2", "26", "2", "0", "Keyboard Light", unknown);
        row("light recording", "27", "-1", "-1", "Keyboard Light", "Light recording");
        row("side light all", "30", "-1", "2", "Atmosphere Light", "All light");
        row("side light 3", "30", "-1", "3", "Atmosphere Light", unknown);
        // value3 is "-1" in all three rows of type 34, so the detail can only come from value2.
        row("34 with 0", "34", "0", "-1", "Atmosphere Light", "Close side light");
        row("34 with 1", "34", "1", "-1", "Atmosphere Light", "Stop side light");
        row("34 with 2", "34", "2", "-1", "Atmosphere Light", unknown);

        row("senior key", "40", "-1", "5", "Senior Keys", "DKS 五");
        row("senior key no longer stored", "40", "-1", "6", "Senior Keys", unknown);
    }
    void texts()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value2);
        QFETCH(QByteArray, value3);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        QCOMPARE(m_manager->getKeyFunctionText(record(type.constData(), value2.constData(), value3)), text);
        QCOMPARE(m_manager->getKeyFunctionDetail(), detail);
    }

    // Each request sets the detail anew, also to "Unknow".
    void detailBelongsToTheLastRequest()
    {
        m_manager->getKeyFunctionText(record("3", "-1", "2"));
        QCOMPARE(m_manager->getKeyFunctionDetail(), QStringLiteral("Mute"));
        // Only the type differs from the request before, so a detail left over would still read
        // "Mute".
        m_manager->getKeyFunctionText(record("13", "-1", "2"));
        QCOMPARE(m_manager->getKeyFunctionDetail(), QStringLiteral("Unknow"));
    }

    // Fields are read only up to their end when their terminator is missing.
    void unterminatedFields()
    {
        auto info = std::make_unique<keyOperateInfo>(record("6", "-1", ""));
        // The leading zeros must still parse as type 6. Reading on into value1 would give
        // "000000065", which is 65 and not "Text".
        std::memcpy(info->operateType, "00000006", 8);  // runs into value1 without a terminator
        std::strcpy(info->value1, "5");
        // Fills the last byte too, so the detail must be exactly as long as the field.
        std::memset(info->value3, 'x', sizeof info->value3);
        QCOMPARE(m_manager->getKeyFunctionText(*info), QStringLiteral("Text"));
        QCOMPARE(m_manager->getKeyFunctionDetail(), QString(int(sizeof info->value3), QLatin1Char('x')));
    }

    // Missing or unreadable stores give "Unknow".
    void missingStores()
    {
        const QByteArray nowhere = path("missing/none.xml");
        // Kept to put the profile store back at the end; the macro and senior key paths stay
        // changed, which matters to any test added after this one.
        const QByteArray profiles = m_manager->getProfileXmlPath();
        m_manager->setMacroXmlPath(nowhere);
        m_manager->setProfileXmlPath(nowhere);
        m_manager->setSeniorKeyXmlPath(QByteArray());
        // Profile 1 does exist in the fixture store, so "Unknow" for type 7 shows that the new
        // path is used and no earlier result.
        for (const char* type : {"1", "7", "40"}) {
            m_manager->getKeyFunctionText(record(type, "-1", "1"));
            QCOMPARE(m_manager->getKeyFunctionDetail(), QStringLiteral("Unknow"));
        }
        m_manager->setProfileXmlPath(profiles);
    }
};

// The class is declared in a source file, so the moc output has to be included below for its
// meta-object code to be linked.
QTEST_MAIN(TestKeyText)
#include "test_keytext.moc"
