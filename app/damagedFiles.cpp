#include "app/damagedFiles.h"
#include "app/logging.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTextCodec>

#include "devicelib/file_keeping.h"
#include "devicelib/user_files.h"
#include "platform/posix/landFile.h"

namespace damagedFiles {

bool settingsUnreadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return false;  // a first start
    // A link is not followed (the settings would be written where it points), a pipe is never
    // opened (that would wait for a writer), and a file far larger than any settings file of ours
    // is not read at all.
    QByteArray bytes;
    if (devicelib::readOwnFile(path, kMaxSettingsFileBytes, &bytes) != devicelib::ImportRead::Read ||
        bytes.isEmpty())
        return true;
    if (bytes.contains('\0') || !bytes.endsWith('\n')) return true;

    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) return true;

    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        // Markup (an XML document in the settings' place): the settings write every key with its
        // characters other than letters, digits, '_', '-' and '.' escaped, so no key begins so.
        if (line.startsWith('<')) return true;
        if (line.startsWith('[')) {
            if (!line.endsWith(']')) return true;
            continue;
        }
        const int eq = line.indexOf('=');
        if (eq <= 0) return true;
    }
    return false;
}

const QStringList& ownFileNames()
{
    static const QStringList names = {
        QStringLiteral("QuorinConfig.ini"),     QStringLiteral("appMacro.xml"),
        QStringLiteral("SeniorKeyConfig.xml"),  QStringLiteral("appProfile_Default.xml"),
        QStringLiteral("appProfile_FN.xml"),    QStringLiteral("appProfile_Magnetic.xml"),
        QStringLiteral("DamagedFilesTold.txt"),
    };
    return names;
}

namespace {

// The record of the kept-aside copies the user was told of: their paths relative to the user
// configuration folder, one a line, after a first line that says how they are written.
const char* const kToldRecord = "/DamagedFilesTold.txt";
// Far more than the names of every copy a user ever keeps.
const qint64 kMaxToldRecordBytes = 1024 * 1024;
// Names may hold any character but '/' and NUL, a line end too: below this first line a backslash
// is written as two and a line end as a backslash and an 'n'. A record without it (as the first
// version wrote them) holds the names as they are; no kept copy's path is this line.
const char* const kEscapedNames = "# one name a line, escaped";

QString escapedName(QString name)
{
    return name.replace('\\', QLatin1String("\\\\")).replace('\n', QLatin1String("\\n"));
}

QString unescapedName(const QString& line)
{
    QString name;
    name.reserve(line.size());
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == '\\' && i + 1 < line.size()) {
            ++i;
            name += line.at(i) == 'n' ? QChar('\n') : line.at(i);
        } else {
            name += line.at(i);
        }
    }
    return name;
}

// A name that is one of our own followed by `suffix` (a pattern).
QRegularExpression ownNameWith(const QString& suffix)
{
    QStringList alternatives;
    for (const QString& name : ownFileNames()) alternatives << QRegularExpression::escape(name);
    return QRegularExpression(QStringLiteral("^(%1)%2$").arg(alternatives.join('|'), suffix));
}

// The folders that hold our files: the user configuration folder and its keyboard folders
// (<model>/<serial>/). A link in a folder's place leads elsewhere and is not one of them.
QStringList ownFolders(const QString& userConfigDir)
{
    QStringList dirs{userConfigDir};
    const QDir root(userConfigDir);
    for (const QString& model : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QDir modelDir(root.filePath(model));
        for (const QString& serial : modelDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
            dirs << modelDir.filePath(serial);
    }
    return dirs;
}

bool nameTaken(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

QString toldRecordPath(const QString& userConfigDir)
{
    return userConfigDir + QLatin1String(kToldRecord);
}

// The copies named in the record (relative paths). None when there is no record, or when its name
// holds no file of ours to read: a link is not followed, a pipe never opened, a larger file not read.
QStringList toldCopies(const QString& userConfigDir)
{
    QByteArray bytes;
    if (devicelib::readOwnFile(toldRecordPath(userConfigDir), kMaxToldRecordBytes, &bytes) !=
        devicelib::ImportRead::Read)
        return {};
    QStringList lines = QString::fromUtf8(bytes).split('\n');
    if (lines.isEmpty() || lines.first() != QLatin1String(kEscapedNames)) return lines;
    lines.removeFirst();
    for (QString& line : lines) line = unescapedName(line);
    return lines;
}

// Whatever has the record's name and is not a record that can be read (a link, a folder, a pipe, a
// device, a file larger than any record) is kept aside, as a damaged settings file is, and told
// with the other copies; the record is then written anew.
void keepAsideUnreadableRecord(const QString& userConfigDir)
{
    const QString path = toldRecordPath(userConfigDir);
    QByteArray bytes;
    switch (devicelib::readOwnFile(path, kMaxToldRecordBytes, &bytes)) {
        case devicelib::ImportRead::NotAFile:
        case devicelib::ImportRead::TooLarge:
            devicelib::files::keepAside(path);
            break;
        case devicelib::ImportRead::Read:
        case devicelib::ImportRead::Failed:  // missing, or a file that cannot be read: replaced
            break;
    }
}

// A settings write killed part-way leaves the settings' lock file behind, empty when the write
// was killed as it took the lock. The settings take a lock file without an owner, or one naming
// this very process (its number given out again), as stale only once it is half a minute old, and
// until then the next write waits for it. A lock that a live writer holds is never taken: the
// writer keeps the file itself locked while it holds it.
bool removeStaleSettingsLock(const QString& userConfigDir)
{
    const QString path = userConfigDir + QStringLiteral("/QuorinConfig.ini.lock");
    // Taking the lock reads whatever has its name (or that of the lock that guards its removal),
    // and would wait for ever on a pipe there, or on a folder it cannot remove: anything at these
    // names that is not a file of its own (a link included) is kept aside.
    for (const QString& name : {path, path + QStringLiteral(".rmlock")}) {
        const QFileInfo info(name);
        if (info.isSymLink() || (info.exists() && !info.isFile())) devicelib::files::keepAside(name);
    }
    if (!QFileInfo(path).isFile()) return false;
    QLockFile lock(path);
    lock.setStaleLockTime(1);
    if (!lock.tryLock(0)) return false;
    lock.unlock();  // removes the file
    qCDebug(lcApp).noquote() << "removed the lock of an interrupted settings write:" << path;
    return true;
}

}  // namespace

int removeInterruptedSaves(const QString& userConfigDir)
{
    // A save writes ".<name>" + landFile::kMark + six letters or digits and renames it over <name>:
    // only that marked, hidden name is swept. "<name>.backup" and the like are copies the user made
    // (as are names of the shape older builds gave their temporaries, which cannot be told apart).
    QStringList alternatives;
    for (const QString& name : ownFileNames()) alternatives << QRegularExpression::escape(name);
    const QRegularExpression leftover(
        QStringLiteral("^\\.(%1)%2[A-Za-z0-9]{%3}$")
            .arg(alternatives.join('|'), QRegularExpression::escape(QLatin1String(landFile::kMark)))
            .arg(landFile::kRandomBytes));
    int removed = removeStaleSettingsLock(userConfigDir) ? 1 : 0;
    for (const QString& dirPath : ownFolders(userConfigDir)) {
        const QDir dir(dirPath);
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (entry.isSymLink() || !leftover.match(entry.fileName()).hasMatch()) continue;
            if (QFile::remove(entry.absoluteFilePath())) {
                qCDebug(lcApp).noquote()
                    << "removed the leftover of an interrupted save:" << entry.absoluteFilePath();
                ++removed;
            }
        }
    }
    return removed;
}

QStringList untoldCopies(const QString& userConfigDir)
{
    // devicelib::files::keepAside names a copy "<name>.damaged-<yyyyMMdd-hhmmss>", "-2" … added.
    // Any decimal digits: earlier builds wrote the date in the system locale's own digits.
    QRegularExpression keptCopy = ownNameWith(QStringLiteral("\\.damaged-\\d{8}-\\d{6}(-\\d+)?"));
    keptCopy.setPatternOptions(QRegularExpression::UseUnicodePropertiesOption);
    keepAsideUnreadableRecord(userConfigDir);
    const QStringList told = toldCopies(userConfigDir);
    const QDir root(userConfigDir);
    QStringList untold;
    for (const QString& dirPath : ownFolders(userConfigDir)) {
        const QDir dir(dirPath);
        // Whatever was kept: a file, a folder or a link (one that leads nowhere included).
        for (const QString& name : dir.entryList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            if (!keptCopy.match(name).hasMatch()) continue;
            const QString path = dir.filePath(name);
            if (!told.contains(root.relativeFilePath(path))) untold << path;
        }
    }
    // The crash dump's folder in the data folder, kept aside when something other than a folder of
    // ours had its name (see platform/crashHandler.cpp).
    const QRegularExpression keptDumpFolder(QStringLiteral("^dump\\.damaged-\\d{8}-\\d{6}(-\\d+)?$"));
    const QDir dataDir(QFileInfo(QDir::cleanPath(userConfigDir)).path());
    for (const QString& name : dataDir.entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dataDir.filePath(name);
        if (keptDumpFolder.match(name).hasMatch() && !told.contains(root.relativeFilePath(path)))
            untold << path;
    }
    return untold;
}

bool noteTold(const QString& userConfigDir, const QStringList& copies)
{
    const QDir root(userConfigDir);
    QStringList told;
    for (const QString& copy : toldCopies(userConfigDir) + copies) {
        const QString relative = root.relativeFilePath(copy);
        if (!told.contains(relative) && nameTaken(root.filePath(relative))) told << relative;
    }
    QStringList lines{QLatin1String(kEscapedNames)};
    for (const QString& name : qAsConst(told)) lines << escapedName(name);
    const QString path = toldRecordPath(userConfigDir);
    if (!devicelib::writeOwnFile(path, lines.join('\n').toUtf8() + '\n')) {
        qCWarning(lcApp).noquote() << "cannot write" << path << "- the kept copies are told again:" << copies;
        return false;
    }
    return true;
}

}  // namespace damagedFiles
