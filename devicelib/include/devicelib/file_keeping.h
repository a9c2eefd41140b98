// Files and folders of the user's own: folders made private to the user, and damaged files moved
// aside rather than deleted, so that what was there is not lost.
#pragma once

#include <QDateTime>
#include <QString>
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

}  // namespace files
}  // namespace devicelib
