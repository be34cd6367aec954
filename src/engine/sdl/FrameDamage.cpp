#include "engine/sdl/FrameDamage.h"

#include <algorithm>
#include <array>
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

// Sharing pixels (drawn twice if kept apart).
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// floor and ceil of a clamped coordinate (well inside int), without the maths library's calls.
int Floor(float v) {
    const int i = static_cast<int>(v);
    return i - (static_cast<float>(i) > v ? 1 : 0);
}
int Ceil(float v) {
    const int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

}  // namespace

FrameDamage::FrameDamage() {
    previous_.reserve(1024);
    current_.reserve(1024);
    rects_.reserve(64);
    wholeItems_.reserve(64);
    previousCovered_.reserve(64);
    currentCovered_.reserve(64);
}

void FrameDamage::Begin(std::uint64_t globalHash) {
    current_.clear();
    currentCovered_.clear();
    wholeItems_.clear();
    currentGlobal_ = globalHash;
    everything_ = false;
    matched_ = false;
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
    matched_ = false;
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

void FrameDamage::Match() {
    if (matched_) return;
    matched_ = true;
    whole_ = invalid_ || everything_ || currentGlobal_ != previousGlobal_;
    const std::size_t n = current_.size(), m = previous_.size();
    if (n == m) {  // matched place by place
        head_ = n;
        tail_ = 0;
        return;
    }
    const std::size_t shorter = std::min(n, m);
    head_ = 0;
    while (head_ < shorter && Same(current_[head_], previous_[head_])) ++head_;
    tail_ = 0;
    while (head_ + tail_ < shorter && Same(current_[n - 1 - tail_], previous_[m - 1 - tail_])) ++tail_;
}

long FrameDamage::PreviousOf(std::size_t index) const {
    const std::size_t n = current_.size(), m = previous_.size();
    if (index < head_) return static_cast<long>(index);
    if (index >= n - tail_) return static_cast<long>(index + m - n);
    return -1;
}

bool FrameDamage::Changed(std::size_t index) {
    Match();
    if (whole_ || index >= current_.size()) return false;
    const long before = PreviousOf(index);
    return before < 0 || !Same(current_[index], previous_[static_cast<std::size_t>(before)]);
}

void FrameDamage::MarkWhole() {
    if (current_.empty() || current_.back().whole) return;
    current_.back().whole = true;
    wholeItems_.push_back(current_.size() - 1);
}

bool FrameDamage::GrowOverWhole(const PixelRect& viewport) {
    bool grew = false;
    for (PixelRect& r : rects_) {
        for (const std::size_t i : wholeItems_) {
            const Footprint& f = current_[i];
            // The item as it shows in the viewport.
            const int x0 = std::max(f.x0, viewport.x), y0 = std::max(f.y0, viewport.y);
            const int x1 = std::min(f.x1, viewport.x + viewport.w), y1 = std::min(f.y1, viewport.y + viewport.h);
            if (x1 <= x0 || y1 <= y0) continue;
            const PixelRect item{x0, y0, x1 - x0, y1 - y0};
            if (!Overlap(r, item)) continue;
            const PixelRect u = Union(r, item);
            if (u.x != r.x || u.y != r.y || u.w != r.w || u.h != r.h) {
                r = u;
                grew = true;
            }
        }
    }
    return grew;
}

bool FrameDamage::SamePlace(const Footprint& a, const Footprint& b) const {
    if (a.x0 != b.x0 || a.y0 != b.y0 || a.x1 != b.x1 || a.y1 != b.y1 || a.coveredCount != b.coveredCount) return false;
    for (int i = 0; i < a.coveredCount; ++i) {
        const PixelRect& p = currentCovered_[static_cast<std::size_t>(a.coveredFirst + i)];
        const PixelRect& q = previousCovered_[static_cast<std::size_t>(b.coveredFirst + i)];
        if (p.x != q.x || p.y != q.y || p.w != q.w || p.h != q.h) return false;
    }
    return true;
}

void FrameDamage::AddCovered(std::size_t index, int x0, int y0, int x1, int y1) {
    if (index >= current_.size() || x1 <= x0 || y1 <= y0) return;
    Footprint& f = current_[index];
    // An item's parts lie together: only the item that set parts last may add more.
    if (f.coveredCount == 0) {
        f.coveredFirst = static_cast<int>(currentCovered_.size());
    } else if (f.coveredFirst + f.coveredCount != static_cast<int>(currentCovered_.size())) {
        return;
    }
    if (f.coveredCount >= kMaxCovered) return;
    currentCovered_.push_back({x0, y0, x1 - x0, y1 - y0});
    ++f.coveredCount;
}

void FrameDamage::Damage(const Footprint& f, const std::vector<PixelRect>& covered, const PixelRect& viewport) {
    if (f.coveredCount == 0) {
        Damage(f.x0, f.y0, f.x1, f.y1, viewport);
        return;
    }
    // The rectangle cut by each covered part in turn: what is left of a piece that meets one
    // is up to four bands around it.
    constexpr std::size_t kPieces = 96;
    std::array<PixelRect, kPieces> pieces;
    std::array<PixelRect, kPieces> next;
    std::size_t count = 0;
    pieces[count++] = {f.x0, f.y0, f.x1 - f.x0, f.y1 - f.y0};
    for (int c = 0; c < f.coveredCount; ++c) {
        const PixelRect& k = covered[static_cast<std::size_t>(f.coveredFirst + c)];
        if (count + 4 > kPieces) break;  // cut finely enough: the rest stays whole
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const PixelRect& p = pieces[i];
            const int px1 = p.x + p.w, py1 = p.y + p.h;
            const int kx0 = std::max(k.x, p.x), ky0 = std::max(k.y, p.y);
            const int kx1 = std::min(k.x + k.w, px1), ky1 = std::min(k.y + k.h, py1);
            if (kx1 <= kx0 || ky1 <= ky0 || kept + 4 > kPieces - (count - i - 1)) {
                next[kept++] = p;
                continue;
            }
            const auto add = [&](int x0, int y0, int x1, int y1) {
                if (x1 > x0 && y1 > y0) next[kept++] = {x0, y0, x1 - x0, y1 - y0};
            };
            add(p.x, p.y, px1, ky0);
            add(p.x, ky1, px1, py1);
            add(p.x, ky0, kx0, ky1);
            add(kx1, ky0, px1, ky1);
        }
        std::copy(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(kept), pieces.begin());
        count = kept;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const PixelRect& p = pieces[i];
        Damage(p.x, p.y, p.x + p.w, p.y + p.h, viewport);
    }
}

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
    // Overlapping pairs, and pairs whose union costs no more to draw than both apart (a card's
    // old and new place, pieces of a rim lined up), but not the bands around a covered part,
    // whose union is all of what they surround; then the pair whose union adds the least,
    // until few remain.
    const auto growth = [](const PixelRect& a, const PixelRect& b) {
        return Area(Union(a, b)) - Area(a) - Area(b);
    };
    const auto small = [&](const PixelRect& a, const PixelRect& b) {
        return Overlap(a, b) || growth(a, b) <= kMergeSlack;
    };
    // Each merge joins the first such pair in order. Every pair before rectangle i is known not
    // to be one, and a merge into i changes only the pairs with i: the scan goes back to the first
    // earlier rectangle that now pairs with it, if any, instead of to the start.
    std::size_t i = 0;
    while (i < rects_.size()) {
        std::size_t j = i + 1;
        while (j < rects_.size() && !small(rects_[i], rects_[j])) ++j;
        if (j == rects_.size()) {
            ++i;
            continue;
        }
        rects_[i] = Union(rects_[i], rects_[j]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
        for (std::size_t k = 0; k < i; ++k) {
            if (small(rects_[k], rects_[i])) {
                i = k;
                break;
            }
        }
    }
    while (rects_.size() > static_cast<std::size_t>(kMaxRects)) {
        std::size_t bi = 0, bj = 1;
        long best = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                const long g = growth(rects_[i], rects_[j]);
                if (g < best) {
                    best = g;
                    bi = i;
                    bj = j;
                }
            }
        }
        rects_[bi] = Union(rects_[bi], rects_[bj]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
        // The union may now overlap a third rectangle, or nearly swallow it.
        for (std::size_t k = 0; k < rects_.size(); ++k) {
            if (k != bi && small(rects_[k], rects_[bi])) {
                const std::size_t lo = std::min(k, bi), hi = std::max(k, bi);
                rects_[lo] = Union(rects_[lo], rects_[hi]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(hi));
                bi = lo;
                k = static_cast<std::size_t>(-1);  // from the start again
            }
        }
    }
}

PixelRect FrameDamage::Bounds() const {
    if (rects_.empty()) return {};
    PixelRect b = rects_.front();
    for (const PixelRect& r : rects_) b = Union(b, r);
    return b;
}

FrameDamage::Result FrameDamage::Finish(const PixelRect& viewport) {
    rects_.clear();
    Match();
    Result result = Result::None;
    if (whole_) {
        result = Result::Full;
    } else {
        const std::size_t n = current_.size(), m = previous_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const long j = PreviousOf(i);
            const Footprint& now = current_[i];
            if (j < 0) {  // came: where it shows now
                Damage(now, currentCovered_, viewport);
                continue;
            }
            const Footprint& before = previous_[static_cast<std::size_t>(j)];
            if (Same(now, before)) continue;
            if (now.clipped && before.clipped && now.content == before.content && now.x0 == before.x0 &&
                now.y0 == before.y0 && now.x1 == before.x1 && now.y1 == before.y1) {
                DamageUncovered(before, now, viewport);
                DamageUncovered(now, before, viewport);
                continue;
            }
            // Changed in place (a fade): the same pieces twice would only be merged again.
            if (!SamePlace(now, before)) Damage(before, previousCovered_, viewport);
            Damage(now, currentCovered_, viewport);
        }
        for (std::size_t j = head_; j + tail_ < m && n != m; ++j) Damage(previous_[j], previousCovered_, viewport);  // went
        if (!rects_.empty()) {
            MergeRects();
            // A grown rectangle may cut another such item, or meet another rectangle.
            for (int pass = 0; pass < 8 && GrowOverWhole(viewport); ++pass) MergeRects();
            long area = 0;
            for (const PixelRect& r : rects_) area += Area(r);
            result = static_cast<double>(area) > kFullShare * static_cast<double>(Area(viewport)) ? Result::Full
                                                                                                 : Result::Partial;
        }
    }
    if (result == Result::Full) rects_.assign(1, viewport);
    invalid_ = false;
    // Nothing changed: the last frame's footprints, and the covered parts set with them, stay.
    if (result == Result::None) return result;
    previousGlobal_ = currentGlobal_;
    previous_.swap(current_);
    previousCovered_.swap(currentCovered_);
    return result;
}

}  // namespace tolvar
