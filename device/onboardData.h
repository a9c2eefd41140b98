// What the onboard download writes into a keyboard's memory, as bytes: the four-byte key entry of
// each key position, the key-layer reports (0x17) that carry fourteen entries each, the five
// macro-data reports (0x18) of a macro slot and the senior-key report (0x2A) of a senior-key slot.
// Pure functions of the stored records; the download driver (onboardDownloader) sends them.
#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <vector>

#include "devicelib/sdk_types.h"

namespace onboard {

using Entry = std::array<unsigned char, 4>;
using Report = std::array<unsigned char, 64>;

constexpr int kEntriesPerReport = 14;
constexpr int kMacroSlots = 10;
constexpr int kSeniorSlots = 40;
constexpr int kMacroReports = 5;
constexpr int kMacroDataBytes = 248;
constexpr int kMacroMaxEvents = kMacroDataBytes / 4;

// Onboard layer types (byte [2] of a key-layer report).
constexpr int kLayerTypeDefault = 0;
constexpr int kLayerTypeMagnetic = 1;
constexpr int kLayerTypeFn = 2;

// The layer files in a keyboard's profile folder ("/appProfile_Default.xml" ...), by layer: 0
// default, 1 FN, 2 magnetic.
constexpr int kLayerFiles = 3;
const char* layerFileName(int layer);

// A modifier mask and a key, "<mask>,<key>" (a key combination, an advanced key's action): the
// lowest set bit of the mask is the first modifier (usage 0xE0 + bit), the highest further set bit
// the second; 0 where none. A missing or broken number reads as 0.
struct ModifierCombination {
    int first = 0;
    int second = 0;
    int key = 0;
};
ModifierCombination splitModifierCombination(const QByteArray& text);

// The codes the keyboard uses for the multimedia, mouse and shortcut functions of a record's
// third value; 0 for a number the pages do not offer.
int onboardMultimediaCode(const keyOperateInfo& record);
int onboardMouseAxis(const keyOperateInfo& record);
int onboardMouseCode(const keyOperateInfo& record);
ModifierCombination onboardCombinationKeys(const keyOperateInfo& record);
// (modifier, 0, key) of a shortcut number.
ModifierCombination onboardShortcutKeys(int index);

// The operate type of a record read as the store's readers do (atoi); -1 for no record.
int operateTypeOf(const keyOperateInfo& record);

// The entry of a key without a stored function.
Entry defaultEntry(int keyCode);
// The entry of a key with a stored function. slot is the macro slot (type 1) or the senior-key
// slot (type 40) the key was given; the other types do not look at it.
Entry keyEntry(int keyCode, const keyOperateInfo& record, int slot);

// A key-layer report: layer type, packet number within the layer, up to fourteen entries.
Report keyLayerReport(int layerType, int packetNumber, const QByteArray& entryBytes);

// One macro event as the keyboard plays it; false (and nothing appended) for an event that is
// neither a key nor a mouse event.
bool appendMacroEvent(const macroEventInfo& event, QByteArray* data);
// The five macro-data reports of a slot for a macro key's play mode (1..4), play count and events.
// Delays above 65535 ms are sent as 65535. At most 62 events are sent: a longer macro is cut so
// that no key or button stays held after it (releases of what is still down end the data), and
// shortened, when given, is set.
std::array<Report, kMacroReports> macroReports(int slot, int playMode, int playCount,
                                               const std::vector<macroEventInfo>& events,
                                               bool* shortened = nullptr);
// The reports that leave a slot empty: the headers, every byte from [6] on 0.
std::array<Report, kMacroReports> emptyMacroReports(int slot);

// The senior-key report of a slot; record null gives the empty report of the slot.
Report seniorKeyReport(int slot, const seniorKeyInfoStu* record);

}  // namespace onboard
