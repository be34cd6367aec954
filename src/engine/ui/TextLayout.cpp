#include "engine/ui/TextLayout.h"

#include "engine/ui/Utf8.h"

namespace tolvar {

namespace {

constexpr std::size_t kNoBreak = static_cast<std::size_t>(-1);

bool BreaksAround(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

void TextLayout::BreakLines(const FontMetrics& metrics, std::string_view font, std::string_view text, int size,
                            FontStyle style, float wrapWidth, std::vector<TextLine>& out) {
    out.clear();
    const bool wrap = wrapWidth > 0.0f;

    std::size_t lineStart = 0;
    int lineWidth = 0;
    // The last place the line may be broken: the line would end at breakEnd (width breakWidth)
    // and the next would begin at breakNext, the text up to which is breakNextWidth wide.
    std::size_t breakEnd = kNoBreak;
    std::size_t breakNext = 0;
    int breakWidth = 0;
    int breakNextWidth = 0;
    bool lastWasSpace = false;

    auto endLine = [&](std::size_t end, int width, std::size_t next) {
        // A CR right before the LF is not part of the line (it was measured as nothing).
        if (end > lineStart && text[end - 1] == '\r') --end;
        out.push_back({lineStart, end, width});
        lineStart = next;
        breakEnd = kNoBreak;
        lastWasSpace = false;
    };

    // Shaped advances for the whole text, reused between calls so a layout allocates only once.
    thread_local std::vector<int> advances;
    metrics.Advances(font, text, size, style, advances);
    std::size_t index = 0;

    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = Utf8::Next(text, pos);
        const int advance = index < advances.size() ? advances[index] : 0;
        ++index;
        if (cp == U'\n') {
            endLine(start, lineWidth, pos);
            lineWidth = 0;
            continue;
        }
        if (cp == U'\r') continue;
        if (cp == U' ') {
            if (!lastWasSpace) {
                breakEnd = start;
                breakWidth = lineWidth;
            }
            lineWidth += advance;
            breakNext = pos;
            breakNextWidth = lineWidth;
            lastWasSpace = true;
            continue;
        }
        if (wrap && BreaksAround(cp) && start > lineStart && !lastWasSpace) {
            breakEnd = start;
            breakWidth = lineWidth;
            breakNext = start;
            breakNextWidth = lineWidth;
        }
        lastWasSpace = false;
        if (wrap && static_cast<float>(lineWidth + advance) > wrapWidth && start > lineStart) {
            if (breakEnd != kNoBreak && breakEnd > lineStart) {
                const int carried = lineWidth - breakNextWidth;
                endLine(breakEnd, breakWidth, breakNext);
                lineWidth = carried;
            } else {
                endLine(start, lineWidth, start);
                lineWidth = 0;
            }
            // The carried word may itself be too wide now; it is then cut before this code point.
            if (static_cast<float>(lineWidth + advance) > wrapWidth && start > lineStart) {
                endLine(start, lineWidth, start);
                lineWidth = 0;
            }
        }
        lineWidth += advance;
        if (wrap && BreaksAround(cp)) {
            breakEnd = pos;
            breakWidth = lineWidth;
            breakNext = pos;
            breakNextWidth = lineWidth;
        }
    }
    endLine(text.size(), lineWidth, text.size());
}

}  // namespace tolvar
