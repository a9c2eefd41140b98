// The senior-key record as the dialog, its editors and its list rows use it: building a new record,
// reading and writing its key texts, and the display names of key texts and travel values.
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

#include "devicelib/sdk_types.h"

namespace seniorKey {

enum Type { kDks = 1, kMt = 2, kTgl = 3 };

constexpr int kMaxSeniorKeys = 40;
constexpr int kValueTime = 20;     // MT hold duration in ms
constexpr int kTglKeySet = 21;     // TGL: 1 once its key was set
constexpr int kTriggerFirst = 16;  // value[16..19]: the four DKS trigger points

// The word a new record's name starts with: "DKS", "MT", "TGL"; empty for other types.
QString typeWord(int type);

// The index a new record gets: one above the highest of the given ones, 1 when there are none.
int nextIndex(const QList<int>& indexes);

// A new record of that type and index: no keys, no actions, trigger points 15, 36, 36, 15, hold
// duration 10 ms, TGL key not set; named after its type and index ("DKS6").
seniorKeyInfoStu newRecord(int index, int type);

// Key text number slot (0 to 3) of the record; an unterminated text is read up to its size.
QString keyText(const seniorKeyInfoStu& record, int slot);
// Sets key text number slot (0 to 3), cut to the 15 characters a key text holds.
void setKeyText(seniorKeyInfoStu& record, int slot, const QString& text);

// The record's name (local 8-bit text up to its terminating zero).
QString recordName(const seniorKeyInfoStu& record);

// Display name of a key text: "4" gives the key's label from the map; "3,4" gives the names of the
// modifier bits 0 to 7 that are set followed by the key's label, joined with "+"
// ("L_CTRL+L_SHIFT+A"). A code the map lacks adds nothing.
QString formatKeyName(const QString& keyText, const QMap<int, QString>& keyNames);

// Travel in tenths of a millimetre as shown: 15 -> "1.5mm".
QString travelText(int tenths);

// Name of modifier bit 0 to 7 of a key combination: "L_CTRL" ... "R_WIN".
QString modifierName(int bit);

// A theme colour text ("r,g,b") as a colour with the given alpha; fallback when it does not parse.
QColor themeColour(const QString& rgb, int alpha, const QColor& fallback);

// Style of the dialog's sliders: a 6 px groove, the filled part in the highlight colour and a
// round handle.
QString sliderStyleSheet(const QString& grooveColour, const QString& fillColour);

}  // namespace seniorKey
