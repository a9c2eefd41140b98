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

// Opens `name` for reading when it is a regular file. Anything else is refused before it is opened
// (opening a device may act on it, opening a pipe waits for a writer); the open itself does not
// wait either, for what may have taken the name since.
int openRegular(const QByteArray& name, Opened* result)
{
    struct stat st;
    if (::stat(name.constData(), &st) != 0) {
        *result = Opened::Failed;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *result = Opened::NotAFile;
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *result = Opened::Failed;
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
// (the template's "XXXXXX"). Like a document any program of the user's saves, the file gets the
// user's usual mode (0666 less the umask, applied by the system), not the data folder's privacy.
int createTemporary(QByteArray* name)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (int i = name->size() - 6; i < name->size(); ++i)
            (*name)[i] = kLetters[QRandomGenerator::system()->bounded(int(sizeof(kLetters)) - 1)];
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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

    QByteArray temporary = temporaryTemplate(path);
    const int fd = createTemporary(&temporary);
    if (fd < 0) {
        qWarning().noquote() << "[export] cannot write" << path << "-" << qt_error_string(errno);
        return ExportWrite::Failed;
    }
    const bool written = writeAll(fd, bytes) && (!keepMode || ::fchmod(fd, mode) == 0) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        qWarning().noquote() << "[export] cannot write" << path << "-" << qt_error_string(writeError);
        ::unlink(temporary.constData());
        return ExportWrite::Failed;
    }
    // The rename replaces the name itself, whatever it is now; it never follows a link.
    if (::rename(temporary.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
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

ImportRead readImportFile(const QString& path, qint64 maxBytes, QByteArray* bytes)
{
    Opened result;
    const int fd = openRegular(QFile::encodeName(path), &result);
    if (fd < 0) return result == Opened::NotAFile ? ImportRead::NotAFile : ImportRead::Failed;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ImportRead::Failed;
    }
    if (file.size() > maxBytes) return ImportRead::TooLarge;
    *bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) return ImportRead::Failed;
    return bytes->size() > maxBytes ? ImportRead::TooLarge : ImportRead::Read;
}

}  // namespace devicelib
