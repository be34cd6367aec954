/*
 * Reads a language file into a table and writes lines of the same form. Parse cuts the text at
 * line feeds, checks a line's nesting before the JSON parser gets it, and gives up at the first
 * line that fails, dropping the pairs gathered so far.
 */
#include "shell/JsonDictionary.h"

#include <nlohmann/json.hpp>

namespace tolvar {

namespace {

// A pair line is one flat object; a line nested deeper is not one and is refused before the
// recursive parser sees it, so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 4;

// Counts open brackets outside strings: a fourth level passes and a fifth is refused. Syntax is
// left to the parser.
bool ShallowEnough(std::string_view line) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            // An escaped character is stepped over, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

bool Fail(std::string* error, std::size_t line, std::string_view why) {
    if (error != nullptr) *error = "line " + std::to_string(line) + ": " + std::string(why);
    return false;
}

}  // namespace

std::optional<JsonDictionary::Table> JsonDictionary::Parse(std::string_view bytes, std::string* error) {
    // Fewer than three bytes give an empty text and so an empty table, not an error.
    const std::string_view text = bytes.size() >= 3 ? bytes.substr(3) : std::string_view();
    Table table;
    std::size_t start = 0;
    std::size_t lineNumber = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', start)) {
        ++lineNumber;
        const std::string_view line = text.substr(start, lf - start);
        start = lf + 1;
        if (!ShallowEnough(line)) {
            Fail(error, lineNumber, "nested too deeply to be a pair");
            return std::nullopt;
        }
        // The false turns exceptions off: bad syntax, an empty line included, comes back as a
        // discarded value.
        const nlohmann::json pair = nlohmann::json::parse(line, nullptr, false);
        if (pair.is_discarded() || !pair.is_object()) {
            Fail(error, lineNumber, "not a JSON object");
            return std::nullopt;
        }
        const auto key = pair.find("key");
        const auto value = pair.find("value");
        if (key == pair.end() || value == pair.end() || !key->is_string() || !value->is_string()) {
            Fail(error, lineNumber, "no text members \"key\" and \"value\"");
            return std::nullopt;
        }
        // emplace leaves an existing entry alone and reports it, which is how a repeated key
        // shows.
        if (!table.emplace(key->get<std::string>(), value->get<std::string>()).second) {
            Fail(error, lineNumber, "the key \"" + key->get<std::string>() + "\" is given twice");
            return std::nullopt;
        }
    }
    return table;
}

std::string JsonDictionary::PairLine(std::string_view key, std::string_view value) {
    nlohmann::ordered_json pair;
    pair["key"] = key;
    pair["value"] = value;
    // Indent -1 keeps the object on one line, and a line feed in the value is written as an
    // escape, so Parse cannot cut the pair in two. Bytes that are not UTF-8 are replaced instead
    // of throwing.
    return pair.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace tolvar
