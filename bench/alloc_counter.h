#pragma once
// Counts heap allocations made by the benchmark process (operator new is replaced in
// alloc_counter.cpp), so a benchmark can report allocations per frame.
//
// Finding where a stray allocation comes from: run a bench with TRESS_ALLOC_BACKTRACE=1. Every
// allocation made while counting is armed (the frames of StepFramesCountingAllocations) then
// prints a backtrace to stderr; `addr2line -f -C -e tress_bench +OFFSET` names the callers in a
// build with debug info.
#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
// Arms or disarms the backtraces above (they print only when the variable is set).
void ArmAllocationBacktraces(bool armed);
}  // namespace bench
