#pragma once
// The saved-game file: SaveData as an MS-NRBF object graph, the platform's standard object
// serialization.
//
// The graph: a SaveData class whose one member retractStack is a generic stack in the standard
// library's serialized form (_array, _size, _version); its elements are GameData values with
// the 44 members under their names; card lists are generic lists (_items, _size, _version) of
// Card_I values (card_number, card_suit, deck_number); player_gaming a generic list of seats.
//
// Write produces our own form of it: enumerations as bare 32-bit integers, arrays exactly as
// long as their lists, one shared empty array per element type. Read takes that, and what the
// standard .NET formatter writes for the same graph (enumerations boxed as objects with one
// member value__, struct values in place, ClassWithId records, capacity tails of default
// values, shared empty arrays, with or without member type information). It matches classes by
// their member names, never by type or library names, and rejects anything else: other classes
// or members, primitives of other types, objects that are not part of the graph, references
// that form a cycle or lead nowhere, and values out of range (Validate).

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/NrbfDocument.h"
#include "round/SaveData.h"

namespace tolvar {

class SaveDataError : public std::runtime_error {
public:
    explicit SaveDataError(const std::string& message) : std::runtime_error(message) {}
};

// What a caller saving again and again keeps between writes: the buffer of the last file.
struct SaveDataScratch {
    std::vector<std::uint8_t> bytes;
};

class SaveDataFormat {
public:
    // Throws SaveDataError when Validate does: a record out of range never reaches the file.
    static std::vector<std::uint8_t> Write(const SaveData& data);
    // The same into `scratch`, which a caller saving again and again keeps: the bytes are
    // overwritten in place, sparing a fresh buffer's page faults. The bytes returned live in the
    // scratch until its next use.
    static const std::vector<std::uint8_t>& Write(const SaveData& data, SaveDataScratch& scratch);
    // The file's object graph: Write gives the bytes NrbfWriter writes for it, without building
    // it. For tools and tests that look at the graph. Throws SaveDataError as Write does.
    static NrbfDocument Graph(const SaveData& data);

    // Throws SaveDataError saying what is wrong and where.
    static SaveData Read(std::span<const std::uint8_t> bytes);

    // Read for callers that recover (a damaged saved game means a new game): nullopt, with the
    // reason in *error when it is given. Never throws, whatever the bytes.
    static std::optional<SaveData> TryRead(std::span<const std::uint8_t> bytes, std::string* error = nullptr) noexcept;

    // The value ranges the game relies on: enumerations within their declared values, a card's
    // number 0 (no card) or 2..14 and its pack 0 or 1. Throws SaveDataError naming the first
    // value out of range, as "retractStack[2].drawPile[5]: ...".
    static void Validate(const SaveData& data);
};

}  // namespace tolvar
