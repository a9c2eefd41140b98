// What the engine sends: colour packets (0x0E) over USB, one effect-state report (0x28) per tick
// over 2.4 GHz, and custom-light packets (0x08). Reports are built on the stack.
#include <QDateTime>
#include <QDebug>
#include "ui/logging.h"

#include <algorithm>
#include <cstring>

#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

namespace {
// Eighteen colours take 54 bytes, so a full payload fills report bytes 6 to 59.
constexpr int kColoursPerPacket = 18;

void putRgb(unsigned char* at, const QColor& c)
{
    at[0] = static_cast<unsigned char>(c.red());
    at[1] = static_cast<unsigned char>(c.green());
    at[2] = static_cast<unsigned char>(c.blue());
}

// A colour or custom-light packet: [2] target or slot, [4] packet number, [5] byte count, colours from [6].
hidReportBuff colourPacket(unsigned char code, int target, int packetNumber, const unsigned char* rgb,
                           int bytes)
{
    hidReportBuff report(code);
    report[2] = static_cast<unsigned char>(target);
    report[4] = static_cast<unsigned char>(packetNumber);
    report[5] = static_cast<unsigned char>(bytes);
    // The copy relies on the limit kept by sendInPackets, which hands over at most 54 bytes at a
    // time.
    std::memcpy(report.data() + 6, rgb, static_cast<size_t>(bytes));
    return report;
}

// Sends `count` colours as packets of 18, the remainder last.
template <typename SendFn>
void sendInPackets(const QColor* colours, int count, SendFn send)
{
    // One buffer is refilled for every packet, so `send` must copy the bytes before it returns;
    // colourPacket does that for both kinds of packet. With 40 colours the loop sends packets 0, 1
    // and 2 with 54, 54 and 12 bytes; with a count of 0 it sends nothing.
    unsigned char rgb[kColoursPerPacket * 3];
    for (int first = 0, packet = 0; first < count; first += kColoursPerPacket, ++packet) {
        const int n = std::min(kColoursPerPacket, count - first);
        for (int i = 0; i < n; ++i) putRgb(rgb + i * 3, colours[first + i]);
        send(packet, rgb, n * 3);
    }
}
}  // namespace

void lightDealMain::sendKeyColorsUsb()
{
    // A call that arrives while a frame is still being sent is dropped, not queued. Packet numbers
    // start again at 0 for the side colours, so only the target, 0 for keys and 1 for the side,
    // tells the two runs apart.
    if (m_sendBusy) return;
    m_sendBusy = true;
    sendInPackets(m_keyColors, kKeys, [this](int packet, const unsigned char* rgb, int bytes) {
        sendColorPacket(0, packet, rgb, bytes);
    });
    sendInPackets(m_sideColors, m_sideColourCount, [this](int packet, const unsigned char* rgb, int bytes) {
        sendColorPacket(1, packet, rgb, bytes);
    });
    m_sendBusy = false;
}

void lightDealMain::sendColorPacket(int target, int packetNumber, const unsigned char* rgb, int bytes)
{
    // The synchronise switch is tested here for each packet, so with it off sendKeyColorsUsb still
    // walks all its colours but nothing is queued.
    if (m_packetBusy || !m_isLightSynchronize) return;
    m_packetBusy = true;
    const hidReportBuff report = colourPacket(HID_CMD_LIGHT_STREAM, target, packetNumber, rgb, bytes);
    if (m_hidInterface && m_hidInterface->enqueueLightReport(report.data()) < 0)
        qCDebug(lcUi) << "USB serial port [Write keyboard Color] Failed ... USB";
    m_packetBusy = false;
}

void lightDealMain::buildEffectStateReport(hidReportBuff* out, qint64 epochMs)
{
    hidReportBuff& report = *out;
    // Assigning a new report replaces whatever the caller's buffer held; the cases below write
    // only the bytes their mode needs.
    report = hidReportBuff(HID_CMD_LIGHT_PARAMETERS);
    hidReport::putTimeStamp(report.data(), 2, epochMs);
    const int mode = m_keySettings.lightMode;
    report[4] = static_cast<unsigned char>(mode & 0xFF);
    switch (mode) {
        case 100: {
            int sum = 0;
            // The rhythm lists hold one entry per key column, and each bar reports its last
            // column. Bars of 2 and 3 columns give sums 2 and 5, so entries 1 and 4 are read. A
            // bar of 0 columns ends the loop, which also keeps `at` from becoming -1 on the first
            // bar.
            for (int bar = 0; bar < m_columnsPerBar.size() && bar < kRhythmBarsMax; ++bar) {
                if (m_columnsPerBar.at(bar) == 0 || m_rhythmLevelList.isEmpty()) break;
                sum += m_columnsPerBar.at(bar);
                const int at = sum - 1;
                if (at >= m_rhythmLevelList.size() || at >= m_rhythmIntensityList.size()) break;
                report[5 + bar] = static_cast<unsigned char>(m_rhythmLevelList.at(at));
                report[16 + bar] = static_cast<unsigned char>(m_rhythmIntensityList.at(at));
            }
            break;
        }
        case 0:
        case 1:
        case 3:
            // The first key stands for the whole board. Its colour has already been darkened by
            // storeKeyColor, and its alpha is not sent.
            putRgb(report.data() + 5, m_keyColors[0]);
            break;
        case 6:
        case 7:
        case 8:
        case 11:
        case 16:
            // A pending key position is sent once and then cleared to -1, so building a report
            // changes the engine's state: a second build for the same key press leaves bytes 5 to
            // 9 unwritten.
            if (m_interactX != -1 && m_interactY != -1) {
                report[5] = static_cast<unsigned char>(m_interactX);
                report[6] = static_cast<unsigned char>(m_interactY);
                for (int i = 0; i < 3; ++i) report[7 + i] = static_cast<unsigned char>(m_rippleColor[i]);
                m_interactX = -1;
                m_interactY = -1;
            }
            break;
        case 12:
            // The entry with the largest `first` wins: from (3, 120) and (7, 90) the report takes
            // 7 and 90. The count test matters because max_element on an empty range returns its
            // end, which must not be read.
            if (m_speedRespondCount > 0) {
                const auto* top =
                    std::max_element(m_speedRespondMap, m_speedRespondMap + m_speedRespondCount,
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
                report[5] = static_cast<unsigned char>(top->first);
                report[6] = static_cast<unsigned char>(top->second);
            }
            break;
        case 14:
            if (m_keyCells.cell[0][0].w[10] == 1) {
                const autoRippleConfig config = CQuorinHid_GetCurrentAutoRippleLightConfig();
                for (int i = 0; i < 5; ++i) report[5 + i] = static_cast<unsigned char>(config.v[i] & 0xFF);
            }
            break;
        default:
            break;
    }
    if (!m_haveSideLight) return;
    const int sideMode = m_sideSettings.lightMode;
    report[34] = static_cast<unsigned char>(sideMode & 0xFF);
    switch (sideMode) {
        case 0:
        case 1:
        case 4:
        case 5:
            putRgb(report.data() + 35, m_sideColors[0]);
            break;
        case 3: {
            const sideCollisionConfig config = CQuorinHid_GetSideCollisionLightRuningConfig();
            // The struct's memory goes into the report as it is, so its field order and size are
            // the layout of the bytes from 35 on.
            std::memcpy(report.data() + 35, &config, sizeof config);
            break;
        }
        default:
            break;
    }
}

void lightDealMain::sendEffectStateWireless()
{
    hidReportBuff report;
    buildEffectStateReport(&report, QDateTime::currentMSecsSinceEpoch());
    if (m_hidInterface && m_hidInterface->enqueueCmdReport(report.data()) < 0)
        qCDebug(lcUi) << "USB serial port [Write keyboard Color] Failed ... 2.4G";
}

void lightDealMain::sendCustomLightPackets(const QColor* colours)
{
    // `colours` must point to at least kKeys entries, since that many are read whatever the caller
    // filled in.
    sendInPackets(colours, kKeys, [this](int packet, const unsigned char* rgb, int bytes) {
        sendCustomLightPacket(2, packet, rgb, bytes);
    });
}

void lightDealMain::sendCustomLightPacket(int slot, int packetNumber, const unsigned char* rgb, int bytes)
{
    // Unlike sendColorPacket, this path ignores the synchronise switch, so custom-light packets
    // are queued even while live colours are held back.
    if (!m_hidInterface) return;
    const hidReportBuff report = colourPacket(HID_CMD_CUSTOM_LIGHT_PACKET, slot, packetNumber, rgb, bytes);
    if (m_hidInterface->enqueueCmdReport(report.data()) < 0)
        qCDebug(lcUi) << "USB serial port [Write custom-Led] Failed ...";
}
