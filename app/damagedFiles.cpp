#include "app/damagedFiles.h"
#include "app/logging.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>

namespace damagedFiles {

bool settingsUnreadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return false;  // a first start
    if (!info.isFile() || !info.isReadable()) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty()) return true;
    if (bytes.contains('\0') || !bytes.endsWith('\n')) return true;

    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) return true;

    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']')) return true;
            continue;
        }
        const int eq = line.indexOf('=');
        if (eq <= 0) return true;
    }
    return false;
}

const QStringList& ownFileNames()
{
    static const QStringList names = {
        QStringLiteral("QuorinConfig.ini"),    QStringLiteral("appMacro.xml"),
        QStringLiteral("SeniorKeyConfig.xml"), QStringLiteral("appProfile_Default.xml"),
        QStringLiteral("appProfile_FN.xml"),   QStringLiteral("appProfile_Magnetic.xml"),
    };
    return names;
}

int removeInterruptedSaves(const QString& userConfigDir)
{
    // An atomic save writes "<name>.XXXXXX" (six letters or digits) and renames it over <name>.
    QStringList alternatives;
    for (const QString& name : ownFileNames()) alternatives << QRegularExpression::escape(name);
    const QRegularExpression leftover(QStringLiteral("^(%1)\\.[A-Za-z0-9]{6}$").arg(alternatives.join('|')));

    QStringList dirs{userConfigDir};
    const QDir root(userConfigDir);
    for (const QString& model : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir modelDir(root.filePath(model));
        for (const QString& serial : modelDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            dirs << modelDir.filePath(serial);
    }

    int removed = 0;
    for (const QString& dirPath : qAsConst(dirs)) {
        const QDir dir(dirPath);
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (entry.isSymLink() || !leftover.match(entry.fileName()).hasMatch()) continue;
            if (QFile::remove(entry.absoluteFilePath())) {
                qCDebug(lcApp).noquote()
                    << "removed the leftover of an interrupted save:" << entry.absoluteFilePath();
                ++removed;
            }
        }
    }
    return removed;
}

}  // namespace damagedFiles
