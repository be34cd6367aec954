#pragma once
// The table screen's start-up: one frame after every other component's start step has run, it
// shows the table layers and resumes the round (the round state becomes the remembered one, and
// the controller's resume effects run). Waiting a frame lets the saved-game reader and the
// controller's own start-up settle first, whatever order their start steps ran in.

#include <array>

#include "engine/core/Component.h"

namespace tolvar {

class Node;
class RoundController;

class GameStart final : public Component {
public:
    explicit GameStart(RoundController& roundController) : Component(FrameSteps::None), round_(roundController) {}

    // The game-processing layer, the game layer and the card layer; null entries are skipped.
    std::array<Node*, 3> layers{};

    // True once the layers are shown and the round resumed.
    bool Started() const { return started_; }

protected:
    void Start() override;

private:
    Routine ShowTableNextFrame();

    RoundController& round_;
    bool started_ = false;
};

}  // namespace tolvar
