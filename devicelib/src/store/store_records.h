// Conversions between the exchanged records and the stored model.
#pragma once

#include "devicelib/sdk_types.h"
#include "store_model.h"

namespace xmlstore {

MacroEvent toStored(const macroEventInfo& event);
void fillRecord(const MacroEvent& event, macroEventInfo* out);

// keyText: the stored key text, or the key code when that text would read as "none".
void fillRecord(const KeyRecord& key, keyOperateInfo* out);

void fillRecord(const CustomLight& node, customLightNodeInfo* out);
CustomCell toStored(const customLightCellInfo& cell);
void fillRecord(const CustomCell& cell, customLightCellInfo* out);

SeniorKey toStored(const seniorKeyInfoStu& record);
void fillRecord(const SeniorKey& key, seniorKeyInfoStu* out);

}  // namespace xmlstore
