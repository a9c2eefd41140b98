/*
 * Turns keyboard operations into fixed-layout HID reports and hands them to the transport's queue.
 * Each operation starts a report from its command code, fills in the bytes that differ and passes
 * it to send(), the one place that touches the transport. Payload data mostly starts at byte 6,
 * while byte 2 tells apart requests that share a command code. The transport has to be set first,
 * since until then each report ends as a logged failure. Answers come back elsewhere, through the
 * link's report handler.
 */
#include "device/DDeviceHidCmdSend.h"
#include "device/logging.h"

#include <QDebug>
#include <QUuid>

#include <cstring>

#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"

namespace {
constexpr int kSerialNumberLength = 32;
}

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject* parent) : QObject(parent) {}

void DDeviceHidCmdSend::setHidInterFace(MainHidInterFace* hid)
{
    m_hidInterFace = hid;
}

// Treats a missing transport like a refused enqueue, so callers need no null check of their own.
// Most callers ignore the result; setLockWin passes it on.
int DDeviceHidCmdSend::send(const unsigned char* report, const char* failureText)
{
    int result = m_hidInterFace ? m_hidInterFace->enqueueCmdReport(report) : -1;
    if (result < 0) qCDebug(lcDevice) << failureText;
    return result;
}

QString DDeviceHidCmdSend::writeSn(const QString& sn)
{
    QString text = sn;
    // A UUID without braces has 36 characters, and dropping its 4 dashes leaves the 32 hex digits
    // that fill the serial field exactly.
    if (text.isEmpty()) text = QUuid::createUuid().toString(QUuid::WithoutBraces).remove(QLatin1Char('-'));
    hidReportBuff r(HID_CMD_WRITE_SN);
    r[5] = 0x20;
    QByteArray bytes = text.toLocal8Bit();
    // A longer text is cut to 32 bytes in the report, yet the caller gets the whole text back.
    std::memcpy(r.data() + 6, bytes.constData(), qMin(bytes.size(), kSerialNumberLength));
    send(r.data(), "USB serial port [Write SN] Failed ...");
    return text;
}

void DDeviceHidCmdSend::writeSixKey(const unsigned char* keyReport8)
{
    hidReportBuff r(HID_CMD_KEY_REPORT);
    r[5] = 9;
    std::memcpy(r.data() + 6, keyReport8, 8);
    send(r.data(), "USB serial port [Write Key] Failed ...");
}

// Takes a whole report, not a bare payload like writeSixKey, because bytes 6 to 18 keep their
// offsets in the copy.
void DDeviceHidCmdSend::writeFullKey(const unsigned char* report0x05)
{
    hidReportBuff r(HID_CMD_FULL_KEY_REPORT);
    r[5] = 0x15;
    std::memcpy(r.data() + 6, report0x05 + 6, 13);  // [6..18]
    send(r.data(), "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::writeMultimedia(const unsigned char* bytes4)
{
    hidReportBuff r(HID_CMD_MULTIMEDIA_KEY);
    r[5] = 4;
    std::memcpy(r.data() + 6, bytes4, 4);
    send(r.data(), "USB serial port [Write Multimedia] Failed ...");
}

void DDeviceHidCmdSend::writeMouseKey(const unsigned char* bytes2)
{
    hidReportBuff r(HID_CMD_MOUSE_KEY);
    r[5] = 6;
    r[6] = bytes2[0];
    // The second byte goes to offset 11, not next to the first.
    r[11] = bytes2[1];
    send(r.data(), "USB serial port [Write MouseKey] Failed ...");
}

void DDeviceHidCmdSend::inquireLightMode()
{
    hidReportBuff r(HID_CMD_LIGHT_MODE_LIST);
    send(r.data(), "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightMode()
{
    hidReportBuff r(HID_CMD_SIDE_LIGHT_MODE_LIST);
    send(r.data(), "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireKeyboardLightConfig()
{
    hidReportBuff r(HID_CMD_KEYBOARD_LIGHT);
    r[2] = 1;
    send(r.data(), "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightConfig()
{
    hidReportBuff r(HID_CMD_SIDE_LIGHT);
    r[2] = 1;
    send(r.data(), "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::resetKeyboard()
{
    // Reset, sleep times and key locks share this command code. Byte 6 marks the reset, and byte 2
    // marks the sleep requests.
    hidReportBuff r(HID_CMD_KEYBOARD_SETTINGS);
    r[5] = 1;
    r[6] = 1;
    send(r.data(), "---------- *** [Reset] Failed *** ----------");
}

void DDeviceHidCmdSend::setSleepTime(int lightSeconds, int keyboardSeconds, int prohibit)
{
    hidReportBuff r(HID_CMD_KEYBOARD_SETTINGS);
    r[2] = HID_SETTINGS_SET_SLEEP;
    r[5] = 1;
    // Both times are in seconds and take two bytes each, at 9 and 11, with the prohibit flag at
    // 13. The link's handleSleepTimes reads the same offsets.
    r.setBe16(9, lightSeconds);
    r.setBe16(11, keyboardSeconds);
    r[13] = static_cast<unsigned char>(prohibit);
    send(r.data(), "---------- *** [Set Sleep time] Failed *** ----------");
}

int DDeviceHidCmdSend::setLockWin(int windowsKey, int shiftTab, int altTab, int altF4)
{
    hidReportBuff r(HID_CMD_KEYBOARD_SETTINGS);
    r[5] = 1;
    r[13] = static_cast<unsigned char>(windowsKey);
    r[14] = static_cast<unsigned char>(shiftTab);
    // The report holds Alt+F4 before Alt+Tab, the reverse of the argument order, so these two
    // lines must not be put in argument order.
    r[15] = static_cast<unsigned char>(altF4);
    r[16] = static_cast<unsigned char>(altTab);
    return send(r.data(), "---------- *** [Lock Win] Failed *** ----------");
}

void DDeviceHidCmdSend::checkLayoutSupportCustom()
{
    hidReportBuff r(HID_CMD_KEY_MATRIX);
    send(r.data(), "USB serial port [Check keyboard layout is support custom] Failed ...");
}

void DDeviceHidCmdSend::checkSleepTime()
{
    hidReportBuff r(HID_CMD_KEYBOARD_SETTINGS);
    r[2] = HID_SETTINGS_INQUIRE_SLEEP;
    r[5] = 1;
    send(r.data(), "---------- *** [Check Sleep time] Failed *** ----------");
}

void DDeviceHidCmdSend::querySensitivity()
{
    hidReportBuff r(HID_CMD_MAGNETIC);
    r[5] = 0x18;
    // Byte 6 picks the magnetic setting asked for; the link sorts the replies by the same byte.
    r[6] = HID_MAGNETIC_SENSITIVITY;
    send(r.data(), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::queryAntiShake()
{
    hidReportBuff r(HID_CMD_MAGNETIC);
    r[5] = 0x18;
    r[6] = HID_MAGNETIC_ANTI_SHAKE;
    r[7] = 0;
    send(r.data(), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::queryRateOfReturn()
{
    hidReportBuff r(HID_CMD_MAGNETIC);
    r[5] = 0x18;
    r[6] = HID_MAGNETIC_RATE_OF_RETURN;
    r[7] = 0;
    send(r.data(), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::checkMouseLightModeList()
{
    hidReportBuff r(HID_CMD_MOUSE_LIGHT_MODE_LIST);
    send(r.data(), "USB serial port [Check Mouse Light mode list] Failed ...");
}
