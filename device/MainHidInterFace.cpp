#include "device/MainHidInterFace.h"

#include <QDebug>
#include <QTimer>

#include <cstring>

#include "device/hidReportBuff.h"
#include "device/raceAnnotations.h"
#include "devicelib/models.h"
#include "devicelib/sdk_api.h"

namespace {
constexpr int kShakeHandsIntervalMs = 1000;
constexpr int kPacingUnits = 100;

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

    CQuorinHid_highPrecisionTimerInit(&sdkTimer);
    CQuorinHid_highPrecisionTimerStart(&sdkTimer);
}

MainHidInterFace::~MainHidInterFace()
{
    qDebug() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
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
        qDebug() << "Unable to open device\n";
        m_isOpen = false;
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_deviceLock);
        m_hidHandle = handle;
    }
    qDebug() << "Open device success";
    m_isOpen = true;

    hidReportBuff inquireSn(HID_CMD_INQUIRE_SN);
    if (enqueueCmdReport(inquireSn.data()) < 0)
        qDebug() << "---------- *** Inquire [Device SN] Failed *** ----------";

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
    if (!copy) return 0;
    std::lock_guard<std::mutex> lock(m_cmdLock);
    m_cmdReportList.append(copy);
    return 0;
}

int MainHidInterFace::enqueueLightReport(const unsigned char* report)
{
    if (!m_isOpen) return -1;
    std::lock_guard<std::mutex> lock(m_lightLock);
    if (m_lightReports.isEmpty()) m_lightAccepting = true;
    if (!m_lightStreamEnabled) return 0;
    if (!m_lightAccepting) return 0;
    if (m_lightReports.size() == m_lightBatchLimit)
        m_lightAccepting = false;  // this report completes the batch
    m_lightReports.push(report);
    return 0;
}

void MainHidInterFace::setLightStreamEnabled(bool on)
{
    m_lightStreamEnabled = on;
}

void MainHidInterFace::onShakeHandsRuning()
{
    if (!m_isOpen) return;
    hidReportBuff shake(HID_CMD_SHAKE_HANDS);
    shake[5] = 1;
    shake[6] = 0;
    if (enqueueCmdReport(shake.data()) < 0)
        qDebug() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                 << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
}

void MainHidInterFace::run()
{
    m_started.store(true, std::memory_order_relaxed);
    while (m_isOpen) {
        if (!m_readTurn)
            writeTurn();
        else
            readTurn();
        CQuorinHid_highPrecisionTimerRuning(kPacingUnits, sdkTimer);
    }
    m_loopLeft.store(true, std::memory_order_release);
}

void MainHidInterFace::writeTurn()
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
    if (report) {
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
            qDebug() << "-----------------------------------------****************** Send error, Cmd:"
                     << report[1];
        if (isCommand) delete[] report;
    }
    m_readTurn = true;
}

void MainHidInterFace::readTurn()
{
    unsigned char buffer[kHidReportSize] = {};
    int result = 0;
    {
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
    m_readTurn = false;
}
