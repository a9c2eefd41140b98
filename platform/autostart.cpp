#include "platform/autostart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>

namespace autostart {

namespace {

// Quotes one argument for an Exec key: inside double quotes, '"', '`', '$' and '\' take a
// backslash; '%' is doubled because it starts a field code.
QString quoteArgument(const QString& arg)
{
    QString out = "\"";
    for (const QChar c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    return out + '"';
}

// The string escapes of a desktop entry value (applied to the whole Exec value after quoting).
QString escapeValue(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Writes all of text to fd, synced to the disk; false when any of it did not reach the file (a full
// disk takes part of a write).
bool writeWhole(int fd, const QByteArray& text)
{
    const char* data = text.constData();
    qint64 left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    struct stat st;
    return ::fsync(fd) == 0 && ::fstat(fd, &st) == 0 && st.st_size == text.size();
}

// Puts text in place at path: written whole under a new name beside it, then renamed over the name.
// Whatever has the name (a link) is replaced, never written through. The entry is no private data
// file: it is created 0666 and the umask applies.
bool replaceFile(const QString& path, const QByteArray& text)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray part = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR) continue;
            return false;
        }
        const bool written = writeWhole(fd, text);
        if (::close(fd) == 0 && written && ::rename(part.constData(), name.constData()) == 0) return true;
        ::unlink(part.constData());
        return false;
    }
    return false;
}

}  // namespace

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/autostart/quorin.desktop";
}

QString execLine(const QString& programPath)
{
    return escapeValue(quoteArgument(programPath) + ' ' + kAutoUpArgument);
}

bool writeEntry(const QString& programPath)
{
    const QString program = programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath;
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;

    QByteArray text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=Quorin\n";
    text += "Comment=Starts the keyboard configuration in the tray\n";
    text += "Icon=" QUORIN_APP_ID "\n";
    text += "Exec=" + execLine(program).toUtf8() + "\n";
    // Once the program is gone (the package removed), desktops skip the entry left in the user's home.
    text += "TryExec=" + escapeValue(program).toUtf8() + "\n";
    text += "Terminal=false\n";
    text += "X-GNOME-Autostart-enabled=true\n";

    return replaceFile(path, text);
}

bool removeEntry()
{
    const QString path = entryPath();
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool hasEntry()
{
    return QFileInfo::exists(entryPath());
}

}  // namespace autostart
