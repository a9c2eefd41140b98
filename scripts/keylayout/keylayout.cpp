// Writes, from the key tables of devicelib/src/hid/key_tables.cpp, the files derived from them:
//
//   quorin_keylayout <source dir> [--check]
//
//   resources/images/configDir/KeyInfo_<model>.config   the program's key layout file
//   resources/svg/keyboards/Keyboard_<model>.svg         the keyboard picture, each key cap with its
//                                                        legend at the layout's rectangle
//   resources/svg/keyboards/Keyboard_<model>_<n>.svg     the working-mode variants (n = 0, 1, 2)
//
// With --check nothing is written: every file that differs from what the tables give is named and
// the exit status is 1. The simulated keyboard reads the tables directly.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hid/key_tables.h"
#include "hid/model_table.h"

using namespace devicelib;

namespace {

// Least number of cells in each key row of the layout file; layoutFile() fills shorter rows up to
// it.
constexpr int kCells = 22;

// Escapes only the quote and the backslash: a lone backslash comes out as two between quotes.
// Control characters pass through as they are, so labels must not contain them.
std::string jsonText(const std::string& s)
{
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

// Goes through the input once and appends to a separate string, so the ampersand of an entity just
// written is not escaped again.
std::string xmlText(const std::string& s)
{
    std::string out;
    for (char ch : s) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '>')
            out += "&gt;";
        else if (ch == '"')
            out += "&quot;";
        else
            out += ch;
    }
    return out;
}

// The text must depend on the tables alone, down to spaces and line breaks, because main()
// compares it byte for byte with the file on disk.
std::string layoutFile(const KeyboardSpec& spec)
{
    const std::vector<KeyCell> keys = keyCells(spec);
    const std::vector<SideCell> sides = sideCells(spec);
    std::ostringstream o;
    o << "{\n  \"Keyboard\": {\"KeyboardIntroduction\": \"" << keys.size()
      << "Key\", \"sideLightHave\": " << (spec.sideLight ? 1 : 0)
      << ", \"supportOnboard\": 1, \"specialEnterKey\": 0, \"showOnboardSelect\": 0, "
      << "\"specialEnterKeyShape\": 0, \"sideLightNum\": " << sides.size()
      << ", \"hidDeviceType\": " << spec.hidDeviceType << ", \"flag\": \"true\"}";
    // Row00 holds the side light segments and is left out for a keyboard without them; the keys
    // start at Row01 either way.
    if (spec.sideLight) {
        o << ",\n  \"EveryKeyInfo_Row00\": [";
        for (size_t i = 0; i < sides.size(); ++i) {
            const SideCell& c = sides[i];
            char mark[8];
            // Two upper-case hex digits at least: index 10 gives 0x0A. The buffer has room for
            // five digits and the terminator.
            std::snprintf(mark, sizeof mark, "0x%02X", c.index);
            // The separator goes before each entry but the first, since JSON allows no comma after
            // the last one.
            o << (i ? ",\n" : "\n") << "    {\"PosX\": " << c.x << ", \"PosY\": " << c.y
              << ", \"Width\": " << c.width << ", \"Height\": " << c.height << ", \"Index\": " << c.index
              << ", \"validStatus\": 1, "
              << "\"SidePosition\": " << c.side << ", \"Mark\": \"" << mark << "\"}";
        }
        o << "\n  ]";
    }
    // Rows count from 0 in the tables and from 1 in the file: row 0 becomes EveryKeyInfo_Row01,
    // row 5 EveryKeyInfo_Row06.
    for (int row = 0; row < 6; ++row) {
        o << ",\n  \"EveryKeyInfo_Row0" << row + 1 << "\": [";
        int column = 0;
        // Keys and fillers both go through here, so that column counts them together and the comma
        // is right even when a row starts with a filler.
        auto cell = [&](const std::string& text) {
            o << (column ? ",\n" : "\n") << "    " << text;
            ++column;
        };
        // Scans all keys for each row: the table need not be sorted by row, and keys of one row
        // keep their table order.
        for (const KeyCell& k : keys) {
            if (k.row != row) continue;
            std::ostringstream c;
            c << "{\"PosX\": " << k.x << ", \"PosY\": " << k.y << ", \"Width\": " << k.width
              << ", \"Height\": " << k.height << ", \"Dec\": " << k.code
              << ", \"qtDec\": 0, \"Character\": " << jsonText(k.label) << "}";
            cell(c.str());
        }
        // Fills the row with empty cells: 15 keys are followed by 7 fillers, a row without keys
        // gets 22, and one with 22 or more gets none.
        while (column < kCells)
            cell(
                "{\"PosX\": -1, \"PosY\": -1, \"Width\": 0, \"Height\": 0, \"Dec\": 0, \"qtDec\": 0, "
                "\"Character\": \"-\"}");
        o << "\n  ]";
    }
    o << "\n}\n";
    return o.str();
}

// The legend printed on a cap: the label as the program shows it, shortened to fit a key.
std::string legend(const KeyCell& k)
{
    // These two keys are picked by code, ahead of the label lookups, so their legends do not
    // depend on the labels.
    if (k.code == 49) return "\\|";
    if (k.code == 52) return "' \"";
    static const std::pair<const char*, const char*> shorter[] = {
        {"Backspace", "Back"}, {"Caps Lock", "Caps"}, {"L_Shift", "Shift"}, {"R_Shift", "Shift"},
        {"L_Ctrl", "Ctrl"},    {"R_Ctrl", "Ctrl"},    {"L_Alt", "Alt"},     {"R_Alt", "Alt"},
        {"L_Win", "Win"},      {"Num Lock", "Num"},   {"Num Enter", "Ent"}, {"Calculator", "Calc"},
        {"Insert", "Ins"},     {"Delete", "Del"},     {"Space", ""},
    };
    // Whole labels are matched before the "Num " prefix is cut, otherwise "Num Lock" would become
    // "Lock" and "Num Enter" would become "Enter". "Space" gives an empty legend, for which
    // picture() writes no text.
    for (const auto& s : shorter)
        if (k.label == s.first) return s.second;
    // Searching backwards from position 0 can only match at the start: "Num 7" gives "7".
    if (k.label.rfind("Num ", 0) == 0) return k.label.substr(4);
    return k.label;
}

// Working-mode marks: a lit pill on the case's top edge, each mode in its own place and colour.
struct ModeMark {
    double at;  // fraction of the picture width
    const char* colour;
    const char* text;
};
// Indexed by the mode number of the file name, while the pill shows one more: the _0 picture
// carries "1".
const ModeMark kModeMarks[3] = {{0.12, "#36d46c", "1"}, {0.5, "#3a8cff", "2"}, {0.88, "#ff4d8d", "3"}};

// Mode 0 to 2 adds that mode's pill; any other value, such as the -1 from main(), gives the plain
// picture. SVG paints later shapes over earlier ones, so the order here matters: case, key field,
// side light, caps, then the pill.
std::string picture(const KeyboardSpec& spec, int mode)
{
    const int w = spec.pictureWidth;
    const int h = spec.pictureHeight;
    // Makes the case end 2 units before the right and bottom edges, which leaves room for the
    // outer half of its 2-unit outline.
    const int caseW = w - kCaseInset - 2;
    const int caseH = h - kCaseInset - 2;
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
      << "\" viewBox=\"0 0 " << w << " " << h << "\">\n";
    o << "  <!-- " << spec.model << " seen from above; generated from its key table -->\n";
    o << "  <rect x=\"" << kCaseInset << "\" y=\"" << kCaseInset << "\" width=\"" << caseW << "\" height=\""
      << caseH << "\" rx=\"12\" fill=\"#262834\" stroke=\"#8c8ca8\" stroke-width=\"2\"/>\n";
    // The field starts 5 units before the key origin and, as the origin cancels out, ends 10 units
    // before the right edge and 17 before the bottom.
    o << "  <rect x=\"" << kKeyOriginX - 5 << "\" y=\"" << kKeyOriginY - 5 << "\" width=\""
      << w - kKeyOriginX - 5 << "\" height=\"" << h - kKeyOriginY - 12 << "\" rx=\"6\" fill=\"#1c1d26\"/>\n";
    if (spec.sideLight) {
        o << "  <g fill=\"#ff8f1f\" opacity=\"0.55\">\n";
        for (const SideCell& c : sideCells(spec)) {
            // Works on copies and replaces one axis only, so a segment keeps its place along its
            // edge. At height 200 a bottom segment covers 195 to 198, which is where the case
            // ends.
            int x = c.x, y = c.y, cw = c.width, ch = c.height;
            // Right and bottom segments lie beyond the picture: their diffuser is the case's edge.
            if (c.side == 2) x = w - 5, cw = 3;
            if (c.side == 4) y = h - 5, ch = 3;
            o << "    <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << cw << "\" height=\"" << ch
              << "\" rx=\"1.5\"/>\n";
        }
        o << "  </g>\n";
    }
    o << "  <g font-family=\"DejaVu Sans, sans-serif\" font-size=\"8\" fill=\"#dcdce6\">\n";
    for (const KeyCell& k : keyCells(spec)) {
        o << "    <rect x=\"" << k.x << "\" y=\"" << k.y << "\" width=\"" << k.width << "\" height=\""
          << k.height << "\" rx=\"4\" fill=\"#4b4e63\"/>";
        // The lighter top face sits 3 units in from the sides, 2 from the top and 4 from the
        // bottom, which makes the cap look raised. A key must be more than 6 units wide and high
        // for it to have a size.
        o << "<rect x=\"" << k.x + 3 << "\" y=\"" << k.y + 2 << "\" width=\"" << k.width - 6 << "\" height=\""
          << k.height - 6 << "\" rx=\"3\" fill=\"#5a5d75\"/>";
        const std::string text = legend(k);
        if (!text.empty())
            o << "<text x=\"" << k.x + 5 << "\" y=\"" << k.y + 11 << "\">" << xmlText(text) << "</text>";
        o << "\n";
    }
    o << "  </g>\n";
    if (mode >= 0 && mode < 3) {
        const ModeMark& m = kModeMarks[mode];
        // The conversion drops the fraction: mode 1 at width 501 gives 250, and the pill spans 236
        // to 264.
        const int cx = static_cast<int>(w * m.at);
        o << "  <rect x=\"" << cx - 14 << "\" y=\"11\" width=\"28\" height=\"9\" rx=\"4.5\" fill=\""
          << m.colour << "\"/>\n";
        o << "  <text x=\"" << cx << "\" y=\"18.5\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"8\" "
          << "font-weight=\"bold\" text-anchor=\"middle\" fill=\"#101018\">" << m.text << "</text>\n";
    }
    o << "</svg>\n";
    return o.str();
}

// Reads in binary so that the comparison sees the exact bytes. Returns false and leaves out
// untouched when the file cannot be opened; an empty file counts as read.
bool readFile(const std::string& path, std::string* out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <source dir> [--check]\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    const bool check = argc > 2 && std::string(argv[2]) == "--check";
    std::vector<std::pair<std::string, std::string>> files;
    // All texts are built in memory before the first file is compared or written.
    for (const KeyboardSpec& spec : keyboardSpecs()) {
        const std::string model = spec.model;
        files.emplace_back("resources/images/configDir/KeyInfo_" + model + ".config", layoutFile(spec));
        files.emplace_back("resources/svg/keyboards/Keyboard_" + model + ".svg", picture(spec, -1));
        if (isWorkingModeModel(model))
            for (int mode = 0; mode < 3; ++mode)
                files.emplace_back(
                    "resources/svg/keyboards/Keyboard_" + model + "_" + std::to_string(mode) + ".svg",
                    picture(spec, mode));
    }
    int differing = 0;
    for (const auto& f : files) {
        const std::string path = root + "/" + f.first;
        std::string now;
        // A file that cannot be opened counts as different: it is reported with --check and
        // written without it.
        const bool same = readFile(path, &now) && now == f.second;
        if (check) {
            if (!same) {
                std::fprintf(stderr, "%s differs from its key table\n", f.first.c_str());
                ++differing;
            }
            // Goes on after a difference, so one run names all differing files.
            continue;
        }
        // Files that already match are not rewritten and keep their modification time.
        if (same) continue;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << f.second;
        // Stops at the first failure, for instance a missing directory, which the stream does not
        // create. Files written before it stay, and the next run skips them as unchanged.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", f.first.c_str());
    }
    // Only --check raises the count, so a writing run that gets here returns 0.
    return differing ? 1 : 0;
}
