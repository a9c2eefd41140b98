// Matching what the backends see against the model table, and filling the library's records.
#pragma once

#include <string>
#include <vector>

#include "devicelib/sdk_types.h"
#include "hid/backend.h"
#include "hid/model_table.h"

namespace devicelib {

struct MatchedDevice {
    HidDeviceIdentity identity;
    const ModelRow* model = nullptr;
    const DeviceRow* device = nullptr;
};

// The devices that belong to a model row, one per path, sorted by path. A keyboard shows several
// HID functions; only its configuration function matches a device row.
std::vector<MatchedDevice> matchDevices(const std::vector<HidDeviceIdentity>& identities,
                                        const ModelTable& table);

void fillSupportRecord(const ModelRow& model, hidSupportInfoStu* out);
void fillDeviceRecords(const MatchedDevice& device, hidStuInfo* dev, hidFirmwareInfoStu* fw);

// Copies a text into a fixed field, cut to the field size less one on a UTF-8 character boundary.
void copyText(char* field, size_t size, const std::string& text);

}  // namespace devicelib
