// The path a rename lands on, for tests that stand in for the C library's rename calls: the name
// itself, or the name in the folder a descriptor holds open.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>

inline QByteArray renameTarget(int dirFd, const char* name)
{
    if (dirFd == AT_FDCWD || (name && name[0] == '/')) return QByteArray(name);
    char folder[4096];
    const ssize_t n =
        ::readlink(("/proc/self/fd/" + QByteArray::number(dirFd)).constData(), folder, sizeof(folder) - 1);
    if (n <= 0) return QByteArray(name);
    return QByteArray(folder, int(n)) + '/' + name;
}
