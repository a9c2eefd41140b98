#include "platform/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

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

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The save file still puts a file in place after a flush that wrote only part of the text (a
    // full disk): everything must have reached it first.
    if (file.write(text) != text.size() || !file.flush() || file.size() != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
