// Keys of the user settings file that several parts of the program read or write.
#pragma once

namespace settingsKeys {

// Whether the program starts with the session (written true at the first start).
constexpr char kAutoStart[] = "AutoStart/isAutoStart";
// Whether closing the window leaves the program in the tray (written true at the first start).
constexpr char kCloseToTray[] = "CloseToTray/isCloseToTray";
// Written true at the first start; nothing reads it.
constexpr char kMinimizeToTray[] = "MinimizeToTray/isMinimizeToTray";
// The language index (1 to 15) the program starts in.
constexpr char kLanguage[] = "Language/selectLanguageIndex";
// The theme index (0 Black, 1 Light, 2 Blue, 3 Pink, 4 Other).
constexpr char kTheme[] = "Theme/selectThemeIndex";
// Whether a background picture is in use (the theme colours keep their alpha).
constexpr char kBgImage[] = "ThemeBgImage/BgImageIsUsing";
// The program version of the last start, which tells a first start after an update.
constexpr char kVersion[] = "oldVersion/VersionInfo";

}  // namespace settingsKeys
