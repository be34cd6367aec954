#pragma once
// Pixels of a large picture, fresh and zero on every Reset, mapped straight from the system.
//
// A vector's zero-fill touched every page of a screen-sized copy in the frame that made it
// (the felt's kept copy: 5.7 MB, the first frame's largest cost); fresh pages are zero already.
// Large ones are asked for in huge pages, which the system faults in a 2 MB page at a time
// rather than 4 KB, a third of the time for a screen's worth, and taken on a few threads.

#include <cstddef>
#include <cstdint>

namespace tolvar {

class PixelBuffer {
public:
    PixelBuffer() = default;
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    // `count` zero pixels in place of what was held; false (and empty) when there is no memory.
    bool Reset(std::size_t count);
    std::uint32_t* data() { return pixels_; }
    const std::uint32_t* data() const { return pixels_; }
    std::size_t size() const { return count_; }

    // Faults in the pages of fresh memory (whole pages inside the range) on a few threads at
    // once, before the first drawing touches them: one thread faulting them as it draws spends
    // most of a first picture's time there. Nothing where the system cannot do it.
    static void TakePages(void* start, std::size_t bytes, std::size_t granule = 4096);

private:
    void Free();

    std::uint32_t* pixels_ = nullptr;
    std::size_t count_ = 0;
    void* mapped_ = nullptr;  // what to give back, and its length
    std::size_t mappedBytes_ = 0;
};

}  // namespace tolvar
