// Files and folders of the user's own: folders made private to the user, and damaged files moved
// aside rather than deleted, so that what was there is not lost.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace devicelib {
namespace files {

// Creates the missing folders of `path`, each with mode 0700; folders that exist are left as they
// are. False when one cannot be made.
bool makePrivateFolders(const QString& path);

// Moves `path` (file, folder or link, even one that leads nowhere) to
// "<path>.damaged-<yyyyMMdd-hhmmss>" ("-2", "-3" … appended when that name is taken). A name that
// something takes while the move is under way is never replaced: the next one is tried. Returns the
// new path, or an empty text when nothing could be moved.
QString keepAside(const QString& path, const QDateTime& when = QDateTime::currentDateTime());

// What tests drive inside keepAside. Not for the program's own use.
struct KeepAsideSeam {
    // Runs after a free name was found and before the move onto it.
    std::function<void(const QString& target)> beforeMove;
    // Moves as on a file system that refuses a rename that must not replace.
    bool noReplaceRefused = false;
};
KeepAsideSeam& keepAsideSeam();

// Own roots: folders below which every part of every name is the program's own (the data folder,
// the simulated keyboards' memory). A root itself may be a link (a synced folder); below it no link
// is followed, whatever part of a name it takes.
// `told` (when given) hears of each copy kept aside below the root by the own-file routines
// (devicelib/user_files.h) that their caller does not tell itself: a link in a folder's place, or
// what was swapped in for a file as it landed; `ownTookTheName` when the file written then took the
// name.
using KeptTold = std::function<void(const QString& kept, bool ownTookTheName)>;
void addOwnRoot(const QString& root, KeptTold told = {});
void removeOwnRoot(const QString& root);
// Tells the root's `told` of copies kept aside below it (nothing when none was given).
void tellKept(const QString& path, const QStringList& kept, bool ownTookTheName);
// The root that `path` lies below (cleaned), or an empty text.
QString ownRootOf(const QString& path);

// Opens the folder that holds `path` for the calls that act on its last part: a descriptor to
// close, or -1 (errno set). Below an own root the folders are walked one by one from the root and a
// link in a folder's place is kept aside (added to *kept); `make` then creates a fresh folder of
// ours (0700) in its place, as it creates missing ones. Without `make` such a name counts as
// missing (ENOENT). Without `kept` nothing is kept aside and the walk stops there (ELOOP).
// Something else that is no folder (a file of the user's) stops the walk (ENOTDIR). A path below no
// root opens its folder as any program does. *leaf receives the last part's name.
int openOwnParent(const QString& path, bool make, QByteArray* leaf, QStringList* kept);

}  // namespace files
}  // namespace devicelib
