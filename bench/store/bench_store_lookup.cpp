// Reads every key record of a 132-key profile as the onboard download does (three layers,
// one lookup per key position) and prints the time per lookup; also the first lookup after
// the file changed on disk (a full parse) and one key save (delete + add).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "devicelib/sdk_api.h"

namespace {

// Three layer files of the same content are made first, then measured in three steps that build on
// them. Repeated lookups go over all three while they stay unchanged, the parse step rewrites only
// the first layer, and the save step works only on the second. One timer is restarted for each
// later measurement, so its order with the file work decides what is counted.
constexpr int kKeys = 132;
constexpr int kPasses = 200;

// Returns the encoded path, which the later store calls use as it is. The file must exist and hold
// profile "1" before the light and key records are added to it.
QByteArray makeLayer(const QTemporaryDir& dir, const char* name)
{
    const QByteArray p = QFile::encodeName(dir.filePath(name));
    CQuorinXML_CreateXMLFile(p.constData());
    CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0);
    CQuorinXML_ModifyXMLFileProfileIndex(p.constData(), 1);
    const colorInfoData light{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    CQuorinXML_AddProFileLightInfoItem(p.constData(), "1", light);
    // Every other key carries a function; some carry long texts.
    for (int i = 0; i < kKeys; i += 2) {
        // Even codes only, 4 to 134, which makes 66 records.
        const QByteArray code = QByteArray::number(4 + i);
        const QByteArray type = QByteArray::number(i % 10);
        // i is even, so the type is 0, 2, 4, 6 or 8. Type 6 falls on i = 6, 16 ... 126, so 13 keys
        // carry the 400-byte text.
        const QByteArray v3 = (i % 10 == 6) ? QByteArray(400, 'x') : QByteArray::number(i % 16);
        CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", code.constData(), "K", type.constData(),
                                                  "1", "1", v3.constData());
    }
    return p;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    CQuorinXML_Init();
    const QByteArray layers[3] = {makeLayer(dir, "appProfile_Default.xml"),
                                  makeLayer(dir, "appProfile_FN.xml"),
                                  makeLayer(dir, "appProfile_Magnetic.xml")};
    std::printf("profile file: %lld bytes, %d keys, %d with a record\n",
                static_cast<long long>(QFile(QFile::decodeName(layers[0])).size()), kKeys, kKeys / 2);

    keyOperateInfo rec;
    // Sums what the lookups return. If each hit returns 1, the result is 200 * 3 * 66 = 39600 of
    // 79200, as the odd codes have no record.
    long found = 0;
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const QByteArray& layer : layers) {
            // Read once per layer and pass inside the timed span, so the figure per lookup holds a
            // small share of it.
            const int profile = CQuorinXML_GetCreateXMLFileProfileIndex(layer.constData());
            const QByteArray prof = QByteArray::number(profile);
            for (int i = 0; i < kKeys; ++i) {
                // rec is reused for each key; resetting these two fields keeps the text of an
                // earlier key from showing after a miss.
                std::strcpy(rec.keyText, "-1");
                std::strcpy(rec.operateType, "-1");
                const QByteArray code = QByteArray::number(4 + i);
                found += CQuorinXML_SelectProFileKeyOperateInfo(layer.constData(), prof.constData(),
                                                                code.constData(), &rec);
            }
        }
    }
    const double lookups = double(kPasses) * 3 * kKeys;
    const double ns = double(timer.nsecsElapsed());
    std::printf("cached lookup: %.2f us per key record (%ld found of %.0f), %.2f ms per 3-layer download\n",
                ns / lookups / 1000.0, found, lookups, ns / kPasses / 1e6);

    // First lookup after an outside change: the file is parsed again.
    constexpr int kCold = 50;
    qint64 cold = 0;
    for (int i = 0; i < kCold; ++i) {
        QFile f(QFile::decodeName(layers[0]));
        f.open(QIODevice::ReadWrite);
        const QByteArray bytes = f.readAll();
        f.resize(0);
        f.write(bytes);
        // The extra newline makes the file one byte longer in each round, so its size changes too
        // and not just its time stamp.
        f.write("\n");
        f.close();
        std::strcpy(rec.keyText, "-1");
        // Restarted after the rewrite, so only the lookup is added to the sum.
        timer.restart();
        CQuorinXML_SelectProFileKeyOperateInfo(layers[0].constData(), "1", "4", &rec);
        cold += timer.nsecsElapsed();
    }
    std::printf("first lookup after the file changed (parse): %.1f us\n", double(cold) / kCold / 1000.0);

    constexpr int kSaves = 50;
    timer.restart();
    for (int i = 0; i < kSaves; ++i) {
        // Code 5 is odd, so makeLayer wrote no record for it: the first delete finds none, and
        // later ones remove what the round before added.
        CQuorinXML_DeleteProFileMacroWithKeyInfoItem(layers[1].constData(), "1", "5", "K");
        // The last value is the round number, so each round saves a different record.
        CQuorinXML_AddProFileMacroWithKeyInfoItem(layers[1].constData(), "1", "5", "K", "0", "1", "1",
                                                  QByteArray::number(i).constData());
    }
    std::printf("key save (delete + add, two atomic writes): %.1f us\n",
                double(timer.nsecsElapsed()) / kSaves / 1000.0);
    return 0;
}
