#include "app/GameAssembly.h"

#include <vector>

#include "app/TableScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "shell/AudioManager.h"

namespace tolvar {

namespace {

AudioManager& BuildAudio(Engine& engine, TweenEngine& tweens, ClipPlayer* clips) {
    AudioManager& audio = engine.Root().CreateChild("Audio").AddComponent<AudioManager>(tweens);
    audio.source = clips;
    return audio;
}

}  // namespace

GameAssembly::GameAssembly(const GameParts& parts)
    : engine(parts.engine),
      ui(parts.engine.Root().AddComponent<UiSystem>()),
      audio(BuildAudio(parts.engine, parts.tweens, parts.clips)),
      staAndAch(parts.store),
      records(parts.services, staAndAch),
      layout(parts.engine, parts.tweens, parts.store, parts.values, &records, &audio),
      loader(parts.tweens, parts.describe),
      table(layout.screen->AddComponent<TableScreen>(layout, ui, loader, parts.texts, parts.home)) {
    records.Bind(*layout.round, layout.cardInfo, layout.setting);
    audio.Gp = layout.game;
    audio.round_ctrl = layout.round;
    table.Build();
    loader.AttachTo(engine);
    loader.Scan(engine.Root());
    PutUiFirst();
}

GameAssembly::~GameAssembly() { loader.Detach(); }

void GameAssembly::PutUiFirst() {
    std::vector<Component*> order{&ui};
    for (const Component* c : engine.UpdateOrder()) {
        if (c != &ui) order.push_back(const_cast<Component*>(c));
    }
    engine.SetUpdateOrder(order);
}

}  // namespace tolvar
