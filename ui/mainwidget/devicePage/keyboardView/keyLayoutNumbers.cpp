#include "ui/mainwidget/devicePage/keyboardView/keyLayoutNumbers.h"

#include <cmath>

namespace keyLayoutNumbers {

Read coordinate(const cJSON* cell, const char* name, int* out)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(cell, name);
    if (!cJSON_IsNumber(item)) return Read::Missing;
    // The double is checked: the parser's int of a number beyond int's range is clipped to it.
    const double value = item->valuedouble;
    if (!(std::fabs(value) <= kMaxCoordinate)) return Read::OutOfRange;  // NaN fails too
    *out = static_cast<int>(value);
    return Read::Valid;
}

}  // namespace keyLayoutNumbers
