#include "engine/sequence/frame_pool.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TRESS_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TRESS_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TRESS_POISON(p, n) ((void)(p), (void)(n))
#define TRESS_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

struct FreeFrame {
    FreeFrame* next;
};

struct Lists {
    std::array<FreeFrame*, FramePool::kClasses> heads{};
    std::size_t kept = 0;
};

// One set of lists for the process, reachable from a global so leak checkers see the kept
// frames. Trivially destructible on purpose: frames of sequences destroyed during static
// destruction (a world torn down at exit) still find it. The kept memory lives as long as the
// process. Sequences run on the main thread; the lock only makes another thread safe.
constinit Lists gLists;
constinit std::mutex gLock;

// 1..64 bytes -> class 0, 65..128 -> class 1, ...
std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / FramePool::kClassBytes;
}

}  // namespace

void* FramePool::Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    std::lock_guard<std::mutex> hold(gLock);
    Lists& lists = gLists;
    if (FreeFrame* f = lists.heads[c]) {
        TRESS_UNPOISON(f + 1, (c + 1) * kClassBytes - sizeof(FreeFrame));
        lists.heads[c] = f->next;
        --lists.kept;
        return f;
    }
    // The whole class size, so the frame can serve any later frame of its class.
    return ::operator new((c + 1) * kClassBytes);
}

void FramePool::Give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    std::lock_guard<std::mutex> hold(gLock);
    Lists& lists = gLists;
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = lists.heads[c];
    lists.heads[c] = f;
    ++lists.kept;
    // A frame used after its sequence ended is still caught by the address sanitizer. The link
    // stays readable, so the leak checker follows the list to every kept frame.
    TRESS_POISON(f + 1, (c + 1) * kClassBytes - sizeof(FreeFrame));
}

std::size_t FramePool::KeptCount() {
    std::lock_guard<std::mutex> hold(gLock);
    return gLists.kept;
}

}  // namespace engine
