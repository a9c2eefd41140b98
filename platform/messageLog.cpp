/*
 * Appends debug messages to one file per calendar day and deletes old files by age. The handler
 * opens and closes the file for each message, so the first message after midnight starts a new
 * file by itself.
 */
#include "platform/messageLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {

QString dataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace

void messageLogHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg) return;
    // Threads may log at the same time; the lock is held until the file is closed, so their lines
    // do not mix.
    static QMutex mutex;
    QMutexLocker lock(&mutex);

    const QString line = QString("[%1]-[flie:%2    line:%3    datetime:%4]--------------------- %5")
                             .arg("Debug")
                             .arg(QString::fromUtf8(context.file))
                             .arg(context.line)
                             .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"))
                             .arg(QString::fromLocal8Bit(message.toLocal8Bit()));
    const QString dir = dataLocation() + "/logDir";
    QDir().mkpath(dir);
    QFile file(QDir::toNativeSeparators(dir + "/" + QDate::currentDate().toString("yyyy-MM-dd") + ".log"));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) return;
    file.write((line + "\r\n").toLocal8Bit());
    file.flush();
    file.close();
}

void cleanLogDir(const QString& name)
{
    const QString path = QDir::toNativeSeparators(dataLocation() + "/" + name + "/logDir");
    QDir dir(path);
    if (!dir.exists()) dir.mkpath(path);
    // Age counts from the last write: a file written on the 1st at 10:00 is kept until the 8th at
    // 10:00.
    const QDateTime limit = QDateTime::currentDateTime().addDays(-7);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : files)
        if (info.lastModified() < limit) QFile::remove(info.absoluteFilePath());
}
