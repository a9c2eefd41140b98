// Files of the user's configuration that cannot be read are moved aside, never deleted
// (devicelib::files::keepAside), so the program can start afresh without losing what was there.
#pragma once

#include <QString>
#include <QStringList>

namespace damagedFiles {

// True when something exists at `path` that cannot be read as our settings file: not a regular
// readable file, empty or larger than any store file, not UTF-8 text, a line that is neither a
// group, a comment nor a key (markup included), or cut off before its last line ended.
bool settingsUnreadable(const QString& path);

// Our own file names in the user configuration folders, whose interrupted saves may be cleaned.
const QStringList& ownFileNames();

// Removes the temporary files that an interrupted atomic save of one of our files leaves beside
// it ("<own name>.XXXXXX") in `userConfigDir` and in its keyboard folders (<model>/<serial>/), and
// the settings' lock file when nobody holds it. Returns how many were removed; nothing else is
// touched.
int removeInterruptedSaves(const QString& userConfigDir);

}  // namespace damagedFiles
