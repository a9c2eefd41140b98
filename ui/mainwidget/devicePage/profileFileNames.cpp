#include "ui/mainwidget/devicePage/profileFileNames.h"

#include <QDir>
#include <QFileInfo>

namespace profileFileNames {

namespace {

QString replaceUnsafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const bool control =
            c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
        out += (c == '/' || c == '\\' || control) ? QChar('_') : c;
    }
    return out;
}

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

}  // namespace

QString exportBaseName(const QString& name)
{
    return cutUtf8(replaceUnsafe(name), kMaxNameBytes);
}

QString exportTarget(const QString& directory, const QString& name, int index)
{
    QString base = exportBaseName(name);
    if (base.isEmpty() || base == "." || base == "..") base = QString("Profile%1").arg(index);
    const QString dir = QDir(directory).absolutePath();
    const QString target = dir + "/" + base + ".xml";
    // Nothing of the name may lead elsewhere: the file's own folder is the chosen one.
    if (QFileInfo(QDir::cleanPath(target)).absolutePath() != QDir::cleanPath(dir)) return QString();
    return target;
}

QValidator::State NameValidator::validate(QString& input, int&) const
{
    return input.toUtf8().size() <= kMaxNameBytes ? Acceptable : Invalid;
}

QString keyboardFolderName(const QString& serialNumber)
{
    const QString name = replaceUnsafe(serialNumber);
    if (name.isEmpty() || name == "." || name == "..") return "_";
    return name;
}

}  // namespace profileFileNames
