// Builds the link's command reports and queues them on one keyboard's transport. Every
// operation builds one report and queues it; none waits for a reply. A refused enqueue (the
// transport is closed or was never set) is logged and the report dropped.
#pragma once

#include <QObject>
#include <QString>

class MainHidInterFace;

class DDeviceHidCmdSend : public QObject {
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject* parent = nullptr);

    void setHidInterFace(MainHidInterFace* hid);

    // Sends the serial number (a new 32-character one made from a fresh UUID when `sn` is
    // empty) and returns the text it sent.
    QString writeSn(const QString& sn);
    void writeSixKey(const unsigned char* keyReport8);
    void writeFullKey(const unsigned char* report0x05);
    void writeMultimedia(const unsigned char* bytes4);
    void writeMouseKey(const unsigned char* bytes2);
    void inquireLightMode();
    void inquireSideLightMode();
    void inquireKeyboardLightConfig();
    void inquireSideLightConfig();
    void resetKeyboard();
    void setSleepTime(int lightSeconds, int keyboardSeconds, int prohibit);
    // Arguments in the performance page's order; returns the enqueue result (-1 refused).
    int setLockWin(int windowsKey, int shiftTab, int altTab, int altF4);
    void checkLayoutSupportCustom();
    void checkSleepTime();
    void querySensitivity();
    void queryAntiShake();
    void queryRateOfReturn();
    void checkMouseLightModeList();

private:
    int send(const unsigned char* report, const char* failureText);

    MainHidInterFace* m_hidInterFace = nullptr;  // not owned
};
