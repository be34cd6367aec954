#pragma once
// Shared by the saved-game tests: seeded random stacks and the fixture files.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "round/SaveData.h"

namespace tolvar::testdata {

inline std::filesystem::path FixtureDir() {
    // From the build, not __FILE__: a compiler cache may rewrite that to a relative path.
    return std::filesystem::path(TOLVAR_SOURCE_DIR) / "tests" / "data" / "nrbf";
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Any finite float, drawn from all bit patterns (denormals, negative zero and huge values
// included), so float handling is tested beyond the values a game produces.
inline float RandomFloat(std::mt19937& rng) {
    for (;;) {
        const std::uint32_t bits = rng();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) return f;
    }
}

inline Card_I RandomCard(std::mt19937& rng) {
    const int n = static_cast<int>(rng() % 14);
    return {n == 1 ? 0 : n, static_cast<CardSuit>(rng() % 5), static_cast<std::int32_t>(rng() % 2)};
}

inline GameData RandomGameData(std::mt19937& rng) {
    GameData g;
    ForEachGameDataMember(g, [&](const char*, auto& m) {
        using T = std::remove_cvref_t<decltype(m)>;
        if constexpr (std::is_same_v<T, std::vector<Card_I>>) {
            const std::size_t n = rng() % 3 == 0 ? 0 : rng() % 40;  // many empty lists
            for (std::size_t i = 0; i < n; ++i) m.push_back(RandomCard(rng));
        } else if constexpr (std::is_same_v<T, std::vector<Seat>>) {
            const std::size_t n = rng() % 7;
            for (std::size_t i = 0; i < n; ++i) m.push_back(static_cast<Seat>(rng() % 7));
        } else if constexpr (std::is_same_v<T, Card_I>) {
            m = RandomCard(rng);
        } else if constexpr (std::is_same_v<T, bool>) {
            m = rng() % 2 == 1;
        } else if constexpr (std::is_same_v<T, float>) {
            m = RandomFloat(rng);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            m = static_cast<std::int32_t>(rng());
        } else if constexpr (std::is_same_v<T, CardSuit>) {
            m = static_cast<CardSuit>(rng() % 5);
        } else if constexpr (std::is_same_v<T, Seat>) {
            m = static_cast<Seat>(rng() % 7);
        } else {
            m = static_cast<RoundStatus>(rng() % 5);
        }
    });
    return g;
}

inline SaveData RandomSaveData(std::mt19937& rng, std::size_t maxSnapshots) {
    SaveData d;
    const std::size_t n = rng() % (maxSnapshots + 1);
    for (std::size_t i = 0; i < n; ++i) d.retractStack.push_back(RandomGameData(rng));
    return d;
}

}  // namespace tolvar::testdata
