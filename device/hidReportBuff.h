// The 64-byte report exchanged with the keyboards, its command and reply codes, and the small
// codecs that read and write its fields (mode lists, light records, time stamps, bounded texts,
// key bitmaps). Multi-byte numbers on the wire are big-endian; brightness and speed travel
// 0-based on the wire and 1-based in the program.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtGlobal>

#include <cstring>

#include "device/lightSupportInfo.h"
#include "devicelib/sdk_types.h"

constexpr int kHidReportSize = 64;

// Host to keyboard. Several codes carry more than one command, told apart by [2] (see the
// builders): 0x06/0x07 inquire ([2] = 1) or set ([2] = 0) a light; 0x13 resets or locks
// ([2] = 0), sets sleep times ([2] = 1) or inquires them ([2] = 2).
enum hidCmdCode : unsigned char {
    HID_CMD_SHAKE_HANDS = 0x00,
    HID_CMD_SIDE_LIGHT_MODE_LIST = 0x01,
    HID_CMD_KEY_REPORT = 0x03,
    HID_CMD_FULL_KEY_REPORT = 0x04,
    HID_CMD_MULTIMEDIA_KEY = 0x05,
    HID_CMD_KEYBOARD_LIGHT = 0x06,
    HID_CMD_SIDE_LIGHT = 0x07,
    HID_CMD_CUSTOM_LIGHT_PACKET = 0x08,
    HID_CMD_LIGHT_MODE_LIST = 0x09,
    HID_CMD_FIRMWARE_UPDATE_MODE = 0x0A,
    HID_CMD_KEY_MATRIX = 0x0D,
    HID_CMD_LIGHT_STREAM = 0x0E,
    HID_CMD_MOUSE_KEY = 0x12,
    HID_CMD_KEYBOARD_SETTINGS = 0x13,
    HID_CMD_INQUIRE_SN = 0x14,
    HID_CMD_WRITE_SN = 0x15,
    HID_CMD_LIGHT_SYNC = 0x16,
    HID_CMD_ONBOARD_KEY_LAYER = 0x17,
    HID_CMD_ONBOARD_MACRO = 0x18,
    HID_CMD_MOUSE_LIGHT_MODE_LIST = 0x1F,
    HID_CMD_LIGHT_PARAMETERS = 0x28,
    HID_CMD_MAGNETIC = 0x29,
    HID_CMD_ONBOARD_SENIOR_KEY = 0x2A,
};

// [2] of command 0x13.
enum hidSettingsSub : unsigned char {
    HID_SETTINGS_RESET_OR_LOCK = 0,
    HID_SETTINGS_SET_SLEEP = 1,
    HID_SETTINGS_INQUIRE_SLEEP = 2,
};

// [6] of command 0x29 and of its reply 0x21.
enum hidMagneticSub : unsigned char {
    HID_MAGNETIC_APPLY_PLAIN = 0x00,
    HID_MAGNETIC_APPLY_SECONDARY = 0x01,
    HID_MAGNETIC_SELECTION = 0x02,
    HID_MAGNETIC_VIEW_LEFT = 0x03,
    HID_MAGNETIC_SENSITIVITY = 0x04,
    HID_MAGNETIC_KEY_TRAVEL = 0x05,
    HID_MAGNETIC_DEFAULT_SENSITIVITY = 0x06,
    HID_MAGNETIC_CALIBRATE = 0x07,
    HID_MAGNETIC_RATE_OF_RETURN = 0x09,
    HID_MAGNETIC_ANTI_SHAKE = 0x0A,
    HID_MAGNETIC_APPLY_QUICK_TRIGGER = 0x0C,
    HID_MAGNETIC_APPLY_BOTH = 0x0D,
    HID_MAGNETIC_LIVE_TRAVEL = 0x01,  // reply only: live travel of one key
};

// Keyboard to host, matched exactly (not by "command + 1").
enum hidReplyCode : unsigned char {
    HID_REPLY_STATUS = 0x01,
    HID_REPLY_SIDE_LIGHT_MODE_LIST = 0x02,
    HID_REPLY_KEY_REPORT = 0x04,
    HID_REPLY_FULL_KEY_REPORT = 0x05,
    HID_REPLY_LIGHT_SET_ECHO = 0x06,
    HID_REPLY_KEYBOARD_LIGHT_CONFIG = 0x07,
    HID_REPLY_SIDE_LIGHT_CONFIG = 0x08,
    HID_REPLY_CUSTOM_LIGHT_IN_USE = 0x09,
    HID_REPLY_LIGHT_MODE_LIST = 0x0A,
    HID_REPLY_NUMBER = 0x0B,
    HID_REPLY_TEXT = 0x0D,
    HID_REPLY_KEY_MATRIX = 0x0E,
    HID_REPLY_SLEEP_TIME = 0x14,
    HID_REPLY_SERIAL_NUMBER = 0x15,
    HID_REPLY_ONBOARD_ACK = 0x18,
    HID_REPLY_MACRO_ACK = 0x19,
    HID_REPLY_KEY_FUNCTION = 0x20,
    HID_REPLY_MAGNETIC = 0x21,
};

// One report. A command starts with [0] = 0x01 and its code in [1]; every other byte is 0
// until the builder sets it. The serial-number inquiry and shake hands carry [0] = 0x00.
struct hidReportBuff {
    unsigned char buff[kHidReportSize];

    hidReportBuff() { std::memset(buff, 0, sizeof buff); }
    explicit hidReportBuff(unsigned char cmd)
    {
        std::memset(buff, 0, sizeof buff);
        buff[0] = (cmd == HID_CMD_INQUIRE_SN || cmd == HID_CMD_SHAKE_HANDS) ? 0x00 : 0x01;
        buff[1] = cmd;
    }

    unsigned char& operator[](int i) { return buff[i]; }
    unsigned char operator[](int i) const { return buff[i]; }
    unsigned char* data() { return buff; }
    const unsigned char* data() const { return buff; }

    void setBe16(int pos, int value)
    {
        buff[pos] = static_cast<unsigned char>((value >> 8) & 0xFF);
        buff[pos + 1] = static_cast<unsigned char>(value & 0xFF);
    }
};
static_assert(sizeof(hidReportBuff) == kHidReportSize, "hidReportBuff is one report");

namespace hidReport {

// Big-endian 16-bit number at pos, pos + 1.
int be16(const unsigned char* report, int pos);

// Low 16 bits of an epoch time in milliseconds, high byte at pos.
void putTimeStamp(unsigned char* report, int pos, qint64 epochMs);

// Bytes from `from` up to the first zero byte, at most maxLen and never past the report's end.
QByteArray boundedText(const unsigned char* report, int from, int maxLen);

// Mode list (replies 0x0A and 0x02): ids from [6] until a delimiter 0xA5 or 0x5A, further
// delimiters skipped, then maximum speed and maximum brightness. Without a delimiter every
// payload byte is an id and both maxima are 0.
lightSupportInfo parseModeList(const unsigned char* report);

// Light record [6..17] of replies 0x07/0x08 as a settings record of the given target
// (0 keyboard, 1 side light); brightness and speed come back 1-based, extra value 2 is 0.
colorInfoData decodeLightRecord(const unsigned char* report, int target);

// Writes the light record of `record` into [6..17]. The full-colour flag is written as 0 for
// mode 0 unless keepFullForMode0 is set (the closing report of a custom light set).
void encodeLightRecord(const colorInfoData& record, unsigned char* report, bool keepFullForMode0 = false);

// Key matrix reply 0x0E: (row, column) of every set bit of the 22 column bytes [6..27], by
// column, then row, ascending.
QList<QPair<int, int>> keyMatrixPositions(const unsigned char* report);

// A 22-byte key bitmap at pos: bit r of byte c marks (row r, column c). Positions outside
// the 6 x 22 matrix are left out.
void putKeyBitmap(unsigned char* report, int pos, const QList<QPair<int, int>>& positions);

// Reports of one light-stream frame (0x0E, 18 colours a report): the 132 key colours and the
// given number of side-light colours. 10 for 33 side colours, 11 for 37 to 54.
int lightFrameReportCount(int sideColours);

}  // namespace hidReport
