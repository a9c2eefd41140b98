// The host light engine: while a keyboard is selected it keeps that keyboard's light settings,
// asks the device library for the frames its frame clocks' time rule gives, renders the key and
// side colours, shows them on the keyboard view and streams them to the keyboard (colour packets
// over USB, one effect-state report per tick over 2.4 GHz). Everything runs on the GUI thread: one
// 30 ms light tick, running while the on-screen colours or the sender want it, arrives queued here
// and renders the frames due since the last tick before the colours are shown and sent.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <memory>
#include <utility>

#include "device/hidStructInfoAll.h"
#include "device/lightSupportInfo.h"
#include "devicelib/sdk_types.h"
#include "platform/audio/loopbackSource.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/FrequencySpectrum.h"
#include "ui/mainwidget/devicePage/keyboardView/keyGrid.h"

class DSoundCardAudioCapture;
class MainHidInterFace;
class SpectrumAnalyser;
class QTimer;
class lightKeyCapItem;
class lightSideSegmentItem;
class sendLightUpdataThread;
class updateLightMainThread;
class updateLightMainThreadSide;
struct hidReportBuff;

// The running values of one light target, derived from its settings record.
struct lightRunInfo {
    int mode = 0;
    int brightness = 0;  // 1-based as received
    int speedIndex = 0;  // speed - 1
    int topR = 0, topG = 0, topB = 0;
    int bottomR = 0, bottomG = 0, bottomB = 0;
    int direction = 0;
    int fullColor = 1;
    int extra1 = 0, extra2 = 0;
    bool fullColorOn = false;
};

// One bar of the music-reactive light: the loudest bin of its band.
struct rhythmBar {
    double value = 0.0;
    bool clipped = false;
};

class lightDealMain : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = keyGrid::kRows;
    static constexpr int kColumns = keyGrid::kColumns;
    static constexpr int kKeys = keyGrid::kKeys;
    static constexpr int kSideCells = 60;
    static constexpr int kRhythmBarsMax = 11;
    static constexpr int kAudioBufferLimit = 16384;  // bytes analysed at a time
    static constexpr int kAudioDevListIntervalMs = 1000;

    explicit lightDealMain(QObject* parent = nullptr);
    ~lightDealMain() override;

    // ---- set-up by the device page ----------------------------------------------------------
    void setDeviceInfo(hidStructInfoAll info);
    void setLightSupportInfo(lightSupportInfo keyboard, lightSupportInfo side);
    void setHidInterface(MainHidInterFace* hid);
    // The view's 132 caps, row-major (null where no key); each must implement lightKeyCapItem.
    void setKeyButtons(const QVector<QObject*>& caps);
    // The view's side-light segments in view order; each must implement lightSideSegmentItem.
    void setSideButtons(const QList<QObject*>& segments);

    void initMusicalRhythm(int layoutCode, int barCount, double lowHz, double highHz);
    void loadProfileLight();
    void setActive(bool on);
    void setScreenColorsEnabled(bool on) { setActive(on); }
    // Whether the page on screen shows the caps' light colours (the key and trigger tabs do not):
    // the on-screen colour clock runs only while it does.
    void setCapColoursShown(bool shown);
    void setLightThreadsRunning(bool on);
    void setLightSynchronize(bool on);

    void setKeyboardColorInfo(colorInfoData record);
    void keyboardColorInfoChanged(colorInfoData record);
    void setSideColorInfo(colorInfoData record);
    void sideColorInfoChanged(colorInfoData record);
    void setInteractLightPoint(int x, int y);
    void sendCustomLightFromKeys(int fromColourPick, int customIndex);

    bool isKeyboardFrameThreadRunning() const { return m_keyFrameRunning; }
    bool isSideFrameThreadRunning() const { return m_sideFrameRunning; }

    // ---- state, for the device page and tests -----------------------------------------------
    bool isActive() const { return m_isActive; }
    bool isLightSynchronize() const { return m_isLightSynchronize; }
    bool isMusicRhythmRunning() const { return m_musicRhythmOn; }
    QColor keyColor(int row, int column) const { return m_keyColors[row * kColumns + column]; }
    QColor sideColor(int n) const { return m_sideColors[n]; }
    const sdkLightCellGrid& keyCells() const { return m_keyCells; }
    sdkLightCellGrid& keyCellsForTest() { return m_keyCells; }
    const lightRunInfo& keyRun() const { return m_keyRun; }
    const lightRunInfo& sideRun() const { return m_sideRun; }
    int keyFrameInterval() const;
    int sideFrameInterval() const;
    bool haveSideLight() const { return m_haveSideLight; }
    // Darkening factor (QColor::darker) of each target at its current brightness.
    int keyDarkFactor() const
    {
        return darkFactor(m_keyRun.brightness, m_keyBrightnessLevels, m_keyDarkStep);
    }
    int sideDarkFactor() const
    {
        return darkFactor(m_sideRun.brightness, m_sideBrightnessLevels, m_sideDarkStep);
    }
    const QList<int>& sideSegmentList() const { return m_sideSegmentList; }
    const QVector<int>& columnsPerBar() const { return m_columnsPerBar; }
    int columnToBar(int column) const { return m_columnToBar[column]; }
    const QVector<rhythmBar>& rhythmBars() const { return m_bars; }
    // Key columns that take part in the music bars; wideList: the keyboard is on the list of
    // layout-68 keyboards with 17 columns.
    static int columnsForLayout(int layoutCode, bool wideList);
    // The bar of a frequency inside the band; -1 when there are no bars.
    int barIndex(double frequency) const;
    DSoundCardAudioCapture* audioCapture() const { return m_audioCapture; }
    SpectrumAnalyser* spectrumAnalyser() const { return m_spectrumAnalyser; }
    QTimer* audioDevListTimer() const { return m_audioDevListTimer; }
    int analysisCounter() const { return m_analysisCounter; }
    void resetAnalysisCounter() { m_analysisCounter = 0; }
    int audioBufferSize() const { return m_audioBuffer.size(); }
    QList<int>& rhythmLevelList() { return m_rhythmLevelList; }
    QList<int>& rhythmIntensityList() { return m_rhythmIntensityList; }
    updateLightMainThread* keyFrameClock() const { return m_keyFrameThread.get(); }
    updateLightMainThreadSide* sideFrameClock() const { return m_sideFrameThread.get(); }
    sendLightUpdataThread* sendClock() const { return m_sendThread; }
    // Whether the light tick shows the colours on the caps.
    bool isScreenClockRunning() const { return m_screenClockOn; }
    // Library frames (or music frames) asked for since construction.
    long keyFramesRendered() const { return m_keyFramesRendered; }
    long sideFramesRendered() const { return m_sideFramesRendered; }
    // Renders, in order, every key and side frame the frame clocks' rule emitted up to epochMs
    // (after a long pause at most the frames of a few ticks). The light tick calls it with the
    // wall clock; a start queues a call so that the first frame comes at once.
    void renderDueFrames(qint64 epochMs);

    // The effect-state report of a 2.4 GHz keyboard, stamped with epochMs (consumes a pending press).
    void buildEffectStateReport(hidReportBuff* report, qint64 epochMs);

    // One step of a music cell's intensity: 0, or 1 when a rise reached 255, 2 when a fall reached 0.
    static int stepIntensity(int* value, unsigned char step, char direction);

    // Called from the library's frame callbacks.
    void renderKeyboardFrame(const sdkLightCellGrid* grid);
    void renderSideFrame(const sdkLightCell* cells);
    void renderMusicRhythmFrame();

signals:
    // The music-reactive light started and found no sound output to record (no sound server, or
    // one without outputs). The device watch starts the capture when an output appears.
    void sigNoSoundOutput();

public slots:
    void onSendLightSynchronize0x17Cmd();
    // The light tick: the frames due, then the caps (while seen) and the sender (while on).
    void onLightTick();
    // Each renders one frame: of the keys, of the side light.
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    // Music-reactive light: captured packets, the analysed spectrum, the 1 s device watch.
    void onSendCaptureAudioData(QByteArray data);
    void onSpectrumChanged(FrequencySpectrum spectrum);
    void onAudioOutputDevListChanging();

private:
    struct keyCapRef {
        QPointer<QObject> object;
        lightKeyCapItem* item = nullptr;
        lightKeyCapItem* get() const { return object ? item : nullptr; }
    };
    struct segmentRef {
        QPointer<QObject> object;
        lightSideSegmentItem* item = nullptr;
        lightSideSegmentItem* get() const { return object ? item : nullptr; }
    };

    void clearAllColors();
    void clearKeyColors();
    void clearSideColors();
    void applyColorInfo(int target);
    void pushKeyboardSettings();
    void pushSideSettings();
    void applyRhythmBaseColors();
    void setMusicRhythmRunning(bool on);
    void initMusicAudio();
    void stopMusicCapture();
    void dimKeyColors();
    void updateRhythmBars();
    void setColumnsLevel(int level, int firstColumn, int columnCount);
    void startFrameThreads();
    void startUiThread();
    void stopLightThreads();
    // The on-screen colours are updated only while they are wanted and the caps' window is seen
    // (shown, not minimised); the window's show, hide and state changes call this.
    void updateUiClock();
    // The light tick runs while the on-screen colours or the sender want it.
    void updateTickClock();
    // Queues one renderDueFrames call (at most one waits).
    void queueFrames();
    // Effects whose frames do not change: their clock stops after one frame until the settings
    // change.
    bool keyEffectStatic() const;
    bool sideEffectStatic() const;
    bool screenSeen() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void rebuildLevels(int brightnessMax, QMap<int, int>* levels, int* darkStep);
    static int darkFactor(int brightness, const QMap<int, int>& levels, int darkStep);

    // renderers (lightDealRender.cpp)
    void storeKeyColor(int row, int column, int r, int g, int b, int alpha, int factor);
    void storeSideColor(int n, int r, int g, int b, int alpha, int factor);
    void renderCustomFrame();
    void renderSpeedRespondMap();

    // packets (lightDealPackets.cpp)
    void sendKeyColorsUsb();
    void sendColorPacket(int target, int packetNumber, const unsigned char* rgb, int bytes);
    void sendEffectStateWireless();
    void sendCustomLightPackets(const QColor* colours);  // the 132 key colours to slot 2
    void sendCustomLightPacket(int slot, int packetNumber, const unsigned char* rgb, int bytes);

    // Everything below is touched on the GUI thread only.
    keyCapRef m_keyButtons[kRows][kColumns];
    QVector<segmentRef> m_sideButtons;
    int m_profileIndex = 1;
    char m_profileXmlPath[256] = {};
    QPointer<MainHidInterFace> m_hidInterface;
    hidStructInfoAll m_deviceInfo{};
    QString m_modelName;
    int m_sideColourCount = 33;  // side colours per USB frame, from the model
    QTimer* m_lightSyncTimer = nullptr;
    bool m_isLightSynchronize = false;
    bool m_haveSideLight = false;
    bool m_keyFrameRunning = false;
    bool m_sideFrameRunning = false;
    int m_layoutCode = 104;
    std::unique_ptr<updateLightMainThread> m_keyFrameThread;
    std::unique_ptr<updateLightMainThreadSide> m_sideFrameThread;
    sendLightUpdataThread* m_sendThread = nullptr;  // owned; its thread only emits
    bool m_screenClockOn = false;                   // the tick paints the caps
    bool m_framesQueued = false;                    // a renderDueFrames call waits in the queue
    long m_keyFramesRendered = 0;
    long m_sideFramesRendered = 0;
    lightSupportInfo m_keySupportInfo;
    lightSupportInfo m_sideSupportInfo;
    QColor m_keyColors[kKeys];
    QColor m_sideColors[kSideCells];
    sdkLightCellGrid m_keyCells{};
    sdkLightCell m_sideCells[kSideCells]{};
    QList<int> m_sideSegmentList;
    bool m_sendBusy = false;
    bool m_packetBusy = false;
    bool m_isActive = false;
    bool m_capColoursShown = true;
    bool m_uiClockWanted = false;      // between startUiThread and stopLightThreads
    QPointer<QWidget> m_screenWindow;  // the caps' window, watched for show, hide and minimise
    int m_keySpeedMax = 0, m_keyBrightnessMax = 0;
    int m_sideSpeedMax = 0, m_sideBrightnessMax = 0;
    QMap<int, int> m_keyBrightnessLevels, m_sideBrightnessLevels;
    int m_keyDarkStep = 22, m_sideDarkStep = 22;
    colorInfoData m_keySettings{};
    lightRunInfo m_keyRun;
    colorInfoData m_sideSettings{};
    lightRunInfo m_sideRun;

    // music-reactive light (lightDealMusic.cpp)
    QVector<rhythmBar> m_bars;
    double m_lowFreq = 30.0, m_highFreq = 930.0;
    QVector<int> m_columnsPerBar;  // key columns of each bar, padded with zeros to 22
    int m_columnToBar[kColumns] = {};
    QList<int> m_rhythmLevelList;
    QList<int> m_rhythmIntensityList;
    QByteArray m_audioBuffer;  // captured bytes not yet analysed
    loopback::pcmFormat m_audioFormat;
    DSoundCardAudioCapture* m_audioCapture = nullptr;  // owned; its thread only emits
    SpectrumAnalyser* m_spectrumAnalyser = nullptr;    // child
    FrequencySpectrum m_spectrum;
    bool m_musicRhythmOn = false;
    QTimer* m_audioDevListTimer = nullptr;
    QString m_lastAudioDevName;
    int m_analysisCounter = 0;  // 0..9, audio packets that found the buffer over its limit

    int m_interactX = -1, m_interactY = -1;
    int m_rippleColor[3] = {-1, -1, -1};
    // Speed Respond: key value (w9) -> intensity of column 0, at most one entry per row.
    std::pair<int, int> m_speedRespondMap[kRows];
    int m_speedRespondCount = 0;
};

// The engine the library's frame callbacks reach; set by the constructor.
extern lightDealMain* g_lightDealMain;
