#include "engine/sdl/RgbaPng.h"

#include <libdeflate.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdlib>
#include <cstring>
#include <memory>

namespace tolvar {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kLargestSide = 16384;
constexpr std::size_t kBytesPerPixel = 4;

std::uint32_t BigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

bool IsType(const unsigned char* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// Critical chunks only: libpng drops an ancillary chunk with a bad checksum and reads on.
bool IsCritical(const unsigned char* type) { return (type[0] & 0x20) == 0; }

#if defined(__SSE2__)
// One pixel's four bytes in the low lane.
__m128i Load4(const unsigned char* p) {
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}

void Store4(unsigned char* p, __m128i v) {
    const std::int32_t x = _mm_cvtsi128_si32(v);
    std::memcpy(p, &x, 4);
}

// Of the left, upper and upper-left pixels, per byte the one nearest left + up - upper-left
// (ties to the left, then the upper one), in 16-bit lanes.
__m128i PaethPredict(__m128i a, __m128i b, __m128i c) {
    const __m128i zero = _mm_setzero_si128();
    const auto abs16 = [&zero](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
    const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
    const __m128i pa = abs16(bc), pb = abs16(ac), pc = abs16(_mm_add_epi16(bc, ac));
    const __m128i least = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
    const __m128i takeA = _mm_cmpeq_epi16(pa, least), takeB = _mm_cmpeq_epi16(pb, least);
    __m128i nearest = _mm_or_si128(_mm_and_si128(takeB, b), _mm_andnot_si128(takeB, c));
    nearest = _mm_or_si128(_mm_and_si128(takeA, a), _mm_andnot_si128(takeA, nearest));
    return nearest;
}
#else
unsigned char Paeth(unsigned char a, unsigned char b, unsigned char c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}
#endif

// One row of `n` bytes (whole pixels) back from its filter, into `out` (RGBA order); `prev`
// is the row above, already unfiltered, or null for the first. The rows do not overlap.
bool Unfilter(unsigned char filter, const unsigned char* __restrict in, const unsigned char* __restrict prev,
              unsigned char* __restrict out, std::size_t n) {
    constexpr std::size_t bpp = kBytesPerPixel;
    if (prev == nullptr && (filter == 2 || filter == 4)) filter = filter == 2 ? 0 : 1;  // nothing above: 0s
    switch (filter) {
        case 0:
            std::memcpy(out, in, n);
            return true;
        case 1: {
#if defined(__SSE2__)
            __m128i left = _mm_setzero_si128();
            for (std::size_t i = 0; i < n; i += bpp) {
                left = _mm_add_epi8(left, Load4(in + i));
                Store4(out + i, left);
            }
#else
            for (std::size_t i = 0; i < bpp; ++i) out[i] = in[i];
            for (std::size_t i = bpp; i < n; ++i) out[i] = static_cast<unsigned char>(in[i] + out[i - bpp]);
#endif
            return true;
        }
        case 2: {
            std::size_t i = 0;
#if defined(__SSE2__)
            for (; i + 16 <= n; i += 16) {
                const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)),
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), sum);
            }
#endif
            for (; i < n; ++i) out[i] = static_cast<unsigned char>(in[i] + prev[i]);
            return true;
        }
        case 3:
            for (std::size_t i = 0; i < n; ++i) {
                const unsigned left = i >= bpp ? out[i - bpp] : 0u;
                const unsigned up = prev != nullptr ? prev[i] : 0u;
                out[i] = static_cast<unsigned char>(in[i] + ((left + up) >> 1));
            }
            return true;
        case 4: {
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            __m128i a = zero, c = zero;  // left and upper-left, as 16-bit lanes
            for (std::size_t i = 0; i < n; i += bpp) {
                const __m128i b = _mm_unpacklo_epi8(Load4(prev + i), zero);
                const __m128i x = _mm_unpacklo_epi8(Load4(in + i), zero);
                a = _mm_and_si128(_mm_add_epi16(x, PaethPredict(a, b, c)), _mm_set1_epi16(0xFF));
                Store4(out + i, _mm_packus_epi16(a, zero));
                c = b;
            }
#else
            for (std::size_t i = 0; i < bpp; ++i) out[i] = static_cast<unsigned char>(in[i] + prev[i]);
            for (std::size_t i = bpp; i < n; ++i) {
                out[i] = static_cast<unsigned char>(in[i] + Paeth(out[i - bpp], prev[i], prev[i - bpp]));
            }
#endif
            return true;
        }
        default:
            return false;
    }
}

// R, G, B, A to B, G, R, A in place.
void SwapRedBlue(unsigned char* row, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint32_t v;
        std::memcpy(&v, row + i * kBytesPerPixel, 4);
        v = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        std::memcpy(row + i * kBytesPerPixel, &v, 4);
    }
}

struct Decompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

RgbaPng::RgbaPng(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return;
    std::size_t at = sizeof kSignature;
    bool header = false, end = false;
    while (!end && size - at >= 12) {
        const std::uint32_t length = BigEndian(data + at);
        const unsigned char* type = data + at + 4;
        if (length > size - at - 12) return;  // cut short
        const unsigned char* body = type + 4;
        if (IsCritical(type) &&
            libdeflate_crc32(0, type, std::size_t{length} + 4) != BigEndian(body + length)) {
            checksumsOk_ = false;
        }
        if (!header) {
            // The header comes first: an 8-bit RGBA picture (colour type 6), deflate, no interlace.
            if (!IsType(type, "IHDR") || length != 13) return;
            width_ = BigEndian(body);
            height_ = BigEndian(body + 4);
            if (width_ == 0 || height_ == 0 || width_ > kLargestSide || height_ > kLargestSide) return;
            if (body[8] != 8 || body[9] != 6 || body[10] != 0 || body[11] != 0 || body[12] != 0) return;
            header = true;
        } else if (IsType(type, "IDAT")) {
            idat_.push_back({body, length});
        } else if (IsType(type, "IEND")) {
            end = true;
        } else if (IsCritical(type)) {
            return;  // a palette, or a critical chunk of a later kind
        }
        at += std::size_t{length} + 12;
    }
    valid_ = header && end && !idat_.empty();
}

bool RgbaPng::DecodeBgra(unsigned char* pixels, std::size_t pitch, Scratch* scratch) const {
    const std::size_t rowBytes = std::size_t{width_} * kBytesPerPixel;
    if (!valid_ || !checksumsOk_ || pixels == nullptr || pitch < rowBytes) return false;
    // One piece of compressed data: the chunks' bodies side by side (mostly just one).
    const unsigned char* compressed = idat_.front().data;
    std::size_t compressedSize = idat_.front().size;
    std::vector<unsigned char> joined;
    if (idat_.size() > 1) {
        for (const Span& s : idat_) joined.insert(joined.end(), s.data, s.data + s.size);
        compressed = joined.data();
        compressedSize = joined.size();
    }
    // Each row of the data is a filter byte and the row's bytes.
    const std::size_t filtered = (rowBytes + 1) * height_;
    Scratch own;
    Scratch& room = scratch != nullptr ? *scratch : own;
    if (room.size < filtered) {
        room.bytes.reset();  // given back before the larger one is taken
        room.bytes.reset(new (std::nothrow) unsigned char[filtered]);
        room.size = room.bytes != nullptr ? filtered : 0;
    }
    const unsigned char* rows = room.bytes.get();
    const std::unique_ptr<libdeflate_decompressor, Decompressor> inflater(libdeflate_alloc_decompressor());
    if (rows == nullptr || inflater == nullptr) return false;
    std::size_t got = 0;
    if (libdeflate_zlib_decompress(inflater.get(), compressed, compressedSize, room.bytes.get(), filtered, &got) !=
            LIBDEFLATE_SUCCESS ||
        got != filtered) {
        return false;
    }
    // Each row is unfiltered against the one above while that one is still in RGBA order; the
    // one above then turns to BGRA.
    unsigned char* prev = nullptr;
    for (std::uint32_t y = 0; y < height_; ++y) {
        const unsigned char* in = rows + y * (rowBytes + 1);
        unsigned char* out = pixels + y * pitch;
        if (!Unfilter(in[0], in + 1, prev, out, rowBytes)) return false;
        if (prev != nullptr) SwapRedBlue(prev, width_);
        prev = out;
    }
    SwapRedBlue(prev, width_);
    return true;
}

}  // namespace tolvar
