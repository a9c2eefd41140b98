#include "platform/autostart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/landFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Puts text in place at path as the program's own files land (landFile): written whole under a
// hidden name beside it, then renamed over the name. Whatever has the name (a link) is replaced,
// never written through. The folder is the desktop's: reached as any program reaches it. The entry
// is no private data file: it is created 0666 and the umask applies.
bool replaceFile(const QString& path, const QByteArray& text)
{
    const int dirFd =
        ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return false;
    landFile::Options options;
    options.createMode = 0666;
    int error = 0;
    const auto fill = [&text](int fd) {
        return landFile::writeAll(fd, text.constData(), std::size_t(text.size()));
    };
    const landFile::Result result = landFile::land(
        dirFd, QFile::encodeName(QFileInfo(path).fileName()).constData(), fill, options, &error);
    ::close(dirFd);
    return result == landFile::Result::Done;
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
