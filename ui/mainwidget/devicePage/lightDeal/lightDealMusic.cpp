// The music-reactive light (effect 100): captured sound -> spectrum -> 11 bars -> lit key columns.
// Packets come queued from the capture thread; everything here runs on the GUI thread.
#include <QDebug>
#include <QTimer>
#include "ui/logging.h"

#include <algorithm>
#include <cstdio>

#include "app/DDataManager.h"
#include "devicelib/models.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

namespace {
// The counter this limits starts at 0, so the first over-limit packet is analysed at once and the
// next nine only let the buffer grow.
constexpr int kAnalysisEvery = 10;  // over-limit packets per analysis
}

// Must run before setMusicRhythmRunning, which uses all three objects unchecked. The analyser and
// timer are children of this object; the capture has no parent, so Qt's child deletion does not
// cover it. The timer is only set up here and starts with the effect.
void lightDealMain::initMusicAudio()
{
    m_audioFormat = captureAudioFormat();

    m_audioCapture = new DSoundCardAudioCapture(nullptr);
    connect(m_audioCapture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this,
            &lightDealMain::onSendCaptureAudioData);
    m_spectrumAnalyser = new SpectrumAnalyser(this);
    connect(m_spectrumAnalyser, &SpectrumAnalyser::spectrumChanged, this, &lightDealMain::onSpectrumChanged);
    m_audioDevListTimer = new QTimer(this);
    m_audioDevListTimer->setInterval(kAudioDevListIntervalMs);
    connect(m_audioDevListTimer, &QTimer::timeout, this, &lightDealMain::onAudioOutputDevListChanging);
}

int lightDealMain::columnsForLayout(int layoutCode, bool wideList)
{
    switch (layoutCode) {
        case 18:
        case 21:
            return 11;
        case 34:
            return 7;
        case 61:
        case 62:
        case 63:
        case 65:
            return 15;
        case 68:
            return wideList ? 17 : 16;
        case 69:
        case 84:
            return 16;
        case 81:
        case 82:
        case 83:
            return 17;
        case 87:
        case 88:
        case 91:
            return 18;
        case 97:
        case 98:
        case 99:
            return 19;
        default:
            return kColumns;
    }
}

// The split depends on the current keyboard's name as well as the layout, so that keyboard must
// already be the current one. A bar count of 0 leaves no bars, and barIndex then returns -1.
void lightDealMain::initMusicalRhythm(int layoutCode, int barCount, double lowHz, double highHz)
{
    const int bars = std::clamp(barCount, 0, static_cast<int>(kRhythmBarsMax));
    m_layoutCode = layoutCode;
    m_bars.fill(rhythmBar{}, bars);
    m_lowFreq = lowHz;
    m_highFreq = highHz;
    m_columnsPerBar.clear();

    const std::string device = DDataManager::instance()->getCurrentHidName().toStdString();
    const int columns = columnsForLayout(layoutCode, devicelib::isMusicColumns17Model(device));
    if (bars > 0) {
        // The columns left over after an even split go to the bars in the middle.
        const int base = columns / bars, rest = columns % bars;
        // With 18 columns and 11 bars, base is 1, rest is 7 and firstWide is 5 - 3 = 2, so bars 2
        // to 8 get two columns and the other four get one.
        const int firstWide = bars / 2 - rest / 2;
        for (int b = 0; b < bars; ++b)
            m_columnsPerBar.append(base + (rest != 0 && b >= firstWide && b < firstWide + rest ? 1 : 0));
        if (devicelib::isMusicOneColumnPerBarModel(device)) m_columnsPerBar.fill(1, bars);
    }
    while (m_columnsPerBar.size() < kColumns) m_columnsPerBar.append(0);

    // Inverts the counts into a column-to-bar table. The zero padding above keeps at(n) in range
    // for all columns.
    int column = 0;
    for (int n = 0; n < kColumns; ++n)
        for (int i = 0; i < m_columnsPerBar.at(n) && column < kColumns; ++i) m_columnToBar[column++] = n;
    // Columns no bar covers still need a valid index, so they map to bar 0.
    for (; column < kColumns; ++column) m_columnToBar[column] = 0;
    qCDebug(lcUi) << "------------- Init [Musical Rhythm] Over ---------------";
}

void lightDealMain::setMusicRhythmRunning(bool on)
{
    const bool wasOn = m_musicRhythmOn;
    m_musicRhythmOn = on;
    if (on) {
        if (m_audioCapture->isRunning()) return;
        // An empty name makes the first watch tick only note the device instead of restarting the
        // capture just begun.
        m_lastAudioDevName.clear();
        // The watch starts before the capture and stays on if that fails, so a later tick can try
        // again.
        m_audioDevListTimer->start();
        dimKeyColors();
        m_spectrumAnalyser->cancelCalculation();
        if (m_audioCapture->startCapture() < 0) emit sigNoSoundOutput();
        return;
    }
    // Also after a failed start: the watch must not start a capture for an effect that is gone.
    const bool wasRunning = m_audioCapture->isRunning();
    stopMusicCapture();
    // Repeated off calls leave the colours alone, so they cannot darken what another effect has
    // drawn.
    if (wasOn || wasRunning) dimKeyColors();
}

void lightDealMain::stopMusicCapture()
{
    m_audioDevListTimer->stop();
    m_audioCapture->stopCapture();
    m_spectrumAnalyser->cancelCalculation();
    // Leftover bytes would otherwise be joined to the sound of the next start.
    m_audioBuffer.clear();
}

void lightDealMain::dimKeyColors()
{
    std::fill(std::begin(m_keyColors), std::end(m_keyColors), QColor(0, 0, 0, 128));
}

void lightDealMain::onSendCaptureAudioData(QByteArray data)
{
    // Late packets of a stopped capture are dropped like those arriving with the effect off.
    if (!m_musicRhythmOn || !m_audioCapture->isRunning()) return;
    m_audioBuffer.append(data);
    if (m_audioBuffer.size() <= kAudioBufferLimit) return;
    if (m_analysisCounter == 0) {
        // Runs the analysis and, through spectrumChanged, the bars and key levels.
        m_spectrumAnalyser->calculate(m_audioBuffer.left(kAudioBufferLimit), m_audioFormat);
        // Also drops the bytes beyond the limit, so each analysis begins with sound that arrived
        // after the previous one.
        m_audioBuffer.clear();
        std::puts(
            "-------------------------*** onSendCaptureAudioData [Runing Deal] "
            "***-------------------------");
    }
    m_analysisCounter = (m_analysisCounter + 1) % kAnalysisEvery;
}

int lightDealMain::barIndex(double frequency) const
{
    // Rules out a division by zero and an empty or reversed band.
    if (m_bars.isEmpty() || m_highFreq <= m_lowFreq) return -1;
    const double width = (m_highFreq - m_lowFreq) / m_bars.size();
    // For 30 to 930 Hz and 11 bars the width is about 81.8, so 440 Hz gives 410 / 81.8 = 5.01, bar
    // 5. Frequencies outside the band clamp to the first or last bar.
    return std::clamp(static_cast<int>((frequency - m_lowFreq) / width), 0,
                      static_cast<int>(m_bars.size()) - 1);
}

void lightDealMain::onSpectrumChanged(FrequencySpectrum spectrum)
{
    // A result can still arrive after the effect is switched off; it must not touch the key cells.
    if (!m_musicRhythmOn) return;
    m_spectrum = spectrum;
    std::fill(m_bars.begin(), m_bars.end(), rhythmBar{});
    for (const FrequencySpectrum::Element& e : m_spectrum) {
        // Without this test barIndex would clamp outside sound into the edge bars. The upper limit
        // itself is excluded.
        if (e.frequency < m_lowFreq || e.frequency >= m_highFreq) continue;
        const int b = barIndex(e.frequency);
        if (b < 0) break;
        rhythmBar& bar = m_bars[b];
        bar.value = std::max(bar.value, e.amplitude);
        bar.clipped = bar.clipped || e.clipped;
    }
    updateRhythmBars();
}

void lightDealMain::updateRhythmBars()
{
    int firstColumn = 0;
    for (int i = 0; i < m_bars.size(); ++i) {
        const double v = m_bars.at(i).value;
        const int level = v < 0.1 ? 0 : v < 0.25 ? 1 : v < 0.4 ? 2 : v < 0.55 ? 3 : v < 0.7 ? 4 : 5;
        const int n = i < m_columnsPerBar.size() ? m_columnsPerBar.at(i) : 0;
        // With fewer columns than bars some bars have none: 7 columns and 11 bars light only bars
        // 2 to 8.
        if (n > 0) {
            setColumnsLevel(level, firstColumn, n);
            firstColumn += n;
        }
    }
}

void lightDealMain::setColumnsLevel(int level, int firstColumn, int columnCount)
{
    for (int column = firstColumn; column < firstColumn + columnCount && column < kColumns; ++column)
        for (int h = 0; h < kRows; ++h) {
            // h counts up from the last row. Level 2 lights h 0 to 2 and sets w[7] only at h 2;
            // cells above are zeroed so a falling bar leaves nothing behind. Level 0 still lights
            // the last row.
            int32_t* w = m_keyCells.cell[kRows - 1 - h][column].w;
            const bool lit = h <= level;
            w[6] = lit ? 255 : 0;
            w[7] = lit && h == level ? 2 : 0;
            w[9] = lit ? level : 0;
        }
}

void lightDealMain::onAudioOutputDevListChanging()
{
    if (!m_musicRhythmOn) {
        m_audioDevListTimer->stop();
        return;
    }
    const QString name = m_audioCapture->defaultOutputDevice();
    // An empty name, or one starting with the Unicode replacement character, counts as no device;
    // the remembered name stays for the next tick.
    if (name.isEmpty() || name.startsWith(QChar(0xFFFD))) return;
    if (!m_audioCapture->isRunning() || m_audioCapture->hasFailed()) {
        // Nothing records (no server or no output at the start, or the server went away since):
        // a device exists now.
        m_spectrumAnalyser->cancelCalculation();
        m_audioCapture->startCapture();
    } else if (!m_lastAudioDevName.isEmpty() && m_lastAudioDevName != name) {
        // The default output changed while recording, so the capture is restarted to follow it.
        m_audioCapture->stopCapture();
        m_spectrumAnalyser->cancelCalculation();
        m_audioCapture->startCapture();
    }
    m_lastAudioDevName = name;
}
