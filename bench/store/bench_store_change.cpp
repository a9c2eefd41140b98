// The store calls of three light-heavy operations, made call by call and as one change per file: a fresh
// magnetic keyboard's three layer files (two with the default lights of profile 1), one created profile in a
// file that already holds five, and a custom light of 40 keys saved after its clear. Prints the median time
// of each; count the disk syncs with
//   strace -f -c -e trace=fsync,fdatasync,rename bench_store_change <case> <single|change>
//
//   bench_store_change [fresh|create|save|all] [single|change|both] [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "devicelib/sdk_api.h"
#include "devicelib/store_change.h"

namespace {

// Three case functions share one signature, so main can run each from a table in either mode. Each
// case optionally holds a StoreChange around its store calls, and that object ends before the
// clock is read, so the cost of ending it is part of the result. The cells in g_defaultCells must
// be loaded before the first case, because addDefaults copies them into each profile it fills.
std::vector<customLightCellInfo> g_defaultCells[2];  // nodes 0 and 1 of the general default file

void loadDefaultCells(const QTemporaryDir& dir)
{
    // The defaults are a Qt resource; the copy gives the store function an ordinary file path to
    // read.
    const QString copy = dir.filePath("defaults.xml");
    QFile::copy(":/images/configDir/customLightDefaultConfig.xml", copy);
    for (int node = 0; node < 2; ++node)
        CQuorinXML_XmlCustomLightInfoSelectAll(QFile::encodeName(copy).constData(),
                                               QByteArray::number(node).constData(), &g_defaultCells[node]);
}

// What a new or reset profile receives: three light records and five custom lights.
void addDefaults(const char* path, const char* profile)
{
    // The three records differ only in their first field, t = 0 to 2.
    for (int t = 0; t < 3; ++t)
        CQuorinXML_AddProFileLightInfoItem(path, profile,
                                           colorInfoData{t, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    const char* names[] = {"Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5"};
    for (int n = 0; n < 5; ++n) {
        const QByteArray node = QByteArray::number(n);
        // Lights 0 and 1 are "Using", carry their own number and receive the default cells; lights
        // 2 to 4 are "UnUsing", carry -1 and stay without cells.
        CQuorinXML_AddProFileCustomLightNode(path, profile, node.constData(), names[n],
                                             n < 2 ? "Using" : "UnUsing", n < 2 ? n : -1);
        if (n < 2)
            for (const customLightCellInfo& c : g_defaultCells[n])
                CQuorinXML_AddProFileCustomLightDataInfo(path, profile, node.constData(), c);
    }
}

// The change opens before the file is created and ends on return, so creation, profile node, index
// and defaults all fall within it. Without oneChange the optional stays empty and each call stands
// alone. The profile node must come before addDefaults, which adds to profile "1".
void newLayerFile(const QByteArray& p, bool defaults, bool oneChange)
{
    std::optional<devicelib::StoreChange> change;
    if (oneChange) change.emplace(p.constData());
    CQuorinXML_CreateXMLFile(p.constData());
    CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0);
    CQuorinXML_ModifyXMLFileProfileIndex(p.constData(), 1);
    if (defaults) addDefaults(p.constData(), "1");
}

// Three files mean three separate changes in change mode, one per newLayerFile call, all inside
// the timed span.
double freshKeyboard(const QTemporaryDir& dir, int run, bool oneChange)
{
    const QString folder = dir.filePath(QString("kb%1").arg(run));
    QElapsedTimer t;
    t.start();
    newLayerFile(QFile::encodeName(folder + "/appProfile_Default.xml"), true, oneChange);
    newLayerFile(QFile::encodeName(folder + "/appProfile_FN.xml"), true, oneChange);
    newLayerFile(QFile::encodeName(folder + "/appProfile_Magnetic.xml"), false, oneChange);
    return t.nsecsElapsed() / 1e6;
}

// Only the sixth profile is timed. The five before it are made in changes of their own in both
// modes, so both start from the same file content and the setup stays short.
double createProfile(const QTemporaryDir& dir, int run, bool oneChange)
{
    const QByteArray p = QFile::encodeName(dir.filePath(QString("create%1.xml").arg(run)));
    newLayerFile(p, true, true);
    // Profile 1 came with newLayerFile, so 2 to 5 bring the file to five.
    for (int i = 2; i <= 5; ++i) {
        devicelib::StoreChange change(p.constData());
        const QByteArray index = QByteArray::number(i);
        CQuorinXML_CreateProFileXmlParentNode(p.constData(), index.constData(), "Profile", 0);
        addDefaults(p.constData(), index.constData());
    }
    QElapsedTimer t;
    t.start();
    {
        // The enclosing block ends the change before the time is taken; declared outside it, the
        // change would still be open when the clock is read.
        std::optional<devicelib::StoreChange> change;
        if (oneChange) change.emplace(p.constData());
        CQuorinXML_CreateProFileXmlParentNode(p.constData(), "6", "Profile6", 0);
        addDefaults(p.constData(), "6");
    }
    return t.nsecsElapsed() / 1e6;
}

// Times a clear followed by 40 added cells on light 2 of profile 1. addDefaults gives that light
// no cells, so the clear meets an empty light in each run.
double saveCustomLight(const QTemporaryDir& dir, int run, bool oneChange)
{
    const QByteArray p = QFile::encodeName(dir.filePath(QString("save%1.xml").arg(run)));
    newLayerFile(p, true, true);
    QElapsedTimer t;
    t.start();
    {
        std::optional<devicelib::StoreChange> change;
        if (oneChange) change.emplace(p.constData());
        CQuorinXML_ClearProFileCustomLightNode(p.constData(), "1", "2");
        for (int k = 0; k < 40; ++k) {
            customLightCellInfo c{};
            std::snprintf(c.keyCode, sizeof c.keyCode, "%d", 4 + k);
            std::snprintf(c.codeName, sizeof c.codeName, "K%d", k);
            // Rows of 22: k = 25 gives indexX 1 and indexY 3. The 40 keys fill row 0 and 18 places
            // of row 1.
            c.indexX = k / 22;
            c.indexY = k % 22;
            c.colorR = 10;
            c.colorG = 200;
            c.colorB = 30;
            c.transparentNum = 128;
            CQuorinXML_AddProFileCustomLightDataInfo(p.constData(), "1", "2", c);
        }
    }
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    // For an even number of runs this takes the upper of the two middle values: of four, the third
    // smallest.
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString which = argc > 1 ? argv[1] : "all";
    const QString modes = argc > 2 ? argv[2] : "both";
    // atoi gives 0 for text that is no number; the lower limit of 1 keeps at least one run.
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 9;
    QTemporaryDir dir;
    loadDefaultCells(dir);

    struct Case {
        const char* name;
        double (*fn)(const QTemporaryDir&, int, bool);
    } cases[] = {{"fresh", freshKeyboard}, {"create", createProfile}, {"save", saveCustomLight}};
    // Counts on over cases and modes, so no call reuses a file of an earlier one. With 9 runs,
    // "fresh" uses kb0 to kb8 call by call and kb9 to kb17 as changes.
    int run = 0;
    for (const Case& c : cases) {
        if (which != "all" && which != c.name) continue;
        for (bool oneChange : {false, true}) {
            // Words other than "single" and "change" leave both modes on.
            if ((oneChange && modes == "single") || (!oneChange && modes == "change")) continue;
            std::vector<double> times;
            for (int i = 0; i < runs; ++i) times.push_back(c.fn(dir, run++, oneChange));
            std::printf("%-7s %-6s median %8.3f ms over %d runs\n", c.name, oneChange ? "change" : "single",
                        median(times), runs);
        }
    }
    return 0;
}
