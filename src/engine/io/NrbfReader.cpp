// Sections: byte access, type information, values and null runs, class records, array and string
// records, the top level and reference resolution.

#include "engine/io/NrbfReader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfRecordType.h"

namespace tolvar {
namespace {

using Rec = NrbfRecordType;

// Codes 1 to 7 and 15 to 17 carry an object id and add an entry to doc_.objects. The gap from 8 to
// 14 holds boxed primitives, references, nulls, libraries and the end record, which ValueRecord or
// Run must handle by themselves.
bool IsObjectRecord(std::uint8_t r) {
    return (r >= 1 && r <= 7) || (r >= 15 && r <= 17);
}

bool IsClassRecord(std::uint8_t r) { return r >= 1 && r <= 5; }

// Computes streamBytes * perByte + allowance and saturates at SIZE_MAX, since a wrapped product
// would give a huge limit setting a tiny budget. With the defaults, a stream of 1000 bytes gets
// 24000 + 1048576 = 1072576 bytes.
std::size_t MemoryBudget(std::size_t streamBytes, std::size_t perByte) {
    const std::size_t allowance = NrbfReadOptions::kMemoryAllowance;
    if (perByte != 0 && streamBytes > (SIZE_MAX - allowance) / perByte) return SIZE_MAX;
    return streamBytes * perByte + allowance;
}

// Reads one stream in a single forward pass, then resolves references. Run takes the top-level
// records; ClassRecord and ArrayRecord call ValueRecord for their contents, which calls them back
// for values written in place. Each object is appended to doc_.objects before its contents are
// read, so an owner has a lower index than what is nested in it. An instance serves for one Run,
// which moves the document out.
class Parser {
public:
    // Keeps a view of the bytes and a reference to the options, so both must outlive the parser.
    // The null budget starts at one null per stream byte.
    Parser(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options)
        : bytes_(bytes),
          options_(options),
          nullMemberBudget_(bytes.size()),
          memoryBudget_(MemoryBudget(bytes.size(), options.maxMemoryPerByte)) {}

    NrbfDocument Run();

private:
    // ---- byte access ----

    [[noreturn]] void Fail(const std::string& what) const {
        throw NrbfError("at byte " + std::to_string(pos_) + ": " + what);
    }

    // Cannot wrap: pos_ stays at or below bytes_.size(), because the reading methods call Need
    // before they advance it.
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    // Pays for memory the document is about to take; a stream that needs more than its size
    // allows is refused before the allocation is made.
    void Charge(std::size_t bytes) {
        // Compared by subtraction so that a large request cannot overflow a sum. It relies on
        // memoryUsed_ never exceeding memoryBudget_, which this check maintains.
        if (bytes > memoryBudget_ - memoryUsed_) Fail("the stream needs more memory than a stream of its size may");
        memoryUsed_ += bytes;
    }

    // A vector about to grow by one: a full one moves to a block twice its size, and for that
    // moment both blocks are held; then the old one is freed.
    template <class T>
    void ChargeGrowth(const std::vector<T>& v) {
        if (v.size() != v.capacity()) return;
        const std::size_t held = v.capacity() * sizeof(T);
        // A full vector of capacity 4 is charged for 8 elements and then credited with the 4 it
        // gives up, a net cost of 4; an empty one pays for its first element. The credit is right
        // only if the old block was itself charged, so call this before each push_back that may
        // grow such a vector.
        Charge(std::max<std::size_t>(1, v.capacity() * 2) * sizeof(T));
        memoryUsed_ -= held;
    }

    void Need(std::size_t n) const {
        if (n > Remaining()) Fail("the stream ends inside a record");
    }

    std::uint8_t U8() {
        Need(1);
        return bytes_[pos_++];
    }

    // Little-endian: the bytes 2C 01 give 0x2C | 0x01 << 8 = 300. The result has 64 bits, so n may
    // be at most 8; with n = 0 it reads nothing and returns 0.
    std::uint64_t Raw(std::size_t n) {
        Need(n);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }

    // Goes through uint32_t to drop the upper half and keep the bit pattern, so FF FF FF FF
    // becomes -1. Negative ids are read this way too.
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4))); }

    // A count that something is about to be read for: each item takes at least one byte, so a
    // count beyond the bytes left is a damaged stream, found before anything is allocated.
    std::int32_t Count(const char* what) {
        // Only the sign is checked here. ClassRecord and the primitive branch of ArrayRecord
        // compare the count with the remaining bytes themselves; an array of references may be
        // longer than the bytes left, since one null run covers many elements.
        const std::int32_t n = I32();
        if (n < 0) Fail(std::string("negative ") + what);
        return n;
    }

    // LengthPrefixedString: a 7-bit varint of at most five bytes, then that many UTF-8 bytes.
    std::string Lps() {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            const std::uint8_t b = U8();
            // The fifth byte supplies bits 28 to 30, so just its low three bits may be set. That
            // also refuses a continuation bit, which ends the loop here at the latest. A shorter
            // example: AC 02 gives 0x2C + (2 << 7) = 300.
            if (i == 4 && b > 0x07) Fail("string length does not fit 31 bits");
            length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        // Must come before the charge and the copy, so that a claimed length is backed by real
        // bytes before memory is taken for it.
        Need(length);
        if (length > 15) Charge(length + 1);  // beyond the short-string buffer, a block of its own
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    // ---- type information ----

    NrbfPrimitiveType PrimitiveCode() {
        const std::uint8_t code = U8();
        const auto type = static_cast<NrbfPrimitiveType>(code);
        // A size of 0 marks a type the reader cannot take, either an unknown code or one without a
        // fixed width. Refusing it here lets ArrayRecord divide by the size.
        if (NrbfPrimitiveSize(type) == 0) Fail("unsupported primitive type " + std::to_string(code));
        return type;
    }

    // Turns a library's stream id into its index in doc_.libraries, the form in which the document
    // stores it. The library record must come earlier in the stream.
    std::int32_t LibraryIndex(std::int32_t id) {
        const auto it = libraryById_.find(id);
        if (it == libraryById_.end()) Fail("library " + std::to_string(id) + " is not defined before its use");
        return it->second;
    }

    NrbfBinaryType BinaryTypeCode() {
        const std::uint8_t code = U8();
        if (code > 7) Fail("unknown binary type " + std::to_string(code));
        return static_cast<NrbfBinaryType>(code);
    }

    // The AdditionalInfo that follows a binary type code.
    NrbfType AdditionalInfo(NrbfBinaryType binary) {
        NrbfType t;
        t.binary = binary;
        switch (binary) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: t.primitive = PrimitiveCode(); break;
            case NrbfBinaryType::SystemClass: t.className = Lps(); break;
            case NrbfBinaryType::Class:
                t.className = Lps();
                t.library = LibraryIndex(I32());
                break;
            default: break;
        }
        return t;
    }

    NrbfValue Primitive(NrbfPrimitiveType type) {
        const std::uint64_t bits = Raw(NrbfPrimitiveSize(type));
        // Other types keep their raw bits unchecked, but a boolean must be 0 or 1.
        if (type == NrbfPrimitiveType::Boolean && bits > 1) Fail("boolean value " + std::to_string(bits));
        return NrbfValue::Primitive(type, bits);
    }

    void Library() {
        const std::int32_t id = I32();
        std::string name = Lps();
        // The index is the vector's size before the push below, so the map and doc_.libraries must
        // grow together. emplace reports a repeated id instead of overwriting the first entry.
        if (!libraryById_.emplace(id, static_cast<std::int32_t>(doc_.libraries.size())).second)
            Fail("library id " + std::to_string(id) + " defined twice");
        Charge(64);  // the map's node
        ChargeGrowth(doc_.libraries);
        doc_.libraries.push_back(std::move(name));
    }

    // ---- values and null runs ----

    // One record where a member or array element of a non-primitive type stands. A null run
    // (ObjectNullMultiple[256]) is reported through *run, with a null value.
    NrbfValue ValueRecord(NrbfBinaryType expected, int depth, std::int32_t* run) {
        // A top-level record has depth 0 and its contents depth 1, so a maxDepth of 32 accepts
        // depth 32 and refuses 33. This bounds the recursion through ClassRecord and ArrayRecord.
        if (depth > options_.maxDepth) Fail("values nested too deeply");
        std::uint8_t r = U8();
        // Library records may stand directly before the value that needs them. They are not
        // values, so they are absorbed here and take up no member or element.
        while (r == static_cast<std::uint8_t>(Rec::BinaryLibrary)) {
            Library();
            r = U8();
        }
        const bool anyObject = expected == NrbfBinaryType::Object;
        const bool classOk = anyObject || expected == NrbfBinaryType::SystemClass || expected == NrbfBinaryType::Class;
        // Each test widens the one before: an Object slot takes anything, and a slot declared as a
        // class also takes an array. Nulls and references are accepted in the switch whatever the
        // declared type.
        const bool arrayOk = classOk || expected == NrbfBinaryType::ObjectArray ||
                             expected == NrbfBinaryType::StringArray || expected == NrbfBinaryType::PrimitiveArray;
        const bool stringOk = anyObject || expected == NrbfBinaryType::String;
        switch (static_cast<Rec>(r)) {
            case Rec::ObjectNull: return NrbfValue::Null();
            case Rec::ObjectNullMultiple256:
            case Rec::ObjectNullMultiple: {
                // The short form has a one-byte count, the long form a four-byte one. Zero must be
                // refused because the callers read *run == 0 as a single value.
                const std::int32_t n = r == static_cast<std::uint8_t>(Rec::ObjectNullMultiple256) ? U8() : I32();
                if (n <= 0) Fail("empty null run");
                *run = n;
                return NrbfValue::Null();
            }
            case Rec::MemberReference: {
                NrbfValue v;
                v.kind = NrbfValue::Kind::Pending;
                // The id is parked in bits until the whole stream is read, as its object may come
                // later. An id of -3 is held as 0xFFFFFFFD, and Resolve casts it back.
                v.bits = static_cast<std::uint32_t>(I32());
                return v;
            }
            case Rec::MemberPrimitiveTyped:
                if (!anyObject) Fail("a boxed primitive where an object of a declared type belongs");
                return Primitive(PrimitiveCode());
            case Rec::BinaryObjectString:
                if (!stringOk) Fail("a string where another type belongs");
                return NrbfValue::Object(StringRecord(true));
            default: break;
        }
        if (IsClassRecord(r)) {
            if (!classOk) Fail("a class instance where an array or string belongs");
            return NrbfValue::Object(ClassRecord(r, depth, true));
        }
        // Strings and class records have returned by now, so just the array codes 7 and 15 to 17
        // get in here.
        if (IsObjectRecord(r)) {
            if (!arrayOk) Fail("an array where a string belongs");
            return NrbfValue::Object(ArrayRecord(r, depth, true));
        }
        Fail("unexpected record type " + std::to_string(r) + " for a value");
    }

    // ---- class records ----

    std::uint32_t NewObject(std::int32_t id, NrbfObject::Kind kind, bool inlineValue) {
        if (id == 0) Fail("object id 0");
        ChargeGrowth(objectIds_);
        ChargeGrowth(doc_.objects);
        const auto index = static_cast<std::uint32_t>(doc_.objects.size());
        objectIds_.push_back({id, index});  // checked for repeats once the stream is read
        NrbfObject& o = doc_.objects.emplace_back();
        o.kind = kind;
        o.inlineValue = inlineValue;
        o.streamId = id;
        return index;
    }

    std::uint32_t ClassRecord(std::uint8_t r, int depth, bool inlineValue) {
        std::uint32_t classIndex = 0;
        std::int32_t id = 0;
        if (r == static_cast<std::uint8_t>(Rec::ClassWithId)) {
            id = I32();
            const std::int32_t metadata = I32();
            // ClassWithId carries no names or types; it gives the id of the record that defined
            // the class, which must have been read already.
            const auto it = classById_.find(metadata);
            if (it == classById_.end()) Fail("class metadata " + std::to_string(metadata) + " is not defined before its use");
            classIndex = it->second;
        } else {
            NrbfClass c;
            id = I32();
            c.name = Lps();
            const std::int32_t count = Count("member count");
            // Every member name takes at least its length byte, so a count above the bytes left
            // cannot be genuine. Checking first bounds the charge and the reserve below.
            if (static_cast<std::size_t>(count) > Remaining()) Fail("member count beyond the stream");
            Charge(static_cast<std::size_t>(count) * (sizeof(std::string) + sizeof(NrbfType)) + 64);  // + the map's node
            c.memberNames.reserve(count);
            for (std::int32_t i = 0; i < count; ++i) c.memberNames.push_back(Lps());
            const bool withTypes = r == static_cast<std::uint8_t>(Rec::ClassWithMembersAndTypes) ||
                                   r == static_cast<std::uint8_t>(Rec::SystemClassWithMembersAndTypes);
            if (withTypes) {
                Need(count);
                // The stream holds all the binary type codes first and then all the additional
                // information, so the codes are collected in one pass and completed in a second.
                // Reading each pair together would take the next member's code for additional
                // information.
                std::vector<NrbfBinaryType> binaries;
                binaries.reserve(count);
                for (std::int32_t i = 0; i < count; ++i) binaries.push_back(BinaryTypeCode());
                c.memberTypes.reserve(count);
                for (NrbfBinaryType b : binaries) c.memberTypes.push_back(AdditionalInfo(b));
            }
            const bool withLibrary = r == static_cast<std::uint8_t>(Rec::ClassWithMembersAndTypes) ||
                                     r == static_cast<std::uint8_t>(Rec::ClassWithMembers);
            if (withLibrary) c.library = LibraryIndex(I32());
            // The callback sees the name, member names and library, but memberTypes is still empty
            // for a record written without types. It runs before the class is stored or an
            // instance created.
            if (options_.knownClass && !options_.knownClass(c)) Fail("class \"" + c.name + "\" is not one we know");
            if (!withTypes) {
                c.typesInStream = false;
                std::optional<std::vector<NrbfType>> types;
                if (options_.memberTypes) types = options_.memberTypes(c);
                // The resolver must return one type per member name: Members walks memberTypes to
                // decide how many values to read, so a different number would lose its place in
                // the stream.
                if (!types || types->size() != c.memberNames.size())
                    Fail("class \"" + c.name + "\" is written without member types and is not one we know");
                c.memberTypes = std::move(*types);
            }
            classIndex = static_cast<std::uint32_t>(doc_.classes.size());
            // The class is registered before its first instance's members are read, so a nested
            // instance of the same class can already refer to it by ClassWithId.
            if (!classById_.emplace(id, classIndex).second) Fail("object id " + std::to_string(id) + " used twice");
            ChargeGrowth(doc_.classes);
            doc_.classes.push_back(std::move(c));
        }

        const std::uint32_t index = NewObject(id, NrbfObject::Kind::Class, inlineValue);
        doc_.objects[index].classIndex = classIndex;
        // Members may append objects and move the vector, so the result goes into a local and
        // doc_.objects is indexed again afterwards.
        std::vector<NrbfValue> values = Members(classIndex, depth);
        doc_.objects[index].members = std::move(values);
        return index;
    }

    // Reads one value per member type, in declaration order. Primitive members are bare bytes
    // without a record type, so a wrong type in the class would misread everything after it.
    std::vector<NrbfValue> Members(std::uint32_t classIndex, int depth) {
        // Entries of doc_.classes and doc_.objects move while nested records are read, so
        // everything is looked up by index, never held by reference across a read.
        const std::size_t n = doc_.classes[classIndex].memberTypes.size();
        std::vector<NrbfValue> values;
        // Grows with what is read, not with what is claimed; paid for in full up front, as the
        // members of one instance are few and a wide class is written once per instance.
        Charge(n * sizeof(NrbfValue));
        values.reserve(n < 64 ? n : 64);
        while (values.size() < n) {
            const NrbfType& t = doc_.classes[classIndex].memberTypes[values.size()];
            if (t.binary == NrbfBinaryType::Primitive) {
                values.push_back(Primitive(t.primitive));
                continue;
            }
            // Copied out because t may dangle once ValueRecord defines another class and
            // doc_.classes moves.
            const NrbfBinaryType expected = t.binary;
            std::int32_t run = 0;
            NrbfValue v = ValueRecord(expected, depth + 1, &run);
            if (run == 0) {
                values.push_back(v);
                continue;
            }
            // A null run spans members: each must hold references, and the nulls are paid for
            // from a budget, since a ClassWithId of a wide class could otherwise claim millions
            // of them in five bytes.
            if (static_cast<std::size_t>(run) > n - values.size()) Fail("null run past the last member");
            if (static_cast<std::size_t>(run) > nullMemberBudget_) Fail("too many null members");
            // The budget is shared by all the instances in the stream. A lone ObjectNull leaves
            // run at 0 and does not draw on it, having cost a byte of its own.
            nullMemberBudget_ -= run;
            for (std::int32_t k = 0; k < run; ++k) {
                // A primitive member has its bytes in the stream and cannot be null, so each slot
                // the run covers is checked, not just the first.
                if (doc_.classes[classIndex].memberTypes[values.size()].binary == NrbfBinaryType::Primitive)
                    Fail("null run over a primitive member");
                values.push_back(NrbfValue::Null());
            }
        }
        return values;
    }

    // ---- array and string records ----

    std::uint32_t StringRecord(bool inlineValue) {
        if (!options_.strings) Fail("a string, which this graph does not hold");
        const std::int32_t id = I32();
        std::string text = Lps();
        const std::uint32_t index = NewObject(id, NrbfObject::Kind::String, inlineValue);
        doc_.objects[index].text = std::move(text);
        return index;
    }

    // Reads the header of one of the four array forms, then the elements. Primitive elements are
    // bare values and all of them are stored. For other types only the non-null ones are stored,
    // each with its index, so a long and mostly null array stays small.
    std::uint32_t ArrayRecord(std::uint8_t r, int depth, bool inlineValue) {
        const std::int32_t id = I32();
        std::int32_t length = 0;
        NrbfType elementType;
        switch (static_cast<Rec>(r)) {
            case Rec::ArraySinglePrimitive:
                length = Count("array length");
                elementType = NrbfType::Primitive(PrimitiveCode());
                break;
            case Rec::ArraySingleObject:
                length = Count("array length");
                elementType = NrbfType::Object();
                break;
            case Rec::ArraySingleString:
                length = Count("array length");
                elementType.binary = NrbfBinaryType::String;
                break;
            case Rec::BinaryArray: {
                const std::uint8_t kind = U8();
                const std::int32_t rank = I32();
                const auto type = static_cast<NrbfArrayType>(kind);
                if (kind > 5) Fail("unknown array type " + std::to_string(kind));
                // Jagged arrays pass, since they are one-dimensional arrays whose elements are
                // arrays. The two offset kinds of rank 1 pass only with a lower bound of 0, which
                // is read after the length.
                if (type == NrbfArrayType::Rectangular || type == NrbfArrayType::RectangularOffset || rank != 1)
                    Fail("multi-dimensional arrays are not supported");
                length = Count("array length");
                if (type == NrbfArrayType::SingleOffset || type == NrbfArrayType::JaggedOffset) {
                    if (I32() != 0) Fail("arrays with a lower bound other than 0 are not supported");
                }
                elementType = AdditionalInfo(BinaryTypeCode());
                break;
            }
            default: Fail("unexpected record type " + std::to_string(r));
        }

        const std::uint32_t index = NewObject(id, NrbfObject::Kind::Array, inlineValue);
        doc_.objects[index].length = length;
        std::vector<NrbfArrayElement> elements;
        if (elementType.binary == NrbfBinaryType::Primitive) {
            const std::size_t size = NrbfPrimitiveSize(elementType.primitive);
            // Dividing the bytes left avoids overflow in length * size. With 10 bytes left and
            // 4-byte elements, at most 2 fit. The reserve below relies on this check.
            if (static_cast<std::size_t>(length) > Remaining() / size) Fail("array length beyond the stream");
            Charge(static_cast<std::size_t>(length) * sizeof(NrbfArrayElement));
            elements.reserve(length);
            for (std::int32_t i = 0; i < length; ++i) elements.push_back({i, Primitive(elementType.primitive)});
        } else {
            const NrbfBinaryType expected = elementType.binary;
            for (std::int32_t i = 0; i < length;) {
                std::int32_t run = 0;
                NrbfValue v = ValueRecord(expected, depth + 1, &run);
                if (run > 0) {
                    // At i = 3 in an array of length 10, a run of 4 moves on to i = 7 and stores
                    // nothing. Comparing with length - i keeps i from passing the length or
                    // overflowing.
                    if (run > length - i) Fail("null run past the end of the array");
                    i += run;
                    continue;
                }
                if (v.kind != NrbfValue::Kind::Null) {
                    ChargeGrowth(elements);
                    elements.push_back({i, v});
                }
                ++i;
            }
        }
        // Looked up by index again, as nested records may have moved doc_.objects since NewObject.
        doc_.objects[index].elementType = std::move(elementType);
        doc_.objects[index].elements = std::move(elements);
        return index;
    }

    std::uint32_t ObjectRecord(std::uint8_t r) {
        if (r == static_cast<std::uint8_t>(Rec::BinaryObjectString)) return StringRecord(false);
        if (IsClassRecord(r)) return ClassRecord(r, 0, false);
        return ArrayRecord(r, 0, false);
    }

    // ---- reference resolution ----

    // References may point forward, so they are resolved once every object is known. A sorted
    // table rather than a hash map: one allocation for the lot instead of one per object.
    void IndexObjects() {
        // Pairs sort by id first, which puts repeated ids side by side for the loop below and
        // gives FindObject the order it needs. Errors from here on carry no byte offset, since
        // pos_ already stands at the end.
        std::sort(objectIds_.begin(), objectIds_.end());
        for (std::size_t i = 1; i < objectIds_.size(); ++i)
            if (objectIds_[i].first == objectIds_[i - 1].first)
                throw NrbfError("object id " + std::to_string(objectIds_[i].first) + " used twice");
    }

    const std::uint32_t* FindObject(std::int32_t id) const {
        // Index 0 is the smallest second value, so the search lands on the entry for this id if
        // there is one. IndexObjects must have run first.
        const auto it = std::lower_bound(objectIds_.begin(), objectIds_.end(), std::pair<std::int32_t, std::uint32_t>{id, 0});
        return it != objectIds_.end() && it->first == id ? &it->second : nullptr;
    }

    // Replaces a parked stream id with an index into doc_.objects; other kinds are left alone.
    // After Run has passed every member and element through here, no Pending value remains.
    void Resolve(NrbfValue& v) {
        if (v.kind != NrbfValue::Kind::Pending) return;
        const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(v.bits));
        const std::uint32_t* index = FindObject(id);
        if (!index) throw NrbfError("reference to object " + std::to_string(id) + ", which the stream does not hold");
        v = NrbfValue::Object(*index);
    }

    std::span<const std::uint8_t> bytes_;
    const NrbfReadOptions& options_;
    std::size_t pos_ = 0;
    std::size_t nullMemberBudget_;
    const std::size_t memoryBudget_;  // bytes the document may take
    std::size_t memoryUsed_ = 0;
    NrbfDocument doc_;
    // Filled in stream order by NewObject and sorted by IndexObjects.
    std::vector<std::pair<std::int32_t, std::uint32_t>> objectIds_;  // (stream id, object index)
    std::unordered_map<std::int32_t, std::int32_t> libraryById_;
    std::unordered_map<std::int32_t, std::uint32_t> classById_;  // by the id of the defining record
};

// The order matters: the header, the records up to MessageEnd, the id table, and then the
// references and the root, which both need that table.
NrbfDocument Parser::Run() {
    if (bytes_.empty() || bytes_[0] != static_cast<std::uint8_t>(Rec::SerializedStreamHeader))
        Fail("not an MS-NRBF stream (no stream header)");
    pos_ = 1;
    const std::int32_t rootId = I32();
    I32();  // HeaderId: only meaningful for remoting messages
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (major != 1 || minor != 0) Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));

    for (;;) {
        const std::uint8_t r = U8();
        if (r == static_cast<std::uint8_t>(Rec::MessageEnd)) break;
        if (r == static_cast<std::uint8_t>(Rec::BinaryLibrary)) {
            Library();
        } else if (IsObjectRecord(r)) {
            ObjectRecord(r);
        } else {
            // Steps back so that the error names the offset of the record type byte itself.
            --pos_;
            Fail("unexpected record type " + std::to_string(r));
        }
    }
    if (pos_ != bytes_.size()) Fail("data after the end of the stream");

    IndexObjects();
    for (NrbfObject& o : doc_.objects) {
        for (NrbfValue& v : o.members) Resolve(v);
        for (NrbfArrayElement& e : o.elements) Resolve(e.value);
    }
    const std::uint32_t* root = FindObject(rootId);
    if (!root) throw NrbfError("the root object " + std::to_string(rootId) + " is missing");
    doc_.root = *root;
    // doc_ is a member, so without the move it would be copied. The parser must not be used after
    // this.
    return std::move(doc_);
}

}  // namespace

NrbfDocument NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options) {
    return Parser(bytes, options).Run();
}

}  // namespace tolvar
