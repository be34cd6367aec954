// The saved game on the whole screen set: leaving and returning, quitting and relaunching into
// the same game (an open question or which-card choice included), a save taken during a deal or
// behind the game-over panel, and files that cannot be used.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SavedGameTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/FileIo.h"
#include "opponents/AI.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "shell/GameStart.h"
#include "round/SaveDataFormat.h"
#include "round/SaveAndReadNotices.h"
#include "engine/platform/NoticeToast.h"
#include <filesystem>
#include <functional>
#include <chrono>
#include <random>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include "engine/core/Log.h"

namespace tolvar {
namespace {

SaveData ReadSaved(const TempFolder& folder) {
    const FileReadResult file = folder.Folder().Read(SaveAndRead::kFileName, SaveAndRead::kMaxFileBytes);
    EXPECT_TRUE(file.Ok()) << file.error;
    return file.Ok() ? SaveDataFormat::Read(file.bytes) : SaveData{};
}

// Quit: the window's close delivers "app goes to background", then the process ends.
void Quit(std::unique_ptr<GameFixture>& g) {
    g->clock.engine().NotifyAppBackground();
    g.reset();
}

// A relaunch has had its start-up (the stack restored) once the table's layers show.
bool StepThroughStartUp(GameFixture& g) {
    if (!g.StepUntil([&] { return g.screen.gameStart->Started(); }, 10)) return false;
    g.Step();
    return true;
}

TEST(SavedGame, LeavingAndReturningKeepsTheStackAndSavesTheCurrentState) {
    TempFolder folder;
    auto g = Launch(7, &folder, 3);
    RoundController& r = g->round();
    // During the deal the stack is empty: nothing is saved.
    g->Step();
    g->Step();
    ASSERT_EQ(r.GetRetractCount(), 0);
    g->clock.engine().NotifyAppBackground();
    g->clock.engine().NotifyAppReturn();
    EXPECT_FALSE(folder.Folder().Exists(SaveAndRead::kFileName));

    ASSERT_TRUE(StepToOpening(*g));
    const std::vector<GameData> before = r.retractStack;
    g->clock.engine().NotifyAppBackground();
    EXPECT_EQ(r.GetRetractCount(), 2);
    const SaveData saved = ReadSaved(folder);
    ASSERT_EQ(saved.retractStack.size(), 2u);
    EXPECT_EQ(saved.retractStack.back().player, g->cards().Player);
    EXPECT_EQ(saved.retractStack.back().roundStatus, r.RoundState);
    EXPECT_EQ(g->clock.store.GetInt(SaveAndRead::kBeginningFlagKey, -1), 0);

    g->clock.engine().NotifyAppReturn();
    EXPECT_EQ(r.retractStack, before);
    EXPECT_EQ(ReadSaved(folder).retractStack, before);
    EXPECT_EQ(g->clock.store.GetInt(SaveAndRead::kBeginningFlagKey, -1), 1);

    // A rule option changed: the saved game is deleted.
    EXPECT_TRUE(g->screen.saveAndRead->HasGameData(SaveAndRead::kFileName));
    g->screen.saveAndRead->RemoveData(SaveAndRead::kFileName);
    EXPECT_FALSE(g->screen.saveAndRead->HasGameData(SaveAndRead::kFileName));
}

TEST(SavedGame, AGamePausedBehindAMenuIsSavedInItsPlayingState) {
    TempFolder folder;
    auto g = Launch(8, &folder, 2);
    ASSERT_TRUE(StepToOpening(*g));
    const RoundStatus playing = g->round().RoundState;
    g->round().PauseGame();
    g->clock.engine().NotifyAppBackground();
    EXPECT_EQ(ReadSaved(folder).retractStack.back().roundStatus, playing);
    // Still paused behind its menu; the menu's resume goes on from where it stopped.
    EXPECT_EQ(g->round().RoundState, RoundStatus::idle);
    g->clock.engine().NotifyAppReturn();
    g->round().ResumeGame();
    EXPECT_EQ(g->round().RoundState, playing);
    Quit(g);
    // A relaunch plays on.
    g = Launch(8, &folder, 2);
    ASSERT_TRUE(StepThroughStartUp(*g));
    EXPECT_EQ(g->round().RoundState, playing);
}

TEST(SavedGame, QuittingAndRelaunchingResumesTheGame) {
    TempFolder folder;
    auto g = Launch(9, &folder, 4);
    ASSERT_TRUE(StepToOpening(*g));
    AI human(g->cards(), g->round(), g->screen.setting);
    // A few moves of the human, so there is something to undo after the relaunch.
    for (int moves = 0; moves < 3;) {
        ASSERT_TRUE(g->StepUntil([&] { return g->HumanMayAct() && !g->round().playCard_flag; }, 3000));
        const Card_I card = human.AI_Judge(Seat::player);
        if (card.card_number == 0) break;
        ASSERT_TRUE(g->DragCardToTable(card));
        ++moves;
        StepUntilSettled(*g);
    }
    RoundController& r = g->round();
    const std::vector<GameData> stack = r.retractStack;
    const std::vector<Card_I> hand = g->cards().Player, atk = g->cards().Desk_Atk, def = g->cards().Desk_Def,
                              pile = g->cards().DrawPile, npc = g->cards().Npc_2;
    const Seat attacker = r.Attacker, defender = r.Defender;
    const RoundStatus state = r.RoundState;
    Quit(g);

    g = Launch(10, &folder, 4);
    ASSERT_TRUE(StepThroughStartUp(*g));
    RoundController& again = g->round();
    EXPECT_EQ(again.retractStack, stack);
    EXPECT_EQ(Sorted(g->cards().Player), Sorted(hand));
    EXPECT_EQ(g->cards().Desk_Atk, atk);
    EXPECT_EQ(g->cards().Desk_Def, def);
    EXPECT_EQ(g->cards().DrawPile, pile);
    EXPECT_EQ(g->cards().Npc_2, npc);
    EXPECT_EQ(again.Attacker, attacker);
    EXPECT_EQ(again.Defender, defender);
    EXPECT_EQ(again.RoundState, state);
    // The table was re-laid on the restored piles: every hand card of the human is shown face up.
    ASSERT_TRUE(StepUntilSettled(*g));
    for (const Card_I& card : g->cards().Player) {
        ASSERT_NE(g->table().GetCard(card), nullptr) << card;
        EXPECT_TRUE(g->table().GetCard(card)->GetNode().ActiveSelf()) << card;
    }
    // The earlier moves can still be undone.
    again.Retract();
    EXPECT_EQ(again.GetRetractCount(), static_cast<int>(stack.size()) - 1);
}

Position WhichCardPosition() {
    Position p;
    p.hands = {{H(9), D(10), D(11), D(12), D(13), D(14)}, {C(8), C(9), C(10), C(11), C(12), C(13)}};
    p.desk_atk = {H(7), H(8)};
    p.desk_def = {Card_I{}, Card_I{}};
    p.trump = CardSuit::Spade;
    p.attacker = Seat::npc_1;
    p.defender = Seat::player;
    return p;
}

Position QuestionPosition() {
    Position p;
    p.hands = {{S(7), H(9), D(10), D(11), D(12), D(13)},
               {H(10), H(11), H(12), H(13), H(14), C(14)},
               {C(8), C(9), C(10), C(11), C(12), C(13)}};
    p.desk_atk = {H(7)};
    p.desk_def = {Card_I{}};
    p.attacker = Seat::npc_2;
    return p;
}

TEST(SavedGame, AnOpenQuestionIsStillOpenAfterARelaunch) {
    TempFolder folder;
    const auto transfer = [](GameFixture& f) { f.Option(f.screen.setting.Transfer, 1); };
    auto g = Launch(11, &folder, 3, transfer);
    ASSERT_TRUE(StepToOpening(*g));
    LayOut(*g, QuestionPosition());
    ASSERT_TRUE(g->DragCardToTable(S(7)));
    ASSERT_TRUE(g->round().selectBtn_Activation);
    Quit(g);

    g = Launch(12, &folder, 3, transfer);
    ASSERT_TRUE(StepThroughStartUp(*g));
    RoundController& r = g->round();
    EXPECT_TRUE(r.selectBtn_Activation);
    EXPECT_EQ(r.RoundState, RoundStatus::idle);
    EXPECT_EQ(r.GetRetractCount(), 2);
    g->Step();
    EXPECT_TRUE(g->screen.SelectBtn->ActiveSelf());
    ASSERT_TRUE(StepUntilSettled(*g));
    // Answering it works as before the relaunch.
    r.Select_Transfer();
    ASSERT_TRUE(g->StepUntil([&] { return g->cards().Desk_Atk.size() == 2u; }, 60));
    EXPECT_EQ(g->cards().Desk_Atk[1], S(7));
    EXPECT_EQ(r.Defender, Seat::npc_1);
}

TEST(SavedGame, AnOpenWhichCardChoiceIsStillOpenAfterARelaunch) {
    TempFolder folder;
    auto g = Launch(13, &folder, 2);
    ASSERT_TRUE(StepToOpening(*g));
    LayOut(*g, WhichCardPosition());
    ASSERT_TRUE(g->DragCardToTable(H(9)));
    ASSERT_TRUE(g->round().whichCardDef_Activation);
    Quit(g);

    g = Launch(14, &folder, 2);
    ASSERT_TRUE(StepThroughStartUp(*g));
    RoundController& r = g->round();
    EXPECT_TRUE(r.whichCardDef_Activation);
    EXPECT_EQ(r.RoundState, RoundStatus::idle);
    ASSERT_TRUE(StepUntilSettled(*g));
    EXPECT_TRUE(g->screen.WhichCardDefendWindow->ActiveSelf());
    ASSERT_TRUE(g->TapCard(H(8)));
    ASSERT_TRUE(g->StepUntil([&] { return g->cards().Desk_Def[1] == H(9); }, 60));
    EXPECT_EQ(g->cards().Desk_Def[0].card_number, 0);
}

TEST(SavedGame, ASaveTakenDuringADealOpensTheGameOnTheSameCards) {
    TempFolder folder;
    auto g = Launch(15, &folder, 3);
    RoundController& r = g->round();
    ASSERT_TRUE(g->StepUntil([&] { return r.Attacker == Seat::none && g->cards().Player.size() == 6u; }, 30));
    ASSERT_EQ(r.GetRetractCount(), 0);
    // The quit routine saves whatever the state.
    r.SaveGameData();
    ASSERT_TRUE(g->screen.saveAndRead->WriteData(SaveAndRead::kFileName));
    const std::vector<Card_I> hand = g->cards().Player, npc = g->cards().Npc_1, pile = g->cards().DrawPile;
    g.reset();

    g = Launch(16, &folder, 3);
    ASSERT_TRUE(StepThroughStartUp(*g));
    RoundController& again = g->round();
    EXPECT_NE(again.Attacker, Seat::none);
    EXPECT_NE(again.Defender, Seat::none);
    EXPECT_EQ(again.RoundState, RoundStatus::AtkRound);
    // Only the new opening is on the stack, and it holds the saved cards.
    ASSERT_EQ(again.GetRetractCount(), 1);
    EXPECT_EQ(Sorted(again.retractStack.front().player), Sorted(hand));
    EXPECT_EQ(g->cards().Npc_1, npc);
    EXPECT_EQ(g->cards().DrawPile, pile);
    // No new deal followed.
    g->clock.Steps(30);
    EXPECT_EQ(g->cards().DrawPile, pile);
}

TEST(SavedGame, QuittingDuringTheDealAfterARestartDoesNotBringTheAbandonedGameBack) {
    TempFolder folder;
    auto g = Launch(19, &folder, 3);
    ASSERT_TRUE(StepToOpening(*g));
    g->clock.engine().NotifyAppBackground();
    g->clock.engine().NotifyAppReturn();
    ASSERT_TRUE(folder.Folder().Exists(SaveAndRead::kFileName));
    const std::vector<Card_I> abandoned = g->cards().Player;

    g->round().RestartGame();
    g->Step();
    g->Step();
    ASSERT_EQ(g->round().GetRetractCount(), 0);  // dealing
    Quit(g);
    EXPECT_FALSE(folder.Folder().Exists(SaveAndRead::kFileName));

    g = Launch(20, &folder, 3);
    ASSERT_TRUE(StepToOpening(*g));
    EXPECT_EQ(g->round().GetRetractCount(), 1);
    EXPECT_NE(Sorted(g->cards().Player), Sorted(abandoned));
}

TEST(SavedGame, LeavingBeforeTheFileIsReadKeepsIt) {
    TempFolder folder;
    auto g = Launch(21, &folder, 3);
    ASSERT_TRUE(StepToOpening(*g));
    Quit(g);
    ASSERT_TRUE(folder.Folder().Exists(SaveAndRead::kFileName));
    g = Launch(22, &folder, 3);
    g->clock.engine().NotifyAppBackground();  // before the first frame
    EXPECT_TRUE(folder.Folder().Exists(SaveAndRead::kFileName));
}

// Plays seat 0 with the opponents' choice until the game-over panel shows.
bool PlayToGameOver(GameFixture& g) {
    AI human(g.cards(), g.round(), g.screen.setting);
    for (int frame = 0; frame < 60000; ++frame) {
        RoundController& r = g.round();
        if (r.selectBtn_Activation) {
            r.Select_Defend();
        } else if (r.whichCardDef_Activation && !g.table().tweening) {
            for (std::size_t i = 0; i < g.cards().Desk_Atk.size(); ++i) {
                if (g.cards().Desk_Def[i].card_number == 0 && g.cards().DefJudge(r.playedCard, g.cards().Desk_Atk[i])) {
                    g.TapCard(g.cards().Desk_Atk[i]);
                    break;
                }
            }
        } else if (g.HumanMayAct() && !r.playCard_flag) {
            const Card_I card = human.AI_Judge(Seat::player);
            if (card.card_number == 0) {
                g.PressTakePass();
            } else {
                g.DragCardToTable(card);
            }
        }
        g.Step();
        if (r.RoundState == RoundStatus::idle && r.ifPlayerWin != -1 && g.screen.GameOver->ActiveSelf()) return true;
    }
    return false;
}

TEST(SavedGame, LeavingDuringTheGameOverPanelDealsANewGameNextTime) {
    TempFolder folder;
    auto g = Launch(17, &folder, 2);
    ASSERT_TRUE(PlayToGameOver(*g));
    Quit(g);
    EXPECT_LE(ReadSaved(folder).retractStack.back().player_gaming.size(), 1u);

    g = Launch(18, &folder, 2);
    ASSERT_TRUE(StepToOpening(*g));
    RoundController& r = g->round();
    EXPECT_EQ(r.bout.SeatCount(), 2);
    EXPECT_EQ(r.GetRetractCount(), 1);
    EXPECT_FALSE(g->screen.GameOver->ActiveSelf());
    EXPECT_EQ(r.ifPlayerWin, -1);
}

// A game cut short for going round without progress is over with several seats still holding
// cards; left during its game-over panel, it is not resumed as if still running (nothing would
// ever move): the next start deals a new game.
TEST(SavedGame, AGameOverWithSeatsStillHoldingCardsIsNotResumed) {
    TempFolder folder;
    auto g = Launch(19, &folder, 3);
    ASSERT_TRUE(StepToOpening(*g));
    RoundController& over = g->round();
    // The state such an ending leaves: the result known, the round idle, three seats in play.
    over.ifPlayerWin = 1;
    over.lastLosser = 2;
    over.RoundState = RoundStatus::idle;
    g->screen.GameOver->SetActive(true);
    Quit(g);
    EXPECT_EQ(ReadSaved(folder).retractStack.back().player_gaming.size(), 3u);

    g = Launch(20, &folder, 3);
    ASSERT_TRUE(StepToOpening(*g));
    RoundController& r = g->round();
    EXPECT_EQ(r.bout.SeatCount(), 3);
    EXPECT_EQ(r.GetRetractCount(), 1);
    EXPECT_EQ(r.ifPlayerWin, -1);
    EXPECT_FALSE(g->screen.GameOver->ActiveSelf());
}

// A file that cannot be used is kept aside, replacing an older one, and a new game is dealt.
TEST(SavedGame, AnUnusableFileIsMovedAsideAndANewGameStarts) {
    SaveData twice;
    twice.retractStack.resize(1);
    twice.retractStack[0].player_gaming = {Seat::player, Seat::npc_1};
    twice.retractStack[0].player = {H(9), D(10)};
    twice.retractStack[0].npc_1 = {H(9)};
    const std::vector<std::uint8_t> valid = SaveDataFormat::Write(twice);
    // Well-formed files of a real opening, made impossible.
    const SaveData opening = [] {
        auto g = Launch(21, nullptr, 2);
        EXPECT_TRUE(StepToOpening(*g));
        return SaveData{g->round().retractStack};
    }();
    const auto spoiled = [&opening](const std::function<void(GameData&)>& spoil) {
        SaveData d = opening;
        spoil(d.retractStack.back());
        return SaveDataFormat::Write(d);
    };
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"nobody seated", spoiled([](GameData& g) {
             g.player_gaming.clear();
             g.drawPile.insert(g.drawPile.end(), g.player.begin(), g.player.end());
             g.drawPile.insert(g.drawPile.end(), g.npc_1.begin(), g.npc_1.end());
             g.player.clear();
             g.npc_1.clear();
         })},
        {"the human attacking with an empty hand", spoiled([](GameData& g) {
             g.discardPile.insert(g.discardPile.end(), g.player.begin(), g.player.end());
             g.player.clear();
             g.attacker = Seat::player;
             g.defender = Seat::npc_1;
             g.roundStatus = RoundStatus::AtkRound;
         })},
        {"ten attack cards", spoiled([](GameData& g) {
             for (int i = 0; i < 10; ++i) {
                 g.desk_atk.push_back(g.drawPile.back());
                 g.desk_def.push_back(Card_I{});
                 g.drawPile.pop_back();
             }
         })},
        {"not a saved game", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated", std::vector<std::uint8_t>(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2))},
        {"a card in two hands", valid},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_TRUE(folder.Folder().WriteAtomically(std::string(SaveAndRead::kFileName) + ".damaged", "older"));
        ASSERT_TRUE(folder.Folder().WriteAtomically(SaveAndRead::kFileName, c.bytes));
        auto g = Launch(19, &folder, 2);
        ASSERT_TRUE(StepToOpening(*g));
        EXPECT_EQ(g->round().GetRetractCount(), 1);
        EXPECT_EQ(g->round().bout.SeatCount(), 2);
        EXPECT_EQ(g->cards().Player.size(), 6u);
        EXPECT_FALSE(folder.Folder().Exists(SaveAndRead::kFileName));
        const FileReadResult aside =
            folder.Folder().Read(std::string(SaveAndRead::kFileName) + ".damaged", SaveAndRead::kMaxFileBytes);
        ASSERT_TRUE(aside.Ok());
        EXPECT_EQ(aside.bytes, c.bytes);
    }
}

TEST(SavedGame, AFailedWriteLeavesThePreviousSave) {
    TempFolder folder;
    auto g = Launch(20, &folder, 2);
    ASSERT_TRUE(StepToOpening(*g));
    g->clock.engine().NotifyAppBackground();
    g->clock.engine().NotifyAppReturn();
    const SaveData previous = ReadSaved(folder);
    ASSERT_EQ(previous.retractStack.size(), 1u);

    DataFolder failing = folder.Folder();
    failing.SetWriteHookForTests([](AtomicWriteStage stage) { return stage != AtomicWriteStage::TempSynced; });
    g->screen.saveAndRead->SetDataFolder(failing);
    g->clock.engine().NotifyAppBackground();
    EXPECT_EQ(g->round().GetRetractCount(), 2);
    EXPECT_EQ(ReadSaved(folder), previous);
}

// Plays `moves` card moves of the human with an opponent's judgement, the file checked after each.
void PlayAndCheckEachSave(GameFixture& g, const TempFolder& folder, int moves) {
    AI human(g.cards(), g.round(), g.screen.setting);
    for (int played = 0; played < moves;) {
        ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct() && !g.round().playCard_flag; }, 3000));
        const Card_I card = human.AI_Judge(Seat::player);
        if (card.card_number == 0) {
            g.PressTakePass();
        } else {
            ASSERT_TRUE(g.DragCardToTable(card));
        }
        ++played;
        StepUntilSettled(g);
        g.screen.saveAndRead->WaitForWrites();
        EXPECT_EQ(ReadSaved(folder).retractStack, g.round().retractStack) << "after move " << played;
    }
}

TEST(SavedGame, EveryMoveOfTheHumanIsSavedAndACrashLosesAtMostOne) {
    TempFolder folder;
    auto g = Launch(9, &folder, 4);
    ASSERT_TRUE(StepToOpening(*g));
    g->screen.saveAndRead->WaitForWrites();
    EXPECT_EQ(ReadSaved(folder).retractStack, g->round().retractStack) << "the opening is saved";
    PlayAndCheckEachSave(*g, folder, 3);
    const std::vector<GameData> stack = g->round().retractStack;
    ASSERT_GE(stack.size(), 3u);
    // A crash: no notice of leaving, the process is gone.
    g.reset();

    g = Launch(10, &folder, 4);
    ASSERT_TRUE(StepThroughStartUp(*g));
    // The game comes back at the moment before the human's last move.
    EXPECT_EQ(g->round().GetRetractCount(), static_cast<int>(stack.size()) - 1);
    EXPECT_EQ(Sorted(g->cards().Player), Sorted(stack.back().player));
    EXPECT_EQ(g->cards().DrawPile, stack.back().drawPile);
    EXPECT_EQ(g->round().Attacker, stack.back().attacker);
}

TEST(SavedGame, ALinkedSaveIsWrittenWhereItPointsAndStaleTemporaryFilesGo) {
    TempFolder folder;
    TempFolder elsewhere;
    const std::filesystem::path target = elsewhere.path / "my-save";
    std::filesystem::create_symlink(target, folder.path / std::string(SaveAndRead::kFileName));
    ASSERT_TRUE(folder.Folder().WriteAtomically(".GameData.tmp-Xy12ab", "left by a killed write"));

    auto g = Launch(11, &folder, 2);
    ASSERT_TRUE(StepToOpening(*g));
    EXPECT_FALSE(folder.Folder().Exists(".GameData.tmp-Xy12ab"));
    g->clock.engine().NotifyAppBackground();
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path / std::string(SaveAndRead::kFileName)));
    const FileReadResult saved = FileIo::Read(target, SaveAndRead::kMaxFileBytes);
    ASSERT_TRUE(saved.Ok()) << saved.error;
    EXPECT_EQ(SaveDataFormat::Read(saved.bytes).retractStack, g->round().retractStack);
    for (const auto& entry : std::filesystem::directory_iterator(elsewhere.path)) {
        EXPECT_EQ(entry.path().filename(), "my-save") << "a temporary file is left";
    }
}

TEST(SavedGame, WhatCouldNotBeReadOrSavedIsSaidOnceEach) {
    TempFolder folder;
    ASSERT_TRUE(folder.Folder().WriteAtomically(SaveAndRead::kFileName, "not a saved game"));
    auto g = Launch(12, &folder, 2);
    NoticeToast toast;
    g->screen.screen->AddComponent<SaveAndReadNotices>(*g->screen.saveAndRead, toast, nullptr);
    ASSERT_TRUE(StepToOpening(*g));
    g->Step();
    ASSERT_EQ(toast.ShownCount(), 1u);
    EXPECT_EQ(toast.Last()->text, SaveAndReadNotices::kGameSetAsideKey);

    // Saving fails from now on: one notice, however many writes fail.
    DataFolder failing = folder.Folder();
    failing.SetWriteHookForTests([](AtomicWriteStage) { return false; });
    g->screen.saveAndRead->SetDataFolder(failing);
    for (int i = 0; i < 3; ++i) g->clock.engine().NotifyAppBackground(), g->clock.engine().NotifyAppReturn();
    // The notice waits until the one before has been up its time.
    g->Step();
    EXPECT_EQ(toast.ShownCount(), 1u);
    ASSERT_TRUE(g->StepUntil([&] { return toast.ShownCount() == 2u; }, 300));
    EXPECT_EQ(toast.Last()->text, SaveAndReadNotices::kCannotSaveKey);
    for (int i = 0; i < 200; ++i) g->Step();
    EXPECT_EQ(toast.ShownCount(), 2u);

    // A full disk is news; so is a failure after saving worked again.
    g->screen.saveAndRead->ReportWriteFault(WriteFault::NoSpace);
    ASSERT_TRUE(g->StepUntil([&] { return toast.ShownCount() == 3u; }, 300));
    EXPECT_EQ(toast.Last()->text, SaveAndReadNotices::kDiskFullKey);
    g->screen.saveAndRead->SetDataFolder(folder.Folder());
    ASSERT_TRUE(g->screen.saveAndRead->WriteData(SaveAndRead::kFileName));
    g->screen.saveAndRead->SetDataFolder(failing);
    EXPECT_FALSE(g->screen.saveAndRead->WriteData(SaveAndRead::kFileName));
    ASSERT_TRUE(g->StepUntil([&] { return toast.ShownCount() == 4u; }, 300));
    EXPECT_EQ(toast.Last()->text, SaveAndReadNotices::kCannotSaveKey);

    // The preference store's failure is the keeper's to tell.
    WriteFault storeFault = WriteFault::None;
    SaveAndReadNotices& more = g->screen.screen->AddComponent<SaveAndReadNotices>(*g->screen.saveAndRead, toast, nullptr);
    more.storeFault = [&storeFault] { return storeFault; };
    g->screen.saveAndRead->SetDataFolder(folder.Folder());
    ASSERT_TRUE(g->screen.saveAndRead->WriteData(SaveAndRead::kFileName));
    storeFault = WriteFault::NoSpace;
    ASSERT_TRUE(g->StepUntil([&] { return toast.ShownCount() == 5u; }, 300));
    EXPECT_EQ(toast.Last()->text, SaveAndReadNotices::kDiskFullKey);
    // A store that cannot be opened (a path too long for it, a locked file) is not the saved game.
    storeFault = WriteFault::Other;
    ASSERT_TRUE(g->StepUntil([&] { return toast.ShownCount() == 6u; }, 300));
    EXPECT_EQ(toast.Last()->text, SaveAndReadNotices::kPreferencesInMemoryKey);
}

// What the child reports after each change of its undo stack.
struct StackReport {
    int game = 0;  // counted from 0 in the session
    int count = 0;
    std::int64_t at = 0;  // steady clock, nanoseconds (the same clock in both processes)
};

std::int64_t SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A player's session in a child process: moves as soon as the human may act, the next game
// after each one, frames paced like a slow window; after each change of the undo stack its size
// and the time go down the pipe. Never returns.
[[noreturn]] void PlayUntilKilled(const TempFolder& folder, std::uint64_t seed, int reportFd) {
    Log::SetStderrEnabled(false);
    auto g = Launch(seed, &folder, 3);
    AI human(g->cards(), g->round(), g->screen.setting);
    int reported = -1;
    int game = 0;
    for (;;) {
        g->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (g->screen.GameOver->ActiveSelf()) {
            g->round().NextGame();
            ++game;
            continue;
        }
        const int count = g->round().GetRetractCount();
        if (count != reported) {
            reported = count;
            const StackReport report{game, count, SteadyNow()};
            if (::write(reportFd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) ::_exit(3);
        }
        if (!g->HumanMayAct() || g->round().playCard_flag) continue;
        const Card_I card = human.AI_Judge(Seat::player);
        if (card.card_number == 0 || !g->DragCardToTable(card)) g->PressTakePass();
    }
}

TEST(SavedGame, AKillAtAnyMomentOfPlayLeavesAGameThatResumesAtMostOneMoveEarlier) {
    std::mt19937 rng(77);
    int resumed = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            PlayUntilKilled(folder, 300 + static_cast<std::uint64_t>(round), fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(1600 + rng() % 1800));
        const std::int64_t killedAt = SteadyNow();
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player's session ended by itself";
        // The stack as it stood two seconds before the kill: its save had time to land, even on a
        // disk that other builds keep busy (an fsync there has taken over a second). A newer one
        // may still have been under way: at most that move is lost.
        StackReport settled;
        StackReport last;
        for (StackReport r; ::read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);) {
            if (r.at <= killedAt - 2'000'000'000) settled = r;
            last = r;
        }
        ::close(fds[0]);

        if (!folder.Folder().Exists(SaveAndRead::kFileName)) {
            EXPECT_EQ(settled.count, 0) << "a stack of " << settled.count << " was never saved";
            continue;
        }
        const SaveData saved = ReadSaved(folder);
        ASSERT_FALSE(saved.retractStack.empty());
        // Within one game the stack only grows (undo is not played here), so the file holds at
        // least the settled one.
        if (last.game == settled.game) {
            EXPECT_GE(static_cast<int>(saved.retractStack.size()), settled.count)
                << "a stack of " << settled.count << " was lost";
        }
        auto g = Launch(400, &folder, 3);
        ASSERT_TRUE(StepThroughStartUp(*g));
        EXPECT_FALSE(folder.Folder().Exists(std::string(SaveAndRead::kFileName) + ".damaged"));
        if (saved.retractStack.back().player_gaming.size() >= 2) {
            EXPECT_GE(g->round().GetRetractCount(), 1);
            ++resumed;
        }
        g->screen.saveAndRead->WaitForWrites();  // the relaunch's own writes are not leftovers
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            EXPECT_FALSE(FileIo::IsTemporaryName(entry.path().filename().string())) << entry.path();
        }
    }
    EXPECT_GT(resumed, 0);
}

}  // namespace
}  // namespace tolvar
