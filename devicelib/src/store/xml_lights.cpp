// Light records, the effect in use, custom lights, lock switches and sleep times of a profile.
#include "devicelib/sdk_api.h"

#include <QFile>
#include <cstring>

#include "store_access.h"
#include "store_records.h"
#include "store_xml.h"

using namespace xmlstore;

namespace {

// A template so that one search serves both uses: a const Profile yields a const pointer for
// reading, a mutable one a pointer the edits can write through. The lights[0] in the return type
// is never evaluated, so an empty list is fine. Type and mode together form the key, and the first
// match is returned.
template <typename P>
auto findLight(P& p, int lightType, int mode) -> decltype(&p.lights[0])
{
    for (auto& l : p.lights)
        if (l.data.lightType == lightType && l.data.lightMode == mode) return &l;
    return nullptr;
}

// Keyed by light type alone: each type has its own effect in use, and the entry's mode says which
// one.
template <typename P>
auto findInUse(P& p, int lightType) -> decltype(&p.inUse[0])
{
    for (auto& u : p.inUse)
        if (u.lightType == lightType) return &u;
    return nullptr;
}

// Custom lights are appended in the order they are added, not sorted by index, so the search walks
// the whole list.
template <typename P>
auto findCustom(P& p, int index) -> decltype(&p.customLights[0])
{
    for (auto& c : p.customLights)
        if (c.index == index) return &c;
    return nullptr;
}

// Compares the raw bytes of the two records, so padding and bytes behind the end of a text count
// too. Such a difference makes the record count as changed, even if its visible values are equal.
bool sameRecord(const colorInfoData& a, const colorInfoData& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// Stores the record under its own light type and mode, replacing one that is there.
Edit putLight(Profile& p, const colorInfoData& record)
{
    // The key is read from the record itself, so a caller that addresses a record by separate
    // arguments must write them into it first.
    if (LightRecord* existing = findLight(p, record.lightType, record.lightMode)) {
        if (sameRecord(existing->data, record)) return Edit::Unchanged;
        existing->data = record;
        return Edit::Changed;
    }
    LightRecord rec;
    rec.data = record;
    p.lights.push_back(std::move(rec));
    return Edit::Changed;
}

}  // namespace

bool CQuorinXML_SelectProfileColorDataInfo(const char* path, const char* prof, int lightType, int mode,
                                           colorInfoData* out)
{
    StoreLock lock(storeMutex());
    const Profile* p = readProfile(path, prof);
    const LightRecord* rec = p ? findLight(*p, lightType, mode) : nullptr;
    // out is written only after this test, so a failed call leaves the caller's record as it was.
    if (!rec || !out) return false;
    *out = rec->data;
    return true;
}

bool CQuorinXML_IsProFileAlreadyHaveLightInfo(const char* path, const char* prof, int lightType, int mode)
{
    StoreLock lock(storeMutex());
    const Profile* p = readProfile(path, prof);
    // False also covers a profile that could not be read, not just one without this light.
    return p && findLight(*p, lightType, mode);
}

// A profile without an effect in use for this light type takes the record's mode, so a new
// profile opens with the effect of its default record.
bool CQuorinXML_AddProFileLightInfoItem(const char* path, const char* prof, colorInfoData record)
{
    StoreLock lock(storeMutex());
    return editProfile(path, prof, [&](Profile& p) {
        // putLight may report Unchanged for an identical record; the result is kept in a variable
        // because the step below can still turn it into Changed.
        Edit edit = putLight(p, record);
        // An effect already in use stays. If type 1 is using mode 3, adding a type 1 record with
        // mode 5 stores the record but leaves mode 3 in use.
        if (!findInUse(p, record.lightType)) {
            LightInUse use;
            use.lightType = record.lightType;
            use.mode = record.lightMode;
            p.inUse.push_back(std::move(use));
            // The new entry is a change of its own; without this, adding it beside an identical
            // record would be reported as Unchanged.
            edit = Edit::Changed;
        }
        return edit;
    });
}

bool CQuorinXML_ModifyProFileLightInfoItem(const char* path, const char* prof, int lightType, int mode,
                                           colorInfoData record)
{
    StoreLock lock(storeMutex());
    // The arguments decide where the record goes, whatever type and mode it carries. Without these
    // two lines putLight would file it under the record's own values and could overwrite another
    // effect.
    record.lightType = lightType;
    record.lightMode = mode;
    // putLight also adds a record that isn't there yet, so modifying a missing light creates it.
    // Unlike the add call, this leaves the effect in use alone.
    return editProfile(path, prof, [&](Profile& p) { return putLight(p, record); });
}

int CQuorinXML_SelectProFileMouseLightTypeUsingIndex(const char* path, const char* prof, int lightType)
{
    StoreLock lock(storeMutex());
    const Profile* p = readProfile(path, prof);
    const LightInUse* use = p ? findInUse(*p, lightType) : nullptr;
    // -1 stands both for a missing profile and for a light type with no effect in use.
    return use ? use->mode : -1;
}

bool CQuorinXML_ModifyProFileMouseLightUsingIndex(const char* path, const char* prof, int lightType, int mode)
{
    StoreLock lock(storeMutex());
    return editProfile(path, prof, [&](Profile& p) {
        if (LightInUse* use = findInUse(p, lightType)) {
            if (use->mode == mode) return Edit::Unchanged;
            use->mode = mode;
            return Edit::Changed;
        }
        // The first choice for this light type creates its entry, so no earlier add call is
        // needed.
        LightInUse use;
        use.lightType = lightType;
        use.mode = mode;
        p.inUse.push_back(std::move(use));
        return Edit::Changed;
    });
}

bool CQuorinXML_ModifyProFileLightSynchronizeStatus(const char* path, const char* prof, int status)
{
    StoreLock lock(storeMutex());
    return editProfile(path, prof, [&](Profile& p) {
        // The flag is tested first because lightSync means nothing until it has been set. A
        // profile that never stored a status must take the new one even if the number happens to
        // be equal.
        if (p.hasLightSync && p.lightSync == status) return Edit::Unchanged;
        p.hasLightSync = true;
        p.lightSync = status;
        return Edit::Changed;
    });
}

// ---- custom lights ---------------------------------------------------------------------

bool CQuorinXML_AddProFileCustomLightNode(const char* path, const char* prof, const char* nodeIndex,
                                          const char* name, const char* isUsing, int usingFlagIndex)
{
    StoreLock lock(storeMutex());
    CustomLight node;
    if (!parseDecimal(nodeIndex, &node.index)) return false;
    node.name = storedText(name, kCustomNameBytes);
    node.isUsing = storedText(isUsing, kCustomUsingBytes);
    node.usingFlagIndex = usingFlagIndex;
    return editProfile(path, prof, [&](Profile& p) {
        // An index already taken is refused, not replaced, so the cells of the existing node can't
        // be lost by adding it again.
        if (findCustom(p, node.index)) return Edit::Refused;
        p.customLights.push_back(std::move(node));
        return Edit::Changed;
    });
}

bool CQuorinXML_SelectProFileCustomLightAllNodes(const char* path, const char* prof,
                                                 std::vector<customLightNodeInfo>* out)
{
    StoreLock lock(storeMutex());
    const Profile* p = readProfile(path, prof);
    // Nodes are appended to out in stored order. A profile without custom lights returns true and
    // adds none.
    if (!p || !out) return false;
    for (const CustomLight& node : p->customLights) {
        customLightNodeInfo info;
        fillRecord(node, &info);
        out->push_back(info);
    }
    return true;
}

bool CQuorinXML_ModifyProFileCustomLightNodeName(const char* path, const char* prof, const char* nodeIndex,
                                                 const char* name)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!parseDecimal(nodeIndex, &idx)) return false;
    // Cut to the stored length first, so a long name that ends up as the stored one counts as
    // unchanged.
    const QByteArray newName = storedText(name, kCustomNameBytes);
    return editProfile(path, prof, [&](Profile& p) {
        CustomLight* node = findCustom(p, idx);
        if (!node) return Edit::Refused;
        if (node->name == newName) return Edit::Unchanged;
        node->name = newName;
        return Edit::Changed;
    });
}

bool CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(const char* path, const char* prof,
                                                        const char* nodeIndex, const char* status, int slot)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!parseDecimal(nodeIndex, &idx)) return false;
    // The trailing underscore is needed because using is a C++ keyword.
    const QByteArray using_ = storedText(status, kCustomUsingBytes);
    return editProfile(path, prof, [&](Profile& p) {
        CustomLight* node = findCustom(p, idx);
        if (!node) return Edit::Refused;
        // Status and slot are written as a pair, so both must match to skip the edit. Other nodes
        // keep their status; marking one as used doesn't unmark another.
        if (node->isUsing == using_ && node->usingFlagIndex == slot) return Edit::Unchanged;
        node->isUsing = using_;
        node->usingFlagIndex = slot;
        return Edit::Changed;
    });
}

// A cell at a position the node already holds replaces that cell.
bool CQuorinXML_AddProFileCustomLightDataInfo(const char* path, const char* prof, const char* nodeIndex,
                                              customLightCellInfo cell)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!parseDecimal(nodeIndex, &idx)) return false;
    // Converted before the edit, so the positions compared below are both in stored form.
    CustomCell stored = toStored(cell);
    return editProfile(path, prof, [&](Profile& p) {
        CustomLight* node = findCustom(p, idx);
        if (!node) return Edit::Refused;
        for (CustomCell& c : node->cells) {
            if (c.indexX == stored.indexX && c.indexY == stored.indexY) {
                c = std::move(stored);
                // Reported as a change without comparing the contents. The return also ends the
                // loop, since stored has been moved from.
                return Edit::Changed;
            }
        }
        node->cells.push_back(std::move(stored));
        return Edit::Changed;
    });
}

bool CQuorinXML_ClearProFileCustomLightNode(const char* path, const char* prof, const char* nodeIndex)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!parseDecimal(nodeIndex, &idx)) return false;
    return editProfile(path, prof, [&](Profile& p) {
        CustomLight* node = findCustom(p, idx);
        if (!node) return Edit::Refused;
        // The node itself stays in the list with its name and status; only its cells go. A node
        // with no cells is left as Unchanged, while a missing node is refused.
        if (node->cells.empty()) return Edit::Unchanged;
        node->cells.clear();
        return Edit::Changed;
    });
}

bool CQuorinXML_ProFileCustomLightInfoSelectAll(const char* path, const char* prof, const char* nodeIndex,
                                                std::vector<customLightCellInfo>* out)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!out || !parseDecimal(nodeIndex, &idx)) return false;
    const Profile* p = readProfile(path, prof);
    const CustomLight* node = p ? findCustom(*p, idx) : nullptr;
    // A node that exists but has no cells is a success with nothing appended; only a missing node
    // or profile fails.
    if (!node) return false;
    for (const CustomCell& c : node->cells) {
        customLightCellInfo info;
        fillRecord(c, &info);
        out->push_back(info);
    }
    return true;
}

// Reads a default custom-light file (not a store file); it is not cached.
bool CQuorinXML_XmlCustomLightInfoSelectAll(const char* path, const char* nodeIndex,
                                            std::vector<customLightCellInfo>* out)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    const QString file = decodePath(path);
    // All arguments are checked before the file is opened, so a bad index costs no disk access.
    if (file.isEmpty() || !out || !parseDecimal(nodeIndex, &idx)) return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // Cells are read into a local list first. If the file can't be parsed or lacks the node, out
    // has not been given a partial result.
    std::vector<CustomCell> cells;
    if (!readDefaultCustomLight(f.readAll(), idx, &cells)) return false;
    for (const CustomCell& c : cells) {
        customLightCellInfo info;
        fillRecord(c, &info);
        out->push_back(info);
    }
    return true;
}

// ---- lock switches and sleep times -----------------------------------------------------

bool CQuorinXML_AddProFileFunctionInfo(const char* path, const char* prof, const char* altTab,
                                       const char* altF4, const char* shiftTab, const char* winKey)
{
    StoreLock lock(storeMutex());
    // The order Alt+Tab, Alt+F4, Shift+Tab, Win key fixes what each position of p.functions means.
    // The reading call lists its fields in the same order; change one and the other must follow.
    const QByteArray values[4] = {storedText(altTab, kFunctionBytes), storedText(altF4, kFunctionBytes),
                                  storedText(shiftTab, kFunctionBytes), storedText(winKey, kFunctionBytes)};
    return editProfile(path, prof, [&](Profile& p) {
        // Starts as false for a profile that has no switches yet, which skips the loop and forces
        // the write. Otherwise the loop stops at the first text that differs.
        bool same = p.hasFunctions;
        for (int i = 0; i < 4 && same; ++i) same = p.functions[i] == values[i];
        if (same) return Edit::Unchanged;
        p.hasFunctions = true;
        for (int i = 0; i < 4; ++i) p.functions[i] = values[i];
        return Edit::Changed;
    });
}

// One caller reads the texts without setting them first, so all four are always filled
// ("0" when the profile stores none), whatever the result.
bool CQuorinXML_GetProFileFunctionInfo(const char* path, const char* prof, profileFunctionInfo* out)
{
    StoreLock lock(storeMutex());
    // A null out is the one case in which nothing is filled.
    if (!out) return false;
    char* fields[4] = {out->altTab, out->altF4, out->shiftTab, out->winKey};
    const Profile* p = readProfile(path, prof);
    // found is true only with a valid p, which is what allows p->functions to be read in the loop
    // below.
    const bool found = p && p->hasFunctions;
    for (int i = 0; i < 4; ++i) fillField(fields[i], 8, found ? p->functions[i] : QByteArrayLiteral("0"));
    return found;
}

bool CQuorinXML_SetProFileIntoSleepTimeInfo(const char* path, const char* prof, int lightSeconds,
                                            int keyboardMinutes)
{
    StoreLock lock(storeMutex());
    return editProfile(path, prof, [&](Profile& p) {
        // Without hasSleep the two numbers were never stored, so equality with them doesn't count
        // as unchanged.
        if (p.hasSleep && p.lightSeconds == lightSeconds && p.keyboardMinutes == keyboardMinutes)
            return Edit::Unchanged;
        p.hasSleep = true;
        p.lightSeconds = lightSeconds;
        p.keyboardMinutes = keyboardMinutes;
        return Edit::Changed;
    });
}

bool CQuorinXML_GetProFileIntoSleepTimeInfo(const char* path, const char* prof, sleepTimeInfo* inOut)
{
    StoreLock lock(storeMutex());
    const Profile* p = readProfile(path, prof);
    // On failure the caller's values stay, so defaults placed in inOut beforehand survive when the
    // profile stores no times.
    if (!p || !p->hasSleep || !inOut) return false;
    inOut->lightSeconds = p->lightSeconds;
    inOut->keyboardMinutes = p->keyboardMinutes;
    return true;
}
