// The device record: one present keyboard or dongle (or a placeholder for a supported model
// that is not present), a fixed block of texts and integers copied by value. Texts are
// NUL-terminated 8-bit strings; a text copied into a shorter field is cut to the field size
// less one.
#pragma once

#include <QMetaType>

#include <cstdint>

struct hidStructInfoAll {
    char supportName[64];  // name text of the supported-model record
    char hidPath[256];     // HID device path; empty in a placeholder
    char hidName[128];     // model name
    char productName[128];
    char likeName[128];       // display name
    char firmwareVidPid[64];  // firmware record, text 6
    char firmwareInfo0[128];  // firmware record, text 0
    char firmwareInfo1[64];   // firmware record, text 1
    char firmwareInfo3[64];   // firmware record, text 3
    int32_t isOnline;         // 1: can be selected now
    int32_t hidUsbOrDongle;   // 0 wired USB keyboard, 1 2.4G dongle
    int32_t supportWords[4];  // carried unchanged from the supported-model record
    int32_t supportValue;     // layout code
    char newVersionText[64];  // the newer firmware image's version; filled by the firmware update
};
Q_DECLARE_METATYPE(hidStructInfoAll)
