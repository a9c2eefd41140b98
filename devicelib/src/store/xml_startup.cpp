// Version text and the store's start-up call.
#include "devicelib/sdk_api.h"

#include <cstring>

#include "store_cache.h"

namespace {
// Hands out a fixed version text in a zero-filled 1024-byte buffer and, at start-up, empties the
// store's cache under the store lock.
const char kVersionText[] = "Quorin device library 1.0.0";
}

void CQuorinSDK_VersionStr(char* out1024)
{
    if (!out1024) return;
    std::memset(out1024, 0, 1024);
    std::memcpy(out1024, kVersionText, sizeof(kVersionText) - 1);
}

int CQuorinXML_Init()
{
    xmlstore::StoreLock lock(xmlstore::storeMutex());
    xmlstore::clearCache();
    return 0;
}
