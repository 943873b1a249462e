#pragma once
// The global operator new and delete of a binary that counts its allocations (the allocation
// tests, the benches): every new calls OnCountedAllocation(size) first, which the binary defines.
// Replacements may not be inline, so this holds their definitions: include it in exactly one
// source file of the binary.
#include <cstddef>
#include <cstdlib>
#include <new>

void OnCountedAllocation(std::size_t size);

void* operator new(std::size_t size) {
    OnCountedAllocation(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    OnCountedAllocation(size);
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
