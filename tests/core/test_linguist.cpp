// Translations: the fifteen languages and their catalogue names, the system locale's language,
// the language chosen at start, and loading catalogues (a failed load keeps the one in effect).
#include <sys/stat.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMetaEnum>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "app/QtLinguist.h"

namespace {
// Handled in main before any test runs: a child started with this argument prints its system
// language index and exits.
const char* const kChildFlag = "--print-system-language";
// Both the lookup key and the text expected when no translation applies, so it must stay equal to
// the literal in translated().
const QString kSource = "Operate successful";
const QString kCzech = QString::fromUtf8("Operace proběhla úspěšně");

QString translated()
{
    // The lookup happens on each call, so the result shows the catalogue installed at that moment.
    return QObject::tr("Operate successful");
}
}  // namespace

class TestLinguist : public QObject {
    Q_OBJECT

    QStringList m_placed;  // catalogues this test put next to the test program

    // Copies a real catalogue to where QtLinguist looks for it. The name is appended directly to
    // catalogueDir(), which therefore has to end with a separator.
    void place(const QString& from, const QString& name)
    {
        QDir().mkpath(QtLinguist::catalogueDir());
        const QString to = QtLinguist::catalogueDir() + name;
        // QFile::copy refuses to overwrite an existing file, so an earlier copy has to go first.
        QFile::remove(to);
        QVERIFY2(QFile::copy(from, to), qPrintable(to));
        m_placed << to;
    }

    // Creates a file that exists but need not be a catalogue, a different failure from a missing
    // file. The local QFile closes on return, so the bytes are on disk before a loader reads them.
    void placeBytes(const QByteArray& bytes, const QString& name)
    {
        QDir().mkpath(QtLinguist::catalogueDir());
        QFile file(QtLinguist::catalogueDir() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        m_placed << file.fileName();
    }

private slots:
    // Qt Test calls this after every test function and data row, also after a failed one, so a
    // placed catalogue can't leak into the next test.
    void cleanup()
    {
        for (const QString& path : m_placed) QFile::remove(path);
        m_placed.clear();
    }

    void languagesAndCatalogueNames()
    {
        // The order is part of the check: names[i] belongs to language i + 1, so names[14],
        // "Czech", must have value 15 and the file Czech.qm.
        const QStringList names = {"Zh_SM",   "Zh_TR",  "English", "Japanese",  "Korean",
                                   "Russian", "Arabic", "Spanish", "Portugal",  "German",
                                   "Italian", "Polish", "French",  "Ukrainian", "Czech"};
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        QCOMPARE(languages.keyCount(), 15);
        QtLinguist linguist;
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(QString(languages.key(i)), names[i]);
            QCOMPARE(languages.value(i), i + 1);
            QCOMPARE(linguist.catalogueFileName(i + 1), names[i] + ".qm");
        }
        // 0 and 16 are the nearest indexes outside the range 1 to 15.
        QVERIFY(linguist.catalogueFileName(0).isEmpty());
        QVERIFY(linguist.catalogueFileName(16).isEmpty());
        QCOMPARE(linguist.currentLanguage(), QtLinguist::systemLanguageIndex());
    }

    void localeToLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        // Only zh_CN gives 1 here; the Taiwan, Hong Kong and Singapore locales give 2. For
        // Portuguese the territory makes no difference, and locales without a catalogue, such as
        // nl_NL and C, fall back to English, 3.
        const QList<QPair<const char*, int>> rows = {
            {"zh_CN", 1},  {"zh_TW", 2},  {"zh_HK", 2},  {"zh_SG", 2},  {"en_US", 3},  {"en_GB", 3},
            {"ja_JP", 4},  {"ko_KR", 5},  {"ru_RU", 6},  {"ar_EG", 7},  {"es_MX", 8},  {"pt_BR", 9},
            {"pt_PT", 9},  {"de_AT", 10}, {"it_IT", 11}, {"pl_PL", 12}, {"fr_CA", 13}, {"uk_UA", 14},
            {"cs_CZ", 15}, {"nl_NL", 3},  {"sv_SE", 3},  {"C", 3}};
        for (const auto& row : rows) QTest::newRow(row.first) << row.first << row.second;
    }
    void localeToLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(QtLinguist::languageIndexForLocale(QLocale(locale)), language);
    }

    // The system language follows the environment's locale.
    void systemLanguageFromEnvironment()
    {
        const QList<QPair<const char*, int>> rows = {
            {"zh_TW.UTF-8", 2}, {"nl_NL.UTF-8", 3}, {"cs_CZ.UTF-8", 15}};
        for (const auto& row : rows) {
            // Each row needs a fresh process, because the locale variables must be in place before
            // the program starts.
            QProcess child;
            // Starting from the full environment keeps settings the child needs to run, such as
            // the Qt platform; only the locale is replaced. LC_ALL takes precedence over LANG.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("LC_ALL", row.first);
            env.insert("LANG", row.first);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {kChildFlag});
            QVERIFY(child.waitForFinished(30000));
            // Output that is empty or not a number converts to 0, which no row expects, so a child
            // that printed nothing fails here.
            QCOMPARE(child.readAllStandardOutput().trimmed().toInt(), row.second);
        }
    }

    void indexesOutsideTheTableLoadNothing()
    {
        QtLinguist linguist;
        const int current = linguist.currentLanguage();
        for (int index : {0, 16, -1, 999}) {
            QVERIFY(!linguist.loadLanguage(index));
            QVERIFY(!linguist.loadAndSelectLanguage(index));
        }
        QCOMPARE(linguist.currentLanguage(), current);
    }

    // A loaded catalogue changes QObject::tr; a failed load (missing or broken file) keeps it; the
    // next good load replaces it.
    void failedLoadKeepsCatalogue()
    {
        // Guards the starting point: a translator left installed by an earlier test would make the
        // later comparisons meaningless.
        QCOMPARE(translated(), kSource);
        place(CORE_FIXTURE_QM, "Czech.qm");
        placeBytes("not a catalogue", "Japanese.qm");
        place(QString(BUILT_CATALOGUE_DIR) + "/English.qm", "English.qm");
        // A leftover copy would turn the missing file case below into a successful load.
        QFile::remove(QtLinguist::catalogueDir() + "Zh_SM.qm");

        {
            // The inner scope destroys the linguist before the last comparison, which checks that
            // its translation is gone.
            QtLinguist linguist;
            QVERIFY(linguist.loadAndSelectLanguage(QtLinguist::Czech));
            QCOMPARE(linguist.currentLanguage(), 15);
            QCOMPARE(translated(), kCzech);
            QCOMPARE(QObject::tr("Unknow"), QString::fromUtf8("Neznámé"));

            QVERIFY(!linguist.loadLanguage(QtLinguist::Zh_SM));  // missing file
            QCOMPARE(translated(), kCzech);
            QVERIFY(!linguist.loadAndSelectLanguage(QtLinguist::Japanese));  // not a catalogue
            QCOMPARE(translated(), kCzech);
            QCOMPARE(linguist.currentLanguage(), 15);
            QCOMPARE(linguist.languageInEffect(), 15);  // the failed loads changed nothing on screen

            // loadLanguage changes only the language in effect, here to 3, while the selected one
            // stays 15; loadAndSelectLanguage moves both.
            QVERIFY(linguist.loadLanguage(QtLinguist::English));  // loads, current stays
            QCOMPARE(translated(), kSource);
            QCOMPARE(linguist.currentLanguage(), 15);
            QCOMPARE(linguist.languageInEffect(), 3);

            // Takes a path directly, without a language index or the catalogue directory.
            QVERIFY(linguist.loadTranslationFile(CORE_FIXTURE_QM));
            QCOMPARE(translated(), kCzech);
        }
        QCOMPARE(translated(), kSource);  // the catalogue goes with its owner
    }

    // The build lays out all fifteen catalogues next to the program, each one loadable.
    void builtCatalogues()
    {
        QtLinguist linguist;
        for (int language = 1; language <= 15; ++language) {
            // Reads the build's output directly, so nothing has to be placed or cleaned up.
            const QString path = QString(BUILT_CATALOGUE_DIR) + "/" + linguist.catalogueFileName(language);
            QTranslator translator;
            QVERIFY2(translator.load(path), qPrintable(path));
        }
    }

    // Qt's own dialogs follow the language: the file dialog's buttons and labels come from Qt's
    // catalogue for it, and go back to English with English.
    void qtDialogsFollowTheLanguage()
    {
        place(QString(BUILT_CATALOGUE_DIR) + "/German.qm", "German.qm");
        place(QString(BUILT_CATALOGUE_DIR) + "/English.qm", "English.qm");
        // Builds a new dialog on each call, so its texts are looked up under the language then in
        // effect.
        const auto dialogTexts = [] {
            QFileDialog dialog(nullptr, QString(), QString(), QString());
            // A native dialog would have no Qt child widgets for findChildren to collect.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            QStringList texts;
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                if (!button->text().isEmpty()) texts << button->text();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
            return texts;
        };
        QtLinguist linguist;
        QVERIFY(linguist.loadAndSelectLanguage(QtLinguist::German));
        const QStringList german = dialogTexts();
        QVERIFY2(german.contains(QString::fromUtf8("&Öffnen")) && german.contains("Abbrechen") &&
                     german.contains("Suchen in:"),
                 qPrintable(german.join('|')));
        QVERIFY(linguist.loadAndSelectLanguage(QtLinguist::English));
        const QStringList english = dialogTexts();
        QVERIFY2(english.contains("&Open") && english.contains("Cancel") && english.contains("Look in:"),
                 qPrintable(english.join('|')));
    }

    void languageChosenAtStart_data()
    {
        QTest::addColumn<QString>("fileText");  // "" no file; "none" the directory is missing
        QTest::addColumn<int>("expected");      // -2: the system language
        QTest::newRow("saved 9") << "[Language]\nselectLanguageIndex=9\n" << 9;
        QTest::newRow("saved 15") << "[Language]\nselectLanguageIndex=15\n" << 15;
        // The saved -1 is no language, so the result must be the system language; -2 marks that
        // expectation and never reaches the code under test.
        QTest::newRow("saved -1") << "[Language]\nselectLanguageIndex=-1\n" << -2;
        QTest::newRow("key missing") << "[Theme]\nselectThemeIndex=1\n" << -2;
        QTest::newRow("no file") << "" << -2;
        QTest::newRow("no directory") << "none" << -2;
        // Opening a pipe for reading normally blocks until a writer appears, so code that opened
        // this one would hang the test.
        QTest::newRow("a pipe, never opened") << "fifo" << -2;
    }
    void languageChosenAtStart()
    {
        QFETCH(QString, fileText);
        QFETCH(int, expected);
        QTemporaryDir home;
        QString dir = home.path() + "/UserConfig";
        if (fileText == "none") {
            dir = home.path() + "/missing";
        } else {
            QDir().mkpath(dir);
            if (fileText == "fifo") {
                QVERIFY(::mkfifo(QFile::encodeName(dir + "/QuorinConfig.ini").constData(), 0600) == 0);
            } else if (!fileText.isEmpty()) {
                // The file closes at the end of this block, so the text is written out before
                // startLanguageIndex reads it.
                QFile file(dir + "/QuorinConfig.ini");
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(fileText.toUtf8());
            }
        }
        // Resolved at run time, since the system language depends on the machine running the test.
        const int want = expected == -2 ? QtLinguist::systemLanguageIndex() : expected;
        QCOMPARE(QtLinguist::startLanguageIndex(dir), want);
    }
};

int main(int argc, char** argv)
{
    // The file dialog test needs widgets, hence a QApplication; it is created before the flag
    // check, so the child has one too.
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kChildFlag) == 0) {
        // The temporary stream flushes when the statement ends, before main returns.
        QTextStream(stdout) << QtLinguist::systemLanguageIndex() << "\n";
        return 0;
    }
    TestLinguist test;
    // The exit code is zero only when no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_linguist.moc"
