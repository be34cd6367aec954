/*
 * Every appearance goes through Pop, which stops whatever is running, resets the bubble to
 * invisible, sets mode, word and body, and starts a 0.3 s fade-in of alpha_. The fades are
 * targeted at this object and the scale change runs on the node, so Stop has to kill both targets.
 */
#include "table/BasicBubble.h"

#include "engine/core/Node.h"

namespace tolvar {

BasicBubble::BasicBubble(TweenEngine& tweens, Node* node) : tweens_(tweens), node_(node) {}

// The fades call back into alpha_ through this, so none may outlive the object.
BasicBubble::~BasicBubble() { tweens_.KillTarget(this); }

void BasicBubble::MakeInvisible() {
    body_ = Body::white;
    alpha_ = 0.0f;
}

void BasicBubble::Stop() {
    tweens_.KillTarget(this);
    if (node_ != nullptr) tweens_.KillTarget(node_);
}

void BasicBubble::Pop(int txtMode, bool tall) {
    Stop();
    // The body follows the mode; an unknown mode keeps the body and shows no word.
    const Body body = txtMode == kTake ? Body::yellow : Body::white;
    const bool known = txtMode >= kPass && txtMode <= kDone;
    MakeInvisible();
    if (known) body_ = body;
    mode_ = txtMode;
    word_ = WordOf(txtMode);
    if (node_ != nullptr) {
        node_->SetLocalScale(tall ? Vec3{1.0f, 1.5f, 1.0f} : Vec3{1.0f, 1.0f, 1.0f});
        tweens_.Size(*node_, 0.6f, 0.3f);
    }
    tweens_.Value([this] { return alpha_; }, [this](float a) { alpha_ = a; }, 1.0f, 0.3f).SetTarget(this);
}

void BasicBubble::Appear(int txtMode) { Pop(txtMode, true); }

void BasicBubble::Appear(int txtMode, float duration) {
    // The fade-out is queued beside the fade-in: with a duration of 2, alpha_ rises from 0 to 0.3
    // s and falls from 2.0 to 2.3 s.
    Pop(txtMode, false);
    Disappear(duration);
}

void BasicBubble::Disappear(float delay) {
    Tween fade = tweens_.Value([this] { return alpha_; }, [this](float a) { alpha_ = a; }, 0.0f, 0.3f).SetTarget(this);
    if (delay > 0.0f) fade.SetDelay(delay);
}

void BasicBubble::DisappearImmediately() {
    Stop();
    tweens_.Value([this] { return alpha_; }, [this](float a) { alpha_ = a; }, 0.0f, 0.3f).SetTarget(this);
}

}  // namespace tolvar
