// The macro store: macros ascending by index, each with its events in replay order.
#include "devicelib/sdk_api.h"

#include <algorithm>

#include "store_access.h"
#include "store_records.h"

using namespace xmlstore;

namespace {

// Runs fn on the macro `index` of the store file; a missing macro refuses the edit.
template <typename Fn>
bool editMacro(const char* path, const char* index, Fn&& fn)
{
    // Takes no lock of its own: each caller already holds the StoreLock when it comes here.
    int idx = 0;
    if (!parseDecimal(index, &idx)) return false;
    return editStore(path, [&](StoreDoc& doc) {
        // The pointer leads into doc.macros, so fn may change the macro but must not keep a
        // reference to it after the edit.
        Macro* m = findByIndex(doc.macros, idx);
        return m ? fn(*m) : Edit::Refused;
    });
}

// Position of the event (mark, "down"/"up") in the macro, -1 when absent.
int findEvent(const Macro& m, const QByteArray& mark, int which)
{
    // Any value but 0 is read as "up", so callers let only 0 and 1 through.
    const QByteArray explain = which == 0 ? QByteArrayLiteral("down") : QByteArrayLiteral("up");
    for (std::size_t i = 0; i < m.events.size(); ++i) {
        const MacroEvent& ev = m.events[i];
        // Press and release share one mark, so the mark alone isn't enough to find an event. If
        // several events fit, the first in replay order is taken.
        if (ev.field[EvOperateExplain] == explain && sameNumberText(ev.field[EvMark], mark))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

bool CQuorinXML_SelectMacroAllNodes(const char* path, std::vector<macroNodeInfo>* out)
{
    StoreLock lock(storeMutex());
    const StoreDoc* doc = readStore(path);
    if (!doc || !out) return false;
    for (const Macro& m : doc->macros)
        out->push_back(macroNodeInfo{std::to_string(m.index), m.name.toStdString()});
    return true;
}

bool CQuorinXML_CreateMacroXmlParentNode(const char* path, const char* index, const char* name)
{
    StoreLock lock(storeMutex());
    Macro m;
    // Macro indexes start at 1, so "0" is refused. The range is tested only after the text has
    // been parsed.
    if (!parseDecimal(index, &m.index) || m.index < 1) return false;
    m.name = storedText(name);
    return editStore(path, [&](StoreDoc& doc) {
        // A taken index is refused, which protects the events of the macro already there.
        if (findByIndex(doc.macros, m.index)) return Edit::Refused;
        insertByIndex(doc.macros, std::move(m));
        return Edit::Changed;
    });
}

bool CQuorinXML_DeleteMacroNode(const char* path, const char* index)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!parseDecimal(index, &idx)) return false;
    return editStore(path, [&](StoreDoc& doc) {
        Macro* m = findByIndex(doc.macros, idx);
        if (!m) return Edit::Refused;
        // m points into the vector, so its distance from data() is the position to erase. Copies
        // bound into profiles are separate lists and stay.
        doc.macros.erase(doc.macros.begin() + (m - doc.macros.data()));
        return Edit::Changed;
    });
}

bool CQuorinXML_ModifyMacroNodeName(const char* path, const char* index, const char* name)
{
    StoreLock lock(storeMutex());
    const QByteArray newName = storedText(name);
    return editMacro(path, index, [&](Macro& m) {
        // Both names have passed through storedText, so equal bytes mean there is nothing to
        // change.
        if (m.name == newName) return Edit::Unchanged;
        m.name = newName;
        return Edit::Changed;
    });
}

bool CQuorinXML_SelectAllKeyOrMouseEvent(const char* path, const char* index,
                                         std::vector<macroEventInfo>* out)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!out || !parseDecimal(index, &idx)) return false;
    const StoreDoc* doc = readStore(path);
    const Macro* m = doc ? findByIndex(doc->macros, idx) : nullptr;
    // A macro without events still succeeds and adds nothing; false means the macro or the store
    // wasn't found.
    if (!m) return false;
    for (const MacroEvent& ev : m->events) {
        macroEventInfo e;
        fillRecord(ev, &e);
        out->push_back(e);
    }
    return true;
}

bool CQuorinXML_AddKeyOrMouseEventItem(const char* path, std::vector<macroEventInfo> events,
                                       const char* index)
{
    StoreLock lock(storeMutex());
    return editMacro(path, index, [&](Macro& m) {
        // Checked inside the edit, after the macro has been looked up: an empty list is Unchanged
        // for an existing macro but still refused for a missing one.
        if (events.empty()) return Edit::Unchanged;
        // Appended behind the existing events in the order given, because list order is replay
        // order.
        for (const macroEventInfo& e : events) m.events.push_back(toStored(e));
        return Edit::Changed;
    });
}

// Removes every event carrying the mark: the press and the release of the pair.
bool CQuorinXML_DeleteEventItem(const char* path, const char* index, const char* mark)
{
    StoreLock lock(storeMutex());
    // Tested before the conversion, since QByteArray would turn a null pointer into empty text.
    if (!mark) return false;
    const QByteArray markText(mark);
    return editMacro(path, index, [&](Macro& m) {
        const auto end = std::remove_if(m.events.begin(), m.events.end(), [&](const MacroEvent& ev) {
            return sameNumberText(ev.field[EvMark], markText);
        });
        // Nothing carried the mark, so the edit is refused. This must be tested before the erase
        // makes end invalid.
        if (end == m.events.end()) return Edit::Refused;
        m.events.erase(end, m.events.end());
        return Edit::Changed;
    });
}

bool CQuorinXML_UpdateEventItem(const char* path, const char* index, const char* mark, int which,
                                macroEventInfo event)
{
    StoreLock lock(storeMutex());
    // Keeps out other values of which, which findEvent would otherwise take as a release.
    if (!mark || (which != 0 && which != 1)) return false;
    const QByteArray markText(mark);
    MacroEvent replacement = toStored(event);
    return editMacro(path, index, [&](Macro& m) {
        const int at = findEvent(m, markText, which);
        if (at < 0) return Edit::Refused;
        // The event keeps its place in the replay order but is replaced whole, its mark and its
        // down or up text included.
        m.events[static_cast<std::size_t>(at)] = std::move(replacement);
        return Edit::Changed;
    });
}

// Swaps the event with its neighbour in stored order: the one before (direction 1) or after (0).
bool CQuorinXML_MacroEventItemUpOrDownOperate(const char* path, const char* index, const char* mark,
                                              int direction, int which)
{
    StoreLock lock(storeMutex());
    if (!mark || (which != 0 && which != 1) || (direction != 0 && direction != 1)) return false;
    const QByteArray markText(mark);
    return editMacro(path, index, [&](Macro& m) {
        const int at = findEvent(m, markText, which);
        // Worked out before at is checked. For an event not found, at is -1 and direction 0 gives
        // 0, which is a valid position, so the test below must look at at as well.
        const int other = direction == 1 ? at - 1 : at + 1;
        // There is no wrap-around at the ends. With 4 events, moving the one at position 3 later
        // gives 4 and is refused, as is moving position 0 earlier, which gives -1.
        if (at < 0 || other < 0 || other >= static_cast<int>(m.events.size())) return Edit::Refused;
        // The neighbour is whatever event is stored there, whichever mark it carries, so one call
        // moves the event by exactly one place.
        std::swap(m.events[static_cast<std::size_t>(at)], m.events[static_cast<std::size_t>(other)]);
        return Edit::Changed;
    });
}
