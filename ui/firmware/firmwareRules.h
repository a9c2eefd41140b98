// The rules of the firmware update that do not need a window: the route of a model, the image
// names, the version order, the bootloader image's info text, the updater's error texts and the
// progress percent.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

struct hidStructInfoAll;

namespace firmwareRules {

enum class Route { None, Drive, Bootloader };

// The compiled-in route table (model -> route); a line "<model> drive|bootloader".
extern const char* const kRouteTable;
QMap<QString, Route> loadRouteTable(const QString& resource = kRouteTable);
QMap<QString, Route> parseRouteTable(const QByteArray& text);

// "<model>.bin" / "<model>_Dongle.bin" (or .ufw) for a connection kind (0 USB, else dongle).
QString imageFileName(const QString& model, int usbOrDongle, Route route);
extern const char* const kImageResourceDir;  // ":/images/UpdateFirmwareFile/"

// Byte-wise, case-insensitive order of two 8-bit texts: true when image sorts after device
// ("V1.0.10" is not newer than "V1.0.9").
bool isNewerVersion(const QByteArray& image, const QByteArray& device);

// The six comma-separated fields of a bootloader image's info text at 0x10840 (at most 50 bytes,
// ended by the first NUL); missing fields are empty. The image is taken as 512 KiB, zero-padded.
QList<QByteArray> binInfoFields(const QByteArray& image);
// The image check of the bootloader route against a device record: identity texts, model and a
// newer version. The version goes to *version when it passes.
bool binImageFits(const QList<QByteArray>& fields, const hidStructInfoAll& record, QByteArray* version);

// Error texts of the updater library for the drive query (forQuery) and the update.
QString updaterErrorText(int result, bool forQuery);

// The percent of done / total in single precision, truncated; -1 when total is not positive.
int progressPercent(int total, int done);

}  // namespace firmwareRules
