#pragma once
// The object graph of one MS-NRBF stream, as NrbfReader returns it and NrbfWriter takes it.
//
// The model keeps only what a consumer needs to map objects to its own types: classes with
// their member names and remoting types, class instances with one value per member, arrays,
// strings, and which objects are value-type instances written in place. Stream ids, library ids
// and record kinds are the codec's business: the reader turns references into object indices
// and the writer numbers everything afresh.
//
// Nothing here ever creates an instance of a type named in a stream; the names are data.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tolvar {

enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Byte size of a fixed-size primitive; 0 for the ones this codec does not carry (Char, Decimal,
// Null, String and undefined codes), which the reader rejects: no graph we read holds them.
constexpr std::size_t NrbfPrimitiveSize(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte: return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16: return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single: return 4;
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime: return 8;
        default: return 0;
    }
}

// The remoting type of a member or of an array's elements.
struct NrbfType {
    NrbfBinaryType binary = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Null;  // Primitive and PrimitiveArray only
    std::string className;                                  // SystemClass and Class only
    std::int32_t library = -1;                              // Class only: index into libraries

    static NrbfType Primitive(NrbfPrimitiveType type) { return {NrbfBinaryType::Primitive, type, {}, -1}; }
    static NrbfType PrimitiveArray(NrbfPrimitiveType type) { return {NrbfBinaryType::PrimitiveArray, type, {}, -1}; }
    static NrbfType Object() { return {}; }
    static NrbfType SystemClass(std::string name) { return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::Null, std::move(name), -1}; }
    static NrbfType Class(std::string name, std::int32_t library) { return {NrbfBinaryType::Class, NrbfPrimitiveType::Null, std::move(name), library}; }

    friend bool operator==(const NrbfType&, const NrbfType&) = default;
};

struct NrbfClass {
    std::string name;
    std::int32_t library = -1;  // index into NrbfDocument::libraries; -1 is the system library
    std::vector<std::string> memberNames;
    std::vector<NrbfType> memberTypes;  // one per member
    // False when the stream carried no member types (ClassWithMembers records) and memberTypes
    // came from the caller's resolver. The writer always writes member types.
    bool typesInStream = true;
};

struct NrbfValue {
    enum class Kind : std::uint8_t {
        Null,
        Primitive,
        Object,
        Pending,  // reader-internal: a reference not resolved yet; never in a returned document
    };
    Kind kind = Kind::Null;
    NrbfPrimitiveType type = NrbfPrimitiveType::Null;  // Primitive only
    std::uint32_t object = 0;                          // Object: index into NrbfDocument::objects
    std::uint64_t bits = 0;  // Primitive: the value's little-endian bytes, zero-extended

    static NrbfValue Null() { return {}; }
    static NrbfValue Object(std::uint32_t index) { return {Kind::Object, NrbfPrimitiveType::Null, index, 0}; }
    static NrbfValue Primitive(NrbfPrimitiveType type, std::uint64_t bits) { return {Kind::Primitive, type, 0, bits}; }
    static NrbfValue Int32(std::int32_t v) { return Primitive(NrbfPrimitiveType::Int32, static_cast<std::uint32_t>(v)); }
    static NrbfValue Boolean(bool v) { return Primitive(NrbfPrimitiveType::Boolean, v ? 1 : 0); }
    static NrbfValue Single(float v) {
        std::uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        return Primitive(NrbfPrimitiveType::Single, b);
    }

    bool Is(NrbfPrimitiveType t) const { return kind == Kind::Primitive && type == t; }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    bool AsBoolean() const { return bits != 0; }
    float AsSingle() const {
        const auto b = static_cast<std::uint32_t>(bits);
        float v;
        std::memcpy(&v, &b, sizeof v);
        return v;
    }

    friend bool operator==(const NrbfValue&, const NrbfValue&) = default;
};

struct NrbfArrayElement {
    std::int32_t index = 0;
    NrbfValue value;
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    // A value-type instance (a struct, a boxed enumeration): written in place where it is used,
    // under a negative id, instead of as a record of its own that others refer to.
    bool inlineValue = false;
    std::int32_t streamId = 0;  // the id in the stream read; for messages only

    // Class
    std::uint32_t classIndex = 0;      // index into NrbfDocument::classes
    std::vector<NrbfValue> members;    // one per member of the class, in the class's order

    // Array: single-dimensional, zero-based
    NrbfType elementType;
    std::int32_t length = 0;
    // The non-null elements in ascending index order; every other slot is null. Keeping nulls
    // implicit means a run of nulls costs nothing however long the stream says it is.
    std::vector<NrbfArrayElement> elements;

    // String
    std::string text;
};

struct NrbfDocument {
    std::vector<std::string> libraries;
    std::vector<NrbfClass> classes;
    std::vector<NrbfObject> objects;
    std::uint32_t root = 0;  // index into objects
};

}  // namespace tolvar
