// Files the user names in a file dialog. An export goes into a folder that other users may share
// (the system's temporary folder): it never writes into what a name already points at. An import
// may name anything (a pipe, a device): it is read only when it is a regular file, and opening it
// never waits.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace devicelib {

enum class ExportWrite {
    Written,       // the file of that name holds the data
    LinkReplaced,  // a link had that name: the new file took the link's place, and what the link
                   // pointed to was neither read nor written
    Refused,       // a folder, pipe, device or socket has that name, or a link that may not be
                   // replaced (another user's, in a shared folder): nothing was written
    Failed,        // the file could not be written: whatever had the name is unchanged
};

// The longest name, in bytes (UTF-8), that an export file is given before its ending.
constexpr int kMaxExportNameBytes = 250;

// A name the user typed (a profile's, a macro's) as an export file's name before its ending: "/",
// "\" and control characters become "_", and it is cut to at most kMaxExportNameBytes bytes (UTF-8,
// on a character boundary).
QString exportBaseName(const QString& name);

// Writes `bytes` as the file `path`: a new file with the user's usual mode for a document (0666
// less the umask; an existing file of the user's keeps its permissions), written beside the name
// under a temporary name that fits any folder and renamed over the name.
ExportWrite writeExportFile(const QString& path, const QByteArray& bytes);

// Exports profile `index` of the store file `storePath` into the file `target`. A store file of
// ours already at `target` keeps its other profiles (the exported one replaces a profile of the
// same index and becomes its current profile); a missing file or a link is replaced by a new file
// holding the profile alone. Anything else at `target` (not a store file, unreadable) fails.
ExportWrite exportProfile(const char* storePath, const char* target, const char* index);

enum class ImportRead {
    Read,      // *bytes holds the whole file
    NotAFile,  // a folder, pipe, device or socket: left unopened (or closed at once)
    TooLarge,  // larger than the caller's limit: not read
    Failed,    // missing or unreadable
};

// Reads the whole of `path` (links followed) when it is a regular file of at most maxBytes bytes.
ImportRead readImportFile(const QString& path, qint64 maxBytes, QByteArray* bytes);

// Reads the whole of an open file when it holds at most maxBytes bytes (Read, TooLarge or Failed);
// never more than maxBytes + 1 bytes are read, also of a file that grows meanwhile.
ImportRead readWhole(QFile& file, qint64 maxBytes, QByteArray* bytes);

// Opens `path` for reading when it is a regular file, without waiting on a pipe or a device:
// a descriptor to close, or -1.
int openRegularFile(const QString& path);

// The program's own files in its data folder: a link there is never followed, whether it is read
// or written.

// Reads the whole of `path` when the name itself is a regular file of at most maxBytes bytes
// (NotAFile for a link, a folder, a pipe, a device or a socket); opening it never waits.
ImportRead readOwnFile(const QString& path, qint64 maxBytes, QByteArray* bytes);

// How writeOwnFile writes, and what it found at the name.
struct OwnWrite {
    // An existing file at the name keeps its mode; otherwise the file is the user's alone (0600).
    bool keepMode = false;
    // False for a file that holds nothing of the user's yet: it lands whole, but without waiting
    // for the disk.
    bool sync = true;
    // Set by the write: where a link (or a folder, a pipe, a device, a socket) that had the name was
    // kept aside (files::keepAside); empty when the name held a file or nothing.
    QString keptAside;
};

// Writes `bytes` as the file `path`, readable by the user alone (0600): a new file written beside
// the name and renamed over it, so that it lands whole or not at all. Whatever has the name and is
// not a file is kept aside first, as the start keeps aside what it cannot read; the rename replaces
// the name itself in any case (a link that takes the name meanwhile is replaced, what it points at
// is neither read nor written). False when nothing was written: whatever had the name is then
// unchanged (or kept aside).
bool writeOwnFile(const QString& path, const QByteArray& bytes, OwnWrite* how = nullptr);

// Opens `path` for reading when the name itself is a regular file (never through a link), without
// waiting on a pipe or a device: a descriptor to close, or -1.
int openOwnFile(const QString& path);

}  // namespace devicelib
