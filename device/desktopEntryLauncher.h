// Starts a desktop-entry launcher file (".desktop") as the desktop does: its Exec line with its
// field codes and quoting, without a shell. Kept apart from Qt headers (GLib's names clash with
// Qt's keywords).
#pragma once

#include <string>

// True when the entry was parsed and its program started; otherwise *error says why.
bool launchDesktopEntry(const std::string& path, std::string* error);
