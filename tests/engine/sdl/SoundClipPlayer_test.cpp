#include "engine/sdl/SoundClipPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

void Put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Half a second of a 440 Hz tone, 16-bit mono PCM.
void WriteWav(const fs::path& file) {
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kSamples = kRate / 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    Put32(out, 36 + kSamples * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, kSamples * 2);
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / kRate))));
    }
}

class SoundClipPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = fs::temp_directory_path() / ("tolvar_sound_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "sound");
        WriteWav(dir_ / "sound" / "card.wav");
        std::ofstream(dir_ / "sound" / "broken.wav") << "not a sound";
    }
    void TearDown() override {
        SDL_Quit();  // also frees SDL's per-thread error buffer
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(SoundClipPlayerTest, ClipsPlayedTogetherOverlapAndLoadOnce) {
    SoundClipPlayer player{Resources(dir_)};
    ASSERT_TRUE(player.IsOpen());
    EXPECT_TRUE(player.Play("sound/card"));
    EXPECT_TRUE(player.Play("sound/card"));
    EXPECT_EQ(player.Playing(), 2);
    EXPECT_EQ(player.LoadedCount(), 1u);
    // More requests than channels: the oldest give way, every request still sounds.
    for (int i = 0; i < SoundClipPlayer::kChannels + 4; ++i) EXPECT_TRUE(player.Play("sound/card"));
    EXPECT_EQ(player.Playing(), SoundClipPlayer::kChannels);
    player.StopAll();
    EXPECT_EQ(player.Playing(), 0);
}

TEST_F(SoundClipPlayerTest, MissingBrokenAndUnsafeClipsPlayNothing) {
    LogCapture log;
    SoundClipPlayer player{Resources(dir_)};
    ASSERT_TRUE(player.IsOpen());
    EXPECT_FALSE(player.Play("sound/none"));
    EXPECT_FALSE(player.Play("sound/none"));
    EXPECT_FALSE(player.Play("sound/broken"));
    EXPECT_FALSE(player.Play("../sound/card"));
    EXPECT_EQ(player.Playing(), 0);
    int notFound = 0;
    for (const std::string& line : log.Lines()) notFound += line.find("sound/none") != std::string::npos ? 1 : 0;
    EXPECT_EQ(notFound, 1);  // remembered as missing, logged once
}

TEST_F(SoundClipPlayerTest, SilenceClosesTheDeviceAndClipsStillPlay) {
    LogCapture log;
    SoundClipPlayer player{Resources(dir_)};
    ASSERT_TRUE(player.IsOpen());
    EXPECT_FALSE(player.Play("sound/none"));  // known missing from here on
    double now = 0.0;
    // Silent for long enough: the device closes; sounding or not long enough, it stays open.
    const auto silence = [&] {
        player.StopAll();
        player.Tick(now += 0.5);
        player.Tick(now += SoundClipPlayer::kCloseAfterSeconds + 0.5);
        player.Settle();
    };
    ASSERT_TRUE(player.Play("sound/card"));
    player.Tick(now += SoundClipPlayer::kCloseAfterSeconds + 1.0);
    EXPECT_TRUE(player.DeviceOpen()) << "a clip is sounding";
    player.StopAll();
    player.Tick(now += SoundClipPlayer::kCloseAfterSeconds * 0.5);
    player.Settle();
    EXPECT_TRUE(player.DeviceOpen()) << "not silent for long enough";
    silence();
    EXPECT_FALSE(player.DeviceOpen());
    EXPECT_EQ(player.Playing(), 0);

    // The next clip opens it again and plays, decoded once for all.
    EXPECT_TRUE(player.Play("sound/card"));
    player.Settle();
    EXPECT_TRUE(player.DeviceOpen());
    EXPECT_EQ(player.Playing(), 1);
    EXPECT_EQ(player.LoadedCount(), 1u);

    // A clip known not to load does not open it; a press does.
    silence();
    EXPECT_FALSE(player.Play("sound/none"));
    player.Settle();
    EXPECT_FALSE(player.DeviceOpen());
    player.Wake();
    player.Settle();
    EXPECT_TRUE(player.DeviceOpen());

    // Stopped before the device is open again: nothing sounds once it is.
    silence();
    EXPECT_TRUE(player.Play("sound/card"));
    EXPECT_TRUE(player.Play("sound/card"));
    player.StopAll();
    player.Settle();
    EXPECT_EQ(player.Playing(), 0);
    EXPECT_FALSE(log.Contains("does not open"));
}

TEST_F(SoundClipPlayerTest, NoAudioDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    SoundClipPlayer player{Resources(dir_)};
    EXPECT_FALSE(player.IsOpen());
    EXPECT_FALSE(player.Play("sound/card"));
    EXPECT_TRUE(log.Contains("silent"));
}

}  // namespace
}  // namespace tolvar
