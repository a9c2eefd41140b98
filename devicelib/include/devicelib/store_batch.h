// One atomic write for a run of store calls on one file.
//
// Between storeBatchBegin(path) and storeBatchEnd(path) the store calls on that path (file
// creation included) only edit the store's cached copy of the file; reads see those edits. The
// end of the outermost scope writes the file once, atomically. Scopes on the same path nest and
// count. When that final write fails, the cached copy is dropped and the file stays as it was
// (the failure is logged).
#pragma once

namespace devicelib {

void storeBatchBegin(const char* path);
// True when nothing was pending, when an inner scope ended, or when the file was written.
bool storeBatchEnd(const char* path);

class StoreBatch {
public:
    explicit StoreBatch(const char* path);
    ~StoreBatch();
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    char* m_path;  // a copy: the caller's buffer may change inside the scope
};

}  // namespace devicelib
