/*
 * Manages the coroutine frame behind a sequence: its memory, an exception that escapes its body,
 * and its destruction by the one Sequence that owns it.
 */
#include "engine/sequence/sequence.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/sequence/frame_pool.h"

namespace engine {

void* Sequence::promise_type::operator new(std::size_t size) {
    return FramePool::Take(size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    FramePool::Give(frame, size);
}

void Sequence::promise_type::unhandled_exception() {
    try {
        // Rethrowing lets the handlers tell the type; once caught here, the coroutine goes on to
        // final_suspend as if finished.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("[sequence] stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("[sequence] stopped by an unknown exception");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
