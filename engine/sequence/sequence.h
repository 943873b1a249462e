#pragma once
// Timed sequences: C++20 coroutines owned by a component. A sequence runs at once until its first
// wait, then resumes at the frame point its wait names:
//   co_await NextFrame();       next frame, after Update
//   co_await Seconds(s);        once s seconds of game time have passed, after Update
//   co_await Until(pred);       the first frame after Update at which pred() holds
//   co_await EndOfFrame();      after this frame has been drawn (fades and flashes draw here)
//   co_await OtherSequence();   runs the other one inside this one and waits for its end
//   co_await WaitFor(handle);   waits for a sequence started separately
// Sequences stop when stopped by handle or name, or when their owner's object is destroyed or
// deactivated. Start them with Component::StartSequence.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct SequenceState;

class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Frames come from, and go back to, the frame pool (frame_pool.h).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool IsValid() const { return bool(handle_); }

    // Awaiting a sequence runs it nested in the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class SequenceRunner;
    explicit Sequence(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Until, EndOfFrame };

// Base of the waits: records what the innermost running sequence waits for.
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    void Suspend(std::coroutine_handle<Sequence::promise_type> h, WaitKind kind, float seconds,
                 std::function<bool()> predicate);
};

struct NextFrame : WaitAwaiter {
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
        Suspend(h, WaitKind::NextFrame, 0, {});
    }
};

struct EndOfFrame : WaitAwaiter {
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
        Suspend(h, WaitKind::EndOfFrame, 0, {});
    }
};

struct Seconds : WaitAwaiter {
    explicit Seconds(float s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
        Suspend(h, WaitKind::Seconds, seconds, {});
    }
    float seconds;
};

struct Until : WaitAwaiter {
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
        Suspend(h, WaitKind::Until, 0, std::move(predicate));
    }
    std::function<bool()> predicate;
};

// Names a started sequence. Empty when default-constructed.
class SequenceHandle {
public:
    SequenceHandle() = default;
    bool IsRunning() const;
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const SequenceHandle&) const = default;

private:
    friend class SequenceRunner;
    explicit SequenceHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// Waits until a separately started sequence has ended (at once if it already has).
Until WaitFor(SequenceHandle handle);

}  // namespace engine
