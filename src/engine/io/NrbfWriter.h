#pragma once
// Writes an NrbfDocument as one MS-NRBF stream, the way the platform's standard formatter lays
// out a graph: the stream header, the root object, then every other shared object in the order
// it is first referred to (breadth first); value-type objects in place where they are used, under
// negative ids; a class's metadata once, then ClassWithId records; each library just before the
// first record that names it; MessageEnd.
//
// Record kinds follow the element type: primitive element types give ArraySinglePrimitive,
// Object gives ArraySingleObject, String gives ArraySingleString, anything else a BinaryArray
// of rank 1. Runs of nulls are written as ObjectNullMultiple256 / ObjectNullMultiple.
//
// The document must be consistent (indices in range, one value per member of the type the
// member declares, in-place objects used once); otherwise NrbfError is thrown and nothing is
// returned.

#include <cstdint>
#include <vector>

#include "engine/io/NrbfDocument.h"

namespace tolvar {

class NrbfWriter {
public:
    static std::vector<std::uint8_t> Write(const NrbfDocument& document);
    // The same into `out`, replacing what it held and keeping its storage: a caller writing
    // again and again spares the fresh buffer's page faults.
    static void Write(const NrbfDocument& document, std::vector<std::uint8_t>& out);
};

}  // namespace tolvar
