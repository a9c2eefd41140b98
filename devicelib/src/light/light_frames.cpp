/*
 * Computes the keyboard and side light animations one frame at a time from a settings record, a
 * step counter and a little state per effect. The "set" calls restart an animation, while the
 * "changed" calls swap only the record, so the effect runs on from its current step. A frame call
 * blanks its cells, picks a renderer by lightMode, draws, and only then advances its own step
 * counter. Key clicks are stored between frames and drawn by the frames that follow; mix() and the
 * small getters report the state as it stands. Nothing here locks, so the calls must not overlap
 * between threads.
 */
#include "light/light_frames.h"

#include "devicelib/light_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace devicelib {

namespace {
// At 16 units a cell, the keyboard wave repeats after 16 cells.
constexpr int kWavePerCell = 16;  // phase units between neighbouring cells (256 = one cycle)
// At 8 units a step, the keyboard wave moves half a cell per frame and returns to the same phase
// after 32 frames.
constexpr int kWavePerStep = 8;   // phase units per step
// The slot is freed at age 65. The fading effects reach zero earlier by their own arithmetic, for
// example mode 6 at age 32.
constexpr int kPressLife = 64;    // steps after which a press no longer lights anything
constexpr int kTwinkleLife = 40;
constexpr int kAutoRipplePeriod = 48;
constexpr int kSpeedDecaySteps = 12;

// 0 -> 0, 128 -> 255, 255 -> 0 (a rising and falling ramp over one cycle of 256).
int triangle(int phase)
{
    // The mask wraps phases beyond one cycle, so callers may pass a growing step count: 300
    // becomes 44.
    phase &= 255;
    // Dividing by 127 makes both halves reach the full 255: phases 127 and 128 each give 255, and
    // phase 64 gives 128.
    return phase < 128 ? phase * 255 / 127 : (255 - phase) * 255 / 127;
}

int clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// 1..9 for the first nine steps after a cell lights up, 0 otherwise.
int freshness(int64_t age)
{
    // The result counts up from 1, so 0 is free to mean "not freshly lit": age 0 gives 1, age 8
    // gives 9, age 9 gives 0.
    return age >= 0 && age < 9 ? static_cast<int>(age) + 1 : 0;
}

// Writes only the colour words 0 to 2 and the intensity word 6. The other words keep the zeros of
// the frame's memset unless a renderer sets them. The intensity is clamped but the colour is not,
// so callers pass channels already within 0..255.
void setColour(sdkLightCell& c, const int32_t* rgb, int intensity)
{
    c.w[0] = rgb[0];
    c.w[1] = rgb[1];
    c.w[2] = rgb[2];
    c.w[6] = clamp255(intensity);
}

int positiveModulo(int64_t v, int m)
{
    // The remainder takes the sign of v in C++, so a negative phase has to be lifted: -8 modulo
    // 256 gives -8, then 248. This holds only for a positive m.
    const int r = static_cast<int>(v % m);
    return r < 0 ? r + m : r;
}
}  // namespace

LightFrameGenerator::LightFrameGenerator()
{
    // The seed has to come first, because setKeyboardSettings derives the next seed from m_seed.
    setSeed(0x51f15eed);
    // Code 104 has no case of its own in usedColumns, so the generator starts with the full column
    // count.
    setKeyboardSettings(colorInfoData{}, 104);
}

int usedLightColumns(int layoutCode)
{
    return LightFrameGenerator::usedColumns(layoutCode);
}

// Effects that place something on a key or run along the keys stay within this width, so that they
// don't spend time on columns the layout lacks. A code not listed gets the whole grid.
int LightFrameGenerator::usedColumns(int layoutCode)
{
    switch (layoutCode) {
        case 61:
        case 60:
            return 14;
        case 68:
        case 75:
            return 15;
        case 84:
            return 16;
        case 87:
            return 18;
        case 98:
        case 96:
            return 19;
        default:
            return kColumns;
    }
}

void LightFrameGenerator::setSeed(uint32_t seed)
{
    // Zero is a fixed point of xorshift: a state of 0 would give 0 for ever.
    m_seed = seed ? seed : 1;
    m_state = m_seed;
}

// The sequence depends only on the seed and the number of calls, so adding or reordering a call
// changes all later random choices.
uint32_t LightFrameGenerator::random()
{
    // xorshift32
    uint32_t x = m_state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    m_state = x;
    return x;
}

void LightFrameGenerator::hue(int degrees, int32_t* rgb) const
{
    // Fully saturated, full value: six ramps around the wheel.
    const int h = positiveModulo(degrees, 360);
    // Each sector spans 60 degrees, in which one channel ramps while the other two hold at 0 and
    // 255. For 90 degrees: sector 1, f = 30 * 255 / 60 = 127, down = 128, giving (128, 255, 0).
    const int sector = h / 60;
    const int f = (h % 60) * 255 / 60;
    const int up = f, down = 255 - f;
    switch (sector) {
        case 0:
            rgb[0] = 255, rgb[1] = up, rgb[2] = 0;
            break;
        case 1:
            rgb[0] = down, rgb[1] = 255, rgb[2] = 0;
            break;
        case 2:
            rgb[0] = 0, rgb[1] = 255, rgb[2] = up;
            break;
        case 3:
            rgb[0] = 0, rgb[1] = down, rgb[2] = 255;
            break;
        case 4:
            rgb[0] = up, rgb[1] = 0, rgb[2] = 255;
            break;
        default:
            rgb[0] = 255, rgb[1] = 0, rgb[2] = down;
            break;
    }
}

// Chooses between a hue from the wheel and the record's top colour. Either way the channels end up
// within 0..255, which setColour and the casts to uint8_t rely on.
void LightFrameGenerator::baseColour(bool full, int hueDegrees, const colorInfoData& s, int32_t* rgb) const
{
    if (full) {
        hue(hueDegrees, rgb);
        return;
    }
    rgb[0] = clamp255(s.topR);
    rgb[1] = clamp255(s.topG);
    rgb[2] = clamp255(s.topB);
}

// Folds directions 6 and 7 onto 0 and 1, so the renderers that call this need only one test for
// each pair.
int LightFrameGenerator::normalisedDirection(int direction)
{
    if (direction == 6) return 0;
    if (direction == 7) return 1;
    return direction;
}

// Restarts the keyboard animation: the geometry tables are rebuilt for the layout and all running
// effect state is dropped. Use keyboardSettingsChanged to alter the record without a restart.
void LightFrameGenerator::setKeyboardSettings(const colorInfoData& record, int layoutCode)
{
    m_key = record;
    m_layoutCode = layoutCode;
    m_usedColumns = usedColumns(layoutCode);
    // The centre lies in the middle of the used columns and may fall between keys: 14 columns give
    // cx = 6.5.
    const double cx = (m_usedColumns - 1) / 2.0, cy = (kRows - 1) / 2.0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const double dx = c - cx, dy = r - cy;
            double a = std::atan2(dy, dx) * 180.0 / M_PI;
            // atan2 gives -180..180, and the radar needs 0..360. Rows grow with dy, so 90 degrees
            // points towards higher row numbers.
            if (a < 0) a += 360.0;
            m_angle[r][c] = static_cast<int16_t>(a);
            // Distances are kept in tenths of a cell, which leaves a fraction in an integer table:
            // 2.5 cells are stored as 25.
            m_distance[r][c] = static_cast<int16_t>(std::lround(std::sqrt(dx * dx + dy * dy) * 10));
        }
    m_keyStep = 0;
    // The counter and the previous seed both enter the new seed, so successive restarts draw
    // different random sequences that are still repeatable from the first seed. The unsigned
    // arithmetic wraps by definition.
    setSeed(0x9e3779b9u * ++m_seedCounter + m_seed);
    // Stored start steps belong to the old step count. Kept after the reset to 0, they would give
    // negative ages.
    for (Press& p : m_presses) p.live = false;
    m_nextPress = 0;
    m_pressColour = {0, 0, 0};
    m_speedLevel = 0;
    m_speedLastRise = 0;
    std::memset(m_twinkleAge, 0, sizeof m_twinkleAge);
    // A negative start makes renderAutoRipple choose a new centre on its first frame.
    m_autoStart = -1;
    std::memset(&m_grid, 0, sizeof m_grid);
}

// Keeps the step, the stored presses and the geometry, so a new colour or direction appears
// without a jump in time. The layout stays the one given to setKeyboardSettings.
void LightFrameGenerator::keyboardSettingsChanged(const colorInfoData& record)
{
    m_key = record;
}

void LightFrameGenerator::setSideSettings(const colorInfoData& record, int count)
{
    m_side = record;
    // The count bounds the loops over m_sideCells, so it is held to the array's size; a negative
    // count becomes 0 and lights nothing.
    m_sideCount = std::clamp(count, 0, static_cast<int>(kSideCells));
    m_sideStep = 0;
    m_collisionPosition = 0;
    m_collisionPhase = 0;
    std::memset(m_sideCells, 0, sizeof m_sideCells);
}

void LightFrameGenerator::sideSettingsChanged(const colorInfoData& record)
{
    m_side = record;
}

// Blends a cell of the last frame over the bottom colour, with word 6 as the weight. With top 200,
// bottom 100 and weight 128: (200 * 128 + 127 * 100) / 256 = 149. The weights add up to 255 but
// the divisor is 256, so a full 255 comes out as 254.
lightMixRgb LightFrameGenerator::mix(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return {0, 0, 0};
    const sdkLightCell& c = m_grid.cell[row][column];
    const int w = c.w[6];
    return {(c.w[0] * w + (255 - w) * m_key.bottomR) / 256, (c.w[1] * w + (255 - w) * m_key.bottomG) / 256,
            (c.w[2] * w + (255 - w) * m_key.bottomB) / 256};
}

autoRippleConfig LightFrameGenerator::autoRipple() const
{
    return {{m_autoRow, m_autoColumn, m_autoRgb[0], m_autoRgb[1], m_autoRgb[2]}};
}

sideCollisionConfig LightFrameGenerator::collision() const
{
    sideCollisionConfig out;
    out.value = m_collisionPosition;
    out.fifth = m_collisionPhase;
    return out;
}

// The random hue is drawn even when the fixed colour is used, so a click takes the same number of
// random values in both cases.
void LightFrameGenerator::pressColour(uint8_t* rgb)
{
    int32_t c[3];
    baseColour(m_key.fullColor == 1, static_cast<int>(random() % 360), m_key, c);
    for (int i = 0; i < 3; ++i) rgb[i] = static_cast<uint8_t>(c[i]);
}

void LightFrameGenerator::keyClicked(int row, int column)
{
    // Rejected here because the row and column arrive straight from the caller.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
    switch (m_key.lightMode) {
        case 6:
        case 7:
        case 8:
        case 11:
        case 16:
            break;
        case 12:
            // The level counts lit rows, so it stops at kRows. A click at the top level still
            // renews the decay timer below.
            m_speedLevel = std::min(m_speedLevel + 1, static_cast<int>(kRows));
            m_speedLastRise = m_keyStep;
            break;
        // The other modes don't react to keys; such a click takes no slot and leaves the last
        // press colour alone.
        default:
            return;
    }
    Press& p = m_presses[m_nextPress];
    // The slots form a ring: when all are in use, the new press replaces the oldest one, even if
    // it is still glowing.
    m_nextPress = (m_nextPress + 1) % kMaxPresses;
    p.row = row;
    p.column = column;
    // m_keyStep is already the number of the next frame, so that frame draws the press at age 0.
    p.start = m_keyStep;
    p.live = true;
    uint8_t rgb[3];
    pressColour(rgb);
    p.r = rgb[0];
    p.g = rgb[1];
    p.b = rgb[2];
    m_pressColour = {rgb[0], rgb[1], rgb[2]};
}

// ---- keyboard frame ---------------------------------------------------------------------------

const sdkLightCellGrid& LightFrameGenerator::nextKeyboardFrame()
{
    // Renderers write only the cells they touch, so without this the previous frame would show
    // through. The returned grid is this same member and changes with the next call.
    std::memset(&m_grid, 0, sizeof m_grid);
    switch (m_key.lightMode) {
        case 0:
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kColumns; ++c) renderStatic(m_grid.cell[r][c]);
            break;
        case 1:
            renderBreath();
            break;
        case 2:
            renderWave();
            break;
        case 3:
            renderNeon();
            break;
        case 4:
            renderRadar();
            break;
        case 5:
            renderSnake();
            break;
        case 6:
        case 7:
        case 8:
        case 11:
        case 16:
            renderPresses(m_key.lightMode);
            break;
        case 9:
            renderTwinkle();
            break;
        case 12:
            renderSpeedRespond();
            break;
        case 14:
            renderAutoRipple();
            break;
        case 15:
            renderStriation();
            break;
        default:
            break;  // 10 (the host's own), 100 (the host's own), 13 and unknown ids: blank
    }
    // Advanced after drawing, so the first frame after a restart is step 0.
    ++m_keyStep;
    return m_grid;
}

void LightFrameGenerator::renderStatic(sdkLightCell& c)
{
    const int32_t rgb[3] = {clamp255(m_key.topR), clamp255(m_key.topG), clamp255(m_key.topB)};
    setColour(c, rgb, 255);
}

void LightFrameGenerator::renderBreath()
{
    const int period = 2 * kBreathHalfPeriod;
    const int p = positiveModulo(m_keyStep, period);
    const int v =
        p <= kBreathHalfPeriod ? p * 255 / kBreathHalfPeriod : (period - p) * 255 / kBreathHalfPeriod;
    int32_t rgb[3];
    // The hue moves on by 60 degrees per breath. The change falls on p = 0, where the intensity is
    // 0, so no jump in colour is seen.
    baseColour(m_key.fullColor == 1, static_cast<int>(m_keyStep / period) * 60, m_key, rgb);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) setColour(m_grid.cell[r][c], rgb, v);
}

void LightFrameGenerator::renderWave()
{
    const bool full = m_key.fullColor == 1;
    const int dir = normalisedDirection(m_key.direction);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            int pos;  // the wave travels towards growing pos
            switch (dir) {
                case 1:
                    pos = -c * kWavePerCell;
                    break;
                case 2:
                    pos = -r * kWavePerCell;
                    break;
                case 3:
                    pos = r * kWavePerCell;
                    break;
                case 4:
                    // The distance is in tenths of a cell, hence the division: 25 becomes 25 * 16
                    // / 10 = 40 units. Equal distances share a phase, so the wave spreads in
                    // rings.
                    pos = m_distance[r][c] * kWavePerCell / 10;
                    break;
                case 5:
                    pos = -m_distance[r][c] * kWavePerCell / 10;
                    break;
                default:
                    pos = c * kWavePerCell;
                    break;
            }
            // Subtracting the step moves a given phase towards larger pos: column 4 at step 8 has
            // 64 - 64 = 0, the phase column 0 had at step 0.
            const int phase = positiveModulo(pos - m_keyStep * kWavePerStep, 256);
            int32_t rgb[3];
            baseColour(full, phase * 360 / 256, m_key, rgb);
            // In full colour the hue alone carries the wave, so the brightness stays at its
            // maximum; a single colour needs the brightness ramp to show movement.
            setColour(m_grid.cell[r][c], rgb, full ? 255 : triangle(phase));
        }
}

void LightFrameGenerator::renderNeon()
{
    const bool full = m_key.fullColor == 1;
    int32_t rgb[3];
    // Three degrees per step take the hue round in 120 frames; the brightness ramp below, at 4
    // units per step, repeats after 64.
    baseColour(full, static_cast<int>(m_keyStep * 3), m_key, rgb);
    const int v = full ? 255 : triangle(static_cast<int>(m_keyStep * 4));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) setColour(m_grid.cell[r][c], rgb, v);
}

void LightFrameGenerator::renderRadar()
{
    const bool full = m_key.fullColor == 1;
    const bool anticlockwise = normalisedDirection(m_key.direction) == 1;
    // The beam turns 6 degrees per step, one turn in 60 frames.
    const int beam = positiveModulo(m_keyStep * 6 * (anticlockwise ? -1 : 1), 360);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < m_usedColumns; ++c) {
            const int a = m_angle[r][c];
            // Measured against the direction of travel, so the glow trails the beam on either
            // turn. The modulo carries it across 0: beam 10 and key 350 give 20 degrees behind.
            const int behind = anticlockwise ? positiveModulo(a - beam, 360) : positiveModulo(beam - a, 360);
            // The trail fades over a quarter turn: 45 degrees behind gives 255 - 127 = 128, and 90
            // or more gives 0.
            const int v = behind < 90 ? 255 - behind * 255 / 90 : 0;
            int32_t rgb[3];
            baseColour(full, a, m_key, rgb);
            setColour(m_grid.cell[r][c], rgb, v);
        }
}

void LightFrameGenerator::renderSnake()
{
    // A serpentine path over the used columns; the head moves one key per step.
    const bool full = m_key.fullColor == 1;
    const bool reverse = normalisedDirection(m_key.direction) == 1;
    const int length = kRows * m_usedColumns;
    const int head = positiveModulo(reverse ? -m_keyStep : m_keyStep, length);
    constexpr int kTail = 12;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < m_usedColumns; ++c) {
            // Odd rows are numbered backwards so that the path continues under the end of the row
            // above. With 14 columns, row 0 ends at column 13 with index 13 and row 1 starts at
            // column 13 with index 14.
            const int index = r * m_usedColumns + (r % 2 == 0 ? c : m_usedColumns - 1 - c);
            const int behind =
                reverse ? positiveModulo(index - head, length) : positiveModulo(head - index, length);
            sdkLightCell& cell = m_grid.cell[r][c];
            int32_t rgb[3];
            baseColour(full, index * 360 / length, m_key, rgb);
            // The twelve keys of the tail lose 20 each, so the last one still has 255 - 11 * 20 =
            // 35.
            setColour(cell, rgb, behind < kTail ? 255 - behind * 20 : 0);
            cell.w[8] = behind < kTail ? freshness(behind) : 0;
        }
}

void LightFrameGenerator::renderPresses(int mode)
{
    for (Press& p : m_presses) {
        if (!p.live) continue;
        const int64_t age = m_keyStep - p.start;
        if (age > kPressLife) {
            p.live = false;
            continue;
        }
        const int32_t rgb[3] = {p.r, p.g, p.b};
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const int dr = std::abs(r - p.row), dc = std::abs(c - p.column);
                int v = 0;
                int64_t lit = -1;  // step at which the cell lit up, for its freshness
                switch (mode) {
                    case 6:  // the key itself
                        if (dr == 0 && dc == 0) v = 255 - static_cast<int>(age) * 8, lit = 0;
                        break;
                    case 8:
                    case 7: {  // a ring: outwards (Ripple, Aurora dispersion) or inwards (Aurora gather)
                        // The larger of the two offsets is used as distance, which makes the ring
                        // square.
                        const int d = std::max(dr, dc);
                        const bool gather = mode == 7 && normalisedDirection(m_key.direction) == 5;
                        const int radius = static_cast<int>(age / kRippleStepsPerCell);
                        // Gathering starts 6 cells out and moves in by one cell every
                        // kRippleStepsPerCell steps.
                        const int front = gather ? 6 - radius : radius;
                        const int width = mode == 7 ? 128 : 64;
                        const int gap = gather ? d - front : front - d;
                        if (gap >= 0) {
                            // The width sets how deep the ring glows. At 64 the cells behind the
                            // front get 255, 191, 127 and 63; at 128 only 255 and 127 remain.
                            v = 255 - gap * width;
                            lit = (gather ? 6 - d : d) * kRippleStepsPerCell;
                        }
                        break;
                    }
                    case 11: {  // the key's row and column, growing outwards
                        // This break leaves the switch with v at 0, so cells off the cross are
                        // skipped below.
                        if (dr != 0 && dc != 0) break;
                        const int d = dr + dc;
                        const int reach = static_cast<int>(age / kRippleStepsPerCell);
                        if (d <= reach) v = 255 - (reach - d) * 40, lit = d * kRippleStepsPerCell;
                        break;
                    }
                    default: {  // 16: a burst of sparks around the key
                        const int d10 =
                            static_cast<int>(std::lround(std::sqrt(double(dr * dr + dc * dc)) * 10));
                        // The burst grows half a cell per step and stops at 4 cells, reached at
                        // age 8.
                        const int radius10 = static_cast<int>(std::min<int64_t>(40, age * 5));
                        // The pattern depends on the cell and the press's start, not on its age,
                        // so the chosen sparks stay in place while they fade. Another start step
                        // can select other cells.
                        const bool spark = ((r * 31 + c * 17 + p.start) % 3) != 0;
                        if (d10 <= radius10 && (spark || d10 == 0))
                            v = 255 - static_cast<int>(age) * 6, lit = d10 / 5;
                        break;
                    }
                }
                if (v <= 0) continue;
                sdkLightCell& cell = m_grid.cell[r][c];
                // Where presses overlap, the brightest one wins, whatever their order in the
                // slots.
                if (v > cell.w[6]) {
                    setColour(cell, rgb, v);
                    cell.w[8] = freshness(age - lit);
                }
            }
    }
}

void LightFrameGenerator::renderTwinkle()
{
    const bool full = m_key.fullColor == 1;
    // One new star on about every third step.
    if (random() % 3 == 0) {
        const int r = static_cast<int>(random() % kRows), c = static_cast<int>(random() % m_usedColumns);
        // A star already glowing is left to finish, so its colour and brightness don't jump.
        if (m_twinkleAge[r][c] == 0) {
            m_twinkleAge[r][c] = 1;
            // Half the hue is stored so that it fits in a byte; drawing doubles it, reaching 0 to
            // 358 degrees.
            m_twinkleHue[r][c] = static_cast<uint8_t>(random() % 180);
        }
    }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            uint8_t& age = m_twinkleAge[r][c];
            if (age == 0) continue;
            int32_t rgb[3];
            baseColour(full, m_twinkleHue[r][c] * 2, m_key, rgb);
            setColour(m_grid.cell[r][c], rgb, triangle(age * 256 / kTwinkleLife));
            // Age 0 marks a dark cell, so a star lives through ages 1 to 39, brightest at 20,
            // where 20 * 256 / 40 = 128.
            age = age + 1 >= kTwinkleLife ? 0 : age + 1;
        }
}

void LightFrameGenerator::renderSpeedRespond()
{
    if (m_speedLevel > 0 && m_keyStep - m_speedLastRise >= kSpeedDecaySteps) {
        --m_speedLevel;
        // Restarting the timer makes the level fall one row at a time: after a last click at step
        // 30 it drops at 42 and again at 54.
        m_speedLastRise = m_keyStep;
    }
    const bool full = m_key.fullColor == 1;
    const bool down = m_key.direction == 3;
    for (int r = 0; r < kRows; ++r) {
        // Height counts from the edge where the bar begins, starting at 1, so level 0 lights no
        // row. With direction 3 the bar grows from row 0, otherwise from the last row.
        const int height = down ? r + 1 : kRows - r;
        int32_t rgb[3];
        baseColour(full, height * 50, m_key, rgb);
        for (int c = 0; c < kColumns; ++c) {
            sdkLightCell& cell = m_grid.cell[r][c];
            setColour(cell, rgb, height <= m_speedLevel ? 255 : 0);
            cell.w[9] = height;
        }
    }
}

void LightFrameGenerator::renderAutoRipple()
{
    const bool full = m_key.fullColor == 1;
    // A ripple lasts 48 steps, then a new centre and colour are drawn. Both are kept in members
    // because later frames and autoRipple() need them.
    if (m_autoStart < 0 || m_keyStep - m_autoStart >= kAutoRipplePeriod) {
        m_autoStart = m_keyStep;
        m_autoRow = static_cast<int>(random() % kRows);
        m_autoColumn = static_cast<int>(random() % m_usedColumns);
        int32_t rgb[3];
        baseColour(full, static_cast<int>(random() % 360), m_key, rgb);
        for (int i = 0; i < 3; ++i) m_autoRgb[i] = static_cast<uint8_t>(rgb[i]);
    }
    const int64_t age = m_keyStep - m_autoStart;
    const int radius = static_cast<int>(age / kRippleStepsPerCell);
    const bool gather = m_key.direction == 5;
    // Gathering starts kColumns cells out, beyond the farthest cell of the grid, so its first
    // frame is blank.
    const int front = gather ? kColumns - radius : radius;
    bool any = false;
    const int32_t rgb[3] = {m_autoRgb[0], m_autoRgb[1], m_autoRgb[2]};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int d = std::max(std::abs(r - m_autoRow), std::abs(c - m_autoColumn));
            const int gap = gather ? d - front : front - d;
            // The ring is four cells deep: gaps 0 to 3 give 255, 191, 127 and 63.
            if (gap < 0 || gap > 3) continue;
            setColour(m_grid.cell[r][c], rgb, 255 - gap * 64);
            any = true;
        }
    // The first cell also carries a flag for the whole frame: 1 while some cell is lit by the
    // ripple.
    m_grid.cell[0][0].w[10] = any ? 1 : 0;
}

void LightFrameGenerator::renderStriation()
{
    const bool full = m_key.fullColor == 1;
    const int sign = normalisedDirection(m_key.direction) == 1 ? -1 : 1;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int pos = (c + r) * 20;
            // Cells with the same c + r share a phase, which makes diagonal stripes. They move 6
            // units per step, and direction 1 turns them round.
            const int phase = positiveModulo(pos - sign * m_keyStep * 6, 256);
            int32_t rgb[3];
            // The hue belongs to the diagonal and stays put; only the brightness travels.
            baseColour(full, (c + r) * 15, m_key, rgb);
            setColour(m_grid.cell[r][c], rgb, triangle(phase));
        }
}

// ---- side frame -------------------------------------------------------------------------------

const sdkLightCell* LightFrameGenerator::nextSideFrame()
{
    // Clears the whole array, so cells from m_sideCount on stay blank. The returned pointer is to
    // this member, which the next call overwrites.
    std::memset(m_sideCells, 0, sizeof m_sideCells);
    sideRender();
    ++m_sideStep;
    return m_sideCells;
}

void LightFrameGenerator::sideRender()
{
    const bool full = m_side.fullColor == 1;
    const int n = m_sideCount;
    int32_t rgb[3];
    switch (m_side.lightMode) {
        case 0:
            rgb[0] = clamp255(m_side.topR), rgb[1] = clamp255(m_side.topG), rgb[2] = clamp255(m_side.topB);
            for (int i = 0; i < n; ++i) setColour(m_sideCells[i], rgb, 255);
            break;
        case 1: {
            const int period = 2 * kBreathHalfPeriod;
            const int p = positiveModulo(m_sideStep, period);
            const int v =
                p <= kBreathHalfPeriod ? p * 255 / kBreathHalfPeriod : (period - p) * 255 / kBreathHalfPeriod;
            baseColour(full, static_cast<int>(m_sideStep / period) * 60, m_side, rgb);
            for (int i = 0; i < n; ++i) setColour(m_sideCells[i], rgb, v);
            break;
        }
        case 2:
            for (int i = 0; i < n; ++i) {
                // Side cells are 12 units apart, so a cycle spans about 21 of them.
                const int phase = positiveModulo(i * 12 - m_sideStep * kWavePerStep, 256);
                baseColour(full, phase * 360 / 256, m_side, rgb);
                setColour(m_sideCells[i], rgb, full ? 255 : triangle(phase));
            }
            break;
        case 3: {
            // Two lights run in from both ends, meet in the middle and flash.
            const int half = n / 2;
            // Ten extra steps after the run leave time for the flash. With 10 cells, half is 5 and
            // the cycle is 15: the lights run for t = 0 to 4 and flash for t = 5 to 14.
            const int cycle = half + 10;
            const int t = positiveModulo(m_sideStep, cycle > 0 ? cycle : 1);
            const int pos = std::min(t, half);
            // Stored for collision(), which reports the meeting cell and the step within the
            // cycle.
            m_collisionPosition = half;
            m_collisionPhase = static_cast<uint8_t>(t);
            int32_t a[3], b[3];
            baseColour(full, static_cast<int>(m_sideStep), m_side, a);
            if (full) {
                // In full colour the second light takes the hue opposite the first.
                hue(static_cast<int>(m_sideStep) + 180, b);
            } else {
                b[0] = clamp255(m_side.bottomR), b[1] = clamp255(m_side.bottomG),
                b[2] = clamp255(m_side.bottomB);
            }
            for (int i = 0; i < n; ++i) {
                sdkLightCell& cell = m_sideCells[i];
                // Both are distances behind a light's head, negative ahead of it. With 10 cells at
                // t = 2 the heads are at cells 2 and 7, and cell 0 gets 255 - 2 * 50 = 155.
                const int fromLeft = pos - i, fromRight = i - (n - 1 - pos);
                int v = 0;
                if (fromLeft >= 0) v = std::max(v, 255 - fromLeft * 50);
                if (fromRight >= 0) v = std::max(v, 255 - fromRight * 50);
                // The flash widens by one cell each way per step from the meeting cell while
                // losing 25 in brightness, down to 30 at its tenth step.
                if (t >= half && std::abs(i - half) <= t - half) {
                    v = std::max(v, 255 - (t - half) * 25);
                    cell.w[8] = freshness(t - half);
                }
                setColour(cell, a, v);
                // The second colour goes into words 3 to 5, beside the first colour, with one
                // intensity for both.
                cell.w[3] = b[0], cell.w[4] = b[1], cell.w[5] = b[2];
            }
            break;
        }
        case 4: {
            baseColour(full, static_cast<int>(m_sideStep * 3), m_side, rgb);
            const int v = full ? 255 : triangle(static_cast<int>(m_sideStep * 4));
            for (int i = 0; i < n; ++i) setColour(m_sideCells[i], rgb, v);
            break;
        }
        default:  // 5 (off) and unknown ids
            break;
    }
}

}  // namespace devicelib
