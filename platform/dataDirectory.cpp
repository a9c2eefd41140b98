/*
 * Finds the data folder by testing on disk for an images folder, beside the program first.
 */
#include "platform/dataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dataDirectory {

QString forProgramDir(const QString& programDir)
{
    const QDir beside(programDir);
    if (QFileInfo(beside.filePath(QStringLiteral("images"))).isDir()) return beside.absolutePath();
    const QString installed = QDir::cleanPath(beside.absoluteFilePath(QStringLiteral("../share/quorin")));
    if (QFileInfo(installed + QStringLiteral("/images")).isDir()) return installed;
    return beside.absolutePath();
}

QString current()
{
    // Fixed at the first call, which must come after the QCoreApplication exists, since
    // applicationDirPath depends on it.
    static const QString dir = forProgramDir(QCoreApplication::applicationDirPath());
    return dir;
}

}  // namespace dataDirectory
