#include "engine/sdl/SoftwareRaster.h"

// Sections: target and clip; the pixel loop; polygons; the kept copy.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "engine/sdl/SoftwareTexture.h"

namespace tolvar {

// ---- target and clip -------------------------------------------------------------------------

bool SoftwareRaster::Supports(const SDL_Surface* surface) {
    if (surface == nullptr || surface->pixels == nullptr || SDL_MUSTLOCK(surface)) return false;
    const Uint32 f = surface->format->format;
    return (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888) && surface->pitch % 4 == 0;
}

bool SoftwareRaster::Begin(SDL_Surface* target) {
    target_ = nullptr;
    pixels_ = 0;
    if (!Supports(target)) return false;
    target_ = target;
    pixels_base_ = static_cast<std::uint32_t*>(target->pixels);
    pitch_ = target->pitch / 4;
    SetClip(0, 0, target->w, target->h);
    SetRegion(0, 0, target->w, target->h);
    return true;
}

namespace {

// [x0, x1) x [y0, y1) of the rectangle, inside a w x h target.
void CutToTarget(int x, int y, int w, int h, int tw, int th, int& x0, int& y0, int& x1, int& y1) {
    x0 = std::clamp(x, 0, tw);
    y0 = std::clamp(y, 0, th);
    x1 = std::clamp(x + std::max(w, 0), x0, tw);
    y1 = std::clamp(y + std::max(h, 0), y0, th);
}

}  // namespace

void SoftwareRaster::SetRegion(int x, int y, int w, int h) {
    const RasterRect rect{x, y, x + std::max(w, 0), y + std::max(h, 0)};
    SetRegions(&rect, 1);
}

void SoftwareRaster::SetRegions(const RasterRect* rects, int count) {
    const int tw = target_ != nullptr ? target_->w : 0, th = target_ != nullptr ? target_->h : 0;
    regionCount_ = 0;
    regionX0_ = regionY0_ = regionX1_ = regionY1_ = 0;
    for (int i = 0; i < std::min(count, kMaxRegions); ++i) {
        RasterRect r;
        CutToTarget(rects[i].x0, rects[i].y0, rects[i].x1 - rects[i].x0, rects[i].y1 - rects[i].y0, tw, th, r.x0, r.y0,
                    r.x1, r.y1);
        if (r.x0 >= r.x1 || r.y0 >= r.y1) continue;
        if (regionCount_ == 0) {
            regionX0_ = r.x0;
            regionY0_ = r.y0;
            regionX1_ = r.x1;
            regionY1_ = r.y1;
        }
        regionX0_ = std::min(regionX0_, r.x0);
        regionY0_ = std::min(regionY0_, r.y0);
        regionX1_ = std::max(regionX1_, r.x1);
        regionY1_ = std::max(regionY1_, r.y1);
        regions_[regionCount_++] = r;
    }
}

void SoftwareRaster::SetClip(int x, int y, int w, int h) {
    CutToTarget(x, y, w, h, target_ != nullptr ? target_->w : 0, target_ != nullptr ? target_->h : 0, clipX0_,
                clipY0_, clipX1_, clipY1_);
}

// ---- the pixel loop --------------------------------------------------------------------------

namespace {

// Texel coordinates are 16.16 fixed point in 64 bits, so a nearly edge-on quad (a huge step per
// pixel) clamps instead of overflowing.
constexpr int kFixedBits = 16;
constexpr double kFixedOne = 65536.0;

struct FourPixels;
struct EightPixels;

struct Sampler {
    const std::uint32_t* pixels;
    std::ptrdiff_t pitch;
    std::int64_t sLo, sHi, tLo, tHi;  // texel centres of the region, fixed point
    int xMax, yMax;                   // the region's last texel
    double perDs = 0, perDt = 0;      // 1 / the steps along a row (0 for none), for estimates
    const FourPixels* four = nullptr;  // the four-pixel loop's set-up, when it can run
    const EightPixels* eight = nullptr;  // and the eight-pixel loop's, when that runs too
};

// Premultiplied, with alpha: each channel * a / 255, rounded.
struct Tint {
    std::uint32_t r, g, b, a;
};

inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Div255 on the two 16-bit lanes 0x00FF00FF picks out.
inline std::uint32_t Div255Lanes(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline std::uint32_t PremultiplyTexel(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    const std::uint32_t rb = Div255Lanes((p & 0x00FF00FFu) * a);
    const std::uint32_t g = Div255((p >> 8 & 0xFFu) * a);
    return (a << 24) | rb | (g << 8);
}

// A premultiplied texel modulated by the tint colour.
inline std::uint32_t TintTexel(std::uint32_t p, const Tint& tint) {
    return Div255((p >> 24) * tint.a) << 24 | Div255((p >> 16 & 0xFFu) * tint.r) << 16 |
           Div255((p >> 8 & 0xFFu) * tint.g) << 8 | Div255((p & 0xFFu) * tint.b);
}

// A premultiplied texel over the destination pixel (the destination's alpha kept as SDL keeps it).
inline void BlendOver(std::uint32_t& dst, std::uint32_t p) {
    const std::uint32_t sa = p >> 24;
    if (sa == 0) return;
    if (sa == 255) {
        dst = p;
        return;
    }
    const std::uint32_t inv = 255 - sa;
    dst = p + (Div255Lanes((dst & 0x00FF00FFu) * inv) | Div255Lanes(((dst >> 8) & 0x00FF00FFu) * inv) << 8);
}

#if defined(__SSE2__)

// The same arithmetic as the plain loop below, bit for bit, four channels in the 16-bit lanes
// of one register: about twice as fast (the plain loop spends most of its time in multiplies,
// fourteen a pixel).
inline __m128i Div255Epi16(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// One pixel at a time, with the sampler's clamps: a span's ends, where the samples reach past
// the region's texels.
template <bool kStraight, bool kTint>
void SpanEach(std::uint32_t* dst, int count, std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt,
              const Sampler& sm, const Tint& tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tintv = _mm_setr_epi16(static_cast<short>(tint.b), static_cast<short>(tint.g),
                                         static_cast<short>(tint.r), static_cast<short>(tint.a), 0, 0, 0, 0);
    for (int i = 0; i < count; ++i, s += ds, t += dt) {
        const std::int64_t sc = std::clamp(s, sm.sLo, sm.sHi);
        const std::int64_t tc = std::clamp(t, sm.tLo, sm.tHi);
        const int x = static_cast<int>(sc >> kFixedBits);
        const int y = static_cast<int>(tc >> kFixedBits);
        const int fx = static_cast<int>(sc >> (kFixedBits - 8)) & 0xFF;
        const int fy = static_cast<int>(tc >> (kFixedBits - 8)) & 0xFF;
        const int x1 = x < sm.xMax ? x + 1 : x;
        const std::uint32_t* row0 = sm.pixels + y * sm.pitch;
        const std::uint32_t* row1 = y < sm.yMax ? row0 + sm.pitch : row0;
        std::uint32_t p00 = row0[x], p01 = row0[x1], p10 = row1[x], p11 = row1[x1];
        if constexpr (kStraight) {
            p00 = PremultiplyTexel(p00);
            p01 = PremultiplyTexel(p01);
            p10 = PremultiplyTexel(p10);
            p11 = PremultiplyTexel(p11);
        }
        // Lanes 0-3 the top row, 4-7 the bottom one: across first, then down.
        const auto pair = [zero](std::uint32_t a, std::uint32_t b) {
            const __m128i both = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                                    _mm_cvtsi32_si128(static_cast<int>(b)));
            return _mm_unpacklo_epi8(both, zero);
        };
        const auto weight = [](int w) { return _mm_set1_epi16(static_cast<short>(w)); };
        const __m128i left = pair(p00, p10);
        const __m128i right = pair(p01, p11);
        const __m128i across = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(left, weight(256 - fx)), _mm_mullo_epi16(right, weight(fx))), 8);
        const __m128i wy = _mm_unpacklo_epi64(weight(256 - fy), weight(fy));
        __m128i down = _mm_mullo_epi16(across, wy);
        down = _mm_srli_epi16(_mm_add_epi16(down, _mm_srli_si128(down, 8)), 8);
        if constexpr (kTint) down = Div255Epi16(_mm_mullo_epi16(down, tintv));
        const int sa = _mm_extract_epi16(down, 3);
        if (sa == 0) continue;
        if (sa == 255) {
            dst[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(down, zero)));
            continue;
        }
        const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst[i])), zero);
        const __m128i kept = Div255Epi16(_mm_mullo_epi16(d, _mm_set1_epi16(static_cast<short>(255 - sa))));
        dst[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(down, kept), zero)));
    }
}

// The pixels [first, end) of a span whose samples need no clamp: sLo <= s < sHi and
// tLo <= t < tHi, so the texel to the right and the one below are inside the region as well.
// A float estimate, then exact checks of both ends (the pixels that qualify are one run).
void Unclamped(int count, std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt, const Sampler& sm,
               int& first, int& end) {
    const auto inside = [&](int i) {
        const std::int64_t si = s + i * ds, ti = t + i * dt;
        return si >= sm.sLo && si < sm.sHi && ti >= sm.tLo && ti < sm.tHi;
    };
    // The samples step along a line: with both ends inside, all are (a span cut by a hole or a
    // region, away from the picture's edges).
    if (inside(0) && inside(count - 1)) {
        first = 0;
        end = count;
        return;
    }
    // i with lo <= v + i * dv < hi, roughly.
    const auto axis = [count](std::int64_t v, std::int64_t dv, double per, std::int64_t lo, std::int64_t hi, int& a,
                              int& b) {
        if (dv == 0) {
            a = 0;
            b = v >= lo && v < hi ? count : 0;
            return;
        }
        double from = static_cast<double>(lo - v) * per, to = static_cast<double>(hi - v) * per;
        if (dv < 0) std::swap(from, to);
        a = static_cast<int>(std::clamp(from, 0.0, static_cast<double>(count))) + 1;
        b = static_cast<int>(std::clamp(to, 0.0, static_cast<double>(count))) + 1;
        a = std::max(a - 2, 0);  // the truncation's and the estimate's slack; checked below
        b = std::min(b, count);
    };
    int a0, b0, a1, b1;
    axis(s, ds, sm.perDs, sm.sLo, sm.sHi, a0, b0);
    axis(t, dt, sm.perDt, sm.tLo, sm.tHi, a1, b1);
    first = std::max(a0, a1);
    end = std::min(b0, b1);
    while (first < end && !inside(first)) ++first;
    while (end > first && !inside(end - 1)) --end;
}

// Two pixels' bilinear samples in the 16-bit lanes of one register (the first pixel in lanes
// 0-3), from their texels and the ones to their right (top: the two pixels' left texels, then
// their right ones; bottom: the row below) and the weights in each pixel's four lanes: the
// arithmetic of SpanEach, across first, then down.
// Two straight-alpha texels in 16-bit lanes premultiplied: c * a / 255 on the colour lanes,
// alpha kept (the same as PremultiplyTexel).
inline __m128i PremultiplyTwo(__m128i x) {
    const __m128i colour = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
    return Div255Epi16(_mm_mullo_epi16(x, _mm_or_si128(_mm_and_si128(alpha, colour), alphaLane)));
}

inline __m128i SampleTwo(__m128i top, __m128i bottom, __m128i wx, __m128i wy, bool premultiply) {
    const __m128i zero = _mm_setzero_si128();
    __m128i tl = _mm_unpacklo_epi8(top, zero), tr = _mm_unpackhi_epi8(top, zero);
    __m128i bl = _mm_unpacklo_epi8(bottom, zero), br = _mm_unpackhi_epi8(bottom, zero);
    if (premultiply) {
        tl = PremultiplyTwo(tl);
        tr = PremultiplyTwo(tr);
        bl = PremultiplyTwo(bl);
        br = PremultiplyTwo(br);
    }
    const __m128i full = _mm_set1_epi16(256);
    const __m128i wxn = _mm_sub_epi16(full, wx), wyn = _mm_sub_epi16(full, wy);
    const __m128i acrossTop = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(tl, wxn), _mm_mullo_epi16(tr, wx)), 8);
    const __m128i acrossBot = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(bl, wxn), _mm_mullo_epi16(br, wx)), 8);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(acrossTop, wyn), _mm_mullo_epi16(acrossBot, wy)), 8);
}

// Two premultiplied samples (16-bit lanes) over the two pixels at dst, as BlendOver does.
inline __m128i OverTwo(const std::uint32_t* dst, __m128i sample) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sample, 0xFF), 0xFF);
    const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst)), zero);
    const __m128i kept = Div255Epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
    // A transparent sample leaves the pixel as it was (SpanEach skips it).
    const __m128i clear = _mm_cmpeq_epi16(alpha, zero);
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, _mm_add_epi16(sample, kept)));
}

// Whether every alpha byte of x is 255.
inline bool OpaqueBytes(__m128i x) {
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi32(-1))) & 0x8888) == 0x8888;
}

// What the four-pixel loop keeps in registers, set up once a polygon.
struct FourPixels {
    static constexpr std::int64_t kStep = std::int64_t{1} << 26, kFar = std::int64_t{1} << 30;

    const std::uint32_t* pixels;
    std::ptrdiff_t pitch;
    __m128i pitchAndOne;  // _mm_madd_epi16 of (y, x) and it: the texel's offset
    __m128i sLo, sHi, tLo, tHi, xMax, yMax;
    __m128i tint;

    // Whether the coordinates fit 32-bit lanes: a level of any size a texture has here, and a
    // step per pixel below a thousand texels (not an edge-on quad's).
    static bool Fit(const Sampler& sm, std::int64_t ds, std::int64_t dt) {
        return sm.sHi < kFar && sm.tHi < kFar && sm.pitch < 32768 && sm.xMax >= 1 && sm.yMax >= 1 && ds > -kStep &&
               ds < kStep && dt > -kStep && dt < kStep;
    }

    FourPixels(const Sampler& sm, const Tint& t)
        : pixels(sm.pixels),
          pitch(sm.pitch),
          pitchAndOne(_mm_set1_epi32(static_cast<int>(sm.pitch) | 1 << 16)),
          sLo(_mm_set1_epi32(static_cast<int>(sm.sLo))),
          sHi(_mm_set1_epi32(static_cast<int>(sm.sHi))),
          tLo(_mm_set1_epi32(static_cast<int>(sm.tLo))),
          tHi(_mm_set1_epi32(static_cast<int>(sm.tHi))),
          xMax(_mm_set1_epi32(sm.xMax)),
          yMax(_mm_set1_epi32(sm.yMax)),
          tint(_mm_setr_epi16(static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r),
                              static_cast<short>(t.a), static_cast<short>(t.b), static_cast<short>(t.g),
                              static_cast<short>(t.r), static_cast<short>(t.a))) {}
};

inline __m128i Select(__m128i mask, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// Four premultiplied samples (pixels 0 and 1 in lo, 2 and 3 in hi) tinted and put at dst: four
// opaque ones replace the pixels, others blend.
template <bool kTint>
[[gnu::always_inline]] inline void PutFour(std::uint32_t* dst, __m128i lo, __m128i hi, const FourPixels& k) {
    if constexpr (kTint) {
        lo = Div255Epi16(_mm_mullo_epi16(lo, k.tint));
        hi = Div255Epi16(_mm_mullo_epi16(hi, k.tint));
    }
    __m128i out = _mm_packus_epi16(lo, hi);
    if (!OpaqueBytes(out)) out = _mm_packus_epi16(OverTwo(dst, lo), OverTwo(dst + 2, hi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}

// Four pixels at dst sampled at the coordinates in sv and tv (16.16, 32-bit lanes), as SpanEach
// samples them. kClamp: the coordinates may reach past the region's texels, and are clamped to
// them; at the last texel column (row) the sample takes the one before it at no weight and
// this one at full weight (256), the same value SpanEach takes from this one alone.
template <bool kStraight, bool kTint, bool kClamp>
inline void Four(std::uint32_t* dst, __m128i sv, __m128i tv, const FourPixels& k) {
    if constexpr (kClamp) {
        sv = Select(_mm_cmpgt_epi32(sv, k.sHi), k.sHi, sv);
        sv = Select(_mm_cmplt_epi32(sv, k.sLo), k.sLo, sv);
        tv = Select(_mm_cmpgt_epi32(tv, k.tHi), k.tHi, tv);
        tv = Select(_mm_cmplt_epi32(tv, k.tLo), k.tLo, tv);
    }
    const __m128i byte = _mm_set1_epi32(0xFF);
    __m128i x = _mm_srai_epi32(sv, kFixedBits), y = _mm_srai_epi32(tv, kFixedBits);
    __m128i fx = _mm_and_si128(_mm_srli_epi32(sv, kFixedBits - 8), byte);
    __m128i fy = _mm_and_si128(_mm_srli_epi32(tv, kFixedBits - 8), byte);
    if constexpr (kClamp) {
        const __m128i atX = _mm_cmpeq_epi32(x, k.xMax), atY = _mm_cmpeq_epi32(y, k.yMax);
        const __m128i whole = _mm_set1_epi32(256);
        x = _mm_add_epi32(x, atX);  // -1 where equal
        y = _mm_add_epi32(y, atY);
        fx = _mm_or_si128(fx, _mm_and_si128(atX, whole));
        fy = _mm_or_si128(fy, _mm_and_si128(atY, whole));
    }
    const __m128i at = _mm_madd_epi16(_mm_or_si128(y, _mm_slli_epi32(x, 16)), k.pitchAndOne);
    const std::uint32_t* p0 = k.pixels + _mm_cvtsi128_si32(at);
    const std::uint32_t* p1 = k.pixels + _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 1));
    const std::uint32_t* p2 = k.pixels + _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 2));
    const std::uint32_t* p3 = k.pixels + _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 3));
    const auto pair = [](const std::uint32_t* a, const std::uint32_t* b) {
        return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
    };
    const std::ptrdiff_t pitch = k.pitch;
    if constexpr (!kClamp) {
        // The texels a few rows further down, which the next scan lines sample: a turned card
        // walks its texture across the rows, which the hardware's prefetch does not follow.
        // (An address, not a pointer: near the last rows it lies past the texture.)
        const auto below = [pitch](const std::uint32_t* p) {
            return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(p) +
                                                 static_cast<std::uintptr_t>(4 * pitch) * sizeof(std::uint32_t));
        };
        _mm_prefetch(below(p0), _MM_HINT_T0);
        _mm_prefetch(below(p3), _MM_HINT_T0);
    }
    const __m128i top01 = pair(p0, p1), bot01 = pair(p0 + pitch, p1 + pitch);
    const __m128i top23 = pair(p2, p3), bot23 = pair(p2 + pitch, p3 + pitch);
    // Each pixel's weights in its four lanes.
    const __m128i f = _mm_packs_epi32(fx, fy);
    const __m128i wx = _mm_unpacklo_epi16(f, f), wy = _mm_unpackhi_epi16(f, f);
    // Opaque texels are their own premultiplied values.
    const bool premultiply =
        kStraight && !OpaqueBytes(_mm_and_si128(_mm_and_si128(top01, bot01), _mm_and_si128(top23, bot23)));
    const __m128i lo = SampleTwo(top01, bot01, _mm_unpacklo_epi32(wx, wx), _mm_unpacklo_epi32(wy, wy), premultiply);
    const __m128i hi = SampleTwo(top23, bot23, _mm_unpackhi_epi32(wx, wx), _mm_unpackhi_epi32(wy, wy), premultiply);
    PutFour<kTint>(dst, lo, hi, k);
}

// Four pixels whose centres sit on texel centres one to one (an unscaled, unturned picture at
// whole pixels): each sample is its texel (the bilinear weights are 256 and 0), so the texels
// are read as a row.
template <bool kStraight, bool kTint>
inline void FourTexels(std::uint32_t* dst, const std::uint32_t* texels, const FourPixels& k) {
    const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
    if (!kTint && OpaqueBytes(row)) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), row);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = _mm_unpacklo_epi8(row, zero), hi = _mm_unpackhi_epi8(row, zero);
    if constexpr (kStraight) {
        lo = PremultiplyTwo(lo);
        hi = PremultiplyTwo(hi);
    }
    PutFour<kTint>(dst, lo, hi, k);
}

// The pixels [from, to) of a span four at a time, the last few through a buffer.
template <bool kStraight, bool kTint, bool kClamp>
inline void Run(std::uint32_t* dst, int from, int to, std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt,
                const FourPixels& k) {
    if (from >= to) return;
    const std::int64_t s0 = s + from * ds, t0 = t + from * dt;
    __m128i sv = _mm_setr_epi32(static_cast<int>(s0), static_cast<int>(s0 + ds), static_cast<int>(s0 + 2 * ds),
                                static_cast<int>(s0 + 3 * ds));
    __m128i tv = _mm_setr_epi32(static_cast<int>(t0), static_cast<int>(t0 + dt), static_cast<int>(t0 + 2 * dt),
                                static_cast<int>(t0 + 3 * dt));
    const __m128i ds4 = _mm_set1_epi32(static_cast<int>(4 * ds)), dt4 = _mm_set1_epi32(static_cast<int>(4 * dt));
    int i = from;
    for (; i + 4 <= to; i += 4, sv = _mm_add_epi32(sv, ds4), tv = _mm_add_epi32(tv, dt4)) {
        Four<kStraight, kTint, kClamp>(dst + i, sv, tv, k);
    }
    if (i < to) {
        std::uint32_t four[4] = {0, 0, 0, 0};
        const int n = to - i;
        for (int j = 0; j < n; ++j) four[j] = dst[i + j];
        Four<kStraight, kTint, kClamp>(four, sv, tv, k);
        for (int j = 0; j < n; ++j) dst[i + j] = four[j];
    }
}

// ---- eight at a time, where the processor has AVX2 ----
//
// The same arithmetic as Four, bit for bit, on twice the lanes: a 256-bit register holds four
// pixels' samples, the pixels 0, 1, 4 and 5 of a group of eight in one and 2, 3, 6 and 7 in the
// other, so that the in-lane packs put the eight back in order. Chosen at run time (the build
// targets plain x86-64).

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define TOLVAR_RASTER_WIDE 1
#define TOLVAR_WIDE __attribute__((target("avx2")))

bool gWideOff = false;  // SoftwareRaster::SetWideLoops

bool WideWanted() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has && !gWideOff;
}

TOLVAR_WIDE inline __m256i Div255Wide(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

TOLVAR_WIDE inline __m256i AlphaWide(__m256i x) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xFF), 0xFF); }

TOLVAR_WIDE inline __m256i PremultiplyWide(__m256i x) {
    const __m256i colour = _mm256_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0);
    const __m256i alphaLane = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    return Div255Wide(_mm256_mullo_epi16(x, _mm256_or_si256(_mm256_and_si256(AlphaWide(x), colour), alphaLane)));
}

// SampleTwo on four pixels.
[[gnu::always_inline]] TOLVAR_WIDE inline __m256i SampleWide(__m256i top, __m256i bottom, __m256i wx, __m256i wy, bool premultiply) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i tl = _mm256_unpacklo_epi8(top, zero), tr = _mm256_unpackhi_epi8(top, zero);
    __m256i bl = _mm256_unpacklo_epi8(bottom, zero), br = _mm256_unpackhi_epi8(bottom, zero);
    if (premultiply) {
        tl = PremultiplyWide(tl);
        tr = PremultiplyWide(tr);
        bl = PremultiplyWide(bl);
        br = PremultiplyWide(br);
    }
    const __m256i full = _mm256_set1_epi16(256);
    const __m256i wxn = _mm256_sub_epi16(full, wx), wyn = _mm256_sub_epi16(full, wy);
    const __m256i acrossTop =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(tl, wxn), _mm256_mullo_epi16(tr, wx)), 8);
    const __m256i acrossBot =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(bl, wxn), _mm256_mullo_epi16(br, wx)), 8);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(acrossTop, wyn), _mm256_mullo_epi16(acrossBot, wy)), 8);
}

TOLVAR_WIDE inline __m256i Halves(__m128i lo, __m128i hi) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

// OverTwo on four pixels, d the destination's in 16-bit lanes.
TOLVAR_WIDE inline __m256i OverWide(__m256i d, __m256i sample) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = AlphaWide(sample);
    const __m256i kept = Div255Wide(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
    const __m256i clear = _mm256_cmpeq_epi16(alpha, zero);
    return _mm256_or_si256(_mm256_and_si256(clear, d), _mm256_andnot_si256(clear, _mm256_add_epi16(sample, kept)));
}

TOLVAR_WIDE inline bool OpaqueWide(__m256i x) {
    const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, _mm256_set1_epi32(-1))));
    return (mask & 0x88888888u) == 0x88888888u;
}

// FourPixels' registers, twice as wide.
struct EightPixels {
    const std::uint32_t* pixels;
    std::ptrdiff_t pitch;
    __m256i pitchAndOne, sLo, sHi, tLo, tHi, xMax, yMax, tint;

    // Made once a polygon, not once a span: a rim's spans are a few pixels each.
    TOLVAR_WIDE void From(const FourPixels& k) {
        pixels = k.pixels;
        pitch = k.pitch;
        pitchAndOne = _mm256_broadcastsi128_si256(k.pitchAndOne);
        sLo = _mm256_broadcastsi128_si256(k.sLo);
        sHi = _mm256_broadcastsi128_si256(k.sHi);
        tLo = _mm256_broadcastsi128_si256(k.tLo);
        tHi = _mm256_broadcastsi128_si256(k.tHi);
        xMax = _mm256_broadcastsi128_si256(k.xMax);
        yMax = _mm256_broadcastsi128_si256(k.yMax);
        tint = _mm256_broadcastsi128_si256(k.tint);
    }
};

// The first n (0 to 4) pixels at p in a register, the others 0; and the first n of v put at p.
inline __m128i LoadPart(const std::uint32_t* p, int n) {
    switch (n) {
        case 0: return _mm_setzero_si128();
        case 1: return _mm_cvtsi32_si128(static_cast<int>(p[0]));
        case 2: return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        case 3:
            return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                      _mm_cvtsi32_si128(static_cast<int>(p[2])));
        default: return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
}

inline void StorePart(std::uint32_t* p, int n, __m128i v) {
    switch (n) {
        case 0: return;
        case 1: p[0] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v)); return;
        case 2: _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); return;
        case 3:
            _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v);
            p[2] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(v, 8)));
            return;
        default: _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    }
}

// Four, for the eight pixels at dst; or, kPart, for the first n of them (1 to 7: a span's
// end), the samples clamped (the lanes past the span's end sample inside the region too) and
// only those n pixels changed; `behind` of the span's pixels lie before dst.
template <bool kStraight, bool kTint, bool kClamp, bool kPart = false>
TOLVAR_WIDE inline void Eight(std::uint32_t* dst, __m256i sv, __m256i tv, const EightPixels& k, int n = 8,
                              int behind = 0) {
    static_assert(kClamp || !kPart);
    if constexpr (kClamp) {
        sv = _mm256_max_epi32(_mm256_min_epi32(sv, k.sHi), k.sLo);
        tv = _mm256_max_epi32(_mm256_min_epi32(tv, k.tHi), k.tLo);
    }
    const __m256i byte = _mm256_set1_epi32(0xFF);
    __m256i x = _mm256_srai_epi32(sv, kFixedBits), y = _mm256_srai_epi32(tv, kFixedBits);
    __m256i fx = _mm256_and_si256(_mm256_srli_epi32(sv, kFixedBits - 8), byte);
    __m256i fy = _mm256_and_si256(_mm256_srli_epi32(tv, kFixedBits - 8), byte);
    if constexpr (kClamp) {
        const __m256i atX = _mm256_cmpeq_epi32(x, k.xMax), atY = _mm256_cmpeq_epi32(y, k.yMax);
        const __m256i whole = _mm256_set1_epi32(256);
        x = _mm256_add_epi32(x, atX);
        y = _mm256_add_epi32(y, atY);
        fx = _mm256_or_si256(fx, _mm256_and_si256(atX, whole));
        fy = _mm256_or_si256(fy, _mm256_and_si256(atY, whole));
    }
    alignas(32) std::int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                       _mm256_madd_epi16(_mm256_or_si256(y, _mm256_slli_epi32(x, 16)), k.pitchAndOne));
    const std::ptrdiff_t pitch = k.pitch;
    const auto pair = [&k, &at](int a, int b, std::ptrdiff_t down) {
        return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(k.pixels + at[a] + down)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k.pixels + at[b] + down)));
    };
    if constexpr (!kPart) {
        // As Four prefetches, for both of its groups.
        for (const int i : {0, 3, 4, 7}) {
            _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(k.pixels + at[i]) +
                                                       static_cast<std::uintptr_t>(4 * pitch) * sizeof(std::uint32_t)),
                         _MM_HINT_T0);
        }
    }
    const __m256i topLo = Halves(pair(0, 1, 0), pair(4, 5, 0)), botLo = Halves(pair(0, 1, pitch), pair(4, 5, pitch));
    const __m256i topHi = Halves(pair(2, 3, 0), pair(6, 7, 0)), botHi = Halves(pair(2, 3, pitch), pair(6, 7, pitch));
    const __m256i f = _mm256_packs_epi32(fx, fy);
    const __m256i wx = _mm256_unpacklo_epi16(f, f), wy = _mm256_unpackhi_epi16(f, f);
    const bool premultiply = kStraight && !OpaqueWide(_mm256_and_si256(_mm256_and_si256(topLo, botLo),
                                                                       _mm256_and_si256(topHi, botHi)));
    __m256i lo = SampleWide(topLo, botLo, _mm256_unpacklo_epi32(wx, wx), _mm256_unpacklo_epi32(wy, wy), premultiply);
    __m256i hi = SampleWide(topHi, botHi, _mm256_unpackhi_epi32(wx, wx), _mm256_unpackhi_epi32(wy, wy), premultiply);
    if constexpr (kTint) {
        lo = Div255Wide(_mm256_mullo_epi16(lo, k.tint));
        hi = Div255Wide(_mm256_mullo_epi16(hi, k.tint));
    }
    __m256i out = _mm256_packus_epi16(lo, hi);
    const __m256i zero = _mm256_setzero_si256();
    if constexpr (kPart) {
        if (behind >= 8 - n) {
            // The eight pixels that end where the part does, read and written whole (the ones
            // before the part unchanged): no branch on n.
            const int shift = 8 - n;
            std::uint32_t* const base = dst - shift;
            const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
            const __m256i whole = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base));
            const __m256i d = _mm256_permutevar8x32_epi32(whole, _mm256_add_epi32(lane, _mm256_set1_epi32(shift)));
            if (!OpaqueWide(out)) {
                out = _mm256_packus_epi16(OverWide(_mm256_unpacklo_epi8(d, zero), lo),
                                          OverWide(_mm256_unpackhi_epi8(d, zero), hi));
            }
            const __m256i moved = _mm256_permutevar8x32_epi32(out, _mm256_sub_epi32(lane, _mm256_set1_epi32(shift)));
            const __m256i before = _mm256_cmpgt_epi32(_mm256_set1_epi32(shift), lane);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(base), _mm256_blendv_epi8(moved, whole, before));
            return;
        }
        const __m256i d = Halves(LoadPart(dst, std::min(n, 4)), LoadPart(dst + 4, std::max(n - 4, 0)));
        if (!OpaqueWide(out)) {
            out = _mm256_packus_epi16(OverWide(_mm256_unpacklo_epi8(d, zero), lo),
                                      OverWide(_mm256_unpackhi_epi8(d, zero), hi));
        }
        StorePart(dst, std::min(n, 4), _mm256_castsi256_si128(out));
        StorePart(dst + 4, std::max(n - 4, 0), _mm256_extracti128_si256(out, 1));
        return;
    }
    if (!OpaqueWide(out)) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
        out = _mm256_packus_epi16(OverWide(_mm256_unpacklo_epi8(d, zero), lo),
                                  OverWide(_mm256_unpackhi_epi8(d, zero), hi));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
}

// The pixels [from, to) of a span eight at a time; the last few (kClamp) as a part group.
template <bool kStraight, bool kTint, bool kClamp>
TOLVAR_WIDE inline void RunWide(std::uint32_t* dst, int from, int to, std::int64_t s, std::int64_t t, std::int64_t ds,
                                std::int64_t dt, const EightPixels& k) {
    if (from >= to) return;
    const std::int64_t s0 = s + from * ds, t0 = t + from * dt;
    const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i sv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(s0)),
                                  _mm256_mullo_epi32(step, _mm256_set1_epi32(static_cast<int>(ds))));
    __m256i tv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(t0)),
                                  _mm256_mullo_epi32(step, _mm256_set1_epi32(static_cast<int>(dt))));
    const __m256i ds8 = _mm256_set1_epi32(static_cast<int>(8 * ds)), dt8 = _mm256_set1_epi32(static_cast<int>(8 * dt));
    int i = from;
    for (; i + 8 <= to; i += 8, sv = _mm256_add_epi32(sv, ds8), tv = _mm256_add_epi32(tv, dt8)) {
        Eight<kStraight, kTint, kClamp>(dst + i, sv, tv, k);
    }
    if constexpr (kClamp) {
        if (i < to) Eight<kStraight, kTint, true, true>(dst + i, sv, tv, k, to - i, i);
    }
}

// Spans shorter than this are sampled clamped throughout: finding the middle that needs no
// clamp (and prefetches) costs more than the clamps of a few groups (a rim's spans are short).
constexpr int kShortWideSpan = 32;

// Span's groups, eight pixels each: the middle, where no sample needs clamping, without the
// clamps; the groups before it and after it clamped, the last one a part group.
template <bool kStraight, bool kTint>
TOLVAR_WIDE void SpanWide(std::uint32_t* dst, int count, std::int64_t s, std::int64_t t, std::int64_t ds,
                          std::int64_t dt, const Sampler& sm) {
    int first = 0, end = 0;
    // Before any 256-bit register is in use: the call runs plain SSE code, which the upper
    // halves of those registers would slow down.
    if (count >= kShortWideSpan) Unclamped(count, s, t, ds, dt, sm, first, end);
    first = (first + 7) / 8 * 8;  // the clamped groups before it cover the pixels up to it
    end = first + std::max(end - first, 0) / 8 * 8;
    const EightPixels& k = *sm.eight;
    if (end - first < 8) {
        RunWide<kStraight, kTint, true>(dst, 0, count, s, t, ds, dt, k);
        return;
    }
    RunWide<kStraight, kTint, true>(dst, 0, first, s, t, ds, dt, k);
    RunWide<kStraight, kTint, false>(dst, first, end, s, t, ds, dt, k);
    RunWide<kStraight, kTint, true>(dst, end, count, s, t, ds, dt, k);
}

#endif

// A span four pixels at a time where its coordinates fit the lanes (FourPixels::Fit), one at a
// time otherwise and when it has only a pixel or two (a rim beside a hole): the middle, where
// no sample needs clamping, without the clamps; the groups are laid so that at most one is
// short of four pixels.
template <bool kStraight, bool kTint>
void Span(std::uint32_t* dst, int count, std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt,
          const Sampler& sm, const Tint& tint) {
    constexpr std::int64_t kFar = FourPixels::kFar;
    // The lanes reach up to seven pixels past the span's end.
    const std::int64_t sEnd = s + (count + 7) * ds, tEnd = t + (count + 7) * dt;
    if (count <= 2 || sm.four == nullptr || !(s > -kFar && s < kFar && t > -kFar && t < kFar && sEnd > -kFar && sEnd < kFar &&
                                tEnd > -kFar && tEnd < kFar)) {
        SpanEach<kStraight, kTint>(dst, count, s, t, ds, dt, sm, tint);
        return;
    }
    const FourPixels& k = *sm.four;
    constexpr std::int64_t kWhole = std::int64_t{1} << kFixedBits, kFraction = kWhole - 1;
    const bool texels = ds == kWhole && dt == 0 && (s & kFraction) == 0 && (t & kFraction) == 0;
#if defined(TOLVAR_RASTER_WIDE)
    if (sm.eight != nullptr && !texels) {
        SpanWide<kStraight, kTint>(dst, count, s, t, ds, dt, sm);
        return;
    }
#endif
    int first = 0, end = 0;
    if (count >= 8) Unclamped(count, s, t, ds, dt, sm, first, end);
    first = (first + 3) / 4 * 4;  // the clamped groups before it cover the pixels up to it
    end = first + std::max(end - first, 0) / 4 * 4;
    if (end - first < 4) {
        Run<kStraight, kTint, true>(dst, 0, count, s, t, ds, dt, k);
        return;
    }
    Run<kStraight, kTint, true>(dst, 0, first, s, t, ds, dt, k);
    if (texels) {
        const std::ptrdiff_t texel = (t >> kFixedBits) * k.pitch + (s >> kFixedBits);  // of pixel 0
        for (int i = first; i < end; i += 4) FourTexels<kStraight, kTint>(dst + i, k.pixels + (texel + i), k);
    } else {
        Run<kStraight, kTint, false>(dst, first, end, s, t, ds, dt, k);
    }
    Run<kStraight, kTint, true>(dst, end, count, s, t, ds, dt, k);
}

#else

// a + (b - a) * f / 256 on all four channels, f in 0..255.
inline std::uint32_t LerpTexel(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t nf = 256 - f;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * nf + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * nf + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

template <bool kStraight, bool kTint>
void Span(std::uint32_t* dst, int count, std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt,
          const Sampler& sm, const Tint& tint) {
    for (int i = 0; i < count; ++i, s += ds, t += dt) {
        const std::int64_t sc = std::clamp(s, sm.sLo, sm.sHi);
        const std::int64_t tc = std::clamp(t, sm.tLo, sm.tHi);
        const int x = static_cast<int>(sc >> kFixedBits);
        const int y = static_cast<int>(tc >> kFixedBits);
        const auto fx = static_cast<std::uint32_t>(sc >> (kFixedBits - 8)) & 0xFFu;
        const auto fy = static_cast<std::uint32_t>(tc >> (kFixedBits - 8)) & 0xFFu;
        const int x1 = x < sm.xMax ? x + 1 : x;
        const std::uint32_t* row0 = sm.pixels + y * sm.pitch;
        const std::uint32_t* row1 = y < sm.yMax ? row0 + sm.pitch : row0;
        std::uint32_t p00 = row0[x], p01 = row0[x1], p10 = row1[x], p11 = row1[x1];
        if constexpr (kStraight) {
            p00 = PremultiplyTexel(p00);
            p01 = PremultiplyTexel(p01);
            p10 = PremultiplyTexel(p10);
            p11 = PremultiplyTexel(p11);
        }
        std::uint32_t p = LerpTexel(LerpTexel(p00, p01, fx), LerpTexel(p10, p11, fx), fy);
        if constexpr (kTint) p = TintTexel(p, tint);
        BlendOver(dst[i], p);
    }
}

#endif

// The nearest texel of the full-size picture (straight alpha): glyphs, drawn at about the size
// they were rasterised at, stay as crisp as SDL's own nearest-texel triangles drew them.
template <bool kTint>
void SpanNearest(std::uint32_t* dst, int count, std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt,
                 const Sampler& sm, const Tint& tint) {
    constexpr std::int64_t kHalf = std::int64_t{1} << (kFixedBits - 1);
    int i = 0;
#if defined(__SSE2__)
    // Four at a time where the coordinates fit the lanes: the same texels, premultiplied, tinted
    // and blended with the arithmetic of the pixel loops above (the same values: a premultiplied
    // sample never sums past 255 over the pixel).
    constexpr std::int64_t kFar = FourPixels::kFar;
    const std::int64_t sEnd = s + count * ds, tEnd = t + count * dt;
    if (count >= 4 && sm.four != nullptr && s > -kFar && s < kFar && t > -kFar && t < kFar && sEnd > -kFar &&
        sEnd < kFar && tEnd > -kFar && tEnd < kFar) {
        const FourPixels& k = *sm.four;
        __m128i sv = _mm_setr_epi32(static_cast<int>(s), static_cast<int>(s + ds), static_cast<int>(s + 2 * ds),
                                    static_cast<int>(s + 3 * ds));
        __m128i tv = _mm_setr_epi32(static_cast<int>(t), static_cast<int>(t + dt), static_cast<int>(t + 2 * dt),
                                    static_cast<int>(t + 3 * dt));
        const __m128i ds4 = _mm_set1_epi32(static_cast<int>(4 * ds)), dt4 = _mm_set1_epi32(static_cast<int>(4 * dt));
        const __m128i half = _mm_set1_epi32(static_cast<int>(kHalf));
        const __m128i zero = _mm_setzero_si128();
        for (; i + 4 <= count; i += 4, sv = _mm_add_epi32(sv, ds4), tv = _mm_add_epi32(tv, dt4)) {
            __m128i sc = Select(_mm_cmpgt_epi32(sv, k.sHi), k.sHi, sv);
            sc = Select(_mm_cmplt_epi32(sc, k.sLo), k.sLo, sc);
            __m128i tc = Select(_mm_cmpgt_epi32(tv, k.tHi), k.tHi, tv);
            tc = Select(_mm_cmplt_epi32(tc, k.tLo), k.tLo, tc);
            const __m128i x = _mm_srai_epi32(_mm_add_epi32(sc, half), kFixedBits);
            const __m128i y = _mm_srai_epi32(_mm_add_epi32(tc, half), kFixedBits);
            const __m128i at = _mm_madd_epi16(_mm_or_si128(y, _mm_slli_epi32(x, 16)), k.pitchAndOne);
            const __m128i texels = _mm_setr_epi32(static_cast<int>(k.pixels[_mm_cvtsi128_si32(at)]),
                                                  static_cast<int>(k.pixels[_mm_cvtsi128_si32(_mm_shuffle_epi32(at, 1))]),
                                                  static_cast<int>(k.pixels[_mm_cvtsi128_si32(_mm_shuffle_epi32(at, 2))]),
                                                  static_cast<int>(k.pixels[_mm_cvtsi128_si32(_mm_shuffle_epi32(at, 3))]));
            PutFour<kTint>(dst + i, PremultiplyTwo(_mm_unpacklo_epi8(texels, zero)),
                           PremultiplyTwo(_mm_unpackhi_epi8(texels, zero)), k);
        }
        s += i * ds;
        t += i * dt;
    }
#endif
    for (; i < count; ++i, s += ds, t += dt) {
        const int x = static_cast<int>((std::clamp(s, sm.sLo, sm.sHi) + kHalf) >> kFixedBits);
        const int y = static_cast<int>((std::clamp(t, sm.tLo, sm.tHi) + kHalf) >> kFixedBits);
        std::uint32_t p = PremultiplyTexel(sm.pixels[y * sm.pitch + x]);
        if constexpr (kTint) p = TintTexel(p, tint);
        BlendOver(dst[i], p);
    }
}

// Called for every scan line, so neither goes through the maths library (without SSE4.1 the
// compiler calls out for ceil and llround).
inline std::int64_t ToFixed(double v) {
    // Far outside any texture: clamped anyway, and kept clear of overflow.
    const double f = std::clamp(v, -1e9, 1e9) * kFixedOne;
    return static_cast<std::int64_t>(f < 0.0 ? f - 0.5 : f + 0.5);
}

// ceil for the drawable's coordinates (well inside int); NaN gives 0.
inline int Ceil(float v) {
    if (!(v > -1e9f && v < 1e9f)) return v > 0.0f ? 1000000000 : (v < 0.0f ? -1000000000 : 0);
    const int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

// The affine map from drawable pixels to texture coordinates (u = uX x + uY y + uC, the same
// for v), from the polygon's widest fan triangle. False for a polygon with no area.
struct Affine {
    double uX, uY, uC, vX, vY, vC;
};

bool AffineOf(const RasterPoint* p, int count, Affine& out) {
    int best = -1;
    double bestCross = 0.0;
    for (int i = 1; i + 1 < count; ++i) {
        const double c = (static_cast<double>(p[i].x) - p[0].x) * (static_cast<double>(p[i + 1].y) - p[0].y) -
                         (static_cast<double>(p[i].y) - p[0].y) * (static_cast<double>(p[i + 1].x) - p[0].x);
        if (std::fabs(c) > std::fabs(bestCross)) {
            bestCross = c;
            best = i;
        }
    }
    if (best < 0 || std::fabs(bestCross) < 1e-6) return false;
    const double ex1 = static_cast<double>(p[best].x) - p[0].x, ey1 = static_cast<double>(p[best].y) - p[0].y;
    const double ex2 = static_cast<double>(p[best + 1].x) - p[0].x, ey2 = static_cast<double>(p[best + 1].y) - p[0].y;
    const double du1 = static_cast<double>(p[best].u) - p[0].u, du2 = static_cast<double>(p[best + 1].u) - p[0].u;
    const double dv1 = static_cast<double>(p[best].v) - p[0].v, dv2 = static_cast<double>(p[best + 1].v) - p[0].v;
    out.uX = (du1 * ey2 - ey1 * du2) / bestCross;
    out.uY = (ex1 * du2 - du1 * ex2) / bestCross;
    out.vX = (dv1 * ey2 - ey1 * dv2) / bestCross;
    out.vY = (ex1 * dv2 - dv1 * ex2) / bestCross;
    out.uC = p[0].u - out.uX * p[0].x - out.uY * p[0].y;
    out.vC = p[0].v - out.vX * p[0].x - out.vY * p[0].y;
    return true;
}

double TexelsPerPixelOf(const Affine& a, double tw, double th) {
    return std::max(std::hypot(a.uX * tw, a.vX * th), std::hypot(a.uY * tw, a.vY * th));
}

// Edges that are not horizontal, top end first; a row's span is where its centre line crosses
// them (top ends in, bottom ends out).
struct Edges {
    struct Edge {
        float y0, y1, x0, slope;
    };
    Edge edge[SoftwareRaster::kMaxPoints];
    int count = 0;
    float firstY = 1e30f, endY = -1e30f;  // rows outside meet no edge
#if defined(__SSE2__)
    // Up to four edges, one a lane (every row of a quad meets some of them): a row's crossings
    // at once, the same floats as one edge at a time. A lane without an edge meets no row.
    __m128 y0s{}, y1s{}, x0s{}, slopes{};
#endif

    Edges() = default;
    Edges(const RasterPoint* p, int n) {
        for (int i = 0; i < n; ++i) {
            const RasterPoint& a = p[i];
            const RasterPoint& b = p[(i + 1) % n];
            if (a.y == b.y) continue;
            const RasterPoint& top = a.y < b.y ? a : b;
            const RasterPoint& bottom = a.y < b.y ? b : a;
            edge[count++] = {top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y)};
            firstY = std::min(firstY, top.y);
            endY = std::max(endY, bottom.y);
        }
#if defined(__SSE2__)
        if (count <= 4) {
            float y0[4] = {1e30f, 1e30f, 1e30f, 1e30f}, y1[4] = {-1e30f, -1e30f, -1e30f, -1e30f};
            float x0[4] = {0, 0, 0, 0}, slope[4] = {0, 0, 0, 0};
            for (int e = 0; e < count; ++e) {
                y0[e] = edge[e].y0;
                y1[e] = edge[e].y1;
                x0[e] = edge[e].x0;
                slope[e] = edge[e].slope;
            }
            y0s = _mm_loadu_ps(y0);
            y1s = _mm_loadu_ps(y1);
            x0s = _mm_loadu_ps(x0);
            slopes = _mm_loadu_ps(slope);
        }
#endif
    }

    // The pixels [first, end) of the row whose centres are inside; end <= first when none.
    void Span(float yc, int& first, int& end) const {
        if (!(yc >= firstY && yc < endY)) {
            first = end = 0;
            return;
        }
        float left = 1e30f, right = -1e30f;
#if defined(__SSE2__)
        if (count <= 4) {
            // The edges the row meets, less any crossing that is not a number (as min and max
            // skip one below): the least and the most of them and of the starting values.
            const __m128 y = _mm_set1_ps(yc);
            const __m128 x = _mm_add_ps(x0s, _mm_mul_ps(_mm_sub_ps(y, y0s), slopes));
            const __m128 on = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(y, y0s), _mm_cmplt_ps(y, y1s)), _mm_cmpeq_ps(x, x));
            __m128 lo = _mm_or_ps(_mm_and_ps(on, x), _mm_andnot_ps(on, _mm_set1_ps(left)));
            __m128 hi = _mm_or_ps(_mm_and_ps(on, x), _mm_andnot_ps(on, _mm_set1_ps(right)));
            lo = _mm_min_ps(lo, _mm_shuffle_ps(lo, lo, _MM_SHUFFLE(1, 0, 3, 2)));
            hi = _mm_max_ps(hi, _mm_shuffle_ps(hi, hi, _MM_SHUFFLE(1, 0, 3, 2)));
            lo = _mm_min_ps(lo, _mm_shuffle_ps(lo, lo, _MM_SHUFFLE(2, 3, 0, 1)));
            hi = _mm_max_ps(hi, _mm_shuffle_ps(hi, hi, _MM_SHUFFLE(2, 3, 0, 1)));
            left = _mm_cvtss_f32(_mm_min_ss(lo, _mm_set_ss(left)));
            right = _mm_cvtss_f32(_mm_max_ss(hi, _mm_set_ss(right)));
            if (!(left < right)) {
                first = end = 0;
                return;
            }
            // Ceil of both at once, as Ceil gives it (both are numbers: left < right).
            const __m128 v = _mm_min_ps(_mm_max_ps(_mm_sub_ps(_mm_setr_ps(left, right, 0.0f, 0.0f), _mm_set1_ps(0.5f)),
                                                   _mm_set1_ps(-1e9f)),
                                        _mm_set1_ps(1e9f));
            const __m128i whole = _mm_cvttps_epi32(v);
            const __m128i up = _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(whole), v));
            const __m128i both = _mm_sub_epi32(whole, up);
            first = _mm_cvtsi128_si32(both);
            end = _mm_cvtsi128_si32(_mm_shuffle_epi32(both, 1));
            return;
        } else
#endif
        {
            for (int e = 0; e < count; ++e) {
                if (yc < edge[e].y0 || yc >= edge[e].y1) continue;
                const float x = edge[e].x0 + (yc - edge[e].y0) * edge[e].slope;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (!(left < right)) {
            first = end = 0;
            return;
        }
        first = Ceil(left - 0.5f);
        end = Ceil(right - 0.5f);
    }
};

// A hole's quads, row by row: the pieces of a span [x0, x1) outside all of them.
class HoleRows {
public:
    HoleRows() = default;
    // Only the quads reaching into the pixels [x0, x1) x [y0, y1) are kept.
    HoleRows(const RasterHole* hole, int x0, int y0, int x1, int y1) {
        if (hole == nullptr) return;
#if defined(__SSE2__)
        for (int k = 0; k < 4; ++k) {
            for (int q = 0; q < 4; ++q) {
                y0s_[k][q] = 1e30f;
                y1s_[k][q] = -1e30f;
                x0s_[k][q] = slopes_[k][q] = 0.0f;
            }
        }
#endif
        for (int q = 0; q < hole->count; ++q) {
            const RasterPoint* p = hole->quad[q];
            float lo = p[0].x, hi = p[0].x;
            for (int i = 1; i < 4; ++i) {
                lo = std::min(lo, p[i].x);
                hi = std::max(hi, p[i].x);
            }
            Edges e(p, 4);
            if (e.endY < static_cast<float>(y0) || e.firstY > static_cast<float>(y1) || hi < static_cast<float>(x0) ||
                lo > static_cast<float>(x1)) {
                continue;
            }
            lo_[count_] = lo;
            hi_[count_] = hi;
            firstY_ = std::min(firstY_, e.firstY);
            endY_ = std::max(endY_, e.endY);
#if defined(__SSE2__)
            // Edge k of quad q in lane q of the k-th registers; a lane without an edge meets no row.
            for (int k = 0; k < e.count && k < 4; ++k) {
                y0s_[k][count_] = e.edge[k].y0;
                y1s_[k][count_] = e.edge[k].y1;
                x0s_[k][count_] = e.edge[k].x0;
                slopes_[k][count_] = e.edge[k].slope;
            }
#else
            edges_[count_] = e;
#endif
            ++count_;
        }
    }

    // The pixels of [x0, x1) on the row at height yc inside the quads, as [lo[i], hi[i]) apart
    // and left to right; their count.
    int Inside(float yc, int x0, int x1, int lo[], int hi[]) const {
        if (!(yc >= firstY_ && yc < endY_)) return 0;  // above or below every quad (or none)
        // Quad q's pixels [firsts[q], ends[q]) where bit q of cuts is set.
        alignas(16) int firsts[RasterHole::kMaxQuads], ends[RasterHole::kMaxQuads];
        int cuts = 0;
#if defined(__SSE2__)
        cuts = Crossings(yc, x0, x1, firsts, ends);
#else
        {
            const float fx0 = static_cast<float>(x0), fx1 = static_cast<float>(x1);
            for (int q = 0; q < count_; ++q) {
                // A quad wholly left or right of the pixels' centres leaves them all in.
                if (hi_[q] < fx0 || lo_[q] >= fx1) continue;
                int a = 0, b = 0;
                edges_[q].Span(yc, a, b);
                a = std::max(a, x0);
                b = std::min(b, x1);
                if (a >= b) continue;
                firsts[q] = a;
                ends[q] = b;
                cuts |= 1 << q;
            }
        }
#endif
        if (cuts == 0) return 0;
        int n = 0;
        for (int q = 0; cuts != 0; ++q, cuts >>= 1) {
            if ((cuts & 1) == 0) continue;
            const int a = firsts[q], b = ends[q];
            int i = n++;  // in order of their left ends
            for (; i > 0 && lo[i - 1] > a; --i) {
                lo[i] = lo[i - 1];
                hi[i] = hi[i - 1];
            }
            lo[i] = a;
            hi[i] = b;
        }
        int merged = 0;
        for (int i = 0; i < n; ++i) {
            if (merged > 0 && lo[i] <= hi[merged - 1]) {
                hi[merged - 1] = std::max(hi[merged - 1], hi[i]);
            } else {
                lo[merged] = lo[i];
                hi[merged++] = hi[i];
            }
        }
        return merged;
    }

#if defined(__SSE2__)
    // What the loop over the quads in Inside finds, for all of them at once: each lane computes
    // the floats Edges::Span computes for its quad (the least and the most crossing are the same
    // whichever order they are taken in). The quads it cuts, a bit each.
    [[gnu::always_inline]] int Crossings(float yc, int x0, int x1, int firsts[], int ends[]) const {
        const __m128 y = _mm_set1_ps(yc);
        const __m128 far = _mm_set1_ps(1e30f), farLeft = _mm_set1_ps(-1e30f);
        __m128 left = far, right = farLeft;
        for (int k = 0; k < 4; ++k) {
            const __m128 y0 = _mm_load_ps(y0s_[k]);
            const __m128 x = _mm_add_ps(_mm_load_ps(x0s_[k]), _mm_mul_ps(_mm_sub_ps(y, y0), _mm_load_ps(slopes_[k])));
            const __m128 on =
                _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(y, y0), _mm_cmplt_ps(y, _mm_load_ps(y1s_[k]))), _mm_cmpeq_ps(x, x));
            left = _mm_min_ps(left, _mm_or_ps(_mm_and_ps(on, x), _mm_andnot_ps(on, far)));
            right = _mm_max_ps(right, _mm_or_ps(_mm_and_ps(on, x), _mm_andnot_ps(on, farLeft)));
        }
        const auto ceil = [](__m128 v) {
            v = _mm_min_ps(_mm_max_ps(_mm_sub_ps(v, _mm_set1_ps(0.5f)), _mm_set1_ps(-1e9f)), _mm_set1_ps(1e9f));
            const __m128i whole = _mm_cvttps_epi32(v);
            return _mm_sub_epi32(whole, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(whole), v)));
        };
        // Each span cut to [x0, x1); a quad wholly left or right of the pixels' centres, or whose
        // span misses them, leaves them all in.
        const __m128i from = _mm_set1_epi32(x0), to = _mm_set1_epi32(x1);
        __m128i first = ceil(left), end = ceil(right);
        const __m128i later = _mm_cmpgt_epi32(first, from), sooner = _mm_cmplt_epi32(end, to);
        first = _mm_or_si128(_mm_and_si128(later, first), _mm_andnot_si128(later, from));
        end = _mm_or_si128(_mm_and_si128(sooner, end), _mm_andnot_si128(sooner, to));
        const __m128 beside = _mm_or_ps(_mm_cmplt_ps(_mm_load_ps(hi_), _mm_set1_ps(static_cast<float>(x0))),
                                        _mm_cmpge_ps(_mm_load_ps(lo_), _mm_set1_ps(static_cast<float>(x1))));
        _mm_store_si128(reinterpret_cast<__m128i*>(firsts), first);
        _mm_store_si128(reinterpret_cast<__m128i*>(ends), end);
        return _mm_movemask_ps(_mm_cmplt_ps(left, right)) & ~_mm_movemask_ps(beside) &
               _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(end, first))) & ((1 << count_) - 1);
    }
#endif

    // Calls draw(from, to) for each piece of [x0, x1) outside the quads on the row at height yc,
    // left to right.
    template <typename Draw>
    void Pieces(float yc, int x0, int x1, Draw&& draw) const {
        int lo[RasterHole::kMaxQuads], hi[RasterHole::kMaxQuads];
        const int n = Inside(yc, x0, x1, lo, hi);
        Outside(x0, x1, lo, hi, n, draw);
    }

    // The pieces of [x0, x1) outside the n runs [lo[i], hi[i]) (apart, left to right, as
    // Inside gives them for these columns or for any wider ones).
    template <typename Draw>
    static void Outside(int x0, int x1, const int* lo, const int* hi, int n, Draw&& draw) {
        int at = x0;
        for (int i = 0; i < n && lo[i] < x1; ++i) {
            if (hi[i] <= at) continue;
            if (lo[i] > at) draw(at, lo[i]);
            at = hi[i];
        }
        if (at < x1) draw(at, x1);
    }

private:
    int count_ = 0;
    alignas(16) float lo_[RasterHole::kMaxQuads] = {}, hi_[RasterHole::kMaxQuads] = {};  // each quad's x bounds
    float firstY_ = 1e30f, endY_ = -1e30f;  // the rows any quad meets
#if defined(__SSE2__)
    static_assert(RasterHole::kMaxQuads == 4, "a quad a lane");
    // Edge k of quad q at [k][q].
    alignas(16) float y0s_[4][4], y1s_[4][4], x0s_[4][4], slopes_[4][4];
#else
    Edges edges_[RasterHole::kMaxQuads];
#endif
};

// One row of a stack: each piece of [x0, x1) is drawn as many times as there are layers whose
// hole leaves it in (draw(from, to, times); the layers' samples there are the same, so their
// order does not matter).
template <typename Draw>
void StackRow(const HoleRows* holes, const int* times, int distinct, float yc, int x0, int x1, Draw&& draw) {
    constexpr int kMost = SoftwareRaster::kMaxStackHoles;
    int lo[kMost][RasterHole::kMaxQuads], hi[kMost][RasterHole::kMaxQuads], n[kMost];
    int cut[2 + kMost * RasterHole::kMaxQuads * 2];
    int cuts = 0;
    cut[cuts++] = x0;
    cut[cuts++] = x1;
    for (int i = 0; i < distinct; ++i) {
        n[i] = holes[i].Inside(yc, x0, x1, lo[i], hi[i]);
        for (int j = 0; j < n[i]; ++j) {
            cut[cuts++] = lo[i][j];
            cut[cuts++] = hi[i][j];
        }
    }
    std::sort(cut, cut + cuts);
    int from = x0, count = 0;
    for (int k = 0; k + 1 < cuts; ++k) {
        const int a = cut[k], b = cut[k + 1];
        if (a >= b) continue;
        int c = 0;
        for (int i = 0; i < distinct; ++i) {
            bool inside = false;
            for (int j = 0; j < n[i] && !inside; ++j) inside = lo[i][j] <= a && a < hi[i][j];
            if (!inside) c += times[i];
        }
        if (c != count) {
            if (count > 0) draw(from, a, count);
            from = a;
            count = c;
        }
    }
    if (count > 0) draw(from, x1, count);
}

// The premultiplied samples blended `times` times over the pixels at dst, as that many draws of
// them blend (a sample with no alpha leaves its pixel alone). Once a blend changes nothing, the
// later ones change nothing either.
void BlendTimes(std::uint32_t* dst, const std::uint32_t* samples, int count, int times) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t p = samples[i];
        const std::uint32_t sa = p >> 24;
        if (sa == 0) continue;
        if (sa == 255) {
            dst[i] = p;
            continue;
        }
        std::uint32_t d = dst[i];
#if defined(__SSE2__)
        // As the pixel loops blend: the channels in 16-bit lanes, the sum saturated.
        const __m128i zero = _mm_setzero_si128();
        const __m128i sample = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), zero);
        const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - sa));
#endif
        for (int k = 0; k < times; ++k) {
#if defined(__SSE2__)
            const __m128i dv = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), zero);
            const __m128i sum = _mm_add_epi16(sample, Div255Epi16(_mm_mullo_epi16(dv, inv)));
            const auto next = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
#else
            std::uint32_t next = d;
            BlendOver(next, p);
#endif
            if (next == d) break;
            d = next;
        }
        dst[i] = d;
    }
}

// The rows of the regions in bands that the same regions cross: every row of a band writes the
// columns [from[i], to[i]) (cut to [x0, x1)), and rows that no region crosses are not walked.
struct Bands {
    static constexpr int kMost = SoftwareRaster::kMaxRegions;
    struct Band {
        int y0, y1, runs;
        int from[kMost], to[kMost];
    };
    Band band[2 * kMost];
    int count = 0;

    Bands(const RasterRect* regions, int n, int x0, int x1) {
        int ys[2 * kMost];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            ys[m++] = regions[i].y0;
            ys[m++] = regions[i].y1;
        }
        std::sort(ys, ys + m);
        m = static_cast<int>(std::unique(ys, ys + m) - ys);
        for (int k = 0; k + 1 < m; ++k) {
            Band& b = band[count];
            b.y0 = ys[k];
            b.y1 = ys[k + 1];
            b.runs = 0;
            for (int i = 0; i < n; ++i) {
                const RasterRect& g = regions[i];
                if (b.y0 < g.y0 || b.y0 >= g.y1) continue;
                const int a = std::max(g.x0, x0), e = std::min(g.x1, x1);
                if (a >= e) continue;
                b.from[b.runs] = a;
                b.to[b.runs++] = e;
            }
            if (b.runs > 0) ++count;
        }
    }
};

// Calls draw(from, to) for each piece of the n runs outside the hole on the row at height yc;
// where the row crosses the hole is found once for all of them.
template <typename Draw>
void CutRuns(const HoleRows& holes, float yc, const int* from, const int* to, int n, Draw&& draw) {
    if (n == 1) {
        holes.Pieces(yc, from[0], to[0], draw);
        return;
    }
    int w0 = from[0], w1 = to[0];
    for (int i = 1; i < n; ++i) {
        w0 = std::min(w0, from[i]);
        w1 = std::max(w1, to[i]);
    }
    int lo[RasterHole::kMaxQuads], hi[RasterHole::kMaxQuads];
    const int inside = holes.Inside(yc, w0, w1, lo, hi);
    for (int i = 0; i < n; ++i) HoleRows::Outside(from[i], to[i], lo, hi, inside, draw);
}

}  // namespace

void SoftwareRaster::SetWideLoops(bool on) {
#if defined(TOLVAR_RASTER_WIDE)
    gWideOff = !on;
#else
    (void)on;
#endif
}

bool SoftwareRaster::WideLoops() {
#if defined(TOLVAR_RASTER_WIDE)
    return WideWanted();
#else
    return false;
#endif
}

// ---- polygons --------------------------------------------------------------------------------

// Pixels of a stack's piece sampled at a time.
constexpr int kStackPiece = 64;

using SpanFn = void (*)(std::uint32_t*, int, std::int64_t, std::int64_t, std::int64_t, std::int64_t, const Sampler&,
                        const Tint&);

// One polygon ready for its rows: the sampler, the texture coordinates' map in the level's
// texels, the pixels [x0, x1) x [y0, y1) it may touch.
struct SoftwareRaster::Rows {
    Sampler sampler{};
    Tint tint{};
    SpanFn span = nullptr;
    double sX = 0, sY = 0, sC = 0, tX = 0, tY = 0, tC = 0;
    const RasterPoint* points = nullptr;
    int count = 0;
    const RasterHole* hole = nullptr;
    // A stack (DrawStack): its distinct holes (null: none) and how many layers leave out each.
    const RasterHole* const* layerHoles = nullptr;
    const int* layerTimes = nullptr;
    int layers = 0;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // by the clip: where the texture steps from
    int cx0 = 0, cx1 = 0, cy0 = 0, cy1 = 0;  // by the regions as well: the bounds of what is written
    // The regions it meets, cut to [x0, x1) x [y0, y1): what is written.
    const RasterRect* regions = nullptr;
    int regionCount = 0;
};

double SoftwareRaster::TexelsPerPixel(const RasterPoint* points, int count, int textureWidth, int textureHeight) {
    Affine a;
    if (count < 3 || count > kMaxPoints || !AffineOf(points, count, a)) return 0.0;
    return TexelsPerPixelOf(a, textureWidth, textureHeight);
}

namespace {

// The hole, or null when it is not one (a polygon with it left out would miss what it must draw).
const RasterHole* Checked(const RasterHole* hole) {
    if (hole == nullptr || hole->count < 1 || hole->count > RasterHole::kMaxQuads) return nullptr;
    for (int q = 0; q < hole->count; ++q) {
        for (const RasterPoint& h : hole->quad[q]) {
            if (!std::isfinite(h.x) || !std::isfinite(h.y)) return nullptr;
        }
    }
    return hole;
}

bool SameHole(const RasterHole* a, const RasterHole* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr || a->count != b->count) return false;
    for (int q = 0; q < a->count; ++q) {
        for (int i = 0; i < 4; ++i) {
            if (a->quad[q][i].x != b->quad[q][i].x || a->quad[q][i].y != b->quad[q][i].y) return false;
        }
    }
    return true;
}

}  // namespace

bool SoftwareRaster::Draw(SoftwareTexture& texture, const RasterPoint* p, int count, RasterColor color,
                          const RasterHole* hole, RasterFilter filter) {
    return DrawLayers(texture, p, count, color, Checked(hole), filter, nullptr, nullptr, 0);
}

bool SoftwareRaster::DrawStack(SoftwareTexture& texture, const RasterPoint* p, int count, RasterColor color,
                               const RasterHole* const* holes, int layers) {
    const RasterHole* distinct[kMaxStackHoles];
    int times[kMaxStackHoles];
    int n = 0;
    for (int k = 0; k < layers; ++k) {
        const RasterHole* h = Checked(holes[k]);
        int i = 0;
        while (i < n && !SameHole(distinct[i], h)) ++i;
        if (i == n) {
            if (n == kMaxStackHoles) {  // too varied: layer by layer
                for (int j = 0; j < layers; ++j) {
                    if (!Draw(texture, p, count, color, holes[j])) return false;
                }
                return true;
            }
            distinct[n] = h;
            times[n++] = 0;
        }
        ++times[i];
    }
    if (n == 0) return true;
    return DrawLayers(texture, p, count, color, nullptr, RasterFilter::Smooth, distinct, times, n);
}

bool SoftwareRaster::DrawLayers(SoftwareTexture& texture, const RasterPoint* p, int count, RasterColor color,
                                const RasterHole* hole, RasterFilter filter, const RasterHole* const* layerHoles,
                                const int* layerTimes, int layers) {
    if (target_ == nullptr || count < 3 || count > kMaxPoints || color.a == 0) return true;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y) || !std::isfinite(p[i].u) || !std::isfinite(p[i].v)) {
            return true;
        }
    }
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    float minU = p[0].u, maxU = p[0].u, minV = p[0].v, maxV = p[0].v;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
        minU = std::min(minU, p[i].u);
        maxU = std::max(maxU, p[i].u);
        minV = std::min(minV, p[i].v);
        maxV = std::max(maxV, p[i].v);
    }
    if (!(minX < maxX && minY < maxY)) return true;  // also rejects NaN
    const int rowFirst = std::max(clipY0_, Ceil(minY - 0.5f));
    const int rowEnd = std::min(clipY1_, Ceil(maxY - 0.5f));
    const int colFirst = std::max(clipX0_, Ceil(minX - 0.5f));
    const int colEnd = std::min(clipX1_, Ceil(maxX - 0.5f));
    if (rowFirst >= rowEnd || colFirst >= colEnd) return true;
    RasterRect met[kMaxRegions];
    int metCount = 0;
    int cutColFirst = colEnd, cutRowFirst = rowEnd, cutColEnd = colFirst, cutRowEnd = rowFirst;
    for (int i = 0; i < regionCount_; ++i) {
        const RasterRect& g = regions_[i];
        const RasterRect m{std::max(g.x0, colFirst), std::max(g.y0, rowFirst), std::min(g.x1, colEnd),
                           std::min(g.y1, rowEnd)};
        if (m.x0 >= m.x1 || m.y0 >= m.y1) continue;
        met[metCount++] = m;
        cutColFirst = std::min(cutColFirst, m.x0);
        cutRowFirst = std::min(cutRowFirst, m.y0);
        cutColEnd = std::max(cutColEnd, m.x1);
        cutRowEnd = std::max(cutRowEnd, m.y1);
    }
    if (metCount == 0) return true;

    Affine map;
    if (!AffineOf(p, count, map)) return true;
    const double uX = map.uX, uY = map.uY, uC = map.uC, vX = map.vX, vY = map.vY, vC = map.vC;

    const double tw = texture.Width(), th = texture.Height();
    const bool untinted = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    const bool nearest = filter == RasterFilter::Nearest;

    const int level = nearest ? 0 : texture.LevelFor(static_cast<float>(TexelsPerPixelOf(map, tw, th)));
    if (level == 0 && !texture.Lock()) return false;
    const SoftwareTexture::Level lv = texture.GetLevel(level);
    if (lv.pixels == nullptr || lv.width <= 0 || lv.height <= 0) {
        texture.Unlock();
        return false;
    }
    const double lw = lv.width, lh = lv.height;
    // Texel centres sit at whole coordinates: s = u * width - 0.5.
    const auto region = [](float lo, float hi, double size, int& first, int& last) {
        const int n = static_cast<int>(size);
        first = static_cast<int>(std::clamp(std::floor(lo * size + 1e-3), 0.0, size - 1.0));
        last = std::clamp(static_cast<int>(std::clamp(std::ceil(hi * size - 1e-3), 1.0, size)) - 1, first, n - 1);
    };
    int rx0, rx1, ry0, ry1;
    region(minU, maxU, lw, rx0, rx1);
    region(minV, maxV, lh, ry0, ry1);
    Rows rows;
    rows.sampler = {lv.pixels,
                    lv.pitch,
                    static_cast<std::int64_t>(rx0) << kFixedBits,
                    static_cast<std::int64_t>(rx1) << kFixedBits,
                    static_cast<std::int64_t>(ry0) << kFixedBits,
                    static_cast<std::int64_t>(ry1) << kFixedBits,
                    rx1,
                    ry1,
                    0.0,
                    0.0,
                    nullptr};
    rows.tint = {Div255(std::uint32_t{color.r} * color.a), Div255(std::uint32_t{color.g} * color.a),
                 Div255(std::uint32_t{color.b} * color.a), color.a};
    rows.span = nearest            ? (untinted ? SpanNearest<false> : SpanNearest<true>)
                : lv.premultiplied ? (untinted ? Span<false, false> : Span<false, true>)
                                   : (untinted ? Span<true, false> : Span<true, true>);
    rows.sX = uX * lw;
    rows.sY = uY * lw;
    rows.sC = uC * lw - 0.5;
    rows.tX = vX * lh;
    rows.tY = vY * lh;
    rows.tC = vC * lh - 0.5;
    rows.points = p;
    rows.count = count;
    rows.hole = hole;
    rows.layerHoles = layerHoles;
    rows.layerTimes = layerTimes;
    rows.layers = layers;
    rows.x0 = colFirst;
    rows.x1 = colEnd;
    rows.y0 = rowFirst;
    rows.y1 = rowEnd;
    rows.cx0 = cutColFirst;
    rows.cx1 = cutColEnd;
    rows.cy0 = cutRowFirst;
    rows.cy1 = cutRowEnd;
    rows.regions = met;
    rows.regionCount = metCount;

    // A large opaque picture along the screen's axes (the felt): what it drew is kept and copied.
    const bool axisAligned = std::fabs(uY * tw) < 1e-4 && std::fabs(vX * th) < 1e-4 && uX > 0.0 && vY > 0.0;
    if (layers == 0 && !nearest && untinted && axisAligned && count == 4 && IsRectangle(p) &&
        static_cast<long>(colEnd - colFirst) * static_cast<long>(rowEnd - rowFirst) >= kKeptCopyArea &&
        texture.Opaque()) {
        DrawKept(texture, rows);
    } else {
        pixels_ += RasterRows(rows, pixels_base_, pitch_, 0, 0);
    }
    if (level == 0) texture.Unlock();
    return true;
}

bool SoftwareRaster::IsRectangle(const RasterPoint* p) {
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    // Every corner on the bounds (a mask may have cut the quad into another shape).
    for (int i = 0; i < 4; ++i) {
        const bool onX = std::fabs(p[i].x - minX) < 0.01f || std::fabs(p[i].x - maxX) < 0.01f;
        const bool onY = std::fabs(p[i].y - minY) < 0.01f || std::fabs(p[i].y - maxY) < 0.01f;
        if (!onX || !onY) return false;
    }
    return true;
}

long SoftwareRaster::RasterRows(const Rows& r, std::uint32_t* base, int pitch, int originX, int originY) {
    const Edges edges(r.points, r.count);
    const HoleRows holes(r.hole, r.cx0, r.cy0, r.cx1, r.cy1);
    HoleRows stack[kMaxStackHoles];
    for (int i = 0; i < r.layers; ++i) stack[i] = HoleRows(r.layerHoles[i], r.cx0, r.cy0, r.cx1, r.cy1);
    const std::int64_t ds = ToFixed(r.sX), dt = ToFixed(r.tX);
    Sampler sampler = r.sampler;
    sampler.perDs = ds != 0 ? 1.0 / static_cast<double>(ds) : 0.0;
    sampler.perDt = dt != 0 ? 1.0 / static_cast<double>(dt) : 0.0;
#if defined(__SSE2__)
    FourPixels four(sampler, r.tint);
    if (FourPixels::Fit(sampler, ds, dt)) sampler.four = &four;
#if defined(TOLVAR_RASTER_WIDE)
    EightPixels eight;
    if (sampler.four != nullptr && WideWanted()) {
        eight.From(four);
        sampler.eight = &eight;
    }
#endif
#endif
    long drawn = 0;
    const Bands bands(r.regions, r.regionCount, r.x0, r.x1);
    int runFrom[kMaxRegions], runTo[kMaxRegions];
    for (int j = 0; j < bands.count; ++j) {
        const Bands::Band& band = bands.band[j];
        for (int y = band.y0; y < band.y1; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            int x0 = 0, x1 = 0;
            edges.Span(yc, x0, x1);
            x0 = std::max(x0, r.x0);
            x1 = std::min(x1, r.x1);
            if (x0 >= x1) continue;
            // Only the written columns are cut by the holes: what lies outside them is not drawn anyway.
            int kept = 0;
            for (int i = 0; i < band.runs; ++i) {
                const int a = std::max(band.from[i], x0), b = std::min(band.to[i], x1);
                if (a >= b) continue;
                runFrom[kept] = a;
                runTo[kept++] = b;
            }
            // Nothing of the row is written (a narrow region beside a wide polygon).
            if (kept == 0) continue;
            // Every pixel of the row steps from the row's first one inside the clip, with or without
            // a hole or a region, so leaving pixels out changes none of the others.
            const double xc = static_cast<double>(x0) + 0.5;
            const std::int64_t s0 = ToFixed(r.sX * xc + r.sY * yc + r.sC);
            const std::int64_t t0 = ToFixed(r.tX * xc + r.tY * yc + r.tC);
            std::uint32_t* row = base + static_cast<std::ptrdiff_t>(y - originY) * pitch;
            const auto run = [&](int from, int to) {
                const std::int64_t k = from - x0;
                r.span(row + (from - originX), to - from, s0 + k * ds, t0 + k * dt, ds, dt, sampler, r.tint);
                drawn += to - from;
            };
            if (r.layers == 0) {
                CutRuns(holes, yc, runFrom, runTo, kept, run);
                continue;
            }
            // A piece under several layers is sampled once, into a cleared buffer (a sample over
            // a transparent pixel is the sample itself), and blended once a layer.
            const auto layered = [&](int from, int to, int times) {
                if (times == 1) {
                    run(from, to);
                    return;
                }
                alignas(32) std::uint32_t samples[kStackPiece];
                for (int a = from; a < to; a += kStackPiece) {
                    const int n = std::min(kStackPiece, to - a);
                    std::fill_n(samples, n, 0u);
                    const std::int64_t k = a - x0;
                    r.span(samples, n, s0 + k * ds, t0 + k * dt, ds, dt, sampler, r.tint);
                    BlendTimes(row + (a - originX), samples, n, times);
                }
                drawn += static_cast<long>(to - from) * times;
            };
            for (int i = 0; i < kept; ++i) StackRow(stack, r.layerTimes, r.layers, yc, runFrom[i], runTo[i], layered);
        }
    }
    return drawn;
}

// ---- the kept copy ---------------------------------------------------------------------------

// The picture is opaque and untinted, so what the rows write does not depend on what was under
// them: drawn once into the kept copy, the same pixels can be copied on every later frame for
// as long as the picture is drawn at the same place into the same target and cut by the same
// clip.
//
// The copy's first pixel is placed half a page away (modulo 4096 bytes) from the target's
// first one: with rows of equal pitch, a source and a destination at nearly the same offset
// within their pages make every load wait on the store before it that looks the same to the
// processor (4K aliasing), and the copy of a 1920 x 1080 felt took 3 ms instead of 0.7.
void SoftwareRaster::DrawKept(SoftwareTexture& texture, const Rows& rows) {
    Rows r = rows;
    r.hole = nullptr;  // the copy is whole; the hole is left out of what is copied
    // The copy is of the whole clipped picture; a region takes its part of it.
    r.cx0 = r.x0;
    r.cx1 = r.x1;
    r.cy0 = r.y0;
    r.cy1 = r.y1;
    const RasterRect whole{r.x0, r.y0, r.x1, r.y1};
    r.regions = &whole;
    r.regionCount = 1;
    SoftwareTexture::KeptCopy& kept = texture.Kept();
    const int w = r.x1 - r.x0, h = r.y1 - r.y0;
    std::uint32_t* const first = pixels_base_ + static_cast<std::ptrdiff_t>(r.y0) * pitch_ + r.x0;
    bool same = kept.valid && kept.target == first && kept.pitch == pitch_ && kept.x == r.x0 && kept.y == r.y0 &&
                kept.width == w && kept.height == h;
    for (int i = 0; same && i < 4; ++i) {
        same = kept.quad[i].x == r.points[i].x && kept.quad[i].y == r.points[i].y && kept.quad[i].u == r.points[i].u &&
               kept.quad[i].v == r.points[i].v;
    }
    constexpr std::size_t kPagePixels = 4096 / sizeof(std::uint32_t);
    if (!same) {
        if (!kept.pixels.Reset(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + kPagePixels)) {
            kept.valid = false;
            pixels_ += RasterRows(rows, pixels_base_, pitch_, 0, 0);
            return;
        }
        const auto gap = reinterpret_cast<std::uintptr_t>(first) - reinterpret_cast<std::uintptr_t>(kept.pixels.data());
        kept.offset = static_cast<int>(((gap - 2048) & 4095) / sizeof(std::uint32_t));
        RasterRows(r, kept.pixels.data() + kept.offset, w, r.x0, r.y0);
        kept.target = first;
        kept.pitch = pitch_;
        kept.x = r.x0;
        kept.y = r.y0;
        kept.width = w;
        kept.height = h;
        for (int i = 0; i < 4; ++i) kept.quad[i] = r.points[i];
        kept.valid = true;
    }
    const std::uint32_t* from = kept.pixels.data() + kept.offset;
    const HoleRows holes(rows.hole, rows.cx0, rows.cy0, rows.cx1, rows.cy1);
    const Bands bands(rows.regions, rows.regionCount, rows.x0, rows.x1);
    for (int j = 0; j < bands.count; ++j) {
        const Bands::Band& band = bands.band[j];
        for (int y = band.y0; y < band.y1; ++y) {
            std::uint32_t* const to = first + static_cast<std::ptrdiff_t>(y - r.y0) * pitch_ - r.x0;
            const std::uint32_t* const source = from + static_cast<std::ptrdiff_t>(y - r.y0) * w - r.x0;
            CutRuns(holes, static_cast<float>(y) + 0.5f, band.from, band.to, band.runs, [&](int a, int b) {
                std::memcpy(to + a, source + a, static_cast<std::size_t>(b - a) * sizeof(std::uint32_t));
                pixels_ += b - a;
            });
        }
    }
}

}  // namespace tolvar

