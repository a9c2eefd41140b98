/*
 * Reads display metrics, finds, ends and starts processes, and reads back this process's own
 * command line. The functions keep no state between calls: screen values come from Qt, process
 * data from a fresh scan of /proc. The two lookups by name share one search, in which the lowest
 * matching process id wins. The scale factor passes through the environment variable
 * QT_SCALE_FACTOR, written by one function and read by another.
 */
#include "platform/systemServices.h"

#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace {

// The cast fails when there is no application object or only a console one, so callers get null
// and use their defaults instead of asking Qt for screens it does not have.
QScreen* primaryScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                        : nullptr;
}

// Process ids in ascending order, each with its executable's file name.
std::vector<std::pair<long, QByteArray>> processList()
{
    std::vector<std::pair<long, QByteArray>> list;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const long pid = entry.toLong(&isPid);
        if (!isPid) continue;
        const QString base = "/proc/" + entry;
        // For an executable replaced on disk the kernel adds " (deleted)" to the link target;
        // findProcess() still matches it, because it looks for a part of the name.
        QByteArray name = QFile::encodeName(QFileInfo(QFile::symLinkTarget(base + "/exe")).fileName());
        if (name.isEmpty()) {
            // Processes of other users (and kernel threads) hide their executable link.
            QFile comm(base + "/comm");
            if (comm.open(QIODevice::ReadOnly)) name = comm.readAll().trimmed();
        }
        if (!name.isEmpty()) list.emplace_back(pid, name);
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return list;
}

long findProcess(const QString& name)
{
    const QByteArray wanted = name.toUtf8();
    // A case-sensitive match on any part: "edit" finds "gedit" as well as "editor".
    for (const auto& process : processList())
        if (process.second.contains(wanted)) return process.first;
    return -1;
}

}  // namespace

int getOsVersionClass()
{
    return 0;
}

float getSystemDpi()
{
    const int osClass = getOsVersionClass();
    if (osClass == 0 || osClass == 1) return 96.0f;
    QScreen* screen = primaryScreen();
    return screen ? float(screen->logicalDotsPerInchY()) : 96.0f;
}

float getScaleFactor()
{
    QScreen* screen = primaryScreen();
    return screen ? float(screen->logicalDotsPerInchX() / 96.0) : 1.0f;
}

QSize getScreenSize()
{
    QScreen* screen = primaryScreen();
    if (!screen) return QSize();
    // Qt gives the geometry in device-independent pixels: a width of 1280 at ratio 1.5 is 1920
    // device pixels.
    const qreal ratio = screen->devicePixelRatio();
    return QSize(qRound(screen->geometry().width() * ratio), qRound(screen->geometry().height() * ratio));
}

bool applyScreenScaleFactor()
{
    const QSize size = getScreenSize();
    if (getSystemDpi() > 96.0f || size.width() < 1920 || size.height() < 1080) return false;
    // 2073600 is 1920 x 1080. The integer division cuts to whole tenths: 2560 x 1440 gives 17, so
    // the factor is 1.7.
    const qint64 tenths = qint64(size.width()) * size.height() * 10 / 2073600;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(double(tenths) / 10.0, 'g'));
    return true;
}

double readScaleFactor()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return 1.0;
    bool ok = false;
    const double factor = qgetenv("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0.0 ? factor : 1.0;
}

bool killProcessByName(const QString& name)
{
    const long pid = findProcess(name);
    // The test keeps the "not found" value -1 away from kill(), which would take it as every
    // process this user may signal.
    if (pid > 0) ::kill(pid_t(pid), SIGKILL);
    return true;
}

bool isProcessRunning(const QString& name)
{
    return findProcess(name) > 0;
}

bool runAsAdmin(const QString& path)
{
    if (::geteuid() == 0) return QProcess::startDetached(path, {});
    return QProcess::startDetached("pkexec", {path});
}

QString rawCommandLine()
{
    // The kernel's copy of the original argument strings, NUL-separated.
    QFile file("/proc/self/cmdline");
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QByteArray data = file.readAll();
    // Only the final terminator goes, so an empty last argument survives as an empty part.
    if (data.endsWith('\0')) data.chop(1);
    QStringList parts;
    for (const QByteArray& part : data.split('\0')) parts << QString::fromLocal8Bit(part);
    return parts.join(' ');
}

void keepLargeBlocksOutOfTheHeap()
{
    // Setting the bound, even to this value, also switches off the C library's own raising of it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}
