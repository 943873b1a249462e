#pragma once
// FramePool: the memory of finished sequences' coroutine frames, kept for the next sequences.
// Effects start short sequences in the middle of a stroke (a puff's clean-up, a bubble's pop);
// once a scene has run each kind once, starting another takes a kept frame instead of the heap.
// Frames are sorted into size classes of 64 bytes; larger ones go to the heap every time. Kept
// memory is never handed back.
#include <cstddef>

namespace engine {

class FramePool {
public:
    static constexpr std::size_t kClassBytes = 64;
    static constexpr std::size_t kClasses = 32;  // frames up to 2 KB are kept

    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
    // Frames kept for reuse (tests).
    static std::size_t KeptCount();
};

}  // namespace engine
