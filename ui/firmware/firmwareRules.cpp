/*
 * Decides which image belongs to a keyboard and whether it is newer, with functions that keep no
 * state between calls. The route table maps a model to its route, and imageFileName makes the file
 * name from model, connection and route. For a bootloader image, binInfoFields cuts out the info
 * text and binImageFits checks those fields against the device record. The remaining functions
 * turn the updater's results and byte counts into what is displayed.
 */
#include "ui/firmware/firmwareRules.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "device/hidStructInfoAll.h"

namespace firmwareRules {

const char* const kRouteTable = ":/images/configDir/FirmwareUpdateRoutes.txt";
const char* const kImageResourceDir = ":/images/UpdateFirmwareFile/";

namespace {

constexpr int kInfoOffset = 0x10840;
constexpr int kInfoBytes = 50;
constexpr int kImageBytes = 524288;

QByteArray field(const char* text, size_t size)
{
    return QByteArray(text, static_cast<int>(strnlen(text, size)));
}

// Returns -1, 0 or 1. When one text is the start of the other, the shorter sorts first: "v1.0"
// comes before "V1.0.1".
int compareNoCase(const QByteArray& a, const QByteArray& b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        // The cast matters: tolower is undefined for the negative values a plain char can have.
        const int ca = std::tolower(static_cast<unsigned char>(a.at(i)));
        const int cb = std::tolower(static_cast<unsigned char>(b.at(i)));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

QMap<QString, Route> parseRouteTable(const QByteArray& text)
{
    QMap<QString, Route> routes;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        // simplified() turns tabs and runs of spaces into single spaces, so the split yields
        // exactly the words. A line with a third word, such as a trailing remark, is skipped. When
        // a model appears twice, the later line wins.
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() != 2) continue;
        if (parts.at(1) == "drive")
            routes.insert(QString::fromLatin1(parts.at(0)), Route::Drive);
        else if (parts.at(1) == "bootloader")
            routes.insert(QString::fromLatin1(parts.at(0)), Route::Bootloader);
    }
    return routes;
}

QMap<QString, Route> loadRouteTable(const QString& resource)
{
    QFile file(resource);
    // A table that cannot be opened looks the same to the caller as an empty one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parseRouteTable(file.readAll());
}

QString imageFileName(const QString& model, int usbOrDongle, Route route)
{
    // Every route other than Drive gets ".bin", Route::None included.
    const QString ext = route == Route::Drive ? ".ufw" : ".bin";
    return model + (usbOrDongle != 0 ? "_Dongle" : "") + ext;
}

bool isNewerVersion(const QByteArray& image, const QByteArray& device)
{
    // Equal texts compare as 0, so an image of the device's own version is not newer.
    return compareNoCase(image, device) > 0;
}

QList<QByteArray> binInfoFields(const QByteArray& image)
{
    // An image that ends before the offset gives an empty text; the split then yields one empty
    // field, and the loop below fills up to six.
    QByteArray info = image.left(kImageBytes).mid(kInfoOffset, kInfoBytes);
    const int nul = info.indexOf('\0');
    if (nul >= 0) info.truncate(nul);
    QList<QByteArray> fields = info.split(',');
    while (fields.size() < 6) fields.append(QByteArray());
    return fields;
}

// The third field, index 2, is not compared. *version is written only when every check passes, and
// version may be null.
bool binImageFits(const QList<QByteArray>& fields, const hidStructInfoAll& r, QByteArray* version)
{
    if (fields.size() < 6) return false;
    if (compareNoCase(fields.at(0), field(r.firmwareInfo0, sizeof r.firmwareInfo0)) != 0) return false;
    if (compareNoCase(fields.at(1), field(r.firmwareInfo1, sizeof r.firmwareInfo1)) != 0) return false;
    if (compareNoCase(fields.at(3), field(r.firmwareInfo3, sizeof r.firmwareInfo3)) != 0) return false;
    if (compareNoCase(fields.at(4), field(r.hidName, sizeof r.hidName)) != 0) return false;
    if (!isNewerVersion(fields.at(5), field(r.firmwareVidPid, sizeof r.firmwareVidPid))) return false;
    if (version) *version = fields.at(5);
    return true;
}

QString updaterErrorText(int result, bool forQuery)
{
    switch (result) {
        case 0:
            return "Error 0";
        case -3:
        case -5:
        case -6:
        case -9:
        case -18:
            return QString("Error %1").arg(result);
        case -10:
            return forQuery ? "Error -1" : "Error -10";
        default:
            // Codes from -20 to -26 keep their number, so -21 reads "Error -21", while an unlisted
            // -30 falls to "Error -1".
            if (result <= -20 && result >= -26) return QString("Error %1").arg(result);
            return "Error -1";
    }
}

int progressPercent(int total, int done)
{
    if (total <= 0) return -1;
    const float quotient = static_cast<float>(done) / static_cast<float>(total);
    const float percent = quotient * 100.0f;
    // The cast drops the fraction, so 1 of 3 gives 33, and the cap turns 300 of 200 into 100
    // instead of 150.
    return std::min(static_cast<int>(percent), 100);
}

}  // namespace firmwareRules
