// Shared steps of the store calls: open a file for reading or editing, find a profile or a
// macro, write back only what changed. Callers hold the store lock.
#pragma once

#include <QDebug>
#include <algorithm>
#include <utility>

#include "store_cache.h"
#include "store_text.h"

namespace xmlstore {

// What an edit did. An edit changes the document only when it returns Changed.
enum class Edit { Changed, Unchanged, Refused };

// Field widths of the exchanged records, terminating zero excluded.
constexpr int kProfileNameBytes = 639;
constexpr int kKeyTextBytes = 79;
constexpr int kShortValueBytes = 7;
constexpr int kValue3Bytes = 5119;
constexpr int kEventMarkBytes = 63;
constexpr int kEventShortBytes = 15;
constexpr int kEventLongBytes = 63;
constexpr int kCustomNameBytes = 63;
constexpr int kCustomUsingBytes = 15;
constexpr int kCellKeyCodeBytes = 15;
constexpr int kCellCodeNameBytes = 63;
constexpr int kSeniorNameBytes = 255;
constexpr int kSeniorKeyBytes = 15;
constexpr int kFunctionBytes = 7;

inline void reportRefused(const QString& file, Load status)
{
    if (status == Load::Broken || status == Load::Foreign)
        qWarning().noquote() << "[XML store] left unchanged, not a readable store file:" << file;
}

inline const StoreDoc* readStore(const char* path)
{
    const QString file = decodePath(path);
    if (file.isEmpty()) return nullptr;
    Load status;
    return loadStore(file, &status);
}

template <typename Vec>
auto findByIndex(Vec& items, int index) -> decltype(&items[0])
{
    auto it = std::lower_bound(items.begin(), items.end(), index,
                               [](const auto& item, int i) { return item.index < i; });
    return (it != items.end() && it->index == index) ? &*it : nullptr;
}

// Inserts keeping ascending order by index; the caller has checked the index is free.
template <typename Vec, typename Item>
void insertByIndex(Vec& items, Item&& item)
{
    auto it = std::lower_bound(items.begin(), items.end(), item.index,
                               [](const auto& x, int i) { return x.index < i; });
    items.insert(it, std::forward<Item>(item));
}

inline const Profile* readProfile(const char* path, const char* prof)
{
    int index = 0;
    if (!parseDecimal(prof, &index)) return nullptr;
    const StoreDoc* doc = readStore(path);
    return doc ? findByIndex(doc->profiles, index) : nullptr;
}

// Loads the document of `path` with `load`, applies `fn` and writes the file when it changed.
template <typename Doc, typename Fn>
bool editDoc(const char* path, Doc* (*load)(const QString&, Load*), Fn&& fn)
{
    const QString file = decodePath(path);
    if (file.isEmpty()) return false;
    Load status;
    Doc* doc = load(file, &status);
    if (!doc) {
        reportRefused(file, status);
        return false;
    }
    switch (fn(*doc)) {
        case Edit::Changed:
            return commit(file);
        case Edit::Unchanged:
            return true;
        case Edit::Refused:
            break;
    }
    return false;
}

template <typename Fn>
bool editStore(const char* path, Fn&& fn)
{
    return editDoc<StoreDoc>(path, loadStore, std::forward<Fn>(fn));
}

template <typename Fn>
bool editProfile(const char* path, const char* prof, Fn&& fn)
{
    int index = 0;
    if (!parseDecimal(prof, &index)) return false;
    return editStore(path, [&](StoreDoc& doc) {
        Profile* p = findByIndex(doc.profiles, index);
        return p ? fn(*p) : Edit::Refused;
    });
}

template <typename Fn>
bool editSenior(const char* path, Fn&& fn)
{
    return editDoc<SeniorDoc>(path, loadSenior, std::forward<Fn>(fn));
}

}  // namespace xmlstore
