// The update-mode drives of keyboards that take their firmware through the chip vendor's updater:
// after the 0x0A report such a keyboard restarts as a drive with a letter. The updater library
// finds these two calls in the running program (they are exported, C linkage) and so works on the
// program's own devices. Only simulated keyboards have drives here: with the real backend no
// drive is ever present.
#pragma once

extern "C" {

using quorinDriveProgressFn = void (*)(int percent, void* context);

// 0 when a keyboard in update mode is on the drive letter ('A'..'Z'), -5 when none is. model
// receives its model text (NUL-terminated, cut to modelSize - 1), isDongle its kind.
int quorinUpdateDriveQuery(int letter, char* model, int modelSize, int* isDongle);

// Writes a firmware payload to the keyboard on the drive: refused (-9) before writing when model or
// kind are not the keyboard's or the payload is over 512 KiB; -5 when no drive has the letter; -3
// when the write fails (the keyboard stays in update mode); 0 after the whole payload was written
// and verified, when the keyboard comes back with the version. Progress goes out in percent.
int quorinUpdateDriveWrite(int letter, const char* model, const char* version, int isDongle,
                           const unsigned char* payload, int length, quorinDriveProgressFn progress,
                           void* context);
}
