// Whether a store file can be read, asked before the program starts editing it.
#pragma once

namespace devicelib {

enum class StoreFileState {
    Missing,   // nothing at the path
    Readable,  // a store file of the expected kind
    Damaged,   // something is there that the store cannot read (it would refuse every edit)
};

// `seniorFile` selects the advanced-key file kind; otherwise a profile layer or macro file.
StoreFileState storeFileState(const char* path, bool seniorFile);

}  // namespace devicelib
