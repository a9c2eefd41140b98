/*
 * Reads the JSON model table from the Qt resources and answers questions about models and the USB
 * functions that belong to them. ModelTable::instance parses the resource on first use and keeps
 * the result for the life of the program; a failure is logged and leaves an empty table, so
 * lookups then find nothing. parse turns loosely typed JSON into rows with defaults, find looks up
 * by model name, and match by USB identity. The free accessors at the end are lookups in that one
 * shared table.
 */
#include "hid/model_table.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <cstdio>

namespace devicelib {

namespace {

// Numbers are written either as JSON numbers or as texts ("0x3e5a", "108"). Every field is an
// int at most: anything outside that range (or not a number at all) is not read.
bool readNumber(const QJsonValue& v, long* out)
{
    // Fractions are cut off: 2.9 is read as 2. On failure *out is left as it was.
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (!(d >= double(INT_MIN) && d <= double(INT_MAX))) return false;  // NaN fails too
        *out = static_cast<long>(d);
        return true;
    }
    if (v.isString()) {
        bool ok = false;
        // Base 0 follows the C prefixes: "0x3e5a" is 15962 and "108" is 108, but a leading zero
        // means octal, so "010" is 8. The range check below matters where long is wider than int.
        const long n = v.toString().toLong(&ok, 0);
        if (!ok || n < INT_MIN || n > INT_MAX) return false;
        *out = n;
        return true;
    }
    return false;
}

long numberOr(const QJsonObject& o, const char* key, long fallback)
{
    // A missing key, a wrong type and a number out of range end in the same way, with the fallback
    // and no error.
    long n = fallback;
    return readNumber(o.value(QLatin1String(key)), &n) ? n : fallback;
}

std::vector<int> intList(const QJsonValue& v)
{
    // A value that is not an array gives an empty list. Unreadable entries are dropped, not
    // replaced, so later ones move up: [1, "x", 3] becomes 1, 3.
    std::vector<int> out;
    for (const QJsonValue& e : v.toArray()) {
        long n = 0;
        if (readNumber(e, &n)) out.push_back(static_cast<int>(n));
    }
    return out;
}

std::string text(const QJsonObject& o, const char* key, const char* fallback = "")
{
    // The fallback covers a missing or non-string value. A string that is present but empty is
    // returned empty.
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().toStdString() : std::string(fallback);
}

bool flag(const QJsonObject& o, const char* key)
{
    // Just a JSON true counts. The number 1 or the text "true" reads as false.
    return o.value(QLatin1String(key)).toBool(false);
}

}  // namespace

// Builds the rows in a local table and moves it to *out at the very end, so on failure the
// caller's table is unchanged. error may be null, out may not.
bool ModelTable::parse(const std::string& json, ModelTable* out, std::string* error)
{
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &pe);
    if (doc.isNull() || !doc.isObject() || !doc.object().value(QLatin1String("models")).isArray()) {
        // Invalid JSON reports the parser's message; valid JSON without a "models" array reports
        // the fixed text.
        if (error) *error = doc.isNull() ? pe.errorString().toStdString() : std::string("no \"models\" list");
        return false;
    }
    ModelTable table;
    for (const QJsonValue& mv : doc.object().value(QLatin1String("models")).toArray()) {
        const QJsonObject m = mv.toObject();
        ModelRow row;
        row.info.model = text(m, "model");
        // The name is the key for find, so one row without it rejects the whole table. An entry
        // that is not an object ends here too, because it converts to an empty object. Duplicate
        // names are accepted, and find returns the first.
        if (row.info.model.empty()) {
            if (error) *error = "a model row without \"model\"";
            return false;
        }
        row.info.supportName = text(m, "supportName", "keyboard");
        row.info.product = text(m, "product");
        row.info.displayName = text(m, "displayName");
        row.info.layoutCode = static_cast<int>(numberOr(m, "layoutCode", 0));
        // The cast keeps the low 16 bits, so the table must hold ids of at most 0xFFFF.
        row.info.vendorId = static_cast<uint16_t>(numberOr(m, "vendorId", 0));
        row.info.hidDeviceType = static_cast<int>(numberOr(m, "hidDeviceType", 2));
        row.info.sideLight = flag(m, "sideLight");
        row.info.sideColours = static_cast<int>(numberOr(m, "sideColours", 33));
        row.info.magnetic = flag(m, "magnetic");
        row.info.workingMode = flag(m, "workingMode");
        row.info.prohibitSleep = flag(m, "prohibitSleep");
        row.info.lightBatch11 = flag(m, "lightBatch11");
        row.info.musicColumns17 = flag(m, "musicColumns17");
        row.info.musicOneColumnPerBar = flag(m, "musicOneColumnPerBar");
        row.info.wireless = flag(m, "wireless");
        row.info.simulated = flag(m, "simulated");
        for (const QJsonValue& dv : m.value(QLatin1String("devices")).toArray()) {
            const QJsonObject d = dv.toObject();
            DeviceRow dr;
            dr.productId = static_cast<uint16_t>(numberOr(d, "productId", 0));
            dr.kind = static_cast<int>(numberOr(d, "kind", 0));
            // A device row without "interface" and "usagePage" gets -1 and 0, which match takes as
            // a row that fits whatever function has the right ids.
            dr.interfaceNumber = static_cast<int>(numberOr(d, "interface", -1));
            dr.usagePage = static_cast<uint16_t>(numberOr(d, "usagePage", 0));
            row.devices.push_back(dr);
        }
        const std::string wm = text(m, "writeMode", "asIs");
        // An unknown word is not an error: it falls back to AsIs, as does an unknown readMode
        // below.
        row.writeMode = wm == "forceId"      ? WriteMode::ForceId
                        : wm == "prefixZero" ? WriteMode::PrefixZero
                                             : WriteMode::AsIs;
        row.readMode = text(m, "readMode", "asIs") == "shift" ? ReadMode::Shift : ReadMode::AsIs;
        row.reportId = static_cast<uint8_t>(numberOr(m, "reportId", 1));
        row.firmware = text(m, "firmware", "V1.00");
        row.info.updateMode = text(m, "updateMode", "bootloader");
        // Without a "sim" object the mode lists stay empty and the limits take the defaults given
        // here, the same as in SimModelData.
        const QJsonObject s = m.value(QLatin1String("sim")).toObject();
        row.sim.keyboardModes = intList(s.value(QLatin1String("keyboardModes")));
        row.sim.sideModes = intList(s.value(QLatin1String("sideModes")));
        row.sim.speedMax = static_cast<int>(numberOr(s, "speedMax", 4));
        row.sim.brightnessMax = static_cast<int>(numberOr(s, "brightnessMax", 4));
        row.sim.matrixColumns = static_cast<int>(numberOr(s, "matrixColumns", 22));
        row.sim.matrixRows = static_cast<int>(numberOr(s, "matrixRows", 6));
        table.m_rows.push_back(std::move(row));
    }
    *out = std::move(table);
    return true;
}

const ModelTable& ModelTable::instance()
{
    // The initialisation of a function-local static runs once even when several threads arrive
    // together. Later use is read-only and needs no lock.
    static const ModelTable table = [] {
        ModelTable t;
        QFile f(QStringLiteral(":/devicelib/models.json"));
        if (!f.open(QIODevice::ReadOnly)) {
            qWarning() << "device library: the model table :/devicelib/models.json is missing";
            return t;
        }
        std::string error;
        // parse leaves t alone on failure, so a broken table ends as an empty one.
        if (!parse(f.readAll().toStdString(), &t, &error))
            qWarning() << "device library: the model table cannot be read:" << QString::fromStdString(error);
        return t;
    }();
    return table;
}

const ModelRow* ModelTable::find(const std::string& model) const
{
    // The pointer leads into m_rows. For the shared table it stays valid until the program ends;
    // for a table of the caller's own, as long as that table is unchanged.
    for (const ModelRow& r : m_rows)
        if (r.info.model == model) return &r;
    return nullptr;
}

bool ModelTable::match(uint16_t vendorId, uint16_t productId, int interfaceNumber, uint16_t usagePage,
                       const ModelRow** model, const DeviceRow** device) const
{
    // The first fitting device row wins, so the order in the JSON decides between overlapping
    // rows. On false neither output is written; both may be null.
    for (const ModelRow& r : m_rows) {
        if (r.info.vendorId != vendorId) continue;
        for (const DeviceRow& d : r.devices) {
            if (d.productId != productId) continue;
            // The configuration function is named by its interface number, its usage page, or
            // both (then either one identifies it: hidraw may not know the interface number).
            const bool byInterface = d.interfaceNumber >= 0;
            const bool byUsage = d.usagePage != 0;
            const bool ifOk = byInterface && interfaceNumber == d.interfaceNumber;
            const bool upOk = byUsage && usagePage == d.usagePage;
            // A row that names interface 1 and a usage page accepts a function with interface -1
            // and the right page, and also one with interface 1 and another page. It is skipped
            // when neither fits.
            if ((byInterface || byUsage) && !ifOk && !upOk) continue;
            if (model) *model = &r;
            if (device) *device = &d;
            return true;
        }
    }
    return false;
}

std::string versionText(uint16_t release)
{
    char buf[16];
    // Both bytes are printed in hexadecimal: 0x0102 gives "V1.02" and 0x0110 gives "V1.10". The
    // longest result, such as "Vff.ff", fits the buffer easily.
    std::snprintf(buf, sizeof buf, "V%x.%02x", (release >> 8) & 0xFF, release & 0xFF);
    return buf;
}

uint16_t releaseFromText(const std::string& text)
{
    unsigned major = 0, minor = 0;
    // Reads both parts as hexadecimal, so "V1.10" gives 0x0110 and "V1.2" gives 0x0102, the same
    // as "V1.02". A part above 0xFF, as in "V1.100", gives 0. Text after the second number is
    // ignored.
    if (std::sscanf(text.c_str(), "V%x.%x", &major, &minor) != 2 || major > 0xFF || minor > 0xFF) return 0;
    return static_cast<uint16_t>((major << 8) | minor);
}

// ---- public accessors ----------------------------------------------------------------------

std::vector<ModelInfo> models()
{
    // Returns copies of the infos in table order, so the caller may change them freely.
    std::vector<ModelInfo> out;
    for (const ModelRow& r : ModelTable::instance().rows()) out.push_back(r.info);
    return out;
}

bool findModel(const std::string& model, ModelInfo* out)
{
    // out may be null when the caller wants to know just whether the model exists; it is untouched
    // for an unknown model.
    const ModelRow* r = ModelTable::instance().find(model);
    if (!r) return false;
    if (out) *out = r->info;
    return true;
}

bool isMagneticModel(const std::string& model)
{
    // An unknown model counts as not having the trait, and the same holds for the other trait
    // queries below.
    const ModelRow* r = ModelTable::instance().find(model);
    return r && r->info.magnetic;
}

bool isWorkingModeModel(const std::string& model)
{
    const ModelRow* r = ModelTable::instance().find(model);
    return r && r->info.workingMode;
}

bool isProhibitSleepModel(const std::string& model)
{
    const ModelRow* r = ModelTable::instance().find(model);
    return r && r->info.prohibitSleep;
}

bool isLightBatch11Model(const std::string& model)
{
    const ModelRow* r = ModelTable::instance().find(model);
    return r && r->info.lightBatch11;
}

bool isMusicColumns17Model(const std::string& model)
{
    const ModelRow* r = ModelTable::instance().find(model);
    return r && r->info.musicColumns17;
}

bool isMusicOneColumnPerBarModel(const std::string& model)
{
    const ModelRow* r = ModelTable::instance().find(model);
    return r && r->info.musicOneColumnPerBar;
}

int sideColourCount(const std::string& model)
{
    const ModelRow* r = ModelTable::instance().find(model);
    // 33 is also what parse fills in when a row has no "sideColours".
    return r ? r->info.sideColours : 33;
}

}  // namespace devicelib
