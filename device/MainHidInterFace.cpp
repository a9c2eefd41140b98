#include "device/MainHidInterFace.h"
#include "device/logging.h"

#include <QDebug>
#include <QTimer>

#include <chrono>
#include <cstring>

#include "device/hidReportBuff.h"
#include "device/raceAnnotations.h"
#include "devicelib/models.h"
#include "devicelib/sdk_api.h"

namespace {
constexpr int kShakeHandsIntervalMs = 1000;
constexpr int kPacingUnits = 100;
// How long an idle read turn waits for a report when nothing wakes it (every producer and close
// wake it; the limit only bounds a lost wake).
constexpr int kIdleWaitMs = 1000;

unsigned char* copyReport(const unsigned char* report)
{
    auto* copy = new (std::nothrow) unsigned char[kHidReportSize];
    if (copy) std::memcpy(copy, report, kHidReportSize);
    return copy;
}
}  // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, QString hidName, QObject* parent)
    : QThread(parent), m_threadIndex(threadIndex), m_strHidName(std::move(hidName))
{
    // Received reports cross to the GUI thread as raw buffers.
    qRegisterMetaType<unsigned char*>("unsigned char*");

    // A batch is one light frame of this model: it closes when the frame's last report arrives.
    m_lightBatchLimit =
        hidReport::lightFrameReportCount(devicelib::sideColourCount(m_strHidName.toStdString())) - 1;

    m_shakeHandsTimer = new QTimer(this);
    connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
    // Written reports are told from this object's thread (see writeTurn). This object is the
    // receiver, and it outlives the transport's thread.
    connect(this, &MainHidInterFace::cmdReportWrittenInTransport, this,
            &MainHidInterFace::sigCmdReportWritten, Qt::QueuedConnection);

    CQuorinHid_highPrecisionTimerInit(&sdkTimer);
    CQuorinHid_highPrecisionTimerStart(&sdkTimer);
}

MainHidInterFace::~MainHidInterFace()
{
    qCDebug(lcDevice) << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    closeHid();
    // The loop ends at its next pass once the device is closed; it must have left before the
    // queues and locks go away. The flag makes that hand-over visible to race checkers, which
    // cannot see into the framework's own thread join.
    wait();
    if (m_started)
        while (!m_loopLeft.load(std::memory_order_acquire)) QThread::yieldCurrentThread();
    for (unsigned char* report : qAsConst(m_cmdReportList)) delete[] report;
    m_cmdReportList.clear();
}

int MainHidInterFace::openHid(QString path)
{
    m_strHidPath = path;
    m_hidPathLatin1 = path.toLatin1();
    int handle = CQuorinHid_OpenPath(m_hidPathLatin1.constData());
    if (handle == 0) {
        qCDebug(lcDevice) << "Unable to open device\n";
        m_isOpen = false;
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_deviceLock);
        m_hidHandle = handle;
    }
    qCDebug(lcDevice) << "Open device success";
    m_isOpen = true;

    hidReportBuff inquireSn(HID_CMD_INQUIRE_SN);
    if (enqueueCmdReport(inquireSn.data()) < 0)
        qCDebug(lcDevice) << "---------- *** Inquire [Device SN] Failed *** ----------";

    m_ShakeHandsRunNum = 0;
    m_shakeHandsTimer->start(kShakeHandsIntervalMs);
    CQuorinHid_SetNonblocking(handle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::closeHid()
{
    if (!m_isOpen) return 0;
    {
        std::lock_guard<std::mutex> lock(m_deviceLock);
        m_isOpen = false;
        CQuorinHid_Close(m_hidHandle);
        m_hidHandle = 0;
    }
    // Closing the handle ends a read waiting on it; this ends the wait of an unreadable device.
    wakeNow();
    if (m_shakeHandsTimer->isActive()) {
        m_shakeHandsTimer->stop();
        m_ShakeHandsRunNum = 0;
    }
    CQuorinHid_highPrecisionTimerStop(sdkTimer);
    return 0;
}

int MainHidInterFace::enqueueCmdReport(const unsigned char* report)
{
    if (!m_isOpen) return -1;
    unsigned char* copy = copyReport(report);
    if (!copy) return -1;
    {
        std::lock_guard<std::mutex> lock(m_cmdLock);
        m_cmdReportList.append(copy);
    }
    wakeIfIdle();
    return 0;
}

int MainHidInterFace::enqueueLightReport(const unsigned char* report)
{
    if (!m_isOpen) return -1;
    {
        std::lock_guard<std::mutex> lock(m_lightLock);
        if (m_lightReports.isEmpty()) m_lightAccepting = true;
        if (!m_lightStreamEnabled) return 0;
        if (!m_lightAccepting) return 0;
        if (m_lightReports.size() < m_lightBatchLimit) {
            m_lightReports.push(report);
            return 0;  // the batch is still open: nothing to write yet
        }
        m_lightAccepting = false;  // this report completes the batch
        m_lightReports.push(report);
    }
    wakeIfIdle();
    return 0;
}

void MainHidInterFace::setLightStreamEnabled(bool on)
{
    m_lightStreamEnabled = on;
    wakeIfIdle();  // a closed batch may be writable now
}

void MainHidInterFace::wakeIfIdle()
{
    // The thread sets the flag before it looks at the queues, and producers append before they
    // read it: either the thread sees the report or the producer sees the flag.
    if (m_idle.load()) wakeNow();
}

void MainHidInterFace::wakeNow()
{
    int handle = 0;
    {
        std::lock_guard<std::mutex> lock(m_deviceLock);
        handle = m_hidHandle;
    }
    if (handle != 0) CQuorinHid_WakeRead(handle);
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_wakeFlag = true;
    }
    m_wakeCv.notify_all();
}

void MainHidInterFace::onShakeHandsRuning()
{
    if (!m_isOpen) return;
    hidReportBuff shake(HID_CMD_SHAKE_HANDS);
    shake[5] = 1;
    shake[6] = 0;
    if (enqueueCmdReport(shake.data()) < 0)
        qCDebug(lcDevice)
            << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
            << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
}

void MainHidInterFace::run()
{
    m_started.store(true, std::memory_order_relaxed);
    while (m_isOpen) {
        if (!enterIdle()) {
            // Busy: one write per wake, spaced from the last one by the pacing of a write turn
            // and a read turn. Only a command can be answered: after a light report the read
            // turn is left to the idle wait, and a read that finds nothing is not paced.
            paceNextWrite();
            const bool command = writeTurn();
            m_lastWrite = std::chrono::steady_clock::now();
            if (command) readTurn(0);
            continue;
        }
        // Idle: a read that waits; a report, an enqueue that gives the loop something to write,
        // a change of the light-stream flag and close end it.
        const int result = readTurn(kIdleWaitMs);
        if (result < 0) {
            // A device that cannot be read (unplugged, closing) would answer at once: wait for a
            // wake instead. The flag is cleared only after a wait, so no wake is lost.
            std::unique_lock<std::mutex> lock(m_wakeLock);
            m_wakeCv.wait_for(lock, std::chrono::milliseconds(kIdleWaitMs),
                              [this] { return m_wakeFlag || !m_isOpen; });
            m_wakeFlag = false;
        }
        m_idle.store(false);
    }
    m_loopLeft.store(true, std::memory_order_release);
}

void MainHidInterFace::paceNextWrite()
{
    // Two pacing waits (after the write turn and after the read turn) separate two writes.
    const int perUnit = sdkTimer.waitMicrosPerUnit > 0 ? sdkTimer.waitMicrosPerUnit : 1;
    const auto spacing = std::chrono::microseconds(2 * kPacingUnits * perUnit);
    const auto since = std::chrono::steady_clock::now() - m_lastWrite;
    if (since >= spacing) return;
    const auto rest = std::chrono::duration_cast<std::chrono::microseconds>(spacing - since).count();
    CQuorinHid_highPrecisionTimerRuning(static_cast<int>((rest + perUnit - 1) / perUnit), sdkTimer);
}

bool MainHidInterFace::hasWritableReport()
{
    {
        std::lock_guard<std::mutex> lock(m_cmdLock);
        if (!m_cmdReportList.isEmpty()) return true;
    }
    std::lock_guard<std::mutex> lock(m_lightLock);
    return !m_lightReports.isEmpty() && m_lightStreamEnabled && !m_lightAccepting;
}

bool MainHidInterFace::enterIdle()
{
    m_idle.store(true);
    if (!hasWritableReport()) return true;
    m_idle.store(false);
    return false;
}

bool MainHidInterFace::writeTurn()
{
    unsigned char* report = nullptr;
    unsigned char lightReport[kHidReportSize];
    bool isCommand = false;
    {
        std::lock_guard<std::mutex> lock(m_cmdLock);
        if (!m_cmdReportList.isEmpty()) {
            report = m_cmdReportList.takeFirst();
            isCommand = true;
        }
    }
    if (!report) {
        std::lock_guard<std::mutex> lock(m_lightLock);
        // Light reports go out only from a closed batch.
        if (!m_lightReports.isEmpty() && m_lightStreamEnabled && !m_lightAccepting &&
            m_lightReports.pop(lightReport))
            report = lightReport;
    }
    if (!report) return false;
    int result = 0;
    bool written = false;
    {
        std::lock_guard<std::mutex> lock(m_deviceLock);
        if (m_isOpen && m_hidHandle != 0) {
            result = CQuorinHid_HidWriteBuff(m_hidHandle, report, m_hidPathLatin1.constData());
            written = true;
        }
    }
    if (written && isCommand && result == -1)
        qCDebug(lcDevice) << "-----------------------------------------****************** Send error, Cmd:"
                          << report[1];
    if (isCommand) {
        const QByteArray sent(reinterpret_cast<const char*>(report), kHidReportSize);
        const bool ok = written && result != -1;
        delete[] report;
        // Told from the thread this object belongs to, so that every receiver's connection is a
        // direct one there: receivers come and go in that thread (one per custom light sent), and a
        // queued connection from this thread whose receiver is deleted while the signal is being
        // queued can keep the connection's slot object alive for good (Qt 5.15 loses a reference
        // in that race). The destructor joins this thread before the object's posted events go.
        emit cmdReportWrittenInTransport(sent, ok, QPrivateSignal());
    }
    return isCommand;
}

int MainHidInterFace::readTurn(int waitMs)
{
    unsigned char buffer[kHidReportSize] = {};
    int result = -1;
    if (waitMs > 0) {
        // The wait holds no lock: closeHid closes the handle, which ends it (the library keeps
        // the device alive until the read has returned).
        int handle = 0;
        {
            std::lock_guard<std::mutex> lock(m_deviceLock);
            if (m_isOpen) handle = m_hidHandle;
        }
        if (handle != 0) result = CQuorinHid_HidReadBuffTimeout(handle, buffer, waitMs);
    } else {
        std::lock_guard<std::mutex> lock(m_deviceLock);
        if (m_isOpen && m_hidHandle != 0) result = CQuorinHid_HidReadBuff(m_hidHandle, buffer);
    }
    if (result > 0) {
        if (unsigned char* copy = copyReport(buffer)) {
            const bool serialNumber = copy[1] == HID_REPLY_SERIAL_NUMBER;
            reportHandOff(copy);  // the copy is the receiver's from here on
            if (serialNumber)
                emit sigHidSnGetOver(copy, m_strHidName);
            else
                emit sigHidDataArrived(copy, result, m_threadIndex);
        }
    }
    return result;
}
