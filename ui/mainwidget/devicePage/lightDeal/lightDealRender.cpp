// The engine's frame renderers: library cells to the colours the view shows and the packets carry.
#include <algorithm>
#include <cstring>

#include "app/presetColors.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightViewItems.h"

namespace {
constexpr int kKeyAlpha = 180;
constexpr int kSideAlpha = 250;
// The one keyboard whose music bars take the primaries-first palette.
constexpr char kPrimaryFirstRhythmModel[] = "QM84";

bool isSet(int r, int g, int b)
{
    // Black counts as "no colour" throughout the renderers: a top or bottom colour of 0, 0, 0 is
    // treated as not set.
    return r != 0 || g != 0 || b != 0;
}

int capped(int w6)
{
    // Limits the opacity taken from w[6], so 255 becomes 200. Only the upper end is limited.
    return std::min(w6, 200);
}

struct rgb3 {
    int r, g, b;
};

// (x * w + (255 - w) * under) / 256 per component.
rgb3 weigh(int xr, int xg, int xb, int w, int ur, int ug, int ub)
{
    // The weights add up to 255 but the divisor is 256, so results land slightly low: 255 at full
    // weight gives 65025 / 256 = 254. With x = 200, w = 128 and black under it, the result is 100.
    // Inputs within 0 to 255 cannot leave that range.
    return {(xr * w + (255 - w) * ur) / 256, (xg * w + (255 - w) * ug) / 256,
            (xb * w + (255 - w) * ub) / 256};
}
}  // namespace

void lightDealMain::storeKeyColor(int row, int column, int r, int g, int b, int alpha, int factor)
{
    // QColor becomes invalid when a component lies outside 0 to 255, so callers must pass values
    // already in range. The factor is Qt's percentage for darker(): 100 means unchanged, 200
    // halves the brightness, and alpha is kept.
    QColor c(r, g, b, alpha);
    if (factor != 100) c = c.darker(factor);
    m_keyColors[row * kColumns + column] = c;
}

void lightDealMain::storeSideColor(int n, int r, int g, int b, int alpha, int factor)
{
    QColor c(r, g, b, alpha);
    if (factor != 100) c = c.darker(factor);
    m_sideColors[n] = c;
}

void lightDealMain::renderCustomFrame()
{
    const int factor = keyDarkFactor();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const sdkLightCell& cell = m_keyCells.cell[row][column];
            const int r = cell.w[0], g = cell.w[1], b = cell.w[2];
            // The cap receives the plain, opaque custom colour, while m_keyColors gets the
            // darkened one with alpha 0 for an unlit key. The guard may be empty if the view is
            // gone; the colour is stored all the same.
            if (lightKeyCapItem* cap = m_keyButtons[row][column].get())
                cap->setCustomLightColor(QColor(r, g, b, 255));
            storeKeyColor(row, column, r, g, b, isSet(r, g, b) ? kKeyAlpha : 0, factor);
        }
}

void lightDealMain::renderKeyboardFrame(const sdkLightCellGrid* grid)
{
    // The custom light paints from the cells already in m_keyCells, so this must return before the
    // copy below, which would overwrite them with the library's grid. The test reads the run
    // info's mode, whereas the renderers below go by the settings' lightMode.
    if (m_keyRun.mode == 10) {
        renderCustomFrame();
        return;
    }
    // The whole grid is kept, not just read, because buildEffectStateReport later looks at the
    // first cell's w[10]. The copy takes place even for a mode without a renderer.
    std::memcpy(&m_keyCells, grid, sizeof m_keyCells);
    const int mode = m_keySettings.lightMode;
    switch (mode) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 11:
        case 12:
        case 14:
        case 15:
        case 16:
            break;
        default:
            return;  // no renderer: the colours stay as they are
    }
    const lightRunInfo& run = m_keyRun;
    const bool full = run.fullColorOn;
    const bool topSet = isSet(run.topR, run.topG, run.topB);
    const bool bottomSet = isSet(run.bottomR, run.bottomG, run.bottomB);
    const int factor = keyDarkFactor();
    // The list is rebuilt in each frame, so the wireless report names only what the current frame
    // shows.
    if (mode == 12) m_speedRespondCount = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int32_t* w = m_keyCells.cell[row][column].w;
            const int w6 = w[6], w6c = capped(w[6]);
            // Matters only with full colour on, in mode 5 and the modes of the default case: a
            // fresh cell gets the fixed key opacity even without a bottom colour.
            const bool fresh = w[8] >= 1 && w[8] <= 9;
            rgb3 c{w[0], w[1], w[2]};
            int alpha = 0;
            auto lib = [&] {
                // Wrapped in a lambda so that the library is asked only in the modes that use its
                // mix.
                const lightMixRgb m = CQuorinHid_lightColorMix(row, column);
                return rgb3{m.red, m.green, m.blue};
            };
            // `mixed` lays the cell's own colour over the bottom colour, `blended` lays the top
            // colour over it. Both weigh with the uncapped w[6]; the cap is for opacity only.
            auto mixed = [&] { return weigh(w[0], w[1], w[2], w6, run.bottomR, run.bottomG, run.bottomB); };
            auto blended = [&] {
                return weigh(run.topR, run.topG, run.topB, w6, run.bottomR, run.bottomG, run.bottomB);
            };
            switch (mode) {
                case 0:
                    alpha = topSet ? kKeyAlpha : 0;
                    break;
                case 1:
                    // Fades the cell by its intensity: a component of 200 at w[6] = 128 becomes
                    // 100, and the opacity follows at 128.
                    c = {w[0] * w6 / 256, w[1] * w6 / 256, w[2] * w6 / 256};
                    alpha = (topSet || isSet(c.r, c.g, c.b)) ? w6c : 0;
                    break;
                case 2:
                    if (full) {
                        alpha = kKeyAlpha;
                    } else {
                        c = blended();
                        alpha = topSet ? kKeyAlpha : w6c;
                    }
                    break;
                case 3:
                    if (full) {
                        alpha = kKeyAlpha;
                    } else {
                        c = mixed();
                        alpha = topSet ? kKeyAlpha : w6c;
                    }
                    break;
                case 4:
                    if (full) {
                        alpha = kKeyAlpha;
                    } else {
                        // The same blend as in mode 2, but here the bottom colour decides the
                        // opacity. With one set, a key at intensity 0 still shows it at alpha 180;
                        // with none, the key fades out with w[6].
                        c = blended();
                        alpha = bottomSet ? kKeyAlpha : w6c;
                    }
                    break;
                case 5:
                    if (full) {
                        c = lib();
                        alpha = (bottomSet || fresh) ? kKeyAlpha : w6c;
                    } else {
                        c = mixed();
                        alpha = bottomSet ? kKeyAlpha : w6c;
                    }
                    break;
                case 8:
                case 12:
                case 14:
                    c = lib();
                    alpha = bottomSet ? kKeyAlpha : w6c;
                    break;
                case 9:
                    if (bottomSet) {
                        c = mixed();
                        alpha = kKeyAlpha;
                    } else {
                        // With nothing underneath, the capped intensity scales the colour too: a
                        // component of 255 at w[6] = 255 becomes 255 * 200 / 256 = 199, with alpha
                        // 200.
                        c = {w[0] * w6c / 256, w[1] * w6c / 256, w[2] * w6c / 256};
                        alpha = w6c;
                    }
                    break;
                default:  // 6, 7, 11, 15, 16
                    c = lib();
                    alpha = (bottomSet || (full && fresh)) ? kKeyAlpha : w6c;
                    break;
            }
            // Only the first cell of each row feeds the list, so a frame offers at most kRows
            // entries. Cells with the same w[9] share one entry and the later row's value replaces
            // the earlier one; a cell without intensity adds nothing. buildEffectStateReport then
            // picks the entry with the largest w[9].
            if (mode == 12 && column == 0) {
                const int source = bottomSet ? w6 : w6c;
                if (source > 0) {
                    int i = 0;
                    while (i < m_speedRespondCount && m_speedRespondMap[i].first != w[9]) ++i;
                    if (i == m_speedRespondCount && m_speedRespondCount < kRows) ++m_speedRespondCount;
                    if (i < m_speedRespondCount) m_speedRespondMap[i] = {w[9], source};
                }
            }
            storeKeyColor(row, column, c.r, c.g, c.b, alpha, factor);
        }
}

void lightDealMain::renderSideFrame(const sdkLightCell* cells)
{
    // `cells` must hold all kSideCells entries, however few segments the view has.
    std::memcpy(m_sideCells, cells, sizeof m_sideCells);
    const int mode = m_sideSettings.lightMode;
    if (mode < 0 || mode > 5) return;
    const lightRunInfo& run = m_sideRun;
    const bool full = run.fullColorOn;
    const bool topSet = isSet(run.topR, run.topG, run.topB);
    const bool bottomSet = isSet(run.bottomR, run.bottomG, run.bottomB);
    const int factor = sideDarkFactor();
    // Colours are written only for segments that exist, and never beyond the cells copied above.
    const int count = std::min(static_cast<int>(m_sideSegmentList.size()), static_cast<int>(kSideCells));
    for (int n = 0; n < count; ++n) {
        const int32_t* w = m_sideCells[n].w;
        const int w6 = w[6], w6c = capped(w[6]);
        rgb3 c{w[0], w[1], w[2]};
        int alpha = 0;
        auto mixed = [&] { return weigh(w[0], w[1], w[2], w6, run.bottomR, run.bottomG, run.bottomB); };
        switch (mode) {
            case 0:
                alpha = topSet ? kSideAlpha : 0;
                break;
            case 1:
                c = {w[0] * w6 / 256, w[1] * w6 / 256, w[2] * w6 / 256};
                alpha = (bottomSet || isSet(c.r, c.g, c.b)) ? w6c : 0;
                break;
            case 2:
                if (full) {
                    alpha = kSideAlpha;
                } else {
                    c = weigh(run.topR, run.topG, run.topB, w6, run.bottomR, run.bottomG, run.bottomB);
                    alpha = bottomSet ? kSideAlpha : w6c;
                }
                break;
            case 3:
                if (full) {
                    // With full colour on, each cell brings its own under-colour in w[3] to w[5],
                    // which takes the place of the shared bottom colour.
                    c = weigh(w[0], w[1], w[2], w6, w[3], w[4], w[5]);
                    alpha = (bottomSet || (w[8] >= 1 && w[8] <= 9)) ? kSideAlpha : w6c;
                } else {
                    c = mixed();
                    alpha = bottomSet ? kSideAlpha : w6c;
                }
                break;
            case 4:
                if (full) {
                    alpha = kSideAlpha;
                } else {
                    c = mixed();
                    alpha = bottomSet ? kSideAlpha : w6c;
                }
                break;
            default:  // 5: off, not darkened
                m_sideColors[n] = QColor(0, 0, 0, 0);
                continue;
        }
        storeSideColor(n, c.r, c.g, c.b, alpha, factor);
    }
}

// ---- music-reactive frames ------------------------------------------------------------------

int lightDealMain::stepIntensity(int* value, unsigned char step, char direction)
{
    // Returns 1 when a rise is cut off at 255, 2 when a fall is cut off at 0, and 0 otherwise.
    // With a step of 25, 240 becomes 255 and returns 1, and 20 becomes 0 and returns 2. Reaching a
    // limit exactly returns 0: 230 goes to 255 and only the next step reports the end. Any
    // direction other than 1 or 2 leaves the value alone.
    if (direction == 1) {
        if (*value + step > 255) {
            *value = 255;
            return 1;
        }
        *value += step;
        return 0;
    }
    if (direction == 2) {
        if (*value < step) {
            *value = 0;
            return 2;
        }
        *value -= step;
        return 0;
    }
    return 0;
}

void lightDealMain::applyRhythmBaseColors()
{
    const bool primaryFirst = m_modelName == QLatin1String(kPrimaryFirstRhythmModel);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            QColor base(m_keyRun.topR, m_keyRun.topG, m_keyRun.topB);
            if (m_keyRun.fullColorOn) {
                // The clamp gives a column with a negative bar number the first preset colour and
                // one past the palette the last.
                const int bar = std::clamp(m_columnToBar[column], 0, kPresetColorCount - 1);
                base = primaryFirst ? presetColorsPrimaryFirst[bar] : presetColorsHue[bar];
            }
            sdkLightCell& cell = m_keyCells.cell[row][column];
            // Clearing the cell also resets its intensity, direction and level in w[6], w[7] and
            // w[9], so running ramps stop here. It has to come before the base colour is written.
            std::memset(&cell, 0, sizeof cell);
            cell.w[0] = base.red();
            cell.w[1] = base.green();
            cell.w[2] = base.blue();
        }
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int32_t* w = m_keyCells.cell[row][column].w;
            // These colours are stored opaque and without darkening; renderMusicRhythmFrame
            // replaces them with weighted, darkened ones.
            m_keyColors[row * kColumns + column] = QColor(w[0], w[1], w[2]);
            if (lightKeyCapItem* cap = m_keyButtons[row][column].get())
                cap->setLightColor(QColor(w[0], w[1], w[2], kKeyAlpha));
        }
}

void lightDealMain::renderMusicRhythmFrame()
{
    // Emptied without giving up their storage.
    m_rhythmLevelList.erase(m_rhythmLevelList.begin(), m_rhythmLevelList.end());
    // Both lists must start empty because the loop appends one entry per column, and
    // buildEffectStateReport uses the column number as the index.
    m_rhythmIntensityList.erase(m_rhythmIntensityList.begin(), m_rhythmIntensityList.end());
    const lightRunInfo& run = m_keyRun;
    const bool bottomSet = isSet(run.bottomR, run.bottomG, run.bottomB);
    const int factor = keyDarkFactor();
    for (int k = 0; k < kColumns; ++k) {
        bool found = false;
        for (int j = 0; j < kRows; ++j) {
            int32_t* w = m_keyCells.cell[j][k].w;
            int value = w[6];
            // When a cell's ramp ends, the cell stops and the next row starts to fall. Rows run in
            // ascending order, so that next cell takes its first falling step in this same call,
            // and if it holds less than 25 it ends at once and passes the fall on. A cell falling
            // from 60 goes 35, 10, 0 and hands over on the third step.
            if (stepIntensity(&value, 25, static_cast<char>(w[7])) != 0) {
                w[7] = 0;
                if (j < kRows - 1) m_keyCells.cell[j + 1][k].w[7] = 2;
            }
            w[6] = value;
            // A cell without a level is painted as pure background, though its own intensity keeps
            // stepping in w[6].
            const int intensity = w[9] == 0 ? 0 : w[6];
            // The first row with a level speaks for the column. If none has one, the last row
            // appends zeros, so each column adds exactly one entry to both lists and they stay
            // aligned.
            if (w[9] > 0 && !found) {
                found = true;
                m_rhythmLevelList.append(w[9]);
                m_rhythmIntensityList.append(w[6]);
            } else if (j == kRows - 1 && !found) {
                m_rhythmLevelList.append(0);
                m_rhythmIntensityList.append(0);
            }
            const rgb3 c = weigh(w[0], w[1], w[2], intensity, run.bottomR, run.bottomG, run.bottomB);
            // Without a bottom colour, a key whose weighted colour is black becomes fully
            // transparent whatever its intensity.
            const int alpha = bottomSet ? kKeyAlpha : (isSet(c.r, c.g, c.b) ? capped(w[6]) : 0);
            storeKeyColor(j, k, c.r, c.g, c.b, alpha, factor);
        }
    }
}
