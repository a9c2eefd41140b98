// Theme files, the theme record, the alpha rule, the fonts by class and the preset colour tables.
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include "app/DDataManager.h"
#include "app/presetColors.h"
#include "app/themeConfig.h"

namespace {

// The theme table as shipped: key, then the dotted value of Black, Light, Blue, Pink and Other.
struct ThemeRow {
    // Compared by position with the name in themeConfig::keys, so this text must match the
    // record's key exactly, including case.
    const char* key;
    // Indexed by theme number, 0 to 4, in the same order as kThemeNames.
    const char* value[5];
};
// Row order is part of the contract: tableMatchesRecord compares row i with themeConfig::keys[i],
// and loadedRecordFollowsAlphaRule reads the colour rows by that same index. A new key therefore
// has to go at the same position here as in the record. A fourth number in a value is the alpha
// component, and TextFont holds a family name instead of numbers.
const ThemeRow kThemeTable[] = {
    {"TextDefaultColor", {"205.205.205", "90.90.90", "225.225.225", "190.160.190", "205.205.205"}},
    {"TextHoverColor", {"168.168.168", "110.110.110", "200.210.230", "230.210.230", "168.168.168"}},
    {"TextCheckedColor", {"255.143.31", "185.90.0", "120.200.255", "255.170.255", "255.143.31"}},
    {"AllBgColor", {"42.42.70", "220.220.220", "22.42.102", "122.32.122", "42.42.70"}},
    {"AllThemeColor", {"255.143.31", "255.143.31", "120.200.255", "255.170.255", "255.143.31"}},
    {"AllScrollBgColor", {"52.52.86", "200.200.200", "32.52.112", "120.32.120", "52.52.86"}},
    {"AllScrollBarColorDef", {"75.75.111", "179.179.179", "25.45.100", "110.22.110", "75.75.111"}},
    {"AllScrollBarColorHover", {"255.143.31", "156.156.156", "18.38.90", "100.12.100", "255.143.31"}},
    {"MainWidgetBgColor", {"34.34.58", "240.240.240.128", "50.74.118.128", "128.40.128", "34.34.58"}},
    {"MainWidgetBorderColor", {"52.52.86", "200.200.200", "32.52.112", "120.32.120", "52.52.86"}},
    {"MainWidgetTitleColorStart", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"MainWidgetTitleColorStop", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"DeviceBorderColor",
     {"52.52.86.128", "200.200.200.128", "32.52.112.128", "120.32.120.128", "52.52.86.128"}},
    {"DeviceLeftBgColor", {"34.34.58.90", "240.240.240.90", "50.74.118.90", "128.50.128.90", "34.34.58.90"}},
    {"DeviceRightBgColor",
     {"26.27.49.100", "230.230.230.80", "45.70.114.80", "128.45.128.100", "26.27.49.100"}},
    {"DeviceListAreaDefaultBgColor",
     {"30.30.50.128", "220.220.220.128", "40.64.108.128", "128.40.128.128", "30.30.50.128"}},
    {"DeviceSoftkeyboardButColor", {"55.55.95", "220.220.220", "45.70.114", "128.50.128", "55.55.95"}},
    {"DeviceSoftkeyboardButDefaultTextColor",
     {"190.180.200", "70.70.70", "230.240.230", "250.250.250", "190.180.200"}},
    {"DeviceSliderHorizontalVerticalColor",
     {"52.52.86", "200.200.200", "32.52.112", "120.32.120", "52.52.86"}},
    {"DeviceSliderEllipseColor", {"255.143.31", "255.143.31", "120.200.255", "255.170.255", "255.143.31"}},
    {"MacroBorderColor", {"52.52.86", "200.200.200", "32.52.112", "120.32.120", "52.52.86"}},
    {"MacroLeftBgColor", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"MacroCenterBgColor", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"MacroRightBgColor", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"MacroListItemTextColor", {"175.175.175", "80.80.80", "255.255.255", "255.255.255", "175.175.175"}},
    {"MacroListItemSelectedColor", {"42.42.65", "210.210.210", "35.60.108", "115.42.115", "42.42.65"}},
    {"MacroListItemHoverColor", {"37.37.60", "218.218.218", "38.62.110", "118.48.118", "37.37.60"}},
    {"SettingsTitleColorStart", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"SettingsTitleColorStop", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"SettingsBgColor", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"SettingsBorderColor", {"52.52.86", "200.200.200", "32.52.112", "120.32.120", "52.52.86"}},
    {"SettingsControlBorderColor", {"52.52.86", "200.200.200", "32.52.128", "120.32.120", "52.52.86"}},
    {"SettingsControlDefaultColor", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"SettingsControlHoverBgColor", {"40.40.63", "230.230.230", "45.70.114", "125.45.125", "40.40.63"}},
    {"SettingsControlSelectedBgColor", {"45.45.68", "220.220.220", "40.64.108", "125.40.125", "45.45.68"}},
    {"UpgradeBgColor", {"34.34.58", "240.240.240", "50.74.118", "128.50.128", "34.34.58"}},
    {"UpgradeBorderColor", {"52.52.86", "200.200.200", "32.52.112", "120.32.120", "52.52.86"}},
    {"UpgradeItemBorderColor", {"52.52.86", "200.200.200", "32.52.112", "120.32.120", "52.52.86"}},
    {"UpgradeProgressBarTopColor", {"75.75.95", "215.215.215", "40.65.105", "112.35.112", "75.75.95"}},
    {"UpgradeProgressBarBottomColor", {"55.55.75", "195.195.195", "30.55.95", "102.25.102", "55.55.75"}},
    {"TextFont",
     {"Microsoft YaHei", "Microsoft YaHei", "Microsoft YaHei", "Microsoft YaHei", "Microsoft YaHei"}},
};
// These names are built into the resource file names, so their order must stay that of the value
// columns above.
const char* const kThemeNames[5] = {"Black", "Light", "Blue", "Pink", "Other"};

// The index is not checked, so callers must stay within 0 to 4. Theme 1, for example, gives
// :/images/StyleQss/LightThemeConfig.ini.
QString resourcePath(int theme)
{
    return QString(":/images/StyleQss/%1ThemeConfig.ini").arg(kThemeNames[theme]);
}

QString commas(const char* dotted)
{
    return QString(dotted).replace('.', ',');
}

// Works out the expected colour without calling themeConfig::filterAlpha, so the test does not
// check that function against itself. Three commas mean four components, and the cut falls at the
// last comma: "240,240,240,128" gives "240,240,240", while "42,42,70" has two commas and comes
// back unchanged.
QString opaque(const QString& colour)
{
    return colour.count(',') == 3 ? colour.left(colour.lastIndexOf(',')) : colour;
}

bool isValidUtf8(const QByteArray& bytes)
{
    // The state counts the invalid input met while decoding. The decoded text alone would only
    // show replacement characters, so it is thrown away.
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0;
}

bool allLinesEndCrLf(const QByteArray& bytes)
{
    // The test for i == 0 comes first because a newline at the very start has no byte before it to
    // look at.
    for (int i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    // Also demands that the last line is terminated. Empty input fails here, as the loop finds
    // nothing to reject.
    return bytes.endsWith("\r\n");
}

}  // namespace

// QtTest runs the private slots in the order they are declared. Several of them change the one
// shared DDataManager, so the loaded theme, the image flag and the local font flag carry over from
// test to test; a test that depends on one of these sets it first.
class TestTheme : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so whatever the manager sets up on first use
    // is in place even for tests that never ask for it themselves.
    void initTestCase() { DDataManager::instance(); }

    void tableMatchesRecord()
    {
        // The sizes are compared first because a failing QCOMPARE leaves the function, which keeps
        // the loop from reading past the end of the table when the record has more keys.
        QCOMPARE(int(sizeof kThemeTable / sizeof kThemeTable[0]), themeConfig::kKeyCount);
        for (int i = 0; i < themeConfig::kKeyCount; ++i)
            QCOMPARE(QString(themeConfig::keys[i].name), QString(kThemeTable[i].key));
    }

    // Every shipped file holds exactly the table's 41 keys with their dotted values, UTF-8, CR LF.
    void shippedFilesMatchTable()
    {
        for (int theme = 0; theme < 5; ++theme) {
            QFile file(resourcePath(theme));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            // The section header has to be the very first bytes, so a byte order mark in front of
            // it would fail too.
            QVERIFY(bytes.startsWith("[ThemeColor]\r\n"));
            QVERIFY(allLinesEndCrLf(bytes));
            QVERIFY(isValidUtf8(bytes));

            QMap<QString, QString> found;
            // Splitting at the newline leaves a carriage return on each line and an empty piece
            // after the last one. Trimming removes the first, and the empty check below skips the
            // second.
            for (QByteArray line : bytes.split('\n')) {
                line = line.trimmed();
                if (line.isEmpty() || line.startsWith('[')) continue;
                // Only the first '=' separates key and value. A line without one gives -1 and a
                // line with no key gives 0, so the next check rejects both.
                const int eq = line.indexOf('=');
                QVERIFY2(eq > 0, line.constData());
                const QString key = QString::fromUtf8(line.left(eq).trimmed());
                // Checked before inserting, because the map would silently replace the earlier
                // value of a repeated key.
                QVERIFY2(!found.contains(key), qPrintable(key));
                found.insert(key, QString::fromUtf8(line.mid(eq + 1).trimmed()));
            }
            // The count rules out extra keys, and the lookups rule out missing ones, since an
            // absent key yields an empty string that matches no row.
            QCOMPARE(found.size(), 41);
            for (const ThemeRow& row : kThemeTable) QCOMPARE(found.value(row.key), QString(row.value[theme]));
        }
    }

    // Loading turns dots into commas; the alpha component stays only with the background image.
    void loadedRecordFollowsAlphaRule()
    {
        for (int theme = 0; theme < 5; ++theme) {
            for (bool keepAlpha : {true, false}) {
                const themeColorInfo info = themeConfig::readFile(resourcePath(theme), keepAlpha);
                for (int i = 0; i < themeConfig::kColorKeyCount; ++i) {
                    const QString full = commas(kThemeTable[i].value[theme]);
                    // The member pointer in keys[i] picks the field to read. For MainWidgetBgColor
                    // in Light, the full value is "240,240,240,128"; with keepAlpha false the
                    // record must hold "240,240,240".
                    QCOMPARE(info.*themeConfig::keys[i].field, keepAlpha ? full : opaque(full));
                }
                QCOMPARE(info.TextFont, QString("Microsoft YaHei"));
            }
        }
    }

    // QtTest calls this before alphaFilter and then runs alphaFilter once per row. The column
    // names and types must agree with the QFETCH lines there.
    void alphaFilter_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("keepAlpha");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rgba, no image") << "240,240,240,128" << false << "240,240,240";
        QTest::newRow("rgba, image") << "240,240,240,128" << true << "240,240,240,128";
        QTest::newRow("rgb") << "42,42,70" << false << "42,42,70";
        // Only a value of exactly four components loses its last one, so five components pass
        // through whole.
        QTest::newRow("five components") << "1,2,3,4,5" << false << "1,2,3,4,5";
        QTest::newRow("empty") << "" << false << "";
    }
    void alphaFilter()
    {
        QFETCH(QString, colour);
        QFETCH(bool, keepAlpha);
        QFETCH(QString, expected);
        QCOMPARE(themeConfig::filterAlpha(colour, keepAlpha), expected);

        // The same row is checked again through the manager, where the background image flag takes
        // the place of the keepAlpha argument.
        DDataManager* dm = DDataManager::instance();
        const bool saved = dm->isBgImageUsing();
        dm->setBgImageUsing(keepAlpha);
        QCOMPARE(dm->filterThemeColorAlpha(colour), expected);
        // The flag belongs to the shared instance, so it is put back before the next row or test
        // runs.
        dm->setBgImageUsing(saved);
    }

    void themeIndexChoosesFile()
    {
        DDataManager* dm = DDataManager::instance();
        // The Light theme has a fourth component of 128 in both fields read here, so the two loads
        // must differ only by that ending.
        dm->setBgImageUsing(false);
        dm->loadThemeConfig(1);
        QCOMPARE(dm->getThemeColorInfo().MainWidgetBgColor, QString("240,240,240"));
        QCOMPARE(dm->getThemeColorInfo().DeviceBorderColor, QString("200,200,200"));
        dm->setBgImageUsing(true);
        dm->loadThemeConfig(1);
        QCOMPARE(dm->getThemeColorInfo().MainWidgetBgColor, QString("240,240,240,128"));
        QCOMPARE(dm->getThemeColorInfo().DeviceBorderColor, QString("200,200,200,128"));
        dm->setBgImageUsing(false);

        // Theme 1 was loaded just before, so index 7 has to replace its colours to pass. Other has
        // the same AllBgColor as Black; the filePath check with index 5 below is what ties an
        // out-of-range index to the Black file.
        for (int index : {7, -1, 0}) {
            dm->loadThemeConfig(index);
            QCOMPARE(dm->getThemeColorInfo().AllBgColor, QString("42,42,70"));
        }
        dm->loadThemeConfig(2);
        // Blue has 32.52.128 here but 32.52.112 for its other border keys, so a mix-up with a
        // neighbouring field would show.
        QCOMPARE(dm->getThemeColorInfo().SettingsControlBorderColor, QString("32,52,128"));

        QCOMPARE(themeConfig::filePath(4, false, "/opt/q"),
                 QString(":/images/StyleQss/OtherThemeConfig.ini"));
        // The user's file is chosen only when the index is 4 and the flag is true. Pink with the
        // flag set still comes from the resources, as the next check shows.
        QCOMPARE(themeConfig::filePath(4, true, "/opt/q"), QString("/opt/q/configDir/OtherThemeConfig.ini"));
        QCOMPARE(themeConfig::filePath(3, true, "/opt/q"), QString(":/images/StyleQss/PinkThemeConfig.ini"));
        QCOMPARE(themeConfig::filePath(5, true, "/opt/q"), QString(":/images/StyleQss/BlackThemeConfig.ini"));
    }

    // A user "Other" file that lacks a key leaves that field empty; a missing file leaves all empty.
    void userThemeFile()
    {
        QTemporaryDir dir;
        const QString path = themeConfig::filePath(4, true, dir.path());
        // The path lies in a configDir folder below the temporary directory, and opening a QFile
        // for writing does not create missing folders.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[ThemeColor]\r\n");
        for (const ThemeRow& row : kThemeTable) {
            if (QByteArray(row.key) != "DeviceBorderColor")
                file.write(QByteArray(row.key) + " = " +
                           (QByteArray(row.key) == "TextFont" ? "Noto Sans" : "1.2.3.4") + "\r\n");
        }
        // Closing writes out the buffered data before readFile opens the same path.
        file.close();

        const themeColorInfo info = themeConfig::readFile(path, false);
        QVERIFY(info.DeviceBorderColor.isEmpty());
        QCOMPARE(info.TextDefaultColor, QString("1,2,3"));
        // This row comes after the one left out, so the gap must not shift the values of later
        // keys.
        QCOMPARE(info.UpgradeProgressBarBottomColor, QString("1,2,3"));
        QCOMPARE(info.TextFont, QString("Noto Sans"));

        const themeColorInfo none = themeConfig::readFile(dir.path() + "/missing.ini", false);
        // The dot binds tighter than the member-pointer operator, so this reads the field of none
        // that key.field points to.
        for (const themeConfig::colorKey& key : themeConfig::keys) QVERIFY((none.*key.field).isEmpty());
    }

    void fontsByClass()
    {
        DDataManager* dm = DDataManager::instance();
        dm->setUseLocalFont(true);
        dm->loadThemeConfig(0);
        const QFont bold = dm->getFont(0);
        const QFont normal = dm->getFont(1);
        QCOMPARE(bold.family(), QString("Microsoft YaHei"));
        QCOMPARE(bold.pointSize(), 10);
        // On the Qt 5 weight scale 75 is bold and 50 is normal.
        QCOMPARE(bold.weight(), 75);
        QCOMPARE(normal.family(), QString("Microsoft YaHei"));
        QCOMPARE(normal.pointSize(), 10);
        QCOMPARE(normal.weight(), 50);
        const QFont fallback = dm->getFont(2);
        QCOMPARE(fallback.family(), QString("Microsoft YaHei"));
        QCOMPARE(dm->getFont(99), fallback);
        QCOMPARE(dm->getFont(-1), fallback);
        // Without this difference, the comparisons with fallback below could not tell whether the
        // local font flag has any effect.
        QVERIFY(fallback != bold);

        dm->setUseLocalFont(false);
        QCOMPARE(dm->getFont(0), fallback);
        QCOMPARE(dm->getFont(1), fallback);
        dm->setUseLocalFont(true);
        // Turning the flag back on must restore the bold font without loading the theme again.
        QCOMPARE(dm->getFont(0), bold);
    }

    // The family the themes name renders with an installed CJK sans-serif.
    void fontFamilyIsMapped()
    {
        QVERIFY(!QFont::substitutes("Microsoft YaHei").isEmpty());
        // The comparison below depends on the fonts of the machine, so it is skipped where the
        // expected one is absent. The substitution check above runs in either case.
        if (!QFontDatabase().families().contains("Noto Sans CJK SC"))
            QSKIP("Noto Sans CJK is not installed (scripts/setup.sh installs it)");
        // QFontInfo reports the font actually used for drawing, whereas QFont::family() returns
        // the name that was asked for. That is why fontsByClass can expect "Microsoft YaHei" on
        // the same machine.
        QCOMPARE(QFontInfo(QFont("Microsoft YaHei", 10)).family(), QString("Noto Sans CJK SC"));
    }

    // The two orders of the preset colours hold the same 11 opaque colours.
    void presetTablesHoldTheSameColours()
    {
        QCOMPARE(kPresetColorCount, 11);
        QSet<QRgb> hue, primaryFirst;
        for (int i = 0; i < kPresetColorCount; ++i) {
            QCOMPARE(presetColorsHue[i].alpha(), 255);
            QCOMPARE(presetColorsPrimaryFirst[i].alpha(), 255);
            hue.insert(presetColorsHue[i].rgba());
            primaryFirst.insert(presetColorsPrimaryFirst[i].rgba());
        }
        // Sets drop order and repeats. A size of 11 shows that the hue order has no colour twice,
        // and the equality below then proves the same for the other order.
        QCOMPARE(hue.size(), 11);
        QCOMPARE(hue, primaryFirst);
    }
};

// Supplies main(). The moc output is included after it because a class with Q_OBJECT defined in a
// .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(TestTheme)
#include "test_theme.moc"
