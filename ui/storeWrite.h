// Store edits that belong together reach the file in one write, and the caller learns whether they
// were kept.
#pragma once

#include <QByteArray>

#include "devicelib/store_batch.h"

namespace storeWrite {

// Runs `edits` (store calls on the file `path`; returns false when the store refused one) in one
// batch scope. True when every call was taken and the file was written, or when an enclosing scope
// on the same file writes it later. On a failed write (a full disk, a folder that cannot be
// written) the file keeps its bytes and so does the store's view of it.
template <typename Edits>
bool inOneWrite(const QByteArray& path, Edits&& edits)
{
    devicelib::storeBatchBegin(path.constData());
    const bool taken = edits();
    const bool written = devicelib::storeBatchEnd(path.constData());
    return taken && written;
}

}  // namespace storeWrite
