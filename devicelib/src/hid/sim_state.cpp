#include "hid/sim_state.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <type_traits>

namespace devicelib {
namespace simState {

namespace {

constexpr int kFormatVersion = 1;
constexpr qint64 kMaxFileBytes = 1 << 20;  // a keyboard's memory is some 30 KB of text
const char kFormat[] = "quorin-simulated-keyboard";

QString stateHome()
{
    // XDG: a relative or empty XDG_STATE_HOME is ignored.
    const QString env = qEnvironmentVariable("XDG_STATE_HOME");
    if (!env.isEmpty() && QDir::isAbsolutePath(env)) return QDir::cleanPath(env);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

QString folder()
{
    return stateHome() + QStringLiteral("/quorin/simulated");
}

// Creates the missing folders of the path, each private to the user.
bool makePrivateFolders(const QString& path)
{
    QString built;
    for (const QString& part : QDir::cleanPath(path).split('/')) {
        built += part.isEmpty() && built.isEmpty() ? QStringLiteral("/") : part + '/';
        if (part.isEmpty()) continue;
        if (QFileInfo(built).isDir()) continue;
        if (::mkdir(QFile::encodeName(built).constData(), 0700) != 0 && !QFileInfo(built).isDir())
            return false;
    }
    return true;
}

QJsonValue hexOf(const uint8_t* bytes, int n)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), n).toHex());
}

template <size_t Rows, size_t Columns>
QJsonArray hexRows(const uint8_t (&rows)[Rows][Columns])
{
    QJsonArray out;
    for (const auto& row : rows) out.append(hexOf(row, int(Columns)));
    return out;
}

// Exactly n bytes written as 2n hexadecimal digits.
bool readHex(const QJsonValue& value, uint8_t* out, int n)
{
    if (!value.isString()) return false;
    const QByteArray text = value.toString().toLatin1();
    if (text.size() != 2 * n) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    std::memcpy(out, QByteArray::fromHex(text).constData(), size_t(n));
    return true;
}

template <size_t Rows, size_t Columns>
bool readHexRows(const QJsonValue& value, uint8_t (&rows)[Rows][Columns])
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || size_t(array.size()) != Rows) return false;
    for (size_t i = 0; i < Rows; ++i)
        if (!readHex(array.at(int(i)), rows[i], int(Columns))) return false;
    return true;
}

bool readInt(const QJsonObject& o, const char* key, int low, int high, int* out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    if (d != static_cast<int>(d) || d < low || d > high) return false;
    *out = static_cast<int>(d);
    return true;
}

bool readText(const QJsonObject& o, const char* key, int maxLength, std::string* out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString() || v.toString().size() > maxLength) return false;
    *out = v.toString().toStdString();
    return true;
}

bool decode(const QByteArray& bytes, quorinsim::State* st)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject o = doc.object();
    int version = 0;
    if (o.value(QLatin1String("format")).toString() != QLatin1String(kFormat) ||
        !readInt(o, "version", kFormatVersion, kFormatVersion, &version) ||
        o.value(QLatin1String("model")).toString() != QString::fromStdString(st->model))
        return false;

    const QJsonArray travel = o.value(QLatin1String("travel")).toArray();
    if (travel.size() != 132) return false;
    for (int i = 0; i < 132; ++i) {
        const QJsonObject key = travel.at(i).toObject();
        quorinsim::TravelKey& k = st->travel[i];
        if (!readInt(key, "type", 0, 255, &k.type) || !readInt(key, "press", 0, 255, &k.press) ||
            !readInt(key, "release", 0, 255, &k.release) || !readInt(key, "qtPress", 0, 255, &k.qtPress) ||
            !readInt(key, "qtRelease", 0, 255, &k.qtRelease))
            return false;
    }
    return readText(o, "serial", 32, &st->serial) &&
           readText(o, "firmwareVersion", 64, &st->firmwareVersion) &&
           readHex(o.value(QLatin1String("keyboardLight")), st->keyboardLight, 12) &&
           readHex(o.value(QLatin1String("sideLight")), st->sideLight, 12) &&
           readInt(o, "customLightInUse", 0, 255, &st->customLightInUse) &&
           readHexRows(o.value(QLatin1String("customLight")), st->customLight) &&
           readInt(o, "lightSleepSeconds", 0, 0xFFFF, &st->lightSleepSeconds) &&
           readInt(o, "keyboardSleepSeconds", 0, 0xFFFF, &st->keyboardSleepSeconds) &&
           readInt(o, "prohibitSleep", 0, 255, &st->prohibitSleep) &&
           readHex(o.value(QLatin1String("locks")), st->locks, 4) &&
           readInt(o, "sensitivityRange", 0, 255, &st->sensitivityRange) &&
           readInt(o, "rateOfReturn", 0, 255, &st->rateOfReturn) &&
           readInt(o, "antiShake", 0, 255, &st->antiShake) &&
           readHexRows(o.value(QLatin1String("layers")), st->layers) &&
           readHexRows(o.value(QLatin1String("macros")), st->macros) &&
           readHexRows(o.value(QLatin1String("seniorKeys")), st->seniorKeys);
}

void keepAside(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) && n <= 1000; ++n) target = base + QStringLiteral("-%1").arg(n);
    if (QFile::rename(path, target))
        qWarning().noquote() << "simulated keyboard: its damaged memory file was kept as" << target;
    else
        qWarning().noquote() << "simulated keyboard: cannot keep the damaged memory file" << path << "aside";
}

}  // namespace

bool factoryFresh()
{
    const QByteArray v = qgetenv("QUORIN_SIM_FACTORY_FRESH");
    return !v.isEmpty() && v != "0";
}

QString filePath(const std::string& serial)
{
    // Serial numbers are 32 hexadecimal digits; anything else cannot leave the folder.
    QString name = QString::fromStdString(serial);
    for (QChar& c : name)
        if (!c.isLetterOrNumber() || c.unicode() > 0x7F) c = '_';
    return folder() + '/' + name + QStringLiteral(".json");
}

namespace {

// Every kept field of a state, by its name in the file: the one list that both the file and the
// change check read.
template <class Visitor>
void visitKept(const quorinsim::State& st, Visitor& v)
{
    v("model", st.model);
    v("serial", st.serial);
    v("firmwareVersion", st.firmwareVersion);
    v("keyboardLight", st.keyboardLight);
    v("sideLight", st.sideLight);
    v("customLightInUse", st.customLightInUse);
    v("customLight", st.customLight);
    v("lightSleepSeconds", st.lightSleepSeconds);
    v("keyboardSleepSeconds", st.keyboardSleepSeconds);
    v("prohibitSleep", st.prohibitSleep);
    v("locks", st.locks);
    v("sensitivityRange", st.sensitivityRange);
    v("rateOfReturn", st.rateOfReturn);
    v("antiShake", st.antiShake);
    v("travel", st.travel);
    v("layers", st.layers);
    v("macros", st.macros);
    v("seniorKeys", st.seniorKeys);
}

// The fields as the file writes them.
struct JsonFields {
    QJsonObject o;
    void operator()(const char* name, const std::string& text)
    {
        o.insert(name, QString::fromStdString(text));
    }
    void operator()(const char* name, int value) { o.insert(name, value); }
    template <size_t N>
    void operator()(const char* name, const uint8_t (&bytes)[N])
    {
        o.insert(name, hexOf(bytes, int(N)));
    }
    template <size_t Rows, size_t Columns>
    void operator()(const char* name, const uint8_t (&rows)[Rows][Columns])
    {
        o.insert(name, hexRows(rows));
    }
    template <size_t N>
    void operator()(const char* name, const quorinsim::TravelKey (&keys)[N])
    {
        QJsonArray travel;
        for (const quorinsim::TravelKey& k : keys)
            travel.append(QJsonObject{{"type", k.type},
                                      {"press", k.press},
                                      {"release", k.release},
                                      {"qtPress", k.qtPress},
                                      {"qtRelease", k.qtRelease}});
        o.insert(name, travel);
    }
};

// The fields as plain bytes, each length-prefixed or of fixed size: equal bytes, equal files.
struct RawFields {
    QByteArray out;
    void add(const void* data, size_t n) { out.append(static_cast<const char*>(data), int(n)); }
    void operator()(const char*, const std::string& text)
    {
        const int n = int(text.size());
        add(&n, sizeof n);
        add(text.data(), text.size());
    }
    void operator()(const char*, int value) { add(&value, sizeof value); }
    template <class Array>
    void operator()(const char*, const Array& bytes)
    {
        static_assert(std::is_same<std::remove_all_extents_t<Array>, uint8_t>::value, "byte arrays only");
        add(bytes, sizeof bytes);
    }
    template <size_t N>
    void operator()(const char*, const quorinsim::TravelKey (&keys)[N])
    {
        for (const quorinsim::TravelKey& k : keys)
            for (int value : {k.type, k.press, k.release, k.qtPress, k.qtRelease}) add(&value, sizeof value);
    }
};

}  // namespace

QByteArray encode(const quorinsim::State& st)
{
    JsonFields fields;
    fields.o.insert("format", QLatin1String(kFormat));
    fields.o.insert("version", kFormatVersion);
    visitKept(st, fields);
    return QJsonDocument(fields.o).toJson(QJsonDocument::Indented);
}

QByteArray keptBytes(const quorinsim::State& st)
{
    RawFields fields;
    fields.out.reserve(16 * 1024);
    visitKept(st, fields);
    return fields.out;
}

Load load(const std::string& serial, quorinsim::State* st)
{
    const QString path = filePath(serial);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return Load::Missing;
    QFile file(path);
    quorinsim::State read = *st;
    const bool ok = info.isFile() && info.size() <= kMaxFileBytes && file.open(QIODevice::ReadOnly) &&
                    decode(file.readAll(), &read);
    file.close();
    if (!ok) {
        keepAside(path);
        return Load::Damaged;
    }
    *st = read;
    return Load::Loaded;
}

bool save(const std::string& serial, const QByteArray& encoded)
{
    const QString path = filePath(serial);
    if (!makePrivateFolders(folder())) {
        qWarning().noquote() << "simulated keyboard: cannot create" << folder();
        return false;
    }
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(encoded) == encoded.size() && file.flush() && file.commit();
    if (!written) {
        qWarning().noquote() << "simulated keyboard: cannot write" << path << "-" << file.errorString();
        file.cancelWriting();
    }
    return written;
}

}  // namespace simState
}  // namespace devicelib
