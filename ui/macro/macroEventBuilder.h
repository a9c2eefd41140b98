// The macro event record as the editor builds and reads it: fixed-width text fields filled without
// overrun, the numbering of new macros and pairs, the remapping of the hook's key codes and the
// millisecond tick the recorded delays are measured on.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicelib/sdk_types.h"

namespace macroEvents {

// Copies text into a field of `width` bytes, terminator included. Text that does not fit is cut
// before the first byte of the character that would cross the end, so the field stays valid UTF-8.
void copyField(char* field, std::size_t width, const QByteArray& utf8);
template <std::size_t N>
void copyField(char (&field)[N], const QByteArray& utf8)
{
    copyField(field, N, utf8);
}

// A zeroed record with every field filled; codeName is encoded as UTF-8.
macroEventInfo makeEvent(const QString& mark, const QString& delay, const QString& type,
                         const QString& keyCode, const QString& codeName, const QString& operateExplain);
macroEventInfo makeEvent(int mark, int delay, const QString& type, int keyCode, const QString& codeName,
                         const QString& operateExplain);

// A field's text up to its terminator (or its width), decoded from UTF-8.
QString fieldText(const char* field, std::size_t width);
template <std::size_t N>
QString fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}
// A field read as a leading decimal number; empty or non-numeric text reads as 0.
int fieldNumber(const char* field, std::size_t width);
template <std::size_t N>
int fieldNumber(const char (&field)[N])
{
    return fieldNumber(field, N);
}

// The smallest index from 1 upward that no macro of the store uses (the store lists them in
// ascending order) and no key is bound to (`bound`): keys bound to a deleted macro keep their
// bound copy, and must not take a new macro for it.
int newMacroIndex(const std::vector<macroNodeInfo>& macros, const QSet<int>& bound = {});
// The name a new macro gets: "Macro" and its index, or, when another macro of `macros` already
// bears that name (a rename may give any name), "Macro" and the next number above that no macro
// bears.
QString defaultMacroName(int index, const std::vector<macroNodeInfo>& macros);
// The largest mark of the events, -1 when there are none.
int largestMark(const std::vector<macroEventInfo>& events);

// The hook's virtual-key code and press flag after the editor's remapping (Enter and keypad Enter,
// the international keys, the keypad's navigation keys without Num Lock).
struct HookKey {
    int code;
    int flag;  // 1 press, 0 release
};
HookKey remapHookKey(int keyCode, int scCode, int flag, int hookFlag);

// The key code recorded for a key the key maps do not know (its caption is empty).
constexpr int kUnknownKeyCode = -1;
// The text shown for a key's caption: the caption itself, or "Unknown key" (translated) for a key
// stored without one. The stored caption stays empty.
QString shownKeyCaption(const QString& codeName);

// Mouse buttons by their press message (513 left, 516 right, 519 middle); the release is one more.
enum MouseDown { LeftDown = 513, RightDown = 516, CenterDown = 519 };
// "Left Click", "Right Click", "Center Click" for a press or release message, else empty.
QString mouseButtonName(int message);

// Milliseconds of a monotonic clock cut to 32 bits; never 0 (0 means "no event yet").
std::uint32_t tickNow();

}  // namespace macroEvents
