// Exporting one macro to its exchange file and importing such a file as a new macro.
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include "ui/logging.h"

#include "devicelib/sdk_api.h"
#include "ui/macro/DMacroPage.h"
#include "ui/macro/macroExchangeFile.h"
#include "widgets/themedDialogs.h"

QString DMacroPage::chooseExportDirectory()
{
    return themedDialogs::chooseDirectory(this, QObject::tr("Save directory"), m_startDirectory);
}

QString DMacroPage::chooseImportFile()
{
    return themedDialogs::chooseFile(this, QObject::tr("Open macro file"), m_startDirectory,
                                     QObject::tr("Macro files(*.xml)"));
}

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    const QString directory = chooseExportDirectory();
    if (directory.isEmpty()) {
        notice(QObject::tr("Please select save directory first"));
        return;
    }
    std::vector<macroEventInfo> events;
    CQuorinXML_SelectAllKeyOrMouseEvent(m_macroXmlPath, strMacroIndex.toLatin1().constData(), &events);
    // The name is the file's name inside the chosen folder, never a path of its own.
    const QString path =
        QStringLiteral("%1/%2.xml").arg(directory, macroExchange::fileBaseName(strMacroName));
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(macroExchange::write(strMacroIndex, strMacroName, events)) >= 0 &&
                         file.commit();
    if (!written) {
        qCDebug(lcUi).noquote() << "Export macro failed:" << path << file.errorString();
        notice(QObject::tr("Export macro failed"));
        return;
    }
    notice(QObject::tr("Export macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    const QString path = chooseImportFile();
    if (path.isEmpty()) return;

    // The whole file is read and checked before the store is touched: a file that cannot be read
    // or is not well-formed leaves no macro behind.
    std::vector<macroEventInfo> events;
    const QList<int> codes = m_qtKeyMap.values();  // the codes the recorder turns keys into
    const QSet<int> recordableCodes(codes.begin(), codes.end());
    QFile file(path);
    bool readable = false;
    if (QFileInfo(path).size() > macroExchange::kMaxFileBytes) {
        qCDebug(lcUi).noquote() << "Error: macro file too large" << path;
    } else if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcUi).noquote() << "Error: cannot open file";
    } else {
        const QByteArray bytes = file.read(macroExchange::kMaxFileBytes + 1);
        QString error;
        // Only events the editor could have recorded are taken: a hand-made file could carry any
        // value, and the editor would show and send it.
        readable = bytes.size() <= macroExchange::kMaxFileBytes &&
                   macroExchange::read(bytes, &events, &error) &&
                   macroExchange::eventsRecordable(events, recordableCodes, &error);
        if (!error.isEmpty()) qCDebug(lcUi).noquote() << "error: " + error;
    }
    if (!readable) {
        notice(QObject::tr("Import macro failed"));
        return;
    }

    std::vector<macroNodeInfo> macros;
    CQuorinXML_SelectMacroAllNodes(m_macroXmlPath, &macros);
    const QByteArray index = macroExchange::importedIndex(macros).toLatin1();
    const QString name = macroExchange::importedName(QFileInfo(path).fileName());
    bool stored =
        CQuorinXML_CreateMacroXmlParentNode(m_macroXmlPath, index.constData(), name.toUtf8().constData());
    if (stored && !CQuorinXML_AddKeyOrMouseEventItem(m_macroXmlPath, events, index.constData())) {
        CQuorinXML_DeleteMacroNode(m_macroXmlPath, index.constData());
        stored = false;
    }
    loadMacroList();
    notice(stored ? QObject::tr("Import macro successful") : QObject::tr("Import macro failed"));
}
