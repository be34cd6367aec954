#pragma once
// The bubble as state, until the drawn presenter comes: which word it shows, which body, and how
// opaque it is, animated on the tween engine with the real timings (so "Pass" really fades after
// its 2 s and a pause really holds it). When given a node, the pop's scale animation runs on it.

#include <string>

#include "engine/core/TweenEngine.h"
#include "table/Bubble.h"

namespace tolvar {

class Node;

class BasicBubble final : public Bubble {
public:
    enum class Body { white, yellow };

    // node may be null (no scale animation).
    BasicBubble(TweenEngine& tweens, Node* node = nullptr);
    ~BasicBubble() override;
    BasicBubble(const BasicBubble&) = delete;
    BasicBubble& operator=(const BasicBubble&) = delete;

    void Appear(int txtMode) override;
    void Appear(int txtMode, float duration) override;
    void Disappear(float delay) override;
    void DisappearImmediately() override;

    // Made invisible: white body, empty of opacity (start and re-enable).
    void MakeInvisible();

    // ---- state ----
    // The key of the word shown ("Take"...), "" for none.
    const std::string& Word() const { return word_; }
    int Mode() const { return mode_; }
    Body GetBody() const { return body_; }
    // Opacity of text and body together, 0..1.
    float Alpha() const { return alpha_; }
    // Fully shown (not fading and not faded).
    bool Showing() const { return alpha_ >= 1.0f; }

private:
    void Pop(int txtMode, bool tall);
    void Stop();

    TweenEngine& tweens_;
    Node* node_;
    std::string word_;
    int mode_ = -1;
    Body body_ = Body::white;
    float alpha_ = 0.0f;
};

}  // namespace tolvar
