#include "devicelib/store_check.h"

#include "store_cache.h"
#include "store_text.h"

namespace devicelib {

StoreFileState storeFileState(const char* path, bool seniorFile)
{
    xmlstore::StoreLock lock(xmlstore::storeMutex());
    const QString file = xmlstore::decodePath(path);
    if (file.isEmpty() || !xmlstore::pathExists(file)) return StoreFileState::Missing;
    xmlstore::Load status = xmlstore::Load::Missing;
    const bool ok = seniorFile ? xmlstore::loadSenior(file, &status) != nullptr
                               : xmlstore::loadStore(file, &status) != nullptr;
    if (ok) return StoreFileState::Readable;
    return status == xmlstore::Load::Missing ? StoreFileState::Missing : StoreFileState::Damaged;
}

}  // namespace devicelib
