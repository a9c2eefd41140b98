// One simulated keyboard: the keyboard side of the 64-byte report protocol, its state, the reports
// it has queued for the host, and the checker of what the host writes. Not thread-safe by itself:
// the simulated backend calls it under its own mutex.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devicelib/sim_control.h"
#include "hid/model_table.h"
#include "hid/sim_state.h"

namespace devicelib {

class SimKeyboard {
public:
    SimKeyboard(const ModelRow* model, const DeviceRow& device, std::string serial);
    // A device that is in no model row (a foreign device, or a keyboard's bootloader).
    SimKeyboard(uint16_t vendorId, uint16_t productId, int interfaceNumber, bool bootloader);

    // What a write asks of the backend beyond replies: leaving for the bootloader.
    enum class WriteEffect { None, EnterFirmwareMode };
    WriteEffect receive(const uint8_t* data, size_t len, int64_t nowMicros);

    // The next report whose due time has passed; false when none is due.
    bool popDue(int64_t nowMicros, uint8_t out[64]);
    // Due time of the next queued report, or -1.
    int64_t nextDue() const;
    void clearOutbox() { m_outbox.clear(); }

    // Unsolicited reports (control API).
    void sendStatus(int64_t now, bool valid = true);
    void send(const uint8_t report[64], int64_t due);
    bool keyEvent(int row, int column, bool pressed, int64_t now);
    void liveTravel(int row, int column, int travel, int64_t now);

    void restoreFactory();
    // Hands what the keyboard keeps through a power cycle to its memory file when it changed
    // (under the backend's mutex); writeMemory() writes it (without that mutex).
    void remember();
    void writeMemory();
    void setFaults(const quorinsim::Faults& f);
    void clearLog();

    // Identity.
    const ModelRow* model() const { return m_model; }
    std::string modelName() const;
    // A key of the model's layout is at (row, column): the positions the key matrix lists.
    bool hasKey(int row, int column) const;
    uint16_t vendorId() const { return m_vendorId; }
    uint16_t productId() const { return m_productId; }
    int interfaceNumber() const { return m_interface; }
    uint16_t usagePage() const { return m_usagePage; }
    bool isBootloader() const { return m_bootloader; }

    // Presence: a new generation on every plug; handles of an older generation are dead.
    std::string path;
    bool present = false;
    uint64_t generation = 0;
    std::shared_ptr<SimKeyboard> bootTarget;  // bootloader: the keyboard it came from

    quorinsim::State st;
    quorinsim::Faults faults;
    // Received log: a ring of the last kReceivedLogCapacity reports and counters of all of them.
    std::vector<quorinsim::ReceivedReport> log;  // the ring, filled up to its capacity
    size_t logNext = 0;                          // slot of the next report once the ring is full
    quorinsim::ReceivedCounts logCounts;
    std::vector<quorinsim::ReceivedReport> orderedLog() const;
    std::vector<std::string> violations;
    int reportsSinceFaults = 0;  // reports received since setFaults, shake hands not counted

private:
    struct Pending {
        int64_t due;
        uint8_t data[64];
    };

    void statusReport(uint8_t out[64], bool valid) const;
    void reply(int hostCode, const uint8_t report[64], int64_t now, int extraDelayMs = 0);
    void violation(const std::string& text);
    void modeList(uint8_t code, const std::vector<int>& ids, uint8_t out[64]) const;
    void lightRecordReply(uint8_t code, const uint8_t record[12], uint8_t out[64]) const;
    void finishDownload(int64_t now);
    bool quietDongle() const;

    void onLight(const uint8_t* d, int64_t now);
    void onCustomLight(const uint8_t* d, int64_t now);
    void onStream(const uint8_t* d);
    void onSleepAndLocks(const uint8_t* d, int64_t now);
    void onTravel(const uint8_t* d, int64_t now);
    void onKeyLayer(const uint8_t* d, int64_t now);
    void onMacro(const uint8_t* d, int64_t now);
    void onSeniorKey(const uint8_t* d, int64_t now);

    const ModelRow* m_model = nullptr;
    uint16_t m_vendorId = 0, m_productId = 0;
    int m_interface = 0;
    uint16_t m_usagePage = 0;
    bool m_bootloader = false;
    bool m_foreign = false;

    std::deque<Pending> m_outbox;

    // memory file: named by the factory serial; null for devices that keep nothing. Set at
    // construction; the file has locks of its own.
    std::unique_ptr<simState::MemoryFile> m_memory;
    QByteArray m_remembered;  // the kept bytes (simState::keptBytes) as last offered or read

    // checker state
    int m_customPacket[3] = {-1, -1, -1};
    int m_customSlotDone = -1;       // a custom set was completed; its closing 0x06 may follow
    int64_t m_customDoneMicros = 0;  // when that set's last packet came
    int m_layerPacket[3] = {-1, -1, -1};
    int m_macroChunk[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int m_streamNext[2] = {0, 0};
    int m_streamSeen[2] = {0, 0};
    int m_macroReports = 0;

    // keys
    bool m_fnHeld = false;
    uint8_t m_keyReport[8] = {};
    std::vector<uint8_t> m_lastFullKey;  // [6..18] of the last 0x05 sent
};

}  // namespace devicelib
