// The key positions of every keyboard model: (row, column) in a matrix of 6 rows by 22 columns,
// counted row by row. The keyboard view, its caps as the device page keeps them, the light engine's
// table and the light reports all share it.
#pragma once

namespace keyGrid {

constexpr int kRows = 6;
constexpr int kColumns = 22;
constexpr int kKeys = kRows * kColumns;

}  // namespace keyGrid
