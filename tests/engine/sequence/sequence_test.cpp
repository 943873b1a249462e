/*
 * Tests coroutine sequences that components start and the engine resumes at set points of a frame.
 * A sequence runs at once up to its first co_await, then waits for the next frame, the end of the
 * frame, some game time, a condition or another sequence. The Owner component supplies the
 * sequences, which report through pointers to the test's locals, so those locals must live as long
 * as the sequences run. Marker logs the ordinary updates, giving the resume points something to be
 * ordered against.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"

namespace {

using engine::EndOfFrame;
using engine::GameObject;
using engine::NextFrame;
using engine::Seconds;
using engine::Sequence;
using engine::Until;

// Written by both Marker and Owner, so updates and resume points appear in the order they
// happened; SetUp clears it for each test.
std::vector<std::string> gLog;

class Marker : public engine::Component {
protected:
    void Update() override {
        gLog.push_back("Update" + std::to_string(engine::Time::frameCount()));
    }
    void LateUpdate() override {
        gLog.push_back("LateUpdate" + std::to_string(engine::Time::frameCount()));
    }
};

class Owner : public engine::Component {
public:
    Sequence Points() {
        gLog.push_back("started");
        co_await NextFrame();
        gLog.push_back("after-next-frame" + std::to_string(engine::Time::frameCount()));
        co_await EndOfFrame();
        gLog.push_back("end-of-frame" + std::to_string(engine::Time::frameCount()));
    }
    Sequence Wait(float s, int* resumedFrame) {
        co_await Seconds(s);
        *resumedFrame = engine::Time::frameCount();
    }
    // Counts before it waits, so the count is 1 right after the start and grows by one with each
    // frame.
    Sequence Forever(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
    Sequence Child(int* steps) {
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
    // Awaiting a Child runs it as part of this sequence: the parent goes on once the child has
    // finished.
    Sequence Parent(int* steps, bool* done) {
        co_await Child(steps);
        co_await Child(steps);
        *done = true;
    }
    Sequence WaitsFor(engine::SequenceHandle other, bool* done) {
        co_await engine::WaitFor(other);
        *done = true;
    }
};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog.clear();
        auto* go = GameObject::Create("owner");
        go->AddComponent<Marker>();
        owner = go->AddComponent<Owner>();
    }
    // Each step advances game time by 0.1 s, which the timing test relies on.
    engine::HeadlessHarness harness{0.1f};
    Owner* owner = nullptr;
};

TEST_F(SequenceTest, ResumesAtTheDocumentedPointsOfTheFrame) {
    harness.Step(1);  // frame 0
    gLog.clear();
    owner->StartSequence(owner->Points());
    EXPECT_EQ(gLog, (std::vector<std::string>{"started"})) << "runs at once up to its first wait";
    harness.Step(1);  // frame 1
    // A sequence waiting for the next frame resumes between Update and LateUpdate, and the end of
    // the frame comes after both.
    EXPECT_EQ(gLog, (std::vector<std::string>{"started", "Update1", "after-next-frame1",
                                              "LateUpdate1", "end-of-frame1"}));
}

TEST_F(SequenceTest, SecondsWaitInGameTime) {
    int resumed = -1;
    // Frames count from 0, so the fourth step is frame 3. The wait of 0.35 s is not over at 0.3 s
    // and ends at the first frame past it.
    owner->StartSequence(owner->Wait(0.35f, &resumed));
    harness.Step(3);  // t = 0.3
    EXPECT_EQ(resumed, -1);
    harness.Step(1);  // t = 0.4
    EXPECT_EQ(resumed, 3);
}

TEST_F(SequenceTest, UntilResumesOnceTheConditionHolds) {
    bool flag = false;
    bool done = false;
    struct Local {
        static Sequence Run(bool* f, bool* d) {
            // The lambda captures a bare pointer, which meets the plain copy rule asserted below
            // this test.
            co_await Until([f] { return *f; });
            *d = true;
        }
    };
    owner->StartSequence(Local::Run(&flag, &done));
    harness.Step(3);
    EXPECT_FALSE(done);
    flag = true;
    harness.Step(1);
    EXPECT_TRUE(done);
}

// Until keeps its predicate by plain copy: owning captures do not compile (a co_await temporary
// is copied bit by bit and destroyed twice by our compiler), plain and by-reference ones do.
static_assert(!engine::PlainWaitPredicate<decltype([p = std::make_shared<int>(1)] { return *p; })>);
// std::function owns the callable it wraps, so it is refused like the shared pointer capture
// above; a raw pointer owns nothing and passes.
static_assert(!engine::PlainWaitPredicate<std::function<bool()>>);
static_assert(engine::PlainWaitPredicate<decltype([f = (bool*)nullptr] { return *f; })>);

TEST_F(SequenceTest, UntilOnSharedStateKeptByTheSequenceReleasesItOnce) {
    std::weak_ptr<bool> watch;
    long countWhileWaiting = 0;
    struct Local {
        static Sequence Run(std::weak_ptr<bool>* watch, long* count) {
            // This variable lives in the coroutine's frame, so the reference captured by the
            // lambda stays valid while the sequence is suspended.
            auto ready = std::make_shared<bool>(false);
            *watch = ready;
            co_await Until([&ready] { return *ready; });
            *count = ready.use_count();
        }
    };
    owner->StartSequence(Local::Run(&watch, &countWhileWaiting));
    harness.Step(2);
    ASSERT_FALSE(watch.expired());
    // The weak pointer does not count as an owner, so this 1 is the sequence's own variable; a
    // copy held by the wait would make it 2.
    EXPECT_EQ(watch.use_count(), 1) << "waiting holds no extra owner";
    *watch.lock() = true;
    harness.Step(1);
    EXPECT_EQ(countWhileWaiting, 1);
    EXPECT_TRUE(watch.expired()) << "the sequence's own variable went with its end";
}

TEST_F(SequenceTest, StopsByHandleByNameAndWithItsOwner) {
    int a = 0, b = 0, c = 0;
    auto handle = owner->StartSequence(owner->Forever(&a));
    owner->StartSequence(owner->Forever(&b), "blink");
    owner->StartSequence(owner->Forever(&c), "other");
    harness.Step(2);
    // One count at the start and one for each of the two frames.
    EXPECT_EQ(a, 3);
    owner->StopSequence(handle);
    owner->StopSequence("blink");
    EXPECT_FALSE(handle.IsRunning());
    harness.Step(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 5) << "stopping by name leaves the others running";

    // Deactivation ends the sequences instead of pausing them. The object is switched on again so
    // that a new one can be started.
    owner->gameObject()->SetActive(false);
    harness.Step(1);
    EXPECT_EQ(c, 5) << "deactivating the owner's object stops its sequences";
    owner->gameObject()->SetActive(true);
    int d = 0;
    owner->StartSequence(owner->Forever(&d));
    engine::Destroy(owner->gameObject());
    harness.Step(3);
    EXPECT_EQ(d, 2) << "one more step in the frame the object is destroyed at the end of";
    EXPECT_EQ(engine::World::Get().sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, NestedSequencesAndWaitingForAnother) {
    int steps = 0;
    bool parentDone = false;
    owner->StartSequence(owner->Parent(&steps, &parentDone));
    // Starting the parent runs the first child up to its wait, for one step. The next frame
    // finishes that child and begins the second in the same go, making 3; the frame after brings 4
    // and ends the parent.
    EXPECT_EQ(steps, 1);
    harness.Step(1);
    EXPECT_EQ(steps, 3);
    harness.Step(1);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(parentDone);

    int ticks = 0;
    bool waiterDone = false;
    auto forever = owner->StartSequence(owner->Forever(&ticks));
    owner->StartSequence(owner->WaitsFor(forever, &waiterDone));
    harness.Step(2);
    EXPECT_FALSE(waiterDone);
    // A stopped sequence counts as over for those waiting on it, so the waiter finishes in the
    // next frame although this one never ran to its end.
    owner->StopSequence(forever);
    harness.Step(1);
    EXPECT_TRUE(waiterDone);
}

TEST_F(SequenceTest, ASequenceMayDestroyItsOwnObject) {
    struct Local {
        static Sequence Run(engine::GameObject* go) {
            co_await NextFrame();
            // The sequence destroys its own owner while it is running. It may carry on to its next
            // co_await, but must not be resumed after that.
            engine::DestroyImmediate(go);
            co_await NextFrame();
            ADD_FAILURE() << "resumed after its owner died";
        }
    };
    // Taken before the destruction, because the fixture's owner pointer must not be used once the
    // object is gone.
    engine::Ref<GameObject> ref = owner->gameObject();
    owner->StartSequence(Local::Run(owner->gameObject()));
    harness.Step(3);
    EXPECT_FALSE(ref);
}

}  // namespace
