// The model table's JSON.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hid/model_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    devicelib::ModelTable table;
    std::string error;
    // The result and error text are ignored, so an input fails only by crashing or tripping a
    // sanitizer.
    devicelib::ModelTable::parse(std::string(reinterpret_cast<const char*>(data), size), &table, &error);
    return 0;
}
