// Files of the user's configuration that cannot be read are moved aside, never deleted
// (devicelib::files::keepAside), so the program can start afresh without losing what was there.
#pragma once

#include <QString>
#include <QStringList>

namespace damagedFiles {

// The largest settings file that is read. The program writes a few hundred bytes; a larger file is
// taken as damaged without being read (reading and splitting one of 100 MB takes a minute).
constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

// True when something exists at `path` that cannot be read as our settings file: not a regular
// readable file itself (a link is not followed, a pipe never opened), empty or larger than
// kMaxSettingsFileBytes, not UTF-8 text, a line that is neither a group, a comment nor a key (markup
// included), or cut off before its last line ended.
bool settingsUnreadable(const QString& path);

// Our own file names in the user configuration folders, whose interrupted saves may be cleaned.
const QStringList& ownFileNames();

// Removes the temporary files that an interrupted save of one of our files leaves beside it (the
// marked, hidden ".<own name>.q-saving-XXXXXX", see landFile) in `userConfigDir` and in its keyboard
// folders (<model>/<serial>/, never through a link), and
// the settings' lock file when nobody holds it. Returns how many were removed. Anything else at
// the lock's names (a link, a pipe, a folder) is kept aside; nothing else is touched.
int removeInterruptedSaves(const QString& userConfigDir);

// The copies of our files kept aside ("<own name>.damaged-…") in `userConfigDir` and its keyboard
// folders that the user has not been told of yet: a start that kept one aside may have ended (been
// killed, crashed, lost its power) before its notice was shown. Absolute paths, oldest name first.
// Whatever has the name of the record of the copies told and is no record that can be read (a
// link, a folder, a pipe, a file larger than any record) is first kept aside, as one more copy.
QStringList untoldCopies(const QString& userConfigDir);

// Remembers that the user was told of `copies` (absolute paths), so that no later start tells of
// them again; copies that are gone are forgotten. One atomic write of a record in `userConfigDir`,
// the user's alone, that replaces whatever has its name and never writes through a link: a start
// ended at any point leaves the copies told or untold, never a damaged record. False when
// the record could not be written (the copies are then told again at the next start).
bool noteTold(const QString& userConfigDir, const QStringList& copies);

}  // namespace damagedFiles
