/*
 * Makes folders that only their user can enter and closes existing trees to others.
 * runtimeFallback offers candidate names to ensurePrivateDir, which holds a folder that already
 * exists to the same checks as a new one; tightenTree works on permissions alone.
 */
#include "platform/privateFiles.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <QDebug>
#include <QDirIterator>
#include <QFile>

namespace privateFiles {

bool ensurePrivateDir(const QString& path, uid_t uid)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    // lstat does not follow links, so a link fails the folder test below even when it points to a
    // private folder.
    if (::lstat(native.constData(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 0077) != 0) {
        qWarning().noquote() << "not a private folder of this user:" << path;
        return false;
    }
    return true;
}

QString runtimeFallback(const QString& tmp, uid_t uid)
{
    const QString base = tmp + QStringLiteral("/quorin-") + QString::number(uid);
    for (int n = 1; n <= 9; ++n) {
        // For uid 1000 the names tried end in quorin-1000, quorin-1000-2 and so on to
        // quorin-1000-9.
        const QString dir = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (ensurePrivateDir(dir, uid)) return dir;
    }
    return QString();
}

namespace {

void tighten(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || S_ISLNK(st.st_mode) || st.st_uid != ::geteuid()) return;
    // Only taken away: a folder the user made read-only stays read-only.
    const mode_t wanted = st.st_mode & 07700;
    // Mode 0755 becomes 0700 and 0640 becomes 0600; 0500 already matches, so chmod is not called.
    if ((st.st_mode & 07777) != wanted && ::chmod(path.constData(), wanted) != 0)
        qWarning().noquote() << "cannot close to other users:" << QFile::decodeName(path);
}

}  // namespace

void tightenTree(const QString& root)
{
    tighten(QFile::encodeName(root));
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink()) continue;
        tighten(QFile::encodeName(info.filePath()));
    }
}

}  // namespace privateFiles
