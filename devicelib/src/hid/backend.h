// The seam between the CQuorinHid_* calls and the ways of reaching a keyboard: hidraw through
// hidapi, and the simulated keyboards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace devicelib {

// One HID function as a backend sees it.
struct HidDeviceIdentity {
    std::string path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t release = 0;     // BCD firmware release
    std::string versionText;  // the device's own firmware text when it has one ("V1.1")
    int interfaceNumber = -1;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    std::string manufacturer;  // UTF-8
    std::string product;
    std::string serial;
};

using HotplugNotify = std::function<void(const std::string& interfaceName, bool arrived)>;
using ProgressFn = std::function<void(int total, int done)>;

// One opened device. The handle table keeps it alive while any call uses it, so shutdown() may
// come from another thread while a read runs: it makes that read and every later call fail.
class HidConnection {
public:
    virtual ~HidConnection();
    virtual int write(const uint8_t* data, size_t len) = 0;  // bytes written or -1
    virtual int read(uint8_t* buf, size_t len) = 0;          // > 0 bytes, 0 none, -1 error
    // Waits at most timeoutMs for a report, whatever the blocking mode: > 0 bytes, 0 when none
    // came in time or wake() ended the wait, -1 error (shut down, unplugged).
    virtual int readTimeout(uint8_t* buf, size_t len, int timeoutMs) = 0;
    // Ends the readTimeout waiting on another thread at once; when none waits, the next one
    // returns 0 at once (so a wake between a caller's last look and its wait is not lost).
    virtual void wake() = 0;
    virtual int setNonBlocking(bool on) = 0;  // 0 or -1
    virtual int firmwareUpgrade(const std::string& image, int bytes, int isDongle,
                                const ProgressFn& progress) = 0;  // 0 = success
    virtual void shutdown() = 0;
};

class HidBackend {
public:
    virtual ~HidBackend();
    virtual std::vector<HidDeviceIdentity> enumerate() = 0;
    virtual std::unique_ptr<HidConnection> open(const std::string& path) = 0;
    // Sets the function that receives arrival and removal notices (empty: none).
    virtual void setHotplugListener(HotplugNotify listener) = 0;
    // True when the path belongs to this backend.
    virtual bool ownsPath(const std::string& path) const = 0;
};

// "<node>|vid_xxxx&pid_yyyy|<model>"
std::string composeInterfaceName(const std::string& node, uint16_t vendorId, uint16_t productId,
                                 const std::string& model);

}  // namespace devicelib
