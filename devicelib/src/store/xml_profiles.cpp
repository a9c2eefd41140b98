// Store files, profile nodes, the current profile, export and import.
#include "devicelib/sdk_api.h"

#include <climits>
#include <cstring>

#include <sys/stat.h>
#include <QFile>

#include "devicelib/store_check.h"
#include "devicelib/user_files.h"
#include "store_access.h"
#include "store_xml.h"

using namespace xmlstore;

namespace {
constexpr std::size_t kMaxImportTargetProfiles = 10;
// An exported profile's file is named after the profile, cut to this many bytes.
constexpr int kImportedNameBytes = 250;

// The name an imported profile is listed under: cleaned as an export cleans its file name
// (slashes, backslashes and control characters become "_", cut on a character boundary),
// "Profile<index>" when nothing usable is left.
QByteArray importedName(const QByteArray& name, int index)
{
    QString text = QString::fromUtf8(name);
    for (QChar& c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f ||
            c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    QByteArray out = storedText(text, kImportedNameBytes);
    if (out.isEmpty() || out == "." || out == "..") out = "Profile" + QByteArray::number(index);
    return out;
}
}  // namespace

bool CQuorinXML_CreateXMLFile(const char* path)
{
    StoreLock lock(storeMutex());
    const QString file = decodePath(path);
    if (file.isEmpty()) return false;
    if (pathExists(file)) {
        // Never truncate: an existing store file is fine as it is, anything else is refused. A link
        // the store has just kept aside leaves the name free.
        Load status;
        if (loadStore(file, &status)) return true;
        if (status != Load::Missing || pathExists(file)) return false;
    }
    return createStoreFile(file, std::make_unique<StoreDoc>());
}

bool CQuorinXML_CreateProFileXmlParentNode(const char* path, const char* index, const char* name,
                                           int /*reserved*/)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!parseDecimal(index, &idx) || idx < 1) return false;
    return editStore(path, [&](StoreDoc& doc) {
        if (findByIndex(doc.profiles, idx)) return Edit::Refused;
        Profile p;
        p.index = idx;
        p.name = storedText(name, kProfileNameBytes);
        insertByIndex(doc.profiles, std::move(p));
        return Edit::Changed;
    });
}

bool CQuorinXML_ModifyXMLFileProfileIndex(const char* path, int index)
{
    StoreLock lock(storeMutex());
    return editStore(path, [&](StoreDoc& doc) {
        if (doc.hasCurrent && doc.currentProfile == index) return Edit::Unchanged;
        doc.hasCurrent = true;
        doc.currentProfile = index;
        return Edit::Changed;
    });
}

int CQuorinXML_GetCreateXMLFileProfileIndex(const char* path)
{
    StoreLock lock(storeMutex());
    const StoreDoc* doc = readStore(path);
    return (doc && doc->hasCurrent) ? doc->currentProfile : -1;
}

bool CQuorinXML_SelectProFileAllNodes(const char* path, std::vector<macroNodeInfo>* out)
{
    StoreLock lock(storeMutex());
    const StoreDoc* doc = readStore(path);
    if (!doc || !out) return false;
    for (const Profile& p : doc->profiles)
        out->push_back(macroNodeInfo{std::to_string(p.index), p.name.toStdString()});
    return true;
}

bool CQuorinXML_IsExistenceSelectProfileNode(const char* path, const char* index)
{
    StoreLock lock(storeMutex());
    return readProfile(path, index) != nullptr;
}

bool CQuorinXML_DeleteProFileSelectedNode(const char* path, const char* index)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!parseDecimal(index, &idx)) return false;
    return editStore(path, [&](StoreDoc& doc) {
        Profile* p = findByIndex(doc.profiles, idx);
        if (!p) return Edit::Refused;
        doc.profiles.erase(doc.profiles.begin() + (p - doc.profiles.data()));
        return Edit::Changed;
    });
}

bool CQuorinXML_SelectProfileNodeInfo(const char* path, const char* index, profileNodeInfo* out)
{
    StoreLock lock(storeMutex());
    const Profile* p = readProfile(path, index);
    if (!p || !out) return false;
    fillField(out->index, sizeof(out->index), QByteArray::number(p->index));
    fillField(out->name, sizeof(out->name), p->name);
    return true;
}

bool CQuorinXML_ModifyProfileNodeInfo(const char* path, const char* index, const char* name)
{
    StoreLock lock(storeMutex());
    const QByteArray newName = storedText(name, kProfileNameBytes);
    return editProfile(path, index, [&](Profile& p) {
        if (p.name == newName) return Edit::Unchanged;
        p.name = newName;
        return Edit::Changed;
    });
}

bool CQuorinXML_ProFileExport(const char* path, const char* target, const char* index, int /*reserved*/)
{
    const devicelib::ExportWrite result = devicelib::exportProfile(path, target, index);
    return result == devicelib::ExportWrite::Written || result == devicelib::ExportWrite::LinkReplaced;
}

namespace devicelib {

ExportWrite exportProfile(const char* storePath, const char* target, const char* index)
{
    StoreLock lock(storeMutex());
    int idx = 0;
    if (!parseDecimal(index, &idx)) return ExportWrite::Failed;
    const Profile* source = readProfile(storePath, index);
    const QString file = decodePath(target);
    if (!source || file.isEmpty()) return ExportWrite::Failed;
    StoreDoc doc;
    // An earlier export's file keeps its other profiles. A link is neither read nor written
    // through: the new file takes its place.
    struct stat st;
    if (::lstat(QFile::encodeName(file).constData(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        QByteArray bytes;
        const ImportRead read = readImportFile(file, devicelib::kMaxStoreFileBytes, &bytes);
        if (read == ImportRead::NotAFile) return ExportWrite::Refused;
        XmlNode root;
        QString error;
        if (read != ImportRead::Read || !parseTree(bytes, &root, &error) || !toStoreDoc(root, &doc)) {
            qWarning().noquote() << "[XML store] export target is not a store file, left as it is:" << file;
            return ExportWrite::Failed;
        }
    }
    Profile copy = *source;
    if (Profile* existing = findByIndex(doc.profiles, idx))
        *existing = std::move(copy);
    else
        insertByIndex(doc.profiles, std::move(copy));
    doc.hasCurrent = true;
    doc.currentProfile = idx;
    QByteArray bytes;
    if (!writeStoreDoc(doc, &bytes)) return ExportWrite::Failed;
    return writeExportFile(file, bytes);
}

}  // namespace devicelib

// Takes the source's profile `index` over as a new profile after the last one of the file;
// the file's current profile stays.
bool CQuorinXML_ProFileImport(const char* path, const char* source, const char* index)
{
    StoreLock lock(storeMutex());
    const Profile* found = readProfile(source, index);
    if (!found) return false;
    Profile copy = *found;
    return editStore(path, [&](StoreDoc& doc) {
        if (doc.profiles.size() >= kMaxImportTargetProfiles) return Edit::Refused;
        const int last = doc.profiles.empty() ? 0 : doc.profiles.back().index;
        if (last == INT_MAX) return Edit::Refused;
        copy.index = last + 1;
        copy.name = importedName(copy.name, copy.index);
        doc.profiles.push_back(std::move(copy));
        return Edit::Changed;
    });
}
