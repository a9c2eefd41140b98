// The device page between the lighting page, the keyboard's light reports, the keyboard view's
// custom-light editing and the host light engine: the light contents of a new or reset profile,
// the custom-light store, the relays, and switching the engine on and off.
#include <QDebug>
#include <QFile>
#include "ui/logging.h"

#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "devicelib/store_change.h"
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

constexpr int kRows = 6;
constexpr int kColumns = 22;
constexpr int kCustomLightMode = 10;
constexpr int kCustomKeysTab = 0;
constexpr int kTriggerTab = 4;
constexpr int kCustomLightNodes = 5;
constexpr int kRhythmBars = 11;
constexpr double kRhythmLowHz = 30.0;
constexpr double kRhythmHighHz = 930.0;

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

template <std::size_t N>
void putText(char (&field)[N], const QByteArray& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), static_cast<std::size_t>(qMin<int>(text.size(), N - 1)));
}

}  // namespace

// ---- light contents of a new or reset profile ----------------------------------------------------

bool DDevicePage::addDefaultLightInfo(int profileIndex)
{
    const QByteArray profile = QByteArray::number(profileIndex);
    for (int lightType = 0; lightType < 3; ++lightType)
        if (!CQuorinXML_AddProFileLightInfoItem(m_profileXmlPath.constData(), profile.constData(),
                                                defaultLightRecord(lightType)))
            return false;
    if (DDataManager::instance()->isLightSynchronize())
        return CQuorinXML_ModifyProFileLightSynchronizeStatus(m_profileXmlPath.constData(),
                                                              profile.constData(), 1);
    return true;
}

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
        const bool used = node < 2;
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
    const QString name = customLightDefaults::fileName(
        m_currentDevice.supportValue,
        QString::fromLatin1(
            m_currentDevice.hidName,
            static_cast<int>(strnlen(m_currentDevice.hidName, sizeof m_currentDevice.hidName))));
    // The store reads through QFile, so the compiled-in file is handed over by its resource path.
    const QByteArray defaults = QFile::encodeName(":/images/configDir/" + name);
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

bool DDevicePage::saveCustomLightCells()
{
    const QByteArray node = QByteArray::number(m_lightsConfigPage->currentCustomLightIndex());
    const QByteArray profile = QByteArray::number(m_currentProfileIndex);
    const char* path = m_profileXmlPath.constData();
    // The clear and every cell reach the file in one write, or nothing does.
    devicelib::StoreChange change(path);
    if (!change.take(CQuorinXML_ClearProFileCustomLightNode(path, profile.constData(), node.constData())))
        return false;
    for (int i = 0; i < m_lightCapGrid.size(); ++i) {
        keyboardButCustom* cap = m_lightCapGrid.at(i);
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

// ---- the light engine ------------------------------------------------------------------------------

void DDevicePage::startLightEngine()
{
    m_lightCapGrid.clear();
    QVector<QObject*> caps;
    caps.reserve(kRows * kColumns);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            keyboardButCustom* cap = m_keyCapGrid[row][column];
            m_lightCapGrid.append(cap);
            caps.append(lightKeyCapObject(cap));
        }
    m_lightEngine->setKeyButtons(caps);

    QList<QObject*> segments;
    if (keySelectFrame* view = DDataManager::instance()->getKeySelectFrame())
        for (sideLightButtonCustom* segment : view->sideLightButtons())
            segments << lightSideSegmentObject(segment);
    m_lightEngine->setSideButtons(segments);

    m_lightEngine->initMusicalRhythm(m_currentDevice.supportValue, kRhythmBars, kRhythmLowHz, kRhythmHighHz);
    m_lightEngine->loadProfileLight();
    m_lightEngine->setScreenColorsEnabled(true);
    m_lightEngine->setCapColoursShown(capColoursShown());
    m_lightEngine->setLightThreadsRunning(true);
    m_lightEngine->setLightSynchronize(true);
}

// ---- relays ----------------------------------------------------------------------------------------

void DDevicePage::setCustomLightEditing(bool on)
{
    if (m_dragArea) m_dragArea->setSelectEnabled(on);
    if (keySelectFrame* view = DDataManager::instance()->getKeySelectFrame())
        view->setKeysHighlightEnabled(on);
}

void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfo)
{
    if (m_keyboardLightMode == kCustomLightMode && lightIndex != kCustomLightMode && m_keyboardView)
        m_keyboardView->selectKeysInArea(0, 0, 0, 0);
    m_customKeysPage->setInteractiveLightHook(isInteractiveEffect(colorInfo.lightMode), 0);
    setCustomLightEditing(lightIndex == kCustomLightMode);
    m_keyboardLightMode = lightIndex;
    m_lightEngine->setKeyboardColorInfo(colorInfo);
}

void DDevicePage::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfo)
{
    Q_UNUSED(lightIndex);
    m_lightEngine->setSideColorInfo(colorInfo);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfo)
{
    Q_UNUSED(lightConfigChangedFrom);
    if (colorInfo.lightType == 0)
        m_lightEngine->keyboardColorInfoChanged(colorInfo);
    else if (colorInfo.lightType == 1)
        m_lightEngine->sideColorInfoChanged(colorInfo);
}

void DDevicePage::onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfo)
{
    // The painted keys are stored by then (with the colour, in one change): the keyboard gets them.
    Q_UNUSED(lightConfigChangedFrom);
    Q_UNUSED(colorInfo);
    m_lightEngine->sendCustomLightFromKeys(1, m_usingCustomLightIndex);
    m_lightsConfigPage->sendUsingCustomLight();
}

void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex,
                                               QString strCustomLightName)
{
    Q_UNUSED(strCustomLightName);
    showStoredCustomLightCells(strCustomLightIndex);
    m_usingCustomLightIndex = flagIndex;
    m_lightEngine->sendCustomLightFromKeys(0, flagIndex);
}

void DDevicePage::showStoredCustomLightCells(const QString& customLightIndex)
{
    const QColor black(0, 0, 0, 255);
    for (keyboardButCustom* cap : qAsConst(m_lightCapGrid)) {
        if (!cap) continue;
        cap->setLightColor(black);
        cap->setCustomLightColor(black);
    }
    std::vector<customLightCellInfo> cells;
    CQuorinXML_ProFileCustomLightInfoSelectAll(m_profileXmlPath.constData(),
                                               QByteArray::number(m_currentProfileIndex).constData(),
                                               customLightIndex.toUtf8().constData(), &cells);
    for (const customLightCellInfo& cell : cells) {
        if (cell.indexX < 0 || cell.indexX >= kRows || cell.indexY < 0 || cell.indexY >= kColumns) continue;
        const int i = cell.indexX * kColumns + cell.indexY;
        keyboardButCustom* cap = i < m_lightCapGrid.size() ? m_lightCapGrid.at(i).data() : nullptr;
        if (!cap) continue;
        const QColor colour(cell.colorR, cell.colorG, cell.colorB, 255);
        cap->setLightColor(colour);
        cap->setCustomLightColor(colour);
    }
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    m_lightsConfigPage->switchLightTarget(hidType, ledType);
    if (hidType == 0) {
        if (m_mainTabId != kTriggerTab) {
            if (m_keyboardView) m_keyboardView->selectKeysInArea(0, 0, 0, 0);
            setCustomLightEditing(false);
        }
        m_customKeysPage->setInteractiveLightHook(isInteractiveEffect(ledType), 0);
    }
    if (m_mainTabId == kCustomKeysTab)
        if (keySelectFrame* view = DDataManager::instance()->getKeySelectFrame())
            view->setKeysHighlightEnabled(true);
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    if (m_mainTabId != kTriggerTab) {
        if (m_keyboardView) m_keyboardView->selectKeysInArea(0, 0, 0, 0);
        setCustomLightEditing(true);
    }
    m_lightsConfigPage->selectCustomLightFromDevice(hidType, ledType, usingCustomIndex);
}
