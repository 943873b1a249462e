#pragma once
// Runs the world's timed sequences at their frame points. Internal to the engine: game code
// starts and stops sequences through Component.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"

namespace engine {

struct SequenceState {
    std::uint64_t id = 0;
    Ref<Component> owner;
    const Component* ownerKey = nullptr;  // for stopping by owner while the owner is dying
    std::string name;
    Sequence root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    int waitFrame = 0;
    std::uint64_t waitSerial = 0;
    float waitUntil = 0;
    WaitPredicate predicate;
    bool running = false;  // inside resume(): destroying the frame must wait
    bool stopRequested = false;
    bool done = false;
};

class SequenceRunner {
public:
    SequenceHandle Start(Component* owner, Sequence sequence, std::string name);
    void Stop(SequenceHandle handle);
    void Stop(const Component* owner, std::string_view name);
    void StopAll(const Component* owner);
    void StopEverything();
    bool IsRunning(SequenceHandle handle) const;
    std::size_t RunningCount() const;

    // Frame points. BeginFrame marks a new frame: waits recorded before it may resume in it.
    void BeginFrame() { ++frameTick_; }
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

    // Called by waits while a sequence suspends.
    static void RecordWait(SequenceState* state, std::coroutine_handle<> leaf, WaitKind kind,
                           float seconds, const WaitPredicate& predicate);

private:
    void Resume(SequenceState& state);
    void Finish(SequenceState& state);
    void Compact();

    // Finished states kept for the next starts, up to this many.
    static constexpr std::size_t kSpareStates = 128;

    static inline int frameTick_ = 0;
    std::vector<std::unique_ptr<SequenceState>> states_;
    std::vector<std::unique_ptr<SequenceState>> spare_;
    std::uint64_t nextId_ = 0;
    int iterating_ = 0;
};

}  // namespace engine
