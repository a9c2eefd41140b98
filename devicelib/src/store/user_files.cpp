#include "devicelib/user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>

#include "devicelib/file_keeping.h"
#include "store_text.h"

namespace devicelib {

namespace {

// The temporary name is the file's name followed by a dot and six random characters.
constexpr int kTemporarySuffixBytes = 7;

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

// Opens `name` for reading when it is a regular file (the name itself when `followLink` is false).
// Anything else is refused before it is opened (opening a device may act on it, opening a pipe waits
// for a writer); the open itself does not wait either, nor follow a link that took the name since.
int openRegular(const QByteArray& name, Opened* result, bool followLink = true)
{
    struct stat st;
    if ((followLink ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) {
        *result = Opened::Failed;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *result = Opened::NotAFile;
        return -1;
    }
    const int fd = ::open(name.constData(),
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

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    return true;
}

// A name beside `path` for the new file: the file's own name, cut so that the whole stays within
// the longest name a folder takes, and six random characters.
QByteArray temporaryTemplate(const QString& path)
{
    const QFileInfo info(path);
    const QByteArray base =
        xmlstore::cutUtf8(QFile::encodeName(info.fileName()), NAME_MAX - kTemporarySuffixBytes);
    return QFile::encodeName(info.path()) + '/' + base + ".XXXXXX";
}

// Creates a new file under a free name made from `name` by replacing its last six characters
// (the template's "XXXXXX"), with `mode` less the umask. An export, like a document any program of
// the user's saves, gets the user's usual mode (0666 less the umask), not the data folder's privacy.
int createTemporary(QByteArray* name, mode_t mode = 0666)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (int i = name->size() - 6; i < name->size(); ++i)
            (*name)[i] = kLetters[QRandomGenerator::system()->bounded(int(sizeof(kLetters)) - 1)];
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

enum class Replaced { Done, NotWritten, NotRenamed };

// Writes `bytes` into a new file beside `path`, created with `createMode` less the umask (then set
// to `exactMode` when that is not -1), synced and renamed over `path`. The rename replaces the name
// itself, whatever it is now; it never follows a link. *error holds the failing step's error.
Replaced replaceByNewFile(const QString& path, const QByteArray& bytes, mode_t createMode, int exactMode,
                          int* error, bool sync = true)
{
    QByteArray temporary = temporaryTemplate(path);
    const int fd = createTemporary(&temporary, createMode);
    if (fd < 0) {
        *error = errno;
        return Replaced::NotWritten;
    }
    const bool written = writeAll(fd, bytes) && (exactMode < 0 || ::fchmod(fd, mode_t(exactMode)) == 0) &&
                         (!sync || ::fsync(fd) == 0);
    *error = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.constData());
        return Replaced::NotWritten;
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        *error = errno;
        ::unlink(temporary.constData());
        return Replaced::NotRenamed;
    }
    return Replaced::Done;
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
    switch (replaceByNewFile(path, bytes, 0666, keepMode ? int(mode) : -1, &error)) {
        case Replaced::Done:
            break;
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
    return openRegular(QFile::encodeName(path), &result);
}

namespace {

ImportRead readRegular(const QString& path, bool followLink, qint64 maxBytes, QByteArray* bytes)
{
    Opened result;
    const int fd = openRegular(QFile::encodeName(path), &result, followLink);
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
    int mode = 0600;
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            // Never written through: kept aside as the start keeps what it cannot read. Should that
            // fail, the rename below still replaces a link itself.
            how->keptAside = files::keepAside(path);
        } else if (how->keepMode) {
            mode = int(st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
        }
    }
    int error = 0;
    if (replaceByNewFile(path, bytes, 0600, mode, &error, how->sync) == Replaced::Done) return true;
    qWarning().noquote() << "cannot write" << path << "-" << qt_error_string(error);
    return false;
}

int openOwnFile(const QString& path)
{
    Opened result;
    return openRegular(QFile::encodeName(path), &result, false);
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
