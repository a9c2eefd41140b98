// The host light engine. This is the shell the device page holds from its construction on: idle,
// no threads; rendering and the light-synchronous mode come later.
#pragma once

#include <QObject>

#include "device/hidStructInfoAll.h"
#include "device/lightSupportInfo.h"

class MainHidInterFace;

class lightDealMain : public QObject {
    Q_OBJECT
public:
    explicit lightDealMain(QObject* parent = nullptr);

    void setInteractLightPoint(int x, int y);
    // The selected keyboard: its record, transport and light support.
    void setDeviceInfo(hidStructInfoAll record) { m_device = record; }
    void setHidInterface(MainHidInterFace* hid) { m_hid = hid; }
    void setLightSupportInfo(lightSupportInfo keyboard, lightSupportInfo side)
    {
        m_keyboardSupport = keyboard;
        m_sideSupport = side;
    }
    MainHidInterFace* hidInterface() const { return m_hid; }
    const hidStructInfoAll& deviceInfo() const { return m_device; }
    void setLightSynchronize(bool on);
    void setScreenColorsEnabled(bool on);
    void setLightThreadsRunning(bool running);

    bool isKeyboardFrameThreadRunning() const { return m_keyboardFrameRunning; }
    bool isSideFrameThreadRunning() const { return m_sideFrameRunning; }

private:
    hidStructInfoAll m_device{};
    MainHidInterFace* m_hid = nullptr;
    lightSupportInfo m_keyboardSupport;
    lightSupportInfo m_sideSupport;
    bool m_keyboardFrameRunning = false;
    bool m_sideFrameRunning = false;
};
