// The device library's start: its version, its three parts, the program-wide macro and advanced-key
// files and the supported-device list.
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/storeWrite.h"
#include "ui_DMainWidget.h"

namespace {

DMainWidget::DeviceLibraryStart g_libraryStart = {&CQuorinXML_Init, &CQuorinHid_Init, &CQuorinLight_Init};

}  // namespace

void DMainWidget::setDeviceLibraryStart(const DeviceLibraryStart& calls)
{
    g_libraryStart = calls;
}

void DMainWidget::initDeviceLibrary()
{
    char version[1024];
    std::memset(version, 0, sizeof version);
    CQuorinSDK_VersionStr(version);
    ui->label_SdkVer->setText(QString::fromUtf8(version));
    ui->label_SdkVer->hide();

    const int xmlResult = g_libraryStart.xmlInit();
    const int hidResult = g_libraryStart.hidInit();
    const int lightResult = g_libraryStart.lightInit();
    if (xmlResult != 0 || hidResult != 0 || lightResult != 0) return;

    const QString configDir = DDataManager::instance()->getUserConfigDir();
    m_macroXmlPath = QFile::encodeName(configDir + "/appMacro.xml");
    m_seniorKeyXmlPath = QFile::encodeName(configDir + "/SeniorKeyConfig.xml");
    // A file the store cannot read is kept aside, so a fresh one takes the user's edits.
    DDataManager::instance()->keepAsideIfDamaged(m_macroXmlPath, false);
    DDataManager::instance()->keepAsideIfDamaged(m_seniorKeyXmlPath, true);
    // Files that cannot be made (a full disk, a folder that cannot be written) are told.
    if (!QFileInfo(QFile::decodeName(m_macroXmlPath)).isFile() &&
        !CQuorinXML_CreateXMLFile(m_macroXmlPath.constData()))
        DDataManager::instance()->noteFileNotKept(QFile::decodeName(m_macroXmlPath));

    // The new file reaches the disk once, with its parent node.
    if (!QFileInfo(QFile::decodeName(m_seniorKeyXmlPath)).isFile() &&
        !storeWrite::inOneWrite(m_seniorKeyXmlPath, [this] {
            return CQuorinXML_SeniorKey_CreateXMLFile(m_seniorKeyXmlPath.constData()) &&
                   CQuorinXML_SeniorKey_CreateProFileXmlParentNode(m_seniorKeyXmlPath.constData());
        }))
        DDataManager::instance()->noteFileNotKept(QFile::decodeName(m_seniorKeyXmlPath));

    m_supportInfoList = std::make_unique<std::vector<hidSupportInfoStu>>();
    CQuorinHid_GetSupportInfoList(m_supportInfoList.get());

    loadFirmwareUpdater();
}
