// Who holds the System V shared-memory segment that the framework keys on a file
// (ftok(file, 'Q')). Such a key is made of a few bits of the file's device and inode, so another
// user can make a segment on it without ever seeing the file: only a segment that this user made
// and owns can stand for a copy of the program.
#pragma once

#include <QString>

namespace instanceSegment {

enum class holder {
    None,       // no segment on the key (or no key file)
    OwnUnused,  // this user's, nobody attached: left by a process that did not end cleanly
    OwnInUse,   // this user's, a live process attached
    Foreign,    // made or owned by another user, or not readable by this one
};

holder holderOf(const QString& keyFile);

}  // namespace instanceSegment
