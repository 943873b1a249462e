#pragma once
// Counts heap allocations made by the benchmark process (operator new is replaced in
// alloc_counter.cpp), so a benchmark can report allocations per frame.
#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}
