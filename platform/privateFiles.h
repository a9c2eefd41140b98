// Folders and files that only the user who runs the program may read: the data folder (recorded
// macros and typed texts are kept there) and the single-instance names when there is no runtime
// directory of the user's own.
#pragma once

#include <sys/types.h>

#include <QString>

namespace privateFiles {

// Makes `path` a folder that only `uid` may enter: created with mode 0700 when missing. An
// existing one passes only when it is a folder itself (not a symbolic link), owned by `uid` and
// closed to everybody else.
bool ensurePrivateDir(const QString& path, uid_t uid);

// Where the single-instance socket and segment live when XDG_RUNTIME_DIR is not set:
// "<tmp>/quorin-<uid>", or "<tmp>/quorin-<uid>-2" ... "-9" when someone else owns or opened that
// one. Empty when none of them passes.
QString runtimeFallback(const QString& tmp, uid_t uid);

// Closes the folder tree under `root` (itself included) to other users: group and other
// permissions are taken from every folder and file. Symbolic links and entries of other owners
// are left alone.
void tightenTree(const QString& root);

}  // namespace privateFiles
