#include "devicelib/file_keeping.h"

#include <sys/stat.h>

#include <cstdio>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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

QString keepAside(const QString& path, const QDateTime& when)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return {};
    const QString base =
        path + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        if (n > 1000) return {};
        target = base + QStringLiteral("-%1").arg(n);
    }
    // The name itself moves, whatever it holds: a link that leads nowhere is kept aside as a link.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        qWarning().noquote() << "cannot keep the damaged file" << path << "aside as" << target;
        return {};
    }
    qWarning().noquote() << "damaged file kept as" << target;
    return target;
}

}  // namespace files
}  // namespace devicelib
