#pragma once
// Replaces the global allocation functions of one test program so a test can count the C++
// heap allocations of a stretch of frames. Include it from exactly one file of a test or
// benchmark executable (each *_test.cpp and *_bench.cpp is its own executable): the
// replacements are ordinary definitions. Counting is off until a test sets gCounting.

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

namespace counting_allocator {
inline void* Allocate(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace counting_allocator

void* operator new(std::size_t size) { return counting_allocator::Allocate(size); }
void* operator new[](std::size_t size) { return counting_allocator::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counting_allocator::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counting_allocator::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return counting_allocator::AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return counting_allocator::AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
