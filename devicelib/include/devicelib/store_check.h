// Whether a store file can be read, asked before the program starts editing it.
#pragma once

#include <QString>
#include <functional>

namespace devicelib {

// The largest store file (profile layer, macro or advanced-key file, profile export) that is read.
// The largest files the program makes stay far below it (bench_store_sizes): ten profiles whose 132
// keys each hold the longest text, a 40-event macro bound to each key and five custom lights come
// to 14 MB, 48 MB when every text is quotes (six bytes each in the file); 1000 macros of 40 events
// to 5 MB. A larger file is taken as damaged without being read (reading one of 2 GB runs out of
// memory).
constexpr long long kMaxStoreFileBytes = 128LL * 1024 * 1024;

enum class StoreFileState {
    Missing,   // nothing at the path
    Readable,  // a store file of the expected kind
    Damaged,   // something is there that the store cannot read (it would refuse every edit), a
               // file larger than kMaxStoreFileBytes, or a link (never followed into the data folder's
               // files)
};

// `seniorFile` selects the advanced-key file kind; otherwise a profile layer or macro file.
StoreFileState storeFileState(const char* path, bool seniorFile);

// True when `path` names a file larger than kMaxStoreFileBytes (links followed).
bool storeFileTooLarge(const char* path);

// The folder of the program's own files (the user configuration folder, a link itself or not). The
// store reads and writes a name below it as the start does: a link there is never followed. It is
// kept aside (files::keepAside), as is a pipe, a device or a folder at a file's name, and a link in
// the place of one of the file's folders; the file the store last read or wrote under that name,
// when it still holds it, takes the name again (in a fresh folder of ours), and otherwise the name
// is missing from then on. `keptAside` is called with each copy kept aside so (with the store lock
// held, on the thread of the store call). When the store's file cannot be written in its place (a
// full disk), or a write is refused because something else took the name as it landed, the store
// holds the file it last read or wrote there, serves it, and writes it at the next call on the name:
// the copies kept aside then go to `notPutBack` (to `keptAside` when none is given). Names outside
// the folder (a profile file to import) are read through links. Names are walked from `walkedFrom`
// (the data folder that holds the folder; the folder itself when empty): a link there is followed,
// none below it.
void setOwnFolder(const QString& folder, std::function<void(const QString& keptAside)> keptAside,
                  std::function<void(const QString& keptAside)> notPutBack = {},
                  const QString& walkedFrom = QString());

}  // namespace devicelib
