#include "hid/sim_state.h"

#include "devicelib/file_keeping.h"
#include "devicelib/user_files.h"

#include <sys/stat.h>
#include <QDebug>
#include <QDir>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>
#include <cmath>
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

// A whole number in [low, high]. The range is checked before the conversion: converting a double
// outside the range of int is undefined.
bool readInt(const QJsonValue& v, int low, int high, int* out)
{
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    if (!(d >= low && d <= high) || d != std::floor(d)) return false;
    *out = static_cast<int>(d);
    return true;
}

bool readText(const QJsonValue& v, int maxLength, std::string* out)
{
    if (!v.isString() || v.toString().size() > maxLength) return false;
    *out = v.toString().toStdString();
    return true;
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

// Every kept field of a state, by its name in the file, with its bounds (a text's longest length, a
// number's highest value; numbers start at 0): the one list that the writer, the reader and the
// change check all read. The model is not read but must match: it names the keyboard of the file.
template <class State, class Visitor>
void visitKept(State& st, Visitor& v)
{
    v.identity("model", st.model);
    v("serial", st.serial, 32);
    v("firmwareVersion", st.firmwareVersion, 64);
    v("keyboardLight", st.keyboardLight);
    v("sideLight", st.sideLight);
    v("customLightInUse", st.customLightInUse, 255);
    v("customLight", st.customLight);
    v("lightSleepSeconds", st.lightSleepSeconds, 0xFFFF);
    v("keyboardSleepSeconds", st.keyboardSleepSeconds, 0xFFFF);
    v("prohibitSleep", st.prohibitSleep, 255);
    v("locks", st.locks);
    v("sensitivityRange", st.sensitivityRange, 255);
    v("rateOfReturn", st.rateOfReturn, 255);
    v("antiShake", st.antiShake, 255);
    v("travel", st.travel);
    v("layers", st.layers);
    v("macros", st.macros);
    v("seniorKeys", st.seniorKeys);
}

// The fields of one key's travel, as visitKept lists them.
template <class Key, class Visitor>
void visitTravelKey(Key& k, Visitor& v)
{
    v("type", k.type, 255);
    v("press", k.press, 255);
    v("release", k.release, 255);
    v("qtPress", k.qtPress, 255);
    v("qtRelease", k.qtRelease, 255);
}

// The fields as the file writes them.
struct JsonFields {
    QJsonObject o;
    void identity(const char* name, const std::string& text) { (*this)(name, text, 0); }
    void operator()(const char* name, const std::string& text, int)
    {
        o.insert(name, QString::fromStdString(text));
    }
    void operator()(const char* name, int value, int) { o.insert(name, value); }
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
        for (const quorinsim::TravelKey& k : keys) {
            JsonFields key;
            visitTravelKey(k, key);
            travel.append(key.o);
        }
        o.insert(name, travel);
    }
};

// The fields as the file holds them, read into a state: ok stays true while every field read so
// far is present, of its kind and within its bounds.
struct JsonReader {
    const QJsonObject& o;
    bool ok = true;
    QJsonValue at(const char* name) const { return o.value(QLatin1String(name)); }
    void identity(const char* name, const std::string& text)
    {
        ok = ok && at(name).isString() && at(name).toString() == QString::fromStdString(text);
    }
    void operator()(const char* name, std::string& text, int maxLength)
    {
        ok = ok && readText(at(name), maxLength, &text);
    }
    void operator()(const char* name, int& value, int high) { ok = ok && readInt(at(name), 0, high, &value); }
    template <size_t N>
    void operator()(const char* name, uint8_t (&bytes)[N])
    {
        ok = ok && readHex(at(name), bytes, int(N));
    }
    template <size_t Rows, size_t Columns>
    void operator()(const char* name, uint8_t (&rows)[Rows][Columns])
    {
        ok = ok && readHexRows(at(name), rows);
    }
    template <size_t N>
    void operator()(const char* name, quorinsim::TravelKey (&keys)[N])
    {
        if (!ok) return;
        const QJsonValue travel = at(name);
        const QJsonArray array = travel.toArray();
        ok = travel.isArray() && size_t(array.size()) == N;
        for (size_t i = 0; ok && i < N; ++i) {
            const QJsonValue value = array.at(int(i));
            const QJsonObject fields = value.toObject();
            JsonReader key{fields};
            key.ok = value.isObject();
            visitTravelKey(keys[i], key);
            ok = key.ok;
        }
    }
};

// The fields as plain bytes, each length-prefixed or of fixed size: equal bytes, equal files.
struct RawFields {
    QByteArray out;
    void add(const void* data, size_t n) { out.append(static_cast<const char*>(data), int(n)); }
    void identity(const char* name, const std::string& text) { (*this)(name, text, 0); }
    void operator()(const char*, const std::string& text, int)
    {
        const int n = int(text.size());
        add(&n, sizeof n);
        add(text.data(), text.size());
    }
    void operator()(const char*, int value, int) { add(&value, sizeof value); }
    template <class Array>
    void operator()(const char*, const Array& bytes)
    {
        static_assert(std::is_same<std::remove_all_extents_t<Array>, uint8_t>::value, "byte arrays only");
        add(bytes, sizeof bytes);
    }
    template <size_t N>
    void operator()(const char*, const quorinsim::TravelKey (&keys)[N])
    {
        for (const quorinsim::TravelKey& k : keys) visitTravelKey(k, *this);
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

bool decode(const QByteArray& bytes, quorinsim::State* st)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject o = doc.object();
    int version = 0;
    if (o.value(QLatin1String("format")).toString() != QLatin1String(kFormat) ||
        !readInt(o.value(QLatin1String("version")), kFormatVersion, kFormatVersion, &version))
        return false;
    quorinsim::State read = *st;
    JsonReader fields{o};
    visitKept(read, fields);
    if (!fields.ok) return false;
    *st = std::move(read);
    return true;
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
    // The state folder is the simulated keyboards' own root: no link below it is followed.
    devicelib::files::addOwnRoot(stateHome());
    struct stat info;
    if (devicelib::ownNameOf(path, &info) == devicelib::OwnName::Missing) return Load::Missing;
    // Never through a link, nor from a pipe: whatever is not a state file is kept aside (a link in
    // the place of a folder with it).
    QByteArray bytes;
    const bool ok = devicelib::readOwnFile(path, kMaxFileBytes, &bytes) == devicelib::ImportRead::Read &&
                    decode(bytes, st);
    if (!ok) {
        const QStringList kept = devicelib::keepAsideIntruders(path);
        if (kept.isEmpty()) devicelib::files::keepAside(path);
        return Load::Damaged;
    }
    return Load::Loaded;
}

bool save(const std::string& serial, const QByteArray& encoded)
{
    const QString path = filePath(serial);
    devicelib::files::addOwnRoot(stateHome());
    // Written beside the name and renamed over it: a link that took the name is kept aside, never
    // written through.
    devicelib::OwnWrite how;
    const bool written = devicelib::writeOwnFile(path, encoded, &how);
    for (const QString& kept : how.keptOnTheWay + how.notHeld + QStringList{how.keptAside})
        if (!kept.isEmpty()) qWarning().noquote() << "simulated keyboard: not ours, kept as" << kept;
    if (!written) qWarning().noquote() << "simulated keyboard: cannot write" << path;
    return written;
}

void MemoryFile::offer(QByteArray encoded)
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pending = std::move(encoded);
}

void MemoryFile::write()
{
    std::lock_guard<std::mutex> writing(m_writing);
    QByteArray encoded;
    {
        // Taken while writes are held off: whatever is offered after this is written after it.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        encoded.swap(m_pending);
    }
    if (!encoded.isEmpty()) m_failed = !(m_saver ? m_saver(encoded) : save(m_serial, encoded));
}

}  // namespace simState
}  // namespace devicelib
