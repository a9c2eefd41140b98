#include "devicelib/user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>

#include "devicelib/file_keeping.h"
#include "platform/posix/landFile.h"

namespace devicelib {

OwnFileSeam& ownFileSeam()
{
    static OwnFileSeam seam;
    return seam;
}

namespace {

enum class Opened { File, NotAFile, Failed };

// The longest prefix of `text` whose UTF-8 form has at most maxBytes bytes.
QString cutUtf8(const QString& text, int maxBytes)
{
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size();
        const int step = pair ? 2 : 1;
        const int size = text.mid(end, step).toUtf8().size();
        if (bytes + size > maxBytes) break;
        bytes += size;
        end += step;
    }
    return text.left(end);
}

// Opens `name` in the folder `dirFd` for reading when it is a regular file (the name itself when
// `followLink` is false). Anything else is refused before it is opened (opening a device may act on
// it, opening a pipe waits for a writer); the open itself does not wait either, nor follow a link
// that took the name since.
int openRegular(int dirFd, const QByteArray& name, Opened* result, bool followLink = true)
{
    struct stat st;
    if (::fstatat(dirFd, name.constData(), &st, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        *result = Opened::Failed;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *result = Opened::NotAFile;
        return -1;
    }
    const int fd = ::openat(dirFd, name.constData(),
                            O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        *result = errno == ELOOP ? Opened::NotAFile : Opened::Failed;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *result = Opened::NotAFile;
        return -1;
    }
    *result = Opened::File;
    return fd;
}

// Opens an own name (every part walked from its root, see files::openOwnParent).
int openOwn(const QString& path, Opened* result)
{
    QByteArray leaf;
    const int dirFd = files::openOwnParent(path, false, &leaf, nullptr);
    if (dirFd < 0) {
        *result = Opened::Failed;
        return -1;
    }
    const int fd = openRegular(dirFd, leaf, result, false);
    ::close(dirFd);
    return fd;
}

enum class Replaced { Done, NotWritten, NotRenamed, NotHeld };

// How often a write lands again after something was swapped in for it.
constexpr int kLandingAttempts = 3;

void seamBeforeRename(int, const char* temporary, void* folder)
{
    if (ownFileSeam().beforeRename)
        ownFileSeam().beforeRename(*static_cast<const QString*>(folder) + QLatin1Char('/') +
                                   QFile::decodeName(temporary));
}

// Lands `bytes` as `leaf` in the folder `dirFd` (landFile::land): created with `createMode` less the
// umask (then set to `exactMode` when that is not -1), synced unless told otherwise.
Replaced replaceByNewFile(const QString& path, int dirFd, const QByteArray& leaf, const QByteArray& bytes,
                          mode_t createMode, int exactMode, int* error, bool sync = true)
{
    QString folder = QFileInfo(path).path();
    landFile::Options options;
    options.createMode = createMode;
    options.exactMode = exactMode;
    options.sync = sync;
    if (ownFileSeam().beforeRename) {
        options.beforeRename = seamBeforeRename;
        options.beforeRenameContext = &folder;
    }
    const auto fill = [&bytes](int fd) {
        return landFile::writeAll(fd, bytes.constData(), std::size_t(bytes.size()));
    };
    switch (landFile::land(dirFd, leaf.constData(), fill, options, error)) {
        case landFile::Result::Done:
            return Replaced::Done;
        case landFile::Result::NotWritten:
            return Replaced::NotWritten;
        case landFile::Result::NotRenamed:
            return Replaced::NotRenamed;
        case landFile::Result::NotHeld:
            break;
    }
    return Replaced::NotHeld;
}

// The folder of `path` opened as any program opens it (an export's, a shared folder).
int openParentFollowing(const QString& path)
{
    return ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

QString exportBaseName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const bool control =
            c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
        out += (c == '/' || c == '\\' || control) ? QChar('_') : c;
    }
    return cutUtf8(out, kMaxExportNameBytes);
}

ExportWrite writeExportFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    bool link = false;
    bool keepMode = false;  // a file of the user's is replaced with its own mode
    mode_t mode = 0;
    if (::lstat(name.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            link = true;
        } else if (!S_ISREG(st.st_mode)) {
            qWarning().noquote() << "[export] not a file, left as it is:" << path;
            return ExportWrite::Refused;
        } else if (st.st_uid == ::geteuid()) {
            keepMode = true;
            mode = st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
        }
    } else if (errno != ENOENT) {
        qWarning().noquote() << "[export] cannot write" << path << "-" << qt_error_string(errno);
        return ExportWrite::Failed;
    }

    int error = 0;
    const int dirFd = openParentFollowing(path);
    const Replaced replaced =
        dirFd < 0 ? Replaced::NotWritten
                  : replaceByNewFile(path, dirFd, QFile::encodeName(QFileInfo(path).fileName()), bytes, 0666,
                                     keepMode ? int(mode) : -1, &error);
    if (dirFd < 0)
        error = errno;
    else
        ::close(dirFd);
    switch (replaced) {
        case Replaced::Done:
            break;
        case Replaced::NotHeld:
        case Replaced::NotWritten:
            qWarning().noquote() << "[export] cannot write" << path << "-" << qt_error_string(error);
            return ExportWrite::Failed;
        case Replaced::NotRenamed:
            qWarning().noquote() << "[export] cannot write" << path << "-" << qt_error_string(error);
            // In a shared folder another user's link (or file) is not ours to replace.
            if (link || error == EISDIR || error == ENOTDIR) return ExportWrite::Refused;
            return ExportWrite::Failed;
    }
    if (link) qWarning().noquote() << "[export] a link had the name; replaced by the file:" << path;
    return link ? ExportWrite::LinkReplaced : ExportWrite::Written;
}

int openRegularFile(const QString& path)
{
    Opened result;
    return openRegular(AT_FDCWD, QFile::encodeName(path), &result);
}

namespace {

ImportRead readRegular(const QString& path, bool followLink, qint64 maxBytes, QByteArray* bytes)
{
    Opened result;
    const int fd =
        followLink ? openRegular(AT_FDCWD, QFile::encodeName(path), &result) : openOwn(path, &result);
    if (fd < 0) return result == Opened::NotAFile ? ImportRead::NotAFile : ImportRead::Failed;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ImportRead::Failed;
    }
    return readWhole(file, maxBytes, bytes);
}

}  // namespace

ImportRead readImportFile(const QString& path, qint64 maxBytes, QByteArray* bytes)
{
    return readRegular(path, true, maxBytes, bytes);
}

ImportRead readOwnFile(const QString& path, qint64 maxBytes, QByteArray* bytes)
{
    return readRegular(path, false, maxBytes, bytes);
}

bool writeOwnFile(const QString& path, const QByteArray& bytes, OwnWrite* how)
{
    OwnWrite defaults;
    if (!how) how = &defaults;
    how->keptAside.clear();
    how->keptOnTheWay.clear();
    how->notHeld.clear();
    QByteArray leaf;
    const int dirFd = files::openOwnParent(path, true, &leaf, &how->keptOnTheWay);
    if (dirFd < 0) {
        files::tellKept(path, how->keptOnTheWay, false);
        qWarning().noquote() << "cannot write" << path << "-" << qt_error_string(errno);
        return false;
    }
    int mode = 0600;
    struct stat st;
    if (::fstatat(dirFd, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(st.st_mode)) {
            // Never written through: kept aside as the start keeps what it cannot read. Should that
            // fail, the rename below still replaces a link itself.
            how->keptAside = files::keepAside(path);
        } else if (how->keepMode) {
            mode = int(st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
        }
    }
    int error = 0;
    Replaced replaced = Replaced::NotHeld;
    // Something swapped in for the file as it landed (a link renamed over the temporary, or over
    // the name right after the rename) holds the name instead: it goes aside like any intruder and
    // the file is written again, a few times at most; then the write is refused.
    for (int attempt = 0; attempt < kLandingAttempts && replaced == Replaced::NotHeld; ++attempt) {
        replaced = replaceByNewFile(path, dirFd, leaf, bytes, 0600, mode, &error, how->sync);
        if (replaced != Replaced::NotHeld) break;
        const QString kept = files::keepAside(path);
        qWarning().noquote() << "a write's name then held something else:" << path
                             << (kept.isEmpty() ? QStringLiteral("(left in place)") : "kept as " + kept);
        if (kept.isEmpty()) break;
        how->notHeld << kept;
    }
    ::close(dirFd);
    files::tellKept(path, how->keptOnTheWay + how->notHeld, replaced == Replaced::Done);
    if (replaced == Replaced::Done) return true;
    if (replaced == Replaced::NotHeld) {
        qWarning().noquote() << "refused a write whose name did not hold what was written:" << path;
        return false;
    }
    qWarning().noquote() << "cannot write" << path << "-" << qt_error_string(error);
    return false;
}

int openOwnFile(const QString& path)
{
    Opened result;
    return openOwn(path, &result);
}

OwnName ownNameOf(const QString& path, struct stat* st)
{
    QByteArray leaf;
    const int dirFd = files::openOwnParent(path, false, &leaf, nullptr);
    // A link in a folder's place is an intruder as a link at the name is.
    if (dirFd < 0) return errno == ELOOP ? OwnName::Intruder : OwnName::Missing;
    const bool seen = ::fstatat(dirFd, leaf.constData(), st, AT_SYMLINK_NOFOLLOW) == 0;
    ::close(dirFd);
    if (!seen) return OwnName::Missing;
    return S_ISREG(st->st_mode) ? OwnName::File : OwnName::Intruder;
}

QStringList keepAsideIntruders(const QString& path)
{
    QStringList kept;
    QByteArray leaf;
    const int dirFd = files::openOwnParent(path, false, &leaf, &kept);
    if (dirFd < 0) return kept;
    struct stat st;
    const bool intruder =
        ::fstatat(dirFd, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode);
    ::close(dirFd);
    if (intruder) {
        const QString copy = files::keepAside(path);
        if (!copy.isEmpty()) kept << copy;
    }
    return kept;
}

ImportRead readWhole(QFile& file, qint64 maxBytes, QByteArray* bytes)
{
    const qint64 size = file.size();
    if (size > maxBytes) return ImportRead::TooLarge;
    // One byte more than the file holds tells whether it grew since; what it grew by is read within
    // the bound too.
    *bytes = file.read(size + 1);
    if (file.error() == QFileDevice::NoError && bytes->size() > size)
        bytes->append(file.read(maxBytes + 1 - bytes->size()));
    if (file.error() != QFileDevice::NoError) return ImportRead::Failed;
    return bytes->size() > maxBytes ? ImportRead::TooLarge : ImportRead::Read;
}

}  // namespace devicelib
