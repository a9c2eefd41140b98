// Light path figures against the simulated keyboard (QUORIN_DEVICE_BACKEND=sim, offscreen):
//  (a) per effect, the time and the allocations of one key frame and one side frame, and of
//      building and offering one USB colour frame;
//  (b) real-time streaming: engine, clocks, keyboard link, transport and a simulated QK108 on Wave
//      at top speed, for write times of 0, 0.25 and 1 ms: frames at the keyboard, CPU of the process;
//  (c) as (b) with a keyboard view of 132 caps shown offscreen;
//  (d) Musical Rhythm: the time of one analysis (window, FFT, logarithms, bars, cell levels);
//  (e) Musical Rhythm streaming to a simulated QK108, with a tone playing into a private sound
//      server's null sink and, for comparison, with no server: CPU by thread, packets, analyses.
// Options: --seconds N (each real-time run, default 20), --check (exit 1 when no frame arrived),
// --mosaic FILE (only save a picture of every keyboard effect), --music (only (d) and (e)),
// --music-picture FILE (only save pictures of Musical Rhythm with tones playing, then silent).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "tests/light/musicFixture.h"
#include "tests/light/pulseFixture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"
#include "ui/mainwidget/devicePage/lightDeal/lightClockThreads.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightViewItems.h"

// ---- allocation counter (this thread's allocations while counting is on) ---------------------
namespace {
// Both variables are thread_local, so a count covers just the thread that switched counting on.
// Allocations made meanwhile by the light clocks or the transport thread do not leak into a
// frame's figure, and no atomic is needed.
thread_local bool t_counting = false;
thread_local long t_allocations = 0;
}  // namespace

void* operator new(std::size_t size)
{
    // A request for 0 bytes still has to give a distinct non-null pointer, and malloc(0) may
    // return null, so at least 1 byte is asked for. Code that calls malloc directly does not pass
    // through here and is not counted.
    if (t_counting) ++t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    // Forwards without touching the counter, because the scalar form counts already; counting here
    // as well would book each array allocation twice.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow form reports failure by returning null, so the malloc result goes straight back.
    // It is replaced along with the throwing form so that memory from both matches the free() in
    // the operators below.
    if (t_counting) ++t_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* p) noexcept
{
    // The replaced new operators take their memory from malloc, so each replaced delete has to
    // hand it to free. Change the allocator in one place and it must change in all of them.
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// CPU seconds of the process's threads by name group: transport, light clocks, the rest.
struct ThreadCpu {
    // CPU seconds added up since each thread started, not a rate. A caller takes two snapshots and
    // divides the difference by the elapsed time.
    double transport = 0, clocks = 0, audio = 0, other = 0;
};
ThreadCpu threadCpu()
{
    ThreadCpu out;
    // The kernel reports thread times in clock ticks. With 100 ticks a second one tick is 10 ms,
    // so short runs give coarse figures by thread.
    const double tick = double(sysconf(_SC_CLK_TCK));
    QDir tasks("/proc/self/task");
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + "/stat"));
        // A thread can end between the directory listing and this open; it is then left out of the
        // snapshot.
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray stat = f.readAll();
        // The thread name stands in parentheses and may itself hold spaces or parentheses.
        // Searching for the last ')' finds its true end, where splitting the whole line at spaces
        // could shift the fields.
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        const QByteArray name = stat.mid(open + 1, close - open - 1);
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 13) continue;
        // The split starts at the third field of the stat line, the state, so index 11 is field 14
        // (user time) and index 12 is field 15 (system time).
        const double seconds = (fields[11].toLongLong() + fields[12].toLongLong()) / tick;
        // Linux keeps 15 characters of a thread name, so the class names are compared in their cut
        // form. Renaming one of the thread classes would silently move its time to the last group.
        if (name.startsWith("MainHidInterFac"))
            out.transport += seconds;
        else if (name.startsWith("lightClockThrea"))
            out.clocks += seconds;
        else if (name.startsWith("threaded-ml"))  // the sound client's loop
            out.audio += seconds;
        else
            out.other += seconds;
    }
    return out;
}

double cpuSeconds()
{
    rusage u{};
    // User plus system time of the whole process, including threads that have already ended, which
    // the walk over /proc cannot see.
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

colorInfoData record(int type, int mode, int full)
{
    colorInfoData r{};
    r.lightType = type;
    r.lightMode = mode;
    r.brightness = 4;  // one step below the top: every colour goes through the darkening
    r.speed = 5;
    r.topR = 255, r.topG = 64;
    r.bottomB = 40;
    // Modes 4, 5 and 15 get direction 6 and the others 4. The light type plays no part, so a side
    // record of mode 4 or 5 gets 6 as well.
    r.direction = mode == 4 || mode == 5 || mode == 15 ? 6 : 4;
    r.fullColor = full;
    return r;
}

hidStructInfoAll deviceRecord(const std::string& path, const char* model, int kind, int layout)
{
    hidStructInfoAll r{};
    // qstrncpy cuts a string that is too long and still terminates it, so the fixed-size fields
    // always hold a valid C string. An empty path is used for engines that run without a plugged
    // keyboard.
    qstrncpy(r.hidPath, path.c_str(), sizeof r.hidPath);
    qstrncpy(r.hidName, model, sizeof r.hidName);
    r.hidUsbOrDongle = kind;
    r.supportValue = layout;
    r.isOnline = 1;
    return r;
}

lightSupportInfo support(QList<int> modes)
{
    lightSupportInfo s;
    s.lightTypeList = modes;
    s.speedMax = 4;
    s.brightnessMax = 4;
    return s;
}

// A key cap of the stand-in view: repaints only when its colour changes.
class BenchCap : public QWidget, public lightKeyCapItem {
public:
    explicit BenchCap(QWidget* parent) : QWidget(parent) {}
    void setLightColor(QColor c) override
    {
        // Without this test every frame would schedule a repaint of all caps, even for an effect
        // that stands still. Several changes before the next paint are merged by update() into
        // one.
        if (c == m_light) return;
        m_light = c;
        update();
    }
    void setCustomLightColor(QColor c) override { m_custom = c; }
    QColor getCustomLightColor() const override { return m_custom; }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(m_light);
        p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 4, 4);
    }

private:
    QColor m_light, m_custom;
};

class BenchSegment : public QObject, public lightSideSegmentItem {
public:
    explicit BenchSegment(int index) : m_index(index) {}
    // The colour is dropped, so the side figures hold the engine's work and no drawing.
    void setLightColor(QColor) override {}
    int segmentIndex() const override { return m_index; }

private:
    int m_index;
};

void partA()
{
    std::printf("(a) per frame, 10000 frames each (us; allocations per frame)\n");
    std::printf("    effect  full  key frame us  allocs  side frame us  allocs\n");
    lightDealMain engine;
    engine.setDeviceInfo(deviceRecord("", "QK108", 0, 108));
    engine.setLightSupportInfo(support({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100}),
                               support({0, 1, 2, 3, 4, 5}));
    // 33 side segments, so that the side renderers have cells to render.
    QList<QObject*> segments;
    // The segments have no parent and belong to this function, which frees them with qDeleteAll
    // once the clocks are switched off.
    for (int i = 0; i < 33; ++i) segments.append(new BenchSegment(i));
    engine.setSideButtons(segments);
    engine.loadProfileLight();            // takes the segment list (no profile is open)
    engine.setLightThreadsRunning(true);  // the frame slots run only while the clocks run
    const int modes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100};
    constexpr int kFrames = 10000;
    for (int mode : modes)
        for (int full = 0; full < 2; ++full) {
            engine.setKeyboardColorInfo(record(0, mode, full));
            // The side list ends at mode 5, so higher keyboard modes are paired with side mode 2.
            // Their side columns therefore measure the same effect again: the row of mode 9 shows
            // side mode 2.
            const int side = mode <= 5 ? mode : 2;
            engine.setSideColorInfo(record(1, side, full));
            QElapsedTimer t;
            // Counter and clock start only after the two colour records are set, so the cost of
            // changing the effect is not spread over the frames.
            t_allocations = 0;
            t_counting = true;
            t.start();
            for (int i = 0; i < kFrames; ++i) {
                // A key press every 40 frames, 250 in a run, gives effects that respond to keys
                // something to do. At i = 40 it is row 4, column 18; as i is a multiple of 40
                // here, only even rows and columns occur.
                if (i % 40 == 0) CQuorinHid_keyClickedSendXY(i % 6, i % 22);
                // The slot is called directly instead of through its clock, so the time holds no
                // waiting and no signal delivery.
                engine.onDviceUpdateAllKeyColor();
            }
            const double keyUs = t.nsecsElapsed() / 1e3 / kFrames;
            const long keyAllocs = t_allocations;
            // Counting stays on between the two loops; the key frame's count has been saved above,
            // so the counter can start again for the side frames.
            t_allocations = 0;
            t.restart();
            for (int i = 0; i < kFrames; ++i) engine.onDviceUpdateAllSideLightColor();
            const double sideUs = t.nsecsElapsed() / 1e3 / kFrames;
            const long sideAllocs = t_allocations;
            t_counting = false;
            std::printf("    %6d  %4d  %12.2f  %6.2f  %13.2f  %6.2f\n", mode, full, keyUs,
                        double(keyAllocs) / kFrames, sideUs, double(sideAllocs) / kFrames);
        }
    engine.setLightThreadsRunning(false);
    qDeleteAll(segments);

    // Building a USB frame (no transport) and building and offering it to a running transport.
    engine.setLightSynchronize(true);
    t_allocations = 0;
    t_counting = true;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kFrames; ++i) engine.onDviceUpdateAllKeyColorSendKeyboardHid();
    const double buildUs = t.nsecsElapsed() / 1e3 / kFrames;
    const long buildAllocs = t_allocations;
    t_counting = false;
    // Sending is off while the transport is opened and attached, and goes on again only after
    // setHidInterface().
    engine.setLightSynchronize(false);

    const std::string path = quorinsim::plug("QK108", 0);
    MainHidInterFace hid(0, "QK108");
    hid.openHid(QString::fromStdString(path));
    hid.start();
    engine.setHidInterface(&hid);
    engine.setLightSynchronize(true);
    long offerAllocs = 0;
    double offerNs = 0;
    constexpr int kOffers = 200;
    for (int i = 0; i < kOffers; ++i) {
        QThread::msleep(8);  // let the previous frame drain so that this one is accepted
        t_allocations = 0;
        // Counting and timing enclose just the offer, so the 8 ms pause above appears in neither
        // figure.
        t_counting = true;
        t.restart();
        engine.onDviceUpdateAllKeyColorSendKeyboardHid();
        offerNs += t.nsecsElapsed();
        t_counting = false;
        offerAllocs += t_allocations;
    }
    engine.setLightSynchronize(false);
    quorinsim::State st;
    // Read right after the last offer without waiting, so a frame still on its way to the keyboard
    // is missing from the complete count.
    quorinsim::state(path, &st);
    std::printf("    USB frame built:            %8.2f us  %6.2f allocs\n", buildUs,
                double(buildAllocs) / kFrames);
    std::printf("    USB frame built and offered: %7.2f us  %6.2f allocs  (%d of %d frames complete)\n",
                offerNs / 1e3 / kOffers, double(offerAllocs) / kOffers, st.completeKeyFrames, kOffers);
    hid.closeHid();
    // Destroying a QThread that is still running aborts the program, so the transport is closed
    // and its thread waited for before hid goes out of scope. The keyboard is unplugged after
    // that.
    hid.wait();
    quorinsim::unplug(path);
}

void runEventLoop(int ms)
{
    // A nested event loop, not a sleep: timers, paints and signals queued from other threads have
    // to be handled in this thread while the time passes.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One block is 22 * 14 + 20 = 328 pixels wide and 6 * 14 + 18 = 102 high. The extra height holds
// the caption, since callers place the keys 14 pixels below the block's top.
constexpr int kKey = 14, kGap = 2, kBlockW = 22 * kKey + 20, kBlockH = 6 * kKey + 18;

// The engine's 6 x 22 key colours over dark caps, below a caption.
void drawKeys(QPainter& p, const lightDealMain& engine, int x0, int y0, const QString& caption)
{
    p.setPen(Qt::white);
    p.drawText(x0, y0 - 3, caption);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 22; ++column) {
            const QRect key(x0 + column * kKey, y0 + row * kKey, kKey - kGap, kKey - kGap);
            p.fillRect(key, QColor(60, 60, 66));
            // Painted over the cap filled just before, so a translucent colour blends with it and
            // a fully transparent one leaves the dark cap visible.
            p.fillRect(key, engine.keyColor(row, column));
        }
}

// One picture of every keyboard effect after `frames` frames (left full colour off, right on),
// each key drawn over a dark cap with the alpha the view would use; for looking at the effects.
void saveMosaic(const QString& file, int frames)
{
    lightDealMain engine;
    engine.setDeviceInfo(deviceRecord("", "QK108", 0, 108));
    engine.setLightSupportInfo(support({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16}), support({0}));
    engine.setLightThreadsRunning(true);
    const int modes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16};
    // Two columns by 15 effects, 656 x 1530 pixels. The height follows the list of modes, so
    // adding a mode needs no other change.
    QImage image(2 * kBlockW, int(std::size(modes)) * kBlockH, QImage::Format_RGB32);
    image.fill(QColor(30, 30, 34));
    QPainter p(&image);
    for (int m = 0; m < int(std::size(modes)); ++m)
        for (int full = 0; full < 2; ++full) {
            colorInfoData r = record(0, modes[m], full);
            r.brightness = 5;
            r.bottomB = 0;
            engine.setKeyboardColorInfo(r);
            for (int i = 0; i < frames; ++i) {
                // With 30 frames the presses come at i = 0, 9, 18 and 27, at (1,3), (2,16), (3,13)
                // and (4,10). The last one is two frames old when the picture is drawn, so
                // key-driven effects are caught in different stages.
                if (i % 9 == 0) CQuorinHid_keyClickedSendXY(1 + i % 4, 3 + (i * 5) % 16);
                engine.onDviceUpdateAllKeyColor();
            }
            drawKeys(p, engine, full * kBlockW + 10, m * kBlockH + 14,
                     QString("effect %1 full %2").arg(modes[m]).arg(full));
        }
    // The painter has to let go of the image before it is saved.
    p.end();
    image.save(file);
    engine.setLightThreadsRunning(false);
}

// Musical Rhythm with three tones (60, 470 and 850 Hz, loud to soft) playing into a private sound
// server: pictures of the keys every 120 ms while they play (left) and after they stopped (right).
void saveMusicPictures(const QString& file)
{
    // Declared before the engine, so it is destroyed after it and the server outlives the engine's
    // capture.
    musicfx::PrivatePulse pa;
    if (!pa.ok()) {
        std::printf("no private sound server: %s\n", qPrintable(pa.why()));
        return;
    }
    lightDealMain engine;
    engine.setDeviceInfo(deviceRecord("", "QK108", 0, 108));
    engine.setLightSupportInfo(support({0, 2, 100}), support({0}));
    engine.initMusicalRhythm(108, 11, 30.0, 930.0);
    colorInfoData r = record(0, 100, 1);
    r.brightness = 5;
    r.bottomR = 0, r.bottomG = 0, r.bottomB = 60;
    engine.setKeyboardColorInfo(r);
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    // The tones must outlast the pictures taken while they play: 1500 ms of lead plus 6 * 120 ms
    // is 2220 ms, well within 30 s.
    const int seconds = 30;
    pa.play(musicfx::tone(60.0, 0.4, 44100 * seconds), QStringLiteral("quorin_test"));
    pa.play(musicfx::tone(470.0, 0.05, 44100 * seconds), QStringLiteral("quorin_test"));
    pa.play(musicfx::tone(850.0, 0.006, 44100 * seconds), QStringLiteral("quorin_test"));
    constexpr int shots = 6;
    QImage image(2 * kBlockW, shots * kBlockH, QImage::Format_RGB32);
    image.fill(QColor(30, 30, 34));
    QPainter p(&image);
    // Gives playback, capture and the key levels time to get going before the first picture.
    runEventLoop(1500);
    for (int i = 0; i < shots; ++i) {
        drawKeys(p, engine, 10, i * kBlockH + 14, QString("playing, +%1 ms").arg(i * 120));
        runEventLoop(120);
    }
    pa.stopPlaying();
    // This wait is the 300 in the captions below: the first picture is labelled +300 ms and the
    // sixth +1800 ms.
    runEventLoop(300);
    for (int i = 0; i < shots; ++i) {
        drawKeys(p, engine, kBlockW + 10, i * kBlockH + 14, QString("stopped, +%1 ms").arg(300 + i * 300));
        runEventLoop(300);
    }
    p.end();
    image.save(file);
    engine.setLightThreadsRunning(false);
}

// Percentages are of one core, so the process figure can pass 100 when several threads are busy.
// The frame and packet counts are differences over the measured span, not totals since the start.
struct RunFigures {
    double framesPerSecond = 0;
    long offered = 0, complete = 0;
    double cpuPercent = 0;
    double cpuUsPerFrame = 0;
    double transportPercent = 0, clocksPercent = 0, otherPercent = 0;  // of one core, by thread
    double audioPercent = 0;
    double packetsPerSecond = 0, analysesPerSecond = 0;
};

// effect 2 is Wave at top speed; 100 is Musical Rhythm.
RunFigures realTime(int writeMicros, int seconds, bool withView, int effect = 2)
{
    const std::string path = quorinsim::plug("QK108", 0);
    quorinsim::Faults faults;
    faults.writeMicros = writeMicros;
    // The write time is in microseconds and is set before the link opens, so the opening exchange
    // already runs at that speed.
    quorinsim::setFaults(path, faults);
    DDeviceKeyboardLink link;
    link.openHidDevice(0, deviceRecord(path, "QK108", 0, 108));
    runEventLoop(500);  // the link's opening exchange

    QWidget* view = nullptr;
    QVector<QObject*> caps;
    if (withView) {
        view = new QWidget;
        view->resize(22 * 40, 6 * 40);
        for (int i = 0; i < 132; ++i) {
            auto* cap = new BenchCap(view);
            // Caps sit on a 40 pixel grid in row order: i = 25 is column 3, row 1, at (120, 40).
            // 132 caps fill 6 rows of 22.
            cap->setGeometry((i % 22) * 40, (i / 22) * 40, 38, 38);
            caps.append(cap);
        }
        view->show();
    }

    lightDealMain engine;
    engine.setDeviceInfo(deviceRecord(path, "QK108", 0, 108));
    engine.setLightSupportInfo(support({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100}),
                               support({0, 1, 2, 3, 4, 5}));
    engine.setHidInterface(link.hidInterface());
    // Without a view the list is empty and the engine has no caps to colour; that is the
    // difference between (b) and (c).
    engine.setKeyButtons(caps);
    colorInfoData wave = record(0, effect, 1);
    wave.brightness = 5;
    long packets = 0, analyses = 0;
    // With the engine as context object the lambdas run in its thread, even for signals sent from
    // another one. That is why these counters can be plain longs.
    QObject::connect(engine.audioCapture(), &DSoundCardAudioCapture::sigSendCaptureAudioData, &engine,
                     [&packets] { ++packets; });
    QObject::connect(engine.spectrumAnalyser(), &SpectrumAnalyser::spectrumChanged, &engine,
                     [&analyses] { ++analyses; });
    engine.setKeyboardColorInfo(wave);
    engine.setSideColorInfo(record(1, 2, 1));
    long offered = 0;
    // Counts the send clock's signals as they are handled in this thread, whether or not the
    // transport then accepts a frame.
    QObject::connect(engine.sendClock(), &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid,
                     &engine, [&offered] { ++offered; });
    engine.setActive(true);
    engine.setLightThreadsRunning(true);
    engine.setLightSynchronize(true);
    quorinsim::State st;
    // The starting values are read after everything is switched on, and only differences are
    // reported, so whatever happened during start-up is left out.
    quorinsim::state(path, &st);
    const int completeBefore = st.completeKeyFrames;
    const long offeredBefore = offered;
    const long packetsBefore = packets, analysesBefore = analyses;

    const double cpu0 = cpuSeconds();
    // The split by thread comes from /proc in whole ticks and the total from getrusage, so the
    // groups need not add up exactly to the total.
    const ThreadCpu threads0 = threadCpu();
    QElapsedTimer wall;
    wall.start();
    runEventLoop(seconds * 1000);
    // The time that really passed is used as divisor, because the loop can end later than asked
    // when this thread is busy.
    const double elapsed = wall.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpu0;
    const ThreadCpu threads1 = threadCpu();
    quorinsim::state(path, &st);

    engine.setLightSynchronize(false);
    engine.setActive(false);
    engine.setLightThreadsRunning(false);
    // The caps are children of the view and go with it. The clocks are stopped first, so that no
    // further frame colours a deleted cap.
    delete view;

    RunFigures f;
    f.complete = st.completeKeyFrames - completeBefore;
    f.offered = offered - offeredBefore;
    f.framesPerSecond = f.complete / elapsed;
    f.cpuPercent = 100.0 * cpu / elapsed;
    // All CPU time of the process shared among the frames that arrived: 0.5 s for 1000 frames is
    // 500 us each. With no frame it stays 0 instead of dividing by zero.
    f.cpuUsPerFrame = f.complete ? cpu * 1e6 / f.complete : 0;
    f.transportPercent = 100.0 * (threads1.transport - threads0.transport) / elapsed;
    f.clocksPercent = 100.0 * (threads1.clocks - threads0.clocks) / elapsed;
    f.otherPercent = 100.0 * (threads1.other - threads0.other) / elapsed;
    f.audioPercent = 100.0 * (threads1.audio - threads0.audio) / elapsed;
    f.packetsPerSecond = (packets - packetsBefore) / elapsed;
    f.analysesPerSecond = (analyses - analysesBefore) / elapsed;
    quorinsim::unplug(path);
    return f;
}

void printRun(int writeMicros, const RunFigures& f)
{
    // Dropped is offered minus complete, so frames under way at either end of the run can shift it
    // slightly. Audio time is not in this table.
    std::printf("    %8d  %8.1f  %7ld  %8ld  %7ld  %16.2f  %12.1f  (%.2f / %.2f / %.2f)\n", writeMicros,
                f.framesPerSecond, f.offered, f.complete, f.offered - f.complete, f.cpuPercent,
                f.cpuUsPerFrame, f.transportPercent, f.clocksPercent, f.otherPercent);
}

// (d): one analysis through the engine, as its audio slot runs it.
void partD()
{
    lightDealMain engine;
    engine.setDeviceInfo(deviceRecord("", "QK108", 0, 108));
    engine.setLightSupportInfo(support({0, 2, 100}), support({0}));
    engine.initMusicalRhythm(108, 11, 30.0, 930.0);
    engine.setKeyboardColorInfo(record(0, 100, 1));
    // Only the loop below is meant to feed the analyser, so live capture is stopped first.
    engine.audioCapture()->stopCapture();
    const loopback::pcmFormat format = captureAudioFormat();
    // The frequency is a whole multiple of the bin width, so the tone falls on a bin and not
    // between two.
    const QByteArray sound = musicfx::tone(44 * musicfx::kBinHz, 0.3, 4096);
    constexpr int runs = 2000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i) engine.spectrumAnalyser()->calculate(sound, format);
    const double us = t.nsecsElapsed() / 1e3 / runs;
    std::printf("(d) one analysis (window, FFT, 2047 logarithms, bars, cell levels): %.1f us\n", us);
    // Microseconds per second divided by 1e6 and times 100 is a division by 1e4: 200 us five times
    // a second is 0.1 %.
    std::printf("    at 5 analyses a second: %.4f %% of one core\n", us * 5 / 1e4);
}

void printMusicRun(const char* what, const RunFigures& f)
{
    std::printf("    %-26s %8.1f  %8.2f  %6.2f  %6.2f  %6.2f  %6.2f  %8.1f  %8.2f\n", what, f.framesPerSecond,
                f.cpuPercent, f.transportPercent, f.clocksPercent, f.audioPercent, f.otherPercent,
                f.packetsPerSecond, f.analysesPerSecond);
}

// (e): Musical Rhythm streaming with a tone playing, and with no sound server at all.
void partE(int seconds)
{
    std::printf("(e) Musical Rhythm to a simulated QK108, %d s each, window hidden\n", seconds);
    std::printf(
        "    sound                      frames/s  CPU %%   transp  clocks  audio   main+   packets/s"
        "  analyses/s\n");
    {
        // The inner block ends the private server's lifetime before the run without a server
        // begins.
        musicfx::PrivatePulse pa;
        if (!pa.ok()) {
            std::printf("    no private sound server: %s\n", qPrintable(pa.why()));
        } else {
            // Ten seconds longer than the run, to cover the link's 500 ms opening and the set-up,
            // so the tone does not stop while measuring.
            pa.play(musicfx::tone(44 * musicfx::kBinHz, 0.3, 44100 * (seconds + 10)),
                    QStringLiteral("quorin_test"));
            printMusicRun("tone into a null sink", realTime(0, seconds, false, 100));
        }
    }
    const QByteArray old = qgetenv("PULSE_SERVER");
    // The path names no socket, so the sound client cannot connect. It has to be in place before
    // realTime() builds its engine.
    qputenv("PULSE_SERVER", "unix:/nonexistent/quorin-bench");
    printMusicRun("no sound server", realTime(0, seconds, false, 100));
    // qgetenv gives an empty array for an unset variable, so that case is restored by unsetting it
    // and not by setting an empty value.
    if (old.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", old);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int seconds = 20;
    bool check = false, musicOnly = false;
    for (int i = 1; i < argc; ++i) {
        // The value is taken by advancing i. The option is ignored as last argument, and atoi
        // turns text that is not a number into 0 seconds.
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atoi(argv[++i]);
        if (!std::strcmp(argv[i], "--check")) check = true;
        if (!std::strcmp(argv[i], "--music")) musicOnly = true;
        // The picture options act as soon as they are met and end the program, so options after
        // them have no effect.
        if (!std::strcmp(argv[i], "--mosaic") && i + 1 < argc) {
            saveMosaic(QString::fromLocal8Bit(argv[++i]), 30);
            return 0;
        }
        if (!std::strcmp(argv[i], "--music-picture") && i + 1 < argc) {
            saveMusicPictures(QString::fromLocal8Bit(argv[++i]));
            return 0;
        }
    }
    quorinsim::reset(false);
    DDataManager::instance();
    // Returns before the delivery test at the end, so --music together with --check exits with 0
    // whatever arrived.
    if (musicOnly) {
        partD();
        partE(seconds);
        return 0;
    }
    if (!check) partA();

    long delivered = 0;
    std::printf("(b) real time, %d s each, window hidden: Wave, top speed, QK108\n", seconds);
    std::printf(
        "    write us  frames/s  offered  complete  dropped  CPU %% of a core  CPU us/frame"
        "  (transport / clocks / main and rest)\n");
    for (int writeMicros : {0, 250, 1000}) {
        const RunFigures f = realTime(writeMicros, seconds, false);
        delivered += f.complete;
        printRun(writeMicros, f);
        // A check needs just one run, with write time 0; (a) and (c) to (e) are skipped too.
        if (check) break;
    }
    if (!check) {
        std::printf("(c) as (b) with a keyboard view of 132 caps shown offscreen\n");
        for (int writeMicros : {0, 250, 1000}) {
            const RunFigures f = realTime(writeMicros, seconds, true);
            printRun(writeMicros, f);
        }
        partD();
        partE(seconds);
    }
    std::fflush(stdout);
    if (check && delivered == 0) {
        std::printf("no frame reached the keyboard\n");
        return 1;
    }
    return 0;
}
