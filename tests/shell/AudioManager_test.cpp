// The sound player picks each sound's clip uniformly from that sound's own clips, plays it on the
// animation clock (so delay 0 means the next update and a pause holds sounds back), silences the
// chattering sounds in fast-forward, gives every button under its root one click sound, and is a
// single instance that cleans up after itself.

#include "shell/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/TweenEngine.h"
#include "engine/platform/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "support/GameClock.h"
#include "support/PlainTableRound.h"

namespace tolvar {
namespace {

constexpr Sound kAllSounds[] = {Sound::playCard, Sound::deal, Sound::discard, Sound::win_dlg,
                                Sound::lose_dlg, Sound::take,  Sound::pop,     Sound::win,
                                Sound::lose,     Sound::wrong, Sound::undo,    Sound::click};

std::vector<std::string> ClipsOf(const AudioManager& a, Sound s) {
    auto list = [](const auto& array) { return std::vector<std::string>(array.begin(), array.end()); };
    switch (s) {
        case Sound::playCard: return list(a.playCardAudio);
        case Sound::deal: return list(a.dealAudio);
        case Sound::discard: return list(a.discardAudio);
        case Sound::win_dlg: return list(a.win_dlgAudio);
        case Sound::lose_dlg: return list(a.lose_dlgAudio);
        case Sound::take: return list(a.takeAudio);
        case Sound::pop: return list(a.popAudio);
        case Sound::win: return {a.winAudio};
        case Sound::lose: return {a.loseAudio};
        case Sound::wrong: return {a.wrongAudio};
        case Sound::undo: return {a.undoAudio};
        case Sound::click: return {a.clickAudio};
    }
    return {};
}

class AudioManagerTest : public ::testing::Test {
protected:
    // Declared before the clock so they outlive the engine's teardown.
    RecordingClipPlayer player;
    PlainTableRound round;
    GameClock clock{20261223};

    // The screen layout root: a button on the root itself, one on an active child, one on an
    // inactive grandchild and one that is disabled; and one button outside the root.
    Node& gp = clock.backend.Root().CreateChild("Gp");
    Button& rootButton = gp.AddComponent<Button>();
    Node& menu = gp.CreateChild("Menu");
    Button& menuButton = menu.AddComponent<Button>();
    Node& hidden = menu.CreateChild("Hidden");
    Button& hiddenButton = hidden.AddComponent<Button>();
    Button& disabledButton = gp.CreateChild("Disabled").AddComponent<Button>();
    Button& outsideButton = clock.backend.Root().CreateChild("Elsewhere").AddComponent<Button>();

    AudioManager& audio = AddPlayer("Audio");

    AudioManager& AddPlayer(const char* name) {
        auto& a = clock.backend.Root().CreateChild(name).AddComponent<AudioManager>(clock.tweens);
        a.source = &player;
        a.Gp = &gp;
        a.round_ctrl = &round;
        return a;
    }

    void SetUp() override {
        hidden.SetActive(false);
        disabledButton.SetEnabled(false);
        clock.Step();  // creation and start steps
    }

    // Each request in its own animation update, and what it played.
    std::vector<std::string> PlayOne(Sound s) {
        player.played.clear();
        audio.PlaySound(s, 0.0f);
        clock.Step();
        return player.played;
    }
};

TEST_F(AudioManagerTest, EachSoundPicksUniformlyAmongItsOwnClips) {
    constexpr int kRequests = 1200;
    for (Sound s : kAllSounds) {
        SCOPED_TRACE(static_cast<int>(s));
        const std::vector<std::string> clips = ClipsOf(audio, s);
        player.played.clear();
        for (int i = 0; i < kRequests; ++i) audio.PlaySound(s, 0.0f);
        clock.Step();
        ASSERT_EQ(player.played.size(), static_cast<std::size_t>(kRequests));
        std::map<std::string, int> counts;
        for (const std::string& p : player.played) {
            EXPECT_NE(std::find(clips.begin(), clips.end(), p), clips.end()) << p;
            ++counts[p];
        }
        const double expected = static_cast<double>(kRequests) / static_cast<double>(clips.size());
        for (const std::string& clip : clips) {
            EXPECT_GT(counts[clip], expected * 0.85) << clip;
            EXPECT_LT(counts[clip], expected * 1.15) << clip;
        }
    }
}

// a in [0, 3) serves the three-clip sounds, b in [0, 2) the two-clip ones, and both are drawn on
// every call, so a silenced or unknown sound leaves the random sequence where a played one does.
TEST_F(AudioManagerTest, EveryRequestDrawsTheSameTwoNumbers) {
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        Random::Seed(seed);
        const int a = Random::Range(0, 3);
        const int b = Random::Range(0, 2);
        const int next = Random::Range(0, 1 << 30);

        Random::Seed(seed);
        EXPECT_EQ(PlayOne(Sound::deal), std::vector<std::string>{audio.dealAudio[a]});
        EXPECT_EQ(Random::Range(0, 1 << 30), next);
        Random::Seed(seed);
        EXPECT_EQ(PlayOne(Sound::lose_dlg), std::vector<std::string>{audio.lose_dlgAudio[b]});
        EXPECT_EQ(Random::Range(0, 1 << 30), next);

        round.pushOn_flag = true;
        for (Sound silent : {Sound::pop, static_cast<Sound>(12)}) {
            Random::Seed(seed);
            EXPECT_TRUE(PlayOne(silent).empty());
            EXPECT_EQ(Random::Range(0, 1 << 30), next);
        }
        round.pushOn_flag = false;
    }
}

TEST_F(AudioManagerTest, ZeroDelayWaitsForTheNextAnimationUpdateAndSoundsOverlap) {
    audio.PlaySound(Sound::take, 0.0f);
    audio.PlaySound(Sound::click, 0.0f);
    EXPECT_TRUE(player.played.empty());
    clock.Step();
    ASSERT_EQ(player.played.size(), 2u);
    EXPECT_EQ(player.played[1], "Audio/click");
    EXPECT_EQ(player.stops, 0);  // the second did not cut the first
}

TEST_F(AudioManagerTest, DelaysRunOnTheAnimationClockAndWaitOutAPause) {
    audio.PlaySound(Sound::playCard, 0.15f);
    clock.Steps(5);  // 0.083 s
    EXPECT_TRUE(player.played.empty());

    clock.tweens.SetTimeScale(0.0f);
    audio.PlaySound(Sound::click, 0.0f);
    clock.Steps(120);  // two seconds of frames while paused
    EXPECT_TRUE(player.played.empty());

    clock.tweens.SetTimeScale(1.0f);
    clock.Step();
    EXPECT_EQ(player.played, std::vector<std::string>{"Audio/click"});
    clock.Steps(2);  // 0.133 s of animation time since the request
    EXPECT_EQ(player.played.size(), 1u);
    clock.Steps(2);
    ASSERT_EQ(player.played.size(), 2u);
    EXPECT_EQ(player.played[1].rfind("Audio/playCard_", 0), 0u) << player.played[1];
}

TEST_F(AudioManagerTest, FastForwardSilencesPopWinAndWrongOnly) {
    round.pushOn_flag = true;
    for (Sound s : kAllSounds) {
        const bool silenced = s == Sound::pop || s == Sound::win || s == Sound::wrong;
        EXPECT_EQ(PlayOne(s).empty(), silenced) << static_cast<int>(s);
    }

    // The flag is read when the sound is asked for: a pop asked for just before fast-forward
    // began still sounds, and pops sound again once it is over.
    round.pushOn_flag = false;
    player.played.clear();
    audio.PlaySound(Sound::pop, 0.2f);
    round.pushOn_flag = true;
    clock.Steps(15);
    EXPECT_EQ(player.played.size(), 1u);
    round.pushOn_flag = false;
    EXPECT_EQ(PlayOne(Sound::win), std::vector<std::string>{"Audio/win"});
}

TEST_F(AudioManagerTest, EveryButtonUnderTheRootGetsOneClickSound) {
    for (Button* b : {&rootButton, &menuButton, &hiddenButton, &disabledButton}) EXPECT_EQ(b->Clicked().Count(), 1u);
    EXPECT_EQ(outsideButton.Clicked().Count(), 0u);

    hiddenButton.Click();
    EXPECT_TRUE(player.played.empty());  // at the next animation update
    clock.Step();
    EXPECT_EQ(player.played, std::vector<std::string>{"Audio/click"});

    Button& late = menu.CreateChild("Late").AddComponent<Button>();
    clock.Step();
    EXPECT_EQ(late.Clicked().Count(), 0u);
}

TEST_F(AudioManagerTest, UndoWaitsATenthOfASecondAndStopPausesTheSource) {
    audio.OnUndoPlay();
    clock.Steps(5);
    EXPECT_TRUE(player.played.empty());
    clock.Steps(2);
    EXPECT_EQ(player.played, std::vector<std::string>{"Audio/undo"});

    audio.Stop();
    EXPECT_EQ(player.stops, 1);
    EXPECT_EQ(PlayOne(Sound::click).size(), 1u);  // later sounds still play
}

TEST_F(AudioManagerTest, MissingClipsPlayNothing) {
    EXPECT_TRUE(PlayOne(static_cast<Sound>(12)).empty());
    EXPECT_TRUE(PlayOne(static_cast<Sound>(-1)).empty());

    audio.winAudio.clear();
    audio.popAudio = {"", ""};
    EXPECT_TRUE(PlayOne(Sound::win).empty());
    EXPECT_TRUE(PlayOne(Sound::pop).empty());

    audio.round_ctrl = nullptr;  // no controller: never fast-forwarding
    audio.wrongAudio = "Audio/wrong";
    EXPECT_EQ(PlayOne(Sound::wrong).size(), 1u);

    audio.source = nullptr;
    EXPECT_TRUE(PlayOne(Sound::deal).empty());
}

TEST_F(AudioManagerTest, ASecondPlayerDestroysItselfAndTheFirstStays) {
    ASSERT_EQ(AudioManager::Instance(), &audio);
    AddPlayer("Audio2");
    clock.Step();
    EXPECT_EQ(clock.backend.Root().FindChild("Audio2"), nullptr);
    EXPECT_EQ(AudioManager::Instance(), &audio);
    EXPECT_EQ(menuButton.Clicked().Count(), 1u);  // the copy added no second click sound

    menuButton.Click();
    clock.Step();
    EXPECT_EQ(player.played.size(), 1u);
}

TEST_F(AudioManagerTest, DestroyingThePlayerDropsPendingSoundsAndFreesTheSlot) {
    audio.PlaySound(Sound::discard, 0.1f);
    audio.GetNode().Destroy();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    rootButton.Click();
    clock.Steps(30);
    EXPECT_TRUE(player.played.empty());

    AudioManager& next = AddPlayer("AudioAgain");
    clock.Step();
    EXPECT_EQ(AudioManager::Instance(), &next);
}

// The clip paths the player starts with are the files the asset generator writes; it lists them
// in Audio/clips.txt as "name value path" lines. Skipped where the assets were not generated.
TEST_F(AudioManagerTest, DefaultClipsAreTheGeneratedFiles) {
    const char* dir = std::getenv("TOLVAR_ASSETS_DIR");
    const std::filesystem::path list = dir != nullptr ? std::filesystem::path(dir) / "Audio" / "clips.txt"
                                                      : std::filesystem::path();
    std::ifstream in(list);
    if (dir == nullptr || !in) GTEST_SKIP() << "no generated clip list";

    std::map<int, std::vector<std::string>> generated;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, path;
        int value = -1;
        ASSERT_TRUE(fields >> name >> value >> path) << line;
        generated[value].push_back(path);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / (path + ".wav"))) << path;
    }
    for (Sound s : kAllSounds) EXPECT_EQ(ClipsOf(audio, s), generated[static_cast<int>(s)]) << static_cast<int>(s);
}

}  // namespace
}  // namespace tolvar
