// The host light engine. This is the shell the device page holds from its construction on: idle,
// no threads; rendering and the light-synchronous mode come later.
#pragma once

#include <QObject>

class lightDealMain : public QObject {
    Q_OBJECT
public:
    explicit lightDealMain(QObject* parent = nullptr);

    void setInteractLightPoint(int x, int y);
    void setLightSynchronize(bool on);
    void setScreenColorsEnabled(bool on);
    void setLightThreadsRunning(bool running);

    bool isKeyboardFrameThreadRunning() const { return m_keyboardFrameRunning; }
    bool isSideFrameThreadRunning() const { return m_sideFrameRunning; }

private:
    bool m_keyboardFrameRunning = false;
    bool m_sideFrameRunning = false;
};
