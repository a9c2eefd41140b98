// Profile import as a whole: an arbitrary file taken over into a good profile file. Whatever the
// source holds, the target stays a readable store file, and a refused import leaves it unchanged.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "devicelib/sdk_api.h"
#include "store/store_cache.h"

namespace {
QTemporaryDir* g_dir = nullptr;
QByteArray g_source;
QByteArray g_target;

QByteArray bytesOf(const QByteArray& path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    // A static: the folder goes with it when the run ends.
    static QTemporaryDir dir;
    g_dir = &dir;
    g_source = QFile::encodeName(g_dir->path() + "/source.xml");
    g_target = QFile::encodeName(g_dir->path() + "/target.xml");
    CQuorinXML_Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(QFile::decodeName(g_source));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QFile::remove(QFile::decodeName(g_target));
    {
        xmlstore::StoreLock lock(xmlstore::storeMutex());
        xmlstore::clearCache();
    }
    const char* target = g_target.constData();
    if (!CQuorinXML_CreateXMLFile(target) ||
        !CQuorinXML_CreateProFileXmlParentNode(target, "1", "Profile1", 0))
        std::abort();
    const QByteArray before = bytesOf(g_target);

    // The device page imports the source's last profile.
    std::vector<macroNodeInfo> nodes;
    CQuorinXML_SelectProFileAllNodes(g_source.constData(), &nodes);
    const std::string index = nodes.empty() ? std::string("1") : nodes.back().index;
    const bool imported = CQuorinXML_ProFileImport(target, g_source.constData(), index.c_str());
    if (!imported && bytesOf(g_target) != before) std::abort();
    std::vector<macroNodeInfo> after;
    if (!CQuorinXML_SelectProFileAllNodes(target, &after) || after.size() != (imported ? 2u : 1u))
        std::abort();
    for (const macroNodeInfo& n : after)
        if (n.name.empty() || n.name.size() > 250 || n.name.find('/') != std::string::npos) std::abort();
    return 0;
}
