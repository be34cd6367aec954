// A quiet frame of the table allocates nothing: the per-frame refresh, the pointer held still
// over the desk during a defence drag (the fixed-step feedback), and the choice poll.

#include <atomic>
#include <cstdlib>
#include <new>

#include "TableTestHelpers.h"
#include "support/CountingAllocator.h"

namespace tolvar {
namespace {

class RecordingSeat final : public ISeatStatus {
public:
    void SetStatus(int) override {}
    void SetCardsCount(int) override {}
};

class QuietFrameTest : public TableFixture {};

TEST_F(QuietFrameTest, RefreshDragFeedbackAndChoiceAllocateNothing) {
    Options({{&setting.NumberofPlayers, 3}, {&setting.DisplayCardCount, 1}, {&setting.Transfer, 1}});
    NewDeck();
    info.trumpSuit = CardSuit::Diamond;
    RecordingSeat seats[6];
    for (int s = 0; s < 6; ++s) table->PlayerStatusDictionary[static_cast<std::size_t>(s)].status = &seats[s];
    Node& button = backend.Root().CreateChild("TakePassBtn");
    table->TakePassBtn = &button;
    Seats(3, Seat::npc_1, Seat::player);
    round.bout.transfer = true;
    round.RoundState = RoundStatus::DefRound;
    Give(info.Player, {S(9), H(10), C(11)});
    Give(info.Npc_1, {H(9), C(12)});
    Give(info.Npc_2, {D(12), D(13), D(14)});
    ASSERT_TRUE(info.Attack(1, H(9)));
    table->DisplayCards();
    backend.StepSeconds(1.0f);
    backend.Root().CreateChild("poller").AddComponent<Poller>(*table);

    // A drag of the ten of hearts held still over the desk.
    const Vec2 from = backend.ScreenPointOf(table->GetCard(H(10))->GetNode().WorldPosition());
    backend.PressAt(from);
    backend.StepFrame();
    backend.MoveTo({from.x, from.y + 300.0f});
    backend.StepSeconds(1.0f);
    ASSERT_TRUE(table->dragCardMove_flag);

    gCounting = true;
    const long probe = gAllocations.load();
    int* volatile probeAllocation = new int(1);
    delete probeAllocation;
    ASSERT_EQ(gAllocations.load() - probe, 1) << "the counter must see allocations";
    const long before = gAllocations.load();
    for (int i = 0; i < 120; ++i) {
        backend.StepFrame();
        table->WhichCardToDefendUpdate();
    }
    EXPECT_EQ(gAllocations.load() - before, 0);
    backend.Release();
    backend.StepFrame();
}

}  // namespace
}  // namespace tolvar
