/*
 * Converts between raw 64-byte reports and the program's values with functions that keep no state.
 * Decoders copy what they read, so a result outlives its buffer; encoders change just their own
 * bytes in the caller's report. Only the text and mode-list readers check against the report's
 * end, so elsewhere the caller must pass a full report and a position with room for the field.
 */
#include "device/hidReportBuff.h"

namespace hidReport {

namespace {
constexpr int kPayloadStart = 6;
constexpr int kMatrixRows = 6;
constexpr int kMatrixColumns = 22;

bool isModeListDelimiter(unsigned char b)
{
    return b == 0xA5 || b == 0x5A;
}
}  // namespace

int be16(const unsigned char* report, int pos)
{
    return (report[pos] << 8) | report[pos + 1];
}

void putTimeStamp(unsigned char* report, int pos, qint64 epochMs)
{
    report[pos] = static_cast<unsigned char>((epochMs >> 8) & 0xFF);
    report[pos + 1] = static_cast<unsigned char>(epochMs & 0xFF);
}

QByteArray boundedText(const unsigned char* report, int from, int maxLen)
{
    // With from 60 and maxLen 20 the end is 64, so at most 4 bytes are read even when no zero byte
    // follows.
    int end = qMin(from + maxLen, kHidReportSize);
    int n = 0;
    while (from + n < end && report[from + n] != 0) ++n;
    return QByteArray(reinterpret_cast<const char*>(report + from), n);
}

lightSupportInfo parseModeList(const unsigned char* report)
{
    lightSupportInfo info;
    // The payload 01 02 A5 5A 04 05 gives the ids 1 and 2, maximum speed 4 and maximum brightness
    // 5.
    int i = kPayloadStart;
    while (i < kHidReportSize && !isModeListDelimiter(report[i])) info.lightTypeList.append(report[i++]);
    if (i >= kHidReportSize) return info;  // no delimiter: every payload byte was an id, maxima stay 0
    while (i < kHidReportSize && isModeListDelimiter(report[i])) ++i;
    if (i < kHidReportSize) info.speedMax = report[i++];
    if (i < kHidReportSize) info.brightnessMax = report[i];
    return info;
}

colorInfoData decodeLightRecord(const unsigned char* report, int target)
{
    colorInfoData c{};
    c.lightType = target;
    c.lightMode = report[6];
    c.brightness = report[7] + 1;
    c.speed = report[8] + 1;
    c.topR = report[9];
    c.topG = report[10];
    c.topB = report[11];
    c.bottomR = report[12];
    c.bottomG = report[13];
    c.bottomB = report[14];
    c.direction = report[15];
    c.fullColor = report[16];
    c.extra1 = report[17];
    c.extra2 = 0;
    return c;
}

void encodeLightRecord(const colorInfoData& c, unsigned char* report, bool keepFullForMode0)
{
    auto byte = [](int v) { return static_cast<unsigned char>(v & 0xFF); };
    report[6] = byte(c.lightMode);
    report[7] = byte(c.brightness - 1);
    report[8] = byte(c.speed - 1);
    report[9] = byte(c.topR);
    report[10] = byte(c.topG);
    report[11] = byte(c.topB);
    report[12] = byte(c.bottomR);
    report[13] = byte(c.bottomG);
    report[14] = byte(c.bottomB);
    report[15] = byte(c.direction);
    report[16] = (c.lightMode == 0 && !keepFullForMode0) ? 0 : byte(c.fullColor);
    report[17] = byte(c.extra1);
}

QList<QPair<int, int>> keyMatrixPositions(const unsigned char* report)
{
    QList<QPair<int, int>> positions;
    for (int column = 0; column < kMatrixColumns; ++column) {
        // A byte 0x05 at [9] gives (0, 3) and (2, 3); bits 6 and 7 belong to no row and are
        // ignored.
        unsigned char bits = report[kPayloadStart + column];
        for (int row = 0; row < kMatrixRows; ++row) {
            if (bits & (1u << row)) positions.append(qMakePair(row, column));
        }
    }
    return positions;
}

void putKeyBitmap(unsigned char* report, int pos, const QList<QPair<int, int>>& positions)
{
    for (const auto& p : positions) {
        if (p.first < 0 || p.first >= kMatrixRows || p.second < 0 || p.second >= kMatrixColumns) continue;
        // Bits are added to those already there: duplicates do no harm, but the 22 bytes must
        // start at zero to hold exactly these positions.
        report[pos + p.second] |= static_cast<unsigned char>(1u << p.first);
    }
}

int lightFrameReportCount(int sideColours)
{
    constexpr int kColoursPerReport = 18;
    constexpr int kKeyColours = kMatrixRows * kMatrixColumns;
    // Rounds up: 132 key colours take (132 + 17) / 18 = 8 reports, 33 side colours take 2; a
    // negative count is taken as none.
    auto reports = [](int colours) { return (qMax(colours, 0) + kColoursPerReport - 1) / kColoursPerReport; };
    // Keys and side colours never share a report: 12 side colours make 9 reports, although 144
    // colours would fit into 8.
    return reports(kKeyColours) + reports(sideColours);
}

}  // namespace hidReport
