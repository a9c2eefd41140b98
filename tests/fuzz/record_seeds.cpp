// Records seeds for the report fuzz targets: every simulated model is opened through the transport
// (its opening exchange), then each command builder's command is sent, and the keyboard's replies
// are written to <out>/link/<model>.bin (all replies of the model in order, serial number first) and
// <out>/codecs/<model>-<n>.bin (one reply each). It also writes a profile, a macro and an
// advanced-key store through the library's calls, as seeds of the store targets (<out>/store_xml
// and <out>/store_file).
// Usage: fuzz_record_seeds <seed folder>   (QUORIN_DEVICE_BACKEND=sim is set here)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <vector>

#include "device/DDeviceHidCmdSend.h"
#include "device/MainHidInterFace.h"
#include "device/raceAnnotations.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"

namespace {

// Keeps the event loop turning for the given time instead of sleeping, because the slots in main
// run with the application as their context, and reports that arrive from another thread wait in
// its queue until events are processed.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// True only if the file opened and took every byte, and callers add the result to a count as 0 or
// 1. QFile does not create missing folders, so main makes them beforehand.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A file that cannot be opened gives the same empty array as an empty one; recordStores skips
// both.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The three store files, each with a record of every kind.
int recordStores(const QString& out, const QString& scratch)
{
    const QByteArray profile = QFile::encodeName(scratch + "/appProfile.xml");
    // p points into profile's buffer, so profile must stay in scope and unchanged until the last
    // call that takes p, which comes after the macro file is built.
    const char* p = profile.constData();
    CQuorinXML_CreateXMLFile(p);
    CQuorinXML_CreateProFileXmlParentNode(p, "1", "Profile1", 0);
    CQuorinXML_CreateProFileXmlParentNode(p, "2", "Profile2", 0);
    CQuorinXML_ModifyXMLFileProfileIndex(p, 1);
    CQuorinXML_AddProFileMacroWithKeyInfoItem(p, "1", "41", "A", "2", "1", "0", "B");
    // The text holds an ampersand and angle brackets, so the seed has content that XML must
    // escape.
    CQuorinXML_AddProFileMacroWithKeyInfoItem(p, "1", "30", "1", "7", "0", "0", "hello <&> text");
    colorInfoData light{};
    light.lightType = 0;
    light.lightMode = 3;
    light.brightness = 4;
    CQuorinXML_AddProFileLightInfoItem(p, "1", light);
    CQuorinXML_AddProFileCustomLightNode(p, "1", "1", "Custom1", "1", 0);
    // The braces zero every field that is not set below, so no indeterminate bytes can end up in a
    // seed.
    customLightCellInfo cell{};
    std::strcpy(cell.keyCode, "41");
    std::strcpy(cell.codeName, "A");
    cell.indexX = 3;
    cell.indexY = 1;
    cell.colorR = 255;
    CQuorinXML_AddProFileCustomLightDataInfo(p, "1", "1", cell);
    CQuorinXML_AddProFileFunctionInfo(p, "1", "1", "0", "1", "0");
    CQuorinXML_SetProFileIntoSleepTimeInfo(p, "1", 60, 10);

    const QByteArray macros = QFile::encodeName(scratch + "/appMacro.xml");
    CQuorinXML_CreateXMLFile(macros.constData());
    CQuorinXML_CreateMacroXmlParentNode(macros.constData(), "1", "Macro1");
    // One key press as two events that share all fields set in the loop and differ only in type,
    // "1" for down and "2" for up. The same pair goes into the macro file and then, bound to
    // profile 1, into the profile file.
    macroEventInfo down{}, up{};
    for (macroEventInfo* e : {&down, &up}) {
        std::strcpy(e->mark, "1");
        std::strcpy(e->delay, "20");
        std::strcpy(e->keyCode, "65");
        std::strcpy(e->codeName, "A");
    }
    std::strcpy(down.type, "1");
    std::strcpy(up.type, "2");
    CQuorinXML_AddKeyOrMouseEventItem(macros.constData(), {down, up}, "1");
    CQuorinXML_AddProFileBindMacroItem(p, "1", {down, up}, "1", "Macro1");

    const QByteArray senior = QFile::encodeName(scratch + "/SeniorKeyConfig.xml");
    CQuorinXML_SeniorKey_CreateXMLFile(senior.constData());
    CQuorinXML_SeniorKey_CreateProFileXmlParentNode(senior.constData());
    // One record per type from 1 to 3. The type is passed twice, as an argument and inside the
    // record, and the two have to agree.
    for (int type = 1; type <= 3; ++type) {
        seniorKeyInfoStu key{};
        key.index = 1;
        key.type = type;
        std::strcpy(key.name, "Key");
        std::strcpy(key.key[0], "41");
        key.value[0] = 2;
        CQuorinXML_SeniorKey_AddInfoItem(senior.constData(), type, key);
    }

    // Each store that has content is copied into two folders, so the count reaches 6 when all
    // three were written. The names must match those used to create the files above.
    int files = 0;
    for (const char* name : {"appProfile.xml", "appMacro.xml", "SeniorKeyConfig.xml"}) {
        const QByteArray data = readFile(scratch + "/" + name);
        if (data.isEmpty()) continue;
        files += writeFile(out + "/store_xml/" + name, data);
        files += writeFile(out + "/store_file/" + name, data);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means wrong usage; 1, at the end, means that no seed file was written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    // Both variables are set ahead of the first library call, so that the library finds them
    // whenever it reads them.
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    qputenv("QUORIN_SIM_FACTORY_FRESH", "1");  // seeds from keyboards as they leave the factory
    QCoreApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out + "/link");
    QDir().mkpath(out + "/codecs");
    QDir().mkpath(out + "/store_xml");
    QDir().mkpath(out + "/store_file");
    CQuorinHid_Init();
    CQuorinXML_Init();
    QTemporaryDir scratch;
    int files = recordStores(out, scratch.path());
    quorinsim::reset(true);

    for (const std::string& path : quorinsim::presentPaths()) {
        // The model is the middle part of the path: "sim:QK108:1" gives "QK108".
        const QString model = QString::fromStdString(path).section(':', 1, 1);
        // The slots below hold references to these two arrays. They are declared before hid and so
        // outlive it.
        QByteArray serialReply, replies;
        MainHidInterFace hid(0, model);
        // The slot owns the array it is handed: it copies the 64 bytes and frees them with
        // delete[]. A later serial report replaces an earlier one.
        QObject::connect(&hid, &MainHidInterFace::sigHidSnGetOver, &app, [&](unsigned char* data, QString) {
            reportTakeUp(data);
            serialReply = QByteArray(reinterpret_cast<const char*>(data), 64);
            delete[] data;
        });
        // Appends in order of arrival and always 64 bytes at a time, so the length stays a
        // multiple of 64, which the cutting into single replies below relies on.
        QObject::connect(&hid, &MainHidInterFace::sigHidDataArrived, &app,
                         [&](unsigned char* data, int, int) {
                             reportTakeUp(data);
                             replies.append(reinterpret_cast<const char*>(data), 64);
                             delete[] data;
                         });
        // Zero means opened. A keyboard that does not open gets no files, and the run goes on with
        // the next one.
        if (hid.openHid(QString::fromStdString(path)) != 0) {
            std::fprintf(stderr, "%s: cannot open\n", path.c_str());
            continue;
        }
        hid.start();
        // Gives the opening exchange time to finish, so that its replies come before those to the
        // commands below.
        settle(300);

        DDeviceHidCmdSend builder;
        // The builder sends through this interface, so it is set before the first command.
        builder.setHidInterFace(&hid);
        builder.inquireLightMode();
        builder.inquireSideLightMode();
        builder.inquireKeyboardLightConfig();
        builder.inquireSideLightConfig();
        builder.checkLayoutSupportCustom();
        builder.checkSleepTime();
        builder.setSleepTime(60, 600, 0);
        builder.setLockWin(1, 0, 0, 0);
        builder.querySensitivity();
        builder.queryAntiShake();
        builder.queryRateOfReturn();
        builder.checkMouseLightModeList();
        builder.writeSn(QString());
        // The commands go out without a wait between them; this one pause collects the replies to
        // all of them.
        settle(500);
        hid.closeHid();
        // Delivers reports that were still queued at the close, while the arrays they are copied
        // into exist and before the files are written.
        settle(50);

        // Without a serial report, 64 zero bytes take its place, so the other replies start at
        // byte 64 of the link file in every case.
        if (serialReply.isEmpty()) serialReply = QByteArray(64, '\0');
        files += writeFile(out + "/link/" + model + ".bin", serialReply + replies);
        // Reply i starts at byte i * 64: with 192 bytes, i runs over 0, 1 and 2, and the files end
        // in -00, -01 and -02.
        for (int i = 0; i * 64 < replies.size(); ++i)
            files += writeFile(QString("%1/codecs/%2-%3.bin").arg(out, model).arg(i, 2, 10, QChar('0')),
                               replies.mid(i * 64, 64));
        std::printf("%s: %d replies\n", qPrintable(model), int(replies.size() / 64));
    }
    std::printf("%d seed files in %s\n", files, argv[1]);
    return files > 0 ? 0 : 1;
}
