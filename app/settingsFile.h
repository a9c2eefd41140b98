// The user settings file's format, read and written from bytes in memory: "[Group]" lines, each
// followed by its "key=value" lines, as the framework's settings class in its INI format writes them
// (its escapes, quotes, lists and "@" forms). Nothing here touches a file: the caller reads and
// writes the bytes through the program's own file routines.
#pragma once

#include <QByteArray>
#include <QVariantMap>

namespace settingsFile {

// The values of a settings file's bytes by key ("Group/key"; a key of the [General] group has no
// group part), as the framework's settings class reads them: texts, lists of texts, or the values
// of its "@" forms. False when a line is not of the format (a group without its "]", a line without
// "=" that is no comment); the values of the lines that are are read all the same.
bool valuesIn(const QByteArray& bytes, QVariantMap* values);

// `current` with `changes` (by key, as above) written over it, in the bytes the framework's
// settings class writes: every group in order of its name, each key in order of its name, a blank
// line between groups, comments dropped. False, and *bytes untouched, when `current` is not of the
// format (valuesIn() above): a file of the user's that is no settings file is not rewritten.
bool withValues(const QByteArray& current, const QVariantMap& changes, QByteArray* bytes);

}  // namespace settingsFile
