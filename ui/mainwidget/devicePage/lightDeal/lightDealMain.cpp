#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

lightDealMain::lightDealMain(QObject* parent) : QObject(parent) {}

void lightDealMain::setInteractLightPoint(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
}

void lightDealMain::setLightSynchronize(bool on)
{
    Q_UNUSED(on);
}

void lightDealMain::setScreenColorsEnabled(bool on)
{
    Q_UNUSED(on);
}

void lightDealMain::setLightThreadsRunning(bool running)
{
    m_keyboardFrameRunning = running;
    m_sideFrameRunning = running;
}
