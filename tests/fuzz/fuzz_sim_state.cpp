// The simulated keyboard's memory file, read as the memory of a keyboard of one model.
#include <cstddef>
#include <cstdint>

#include "hid/sim_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quorinsim::State st;
    st.model = "QM84";
    devicelib::simState::decode(QByteArray(reinterpret_cast<const char*>(data), int(size)), &st);
    return 0;
}
