/*
 * Encodes strings, type details and class metadata of an MS-NRBF stream into a caller's byte
 * vector. The vector is sized ahead of the data, with used_ marking how much is filled.
 */
#include "engine/io/NrbfOutput.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/io/NrbfError.h"

namespace tolvar {

NrbfOutput::NrbfOutput(std::vector<std::uint8_t>& out, std::size_t expected) : out_(out) {
    out_.resize(std::max(out_.capacity(), expected));
}

// Doubling keeps repeated growth cheap; used_ + n covers a larger request or an empty vector.
void NrbfOutput::Grow(std::size_t n) { out_.resize(std::max(out_.size() * 2, used_ + n)); }

void NrbfOutput::Lps(std::string_view s) {
    if (s.size() > 0x7fffffffu) throw NrbfError("cannot write document: string longer than 2^31 bytes");
    auto n = static_cast<std::uint32_t>(s.size());
    // Seven bits go out at a time, lowest first, with the high bit set while more follow: 300
    // becomes AC 02. An empty string still writes one 0 byte.
    do {
        std::uint8_t b = n & 0x7f;
        n >>= 7;
        if (n != 0) b |= 0x80;
        U8(b);
    } while (n != 0);
    if (!s.empty()) std::memcpy(Room(s.size()), s.data(), s.size());
}

void NrbfOutput::AdditionalInfo(const NrbfType& t, std::span<const std::int32_t> libraryIds) {
    switch (t.binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            if (NrbfPrimitiveSize(t.primitive) == 0) throw NrbfError("cannot write document: unsupported primitive type");
            U8(static_cast<std::uint8_t>(t.primitive));
            break;
        case NrbfBinaryType::SystemClass: Lps(t.className); break;
        case NrbfBinaryType::Class:
            Lps(t.className);
            // The library index must lie within libraryIds.
            I32(libraryIds[t.library]);
            break;
        default: break;
    }
}

void NrbfOutput::ClassMetadata(const NrbfClass& c, std::int32_t id, std::span<const std::int32_t> libraryIds) {
    Record(c.library >= 0 ? NrbfRecordType::ClassWithMembersAndTypes : NrbfRecordType::SystemClassWithMembersAndTypes);
    I32(id);
    Lps(c.name);
    I32(static_cast<std::int32_t>(c.memberNames.size()));
    for (const std::string& name : c.memberNames) Lps(name);
    // All type codes precede all details, so the loops cannot be merged: Int32 and String members
    // give 0, 1, then 8.
    for (const NrbfType& t : c.memberTypes) U8(static_cast<std::uint8_t>(t.binary));
    for (const NrbfType& t : c.memberTypes) AdditionalInfo(t, libraryIds);
    if (c.library >= 0) I32(libraryIds[c.library]);
}

}  // namespace tolvar
