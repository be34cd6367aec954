#pragma once
// The language file's format: a three-byte byte-order mark, then one pair a line, each line a
// JSON object {"key": "...", "value": "..."} (a carriage return before the line feed is white
// space). Whatever follows the last line feed is ignored, so a file ends with a line feed.
//
// The first three bytes are skipped whatever they hold: a file saved without the mark loses the
// start of its first pair and is rejected. A file is taken whole or not at all: one line that is
// not a pair object, a key given twice or text that is not UTF-8 rejects it, so a half-translated
// table never replaces a good one.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

class JsonDictionary {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // Language files are a few kilobytes; anything near this is not one.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

    // The table, or nullopt with `error` naming the first bad line (1-based).
    static std::optional<Table> Parse(std::string_view bytes, std::string* error = nullptr);

    // One pair as its line, line feed included: what the shipped files hold.
    static std::string PairLine(std::string_view key, std::string_view value);
};

}  // namespace tolvar
