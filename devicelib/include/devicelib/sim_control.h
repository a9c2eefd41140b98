// Control of the simulated keyboards (QUORIN_DEVICE_BACKEND=sim or both), for tests and for trying
// the program without hardware. Every function is thread-safe.
//
// A simulated keyboard is an in-process device with the path "sim:<model>:<n>" that speaks the
// keyboard side of the 64-byte report protocol: it answers inquiries, stores what the host sets,
// sends status and key reports, and checks every report the host writes. Devices are named by
// their path; a re-plugged device gets a new path, and its old paths keep naming it here.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorinsim {

// ---- devices ------------------------------------------------------------------------------
// Removes every simulated device without notices and clears all state, then, with plugDefaults,
// plugs one device of every simulated model (the set the program starts with). Like a keyboard
// of a new run, a device plugged here reads what it kept in its memory file (see hid/sim_state.h)
// unless QUORIN_SIM_FACTORY_FRESH is set.
void reset(bool plugDefaults);

// Plugs a new device of a model from the table; kind -1 takes the model's first device row
// (QW98: the dongle), 0 or 1 the row of that kind. Raises an arrival notice. Returns the path,
// empty for an unknown model or kind. Each device's serial number is stable across runs.
std::string plug(const std::string& model, int kind = -1);

// Plugs a device with ids that are in no model row (enumeration skips it). Returns its path.
std::string plugForeign(uint16_t vendorId, uint16_t productId, int interfaceNumber = 0);

// Unplugs: reads and writes of its open handles fail (-1), its path leaves the enumeration and a
// removal notice is raised.
bool unplug(const std::string& path);

// Plugs an unplugged device again under a new path, with its serial number and onboard memory.
// Returns the new path, empty when the device is unknown or present.
std::string replug(const std::string& path);

std::vector<std::string> presentPaths();  // in path order
std::string currentPath(const std::string& anyPathOfDevice);

// ---- identity ----------------------------------------------------------------------------
bool setSerial(const std::string& path, const std::string& serial);  // may be empty or short
std::string serial(const std::string& path);
bool setFirmwareVersion(const std::string& path, const std::string& version);  // "V1.02"

// ---- status (report 0x01) ---------------------------------------------------------------
struct Status {
    int forwarding = 0;      // [6] key-report forwarding
    int charging = 0;        // [9] 0, 1 or 2
    int battery = 100;       // [10] percent
    int mode = 0;            // [11] 0 USB, 1 2.4 GHz
    int link24g = 0;         // [12] 0 keyboard reachable behind the dongle, 1 none
    int downloadStatus = 0;  // [13]
    int workingMode = 0;     // [14]
};
bool status(const std::string& path, Status* out);
// Stores the status and, when send is set, sends a status report at once.
bool setStatus(const std::string& path, const Status& status, bool send = true);
// Sends a status report with [5] = 0 (one the host must ignore).
bool sendInvalidStatus(const std::string& path);

// ---- unsolicited input --------------------------------------------------------------------
// A key of the 6 x 22 matrix goes down or up: resolved through onboard layer 0, or the FN layer
// while the Fn key is held; entry code 22 sends 0x20, with forwarding on an 8-byte key report 0x04
// (and 0x05 when enabled in the faults), and with the travel view on and the key selected a
// travel ramp of 0x21 sub 1 reports.
bool pressKey(const std::string& path, int row, int column);
bool releaseKey(const std::string& path, int row, int column);
bool sendLiveTravel(const std::string& path, int row, int column, int travel);  // 0x21 sub 1
// Key travel as another program left it: the range the keyboard reports (0..255; 0x29 sub 4)
// and one key's stored travel (answered to 0x29 sub 5), unchecked.
struct TravelKey;
bool setTravelRange(const std::string& path, int range);
bool setKeyTravel(const std::string& path, int row, int column, const TravelKey& travel);
// A light change made on the keyboard: 0x07 (target 0) or 0x08 (target 1) with the record's
// 12 wire bytes [6..17]; and 0x09 with the custom light in use (0..255). The keyboard keeps the
// change in its memory, as it keeps what the host sets.
bool changeLightOnKeyboard(const std::string& path, int target, const uint8_t record12[12]);
bool changeCustomLightOnKeyboard(const std::string& path, int slot);
// Any report, sent after delayMs (0x0B, 0x0D texts, a stray 0x15, unknown codes ...).
bool injectReport(const std::string& path, const uint8_t report64[64], int delayMs = 0);
// The keyboard behind a dongle switched on (true: [12] = 0) or off; sends a status report.
bool setDongleKeyboardPresent(const std::string& path, bool present);
// Writes one entry of onboard memory directly, as a download would: layer as on the wire ([2]: 0
// default, 1 magnetic, 2 FN), a position of the 6 x 22 matrix, the entry's four bytes.
bool setOnboardEntry(const std::string& path, int layer, int row, int column, const uint8_t entry[4]);

// ---- fault injection ------------------------------------------------------------------------
struct Faults {
    int latencyMs = 0;                  // every reply
    std::map<int, int> replyLatencyMs;  // by the host command code that is answered
    std::set<int> dropReplyTo;          // host command codes left unanswered
    std::set<int> writeFailCodes;       // writes of these command codes return -1
    std::set<int> swallowCodes;         // written, reported as sent, never processed
    bool openFails = false;             // OpenPath returns 0
    // serial number
    bool persistWrittenSerial = true;
    bool echoSerialWrite = false;  // answer a 0x15 write with a 0x15 echo
    // light
    bool echoLightSet = false;           // answer 0x06/0x07 sets with 0x07/0x08
    bool notifyCustomLight = false;      // after a custom light's closing 0x06: 0x09 [2]=slot
    bool extraDelimiter = false;         // mode lists carry 0xA5 0x5A
    bool noDelimiter = false;            // mode lists without a delimiter
    bool silentWithoutKeyboard = false;  // a dongle with no keyboard ignores light inquiries
    bool sendFullKeyReports = false;     // key changes also send 0x05
    // onboard download
    bool ackKeyLayer = true;        // 0x18 per 0x17 report
    bool ackMacro = true;           // 0x19 per 0x18 report
    std::set<int> dropMacroAckNth;  // 1-based count of macro reports since setFaults
    bool dropLastMacroAck = false;  // no 0x19 for the last chunk of slot 9
    int macroAckDelayMs = 0;
    bool duplicateMacroAck = false;
    int downloadStatusAfter = 1;  // status [13] after the last slot; 0 = never
    // The keyboard is unplugged (as by unplug(), with its removal notice) right after the Nth
    // report it received since setFaults, shake hands not counted; 0 = never.
    int unplugAfterReports = 0;
    // travel
    bool answerTravelWrites = false;  // 0x29 sub 9 / 10 writes are answered too
    bool calibrationFails = false;
    int calibrationDelayMs = 300;
    // firmware: 0x0A makes the keyboard leave and come back in the update mode of its model
    // ("updateMode" of the model table: a bootloader "sim:boot:0416:3f00" or an update-mode drive).
    bool reappearAsBootloader = false;    // come back as the bootloader whatever the model
    bool updateModeNeverAppears = false;  // only leave: no update-mode device comes
    int updateModeLateMs = 0;             // the update-mode device comes this long after it left
    // The bootloader it comes back as cannot be opened (its permissions not applied yet) until the
    // bootloader's own faults are set.
    bool bootloaderOpenFails = false;
    int failNextUpdates = 0;     // the next N writes fail; the device stays in update mode
    int unplugAtPercent = -1;    // the update-mode device leaves at this percent of a write
    int updateChunkDelayMs = 0;  // pause after each written chunk (0: QUORIN_SIM_UPDATE_CHUNK_MS)
    // A busy host: the write of the 0x0A report takes this long before the keyboard has it.
    int updateReportLateMs = 0;
    // transport
    int writeMicros = 0;  // time one write takes (an interrupt-OUT transfer), outside the device lock
};
bool setFaults(const std::string& path, const Faults& faults);  // also restarts the report counts
Faults faults(const std::string& path);

// ---- what the keyboard received -------------------------------------------------------------
struct ReceivedReport {
    int64_t micros = 0;  // steady-clock time of the write
    uint8_t data[64] = {};
};
// The log keeps the last kReceivedLogCapacity reports, oldest first; the counters count them all.
constexpr size_t kReceivedLogCapacity = 4096;
std::vector<ReceivedReport> received(const std::string& path);
struct ReceivedCounts {
    uint64_t total = 0;
    uint64_t byCode[256] = {};  // by [1]
};
bool receivedCounts(const std::string& path, ReceivedCounts* out);
// How often a reader of the keyboard came back from waiting for a report (since reset).
uint64_t readerWakeups(const std::string& path);
std::vector<std::string> violations(const std::string& path);  // protocol checker findings
void clearReceived(const std::string& path);                   // log and findings

// ---- the keyboard's state ----------------------------------------------------------------
struct TravelKey {
    int type = 0, press = 0, release = 0, qtPress = 0, qtRelease = 0;
};
struct State {
    std::string model;
    int kind = 0;
    bool present = false;
    bool firmwareMode = false;
    std::string serial;
    std::string firmwareVersion;
    Status status;
    uint8_t keyboardLight[12] = {};  // light records, wire bytes [6..17]
    uint8_t sideLight[12] = {};
    int lastLightStamp = -1;  // [62..63] of the last light set
    int customLightInUse = 0;
    uint8_t customLight[3][132 * 3] = {};  // custom-light slots 0..2, RGB per key
    int lightSync = 0;                     // 0x16
    uint8_t streamKeys[132 * 3] = {};      // stream frame being received
    std::vector<uint8_t> streamSide;
    uint8_t frameKeys[132 * 3] = {};  // last complete stream frame, row * 22 + column
    std::vector<uint8_t> frameSide;   // last complete side frame, by segment
    int completeKeyFrames = 0, partialKeyFrames = 0;
    int completeSideFrames = 0, partialSideFrames = 0;
    uint8_t last0x28[64] = {};
    int count0x28 = 0;
    uint8_t keyMatrix[22] = {};
    int lightSleepSeconds = 0, keyboardSleepSeconds = 0, prohibitSleep = 0;
    uint8_t locks[4] = {};  // [13..16]: Windows key, Shift+Tab, Alt+F4, Alt+Tab
    TravelKey travel[132];  // row * 22 + column
    int sensitivityRange = 40, rateOfReturn = 1, antiShake = 0;
    uint8_t travelSelection[22] = {};
    bool travelViewActive = false;
    int calibrationOutcome = 0;
    uint8_t layers[3][132 * 4] = {};   // onboard layers by [2]: 0 default, 1 magnetic, 2 FN
    uint8_t macros[10][8 + 248] = {};  // header bytes [6..13] and data of each slot
    uint8_t seniorKeys[40][58] = {};
    std::vector<uint8_t> lastKeyReport;      // 8-byte report last sent with 0x04
    std::vector<uint8_t> returnedKeyReport;  // what the host gave back with 0x03
    int shakeHands = 0;
};
bool state(const std::string& path, State* out);
// Colour of a key or side segment in the last complete stream frame; false when out of range.
bool frameKeyColour(const std::string& path, int row, int column, uint8_t rgb[3]);
bool frameSideColour(const std::string& path, int segment, uint8_t rgb[3]);

// ---- onboard memory, read back -----------------------------------------------------------
// The entry at a position of an onboard layer (as on the wire: 0 default, 1 magnetic, 2 FN).
bool onboardEntry(const std::string& path, int layer, int row, int column, uint8_t entry[4]);
struct MacroEvent {
    int code = 0;
    bool down = false;
    int kind = 0;   // 0 key, 1 mouse
    int delay = 0;  // milliseconds
};
struct MacroSlot {
    int playMode = 0;  // 1..4 as the program stores it; 0 for a slot never written or emptied
    int playCount = 0;
    std::vector<MacroEvent> events;  // as many as its length byte says
};
bool macroSlot(const std::string& path, int slot, MacroSlot* out);
// The 58 bytes [6..63] of a senior-key slot's last report.
bool seniorKeySlot(const std::string& path, int slot, std::vector<uint8_t>* bytes);

// ---- update-mode drives -------------------------------------------------------------------
// Letters ('D', 'E', ...) of the update-mode drives present now, in letter order.
std::vector<char> updateDrives();
// The path of the keyboard a drive belongs to (its path before it left), empty when none.
std::string updateDriveKeyboard(char letter);

}  // namespace quorinsim
