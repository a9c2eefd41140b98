// Onboard download figures against the simulated keyboard: the whole download for a full-size
// keyboard without macros, with three macro keys, and a magnetic-switch keyboard with advanced
// keys, with replies at once and 1 ms late. Printed: the total, the fixed pauses in it, and the
// rest by phase (key layers, macros, senior keys). Medians of five runs.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "device/MainHidInterFace.h"
#include "device/onboardDownloader.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"

namespace {

// Builds one macro event. Number and direction go in as text, and the zero fill leaves every field
// that is not set here empty.
macroEventInfo keyEvent(int code, bool down, int delay)
{
    macroEventInfo e;
    std::memset(&e, 0, sizeof e);
    std::strcpy(e.type, "key");
    std::snprintf(e.keyCode, sizeof e.keyCode, "%d", code);
    std::strcpy(e.operateExplain, down ? "down" : "up");
    std::snprintf(e.delay, sizeof e.delay, "%d", delay);
    return e;
}

// Layer files with profile 1 current; with macros, three keys of the default layer bound to
// macros of 20 events; on magnetic keyboards, three keys bound to advanced keys.
struct profileDir {
    QTemporaryDir dir;
    QByteArray seniorPath;
    profileDir(bool macros, bool magnetic)
    {
        // Each name starts with a slash because it is appended straight to the directory path.
        // Each file gets its profile node here, before the items further down are added to profile
        // 1.
        for (const char* name :
             {"/appProfile_Default.xml", "/appProfile_FN.xml", "/appProfile_Magnetic.xml"}) {
            const QByteArray path = QFile::encodeName(dir.path() + name);
            CQuorinXML_CreateXMLFile(path.constData());
            CQuorinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
            CQuorinXML_ModifyXMLFileProfileIndex(path.constData(), 1);
        }
        const QByteArray def = QFile::encodeName(dir.path() + "/appProfile_Default.xml");
        if (macros) {
            std::vector<macroEventInfo> events;
            // Two events share a code, the even one down and the odd one up: i = 0 and 1 press and
            // release code 4, i = 18 and 19 code 13. So 20 events are ten complete keystrokes.
            for (int i = 0; i < 20; ++i) events.push_back(keyEvent(4 + i / 2, i % 2 == 0, 10));
            for (int m = 1; m <= 3; ++m) {
                // Macros 1 to 3 go on key codes 21 to 23. The same index is written to the key
                // record and to the macro item, so the two must stay equal.
                const QByteArray index = QByteArray::number(m), code = QByteArray::number(20 + m);
                CQuorinXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", code.constData(), "K", "1",
                                                          "1", "1", index.constData());
                CQuorinXML_AddProFileBindMacroItem(def.constData(), "1", events, index.constData(),
                                                   ("Macro" + index).constData());
            }
        }
        if (magnetic) {
            // Stays empty for the scenarios without advanced keys.
            seniorPath = QFile::encodeName(dir.path() + "/seniorKeys.xml");
            CQuorinXML_SeniorKey_CreateXMLFile(seniorPath.constData());
            CQuorinXML_SeniorKey_CreateProFileXmlParentNode(seniorPath.constData());
            for (int k = 1; k <= 3; ++k) {
                seniorKeyInfoStu s;
                std::memset(&s, 0, sizeof s);
                // Index and type both follow k, so the three records are of three different types.
                // The layer keys 31 to 33 carry the matching index.
                s.index = k;
                s.type = k;
                std::strcpy(s.key[0], "4");
                std::strcpy(s.key[1], "1,5");
                CQuorinXML_SeniorKey_AddInfoItem(seniorPath.constData(), k, s);
                const QByteArray code = QByteArray::number(30 + k), index = QByteArray::number(k);
                CQuorinXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", code.constData(), "K", "40",
                                                          "0", "0", index.constData());
            }
        }
    }
};

QList<int> keyCodes()
{
    // 132 positions, 18 keys to a row, the rest empty.
    QList<int> codes;
    // Rows are 22 positions wide: i = 17 gives code 21, i = 18 to 21 give 0, and i = 22 gives 26.
    // From i = 100 the codes start again at 4, which matters for the macro keys: 22 and 23 would
    // first fall on the empty positions 18 and 19, and appear only at 118 and 119.
    for (int i = 0; i < 132; ++i) codes << (i % 22 < 18 ? 4 + i % 100 : 0);
    return codes;
}

// All values are in milliseconds, as printed.
struct figures {
    double total, fixed, layers, macros, senior;
};

// Takes the median of each field on its own, so the columns of one row can come from different
// runs and need not add up. The list must not be empty; with five runs the middle is element 2
// after sorting.
figures median(std::vector<onboardDownloader::Timings> runs)
{
    // The member pointer selects the field, so one lambda serves all five figures; dividing by
    // 1000 gives the milliseconds printed.
    auto pick = [&runs](qint64 onboardDownloader::Timings::*field) {
        std::vector<double> v;
        for (const auto& t : runs) v.push_back(static_cast<double>(t.*field) / 1000.0);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {pick(&onboardDownloader::Timings::total), pick(&onboardDownloader::Timings::fixedWaits),
            pick(&onboardDownloader::Timings::layers), pick(&onboardDownloader::Timings::macros),
            pick(&onboardDownloader::Timings::seniorKeys)};
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before the simulator is first used, so that the whole run goes to simulated keyboards.
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    qputenv("QUORIN_SIM_FACTORY_FRESH", "1");  // the user's simulated keyboards keep their memory
    QCoreApplication app(argc, argv);
    // Drops Qt's log messages, which would otherwise mix with the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    quorinsim::reset(false);

    struct scenario {
        const char* name;
        const char* model;
        bool macros;
        bool magnetic;
    };
    const scenario scenarios[] = {{"QK108, no macros", "QK108", false, false},
                                  {"QK108, three macros", "QK108", true, false},
                                  {"QM84, three advanced keys", "QM84", false, true}};
    std::printf("%-28s %-8s %9s %9s %9s %9s %9s %9s\n", "download", "latency", "total", "fixed", "beyond",
                "layers", "macros", "senior");
    for (const scenario& sc : scenarios) {
        for (int latency : {0, 1}) {
            const std::string path = quorinsim::plug(sc.model, 0);
            quorinsim::Faults faults;
            faults.latencyMs = latency;
            // The latency is in place before the keyboard is opened, so it covers the opening
            // exchange too.
            quorinsim::setFaults(path, faults);
            MainHidInterFace hid(1, sc.model);
            onboardDownloader downloader;
            // Without a context object the lambda runs directly in the thread that emits the
            // signal, not through this thread's event loop. It owns the buffer and must free it
            // after looking at the second byte.
            QObject::connect(&hid, &MainHidInterFace::sigHidDataArrived,
                             [&downloader](unsigned char* d, int, int) {
                                 if (d[1] == 0x19) downloader.onMacroAck();
                                 delete[] d;
                             });
            QObject::connect(&hid, &MainHidInterFace::sigHidSnGetOver,
                             [](unsigned char* d, QString) { delete[] d; });
            hid.openHid(QString::fromStdString(path));
            hid.start();
            QThread::msleep(50);  // the opening inquiry answered
            QCoreApplication::processEvents();

            // The directory is deleted with this object, and the setup holds only its path, so it
            // has to outlive all five runs.
            profileDir dir(sc.macros, sc.magnetic);
            onboardDownloader::Setup setup;
            setup.keyCodes = keyCodes();
            setup.profileDir = dir.dir.path();
            setup.magnetic = sc.magnetic;
            setup.seniorKeyXmlPath = dir.seniorPath;
            setup.enqueue = [&hid](const unsigned char* r) { return hid.enqueueCmdReport(r); };
            std::vector<onboardDownloader::Timings> runs;
            for (int i = 0; i < 5; ++i) {
                // One failed run ends the whole benchmark with exit code 1, so no median is ever
                // taken over fewer than five runs.
                if (downloader.run(setup) != onboardDownloader::Outcome::Succeeded) {
                    std::printf("%s: the download failed\n", sc.name);
                    return 1;
                }
                runs.push_back(downloader.lastTimings());
            }
            const figures f = median(runs);
            // The "beyond" column is the total less the fixed pauses, the share that the latency
            // and the program's own work can change.
            std::printf("%-28s %5d ms %6.0f ms %6.0f ms %6.0f ms %6.0f ms %6.0f ms %6.0f ms\n", sc.name,
                        latency, f.total, f.fixed, f.total - f.fixed, f.layers, f.macros, f.senior);
            // The transport thread is stopped and waited for before its keyboard is unplugged and
            // before hid goes out of scope. The next combination plugs in a keyboard anew.
            hid.closeHid();
            hid.quit();
            hid.wait();
            quorinsim::unplug(path);
        }
    }
    return 0;
}
