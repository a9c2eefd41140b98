// The device list against simulated keyboards: the first enumeration, selection, the dongle's
// keyboard coming and going, and hot plug from the device library's notices through the main
// window's filter and delay to the device page.
#include <QtTest>

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <cstring>
#include <functional>
#include <memory>

#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

namespace {

// Both limits are upper bounds: the waits return as soon as their condition holds, so a passing
// test doesn't spend this time.
const int kEnumerationTimeoutMs = 10000;
const int kHotPlugTimeoutMs = 8000;

// Returns the path the simulator gave the device, which the page uses as the key of its device,
// link and card maps. Kind 0 is a wired keyboard, 1 a dongle.
QString plug(const char* model, int kind)
{
    return QString::fromStdString(quorinsim::plug(model, kind));
}

// The keyboard behind a dongle is switched off from the start (no report is sent for it).
void switchDongleKeyboardOff(const QString& path)
{
    // QVERIFY needs a function returning void and leaves only this helper on failure: the calling
    // test is marked failed but goes on. The present status is read first so that the fields not
    // set below keep their values.
    quorinsim::Status st;
    QVERIFY(quorinsim::status(path.toStdString(), &st));
    st.mode = 1;
    st.link24g = 1;
    QVERIFY(quorinsim::setStatus(path.toStdString(), st, false));
}

// The result is an object name, so renaming the stacked widget or one of its pages must be
// followed here and in the tests' comparisons.
QString shownPage(DDevicePage* page)
{
    return page->findChild<QStackedWidget*>("stackedWidget_3")->currentWidget()->objectName();
}

QString deviceName(DDeviceListItem* card)
{
    return card->findChild<QLabel*>("label_DeviceName")->text();
}

// The keys of the cards, in the order the list shows them.
QStringList listOrder(DDevicePage* page)
{
    // Looks each card up by pointer to get its key: the path for a plugged device, the model name
    // for the placeholder of an absent one.
    QStringList keys;
    for (DDeviceListItem* card : page->deviceCardsInListOrder()) keys << page->deviceCards().key(card);
    return keys;
}

// Empty when nothing is selected, so comparing it with a path also checks that there is a
// selection.
QString currentPath(DDevicePage* page)
{
    return page->currentLink() ? page->deviceLinks().key(page->currentLink()) : QString();
}

// Polled while an update is still running, when the path may have no link yet or the link no open
// interface; each of these stages counts as not open.
bool linkOpen(DDevicePage* page, const QString& path)
{
    DDeviceKeyboardLink* link = page->deviceLinks().value(path);
    return link && link->hidInterface() && link->hidInterface()->isOpen();
}

// The two texts of the newest title signal. Without any signal the list is empty, so a comparison
// with two texts fails instead of reading past the end.
QStringList lastTitle(const QSignalSpy& titles)
{
    return titles.isEmpty() ? QStringList()
                            : QStringList{titles.last().at(0).toString(), titles.last().at(1).toString()};
}

// Runs the action once, from inside the event processing of a hot-plug update's waits.
class WhileUpdating : public QObject {
public:
    // The poll fires only when events are processed. If it then finds the page busy, the update
    // must be in one of its own waits, which is the moment the action is meant for.
    WhileUpdating(DDevicePage* page, std::function<void()> action) : m_action(std::move(action))
    {
        connect(&m_poll, &QTimer::timeout, this, [this, page] {
            if (!page->isHotPlugBusy()) return;
            // Stopped before the action runs, so an action that processes events itself can't be
            // entered a second time.
            m_poll.stop();
            m_action();
            done = true;
        });
        m_poll.start(10);
    }
    // Set after the action has returned, so a test that sees it true can use what the action
    // stored.
    bool done = false;

private:
    QTimer m_poll;
    std::function<void()> m_action;
};

// A page (alone, or the main window's) with the spies that must be in place before its first
// enumeration, 200 ms after it was built.
struct Run {
    // Exactly one of these two owners is filled. The plain pointer below refers to the page inside
    // whichever it is and is valid only as long as this object.
    std::unique_ptr<DMainWidget> window;
    std::unique_ptr<DDevicePage> ownPage;
    DDevicePage* page = nullptr;
    std::unique_ptr<QSignalSpy> titles, upgradeChecks, removals;

    // With the window, plugging a simulated device reaches the page through the window's filter
    // and delay. Without it a test has to call the page's hot-plug update itself.
    explicit Run(bool withWindow)
    {
        if (withWindow) {
            window = std::make_unique<DMainWidget>();
            page = window->devicePage();
        } else {
            ownPage = std::make_unique<DDevicePage>();
            page = ownPage.get();
        }
        titles = std::make_unique<QSignalSpy>(page, &DDevicePage::sigReturnHidLikeName);
        upgradeChecks = std::make_unique<QSignalSpy>(page, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        removals = std::make_unique<QSignalSpy>(page, &DDevicePage::sigIntoOrRemoveHidOver);
    }
    // The firmware check signal marks the end of the first enumeration and comes even when no
    // device is present. Its count doesn't go back, so a call after the signal returns true at
    // once; false means the time ran out.
    bool enumerated()
    {
        return QTest::qWaitFor([this] { return upgradeChecks->count() > 0; }, kEnumerationTimeoutMs);
    }
    // The spies go before the page they watch. Of the two owners only the filled one does anything
    // when reset.
    ~Run()
    {
        titles.reset();
        upgradeChecks.reset();
        removals.reset();
        window.reset();
        ownPage.reset();
        // Links of removed devices go once their threads have finished.
        QTest::qWait(50);
        // Carries out the deletions still queued, for all objects, so that links of this run don't
        // live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

// Qt Test runs the private slots in order, and a slot with a partner ending in _data once for each
// of its rows.
class TestDeviceList : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so that devices and faults of the previous one are
    // gone. Tests plug their first devices before building a Run when the first enumeration is to
    // find them.
    void init() { quorinsim::reset(false); }

    // ---- first enumeration ----

    void twoWiredKeyboardsOfOneModel()
    {
        const QString a = plug("QK108", 0);
        const QString b = plug("QK108", 0);
        Run run(false);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());

        // The comparison includes the order: the keyboard plugged first has to come first in the
        // keys.
        QCOMPARE(page->connectedDevices().keys(), QStringList({a, b}));
        QCOMPARE(page->deviceLinks().keys(), QStringList({a, b}));
        QVERIFY(linkOpen(page, a) && linkOpen(page, b));
        // Both are online cards; the absent models have placeholders, the present one none.
        QCOMPARE(listOrder(page), QStringList({a, b, "QK61", "QM84", "QW98"}));
        QVERIFY(!page->deviceCards().value(a)->isHidden() && !page->deviceCards().value(b)->isHidden());
        QCOMPARE(deviceName(page->deviceCards().value(b)), QString("Keyboard(USB)"));

        // The first wired keyboard is selected.
        QCOMPARE(page->currentCard(), page->deviceCards().value(a));
        QCOMPARE(currentPath(page), a);
        QVERIFY(page->currentCard()->isSelected() && !page->deviceCards().value(b)->isSelected());
        QCOMPARE(shownPage(page), QString("page_HaveDevice"));
        QCOMPARE(lastTitle(*run.titles), QStringList({"QK108", "Keyboard"}));

        // The record carries the library's texts.
        const hidStructInfoAll r = page->connectedDevices().value(a);
        // Wrapping a text field in QByteArray compares it as text up to its terminating zero.
        QCOMPARE(QByteArray(r.hidName), QByteArray("QK108"));
        QCOMPARE(QByteArray(r.supportName), QByteArray("keyboard"));
        QCOMPARE(QByteArray(r.firmwareVidPid), QByteArray("V1.02"));
        QCOMPARE(r.supportValue, 108);
        QCOMPARE(r.isOnline, 1);
        QCOMPARE(r.hidUsbOrDongle, 0);

        // Only the first enumeration asks for the firmware check: one more keyboard, through a
        // hot-plug update, is taken in without it.
        const QString m = plug("QM84", 0);
        // This page has no main window to pass on the notice of the plugged keyboard, so the
        // update is started by hand, with no interface name.
        page->updateDeviceListOnHotPlug(DDevicePage::HotPlugArrival, QString());
        // The link can be open while the update is still at work, so the count below is read only
        // when both conditions hold.
        QTRY_VERIFY_WITH_TIMEOUT(linkOpen(page, m) && !page->isHotPlugBusy(), kHotPlugTimeoutMs);
        QCOMPARE(run.upgradeChecks->count(), 1);
    }

    void onlyADongle()
    {
        const QString d = plug("QW98", 1);
        switchDongleKeyboardOff(d);
        Run run(false);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());

        DDeviceListItem* card = page->deviceCards().value(d);
        QVERIFY(card);
        QVERIFY(card->isHidden());
        QCOMPARE(deviceName(card), QString("Wireless(OffLine)"));
        QVERIFY(page->deviceLinks().contains(d));
        // The state is 1 while no keyboard answers behind the dongle and 0 once one does. The
        // dongle has its link in both cases, though its card is hidden in the first.
        QCOMPARE(page->dongleStates().value(d), 1);
        QVERIFY(!page->currentCard() && !page->currentLink());
        QCOMPARE(shownPage(page), QString("page_TipShow"));
        QCOMPARE(lastTitle(*run.titles), QStringList({"HID", "RGB"}));

        // The keyboard behind it is switched on: its card comes online and it is selected.
        QVERIFY(quorinsim::setDongleKeyboardPresent(d.toStdString(), true));
        QTRY_COMPARE_WITH_TIMEOUT(currentPath(page), d, kHotPlugTimeoutMs);
        QCOMPARE(page->dongleStates().value(d), 0);
        // Fetched again instead of reusing the earlier pointer, so the checks hold for whichever
        // card the page now has under this path.
        card = page->deviceCards().value(d);
        QCOMPARE(page->currentCard(), card);
        QCOMPARE(deviceName(card), QString("Wireless(2.4G)"));
        QVERIFY(!card->isHidden());
        QCOMPARE(page->connectedDevices().value(d).isOnline, 1);
        QCOMPARE(shownPage(page), QString("page_HaveDevice"));

        // ... and switched off again: nothing left to select.
        QVERIFY(quorinsim::setDongleKeyboardPresent(d.toStdString(), false));
        QTRY_VERIFY_WITH_TIMEOUT(!page->currentLink(), kHotPlugTimeoutMs);
        QVERIFY(page->deviceCards().value(d)->isHidden());
        QCOMPARE(shownPage(page), QString("page_TipShow"));
        QCOMPARE(lastTitle(*run.titles), QStringList({"HID", "RGB"}));
    }

    void wiredKeyboardComesFirstWhateverThePathOrder_data()
    {
        // The rows vary the plug order, which decides the order of the paths, and whether both
        // devices are of one model. In each the wired keyboard has to win.
        QTest::addColumn<bool>("dongleFirst");
        QTest::addColumn<QString>("wiredModel");
        QTest::addColumn<bool>("dongleKeyboardOn");
        QTest::newRow("dongle's path sorts first") << true << "QW98" << false;
        QTest::newRow("dongle is the second of its model") << false << "QW98" << false;
        QTest::newRow("another model") << false << "QK108" << false;
        // The dongle reports its keyboard while the wired keyboard's link still waits.
        QTest::newRow("dongle's keyboard reachable first") << true << "QW98" << true;
    }
    void wiredKeyboardComesFirstWhateverThePathOrder()
    {
        QFETCH(bool, dongleFirst);
        QFETCH(QString, wiredModel);
        QFETCH(bool, dongleKeyboardOn);
        QString dongle, wired;
        if (dongleFirst) {
            dongle = plug("QW98", 1);
            wired = plug(qPrintable(wiredModel), 0);
        } else {
            wired = plug(qPrintable(wiredModel), 0);
            dongle = plug("QW98", 1);
        }
        if (dongleKeyboardOn) {
            // The fault is set before the page exists, so the first enumeration already meets it:
            // the wired keyboard leaves one request unanswered, and the dongle's report can arrive
            // during that wait.
            quorinsim::Faults slow;
            slow.dropReplyTo = {0x01};
            QVERIFY(quorinsim::setFaults(wired.toStdString(), slow));
        } else {
            switchDongleKeyboardOff(dongle);
        }
        Run run(false);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());

        QCOMPARE(listOrder(page).first(), wired);
        QCOMPARE(currentPath(page), wired);
        QCOMPARE(page->currentCard(), page->deviceCards().value(wired));
        QVERIFY(page->currentCard()->isSelected() && !page->deviceCards().value(dongle)->isSelected());
        // The second title text belongs to the model, not to the way it is connected: a QW98 on a
        // cable is still titled "Wireless".
        const QString wiredName = wiredModel == "QW98" ? "Wireless" : "Keyboard";
        QCOMPARE(lastTitle(*run.titles).value(1), wiredName);
        if (dongleKeyboardOn) {
            QCOMPARE(page->dongleStates().value(dongle), 0);
        } else {
            // Here the hidden dongle card stands directly behind the wired one, ahead of the
            // placeholders. After a hot-plug update the order among offline cards can differ:
            // arrivalWithAnotherSelectedIsOnlyAdded expects the QK61 placeholder before the
            // dongle.
            QCOMPARE(listOrder(page).at(1), dongle);
            // Every dongle starts without a keyboard behind it.
            QCOMPARE(page->dongleStates().value(dongle, -1), 1);
            QVERIFY(page->deviceCards().value(dongle)->isHidden());
        }
    }

    void absentModelsGetPlaceholdersAndForeignDevicesNothing()
    {
        const QString k = plug("QK108", 0);
        // A device whose ids belong to none of the models: it must get no record, link or card.
        const QString foreign = QString::fromStdString(quorinsim::plugForeign(0x1234, 0x5678));
        Run run(false);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());

        QCOMPARE(page->connectedDevices().keys(), QStringList({k}));
        QCOMPARE(page->deviceLinks().keys(), QStringList({k}));
        QVERIFY(!page->deviceCards().contains(foreign));
        // An absent model has no path, so its card is kept under the model name, and the path and
        // firmware texts of its record are empty.
        DDeviceListItem* placeholder = page->deviceCards().value("QM84");
        QVERIFY(placeholder);
        const hidStructInfoAll r = placeholder->getHidInfo();
        QCOMPARE(QByteArray(r.hidPath), QByteArray());
        QCOMPARE(QByteArray(r.hidName), QByteArray("QM84"));
        QCOMPARE(QByteArray(r.likeName), QByteArray("Magnetic"));
        QCOMPARE(QByteArray(r.firmwareVidPid), QByteArray());
        QCOMPARE(QByteArray(r.firmwareInfo0), QByteArray());
        QCOMPARE(r.isOnline, 0);
        QCOMPARE(r.supportValue, 84);
        QVERIFY(placeholder->isHidden());
        // One card for the plugged QK108 and one placeholder for each of the other three models; a
        // card for the foreign device would make it five.
        QCOMPARE(page->deviceCards().size(), 4);
    }

    void nothingPresent()
    {
        Run run(false);
        QVERIFY(run.enumerated());
        QVERIFY(run.page->deviceLinks().isEmpty());
        QCOMPARE(shownPage(run.page), QString("page_TipShow"));
        QCOMPARE(lastTitle(*run.titles), QStringList({"HID", "RGB"}));
        // The signal comes once here too; enumerated() relies on that when nothing is plugged.
        QCOMPARE(run.upgradeChecks->count(), 1);
    }

    // ---- device notices ----

    void noticesReachThePageAfterTheDelayWithoutBlocking()
    {
        Run run(true);
        QVERIFY(run.enumerated());
        DMainWidget* window = run.window.get();
        QSignalSpy into(window, &DMainWidget::sigHidDeviceConnectChanging_Into);
        QSignalSpy removed(window, &DMainWidget::sigHidDeviceConnectChanging_Remove);

        QElapsedTimer clock;
        clock.start();
        qint64 firstAfter = -1;
        // The connection below ends with this object. It is declared after the clock and the
        // variable the lambda refers to, so it is destroyed before them, while the window lives on
        // until the Run goes.
        QObject guard;
        connect(window, &DMainWidget::sigHidDeviceConnectChanging_Into, &guard, [&] {
            if (firstAfter < 0) firstAfter = clock.elapsed();
        });
        // Of these four notices two arrivals and one removal must pass. Ids and model name match
        // in either case of letters, a removal doesn't cancel the earlier arrival of the same
        // path, and the last notice, with a vendor id of no keyboard, is dropped.
        window->handleDeviceInterfaceChange("/dev/hidraw7|vid_3e5a&pid_1081|QK108", true);
        window->handleDeviceInterfaceChange("/dev/hidraw8|VID_3E5A&PID_0841|qm84", true);
        window->handleDeviceInterfaceChange("/dev/hidraw7|vid_3e5a&pid_1081|QK108", false);
        window->handleDeviceInterfaceChange("/dev/sdc|vid_0781&pid_5581|", true);
        // Far less than the delay checked below, so the calls must have returned without waiting
        // for it.
        QVERIFY(clock.elapsed() < 100);
        QTRY_COMPARE_WITH_TIMEOUT(into.count(), 2, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 2000);
        QVERIFY2(firstAfter >= 290, "a notice reached the page before the delay");
        QCOMPARE(into.at(0).at(0).toString(), QString("/dev/hidraw7|vid_3e5a&pid_1081|QK108"));
        // One more notice, given after the others' delays: it is the next one to come.
        window->handleDeviceInterfaceChange("/dev/hidraw9|vid_3e5a&pid_1081|QK108", true);
        QTRY_COMPARE_WITH_TIMEOUT(into.count(), 3, 2000);
        // Had the foreign notice merely been late, it would stand here as the third arrival.
        // Finding the new one instead shows that it was dropped.
        QCOMPARE(into.at(2).at(0).toString(), QString("/dev/hidraw9|vid_3e5a&pid_1081|QK108"));
        // None of them is a device the library sees: nothing changed.
        QVERIFY(run.page->deviceCards().size() == 4 && run.page->deviceLinks().isEmpty());
        // The removal notice reached the page, but its path belongs to no known device, so no
        // removal was carried out.
        QCOMPARE(run.removals->count(), 0);
    }

    // ---- hot plug ----

    void arrivalWithNothingSelectedIsSelected()
    {
        Run run(true);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());
        // Kept to compare pointers later: the arrival must take over this very card and move it
        // from the model name to the path.
        DDeviceListItem* placeholder = page->deviceCards().value("QK108");
        QVERIFY(placeholder);

        const QString k = plug("QK108", 0);
        QTRY_COMPARE_WITH_TIMEOUT(currentPath(page), k, kHotPlugTimeoutMs);
        // The model's placeholder card became the keyboard's card.
        QCOMPARE(page->deviceCards().value(k), placeholder);
        QVERIFY(!page->deviceCards().contains("QK108"));
        QCOMPARE(page->currentCard(), placeholder);
        QVERIFY(!placeholder->isHidden());
        QCOMPARE(deviceName(placeholder), QString("Keyboard(USB)"));
        QVERIFY(linkOpen(page, k));
        QCOMPARE(shownPage(page), QString("page_HaveDevice"));
        QCOMPARE(lastTitle(*run.titles), QStringList({"QK108", "Keyboard"}));
        QCOMPARE(listOrder(page).first(), k);
    }

    void arrivalWithAnotherSelectedIsOnlyAdded()
    {
        const QString k = plug("QK108", 0);
        const QString d = plug("QW98", 1);
        switchDongleKeyboardOff(d);
        Run run(true);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());
        // Selecting a keyboard sends a title, so an unchanged count shows that the arrival did not
        // even select the current keyboard again.
        const int titlesBefore = run.titles->count();

        const QString m = plug("QM84", 0);
        QTRY_VERIFY_WITH_TIMEOUT(linkOpen(page, m) && !page->isHotPlugBusy(), kHotPlugTimeoutMs);
        QCOMPARE(currentPath(page), k);
        QCOMPARE(run.titles->count(), titlesBefore);
        // Online wired cards first (the selected one at the top), then online dongles, then the
        // offline cards, dongles without keyboard among them.
        QCOMPARE(listOrder(page), QStringList({k, m, "QK61", d}));
    }

    void unplugAndReplugReuseTheCard()
    {
        const QString k = plug("QK108", 0);
        const QString m = plug("QM84", 0);
        Run run(true);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());
        DDeviceListItem* card = page->deviceCards().value(m);
        // A QPointer turns null when the link is deleted, which is what lets the test see the
        // deletion; a plain pointer would be left dangling.
        QPointer<DDeviceKeyboardLink> link = page->deviceLinks().value(m);
        QVERIFY(card && link);

        QVERIFY(quorinsim::unplug(m.toStdString()));
        QTRY_VERIFY_WITH_TIMEOUT(!page->deviceLinks().contains(m), kHotPlugTimeoutMs);
        // The same card object goes back under its model name as a hidden placeholder, ready for
        // the next keyboard of that model.
        QCOMPARE(page->deviceCards().value("QM84"), card);
        QVERIFY(!page->deviceCards().contains(m));
        QVERIFY(card->isHidden());
        QCOMPARE(deviceName(card), QString("Magnetic(OffLine)"));
        QVERIFY(!page->connectedDevices().contains(m));
        QCOMPARE(currentPath(page), k);
        QCOMPARE(run.removals->count(), 1);
        // The removed keyboard's link is freed once its transport thread has ended.
        QTRY_VERIFY_WITH_TIMEOUT(link.isNull(), 3000);

        // The keyboard returns under a different path, so the page can't recognise it by the old
        // one. It gets its former card through the model name.
        const QString m2 = QString::fromStdString(quorinsim::replug(m.toStdString()));
        QVERIFY(!m2.isEmpty() && m2 != m);
        QTRY_VERIFY_WITH_TIMEOUT(linkOpen(page, m2) && !page->isHotPlugBusy(), kHotPlugTimeoutMs);
        QCOMPARE(page->deviceCards().value(m2), card);
        QVERIFY(!page->deviceCards().contains("QM84"));
        QVERIFY(!card->isHidden());
        QCOMPARE(deviceName(card), QString("Magnetic(USB)"));
        QCOMPARE(currentPath(page), k);
    }

    void unplugOfTheSelectedKeyboardPicksASuccessor_data()
    {
        QTest::addColumn<QString>("other");        // model:kind of the second device
        QTest::addColumn<bool>("dongleKeyboard");  // a dongle's keyboard is switched on
        QTest::addColumn<bool>("successor");
        QTest::newRow("next wired keyboard") << "QK108:0" << false << true;
        QTest::newRow("dongle with a reachable keyboard") << "QW98:1" << true << true;
        QTest::newRow("dongle without keyboard") << "QW98:1" << false << false;
    }
    void unplugOfTheSelectedKeyboardPicksASuccessor()
    {
        QFETCH(QString, other);
        QFETCH(bool, dongleKeyboard);
        QFETCH(bool, successor);
        const QString k = plug("QK108", 0);
        // The text splits at the colon: "QW98:1" gives model QW98 and kind 1, a dongle.
        const QString o = plug(qPrintable(other.section(':', 0, 0)), other.section(':', 1).toInt());
        const bool dongle = other.endsWith(":1");
        if (dongle && !dongleKeyboard) switchDongleKeyboardOff(o);
        Run run(true);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());
        QCOMPARE(currentPath(page), k);
        // The successor is chosen by whether the dongle's keyboard can be reached, so the page
        // must have learned that before the selected keyboard is pulled out.
        if (dongle && dongleKeyboard)
            QTRY_COMPARE_WITH_TIMEOUT(page->dongleStates().value(o), 0, kHotPlugTimeoutMs);

        QVERIFY(quorinsim::unplug(k.toStdString()));
        // The link is gone before the update has finished choosing a successor, so the checks also
        // wait for the update to end.
        QTRY_VERIFY_WITH_TIMEOUT(!page->deviceLinks().contains(k) && !page->isHotPlugBusy(),
                                 kHotPlugTimeoutMs);
        if (successor) {
            QCOMPARE(currentPath(page), o);
            QCOMPARE(page->currentCard(), page->deviceCards().value(o));
            QVERIFY(page->currentCard()->isSelected());
            QCOMPARE(shownPage(page), QString("page_HaveDevice"));
        } else {
            QVERIFY(!page->currentLink() && !page->currentCard());
            QCOMPARE(shownPage(page), QString("page_TipShow"));
            QCOMPARE(lastTitle(*run.titles), QStringList({"HID", "RGB"}));
        }
    }

    void twoArrivalsInsideOneUpdateBothAppear()
    {
        Run run(true);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());

        // The first keyboard keeps the update waiting for its light support (its side-light mode
        // list never comes); the second arrives meanwhile.
        const QString a = plug("QK108", 0);
        // Set straight after plugging, with no event processing in between, so the fault is in
        // place before the window's delay lets the update begin.
        quorinsim::Faults slow;
        slow.dropReplyTo = {0x01};
        QVERIFY(quorinsim::setFaults(a.toStdString(), slow));
        QString b;
        // The action writes into a local variable, which is therefore declared before this object
        // and outlives it.
        WhileUpdating second(page, [&b] { b = plug("QM84", 0); });
        QTRY_VERIFY_WITH_TIMEOUT(second.done, kHotPlugTimeoutMs);

        QTRY_VERIFY_WITH_TIMEOUT(linkOpen(page, a) && linkOpen(page, b) && !page->isHotPlugBusy(),
                                 kHotPlugTimeoutMs);
        QCOMPARE(page->connectedDevices().keys(), QStringList({a, b}));
        QVERIFY(!page->deviceCards().value(b)->isHidden());
        // The first arrival found nothing selected and was selected; the second then found a
        // selection and was only added.
        QCOMPARE(currentPath(page), a);
    }

    void anArrivalDuringTheFirstEnumerationAppears()
    {
        // The present keyboard keeps the first enumeration waiting for its light support; a second
        // one is plugged in after the enumeration has taken the library's path list.
        const QString a = plug("QK108", 0);
        quorinsim::Faults slow;
        slow.dropReplyTo = {0x01};
        QVERIFY(quorinsim::setFaults(a.toStdString(), slow));
        Run run(true);
        DDevicePage* page = run.page;
        QString b;
        // Created before any events are processed, so the poll runs from the start. The first
        // enumeration counts as a hot-plug update for isHotPlugBusy(), which lets the same helper
        // catch it.
        WhileUpdating second(page, [&b] { b = plug("QM84", 0); });
        QVERIFY(run.enumerated());
        // Checked without waiting: the second keyboard must have been plugged before the
        // enumeration ended, or the test would only show an ordinary arrival.
        QVERIFY(second.done);

        QTRY_VERIFY_WITH_TIMEOUT(linkOpen(page, b) && !page->isHotPlugBusy(), kHotPlugTimeoutMs);
        QCOMPARE(page->connectedDevices().keys(), QStringList({a, b}));
        QVERIFY(!page->deviceCards().value(b)->isHidden());
        QCOMPARE(currentPath(page), a);
    }

    void twoArrivalsAtOnceBothAppear()
    {
        Run run(true);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());
        // Nothing processes events between the two calls, so both keyboards are already present
        // when the page handles the first notice.
        const QString a = plug("QK61", 0);
        const QString b = plug("QM84", 0);
        QTRY_VERIFY_WITH_TIMEOUT(linkOpen(page, a) && linkOpen(page, b) && !page->isHotPlugBusy(),
                                 kHotPlugTimeoutMs);
        QCOMPARE(page->connectedDevices().keys(), QStringList({a, b}));
        QCOMPARE(currentPath(page), a);
    }

    void anOpenThatFailsRightAfterArrivalIsRetried()
    {
        Run run(true);
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());
        const QString k = plug("QK108", 0);
        quorinsim::Faults locked;
        locked.openFails = true;
        QVERIFY(quorinsim::setFaults(k.toStdString(), locked));
        // The node's access rights arrive a little after the hot-plug update has first tried it.
        WhileUpdating rights(page, [k] {
            // The action itself runs inside the update; the fault is cleared 100 ms later, by
            // setting default faults. The lambda holds its own copy of the path because it runs
            // after the action has returned.
            QTimer::singleShot(100, [k] { quorinsim::setFaults(k.toStdString(), quorinsim::Faults()); });
        });
        // This only tells that the clearing has been scheduled. The keyboard isn't plugged a
        // second time, so the link can open below only if the page tries again.
        QTRY_VERIFY_WITH_TIMEOUT(rights.done, kHotPlugTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(linkOpen(page, k) && !page->isHotPlugBusy(), kHotPlugTimeoutMs);
        QCOMPARE(currentPath(page), k);
    }

    void clicksOnCards()
    {
        const QString a = plug("QK108", 0);
        const QString b = plug("QK108", 0);
        Run run(true);
        run.window->show();
        DDevicePage* page = run.page;
        QVERIFY(run.enumerated());
        DDeviceListItem* cardA = page->deviceCards().value(a);
        DDeviceListItem* cardB = page->deviceCards().value(b);
        QCOMPARE(page->currentCard(), cardA);

        // The selected card again: nothing changes.
        const int titles = run.titles->count();
        QTest::mouseClick(cardA, Qt::LeftButton);
        QCOMPARE(page->currentCard(), cardA);
        QCOMPARE(run.titles->count(), titles);

        // A click that comes while a selection is being built is ignored.
        bool nestedClickDone = false, busyAtNestedClick = false;
        QMetaObject::Connection nested = connect(page, &DDevicePage::sigReturnHidLikeName, this, [&] {
            if (nestedClickDone) return;
            // Set before the click, so that a further title signal caused by it can't start
            // another nested click.
            nestedClickDone = true;
            busyAtNestedClick = page->isSelectionBusy();
            QTest::mouseClick(cardA, Qt::LeftButton);
        });
        QTest::mouseClick(cardB, Qt::LeftButton);
        // The handler refers to local variables but is tied to the test object, which outlives
        // this function, so it has to be cut here.
        disconnect(nested);
        QVERIFY(nestedClickDone && busyAtNestedClick);
        QCOMPARE(page->currentCard(), cardB);
        QCOMPARE(currentPath(page), b);
        QVERIFY(cardB->isSelected() && !cardA->isSelected());
        QCOMPARE(listOrder(page).first(), a);  // a click does not reorder the list
    }
};

// Supplies main() with the application object that the widgets need, then runs the slots above.
QTEST_MAIN(TestDeviceList)
#include "test_device_list.moc"
