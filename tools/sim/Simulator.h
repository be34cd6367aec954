#pragma once
// Whole games on the headless backend through the full game stack: the screen set built by
// ScreenLayout (the real round controller, the table with its animations, the opponents), every
// computer seat played by AI and seat 0 by SeatZeroBot through the human input path.
//
// The simulator watches the game as the round's observer (and as the rules engine's draw
// listener, in front of the table, for the deal and the draws), writes the trace and checks the
// invariants after every frame:
//   - cards: the ten lists hold every card of the deck exactly once (and the defence row is as
//     long as the attack row);
//   - stuck: a frame in which nothing can ever advance again. Every wait of the game is short
//     (a computer seat acts 0.1 s after the cards stop, a bubble lasts 2 s, the automatic pass
//     1 s, no animation more than a few seconds), and the bot acts whenever seat 0 may. So when
//     nothing the round and the table expose changes — round state, roles, seats, flags, the
//     list sizes, the tweening flag, the panels, the trace events — for kStuckSeconds of game
//     time, nothing ever will: a wait nobody ends, a tween that never clears the flag, a turn
//     nobody takes. A bout that has not ended after kBoutSeconds of game time is stuck as well
//     (moves that go round without ever finishing the bout);
//   - impossible states: any error-level line of the developer log.
// A game that is still going after the bout limit is given up (counted unfinished); the round
// itself ends a game whose bouts are all taken with the draw pile empty, so none should be.
//
// Sections: 1. set-up and the run loop, 2. invariants, 3. observer events (Simulator.cpp).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "SimConfig.h"
#include "opponents/DecisionTimes.h"
#include "round/RoundObserver.h"
#include "rules/IDrawCardAnimation.h"

namespace tolvar {

struct SimWorld;
class SeatZeroBot;
class ExpertOpponent;
class ModelCheck;

struct SimResult {
    int games = 0;
    std::array<int, 6> losses{};
    int draws = 0;
    int unfinished = 0;
    // Games the round ended because every bout was taken with the draw pile empty for too long
    // (counted in losses as well).
    int endedWithoutProgress = 0;
    long long bouts = 0;
    long long frames = 0;
    double seconds = 0.0;
    // The first invariant broken: "game G (seed S), frame F: <invariant>: <details>", F counted
    // from that game's start.
    bool failed = false;
    std::string failure;
    // Games that broke an invariant (with --keep-going, every one; else at most the first), and
    // the first few of their failures.
    int broken = 0;
    std::vector<std::string> failures;
    static constexpr std::size_t kFailuresKept = 20;
    // A parallel run's worker process that died (a crash, a kill): "game G (seed S): <how>",
    // the game it was playing. The games after it are not played, as in one process.
    std::string workerDied;
    // Seat 0's cards played through the pointer (drags, double taps), taps on the which-card
    // choice.
    int humanDrags = 0;
    int humanDoubleTaps = 0;
    int humanTaps = 0;
    // Seat 0's answers to the transfer-or-defend question.
    int humanTransferAnswers = 0;
    int humanDefendAnswers = 0;
    // With an allocation counter: frames in which no game event happened (no move, draw, bout
    // end) and seat 0 gave no input (the steady state), and how many of them allocated.
    long long quietFrames = 0;
    long long allocatingQuietFrames = 0;
    // The expert's decision times per seat (seats it played only).
    DecisionTimes expertTimes;
    // --check-model: decisions checked, those followed from the previous one, and mismatches.
    long long modelPositions = 0;
    long long modelFollowed = 0;
    long long modelLegalMismatches = 0;
    long long modelPositionMismatches = 0;
    std::string modelFirstMismatch;
};

class Simulator final : public RoundObserver, public IDrawCardAnimation {
public:
    static constexpr float kStuckSeconds = 30.0f;
    static constexpr float kBoutSeconds = 900.0f;

    // trace may be null (no trace is written, and nothing is built for it).
    Simulator(const SimConfig& config, std::ostream* trace);
    ~Simulator() override;
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    SimResult Run();

    // The seed game `gameNumber` (from 1) of a run is dealt from; the first game's is the run's.
    static std::uint64_t GameSeed(std::uint64_t runSeed, int gameNumber);

    // ---- RoundObserver ----
    void OnGameSetUp() override;
    void OnDeal(Seat seat, const Card_I& card) override;
    void OnOpen(Seat attacker, Seat defender) override;
    void OnAttack(Seat seat, const Card_I& card) override;
    void OnTransfer(Seat seat, const Card_I& card) override;
    void OnDefend(Seat seat, const Card_I& card, const Card_I& covers) override;
    void OnPass(Seat seat) override;
    void OnDone(Seat seat) override;
    void OnTake(Seat seat) override;
    void OnOut(Seat seat) override;
    void OnBoutOver(bool taken, Seat defender) override;
    void OnDraw(Seat seat, const Card_I& card) override;
    void OnNextBout(Seat attacker, Seat defender) override;
    void OnGameEnd(Seat loser) override;

    // ---- IDrawCardAnimation (in front of the table) ----
    void AddPlayerDrawCardAnimation(const Card_I& cardInfo) override;
    void AddNpcDrawCardAnimation(const Card_I& cardinfo, Seat player) override;

private:
    // 1.
    void StartGame();
    void CountHumanInput();
    void ApplyOptions();
    void NextGameOrStop(bool& stop);
    // The frames of the configured time this frame stands for: 1, or a jump to the next deadline.
    int FramesToJump(bool botActed);
    // 2.
    void CheckCards();
    void CheckStuck(float dt);
    void CheckSnapshot();
    void Fail(const std::string& what);
    std::uint64_t Signature() const;
    // 3.
    void Drawn(Seat seat, const Card_I& card);
    // A move event with its state; explain adds the deciding opponent's record.
    void MoveEvent(const char* ev, Seat seat, const Card_I* card, const Card_I* covers, bool withExplain);
    void BuildMove(std::string& out, const char* ev, Seat seat, const Card_I* card, const Card_I* covers,
                   bool withExplain) const;
    void SimpleSeatEvent(const char* ev, Seat seat);
    void Flush();
    void CommitPending();

    SimConfig config_;
    std::ostream* trace_;
    std::unique_ptr<SimWorld> world_;
    std::unique_ptr<SeatZeroBot> bot_;
    std::unique_ptr<ExpertOpponent> expert_;
    std::unique_ptr<ModelCheck> check_;
    IDrawCardAnimation* table_ = nullptr;
    int logSink_ = -1;

    SimResult result_;
    std::uint64_t optionState_ = 0;
    int gameNumber_ = 0;
    std::uint64_t gameSeed_ = 0;
    long long gameFrames_ = 0;
    bool gameBroken_ = false;
    std::size_t checkedSnapshots_ = 0;
    bool setUp_ = false;
    bool dealing_ = false;
    bool ended_ = false;
    bool takeReported_ = false;
    int gameBouts_ = 0;
    std::uint64_t events_ = 0;
    // The last frame changed the round's signature (CheckStuck).
    bool changed_ = false;
    std::uint64_t lastSignature_ = 0;
    float quietSeconds_ = 0.0f;
    float boutSeconds_ = 0.0f;
    std::string errorLine_;
    std::array<bool, 104> seen_{};
    // The ten card lists (and the deck) at the last CheckCards that found them sound.
    std::array<std::vector<Card_I>, 10> checkedLists_;
    int checkedDeck_ = -1;

    std::string line_;
    // The human's defence waits here until its card is on the table (the rules may still send
    // it back as a stale choice).
    std::string pending_;
    Card_I pendingCard_{};
    bool hasPending_ = false;
};

}  // namespace tolvar
