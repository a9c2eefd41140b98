// The one step by which a file of ours takes its name: written whole under a marked, hidden name
// beside it, renamed over the name, and then checked to be what the name holds. Plain system calls
// on fixed buffers, so that a crash handler may use it too.
#pragma once

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace landFile {

// A file in the making is named ".<name>" + kMark + six letters or digits: hidden, and a name
// nobody gives a file by hand, so that a start may sweep such leftovers without touching a copy the
// user made ("appMacro.xml.backup").
inline constexpr char kMark[] = ".q-saving-";
inline constexpr std::size_t kMarkBytes = sizeof(kMark) - 1;
inline constexpr std::size_t kRandomBytes = 6;
// The longest part of the name that a temporary keeps, so that it fits any folder.
inline constexpr std::size_t kNameBytesKept = NAME_MAX - 1 - kMarkBytes - kRandomBytes;

enum class Result {
    Done,        // the name holds the file written
    NotWritten,  // the new file could not be made or written: whatever had the name is unchanged
    NotRenamed,  // the rename failed: whatever had the name is unchanged
    NotHeld,     // renamed, but the name then held something else (it was swapped in meanwhile)
};

struct Options {
    mode_t createMode = 0600;  // less the umask
    int exactMode = -1;        // then set exactly, when not -1
    bool sync = true;          // the bytes reach the disk before the rename
    // Tests only: runs between the write and the rename with the folder and the temporary's name.
    void (*beforeRename)(int dirFd, const char* temporary, void* context) = nullptr;
    void* beforeRenameContext = nullptr;
};

// Writes the temporary's name for `name` into `out` (at least NAME_MAX + 1 bytes), the random part
// left as "XXXXXX". A name cut to fit keeps whole UTF-8 characters.
inline void temporaryName(const char* name, char* out)
{
    std::size_t length = std::strlen(name);
    if (length > kNameBytesKept) {
        length = kNameBytesKept;
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
    }
    out[0] = '.';
    std::memcpy(out + 1, name, length);
    std::memcpy(out + 1 + length, kMark, kMarkBytes);
    std::memset(out + 1 + length + kMarkBytes, 'X', kRandomBytes);
    out[1 + length + kMarkBytes + kRandomBytes] = '\0';
}

// True when `entry` is the name of such a temporary, of whatever own name.
inline bool isTemporaryName(const char* entry)
{
    const std::size_t length = std::strlen(entry);
    if (length < 2 + kMarkBytes + kRandomBytes || entry[0] != '.') return false;
    const char* mark = entry + length - kRandomBytes - kMarkBytes;
    if (std::memcmp(mark, kMark, kMarkBytes) != 0) return false;
    for (const char* c = entry + length - kRandomBytes; *c; ++c) {
        const bool alnum = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (!alnum) return false;
    }
    return true;
}

// Fills the random part of a name made by temporaryName and creates the file in `dirFd`, never
// through a link: a descriptor, or -1 with errno set.
inline int createTemporary(int dirFd, char* temporary, mode_t mode)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    char* random = temporary + std::strlen(temporary) - kRandomBytes;
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char bytes[kRandomBytes];
        if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != ssize_t(sizeof bytes)) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                                (static_cast<unsigned long>(getpid()) << 16) ^
                                static_cast<unsigned long>(attempt) * 2654435761UL;
            for (unsigned char& b : bytes) {
                b = static_cast<unsigned char>(mix);
                mix = mix * 6364136223846793005UL + 1442695040888963407UL;
            }
        }
        for (std::size_t i = 0; i < kRandomBytes; ++i)
            random[i] = kLetters[bytes[i] % (sizeof(kLetters) - 1)];
        const int fd = openat(dirFd, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || (errno != EEXIST && errno != EINTR)) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of `size` bytes; false when any of it did not reach the file (a full disk takes part).
inline bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// Lands a file as `name` in the folder `dirFd`: `fill(fd)` writes it under a temporary name beside
// the name (false: not written), and the temporary is renamed over the name. The rename replaces
// the name itself, whatever it is (a link is replaced, never followed). Done only when the name
// then holds the very file written (same device and inode). *error holds the failing step's error.
template <class Fill>
Result land(int dirFd, const char* name, Fill&& fill, const Options& options, int* error)
{
    char temporary[NAME_MAX + 1];
    temporaryName(name, temporary);
    const int fd = createTemporary(dirFd, temporary, options.createMode);
    if (fd < 0) {
        *error = errno;
        return Result::NotWritten;
    }
    struct stat written {};
    errno = 0;
    bool ok = fill(fd) && (options.exactMode < 0 || fchmod(fd, mode_t(options.exactMode)) == 0) &&
              (!options.sync || fsync(fd) == 0) && fstat(fd, &written) == 0;
    *error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        *error = errno;
    }
    if (!ok) {
        unlinkat(dirFd, temporary, 0);
        if (*error == 0) *error = EIO;
        return Result::NotWritten;
    }
    if (options.beforeRename) options.beforeRename(dirFd, temporary, options.beforeRenameContext);
    if (renameat(dirFd, temporary, dirFd, name) != 0) {
        *error = errno;
        unlinkat(dirFd, temporary, 0);
        return Result::NotRenamed;
    }
    struct stat now {};
    if (fstatat(dirFd, name, &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != written.st_dev ||
        now.st_ino != written.st_ino) {
        *error = EEXIST;
        return Result::NotHeld;
    }
    return Result::Done;
}

}  // namespace landFile
