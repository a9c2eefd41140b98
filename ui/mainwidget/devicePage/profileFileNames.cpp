/*
 * Turns profile names and serial numbers into single path components by way of
 * devicelib::exportBaseName, with a substitute for names that are empty or mean a directory.
 */
#include "ui/mainwidget/devicePage/profileFileNames.h"

#include <QDir>
#include <QFileInfo>

namespace profileFileNames {

QString exportTarget(const QString& directory, const QString& name, int index)
{
    QString base = devicelib::exportBaseName(name);
    if (base.isEmpty() || base == "." || base == "..") base = QString("Profile%1").arg(index);
    const QString dir = QDir(directory).absolutePath();
    const QString target = dir + "/" + base + ".xml";
    // Nothing of the name may lead elsewhere: the file's own folder is the chosen one.
    if (QFileInfo(QDir::cleanPath(target)).absolutePath() != QDir::cleanPath(dir)) return QString();
    return target;
}

QValidator::State NameValidator::validate(QString& input, int&) const
{
    // Counts bytes, so 250 allows only 83 characters of three bytes each. Invalid, unlike
    // Intermediate, makes a line edit refuse the input.
    return input.toUtf8().size() <= kMaxNameBytes ? Acceptable : Invalid;
}

QString keyboardFolderName(const QString& serialNumber)
{
    const QString name = devicelib::exportBaseName(serialNumber);
    if (name.isEmpty() || name == "." || name == "..") return "_";
    return name;
}

}  // namespace profileFileNames
