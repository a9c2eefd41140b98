// The transport of one opened keyboard: a thread that owns the device handle, writes 64-byte
// reports from a command queue and a light queue and reads the keyboard's input reports, one
// write turn and one read turn at a time. Received reports reach the GUI thread as queued
// signals carrying a new 64-byte copy that the receiver frees (delete[]).
//
// Busy (a command or a closed light batch queued), the thread writes one report per wake, two
// pacing waits after the previous write, and reads at once after a command (its reply may be
// there); a read that finds nothing is not paced. Idle (nothing to write), the read turn blocks
// in the device library for up to a second; an arriving report, an enqueue that gives the loop
// something to write, a change of the light-stream flag and closeHid end that wait at once.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "device/lightReportPool.h"
#include "devicelib/sdk_types.h"

class QTimer;

class MainHidInterFace : public QThread {
    Q_OBJECT
public:
    MainHidInterFace(int threadIndex, QString hidName, QObject* parent = nullptr);
    ~MainHidInterFace() override;

    // 0 on success, -1 when the keyboard cannot be opened. A closed transport is not reopened.
    int openHid(QString path);
    // Always 0. Safe while the thread is inside a turn: the handle is released under the device
    // lock that the thread's writes and non-blocking reads hold; a waiting read ends with the
    // handle (the library keeps the device alive until it returns). The loop then ends.
    int closeHid();

    // -1 when the device is not open or the report could not be copied; otherwise the report is
    // queued, 0. Whether its write then succeeds is told by sigCmdReportWritten.
    int enqueueCmdReport(const unsigned char* report);
    // -1 when the device is not open; otherwise 0, whether the report was queued or dropped
    // by the batch rule.
    int enqueueLightReport(const unsigned char* report);
    void setLightStreamEnabled(bool on);

    bool isOpen() const { return m_isOpen.load(); }
    // True while the thread waits for a report with nothing it may write queued: everything
    // queued before has been written (tests and figures wait for it instead of a clock).
    bool isIdle() { return m_idle.load() && !hasWritableReport(); }
    QString hidName() const { return m_strHidName; }
    int threadIndex() const { return m_threadIndex; }
    // Reports already queued when the next light report closes the batch (9, or 10 for
    // keyboards whose frames take 11 reports).
    int lightBatchLimit() const { return m_lightBatchLimit; }

signals:
    void sigOpenHidSuccessful();
    void sigHidDataArrived(unsigned char* data, int length, int threadIndex);
    void sigHidSnGetOver(unsigned char* data, QString strHidName);
    // Once per command report taken from the queue, in the order written, emitted in the thread
    // this object belongs to (not the transport thread): ok is false when the write failed or the
    // device had been closed. Queued reports dropped by closeHid are not reported, nor writes
    // whose notice was still on its way when the transport was destroyed.
    void sigCmdReportWritten(QByteArray report, bool ok);
    // The transport thread's side of sigCmdReportWritten, queued to this object.
    void cmdReportWrittenInTransport(QByteArray report, bool ok, QPrivateSignal);

public slots:
    void onShakeHandsRuning();

protected:
    void run() override;

private:
    // Takes one report from the queues and writes it if the device is open; true when it was a
    // command (whose reply may be read), false for a light report or none.
    bool writeTurn();
    // Waits, when needed, until the spacing between two writes has passed since the last one.
    void paceNextWrite();
    // Reads one report, waiting up to waitMs for it; the library's result (> 0: delivered).
    int readTurn(int waitMs);
    // Marks the thread idle and returns true when neither queue holds a report it may write.
    bool enterIdle();
    bool hasWritableReport();
    // Ends the thread's idle wait (producers and close; a no-op while the thread is busy).
    void wakeIfIdle();
    void wakeNow();

    sdkTimerInfo sdkTimer{};
    int m_threadIndex = 0;
    QString m_strHidName;
    int m_hidHandle = 0;  // guarded by m_deviceLock
    std::atomic<bool> m_isOpen{false};
    QString m_strHidPath;
    QByteArray m_hidPathLatin1;  // fixed before the thread starts
    QTimer* m_shakeHandsTimer = nullptr;
    int m_ShakeHandsRunNum = 0;
    std::atomic<bool> m_lightStreamEnabled{false};
    std::atomic<bool> m_started{false};   // the loop was entered
    std::atomic<bool> m_loopLeft{false};  // the loop has ended
    std::atomic<bool> m_idle{false};      // set by the thread for its idle wait
    std::mutex m_wakeLock;
    std::condition_variable m_wakeCv;  // the idle wait of a device that cannot be read
    bool m_wakeFlag = false;           // guarded by m_wakeLock
    bool m_lightAccepting = false;     // guarded by m_lightLock
    int m_lightBatchLimit = 9;
    std::mutex m_lightLock;
    std::mutex m_cmdLock;
    std::mutex m_deviceLock;  // held around the handle's writes and non-blocking reads, never a wait
    QList<unsigned char*> m_cmdReportList;  // guarded by m_cmdLock
    lightReportPool m_lightReports;         // guarded by m_lightLock

    std::chrono::steady_clock::time_point m_lastWrite;  // transport thread only
};
