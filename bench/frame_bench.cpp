// A steady-state frame of 10,000 components: the cost of the frame loop itself.
#include <benchmark/benchmark.h>

#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "step_frames.h"

namespace {

// Does next to no work per call, so the time measured is mostly the loop's own cost of reaching
// each component.
class Spinner : public engine::Component {
protected:
    void Update() override {
        angle_ += 1.0f;
        if (angle_ > 360.0f) angle_ = 0.0f;
    }
    void LateUpdate() override { ++lateCalls_; }

private:
    float angle_ = 0.0f;
    int lateCalls_ = 0;
};

// 1000 objects with 10 spinners each give the 10,000 components; with Update and LateUpdate that
// makes 20,000 calls a frame.
void BM_SteadyFrame10kComponents(benchmark::State& state) {
    engine::HeadlessHarness harness;
    for (int i = 0; i < 1000; ++i) {
        auto* go = engine::GameObject::Create("spinner");
        for (int c = 0; c < 10; ++c)
            go->AddComponent<Spinner>();
    }
    harness.Step(3);  // past Start
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_SteadyFrame10kComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
