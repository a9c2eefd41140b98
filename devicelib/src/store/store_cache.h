// Parsed store files, kept per path and checked against the file on every call.
//
// A cached document is reused while the file's device, inode, modification time and size are
// unchanged; every write of ours replaces the file (new inode), so a stale copy is never
// served. Every call runs under storeMutex().
#pragma once

#include <QString>
#include <memory>
#include <mutex>

#include "store_model.h"

namespace xmlstore {

std::mutex& storeMutex();
using StoreLock = std::lock_guard<std::mutex>;

enum class Load { Ok, Missing, Broken, Foreign };

// The document of the file at `path` (absolute), or nullptr with the reason in *status.
// The pointer stays valid while the lock is held and no other path is created or dropped.
StoreDoc* loadStore(const QString& path, Load* status);
SeniorDoc* loadSenior(const QString& path, Load* status);

// Writes the cached document of `path` (after an edit in place) atomically. On failure the
// cached copy is dropped, so the next call sees the file as it still is on disk; when no file of
// ours is left at an own name (what had it was kept aside), the file as last read or written is
// held instead and written at the next call on the name.
bool commit(const QString& path);

// Creates a new file (parent directories included) holding `doc`. The caller has made sure
// that nothing exists at `path`.
bool createStoreFile(const QString& path, std::unique_ptr<StoreDoc> doc);
bool createSeniorFile(const QString& path, std::unique_ptr<SeniorDoc> doc);

// True when something (file, directory, link) exists at `path`.
bool pathExists(const QString& path);

// Drops every cached document (start-up).
void clearCache();

// Batch scopes on one path: inside them commit() and the create calls only mark the cached
// document as pending (it stays pinned in the cache and is trusted without looking at the file);
// the end of the outermost scope writes it once. A failed final write drops the cached copy.
void beginBatch(const QString& path);
bool endBatch(const QString& path);
// Drops the edits of the scopes open on `path` at once (reads see the file as it is on disk); the
// scopes' ends, the outermost one included, write nothing and return false.
void refuseBatch(const QString& path);

}  // namespace xmlstore
