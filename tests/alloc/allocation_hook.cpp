#include "alloc/allocation_hook.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/counting_operator_new.h"

namespace {
// Per thread: the audio mixer and other workers may allocate whenever they like; the frame
// under test runs on the main thread.
thread_local std::uint64_t tAllocations = 0;
thread_local int tOpenScopes = 0;

// TRESS_ALLOC_BACKTRACE=1 prints where each counted allocation came from (resolve the
// offsets with addr2line in a build with debug info).
bool WantBacktraces() {
    static const bool wanted = [] {
        const char* v = std::getenv("TRESS_ALLOC_BACKTRACE");
        return v && *v && *v != '0';
    }();
    return wanted;
}

void Count() {
    if (tOpenScopes <= 0) return;
    ++tAllocations;
    if (!WantBacktraces()) return;
    --tOpenScopes;  // the backtrace itself may allocate once
    void* frames[24];
    const int n = backtrace(frames, 24);
    [[maybe_unused]] const auto w = write(STDERR_FILENO, "--- allocation\n", 15);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    ++tOpenScopes;
}
}  // namespace

namespace tress_test {

CountAllocations::CountAllocations() : start_(tAllocations) {
    ++tOpenScopes;
}

CountAllocations::~CountAllocations() {
    --tOpenScopes;
}

std::uint64_t CountAllocations::count() const {
    return tAllocations - start_;
}

}  // namespace tress_test

void OnCountedAllocation(std::size_t) {
    Count();
}
