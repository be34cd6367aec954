#pragma once
// The id a tween or sequence is found by (kill, complete, is-tweening): none, an integer or a
// text. A text id is kept as a 64-bit hash rather than a copy, so setting one never allocates;
// an integer and a text never match each other, even when the digits agree.

#include <cstdint>
#include <string_view>

namespace tolvar {

class TweenId {
public:
    constexpr TweenId() = default;
    constexpr TweenId(int value)  // NOLINT: implicit, SetId(7)
        : kind_(Kind::Number), value_(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))) {}
    constexpr TweenId(std::string_view text) : kind_(Kind::Text), value_(Hash(text)) {}  // NOLINT
    constexpr TweenId(const char* text)  // NOLINT
        : TweenId(text != nullptr ? std::string_view(text) : std::string_view()) {}

    constexpr bool IsNone() const { return kind_ == Kind::None; }
    constexpr bool operator==(const TweenId&) const = default;

private:
    enum class Kind : std::uint8_t { None, Number, Text };

    // FNV-1a: stable across runs and standard libraries (std::hash is neither).
    static constexpr std::uint64_t Hash(std::string_view text) {
        std::uint64_t h = 14695981039346656037ull;
        for (char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h;
    }

    Kind kind_ = Kind::None;
    std::uint64_t value_ = 0;
};

}  // namespace tolvar
