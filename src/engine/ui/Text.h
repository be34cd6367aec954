#pragma once
// A text label: a UTF-8 string drawn in a font at a size, coloured, aligned in its rectangle.
//
// Texts come from language files, the preference store and the player's typing, so SetText
// repairs invalid UTF-8 (each bad byte becomes U+FFFD) rather than passing broken bytes to the
// renderer. Lines break at line feeds and, with wrapping on, at the rectangle's width (TextLayout);
// the line layout is computed when something it depends on changed and kept otherwise, so a
// label that does not change costs nothing per frame. Text overflowing the rectangle is drawn
// anyway (no clipping); shorten it (Shorten, TextFit) where it must fit.
//
// Measurements use the metrics of the UI system the label's canvas belongs to (real font metrics
// under the SDL backend); a label outside any canvas measures with the headless metrics. A text
// does not block the pointer unless told to, so labels on buttons and over the table let presses
// through to what they label.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace tolvar {

enum class TextAlignX : std::uint8_t { Left, Center, Right };
enum class TextAlignY : std::uint8_t { Top, Middle, Bottom };

class Text : public UiGraphic {
public:
    // The font the drawing backend uses when a label names none of its own.
    static constexpr std::string_view kDefaultFont = "default";

    Text();
    explicit Text(std::string_view text);

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    const std::string& Font() const { return font_; }
    void SetFont(std::string font);
    int FontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(int size);
    // Shrinking to fit: with a minimum above 0, a text too wide for its rectangle (or, wrapped,
    // too tall) is laid out and drawn at the largest size from the minimum up to FontSize() that
    // fits, so a longer translation still sits inside its button. 0 (the default) never shrinks.
    int MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(int size);
    // The size the text is laid out and drawn at: FontSize() unless shrunk to fit.
    int ShownFontSize() const;
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style);
    TextAlignX AlignX() const { return alignX_; }
    TextAlignY AlignY() const { return alignY_; }
    void SetAlignment(TextAlignX x, TextAlignY y);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    // Multiplies the font's line height (1 by default).
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    const FontMetrics& Metrics() const;

    // ---- layout ----
    const std::vector<TextLine>& Lines() const;
    // The distance between two lines' tops, spacing included.
    float LineHeight() const;
    // Widest line by the height of all lines.
    Vec2 PreferredSize() const;
    // Top-left corner of line i in the node's local units, by the alignment in the rectangle.
    Vec2 LineTopLeft(std::size_t line) const;
    std::string_view LineText(std::size_t line) const;

    // `text` shortened to maxWidth in this label's font and style (TextFit::Shorten); size 0 means
    // the label's own size. Does not change the label.
    std::string Shorten(std::string_view text, float maxWidth, int size = 0, std::string_view suffix = "..") const;
    // Whether this label's font draws every character of `text` (white space aside), rather than
    // empty boxes for some.
    bool CanDraw(std::string_view text) const;

private:
    void Invalidate() {
        layoutDirty_ = true;
        NoteChanged();
    }

    std::string text_;
    std::string font_{kDefaultFont};
    int fontSize_ = 32;
    int minFontSize_ = 0;
    FontStyle style_ = FontStyle::Normal;
    TextAlignX alignX_ = TextAlignX::Left;
    TextAlignY alignY_ = TextAlignY::Middle;
    bool wrap_ = false;
    float lineSpacing_ = 1.0f;

    // Line cache. Valid while !layoutDirty_ and the wrap width and metrics are those it was
    // computed for.
    mutable std::vector<TextLine> lines_;
    mutable bool layoutDirty_ = true;
    mutable float layoutWidth_ = 0.0f;
    mutable Vec2 layoutRect_{};   // the rectangle a shrunk size was chosen for
    mutable int shownSize_ = 32;  // valid with the line cache
    mutable int lineSkip_ = 0;    // the metrics' line height at that size, likewise (asked per frame)
    mutable const FontMetrics* layoutMetrics_ = nullptr;
};

}  // namespace tolvar
