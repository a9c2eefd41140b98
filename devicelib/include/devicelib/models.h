// The supported keyboard models as the device library knows them (its compiled-in model table).
// The per-model lists that the program consults (magnetic switches, working mode, prohibit sleep,
// 11-report light frames, side-light colour count) are read here, so there is one table only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devicelib {

struct ModelInfo {
    std::string model;        // "QK108"
    std::string supportName;  // "keyboard"
    std::string product;
    std::string displayName;
    int layoutCode = 0;
    uint16_t vendorId = 0;
    int hidDeviceType = 2;              // keyboard kind of the key layout (4 = magnetic switches)
    bool sideLight = false;             // the keyboard has a side light
    int sideColours = 33;               // side-light colours carried by one light frame
    bool magnetic = false;              // on the magnetic-switch list
    bool workingMode = false;           // on the working-mode list
    bool prohibitSleep = false;         // on the prohibit-sleep list
    bool lightBatch11 = false;          // on the list of keyboards whose light batches hold 11 reports
    bool musicColumns17 = false;        // under layout code 68 its music bars spread over 17 columns
    bool musicOneColumnPerBar = false;  // each music bar lights exactly one key column
    bool wireless = false;              // has a 2.4 GHz dongle
    bool simulated = false;             // offered by the simulated keyboard
    // How the keyboard takes a firmware update: "bootloader" (it restarts as a HID bootloader) or
    // "drive" (it restarts as an update-mode drive of the chip vendor's updater).
    std::string updateMode = "bootloader";
};

// Every model of the table, in table order.
std::vector<ModelInfo> models();

// The row of one model (exact name); false and *out untouched when the model is not in the table.
bool findModel(const std::string& model, ModelInfo* out = nullptr);

bool isMagneticModel(const std::string& model);
bool isWorkingModeModel(const std::string& model);
bool isProhibitSleepModel(const std::string& model);
bool isLightBatch11Model(const std::string& model);
bool isMusicColumns17Model(const std::string& model);
bool isMusicOneColumnPerBarModel(const std::string& model);
// Side-light colours of one frame: the model's count, 33 for a model not in the table.
int sideColourCount(const std::string& model);

}  // namespace devicelib
