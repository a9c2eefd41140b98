// Key travel on the device page against the simulated magnetic keyboard (QM84): the selection
// bitmap and key query of the travel view, what each main tab sends and how it stacks the view,
// apply in every mode, default sensitivity, anti-shake and rate of return, calibration with its
// tips, commands the keyboard no longer accepts, and that keyboards without magnetic switches
// never receive a travel command.
#include <QtTest>

#include <QLabel>

#include "app/DDataManager.h"
#include "keytravel_fixture.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"

using namespace keytravel;

namespace {

using KeyList = QList<QPair<int, int>>;
using Columns = QMap<int, int>;  // bitmap column -> byte, zero columns left out
                                 // bitmap column -> byte, zero columns left out

// Hovers the cap through the drag area's relays and presses on it: the view toggles it.
void toggleKey(DDevicePage* page, int row, int column)
{
    keyboardButCustom* cap = page->keyCapAt(row, column);
    QVERIFY2(cap, qPrintable(QString("no key at (%1, %2)").arg(row).arg(column)));
    const QPoint c = cap->mapTo(page->keyboardView(), cap->rect().center());
    page->onDragShowAreaMouseMovePoint(c.x(), c.y());
    page->onDragAreaMousePressOrRelease(true);
    page->onDragAreaMousePressOrRelease(false);
    page->onDragShowAreaMouseMovePoint(1, 1);
}

// The 22 bitmap bytes [7..28] of a report as column -> byte, zero columns left out.
Columns bitmapOf(const Bytes& r)
{
    Columns columns;
    for (int c = 0; c < 22; ++c)
        if (r[7 + c]) columns.insert(c, r[7 + c]);
    return columns;
}

std::vector<Bytes> travelSubs(const std::string& path, int sub)
{
    std::vector<Bytes> out;
    for (const Bytes& r : receivedOf(path, HID_CMD_MAGNETIC))
        if (r[6] == sub) out.push_back(r);
    return out;
}

DTriggerSettingPage* triggerPage(DDevicePage* page)
{
    return page->findChild<DTriggerSettingPage*>();
}

}  // namespace

class TestKeyTravelPage : public QObject {
    Q_OBJECT

private slots:
    void init() { DDataManager::instance()->setCalibrationMode(false); }
    void selectionBitmap_data();
    void selectionBitmap();
    void keyQueryReachesTheDataManager();
    void tabs();
    void apply_data();
    void apply();
    void applyWithoutSelection();
    void defaultsAntiShakeAndRateOfReturn();
    void calibration();
    void refusedCommands_data();
    void refusedCommands();
    void neverToKeyboardsWithoutMagneticSwitches();
};

void TestKeyTravelPage::selectionBitmap_data()
{
    QTest::addColumn<KeyList>("keys");
    QTest::addColumn<Columns>("bitmap");
    QTest::newRow("(2, 3) alone") << KeyList{{2, 3}} << Columns{{3, 0x04}};
    QTest::newRow("top and bottom of column 0") << KeyList{{0, 0}, {5, 0}} << Columns{{0, 0x21}};
    QTest::newRow("three keys in two columns")
        << KeyList{{1, 1}, {1, 2}, {3, 2}} << Columns{{1, 0x02}, {2, 0x0A}};
    QTest::newRow("toggled twice is gone") << KeyList{{1, 1}, {4, 4}, {1, 1}} << Columns{{4, 0x10}};
}

// On the trigger tab every toggle sends the whole selection as a bitmap; the keyboard holds it.
void TestKeyTravelPage::selectionBitmap()
{
    QFETCH(KeyList, keys);
    QFETCH(Columns, bitmap);
    std::string path;
    auto page = selectedPage("QM84", &path);
    page->onCurIndexChangedMainPage(4);
    for (const auto& key : keys) toggleKey(page.get(), key.first, key.second);
    QVERIFY(flushed(page.get(), path));

    const auto selections = travelSubs(path, HID_MAGNETIC_SELECTION);
    QCOMPARE(int(selections.size()), keys.size());
    QCOMPARE(bitmapOf(selections.back()), bitmap);
    quorinsim::State st;
    QVERIFY(quorinsim::state(path, &st));
    QVERIFY(st.travelViewActive);
    for (int c = 0; c < 22; ++c) QCOMPARE(int(st.travelSelection[c]), bitmap.value(c, 0));
    QVERIFY2(quorinsim::violations(path).empty(), qPrintable(violationsText(path)));
}

// A toggle also asks for that key's travel; the keyboard's answer reaches the data manager, and a
// key pressed in the travel view shows its live travel until the selection changes.
void TestKeyTravelPage::keyQueryReachesTheDataManager()
{
    std::string path;
    auto page = selectedPage("QM84", &path);
    page->onCurIndexChangedMainPage(4);
    QSignalSpy answer(DDataManager::instance(),
                      &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    toggleKey(page.get(), 2, 3);
    QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, kTimeoutMs);
    answer.clear();
    quorinsim::clearReceived(path);

    toggleKey(page.get(), 3, 4);
    QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, kTimeoutMs);
    const auto sent = receivedOf(path, HID_CMD_MAGNETIC);
    QCOMPARE(int(sent.size()), 2);
    QCOMPARE(int(sent[0][6]), int(HID_MAGNETIC_SELECTION));
    QCOMPARE(bitmapOf(sent[0]), (Columns{{3, 0x04}, {4, 0x08}}));
    QCOMPARE(int(sent[1][6]), int(HID_MAGNETIC_KEY_TRAVEL));
    QCOMPARE(int(sent[1][7]), 3);
    QCOMPARE(int(sent[1][8]), 4);
    quorinsim::State st;
    QVERIFY(quorinsim::state(path, &st));
    const quorinsim::TravelKey& k = st.travel[3 * 22 + 4];
    QCOMPARE(answer.first(), (QVariantList{k.type, k.press, k.release, k.qtPress, k.qtRelease}));

    DTriggerSettingPage* trigger = triggerPage(page.get());
    quorinsim::pressKey(path, 3, 4);
    QTRY_VERIFY_WITH_TIMEOUT(trigger->liveTravel() > 0, kTimeoutMs);
    quorinsim::releaseKey(path, 3, 4);
    QTRY_COMPARE_WITH_TIMEOUT(trigger->liveTravel(), 0, kTimeoutMs);
    quorinsim::pressKey(path, 3, 4);
    QTRY_VERIFY_WITH_TIMEOUT(trigger->liveTravel() > 0, kTimeoutMs);
    toggleKey(page.get(), 3, 4);
    QCOMPARE(trigger->liveTravel(), 0);
    quorinsim::releaseKey(path, 3, 4);
    QVERIFY2(quorinsim::violations(path).empty(), qPrintable(violationsText(path)));
}

void TestKeyTravelPage::tabs()
{
    std::string path;
    auto page = selectedPage("QM84", &path);
    hidDeviceJoinFrame* view = page->keyboardView();
    QWidget* container = view->parentWidget();
    auto dragAreaOnTop = [&] {
        return container->children().indexOf(page->dragArea()) > container->children().indexOf(view);
    };

    // Switches that do not leave the trigger tab send nothing; selecting on them neither.
    for (int tab : {1, 2, 0, 2, 1, 0}) page->onCurIndexChangedMainPage(tab);
    view->selectKeysInArea(0, 0, 5000, 5000);
    QVERIFY(!view->getDragSelection().isEmpty());
    page->onCurIndexChangedMainPage(4);
    QVERIFY(view->getDragSelection().isEmpty());
    QVERIFY(flushed(page.get(), path));
    QVERIFY(receivedOf(path, HID_CMD_MAGNETIC).empty());

    // On the trigger tab the drag area is on top and selects; the caps show no light.
    QVERIFY(dragAreaOnTop());
    QVERIFY(page->dragArea()->isSelectEnabled());
    for (int i = 0; i < 132; ++i) {
        keyboardButCustom* cap = page->keyCapAt(i / 22, i % 22);
        if (!cap) continue;
        cap->setLightColor(Qt::red);
        QCOMPARE(cap->lightColor(), QColor(0, 0, 0, 0));
    }

    // Leaving it for the lighting tab tells the keyboard once; the lighting tab keeps the drag area
    // on top, the other tabs put the view there.
    page->onCurIndexChangedMainPage(1);
    QVERIFY(dragAreaOnTop());
    page->onCurIndexChangedMainPage(0);
    QVERIFY(!dragAreaOnTop());
    page->onCurIndexChangedMainPage(2);
    QVERIFY(flushed(page.get(), path));
    const auto sent = receivedOf(path, HID_CMD_MAGNETIC);
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(int(sent[0][6]), int(HID_MAGNETIC_VIEW_LEFT));
    quorinsim::State st;
    QVERIFY(quorinsim::state(path, &st));
    QVERIFY(!st.travelViewActive);
    QVERIFY2(quorinsim::violations(path).empty(), qPrintable(violationsText(path)));
}

void TestKeyTravelPage::apply_data()
{
    QTest::addColumn<int>("selMode");
    QTest::addColumn<QList<int>>("values");  // L, R, quick trigger L, R
    QTest::newRow("plain") << 0 << QList<int>{15, 15, 3, 3};
    QTest::newRow("secondary sensitivity") << 1 << QList<int>{12, 30, 2, 4};
    QTest::newRow("quick trigger") << 12 << QList<int>{8, 8, 1, 1};
    QTest::newRow("both") << 13 << QList<int>{35, 5, 6, 2};
}

void TestKeyTravelPage::apply()
{
    QFETCH(int, selMode);
    QFETCH(QList<int>, values);
    std::string path;
    auto page = selectedPage("QM84", &path);
    page->onCurIndexChangedMainPage(4);
    toggleKey(page.get(), 2, 3);
    toggleKey(page.get(), 4, 1);
    QVERIFY(flushed(page.get(), path));
    quorinsim::clearReceived(path);

    emit triggerPage(page.get())
        ->sigMagnetsKeysApplyConfig(selMode, values[0], values[1], values[2], values[3]);
    QCOMPARE(noticeText(page.get()), QString("Operate successful"));
    QVERIFY(flushed(page.get(), path));
    const auto sent = receivedOf(path, HID_CMD_MAGNETIC);
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(int(sent[0][6]), selMode);
    QCOMPARE(bitmapOf(sent[0]), (Columns{{1, 0x10}, {3, 0x04}}));
    QCOMPARE((QList<int>{sent[0][29], sent[0][30], sent[0][31], sent[0][32]}), values);

    quorinsim::State st;
    QVERIFY(quorinsim::state(path, &st));
    for (int index : {2 * 22 + 3, 4 * 22 + 1}) {
        const quorinsim::TravelKey& k = st.travel[index];
        QCOMPARE((QList<int>{k.type, k.press, k.release, k.qtPress, k.qtRelease}),
                 (QList<int>{selMode} + values));
    }
    QCOMPARE(st.travel[2 * 22 + 4].press, 20);  // a key not selected keeps the factory travel
    QVERIFY2(quorinsim::violations(path).empty(), qPrintable(violationsText(path)));
}

void TestKeyTravelPage::applyWithoutSelection()
{
    std::string path;
    auto page = selectedPage("QM84", &path);
    page->onCurIndexChangedMainPage(4);
    emit triggerPage(page.get())->sigMagnetsKeysApplyConfig(0, 10, 10, 2, 2);
    QCOMPARE(noticeText(page.get()), QString("Please select one Key first"));
    QVERIFY(flushed(page.get(), path));
    QVERIFY(receivedOf(path, HID_CMD_MAGNETIC).empty());
}

// Default sensitivity restores the keyboard's travel and reloads the trigger page; anti-shake and
// rate of return are written to the keyboard and kept by the data manager.
void TestKeyTravelPage::defaultsAntiShakeAndRateOfReturn()
{
    std::string path;
    auto page = selectedPage("QM84", &path);
    page->onCurIndexChangedMainPage(4);
    DTriggerSettingPage* trigger = triggerPage(page.get());
    DDataManager* data = DDataManager::instance();
    toggleKey(page.get(), 2, 3);
    emit trigger->sigMagnetsKeysApplyConfig(0, 33, 33, 5, 5);
    QVERIFY(flushed(page.get(), path));
    quorinsim::clearReceived(path);

    emit trigger->sigKeyAntiShakeCurrentNum(7);
    QCOMPARE(noticeText(page.get()), QString("Operate successful"));
    emit trigger->sigKeyRateOfReturnCurrentNum(3);
    QCOMPARE(data->getKeyAntiShakeNum(), 7);
    QCOMPARE(data->getKeyRateOfReturnNum(), 3);
    emit trigger->sigMagnetsKeyboardDefaultSensitivity();
    // The page shows what the data manager holds again.
    QCOMPARE(trigger->findChild<QLabel*>("label_AntiShake")->text(), QString("7"));
    QCOMPARE(trigger->findChild<QLabel*>("label_Rate")->text(), QString("3K"));
    QVERIFY(flushed(page.get(), path));

    const auto sent = receivedOf(path, HID_CMD_MAGNETIC);
    QCOMPARE(int(sent.size()), 3);
    const int expected[3][3] = {{HID_MAGNETIC_ANTI_SHAKE, 1, 7}, {HID_MAGNETIC_RATE_OF_RETURN, 1, 3}};
    for (int i = 0; i < 2; ++i)
        QCOMPARE((QList<int>{sent[i][6], sent[i][7], sent[i][8]}),
                 (QList<int>{expected[i][0], expected[i][1], expected[i][2]}));
    QCOMPARE(int(sent[2][6]), int(HID_MAGNETIC_DEFAULT_SENSITIVITY));
    quorinsim::State st;
    QVERIFY(quorinsim::state(path, &st));
    QCOMPARE(st.antiShake, 7);
    QCOMPARE(st.rateOfReturn, 3);
    QCOMPARE(st.travel[2 * 22 + 3].press, 20);
    QVERIFY2(quorinsim::violations(path).empty(), qPrintable(violationsText(path)));
}

void TestKeyTravelPage::calibration()
{
    std::string path;
    auto page = selectedPage("QM84", &path);
    page->onCurIndexChangedMainPage(4);
    DTriggerSettingPage* trigger = triggerPage(page.get());
    DDataManager* data = DDataManager::instance();

    // Without the mode, then without a key: only tips.
    emit trigger->sigKeyCalibrationStartRuning();
    QCOMPARE(noticeText(page.get()), QString("Please switch to key calibration mode first"));
    emit trigger->sigCalibrationMode(1);
    QVERIFY(data->isCalibrationMode());
    emit trigger->sigKeyCalibrationStartRuning();
    QCOMPARE(noticeText(page.get()), QString("Please select one Key first"));
    emit trigger->sigCalibrationMode(0);
    QVERIFY(flushed(page.get(), path));
    auto sent = receivedOf(path, HID_CMD_MAGNETIC);
    QCOMPARE(int(sent.size()), 2);  // the mode on and off: an empty selection each
    for (const Bytes& r : sent) {
        QCOMPARE(int(r[6]), int(HID_MAGNETIC_SELECTION));
        QVERIFY(bitmapOf(r).isEmpty());
    }

    // A key clicked in calibration mode is the calibration point; the keyboard runs, then succeeds
    // or fails, and each state shows its tip.
    for (bool fails : {false, true}) {
        quorinsim::Faults faults;
        faults.calibrationFails = fails;
        faults.calibrationDelayMs = 400;
        quorinsim::setFaults(path, faults);
        QVERIFY(flushed(page.get(), path));
        quorinsim::clearReceived(path);
        emit trigger->sigCalibrationMode(1);
        keyboardButCustom* cap = page->keyCapAt(2, 3);
        QTest::mouseClick(cap, Qt::LeftButton, {}, cap->rect().center());
        emit trigger->sigKeyCalibrationStartRuning();
        QCOMPARE(noticeText(page.get()), QString("Operate successful"));
        QTRY_COMPARE_WITH_TIMEOUT(noticeText(page.get()), QString("The key calibration runing"), kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            noticeText(page.get()),
            fails ? QString("The key calibration failed") : QString("The key calibration successful"),
            kTimeoutMs);
        sent = receivedOf(path, HID_CMD_MAGNETIC);
        QCOMPARE(int(sent.size()), 3);
        QVERIFY(bitmapOf(sent[0]).isEmpty());
        QCOMPARE(bitmapOf(sent[1]), (Columns{{3, 0x04}}));
        QCOMPARE((QList<int>{sent[2][6], sent[2][7], sent[2][8]}),
                 (QList<int>{HID_MAGNETIC_CALIBRATE, 2, 3}));
        emit trigger->sigCalibrationMode(0);
    }
    data->emitCalibrationStatus(5);
    QCOMPARE(noticeText(page.get()), QString("Unknow"));

    // Leaving the tab leaves calibration mode.
    emit trigger->sigCalibrationMode(1);
    page->onCurIndexChangedMainPage(0);
    QVERIFY(!data->isCalibrationMode());
    QVERIFY2(quorinsim::violations(path).empty(), qPrintable(violationsText(path)));
}

void TestKeyTravelPage::refusedCommands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("writeFails");  // queued, then the transport's write fails
    QTest::newRow("apply") << 0 << false;
    QTest::newRow("anti-shake") << 1 << false;
    QTest::newRow("rate of return") << 2 << false;
    QTest::newRow("start calibration") << 3 << false;
    QTest::newRow("apply, write fails") << 0 << true;
    QTest::newRow("anti-shake, write fails") << 1 << true;
    QTest::newRow("rate of return, write fails") << 2 << true;
}

// A keyboard whose transport no longer takes commands, or fails to write them: the page says so
// and keeps nothing.
void TestKeyTravelPage::refusedCommands()
{
    QFETCH(int, command);
    QFETCH(bool, writeFails);
    std::string path;
    auto page = selectedPage("QM84", &path);
    page->onCurIndexChangedMainPage(4);
    DTriggerSettingPage* trigger = triggerPage(page.get());
    DDataManager* data = DDataManager::instance();
    data->setKeyAntiShakeNum(2);
    data->setKeyRateOfReturnNum(2);
    toggleKey(page.get(), 2, 3);
    if (command == 3) {
        emit trigger->sigCalibrationMode(1);
        data->emitCalibrationPoint(2, 3);
    }
    if (writeFails) {
        quorinsim::Faults f;
        f.writeFailCodes = {HID_CMD_MAGNETIC};
        QVERIFY(quorinsim::setFaults(path, f));
    } else {
        page->selectedTransport()->closeHid();
    }

    switch (command) {
        case 0:
            emit trigger->sigMagnetsKeysApplyConfig(0, 10, 10, 2, 2);
            break;
        case 1:
            emit trigger->sigKeyAntiShakeCurrentNum(9);
            break;
        case 2:
            emit trigger->sigKeyRateOfReturnCurrentNum(9);
            break;
        default:
            emit trigger->sigKeyCalibrationStartRuning();
            break;
    }
    QCOMPARE(noticeText(page.get()), QString("Operate failed"));
    QCOMPARE(data->getKeyAntiShakeNum(), 2);
    QCOMPARE(data->getKeyRateOfReturnNum(), 2);
}

void TestKeyTravelPage::neverToKeyboardsWithoutMagneticSwitches()
{
    for (const char* model : {"QK108", "QW98", "QK61"}) {
        std::string path;
        auto page = selectedPage(model, &path);
        // The tab state of a magnetic keyboard selected before, and everything the trigger page asks.
        page->onCurIndexChangedMainPage(4);
        DTriggerSettingPage* trigger = triggerPage(page.get());
        toggleKey(page.get(), 2, 3);
        emit trigger->sigMagnetsKeysApplyConfig(0, 10, 10, 2, 2);
        emit trigger->sigMagnetsKeyboardDefaultSensitivity();
        emit trigger->sigKeyAntiShakeCurrentNum(3);
        emit trigger->sigCalibrationMode(1);
        DDataManager::instance()->emitCalibrationPoint(2, 3);
        emit trigger->sigKeyCalibrationStartRuning();
        emit trigger->sigCalibrationMode(0);
        page->onCurIndexChangedMainPage(1);
        QVERIFY(flushed(page.get(), path));
        QVERIFY2(receivedOf(path, HID_CMD_MAGNETIC).empty(), model);
        QVERIFY2(quorinsim::violations(path).empty(), qPrintable(violationsText(path)));
    }
}

QTEST_MAIN(TestKeyTravelPage)
#include "test_key_travel_page.moc"
