// The device page's key-travel commands for keyboards with magnetic switches (report 0x29 straight
// into the selected keyboard's command queue) and the main-tab handler, which tells the keyboard
// when the travel view is left and arranges the keyboard view for each tab.
#include <QDebug>
#include "ui/logging.h"

#include <memory>

#include "app/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"
#include "ui_DDevicePage.h"

namespace {

// Indices of the main tabs as onCurIndexChangedMainPage receives them. Index 3 has no constant
// here: it takes the default case there, which leaves the stacked page and its label as they were.
constexpr int kCustomKeysTab = 0;
constexpr int kLightingTab = 1;
constexpr int kPerformanceTab = 2;
constexpr int kTriggerTab = 4;
constexpr int kTravelLength = 0x18;  // [5] of every travel command
// The key bitmap starts right after the sub-command in [6]. Where strengths follow it, they start
// at [29], so the bitmap has bytes 7 to 28 to itself.
constexpr int kBitmapPos = 7;
constexpr int kTravelWriteWaitMs = 1000;

// Builds the part shared by the travel commands, then lets fill add the parameters. fill gets the
// whole buffer and runs last, so it must keep to [7] and up or it would overwrite the length and
// the sub-command. An empty fill is allowed for commands without parameters.
hidReportBuff travelReport(int subCommand, const std::function<void(unsigned char*)>& fill)
{
    hidReportBuff report(HID_CMD_MAGNETIC);
    report[5] = kTravelLength;
    report[6] = static_cast<unsigned char>(subCommand);
    if (fill) fill(report.data());
    return report;
}

}  // namespace

// ---- reports ----------------------------------------------------------------------------------

int DDevicePage::sendTravelCommand(int subCommand, const std::function<void(unsigned char*)>& fill)
{
    // Only keyboards with magnetic switches understand travel commands; the tab state may still
    // name the travel view after another keyboard was selected.
    if (!m_currentHid || !DDataManager::instance()->isMagneticKeyboard()) return -1;
    // The result tells only whether the report was accepted into the queue, not whether it reached
    // the keyboard. Callers that must know that use writeTravelCommand.
    hidReportBuff report = travelReport(subCommand, fill);
    const int result = m_currentHid->enqueueCmdReport(report.data());
    if (result < 0) qCDebug(lcUi) << "USB serial port [Write Sensitivity-data] Failed ...";
    return result;
}

// Queues a travel command like sendTravelCommand, but returns only when the write has been
// reported or the wait has run out. It returns 0 for a write reported good and -1 for everything
// else, so a caller may store a setting or report success on the result.
int DDevicePage::writeTravelCommand(int subCommand, const std::function<void(unsigned char*)>& fill)
{
    if (!m_currentHid || !DDataManager::instance()->isMagneticKeyboard()) return -1;
    hidReportBuff report = travelReport(subCommand, fill);
    // Shared with the slot: a report of the write queued before the disconnect may still arrive
    // after this call has returned.
    struct writeOutcome {
        // The full report as queued. The signal carries no other identification, so the written
        // bytes are compared with this copy.
        QByteArray sent;
        // Kept apart from ok so that a write reported as failed ends the wait at once instead of
        // using up the whole second.
        bool done = false;
        bool ok = false;
    };
    const auto outcome = std::make_shared<writeOutcome>();
    // The length is passed explicitly because a report may contain zero bytes, at which a copy
    // taken as a C string would stop.
    outcome->sent = QByteArray(reinterpret_cast<const char*>(report.data()), kHidReportSize);
    // Connected before the report is queued, so that a write finished quickly cannot be missed.
    const QMetaObject::Connection connection = connect(m_currentHid, &MainHidInterFace::sigCmdReportWritten,
                                                       this, [outcome](const QByteArray& written, bool good) {
                                                           // Other commands go through the same queue and are
                                                           // reported by the same signal; they are passed over.
                                                           // Once the outcome is settled, a later report with
                                                           // equal bytes no longer changes it.
                                                           if (outcome->done || written != outcome->sent)
                                                               return;
                                                           outcome->done = true;
                                                           outcome->ok = good;
                                                       });
    const int queued = m_currentHid->enqueueCmdReport(report.data());
    // A write the transport has not done within the wait counts as failed.
    if (queued >= 0) waitFor([outcome] { return outcome->done; }, kTravelWriteWaitMs);
    disconnect(connection);
    // ok is still false when the queue refused the report, when the write failed and when the wait
    // ran out, so the three cases end alike.
    if (!outcome->ok) qCDebug(lcUi) << "USB serial port [Write Sensitivity-data] Failed ...";
    return outcome->ok ? 0 : -1;
}

// Gives the drag selection as (row, column) pairs, the form putKeyBitmap takes. Without a keyboard
// view the list is empty, which callers treat as nothing selected.
QList<QPair<int, int>> DDevicePage::dragSelectedKeys() const
{
    QList<QPair<int, int>> keys;
    if (!m_keyboardView) return keys;
    for (const keyboardButCustom* cap : m_keyboardView->getDragSelection())
        if (cap) keys.append({cap->row(), cap->column()});
    return keys;
}

// Replaces the keyboard's selection with exactly these keys. An empty list is sent as well, as
// onCalibrationMode does. The live travel shown on the trigger page belongs to the former
// selection, so it is cleared whether or not the command could be queued.
void DDevicePage::sendTravelSelection(const QList<QPair<int, int>>& keys)
{
    sendTravelCommand(HID_MAGNETIC_SELECTION,
                      [&keys](unsigned char* r) { hidReport::putKeyBitmap(r, kBitmapPos, keys); });
    if (m_triggerSettingPage) m_triggerSettingPage->clearLiveTravel();
}

// Sends the whole selection at each change rather than the one key that changed; the key's
// position matters only for operateType 1, which also queries that key's sensitivity.
void DDevicePage::travelSelectionChanged(int operateType, int indexX, int indexY)
{
    sendTravelSelection(dragSelectedKeys());
    if (operateType == 1) DDataManager::instance()->querySensitivityNum(1, indexX, indexY);
}

// ---- the trigger page's requests -----------------------------------------------------------------

void DDevicePage::onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                           int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    if (!m_currentHid) return;
    const QList<QPair<int, int>> keys = dragSelectedKeys();
    if (keys.isEmpty()) {
        onEveryPageBackTip(tr("Please select one Key first"));
        return;
    }
    // selMode itself is the sub-command. Capturing by reference is sound here because the report
    // is filled before writeTravelCommand begins to wait, while these locals still exist.
    const int result = writeTravelCommand(selMode, [&](unsigned char* r) {
        hidReport::putKeyBitmap(r, kBitmapPos, keys);
        // Each strength is one byte, so it has to lie within 0 to 255; a value of 300 would arrive
        // as 44.
        r[29] = static_cast<unsigned char>(strengthNum_L);
        r[30] = static_cast<unsigned char>(strengthNum_R);
        r[31] = static_cast<unsigned char>(strengthNum_QuickTrigger_L);
        r[32] = static_cast<unsigned char>(strengthNum_QuickTrigger_R);
    });
    onEveryPageBackTip(result < 0 ? tr("Operate failed") : tr("Operate successful"));
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    if (!m_currentHid) return;
    sendTravelCommand(HID_MAGNETIC_DEFAULT_SENSITIVITY);
    triggerSettingPage()->loadCurrentSettings();
}

// Only queues the question for one key and returns; nothing is waited for and no tip is shown.
void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    sendTravelCommand(HID_MAGNETIC_KEY_TRAVEL, [=](unsigned char* r) {
        r[7] = static_cast<unsigned char>(indexX);
        r[8] = static_cast<unsigned char>(indexY);
    });
}

// Shared path of the single-value settings. store is the DDataManager setter for the value, and it
// is called only after the write succeeded, so a failed write leaves the stored value as it was.
void DDevicePage::writeTravelSetting(int subCommand, int value, void (DDataManager::*store)(int))
{
    if (!m_currentHid) return;
    const int result = writeTravelCommand(subCommand, [value](unsigned char* r) {
        r[7] = 1;  // write
        // Only the low byte is sent while store receives the full int, so callers must keep the
        // value within 0 to 255 for the two to agree.
        r[8] = static_cast<unsigned char>(value);
    });
    if (result >= 0) (DDataManager::instance()->*store)(value);
    onEveryPageBackTip(result < 0 ? tr("Operate failed") : tr("Operate successful"));
}

void DDevicePage::onKeyAntiShakeCurrentNum(int KeyAntiShakeNum)
{
    writeTravelSetting(HID_MAGNETIC_ANTI_SHAKE, KeyAntiShakeNum, &DDataManager::setKeyAntiShakeNum);
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel)
{
    writeTravelSetting(HID_MAGNETIC_RATE_OF_RETURN, rateOfReturnNumDel, &DDataManager::setKeyRateOfReturnNum);
}

// ---- calibration ----------------------------------------------------------------------------------

void DDevicePage::onCalibrationMode(int selMode)
{
    // Any non-zero selMode switches calibration on.
    const bool on = selMode != 0;
    DDataManager::instance()->setCalibrationMode(on);
    keySelectFrame* keys = m_keyboardView ? m_keyboardView->keyLayer() : nullptr;
    if (keys) keys->setTravelDisplayMode(on);
    // (-1, -1) means no key chosen. It is reset in both directions, so a key picked in an earlier
    // calibration cannot be started by mistake.
    m_calibrationKey = QPoint(-1, -1);
    if (keys && m_dragArea) {
        // On: clicks reach the key caps, which report calibration points. Off: back to selecting.
        putDragAreaOnTop(!on);
        m_keyboardView->clearSelection(true);
        keys->showSideLights(false);
        if (!on) m_dragArea->setSelectEnabled(true);
        keys->setKeysHighlightEnabled(true);
        if (!on) clearKeyCapLights();
    }
    // The view's selection has just been cleared, so the keyboard is sent an empty one to match.
    sendTravelSelection({});
}

// Remembers the clicked key for onKeyCalibrationStartRuning and makes it the keyboard's only
// selected key; a further click replaces both.
void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    m_calibrationKey = QPoint(keyPointX, keyPointY);
    sendTravelSelection({{keyPointX, keyPointY}});
}

// Starts calibrating the remembered key. Calibration mode is checked first, then the key, each
// with its own tip; without a keyboard it ends silently. The tip at the end covers only the
// queueing, and the course of the calibration is told by
// onTheMagneticKeyboardCalibrationStatusBack.
void DDevicePage::onKeyCalibrationStartRuning()
{
    if (!DDataManager::instance()->isCalibrationMode()) {
        onEveryPageBackTip(tr("Please switch to key calibration mode first"));
        return;
    }
    if (m_calibrationKey.x() == -1 || m_calibrationKey.y() == -1) {
        onEveryPageBackTip(tr("Please select one Key first"));
        return;
    }
    if (!m_currentHid) return;
    const QPoint key = m_calibrationKey;
    const int result = sendTravelCommand(HID_MAGNETIC_CALIBRATE, [key](unsigned char* r) {
        r[7] = static_cast<unsigned char>(key.x());
        r[8] = static_cast<unsigned char>(key.y());
    });
    onEveryPageBackTip(result < 0 ? tr("Operate failed") : tr("Operate successful"));
}

// Only shows a tip. Calibration mode and the chosen key stay as they are, so the same key can be
// started again after a failure.
void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    switch (keyCalibrationStatus) {
        case 0:
            onEveryPageBackTip(tr("The key calibration successful"));
            break;
        case 1:
            onEveryPageBackTip(tr("The key calibration runing"));
            break;
        case 2:
            onEveryPageBackTip(tr("The key calibration failed"));
            break;
        default:
            onEveryPageBackTip(tr("Unknow"));
            break;
    }
}

// ---- main tabs ------------------------------------------------------------------------------------

void DDevicePage::putDragAreaOnTop(bool onTop)
{
    if (!m_keyboardView || !m_dragArea) return;
    QWidget* top = onTop ? static_cast<QWidget*>(m_dragArea) : static_cast<QWidget*>(m_keyboardView);
    QWidget* below = onTop ? static_cast<QWidget*>(m_keyboardView) : static_cast<QWidget*>(m_dragArea);
    // The other widget is only moved beneath, not hidden. Whichever is on top gets the mouse: the
    // drag area selects keys, the keyboard view lets clicks reach the caps.
    below->lower();
    top->raise();
    top->show();
}

void DDevicePage::clearKeyCapLights()
{
    for (auto& row : m_keyCapGrid)
        for (keyboardButCustom* cap : row) {
            // Grid places without a key hold null.
            if (!cap) continue;
            cap->setLightDisplayOn(false);
            // Alpha 0 makes the colour fully transparent, so none of the former light colour
            // remains on the cap.
            cap->setLightColor(QColor(0, 0, 0, 0));
        }
}

bool DDevicePage::capColoursShown() const
{
    // Before the first tab choice the key tab is shown.
    return m_mainTabId != -1 && m_mainTabId != kCustomKeysTab && m_mainTabId != kTriggerTab;
}

// Runs for each main tab choice: tells the keyboard when the travel view is left, resets the
// calibration state, arranges the drag area and caps for the tab, then shows and loads its page.
void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    // Must come before m_mainTabId is overwritten, since it compares the old tab with the new one.
    // Going from 4 to 0 sends the command; choosing 4 again does not.
    if (m_mainTabId == kTriggerTab && selIndex != kTriggerTab && m_currentHid)
        sendTravelCommand(HID_MAGNETIC_VIEW_LEFT);
    m_keyboardLightMode = -1;
    // capColoursShown() reads this member, so it has to be set before the light engine is told
    // below.
    m_mainTabId = selIndex;
    // The key and trigger tabs switch the caps' light display off: no colours to paint there.
    m_lightEngine->setCapColoursShown(capColoursShown());

    keySelectFrame* keys = m_keyboardView ? m_keyboardView->keyLayer() : nullptr;
    if (keys) keys->setTravelDisplayMode(false);
    m_calibrationKey = QPoint(-1, -1);
    if (keys && m_dragArea) {
        if (selIndex == kLightingTab) {
            putDragAreaOnTop(true);
            m_keyboardView->clearSelection(true);
            keys->showSideLights(true);
        } else {
            // The trigger tab passes through here too and keeps the side lights switched off; its
            // own block below then puts the drag area back on top.
            putDragAreaOnTop(false);
            m_keyboardView->clearSelection(false);
            keys->showSideLights(false);
            keys->setKeysHighlightEnabled(true);
        }
        // Has to follow the general arrangement above, because it overrides the stacking order and
        // the selection clearing done there.
        if (selIndex == kTriggerTab) {
            putDragAreaOnTop(true);
            m_keyboardView->clearSelection(true);
            m_dragArea->setSelectEnabled(true);
            keys->setKeysHighlightEnabled(true);
            clearKeyCapLights();
        }
    }
    if (m_triggerSettingPage) m_triggerSettingPage->leaveCalibrationMode();

    switch (selIndex) {
        case kCustomKeysTab:
            ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
            m_customKeysPage->enterCustomKeysPage(m_currentLayer);
            ui->label_ChangModeTest->setText("Keyboard");
            break;
        case kLightingTab:
            ui->stackedWidget->setCurrentWidget(ui->page_LightsConfig);
            m_lightsConfigPage->enterLightsPage();
            ui->label_ChangModeTest->setText("Light");
            break;
        case kPerformanceTab:
            ui->stackedWidget->setCurrentWidget(ui->page_Performance);
            performancePage()->loadSettings();
            ui->label_ChangModeTest->setText("Keyboard");
            break;
        case kTriggerTab:
            ui->stackedWidget->setCurrentWidget(ui->page_TriggerSetting);
            triggerSettingPage()->loadCurrentSettings();
            ui->label_ChangModeTest->setText("Trigger");
            break;
        default:
            break;
    }
}
