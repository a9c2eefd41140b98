/*
 * Describes four keyboard models as rows of key specs and turns such a description into pixel
 * rectangles for the keys and the side-light segments of a picture. Shared row builders supply the
 * main block, buildSpecs joins them with the extra keys of a model, and keyboardSpecs builds the
 * list once and hands out references to it. keyCells and sideCells compute their geometry afresh
 * on each call and keep no state. factoryEntry stands apart: it maps a key code to the four bytes
 * of its default assignment.
 */
#include "hid/key_tables.h"

#include <algorithm>

namespace devicelib {

namespace {

using Row = std::vector<KeySpec>;

// Appends b to a copy of a. The order matters: keyCells derives both the x position and the column
// number of a key from its place in the joined row.
Row operator+(Row a, const Row& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The blocks that the models share. Widths and gaps in quarter units.
Row functionKeys()
{
    // An entry is code, label, gap before the key, width and height. Codes such as 4 for A and 41
    // for Esc are USB HID keyboard usages. Counting an omitted width as one key of 4 quarters, 13
    // keys take 52 and the gaps 4 + 2 + 2 bring the row to 60, the width of the digit row below
    // it.
    return {{41, "Esc"}, {58, "F1", 4}, {59, "F2"},    {60, "F3"},  {61, "F4"},  {62, "F5", 2}, {63, "F6"},
            {64, "F7"},  {65, "F8"},    {66, "F9", 2}, {67, "F10"}, {68, "F11"}, {69, "F12"}};
}
Row digitKeys(const char* first)
{
    // The first letter of the label picks the code: "Esc" gives 41, for a board without a function
    // row, and "`~" gives 53. The label must not be null.
    return {{first[0] == 'E' ? 41 : 53, first},
            {30, "1!"},
            {31, "2@"},
            {32, "3#"},
            {33, "4$"},
            {34, "5%"},
            {35, "6^"},
            {36, "7&"},
            {37, "8*"},
            {38, "9("},
            {39, "0)"},
            {45, "-_"},
            {46, "=+"},
            {42, "Backspace", 0, 8}};
}
Row letterRow1()
{
    // 6 + 12 x 4 + 6 = 60 quarters. A changed width here shifts the navigation and keypad keys
    // that buildSpecs appends to this row.
    return {{43, "Tab", 0, 6},
            {20, "Q"},
            {26, "W"},
            {8, "E"},
            {21, "R"},
            {23, "T"},
            {28, "Y"},
            {24, "U"},
            {12, "I"},
            {18, "O"},
            {19, "P"},
            {47, "[{"},
            {48, "]}"},
            // The file stores this label as double quote and bar; the program shows "\|".
            {49, "\"|", 0, 6}};
}
Row letterRow2()
{
    return {{57, "Caps Lock", 0, 7},
            {4, "A"},
            {22, "S"},
            {7, "D"},
            {9, "F"},
            {10, "G"},
            {11, "H"},
            {13, "J"},
            {14, "K"},
            {15, "L"},
            {51, ";:"},
            {52, "\""},
            {40, "Enter", 0, 9}};
}
Row letterRow3(int rightShiftWidth)
{
    // With a right shift of 11 the row is 9 + 10 x 4 + 11 = 60 quarters wide. With 7 it ends at
    // 56, which leaves room for the Up key inside the block.
    return {{225, "L_Shift", 0, 9},
            {29, "Z"},
            {27, "X"},
            {6, "C"},
            {25, "V"},
            {5, "B"},
            {17, "N"},
            {16, "M"},
            {54, ",<"},
            {55, ".>"},
            {56, "/?"},
            {229, "R_Shift", 0, rightShiftWidth}};
}
Row modifierKeys()
{
    // These four take 5 + 5 + 5 + 25 = 40 quarters. The models fill the rest differently: four
    // keys of width 5 reach 60 again, while narrower keys make room for the arrows.
    return {{224, "L_Ctrl", 0, 5}, {227, "L_Win", 0, 5}, {226, "L_Alt", 0, 5}, {44, "Space", 0, 25}};
}

std::vector<KeyboardSpec> buildSpecs()
{
    // The order of the push_back calls is the order in which callers of keyboardSpecs see the
    // models.
    std::vector<KeyboardSpec> specs;

    KeyboardSpec full;  // full size: main block, navigation block, keypad; media keys above it
    full.model = "QK108";
    full.pictureWidth = 750;
    full.pictureHeight = 250;
    full.hidDeviceType = 2;
    full.sideLight = true;
    // 4 + 12 + 4 + 13 = 33 segments, the same number that the model table falls back to for
    // sideColours.
    full.sideLeft = 4, full.sideTop = 12, full.sideRight = 4, full.sideBottom = 13;
    full.functionRowGap = true;
    // Gaps keep the blocks aligned across rows. Delete, End and PgDn with their gap and the
    // keypad's gap take 1 + 12 + 1 = 14 quarters, so Num 4, which has no navigation keys before
    // it, starts with a gap of 14 to stand under Num 7.
    full.rows = {
        functionKeys() + Row{{70, "PrtSc", 1},
                             {71, "ScrLk"},
                             {72, "Pause"},
                             {127, "Mute", 1},
                             {129, "Vol-"},
                             {128, "Vol+"},
                             {215, "Calculator"}},
        digitKeys("`~") + Row{{73, "Insert", 1},
                              {74, "Home"},
                              {75, "PgUp"},
                              {83, "Num Lock", 1},
                              {84, "Num /"},
                              {85, "Num *"},
                              {86, "Num -"}},
        letterRow1() + Row{{76, "Delete", 1},
                           {77, "End"},
                           {78, "PgDn"},
                           {95, "Num 7", 1},
                           {96, "Num 8"},
                           {97, "Num 9"},
                           {87, "Num +", 0, 4, 8}},
        letterRow2() + Row{{92, "Num 4", 14}, {93, "Num 5"}, {94, "Num 6"}},
        letterRow3(11) +
            Row{{82, "Up", 5}, {89, "Num 1", 5}, {90, "Num 2"}, {91, "Num 3"}, {88, "Num Enter", 0, 4, 8}},
        modifierKeys() + Row{{230, "R_Alt", 0, 5},
                             {-10, "Fn", 0, 5},
                             {101, "Menu", 0, 5},
                             {228, "R_Ctrl", 0, 5},
                             {80, "Left", 1},
                             {81, "Down"},
                             {79, "Right"},
                             {98, "Num 0", 1, 8},
                             {99, "Num ."}},
    };
    specs.push_back(full);

    KeyboardSpec compact;  // 75 %: navigation keys in a column at the right edge
    compact.model = "QM84";
    compact.pictureWidth = 542;
    compact.pictureHeight = 250;
    compact.hidDeviceType = 4;
    compact.sideLight = true;
    compact.sideLeft = 4, compact.sideTop = 12, compact.sideRight = 4, compact.sideBottom = 13;
    compact.functionRowGap = true;
    // The shared function row is copied and its group gaps are dropped: 13 keys of 4 plus three
    // more keys give 64 quarters, as wide as the digit row with Home at its end.
    Row compactTop = functionKeys();
    for (KeySpec& k : compactTop) k.gap = 0;
    compact.rows = {
        compactTop + Row{{70, "PrtSc"}, {73, "Insert"}, {76, "Delete"}},
        digitKeys("`~") + Row{{74, "Home"}},
        letterRow1() + Row{{75, "PgUp"}},
        letterRow2() + Row{{78, "PgDn"}},
        letterRow3(7) + Row{{82, "Up"}, {77, "End"}},
        modifierKeys() +
            Row{{230, "R_Alt"}, {-10, "Fn"}, {228, "R_Ctrl"}, {80, "Left"}, {81, "Down"}, {79, "Right"}},
    };
    specs.push_back(compact);

    KeyboardSpec wide;  // 96 %: arrows tucked under the main block, keypad beside it
    wide.model = "QW98";
    wide.pictureWidth = 654;
    wide.pictureHeight = 250;
    wide.hidDeviceType = 3;
    wide.sideLight = true;
    wide.sideLeft = 5, wide.sideTop = 17, wide.sideRight = 5, wide.sideBottom = 18;
    wide.functionRowGap = true;
    // The arrows line up through the short right shift: Up starts at 56 + 1 = 57 quarters, and
    // Down at 40 + 12 + 1 + 4 = 57 as well. The keypad starts at 62 in the upper rows.
    wide.rows = {
        functionKeys() + Row{{70, "PrtSc", 2}, {76, "Delete"}, {75, "PgUp"}, {78, "PgDn"}},
        digitKeys("`~") + Row{{83, "Num Lock", 2}, {84, "Num /"}, {85, "Num *"}, {86, "Num -"}},
        letterRow1() + Row{{95, "Num 7", 2}, {96, "Num 8"}, {97, "Num 9"}, {87, "Num +", 0, 4, 8}},
        letterRow2() + Row{{92, "Num 4", 2}, {93, "Num 5"}, {94, "Num 6"}},
        letterRow3(7) +
            Row{{82, "Up", 1}, {89, "Num 1", 1}, {90, "Num 2"}, {91, "Num 3"}, {88, "Num Enter", 0, 4, 8}},
        modifierKeys() + Row{{230, "R_Alt"},
                             {-10, "Fn"},
                             {228, "R_Ctrl"},
                             {80, "Left", 1},
                             {81, "Down"},
                             {79, "Right"},
                             {98, "Num 0", 1},
                             {99, "Num ."}},
    };
    specs.push_back(wide);

    KeyboardSpec small;  // 60 %: five rows, no function row, no side light
    small.model = "QK61";
    small.pictureWidth = 510;
    small.pictureHeight = 210;
    small.hidDeviceType = 2;
    small.sideLight = false;
    small.rows = {
        digitKeys("Esc"),
        letterRow1(),
        letterRow2(),
        letterRow3(11),
        modifierKeys() +
            Row{{230, "R_Alt", 0, 5}, {-10, "Fn", 0, 5}, {101, "Menu", 0, 5}, {228, "R_Ctrl", 0, 5}},
    };
    specs.push_back(small);
    return specs;
}

// Segments spread evenly along one edge: `count` cells over [from, to), each 4 px shorter than
// its share so that neighbours stay apart.
void spread(std::vector<SideCell>& out, int side, int count, int from, int to, int fixed, bool vertical,
            bool reverse)
{
    // The share is a whole number of pixels, so a remainder stays unused at the far end. Four
    // cells over [20, 237) get 54 each, start at 22, 76, 130 and 184 and are 50 long; one pixel is
    // left. A share must be above 4 for a cell to have a length.
    if (count <= 0) return;
    const int share = (to - from) / count;
    for (int n = 0; n < count; ++n) {
        // Reversal changes the order of the cells, not their places: in the example above the cell
        // at 184 is stored first. sideCells numbers the segments by that order.
        const int i = reverse ? count - 1 - n : n;
        SideCell c;
        c.side = side;
        const int start = from + i * share + 2;
        if (vertical) {
            c.x = fixed;
            c.y = start;
            c.width = 5;
            c.height = share - 4;
        } else {
            c.x = start;
            c.y = fixed;
            c.width = share - 4;
            c.height = 5;
        }
        out.push_back(c);
    }
}

}  // namespace

const std::vector<KeyboardSpec>& keyboardSpecs()
{
    // Built on the first call and kept until the program ends, so references and pointers into the
    // list stay valid.
    static const std::vector<KeyboardSpec> specs = buildSpecs();
    return specs;
}

const KeyboardSpec* findKeyboardSpec(const std::string& model)
{
    // The comparison is exact, including case. The result points into the static list and must not
    // be freed; an unknown model gives null.
    for (const KeyboardSpec& s : keyboardSpecs())
        if (model == s.model) return &s;
    return nullptr;
}

std::vector<KeyCell> keyCells(const KeyboardSpec& spec)
{
    std::vector<KeyCell> cells;
    const int quarter = kKeyPitch / 4;
    // Rows beyond the sixth are ignored, so row numbers stay within 0 to 5.
    for (size_t r = 0; r < spec.rows.size() && r < 6; ++r) {
        int x = 0;
        int column = 0;
        // With a function row gap, the rows below the first move down by a quarter of a key.
        const int rowTop =
            kKeyOriginY + static_cast<int>(r) * kKeyPitch + (spec.functionRowGap && r > 0 ? quarter : 0);
        for (const KeySpec& k : spec.rows[r]) {
            // x counts quarters from the left edge of the row: the gap is added before the key is
            // placed, the width after it. Pixels are worked out per key from the running sum.
            x += k.gap;
            KeyCell c;
            c.row = static_cast<int>(r);
            // The column is the position in the row's list, not a place on a grid. In the third
            // letter row of QK108, Up follows twelve keys and so has column 12, wherever it is
            // drawn.
            c.column = column++;
            c.code = k.code;
            c.label = k.label;
            // The cell is moved in by one pixel and made two pixels smaller, so neighbours keep a
            // gap of two. A height of 8 quarters, as for Num +, covers two rows.
            c.x = kKeyOriginX + x * quarter + 1;
            c.y = rowTop + 1;
            c.width = k.width * quarter - 2;
            c.height = k.height * quarter - 2;
            cells.push_back(c);
            x += k.width;
        }
    }
    return cells;
}

std::vector<SideCell> sideCells(const KeyboardSpec& spec)
{
    std::vector<SideCell> cells;
    if (!spec.sideLight) return cells;
    const int w = spec.pictureWidth;
    const int h = spec.pictureHeight;
    // Around the case, clockwise from the lower left: left edge upwards, top edge to the right,
    // right edge downwards, bottom edge to the left. Left and top segments lie in the picture's
    // margin beside the case, right and bottom ones just beyond the picture.
    spread(cells, 1, spec.sideLeft, kCaseInset + 12, h - 12, 2, true, true);
    // The calls follow the order around the case, although the side numbers run 1 left, 3 top, 2
    // right, 4 bottom. Swapping two calls would renumber the segments.
    spread(cells, 3, spec.sideTop, kCaseInset + 12, w - 12, 2, false, false);
    spread(cells, 2, spec.sideRight, kCaseInset + 12, h - 12, w, true, false);
    spread(cells, 4, spec.sideBottom, kCaseInset + 12, w - 12, h, false, true);
    // Numbers start at 1 and run on across the edges. On QK108 the left edge has 1 to 4, the top 5
    // to 16, the right 17 to 20 and the bottom 21 to 33.
    for (size_t i = 0; i < cells.size(); ++i) cells[i].index = static_cast<int>(i) + 1;
    return cells;
}

void factoryEntry(int code, unsigned char out[4])
{
    // Clearing first means that a case sets just the bytes it needs; code 0 leaves an entry of
    // four zeros.
    out[0] = out[1] = out[2] = out[3] = 0;
    switch (code) {
        case 0:
            return;
        case -10:
            out[0] = 1;
            return;
        case 215:
            out[0] = 7, out[1] = 0x32;
            return;
        case 127:
            out[0] = 7, out[1] = 0x12;
            return;
        case 129:
            out[0] = 7, out[1] = 0x11;
            return;
        case 128:
            out[0] = 7, out[1] = 0x10;
            return;
        default:
            // An ordinary key keeps its code in the second byte: 4 becomes 0, 4, 0, 0. Codes above
            // 255 are cut to 255 to fit the byte.
            out[1] = static_cast<unsigned char>(std::min(code, 255));
    }
}

}  // namespace devicelib
