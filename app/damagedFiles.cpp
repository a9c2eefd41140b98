#include "app/damagedFiles.h"
#include "app/logging.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTextCodec>

#include "devicelib/store_check.h"
#include "devicelib/user_files.h"

namespace damagedFiles {

bool settingsUnreadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return false;  // a first start
    if (!info.isFile() || !info.isReadable()) return true;
    // Far larger than any settings file: not read at all.
    QByteArray bytes;
    if (devicelib::readImportFile(path, devicelib::kMaxStoreFileBytes, &bytes) !=
            devicelib::ImportRead::Read ||
        bytes.isEmpty())
        return true;
    if (bytes.contains('\0') || !bytes.endsWith('\n')) return true;

    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) return true;

    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        // Markup (an XML document in the settings' place): the settings write every key with its
        // characters other than letters, digits, '_', '-' and '.' escaped, so no key begins so.
        if (line.startsWith('<')) return true;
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

namespace {

// A settings write killed part-way leaves the settings' lock file behind, empty when the write
// was killed as it took the lock. The settings take a lock file without an owner, or one naming
// this very process (its number given out again), as stale only once it is half a minute old, and
// until then the next write waits for it. A lock that a live writer holds is never taken: the
// writer keeps the file itself locked while it holds it.
bool removeStaleSettingsLock(const QString& userConfigDir)
{
    const QString path = userConfigDir + QStringLiteral("/QuorinConfig.ini.lock");
    if (!QFileInfo(path).isFile()) return false;
    QLockFile lock(path);
    lock.setStaleLockTime(1);
    if (!lock.tryLock(0)) return false;
    lock.unlock();  // removes the file
    qCDebug(lcApp).noquote() << "removed the lock of an interrupted settings write:" << path;
    return true;
}

}  // namespace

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

    int removed = removeStaleSettingsLock(userConfigDir) ? 1 : 0;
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
