// Firmware updates of simulated keyboards through the main window: the gathering, the update window
// and its rows, both update routes with the simulated bootloader and update-mode drives (faults
// included), and our updater library.
#include <QtTest>

#include <QElapsedTimer>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <cstring>
#include <memory>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "devicelib/update_drive.h"
#include "ui/firmware/DFirmwareUpdateDriver.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbNotice.h"

namespace {

const int kEnumerationTimeoutMs = 10000;
const int kUpdateTimeoutMs = 20000;

QString fieldText(const char* field, size_t size)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, size)));
}

// The main window over the given simulated keyboards, enumerated and with open links.
struct Run {
    std::unique_ptr<DMainWidget> window;
    DDevicePage* page = nullptr;
    DFirmwareUpdateDriver* driver = nullptr;
    std::unique_ptr<QSignalSpy> loads, ended;
    QList<QPointer<DDeviceKeyboardLink>> links;  // every link the page had open

    Run()
    {
        window = std::make_unique<DMainWidget>();
        window->resize(1200, 800);
        window->show();
        page = window->devicePage();
        driver = window->firmwareDriver();
        driver->setUpdateModeWaitMs(3000);
        loads = std::make_unique<QSignalSpy>(page, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        ended = std::make_unique<QSignalSpy>(driver, &DFirmwareUpdateDriver::sigUpdateEnded);
        QObject::connect(page, &DDevicePage::sigKeyboardArrived, page, [this](const QString& path) {
            if (DDeviceKeyboardLink* link = page->deviceLinkMap().value(path, nullptr)) links.append(link);
        });
    }
    bool ready(int keyboards)
    {
        return QTest::qWaitFor(
            [&] {
                if (loads->isEmpty() || page->deviceList().size() != keyboards) return false;
                for (DDeviceKeyboardLink* link : page->deviceLinkMap())
                    if (!link->hidInterface() || !link->hidInterface()->isOpen()) return false;
                if (page->deviceLinkMap().size() != keyboards) return false;
                for (DDeviceKeyboardLink* link : page->deviceLinkMap()) links.append(link);
                return true;
            },
            kEnumerationTimeoutMs);
    }
    // The page deletes its open links with itself; one that it retired on a removal goes once its
    // thread has ended. Every link seen is gone before the next test changes the simulated devices.
    ~Run()
    {
        loads.reset();
        ended.reset();
        window.reset();
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QPointer<DDeviceKeyboardLink>& link : links)
                    if (link) return false;
                return true;
            },
            kEnumerationTimeoutMs));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    UpdateFirmwareInfoItem* row(const QString& model) const
    {
        if (!driver->window()) return nullptr;
        for (UpdateFirmwareInfoItem* r : driver->window()->rows())
            if (r->model() == model) return r;
        return nullptr;
    }
    void clickUpdate(const QString& model) const
    {
        UpdateFirmwareInfoItem* r = row(model);
        QVERIFY(r);
        r->findChild<QPushButton*>("pushButton_Update")->click();
    }
    // Closes the update window with Esc or its close button, and waits until it is gone.
    void closeWindow(bool byEscape) const
    {
        QPointer<DUpdateFirmwareDia> window = driver->window();
        QVERIFY(window);
        if (byEscape)
            QTest::keyClick(window.data(), Qt::Key_Escape);
        else
            window->findChild<QPushButton*>("pushButton_Close")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(window.isNull());
    }
    bool waitEnded(int count = 1) const
    {
        return QTest::qWaitFor([&] { return ended->size() >= count; }, kUpdateTimeoutMs);
    }
    bool lastEndedWell() const { return !ended->isEmpty() && ended->last().first().toBool(); }
    // The present keyboard of a model (wired, or behind its dongle) with its firmware version, or empty.
    QString versionOf(const QString& model, int usbOrDongle = 0) const
    {
        for (const hidStructInfoAll& r : page->deviceList())
            if (fieldText(r.hidName, sizeof r.hidName) == model && r.hidUsbOrDongle == usbOrDongle)
                return fieldText(r.firmwareVidPid, sizeof r.firmwareVidPid);
        return {};
    }
};

// The device list as shown: each card's model and connection (0 wired, 1 dongle).
QStringList shownList(DDevicePage* page)
{
    QStringList cards;
    for (DDeviceListItem* card : page->deviceCardsInListOrder()) {
        const hidStructInfoAll record = card->getHidInfo();
        cards << fieldText(record.hidName, sizeof record.hidName) + ":" +
                     QString::number(record.hidUsbOrDongle);
    }
    return cards;
}

int enterUpdateReports(const std::string& path)
{
    int n = 0;
    for (const quorinsim::ReceivedReport& r : quorinsim::received(path)) {
        if (r.data[1] != 0x0A) continue;
        bool rest = r.data[0] == 0x01;
        for (int i = 2; i < 64; ++i) rest = rest && r.data[i] == 0;
        n += rest ? 1 : 100;  // a malformed one counts loudly
    }
    return n;
}

void setFaults(const std::string& path, const std::function<void(quorinsim::Faults&)>& change)
{
    quorinsim::Faults f = quorinsim::faults(path);
    change(f);
    quorinsim::setFaults(path, f);
}

// Once an update has ended, nothing may report its end again: no worker runs, no bootloader is
// awaited, and no signal of the worker waits in the queue.
bool nothingLeftToReport(const Run& run)
{
    QCoreApplication::sendPostedEvents();
    return !run.driver->isWorkerRunning() && !run.driver->isUpdatePending();
}

bool bootloaderPresent()
{
    for (const std::string& p : quorinsim::presentPaths())
        if (p.rfind("sim:boot:", 0) == 0) return true;
    return false;
}

std::string bootloaderPath()
{
    for (const std::string& p : quorinsim::presentPaths())
        if (p.rfind("sim:boot:", 0) == 0) return p;
    return {};
}

// What the main window's own toast shows last.
QString mainNotice(const Run& run)
{
    const CbNotice* notice = run.page->findChild<CbNotice*>(QString(), Qt::FindDirectChildrenOnly);
    return notice ? notice->text() : QString();
}

// Counts the debug lines that hold a text, from its making until its end.
struct LogWatch {
    explicit LogWatch(const QString& part)
    {
        s_part = part;
        s_seen = 0;
        s_previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (text.contains(s_part)) ++s_seen;
                s_previous(type, context, text);
            });
    }
    ~LogWatch() { qInstallMessageHandler(s_previous); }
    int seen() const { return s_seen; }
    static QString s_part;
    static int s_seen;
    static QtMessageHandler s_previous;
};
QString LogWatch::s_part;
int LogWatch::s_seen = 0;
QtMessageHandler LogWatch::s_previous = nullptr;

QStringList updateButtonsEnabled(const DUpdateFirmwareDia* window)
{
    QStringList out;
    for (UpdateFirmwareInfoItem* r : window->rows())
        out << r->model() + (r->findChild<QPushButton*>("pushButton_Update")->isEnabled() ? ":on" : ":off");
    return out;
}

}  // namespace

class TestFirmwareUpdate : public QObject {
    Q_OBJECT

private slots:
    // Not the first start of this version (the test home knows it): the automatic check stays quiet
    // unless a test runs it.
    void initTestCase() { QVERIFY(!DDataManager::instance()->isVersionChanged()); }
    void init() { quorinsim::reset(false); }

    // ---- gathering and the window ---------------------------------------------------------

    void checkFromSettingsWithNothingToUpdate()
    {
        const std::string qk = quorinsim::plug("QK108", 0);
        quorinsim::setFirmwareVersion(qk, "V1.1");  // already at the image's version
        Run run;
        QVERIFY(run.ready(1));
        auto* settings = new DSettingsDia(run.window.get());
        QObject::connect(settings, &DSettingsDia::sigFirmwareUpgradeCheck, run.window.get(),
                         &DMainWidget::onFirmwareUpgradeCheck);
        settings->findChild<QPushButton*>("pushButton_UpgradeCheck")->click();
        QCOMPARE(settings->notice()->text(), QString("No upgradeable devices found"));
        QVERIFY(!run.driver->window());
        settings->close();
    }

    void checkFromSettingsOpensTheWindowAtOnce()
    {
        quorinsim::plug("QK108", 0);
        quorinsim::plug("QW98", 0);
        quorinsim::plug("QW98", 1);
        quorinsim::plug("QM84", 0);
        Run run;
        QVERIFY(run.ready(4));
        // Bring the magnetic keyboard to the image's version: it is not offered.
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        DUpdateFirmwareDia* window = run.driver->window();
        QVERIFY(window && window->isVisible());
        QVERIFY(run.driver->overlay() && !run.driver->overlay()->isVisible());
        QStringList models, news;
        for (UpdateFirmwareInfoItem* r : window->rows()) {
            models << r->model() + (r->usbOrDongle() ? "_Dongle" : "");
            news << r->findChild<QLabel*>("label_NewVer")->text();
            QCOMPARE(r->findChild<QLabel*>("label_ProgressNum")->text(), QString("0%"));
        }
        // Device-list order; the magnetic keyboard (V1.05) and the others have newer images.
        QCOMPARE(models.size(), 4);
        QVERIFY(models.contains("QW98") && models.contains("QW98_Dongle") && models.contains("QK108"));
        QCOMPARE(news.at(models.indexOf("QW98")), QString("V2.10"));
        QCOMPARE(news.at(models.indexOf("QK108")), QString("V1.1"));

        // A second gathering while the window is open changes nothing on screen.
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        QCOMPARE(run.driver->window(), window);
        QCOMPARE(window->rows().size(), 4);
        window->findChild<QPushButton*>("pushButton_Close")->click();
        QVERIFY(!run.driver->window());
    }

    void automaticCheck()
    {
        quorinsim::plug("QK108", 0);
        Run run;
        QVERIFY(run.ready(1));
        // Not the first start of this version: the load's signal leads nowhere. A first start would
        // have gathered 2 s after it and opened the window 1 s later: the same two delays, started
        // after the signal, end after them.
        bool sentinel = false;
        QTimer::singleShot(2000, [&] { QTimer::singleShot(1000, [&] { sentinel = true; }); });
        QVERIFY(QTest::qWaitFor([&] { return sentinel; }, 10000));
        QVERIFY(!run.driver->window());
        // The automatic gathering itself opens the window a second later, over the main overlay.
        run.window->ontheHidIntoFirmwareUpgradeWait();
        QVERIFY(!run.driver->window());
        QTRY_VERIFY_WITH_TIMEOUT(run.driver->window() != nullptr, 3000);
        QVERIFY(run.driver->overlay()->isVisible());
    }

    // A notice on screen at a first start (files not kept, another copy undetectable) comes first:
    // the offer opens after its OK, which still answers.
    void automaticOfferWaitsForNotices()
    {
        quorinsim::plug("QK108", 0);
        Run run;
        QVERIFY(run.ready(1));
        auto* box = new QMessageBox(QMessageBox::Warning, "Changes not kept", "text", QMessageBox::Ok,
                                    run.window.get());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QPointer<QMessageBox> guard(box);
        run.window->ontheHidIntoFirmwareUpgradeWait();
        // The offer's own delay, and a turn of the event loop after it.
        bool sentinel = false;
        QTimer::singleShot(1000, [&] { QTimer::singleShot(100, [&] { sentinel = true; }); });
        QVERIFY(QTest::qWaitFor([&] { return sentinel; }, 5000));
        QVERIFY2(!run.driver->window(), "the offer opened over the notice");
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(!guard);
        QTRY_VERIFY_WITH_TIMEOUT(run.driver->window() != nullptr, 3000);
        QVERIFY(run.driver->overlay()->isVisible());
    }

    void driveModelsNeedTheUpdaterLibrary()
    {
        quorinsim::plug("QK108", 0);
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.driver->setUpdater(DFirmwareUpdateDriver::Updater());
        run.driver->window()->close();
        run.driver->windowClosed();
        QVERIFY(!run.driver->collectUpgradeableDevices(1));
    }

    void onlySimulatedKeyboardsCanBeUpdated()
    {
        QVERIFY(!CQuorinHid_IsFirmwareUpdateAvailable("/dev/hidraw0"));
        QVERIFY(!CQuorinHid_IsFirmwareUpdateAvailable(""));
        QVERIFY(CQuorinHid_IsFirmwareUpdateAvailable(quorinsim::plug("QK61", 0).c_str()));
    }

    // ---- bootloader route ----------------------------------------------------------------

    // Wired, and through its 2.4 GHz dongle: the selected keyboard is updated, comes back with its
    // serial, shows the version it reports now in its row and is the selected keyboard again.
    void bootloaderUpdateSucceeds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("wired") << 0;
        QTest::newRow("dongle") << 1;
    }
    void bootloaderUpdateSucceeds()
    {
        QFETCH(int, kind);
        quorinsim::plug("QK108", 0);
        const std::string kb = quorinsim::plug("QW98", kind);
        const std::string serial = quorinsim::serial(kb);
        Run run;
        QVERIFY(run.ready(2));
        // The keyboard to update is the selected one.
        hidStructInfoAll record = run.page->connectedDevices().value(QString::fromStdString(kb));
        record.isOnline = 1;
        QTRY_VERIFY(!run.page->isHotPlugBusy());
        run.page->onHidItemMouseClicked(record);
        QCOMPARE(run.page->currentLink()->getSerialNumber(), QString::fromStdString(serial));
        const QStringList listBefore = shownList(run.page);
        QVERIFY(run.page->deviceCardsInListOrder().first() != run.page->currentCard());
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        UpdateFirmwareInfoItem* row = run.row("QW98");
        QVERIFY(row);
        const QString before = run.versionOf("QW98", kind);
        QCOMPARE(row->findChild<QLabel*>("label_OldVer")->text(), before);
        run.clickUpdate("QW98");
        run.clickUpdate("QW98");  // a second click while pending sends nothing
        QVERIFY(!run.row("QK108")->findChild<QPushButton*>("pushButton_Update")->isEnabled());
        QVERIFY(run.waitEnded());
        QVERIFY(run.lastEndedWell());
        QCOMPARE(enterUpdateReports(kb), 1);

        QCOMPARE(row->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
        QCOMPARE(row->findChild<QLabel*>("label_ProgressNum")->text(), QString("100%"));
        for (UpdateFirmwareInfoItem* r : run.driver->window()->rows())
            QVERIFY(r->findChild<QPushButton*>("pushButton_Update")->isEnabled());
        QCOMPARE(run.driver->window()->findChild<CbNotice*>()->text(), QString("Update successful"));

        // The keyboard is back with its serial and the image's version, and is offered no more.
        QTRY_COMPARE_WITH_TIMEOUT(run.versionOf("QW98", kind), QString("V2.10"), 8000);
        QVERIFY(before != "V2.10");
        QCOMPARE(quorinsim::serial(quorinsim::currentPath(kb)), serial);
        QVERIFY(!bootloaderPresent());
        // Back, it is the selected keyboard again.
        QTRY_VERIFY_WITH_TIMEOUT(run.page->currentLink() && !run.page->isHotPlugBusy() &&
                                     run.page->deviceLinks().key(run.page->currentLink()) ==
                                         QString::fromStdString(quorinsim::currentPath(kb)),
                                 8000);
        QCOMPARE(run.page->currentCard(),
                 run.page->deviceCards().value(QString::fromStdString(quorinsim::currentPath(kb))));
        // The list kept its order: the updated keyboard is where it was.
        QCOMPARE(shownList(run.page), listBefore);
        // Its row says what it reports now.
        QTRY_COMPARE_WITH_TIMEOUT(row->findChild<QLabel*>("label_OldVer")->text(), QString("V2.10"), 8000);
        run.driver->window()->close();
        run.driver->windowClosed();
        QVERIFY(run.ready(2));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        QCOMPARE(run.driver->upgradeableDevices().size(), 1);
        QCOMPARE(fieldText(run.driver->upgradeableDevices().first().hidName, 128), QString("QK108"));
    }

    void bootloaderRetries_data()
    {
        QTest::addColumn<int>("failures");
        QTest::newRow("F, F, S") << 2;
        QTest::newRow("F, F, F, S") << 3;
    }
    void bootloaderRetries()
    {
        QFETCH(int, failures);
        const std::string kb = quorinsim::plug("QW98", 0);
        setFaults(kb, [&](quorinsim::Faults& f) { f.failNextUpdates = failures; });
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.clickUpdate("QW98");
        QVERIFY(run.waitEnded());
        QVERIFY(run.lastEndedWell());
        QVERIFY(nothingLeftToReport(run));
        QCOMPARE(run.ended->size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(run.versionOf("QW98"), QString("V2.10"), 8000);
    }

    void fourFailuresThenTheRowAgain()
    {
        const std::string kb = quorinsim::plug("QW98", 0);
        quorinsim::plug("QK108", 0);
        setFaults(kb, [](quorinsim::Faults& f) { f.failNextUpdates = 4; });
        Run run;
        QVERIFY(run.ready(2));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.clickUpdate("QW98");
        QVERIFY(run.waitEnded());
        QVERIFY(!run.lastEndedWell());
        QVERIFY(nothingLeftToReport(run));
        QCOMPARE(run.ended->size(), 1);
        DUpdateFirmwareDia* window = run.driver->window();
        QCOMPARE(window->findChild<CbNotice*>()->text(), QString("Update failed"));
        UpdateFirmwareInfoItem* row = run.row("QW98");
        QCOMPARE(row->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 0);
        QVERIFY(row->findChild<QPushButton*>("pushButton_Update")->isEnabled());
        QVERIFY(!run.row("QK108")->findChild<QPushButton*>("pushButton_Update")->isEnabled());
        // The keyboard stayed in its bootloader with its old version; its link is gone. The update
        // found the bootloader at once, so the attempts may all have failed before the page has
        // handled the keyboard's removal notice: the link goes then.
        QVERIFY(bootloaderPresent());
        QTRY_VERIFY_WITH_TIMEOUT(!run.page->deviceLinkMap().contains(row->hidPath()), 8000);

        // Starting the row again finds the bootloader already there.
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Into firmware] Failed ...");
        run.clickUpdate("QW98");
        QVERIFY(run.waitEnded(2));
        QVERIFY(run.lastEndedWell());
        QTRY_COMPARE_WITH_TIMEOUT(run.versionOf("QW98"), QString("V2.10"), 8000);
    }

    void unplugMidUpdate()
    {
        const std::string kb = quorinsim::plug("QW98", 0);
        setFaults(kb, [](quorinsim::Faults& f) { f.unplugAtPercent = 40; });
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.clickUpdate("QW98");
        QVERIFY(run.waitEnded());
        QVERIFY(!run.lastEndedWell());
        QVERIFY(nothingLeftToReport(run));
        QCOMPARE(run.ended->size(), 1);
        QVERIFY(!run.driver->isUpdatePending());
        quorinsim::State st;
        quorinsim::state(kb, &st);
        QCOMPARE(QString::fromStdString(st.firmwareVersion), QString("V2.01"));
    }

    // A keyboard whose bootloader never comes fails the update once it has been silent for the wait
    // since it took its update-mode report, however late a busy host handed it over.
    void bootloaderNeverArrives_data()
    {
        QTest::addColumn<int>("lateMs");
        QTest::newRow("handed over at once") << 0;
        QTest::newRow("handed over late") << 2000;
    }
    void bootloaderNeverArrives()
    {
        QFETCH(int, lateMs);
        const std::string kb = quorinsim::plug("QW98", 0);
        setFaults(kb, [&](quorinsim::Faults& f) {
            f.updateModeNeverAppears = true;
            f.updateReportLateMs = lateMs;
        });
        Run run;
        QVERIFY(run.ready(1));
        run.driver->setUpdateModeWaitMs(600);
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        QElapsedTimer sinceClick;
        sinceClick.start();
        run.clickUpdate("QW98");
        QVERIFY(run.waitEnded());
        QVERIFY(sinceClick.elapsed() >= lateMs);  // not before the keyboard had its report
        QVERIFY(!run.lastEndedWell());
        QVERIFY(!run.driver->isUpdatePending());
    }

    // A busy host writes the update-mode report late (here longer after the click than the first look
    // for a drive and than the wait for a bootloader): the keyboard answers as soon as it has it, and
    // the update goes through on both routes, also when the window is closed while the report waits.
    void busyHostUpdates_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("drive") << "QK108"
                               << "V1.1" << false;
        QTest::newRow("bootloader") << "QW98"
                                    << "V2.10" << false;
        QTest::newRow("drive, window closed while the report waits") << "QK108"
                                                                     << "V1.1" << true;
        QTest::newRow("bootloader, window closed while the report waits") << "QW98"
                                                                          << "V2.10" << true;
    }
    void busyHostUpdates()
    {
        QFETCH(QString, model);
        QFETCH(QString, version);
        QFETCH(bool, closeWindow);
        const std::string kb = quorinsim::plug(model.toStdString(), 0);
        setFaults(kb, [](quorinsim::Faults& f) { f.updateReportLateMs = 4000; });
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.clickUpdate(model);
        if (closeWindow) {
            run.closeWindow(true);
            QCOMPARE(enterUpdateReports(kb), 0);
        }
        QVERIFY(run.waitEnded());
        QVERIFY(run.lastEndedWell());
        QVERIFY(nothingLeftToReport(run));
        QCOMPARE(run.ended->size(), 1);
        QCOMPARE(enterUpdateReports(kb), 1);
        QTRY_COMPARE_WITH_TIMEOUT(run.versionOf(model), version, 8000);
    }

    // Closed at once, the window is not there when the update ends: the main window tells the end,
    // on both routes, good or not.
    void endToldWithTheWindowClosed_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("told");
        QTest::newRow("drive, successful") << "QK108" << 0 << "Update successful";
        QTest::newRow("drive, failed") << "QK61" << 1 << "Update failed";
        QTest::newRow("bootloader, successful") << "QW98" << 0 << "Update successful";
        QTest::newRow("bootloader, failed four times") << "QW98" << 4 << "Update failed";
    }
    void endToldWithTheWindowClosed()
    {
        QFETCH(QString, model);
        QFETCH(int, failures);
        QFETCH(QString, told);
        const std::string kb = quorinsim::plug(model.toStdString(), 0);
        setFaults(kb, [&](quorinsim::Faults& f) { f.failNextUpdates = failures; });
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.clickUpdate(model);
        run.closeWindow(true);
        QVERIFY(run.waitEnded());
        QCOMPARE(run.lastEndedWell(), failures == 0);
        QCOMPARE(mainNotice(run), told);
        QVERIFY(nothingLeftToReport(run));
        QCOMPARE(run.ended->size(), 1);
    }

    // The window opened again while an update runs offers no update until that one has ended, and
    // then tells its end.
    void windowOpenedAgainDuringAnUpdate()
    {
        const std::string kb = quorinsim::plug("QW98", 0);
        quorinsim::plug("QK108", 0);
        setFaults(kb, [](quorinsim::Faults& f) { f.updateChunkDelayMs = 8; });
        Run run;
        QVERIFY(run.ready(2));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.clickUpdate("QW98");
        run.closeWindow(false);
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        DUpdateFirmwareDia* again = run.driver->window();
        QVERIFY(again && run.row("QK108"));
        QVERIFY2(!updateButtonsEnabled(again).join(' ').contains(":on"),
                 qPrintable(updateButtonsEnabled(again).join(' ')));
        QVERIFY(run.waitEnded());
        QVERIFY(run.lastEndedWell());
        QCOMPARE(again->findChild<CbNotice*>()->text(), QString("Update successful"));
        QVERIFY(run.row("QK108")->findChild<QPushButton*>("pushButton_Update")->isEnabled());
        QCOMPARE(run.ended->size(), 1);
    }

    // The keyboard never had its update-mode report: the update ends failed at once, not after the
    // wait for a device that cannot come.
    void updateModeReportNotWritten_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("drive") << "QK108";
        QTest::newRow("bootloader") << "QW98";
    }
    void updateModeReportNotWritten()
    {
        QFETCH(QString, model);
        const std::string kb = quorinsim::plug(model.toStdString(), 0);
        setFaults(kb, [](quorinsim::Faults& f) { f.writeFailCodes = {0x0A}; });
        Run run;
        QVERIFY(run.ready(1));
        run.driver->setUpdateModeWaitMs(600000);
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.clickUpdate(model);
        QVERIFY(run.waitEnded());
        QVERIFY(!run.lastEndedWell());
        QVERIFY(nothingLeftToReport(run));
        QCOMPARE(run.driver->window()->findChild<CbNotice*>()->text(), QString("Update failed"));
        UpdateFirmwareInfoItem* row = run.row(model);
        QCOMPARE(row->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 0);
        QVERIFY(row->findChild<QPushButton*>("pushButton_Update")->isEnabled());
        QCOMPARE(enterUpdateReports(kb), 0);
        QCOMPARE(QString::fromStdString(quorinsim::currentPath(kb)), QString::fromStdString(kb));
    }

    // A bootloader's device node comes before its permissions: one that cannot be opened at its
    // notice but can 300 ms later is updated.
    void bootloaderOpensLate()
    {
        const std::string kb = quorinsim::plug("QW98", 0);
        setFaults(kb, [](quorinsim::Faults& f) { f.bootloaderOpenFails = true; });
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        LogWatch refused("the bootloader cannot be opened yet");
        run.clickUpdate("QW98");
        QVERIFY(
            QTest::qWaitFor([&] { return refused.seen() > 0 || !run.ended->isEmpty(); }, kUpdateTimeoutMs));
        QVERIFY2(run.ended->isEmpty(), "the update ended at the bootloader's notice");
        const std::string boot = bootloaderPath();
        QVERIFY(!boot.empty());
        QTimer::singleShot(300, [boot] { quorinsim::setFaults(boot, quorinsim::Faults()); });
        QVERIFY(run.waitEnded());
        QVERIFY(run.lastEndedWell());
        QTRY_COMPARE_WITH_TIMEOUT(run.versionOf("QW98"), QString("V2.10"), 8000);
    }

    // The wait for the update-mode device counts from the written report: a report written late and
    // a device that comes after the wait counted from the click, but within it counted from the
    // write, is updated.
    void waitCountsFromTheWrittenReport_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("version");
        QTest::newRow("drive") << "QK108"
                               << "V1.1";
        QTest::newRow("bootloader") << "QW98"
                                    << "V2.10";
    }
    void waitCountsFromTheWrittenReport()
    {
        QFETCH(QString, model);
        QFETCH(QString, version);
        const int waitMs = 4000, lateMs = 2500, comesMs = 2500;
        const std::string kb = quorinsim::plug(model.toStdString(), 0);
        setFaults(kb, [&](quorinsim::Faults& f) {
            f.updateReportLateMs = lateMs;
            f.updateModeLateMs = comesMs;
        });
        Run run;
        QVERIFY(run.ready(1));
        run.driver->setUpdateModeWaitMs(waitMs);
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        QElapsedTimer sinceClick;
        sinceClick.start();
        run.clickUpdate(model);
        QVERIFY(run.waitEnded());
        QVERIFY(sinceClick.elapsed() > waitMs);  // the device came after the wait counted from the click
        QVERIFY(run.lastEndedWell());
        QTRY_COMPARE_WITH_TIMEOUT(run.versionOf(model), version, 8000);
    }

    void bootloaderWithNothingPendingIsLeftAlone()
    {
        const std::string kb = quorinsim::plug("QW98", 0);
        Run run;
        QVERIFY(run.ready(1));
        // The keyboard goes to its bootloader without anyone asking the driver.
        const int handle = CQuorinHid_OpenPath("sim:QW98:1");
        QVERIFY(handle > 0);
        unsigned char report[64] = {0x01, 0x0A};
        QCOMPARE(CQuorinHid_HidWriteBuff(handle, report, ""), 64);
        CQuorinHid_Close(handle);
        QVERIFY(bootloaderPresent());
        // The driver says when it has seen the arrival and left it alone.
        static bool seen;
        static QtMessageHandler previous;
        seen = false;
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (text.contains("a bootloader arrived with no update pending")) seen = true;
                previous(type, context, text);
            });
        const bool arrived = QTest::qWaitFor([] { return seen; }, 10000);
        qInstallMessageHandler(previous);
        QVERIFY(arrived);
        QVERIFY(bootloaderPresent());
        QVERIFY(!run.driver->isWorkerRunning());
        QCOMPARE(run.ended->size(), 0);
        quorinsim::State st;
        quorinsim::state(kb, &st);
        QVERIFY(st.firmwareMode);
        QCOMPARE(QString::fromStdString(st.firmwareVersion), QString("V2.01"));
    }

    void closingTheWindowMidUpdate()
    {
        const std::string kb = quorinsim::plug("QW98", 0);
        setFaults(kb, [](quorinsim::Faults& f) { f.updateChunkDelayMs = 8; });
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.clickUpdate("QW98");
        UpdateFirmwareInfoItem* row = run.row("QW98");
        QLabel* percent = row->findChild<QLabel*>("label_ProgressNum");
        QTRY_VERIFY_WITH_TIMEOUT(percent->text() != "0%", 8000);
        run.closeWindow(false);
        QVERIFY(run.waitEnded());
        QVERIFY(run.lastEndedWell());
        QTRY_COMPARE_WITH_TIMEOUT(run.versionOf("QW98"), QString("V2.10"), 8000);
    }

    // ---- drive route ------------------------------------------------------------------------

    void driveUpdateSucceeds()
    {
        const std::string kb = quorinsim::plug("QK108", 0);
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        run.clickUpdate("QK108");
        QVERIFY(run.waitEnded());
        QVERIFY(run.lastEndedWell());
        QCOMPARE(enterUpdateReports(kb), 1);
        QCOMPARE(run.row("QK108")->findChild<QLabel*>("label_ProgressNum")->text(), QString("100%"));
        // Text 6 reads exactly the image's version, so the next check offers nothing.
        QTRY_COMPARE_WITH_TIMEOUT(run.versionOf("QK108"), QString("V1.1"), 8000);
        QTRY_COMPARE_WITH_TIMEOUT(run.row("QK108")->findChild<QLabel*>("label_OldVer")->text(),
                                  QString("V1.1"), 8000);
        run.driver->window()->close();
        run.driver->windowClosed();
        QVERIFY(run.ready(1));
        QVERIFY(!run.driver->collectUpgradeableDevices(1));
    }

    void driveNeverAppears()
    {
        const std::string kb = quorinsim::plug("QK108", 0);
        setFaults(kb, [](quorinsim::Faults& f) { f.updateModeNeverAppears = true; });
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        QTest::ignoreMessage(QtDebugMsg, "JL m_queryDevicePidVid()  csErrorText: Error -5");
        run.clickUpdate("QK108");
        QVERIFY(run.waitEnded());
        QVERIFY(!run.lastEndedWell());
        QCOMPARE(run.driver->window()->findChild<CbNotice*>()->text(), QString("Update failed"));
    }

    void driveWriteFailsOnce()
    {
        const std::string kb = quorinsim::plug("QK61", 0);
        setFaults(kb, [](quorinsim::Faults& f) { f.failNextUpdates = 1; });
        Run run;
        QVERIFY(run.ready(1));
        QVERIFY(run.driver->collectUpgradeableDevices(1));
        QTest::ignoreMessage(QtDebugMsg, "JL m_upgradeDevice()  csErrorText: Error -3");
        run.clickUpdate("QK61");
        QVERIFY(run.waitEnded());
        QVERIFY(!run.lastEndedWell());  // no retry on this route
        QVERIFY(nothingLeftToReport(run));
        QCOMPARE(run.ended->size(), 1);
        QCOMPARE(int(quorinsim::updateDrives().size()), 1);  // still in update mode
    }

    // Our updater library on its own: the image is checked before it is kept, a drive of another
    // model or kind is refused before anything is written.
    void updaterLibrary()
    {
        QLibrary library("jl_firmware_upgrade_x86");
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto load = reinterpret_cast<int (*)(const unsigned char*, int)>(library.resolve("JL_loadUfwData"));
        auto pidVid =
            reinterpret_cast<int (*)(char*, int, unsigned char*, int)>(library.resolve("JL_getUfwPidVid"));
        auto query =
            reinterpret_cast<int (*)(int, char*, int, char*, int)>(library.resolve("JL_queryDevicePidVid"));
        auto upgrade =
            reinterpret_cast<int (*)(int, int, int, void (*)(int))>(library.resolve("JL_upgradeDevice"));
        QVERIFY(load && pidVid && query && upgrade);

        QFile file(":/images/UpdateFirmwareFile/QK108.ufw");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray image = file.readAll();
        QCOMPARE(load(reinterpret_cast<const unsigned char*>(image.constData()), image.size()), 0);
        char model[17] = {};
        unsigned char version[4] = {};
        QCOMPARE(pidVid(model, 17, version, 4), 0);
        QCOMPARE(QByteArray(model), QByteArray("QK108"));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(version), 4), QByteArray("V1.1"));
        QByteArray damaged = image;
        damaged[200] = static_cast<char>(damaged[200] ^ 1);
        QCOMPARE(load(reinterpret_cast<const unsigned char*>(damaged.constData()), damaged.size()), -25);

        // A QM84 on a drive; the loaded image is for the QK108.
        const std::string qm = quorinsim::plug("QM84", 0);
        const int handle = CQuorinHid_OpenPath(qm.c_str());
        unsigned char enter[64] = {0x01, 0x0A};
        QCOMPARE(CQuorinHid_HidWriteBuff(handle, enter, ""), 64);
        CQuorinHid_Close(handle);
        const std::vector<char> drives = quorinsim::updateDrives();
        QCOMPARE(int(drives.size()), 1);
        const char letter = drives.front();
        char buf16[16], buf8[8];
        QCOMPARE(query(letter, buf16, 16, buf8, 8), 0);
        QCOMPARE(query(letter == 'Z' ? 'Y' : letter + 1, buf16, 16, buf8, 8), -5);
        QCOMPARE(upgrade(letter, 1, 1, nullptr), -9);
        // The drive itself refuses another kind or an oversize payload.
        const std::vector<unsigned char> payload(1024, 0);
        QCOMPARE(quorinUpdateDriveWrite(letter, "QM84", "V1.1", 1, payload.data(), 1024, nullptr, nullptr),
                 -9);
        const std::vector<unsigned char> big(512 * 1024 + 1, 0);
        QCOMPARE(
            quorinUpdateDriveWrite(letter, "QM84", "V1.1", 0, big.data(), int(big.size()), nullptr, nullptr),
            -9);
        quorinsim::State st;
        quorinsim::state(qm, &st);
        QCOMPARE(QString::fromStdString(st.firmwareVersion), QString("V1.05"));
        QVERIFY(st.firmwareMode);
    }
};

QTEST_MAIN(TestFirmwareUpdate)
#include "test_firmware_update.moc"
