// The program's object for one opened keyboard: opens it on a transport thread of its own,
// exchanges the serial number, asks what lighting it supports, and turns its input reports
// into stored state, profile-store updates, data-manager calls and signals to the device page.
// GUI thread only.
//
// The signals that change the selected keyboard's state on the device page carry the link's
// HID path last, so that the page can ignore the ones of other keyboards (a slot may take the
// leading arguments only). Data-manager state is written only while this link's keyboard is
// the selected one, or while no keyboard has been selected yet.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

#include "device/hidStructInfoAll.h"
#include "device/lightSupportInfo.h"
#include "devicelib/sdk_types.h"

class QTimer;
class MainHidInterFace;
class DDeviceHidCmdSend;

class DDeviceKeyboardLink : public QObject {
    Q_OBJECT
public:
    explicit DDeviceKeyboardLink(QObject* parent = nullptr);
    ~DDeviceKeyboardLink() override;

    void openHidDevice(int threadIndex, hidStructInfoAll record);

    // How long the link waits for the serial-number reply before asking again (250 ms).
    void setSerialNumberRetryInterval(int ms);
    void setCurrentProfileIndex(int index);
    void setProfileXmlPath(const char* path);
    void setProfileXmlPath(const QByteArray& path);

    // Forwarded to the command builder; without an opened keyboard nothing is sent and
    // sendLockWinCmd returns -1.
    void sendResetCmd();
    void sendCheckSleepTimeCmd();
    void sendSetSleepTimeCmd(int lightSleep, int keyboardSleep, int prohibitSleep);
    int sendLockWinCmd(int windowsKey, int shiftTab, int altTab, int altF4);

    void setDongleStatusEnabled(int on);
    void inquireLightAndLayoutConfig();
    // A reported light record (target 0 keyboard, 1 side light): stored, then told to the page
    // (sigLightConfigHaveChanged_HidSend once light changes are notified), or, when the store
    // refused it, sigLightInfoNotKept.
    void saveLightInfo(int target);
    // The storing part alone, in one change: the record and the effect in use. True when kept, or
    // when there is nothing to store (no valid record, no profile file).
    bool storeLightInfo(int target);
    // The telling part alone, for a record stored by the device page's profile set-up.
    void announceLightInfo(int target);

    QString getSerialNumber() const { return m_serialNumber; }
    lightSupportInfo getKeyboardLightSupportInfo() const { return m_keyboardLightSupport; }
    lightSupportInfo getSideLightSupportInfo() const { return m_sideLightSupport; }
    QList<QPair<int, int>> getKeyMatrixList() const { return m_keyPositions; }
    bool isLightSupportReady() const { return m_lightSupportReady; }
    bool isLightInfoSaved() const { return m_lightInfoSaved; }
    void setLightInfoSaved(bool saved) { m_lightInfoSaved = saved; }

    MainHidInterFace* hidInterface() const { return m_hidInterFace.get(); }
    QString hidPath() const;
    QString hidName() const { return m_strHidName; }
    // True while the device page has this keyboard's profile loaded as the current one.
    bool isCurrentKeyboard() const;

    // One change of the forwarded key report; maintains the outgoing key report.
    void keyStateChanged(int reportCode, int keyIndex, int usage, int pressed);
    void setOutgoingKey(int usage, int pressed);
    // Usage of a single modifier bit mask (0x01 -> 224 ... 0x80 -> 231), 0 for anything else.
    static int modifierBitToUsage(int bitMask);

    // Host-executed key functions (reply 0x20). Only the selected keyboard's keys run.
    void onKeyFunctionEventArrived(const unsigned char* report);
    void runKeyDisable(int pressed, keyOperateInfo info);
    void runKeyText(int pressed, keyOperateInfo info);
    void runKeyProfileSwitch(int pressed, keyOperateInfo info);
    void runKeyLaunchApp(int pressed, keyOperateInfo info);
    // Shortcut number 0..11 of the value (Alt+F4 ... Ctrl+S); other numbers type nothing.
    void runKeyShortcut(keyOperateInfo info);

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    void onHidDataArrived(unsigned char* data, int length, int threadIndex);
    void onHidSNDataArrived(unsigned char* data, QString strHidName);

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                             int is24GValid, QString strCurrentSN);
    void sigDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void sigWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void sigSleepTimeSetSuccessful(QString strHidPath);
    void sigRuningOnboard0x19Cmd(QString strHidPath);
    void sigRuningOnboard0x18Cmd(QString strHidPath);
    void sigRuningOnboardDownloadStatus(int statusNun, QString strHidPath);
    void sigQN9080Recv0x0bCmd(int recvNum, QString strHidPath);
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType, QString strHidPath);
    // The store refused a light change the keyboard reported; the file keeps the effect it had.
    void sigLightInfoNotKept(int hidType, QString strHidPath);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex,
                                                      QString strHidPath);
    void sigTheKeyboardModeChanged(int mode, QString strHidPath);

private:
    void onSerialNumberRetry();
    bool mayWriteDataManager() const;
    void handleStatus(const unsigned char* r);
    void handleKeyReport(const unsigned char* r);
    void handleLightRecord(const unsigned char* r, int target);
    void handleKeyMatrix(const unsigned char* r);
    void handleSleepTimes(const unsigned char* r);
    void handleTextReply(const unsigned char* r);
    void handleMagneticReply(const unsigned char* r);
    QByteArray profileIndexText() const { return QByteArray::number(m_currentProfileIndex); }
    // The host function of a reported key; false when no layer of the profile gives it one.
    bool findHostKeyFunction(int key, keyOperateInfo* info) const;

    hidStructInfoAll m_deviceInfo{};
    QString m_strHidName;
    // The builder writes through the transport: it goes first (members go in reverse order).
    // Null builder: the keyboard was not opened.
    std::unique_ptr<MainHidInterFace> m_hidInterFace;
    std::unique_ptr<DDeviceHidCmdSend> m_hidCmdSend;
    QByteArray m_profileXmlPath;
    int m_currentProfileIndex = 1;
    bool m_lightSupportReady = false;
    QString m_serialNumber;
    bool m_forwardingOn = false;
    QList<int> m_modifierUsages;
    unsigned char m_previousKeyReport[8] = {};
    unsigned char m_outgoingKeyReport[8] = {};
    int m_outgoingKeyCount = 2;
    QMutex m_outgoingKeyLock;
    lightSupportInfo m_keyboardLightSupport;
    bool m_keyboardLightValid = false;
    lightSupportInfo m_sideLightSupport;
    bool m_sideLightValid = false;
    QMap<int, int> m_keyMatrix;
    QList<QPair<int, int>> m_keyPositions;
    colorInfoData m_keyboardLightRecord{};
    colorInfoData m_sideLightRecord{};
    bool m_lightChangeNotifying = false;
    int m_customLightInUse = 0;
    int m_last24GState = -1;
    int m_dongleTracking = 0;
    int m_lastWorkingMode = -1;
    bool m_lightInfoSaved = false;
    // The keyboard's reported sleep times have been taken into a profile (at its first selection).
    bool m_sleepTimesTaken = false;
    // Serial-number exchange: handled once; re-inquired a few times while no reply came.
    bool m_serialNumberHandled = false;
    int m_serialNumberRetries = 0;
    QTimer* m_serialNumberTimer = nullptr;
    bool m_discardReports = false;
};
