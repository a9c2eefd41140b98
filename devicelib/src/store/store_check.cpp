#include "devicelib/store_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "devicelib/file_keeping.h"

#include "store_cache.h"
#include "store_text.h"

namespace devicelib {

namespace {

bool leafIntruder(const QString& file)
{
    QByteArray leaf;
    const int dirFd = files::openOwnParent(file, false, &leaf, nullptr);
    if (dirFd < 0) return false;
    struct stat st;
    const bool intruder =
        ::fstatat(dirFd, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode);
    ::close(dirFd);
    return intruder;
}

}  // namespace

StoreFileState storeFileState(const char* path, bool seniorFile)
{
    xmlstore::StoreLock lock(xmlstore::storeMutex());
    const QString file = xmlstore::decodePath(path);
    if (file.isEmpty() || !xmlstore::pathExists(file)) return StoreFileState::Missing;
    // A file of the data folder is never read or written through a link: the link is no store file
    // of ours (its target may be anybody's), whatever it points at.
    // Nor is a pipe, a device or a folder at the name: the start keeps such a name aside. A link in
    // the place of one of its folders is the store's to keep aside (the outside file is no concern).
    if (leafIntruder(file)) return StoreFileState::Damaged;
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
