#include "shell/GameStart.h"

#include "engine/core/Node.h"
#include "round/RoundController.h"

namespace tolvar {

// The display's refresh rate is the backend's business (the window paces its own frames), so
// there is no frame-rate target to set here.
void GameStart::Start() { StartRoutine(ShowTableNextFrame()); }

Routine GameStart::ShowTableNextFrame() {
    co_await WaitFrame{};
    for (Node* layer : layers) {
        if (layer != nullptr) layer->SetActive(true);
    }
    round_.ResumeGame();
    started_ = true;
}

}  // namespace tolvar
