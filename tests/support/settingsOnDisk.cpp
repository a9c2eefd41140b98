#include "tests/support/settingsOnDisk.h"

#include <QFile>

#include "app/DDataManager.h"

QVariantMap settingsOnDisk(const QString& path)
{
    // Not read through QSettings: it keeps what it read or wrote of a file for the whole process and
    // reads the file again only when its size or modification time (to the millisecond) changed. The
    // program replaces the file with a new one (write and rename), so a change of the same size made
    // within that millisecond would read as the value it replaced.
    QFile file(path);
    return DDataManager::settingsIn(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}
