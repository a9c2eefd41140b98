// Host-executed key functions of the keyboard link (reply 0x20): the key functions that the
// keyboard leaves to the host are carried out here.
#include "device/DDeviceKeyboardLink.h"

void DDeviceKeyboardLink::onKeyFunctionEventArrived(const unsigned char *report)
{
    Q_UNUSED(report)
}
