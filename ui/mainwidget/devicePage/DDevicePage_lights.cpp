// The device page between the lighting page, the keyboard's light reports, the keyboard view's
// custom-light editing and the host light engine: the light contents of a new or reset profile,
// the relays, and switching the engine on and off.
#include <QDebug>
#include <QFile>
#include "ui/logging.h"

#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customLightDefaults.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightViewItems.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"

namespace {

// Compared with the light index a handler receives and with m_keyboardLightMode, not with the
// lightMode field of a colour record.
constexpr int kCustomLightMode = 10;
constexpr int kCustomKeysTab = 0;
constexpr int kTriggerTab = 4;
// Custom lights per profile, at node indexes 0 to 4.
constexpr int kCustomLightNodes = 5;
constexpr int kRhythmBars = 11;
constexpr double kRhythmLowHz = 30.0;
constexpr double kRhythmHighHz = 930.0;

// The answer goes to the custom keys page as its interactive light hook, both when a light is
// chosen and when a light type comes in through onLightConfigHaveChanged_HidSend. A mode not
// listed, the custom light's 10 among them, switches the hook off.
bool isInteractiveEffect(int mode)
{
    switch (mode) {
        case 6:
        case 7:
        case 8:
        case 11:
        case 12:
        case 16:
            return true;
        default:
            return false;
    }
}

// The default light record of a new or reset profile for one light type: Wave, red on black.
colorInfoData defaultLightRecord(int lightType)
{
    return colorInfoData{lightType, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
}

}  // namespace

// ---- light contents of a new or reset profile ----------------------------------------------------

bool DDevicePage::addDefaultLightInfo(int profileIndex)
{
    // The store calls take the index as text; the named byte array keeps that text alive for all
    // of them.
    const QByteArray profile = QByteArray::number(profileIndex);
    // Writes to m_profileXmlPath, so a caller making another layer's file must set that path
    // first. The first record that fails ends the loop with false, which the callers return from
    // within storeWrite::inOneWrite.
    for (int lightType = 0; lightType < 3; ++lightType)
        if (!CQuorinXML_AddProFileLightInfoItem(m_profileXmlPath.constData(), profile.constData(),
                                                defaultLightRecord(lightType)))
            return false;
    // The synchronize status is written only when synchronizing is on; otherwise the three records
    // alone decide the result.
    if (DDataManager::instance()->isLightSynchronize())
        return CQuorinXML_ModifyProFileLightSynchronizeStatus(m_profileXmlPath.constData(),
                                                              profile.constData(), 1);
    return true;
}

// Needs m_currentDevice as well as m_profileXmlPath, because the cells copied for each node depend
// on the keyboard model.
bool DDevicePage::addDefaultCustomLights(int profileIndex)
{
    const QByteArray profile = QByteArray::number(profileIndex);
    for (int node = 0; node < kCustomLightNodes; ++node) {
        QString name;
        if (node == 0)
            name = "Alphabets";
        else if (node == 1)
            name = "WASD+Arrows";
        else
            name = QString("Custom %1").arg(node + 1);
        // The first two nodes start in use with their own index, the others unused with -1: node 1
        // is "WASD+Arrows", "Using", 1, and node 2 is "Custom 3", "UnUsing", -1.
        const bool used = node < 2;
        // The node must exist before its cells are added; a failed node skips the copy.
        if (!CQuorinXML_AddProFileCustomLightNode(
                m_profileXmlPath.constData(), profile.constData(), QByteArray::number(node).constData(),
                name.toUtf8().constData(), used ? "Using" : "UnUsing", used ? node : -1) ||
            !copyDefaultCustomLightCells(profileIndex, node))
            return false;
    }
    return true;
}

bool DDevicePage::copyDefaultCustomLightCells(int profileIndex, int nodeIndex)
{
    // hidName is a fixed-size field, so its length is bounded by the array in case no terminator
    // is present.
    const QString name = customLightDefaults::fileName(
        m_currentDevice.supportValue,
        QString::fromLatin1(
            m_currentDevice.hidName,
            static_cast<int>(strnlen(m_currentDevice.hidName, sizeof m_currentDevice.hidName))));
    // The store reads through QFile, so the compiled-in file is handed over by its resource path.
    const QByteArray defaults = QFile::encodeName(":/images/configDir/" + name);
    // A failed read of the defaults is only logged: the node then keeps whatever cells were read,
    // possibly none, and the method still returns true. Only a failed write to the profile returns
    // false.
    std::vector<customLightCellInfo> cells;
    if (!CQuorinXML_XmlCustomLightInfoSelectAll(defaults.constData(),
                                                QByteArray::number(nodeIndex).constData(), &cells))
        qCDebug(lcUi) << "default custom light file not available:" << name;
    const QByteArray profile = QByteArray::number(profileIndex);
    const QByteArray node = QByteArray::number(nodeIndex);
    for (const customLightCellInfo& cell : cells)
        if (!CQuorinXML_AddProFileCustomLightDataInfo(m_profileXmlPath.constData(), profile.constData(),
                                                      node.constData(), cell))
            return false;
    return true;
}

// ---- the light engine ------------------------------------------------------------------------------

void DDevicePage::startLightEngine()
{
    // Rebuilt from empty at each start, since buildKeyboardView deletes the old caps with their
    // container and fills m_keyCapGrid anew. It has to run after that.
    m_lightCapGrid.clear();
    QVector<QObject*> caps;
    caps.reserve(keyGrid::kKeys);
    for (int row = 0; row < keyGrid::kRows; ++row)
        for (int column = 0; column < keyGrid::kColumns; ++column) {
            // Empty grid places are appended too, so that a cap's list position stays row *
            // kColumns + column: row 1, column 2 is at kColumns + 2. Skipping them would shift
            // every later key.
            keyboardButCustom* cap = m_keyCapGrid[row][column];
            m_lightCapGrid.append(cap);
            caps.append(lightKeyCapObject(cap));
        }
    m_lightEngine->setKeyButtons(caps);

    // Without a key select frame the list stays empty and is still handed over.
    QList<QObject*> segments;
    if (keySelectFrame* view = DDataManager::instance()->getKeySelectFrame())
        for (sideLightButtonCustom* segment : view->sideLightButtons())
            segments << lightSideSegmentObject(segment);
    m_lightEngine->setSideButtons(segments);

    m_lightEngine->initMusicalRhythm(m_currentDevice.supportValue, kRhythmBars, kRhythmLowHz, kRhythmHighHz);
    m_lightEngine->loadProfileLight();
    m_lightEngine->setScreenColorsEnabled(true);
    m_lightEngine->setCapColoursShown(capColoursShown());
    // Switched on after the caps, the side segments and the profile's light have been handed over.
    m_lightEngine->setLightThreadsRunning(true);
    m_lightEngine->setLightSynchronize(true);
}

// ---- relays ----------------------------------------------------------------------------------------

void DDevicePage::setCustomLightEditing(bool on)
{
    // Drag selection and key highlighting are switched together; either may be absent before a
    // keyboard view is built.
    if (m_dragArea) m_dragArea->setSelectEnabled(on);
    if (keySelectFrame* view = DDataManager::instance()->getKeySelectFrame())
        view->setKeysHighlightEnabled(on);
}

void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfo)
{
    // m_keyboardLightMode still holds the previous mode here, which is how leaving the custom
    // light is noticed. Going from 10 to 6 clears the selection through an empty band; choosing 10
    // again keeps it.
    if (m_keyboardLightMode == kCustomLightMode && lightIndex != kCustomLightMode && m_keyboardView)
        m_keyboardView->selectKeysInArea(0, 0, 0, 0);
    m_customKeysPage->setInteractiveLightHook(isInteractiveEffect(colorInfo.lightMode), 0);
    setCustomLightEditing(lightIndex == kCustomLightMode);
    // Set after the comparison above. On the lighting tab dragSelectionApplies reads it, so bands
    // select keys only while it is 10.
    m_keyboardLightMode = lightIndex;
    m_lightEngine->setKeyboardColorInfo(colorInfo);
}

// The side light has no key caps to select, so the selection and the custom-light editing stay as
// they are.
void DDevicePage::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfo)
{
    Q_UNUSED(lightIndex);
    m_lightEngine->setSideColorInfo(colorInfo);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfo)
{
    Q_UNUSED(lightConfigChangedFrom);
    // Type 0 is the keyboard's light and type 1 the side light; a record of another type is
    // ignored here.
    if (colorInfo.lightType == 0)
        m_lightEngine->keyboardColorInfoChanged(colorInfo);
    else if (colorInfo.lightType == 1)
        m_lightEngine->sideColorInfoChanged(colorInfo);
}

// The lighting page edits the custom light on the caps and stores it; the light engine takes the
// caps' colours from there.
void DDevicePage::onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfo)
{
    // The painted keys are stored by then (with the colour, in one change).
    Q_UNUSED(lightConfigChangedFrom);
    Q_UNUSED(colorInfo);
    // The first argument is 1 for repainted keys and 0 when another custom light is chosen; the
    // index is the one last chosen in onCustomLightItemHaveChanged.
    m_lightEngine->sendCustomLightFromKeys(1, m_usingCustomLightIndex);
}

void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex,
                                               QString strCustomLightName)
{
    // The caps show the chosen light by then.
    Q_UNUSED(strCustomLightIndex);
    Q_UNUSED(strCustomLightName);
    // Remembered because later repaints are sent under this index.
    m_usingCustomLightIndex = flagIndex;
    m_lightEngine->sendCustomLightFromKeys(0, flagIndex);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    m_lightsConfigPage->switchLightTarget(hidType, ledType);
    if (hidType == 0) {
        // On the trigger tab the drag selection serves key travel, so a light change must not
        // clear it or switch selecting off.
        if (m_mainTabId != kTriggerTab) {
            if (m_keyboardView) m_keyboardView->selectKeysInArea(0, 0, 0, 0);
            setCustomLightEditing(false);
        }
        m_customKeysPage->setInteractiveLightHook(isInteractiveEffect(ledType), 0);
    }
    // Has to follow setCustomLightEditing(false), which switches the highlight off: the custom
    // keys tab needs it on, while drag selecting remains off.
    if (m_mainTabId == kCustomKeysTab)
        if (keySelectFrame* view = DDataManager::instance()->getKeySelectFrame())
            view->setKeysHighlightEnabled(true);
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    // The trigger tab keeps its key travel selection here as well. On other tabs the old selection
    // is cleared before editing is switched on, so the custom light starts with no keys selected.
    if (m_mainTabId != kTriggerTab) {
        if (m_keyboardView) m_keyboardView->selectKeysInArea(0, 0, 0, 0);
        setCustomLightEditing(true);
    }
    // Done on every tab, so the lighting page follows even while it is not the one shown.
    m_lightsConfigPage->selectCustomLightFromDevice(hidType, ledType, usingCustomIndex);
}
