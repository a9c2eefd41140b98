// The custom light of the lighting page: the list of the profile's custom lights, which of them is
// edited and which is bound to the keyboard's slot in use, and the light itself on the key caps:
// shown as the profile stores it, painted by the colours picked and stored from the caps.
#include <QDebug>
#include <QLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <vector>

#include "device/MainHidInterFace.h"
#include "devicelib/sdk_api.h"
#include "devicelib/store_change.h"
#include "ui/logging.h"
#include "ui/mainwidget/devicePage/keyboardView/keyGrid.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lights/lightReports.h"
#include "ui_DLightsConfigPage.h"

namespace {

using keyGrid::kColumns;
using keyGrid::kRows;
// The keyboard takes a custom light's packets in before the closing report may reach it.
constexpr int kCustomLightSettleMs = 5;

template <std::size_t N>
void putText(char (&field)[N], const QByteArray& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), static_cast<std::size_t>(qMin<int>(text.size(), N - 1)));
}

QString fieldText(const char* field, std::size_t size, bool utf8)
{
    const int length = int(qstrnlen(field, uint(size)));
    return utf8 ? QString::fromUtf8(field, length) : QString::fromLatin1(field, length);
}

}  // namespace

// ---- the list ----------------------------------------------------------------------------------

void DLightsConfigPage::refreshCustomLightList()
{
    QLayout* list = ui->scrollAreaWidgetContents_3->layout();
    for (DCustomLightListItem* row : qAsConst(m_customItems)) {
        list->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_customItems.clear();
    m_selectedCustomItem = nullptr;

    std::vector<customLightNodeInfo> nodes;
    CQuorinXML_SelectProFileCustomLightAllNodes(m_profileXmlPath.constData(), profileText().constData(),
                                                &nodes);
    auto* box = static_cast<QVBoxLayout*>(list);
    for (const customLightNodeInfo& node : nodes) {
        auto* row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &DLightsConfigPage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this,
                &DLightsConfigPage::onCustomLightUsingStatus);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &DLightsConfigPage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &DLightsConfigPage::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, this,
                [this] { emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Operate failed")); });
        const QString isUsing = fieldText(node.isUsing, sizeof node.isUsing, true);
        row->setItemInfo(fieldText(node.index, sizeof node.index, false),
                         fieldText(node.name, sizeof node.name, true), isUsing, node.usingFlagIndex);
        box->insertWidget(box->count() - 1, row);
        row->applyThemeStyle();
        m_customItems.append(row);
        const bool bound = isUsing == QLatin1String("Using") && node.usingFlagIndex == m_customLightSlot;
        if (!m_selectedCustomItem && bound) m_selectedCustomItem = row;
        row->setSelected(row == m_selectedCustomItem);
    }
    if (m_selectedCustomItem) announceCustomLight(m_selectedCustomItem->getName());
}

void DLightsConfigPage::selectCustomLightRow(DCustomLightListItem* row)
{
    for (DCustomLightListItem* other : qAsConst(m_customItems)) other->setSelected(other == row);
    m_selectedCustomItem = row;
}

void DLightsConfigPage::announceCustomLight(const QString& name)
{
    showStoredCustomLightCells();
    emit sigCustomLightItemHaveChanged(m_selectedCustomItem->getUsingFlagIndex(),
                                       m_selectedCustomItem->getIndexText(), name);
}

void DLightsConfigPage::onCustomLightItemMouseClicked(QString index, QString name)
{
    Q_UNUSED(index);
    auto* row = qobject_cast<DCustomLightListItem*>(sender());
    if (!row) return;
    m_customLightSlot = row->getUsingFlagIndex();
    if (row == m_selectedCustomItem) return;
    selectCustomLightRow(row);
    announceCustomLight(name);
}

void DLightsConfigPage::onCustomLightUsingStatus(bool isUsing)
{
    auto* row = qobject_cast<DCustomLightListItem*>(sender());
    if (!row || !isUsing) return;
    int bound = 0;
    DCustomLightListItem* boundTo[2] = {nullptr, nullptr};
    for (DCustomLightListItem* r : qAsConst(m_customItems)) {
        if (r->getUsingStatus() != QLatin1String("Using")) continue;
        ++bound;
        const int slot = r->getUsingFlagIndex();
        if (slot == 0 || slot == 1) boundTo[slot] = r;
    }
    const int slot = m_customLightSlot == -1 ? 0 : m_customLightSlot;
    DCustomLightListItem* old = (slot == 0 || slot == 1) ? boundTo[slot] : nullptr;
    // Only a profile with its two slots bound can move a slot to another light, in one write (the
    // old light lets go, the new one takes it). Anything else (one or three bound lights, no light
    // on the slot in use) binds nothing, nor does a write the store refuses: then the box the user
    // ticked is unticked again and the light being edited stays the one the caps show, so that
    // the next colour goes into the light the user sees.
    const bool bindable = bound == 2 && old && old != row;
    if (!bindable || !bindCustomLight(old->getIndexText(), row->getIndexText(), slot)) {
        if (row->getUsingStatus() != QLatin1String("Using")) row->setUsingChecked(false);
        if (bindable) emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Operate failed"));
        return;
    }
    m_customLightSlot = slot;
    old->setUsingChecked(false);
    old->setUsingFlagIndex(-1);
    old->setUsingStatus(QStringLiteral("UnUsing"));
    row->setUsingChecked(true);
    row->setUsingFlagIndex(slot);
    row->setUsingStatus(QStringLiteral("Using"));
    selectCustomLightRow(row);
    announceCustomLight(QStringLiteral("CustomLight"));
    sendCustomLight(slot);
}

bool DLightsConfigPage::bindCustomLight(const QString& oldIndex, const QString& newIndex, int slot)
{
    const QByteArray profile = profileText();
    const char* path = m_profileXmlPath.constData();
    devicelib::StoreChange change(path);
    change.take(CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(
        path, profile.constData(), oldIndex.toUtf8().constData(), "UnUsing", -1));
    change.take(CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(
        path, profile.constData(), newIndex.toUtf8().constData(), "Using", slot));
    return change.land();
}

void DLightsConfigPage::onModifyCustomLightItemNameIsEmpty()
{
    emit sigSomeMessageTip_LightsConfigPage(tr("Custom light name can't be empty"));
}

void DLightsConfigPage::onModifyCustomLightItemNameSuccess()
{
    emit sigSomeMessageTip_LightsConfigPage(tr("Modify custom light name successful"));
}

int DLightsConfigPage::currentCustomLightIndex() const
{
    return m_selectedCustomItem ? m_selectedCustomItem->getIndexText().toInt() : -1;
}

// ---- the light on the key caps ------------------------------------------------------------------

void DLightsConfigPage::showStoredCustomLightCells()
{
    if (!m_keyCaps.caps) return;
    const QVector<keyboardButCustom*> caps = m_keyCaps.caps();
    // Keys the light does not hold show no colour.
    const QColor black(0, 0, 0, 255);
    for (keyboardButCustom* cap : caps) {
        if (!cap) continue;
        cap->setLightColor(black);
        cap->setCustomLightColor(black);
    }
    std::vector<customLightCellInfo> cells;
    CQuorinXML_ProFileCustomLightInfoSelectAll(m_profileXmlPath.constData(), profileText().constData(),
                                               QByteArray::number(currentCustomLightIndex()).constData(),
                                               &cells);
    for (const customLightCellInfo& cell : cells) {
        if (cell.indexX < 0 || cell.indexX >= kRows || cell.indexY < 0 || cell.indexY >= kColumns) continue;
        keyboardButCustom* cap = caps.value(cell.indexX * kColumns + cell.indexY);
        if (!cap) continue;
        const QColor colour(cell.colorR, cell.colorG, cell.colorB, 255);
        cap->setLightColor(colour);
        cap->setCustomLightColor(colour);
    }
}

bool DLightsConfigPage::paintCustomLight(const QColor& colour)
{
    if (m_keyCaps.selectedCaps)
        for (keyboardButCustom* cap : m_keyCaps.selectedCaps()) {
            if (!cap) continue;
            cap->setLightColor(colour);
            cap->setCustomLightColor(colour);
        }
    return saveCustomLightCells();
}

bool DLightsConfigPage::saveCustomLightCells()
{
    const QByteArray node = QByteArray::number(currentCustomLightIndex());
    const QByteArray profile = profileText();
    const char* path = m_profileXmlPath.constData();
    // The clear and every cell reach the file in one write, or nothing does.
    devicelib::StoreChange change(path);
    if (!change.take(CQuorinXML_ClearProFileCustomLightNode(path, profile.constData(), node.constData())))
        return false;
    const QVector<keyboardButCustom*> caps =
        m_keyCaps.caps ? m_keyCaps.caps() : QVector<keyboardButCustom*>();
    for (int i = 0; i < caps.size(); ++i) {
        keyboardButCustom* cap = caps.at(i);
        if (!cap) continue;
        const QColor colour = cap->getCustomLightColor();
        if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0) continue;
        customLightCellInfo cell{};
        putText(cell.keyCode, QByteArray::number(cap->keyCode()));
        putText(cell.codeName, cap->keyText().toLatin1());
        cell.indexX = i / kColumns;
        cell.indexY = i % kColumns;
        cell.colorR = colour.red();
        cell.colorG = colour.green();
        cell.colorB = colour.blue();
        cell.transparentNum = 128;
        if (!change.take(
                CQuorinXML_AddProFileCustomLightDataInfo(path, profile.constData(), node.constData(), cell)))
            return false;
    }
    return change.land();
}

QList<QColor> DLightsConfigPage::shownColors() const
{
    QList<QColor> colours;
    if (m_keyCaps.caps)
        for (keyboardButCustom* cap : m_keyCaps.caps())
            colours << (cap ? cap->lightColor() : QColor(0, 0, 0));
    return colours;
}

// ---- the light to the keyboard's slot ------------------------------------------------------------

void DLightsConfigPage::sendUsingCustomLight()
{
    if (m_customLightSlot != -1) sendCustomLight(m_customLightSlot);
}

void DLightsConfigPage::sendCustomLight(int slot)
{
    if (!m_hidInterface) return;
    sendCustomLightVia(m_hidInterface, lightReports::customLightPackets(slot, shownColors()),
                       lightReports::customLightClosing(m_lightInfo));
}

namespace {

// A custom light waiting for its closing report: where it goes, and the report.
struct customLightWait : QObject {
    customLightWait(QObject* parent, MainHidInterFace* to, const hidReportBuff& report)
        : QObject(parent), transport(to), closing(report)
    {
    }
    QPointer<MainHidInterFace> transport;
    hidReportBuff closing;
};

}  // namespace

// The keyboard takes the eight packets in before the closing report: it goes 5 ms after the last
// packet has been written. The transport writes in queue order at its own pace, so the pause is
// taken from that write, and the event loop goes on meanwhile. The page's reports asked for during
// the pause are held and follow the closing report in the order they were asked for.
void DLightsConfigPage::sendCustomLightVia(MainHidInterFace* transport, const QVector<hidReportBuff>& packets,
                                           const hidReportBuff& closing)
{
    if (holdsReports()) {
        const QPointer<MainHidInterFace> to = transport;
        m_heldReports.append([this, to, packets, closing] { sendCustomLightVia(to, packets, closing); });
        return;
    }
    if (!transport) return;
    auto* wait = new customLightWait(this, transport, closing);
    m_customLightClosing = wait;
    const QByteArray last(reinterpret_cast<const char*>(packets.last().data()), kHidReportSize);
    connect(transport, &MainHidInterFace::sigCmdReportWritten, wait,
            [this, wait, last](const QByteArray& report) {
                if (report != last) return;
                QObject::disconnect(wait->transport, &MainHidInterFace::sigCmdReportWritten, wait, nullptr);
                QTimer::singleShot(kCustomLightSettleMs, Qt::PreciseTimer, wait,
                                   [this, wait] { closeCustomLight(wait); });
            });
    connect(transport, &QObject::destroyed, wait, [this, wait] { closeCustomLight(wait); });
    bool lastQueued = false;
    for (const hidReportBuff& packet : packets) {
        lastQueued = transport->enqueueCmdReport(packet.data()) >= 0;
        if (!lastQueued) qCDebug(lcUi) << "USB serial port [Write custom-Led] Failed ...";
    }
    // Refused, the last packet is never written: the closing report is tried at once.
    if (!lastQueued) closeCustomLight(wait);
}

bool DLightsConfigPage::holdsReports()
{
    auto* wait = static_cast<customLightWait*>(m_customLightClosing.data());
    if (!wait) return false;
    // A closed transport drops what it still held without telling: nothing would end the wait.
    if (!wait->transport || !wait->transport->isOpen()) closeCustomLight(wait);
    return !m_customLightClosing.isNull();
}

void DLightsConfigPage::closeCustomLight(QObject* waiting)
{
    if (!waiting || m_customLightClosing.data() != waiting) return;  // an earlier wait, already closed
    auto* wait = static_cast<customLightWait*>(waiting);
    m_customLightClosing = nullptr;
    wait->deleteLater();
    if (!wait->transport || wait->transport->enqueueCmdReport(wait->closing.data()) < 0)
        qCDebug(lcUi) << "USB serial port [Write Led] Failed ...";
    QList<std::function<void()>> held;
    held.swap(m_heldReports);
    for (const std::function<void()>& send : held) send();
}

bool DLightsConfigPage::enqueueVia(MainHidInterFace* transport, const hidReportBuff& report,
                                   const char* failure)
{
    if (holdsReports()) {
        const QPointer<MainHidInterFace> to = transport;
        m_heldReports.append([this, to, report, failure] { enqueueVia(to, report, failure); });
        return true;
    }
    if (!transport || transport->enqueueCmdReport(report.data()) < 0) {
        qCDebug(lcUi) << failure;
        return false;
    }
    return true;
}
