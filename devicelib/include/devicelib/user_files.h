// Files the user names in a file dialog. An export goes into a folder that other users may share
// (the system's temporary folder): it never writes into what a name already points at. An import
// may name anything (a pipe, a device): it is read only when it is a regular file, and opening it
// never waits.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>

struct stat;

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

// The program's own files: every file the program keeps for itself (the store's files, the
// settings, the record of the copies told, the simulated keyboards' memory) is read and written
// through these calls alone. Their contract:
// - No link is followed at any part of a name below an own root (files::addOwnRoot: the data
//   folder, the simulated keyboards' state folder); the root itself may be a link. What is found in
//   a file's or a folder's place and is not one (a link, a pipe, a device) is never opened: a write
//   keeps it aside (files::keepAside) and says so, a read takes the name as missing.
// - Opening never waits (a pipe, a device), and nothing larger than the caller's bound is read.
// - A write lands whole or not at all: written under a marked, hidden name beside the file
//   (landFile::kMark) and renamed over it. It is told done only once the name holds the very file
//   written (device and inode compared after the rename); anything swapped in meanwhile is kept
//   aside and the file written again, and after a few such attempts the write is refused.
// - A copy kept aside at the name itself is named in OwnWrite.keptAside for the caller to tell;
//   the others (OwnWrite.keptOnTheWay, OwnWrite.notHeld) are told through the root's `told`
//   (files::addOwnRoot) as well. On every false
//   return the file the name held is unchanged, or kept aside and named in OwnWrite.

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
    // Set by the write: where links (or other things that are no folder) in the place of the file's
    // folders below the own root were kept aside; fresh folders of ours took their places.
    QStringList keptOnTheWay;
    // Set by the write: where what was swapped in for the file as it landed was kept aside. The
    // file is then written again, a few times at most: true when it landed in the end.
    QStringList notHeld;
};

// Writes `bytes` as the file `path`, readable by the user alone (0600), as the contract above says;
// missing folders below the own root are made (0700). False when the name does not hold what was
// written: whatever had the name is then unchanged, or kept aside (OwnWrite says where).
bool writeOwnFile(const QString& path, const QByteArray& bytes, OwnWrite* how = nullptr);

// Opens `path` for reading when the name itself is a regular file (never through a link), without
// waiting on a pipe or a device: a descriptor to close, or -1.
int openOwnFile(const QString& path);

// What has an own name.
enum class OwnName {
    Missing,   // nothing (or a folder on the way is missing)
    File,      // a regular file: *st describes it
    Intruder,  // a link, a pipe, a device, a socket or a folder, at the name or in a folder's place
};
OwnName ownNameOf(const QString& path, struct stat* st);

// Keeps aside whatever intrudes on an own name (see OwnName::Intruder): the kept copies.
QStringList keepAsideIntruders(const QString& path);

// What tests drive inside the writes. Not for the program's own use.
struct OwnFileSeam {
    // Runs after a file was written under its temporary name (given) and before its rename.
    std::function<void(const QString& temporary)> beforeRename;
};
OwnFileSeam& ownFileSeam();

}  // namespace devicelib
