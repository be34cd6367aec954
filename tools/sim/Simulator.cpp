/*
 * Plays games of the card round without a screen and checks them frame by frame. Run lets the bot
 * act for seat 0, steps the engine by one frame or a jump over idle ones, then tests the cards,
 * the latest snapshot and whether play has stalled. Between those points the round calls the On...
 * methods, which count events and write trace lines when there is a trace. That event count feeds
 * the stall check, which in turn decides whether the next frame may be jumped, so the order inside
 * Run matters. StartGame replaces the world and resets the per-game state.
 */
#include "Simulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "ModelCheck.h"
#include "SeatZeroBot.h"
#include "opponents/ExpertOpponent.h"
#include "TraceJson.h"
#include "app/ScreenLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenEngine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/core/PreferenceStore.h"
#include "round/RoundController.h"
#include "round/SaveDataCheck.h"
#include "table/CardInteraction.h"

namespace tolvar {

// ---- 1. Set-up and the run loop ------------------------------------------------------------------

namespace {
// Runs before the backend is built: the seed must be in place before anything draws.
int SeedFirst(std::uint64_t seed) {
    // Returns the backend's first constructor argument, which lets the seeding run inside
    // SimWorld's initializer list, ahead of the backend itself.
    Random::Seed(seed);
    return 1920;
}

// The options' own generator (splitmix64), apart from the game's: drawing a game's options must
// not shift the game's random numbers, and a fixed algorithm keeps runs alike on every library.
std::uint64_t NextOptionRandom(std::uint64_t& state) {
    // The caller's state moves on by a fixed step while only the returned copy is mixed, so
    // successive calls give a sequence and a state of 0 works like another.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The multiplication after the xor makes the order of values count: mixing 1 then 2 differs from
// mixing 2 then 1, so a card count moving from one list to another shows in the signature.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001B3ull + 0x9E37ull; }

// Two card lists alike, compared as bytes: a card is three ints with no padding, so equal bytes
// are equal fields, and one block compare is far cheaper than a compare per field.
static_assert(std::has_unique_object_representations_v<Card_I>);
bool SameCards(const std::vector<Card_I>& a, const std::vector<Card_I>& b) {
    // The empty case is settled before memcmp, since an empty vector's data() may be null and
    // memcmp must not be given null even for zero bytes.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Card_I)) == 0);
}
}  // namespace

// Everything one game runs in. Members are built in the order declared, so the backend, and with
// it the seeding, comes before the tweens, the store and the screen; it is also the last to be
// destroyed.
struct SimWorld {
    explicit SimWorld(std::uint64_t seed) : backend(SeedFirst(seed), 1080) {
        backend.GetEngine().KeepSpriteChanges(false);  // nothing is drawn
        tweens.AttachTo(backend.GetEngine());
        screen = std::make_unique<ScreenLayout>(backend.GetEngine(), tweens, store);
    }
    ~SimWorld() {
        // The screen was built on the engine, the tweens and the store, so it goes while they
        // still stand; the tweens are then detached while the engine is still alive.
        screen.reset();
        tweens.Detach();
    }
    HeadlessBackend backend;
    TweenEngine tweens;
    MemoryPreferenceStore store;
    std::unique_ptr<ScreenLayout> screen;
};

// Builds no world yet: that waits for Run. The log sink keeps just the first error line of a game,
// since later ones tend to follow from it, and Run turns it into a failure after the frame.
Simulator::Simulator(const SimConfig& config, std::ostream* trace) : config_(config), trace_(trace) {
    logSink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        if (level != LogLevel::Error || !errorLine_.empty()) return;
        errorLine_ = std::string(text);
    });
    // CheckCards copies the game's lists into these after a passed check; with the room reserved
    // up front, a copy within kListCapacity needs no heap allocation.
    for (std::vector<Card_I>& list : checkedLists_) list.reserve(CardInfo::kListCapacity);
    if (trace_ != nullptr) {
        line_.reserve(1 << 14);
        pending_.reserve(1 << 12);
    }
}

Simulator::~Simulator() {
    // The sink captured this object, so it is removed before anything else is taken down.
    Log::RemoveSink(logSink_);
    if (world_ != nullptr) {
        // The world holds raw pointers to this object and to the opponents. They are put back or
        // cleared first, so that nothing calls through them while the world is torn down.
        world_->screen->cardInfo.Card_Interaction = table_;
        world_->screen->round->observer = nullptr;
        world_->screen->round->seatOpponents.fill(nullptr);
    }
    bot_.reset();
    world_.reset();
}

std::uint64_t Simulator::GameSeed(std::uint64_t runSeed, int gameNumber) {
    // The seed depends on the run's seed and the game's number alone, not on the games before it,
    // so a worker that starts at game 5 deals the same game 5 as a single process. Game 1 keeps
    // the run's seed unchanged, which is what makes a replay with --games 1 work.
    if (gameNumber <= 1) return runSeed;
    std::uint64_t state = runSeed ^ (static_cast<std::uint64_t>(gameNumber) * 0xD1B54A32D192ED03ull);
    return NextOptionRandom(state);
}

// Every game is dealt in a world of its own, from its own seed, as the first game of a run: so
// `--games 1 --seed <its seed>` with the same options plays exactly that game again. (Dealing
// each game after the one before, the opening would depend on the earlier game's loser and the
// generator on every earlier draw, and a broken game could only be seen again by replaying all.)
void Simulator::CountHumanInput() {
    // The expert and the model check go with their world too: what they counted is kept.
    if (expert_ != nullptr) result_.expertTimes.Append(expert_->Times());
    // Adds the check's counters to the run's totals; of the mismatch texts, the first non-empty
    // one in the run is kept.
    if (check_ != nullptr) {
        result_.modelPositions += check_->positions;
        result_.modelFollowed += check_->followed;
        result_.modelLegalMismatches += check_->legalMismatches;
        result_.modelPositionMismatches += check_->positionMismatches;
        if (result_.modelFirstMismatch.empty()) result_.modelFirstMismatch = check_->firstMismatch;
    }
    // The check may hold pointers to the expert in its inner seats, so it is dropped before the
    // expert.
    check_.reset();
    expert_.reset();
    if (bot_ == nullptr) return;
    result_.humanDrags += bot_->CardsDragged();
    result_.humanTaps += bot_->Taps();
    result_.humanDoubleTaps += bot_->CardsTapped();
    result_.humanTransferAnswers += bot_->TransferAnswers();
    result_.humanDefendAnswers += bot_->DefendAnswers();
}

// Replaces the whole world for the game numbered gameNumber_. The old game's counters are
// collected first, then the old world is unhooked and destroyed, then the new one is built and
// hooked up. State that must not leak from one game to the next is reset here; events_ is not, as
// it runs on through the run.
void Simulator::StartGame() {
    CountHumanInput();  // the bot goes with its world
    if (world_ != nullptr) {
        world_->screen->cardInfo.Card_Interaction = table_;
        world_->screen->round->observer = nullptr;
    }
    bot_.reset();
    world_.reset();
    gameSeed_ = GameSeed(config_.seed, gameNumber_);
    if (config_.gameStarted) config_.gameStarted(gameNumber_);
    // Building the world seeds the game's random generator, so it comes after GameSeed and before
    // anything that could draw from it.
    world_ = std::make_unique<SimWorld>(gameSeed_);
    ScreenLayout& screen = *world_->screen;
    bot_ = std::make_unique<SeatZeroBot>(screen, world_->backend);
    screen.round->observer = this;
    if (!config_.expertSeats.empty() || config_.checkModel) {
        // Seeded from the game's own seed, so a game replayed by its seed plays the same.
        expert_ = std::make_unique<ExpertOpponent>(screen.cardInfo, *screen.round, gameSeed_);
        if (config_.expertSteps > 0) expert_->budget.maxSteps = config_.expertSteps;
        for (const int seat : config_.expertSeats) {
            // Seat 0 is played through the input path, so the expert is handed to the bot there;
            // the other seats take it directly as their opponent.
            if (seat == 0) {
                bot_->SetExpert(expert_.get());
            } else {
                screen.round->seatOpponents[static_cast<std::size_t>(seat)] = expert_.get();
            }
        }
    }
    if (config_.checkModel) {
        check_ = std::make_unique<ModelCheck>(screen.cardInfo, *screen.round, *screen.ai);
        // The check puts itself in front of whatever plays seats 1 to 5 and remembers that
        // opponent in inner, which is null where no expert was set. This has to follow the loop
        // that seats the experts, or they would replace the check.
        for (std::size_t seat = 1; seat < 6; ++seat) {
            check_->inner[seat] = screen.round->seatOpponents[seat];
            screen.round->seatOpponents[seat] = check_.get();
        }
    }
    // This object takes the place of the table's card handler to see each card drawn. The real
    // handler is kept in table_, to which the calls are passed on and which is put back before the
    // world goes.
    table_ = screen.cardInfo.Card_Interaction;
    screen.cardInfo.Card_Interaction = this;
    // The option draws restart from the game's seed, so a replayed game draws the same options
    // whatever was played before it.
    optionState_ = gameSeed_ ^ 0x6A09E667F3BCC909ull;
    ended_ = false;
    setUp_ = false;
    gameBouts_ = 0;
    gameFrames_ = 0;
    gameBroken_ = false;
    checkedSnapshots_ = 0;
    // Forces a full card check the first time, so that lists remembered from the last game cannot
    // pass for this one's.
    checkedDeck_ = -1;
    quietSeconds_ = 0.0f;
    changed_ = false;
    boutSeconds_ = 0.0f;
    errorLine_.clear();
    hasPending_ = false;
    pending_.clear();
    ApplyOptions();
}

// Writes a value for each option in list order: the setting's present value, replaced by a random
// draw if asked for, replaced again by a fixed value if there is one.
void Simulator::ApplyOptions() {
    Setting& setting = world_->screen->setting;
    for (std::size_t i = 0; i < kSimOptionFields.size(); ++i) {
        int value = setting.OptionsList[i]->TempData();
        if (config_.randomOptions) {
            const SimOptionField& field = kSimOptionFields[i];
            // Both ends are included: with lowest 2 and highest 5 the span is 4, and a draw whose
            // remainder is 3 gives 5.
            const auto span = static_cast<std::uint64_t>(field.highest - field.lowest + 1);
            value = field.lowest + static_cast<int>(NextOptionRandom(optionState_) % span);
        }
        // A fixed value overrides the draw rather than skipping it, so fixing one option leaves
        // the random values of the later ones as they were. If an index is given twice, the last
        // entry wins.
        for (const auto& [index, fixed] : config_.options) {
            if (static_cast<std::size_t>(index) == i) value = fixed;
        }
        setting.OptionsList[i]->Apply(value);  // a fresh world's store: every value is written
    }
    // As the settings screen does when options are applied.
    world_->screen->cardInfo.GetSetting();
}

SimResult Simulator::Run() {
    result_ = SimResult{};
    gameNumber_ = config_.firstGame;
    StartGame();

    const auto started = std::chrono::steady_clock::now();
    bool stop = false;
    while (!stop) {
        const std::uint64_t eventsBefore = events_;
        // Read before the bot moves and compared before the checks below, so that what the checks
        // allocate is not charged to the frame.
        const unsigned long long allocationsBefore =
            config_.allocationCounter != nullptr ? config_.allocationCounter->load(std::memory_order_relaxed) : 0;
        const bool botActed = bot_->BeforeFrame();
        const int frames = FramesToJump(botActed);
        world_->backend.GetEngine().Step(config_.dt, frames);
        // The time the engine really advanced, which after a jump covers several frames; the stall
        // clocks need this and not config_.dt. A jump still counts as one frame in the totals.
        const float dt = world_->backend.GetEngine().GetTime().FrameDeltaTime();
        ++result_.frames;
        ++gameFrames_;
        if (config_.tamperForTests) config_.tamperForTests(gameNumber_, world_->screen->cardInfo);
        // A defence by seat 0 is settled here at the latest, so its event belongs to this frame
        // before the quiet-frame test and the signature read events_.
        CommitPending();
        if (config_.allocationCounter != nullptr && !botActed && events_ == eventsBefore && setUp_ && !ended_) {
            ++result_.quietFrames;
            if (config_.allocationCounter->load(std::memory_order_relaxed) != allocationsBefore) {
                ++result_.allocatingQuietFrames;
            }
        }
        if (!errorLine_.empty()) Fail("the controller logged an impossible state: " + errorLine_);
        // Before set-up the lists do not yet hold a dealt game, so the cards are left alone until
        // OnGameSetUp. The checks run in turn until one fails, as a game reports one failure.
        if (!gameBroken_ && setUp_) CheckCards();
        if (!gameBroken_) CheckSnapshot();
        if (!gameBroken_) CheckStuck(dt);
        if (gameBroken_) {
            // Without --keep-going the run ends here, and the broken game is not added to the
            // games and bouts played; with it, NextGameOrStop counts the game like the rest.
            if (!config_.keepGoing) break;
            NextGameOrStop(stop);
            continue;
        }

        // The end of the game is not yet the end of its world: frames go on being stepped and
        // checked until the game-over screen shows.
        if (ended_ && world_->screen->GameOver->ActiveSelf()) {
            NextGameOrStop(stop);
        } else if (!ended_ && gameBouts_ >= config_.boutLimit) {
            if (trace_ != nullptr) {
                line_.clear();
                trace::Begin(line_, "abandoned");
                trace::Int(line_, "bouts", gameBouts_);
                trace::End(line_);
                Flush();
            }
            ++result_.unfinished;
            NextGameOrStop(stop);
        }
    }
    result_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // StartGame collects the counts of each earlier game; the last one has no successor, so it is
    // collected here.
    CountHumanInput();
    return result_;
}

namespace {
// The frame (1: the next one) in which the round's wait ends, as RoundController::Sleep counts:
// each frame first compares, then adds its delta; the next frame's delta is `first`, the later
// ones `dt`. At most `limit`.
int WaitEndFrame(float timer, float wait, float first, float dt, int limit) {
    // With timer 0, wait 0.1 and both deltas 0.04, the sums after frames 1 to 3 are 0.04, 0.08 and
    // 0.12, and the compare in frame 4 is the first to see the wait over: the result is 4.
    if (timer > wait) return 1;
    timer += first;
    int frame = 2;
    while (!(timer > wait) && frame < limit) {
        timer += dt;
        ++frame;
    }
    return frame;
}
}  // namespace

// Returns how many frames the next step may cover, at least 1. It relies on changed_ from the
// CheckStuck of the frame before.
int Simulator::FramesToJump(bool botActed) {
    const float dt = config_.dt;
    // A jump stands for whole frames of stepping and must land where they would have: nothing
    // may happen in a frame it swallows. The round decides in its Update in the frame after a
    // change and may begin a wait there whose first frame's time counts: that frame is stepped.
    if (!config_.jumpIdleFrames || botActed || changed_) return 1;
    const float ahead = world_->backend.GetEngine().SecondsToNextDeadline(true, true);
    if (!(ahead > dt)) return 1;
    // The whole frames that reach the deadline; one a hair past a whole number in float is not
    // a frame more (a frame short is made up by the next one, a frame over would swallow it).
    const auto most = static_cast<int>(std::floor(static_cast<double>(Time::kMaxDeltaTime) / dt + 1e-3));
    int frames = std::min(most, static_cast<int>(std::ceil(static_cast<double>(ahead) / dt - 1e-3)));
    // A wait of the round (a computer seat's pause, a bubble) adds each frame's time in float:
    // the jump, whose time it adds at once, must end it in the very frame stepping would.
    const RoundController& r = *world_->screen->round;
    if (r.idleTime != 0.0f) {
        constexpr int kLimit = 100000;
        const int stepped = WaitEndFrame(r.timer, r.idleTime, dt, dt, kLimit);
        // The frame that sees the wait over must be stepped by itself, so a jump may reach at most
        // the one before it.
        frames = std::min(frames, stepped - 1);
        const auto merged = [dt](int n) { return static_cast<float>(static_cast<double>(dt) * n); };
        // The jump is one frame to WaitEndFrame but stands for several, hence the added frames -
        // 1. If stepping ends the wait in frame 4, a jump of 3 should see it in its second frame:
        // 2 + 3 - 1 = 4. Where float rounding makes the sums differ, a shorter jump is tried.
        while (frames >= 2 && WaitEndFrame(r.timer, r.idleTime, merged(frames), dt, kLimit) + frames - 1 != stepped) {
            --frames;
        }
    }
    return std::max(frames, 1);
}

// Closes the current game, whether ended, given up or broken, and either sets stop or starts the
// next. On stop the world is left standing, so Run can still collect the bot's counts.
void Simulator::NextGameOrStop(bool& stop) {
    ++result_.games;
    result_.bouts += gameBouts_;
    if (result_.games >= config_.games) {
        stop = true;
        return;
    }
    ++gameNumber_;
    StartGame();
}

// ---- 2. Invariants -------------------------------------------------------------------------------

void Simulator::Fail(const std::string& what) {
    // A game is counted broken once, with its first reason. The run keeps a limited list of
    // failures, plus the very first one on its own for the summary.
    if (gameBroken_) return;
    gameBroken_ = true;
    ++result_.broken;
    std::string failure = "game " + std::to_string(gameNumber_) + " (seed " + std::to_string(gameSeed_) + "), frame " +
                          std::to_string(gameFrames_) + ": " + what;
    if (result_.failures.size() < SimResult::kFailuresKept) result_.failures.push_back(failure);
    if (!result_.failed) {
        result_.failed = true;
        result_.failure = std::move(failure);
    }
    if (trace_ != nullptr) {
        CommitPending();
        line_.clear();
        trace::Begin(line_, "broken");
        trace::Int(line_, "game", gameNumber_);
        trace::Key(line_, "seed");
        line_ += std::to_string(gameSeed_);
        trace::Key(line_, "what");
        // The reason may carry quotes or bytes that are not valid UTF-8 from a log line; dump
        // escapes the former and, in replace mode, substitutes the latter instead of throwing.
        line_ += nlohmann::json(what).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        trace::End(line_);
        Flush();
    }
}

// Checks that the ten lists together hold the deck exactly once, and that the defence row is as
// long as the attack row. The order of lists here is also the index order of checkedLists_.
void Simulator::CheckCards() {
    const CardInfo& c = world_->screen->cardInfo;
    const std::array<const std::vector<Card_I>*, 10> lists{&c.Player,   &c.Npc_1,    &c.Npc_2,    &c.Npc_3,
                                                           &c.Npc_4,    &c.Npc_5,    &c.Desk_Atk, &c.DrawPile,
                                                           &c.DiscardPile, &c.Desk_Def};
    // Most frames move no card: the lists as they were at the last check that passed pass again.
    bool same = c.deck == checkedDeck_;
    for (std::size_t i = 0; same && i < lists.size(); ++i) same = SameCards(*lists[i], checkedLists_[i]);
    if (same) return;
    const int deckSize = CardInfo::DeckCardCount(c.deck);
    const int packs = CardInfo::DeckPackCount(c.deck);
    seen_.fill(false);
    int count = 0;
    const char* bad = nullptr;
    Card_I badCard{};
    auto visit = [&](const std::vector<Card_I>& list, bool slots) {
        for (const Card_I& card : list) {
            // An empty place in the defence row is a card with number 0; elsewhere such a card
            // counts as not of the deck.
            if (slots && card.card_number == 0) continue;
            const int suit = static_cast<int>(card.card_suit);
            if (card.card_number < 2 || card.card_number > 14 || suit < 0 || suit > 3 || card.deck_number < 0 ||
                card.deck_number >= packs) {
                if (bad == nullptr) bad = "a card that is not of the deck";
                badCard = card;
                continue;
            }
            // Each card of each pack gets its own index: pack 1, suit 2, number 14 gives 52 + 26 +
            // 12 = 90. The range test above keeps the parts from overlapping.
            const std::size_t index = static_cast<std::size_t>(card.deck_number * 52 + suit * 13 + card.card_number - 2);
            if (seen_[index] && bad == nullptr) {
                bad = "a card duplicated across the ten lists";
                badCard = card;
            }
            seen_[index] = true;
            ++count;
        }
    };
    for (const std::vector<Card_I>* list : {&c.Player, &c.Npc_1, &c.Npc_2, &c.Npc_3, &c.Npc_4, &c.Npc_5, &c.Desk_Atk,
                                            &c.DrawPile, &c.DiscardPile}) {
        visit(*list, false);
    }
    visit(c.Desk_Def, true);
    if (bad != nullptr) {
        std::string card;
        trace::AppendCard(card, badCard);
        Fail(std::string("cards: ") + bad + " (" + card + ")");
    } else if (count != deckSize) {
        Fail("cards: a card lost, the lists hold " + std::to_string(count) + " of " + std::to_string(deckSize));
    } else if (c.Desk_Def.size() != c.Desk_Atk.size()) {
        Fail("cards: the defence row is " + std::to_string(c.Desk_Def.size()) + " long, the attack row " +
             std::to_string(c.Desk_Atk.size()));
    } else {
        // Remembered only after a pass, so a state that failed is never taken as already checked.
        checkedDeck_ = c.deck;
        for (std::size_t i = 0; i < lists.size(); ++i) checkedLists_[i] = *lists[i];
    }
}

// A hash of what counts as progress: the round's state and flags, the list sizes and events_.
// Cards themselves are not hashed; a move that leaves the sizes alike still shows through its
// event.
std::uint64_t Simulator::Signature() const {
    const ScreenLayout& s = *world_->screen;
    const RoundController& r = *s.round;
    const CardInfo& c = s.cardInfo;
    std::uint64_t h = 0xCBF29CE484222325ull;
    h = Mix(h, static_cast<std::uint64_t>(r.RoundState));
    h = Mix(h, static_cast<std::uint64_t>(r.Attacker));
    h = Mix(h, static_cast<std::uint64_t>(r.Defender));
    // Each flag has its own bit, so no two combinations give the same number: Combo with pass_flag
    // alone is 2 + 8 = 10.
    h = Mix(h, (r.take_flag ? 1u : 0u) | (r.Combo ? 2u : 0u) | (r.playCard_flag ? 4u : 0u) | (r.pass_flag ? 8u : 0u) |
                   (r.selectBtn_Activation ? 16u : 0u) | (r.whichCardDef_Activation ? 32u : 0u) |
                   (r.pushOn_flag ? 64u : 0u) | (s.cardInteraction().tweening ? 128u : 0u) |
                   (s.GameOver->ActiveSelf() ? 256u : 0u));
    h = Mix(h, static_cast<std::uint64_t>(r.passflag_count));
    h = Mix(h, r.Player_Gaming.size());
    for (const std::vector<Card_I>* list : {&c.Player, &c.Npc_1, &c.Npc_2, &c.Npc_3, &c.Npc_4, &c.Npc_5, &c.Desk_Atk,
                                            &c.DrawPile, &c.DiscardPile}) {
        h = Mix(h, list->size());
    }
    h = Mix(h, static_cast<std::uint64_t>(c.BeatenCount()));
    h = Mix(h, events_);
    return h;
}

// Every snapshot the round pushes must pass the check a resumed saved game meets.
void Simulator::CheckSnapshot() {
    const std::vector<GameData>& stack = world_->screen->round->retractStack;
    // The size tells whether the stack has moved, so the costly check is skipped in most frames.
    // When the stack shrinks, the entry now on top is checked again.
    if (stack.size() == checkedSnapshots_) return;
    checkedSnapshots_ = stack.size();
    if (stack.empty()) return;
    if (std::optional<std::string> why =
            SaveDataCheck::Check(stack.back(), SaveDataLimits::FromSetting(world_->screen->setting))) {
        Fail("snapshot " + std::to_string(stack.size()) + " would be refused on resuming: " + *why);
    }
}

// Keeps two clocks in game time. The quiet clock restarts at each change of signature and finds a
// game that stands still; the bout clock restarts with each bout and finds one that keeps changing
// without getting anywhere.
void Simulator::CheckStuck(float dt) {
    const std::uint64_t signature = Signature();
    changed_ = signature != lastSignature_;
    if (changed_) {
        lastSignature_ = signature;
        quietSeconds_ = 0.0f;
    } else {
        quietSeconds_ += dt;
    }
    if (setUp_ && !ended_) boutSeconds_ += dt;
    const RoundController& r = *world_->screen->round;
    const auto describe = [&] {
        return " (round state " + std::to_string(static_cast<int>(r.RoundState)) + ", attacker " +
               std::to_string(trace::SeatNumber(r.Attacker)) + ", defender " +
               std::to_string(trace::SeatNumber(r.Defender)) + ", cards moving " +
               (world_->screen->cardInteraction().tweening ? "yes" : "no") + ")";
    };
    if (quietSeconds_ > kStuckSeconds) {
        Fail("stuck: nothing changed for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s of game time" +
             describe());
    } else if (boutSeconds_ > kBoutSeconds) {
        Fail("stuck: a bout has not ended after " + std::to_string(static_cast<int>(kBoutSeconds)) +
             " s of game time" + describe());
    }
}

// ---- 3. Observer events --------------------------------------------------------------------------

void Simulator::Flush() {
    if (trace_ != nullptr) trace_->write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

// Settles the defence OnDefend put aside: if the card lies in the defence row it is counted and
// its line written, otherwise it is dropped without a trace. The event methods call this first, so
// the defence comes before whatever followed it.
void Simulator::CommitPending() {
    if (!hasPending_) return;
    hasPending_ = false;
    const auto& def = world_->screen->cardInfo.Desk_Def;
    for (const Card_I& card : def) {
        if (card == pendingCard_) {
            ++events_;
            if (trace_ != nullptr) trace_->write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
            return;
        }
    }
}

void Simulator::BuildMove(std::string& out, const char* ev, Seat seat, const Card_I* card, const Card_I* covers,
                          bool withExplain) const {
    const ScreenLayout& s = *world_->screen;
    out.clear();
    trace::Begin(out, ev);
    trace::Int(out, "seat", trace::SeatNumber(seat));
    if (card != nullptr) trace::CardField(out, "card", *card);
    if (covers != nullptr) trace::CardField(out, "covers", *covers);
    trace::State(out, s.cardInfo, s.round->bout);
    if (withExplain && config_.explain && card != nullptr) {
        const AIDecision& decision = seat == Seat::player ? bot_->LastDecision() : s.ai->LastDecision();
        // The last decision may belong to another seat or an earlier move, so it is written only
        // if both seat and card match this one.
        if (decision.seat == seat && decision.chosen == *card) trace::Explain(out, decision);
    }
    trace::End(out);
}

void Simulator::MoveEvent(const char* ev, Seat seat, const Card_I* card, const Card_I* covers, bool withExplain) {
    CommitPending();
    // Counted with or without a trace, since the stall check, and through it the frame jumps,
    // depend on the number.
    ++events_;
    if (trace_ == nullptr) return;
    BuildMove(line_, ev, seat, card, covers, withExplain);
    Flush();
}

void Simulator::SimpleSeatEvent(const char* ev, Seat seat) {
    CommitPending();
    ++events_;
    if (trace_ == nullptr) return;
    line_.clear();
    trace::Begin(line_, ev);
    trace::Int(line_, "seat", trace::SeatNumber(seat));
    trace::End(line_);
    Flush();
}

void Simulator::OnGameSetUp() {
    CommitPending();
    if (check_ != nullptr) check_->Forget();
    ++events_;
    setUp_ = true;
    // Cards drawn from here until OnOpen are reported as dealt, later ones as drawn.
    dealing_ = true;
    ended_ = false;
    takeReported_ = false;
    gameBouts_ = 0;
    boutSeconds_ = 0.0f;
    if (trace_ == nullptr) return;
    const ScreenLayout& s = *world_->screen;
    line_.clear();
    trace::Begin(line_, "game");
    trace::Int(line_, "game", gameNumber_);
    trace::Key(line_, "seed");
    line_ += std::to_string(gameSeed_);  // as a number: JSON readers of 64 bits keep it exact
    trace::Key(line_, "options");
    line_ += '{';
    for (std::size_t i = 0; i < kSimOptionFields.size(); ++i) {
        if (i != 0) line_ += ',';
        line_ += '"';
        // The name goes in unescaped, so an entry of kSimOptionFields must not contain a quote or
        // a backslash.
        line_ += kSimOptionFields[i].name;
        line_ += "\":";
        line_ += std::to_string(s.setting.OptionsList[i]->TempData());
    }
    line_ += '}';
    trace::Key(line_, "seats");
    line_ += '[';
    for (std::size_t i = 0; i < s.round->Player_Gaming.size(); ++i) {
        if (i != 0) line_ += ',';
        line_ += std::to_string(trace::SeatNumber(s.round->Player_Gaming[i]));
    }
    line_ += ']';
    trace::Key(line_, "trump");
    line_ += '"';
    line_ += trace::TrumpName(s.cardInfo.trumpSuit);
    line_ += '"';
    trace::Key(line_, "pile");
    trace::AppendCards(line_, s.cardInfo.DrawPile);
    trace::End(line_);
    Flush();
}

void Simulator::Drawn(Seat seat, const Card_I& card) {
    if (dealing_) {
        OnDeal(seat, card);
    } else {
        OnDraw(seat, card);
    }
}

void Simulator::OnDeal(Seat seat, const Card_I& card) {
    CommitPending();
    ++events_;
    if (trace_ == nullptr) return;
    line_.clear();
    trace::Begin(line_, "deal");
    trace::Int(line_, "seat", trace::SeatNumber(seat));
    trace::CardField(line_, "card", card);
    trace::End(line_);
    Flush();
}

void Simulator::OnDraw(Seat seat, const Card_I& card) {
    CommitPending();
    ++events_;
    if (trace_ == nullptr) return;
    line_.clear();
    trace::Begin(line_, "draw");
    trace::Int(line_, "seat", trace::SeatNumber(seat));
    trace::CardField(line_, "card", card);
    trace::End(line_);
    Flush();
}

void Simulator::OnOpen(Seat attacker, Seat defender) {
    CommitPending();
    ++events_;
    dealing_ = false;
    boutSeconds_ = 0.0f;
    if (trace_ == nullptr) return;
    line_.clear();
    trace::Begin(line_, "open");
    trace::Int(line_, "attacker", trace::SeatNumber(attacker));
    trace::Int(line_, "defender", trace::SeatNumber(defender));
    trace::End(line_);
    Flush();
}

void Simulator::OnNextBout(Seat attacker, Seat defender) {
    CommitPending();
    ++events_;
    boutSeconds_ = 0.0f;
    if (trace_ == nullptr) return;
    line_.clear();
    trace::Begin(line_, "next");
    trace::Int(line_, "attacker", trace::SeatNumber(attacker));
    trace::Int(line_, "defender", trace::SeatNumber(defender));
    trace::End(line_);
    Flush();
}

void Simulator::OnAttack(Seat seat, const Card_I& card) { MoveEvent("attack", seat, &card, nullptr, true); }

void Simulator::OnTransfer(Seat seat, const Card_I& card) { MoveEvent("transfer", seat, &card, nullptr, true); }

void Simulator::OnDefend(Seat seat, const Card_I& card, const Card_I& covers) {
    if (seat != Seat::player) {
        MoveEvent("defend", seat, &card, &covers, true);
        return;
    }
    // Written once the card is on the table: the rules may still send it back (a stale choice).
    CommitPending();
    // The line is built now, with the table as it stands at the choice, but goes to its own buffer
    // because line_ may be reused before it is written. The card is remembered even without a
    // trace, as CommitPending needs it to count the event.
    if (trace_ != nullptr) BuildMove(pending_, "defend", seat, &card, &covers, true);
    pendingCard_ = card;
    hasPending_ = true;
}

void Simulator::OnPass(Seat seat) { MoveEvent("pass", seat, nullptr, nullptr, false); }

void Simulator::OnDone(Seat seat) { MoveEvent("done", seat, nullptr, nullptr, false); }

void Simulator::OnTake(Seat seat) {
    // Only the declaration: the round may ask a defender who has taken once more in the bout.
    if (takeReported_) return;
    // Holds until the bout is over or a new game is set up; repeated calls in between neither
    // write a line nor count as progress.
    takeReported_ = true;
    MoveEvent("take", seat, nullptr, nullptr, false);
}

void Simulator::OnOut(Seat seat) { SimpleSeatEvent("out", seat); }

void Simulator::OnBoutOver(bool taken, Seat defender) {
    CommitPending();
    ++events_;
    // Run compares this with the bout limit. The bout clock is not restarted here but when the
    // next bout begins.
    ++gameBouts_;
    takeReported_ = false;
    if (trace_ == nullptr) return;
    line_.clear();
    trace::Begin(line_, "bout");
    trace::Key(line_, "result");
    line_ += taken ? "\"take\"" : "\"discard\"";
    trace::Int(line_, "seat", trace::SeatNumber(defender));
    trace::End(line_);
    Flush();
}

void Simulator::OnGameEnd(Seat loser) {
    CommitPending();
    ++events_;
    ended_ = true;
    const int seat = trace::SeatNumber(loser);
    // A negative seat number means nobody lost, which is counted as a draw and must not reach the
    // losses array as an index.
    if (seat < 0) {
        ++result_.draws;
    } else {
        ++result_.losses[static_cast<std::size_t>(seat)];
    }
    const bool stalled = world_->screen->round->endedWithoutProgress;
    if (stalled) ++result_.endedWithoutProgress;
    if (trace_ == nullptr) return;
    line_.clear();
    trace::Begin(line_, "end");
    trace::Int(line_, "loser", seat);
    if (stalled) trace::Bool(line_, "noProgress", true);
    trace::End(line_);
    Flush();
}

void Simulator::AddPlayerDrawCardAnimation(const Card_I& cardInfo) {
    // Recorded before it is passed on, so the draw stands in the trace ahead of anything the
    // table's handler sets off.
    Drawn(Seat::player, cardInfo);
    if (table_ != nullptr) table_->AddPlayerDrawCardAnimation(cardInfo);
}

void Simulator::AddNpcDrawCardAnimation(const Card_I& cardinfo, Seat player) {
    Drawn(player, cardinfo);
    if (table_ != nullptr) table_->AddNpcDrawCardAnimation(cardinfo, player);
}

}  // namespace tolvar
