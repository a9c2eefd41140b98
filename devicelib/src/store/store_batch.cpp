/*
 * Groups the edits of one store file in the cache, so the outermost scope's end writes them once.
 */
#include "devicelib/store_batch.h"

#include <cstdlib>
#include <cstring>

#include "store_cache.h"
#include "store_text.h"

namespace devicelib {

void storeBatchBegin(const char* path)
{
    xmlstore::StoreLock lock(xmlstore::storeMutex());
    const QString file = xmlstore::decodePath(path);
    if (!file.isEmpty()) xmlstore::beginBatch(file);
}

bool storeBatchEnd(const char* path)
{
    xmlstore::StoreLock lock(xmlstore::storeMutex());
    const QString file = xmlstore::decodePath(path);
    // A path that decodes to empty opened no scope, so ending it succeeds.
    return file.isEmpty() || xmlstore::endBatch(file);
}

// Copied because the destructor needs the path after the caller's buffer may be gone.
StoreBatch::StoreBatch(const char* path) : m_path(strdup(path ? path : ""))
{
    storeBatchBegin(m_path);
}

StoreBatch::~StoreBatch()
{
    storeBatchEnd(m_path);
    free(m_path);
}

}  // namespace devicelib
