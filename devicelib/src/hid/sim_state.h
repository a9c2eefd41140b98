// The memory a simulated keyboard keeps through a power cycle, as a real keyboard keeps its flash:
// onboard layers, macro and advanced-key slots, light records and custom lights, travel, anti-shake,
// rate of return, sleep times, locks, the serial number written to it and its firmware version.
// One file per keyboard under $XDG_STATE_HOME/quorin/simulated/ (default ~/.local/state), written
// atomically and private to the user. What a keyboard forgets (stream frames, selections, the
// received log, its status) is not kept.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "devicelib/sim_control.h"

namespace devicelib {
namespace simState {

// QUORIN_SIM_FACTORY_FRESH set (to anything but "0"): keyboards start as they leave the factory,
// and their stored memory is neither read nor written.
bool factoryFresh();

// The file of the keyboard with this factory serial number.
QString filePath(const std::string& serial);

// The kept part of a state as the file holds it (the model names the keyboard it belongs to).
QByteArray encode(const quorinsim::State& st);
// The same part as plain bytes, cheap to make and compare: two states give equal bytes exactly
// when they give equal files.
QByteArray keptBytes(const quorinsim::State& st);

// Reads a memory file's bytes into st; false, with st untouched, when they are not the memory of a
// keyboard of st.model.
bool decode(const QByteArray& bytes, quorinsim::State* st);

enum class Load { Missing, Loaded, Damaged };
// Reads the keyboard's file into st. A file that cannot be read as the memory of a keyboard of
// st.model leaves st untouched and is moved aside as "<file>.damaged-<yyyyMMdd-hhmmss>".
Load load(const std::string& serial, quorinsim::State* st);

// Writes the encoded memory atomically (0600 file in 0700 folders). False when it failed.
bool save(const std::string& serial, const QByteArray& encoded);

// The memory file of one keyboard, written outside the simulator's lock: the state to keep is
// handed over under that lock (offer) and written once it is released (write), so a slow disk
// stalls only the thread that changed the keyboard. Writes are one at a time and each takes the
// latest state offered, so the file of a later state is never replaced by an earlier one.
class MemoryFile {
public:
    // How a state reaches the disk; save() unless a test puts something else in.
    using Saver = std::function<bool(const QByteArray& encoded)>;

    explicit MemoryFile(std::string serial, Saver saver = {})
        : m_serial(std::move(serial)), m_saver(std::move(saver))
    {
    }

    void offer(QByteArray encoded);
    // Writes the latest state offered and not written yet, if any.
    void write();
    // The last write failed (the state is then offered again with the next change).
    bool failed() const { return m_failed; }

private:
    const std::string m_serial;
    const Saver m_saver;        // set once, before any thread writes
    std::mutex m_writing;       // held while the file is written
    std::mutex m_pendingMutex;  // guards m_pending
    QByteArray m_pending;       // the latest state offered and not taken by a write
    std::atomic<bool> m_failed{false};
};

}  // namespace simState
}  // namespace devicelib
