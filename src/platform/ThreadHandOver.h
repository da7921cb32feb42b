#pragma once

#include <functional>

// Qt is not built with ThreadSanitizer, so the locks behind its event queue
// and thread pool are invisible to it and work handed to another thread
// through them looks like a race. A hand-over names the edge itself: what a
// thread wrote before `sent(p)` is seen by the thread that then calls
// `received(p)` on the same address. Both are empty in ordinary builds.
#if defined(__SANITIZE_THREAD__)
#define TABRINO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TABRINO_THREAD_SANITIZER 1
#endif
#endif

#ifdef TABRINO_THREAD_SANITIZER
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace HandOver {

inline void sent([[maybe_unused]] const void *token)
{
#ifdef TABRINO_THREAD_SANITIZER
    __tsan_release(const_cast<void *>(token));
#endif
}

inline void received([[maybe_unused]] const void *token)
{
#ifdef TABRINO_THREAD_SANITIZER
    __tsan_acquire(const_cast<void *>(token));
#endif
}

// Runs `task` on Qt's global thread pool.
void startInPool(std::function<void()> task);

} // namespace HandOver
