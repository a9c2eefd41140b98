// The simulated keyboards behind the same seam as real ones. Writes are handled synchronously on
// the writer's thread under the hub's mutex; replies wait in the keyboard's outbox until their
// due time, and reads take them from there. There is no simulator thread.
#pragma once

#include <string>

#include "hid/backend.h"

namespace devicelib {

class SimulatedBackend : public HidBackend {
public:
    SimulatedBackend();
    std::vector<HidDeviceIdentity> enumerate() override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    void setHotplugListener(HotplugNotify listener) override;
    bool ownsPath(const std::string& path) const override;
};

// The simulated update-mode drives (see devicelib/update_drive.h for the contract).
int simUpdateDriveQuery(int letter, char* model, int modelSize, int* isDongle);
int simUpdateDriveWrite(int letter, const char* model, const char* version, int isDongle,
                        const unsigned char* payload, int length, const ProgressFn& progress);

}  // namespace devicelib
