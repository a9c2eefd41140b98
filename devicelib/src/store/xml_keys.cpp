// Key records of a profile and the macro copies bound into it.
#include "devicelib/sdk_api.h"

#include <algorithm>
#include <cstring>

#include "store_access.h"
#include "store_records.h"

using namespace xmlstore;

namespace {

// Returns the first record in stored order with this code, or nullptr. The pointer leads into
// p.keys, so it holds only until that list is changed.
const KeyRecord* findKey(const Profile& p, int code)
{
    for (const KeyRecord& k : p.keys)
        if (k.code == code) return &k;
    return nullptr;
}

}  // namespace

bool CQuorinXML_SelectProFileKeyOperateInfo(const char* path, const char* prof, const char* keyCode,
                                            keyOperateInfo* out)
{
    // Held until return, so the record is looked up and copied out under one lock.
    StoreLock lock(storeMutex());
    int code = 0;
    // A null buffer or a key code that is no decimal number ends the call before the store is
    // read.
    if (!out || !parseDecimal(keyCode, &code)) return false;
    const Profile* p = readProfile(path, prof);
    // The lookup runs only when the profile was found; a missing profile and a missing key then
    // leave by the same test below.
    const KeyRecord* key = p ? findKey(*p, code) : nullptr;
    if (!key) return false;  // the caller's buffer stays as it was
    fillRecord(*key, out);
    return true;
}

// Matched by key code only: the key text may come in another encoding than it was stored in.
bool CQuorinXML_DeleteProFileMacroWithKeyInfoItem(const char* path, const char* prof, const char* keyCode,
                                                  const char* /*keyText*/)
{
    StoreLock lock(storeMutex());
    int code = 0;
    if (!parseDecimal(keyCode, &code)) return false;
    return editProfile(path, prof, [&](Profile& p) {
        // remove_if moves the records to keep to the front and returns the end of that part. With
        // codes 4, 7, 4 and a delete of 4, the 7 moves to the front, end stands at position 1, and
        // the erase drops the two places behind it.
        const auto end =
            std::remove_if(p.keys.begin(), p.keys.end(), [&](const KeyRecord& k) { return k.code == code; });
        // No record had the code. The test has to come before the erase, which invalidates end.
        if (end == p.keys.end()) return Edit::Refused;
        p.keys.erase(end, p.keys.end());
        return Edit::Changed;
    });
}

bool CQuorinXML_AddProFileMacroWithKeyInfoItem(const char* path, const char* prof, const char* keyCode,
                                               const char* keyText, const char* operateType,
                                               const char* value1, const char* value2, const char* value3)
{
    StoreLock lock(storeMutex());
    KeyRecord rec;
    if (!parseDecimal(keyCode, &rec.code)) return false;
    // The texts are cut to their stored lengths before the edit, so the comparison below sets
    // stored form against stored form. An overlong text sent twice is then still recognised as the
    // same.
    rec.text = storedText(keyText, kKeyTextBytes);
    rec.type = storedText(operateType, kShortValueBytes);
    rec.value1 = storedText(value1, kShortValueBytes);
    rec.value2 = storedText(value2, kShortValueBytes);
    rec.value3 = storedText(value3, kValue3Bytes);
    return editProfile(path, prof, [&](Profile& p) {
        // One record per key: a second add replaces the first.
        for (KeyRecord& k : p.keys) {
            if (k.code != rec.code) continue;
            // Must run before rec is moved from; an identical record is reported as Unchanged.
            if (k.text == rec.text && k.type == rec.type && k.value1 == rec.value1 &&
                k.value2 == rec.value2 && k.value3 == rec.value3)
                return Edit::Unchanged;
            // The whole record is overwritten and keeps its position in the list. rec is
            // empty-handed after the move, so the loop has to end here.
            k = std::move(rec);
            return Edit::Changed;
        }
        p.keys.push_back(std::move(rec));
        return Edit::Changed;
    });
}

int CQuorinXML_GetProFileValueNum(const char* path, const char* prof, const char* operateType,
                                  const char* value3)
{
    StoreLock lock(storeMutex());
    const Profile* p = readProfile(path, prof);
    // A count of 0 can mean no match, no such profile or a null filter; the caller can't tell them
    // apart.
    if (!p || !operateType || !value3) return 0;
    // Both filters get the same length limits as the stored fields, or an overlong filter could
    // not match the cut text.
    const QByteArray type = storedText(operateType, kShortValueBytes);
    const QByteArray v3 = storedText(value3, kValue3Bytes);
    int count = 0;
    for (const KeyRecord& k : p->keys)
        if (sameNumberText(k.type, type) && sameNumberText(k.value3, v3)) ++count;
    return count;
}

bool CQuorinXML_ProFileKeyInfoSelectAll(const char* path, const char* prof, std::vector<keyBindingInfo>* out)
{
    StoreLock lock(storeMutex());
    const Profile* p = readProfile(path, prof);
    // Records are appended to out; entries the caller already has there stay in front.
    if (!p || !out) return false;
    // Counts what out already holds: with 3 entries there and 5 keys in the profile, room for 8 is
    // reserved.
    out->reserve(out->size() + p->keys.size());
    for (const KeyRecord& k : p->keys) {
        keyBindingInfo b;
        // Clears the whole record first, so bytes the fill calls don't write go out as zero rather
        // than as stack contents.
        std::memset(&b, 0, sizeof(b));
        fillField(b.keyCode, sizeof(b.keyCode), QByteArray::number(k.code));
        fillRecord(k, &b.info);
        out->push_back(b);
    }
    return true;
}

bool CQuorinXML_AddProFileBindMacroItem(const char* path, const char* prof,
                                        std::vector<macroEventInfo> events, const char* macroIndex,
                                        const char* name)
{
    StoreLock lock(storeMutex());
    Macro copy;
    if (!parseDecimal(macroIndex, &copy.index)) return false;
    copy.name = storedText(name);
    copy.events.reserve(events.size());
    // The events come from the caller, not from the file's macro list, so the bound copy doesn't
    // follow later edits of the macro with that index.
    for (const macroEventInfo& e : events) copy.events.push_back(toStored(e));
    return editProfile(path, prof, [&](Profile& p) {
        // An existing copy is replaced whole, name and events together; nothing is merged.
        if (Macro* existing = findByIndex(p.boundMacros, copy.index))
            *existing = std::move(copy);
        else
            insertByIndex(p.boundMacros, std::move(copy));
        return Edit::Changed;
    });
}

// Matched by macro index; the copy's name is not needed.
bool CQuorinXML_DeleteProFileBindMacroNode(const char* path, const char* prof, const char* macroIndex,
                                           const char* /*name*/)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!parseDecimal(macroIndex, &idx)) return false;
    return editProfile(path, prof, [&](Profile& p) {
        Macro* m = findByIndex(p.boundMacros, idx);
        if (!m) return Edit::Refused;
        // m points into the vector's own storage, so subtracting data() gives its position: the
        // third copy gives 2, and begin() + 2 is erased.
        p.boundMacros.erase(p.boundMacros.begin() + (m - p.boundMacros.data()));
        return Edit::Changed;
    });
}

bool CQuorinXML_ProFileMacroWithKeyInfoSelectAll(const char* path, const char* prof, const char* macroIndex,
                                                 const char* /*name*/, std::vector<macroEventInfo>* out)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!out || !parseDecimal(macroIndex, &idx)) return false;
    const Profile* p = readProfile(path, prof);
    const Macro* m = p ? findByIndex(p->boundMacros, idx) : nullptr;
    // Only a missing copy fails. A copy without events returns true and adds nothing to out.
    if (!m) return false;
    for (const MacroEvent& ev : m->events) {
        macroEventInfo e;
        fillRecord(ev, &e);
        out->push_back(e);
    }
    return true;
}
