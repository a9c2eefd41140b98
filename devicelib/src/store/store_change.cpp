#include "devicelib/store_change.h"

#include <cstdlib>
#include <cstring>

#include "store_cache.h"
#include "store_text.h"

namespace devicelib {

StoreChange::StoreChange(const char* path) : m_path(strdup(path ? path : ""))
{
    xmlstore::StoreLock lock(xmlstore::storeMutex());
    const QString file = xmlstore::decodePath(m_path);
    if (!file.isEmpty()) xmlstore::beginBatch(file);
}

StoreChange::~StoreChange()
{
    land();
    free(m_path);
}

bool StoreChange::take(bool taken)
{
    if (!taken && !m_refused && m_open) {
        m_refused = true;
        xmlstore::StoreLock lock(xmlstore::storeMutex());
        const QString file = xmlstore::decodePath(m_path);
        if (!file.isEmpty()) xmlstore::refuseBatch(file);
    }
    return taken;
}

bool StoreChange::land()
{
    if (!m_open) return m_landed;
    m_open = false;
    bool written = true;
    {
        xmlstore::StoreLock lock(xmlstore::storeMutex());
        const QString file = xmlstore::decodePath(m_path);
        if (!file.isEmpty()) written = xmlstore::endBatch(file);
    }
    m_landed = written && !m_refused;
    return m_landed;
}

}  // namespace devicelib
