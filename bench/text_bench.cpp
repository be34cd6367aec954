// Measuring and shaping the game's texts with the real fonts: a Latin label (the code-point
// path), Arabic and Hindi labels shaped from scratch and from the shaping cache, and the
// shortening of a seat name. Labels are measured when they change and drawn from the cache
// every drawn frame, so the cached numbers are the ones a frame pays.

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/sdl/SdlFonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"

namespace tolvar {
namespace {

const std::string kLatin = "Defend with higher or trump card";
const std::string kArabic = "\u062F\u0627\u0641\u0639 \u0628\u0648\u0631\u0642\u0629 \u0623\u0639\u0644\u0649 \u0623\u0648 "
                            "\u0628\u0648\u0631\u0642\u0629 \u062D\u0643\u0645";
const std::string kHindi = "\u090A\u0901\u091A\u0947 \u092A\u0924\u094D\u0924\u0947 \u092F\u093E "
                           "\u0924\u0941\u0930\u0941\u092A \u0938\u0947 \u092C\u091A\u093E\u0935 \u0915\u0930\u0947\u0902";

struct Fonts {
    Fonts() { TTF_Init(); }
    ~Fonts() { TTF_Quit(); }
};

void Measure(benchmark::State& state, const std::string& text) {
    Fonts init;
    SdlFonts fonts;
    std::vector<int> advances;
    for (auto _ : state) {
        fonts.Advances(Text::kDefaultFont, text, 32, FontStyle::Normal, advances);
        benchmark::DoNotOptimize(advances.data());
    }
}

void BM_MeasureLatin(benchmark::State& state) { Measure(state, kLatin); }
void BM_MeasureArabicCached(benchmark::State& state) { Measure(state, kArabic); }
void BM_MeasureHindiCached(benchmark::State& state) { Measure(state, kHindi); }

// A text the cache has not seen: more distinct lines than it keeps, taken in turn.
void BM_ShapeArabicFresh(benchmark::State& state) {
    Fonts init;
    SdlFonts fonts;
    const int face = fonts.FaceOf(Text::kDefaultFont);
    std::vector<std::string> lines;
    for (int i = 0; i < 2000; ++i) lines.push_back(kArabic + " " + std::to_string(i));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fonts.Shape(face, lines[next], 32, FontStyle::Normal).width);
        next = (next + 1) % lines.size();
    }
}

void BM_ShortenArabicName(benchmark::State& state) {
    Fonts init;
    SdlFonts fonts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextFit::Shorten(fonts, Text::kDefaultFont, kArabic, 45, FontStyle::Normal, 200.0f));
    }
}

BENCHMARK(BM_MeasureLatin);
BENCHMARK(BM_MeasureArabicCached);
BENCHMARK(BM_MeasureHindiCached);
BENCHMARK(BM_ShapeArabicFresh);
BENCHMARK(BM_ShortenArabicName);

}  // namespace
}  // namespace tolvar

BENCHMARK_MAIN();
