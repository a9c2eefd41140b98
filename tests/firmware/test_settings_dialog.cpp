// The settings dialog against its settings file, the autostart entry and a stand-in language
// switch; and the firmware information dialog.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>

#include <cstring>

#include "app/DDataManager.h"
#include "devicelib/sim_control.h"
#include "platform/autostart.h"
#include "tests/store/failingWrites.h"
#include "tests/support/settingsOnDisk.h"
#include "ui/settings/DFirwareInfoItem.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbNotice.h"

namespace {

// The folder comes from the data manager at each call, so what init() deletes and what the tests
// seed and read back is one and the same path.
QString settingsFile()
{
    return DDataManager::instance()->getUserConfigDir() + "/QuorinConfig.ini";
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// A value of the settings file as it is now.
QVariant stored(const QString& key)
{
    return settingsOnDisk(settingsFile()).value(key);
}

// findChild searches the whole widget tree by object name and matches the type too, so a widget
// renamed or changed to another class gives null. qFatal then ends the run with the name instead
// of letting a test use a null pointer.
template <typename T>
T* child(QWidget* dialog, const char* name)
{
    T* w = dialog->findChild<T*>(name);
    if (!w) qFatal("no child %s", name);
    return w;
}

// The language switch the application object would do; records the indexes asked for and, like the
// application object, knows the language in effect.
struct FakeSwitch {
    // The requested indexes are kept in order, so an empty list proves that the dialog did not ask
    // for a switch at all.
    QList<int> asked;
    bool result = true;
    int inEffect = 3;
    // Both hooks capture this, so the struct has to outlive the dialogs that call them. The tests
    // declare it before the dialog, which is therefore destroyed first, and cleanup() takes the
    // hooks out again.
    void install()
    {
        DSettingsDia::setLanguageSwitcher([this](int index) {
            asked << index;
            if (result) inEffect = index;
            return result;
        });
        // Answers from inEffect, which a refused switch leaves as it was: with result false and a
        // request for 2, the answer is still 3.
        DSettingsDia::setLanguageInEffect([this] { return inEffect; });
    }
};

QStringList entries(QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
}

}  // namespace

// QtTest runs the private slots as tests. A slot named like another with _data appended supplies
// that one's rows, and init() and cleanup() run around each row, not once per function.
class TestSettingsDialog : public QObject {
    Q_OBJECT

private slots:
    // Settings file and autostart entry live on disk and would carry over from one test to the
    // next; with both gone, a test starts from the defaults unless it seeds values itself.
    void init()
    {
        QFile::remove(settingsFile());
        autostart::removeEntry();
    }
    // The hooks are static and point into a FakeSwitch on the finished test's stack. Left in
    // place, they would be called on a dead object by the next dialog. QtTest runs cleanup() after
    // a failed check as well.
    void cleanup()
    {
        DSettingsDia::setLanguageSwitcher(nullptr);
        DSettingsDia::setLanguageInEffect(nullptr);
    }

    void freshFileShowsTheDefaultsAndWritesNothing()
    {
        FakeSwitch languages;
        // There is no settings file here, so an index other than the fake's default of 3 shows
        // that the list takes its current entry from the language in effect.
        languages.inEffect = 2;
        languages.install();
        DSettingsDia dialog;
        QVERIFY(!child<QCheckBox>(&dialog, "checkBox_AutoStart")->isChecked());
        QVERIFY(!child<QCheckBox>(&dialog, "checkBox_Close")->isChecked());
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_Language")->currentText(),
                 QString::fromUtf8("繁體中文"));
        // Only the first three entries are compared, because the language of the machine running
        // the test may add another behind them.
        QCOMPARE(entries(child<QComboBox>(&dialog, "comboBox_Language")).mid(0, 3),
                 (QStringList{QString::fromUtf8("简体中文"), QString::fromUtf8("繁體中文"), "English"}));
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_Theme")->currentText(), QString("Dark"));
        QCOMPARE(dialog.size(), QSize(700, 500));
        QVERIFY(!QFile::exists(settingsFile()));

        // An existing file stays byte-identical while a dialog is built.
        {
            // The scope matters: QSettings writes its pending values at the latest in its
            // destructor, and the bytes are read right after the block.
            QSettings s(settingsFile(), QSettings::IniFormat);
            s.setValue("CloseToTray/isCloseToTray", true);
            s.setValue("Language/selectLanguageIndex", 3);
            s.setValue("Theme/selectThemeIndex", 1);
        }
        const QByteArray before = fileBytes(settingsFile());
        // Matches the index 3 just stored, so file and running program agree on English.
        languages.inEffect = 3;
        DSettingsDia second;
        QVERIFY(child<QCheckBox>(&second, "checkBox_Close")->isChecked());
        QCOMPARE(child<QComboBox>(&second, "comboBox_Language")->currentText(), QString("English"));
        QCOMPARE(child<QComboBox>(&second, "comboBox_Theme")->currentText(), QString("Light"));
        QCOMPARE(fileBytes(settingsFile()), before);
    }

    void visibleControls()
    {
        DSettingsDia dialog;
        dialog.show();
        // isVisible() is true only when the ancestors are shown too, so the dialog has to be on
        // screen before the controls can be checked.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char* shown : {"label", "comboBox_Language", "checkBox_AutoStart", "checkBox_Close",
                                  "pushButton_UpgradeCheck", "pushButton_General", "pushButton_About"})
            QVERIFY2(dialog.findChild<QWidget*>(shown)->isVisible(), shown);
        // isVisible() is also false for a child of a hidden parent, so this list does not tell
        // which widgets are hidden themselves and which through the frame around them.
        for (const char* hidden : {"frame_6", "comboBox_Theme", "checkBox_UsingBgImage", "frame_18",
                                   "frame_19", "frame_15", "pushButton_CheckAppUpdate"})
            QVERIFY2(!dialog.findChild<QWidget*>(hidden)->isVisible(), hidden);
        // Navigation: exactly one button checked; About reloads its page.
        child<QPushButton>(&dialog, "pushButton_About")->click();
        QVERIFY(child<QPushButton>(&dialog, "pushButton_About")->isChecked());
        QVERIFY(!child<QPushButton>(&dialog, "pushButton_General")->isChecked());
        QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentWidget()->objectName(),
                 QString("page_TipInfo"));
        // The notice's "*" stands for ","; the company name and version come from the defaults.
        const QString notice = child<QLabel>(&dialog, "label_Copyright")->text();
        QVERIFY(!notice.contains('*') && notice.contains(','));
        QCOMPARE(child<QLabel>(&dialog, "label_AppName")->text(), QString("Vantreo"));
        QCOMPARE(child<QLabel>(&dialog, "label_AppVersion")->text(), QString("V_2.03.05"));
    }

    // The program shows a language beyond the three fixed entries: the list shows it as current and
    // keeps offering it after another language was chosen.
    void languageInEffectBeyondTheFixedEntries()
    {
        // The temporary QSettings is destroyed at the end of the statement, which puts the value
        // into the file before the dialog is built.
        QSettings(settingsFile(), QSettings::IniFormat).setValue("Language/selectLanguageIndex", 9);
        FakeSwitch languages;
        languages.inEffect = 9;
        languages.install();
        QSettings(settingsFile(), QSettings::IniFormat).setValue("Theme/selectThemeIndex", 1);
        DSettingsDia dialog;
        QComboBox* list = child<QComboBox>(&dialog, "comboBox_Language");
        QCOMPARE(list->currentText(), QString::fromUtf8("Português"));
        QVERIFY(entries(list).contains(QString::fromUtf8("Português")));
        // Building the dialog selects an entry in the list; that selection must not reach the
        // switch as if the user had made it.
        QVERIFY(languages.asked.isEmpty());

        // Both spies are attached after construction, so they count only what the language changes
        // below set off.
        QSignalSpy updated(&dialog, &DSettingsDia::sigUpdataAllUI);
        QSignalSpy themes(&dialog, &DSettingsDia::sigChangAppTheme);
        list->setCurrentText("English");
        // The switch receives the language index, not the position in the list: English sits at
        // position 2 and is asked for as 3.
        QCOMPARE(languages.asked, QList<int>{3});
        QCOMPARE(stored("Language/selectLanguageIndex").toInt(), 3);
        QCOMPARE(updated.count(), 1);
        // The theme list is rebuilt with the stored theme and no theme change.
        QCOMPARE(themes.count(), 0);
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_Theme")->currentText(), QString("Light"));
        QCOMPARE(child<QLabel>(&dialog, "label")->text(), QString("Language"));

        list->setCurrentText(QString::fromUtf8("Português"));
        QCOMPARE(languages.asked, (QList<int>{3, 9}));
        QCOMPARE(stored("Language/selectLanguageIndex").toInt(), 9);
    }

    // A first start in a language of its own: the list names it as its speakers do, and choosing
    // that entry again keeps the language.
    void languageShownInItsOwnName_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("Arabic") << 7 << QString::fromUtf8("العربية");
        QTest::newRow("Ukrainian") << 14 << QString::fromUtf8("Українська");
        QTest::newRow("German") << 10 << QString("Deutsch");
    }
    void languageShownInItsOwnName()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        FakeSwitch languages;
        languages.inEffect = index;
        languages.install();
        DSettingsDia dialog;
        QComboBox* list = child<QComboBox>(&dialog, "comboBox_Language");
        QCOMPARE(list->currentText(), name);
        // The name has to lead back to its own index, since the list holds texts: "Deutsch" gives
        // 10 again.
        QCOMPARE(DSettingsDia::languageIndexOf(name), index);
        // A combo box reports no change when its current entry is set again, so the test goes to
        // English first. For German the switch then sees 3 and 10.
        list->setCurrentText("English");
        list->setCurrentText(name);
        QCOMPARE(languages.asked, (QList<int>{3, index}));
        QCOMPARE(stored("Language/selectLanguageIndex").toInt(), index);
    }

    // Three fixed entries, then the system's language and the language in effect where either is
    // another one, in the order of the language indexes.
    void offeredLanguages_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("inEffect");
        QTest::addColumn<QList<int>>("offered");
        QTest::newRow("English system") << 3 << 3 << QList<int>{1, 2, 3};
        // System and effect name the same language, so 10 is listed once.
        QTest::newRow("German system, German in effect") << 10 << 10 << QList<int>{1, 2, 3, 10};
        QTest::newRow("German system, English in effect") << 10 << 3 << QList<int>{1, 2, 3, 10};
        // Sorted by index and not by source: 6 is in effect and 10 is the system's, yet 6 comes
        // first.
        QTest::newRow("German system, Russian in effect") << 10 << 6 << QList<int>{1, 2, 3, 6, 10};
        QTest::newRow("Chinese system, Japanese in effect") << 1 << 4 << QList<int>{1, 2, 3, 4};
        // Neither 0 nor 16 is accepted as a language index, so both are dropped and the three
        // fixed entries remain.
        QTest::newRow("out of range") << 0 << 16 << QList<int>{1, 2, 3};
    }
    // Both indexes are passed in, so the result does not depend on the locale of the machine.
    void offeredLanguages()
    {
        QFETCH(int, system);
        QFETCH(int, inEffect);
        QFETCH(QList<int>, offered);
        QCOMPARE(DSettingsDia::offeredLanguages(system, inEffect), offered);
    }

    // The list goes back to the language the program still shows; the file keeps the language
    // chosen, for the next start to try again.
    void failedLanguageSwitchKeepsTheLanguageShown()
    {
        FakeSwitch languages;
        languages.result = false;
        languages.install();
        DSettingsDia dialog;
        QSignalSpy updated(&dialog, &DSettingsDia::sigUpdataAllUI);
        QComboBox* list = child<QComboBox>(&dialog, "comboBox_Language");
        // List positions count from 0 and language indexes from 1, so position 1 asks for language
        // 2.
        list->setCurrentIndex(1);
        QCOMPARE(languages.asked, QList<int>{2});
        // With the switch refused there are no new texts to show, so the signal to refresh the
        // interface must stay out.
        QCOMPARE(updated.count(), 0);
        QCOMPARE(list->currentText(), QString("English"));
        QCOMPARE(stored("Language/selectLanguageIndex").toInt(), 2);
        // Opened again in this run, it still shows the language in effect.
        DSettingsDia again;
        // File and program disagree at this point, 2 against 3, and the list follows the program.
        QCOMPARE(child<QComboBox>(&again, "comboBox_Language")->currentText(), QString("English"));
    }

    void languageIndexOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << QString::fromUtf8("简体中文") << 1;
        QTest::newRow("English") << "English" << 3;
        // A second spelling for index 7, beside the one in languageShownInItsOwnName_data(). The
        // no-break space and the comma belong to the text looked up.
        QTest::newRow("Arabic with its no-break space") << QString::fromUtf8("\u00a0عربي ،") << 7;
        QTest::newRow("Czech") << QString::fromUtf8("Čeština") << 15;
        // An unknown text falls back to 1, the same result as for the first language, so a caller
        // cannot tell the two apart.
        QTest::newRow("unknown") << "Klingon" << 1;
    }
    void languageIndexOfAText()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QCOMPARE(DSettingsDia::languageIndexOf(text), index);
    }

    void themeChangeThroughTheHiddenList()
    {
        DSettingsDia dialog;
        QSignalSpy themes(&dialog, &DSettingsDia::sigChangAppTheme);
        // Setting the index works on a hidden combo box too and emits the same change signal as a
        // choice by the user.
        child<QComboBox>(&dialog, "comboBox_Theme")->setCurrentIndex(3);
        QCOMPARE(themes.count(), 1);
        QCOMPARE(themes.first().first().toInt(), 3);
        QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 3);
        child<QComboBox>(&dialog, "comboBox_Theme")->setCurrentIndex(0);
        // The data manager is shared by the whole run, and init() resets only the file and the
        // autostart entry, so theme 0 is loaded again for the tests that follow.
        DDataManager::instance()->loadThemeConfig(0);
    }

    void autoStartAndCloseToTray()
    {
        DSettingsDia dialog;
        QCheckBox* box = child<QCheckBox>(&dialog, "checkBox_AutoStart");
        // click() takes the path of a real click and emits clicked() as well as toggled();
        // setChecked() would emit only toggled().
        box->click();
        QVERIFY(autostart::hasEntry());
        QFile entry(autostart::entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        // The path is expected in quotes so that a folder name with spaces stays one argument;
        // --AutoUp stands outside them as an argument of its own.
        QVERIFY(text.contains("Exec=\"" + QFile::encodeName(QCoreApplication::applicationFilePath()) +
                              "\" --AutoUp"));
        QCOMPARE(dialog.notice()->text(), QString("Set config success"));
        QVERIFY(stored("AutoStart/isAutoStart").toBool());
        box->click();
        QVERIFY(!autostart::hasEntry());
        QVERIFY(!stored("AutoStart/isAutoStart").toBool());

        child<QCheckBox>(&dialog, "checkBox_Close")->click();
        QVERIFY(stored("CloseToTray/isCloseToTray").toBool());
        QCOMPARE(dialog.notice()->text(), QString("Set config success"));
    }

    void autoStartThatCannotBeWritten()
    {
        // A plain file where the autostart folder belongs.
        const QString folder = QFileInfo(autostart::entryPath()).absolutePath();
        // The folder has to go first, because a file cannot be created under a name that a folder
        // holds. With a plain file in its place, no entry can be created below that path, whatever
        // the user's rights.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DSettingsDia dialog;
        QCheckBox* box = child<QCheckBox>(&dialog, "checkBox_AutoStart");
        box->click();
        QCOMPARE(dialog.notice()->text(), QString("Set config failed"));
        QVERIFY(!box->isChecked());
        QVERIFY(!stored("AutoStart/isAutoStart").toBool());
        // Frees the name again, so that later tests can have the autostart folder created there.
        QFile::remove(folder);
    }

    // A settings file that cannot be written (a full disk): every change says so, the file keeps
    // its bytes, the control shows what the file holds and nothing acts on the refused value (the
    // autostart entry, the language, the theme); a later write of another setting does not carry
    // the refused value along.
    void changesThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        // The value the file holds before the change is tried; each row then attempts to move the
        // control away from it.
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("auto start on") << "checkBox_AutoStart"
                                       << "AutoStart/isAutoStart" << QVariant(false);
        QTest::newRow("auto start off") << "checkBox_AutoStart"
                                        << "AutoStart/isAutoStart" << QVariant(true);
        QTest::newRow("close to tray") << "checkBox_Close"
                                       << "CloseToTray/isCloseToTray" << QVariant(false);
        QTest::newRow("background picture") << "checkBox_UsingBgImage"
                                            << "ThemeBgImage/BgImageIsUsing" << QVariant(false);
        QTest::newRow("language") << "comboBox_Language"
                                  << "Language/selectLanguageIndex" << QVariant(3);
        QTest::newRow("theme") << "comboBox_Theme"
                               << "Theme/selectThemeIndex" << QVariant(1);
    }
    void changesThatCannotBeWritten()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        // This local hides the helper function of the same name, which is why the checks at the
        // end call ::stored.
        QFETCH(QVariant, stored);
        FakeSwitch languages;
        languages.install();
        QSettings(settingsFile(), QSettings::IniFormat).setValue(key, stored);
        // The row that switches autostart off needs an entry to begin with, otherwise its survival
        // after the refused change would prove nothing.
        if (key == "AutoStart/isAutoStart" && stored.toBool())
            QVERIFY(autostart::writeEntry(QCoreApplication::applicationFilePath()));
        const bool entry = autostart::hasEntry();
        const QByteArray before = fileBytes(settingsFile());
        DSettingsDia dialog;
        QSignalSpy themes(&dialog, &DSettingsDia::sigChangAppTheme);
        QSignalSpy updated(&dialog, &DSettingsDia::sigUpdataAllUI);
        // The control is either a check box or a combo box, so exactly one of the two pointers is
        // set, and the code below branches on box.
        auto* box = dialog.findChild<QCheckBox*>(control);
        auto* list = dialog.findChild<QComboBox*>(control);
        auto shown = [&] { return box ? QString::number(box->isChecked()) : list->currentText(); };
        const QString shownBefore = shown();
        {
            // Writes fail only inside this block; the probe write further down needs them to work
            // again.
            FailingWrites full;
            QVERIFY(full.active());
            // The list must move to a different entry, or no change would be reported. English at
            // position 2 goes to 1, and the theme at position 1 goes to 2.
            if (box)
                box->click();
            else
                list->setCurrentIndex(list->currentIndex() == 1 ? 2 : 1);
        }
        QCOMPARE(dialog.notice()->text(), QString("Set config failed"));
        QCOMPARE(fileBytes(settingsFile()), before);
        QCOMPARE(shown(), shownBefore);
        QCOMPARE(autostart::hasEntry(), entry);
        QVERIFY(languages.asked.isEmpty());
        QCOMPARE(updated.count(), 0);
        QCOMPARE(themes.count(), 0);
        QVERIFY(!DDataManager::instance()->isBgImageUsing());

        // QSettings keeps values it could not save in memory and tries them again at the next
        // sync, so a refused value left there would reach the file with this write.
        QVERIFY(DDataManager::instance()->writeSetting("Probe/written", 1));
        QCOMPARE(::stored("Probe/written").toInt(), 1);
        // Compared as text because an INI file gives back strings: a stored false is read as
        // "false" and 3 as "3".
        QCOMPARE(::stored(key).toString(), stored.toString());
    }

    void closingEmitsOnce()
    {
        // Created with new because closing deletes the dialog; one on the stack would be destroyed
        // twice.
        auto* dialog = new DSettingsDia;
        QPointer<DSettingsDia> alive = dialog;
        QSignalSpy closed(dialog, &DSettingsDia::sigSettingsWindowClose);
        dialog->show();
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        // The deletion may wait for the event loop, which QTRY_VERIFY keeps running until the
        // QPointer turns null. The count is checked again afterwards, since destruction must not
        // emit a second time.
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(closed.count(), 1);
    }

    void onlyALeftDoubleClickOpensTheFirmwareInformation()
    {
        DSettingsDia dialog;
        dialog.show();
        QFrame* logo = child<QFrame>(&dialog, "frame_LogoSet");
        int opened = 0;
        // A modal window holds up the call that opened it in an event loop of its own, so only
        // something that runs inside that loop, like this timer, can count and close it.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* info = qobject_cast<DFirwareInfoShow*>(QApplication::activeModalWidget())) {
                ++opened;
                info->close();
            }
        });
        closer.start(20);
        QTest::mouseClick(logo, Qt::LeftButton);
        QTest::mouseDClick(logo, Qt::RightButton);
        // The information window is modal: had it opened, the click would have returned only once
        // the closer had closed it.
        QCOMPARE(opened, 0);
        QTest::mouseDClick(logo, Qt::LeftButton);
        // The double click returns only after the timer has closed the window, so the count is
        // final here.
        QCOMPARE(opened, 1);
    }

    // ---- firmware information ---------------------------------------------------------------

    void informationEntries()
    {
        quorinsim::reset(false);
        const std::string first = quorinsim::plug("QW98", 0);
        quorinsim::plug("QK108", 0);
        // Same model as the device before it; its handle is kept because the entry is expected to
        // carry this one's serial number.
        const std::string second = quorinsim::plug("QK108", 0);
        DFirwareInfoShow info;
        info.onLoadingFirmwareInfo();
        const QList<DFirwareInfoItem*> rows = info.rows();
        // The two QK108 collapse into one entry with the later one's texts, ordered by text.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->shownInfo(), QString("QK108,V1.02"));
        QCOMPARE(rows.at(0)->shownSecond(), "V1.02---" + QString::fromStdString(quorinsim::serial(second)));
        QCOMPARE(rows.at(1)->shownInfo(), QString("QW98,V2.01"));
        // Loading again replaces the entries.
        info.onLoadingFirmwareInfo();
        // Widgets released with deleteLater() would still be there without an event loop, so
        // pending deletions are carried out before the rows are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(info.rows().size(), 2);
        Q_UNUSED(first);
    }

    void informationTexts_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("shown");
        // The text is cut after its first hyphen and later hyphens stay; without a hyphen it is
        // shown whole.
        QTest::newRow("two hyphens") << "AB-CD-EF"
                                     << "CD-EF";
        QTest::newRow("no hyphen") << "ABCDEF"
                                   << "ABCDEF";
        QTest::newRow("hyphen last") << "AB-"
                                     << "";
    }
    void informationTexts()
    {
        QFETCH(QString, info);
        QFETCH(QString, shown);
        DFirwareInfoItem item;
        item.setInfoTexts(info, "x");
        QCOMPARE(item.shownInfo(), shown);
    }

    void secondTextJoinsWithThreeHyphens()
    {
        char texts[8][64];
        // Zeroing makes each of the eight slots an empty string until the test fills it.
        std::memset(texts, 0, sizeof texts);
        std::strcpy(texts[6], "V1.02");
        // The three hyphens stay even when slot 7 is empty.
        QCOMPARE(DFirwareInfoShow::secondTextOf(texts), QString("V1.02---"));
        std::strcpy(texts[7], "SN");
        QCOMPARE(DFirwareInfoShow::secondTextOf(texts), QString("V1.02---SN"));
        // A terminator in the first byte empties the slot, although the rest of the old text is
        // still behind it.
        texts[6][0] = '\0';
        QCOMPARE(DFirwareInfoShow::secondTextOf(texts), QString("---SN"));
        std::strcpy(texts[0], "A-");
        std::strcpy(texts[1], "B");
        std::strcpy(texts[3], "D");
        std::strcpy(texts[4], "E");
        // Slots 0, 1 and 3 are joined directly, and slot 4 follows after a comma. Slot 2 is empty
        // here, so its part in the text is not tested.
        QCOMPARE(DFirwareInfoShow::infoTextOf(texts), QString("A-BD,E"));
    }
};

// With QtWidgets in use QTEST_MAIN creates a QApplication, which the dialogs need. The moc output
// is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
