// Report buffers cross from the transport thread to the GUI thread through the framework's
// event queue, whose locking a thread-sanitizer build cannot see. The sender announces the
// hand-off of each buffer and the receiver takes it up, so such builds check the rest of the
// transport without false reports. Both are no-ops in ordinary builds.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define QUORIN_TSAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUORIN_TSAN_BUILD 1
#endif
#endif

#ifdef QUORIN_TSAN_BUILD
#include <sanitizer/tsan_interface.h>
inline void reportHandOff(const void* buffer)
{
    __tsan_release(const_cast<void*>(buffer));
}
inline void reportTakeUp(const void* buffer)
{
    __tsan_acquire(const_cast<void*>(buffer));
}
#else
inline void reportHandOff(const void*) {}
inline void reportTakeUp(const void*) {}
#endif
