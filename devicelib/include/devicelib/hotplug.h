// Device arrival and removal notices of the device library: the simulated keyboards' plug and
// unplug. Real devices are announced by the program's udev monitor (platform/deviceChangeMonitor.h),
// whose notices are named the same way through hidrawInterfaceName below.
//
// The listener receives the interface name of the device, composed as
//   "<device node or path>|vid_xxxx&pid_yyyy|<model>"
// (lower-case hexadecimal ids; the model is empty for a device that is not in the model table), so a
// name contains both identifying texts of its supported-model record (text A "vid_xxxx" at byte 128,
// text B the model name at byte 144), and a bootloader's ids ("0416", "3f00") can be tested on it.
//
// The listener runs on the thread that registered it (queued when the notice is raised elsewhere;
// that thread needs an event loop then).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

using hidHotplugListener = std::function<void(const std::string& interfaceName, bool arrived)>;

// Sets (or, with an empty function, removes) the one listener.
void CQuorinHid_SetHotplugListener(hidHotplugListener listener);

namespace devicelib {
// The interface name of a device node for the arrival filter, from its USB ids (the model is looked
// up by vendor and product id), composed as above.
std::string hidrawInterfaceName(const std::string& devnode, uint16_t vendorId, uint16_t productId);

// Whether this run offers simulated keyboards (QUORIN_DEVICE_BACKEND "sim" or "both"); their
// notices come only through the listener above.
bool simulatedKeyboardsEnabled();
}  // namespace devicelib
