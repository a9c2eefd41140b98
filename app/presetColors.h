// The preset palette for per-column colouring of the key light: eleven fully saturated, opaque
// colours in two orders. Read-only; indexes 0 to 10.
#pragma once

#include <QColor>

constexpr int kPresetColorCount = 11;

// Hue order: red, orange, yellow, yellow-green, green, spring green, cyan, azure, blue, violet, magenta.
extern const QColor presetColorsHue[kPresetColorCount];

// The same colours with the primaries (and magenta) first.
extern const QColor presetColorsPrimaryFirst[kPresetColorCount];
