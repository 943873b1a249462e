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
#include <new>
#include <string>
#include <type_traits>
#include <utility>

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

// What Until waits on, kept by plain copy: a small callable whose captures are plain values,
// pointers or references. Owning captures (a shared_ptr, a string, a std::function) are refused
// at compile time: the compiler we ship with copies co_await temporaries bit by bit and destroys
// both copies, so an owning capture would be released twice. Keep such state in the sequence's
// own variables and capture it by reference, or poll it in a loop of NextFrame.
template <typename P>
concept PlainWaitPredicate = std::is_invocable_r_v < bool,
        std::decay_t<P>
& > &&std::is_trivially_copyable_v<std::decay_t<P>>&&
        std::is_trivially_destructible_v<std::decay_t<P>>;

class WaitPredicate {
public:
    static constexpr std::size_t kCaptureBytes = 32;

    WaitPredicate() = default;
    template <typename Predicate>
    requires std::is_invocable_r_v < bool, std::decay_t<Predicate>
    & > explicit WaitPredicate(Predicate&& predicate) {
        using P = std::decay_t<Predicate>;
        static_assert(PlainWaitPredicate<P>,
                      "engine::Until: capture only plain values, pointers or references. A "
                      "temporary inside co_await is copied bit by bit and destroyed twice by this "
                      "compiler, so an owning capture (shared_ptr, string, std::function) would "
                      "be released twice. Keep it in a variable of the sequence and capture that "
                      "by reference.");
        static_assert(sizeof(P) <= kCaptureBytes && alignof(P) <= alignof(std::max_align_t),
                      "engine::Until: the predicate captures too much; capture one pointer or "
                      "reference to the state instead.");
        ::new (static_cast<void*>(bytes_)) P(std::forward<Predicate>(predicate));
        call_ = [](void* bytes) { return bool((*std::launder(static_cast<P*>(bytes)))()); };
    }

    explicit operator bool() const { return call_ != nullptr; }
    bool operator()() { return call_(bytes_); }

private:
    alignas(std::max_align_t) unsigned char bytes_[kCaptureBytes]{};
    bool (*call_)(void*) = nullptr;
};
static_assert(std::is_trivially_copyable_v<WaitPredicate>);

// Base of the waits: records what the innermost running sequence waits for.
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    void Suspend(std::coroutine_handle<Sequence::promise_type> h, WaitKind kind, float seconds,
                 const WaitPredicate& predicate);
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
    template <typename Predicate>
    requires std::is_invocable_r_v < bool, std::decay_t<Predicate>
    & > explicit Until(Predicate&& p) : predicate(std::forward<Predicate>(p)) {}
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
        Suspend(h, WaitKind::Until, 0, predicate);
    }
    WaitPredicate predicate;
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
