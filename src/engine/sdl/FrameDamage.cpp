#include "engine/sdl/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvar {

namespace {

long Area(const PixelRect& r) { return static_cast<long>(r.w) * static_cast<long>(r.h); }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Overlapping or touching: drawing the union costs no more than drawing both.
bool Meet(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

int Floor(float v) { return static_cast<int>(std::floor(v)); }
int Ceil(float v) { return static_cast<int>(std::ceil(v)); }

}  // namespace

FrameDamage::FrameDamage() {
    previous_.reserve(1024);
    current_.reserve(1024);
    rects_.reserve(64);
}

void FrameDamage::Begin(std::uint64_t globalHash) {
    current_.clear();
    currentGlobal_ = globalHash;
    everything_ = false;
}

void FrameDamage::Add(std::uint64_t hash, float x0, float y0, float x1, float y1) {
    constexpr float kLimit = 1e8f;  // far outside any drawable; keeps the int conversion defined
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        everything_ = true;
        x0 = y0 = x1 = y1 = 0.0f;
    }
    Footprint f;
    f.hash = hash;
    f.x0 = Floor(std::clamp(std::min(x0, x1), -kLimit, kLimit)) - kMargin;
    f.y0 = Floor(std::clamp(std::min(y0, y1), -kLimit, kLimit)) - kMargin;
    f.x1 = Ceil(std::clamp(std::max(x0, x1), -kLimit, kLimit)) + kMargin;
    f.y1 = Ceil(std::clamp(std::max(y0, y1), -kLimit, kLimit)) + kMargin;
    current_.push_back(f);
}

void FrameDamage::AddClipped(std::uint64_t hash, std::uint64_t content, float x0, float y0, float x1, float y1,
                             int cx0, int cy0, int cx1, int cy1) {
    Add(hash, x0, y0, x1, y1);
    Footprint& f = current_.back();
    f.clipped = true;
    f.content = content;
    f.cx0 = cx0;
    f.cy0 = cy0;
    f.cx1 = cx1;
    f.cy1 = cy1;
}

void FrameDamage::Damage(const Footprint& f, const PixelRect& viewport) { Damage(f.x0, f.y0, f.x1, f.y1, viewport); }

void FrameDamage::Damage(int x0, int y0, int x1, int y1, const PixelRect& viewport) {
    x0 = std::max(x0, viewport.x);
    y0 = std::max(y0, viewport.y);
    x1 = std::min(x1, viewport.x + viewport.w);
    y1 = std::min(y1, viewport.y + viewport.h);
    if (x1 <= x0 || y1 <= y0) return;  // off screen: nothing of it shows either way
    rects_.push_back({x0, y0, x1 - x0, y1 - y0});
}

void FrameDamage::DamageUncovered(const Footprint& a, const Footprint& b, const PixelRect& viewport) {
    // Each clip cut to the item's own rectangle (the same one in both frames, without the
    // margin, which each piece gets instead).
    const int x0 = a.x0 + kMargin, y0 = a.y0 + kMargin, x1 = a.x1 - kMargin, y1 = a.y1 - kMargin;
    const int ax0 = std::max(a.cx0, x0), ay0 = std::max(a.cy0, y0);
    const int ax1 = std::min(a.cx1, x1), ay1 = std::min(a.cy1, y1);
    if (ax1 <= ax0 || ay1 <= ay0) return;
    const int bx0 = std::max(b.cx0, x0), by0 = std::max(b.cy0, y0);
    const int bx1 = std::min(b.cx1, x1), by1 = std::min(b.cy1, y1);
    const auto piece = [&](int x0, int y0, int x1, int y1) {
        if (x1 > x0 && y1 > y0) Damage(x0 - kMargin, y0 - kMargin, x1 + kMargin, y1 + kMargin, viewport);
    };
    if (bx1 <= bx0 || by1 <= by0 || bx1 <= ax0 || ax1 <= bx0 || by1 <= ay0 || ay1 <= by0) {
        piece(ax0, ay0, ax1, ay1);
        return;
    }
    // a minus b: the rows above and below b, then the columns left and right of it.
    piece(ax0, ay0, ax1, by0);
    piece(ax0, by1, ax1, ay1);
    const int my0 = std::max(ay0, by0), my1 = std::min(ay1, by1);
    piece(ax0, my0, bx0, my1);
    piece(bx1, my0, ax1, my1);
}

void FrameDamage::MergeRects() {
    // Touching rectangles first, then the pair whose union adds the least, until few remain.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                if (!Meet(rects_[i], rects_[j])) continue;
                rects_[i] = Union(rects_[i], rects_[j]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    while (rects_.size() > static_cast<std::size_t>(kMaxRects)) {
        std::size_t bi = 0, bj = 1;
        long best = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                const long growth = Area(Union(rects_[i], rects_[j])) - Area(rects_[i]) - Area(rects_[j]);
                if (growth < best) {
                    best = growth;
                    bi = i;
                    bj = j;
                }
            }
        }
        rects_[bi] = Union(rects_[bi], rects_[bj]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
        // A union may now meet a third rectangle; overlaps would draw their pixels twice.
        for (std::size_t k = 0; k < rects_.size(); ++k) {
            if (k != bi && Meet(rects_[k], rects_[bi])) {
                const std::size_t lo = std::min(k, bi), hi = std::max(k, bi);
                rects_[lo] = Union(rects_[lo], rects_[hi]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(hi));
                bi = lo;
                k = static_cast<std::size_t>(-1);  // from the start again
            }
        }
    }
}

FrameDamage::Result FrameDamage::Finish(const PixelRect& viewport) {
    rects_.clear();
    Result result = Result::None;
    if (invalid_ || everything_ || currentGlobal_ != previousGlobal_ || current_.size() != previous_.size()) {
        result = Result::Full;
    } else {
        for (std::size_t i = 0; i < current_.size(); ++i) {
            const Footprint& now = current_[i];
            const Footprint& before = previous_[i];
            if (now.hash == before.hash && now.x0 == before.x0 && now.y0 == before.y0 && now.x1 == before.x1 &&
                now.y1 == before.y1) {
                continue;
            }
            if (now.clipped && before.clipped && now.content == before.content && now.x0 == before.x0 &&
                now.y0 == before.y0 && now.x1 == before.x1 && now.y1 == before.y1) {
                DamageUncovered(before, now, viewport);
                DamageUncovered(now, before, viewport);
                continue;
            }
            Damage(before, viewport);
            Damage(now, viewport);
        }
        if (!rects_.empty()) {
            MergeRects();
            long area = 0;
            for (const PixelRect& r : rects_) area += Area(r);
            result = static_cast<double>(area) > kFullShare * static_cast<double>(Area(viewport)) ? Result::Full
                                                                                                 : Result::Partial;
        }
    }
    if (result == Result::Full) rects_.assign(1, viewport);
    invalid_ = false;
    previousGlobal_ = currentGlobal_;
    previous_.swap(current_);
    return result;
}

}  // namespace tolvar
