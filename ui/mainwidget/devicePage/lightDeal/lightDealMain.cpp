/*
 * Turns light settings into animation frames for the keys and side lights, and passes the colours
 * to the screen and the keyboard. A record becomes run parameters and a frame interval, and goes
 * on to the SDK. Each light tick then asks the two frame clocks how many frames are due, renders
 * them, and after that updates the caps and segments and sends to the device. The tick runs only
 * while the screen or light-synchronous mode needs it. Device and support information must be set
 * before a profile is loaded, because they decide the model name, the speed tables and whether
 * side lights exist.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/logging.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "devicelib/light_layout.h"
#include "devicelib/models.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/lightDeal/lightClockThreads.h"
#include "ui/mainwidget/devicePage/lightDeal/lightViewItems.h"

// The object the SDK's frame callbacks reach. They are plain functions without a context argument,
// so the last constructed lightDealMain receives the frames.
lightDealMain* g_lightDealMain = nullptr;

namespace {
constexpr int kLightSyncRenewMs = 3000;
constexpr int kLightTickMs = 30;
// After a pause (a busy GUI thread, a tick that nobody needed) at most this much of the
// animation is caught up; the rest is skipped.
constexpr int kCatchUpMs = 3 * kLightTickMs;
// Slowest speed first. With 8 ms frames one 30 ms tick renders three or four of them, with 28 ms
// frames one or two.
constexpr int kFrameIntervals5[] = {28, 24, 16, 12, 8};
constexpr int kFrameIntervals10[] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};

// The interval of a speed index in the five- or ten-entry table; an index outside the table is
// clamped into it.
int frameInterval(bool tenEntries, int speedIndex)
{
    const int* table = tenEntries ? kFrameIntervals10 : kFrameIntervals5;
    const int size = tenEntries ? 10 : 5;
    return table[std::clamp(speedIndex, 0, size - 1)];
}

// Translates a stored record into run parameters. Stored speeds count from 1 and table indexes
// from 0, so speed 3 becomes index 2; directions 6 and 7 become 0 and 1, other directions pass
// unchanged.
lightRunInfo runInfoOf(const colorInfoData& r)
{
    lightRunInfo run;
    run.mode = r.lightMode;
    run.brightness = r.brightness;
    run.speedIndex = r.speed - 1;
    run.topR = r.topR, run.topG = r.topG, run.topB = r.topB;
    run.bottomR = r.bottomR, run.bottomG = r.bottomG, run.bottomB = r.bottomB;
    run.direction = r.direction == 6 ? 0 : (r.direction == 7 ? 1 : r.direction);
    run.fullColor = r.fullColor;
    run.extra1 = r.extra1;
    run.extra2 = r.extra2;
    run.fullColorOn = r.fullColor == 1;
    return run;
}

// The null check covers a frame delivered after the object cleared the global pointer in its
// destructor.
void keyboardFrameCallback(const sdkLightCellGrid* grid)
{
    if (g_lightDealMain) g_lightDealMain->renderKeyboardFrame(grid);
}

void sideFrameCallback(const sdkLightCell* cells)
{
    if (g_lightDealMain) g_lightDealMain->renderSideFrame(cells);
}

// The frame clocks follow the wall clock.
qint64 epochNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The most frames one call may render: 90 ms divided by the interval, so 7 at 12 ms, 11 at 8 ms
// and 3 at 28 ms. The lower bound of 1 keeps framesDue from being asked for no frames.
int catchUpFrames(const lightFrameClock& clock)
{
    return std::max(1, kCatchUpMs / clock.frameInterval());
}
}  // namespace

lightDealMain::lightDealMain(QObject* parent) : QObject(parent)
{
    m_keyRun.fullColor = 1;
    m_sideRun.fullColor = 1;
    g_lightDealMain = this;

    // Only prepared here; setLightSynchronize starts it. While the mode is on, it repeats the mode
    // report every 3 seconds.
    m_lightSyncTimer = new QTimer(this);
    m_lightSyncTimer->setInterval(kLightSyncRenewMs);
    connect(m_lightSyncTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);

    // Keyboard frames: 12 ms, eight-digit time; side frames: 15 ms, six-digit time.
    m_keyFrameThread = std::make_unique<updateLightMainThread>();
    m_sideFrameThread = std::make_unique<updateLightMainThreadSide>();
    // Without a QObject parent, so the destructor deletes it by hand and decides when the thread
    // is joined. The signal is emitted on that thread and therefore reaches onLightTick through
    // the queue of this object's thread.
    m_sendThread = new sendLightUpdataThread(kLightTickMs, nullptr);
    connect(m_sendThread, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
            &lightDealMain::onLightTick);

    initMusicAudio();
    initMusicalRhythm(m_layoutCode, kRhythmBarsMax, 30.0, 930.0);
}

lightDealMain::~lightDealMain()
{
    // The capture thread and the light tick join here; calls they queued for this object are
    // discarded with it.
    delete m_audioCapture;
    // Has to happen while the frame clocks and the other members still exist; deleting the sender
    // stops and joins its loop.
    delete m_sendThread;
    if (g_lightDealMain == this) g_lightDealMain = nullptr;
}

// ---- set-up ---------------------------------------------------------------------------------

void lightDealMain::setDeviceInfo(hidStructInfoAll info)
{
    // strnlen bounds the name by its array, so a name that fills the whole field without a
    // terminating zero is still read correctly. The side colour count is limited to the cells
    // there are.
    m_deviceInfo = info;
    m_modelName = QString::fromLatin1(
        m_deviceInfo.hidName, static_cast<int>(strnlen(m_deviceInfo.hidName, sizeof m_deviceInfo.hidName)));
    m_sideColourCount = std::clamp(devicelib::sideColourCount(m_modelName.toStdString()), 0, int(kSideCells));
}

// Builds the reversed brightness scale that darkFactor reads. For a maximum of 4, brightness 1 to
// 5 map to levels 5 to 1 and the step is 160 / 4 = 40. A maximum of 0 counts as 1, which avoids
// the division by zero.
void lightDealMain::rebuildLevels(int brightnessMax, QMap<int, int>* levels, int* darkStep)
{
    const int m = brightnessMax == 0 ? 1 : brightnessMax;
    levels->clear();
    for (int b = 1; b <= m + 1; ++b) levels->insert(b, m + 2 - b);
    *darkStep = 160 / m;
}

// Has to run before settings are applied: the speed maxima choose the interval tables, and an
// empty side type list makes applyColorInfo ignore side settings.
void lightDealMain::setLightSupportInfo(lightSupportInfo keyboard, lightSupportInfo side)
{
    m_keySupportInfo = keyboard;
    m_sideSupportInfo = side;
    m_haveSideLight = !side.lightTypeList.isEmpty();
    m_keySpeedMax = keyboard.speedMax;
    m_keyBrightnessMax = keyboard.brightnessMax == 0 ? 1 : keyboard.brightnessMax;
    m_sideSpeedMax = side.speedMax;
    m_sideBrightnessMax = side.brightnessMax == 0 ? 1 : side.brightnessMax;
    rebuildLevels(keyboard.brightnessMax, &m_keyBrightnessLevels, &m_keyDarkStep);
    rebuildLevels(side.brightnessMax, &m_sideBrightnessLevels, &m_sideDarkStep);
}

// Gives 100 at the highest brightness and more for darker ones. With a maximum of 4, brightness 2
// has level 4 and gives 3 * 40 + 100 = 220; brightness 1 gives 260. Without levels the result is
// 100.
int lightDealMain::darkFactor(int brightness, const QMap<int, int>& levels, int darkStep)
{
    if (levels.isEmpty()) return 100;
    // A brightness outside 1..M+1 is taken as the nearest end of the range.
    const int b = std::clamp(brightness, levels.firstKey(), levels.lastKey());
    return (levels.value(b) - 1) * darkStep + 100;
}

void lightDealMain::setHidInterface(MainHidInterFace* hid)
{
    m_hidInterface = hid;
}

// Fills the key matrix row by row: cap i goes to row i / kColumns, column i % kColumns. Slots past
// the end of the list are cleared, so no cap of an earlier, longer list stays behind. An object
// that is not a lightKeyCapItem gets a null item.
void lightDealMain::setKeyButtons(const QVector<QObject*>& caps)
{
    for (int i = 0; i < kKeys; ++i) {
        QObject* o = i < caps.size() ? caps.at(i) : nullptr;
        keyCapRef& ref = m_keyButtons[i / kColumns][i % kColumns];
        ref.object = o;
        ref.item = dynamic_cast<lightKeyCapItem*>(o);
    }
    // Watch the window the caps are shown in: their colours are painted only while it is seen.
    QWidget* window = nullptr;
    // The first cap that is a widget, or has a widget as parent, decides the window. window()
    // gives the top-level widget at this moment, so caps moved to another window later need a new
    // call.
    for (QObject* o : caps) {
        QWidget* w = qobject_cast<QWidget*>(o);
        if (!w && o) w = qobject_cast<QWidget*>(o->parent());
        if (w) {
            window = w->window();
            break;
        }
    }
    if (window != m_screenWindow) {
        // The old window must lose the filter, or its show and hide events would still arrive
        // here.
        if (m_screenWindow) m_screenWindow->removeEventFilter(this);
        m_screenWindow = window;
        if (window) window->installEventFilter(this);
        updateUiClock();
    }
}

// Without a known window the screen counts as seen, so the colours are not held back.
bool lightDealMain::screenSeen() const
{
    return !m_screenWindow || (m_screenWindow->isVisible() && !m_screenWindow->isMinimized());
}

// The on-screen colours need all three: a request through startUiThread, caps that show colours,
// and a visible window. Call it after any of these changes.
void lightDealMain::updateUiClock()
{
    m_screenClockOn = m_uiClockWanted && m_capColoursShown && screenSeen();
    updateTickClock();
}

// The single place that starts or stops the light tick, for both of its consumers. Stopping joins
// the thread; that cannot block on this object's slot, since the tick is queued and the loop does
// not wait for it to be handled.
void lightDealMain::updateTickClock()
{
    const bool run = m_screenClockOn || m_isLightSynchronize;
    if (run && !m_sendThread->isRunning())
        m_sendThread->startClock();
    else if (!run && m_sendThread->isRunning())
        m_sendThread->stopClock();
}

// Renders due frames from the event loop, outside the caller. Several requests before the loop
// turns become one call, because the flag stays set until then.
void lightDealMain::queueFrames()
{
    if (m_framesQueued) return;
    m_framesQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before rendering, so that a request made during the rendering queues a new
            // call and is not lost.
            m_framesQueued = false;
            renderDueFrames(epochNowMs());
        },
        Qt::QueuedConnection);
}

// The running flags say that the effects are switched on; the clocks' own isRunning says whether
// more frames are wanted. With a static effect the flag stays true while the clock is stopped. At
// 12 ms, a 30 ms tick usually finds two or three frames due.
void lightDealMain::renderDueFrames(qint64 epochMs)
{
    if (m_keyFrameRunning) {
        const int n = m_keyFrameThread->framesDue(epochMs, catchUpFrames(*m_keyFrameThread));
        // A static effect stops its clock after its frame.
        for (int i = 0; i < n && m_keyFrameThread->isRunning(); ++i) onDviceUpdateAllKeyColor();
    }
    if (m_sideFrameRunning) {
        const int n = m_sideFrameThread->framesDue(epochMs, catchUpFrames(*m_sideFrameThread));
        for (int i = 0; i < n && m_sideFrameThread->isRunning(); ++i) onDviceUpdateAllSideLightColor();
    }
}

// Only observes: the events go on to the window through the base class.
bool lightDealMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_screenWindow) {
        const QEvent::Type type = event->type();
        // After the event: the window's visibility and state are final then.
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange)
            QMetaObject::invokeMethod(
                this, [this] { updateUiClock(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// The position in this list is also the index into the side colours, so the order of the segments
// matters.
void lightDealMain::setSideButtons(const QList<QObject*>& segments)
{
    m_sideButtons.clear();
    for (QObject* o : segments) m_sideButtons.append(segmentRef{o, dynamic_cast<lightSideSegmentItem*>(o)});
}

// ---- settings -------------------------------------------------------------------------------

void lightDealMain::clearKeyColors()
{
    std::fill(std::begin(m_keyColors), std::end(m_keyColors), QColor(0, 0, 0));
}

void lightDealMain::clearSideColors()
{
    std::fill(std::begin(m_sideColors), std::end(m_sideColors), QColor(0, 0, 0));
}

void lightDealMain::clearAllColors()
{
    clearKeyColors();
    clearSideColors();
}

// Reads the current profile's settings for the keys (target 0) and the side lights (target 1),
// applies them and hands them to the SDK. A target whose record cannot be read keeps its former
// settings, and those are pushed again.
void lightDealMain::loadProfileLight()
{
    clearAllColors();
    DDataManager* data = DDataManager::instance();
    m_profileIndex = data->getCurrentProfileIndex();
    data->getProfileXmlPath(m_profileXmlPath, sizeof m_profileXmlPath);
    const QByteArray profile = QByteArray::number(m_profileIndex);
    for (int target = 0; target < 2; ++target) {
        const int inUse =
            CQuorinXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath, profile.constData(), target);
        // Zeroed for each target, so that nothing of the key record can carry over into the side
        // record.
        colorInfoData record{};
        if (!CQuorinXML_SelectProfileColorDataInfo(m_profileXmlPath, profile.constData(), target, inUse,
                                                   &record))
            continue;
        (target == 0 ? m_keySettings : m_sideSettings) = record;
        applyColorInfo(target);
    }
    pushKeyboardSettings();
    if (m_haveSideLight) {
        // Rebuilt before pushSideSettings, which sends this list. Entries that are not
        // lightSideSegmentItems are left out.
        m_sideSegmentList.clear();
        for (const segmentRef& ref : qAsConst(m_sideButtons))
            if (lightSideSegmentItem* s = ref.get()) m_sideSegmentList.append(s->segmentIndex());
        pushSideSettings();
    }
}

void lightDealMain::applyColorInfo(int target)
{
    if (target == 0) {
        m_keyRun = runInfoOf(m_keySettings);
        // Speed 3 is index 2: 16 ms in the five-entry table, 24 ms in the ten-entry one. A running
        // clock takes the new interval without a restart.
        m_keyFrameThread->setFrameInterval(frameInterval(m_keySpeedMax > 4, m_keyRun.speedIndex));
        if (m_keyRun.mode == 100) {
            applyRhythmBaseColors();
            setMusicRhythmRunning(true);
        } else {
            setMusicRhythmRunning(false);
        }
        // A static effect stopped its clock after its frame: the new settings get a frame.
        if (m_keyFrameRunning && !m_keyFrameThread->isRunning()) {
            m_keyFrameThread->start();
            queueFrames();
        }
        return;
    }
    if (!m_haveSideLight) return;
    m_sideRun = runInfoOf(m_sideSettings);
    m_sideFrameThread->setFrameInterval(frameInterval(m_sideSpeedMax != 4, m_sideRun.speedIndex));
    if (m_sideFrameRunning && !m_sideFrameThread->isRunning()) {
        m_sideFrameThread->start();
        queueFrames();
    }
}

// Tells whether one frame is enough. The frame clock stops after such a frame, and applyColorInfo
// starts it again when settings arrive.
bool lightDealMain::keyEffectStatic() const
{
    return m_keySettings.lightMode == 0;  // one colour on every key
}

bool lightDealMain::sideEffectStatic() const
{
    return m_sideSettings.lightMode == 0 || m_sideSettings.lightMode == 5;  // one colour, or off
}

void lightDealMain::pushKeyboardSettings()
{
    // The local array owns the bytes that constData() points to, so it has to live until the call
    // returns.
    const QByteArray model = m_modelName.toLatin1();
    CQuorinHid_SetKeyboardColorInfoDataStu(m_keySettings, m_deviceInfo.supportValue, model.constData(),
                                           m_haveSideLight);
}

void lightDealMain::pushSideSettings()
{
    CQuorinHid_SetSideColorInfoDataStu(
        m_sideSettings, m_sideSegmentList.size(),
        std::vector<int>(m_sideSegmentList.cbegin(), m_sideSegmentList.cend()));
}

// Applies the record and pushes it with the model data, leaving the rendered colours in place
// until the next frame replaces them.
void lightDealMain::setKeyboardColorInfo(colorInfoData record)
{
    m_keySettings = record;
    applyColorInfo(0);
    pushKeyboardSettings();
}

// Unlike setKeyboardColorInfo, this starts from black keys and gives the SDK only the record,
// through its change call.
void lightDealMain::keyboardColorInfoChanged(colorInfoData record)
{
    m_keySettings = record;
    clearKeyColors();
    applyColorInfo(0);
    CQuorinHid_SetKeyboardColorInfoDataStuHaveChanged(record);
}

void lightDealMain::setSideColorInfo(colorInfoData record)
{
    m_sideSettings = record;
    applyColorInfo(1);
    pushSideSettings();
}

void lightDealMain::sideColorInfoChanged(colorInfoData record)
{
    m_sideSettings = record;
    clearSideColors();
    applyColorInfo(1);
    CQuorinHid_SetSideColorInfoDataStuHaveChanged(record);
}

int lightDealMain::keyFrameInterval() const
{
    return m_keyFrameThread->frameInterval();
}

int lightDealMain::sideFrameInterval() const
{
    return m_sideFrameThread->frameInterval();
}

// ---- light-synchronous mode and clocks ------------------------------------------------------

void lightDealMain::setActive(bool on)
{
    // Gates only the on-screen updates: while it is off, frames are still rendered and sent to the
    // keyboard, and the tick goes on.
    m_isActive = on;
}

void lightDealMain::setCapColoursShown(bool shown)
{
    if (shown == m_capColoursShown) return;
    m_capColoursShown = shown;
    updateUiClock();
}

// Switches the streaming of rendered colours to the keyboard. Repeating the present state does
// nothing, so the report is not sent twice and the renewal timer keeps its phase.
void lightDealMain::setLightSynchronize(bool on)
{
    if (on) {
        if (m_isLightSynchronize) return;
        if (m_hidInterface) m_hidInterface->setLightStreamEnabled(true);
        m_isLightSynchronize = true;
        // Reads m_isLightSynchronize for the on/off byte, so the flag has to be set first.
        onSendLightSynchronize0x17Cmd();
        m_lightSyncTimer->start();
        updateTickClock();
        return;
    }
    if (!m_isLightSynchronize) return;
    if (m_hidInterface) m_hidInterface->setLightStreamEnabled(false);
    m_isLightSynchronize = false;
    updateTickClock();
    // Stopped before the final report, which then carries 0 and is sent once, without renewal.
    if (m_lightSyncTimer->isActive()) m_lightSyncTimer->stop();
    onSendLightSynchronize0x17Cmd();
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hidInterface) return;
    hidReportBuff report(HID_CMD_LIGHT_SYNC);
    report[5] = 0x01;
    report[6] = m_isLightSynchronize ? 1 : 0;
    // A failed enqueue is only logged. While the mode is on, the timer sends the report again
    // after 3 seconds.
    if (m_hidInterface->enqueueCmdReport(report.data()) < 0)
        qCDebug(lcUi) << "USB serial port [ Into Light Synchronous ] Failed ...";
}

void lightDealMain::startFrameThreads()
{
    // A clock still running keeps its count; starting it again would clear its last tick and give
    // an extra frame. One stopped by a static effect does start and renders that effect once more.
    if (!m_keyFrameThread->isRunning()) {
        m_keyFrameRunning = true;
        m_keyFrameThread->start();
    }
    // The side clock runs only for a keyboard that has side lights.
    if (!m_haveSideLight) {
        m_sideFrameRunning = false;
        m_sideFrameThread->stop();
    } else if (!m_sideFrameThread->isRunning()) {
        m_sideFrameRunning = true;
        m_sideFrameThread->start();
    }
    // The first frames come at once, not with the next light tick.
    queueFrames();
}

void lightDealMain::startUiThread()
{
    m_uiClockWanted = true;
    updateUiClock();
}

// Ends the rendering and the on-screen updates. The light tick itself goes on if light-synchronous
// mode still needs it.
void lightDealMain::stopLightThreads()
{
    // Nobody sees the keys any more: stop recording the user's sound until the next light start.
    stopMusicCapture();
    m_uiClockWanted = false;
    updateUiClock();
    // A clock of a static effect may have stopped already; the flags are cleared all the same.
    m_keyFrameRunning = false;
    m_sideFrameRunning = false;
    m_keyFrameThread->stop();
    m_sideFrameThread->stop();
}

void lightDealMain::setLightThreadsRunning(bool on)
{
    if (on) {
        startFrameThreads();
        startUiThread();
    } else {
        stopLightThreads();
    }
}

// ---- slots ----------------------------------------------------------------------------------

void lightDealMain::onLightTick()
{
    // Taken first, so the clock may queue its next tick while this one is still being handled.
    // Rendering comes before the consumers, which makes the screen and the keyboard get the newest
    // frame.
    m_sendThread->tickTaken();
    renderDueFrames(epochNowMs());
    if (m_screenClockOn) {
        onDviceUpdateAllKeyColorUI();
        onDviceUpdateAllSideLightColorUI();
    }
    if (m_isLightSynchronize) onDviceUpdateAllKeyColorSendKeyboardHid();
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    if (!m_keyFrameRunning) return;  // a call queued before the stop
    ++m_keyFramesRendered;
    if (m_keySettings.lightMode == 100)
        renderMusicRhythmFrame();
    else
        CQuorinHid_keyboardLightColorRuning(&keyboardFrameCallback);
    // The next frames of a static effect would be the same: the sender keeps sending this one.
    if (keyEffectStatic()) m_keyFrameThread->stop();
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    if (!m_sideFrameRunning) return;
    ++m_sideFramesRendered;
    // The SDK computes the frame and hands it back through sideFrameCallback, which passes it to
    // renderSideFrame.
    CQuorinHid_sideLightColorRuning(&sideFrameCallback);
    if (sideEffectStatic()) m_sideFrameThread->stop();
}

// Copies the latest colours to the caps, using the same row-by-row index as setKeyButtons. Slots
// without a cap are skipped.
void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    if (!m_keyFrameRunning || !m_isActive) return;
    for (int i = 0; i < kKeys; ++i)
        if (lightKeyCapItem* cap = m_keyButtons[i / kColumns][i % kColumns].get())
            cap->setLightColor(m_keyColors[i]);
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    if (!m_sideFrameRunning || !m_haveSideLight || !m_isActive) return;
    // Segments beyond the available side cells have no colour and are left alone.
    const int n = std::min(static_cast<int>(m_sideButtons.size()), static_cast<int>(kSideCells));
    for (int i = 0; i < n; ++i)
        if (lightSideSegmentItem* s = m_sideButtons.at(i).get()) s->setLightColor(m_sideColors[i]);
}

// A device value of 0 gets the key colours, 1 gets the effect state; for other values nothing is
// sent.
void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    if (!m_isLightSynchronize) return;
    if (m_deviceInfo.hidUsbOrDongle == 0)
        sendKeyColorsUsb();
    else if (m_deviceInfo.hidUsbOrDongle == 1)
        sendEffectStateWireless();
}

// ---- key presses and custom light -----------------------------------------------------------

void lightDealMain::setInteractLightPoint(int x, int y)
{
    // The point and the ripple colour of the moment are kept only for devices that
    // sendEffectStateWireless serves.
    if (m_deviceInfo.hidUsbOrDongle != 1) return;
    m_interactX = x;
    m_interactY = y;
    const lightMixRgb c = CQuorinHid_GetCurrentRippleLightColor();
    m_rippleColor[0] = c.red;
    m_rippleColor[1] = c.green;
    m_rippleColor[2] = c.blue;
}

// Collects the custom colour of every key and refreshes the whole cell grid, whatever the
// arguments; a slot without a cap becomes black. Packets go out only to a device with value 1, and
// only when fromColourPick is 0 or customIndex is -1.
void lightDealMain::sendCustomLightFromKeys(int fromColourPick, int customIndex)
{
    QColor colours[kKeys];
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            QColor& c = colours[row * kColumns + column];
            c = QColor(0, 0, 0);
            if (lightKeyCapItem* cap = m_keyButtons[row][column].get()) c = cap->getCustomLightColor();
            sdkLightCell& cell = m_keyCells.cell[row][column];
            // Clears what an earlier frame or call left in the cell, since only four of its fields
            // are written below.
            std::memset(&cell, 0, sizeof cell);
            cell.w[0] = c.red();
            cell.w[1] = c.green();
            cell.w[2] = c.blue();
            cell.w[6] = 255;
        }
    if (m_deviceInfo.hidUsbOrDongle == 1 && (fromColourPick == 0 || customIndex == -1))
        sendCustomLightPackets(colours);
}
