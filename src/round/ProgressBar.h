#pragma once
// The turn timer: a bar that drains over 30 seconds while it is the human's turn to attack (red)
// or to defend (blue). Running out has no consequence; the bar simply stays empty until the
// turn ends. It also starts and withdraws the message bar's your-turn notice.
//
// The scene references are set by ScreenLayout; without a bar node or a mask (a headless rules
// run) the timer keeps only its mode.

#include "engine/core/Component.h"
#include "engine/core/Sprite.h"
#include "engine/core/Tween.h"

namespace tolvar {

class Node;
class RoundController;
class RoundScene;
class SpriteMask;
class TweenEngine;

class ProgressBar final : public Component {
public:
    static constexpr float kTurnSeconds = 30.0f;

    ProgressBar(RoundController& roundCtrl, RoundScene& msgbar, TweenEngine* tweens);

    // Stops and hides the bar (mode 0); the turn notice is not touched.
    void Initialized();
    // Starts the bar full in mode 1 (attack) or 2 (defence); any other mode hides it.
    void PlayProgressAnim(int mode);
    // 0 none, 1 the human attacks, 2 the human defends.
    int ifPlayerRound = 0;

    SpriteImage red;
    SpriteImage blue;
    Node* progressBar = nullptr;
    SpriteMask* mask = nullptr;

protected:
    void OnCreate() override;
    void Update() override;

private:
    float MaskHalfWidth() const;

    RoundController& round_Ctrl;
    RoundScene& msgbar;
    TweenEngine* tweens_;
    Sprite* sR = nullptr;
    Tween drain_;
};

}  // namespace tolvar
