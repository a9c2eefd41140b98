// The senior-key store: whole records kept by index.
#include "devicelib/sdk_api.h"

#include "store_access.h"
#include "store_records.h"

using namespace xmlstore;

// Keeps senior-key records in a file, each found by its index. Every entry point takes the store
// lock before touching the document. Calls that change an existing document pass a callback to
// editSenior, and the callback answers whether it changed something, found nothing to do or
// refused; creating and listing go through loadSenior instead.
bool CQuorinXML_SeniorKey_CreateXMLFile(const char* path)
{
    StoreLock lock(storeMutex());
    const QString file = decodePath(path);
    if (file.isEmpty()) return false;
    if (pathExists(file)) {
        Load status;
        if (loadSenior(file, &status)) return true;
        // Only a file that went away in the meantime is created anew; one that is present but does
        // not load is left alone.
        if (status != Load::Missing || pathExists(file)) return false;
    }
    return createSeniorFile(file, std::make_unique<SeniorDoc>());
}

bool CQuorinXML_SeniorKey_CreateProFileXmlParentNode(const char* path)
{
    StoreLock lock(storeMutex());
    return editSenior(path, [](SeniorDoc& doc) {
        if (doc.hasContainer) return Edit::Unchanged;
        doc.hasContainer = true;
        return Edit::Changed;
    });
}

bool CQuorinXML_SeniorKey_SelectAllInfoItem(const char* path, std::vector<seniorKeyInfoStu>* out)
{
    StoreLock lock(storeMutex());
    const QString file = decodePath(path);
    if (file.isEmpty() || !out) return false;
    Load status;
    const SeniorDoc* doc = loadSenior(file, &status);
    if (!doc) return false;
    for (const SeniorKey& k : doc->keys) {
        seniorKeyInfoStu r;
        // Records are appended, so entries already in the caller's vector stay in front.
        fillRecord(k, &r);
        out->push_back(r);
    }
    return true;
}

// The record's own type is stored; the type argument repeats it.
bool CQuorinXML_SeniorKey_AddInfoItem(const char* path, int /*type*/, seniorKeyInfoStu record)
{
    StoreLock lock(storeMutex());
    if (record.index < 1) return false;
    SeniorKey key = toStored(record);
    return editSenior(path, [&](SeniorDoc& doc) {
        if (findByIndex(doc.keys, key.index)) return Edit::Refused;
        // A key may be added before the parent node was created.
        doc.hasContainer = true;
        insertByIndex(doc.keys, std::move(key));
        return Edit::Changed;
    });
}

bool CQuorinXML_SeniorKey_ModifyInfoItem(const char* path, int /*type*/, seniorKeyInfoStu record)
{
    StoreLock lock(storeMutex());
    SeniorKey key = toStored(record);
    return editSenior(path, [&](SeniorDoc& doc) {
        // The record's own index picks the target, so a modify cannot move a key.
        SeniorKey* existing = findByIndex(doc.keys, key.index);
        if (!existing) return Edit::Refused;
        *existing = std::move(key);
        return Edit::Changed;
    });
}

// Removes the record with that index when it is of that type.
bool CQuorinXML_SeniorKey_DeleteInfoItem(const char* path, int type, int index)
{
    StoreLock lock(storeMutex());
    return editSenior(path, [&](SeniorDoc& doc) {
        SeniorKey* existing = findByIndex(doc.keys, index);
        if (!existing || existing->type != type) return Edit::Refused;
        // Pointer minus data() is the position: the third key gives 2.
        doc.keys.erase(doc.keys.begin() + (existing - doc.keys.data()));
        return Edit::Changed;
    });
}
