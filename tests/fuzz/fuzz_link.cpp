// The keyboard link's report handlers on a sequence of 64-byte reports: the first goes to the
// serial-number handler, the rest to the data handler. The sequence runs twice: without a profile
// store, then with a fresh temporary one that the replies may write.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "device/DDeviceKeyboardLink.h"
#include "device/hidReportBuff.h"
#include "devicelib/sdk_api.h"

namespace {
QTemporaryDir* g_home = nullptr;
QByteArray g_template;  // a fresh profile store with one profile
QByteArray g_storePath;

unsigned char* reportAt(const uint8_t* data, size_t size, size_t at)
{
    auto* report = new unsigned char[kHidReportSize]();  // the handler takes it over
    std::memcpy(report, data + at, std::min<size_t>(kHidReportSize, size - at));
    return report;
}

void feed(DDeviceKeyboardLink& link, const uint8_t* data, size_t size)
{
    for (size_t at = 0; at < size; at += kHidReportSize) {
        if (at == 0)
            link.onHidSNDataArrived(reportAt(data, size, at), QStringLiteral("QK108"));
        else
            link.onHidDataArrived(reportAt(data, size, at), kHidReportSize, 0);
    }
    QCoreApplication::processEvents();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The handlers log every odd report and file; at thousands of inputs a second that is noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A static: the folder goes with it when the run ends.
    static QTemporaryDir home;
    g_home = &home;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(g_home->path() + "/" + name));
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    qputenv("QUORIN_SIM_FACTORY_FRESH", "1");
    static QCoreApplication app(*argc, *argv);
    CQuorinXML_Init();
    g_storePath = QFile::encodeName(g_home->path() + "/appProfile.xml");
    const QByteArray templatePath = QFile::encodeName(g_home->path() + "/template.xml");
    CQuorinXML_CreateXMLFile(templatePath.constData());
    CQuorinXML_CreateProFileXmlParentNode(templatePath.constData(), "1", "Profile 1", 0);
    QFile file(QString::fromLocal8Bit(templatePath));
    if (file.open(QIODevice::ReadOnly)) g_template = file.readAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        DDeviceKeyboardLink link;
        feed(link, data, size);
    }
    {
        QFile::remove(QString::fromLocal8Bit(g_storePath));
        QFile file(QString::fromLocal8Bit(g_storePath));
        if (file.open(QIODevice::WriteOnly)) file.write(g_template);
    }
    DDeviceKeyboardLink link;
    link.setProfileXmlPath(g_storePath);
    feed(link, data, size);
    return 0;
}
