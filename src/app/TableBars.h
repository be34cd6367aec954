#pragma once
// The message bar and the seats' speech bubbles drawn in the window. The round and the table
// talk to the state presenters (BasicMessageBar, BasicBubble), which own the texts and timings;
// this component only follows their state once a frame and shows it, so the drawn bars can never
// disagree with what the tests of those presenters hold. The rejected alternative was drawing
// presenters that replace the state ones: two implementations of the same timings to keep equal.
//
//     TableBars& bars = layout.screen->AddComponent<TableBars>(layout, ui, loader, texts);
//     bars.Build();
//
// Message bars: a screen canvas over the table, scaled like the table itself (the whole 16:9
// reference stays in view, as the camera keeps the whole table); both bars rest just past the
// right edge (anchored there, pivot on their left side) and are fully in view at x = minus their
// width. A notice shown while the drawn hint bar is out, or still sliding, comes in below it, so
// it never covers the hint.
//
// Bubbles: a small world canvas under each seat's bubble node (whose pop scale BasicBubble
// animates): a rounded panel rim, the body fill (white, or yellow for "Take") and the black word,
// all at the bubble's opacity.
//
// A quiet frame compares a few values and writes nothing: texts, colours and positions are set
// only when the state they show changed.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tolvar {

class BasicBubble;
class BasicMessageBar;
class Image;
class Node;
class RectNode;
class ScreenLayout;
class Text;
class TextSource;
class TweenEngine;
class UiSystem;
class WindowSpriteLoader;

class TableBars final : public Component {
public:
    // The bars' slides (local canvas units and seconds); the notice's own timing is the state's.
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSnapSeconds = 0.02f;
    static constexpr float kNoticeShowSeconds = 2.0f;
    // Where a notice comes in while the hint bar is out (or still sliding): below it, a little
    // more than a bar's height, so the two never overlap.
    static constexpr float kNoticeShift = -114.0f;
    // Narrow enough to stay clear of the desk's rightmost cards; a long text wraps to two lines.
    static constexpr Vec2 kBarSize{520.0f, 104.0f};
    // The bars' rest height from the canvas's vertical centre: below the discard pile, and the
    // shifted notice still above the take button and the hand's right end.
    static constexpr float kRestY = -112.0f;

    // All references must outlive the component.
    TableBars(ScreenLayout& layout, UiSystem& ui, WindowSpriteLoader& loader, TextSource& texts);
    // Builds the bars and the bubbles' looks; once, before the first frame.
    void Build();
    // Brings the drawn bars and bubbles up to the state; the per-frame step (public so a test can
    // measure one step alone).
    void Refresh();

    // ---- built nodes (read by tests) ----
    RectNode* hintBar = nullptr;
    RectNode* noticeBar = nullptr;
    Text* hintText = nullptr;
    Text* noticeText = nullptr;
    struct BubbleLook {
        const BasicBubble* state = nullptr;
        Node* canvas = nullptr;  // inactive while fully transparent
        Image* rim = nullptr;
        Image* body = nullptr;
        Text* word = nullptr;
        // What is shown, to write only changes.
        std::string shownWord;
        float shownAlpha = -1.0f;
        int shownBody = -1;
    };
    std::array<BubbleLook, 6> bubbles;

protected:
    void Update() override;

private:
    // One bar's slide: 0 at rest, 1 fully in view; eased when placed.
    struct Slide {
        float out = 0.0f;
        float placed = -1.0f;  // the `out` last written to the node
        float placedY = 0.0f;
    };

    RectNode& MakeBar(RectNode& canvas, const char* name, Text*& label);
    void SetArt(Image& image, const char* path, float width) const;
    void UpdateBars(float dt);
    void UpdateBubble(BubbleLook& look);
    static void Step(Slide& slide, bool wantOut, float dt);
    static void Place(RectNode& bar, Slide& slide, float y);

    ScreenLayout& layout_;
    UiSystem& ui_;
    WindowSpriteLoader& loader_;
    TextSource& texts_;
    TweenEngine& tweens_;
    const BasicMessageBar* bar_ = nullptr;

    Slide hint_, notice_;
    bool noticeWasShown_ = false;
    float noticeAge_ = 0.0f;  // seconds of animation time since the notice started
    bool noticeShifted_ = false;  // the notice came in below the hint
    // The state's call counts last seen: a new call restarts a slide even with the same text.
    unsigned hintSeen_ = 0, noticeSeen_ = 0, initializeSeen_ = 0;
};

}  // namespace tolvar
