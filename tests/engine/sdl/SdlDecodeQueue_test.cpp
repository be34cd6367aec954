// Files decoded on the worker threads give the pixels a decode on the main thread gives, in
// whatever order they are taken, and a file that does not load says why.

#include "engine/sdl/SdlDecodeQueue.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tolvar {
namespace {

std::vector<std::uint32_t> Pixels(const SDL_Surface* s) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

class SdlDecodeQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        IMG_Init(IMG_INIT_PNG);
        folder_ = std::filesystem::temp_directory_path() / ("tolvar-decode-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        // With alpha and without (a PNG with three channels is converted on the way).
        for (int i = 0; i < 6; ++i) {
            const Uint32 format = i % 2 == 0 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGB24;
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40 + i, 30 + 2 * i, 32, format);
            ASSERT_NE(s, nullptr);
            for (int y = 0; y < s->h; ++y) {
                auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
                for (int b = 0; b < s->w * s->format->BytesPerPixel; ++b) row[b] = static_cast<std::uint8_t>(b * 7 + y * 13 + i);
            }
            files_.push_back(folder_ / ("p" + std::to_string(i) + ".png"));
            ASSERT_EQ(IMG_SavePNG(s, files_.back().c_str()), 0) << IMG_GetError();
            SDL_FreeSurface(s);
        }
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
};

TEST_F(SdlDecodeQueueTest, WorkersGiveTheMainThreadsPixelsInAnyOrderAndSayWhyAFileDoesNotLoad) {
    SdlDecodeQueue queue(3);
    std::vector<std::size_t> tickets;
    for (const auto& file : files_) tickets.push_back(queue.Add(file));
    const std::size_t missing = queue.Add(folder_ / "none.png");
    // Cut off inside the picture's data: the reader stops with an error, not a part picture.
    const std::filesystem::path cut = folder_ / "cut.png";
    std::filesystem::copy_file(files_[0], cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    const std::size_t broken = queue.Add(cut);

    for (std::size_t i = files_.size(); i-- > 0;) {  // the last first: some not reached by a worker yet
        SdlDecodeQueue::Decoded d = queue.Take(tickets[i]);
        ASSERT_NE(d.surface, nullptr) << d.error;
        std::string error;
        SDL_Surface* here = SdlDecodeQueue::Load(files_[i], &error);
        ASSERT_NE(here, nullptr) << error;
        SDL_Surface* plain = IMG_Load(files_[i].c_str());
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(plain, SDL_PIXELFORMAT_ARGB8888, 0);
        EXPECT_EQ(d.surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
        EXPECT_EQ(Pixels(d.surface), Pixels(argb));
        EXPECT_EQ(Pixels(here), Pixels(argb));
        // Worked out from the same pixels as a draw would.
        const SoftwareTexture::Prepared p = SoftwareTexture::Prepare(
            static_cast<const std::uint32_t*>(argb->pixels), argb->pitch / 4, argb->w, argb->h);
        ASSERT_EQ(d.prepared.levels.size(), p.levels.size());
        EXPECT_FALSE(p.levels.empty());
        for (std::size_t l = 0; l < p.levels.size(); ++l) EXPECT_EQ(d.prepared.levels[l].pixels, p.levels[l].pixels);
        EXPECT_EQ(d.prepared.opaque, i % 2 == 1);
        for (SDL_Surface* s : {d.surface, here, plain, argb}) SDL_FreeSurface(s);
    }
    for (const std::size_t bad : {missing, broken}) {
        SdlDecodeQueue::Decoded none = queue.Take(bad);
        EXPECT_EQ(none.surface, nullptr);
        EXPECT_FALSE(none.error.empty());
    }
    // A ticket is taken once; an unknown one gives nothing.
    EXPECT_EQ(queue.Take(tickets[0]).surface, nullptr);
    EXPECT_EQ(queue.Take(0).surface, nullptr);
    EXPECT_EQ(queue.Take(1000).surface, nullptr);
}

TEST_F(SdlDecodeQueueTest, AFileQueuedBeforeItsOwnerKnewOfItIsClaimedOnce) {
    SdlDecodeQueue queue(2);
    const std::size_t early = queue.Add(files_[0], /*claimed=*/false);
    const std::size_t owned = queue.Add(files_[1]);
    EXPECT_EQ(queue.Claim(files_[1]), 0u);  // its adder holds it
    EXPECT_EQ(queue.Claim(folder_ / "never added.png"), 0u);
    EXPECT_EQ(queue.Claim(files_[0]), early);
    EXPECT_EQ(queue.Claim(files_[0]), 0u);  // a second owner decodes its own
    for (const std::size_t ticket : {early, owned}) {
        SdlDecodeQueue::Decoded d = queue.Take(ticket);
        EXPECT_NE(d.surface, nullptr) << d.error;
        SDL_FreeSurface(d.surface);
    }
}

TEST_F(SdlDecodeQueueTest, WhatNoOwnerClaimedIsLetGoWhileTheClaimedStays) {
    // Under the address sanitizer a dropped picture left behind is a leak.
    SdlDecodeQueue queue(2);
    std::vector<std::size_t> early;
    for (const auto& file : files_) early.push_back(queue.Add(file, /*claimed=*/false));
    const std::size_t owned = queue.Add(files_[0]);
    EXPECT_EQ(queue.Claim(files_[1]), early[1]);
    queue.DropUnclaimed();
    EXPECT_EQ(queue.Claim(files_[2]), 0u);  // gone: its owner queues its own
    for (const std::size_t ticket : {owned, early[1]}) {
        SdlDecodeQueue::Decoded d = queue.Take(ticket);
        EXPECT_NE(d.surface, nullptr) << d.error;
        SDL_FreeSurface(d.surface);
    }
    EXPECT_EQ(queue.Take(early[2]).surface, nullptr);
}

TEST_F(SdlDecodeQueueTest, WhatIsNeverTakenIsFreedWithTheQueue) {
    // Under the address sanitizer a surface left behind is a leak.
    SdlDecodeQueue queue(2);
    for (const auto& file : files_) queue.Add(file);
    SdlDecodeQueue::Decoded first = queue.Take(1);
    EXPECT_NE(first.surface, nullptr);
    SDL_FreeSurface(first.surface);
}

}  // namespace
}  // namespace tolvar
