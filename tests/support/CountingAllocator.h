#pragma once
// Replaces the global allocation functions of one test program so a test can count the C++
// heap allocations of a stretch of frames. Include it from exactly one file of a test
// executable (each *_test.cpp is its own executable): the replacements are ordinary
// definitions. Counting is off until a test sets gCounting.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

inline std::atomic<bool> gCounting{false};
inline std::atomic<long> gAllocations{0};

// These replacements are the allocation functions, so free() on what operator new returned is
// right; GCC 12 sees the malloc/free pair through inlining and warns about a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
