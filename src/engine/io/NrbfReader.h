#pragma once
// Reads one MS-NRBF stream into an NrbfDocument.
//
// The reader is meant for untrusted bytes. It instantiates nothing but the document model; every
// length and count is checked against the bytes that remain before anything is allocated for
// it; nesting of in-place values is capped; every reference must name an object of the stream;
// ids are unique; nothing may follow the end record; the document's memory stays within a
// multiple of the stream's size. Any fault throws NrbfError naming the byte offset. Cycles are legal in the format and are left to the consumer, which knows its graph.
//
// Records handled: the stream header, BinaryLibrary, the five class records (ClassWithId,
// (System)ClassWithMembers[AndTypes]), BinaryObjectString, MemberPrimitiveTyped,
// MemberReference, the three null records, single-dimensional arrays (BinaryArray of rank 1,
// ArraySinglePrimitive/Object/String) and MessageEnd. Method calls and returns, multi-dimensional
// or offset arrays, and Char/Decimal primitives are rejected.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/io/NrbfDocument.h"

namespace tolvar {

struct NrbfReadOptions {
    // ClassWithMembers records carry no member types, so primitives that follow them cannot be
    // told apart from records without knowing the class. The resolver supplies the types from
    // the class's name and member names, or nullopt to reject the class.
    std::function<std::optional<std::vector<NrbfType>>(const NrbfClass&)> memberTypes;
    // How deep values written in place may nest (a struct inside a struct ...).
    int maxDepth = 32;
    // The document may take at most this many bytes of memory per byte of the stream, plus
    // kMemoryAllowance. The document costs far more than the records it is read from (an empty
    // string record is 6 bytes, the object it becomes over a hundred), so without a bound a file
    // of tiny records within any size cap takes memory many times its size before it is refused.
    // The default leaves room for the densest graphs real serializers write.
    std::size_t maxMemoryPerByte = 24;
    static constexpr std::size_t kMemoryAllowance = 1u << 20;
    // When set, a class the consumer does not know is refused where it is defined, before any
    // instance of it costs anything.
    std::function<bool(const NrbfClass&)> knownClass;
    // False when the consumer's graph holds no string objects: a string record is refused where
    // it is met, before it costs anything.
    bool strings = true;
};

class NrbfReader {
public:
    static NrbfDocument Read(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options = {});
};

}  // namespace tolvar
