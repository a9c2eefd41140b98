// The macro exchange file: one macro with its events as XML, written and read by the editor.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <vector>

#include "devicelib/sdk_types.h"

namespace macroExchange {

// Files above this size are refused before they are read (a full macro is a few kilobytes).
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// The whole file for one macro: declaration, Parameters, macro with its items.
QByteArray write(const QString& index, const QString& name, const std::vector<macroEventInfo>& events);

// Reads every element carrying mark and type as an event, in document order. False, with the
// reader's message in *error, when the text is not well-formed XML (an empty text included); the
// events are then to be discarded.
bool read(const QByteArray& bytes, std::vector<macroEventInfo>* events, QString* error = nullptr);

// The most events an imported macro may bring: recording stops far below, but a file may carry a
// longer macro. The editor shows this many events as rows and stays responsive; the keyboard's
// macro slot takes fewer, and the download cuts a longer macro and says so.
constexpr int kMaxImportedEvents = 1000;
// The longest delay the editor records or accepts.
constexpr int kMaxDelayMs = 65535;

// True when the file brings a macro the editor could have recorded: one to kMaxImportedEvents
// events, each a "key" event with a code of `keyCodes` (any code from 1 to 255 while that table is
// empty), a "key" event of a key the maps do not know (code -1 and no caption) or a "mouse" event of the
// left, right or centre button (its press code for "down", the release code for "up"), "down" or "up", with a
// whole number mark and a delay of 0 to kMaxDelayMs written in decimal digits. Otherwise false with the first
// fault in *why.
bool eventsRecordable(const std::vector<macroEventInfo>& events, const QSet<int>& keyCodes,
                      QString* why = nullptr);

// The file name an export writes for a macro name, as for a profile's: "/", "\" and control
// characters become "_", cut to fit a folder.
QString fileBaseName(const QString& macroName);
// The name an imported file gives its macro: the file name up to its first ".", even when another
// macro bears it (as a rename allows). When that is empty (".xml", ".hidden.xml"), the name the
// editor gives a macro it adds at the new macro's index, one no macro of `macros` bears.
QString importedName(const QString& fileName, const std::vector<macroNodeInfo>& macros, int index);
// The index an import creates: one above the last listed macro's (the store lists them ascending),
// or the next above that no key is bound to (`bound`).
QString importedIndex(const std::vector<macroNodeInfo>& macros, const QSet<int>& bound = {});

}  // namespace macroExchange
