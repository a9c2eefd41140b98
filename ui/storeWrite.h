// Store edits that belong together reach the file in one write, and the caller learns whether they
// were kept.
#pragma once

#include <QByteArray>

#include "devicelib/store_change.h"

namespace storeWrite {

// Runs `edits` (store calls on the file `path`; returns false when the store refused one) as one
// change. True when every call was taken and the file was written, or when an enclosing scope on
// the same file writes it later. When a call was refused or the write failed (a full disk, a
// folder that cannot be written), nothing of the change is kept: the file keeps its bytes and so
// does the store's view of it.
template <typename Edits>
bool inOneWrite(const QByteArray& path, Edits&& edits)
{
    devicelib::StoreChange change(path.constData());
    change.take(edits());
    return change.land();
}

}  // namespace storeWrite
