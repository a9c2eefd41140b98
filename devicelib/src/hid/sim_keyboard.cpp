/*
 * Plays one keyboard, dongle or other HID device at the level of 64-byte reports. The host's
 * writes go to receive, which logs them, records breaches of the protocol as violations, updates
 * the state st and queues answers; reads take those answers through popDue once they are due.
 * keyEvent feeds the same outbox from the device side when a key moves. The clock isn't read here
 * but passed in as now, in microseconds, so the caller decides when an answer is ripe. Changes
 * worth keeping are offered to a memory file by remember, and the faults settings drop, delay or
 * alter answers.
 */
#include "hid/sim_keyboard.h"

#include "hid/key_tables.h"
#include "hid/sim_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace devicelib {

namespace {

// Keys are indexed row by row: row 2, column 3 is 2 * 22 + 3 = 47. The 132 keys fix the buffer
// sizes too, 4 * 132 = 528 bytes for a layer and 3 * 132 = 396 for a custom light, so changing
// either number also changes the packet counts and last-packet lengths that the handlers below
// check.
constexpr int kRows = 6;
constexpr int kColumns = 22;
constexpr int kKeys = kRows * kColumns;

// A keyboard takes a custom light's eight packets in before the closing 0x06 may come.
constexpr int64_t kCustomLightSettleMicros = 5000;

const uint8_t kFactoryKeyboardLight[12] = {2, 3, 2, 255, 0, 0, 0, 0, 0, 0, 1, 0};
const uint8_t kFactorySideLight[12] = {2, 3, 2, 255, 0, 0, 0, 0, 0, 0, 1, 0};

std::string hex2(int v)
{
    char b[8];
    std::snprintf(b, sizeof b, "0x%02X", v & 0xFF);
    return b;
}

// Reports that complete a change of what the keyboard keeps: a record written in several reports
// is kept once its last report came.
bool completesKeptChange(const uint8_t r[64])
{
    // Matching too much here is cheap, since remember compares the kept bytes and stops if they
    // are equal; the 0x29 reads of 0x09 and 0x0A pass for that reason. Matching too little means a
    // change isn't offered to the file until some other listed report arrives, so a new command
    // that alters kept state needs a case here.
    switch (r[1]) {
        case 0x06:
        case 0x07:
            return r[2] == 0;
        case 0x08:
            return r[4] == 7;
        case 0x13:
            return r[2] <= 1;
        case 0x17:
            return r[4] == 9;
        case 0x18:
            return r[4] == 4;
        case 0x29:
            return r[6] <= 1 || r[6] == 0x06 || r[6] == 0x09 || r[6] == 0x0A || r[6] == 0x0C || r[6] == 0x0D;
        case 0x15:
        case 0x2A:
            return true;
        default:
            return false;
    }
}

void blank(uint8_t r[64], uint8_t code)
{
    // Clearing the whole report lets the handlers reuse one buffer for several answers without
    // bytes of the earlier one showing through. Byte 0 stays 0; the code goes into byte 1, as in
    // the reports from the host.
    std::memset(r, 0, 64);
    r[1] = code;
}

}  // namespace

// Needs a model that isn't null, and it is the constructor that leaves both m_bootloader and
// m_foreign unset by its own list. The order in the body matters: factory values first, then the
// key table, then the memory file, so that what was kept overrides the defaults.
SimKeyboard::SimKeyboard(const ModelRow* model, const DeviceRow& device, std::string serial)
    : m_model(model),
      m_vendorId(model->info.vendorId),
      m_productId(device.productId),
      m_interface(device.interfaceNumber < 0 ? 0 : device.interfaceNumber),
      m_usagePage(device.usagePage)
{
    st.model = model->info.model;
    st.kind = device.kind;
    st.serial = std::move(serial);
    st.firmwareVersion = model->firmware;
    // Kind 1 starts in mode 1. With link24g at 0 the device doesn't count as a dongle without its
    // keyboard, so quietDongle stays false until that status value changes.
    st.status.mode = device.kind == 1 ? 1 : 0;
    st.status.link24g = 0;
    restoreFactory();
    // Onboard memory as it leaves the factory, and the key matrix: both from the model's key table,
    // so every key of the program's layout is a key of this keyboard.
    if (const KeyboardSpec* spec = findKeyboardSpec(model->info.model)) {
        for (const KeyCell& key : keyCells(*spec)) {
            // A cell outside the 6 by 22 matrix is skipped, as its index would land on another key
            // or past the layer. A cell at row 2, column 3 fills the four bytes from 47 * 4 = 188
            // in layer 0 and sets bit 2 of keyMatrix[3].
            if (key.row >= kRows || key.column >= kColumns) continue;
            factoryEntry(key.code, &st.layers[0][(key.row * kColumns + key.column) * 4]);
            st.keyMatrix[key.column] = static_cast<uint8_t>(st.keyMatrix[key.column] | (1 << key.row));
        }
    }
    st.streamSide.assign(static_cast<size_t>(model->info.sideColours) * 3, 0);
    st.frameSide.assign(static_cast<size_t>(model->info.sideColours) * 3, 0);
    // Plugged: what the keyboard kept from its last run.
    if (!simState::factoryFresh()) {
        m_memory.reset(new simState::MemoryFile(st.serial));
        simState::load(st.serial, &st);
        // Taken after the load, so that the first remember compares with what the file already
        // gave and doesn't offer the same content again.
        m_remembered = simState::keptBytes(st);
    }
}

SimKeyboard::SimKeyboard(uint16_t vendorId, uint16_t productId, int interfaceNumber, bool bootloader)
    : m_vendorId(vendorId),
      m_productId(productId),
      m_interface(interfaceNumber),
      m_bootloader(bootloader),
      m_foreign(!bootloader)
{
    // A device made here has no model, no key matrix and no memory file. Receive logs what is
    // written to it and then stops, which is what keeps the handlers that read m_model without a
    // check from meeting a null pointer.
    st.model = bootloader ? "boot" : "foreign";
}

bool SimKeyboard::hasKey(int row, int column) const
{
    // The range tests come first because && stops at the first false one, so keyMatrix isn't read
    // with a bad column. Each column has one byte with a bit per row: row 2 is present if the byte
    // shifted right by 2 is odd.
    return row >= 0 && row < kRows && column >= 0 && column < kColumns && (st.keyMatrix[column] >> row & 1);
}

std::string SimKeyboard::modelName() const
{
    return m_model ? m_model->info.model : std::string();
}

void SimKeyboard::restoreFactory()
{
    // Also run by command 0x13 with [6] = 1, so it resets just these settings: key layers, macros,
    // custom light colours and the serial number keep their contents through a factory reset from
    // the host.
    std::memcpy(st.keyboardLight, kFactoryKeyboardLight, 12);
    std::memcpy(st.sideLight, kFactorySideLight, 12);
    st.customLightInUse = 0;
    for (auto& k : st.travel) k = quorinsim::TravelKey{0, 20, 20, 3, 3};
    st.sensitivityRange = 40;
    st.rateOfReturn = 1;
    st.antiShake = 0;
    st.lightSleepSeconds = 600;
    st.keyboardSleepSeconds = 1800;
    st.prohibitSleep = 0;
}

void SimKeyboard::remember()
{
    // Without a memory file, as for a factory-fresh run or a device without a model, nothing is
    // kept.
    if (!m_memory) return;
    // Encoding the file costs far more than a look at the kept bytes, and most commands change
    // nothing that is kept.
    QByteArray kept = simState::keptBytes(st);
    // After a failed write the same bytes are offered again, although nothing has changed; with
    // the comparison alone the lost content would wait for the next real change.
    if (kept == m_remembered && !m_memory->failed()) return;
    m_memory->offer(simState::encode(st));
    m_remembered = std::move(kept);
}

void SimKeyboard::writeMemory()
{
    if (m_memory) m_memory->write();
}

void SimKeyboard::setFaults(const quorinsim::Faults& f)
{
    faults = f;
    // The numbers in dropMacroAckNth count macro reports from this point, so setting faults
    // restarts the count: the next macro report is number 1.
    m_macroReports = 0;
    reportsSinceFaults = 0;
}

std::vector<quorinsim::ReceivedReport> SimKeyboard::orderedLog() const
{
    std::vector<quorinsim::ReceivedReport> out;
    out.reserve(log.size());
    // Once the log is full, logNext points at the oldest entry, so the part from there to the end
    // comes first and the newer part after it. With a capacity of 4 and logNext at 1, the order is
    // 1, 2, 3, 0. Before that logNext is 0 and the second insert adds nothing.
    out.insert(out.end(), log.begin() + static_cast<std::ptrdiff_t>(logNext), log.end());
    out.insert(out.end(), log.begin(), log.begin() + static_cast<std::ptrdiff_t>(logNext));
    return out;
}

void SimKeyboard::clearLog()
{
    log.clear();
    // Must be reset together with the log: orderedLog uses it as an offset from begin, which would
    // lie past the end of an empty vector.
    logNext = 0;
    logCounts = quorinsim::ReceivedCounts{};
    violations.clear();
}

void SimKeyboard::violation(const std::string& text)
{
    violations.push_back(text);
}

bool SimKeyboard::quietDongle() const
{
    return st.kind == 1 && st.status.link24g != 0 && faults.silentWithoutKeyboard;
}

// ---- outbox ------------------------------------------------------------------------------------

void SimKeyboard::send(const uint8_t report[64], int64_t due)
{
    // Copies the 64 bytes, so the caller may change its buffer and send it again at once.
    // Calibration relies on this for its two answers.
    Pending p;
    p.due = due;
    std::memcpy(p.data, report, 64);
    // Keep the queue ordered by due time; reports due at the same time keep their order.
    auto it = std::upper_bound(m_outbox.begin(), m_outbox.end(), due,
                               [](int64_t d, const Pending& q) { return d < q.due; });
    m_outbox.insert(it, p);
}

void SimKeyboard::reply(int hostCode, const uint8_t report[64], int64_t now, int extraDelayMs)
{
    // Faults are looked up by the code of the host's command, not by the code of the answer: to
    // drop the answer 0x21 to a travel command, the set must hold 0x29.
    if (faults.dropReplyTo.count(hostCode)) return;
    int delay = faults.latencyMs + extraDelayMs;
    auto it = faults.replyLatencyMs.find(hostCode);
    if (it != faults.replyLatencyMs.end()) delay += it->second;
    // Delays add up in milliseconds and due times are in microseconds. A latency of 2, an extra
    // delay of 3 and 5 more for this command make the answer due at now + 10000.
    send(report, now + static_cast<int64_t>(delay) * 1000);
}

bool SimKeyboard::popDue(int64_t nowMicros, uint8_t out[64])
{
    // The queue is sorted by due time, so if the front isn't ripe, nothing behind it is. Each call
    // hands out one report; a caller that wants them all repeats it until it returns false.
    if (m_outbox.empty() || m_outbox.front().due > nowMicros) return false;
    std::memcpy(out, m_outbox.front().data, 64);
    m_outbox.pop_front();
    return true;
}

int64_t SimKeyboard::nextDue() const
{
    // An empty outbox gives -1, which must not be taken for a due time that has already passed.
    return m_outbox.empty() ? -1 : m_outbox.front().due;
}

void SimKeyboard::statusReport(uint8_t r[64], bool valid) const
{
    blank(r, 0x01);
    r[5] = valid ? 1 : 0;
    r[6] = static_cast<uint8_t>(st.status.forwarding);
    r[9] = static_cast<uint8_t>(st.status.charging);
    r[10] = static_cast<uint8_t>(st.status.battery);
    r[11] = static_cast<uint8_t>(st.status.mode);
    r[12] = static_cast<uint8_t>(st.status.link24g);
    r[13] = static_cast<uint8_t>(st.status.downloadStatus);
    r[14] = static_cast<uint8_t>(st.status.workingMode);
}

void SimKeyboard::sendStatus(int64_t now, bool valid)
{
    uint8_t r[64];
    statusReport(r, valid);
    // Goes straight to send, so the drop and latency faults don't touch it; a caller that wants a
    // delay adds it to now.
    send(r, now);
}

void SimKeyboard::modeList(uint8_t code, const std::vector<int>& ids, uint8_t out[64]) const
{
    blank(out, code);
    // Room for the trailer: one or two delimiters, then speed and brightness.
    const int idsEnd = 64 - (faults.noDelimiter ? 0 : faults.extraDelimiter ? 4 : 3);
    int i = 6;
    for (int id : ids)
        if (i < idsEnd) out[i++] = static_cast<uint8_t>(id);
    if (faults.noDelimiter) return;
    out[i++] = 0xA5;
    if (faults.extraDelimiter) out[i++] = 0x5A;
    out[i++] = static_cast<uint8_t>(m_model ? m_model->sim.speedMax : 0);
    out[i++] = static_cast<uint8_t>(m_model ? m_model->sim.brightnessMax : 0);
}

void SimKeyboard::lightRecordReply(uint8_t code, const uint8_t record[12], uint8_t out[64]) const
{
    blank(out, code);
    std::memcpy(out + 6, record, 12);
}

// ---- what the host writes ------------------------------------------------------------------

SimKeyboard::WriteEffect SimKeyboard::receive(const uint8_t* d, size_t len, int64_t now)
{
    // Logged and counted before any check, so reports of the wrong length and those to a
    // bootloader or foreign device appear in the log as well.
    quorinsim::ReceivedReport rec;
    rec.micros = now;
    std::memcpy(rec.data, d, std::min<size_t>(len, 64));
    // Reserved once at full size, so the log doesn't reallocate as it fills; after that the oldest
    // entry is overwritten.
    if (log.capacity() < quorinsim::kReceivedLogCapacity) log.reserve(quorinsim::kReceivedLogCapacity);
    if (log.size() < quorinsim::kReceivedLogCapacity) {
        log.push_back(rec);
    } else {
        log[logNext] = rec;
        logNext = (logNext + 1) % quorinsim::kReceivedLogCapacity;
    }
    ++logCounts.total;
    ++logCounts.byCode[rec.data[1]];

    if (len != 64) {
        violation("report of " + std::to_string(len) + " bytes");
        // A report of 6 to 63 bytes is a violation but is still carried out, with the rest read as
        // zeros. Below 6 bytes even the length byte [5] is missing, so there is nothing to act on.
        if (len < 6) return WriteEffect::None;
    }
    uint8_t r[64] = {};
    std::memcpy(r, d, std::min<size_t>(len, 64));
    const uint8_t code = r[1];
    const std::string name = "command " + hex2(code);

    if (m_bootloader || m_foreign) return WriteEffect::None;  // recorded only

    // Commands 0x00 and 0x14 travel under report id 0 and the rest under id 1. A wrong id is
    // noted, yet the command still runs: violations are a record for the observer, and a handler
    // refuses a report only where it can't place its data.
    const uint8_t wantId = (code == 0x14 || code == 0x00) ? 0x00 : 0x01;
    if (r[0] != wantId) violation(name + ": [0] = " + hex2(r[0]) + ", expected " + hex2(wantId));
    if (code != 0x28 && r[3] != 0) violation(name + ": [3] = " + hex2(r[3]));
    auto expectLength = [&](int want) {
        if (r[5] != want) violation(name + ": [5] = " + hex2(r[5]) + ", expected " + hex2(want));
    };

    uint8_t out[64];
    switch (code) {
        case 0x00:  // shake hands
            expectLength(1);
            ++st.shakeHands;
            statusReport(out, true);
            reply(code, out, now);
            break;
        case 0x01:  // side-light mode list
            expectLength(0);
            if (!quietDongle()) {
                // m_model can be used without a check here, because devices without a model have
                // already returned above.
                modeList(0x02, m_model->sim.sideModes, out);
                reply(code, out, now);
            }
            break;
        case 0x03:  // key report handed back in forwarding mode
            expectLength(9);
            // The host hands back an 8-byte key report, bytes 6 to 13, in the layout keyEvent
            // sends.
            st.returnedKeyReport.assign(r + 6, r + 14);
            break;
        case 0x04:  // full-key report handed back
            expectLength(0x15);
            if (m_lastFullKey.empty())
                violation(name + ": no full-key report was sent");
            else if (!std::equal(m_lastFullKey.begin(), m_lastFullKey.end(), r + 6))
                violation(name + ": [6..18] differ from the last full-key report");
            break;
        case 0x05:
            expectLength(4);
            break;
        case 0x06:
        case 0x07:
            onLight(r, now);
            break;
        case 0x08:
            onCustomLight(r, now);
            break;
        case 0x09:  // keyboard light mode list
            expectLength(0);
            if (!quietDongle()) {
                modeList(0x0A, m_model->sim.keyboardModes, out);
                reply(code, out, now);
            }
            break;
        case 0x0A:  // enter firmware update mode
            expectLength(0);
            st.firmwareMode = true;
            // Leaves before the call to remember at the end; the caller learns of the switch from
            // the returned effect.
            return WriteEffect::EnterFirmwareMode;
        case 0x0D:  // key matrix
            expectLength(0);
            blank(out, 0x0E);
            std::memcpy(out + 6, st.keyMatrix, 22);
            reply(code, out, now);
            break;
        case 0x0E:
            onStream(r);
            break;
        case 0x12:
            expectLength(6);
            break;
        case 0x13:
            expectLength(1);
            onSleepAndLocks(r, now);
            break;
        case 0x14: {  // serial-number inquiry
            expectLength(0);
            blank(out, 0x15);
            out[5] = 0x20;
            std::memcpy(out + 6, st.serial.data(), std::min<size_t>(st.serial.size(), 32));
            reply(code, out, now);
            break;
        }
        case 0x15: {  // serial-number write
            expectLength(0x20);
            const char* p = reinterpret_cast<const char*>(r + 6);
            // A serial that fills the field has no closing zero, so the search stops at 32 bytes.
            const std::string written(p, strnlen(p, 32));
            if (written.size() != 32)
                violation(name + ": a serial number of " + std::to_string(written.size()) + " characters");
            // The echo below carries the serial in st, not the one received. If writes aren't
            // persisted, the host gets its old serial back and can see that the write had no
            // effect.
            if (faults.persistWrittenSerial) st.serial = written;
            if (faults.echoSerialWrite) {
                blank(out, 0x15);
                out[5] = 0x20;
                std::memcpy(out + 6, st.serial.data(), std::min<size_t>(st.serial.size(), 32));
                reply(code, out, now);
            }
            break;
        }
        case 0x16:
            expectLength(1);
            st.lightSync = r[6];
            break;
        case 0x17:
            onKeyLayer(r, now);
            break;
        case 0x18:
            onMacro(r, now);
            break;
        case 0x1F:
            expectLength(0);
            break;
        case 0x28:
            std::memcpy(st.last0x28, r, 64);
            ++st.count0x28;
            break;
        case 0x29:
            expectLength(0x18);
            onTravel(r, now);
            break;
        case 0x2A:
            onSeniorKey(r, now);
            break;
        default:
            violation("unknown " + name);
            break;
    }
    // Runs after the handler, when st already holds the new values. A report the handler refused
    // may come here too, but then the kept bytes are unchanged and nothing is offered.
    if (completesKeptChange(r)) remember();
    return WriteEffect::None;
}

void SimKeyboard::onLight(const uint8_t* r, int64_t now)
{
    const uint8_t code = r[1];
    const std::string name = "command " + hex2(code);
    uint8_t out[64];
    // Inquiry and set share one code and differ in [2]. The answer code is one higher than the
    // command: 0x06 is answered with 0x07, and 0x07 with 0x08. A quiet dongle ignores inquiries,
    // while a set is still stored.
    if (r[2] == 1) {  // inquiry
        if (r[5] != 0) violation(name + " inquiry: [5] = " + hex2(r[5]));
        if (quietDongle()) return;
        lightRecordReply(code == 0x06 ? 0x07 : 0x08, code == 0x06 ? st.keyboardLight : st.sideLight, out);
        reply(code, out, now);
        return;
    }
    if (r[2] != 0) {
        violation(name + ": [2] = " + hex2(r[2]));
        return;
    }
    const uint8_t want = code == 0x06 ? 0x0E : 0x0D;
    if (r[5] != want) violation(name + " set: [5] = " + hex2(r[5]) + ", expected " + hex2(want));
    // The closing 0x06 of a custom light set repeats the stored record as it is.
    const bool closing = code == 0x06 && m_customSlotDone >= 0;
    if (r[6] == 0 && r[16] != 0 && !closing)
        violation(name + " set: mode 0 with the full-colour flag " + hex2(r[16]));
    // The 12-byte record sits at bytes 6 to 17, so [6] is its first byte and [16], the flag tested
    // above, its eleventh.
    std::memcpy(code == 0x06 ? st.keyboardLight : st.sideLight, r + 6, 12);
    st.lastLightStamp = (r[62] << 8) | r[63];
    if (closing) {
        const int64_t gap = now - m_customDoneMicros;
        // Counted from the arrival of packet 7: a closing 0x06 that comes 3000 us later is
        // recorded as too early, though the light is still stored and closed.
        if (gap < kCustomLightSettleMicros)
            violation(name + " closing a custom light " + std::to_string(gap) +
                      " us after its last packet (the keyboard needs 5 ms)");
        if (faults.notifyCustomLight) {
            st.customLightInUse = m_customSlotDone;
            blank(out, 0x09);
            out[2] = static_cast<uint8_t>(m_customSlotDone);
            reply(code, out, now);
        }
        // One closing per custom light: without this reset each later 0x06 set would be taken for
        // a closing report as well.
        m_customSlotDone = -1;
    }
    if (faults.echoLightSet) {
        lightRecordReply(code == 0x06 ? 0x07 : 0x08, r + 6, out);
        reply(code, out, now);
    }
}

void SimKeyboard::onCustomLight(const uint8_t* r, int64_t now)
{
    const int slot = r[2], packet = r[4];
    // These two are refused, not just noted, because they are used as an index and an offset into
    // customLight.
    if (slot > 2 || packet > 7) {
        violation("command 0x08: slot " + std::to_string(slot) + " packet " + std::to_string(packet));
        return;
    }
    // The 396 colour bytes travel as seven packets of 54, which is 378, and a last one of 18.
    const int want = packet < 7 ? 54 : 18;
    if (r[5] != want)
        violation("command 0x08: packet " + std::to_string(packet) + " with [5] = " + std::to_string(r[5]));
    // Packet 0 may come at any time and starts the slot afresh. After packet 7 the slot goes back
    // to -1, so the next expected number is 0 again.
    if (packet != 0 && packet != m_customPacket[slot] + 1)
        violation("command 0x08: packet " + std::to_string(packet) + " after " +
                  std::to_string(m_customPacket[slot]));
    m_customPacket[slot] = packet;
    const int bytes = std::min<int>(r[5], 54);
    const int offset = packet * 54;
    // The first limit keeps the read inside the report's data, the second keeps the write inside
    // the slot: for packet 7 it is 396 - 378 = 18, whatever [5] claims.
    std::memcpy(st.customLight[slot] + offset, r + 6, std::min(bytes, kKeys * 3 - offset));
    if (packet == 7) {
        // Slots 0 and 1 are closed by a 0x06 that repeats the record; the host engine's slot 2
        // has no closing report.
        m_customSlotDone = slot < 2 ? slot : -1;
        m_customDoneMicros = now;
        m_customPacket[slot] = -1;
    } else {
        // Any other packet cancels a closing that was still awaited, so a 0x06 in the middle of a
        // new upload counts as an ordinary set.
        m_customSlotDone = -1;
    }
}

void SimKeyboard::onStream(const uint8_t* r)
{
    const int target = r[2], packet = r[4], bytes = r[5];
    if (target > 1) {
        violation("command 0x0E: target " + std::to_string(target));
        return;
    }
    const int colours = target == 0 ? kKeys : (m_model ? m_model->info.sideColours : 33);
    // Eighteen colours fit in a packet, rounded up. For 132 keys the last packet is number 7 with
    // 6 colours, 18 bytes; for 33 side colours it is number 1 with 15 colours, 45 bytes. With no
    // side colours it is -1, so every packet for target 1 is refused.
    const int last = (colours + 17) / 18 - 1;
    const int want = packet < last ? 54 : (colours - 18 * last) * 3;
    if (packet > last || bytes != want) {
        violation("command 0x0E: target " + std::to_string(target) + " packet " + std::to_string(packet) +
                  " with [5] = " + std::to_string(bytes) + ", expected " + std::to_string(want));
        return;
    }
    int& next = m_streamNext[target];
    int& seen = m_streamSeen[target];
    int& partial = target == 0 ? st.partialKeyFrames : st.partialSideFrames;
    int& complete = target == 0 ? st.completeKeyFrames : st.completeSideFrames;
    if (packet == 0) {
        // A new packet 0 while a frame is under way means the old frame was never finished, so it
        // counts as partial.
        if (seen > 0) ++partial;
        seen = 0;
    } else if (packet != next) {
        violation("command 0x0E: target " + std::to_string(target) + " packet " + std::to_string(packet) +
                  " after " + std::to_string(next - 1));
        // A gap gives up the frame. With next back at 0, nothing more is accepted for this target
        // until a packet 0 begins a new frame.
        ++partial;
        seen = 0;
        next = 0;
        return;
    }
    // Without light sync the colours are dropped, but order checks and frame counts go on as
    // usual.
    if (st.lightSync) {
        uint8_t* dst = target == 0 ? st.streamKeys : st.streamSide.data();
        const int size = colours * 3;
        const int offset = packet * 54;
        std::memcpy(dst + offset, r + 6, std::min(bytes, size - offset));
    }
    ++seen;
    next = packet + 1;
    if (packet == last) {
        // Packets gather in the stream buffer and are copied over at the last one, so the frame
        // buffers don't show a frame that is half received.
        if (st.lightSync) {
            if (target == 0)
                std::memcpy(st.frameKeys, st.streamKeys, sizeof st.frameKeys);
            else
                st.frameSide = st.streamSide;
        }
        ++complete;
        seen = 0;
        next = 0;
    }
}

void SimKeyboard::onSleepAndLocks(const uint8_t* r, int64_t now)
{
    uint8_t out[64];
    switch (r[2]) {
        case 0:
            if (r[6] == 1) {
                restoreFactory();
            } else if (r[6] == 0) {
                std::memcpy(st.locks, r + 13, 4);
            } else {
                violation("command 0x13: [6] = " + hex2(r[6]));
            }
            break;
        case 1:
            // Seconds are sent high byte first: 600 is 0x0258, so [9] is 0x02 and [10] is 0x58.
            // Case 2 reports the values at the same offsets, and its answer carries 2 in [2] to
            // tell it from the acknowledgement of a set.
            st.lightSleepSeconds = (r[9] << 8) | r[10];
            st.keyboardSleepSeconds = (r[11] << 8) | r[12];
            st.prohibitSleep = r[13];
            blank(out, 0x14);
            reply(0x13, out, now);
            break;
        case 2:
            blank(out, 0x14);
            out[2] = 2;
            out[9] = static_cast<uint8_t>(st.lightSleepSeconds >> 8);
            out[10] = static_cast<uint8_t>(st.lightSleepSeconds);
            out[11] = static_cast<uint8_t>(st.keyboardSleepSeconds >> 8);
            out[12] = static_cast<uint8_t>(st.keyboardSleepSeconds);
            out[13] = static_cast<uint8_t>(st.prohibitSleep);
            reply(0x13, out, now);
            break;
        default:
            violation("command 0x13: [2] = " + hex2(r[2]));
            break;
    }
}

void SimKeyboard::onTravel(const uint8_t* r, int64_t now)
{
    uint8_t out[64];
    blank(out, 0x21);
    const int sub = r[6];
    // For a key the keyboard doesn't have, the callers send no answer at all, so the host sees
    // silence and not an error report.
    auto keyAt = [&](int row, int col) -> quorinsim::TravelKey* {
        if (!hasKey(row, col)) {
            violation("command 0x29 sub " + hex2(sub) + ": key (" + std::to_string(row) + ", " +
                      std::to_string(col) + ")");
            return nullptr;
        }
        return &st.travel[row * kColumns + col];
    };
    // A bitmap names keys of this keyboard only, in rows 0 to 5 (bits 6 and 7 stay clear).
    auto checkBitmap = [&] {
        // Bytes 7 to 28 hold one byte per column with a bit per row, the layout of keyMatrix. The
        // check only records violations; the caller goes on to use the bitmap.
        for (int c = 0; c < kColumns; ++c) {
            if (r[7 + c] & 0xC0)
                violation("command 0x29 sub " + hex2(sub) + ": column " + std::to_string(c) + " byte " +
                          hex2(r[7 + c]) + " sets bit 6 or 7");
            for (int row = 0; row < kRows; ++row)
                if ((r[7 + c] & (1 << row)) && !hasKey(row, c))
                    violation("command 0x29 sub " + hex2(sub) + ": bitmap key (" + std::to_string(row) +
                              ", " + std::to_string(c) + ")");
        }
    };
    if (!m_model || !m_model->info.magnetic)
        violation("command 0x29 to a keyboard without magnetic switches");
    switch (sub) {
        case 0x00:
        case 0x01:
        case 0x0C:
        case 0x0D:
            checkBitmap();
            // Press and release points are ticks of the travel range; quick-trigger bytes are free.
            for (int i : {29, 30})
                if (r[i] == 0 || r[i] > st.sensitivityRange)
                    violation("command 0x29 sub " + hex2(sub) + ": [" + std::to_string(i) + "] = " +
                              std::to_string(r[i]) + " outside 1.." + std::to_string(st.sensitivityRange));
            // The sub-command itself becomes the type of each marked key, next to the four values
            // in [29] to [32]. Bit 2 in the byte of column 3 changes travel[47]; keys without a
            // bit keep their settings.
            for (int c = 0; c < kColumns; ++c)
                for (int row = 0; row < kRows; ++row)
                    if (r[7 + c] & (1 << row))
                        st.travel[row * kColumns + c] = quorinsim::TravelKey{sub, r[29], r[30], r[31], r[32]};
            break;
        case 0x02:
            checkBitmap();
            std::memcpy(st.travelSelection, r + 7, 22);
            st.travelViewActive = true;
            break;
        case 0x03:
            std::memset(st.travelSelection, 0, 22);
            st.travelViewActive = false;
            break;
        case 0x04:
            out[6] = 4;
            out[7] = static_cast<uint8_t>(st.sensitivityRange);
            reply(0x29, out, now);
            break;
        case 0x05:
            if (quorinsim::TravelKey* k = keyAt(r[7], r[8])) {
                out[6] = 5;
                out[7] = static_cast<uint8_t>(k->type);
                out[8] = static_cast<uint8_t>(k->press);
                out[9] = static_cast<uint8_t>(k->release);
                out[10] = static_cast<uint8_t>(k->qtPress);
                out[11] = static_cast<uint8_t>(k->qtRelease);
                reply(0x29, out, now);
            }
            break;
        case 0x06:
            for (auto& k : st.travel) k = quorinsim::TravelKey{0, 20, 20, 3, 3};
            break;
        case 0x07:
            if (keyAt(r[7], r[8])) {
                out[6] = 7;
                // Calibration answers twice: 1 at once, then the outcome after the calibration
                // delay, 0 for success or 2 for failure. Both are queued now under code 0x29, so a
                // fault that drops that code's answers removes the pair.
                out[7] = 1;
                reply(0x29, out, now);
                st.calibrationOutcome = faults.calibrationFails ? 2 : 0;
                out[7] = static_cast<uint8_t>(st.calibrationOutcome);
                reply(0x29, out, now, faults.calibrationDelayMs);
            }
            break;
        case 0x09:
        case 0x0A: {
            int& value = sub == 0x09 ? st.rateOfReturn : st.antiShake;
            // [7] = 1 writes and 0 reads. A read is answered, a write only if answerTravelWrites
            // is set, and then with the value just stored.
            if (r[7] == 1) {
                value = r[8];
            } else if (r[7] != 0) {
                violation("command 0x29 sub " + hex2(sub) + ": [7] = " + hex2(r[7]));
                break;
            }
            if (r[7] == 0 || faults.answerTravelWrites) {
                out[6] = static_cast<uint8_t>(sub == 0x09 ? 9 : 10);
                out[7] = static_cast<uint8_t>(value);
                reply(0x29, out, now);
            }
            break;
        }
        default:
            violation("command 0x29: unknown sub-command " + hex2(sub));
            break;
    }
}

void SimKeyboard::onKeyLayer(const uint8_t* r, int64_t now)
{
    const int layer = r[2], packet = r[4], bytes = r[5];
    if (layer > 2 || packet > 9) {
        violation("command 0x17: layer " + std::to_string(layer) + " packet " + std::to_string(packet));
        return;
    }
    // Fourteen keys of 4 bytes fit in a packet. Nine full packets carry 126 keys, and the last
    // carries the remaining 6 in 24 bytes.
    const int want = packet < 9 ? 56 : (kKeys - 9 * 14) * 4;
    if (bytes != want)
        violation("command 0x17: packet " + std::to_string(packet) + " with [5] = " + std::to_string(bytes) +
                  ", expected " + std::to_string(want));
    if (packet != 0 && packet != m_layerPacket[layer] + 1)
        violation("command 0x17: layer " + std::to_string(layer) + " packet " + std::to_string(packet) +
                  " after " + std::to_string(m_layerPacket[layer]));
    m_layerPacket[layer] = packet;
    // Clears the result of the previous download; finishDownload sets the new one when the closing
    // report arrives.
    if (layer == 0 && packet == 0) st.status.downloadStatus = 0;  // a new download begins
    const int offset = packet * 14 * 4;
    std::memcpy(st.layers[layer] + offset, r + 6, std::min({bytes, 56, kKeys * 4 - offset}));
    if (faults.ackKeyLayer) {
        uint8_t out[64];
        blank(out, 0x18);
        reply(0x17, out, now);
    }
}

void SimKeyboard::onMacro(const uint8_t* r, int64_t now)
{
    const int slot = r[2], chunk = r[4];
    // Counted before the range check, so refused reports and resends also advance the number that
    // dropMacroAckNth refers to.
    ++m_macroReports;
    if (slot > 9 || chunk > 4) {
        violation("command 0x18: slot " + std::to_string(slot) + " chunk " + std::to_string(chunk));
        return;
    }
    const int want = chunk < 4 ? 0x3A : 0x18;
    if (r[5] != want) violation("command 0x18: chunk " + std::to_string(chunk) + " with [5] = " + hex2(r[5]));
    // A resend repeats the chunk before; anything else must follow in order.
    const int last = m_macroChunk[slot];
    if (chunk != 0 && chunk != last && chunk != last + 1)
        violation("command 0x18: slot " + std::to_string(slot) + " chunk " + std::to_string(chunk) +
                  " after " + std::to_string(last));
    m_macroChunk[slot] = chunk;
    uint8_t* m = st.macros[slot];
    // A slot is 8 header bytes and 248 data bytes. Chunk 0 brings the header and 50 data bytes,
    // chunks 1 to 3 bring 58 each, which makes 224, and chunk 4 the last 24.
    if (chunk == 0) {
        std::memcpy(m, r + 6, 8);
        std::memcpy(m + 8, r + 14, 50);
    } else if (chunk < 4) {
        std::memcpy(m + 8 + 50 + 58 * (chunk - 1), r + 6, 58);
    } else {
        std::memcpy(m + 8 + 224, r + 6, 24);
    }
    // The keyboard plays as many data bytes as the length byte says; whatever lies beyond it
    // would be an event the host meant and the keyboard never plays.
    if (chunk == 0 && m[3] > 248)
        violation("command 0x18: slot " + std::to_string(slot) + " length " + std::to_string(m[3]));
    // Checked at the last chunk, when the data is complete. With a length of 10, any nonzero byte
    // from m[18] on is a violation, reported once per pass.
    if (chunk == 4)
        for (int i = std::min<int>(m[3], 248); i < 248; ++i)
            if (m[8 + i] != 0) {
                violation("command 0x18: slot " + std::to_string(slot) + " data beyond its length " +
                          std::to_string(m[3]));
                break;
            }
    const bool lastOfAll = slot == 9 && chunk == 4;
    // Only the acknowledgement is dropped; the chunk is already stored. That is why the order
    // check above accepts the same chunk a second time when the host resends it.
    const bool drop = !faults.ackMacro || faults.dropMacroAckNth.count(m_macroReports) ||
                      (faults.dropLastMacroAck && lastOfAll);
    if (!drop) {
        uint8_t out[64];
        blank(out, 0x19);
        reply(0x18, out, now, faults.macroAckDelayMs);
        if (faults.duplicateMacroAck) reply(0x18, out, now, faults.macroAckDelayMs);
    }
    // Where a download ends depends on the model: here for keyboards without magnetic switches,
    // and at slot 39 of onSeniorKey for magnetic ones.
    if (lastOfAll && !(m_model && m_model->info.magnetic)) finishDownload(now);
}

void SimKeyboard::onSeniorKey(const uint8_t* r, int64_t now)
{
    const int slot = r[2];
    if (r[5] != 0x32) violation("command 0x2A: [5] = " + hex2(r[5]));
    if (slot > 39) {
        violation("command 0x2A: slot " + std::to_string(slot));
        return;
    }
    std::memcpy(st.seniorKeys[slot], r + 6, 58);
    // Taken as the end of the download by its slot number alone; whether the slots before it came
    // isn't checked.
    if (slot == 39 && m_model && m_model->info.magnetic) finishDownload(now);
}

void SimKeyboard::finishDownload(int64_t now)
{
    // A setting of 0 means the keyboard never reports the end, and the status then stays as it
    // was.
    if (faults.downloadStatusAfter == 0) return;
    st.status.downloadStatus = faults.downloadStatusAfter;
    // One microsecond behind the usual due time of the last macro acknowledgement, so the host
    // reads that first. With a latency of 2 ms and a macro delay of 3 ms, they are due at now +
    // 5000 and now + 5001.
    sendStatus(now + static_cast<int64_t>(faults.latencyMs + faults.macroAckDelayMs) * 1000 + 1);
}

// ---- keys --------------------------------------------------------------------------------------

bool SimKeyboard::keyEvent(int row, int column, bool pressed, int64_t now)
{
    // False means the press had no key to land on; true says nothing about whether a report was
    // queued.
    if (!hasKey(row, column) || !m_model) return false;
    const int index = row * kColumns + column;
    const uint8_t* e = &st.layers[0][index * 4];
    if (m_fnHeld) {
        const uint8_t* fn = &st.layers[2][index * 4];
        // An all-zero entry in layer 2 means the key has no Fn function, so its layer 0 entry
        // applies even while Fn is held.
        if (fn[0] || fn[1] || fn[2] || fn[3]) e = fn;
    }
    uint8_t out[64];
    if (e[0] == 1) {  // Fn
        m_fnHeld = pressed;
    } else if (e[0] == 22) {  // a function the host carries out
        blank(out, 0x20);
        out[9] = e[3];
        out[10] = pressed ? 1 : 0;
        send(out, now);
    } else if (e[0] == 0 && e[1] != 0 && st.status.forwarding) {
        const uint8_t usage = e[1];
        // HID usages 0xE0 to 0xE7 are the modifiers and have a bit each in byte 0: 0xE1, left
        // Shift, is bit 1. Other keys take one of six places in bytes 2 to 7. A seventh key finds
        // no place, and the report goes out unchanged.
        if (usage >= 0xE0 && usage <= 0xE7) {
            const uint8_t bit = static_cast<uint8_t>(1 << (usage - 0xE0));
            m_keyReport[0] = pressed ? (m_keyReport[0] | bit) : (m_keyReport[0] & ~bit);
        } else if (pressed) {
            for (int s = 2; s < 8; ++s)
                if (m_keyReport[s] == 0 || m_keyReport[s] == usage) {
                    m_keyReport[s] = usage;
                    break;
                }
        } else {
            for (int s = 2; s < 8; ++s)
                if (m_keyReport[s] == usage) {
                    // Closes the gap, so the free places stay at the end. The press loop depends
                    // on that: it reaches a held key before any free place and so doesn't enter it
                    // twice.
                    std::memmove(m_keyReport + s, m_keyReport + s + 1, 7 - s);
                    m_keyReport[7] = 0;
                    break;
                }
        }
        blank(out, 0x04);
        std::memcpy(out + 6, m_keyReport, 8);
        st.lastKeyReport.assign(m_keyReport, m_keyReport + 8);
        send(out, now);
        if (faults.sendFullKeyReports) {
            blank(out, 0x05);
            std::memcpy(out + 6, m_keyReport, 8);
            // Keeps the 13 bytes [6] to [18] as sent, which command 0x04 must hand back unchanged.
            m_lastFullKey.assign(out + 6, out + 19);
            send(out, now);
        }
    }
    // A selected key in the travel view reports its travel as it moves.
    if (st.travelViewActive && (st.travelSelection[column] & (1 << row))) {
        for (int step = 1; step <= 5; ++step) {
            // Five reports, 8 ms apart. With a range of 40 a press reports 8, 16, 24, 32, 40 and a
            // release 32, 24, 16, 8, 0. Multiplying before dividing keeps the last step of a press
            // exactly at the full range.
            const int travel = st.sensitivityRange * (pressed ? step : 5 - step) / 5;
            liveTravel(row, column, travel, now + step * 8000);
        }
    }
    return true;
}

void SimKeyboard::liveTravel(int row, int column, int travel, int64_t due)
{
    uint8_t out[64];
    blank(out, 0x21);
    // Marks live travel with 1 in [6], which sets it apart from the answers to host queries that
    // share code 0x21.
    out[6] = 1;
    out[7] = static_cast<uint8_t>(row);
    out[8] = static_cast<uint8_t>(column);
    out[9] = static_cast<uint8_t>(travel);
    send(out, due);
}

}  // namespace devicelib
