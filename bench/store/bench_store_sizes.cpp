// The largest store files the program itself makes, against the size beyond which a store file is
// taken as damaged: a profile layer of 10 profiles whose 132 keys each hold a text key of the
// longest text (plain letters, and quotes that the file writes six bytes each), a macro bound to
// every key (40 events), five custom lights over every key and the light records; an advanced-key
// file of 40 keys with the longest names; a macro file of 1000 macros of 40 events with long names.
// Prints each file's size, the time a fresh read takes and the peak memory after it.
//
//   bench_store_sizes
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <cstdio>
#include <cstring>
#include <vector>

#include "devicelib/sdk_api.h"
#include "devicelib/store_change.h"
#include "devicelib/store_check.h"

namespace {

// Each builder fills one file inside a single StoreChange that ends when the builder returns, and
// only then does main hand the path to report. There the file is measured, copied and read through
// storeFileState, whose result decides between "readable" and "NOT READ". The constants set how
// many records the builders write, while the labels in main repeat some of those numbers as plain
// text and have to be changed along with them.
constexpr int kProfiles = 10;
constexpr int kKeys = 132;
constexpr int kEvents = 40;
constexpr int kMacros = 1000;
constexpr int kSeniorKeys = 40;
// Over 10 profiles of 132 keys the plain letters come to 1320 * 5119 = 6757080 bytes; at six bytes
// for each quote it is 40542480, before any other record.
constexpr int kTextBytes = 5119;

// Even events are "down" and odd ones "up", so the list begins with a press and ends with a
// release.
std::vector<macroEventInfo> events()
{
    std::vector<macroEventInfo> out;
    for (int e = 0; e < kEvents; ++e) {
        macroEventInfo ev{};
        std::snprintf(ev.mark, sizeof ev.mark, "%d", e);
        std::snprintf(ev.delay, sizeof ev.delay, "65535");
        std::snprintf(ev.type, sizeof ev.type, "key");
        // With 40 events the codes run from 4 to 43; the remainder only matters once kEvents goes
        // above 100.
        std::snprintf(ev.keyCode, sizeof ev.keyCode, "%d", 4 + e % 100);
        std::snprintf(ev.codeName, sizeof ev.codeName, "Right Shift");
        std::snprintf(ev.operateExplain, sizeof ev.operateExplain, e % 2 ? "up" : "down");
        out.push_back(ev);
    }
    return out;
}

// textByte is the only difference between the two profile files, so the gap between their sizes
// comes from how that byte is written.
void makeLayer(const char* path, char textByte)
{
    // One change spans the whole file. Each profile takes 990 store calls (1 node, 60 lights, 264
    // key records, 5 custom lights, 660 cells), so ten make 9900.
    devicelib::StoreChange batch(path);
    CQuorinXML_CreateXMLFile(path);
    const QByteArray text(kTextBytes, textByte);
    const std::vector<macroEventInfo> macro = events();
    for (int p = 1; p <= kProfiles; ++p) {
        const QByteArray prof = QByteArray::number(p);
        CQuorinXML_CreateProFileXmlParentNode(path, prof.constData(), QByteArray(250, 'P').constData(), 0);
        for (int t = 0; t < 3; ++t)
            for (int mode = 0; mode < 20; ++mode)
                CQuorinXML_AddProFileLightInfoItem(
                    path, prof.constData(),
                    colorInfoData{t, mode, 3, 3, 255, 255, 255, 255, 255, 255, 1, 1, 0, 0});
        for (int k = 0; k < kKeys; ++k) {
            const QByteArray code = QByteArray::number(4 + k);
            CQuorinXML_AddProFileMacroWithKeyInfoItem(path, prof.constData(), code.constData(), "Right Shift",
                                                      "6", "1", "1", text.constData());
            // The same key code gets a macro on top of its text key, so each key counts with both
            // records.
            CQuorinXML_AddProFileBindMacroItem(path, prof.constData(), macro, code.constData(),
                                               QByteArray(250, 'M').constData());
        }
        for (int n = 0; n < 5; ++n) {
            const QByteArray node = QByteArray::number(n);
            CQuorinXML_AddProFileCustomLightNode(path, prof.constData(), node.constData(),
                                                 QByteArray(63, 'C').constData(), "Using", n);
            for (int k = 0; k < kKeys; ++k) {
                customLightCellInfo cell{};
                std::snprintf(cell.keyCode, sizeof cell.keyCode, "%d", 4 + k);
                std::snprintf(cell.codeName, sizeof cell.codeName, "Right Shift");
                // 22 keys to a row give six rows: k = 131 lands at indexX 5, indexY 21.
                cell.indexX = k / 22, cell.indexY = k % 22;
                cell.colorR = cell.colorG = cell.colorB = 255;
                CQuorinXML_AddProFileCustomLightDataInfo(path, prof.constData(), node.constData(), cell);
            }
        }
    }
}

void makeMacros(const char* path)
{
    devicelib::StoreChange batch(path);
    CQuorinXML_CreateXMLFile(path);
    for (int m = 1; m <= kMacros; ++m) {
        const QByteArray index = QByteArray::number(m);
        // The macro node has to exist before events are added under its index.
        CQuorinXML_CreateMacroXmlParentNode(path, index.constData(), QByteArray(250, 'M').constData());
        CQuorinXML_AddKeyOrMouseEventItem(path, events(), index.constData());
    }
}

void makeSenior(const char* path)
{
    devicelib::StoreChange batch(path);
    CQuorinXML_SeniorKey_CreateXMLFile(path);
    CQuorinXML_SeniorKey_CreateProFileXmlParentNode(path);
    for (int k = 1; k <= kSeniorKeys; ++k) {
        seniorKeyInfoStu record{};
        record.index = k;
        // Fills all but the last byte with quotes; that byte stays zero from the {} above and ends
        // the string.
        std::memset(record.name, '"', sizeof record.name - 1);
        record.type = 1;
        for (auto& key : record.key) std::snprintf(key, sizeof key, "Right Shift");
        // The largest 32-bit int, ten digits when written out.
        for (int& v : record.value) v = 2147483647;
        CQuorinXML_SeniorKey_AddInfoItem(path, 1, record);
    }
}

// On Linux ru_maxrss is in kilobytes. It is the highest value the process has reached so far and
// does not fall when memory is released.
long peakKilobytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Call it once per path: QFile::copy does not overwrite, so a second call would find the old copy
// in place. The copies stay until the temporary folder is removed.
void report(const char* what, const QByteArray& path, bool senior)
{
    const qint64 bytes = QFile(QFile::decodeName(path)).size();
    // A copy under another name is read afresh, not from the store's cache.
    const QByteArray fresh = path + ".copy";
    QFile::copy(QFile::decodeName(path), QFile::decodeName(fresh));
    QElapsedTimer timer;
    // Started after the copy, so the time covers only storeFileState.
    timer.start();
    const devicelib::StoreFileState state = devicelib::storeFileState(fresh.constData(), senior);
    const qint64 ms = timer.elapsed();
    std::printf("%-34s %10lld bytes (%5.1f%% of the bound)  read %5lld ms  %s  peak %ld MB\n", what,
                static_cast<long long>(bytes), 100.0 * double(bytes) / double(devicelib::kMaxStoreFileBytes),
                static_cast<long long>(ms),
                state == devicelib::StoreFileState::Readable ? "readable" : "NOT READ",
                peakKilobytes() / 1024);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    CQuorinXML_Init();
    std::printf("bound: %lld bytes\n", static_cast<long long>(devicelib::kMaxStoreFileBytes));
    const QByteArray plain = QFile::encodeName(dir.filePath("plain.xml"));
    const QByteArray quoted = QFile::encodeName(dir.filePath("quoted.xml"));
    const QByteArray macros = QFile::encodeName(dir.filePath("macros.xml"));
    const QByteArray senior = QFile::encodeName(dir.filePath("senior.xml"));
    // The peak covers the whole process, building included, so each line also carries what came
    // before it. A small file reported after a big one would show the peak of the big one.
    makeSenior(senior.constData());
    report("advanced keys, 40", senior, true);
    makeMacros(macros.constData());
    report("macros, 1000 x 40 events", macros, false);
    makeLayer(plain.constData(), 'x');
    report("profiles, 10 x 132 keys, letters", plain, false);
    makeLayer(quoted.constData(), '"');
    report("profiles, 10 x 132 keys, quotes", quoted, false);
    return 0;
}
