// Theme files: which file a theme index loads, how a file becomes a themeColorInfo record, and the
// alpha rule that keeps translucent colours only while a background picture is in use.
#pragma once

#include <QString>

#include "app/themeColorInfo.h"

namespace themeConfig {

enum themeIndex : int { Black = 0, Light = 1, Blue = 2, Pink = 3, Other = 4 };

struct colorKey {
    const char* name;  // key in the [ThemeColor] group
    QString themeColorInfo::*field;
};

// The 41 keys of a theme file in record order: 40 colours, then "TextFont" (last entry).
constexpr int kColorKeyCount = 40;
constexpr int kKeyCount = 41;
extern const colorKey keys[kKeyCount];

// The theme file of a theme index: compiled-in files for 0 to 3, the "Other" theme for 4 (the user's
// file next to the program when user themes are allowed), the Black theme for any other index.
QString filePath(int themeIndex, bool userThemeAllowed, const QString& appDirPath);

// Colour texts with exactly three commas lose their alpha component unless keepAlpha is set.
QString filterAlpha(const QString& colour, bool keepAlpha);

// Reads a theme file (dots become commas, then the alpha rule). A file that cannot be read, or a
// missing key, gives empty texts.
themeColorInfo readFile(const QString& path, bool keepAlpha);

// Maps the font family the themes name ("Microsoft YaHei") to installed fonts of the same role.
// Safe to call more than once.
void installFontSubstitutes();

}  // namespace themeConfig
