// The compiled-in model table (":/devicelib/models.json"): models, their USB device rows, their
// traits and the simulated keyboard's data for them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/models.h"

namespace devicelib {

struct DeviceRow {
    uint16_t productId = 0;
    int kind = 0;              // 0 keyboard on its cable, 1 2.4 GHz dongle
    int interfaceNumber = -1;  // -1: any
    uint16_t usagePage = 0;    // 0: any
};

enum class WriteMode { AsIs, ForceId, PrefixZero };
enum class ReadMode { AsIs, Shift };

struct SimModelData {
    std::vector<int> keyboardModes;
    std::vector<int> sideModes;
    int speedMax = 4;
    int brightnessMax = 4;
    int matrixColumns = 22;
    int matrixRows = 6;
};

struct ModelRow {
    ModelInfo info;
    std::vector<DeviceRow> devices;
    WriteMode writeMode = WriteMode::AsIs;
    ReadMode readMode = ReadMode::AsIs;
    uint8_t reportId = 0x01;  // the id written into [0] in ForceId mode
    std::string firmware;     // firmware text of the simulated keyboard
    SimModelData sim;
};

class ModelTable {
public:
    // The compiled-in table, loaded once.
    static const ModelTable& instance();
    // Parses a table; false with an error text when the JSON is not a table.
    static bool parse(const std::string& json, ModelTable* out, std::string* error);

    const std::vector<ModelRow>& rows() const { return m_rows; }
    const ModelRow* find(const std::string& model) const;
    // The model row and device row that a USB function belongs to, or nulls.
    bool match(uint16_t vendorId, uint16_t productId, int interfaceNumber, uint16_t usagePage,
               const ModelRow** model, const DeviceRow** device) const;

private:
    std::vector<ModelRow> m_rows;
};

// "V1.02" from a USB release number 0x0102, and back (0 when the text is not of that form).
std::string versionText(uint16_t release);
uint16_t releaseFromText(const std::string& text);

}  // namespace devicelib
