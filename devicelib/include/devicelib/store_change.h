// One change the user makes to a store file, landing whole or not at all.
//
// While a StoreChange lives, the store calls on its file (file creation included) edit the
// store's cached copy only, and reads see those edits; the end of the change writes the file once,
// atomically. When that write fails (a full disk, a folder that cannot be written), the cached copy
// is dropped and the file stays as it was. The caller hands the answer of every call that belongs
// to the change to take(); one refused call drops the whole change, the calls before it included.
// Changes on the same file nest: an inner change is part of the outer one, only the end of the
// outermost writes, and when an inner change is dropped the whole outer change is, and its end
// writes nothing. Keep a change around its store calls only: any store call on the file made while
// it lives (by a page it repaints, say) joins it.
#pragma once

namespace devicelib {

class StoreChange {
public:
    explicit StoreChange(const char* path);
    // An unfinished change ends as land() would end it.
    ~StoreChange();
    StoreChange(const StoreChange&) = delete;
    StoreChange& operator=(const StoreChange&) = delete;

    // The answer of a store call of this change; false drops the change at once (reads then see
    // the file as it is on disk). Returns `taken`.
    bool take(bool taken);
    // Ends the change. True when every call was taken and the file holds the change, or when an
    // enclosing change on the same file writes it later. A second call returns the first answer.
    bool land();

private:
    char* m_path;  // a copy: the caller's buffer may change while the change lives
    bool m_refused = false;
    bool m_open = true;
    bool m_landed = false;
};

}  // namespace devicelib
