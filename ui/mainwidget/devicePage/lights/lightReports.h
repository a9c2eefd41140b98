// The reports that tell the keyboard its light settings: 0x06 (key light effect), 0x07 (side
// light effect) and the eight 0x08 packets of a custom light's key colours with the 0x06 that
// closes them. Only builders: the lighting page queues what they return.
#pragma once

#include <QColor>
#include <QList>
#include <QVector>

#include "device/hidReportBuff.h"
#include "ui/mainwidget/devicePage/keyboardView/keyGrid.h"

namespace lightReports {

constexpr int kCustomLightPackets = 8;
constexpr int kKeysPerPacket = 18;
constexpr int kMatrixKeys = keyGrid::kKeys;

// 0x06 from the record, time stamp at [62..63]; full colour 0 in Static.
hidReportBuff keyboardEffect(const colorInfoData& record, qint64 epochMs);
// 0x07 from the record, payload length 13.
hidReportBuff sideEffect(const colorInfoData& record, qint64 epochMs);
// One 0x08 packet for the slot: [4] the packet number, [5] the number of colour bytes, then the
// colours (red, green, blue each).
hidReportBuff customLightPacket(int slot, int packet, const QVector<unsigned char>& rgb);
// The eight packets of the 132 key colours (view order, row by row; missing keys are black).
QVector<hidReportBuff> customLightPackets(int slot, const QList<QColor>& keyColors);
// The 0x06 after a custom light: the record as stored (full colour kept in Static), no stamp.
hidReportBuff customLightClosing(const colorInfoData& record);

}  // namespace lightReports
