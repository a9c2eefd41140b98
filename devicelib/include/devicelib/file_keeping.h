// Files and folders of the user's own: folders made private to the user, and damaged files moved
// aside rather than deleted, so that what was there is not lost.
#pragma once

#include <QDateTime>
#include <QString>

namespace devicelib {
namespace files {

// Creates the missing folders of `path`, each with mode 0700; folders that exist are left as they
// are. False when one cannot be made.
bool makePrivateFolders(const QString& path);

// Moves `path` (file or folder) to "<path>.damaged-<yyyyMMdd-hhmmss>" ("-2", "-3" … appended when
// that name is taken). Returns the new path, or an empty text when nothing could be moved.
QString keepAside(const QString& path, const QDateTime& when = QDateTime::currentDateTime());

}  // namespace files
}  // namespace devicelib
