/*
 * Counts heap allocations in one atomic total and, while armed, writes a call stack for each to
 * stderr. OnCountedAllocation is where an allocation is reported; a benchmark reads the total
 * before and after its work and subtracts.
 */
#include "alloc_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "tests/support/counting_operator_new.h"

namespace {
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<bool> gArmed{false};
// backtrace may itself allocate, which would lead back into TraceIfArmed without end. The flag is
// per thread, so other threads are still traced meanwhile.
thread_local bool tInsideTrace = false;

void TraceIfArmed(std::size_t size) {
    if (!gArmed.load(std::memory_order_relaxed) || tInsideTrace) return;
    tInsideTrace = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    // A stack buffer and a plain write keep this report from using the heap.
    char line[64];
    const int len = std::snprintf(line, sizeof line, "--- allocation of %zu bytes\n", size);
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line, std::size_t(len));
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    tInsideTrace = false;
}
}  // namespace

namespace bench {
std::uint64_t AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

void ArmAllocationBacktraces(bool armed) {
    // The variable is read once, on the first call. Unset, empty or starting with 0 means off.
    static const bool wanted = [] {
        const char* v = std::getenv("TRESS_ALLOC_BACKTRACE");
        if (!v || !*v || *v == '0') return false;
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder now, not inside a traced allocation
        return true;
    }();
    gArmed.store(armed && wanted, std::memory_order_relaxed);
}
}  // namespace bench

void OnCountedAllocation(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    TraceIfArmed(size);
}
