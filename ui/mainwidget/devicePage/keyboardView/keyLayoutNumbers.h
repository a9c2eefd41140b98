// Numbers of the key layout files (the keyboard view's and the virtual keyboard's). The layouts are
// built in: their cells lie within a view of about 1000 × 350 pixels, no row has more than 58
// cells (the side-light row of the largest keyboard 45). A reader takes a cell's position and size
// only well within that, and no more cells of a row than kMaxRowCells, so a damaged layout can
// neither overflow a position nor make a widget for every cell of a huge row.
#pragma once

#include <cJSON.h>

namespace keyLayoutNumbers {

constexpr int kMaxCoordinate = 10000;  // |PosX|, |PosY|, Width and Height
constexpr int kMaxRowCells = 128;

enum class Read { Missing, Valid, OutOfRange };

// The member `name` of a cell: Missing when absent or not a number, OutOfRange when it lies outside
// [-kMaxCoordinate, kMaxCoordinate]; *out (the number cut to a whole one) is set only when Valid.
Read coordinate(const cJSON* cell, const char* name, int* out);

}  // namespace keyLayoutNumbers
