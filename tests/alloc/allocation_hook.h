#pragma once
// Heap allocations counted on the calling thread while a CountAllocations scope is open. This
// test binary replaces operator new (allocation_hook.cpp); nothing else in the suite does.
#include <cstdint>

namespace tress_test {

class CountAllocations {
public:
    CountAllocations();
    ~CountAllocations();
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;

    // Allocations made on this thread since the scope opened.
    std::uint64_t count() const;

private:
    std::uint64_t start_;
};

}  // namespace tress_test
