/*
 * Builds the light reports from a settings record or a list of key colours and returns them
 * without sending. Both effect reports and the closing report share one helper and differ in
 * command, length byte, time stamp and treatment of full colour in mode 0. A custom light is cut
 * into numbered packets, to be followed by the closing report.
 */
#include "ui/mainwidget/devicePage/lights/lightReports.h"

namespace lightReports {

namespace {
constexpr int kStampPos = 62;

// The record is encoded straight into the report's buffer; callers add the time stamp afterwards
// if theirs carries one.
hidReportBuff effectReport(unsigned char cmd, unsigned char length, const colorInfoData& record,
                           bool keepFullForMode0)
{
    hidReportBuff r(cmd);
    r[5] = length;
    hidReport::encodeLightRecord(record, r.data(), keepFullForMode0);
    return r;
}
}  // namespace

hidReportBuff keyboardEffect(const colorInfoData& record, qint64 epochMs)
{
    hidReportBuff r = effectReport(HID_CMD_KEYBOARD_LIGHT, 0x0E, record, false);
    hidReport::putTimeStamp(r.data(), kStampPos, epochMs);
    return r;
}

hidReportBuff sideEffect(const colorInfoData& record, qint64 epochMs)
{
    hidReportBuff r = effectReport(HID_CMD_SIDE_LIGHT, 0x0D, record, false);
    hidReport::putTimeStamp(r.data(), kStampPos, epochMs);
    return r;
}

hidReportBuff customLightPacket(int slot, int packet, const QVector<unsigned char>& rgb)
{
    hidReportBuff r(HID_CMD_CUSTOM_LIGHT_PACKET);
    r[2] = static_cast<unsigned char>(slot & 0xFF);
    r[4] = static_cast<unsigned char>(packet & 0xFF);
    // Six header bytes come first, so colour bytes beyond the report's end are dropped and [5]
    // states the number really copied.
    const int n = qMin(rgb.size(), kHidReportSize - 6);
    r[5] = static_cast<unsigned char>(n);
    for (int i = 0; i < n; ++i) r[6 + i] = rgb[i];
    return r;
}

QVector<hidReportBuff> customLightPackets(int slot, const QList<QColor>& keyColors)
{
    QVector<hidReportBuff> packets;
    QVector<unsigned char> rgb;
    // 132 keys make seven packets of 18 keys (54 bytes) and a last one of 6 keys (18 bytes).
    for (int key = 0; key < kMatrixKeys; ++key) {
        const QColor c = key < keyColors.size() ? keyColors.at(key) : QColor(0, 0, 0);
        rgb << static_cast<unsigned char>(c.red()) << static_cast<unsigned char>(c.green())
            << static_cast<unsigned char>(c.blue());
        // The second condition sends off the incomplete last group. The packet number is the count
        // appended so far, hence 0 to 7, and rgb must be emptied or the next packet would repeat
        // these colours.
        if ((key + 1) % kKeysPerPacket == 0 || key == kMatrixKeys - 1) {
            packets.append(customLightPacket(slot, packets.size(), rgb));
            rgb.clear();
        }
    }
    return packets;
}

hidReportBuff customLightClosing(const colorInfoData& record)
{
    return effectReport(HID_CMD_KEYBOARD_LIGHT, 0x0E, record, true);
}

}  // namespace lightReports
