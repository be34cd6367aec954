/*
 * Maps zeroed memory for pixels and gives it back. Reset frees the old block first, so pointers
 * from data() end with each call, even one that fails. On Linux it then maps small requests as
 * they are and larger ones on a huge-page boundary, with their pages faulted in ahead; elsewhere
 * it uses calloc. On Linux mapped_ and mappedBytes_ describe exactly the block Free must unmap.
 */
#include "engine/sdl/PixelBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tolvar {

namespace {

#if defined(__linux__)
constexpr std::size_t kHugePage = std::size_t{2} << 20;
#endif

}  // namespace

PixelBuffer::~PixelBuffer() { Free(); }

void PixelBuffer::TakePages(void* start, std::size_t bytes, std::size_t granule) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Rounded inwards, so only granules wholly inside the range are touched; a range holding none
    // returns below.
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + granule - 1) / granule * granule;
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) / granule * granule;
    if (end <= first) return;
    constexpr std::uintptr_t kThreads = 4;
    // Rounded up to a granule so that none is split between threads: 10 MB in 2 MB granules gives
    // parts of 4, 4 and 2 MB, so two helpers and this thread.
    const std::uintptr_t part = ((end - first) / kThreads + granule - 1) / granule * granule;
    const auto take = [](std::uintptr_t from, std::uintptr_t to) {
        // The result is ignored: pages not taken here are faulted in at first touch.
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    };
    std::vector<std::thread> helpers;
    for (std::uintptr_t from = first + part; from < end; from += part) {
        try {
            helpers.emplace_back(take, from, std::min(from + part, end));
        } catch (const std::system_error&) {
            take(from, std::min(from + part, end));  // no thread to be had: here, then
        }
    }
    take(first, std::min(first + part, end));
    for (std::thread& t : helpers) t.join();
#else
    (void)start;
    (void)bytes;
    (void)granule;
#endif
}

void PixelBuffer::Free() {
#if defined(__linux__)
    if (mapped_ != nullptr) munmap(mapped_, mappedBytes_);
#else
    std::free(mapped_);
#endif
    mapped_ = nullptr;
    mappedBytes_ = 0;
    pixels_ = nullptr;
    count_ = 0;
}

bool PixelBuffer::Reset(std::size_t count) {
    Free();
    if (count == 0) return true;
    const std::size_t bytes = count * sizeof(std::uint32_t);
#if defined(__linux__)
    if (bytes < kHugePage) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return false;
        mapped_ = p;
        mappedBytes_ = bytes;
        pixels_ = static_cast<std::uint32_t*>(p);
    } else {
        // A huge page needs a 2 MB boundary: a page more is mapped and the ends cut off.
        const std::size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        // For 4 MB wanted, 6 MB is mapped; if that starts at 3 MB, the block begins at 4 MB and 1
        // MB is cut from each end.
        void* p = mmap(nullptr, whole + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return false;
        const auto start = reinterpret_cast<std::uintptr_t>(p);
        const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
        if (aligned > start) munmap(p, aligned - start);
        const std::uintptr_t end = start + whole + kHugePage;
        if (end > aligned + whole) munmap(reinterpret_cast<void*>(aligned + whole), end - (aligned + whole));
        mapped_ = reinterpret_cast<void*>(aligned);
        mappedBytes_ = whole;
#if defined(MADV_HUGEPAGE)
        madvise(mapped_, whole, MADV_HUGEPAGE);  // advice only: small pages when refused
#endif
        // Comes after the advice, which has to be in place before the pages are faulted in to
        // affect their size.
        TakePages(mapped_, whole, kHugePage);
        pixels_ = static_cast<std::uint32_t*>(mapped_);
    }
#else
    mapped_ = std::calloc(count, sizeof(std::uint32_t));
    if (mapped_ == nullptr) return false;
    pixels_ = static_cast<std::uint32_t*>(mapped_);
#endif
    count_ = count;
    return true;
}

}  // namespace tolvar
