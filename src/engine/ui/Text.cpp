/*
 * Breaks a label's text into lines, shrinks it to fit when a minimum size is set, and places each
 * line by the alignment. Lines() does the layout lazily and fills a mutable cache of lines, shown
 * size and line height; the other layout getters call it first, so they may be called in any
 * order. Setters that affect line breaking mark the cache dirty through Invalidate.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/HeadlessFontMetrics.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace tolvar {

namespace {

const FontMetrics& FallbackMetrics() {
    // One static object keeps one address, which matters because Lines() compares the metrics by
    // address to decide whether its cache still holds.
    static const HeadlessFontMetrics metrics;  // immutable: nothing can set its ratios
    return metrics;
}

}  // namespace

Text::Text() : UiGraphic(UiDrawKind::Text, false) {}

Text::Text(std::string_view text) : UiGraphic(UiDrawKind::Text, false), text_(Utf8::Sanitize(text)) {}

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = Utf8::Sanitize(text);
    Invalidate();
}

void Text::SetFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    Invalidate();
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so setting 0 on a label already at size 1 changes nothing.
    size = std::max(size, 1);
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetMinFontSize(int size) {
    size = std::max(size, 0);
    if (size == minFontSize_) return;
    minFontSize_ = size;
    Invalidate();
}

int Text::ShownFontSize() const {
    Lines();
    return shownSize_;
}

void Text::SetStyle(FontStyle style) {
    if (style == style_) return;
    style_ = style;
    Invalidate();
}

void Text::SetAlignment(TextAlignX x, TextAlignY y) {
    // Alignment is applied in LineTopLeft on each call and is not part of the cached lines, so
    // they stay valid.
    alignX_ = x;
    alignY_ = y;
    NoteChanged();
}

void Text::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = std::max(spacing, 0.0f);
    NoteChanged();
}

const FontMetrics& Text::Metrics() const {
    if (const UiSystem* system = System()) return system->Metrics();
    return FallbackMetrics();
}

const std::vector<TextLine>& Text::Lines() const {
    const FontMetrics& metrics = Metrics();
    const RectNode* rect = Rect();
    // Stays 0 while wrapping is off, and the box below stays zero unless shrinking is possible;
    // resizing a label that uses neither therefore keeps its cached lines.
    const float width = wrap_ && rect != nullptr ? rect->Size().x : 0.0f;
    const bool shrinks = minFontSize_ > 0 && minFontSize_ < fontSize_ && rect != nullptr;
    const Vec2 box = shrinks ? rect->Size() : Vec2{};
    if (layoutDirty_ || width != layoutWidth_ || &metrics != layoutMetrics_ || box.x != layoutRect_.x ||
        box.y != layoutRect_.y) {
        int size = fontSize_;
        for (;;) {
            // Repeated for each size tried, ahead of the measuring at that size.
            metrics.Prepare(font_, text_, size, style_);
            TextLayout::BreakLines(metrics, font_, text_, size, style_, width, lines_);
            // The minimum is accepted even if the text still overflows, which guarantees that the
            // loop ends.
            if (!shrinks || size <= minFontSize_) break;
            int widest = 0;
            for (const TextLine& line : lines_) widest = std::max(widest, line.width);
            const float height = static_cast<float>(metrics.LineHeight(font_, size, style_)) * lineSpacing_ *
                                 static_cast<float>(lines_.size());
            const bool fitsWidth = static_cast<float>(widest) <= box.x;
            // Height limits only wrapped text; an unwrapped label shrinks for its width alone.
            const bool fitsHeight = !wrap_ || height <= box.y;
            if (fitsWidth && fitsHeight) break;
            // Widths grow with the size, so the ratio is a good first guess; then one step at a
            // time, as glyph advances are rounded per size.
            int next = size - 1;
            if (!fitsWidth && widest > 0) next = std::min(next, static_cast<int>(static_cast<float>(size) * box.x / static_cast<float>(widest)));
            // A box of zero width gives a guess of 0, which is raised to the minimum here.
            size = std::max(next, minFontSize_);
        }
        shownSize_ = size;
        lineSkip_ = metrics.LineHeight(font_, size, style_);
        layoutDirty_ = false;
        layoutWidth_ = width;
        layoutRect_ = box;
        layoutMetrics_ = &metrics;
    }
    return lines_;
}

float Text::LineHeight() const {
    Lines();
    return static_cast<float>(lineSkip_) * lineSpacing_;
}

Vec2 Text::PreferredSize() const {
    const auto& lines = Lines();
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return {static_cast<float>(widest), LineHeight() * static_cast<float>(lines.size())};
}

Vec2 Text::LineTopLeft(std::size_t line) const {
    const auto& lines = Lines();
    const RectNode* rect = Rect();
    const Bounds r = rect != nullptr ? rect->LocalRect() : Bounds{};
    const float lineHeight = LineHeight();
    const float block = lineHeight * static_cast<float>(lines.size());
    float top = r.max.y;
    // Local y points up, so the first line starts half a block above the centre: two lines of
    // height 40 in a box centred on 0 have their tops at 40 and 0.
    if (alignY_ == TextAlignY::Middle) top = r.Center().y + block * 0.5f;
    if (alignY_ == TextAlignY::Bottom) top = r.min.y + block;
    // An index past the last line counts as an empty line and still gets a position, continuing
    // below the block.
    const float width = line < lines.size() ? static_cast<float>(lines[line].width) : 0.0f;
    float left = r.min.x;
    if (alignX_ == TextAlignX::Center) left = r.Center().x - width * 0.5f;
    if (alignX_ == TextAlignX::Right) left = r.max.x - width;
    return {left, top - lineHeight * static_cast<float>(line)};
}

std::string_view Text::LineText(std::size_t line) const {
    const auto& lines = Lines();
    if (line >= lines.size()) return {};
    // The view points into text_, so it must not be kept across a SetText that changes the text.
    return std::string_view(text_).substr(lines[line].begin, lines[line].end - lines[line].begin);
}

std::string Text::Shorten(std::string_view text, float maxWidth, int size, std::string_view suffix) const {
    return TextFit::Shorten(Metrics(), font_, text, size > 0 ? size : fontSize_, style_, maxWidth, suffix);
}

bool Text::CanDraw(std::string_view text) const {
    const FontMetrics& metrics = Metrics();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = Utf8::Next(text, pos);
        if (cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r') continue;
        if (!metrics.HasGlyph(font_, cp, style_)) return false;
    }
    // Also the answer for empty text and for text made only of the skipped white space.
    return true;
}

}  // namespace tolvar
