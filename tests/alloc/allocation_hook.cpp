#include "alloc/allocation_hook.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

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

void* operator new(std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
