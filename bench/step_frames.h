#pragma once
// The common benchmark loop: one harness frame per iteration, reporting heap allocations per
// frame as the "allocs_per_frame" counter.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/runtime/headless_harness.h"

namespace bench {

inline void StepFramesCountingAllocations(benchmark::State& state,
                                          engine::HeadlessHarness& harness) {
    const std::uint64_t before = AllocationCount();
    std::int64_t frames = 0;
    ArmAllocationBacktraces(true);
    for (auto _ : state) {
        harness.Step(1);
        ++frames;
    }
    ArmAllocationBacktraces(false);
    state.counters["allocs_per_frame"] =
        double(AllocationCount() - before) / double(frames ? frames : 1);
}

}  // namespace bench
