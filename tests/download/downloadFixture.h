// Records shared by the download tests.
#pragma once

#include <cstdio>
#include <cstring>

#include "devicelib/sdk_types.h"

// A macro event as the macro editor stores it.
inline macroEventInfo macroEvent(const char* type, int code, bool down, int delay)
{
    macroEventInfo e;
    std::memset(&e, 0, sizeof e);
    std::strcpy(e.type, type);
    std::snprintf(e.keyCode, sizeof e.keyCode, "%d", code);
    std::strcpy(e.operateExplain, down ? "down" : "up");
    std::snprintf(e.delay, sizeof e.delay, "%d", delay);
    return e;
}
