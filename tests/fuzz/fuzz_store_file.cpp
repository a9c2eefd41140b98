// Store files on disk: the cache's loaders and the library's read calls on a file of arbitrary
// content, as a profile, macro and advanced-key file.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicelib/sdk_api.h"
#include "store/store_cache.h"

namespace {
QTemporaryDir* g_dir = nullptr;
QByteArray g_path;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The handlers log every odd report and file; at thousands of inputs a second that is noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    // A static: the folder goes with it when the run ends.
    static QTemporaryDir dir;
    g_dir = &dir;
    g_path = QFile::encodeName(g_dir->path() + "/store.xml");
    CQuorinXML_Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(QString::fromLocal8Bit(g_path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const char* path = g_path.constData();
    {
        xmlstore::StoreLock lock(xmlstore::storeMutex());
        xmlstore::clearCache();
        xmlstore::Load status;
        xmlstore::loadStore(QString::fromLocal8Bit(g_path), &status);
        xmlstore::loadSenior(QString::fromLocal8Bit(g_path), &status);
        xmlstore::clearCache();
    }

    std::vector<macroNodeInfo> nodes;
    CQuorinXML_SelectProFileAllNodes(path, &nodes);
    CQuorinXML_GetCreateXMLFileProfileIndex(path);
    profileNodeInfo profile;
    CQuorinXML_SelectProfileNodeInfo(path, "1", &profile);
    std::vector<keyBindingInfo> keys;
    CQuorinXML_ProFileKeyInfoSelectAll(path, "1", &keys);
    colorInfoData light{};
    CQuorinXML_SelectProfileColorDataInfo(path, "1", 0, 1, &light);
    CQuorinXML_SelectProFileMouseLightTypeUsingIndex(path, "1", 0);
    profileFunctionInfo functions;
    CQuorinXML_GetProFileFunctionInfo(path, "1", &functions);
    sleepTimeInfo sleep{};
    CQuorinXML_GetProFileIntoSleepTimeInfo(path, "1", &sleep);
    CQuorinXML_SelectMacroAllNodes(path, &nodes);
    std::vector<macroEventInfo> events;
    CQuorinXML_SelectAllKeyOrMouseEvent(path, "1", &events);
    std::vector<customLightNodeInfo> customNodes;
    CQuorinXML_SelectProFileCustomLightAllNodes(path, "1", &customNodes);
    std::vector<customLightCellInfo> cells;
    CQuorinXML_ProFileCustomLightInfoSelectAll(path, "1", "1", &cells);
    CQuorinXML_XmlCustomLightInfoSelectAll(path, "1", &cells);
    std::vector<seniorKeyInfoStu> senior;
    CQuorinXML_SeniorKey_SelectAllInfoItem(path, &senior);
    return 0;
}
