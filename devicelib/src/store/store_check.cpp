#include "devicelib/store_check.h"

#include <sys/stat.h>

#include "store_cache.h"
#include "store_text.h"

namespace devicelib {

StoreFileState storeFileState(const char* path, bool seniorFile)
{
    xmlstore::StoreLock lock(xmlstore::storeMutex());
    const QString file = xmlstore::decodePath(path);
    if (file.isEmpty() || !xmlstore::pathExists(file)) return StoreFileState::Missing;
    // A file of the data folder is never read or written through a link: the link is no store file
    // of ours (its target may be anybody's), whatever it points at.
    struct stat st;
    if (::lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) return StoreFileState::Damaged;
    xmlstore::Load status = xmlstore::Load::Missing;
    const bool ok = seniorFile ? xmlstore::loadSenior(file, &status) != nullptr
                               : xmlstore::loadStore(file, &status) != nullptr;
    if (ok) return StoreFileState::Readable;
    // Something is at the path that cannot be followed to a file (a link to nothing, or into a
    // folder that cannot be entered): as damaged as an unreadable file, not missing.
    if (status == xmlstore::Load::Missing && !xmlstore::pathExists(file)) return StoreFileState::Missing;
    return StoreFileState::Damaged;
}

bool storeFileTooLarge(const char* path)
{
    struct stat st;
    return path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kMaxStoreFileBytes;
}

}  // namespace devicelib
