/*
 * Keeps one heap-held state per coroutine sequence and drives it by polling: a wait writes its
 * kind, frame, serial and deadline into the state, and the two resume passes read them to decide
 * which sequences go on. Resume enters the innermost suspended coroutine directly; awaiting a
 * nested sequence moves that leaf down, and finishing it moves the leaf back up. Stopping goes
 * through Finish, which destroys the frames, while Compact recycles the state objects later, when
 * no pass is walking the list.
 */
#include "engine/scene/sequence_runner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Orders waits against frame points: a wait recorded during a frame point is never resumed by
// that same point.
std::uint64_t gWaitSerial = 0;
}  // namespace

SequenceHandle SequenceRunner::Start(Component* owner, Sequence sequence, std::string name) {
    if (!sequence.IsValid()) return {};
    Compact();
    std::unique_ptr<SequenceState> state;
    if (!spare_.empty()) {
        state = std::move(spare_.back());
        spare_.pop_back();
        *state = SequenceState();
    } else {
        state = std::make_unique<SequenceState>();
    }
    // Ids start at 1, which leaves 0 for an empty handle. A recycled state gets a fresh id, so
    // handles to its former sequence no longer match.
    state->id = ++nextId_;
    state->owner = owner;
    state->ownerKey = owner;
    state->name = std::move(name);
    state->root = std::move(sequence);
    state->root.handle_.promise().state = state.get();
    state->leaf = state->root.handle_;
    SequenceState& ref = *state;
    // Listed before its first run, so code in that run can already stop it. Moving the unique_ptr
    // leaves ref and the promise's pointer valid, because the state itself stays put.
    states_.push_back(std::move(state));
    SequenceHandle handle(ref.id);
    Resume(ref);  // runs at once up to its first wait
    return handle;
}

void SequenceRunner::RecordWait(SequenceState* state, std::coroutine_handle<> leaf, WaitKind kind,
                                float seconds, const WaitPredicate& predicate) {
    if (!state) return;
    state->leaf = leaf;
    state->wait = kind;
    state->waitFrame = frameTick_;
    state->waitSerial = ++gWaitSerial;
    state->waitUntil = Time::time() + seconds;
    state->predicate = predicate;
}

void SequenceRunner::Resume(SequenceState& state) {
    if (state.done || state.stopRequested) return;
    state.wait = WaitKind::None;
    // Covers the whole resume() call: a body that stops itself only raises stopRequested, and
    // Finish destroys the frames below, once the coroutine is suspended again.
    state.running = true;
    state.leaf.resume();
    state.running = false;
    if (state.done || state.stopRequested) Finish(state);
}

void SequenceRunner::Finish(SequenceState& state) {
    if (state.running) {
        state.stopRequested = true;  // destroyed once its resume() returns
        return;
    }
    // Set before the frames go, so a destructor in them that asks sees the sequence as ended, and
    // a Stop from there passes over it.
    state.done = true;
    state.root = Sequence();  // destroys the frames, innermost through the awaiting temporaries
    state.predicate = WaitPredicate();
    state.owner.Reset();
}

void SequenceRunner::Stop(SequenceHandle handle) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->id == handle.id() && !states_[i]->done) Finish(*states_[i]);
}

void SequenceRunner::Stop(const Component* owner, std::string_view name) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        // Every match is stopped, not just the first, and an empty name matches the owner's
        // unnamed sequences. The owner pointer is only compared, never followed.
        if (!s.done && s.ownerKey == owner && s.name == name) Finish(s);
    }
}

void SequenceRunner::StopAll(const Component* owner) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        if (!s.done && s.ownerKey == owner) Finish(s);
    }
}

void SequenceRunner::StopEverything() {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (!states_[i]->done) Finish(*states_[i]);
}

bool SequenceRunner::IsRunning(SequenceHandle handle) const {
    for (const auto& s : states_)
        if (s->id == handle.id()) return !s->done && !s->stopRequested;
    // A state already recycled is not found, which reads the same as finished.
    return false;
}

std::size_t SequenceRunner::RunningCount() const {
    std::size_t n = 0;
    for (const auto& s : states_)
        n += !s->done && !s->stopRequested;
    return n;
}

void SequenceRunner::ResumeAfterUpdate() {
    ++iterating_;
    // With the serial at 41 here, a wait recorded during this pass gets 42 or more and is skipped.
    // That matters for sequences started by a resumed one: they are appended to states_ and the
    // loop still reaches them.
    const std::uint64_t pointSerial = gWaitSerial;
    const int frame = frameTick_;
    const float now = Time::time();
    for (std::size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        if (s.done || s.stopRequested || s.waitSerial > pointSerial) continue;
        if (!s.owner) {  // owner gone without telling us: never resume into a dead object
            Finish(s);
            continue;
        }
        bool ready = false;
        switch (s.wait) {
            case WaitKind::NextFrame:
                // A wait recorded in frame 7 passes from frame 8 on. Seconds has the same test, so
                // even a wait of zero seconds lasts until a later frame.
                ready = frame > s.waitFrame;
                break;
            case WaitKind::Seconds:
                ready = frame > s.waitFrame && now >= s.waitUntil - 1e-6f;
                break;
            case WaitKind::Until:
                // No frame test here: a condition recorded before this pass can succeed in the
                // same frame. An empty predicate counts as true.
                ready = !s.predicate || s.predicate();
                break;
            default:
                break;
        }
        if (ready) Resume(s);
    }
    --iterating_;
    Compact();
}

void SequenceRunner::ResumeEndOfFrame() {
    ++iterating_;
    const std::uint64_t pointSerial = gWaitSerial;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        // No frame test either, so a wait recorded earlier in this frame, even by
        // ResumeAfterUpdate, ends in it.
        if (s.done || s.stopRequested || s.wait != WaitKind::EndOfFrame ||
            s.waitSerial > pointSerial)
            continue;
        if (!s.owner) {
            Finish(s);
            continue;
        }
        Resume(s);
    }
    --iterating_;
    Compact();
}

void SequenceRunner::Compact() {
    // Removing entries would shift the indices under a running pass, so clean-up waits until the
    // outermost one ends.
    if (iterating_ > 0) return;
    if (spare_.capacity() < kSpareStates) spare_.reserve(kSpareStates);
    // Effects start sequences in stroke frames: finished states are reused, not reallocated.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        std::unique_ptr<SequenceState>& s = states_[i];
        // Live states slide down in order: done, live, done, live leaves the two live ones at 0
        // and 1. A state that is done but still inside resume() stays, since Resume will touch it
        // again. Once spare_ is full, further finished states are freed.
        if (s->done && !s->running) {
            if (spare_.size() < kSpareStates) spare_.push_back(std::move(s));
            continue;
        }
        if (kept != i) states_[kept] = std::move(s);
        ++kept;
    }
    states_.resize(kept);
}

// The parts of a sequence that reach its running state, which lives here with the runner.

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A nested sequence hands control straight back to its parent, with no frame lost between
    // them.
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    // The root only marks itself done; the no-op handle returns control to Resume, which then
    // calls Finish to destroy the frames.
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(
    std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = handle_.promise();
    // The child shares its parent's state, so its waits are recorded there, and returning its
    // handle starts it at once.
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
    // Polled after Update: if the awaited sequence ends earlier in the same pass, the waiter goes
    // on in that pass, otherwise in a later one.
    return Until([handle] { return !handle.IsRunning(); });
}

}  // namespace engine
