// The device page's devices: the first enumeration, the device cards, the keyboard links, the
// selection of a keyboard, the hot-plug update and the rebuild of the device list after a dongle's
// keyboard comes or goes.
//
// Everything runs on the GUI thread. Opening a link waits for the keyboard's light support while
// events go on being processed, so device notices, dongle reports and clicks can arrive inside an
// update or a selection. They are not lost: a notice leaves one pending rescan and a list rebuild
// waits, both run when the update or selection has ended; a second click is ignored.
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include "ui/logging.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "devicelib/fixed_text.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"

namespace {

// How long opening a link waits for the keyboard's side-light mode list.
const int kLinkReadyWaitMs = 1300;
// A keyboard node can appear before udev has given it its access rights: an open right after an
// arrival is tried again this often, this far apart.
const int kArrivalOpenRetries = 3;
const int kOpenRetryDelayMs = 250;
// Each round of a hot-plug update handles one changed path; devices that keep coming and going
// longer than this are left to the next notice.
const int kMaxHotPlugRounds = 16;

QString pathOf(const hidStructInfoAll& record)
{
    return devicelib::fixedLatin1(record.hidPath);
}

QString modelOf(const hidStructInfoAll& record)
{
    return devicelib::fixedLatin1(record.hidName);
}

// The card key of a record: its path, or its model name when it has no path.
QString cardKeyOf(const hidStructInfoAll& record)
{
    const QString path = pathOf(record);
    return path.isEmpty() ? modelOf(record) : path;
}

void fillFromSupport(hidStructInfoAll* r, const hidSupportInfoStu& s)
{
    devicelib::copyFixed(r->supportName, s.name);
    devicelib::copyFixed(r->productName, s.product);
    devicelib::copyFixed(r->likeName, s.displayName);
    std::memcpy(r->supportWords, s.supportWords, sizeof r->supportWords);
    r->supportValue = s.supportValue;
}

hidStructInfoAll presentRecord(const hidStuInfo& d, const hidFirmwareInfoStu& f, const hidSupportInfoStu& s)
{
    hidStructInfoAll r;
    std::memset(&r, 0, sizeof r);
    fillFromSupport(&r, s);
    devicelib::copyFixed(r.hidPath, d.hidPath);
    devicelib::copyFixed(r.hidName, d.modelName);
    devicelib::copyFixed(r.firmwareVidPid, f.text[6]);
    devicelib::copyFixed(r.firmwareInfo0, f.text[0]);
    devicelib::copyFixed(r.firmwareInfo1, f.text[1]);
    devicelib::copyFixed(r.firmwareInfo3, f.text[3]);
    r.hidUsbOrDongle = d.connectionKind;
    r.isOnline = d.connectionKind == 0 ? 1 : 0;
    return r;
}

hidStructInfoAll placeholderRecord(const hidSupportInfoStu& s)
{
    hidStructInfoAll r;
    std::memset(&r, 0, sizeof r);
    fillFromSupport(&r, s);
    devicelib::copyFixed(r.hidName, s.textB);
    return r;
}

bool isOpen(DDeviceKeyboardLink* link)
{
    return link && link->hidInterface() && link->hidInterface()->isOpen();
}

}  // namespace

// ---- enumeration -----------------------------------------------------------------------------

void DDevicePage::onLoadDeviceList()
{
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    // Notices that come while the links open are handled by one rescan at the end.
    m_hotPlugBusy = true;

    std::vector<std::string> paths;
    CQuorinHid_GetHidInfoList(&paths);
    std::map<std::string, hidSupportInfoStu> fullMap;
    CQuorinHid_GetHidInfoStuMapList(&fullMap);
    std::map<std::string, hidSupportInfoStu> workingMap = fullMap;

    bool matched = false;
    m_connectedDevices.clear();
    QList<hidStructInfoAll> wired, dongles, placeholders;
    for (const std::string& path : paths) {
        hidStuInfo device;
        hidFirmwareInfoStu firmware;
        std::memset(&device, 0, sizeof device);
        std::memset(&firmware, 0, sizeof firmware);
        if (!CQuorinHid_GetHidAndFirmwareInfoStu(path.c_str(), &device, &firmware)) continue;
        const std::string model = devicelib::fixedBytes(device.modelName).toStdString();
        const auto working = workingMap.find(model);
        const auto full = fullMap.find(model);
        if (full == fullMap.end()) continue;  // not a supported keyboard

        const hidStructInfoAll record = presentRecord(device, firmware, full->second);
        const QString key = pathOf(record);
        if (record.hidUsbOrDongle == 0) {
            wired << record;
        } else {
            dongles << record;
            // Whether a keyboard is behind a dongle is known only from its status reports.
            m_dongleStates[key] = 1;
        }
        if (working != workingMap.end()) workingMap.erase(working);
        matched = true;
        m_connectedDevices.insert(key, record);
    }
    for (const auto& entry : workingMap) placeholders << placeholderRecord(entry.second);
    const QList<hidStructInfoAll> display = wired + dongles + placeholders;

    clearDeviceList();
    ui->verticalLayout_17->setContentsMargins(12, 0, 0, 0);
    ui->verticalLayout_17->setSpacing(10);
    m_deviceCards.clear();
    m_currentCard = nullptr;
    for (const hidStructInfoAll& record : display) placeCard(cardKeyOf(record), createDeviceCard(record));

    bool selected = false;
    if (matched) {
        const QList<QString> keys = m_connectedDevices.keys();
        for (const QString& key : keys)
            if (m_connectedDevices.contains(key)) openKeyboardLink(m_connectedDevices.value(key));

        const QString firstPath = pathOf(display.first());
        const auto first = m_connectedDevices.constFind(firstPath);
        if (!firstPath.isEmpty() && first != m_connectedDevices.constEnd() && first->hidUsbOrDongle == 0) {
            ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
            const hidStructInfoAll record = *first;
            // A keyboard behind a dongle may have been selected while the links opened; the wired
            // keyboard then takes over as a selection does.
            if (m_firstBuild)
                showKeyboardForDevice(record);
            else if (m_currentLink != m_deviceLinks.value(firstPath))
                onHidItemMouseClicked(record);
            selected = true;
        }
    }
    if (!selected && !m_currentLink) showNoKeyboardSelected();

    m_devicesEnumerated = true;
    emit sigHaveCheckUpgradeFirmwareNUC();
    m_hotPlugBusy = false;
    runDeferredDeviceWork();
}

QMap<QString, hidStructInfoAll> DDevicePage::enumeratePresentDevices() const
{
    std::vector<std::string> paths;
    CQuorinHid_GetHidInfoList(&paths);
    std::map<std::string, hidSupportInfoStu> models;
    CQuorinHid_GetHidInfoStuMapList(&models);

    QMap<QString, hidStructInfoAll> fresh;
    for (const std::string& path : paths) {
        hidStuInfo device;
        hidFirmwareInfoStu firmware;
        std::memset(&device, 0, sizeof device);
        std::memset(&firmware, 0, sizeof firmware);
        if (!CQuorinHid_GetHidAndFirmwareInfoStu(path.c_str(), &device, &firmware)) continue;
        const auto model = models.find(devicelib::fixedBytes(device.modelName).toStdString());
        if (model == models.end()) continue;
        hidStructInfoAll record = presentRecord(device, firmware, model->second);
        record.isOnline = 1;
        fresh.insert(pathOf(record), record);
    }
    return fresh;
}

// ---- cards -----------------------------------------------------------------------------------

DDeviceListItem* DDevicePage::createDeviceCard(const hidStructInfoAll& record)
{
    auto* card = new DDeviceListItem(ui->scrollAreaWidgetContents_2);
    connect(card, &DDeviceListItem::sigHidItemMouseClicked, this, &DDevicePage::onHidItemMouseClicked);
    ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, card);
    card->setHidInfo(record);
    return card;
}

void DDevicePage::placeCard(const QString& key, DDeviceListItem* card)
{
    // Two absent keyboards of one model share the model's key; the card already there would be
    // left in the list without an entry, so it goes.
    DDeviceListItem* old = m_deviceCards.value(key, nullptr);
    if (old && old != card) {
        ui->verticalLayout_17->removeWidget(old);
        old->hide();
        old->deleteLater();
        if (m_currentCard == old) m_currentCard = nullptr;
    }
    m_deviceCards.insert(key, card);
}

QList<DDeviceListItem*> DDevicePage::deviceCardsInListOrder() const
{
    QList<DDeviceListItem*> cards;
    for (int i = 0; i < ui->verticalLayout_17->count(); ++i)
        if (auto* card = qobject_cast<DDeviceListItem*>(ui->verticalLayout_17->itemAt(i)->widget()))
            cards << card;
    return cards;
}

void DDevicePage::relayoutDeviceCards()
{
    QList<DDeviceListItem*> first, second, third;
    if (m_currentCard) first << m_currentCard;
    for (auto it = m_deviceCards.cbegin(); it != m_deviceCards.cend(); ++it) {
        DDeviceListItem* card = it.value();
        if (card == m_currentCard) continue;
        if (card->onlineStatus() == 1)
            (card->getHidInfo().hidUsbOrDongle == 0 ? first : second) << card;
        else
            third << card;
    }
    QVBoxLayout* layout = ui->verticalLayout_17;
    for (int i = layout->count() - 1; i >= 0; --i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item && item->widget()) delete layout->takeAt(i);
    }
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(10);
    for (DDeviceListItem* card : first + second + third) layout->insertWidget(layout->count() - 1, card);
    qCDebug(lcUi) << "-------------------- *** [Update hid list] End *** -------------------";
}

void DDevicePage::onUpdateDeviceListShow()
{
    // Cards are replaced here; not while an update or a selection may hold one of them.
    if (m_hotPlugBusy || m_selectBusy || m_downloadBusy) {
        m_listRebuildPending = true;
        return;
    }
    const QString currentPath = m_currentCard ? pathOf(m_currentCard->getHidInfo()) : QString();
    QList<DDeviceListItem*> first, second, third;
    if (!m_updatingSerial.isEmpty()) {
        // While a keyboard is away for its firmware update the cards keep the order they are shown in.
        first = deviceCardsInListOrder();
    } else {
        if (m_currentCard) first << m_currentCard;
        for (auto it = m_deviceCards.cbegin(); it != m_deviceCards.cend(); ++it) {
            DDeviceListItem* card = it.value();
            const hidStructInfoAll record = card->getHidInfo();
            if (m_currentCard && pathOf(record).compare(currentPath, Qt::CaseInsensitive) == 0) continue;
            if (card->onlineStatus() == 1)
                (record.hidUsbOrDongle == 0 ? first : second) << card;
            else
                (record.hidUsbOrDongle == 1 ? second : third) << card;
        }
    }
    QList<hidStructInfoAll> records;
    for (DDeviceListItem* card : first + second + third) records << card->getHidInfo();

    clearDeviceList();
    ui->verticalLayout_17->setContentsMargins(12, 0, 0, 0);
    ui->verticalLayout_17->setSpacing(10);
    const bool hadCurrent = m_currentCard != nullptr;
    m_currentCard = nullptr;
    m_deviceCards.clear();
    m_connectedDevices.clear();

    for (const hidStructInfoAll& record : records) {
        DDeviceListItem* card = createDeviceCard(record);
        const QString path = pathOf(record);
        if (record.isOnline == 1) {
            placeCard(path, card);
            m_connectedDevices.insert(path, record);
        } else if (record.hidUsbOrDongle == 0) {
            placeCard(modelOf(record), card);
        } else {
            placeCard(path, card);
            m_connectedDevices.insert(path, record);
        }
    }
    if (hadCurrent) m_currentCard = m_deviceCards.value(currentPath, nullptr);
    for (DDeviceListItem* card : qAsConst(m_deviceCards))
        card->setSelected(card == m_currentCard && m_currentCard);
    qCDebug(lcUi) << "-------------------- *** [ 2.4G loading hid list over ] *** -------------------";
}

// ---- links -----------------------------------------------------------------------------------

void DDevicePage::connectLinkToPage(DDeviceKeyboardLink* link)
{
    // What a keyboard reports concerns the page only while it is the selected keyboard; a dongle's
    // reachability concerns every dongle.
    auto selected = [this, link] { return link == m_currentLink; };
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, [this, selected](int index) {
        if (selected()) onCustomEventChangProfile(index);
    });
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, [this, selected] {
        if (selected()) onRuningOnboard0x19Cmd();
    });
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, [this, selected] {
        if (selected()) onRuningOnboard0x18Cmd();
    });
    connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, [this, selected](int recvNum) {
        if (selected()) onQN9080Recv0x0bCmd(recvNum);
    });
    connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this, [this, selected](int status) {
        if (selected()) onRuningOnboardDownloadStatus(status);
    });
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            [this, selected](int charging, int level, int mode, int valid24g, QString serial) {
                if (selected()) onSendChargingStatusAndElectricity(charging, level, mode, valid24g, serial);
            });
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this,
            &DDevicePage::onWaitForDataReturn_0x0d);
    // Each keyboard's acknowledgements answer that keyboard's own requests, selected or not.
    connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this,
            &DDevicePage::onSleepTimeSetSuccessful);
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            [this, selected](int hidType, int ledType) {
                if (selected()) onLightConfigHaveChanged_HidSend(hidType, ledType);
            });
    connect(link, &DDeviceKeyboardLink::sigLightInfoNotKept, this, [this, selected] {
        if (selected()) onEveryPageBackTip(QObject::tr("Operate failed"));
    });
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            [this, selected](int hidType, int ledType, int customIndex) {
                if (selected()) onCustomLight_ConfigHaveChanged_HidSend0x09(hidType, ledType, customIndex);
            });
    connect(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, this, [this, selected](int mode) {
        if (selected()) onTheKeyboardModeChanged(mode);
    });
}

void DDevicePage::openKeyboardLink(hidStructInfoAll record, int retries)
{
    const QString path = pathOf(record);
    QPointer<DDeviceKeyboardLink> link;
    for (int attempt = 0;; ++attempt) {
        link = new DDeviceKeyboardLink(nullptr);
        connectLinkToPage(link);
        m_deviceLinks.insert(path, link);
        link->openHidDevice(++m_threadIndexCounter, record);
        if (isOpen(link) || attempt >= retries) break;
        m_deviceLinks.remove(path);
        retireLink(link);
        waitFor([] { return false; }, kOpenRetryDelayMs);
    }
    if (link && !link->isLightSupportReady())
        waitFor([link] { return !link || link->isLightSupportReady(); }, kLinkReadyWaitMs);
    if (link) link->setDongleStatusEnabled(1);
}

void DDevicePage::retireLink(DDeviceKeyboardLink* link)
{
    if (!link) return;
    // A keyboard plugged in again at the path starts with no request waiting.
    m_openSleepRequests.remove(link->hidPath());
    MainHidInterFace* transport = link->hidInterface();
    if (!transport || !transport->isRunning()) {
        link->deleteLater();
        return;
    }
    // Closing takes the device lock that the transport's read holds, and ends its loop; the link
    // (whose destructor joins the thread) goes once the thread has finished.
    connect(transport, &QThread::finished, link, &QObject::deleteLater);
    transport->closeHid();
    if (transport->isFinished()) link->deleteLater();
}

bool DDevicePage::waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;  // returns the wait for events at least this often
    wake.start(5);
    while (!done() && !clock.hasExpired(ms)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// ---- selection -------------------------------------------------------------------------------

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    if (hidStuInfo.isOnline != 1) {
        m_notice->showNotice(tr("The device is offline"), getNoticePoint());
        return;
    }
    if (m_downloadBusy) {
        m_clickPending = true;
        m_pendingClick = hidStuInfo;
        return;
    }
    if (m_selectBusy) return;
    m_selectBusy = true;

    const QString path = pathOf(hidStuInfo);
    auto* card = qobject_cast<DDeviceListItem*>(sender());
    if (!card || pathOf(card->getHidInfo()) != path) card = m_deviceCards.value(path, nullptr);

    if (card && card == m_currentCard) {
        m_notice->showNotice(tr("The device has been turned on"), getNoticePoint());
        m_selectBusy = false;
        runDeferredDeviceWork();
        return;
    }

    leaveCurrentKeyboard();
    emit sigReturnHidLikeName(QString::fromLocal8Bit(devicelib::fixedBytes(hidStuInfo.productName)),
                              QString::fromLocal8Bit(devicelib::fixedBytes(hidStuInfo.likeName)));
    for (DDeviceListItem* other : qAsConst(m_deviceCards)) other->setSelected(other == card);
    m_currentCard = card;

    showKeyboardForDevice(hidStuInfo);
    m_selectBusy = false;
    runDeferredDeviceWork();
}

void DDevicePage::showKeyboardForDevice(hidStructInfoAll record)
{
    m_selectBusy = true;
    const QString path = pathOf(record);
    if (m_firstBuild) {
        m_firstBuild = false;
        emit sigReturnHidLikeName(QString::fromLocal8Bit(devicelib::fixedBytes(record.productName)),
                                  QString::fromLocal8Bit(devicelib::fixedBytes(record.likeName)));
        m_currentCard = m_deviceCards.value(path, nullptr);
        for (DDeviceListItem* card : qAsConst(m_deviceCards)) card->setSelected(card == m_currentCard);
    }
    m_currentLink = m_deviceLinks.value(path, nullptr);
    m_currentHid = m_currentLink ? m_currentLink->hidInterface() : nullptr;
    buildKeyboardView(record);

    DDataManager* data = DDataManager::instance();
    const int type = data->getHidDeviceType();
    showControlsForDeviceType(type);
    data->setMagneticKeyboard(type == 4);
    data->setDefaultLayer(true);
    m_customKeysPage->setPressDepthSelectorsVisible(type == 4 ? 0 : 999);
    m_customKeysPage->initForDevice();
    data->setHaveSideLight(m_currentLink &&
                           !m_currentLink->getSideLightSupportInfo().lightTypeList.isEmpty());
    data->setCurrentHidName(modelOf(record));
    setUpProfilesForDevice(record);
    startLightEngine();
    m_selectBusy = false;
}

void DDevicePage::leaveCurrentKeyboard()
{
    if (m_lightEngine->isKeyboardFrameThreadRunning() || m_lightEngine->isSideFrameThreadRunning())
        stopLightEngine();
    m_currentCard = nullptr;
    m_currentLink = nullptr;
    m_currentHid = nullptr;
    m_lightsConfigPage->setHidInterface(nullptr);
}

void DDevicePage::selectSuccessor()
{
    const QList<QString> keys = m_connectedDevices.keys();
    for (const QString& key : keys) {
        const auto it = m_connectedDevices.constFind(key);
        if (it == m_connectedDevices.constEnd()) continue;
        if (it->hidUsbOrDongle == 0 || m_dongleStates.value(key, 0) == 0) {
            hidStructInfoAll record = *it;
            record.isOnline = 1;  // a wired keyboard, or one reachable behind its dongle
            onHidItemMouseClicked(record);
            break;
        }
    }
    if (!m_currentCard || !m_currentLink) showNoKeyboardSelected();
}

void DDevicePage::reselectAfterFirmwareUpdate(const QString& serialNumber)
{
    // The keyboard leaves and comes back (in its bootloader meanwhile); its card keeps its place and
    // the others theirs, whichever keyboard is selected in between.
    m_updatingSerial = serialNumber;
    // Only the selected keyboard: an update of another one leaves the selection alone.
    if (m_currentLink && !serialNumber.isEmpty() && m_currentLink->getSerialNumber() == serialNumber)
        m_reselectSerial = serialNumber;
}

bool DDevicePage::takeReselect(const DDeviceKeyboardLink* link)
{
    // The keyboard that was selected when its firmware update began is selected again on its return.
    if (m_reselectSerial.isEmpty() || !link || link->getSerialNumber() != m_reselectSerial) return false;
    m_reselectSerial.clear();
    return true;
}

void DDevicePage::showNoKeyboardSelected()
{
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    emit sigReturnHidLikeName("HID", "RGB");
}

// ---- hot plug --------------------------------------------------------------------------------

void DDevicePage::updateDeviceListOnHotPlug(int changeType, QString path)
{
    Q_UNUSED(path);
    // A notice during the first enumeration (its links' waits) or an update or selection leaves
    // one rescan for its end: the enumeration's path list was taken before.
    if (m_hotPlugBusy || m_selectBusy || m_downloadBusy) {
        m_hotPlugPending = true;
        m_pendingChangeType = changeType;
        return;
    }
    // Before the first enumeration: it sees every device that is there by then.
    if (!m_devicesEnumerated) return;
    m_hotPlugBusy = true;
    int type = changeType;
    // One changed path per round, until the known paths are those the library sees.
    for (int round = 0; round < kMaxHotPlugRounds; ++round) {
        m_hotPlugPending = false;
        const bool keepOrder = !m_updatingSerial.isEmpty();
        const QMap<QString, hidStructInfoAll> fresh = enumeratePresentDevices();
        int handled = 0;
        if (type == HotPlugRemoval) {
            if (handleHotPlugRemoval(fresh))
                handled = HotPlugRemoval;
            else if (handleHotPlugArrival(fresh))
                handled = HotPlugArrival;
        } else {
            if (handleHotPlugArrival(fresh))
                handled = HotPlugArrival;
            else if (handleHotPlugRemoval(fresh))
                handled = HotPlugRemoval;
        }
        if (handled) {
            if (!keepOrder) relayoutDeviceCards();
            if (handled == HotPlugRemoval) emit sigIntoOrRemoveHidOver();
        } else if (!m_hotPlugPending) {
            break;
        }
        if (m_hotPlugPending) type = m_pendingChangeType;
    }
    m_hotPlugBusy = false;
    runDeferredDeviceWork();
}

bool DDevicePage::handleHotPlugArrival(const QMap<QString, hidStructInfoAll>& fresh)
{
    QString path;
    for (auto it = fresh.cbegin(); it != fresh.cend() && path.isEmpty(); ++it)
        if (!m_connectedDevices.contains(it.key())) path = it.key();
    if (path.isEmpty()) return false;
    qCDebug(lcUi) << "--------------- 插入设备 ---------------";

    hidStructInfoAll record = fresh.value(path);
    if (record.hidUsbOrDongle != 0) {
        record.isOnline = 0;
        // Its keyboard is reachable once the dongle says so.
        m_dongleStates[path] = 1;
    }
    m_connectedDevices.insert(path, record);
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);

    // The card of an absent keyboard of this model (unplugged earlier, or never seen) is taken over.
    const QString model = modelOf(record);
    DDeviceListItem* card =
        m_deviceCards.contains(model) ? m_deviceCards.take(model) : createDeviceCard(record);
    placeCard(path, card);
    card->setHidInfo(record);
    openKeyboardLink(record, kArrivalOpenRetries);

    const DDeviceKeyboardLink* arrived = m_deviceLinks.value(path, nullptr);
    const bool wired = record.hidUsbOrDongle == 0;
    // Back from its update. A keyboard behind its dongle that is to be selected again is back once the
    // dongle reports it reachable.
    if (arrived && !m_updatingSerial.isEmpty() && arrived->getSerialNumber() == m_updatingSerial &&
        (wired || m_reselectSerial != m_updatingSerial))
        m_updatingSerial.clear();
    if (arrived)
        emit sigKeyboardArrived(path, arrived->getSerialNumber(),
                                devicelib::fixedLatin1(record.firmwareVidPid));
    // A keyboard behind its dongle is selected later, when the dongle says it is reachable.
    const bool updatedReturns = wired && takeReselect(arrived);
    if (wired && (updatedReturns || fresh.size() == 1 || !m_currentCard || !m_currentLink))
        onHidItemMouseClicked(record);
    if (!m_currentCard || !m_currentLink) showNoKeyboardSelected();
    qCDebug(lcUi) << "-------------------- *** [Insert end] *** --------------------";
    return true;
}

bool DDevicePage::handleHotPlugRemoval(const QMap<QString, hidStructInfoAll>& fresh)
{
    QString path;
    for (auto it = m_connectedDevices.cbegin(); it != m_connectedDevices.cend() && path.isEmpty(); ++it)
        if (!fresh.contains(it.key())) path = it.key();
    if (path.isEmpty()) return false;
    qCDebug(lcUi) << "--------------- 拔出设备 ---------------";

    hidStructInfoAll record = m_connectedDevices.value(path);
    devicelib::copyFixed(record.hidPath, record.hidName);
    record.isOnline = 0;
    DDeviceListItem* card = m_deviceCards.value(path, nullptr);
    if (card) {
        card->setHidInfo(record);
        m_deviceCards.remove(path);
        placeCard(modelOf(record), card);
    }
    m_connectedDevices.remove(path);
    DDeviceKeyboardLink* link = m_deviceLinks.take(path);

    const bool wasSelected = (card && card == m_currentCard) || (link && link == m_currentLink);
    if (wasSelected) {
        leaveCurrentKeyboard();
        m_customKeysPage->setInteractiveLightHook(false, 0);
    }
    retireLink(link);
    if (wasSelected) selectSuccessor();
    qCDebug(lcUi) << "-------------------- *** [OutPut end] *** --------------------";
    return true;
}

void DDevicePage::runDeferredDeviceWork()
{
    if (m_hotPlugBusy || m_selectBusy || m_downloadBusy) return;
    if (m_listRebuildPending) {
        m_listRebuildPending = false;
        onUpdateDeviceListShow();
    }
    if (m_hotPlugPending) {
        m_hotPlugPending = false;
        updateDeviceListOnHotPlug(m_pendingChangeType, QString());
    }
}

// ---- dongle reachability -----------------------------------------------------------------------

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName);
    const QString path = strCurrentHidPath;
    m_dongleStates[path] = is24GValid;
    DDeviceListItem* card = m_deviceCards.value(path, nullptr);
    const auto known = m_connectedDevices.find(path);
    bool backFromUpdate = false;
    if (card && known != m_connectedDevices.end()) {
        hidStructInfoAll record = *known;
        if (is24GValid == 1) {
            record.isOnline = 0;
            card->setHidInfo(record);
            known->isOnline = 0;
            if (card == m_currentCard) {
                if (m_keyboardView) m_keyboardView->clearSelection(false);
                leaveCurrentKeyboard();
                selectSuccessor();
            }
        } else {
            record.isOnline = 1;
            card->setHidInfo(record);
            known->isOnline = 1;
            const bool reachable = m_dongleStates.value(path, 0) == 0;
            backFromUpdate = reachable && takeReselect(m_deviceLinks.value(path, nullptr));
            if (reachable && (backFromUpdate || !m_currentCard || !m_currentLink)) {
                onHidItemMouseClicked(record);
                if (m_currentLink) {
                    m_currentLink->inquireLightAndLayoutConfig();
                    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
                }
            }
        }
    }
    onUpdateDeviceListShow();
    if (backFromUpdate) m_updatingSerial.clear();
}
