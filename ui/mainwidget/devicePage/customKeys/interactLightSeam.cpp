#include "ui/mainwidget/devicePage/customKeys/interactLightSeam.h"

#include "devicelib/sdk_api.h"

// The device library's interactive effects (ripple and the like) start from the pressed key.
void sendInteractiveKeyPosition(int row, int column)
{
    CQuorinHid_keyClickedSendXY(row, column);
}
