#pragma once
// A seat's speech bubble: "Pass", "Take" or "Done" popping up over the seat. The round and the
// table only call these four operations; the presenter behind them (BasicBubble now, the drawn
// bubble with the window issue) decides how it looks.

namespace tolvar {

class Bubble {
public:
    // txtMode: 0 "Pass" (white body), 1 "Take" (yellow), 2 "Done" (white); any other value shows
    // the empty text and keeps the current body.
    static constexpr int kPass = 0;
    static constexpr int kTake = 1;
    static constexpr int kDone = 2;

    virtual ~Bubble() = default;
    // Pops up and stays until faded out.
    virtual void Appear(int txtMode) = 0;
    // Pops up and fades out after `duration` seconds.
    virtual void Appear(int txtMode, float duration) = 0;
    // Fades out (0.3 s) after `delay` seconds.
    virtual void Disappear(float delay) = 0;
    // Stops the bubble's animations and fades it out now.
    virtual void DisappearImmediately() = 0;

    // The localisation key of a mode's word ("" for modes outside 0..2).
    static const char* WordOf(int txtMode) {
        switch (txtMode) {
            case kPass: return "Pass";
            case kTake: return "Take";
            case kDone: return "Done";
            default: return "";
        }
    }
};

}  // namespace tolvar
