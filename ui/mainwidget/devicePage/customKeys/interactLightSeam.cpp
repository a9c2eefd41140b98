#include "ui/mainwidget/devicePage/customKeys/interactLightSeam.h"

// The device library of this build has no interactive-light renderer of its own yet: the position
// reaches the light engine only through the page's sigInteractLightsPointXY. When the library's
// CQuorinHid_keyClickedSendXY exists, this forwards to it.
void sendInteractiveKeyPosition(int row, int column)
{
    (void)row;
    (void)column;
}
