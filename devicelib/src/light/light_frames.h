// The frame generator behind the library's light calls: keeps the keyboard and side-light settings
// and computes one frame of the running effect per call. Plain C++, no allocation after
// construction. Not thread-safe: one thread (the program's GUI thread) owns it.
//
// Cell words: w0-w2 colour, w3-w5 second colour (side Collision), w6 intensity 0-255, w7 unused
// here, w8 freshness counter 1..9 after a cell lights up (0 otherwise), w9 height (Speed Respond),
// w10 auto-ripple running (cell 0,0 only).
#pragma once

#include <cstdint>
#include <vector>

#include "devicelib/sdk_types.h"

namespace devicelib {

class LightFrameGenerator {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    static constexpr int kSideCells = 60;
    static constexpr int kBreathHalfPeriod = 48;  // steps from dark to full and back again
    static constexpr int kRippleStepsPerCell = 2;
    static constexpr int kMaxPresses = 16;

    LightFrameGenerator();

    // Full hand-over: settings replaced, step 0, a new seed, presses cleared.
    void setKeyboardSettings(const colorInfoData& record, int layoutCode);
    // Settings replaced, phase, seed and presses kept.
    void keyboardSettingsChanged(const colorInfoData& record);
    void setSideSettings(const colorInfoData& record, int count);
    void sideSettingsChanged(const colorInfoData& record);

    // The next frame of each target; the returned cells stay valid until the next call.
    const sdkLightCellGrid& nextKeyboardFrame();
    const sdkLightCell* nextSideFrame();

    // (w0..w2 x w6 + (255 - w6) x bottom) / 256 of the current keyboard frame; black outside the grid.
    lightMixRgb mix(int row, int column) const;
    lightMixRgb lastPressColour() const { return m_pressColour; }
    autoRippleConfig autoRipple() const;
    sideCollisionConfig collision() const;

    // A key press: starts the interactive effects (6, 7, 8, 11, 12, 16) at the key.
    void keyClicked(int row, int column);

    // Reseeds the pseudo-random source (the same seed gives the same frames).
    void setSeed(uint32_t seed);

    // Columns the layout uses (the effects centre on them).
    static int usedColumns(int layoutCode);

private:
    struct Press {
        int row = 0, column = 0;
        int64_t start = 0;  // keyboard step of the press
        uint8_t r = 0, g = 0, b = 0;
        bool live = false;
    };

    uint32_t random();
    void hue(int degrees, int32_t* rgb) const;
    void baseColour(bool full, int hueDegrees, const colorInfoData& s, int32_t* rgb) const;
    void pressColour(uint8_t* rgb);
    static int normalisedDirection(int direction);

    void renderStatic(sdkLightCell& c);
    void renderBreath();
    void renderWave();
    void renderNeon();
    void renderRadar();
    void renderSnake();
    void renderPresses(int mode);
    void renderTwinkle();
    void renderSpeedRespond();
    void renderAutoRipple();
    void renderStriation();

    void sideRender();

    colorInfoData m_key{};
    colorInfoData m_side{};
    int m_layoutCode = 104;
    int m_usedColumns = kColumns;
    int m_sideCount = 0;
    int64_t m_keyStep = 0;
    int64_t m_sideStep = 0;
    uint32_t m_seed = 1;
    uint32_t m_state = 1;
    uint32_t m_seedCounter = 0;

    sdkLightCellGrid m_grid{};
    sdkLightCell m_sideCells[kSideCells]{};

    Press m_presses[kMaxPresses];
    int m_nextPress = 0;
    lightMixRgb m_pressColour{0, 0, 0};
    int m_speedLevel = 0;  // Speed Respond: rows lit
    int64_t m_speedLastRise = 0;

    // Twinkle: per-cell age, 0 = dark
    uint8_t m_twinkleAge[kRows][kColumns]{};
    uint8_t m_twinkleHue[kRows][kColumns]{};

    // Auto Ripple: the running ripple
    int m_autoRow = 0, m_autoColumn = 0;
    int64_t m_autoStart = -1;
    uint8_t m_autoRgb[3] = {};

    // Geometry of the layout: angle (degrees) and distance (tenths of a cell) from the centre.
    int16_t m_angle[kRows][kColumns]{};
    int16_t m_distance[kRows][kColumns]{};

    // Side Collision
    int32_t m_collisionPosition = 0;
    uint8_t m_collisionPhase = 0;
};

}  // namespace devicelib
