// Geometry the light effects share with the program: how many matrix columns a layout uses.
#pragma once

namespace devicelib {

// Columns 0 .. n-1 of the 6 x 22 matrix carry keys in a keyboard of this layout code (22 when the
// code is not known). Effects centre on them and the music bars split them.
int usedLightColumns(int layoutCode);

}  // namespace devicelib
