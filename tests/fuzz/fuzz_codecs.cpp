// The report codecs on arbitrary 64-byte reports: mode lists, light records (and their round
// trip), key matrices, bounded texts.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "device/hidReportBuff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A short last piece is padded with zeros: 70 input bytes give two reports, the second with 6
    // bytes of input and 58 zeros.
    for (size_t at = 0; at < size; at += kHidReportSize) {
        unsigned char report[kHidReportSize] = {};
        std::memcpy(report, data + at, std::min<size_t>(kHidReportSize, size - at));

        hidReport::parseModeList(report);
        hidReport::keyMatrixPositions(report);
        // The remainder keeps the start within the report, 0 to 63.
        const int from = report[0] % kHidReportSize;
        hidReport::boundedText(report, from, report[2]);
        // Two bytes are read, so the position may be 62 at most.
        hidReport::be16(report, report[3] % (kHidReportSize - 1));

        for (int target = 0; target < 2; ++target) {
            const colorInfoData record = hidReport::decodeLightRecord(report, target);
            unsigned char again[kHidReportSize] = {};
            // The lowest bit of byte 4 picks the flag, so inputs reach both settings.
            hidReport::encodeLightRecord(record, again, report[4] & 1);
            hidReport::decodeLightRecord(again, target);
        }
        hidReportBuff bitmap;
        hidReport::putKeyBitmap(bitmap.data(), 6, hidReport::keyMatrixPositions(report));
        hidReport::lightFrameReportCount(report[5]);
    }
    return 0;
}
