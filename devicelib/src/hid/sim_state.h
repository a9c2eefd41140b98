// The memory a simulated keyboard keeps through a power cycle, as a real keyboard keeps its flash:
// onboard layers, macro and advanced-key slots, light records and custom lights, travel, anti-shake,
// rate of return, sleep times, locks, the serial number written to it and its firmware version.
// One file per keyboard under $XDG_STATE_HOME/quorin/simulated/ (default ~/.local/state), written
// atomically and private to the user. What a keyboard forgets (stream frames, selections, the
// received log, its status) is not kept.
#pragma once

#include <QByteArray>
#include <QString>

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

enum class Load { Missing, Loaded, Damaged };
// Reads the keyboard's file into st. A file that cannot be read as the memory of a keyboard of
// st.model leaves st untouched and is moved aside as "<file>.damaged-<yyyyMMdd-hhmmss>".
Load load(const std::string& serial, quorinsim::State* st);

// Writes the encoded memory atomically (0600 file in 0700 folders). False when it failed.
bool save(const std::string& serial, const QByteArray& encoded);

}  // namespace simState
}  // namespace devicelib
