#pragma once
// The byte-level pieces of an MS-NRBF stream, for writers that lay out records themselves:
// little-endian integers, length-prefixed strings, a class's metadata. The buffer is sized ahead
// and trimmed by Finish, so most writes are a store rather than a vector insert.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/NrbfDocument.h"
#include "engine/io/NrbfRecordType.h"

namespace tolvar {

class NrbfOutput {
public:
    // Writes into `out` from its start, replacing what it held and keeping its storage (a caller
    // writing again and again spares a fresh buffer's page faults); `expected` is a size hint.
    NrbfOutput(std::vector<std::uint8_t>& out, std::size_t expected);

    // Room for n more bytes, to be filled by the caller.
    std::uint8_t* Room(std::size_t n) {
        if (out_.size() - used_ < n) Grow(n);
        std::uint8_t* at = out_.data() + used_;
        used_ += n;
        return at;
    }
    void U8(std::uint8_t v) { *Room(1) = v; }
    void Record(NrbfRecordType r) { U8(static_cast<std::uint8_t>(r)); }
    void I32(std::int32_t v) { StoreI32(Room(4), v); }
    // Fixed widths, so each store compiles to one move instead of a byte loop.
    void RawLE(std::uint64_t v, std::size_t n) {
        switch (n) {
            case 0: return;
            case 1: *Room(1) = static_cast<std::uint8_t>(v); return;
            case 2: Store<2>(Room(2), v); return;
            case 4: Store<4>(Room(4), v); return;
            default: Store<8>(Room(8), v); return;
        }
    }
    // A length-prefixed string (7 bits of the length a byte). Throws NrbfError past 2^31 bytes.
    void Lps(std::string_view s);

    static void StoreI32(std::uint8_t* at, std::int32_t v) { Store<4>(at, static_cast<std::uint32_t>(v)); }

    // A member's or an array element's additional type information; a class names its library
    // by the stream id libraryIds[t.library], which must be declared already.
    void AdditionalInfo(const NrbfType& t, std::span<const std::int32_t> libraryIds);
    // The record that defines class c under object id `id`: its members' names and types and, for
    // a class of a library, that library's stream id.
    void ClassMetadata(const NrbfClass& c, std::int32_t id, std::span<const std::int32_t> libraryIds);

    std::size_t Size() const { return used_; }
    // Trims the buffer to what was written.
    void Finish() { out_.resize(used_); }

private:
    template <std::size_t N>
    static void Store(std::uint8_t* at, std::uint64_t v) {
        for (std::size_t i = 0; i < N; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void Grow(std::size_t n);

    std::vector<std::uint8_t>& out_;
    std::size_t used_ = 0;
};

}  // namespace tolvar
