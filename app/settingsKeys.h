// Keys of the user settings file that several parts of the program read or write.
#pragma once

namespace settingsKeys {

// Whether the program starts with the session (written true at the first start).
constexpr char kAutoStart[] = "AutoStart/isAutoStart";
// Whether closing the window leaves the program in the tray (written true at the first start).
constexpr char kCloseToTray[] = "CloseToTray/isCloseToTray";

}  // namespace settingsKeys
