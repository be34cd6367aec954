#pragma once
// The table on the headless backend: a rules engine over an in-memory store, the table scene
// built from the default values, a plain round view, recorded sounds and the state message bar.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "../support/HeadlessFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/TweenEngine.h"
#include "engine/core/PreferenceStore.h"
#include "support/CardLiterals.h"
#include "rules/CardInfo.h"
#include "rules/Setting.h"
#include "table/BasicMessageBar.h"
#include "table/CardInteraction.h"
#include "support/PlainTableRound.h"
#include "support/RecordingSoundEffects.h"
#include "table/TableScene.h"

namespace tolvar {


// Polls CardDrag every frame, as the round does on the human's turn.
class Poller final : public Component {
public:
    explicit Poller(CardInteraction& table) : table_(table) {}
    std::vector<Card_I> played;
    std::vector<CardDrop> drops;  // the reports that named a card
    bool polling = true;

protected:
    void Update() override {
        if (!polling) return;
        const CardDrop drop = table_.CardDrag();
        if (drop.card.card_number == 0) return;
        played.push_back(drop.card);
        drops.push_back(drop);
    }

private:
    CardInteraction& table_;
};

class TableFixture : public HeadlessFixture {
protected:
    TweenEngine tweens;
    MemoryPreferenceStore store;
    Setting setting{store};
    CardInfo info{setting};
    TableScene scene;
    CardInteraction* table = nullptr;
    PlainTableRound round;
    RecordingSoundEffects sounds;
    BasicMessageBar* bar = nullptr;

    TableFixture() {
        tweens.AttachTo(engine());
        setting.Start();
        info.GetSetting();
        scene = BuildTableScene(backend.Root(), DefaultTableSceneValues(), tweens, info, setting);
        table = scene.table;
        info.Card_Interaction = table;
        table->round_Ctrl = &round;
        table->sounds = &sounds;
        bar = scene.messageBar.get();
        bar->r_Controller = &round;
        backend.StepFrame();  // creation and start
    }

    ~TableFixture() override { tweens.Detach(); }

    // Applies options and copies them into the rules engine.
    void Options(std::initializer_list<std::pair<SettingOption*, int>> values) {
        for (const auto& [option, value] : values) option->Apply(value);
        info.GetSetting();
    }

    // A fresh deck on the table, as at game begin (no deal).
    void NewDeck() {
        info.GetSetting();
        table->DestroyCards();
        table->CreateDrawpile();
        info.SetUp();
        table->ResetDrawPile();
    }

    // Seats 0..n-1 in play with the given attacker and defender.
    void Seats(int n, Seat attacker = Seat::player, Seat defender = Seat::npc_1) {
        round.bout.Player_Gaming.clear();
        for (int s = 0; s < n; ++s) round.bout.Player_Gaming.push_back(static_cast<Seat>(s));
        round.bout.Attacker = attacker;
        round.bout.Defender = defender;
    }

    // Moves the cards from the draw pile into a list (the lists only; no animation).
    void Give(std::vector<Card_I>& list, std::initializer_list<Card_I> cards) {
        for (const Card_I& c : cards) {
            auto& pile = info.DrawPile;
            for (auto it = pile.begin(); it != pile.end(); ++it) {
                if (*it == c) {
                    pile.erase(it);
                    break;
                }
            }
            list.push_back(c);
        }
    }

    void Settle(float seconds = 2.0f) { backend.StepSeconds(seconds); }

    Node& NodeOf(const Card_I& c) {
        Card* card = table->GetCard(c);
        EXPECT_NE(card, nullptr) << c;
        return card->GetNode();
    }
};

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles compared on the circle.
inline void ExpectAngle(float actual, float expected, float tolerance = 0.05f) {
    float d = std::fmod(actual - expected, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    EXPECT_NEAR(d, 0.0f, tolerance) << "actual " << actual << " expected " << expected;
}

inline void ExpectPlace(const Node& node, const CardPlace& place, float tolerance = 1e-3f) {
    ExpectNear(node.WorldPosition(), place.position, tolerance);
    const Vec3 e = node.LocalEulerAngles();
    ExpectAngle(e.x, place.euler.x);
    ExpectAngle(e.y, place.euler.y);
    ExpectAngle(e.z, place.euler.z);
    EXPECT_NEAR(node.LocalScale().x, place.scale, tolerance);
}

}  // namespace tolvar
