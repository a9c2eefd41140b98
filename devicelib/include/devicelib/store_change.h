// One change the user makes to a store file, landing whole or not at all.
//
// While a StoreChange lives, the store calls on its file run in a batch scope (see store_batch.h):
// they edit the store's cached copy only, and the end of the change writes the file once,
// atomically. The caller hands the answer of every call that belongs to the change to take(); one
// refused call drops the whole change, the calls before it included, and so does a failed write.
// A change inside an open scope on the same file (another change, a StoreBatch) is part of that
// scope: when the inner change is dropped, the whole scope is, and its end writes nothing.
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
    // enclosing scope on the same file writes it later. A second call returns the first answer.
    bool land();

private:
    char* m_path;  // a copy: the caller's buffer may change while the change lives
    bool m_refused = false;
    bool m_open = true;
    bool m_landed = false;
};

}  // namespace devicelib
