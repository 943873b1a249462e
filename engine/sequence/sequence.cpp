/*
 * Links nested coroutine frames into one chain that the runner resumes from its innermost end.
 * Awaiting a sequence makes the parent its continuation and points the shared state's leaf at the
 * child. The child's final suspend hands control and leaf back to the parent, while a root's marks
 * the state done. Frame memory is taken from the pool and returned to it.
 */
#include "engine/sequence/sequence.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/sequence/frame_pool.h"
#include "engine/sequence/sequence_runner.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    // Only a root gets here. Its frame stays suspended until the Sequence that owns it destroys
    // it.
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void* Sequence::promise_type::operator new(std::size_t size) {
    return FramePool::Take(size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    FramePool::Give(frame, size);
}

// The exception ends here after logging, so the coroutine goes on to its final suspend and an
// awaiting parent continues as if the child had returned.
void Sequence::promise_type::unhandled_exception() {
    try {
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

std::coroutine_handle<> Sequence::await_suspend(
    std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = handle_;
    return handle_;
}

void WaitAwaiter::Suspend(std::coroutine_handle<Sequence::promise_type> h, WaitKind kind,
                          float seconds, const WaitPredicate& predicate) {
    SequenceRunner::RecordWait(h.promise().state, h, kind, seconds, predicate);
}

bool SequenceHandle::IsRunning() const {
    return id_ != 0 && World::Get().sequences().IsRunning(*this);
}

Until WaitFor(SequenceHandle handle) {
    // The handle is captured by value, so the predicate does not depend on the caller's variable.
    return Until([handle] { return !handle.IsRunning(); });
}

}  // namespace engine
