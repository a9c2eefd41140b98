#include "devicelib/file_keeping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <mutex>

namespace devicelib {
namespace files {

bool makePrivateFolders(const QString& path)
{
    QStringList missing;
    for (QString d = QDir::cleanPath(path); !QFileInfo(d).isDir(); d = QFileInfo(d).path()) {
        if (missing.contains(d)) return false;  // reached the root without finding a folder
        missing.prepend(d);
    }
    for (const QString& d : qAsConst(missing))
        if (::mkdir(QFile::encodeName(d).constData(), 0700) != 0 && !QFileInfo(d).isDir()) return false;
    return true;
}

KeepAsideSeam& keepAsideSeam()
{
    static KeepAsideSeam seam;
    return seam;
}

namespace {

enum class moved { Yes, NameTaken, Failed };

moved moveAside(const QByteArray& from, const QByteArray& to)
{
    if (!keepAsideSeam().noReplaceRefused) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return moved::Yes;
        if (errno == EEXIST) return moved::NameTaken;
        if (errno != EINVAL && errno != ENOSYS) return moved::Failed;
    }
    // A file system that cannot rename without replacing. A file or a link gets the new name as a
    // second link, which fails when the name is taken, and then loses the old one.
    struct stat info {};
    if (::lstat(from.constData(), &info) != 0) return moved::Failed;
    if (!S_ISDIR(info.st_mode)) {
        if (::link(from.constData(), to.constData()) != 0)
            return errno == EEXIST ? moved::NameTaken : moved::Failed;
        if (::unlink(from.constData()) != 0) {
            ::unlink(to.constData());
            return moved::Failed;
        }
        return moved::Yes;
    }
    // A folder cannot be linked: the name is checked once more right before the move (and a rename
    // would only ever replace an empty folder).
    if (::lstat(to.constData(), &info) == 0) return moved::NameTaken;
    return ::rename(from.constData(), to.constData()) == 0 ? moved::Yes : moved::Failed;
}

bool nameTaken(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

}  // namespace

QString keepAside(const QString& path, const QDateTime& when)
{
    if (!nameTaken(path)) return {};
    // In the C locale: the system's own would write the digits of its language (Arabic ones under
    // an Arabic locale), and the name must read the same, and be found again, under any locale.
    const QString base =
        path + QStringLiteral(".damaged-") + QLocale::c().toString(when, QStringLiteral("yyyyMMdd-hhmmss"));
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 1000; ++n) {
        const QString target = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (nameTaken(target)) continue;
        if (keepAsideSeam().beforeMove) keepAsideSeam().beforeMove(target);
        // The name itself moves, whatever it holds: a link that leads nowhere is kept aside as a link.
        switch (moveAside(from, QFile::encodeName(target))) {
            case moved::Yes:
                qWarning().noquote() << "damaged file kept as" << target;
                return target;
            case moved::NameTaken:
                continue;
            case moved::Failed:
                qWarning().noquote() << "cannot keep the damaged file" << path << "aside as" << target;
                return {};
        }
    }
    qWarning().noquote() << "cannot keep the damaged file" << path << "aside: every name is taken";
    return {};
}

namespace {

struct Roots {
    std::mutex mutex;
    QStringList folders;  // cleaned
    QMap<QString, KeptTold> told;
};

Roots& roots()
{
    static Roots r;
    return r;
}

}  // namespace

void addOwnRoot(const QString& root, KeptTold told)
{
    if (root.isEmpty()) return;
    const QString clean = QDir::cleanPath(root);
    std::lock_guard<std::mutex> lock(roots().mutex);
    if (!roots().folders.contains(clean)) roots().folders << clean;
    if (told) roots().told.insert(clean, std::move(told));
}

void removeOwnRoot(const QString& root)
{
    std::lock_guard<std::mutex> lock(roots().mutex);
    roots().folders.removeAll(QDir::cleanPath(root));
    roots().told.remove(QDir::cleanPath(root));
}

void tellKept(const QString& path, const QStringList& kept, bool ownTookTheName)
{
    if (kept.isEmpty()) return;
    const QString root = ownRootOf(path);
    KeptTold told;
    {
        std::lock_guard<std::mutex> lock(roots().mutex);
        told = roots().told.value(root);
    }
    if (!told) return;
    for (const QString& copy : kept)
        if (!copy.isEmpty()) told(copy, ownTookTheName);
}

QString ownRootOf(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    std::lock_guard<std::mutex> lock(roots().mutex);
    QString found;
    for (const QString& root : qAsConst(roots().folders))
        if (clean.startsWith(root + QLatin1Char('/')) && root.size() > found.size()) found = root;
    return found;
}

namespace {

int openFolder(int at, const QByteArray& name, bool follow)
{
    return ::openat(at, name.constData(),
                    O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
}

}  // namespace

int openOwnParent(const QString& path, bool make, QByteArray* leaf, QStringList* kept)
{
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    *leaf = QFile::encodeName(info.fileName());
    const QString root = ownRootOf(clean);
    if (root.isEmpty()) {
        const QString parent = info.path();
        if (make && !makePrivateFolders(parent)) return -1;
        return openFolder(AT_FDCWD, QFile::encodeName(parent), true);
    }
    if (make && !makePrivateFolders(root)) return -1;
    int fd = openFolder(AT_FDCWD, QFile::encodeName(root), true);
    QString walked = root;
    const QStringList parts = clean.mid(root.size() + 1).split(QLatin1Char('/'));
    for (int i = 0; fd >= 0 && i + 1 < parts.size(); ++i) {
        const QByteArray part = QFile::encodeName(parts.at(i));
        walked += QLatin1Char('/') + parts.at(i);
        int next = openFolder(fd, part, false);
        if (next < 0 && (errno == ELOOP || errno == ENOTDIR)) {
            struct stat st {};
            const bool link =
                ::fstatat(fd, part.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
            // Only a link is kept aside (and never followed); something else that is no folder is
            // the user's, and the name cannot be used. Without `kept` nothing is moved: the caller
            // learns of it (ELOOP).
            if (!link || !kept) {
                ::close(fd);
                errno = link ? ELOOP : ENOTDIR;
                return -1;
            }
            const QString copy = keepAside(walked);
            if (copy.isEmpty()) {
                ::close(fd);
                errno = EACCES;
                return -1;
            }
            *kept << copy;
            errno = ENOENT;
        }
        if (next < 0 && errno == ENOENT && make) {
            if (::mkdirat(fd, part.constData(), 0700) != 0 && errno != EEXIST) {
                ::close(fd);
                return -1;
            }
            next = openFolder(fd, part, false);
        }
        const int saved = errno;
        ::close(fd);
        errno = saved;
        fd = next;
    }
    return fd;
}

}  // namespace files
}  // namespace devicelib
