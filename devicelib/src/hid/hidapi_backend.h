// Real keyboards through hidapi's hidraw backend.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "hid/backend.h"

struct hid_device_info;

namespace devicelib {

class HidapiBackend : public HidBackend {
public:
    HidapiBackend();
    ~HidapiBackend() override;

    std::vector<HidDeviceIdentity> enumerate() override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    void setHotplugListener(HotplugNotify listener) override;
    bool ownsPath(const std::string& path) const override;

    // The identities of a hidapi enumeration list (strings converted to UTF-8).
    static std::vector<HidDeviceIdentity> identitiesFrom(const hid_device_info* list);
};

}  // namespace devicelib
