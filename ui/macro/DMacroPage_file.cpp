// Exporting one macro to its exchange file and importing such a file as a new macro.
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "ui/logging.h"

#include "devicelib/sdk_api.h"
#include "devicelib/user_files.h"
#include "ui/exportOutcome.h"
#include "ui/macro/DMacroPage.h"
#include "ui/macro/macroExchangeFile.h"
#include "ui/storeWrite.h"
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
    // The folder may be shared with other users: a link of that name is replaced, never written
    // through.
    const devicelib::ExportWrite result =
        devicelib::writeExportFile(path, macroExchange::write(strMacroIndex, strMacroName, events));
    notice(exportOutcomeText(result, QObject::tr("Export macro successful"),
                             QObject::tr("Export macro failed")));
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
    QByteArray bytes;
    bool readable = false;
    // Only a regular file is opened (a pipe would keep the editor waiting), and read whole.
    switch (devicelib::readImportFile(path, macroExchange::kMaxFileBytes, &bytes)) {
        case devicelib::ImportRead::Read: {
            QString error;
            // Only events the editor could have recorded are taken: a hand-made file could carry
            // any value, and the editor would show and send it.
            readable = macroExchange::read(bytes, &events, &error) &&
                       macroExchange::eventsRecordable(events, recordableCodes, &error);
            if (!error.isEmpty()) qCDebug(lcUi).noquote() << "error: " + error;
            break;
        }
        case devicelib::ImportRead::TooLarge:
            qCDebug(lcUi).noquote() << "Error: macro file too large" << path;
            break;
        case devicelib::ImportRead::NotAFile:
            qCDebug(lcUi).noquote() << "Error: not a file" << path;
            break;
        case devicelib::ImportRead::Failed:
            qCDebug(lcUi).noquote() << "Error: cannot open file";
            break;
    }
    if (!readable) {
        notice(QObject::tr("Import macro failed"));
        return;
    }

    std::vector<macroNodeInfo> macros;
    CQuorinXML_SelectMacroAllNodes(m_macroXmlPath, &macros);
    const QString newIndex = macroExchange::importedIndex(macros, boundMacroIndexes());
    const QByteArray index = newIndex.toLatin1();
    const QString name = macroExchange::importedName(QFileInfo(path).fileName(), macros, newIndex.toInt());
    // The macro and its events land in one write: never an empty macro.
    const bool stored = storeWrite::inOneWrite(m_macroXmlPath, [&] {
        return CQuorinXML_CreateMacroXmlParentNode(m_macroXmlPath, index.constData(),
                                                   name.toUtf8().constData()) &&
               CQuorinXML_AddKeyOrMouseEventItem(m_macroXmlPath, events, index.constData());
    });
    loadMacroList();
    notice(stored ? QObject::tr("Import macro successful") : QObject::tr("Import macro failed"));
}
