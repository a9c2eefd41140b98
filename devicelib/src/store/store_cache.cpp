#include "store_cache.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "devicelib/file_keeping.h"
#include "devicelib/store_check.h"
#include "devicelib/user_files.h"
#include "store_xml.h"

namespace xmlstore {

namespace {

constexpr std::size_t kCacheLimit = 16;

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    qint64 sec = 0;
    long nsec = 0;
    off_t size = 0;
    bool regular = false;
    bool intruder = false;  // no file at an own name: a link, a pipe, a device, a folder, or a link in
                            // the place of one of its folders (other names are seen through links)

    bool operator==(const FileId& o) const
    {
        return dev == o.dev && ino == o.ino && sec == o.sec && nsec == o.nsec && size == o.size &&
               regular == o.regular;
    }
};

FileId idOf(const struct stat& st)
{
    FileId id;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.sec = st.st_mtim.tv_sec;
    id.nsec = st.st_mtim.tv_nsec;
    id.size = st.st_size;
    id.regular = S_ISREG(st.st_mode);
    return id;
}

// The folder of the program's own files, and who is told of a link kept aside below it. Guarded by
// storeMutex(), as every store call.
struct OwnFolder {
    QString folder;                                  // cleaned, without a trailing separator; empty: none
    QString root;                                    // where its names are walked from (it, or above it)
    std::function<void(const QString&)> keptAside;   // ours took the name again
    std::function<void(const QString&)> notPutBack;  // ours is held, not yet written
};

OwnFolder& ownFolder()
{
    static OwnFolder own;
    return own;
}

// A name of the program's own (below the own folder): a link there is never followed.
bool ownName(const QString& path)
{
    const QString& folder = ownFolder().folder;
    return !folder.isEmpty() && QDir::cleanPath(path).startsWith(folder + QLatin1Char('/'));
}

// Tells of copies kept aside: `putBack` when the store's own file took their name again, otherwise
// the store holds its copy and writes it at the next chance.
void tellKeptAside(const QStringList& kept, bool putBack = true)
{
    const auto& tell = putBack ? ownFolder().keptAside : ownFolder().notPutBack;
    for (const QString& copy : kept)
        if (!copy.isEmpty() && tell) tell(copy);
}

// What has the name: an own name as it is (every part of it walked, a link is an intruder), any
// other name through its links.
bool statPath(const QString& path, FileId* id)
{
    struct stat st;
    if (ownName(path)) {
        switch (devicelib::ownNameOf(path, &st)) {
            case devicelib::OwnName::Missing:
                return false;
            case devicelib::OwnName::File:
                *id = idOf(st);
                return true;
            case devicelib::OwnName::Intruder:
                *id = FileId();
                id->intruder = true;
                return true;
        }
    }
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    *id = idOf(st);
    return true;
}

struct Entry {
    FileId id;
    Load status = Load::Broken;
    std::unique_ptr<StoreDoc> store;
    std::unique_ptr<SeniorDoc> senior;
    quint64 lastUse = 0;
    bool dirty = false;    // edited inside a batch scope and not yet written
    bool unsaved = false;  // the name holds no file of ours: this copy is written at the next chance
    QByteArray landed;     // the file as last read or written, what a refused edit falls back to
};

struct QStringHash {
    std::size_t operator()(const QString& s) const { return qHash(s); }
};

std::unordered_map<QString, Entry, QStringHash>& cache()
{
    static std::unordered_map<QString, Entry, QStringHash> entries;
    return entries;
}

// Open batch scopes per path; an entry of such a path is pinned in the cache and trusted as it is.
std::unordered_map<QString, int, QStringHash>& batches()
{
    static std::unordered_map<QString, int, QStringHash> depths;
    return depths;
}

// Paths whose open scopes hold a refused change: nothing of them is written.
std::unordered_set<QString, QStringHash>& refusals()
{
    static std::unordered_set<QString, QStringHash> refused;
    return refused;
}

bool batching(const QString& path)
{
    return batches().count(path) != 0;
}

quint64 nextUse()
{
    static quint64 tick = 0;
    return ++tick;
}

void makeRoom()
{
    auto& entries = cache();
    while (entries.size() >= kCacheLimit) {
        // The oldest entry outside a batch scope goes; pinned entries hold edits not yet written.
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (!batching(it->first) &&
                (oldest == entries.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == entries.end()) return;
        entries.erase(oldest);
    }
}

void readEntry(const QString& path, Entry* e)
{
    if (e->id.size > devicelib::kMaxStoreFileBytes) {
        qWarning().noquote() << "[XML store] larger than any store file, not read:" << path << e->id.size
                             << "bytes";
        e->status = Load::Broken;
        return;
    }
    // Whatever took the path since the stat, opening it does not wait (a pipe, a device), nor follow
    // a link that took an own name.
    const int fd = !e->id.regular  ? -1
                   : ownName(path) ? devicelib::openOwnFile(path)
                                   : devicelib::openRegularFile(path);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        qWarning().noquote() << "[XML store] cannot read" << path;
        e->status = Load::Broken;
        return;
    }
    // Identify what was actually read; the path may have been replaced since the stat.
    struct stat st;
    if (::fstat(file.handle(), &st) == 0) e->id = idOf(st);
    QByteArray data;
    switch (devicelib::readWhole(file, devicelib::kMaxStoreFileBytes, &data)) {
        case devicelib::ImportRead::Read:
            break;
        case devicelib::ImportRead::TooLarge:
            qWarning().noquote() << "[XML store] larger than any store file, not read:" << path;
            e->status = Load::Broken;
            return;
        default:
            qWarning().noquote() << "[XML store] cannot read" << path << file.errorString();
            e->status = Load::Broken;
            return;
    }
    e->landed = data;
    XmlNode root;
    QString error;
    if (!parseTree(data, &root, &error)) {
        qWarning().noquote() << "[XML store] cannot parse" << path << "-" << error;
        e->status = Load::Broken;
        return;
    }
    auto store = std::make_unique<StoreDoc>();
    if (toStoreDoc(root, store.get())) {
        e->store = std::move(store);
        e->status = Load::Ok;
        return;
    }
    auto senior = std::make_unique<SeniorDoc>();
    if (toSeniorDoc(root, senior.get())) {
        e->senior = std::move(senior);
        e->status = Load::Ok;
        return;
    }
    qWarning().noquote() << "[XML store] not a store file:" << path << "root" << root.name;
    e->status = Load::Foreign;
}

bool writeEntry(const QString& path, Entry&& e);
bool holdsNothing(const Entry& e);

// After a write that failed: when the name no longer holds a file of ours (what had it was kept
// aside, or something was swapped in and kept aside), the store keeps the file it last read or wrote
// there, to be written at the next chance; a refused edit is not in it. When the file is still
// there, nothing is held: the next call reads it as it is.
void keepUnsaved(const QString& path, Entry&& e)
{
    FileId id;
    if (!ownName(path) || (statPath(path, &id) && !id.intruder)) return;
    if (!e.landed.isEmpty()) {
        XmlNode root;
        QString error;
        if (!parseTree(e.landed, &root, &error)) return;
        if (e.store) {
            auto store = std::make_unique<StoreDoc>();
            if (!toStoreDoc(root, store.get())) return;
            e.store = std::move(store);
        } else if (e.senior) {
            auto senior = std::make_unique<SeniorDoc>();
            if (!toSeniorDoc(root, senior.get())) return;
            e.senior = std::move(senior);
        }
    } else if (!holdsNothing(e)) {
        return;  // a new file's first write: the caller is told it failed, nothing was there
    }
    e.status = Load::Ok;
    e.unsaved = true;
    e.dirty = false;
    e.id = FileId();
    e.lastUse = nextUse();
    makeRoom();
    cache().emplace(path, std::move(e));
    qWarning().noquote() << "[XML store] holding the file until it can be written:" << path;
}

// Something other than a file of ours has taken an own name (a link, a pipe, a link in a folder's
// place) since the store last looked: it is kept aside unfollowed and unopened, and the file the
// cache holds for the name (the last one read or written) takes the name again.
Entry* intruderAtOwnName(const QString& path, Load* status)
{
    auto& entries = cache();
    const QStringList kept = devicelib::keepAsideIntruders(path);
    qWarning().noquote() << "[XML store] not a store file of ours at" << path
                         << (kept.isEmpty() ? QStringLiteral("(left in place)")
                                            : "- kept as " + kept.join(", "));
    auto it = entries.find(path);
    if (it == entries.end() || it->second.status != Load::Ok) {
        tellKeptAside(kept);
        if (it != entries.end()) entries.erase(it);
        *status = kept.isEmpty() ? Load::Broken : Load::Missing;
        return nullptr;
    }
    Entry e = std::move(it->second);
    entries.erase(it);
    const bool written = writeEntry(path, std::move(e));
    tellKeptAside(kept, written);
    it = entries.find(path);
    if (it == entries.end()) {
        *status = Load::Broken;
        return nullptr;
    }
    *status = it->second.status;
    return &it->second;
}

// A held copy whose name is free again (or taken by an intruder): written now if it can be.
Entry* writeHeldCopy(const QString& path, Entry&& e, Load* status)
{
    writeEntry(path, std::move(e));
    auto it = cache().find(path);
    if (it == cache().end()) {
        *status = Load::Missing;
        return nullptr;
    }
    it->second.lastUse = nextUse();
    *status = it->second.status;
    return &it->second;
}

Entry* lookup(const QString& path, Load* status)
{
    auto& entries = cache();
    if (batching(path)) {
        // Inside a batch scope the cached copy is the file as the caller sees it.
        auto pinned = entries.find(path);
        if (pinned != entries.end()) {
            pinned->second.lastUse = nextUse();
            *status = pinned->second.status;
            return &pinned->second;
        }
    }
    FileId id;
    const bool seen = statPath(path, &id);
    auto held = entries.find(path);
    if (held != entries.end() && held->second.unsaved && (!seen || id.intruder)) {
        // The store holds the file of this name that could not be written back: it goes in now, or
        // stays held and serves the reads meanwhile.
        if (seen) return intruderAtOwnName(path, status);
        Entry e = std::move(held->second);
        entries.erase(held);
        return writeHeldCopy(path, std::move(e), status);
    }
    if (!seen) {
        entries.erase(path);
        *status = Load::Missing;
        return nullptr;
    }
    if (id.intruder) return intruderAtOwnName(path, status);
    auto it = entries.find(path);
    if (it != entries.end() && it->second.id == id) {
        it->second.lastUse = nextUse();
        *status = it->second.status;
        return &it->second;
    }
    if (it != entries.end()) entries.erase(it);
    Entry e;
    e.id = id;
    e.lastUse = nextUse();
    readEntry(path, &e);
    makeRoom();
    Entry& stored = entries.emplace(path, std::move(e)).first->second;
    *status = stored.status;
    return &stored;
}

// A new file with nothing of the user's in it (no profile, macro or key, nothing kept from a newer
// version): losing it to a power cut loses nothing, so it goes in place atomically but without a
// disk sync.
bool holdsNothing(const Entry& e)
{
    if (e.store) return e.store->profiles.empty() && e.store->macros.empty() && e.store->extra.empty();
    if (e.senior)
        return e.senior->keys.empty() && e.senior->extra.empty() && e.senior->containerExtra.empty();
    return false;
}

bool serialise(const Entry& e, QByteArray* bytes)
{
    if (e.store) return writeStoreDoc(*e.store, bytes);
    if (e.senior) return writeSeniorDoc(*e.senior, bytes);
    return false;
}

// Writes the entry's document to path and files the entry under the new file identity.
bool writeEntry(const QString& path, Entry&& e)
{
    auto& entries = cache();
    QByteArray bytes;
    if (!serialise(e, &bytes)) {
        qWarning().noquote() << "[XML store] cannot serialise" << path;
        entries.erase(path);
        return false;
    }
    // Written beside the name and renamed over it, never through a link that has the name: such a
    // link is kept aside first. A new file is the user's alone (recorded keystrokes, typed texts);
    // an existing one keeps its mode.
    struct stat st;
    devicelib::OwnWrite how;
    how.keepMode = true;
    how.sync = !(holdsNothing(e) && ::lstat(QFile::encodeName(path).constData(), &st) != 0);
    const bool written = devicelib::writeOwnFile(path, bytes, &how);
    // The copies kept on the way and those swapped in are told through the own folder's root.
    tellKeptAside({how.keptAside}, written);
    if (!written) {
        entries.erase(path);
        keepUnsaved(path, std::move(e));
        return false;
    }
    FileId id;
    if (!statPath(path, &id)) {
        entries.erase(path);
        return true;  // written; read it afresh next time
    }
    e.id = id;
    e.status = Load::Ok;
    e.lastUse = nextUse();
    e.unsaved = false;
    e.landed = bytes;
    entries.erase(path);
    makeRoom();
    entries.emplace(path, std::move(e));
    return true;
}

// A file created inside a batch scope: only in the cache until the scope ends.
bool keepPending(const QString& path, Entry&& e)
{
    auto& entries = cache();
    e.status = Load::Ok;
    e.dirty = true;
    e.lastUse = nextUse();
    entries.erase(path);
    makeRoom();
    entries.emplace(path, std::move(e));
    return true;
}

}  // namespace

std::mutex& storeMutex()
{
    static std::mutex mutex;
    return mutex;
}

StoreDoc* loadStore(const QString& path, Load* status)
{
    Entry* e = lookup(path, status);
    if (!e || e->status != Load::Ok) return nullptr;
    if (!e->store) {
        *status = Load::Foreign;
        return nullptr;
    }
    return e->store.get();
}

SeniorDoc* loadSenior(const QString& path, Load* status)
{
    Entry* e = lookup(path, status);
    if (!e || e->status != Load::Ok) return nullptr;
    if (!e->senior) {
        *status = Load::Foreign;
        return nullptr;
    }
    return e->senior.get();
}

bool commit(const QString& path)
{
    auto& entries = cache();
    auto it = entries.find(path);
    if (it == entries.end() || it->second.status != Load::Ok) return false;
    if (batching(path)) {
        it->second.dirty = true;
        return true;
    }
    Entry e = std::move(it->second);
    entries.erase(it);
    return writeEntry(path, std::move(e));
}

bool createStoreFile(const QString& path, std::unique_ptr<StoreDoc> doc)
{
    // Below the own folder the write makes the folders, walking them.
    if (!ownName(path) && !devicelib::files::makePrivateFolders(QFileInfo(path).absolutePath())) return false;
    Entry e;
    e.store = std::move(doc);
    return batching(path) ? keepPending(path, std::move(e)) : writeEntry(path, std::move(e));
}

bool createSeniorFile(const QString& path, std::unique_ptr<SeniorDoc> doc)
{
    if (!ownName(path) && !devicelib::files::makePrivateFolders(QFileInfo(path).absolutePath())) return false;
    Entry e;
    e.senior = std::move(doc);
    return batching(path) ? keepPending(path, std::move(e)) : writeEntry(path, std::move(e));
}

bool pathExists(const QString& path)
{
    if (batching(path) && cache().count(path)) return true;
    auto held = cache().find(path);
    if (held != cache().end() && held->second.unsaved) return true;
    struct stat st;
    if (ownName(path)) return devicelib::ownNameOf(path, &st) != devicelib::OwnName::Missing;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

void clearCache()
{
    cache().clear();
}

void beginBatch(const QString& path)
{
    if (batches()[path]++ > 0) return;
    // The scope starts from the file as it is now: a cached copy of an older file goes.
    auto& entries = cache();
    auto it = entries.find(path);
    if (it == entries.end()) return;
    FileId id;
    const bool seen = statPath(path, &id);
    // An intruder at an own name keeps the cached file, as does a held one: the scope's write puts
    // it back.
    if ((seen && id.intruder) || it->second.unsaved) return;
    if (!seen || !(it->second.id == id)) entries.erase(it);
}

bool endBatch(const QString& path)
{
    auto depth = batches().find(path);
    if (depth == batches().end()) return true;
    const bool refused = refusals().count(path) != 0;
    if (--depth->second > 0) return !refused;
    batches().erase(depth);
    auto& entries = cache();
    auto it = entries.find(path);
    if (refused) {
        refusals().erase(path);
        if (it != entries.end()) entries.erase(it);
        return false;
    }
    if (it == entries.end() || !it->second.dirty) return true;
    Entry e = std::move(it->second);
    entries.erase(it);
    e.dirty = false;
    if (writeEntry(path, std::move(e))) return true;
    qWarning().noquote() << "[XML store] the edits of a batch were not written; the file stays as it was:"
                         << path;
    return false;
}

void refuseBatch(const QString& path)
{
    if (!batching(path)) return;
    refusals().insert(path);
    cache().erase(path);
}

}  // namespace xmlstore

namespace devicelib {

void setOwnFolder(const QString& folder, std::function<void(const QString& keptAside)> keptAside,
                  std::function<void(const QString& keptAside)> notPutBack, const QString& walkedFrom)
{
    xmlstore::StoreLock lock(xmlstore::storeMutex());
    xmlstore::OwnFolder& own = xmlstore::ownFolder();
    if (!own.root.isEmpty()) files::removeOwnRoot(own.root);
    own.folder = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    own.root = own.folder.isEmpty() || walkedFrom.isEmpty() ? own.folder : QDir::cleanPath(walkedFrom);
    own.keptAside = std::move(keptAside);
    own.notPutBack = notPutBack ? std::move(notPutBack) : own.keptAside;
    if (!own.root.isEmpty())
        files::addOwnRoot(own.root, [putBack = own.keptAside, notPutBack = own.notPutBack](
                                        const QString& kept, bool ownTookTheName) {
            const auto& tell = ownTookTheName ? putBack : notPutBack;
            if (tell) tell(kept);
        });
}

}  // namespace devicelib
