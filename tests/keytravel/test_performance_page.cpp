// The performance page: validators and defaults, which frames each model shows, lock switches
// stored in the profile and sent to the keyboard, sleep times with their refusals and the wait for
// the keyboard's acknowledgement, and the keyboard settings button.
#include <QtTest>

#include <QCheckBox>
#include <QFrame>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/DDataManager.h"
#include "device/sleepTimes.h"
#include "devicelib/sdk_api.h"
#include "keytravel_fixture.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"

using namespace keytravel;

namespace {

// A layer file with one empty profile "1".
QByteArray newProfileFile(const QTemporaryDir& dir)
{
    // The file lies inside the caller's temporary directory, which is deleted with its
    // QTemporaryDir, so that object must outlive every use of the returned path.
    const QByteArray path = QFile::encodeName(dir.filePath("appProfile_Default.xml"));
    CQuorinXML_CreateXMLFile(path.constData());
    CQuorinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    return path;
}

// The stored switches in the order Alt+Tab, Alt+F4, Shift+Tab, Windows key. A profile that cannot
// be read gives an empty list, which equals no list of four and so fails the caller's comparison.
QStringList locksOf(const QByteArray& path)
{
    profileFunctionInfo locks{};
    if (!CQuorinXML_GetProFileFunctionInfo(path.constData(), "1", &locks)) return {};
    return {locks.altTab, locks.altF4, locks.shiftTab, locks.winKey};
}

// Searches the whole tree below the page by object name. The result is null when no widget of that
// type has the name, and most callers use it unchecked, so renaming a widget in the form means
// renaming it here.
template <typename T>
T* child(QWidget* page, const char* name)
{
    return page->findChild<T*>(name);
}

// The page of a device page (built when its tab is first shown), pointed at the profile like the
// profile handling does.
DPerformancePage* performancePage(DDevicePage* page, const QByteArray& profile)
{
    // Index 2 builds the page, so this has to come before the search for it, which would otherwise
    // find nothing.
    page->onCurIndexChangedMainPage(2);
    auto* performance = page->findChild<DPerformancePage*>();
    performance->setProfileXmlPath(profile.constData());
    performance->setCurrentProfileIndex(1);
    // The shared data manager gets the same path and index as the page, so both refer to one
    // profile. It outlives the test function, and what is set here stays until another call
    // replaces it.
    DDataManager::instance()->setProfileXmlPath(profile);
    DDataManager::instance()->setCurrentProfileIndex(1);
    return performance;
}

}  // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once per row when a
// slot of the same name ending in _data supplies rows.
class TestPerformancePage : public QObject {
    Q_OBJECT

private slots:
    void validatorsAndDefaults();
    void framesByModel_data();
    void framesByModel();
    void lockSwitches();
    void sleepTimes_data();
    void sleepTimes();
    void keyboardProperties();
    void builtOnFirstUse();
};

void TestPerformancePage::validatorsAndDefaults()
{
    DPerformancePage page;
    auto* light = child<QLineEdit>(&page, "lineEdit_LightSleep");
    auto* keyboard = child<QLineEdit>(&page, "lineEdit_KeyboardSleep");
    // The page is never shown in this test, so isVisible() would be false for every child;
    // isVisibleTo() tells whether the button would appear if the page did.
    QVERIFY(!child<QPushButton>(&page, "pushButton_Restore")->isVisibleTo(&page));
    // The validator judges the text after each key: 6, 60, 600 and 6000 pass, the last key would
    // make 60001 and is refused. Below, 1001 stops at 100 in the same way.
    QTest::keyClicks(light, "60001");
    QCOMPARE(light->text(), QString("6000"));
    QTest::keyClicks(keyboard, "1001");
    QCOMPARE(keyboard->text(), QString("100"));
    int pos = 0;
    QString text = "4";
    // Only Acceptable is ruled out: 4 may still count as an intermediate text, since a user passes
    // through it when typing 40.
    QVERIFY(keyboard->validator()->validate(text, pos) != QValidator::Acceptable);
    text = "5";
    QCOMPARE(keyboard->validator()->validate(text, pos), QValidator::Acceptable);
    text = "0";
    QCOMPARE(light->validator()->validate(text, pos), QValidator::Acceptable);

    // A profile without sleep times, and no profile at all, show 600 s and 30 min.
    QTemporaryDir dir;
    page.setProfileXmlPath(newProfileFile(dir).constData());
    // Round 0 loads from the file without times; the path is then cleared, so round 1 loads with
    // no profile.
    for (int round = 0; round < 2; ++round) {
        page.loadSettings();
        QCOMPARE(light->text(), QString("600"));
        QCOMPARE(keyboard->text(), QString("30"));
        page.setProfileXmlPath(nullptr);
    }
}

void TestPerformancePage::framesByModel_data()
{
    QTest::addColumn<QString>("model");
    // The value given to the data manager. It locks the keyboard time only where the model also
    // shows the prohibit frame: QK108 has it on and stays editable.
    QTest::addColumn<int>("prohibit");
    QTest::addColumn<bool>("sleepFrame");
    QTest::addColumn<bool>("prohibitFrame");
    QTest::addColumn<bool>("keyboardReadOnly");
    QTest::newRow("QK61, prohibit on") << "QK61" << 1 << true << true << true;
    QTest::newRow("QK61, prohibit off") << "QK61" << 0 << true << true << false;
    QTest::newRow("QK108, prohibit on") << "QK108" << 1 << true << false << false;
    QTest::newRow("QM84") << "QM84" << 0 << false << false << false;
}

void TestPerformancePage::framesByModel()
{
    QFETCH(QString, model);
    QFETCH(int, prohibit);
    QFETCH(bool, sleepFrame);
    QFETCH(bool, prohibitFrame);
    QFETCH(bool, keyboardReadOnly);
    std::string path;
    auto page = selectedPage(model.toLatin1().constData(), &path);
    QTemporaryDir dir;
    DPerformancePage* performance = performancePage(page.get(), newProfileFile(dir));
    // The page already exists at this point, so the tab is selected again after the value is set,
    // and the checks below look at the page as shown with it.
    DDataManager::instance()->setProhibitSleep(prohibit);
    page->onCurIndexChangedMainPage(2);
    QVERIFY(performance->isVisible());

    QCOMPARE(child<QFrame>(performance, "frame_Center")->isVisibleTo(performance), sleepFrame);
    QCOMPARE(child<QFrame>(performance, "frame_ProhibitSleep")->isVisibleTo(performance), prohibitFrame);
    auto* keyboard = child<QLineEdit>(performance, "lineEdit_KeyboardSleep");
    QCOMPARE(keyboard->isReadOnly(), keyboardReadOnly);
    QCOMPARE(child<QFrame>(performance, "frame_Left")->width(), 282);
    // The centre frame is hidden for some models, so its maximum width is compared instead of the
    // width a layout gave it.
    QCOMPARE(child<QFrame>(performance, "frame_Center")->maximumWidth(), 240);
    QCOMPARE(child<QFrame>(performance, "frame_Right")->width(), 285);
    if (prohibitFrame) {
        // Ticking prohibit sleep locks the keyboard time, unticking frees it.
        auto* box = child<QCheckBox>(performance, "checkBox_ProhibitSleep");
        box->click();
        // The expectation is relative to the row: with prohibit on the field goes from read-only
        // to editable and back, with prohibit off from editable to read-only and back.
        QCOMPARE(keyboard->isReadOnly(), !keyboardReadOnly);
        box->click();
        QCOMPARE(keyboard->isReadOnly(), keyboardReadOnly);
    }
}

// Each switch is stored in the profile (Alt+Tab, Alt+F4, Shift+Tab, Windows key) and sent to the
// keyboard ([13..16]: Windows key, Shift+Tab, Alt+F4, Alt+Tab); the page shows the profile's.
void TestPerformancePage::lockSwitches()
{
    // Filled in by selectedPage; it is the name under which the simulated keyboard is asked for
    // its state and its violations.
    std::string path;
    auto page = selectedPage("QK61", &path);
    QTemporaryDir dir;
    const QByteArray profile = newProfileFile(dir);
    DPerformancePage* performance = performancePage(page.get(), profile);
    page->onCurIndexChangedMainPage(2);

    // The steps build on each other, so each row holds the state after all clicks so far. The
    // second click adds the Windows key to Alt+Tab: stored 1,0,0,1 and sent 01 00 00 01. The last
    // one clicks Alt+Tab again and clears it. The byte arrays are given their length because a
    // zero byte would otherwise end them.
    const struct {
        const char* box;
        QStringList stored;
        QByteArray locks;
    } steps[] = {
        {"checkBox_disableALT_TAB", {"1", "0", "0", "0"}, QByteArray("\x00\x00\x00\x01", 4)},
        {"checkBox_disableWindowsKey", {"1", "0", "0", "1"}, QByteArray("\x01\x00\x00\x01", 4)},
        {"checkBox_disableALT_F4", {"1", "1", "0", "1"}, QByteArray("\x01\x00\x01\x01", 4)},
        {"checkBox_disableSHIFT_TAB", {"1", "1", "1", "1"}, QByteArray("\x01\x01\x01\x01", 4)},
        {"checkBox_disableALT_TAB", {"0", "1", "1", "1"}, QByteArray("\x01\x01\x01\x00", 4)},
    };
    for (const auto& step : steps) {
        QTest::mouseClick(child<QCheckBox>(performance, step.box), Qt::LeftButton);
        QCOMPARE(locksOf(profile), step.stored);
        // The keyboard's state is read only after the flush has succeeded, so that it includes the
        // locks of this step.
        QVERIFY(flushed(page.get(), path));
        quorinsim::State st;
        QVERIFY(quorinsim::state(path, &st));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(st.locks), 4), step.locks);
    }
    // Another profile state read back: all but Alt+Tab.
    CQuorinXML_AddProFileFunctionInfo(profile.constData(), "1", "0", "1", "0", "1");
    // The profile was changed in the file, not through the page, so the boxes follow only once the
    // settings are loaded again.
    performance->loadSettings();
    QCOMPARE(child<QCheckBox>(performance, "checkBox_disableALT_TAB")->isChecked(), false);
    QCOMPARE(child<QCheckBox>(performance, "checkBox_disableALT_F4")->isChecked(), true);
    QCOMPARE(child<QCheckBox>(performance, "checkBox_disableSHIFT_TAB")->isChecked(), false);
    QCOMPARE(child<QCheckBox>(performance, "checkBox_disableWindowsKey")->isChecked(), true);
    QVERIFY2(quorinsim::violations(path).empty(), qPrintable(violationsText(path)));

    // Without a keyboard the switch is still stored.
    DPerformancePage alone;
    alone.setProfileXmlPath(profile.constData());
    alone.loadSettings();
    // The profile holds 0,1,0,1 here; the click must change Alt+Tab alone and keep the other
    // three, giving 1,1,0,1.
    child<QCheckBox>(&alone, "checkBox_disableALT_TAB")->click();
    QCOMPARE(locksOf(profile), (QStringList{"1", "1", "0", "1"}));
}

void TestPerformancePage::sleepTimes_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("keyboard");  // minutes
    QTest::addColumn<bool>("prohibit");
    QTest::addColumn<int>("ackLatencyMs");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("sets");  // sleep-time requests the keyboard receives
    // Whether the submitted times end up in the profile; a refused or failed submission must leave
    // it without any.
    QTest::addColumn<bool>("stored");
    // The limit itself is allowed: 5 min are 300 s, exactly the light's time.
    QTest::newRow("300 s and 5 min") << "300"
                                     << "5" << true << 0 << "Sleep time has been set" << 1 << true;
    QTest::newRow("600 s and 10 min") << "600"
                                      << "10" << false << 0 << "Sleep time has been set" << 1 << true;
    // 600 s is more than 5 min (300 s), so the times are refused before any request goes out.
    QTest::newRow("light longer than keyboard")
        << "600"
        << "5" << false << 0
        << "The time when the light enters sleep cannot be longer than the keyboard enters sleep" << 0
        << false;
    // The light time is 0 so that the rule about the longer light time cannot apply and only the
    // short keyboard time is refused.
    QTest::newRow("240 s keyboard") << "0"
                                    << "4" << false << 0 << "Keyboard enters sleep time is too short" << 0
                                    << false;
    // The keyboard answering after the wait has taken the times: it is given back the profile's.
    QTest::newRow("late acknowledgement") << "600"
                                          << "10" << true << 1500 << "Sleep time set failed" << 2 << false;
}

void TestPerformancePage::sleepTimes()
{
    QFETCH(QString, light);
    QFETCH(QString, keyboard);
    QFETCH(bool, prohibit);
    QFETCH(int, ackLatencyMs);
    QFETCH(QString, notice);
    QFETCH(int, sets);
    QFETCH(bool, stored);
    std::string path;
    auto page = selectedPage("QK61", &path);
    QTemporaryDir dir;
    const QByteArray profile = newProfileFile(dir);
    DPerformancePage* performance = performancePage(page.get(), profile);
    DDataManager* data = DDataManager::instance();
    // The data manager is shared by all rows, and the first one ends with prohibit sleep on;
    // without this reset that value would carry over into the next.
    data->setProhibitSleep(0);
    page->onCurIndexChangedMainPage(2);
    quorinsim::Faults faults;
    // The delay is set after the page is selected and shown, so it does not slow the exchange of
    // the selection itself.
    faults.replyLatencyMs[0x13] = ackLatencyMs;
    quorinsim::setFaults(path, faults);

    child<QLineEdit>(performance, "lineEdit_LightSleep")->setText(light);
    // setText() does not consult the validator, so a value such as 4, which it does not accept,
    // still reaches the check made on submitting.
    child<QLineEdit>(performance, "lineEdit_KeyboardSleep")->setText(keyboard);
    child<QCheckBox>(performance, "checkBox_ProhibitSleep")->setChecked(prohibit);
    QTest::mouseClick(child<QPushButton>(performance, "pushButton_SubmitSleepTime"), Qt::LeftButton);
    QCOMPARE(noticeText(page.get()), notice);

    QVERIFY(flushed(page.get(), path));
    // With no request expected there are no new times to look for on the keyboard; the count
    // further down proves that nothing was sent.
    if (sets > 0) {
        // The keyboard ends with the submitted times, or with those the profile holds.
        const sleepTimeInfo held = sleepTimes::kUsual;
        // The new profile file has no sleep times, so a failed submission must fall back to the
        // usual ones. The keyboard counts in seconds and the page in minutes: 10 submitted minutes
        // are awaited as 600 s.
        const int wantLight = stored ? light.toInt() : held.lightSeconds;
        const int wantKeyboard = (stored ? keyboard.toInt() : held.keyboardMinutes) * 60;
        quorinsim::State st;
        const auto holds = [&] {
            return quorinsim::state(path, &st) && st.lightSleepSeconds == wantLight &&
                   st.keyboardSleepSeconds == wantKeyboard;
        };
        // The state is polled because after a late acknowledgement the keyboard first holds the
        // submitted times and gets the old ones back only with the second request.
        QVERIFY2(QTest::qWaitFor(holds, kTimeoutMs), qPrintable(QString("keyboard holds %1 s / %2 s")
                                                                    .arg(st.lightSleepSeconds)
                                                                    .arg(st.keyboardSleepSeconds)));
        QCOMPARE(st.prohibitSleep, stored && prohibit ? 1 : 0);
        QCOMPARE(child<QLineEdit>(performance, "lineEdit_KeyboardSleep")->text().toInt(), wantKeyboard / 60);
    }
    int received = 0;
    // Other settings can arrive under the same command, so the byte at index 2 picks out the
    // sleep-time requests; each match adds one.
    for (const Bytes& r : receivedOf(path, HID_CMD_KEYBOARD_SETTINGS))
        received += r[2] == HID_SETTINGS_SET_SLEEP;
    QCOMPARE(received, sets);
    sleepTimeInfo times{-1, -1};
    // The read itself must fail when nothing was stored, which tells a profile without times from
    // one holding the usual values.
    QCOMPARE(CQuorinXML_GetProFileIntoSleepTimeInfo(profile.constData(), "1", &times), stored);
    if (stored) {
        QCOMPARE(times.lightSeconds, light.toInt());
        QCOMPARE(times.keyboardMinutes, keyboard.toInt());
    }
    // The flag started at 0 and may change only with a successful submission: the late row ticks
    // the box and must still end with 0.
    QCOMPARE(data->getProhibitSleep(), stored && prohibit ? 1 : 0);
    QVERIFY2(quorinsim::violations(path).empty(), qPrintable(violationsText(path)));
}

// The desktop's keyboard settings start from PATH, detached; without one the button is hidden.
void TestPerformancePage::keyboardProperties()
{
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir bin, empty;
    const QString marker = bin.filePath("started");
    QFile script(bin.filePath("xfce4-keyboard-settings"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\necho \"started $*\" > '%1'\n").arg(marker).toUtf8());
    script.close();
    // A file created by QFile is not executable, and a search through PATH would pass over it.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    // PATH is changed before each page is constructed, and each page lives in its own block, so
    // neither carries over what it found under the other PATH.
    qputenv("PATH", QFile::encodeName(bin.path()));
    {
        DPerformancePage page;
        auto* button = child<QPushButton>(&page, "pushButton_keyboardProperties");
        QVERIFY(button->isVisibleTo(&page));
        button->click();
        // The program runs detached and the page offers nothing to wait on, so the marker file is
        // polled for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), kTimeoutMs);
    }
    qputenv("PATH", QFile::encodeName(empty.path()));
    {
        DPerformancePage page;
        QVERIFY(!child<QPushButton>(&page, "pushButton_keyboardProperties")->isVisibleTo(&page));
    }
    qputenv("PATH", savedPath);
    QFile started(marker);
    QVERIFY(started.open(QIODevice::ReadOnly));
    // Without arguments the script writes "started" and a blank, which trimming removes; any
    // argument would remain in the text and fail the comparison.
    QCOMPARE(started.readAll().trimmed(), QByteArray("started"));
}

// The page is built when its tab is first shown: it shows the profile the selection loaded before
// it existed, and follows the keyboard's profiles loaded again afterwards like a page built at start.
void TestPerformancePage::builtOnFirstUse()
{
    std::string path;
    auto page = selectedPage("QK61", &path);
    QVERIFY(!page->findChild<DPerformancePage*>());
    // This test edits the profile file the selection itself loaded, not a temporary one, because
    // the page must find that file by itself when it is built.
    const QByteArray profile = page->profileXmlPath();
    QVERIFY(!profile.isEmpty());
    // Written before the tab is opened, so the boxes can only be right if the new page reads the
    // profile while it is being built or shown.
    QVERIFY(CQuorinXML_AddProFileFunctionInfo(profile.constData(), "1", "1", "0", "0", "1"));

    QTest::mouseClick(child<QToolButton>(page.get(), "toolButton_Performance"), Qt::LeftButton);
    auto* performance = page->findChild<DPerformancePage*>();
    QVERIFY(performance);
    QVERIFY(performance->isVisible());
    QVERIFY(child<QCheckBox>(performance, "checkBox_disableALT_TAB")->isChecked());
    QVERIFY(!child<QCheckBox>(performance, "checkBox_disableALT_F4")->isChecked());
    QVERIFY(child<QCheckBox>(performance, "checkBox_disableWindowsKey")->isChecked());

    // The keyboard's profiles loaded again (as after a keyboard swap) reach the page built late.
    page->onCurIndexChangedMainPage(0);
    // The three switches checked before are now all reversed, so boxes left over from the first
    // loading would be noticed.
    QVERIFY(CQuorinXML_AddProFileFunctionInfo(profile.constData(), "1", "0", "1", "0", "0"));
    page->openKeyboardProfiles(page->connectedDevices().value(QString::fromStdString(path)));
    // Loading again must reuse the page: a second one would leave the pointer held here looking at
    // the wrong page.
    QCOMPARE(page->findChildren<DPerformancePage*>().size(), 1);
    QTest::mouseClick(child<QToolButton>(page.get(), "toolButton_Performance"), Qt::LeftButton);
    QVERIFY(!child<QCheckBox>(performance, "checkBox_disableALT_TAB")->isChecked());
    QVERIFY(child<QCheckBox>(performance, "checkBox_disableALT_F4")->isChecked());
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestPerformancePage)
#include "test_performance_page.moc"
