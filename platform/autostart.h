// Starting the program with the desktop session: an XDG autostart entry
// <config home>/autostart/quorin.desktop that runs the program with "--AutoUp". Its TryExec names
// the program, so that a desktop skips the entry once the program is removed.
#pragma once

#include <QString>

namespace autostart {

// The marker argument that tells the program it was started by the session.
inline const char* const kAutoUpArgument = "--AutoUp";

// Where the entry lives: <XDG config home>/autostart/quorin.desktop.
QString entryPath();

// The Exec value of the entry: the program path quoted (so spaces and shell characters stay part of
// the path) followed by " --AutoUp", escaped as desktop entries require.
QString execLine(const QString& programPath);

// Writes the entry atomically for programPath (the running program when empty); false when the
// folder or the file cannot be written.
bool writeEntry(const QString& programPath = QString());

// Removes the entry; true when none is left afterwards (also when there was none).
bool removeEntry();

// Whether an entry exists.
bool hasEntry();

}  // namespace autostart
