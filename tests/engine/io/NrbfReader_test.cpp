/*
 * Feeds hand-assembled binary streams to NrbfReader and checks the document it builds or the error
 * it throws. The Bytes builder appends records in stream order, and Sample strings together one
 * valid stream that several tests reuse: whole, cut short at each length, or read under narrower
 * options. Other tests build small streams with a single defect and match a part of the error
 * text, so that a rejection for some other reason does not pass. The last ones check the limits on
 * nesting, null runs and memory, which keep a short stream from demanding large amounts of work.
 */
#include "engine/io/NrbfReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/NrbfError.h"

namespace tolvar {
namespace {

// Assembles a stream by hand, record by record.
struct Bytes {
    std::vector<std::uint8_t> v;
    // Takes an int so that callers can write plain literals; just the low 8 bits are kept.
    // Returning the builder lets a record be written as one chain.
    Bytes& U8(int b) {
        v.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    Bytes& I32(std::int32_t x) {
        // Least significant byte first. The cast to unsigned comes before the shift so that
        // negative ids and values shift as plain bits: -5 becomes FB FF FF FF.
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(x) >> (8 * i)));
        return *this;
    }
    Bytes& F64(double d) {
        std::uint64_t b;
        // Copies the bit pattern instead of converting the number, so 1.5 goes out as its IEEE 754
        // representation.
        std::memcpy(&b, &d, 8);
        for (int i = 0; i < 8; ++i) v.push_back(static_cast<std::uint8_t>(b >> (8 * i)));
        return *this;
    }
    Bytes& Str(const std::string& s) {
        // The format stores lengths in groups of 7 bits with the top bit meaning that more follow,
        // so one byte is a complete length up to 127.
        U8(static_cast<int>(s.size()));  // short strings only
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    // Record type 0, the root id, a header id of -1, then major version 1 and minor version 0: 17
    // bytes in all. The root id is the object that the document's root must resolve to.
    Bytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Library(std::int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    Bytes& End() { return U8(11); }
    // SystemClassWithMembersAndTypes "C" with one Int32 member "v".
    Bytes& IntClass(std::int32_t id, std::int32_t value) { return U8(4).I32(id).Str("C").I32(1).Str("v").U8(0).U8(8).I32(value); }
};

// Every record kind the reader takes, with forward references, an in-place struct, ClassWithId,
// null runs, a shared string and a boxed primitive.
Bytes Sample() {
    Bytes b;
    b.Header(1).Library(2, "Lib");
    // Record 5 is a class with a library. Its names, binary types, additional infos and library id
    // must come in this order, before the first value.
    b.U8(5).I32(1).Str("Root").I32(8);
    for (const char* m : {"b", "i", "d", "s", "arr", "objs", "pt", "o"}) b.Str(m);
    // In member order: b, i and d are primitives (0), s a string (1), arr a primitive array (7),
    // objs an object array (5), pt a class (4) and o a plain object (2).
    b.U8(0).U8(0).U8(0).U8(1).U8(7).U8(5).U8(4).U8(2);       // binary types
    // Infos are present just for the types that need one: Boolean, Int32 and Double for b, i and
    // d, Int32 for the elements of arr, and a class name with its library for pt. s, objs and o
    // add nothing.
    b.U8(1).U8(8).U8(6).U8(8).Str("Pt").I32(2);              // additional infos
    b.I32(2);                                                 // library of Root
    b.U8(1).I32(-5).F64(1.5);                                 // b, i, d
    // Object id 3 is given to the string here and used again by the reference in objs[4].
    b.U8(6).I32(3).Str("hi");                                 // s: a string in place
    // Object 4 has not been read at this point, so the reader has to keep the id and resolve it
    // once the array record has arrived.
    b.U8(9).I32(4);                                           // arr: refers forward
    b.U8(9).I32(5);                                           // objs
    // The negative id belongs to a value stored in place. It also names the class metadata, which
    // the ClassWithId record below reuses as -6. The last two numbers are x = 7 and y = 8.
    b.U8(5).I32(-6).Str("Pt").I32(2).Str("x").Str("y").U8(0).U8(0).U8(8).U8(8).I32(2).I32(7).I32(8);  // pt
    // Type 9 is Int64, written here as two 32-bit halves with the low one first: 42 and 0.
    b.U8(8).U8(9).I32(42).I32(0);                             // o: a boxed Int64
    b.U8(15).I32(4).I32(3).U8(8).I32(10).I32(20).I32(30);     // ArraySinglePrimitive
    b.U8(16).I32(5).I32(6);                                   // ArraySingleObject of 6
    // Id -7 is the new value and -6 the metadata it borrows, so x = 1 and y = 2 follow directly
    // without names or types.
    b.U8(1).I32(-7).I32(-6).I32(1).I32(2);                    // [0] a Pt by ClassWithId
    // One record stands for three elements. With the struct before it and the string and null
    // after it, the count comes to 1 + 3 + 1 + 1 = 6, the declared length.
    b.U8(13).U8(3);                                           // [1..3] null
    b.U8(9).I32(3);                                           // [4] the string again
    b.U8(10);                                                 // [5] null
    return b.End();
}

NrbfDocument Read(const Bytes& b, const NrbfReadOptions& o = {}) { return NrbfReader::Read(b.v, o); }

TEST(NrbfReader, ReadsEveryRecordKind) {
    const NrbfDocument doc = Read(Sample());
    ASSERT_EQ(doc.libraries, std::vector<std::string>{"Lib"});
    // root is an index into objects, not the id from the stream.
    const NrbfObject& root = doc.objects[doc.root];
    ASSERT_EQ(root.kind, NrbfObject::Kind::Class);
    const NrbfClass& rc = doc.classes[root.classIndex];
    EXPECT_EQ(rc.name, "Root");
    // Libraries are renumbered by position: stream id 2 becomes index 0, both here and in the type
    // of the pt member.
    EXPECT_EQ(rc.library, 0);
    EXPECT_EQ(rc.memberTypes[6], NrbfType::Class("Pt", 0));
    ASSERT_EQ(root.members.size(), 8u);
    EXPECT_TRUE(root.members[0].Is(NrbfPrimitiveType::Boolean) && root.members[0].AsBoolean());
    EXPECT_EQ(root.members[1].AsInt32(), -5);
    double d;
    // A primitive is kept as raw bits whatever its type, so a double is recovered by copying them
    // and not by a numeric conversion.
    std::memcpy(&d, &root.members[2].bits, 8);
    EXPECT_EQ(d, 1.5);
    const NrbfObject& s = doc.objects[root.members[3].object];
    EXPECT_EQ(s.text, "hi");
    EXPECT_TRUE(s.inlineValue);

    const NrbfObject& arr = doc.objects[root.members[4].object];
    ASSERT_EQ(arr.kind, NrbfObject::Kind::Array);
    EXPECT_EQ(arr.length, 3);
    // Primitive arrays list each element, unlike the object array below, where length and
    // elements.size() differ.
    ASSERT_EQ(arr.elements.size(), 3u);
    EXPECT_EQ(arr.elements[2].value.AsInt32(), 30);

    const NrbfObject& pt = doc.objects[root.members[6].object];
    EXPECT_TRUE(pt.inlineValue);
    EXPECT_EQ(pt.members[1].AsInt32(), 8);
    EXPECT_TRUE(root.members[7].Is(NrbfPrimitiveType::Int64));
    EXPECT_EQ(root.members[7].bits, 42u);

    const NrbfObject& objs = doc.objects[root.members[5].object];
    EXPECT_EQ(objs.length, 6);
    ASSERT_EQ(objs.elements.size(), 2u);  // nulls are implicit
    EXPECT_EQ(objs.elements[0].index, 0);
    EXPECT_EQ(objs.elements[1].index, 4);
    EXPECT_EQ(objs.elements[1].value.object, root.members[3].object);  // the shared string
    const NrbfObject& pt2 = doc.objects[objs.elements[0].value.object];
    // A ClassWithId object shares the class entry of the object it borrowed from; no second copy
    // of the class is made.
    EXPECT_EQ(pt2.classIndex, pt.classIndex);
    EXPECT_EQ(pt2.members[0].AsInt32(), 1);
}

TEST(NrbfReader, EveryTruncationIsAnError) {
    const Bytes b = Sample();
    // n stops one short of the full size, because the complete stream is valid. The last byte is
    // the end record, so even the longest prefix lacks something.
    for (std::size_t n = 0; n < b.v.size(); ++n)
        EXPECT_THROW(NrbfReader::Read(std::span(b.v.data(), n)), NrbfError) << "prefix " << n;
}

struct Malformed {
    const char* name;
    // Builds the stream on demand, so that the table holds recipes instead of finished bytes.
    std::function<Bytes()> build;
    const char* message;  // a part of the error's text
};

// Each entry is meant to be wrong in one way, and some stop right after the defect because the
// reader should not get further. For the lengths: FF FF FF FF 0F sets bits above the 31 allowed,
// while FF FF FF 07 is a well-formed 16777215 with a single byte behind it. The huge counts check
// that a declared size is weighed against the bytes that are left before it is believed.
std::vector<Malformed> MalformedStreams() {
    return {
        {"empty", [] { return Bytes{}; }, "no stream header"},
        {"not a header", [] { return Bytes{}.U8(1).I32(1); }, "no stream header"},
        {"version", [] { return Bytes{}.U8(0).I32(1).I32(-1).I32(2).I32(0).End(); }, "format version 2.0"},
        {"unknown record", [] { return Bytes{}.Header().U8(42); }, "unexpected record type 42"},
        {"method call", [] { return Bytes{}.Header().U8(21); }, "unexpected record type 21"},
        {"reference at top level", [] { return Bytes{}.Header().U8(9).I32(1); }, "unexpected record type 9"},
        {"no end", [] { return Bytes{}.Header().IntClass(1, 5); }, "ends inside a record"},
        {"trailing data", [] { return Bytes{}.Header().IntClass(1, 5).End().U8(0); }, "data after the end"},
        {"missing root", [] { return Bytes{}.Header(7).IntClass(1, 5).End(); }, "root object 7 is missing"},
        {"missing reference", [] { return Bytes{}.Header().U8(4).I32(1).Str("R").I32(1).Str("r").U8(2).U8(9).I32(99).End(); },
         "reference to object 99"},
        {"object id twice", [] { return Bytes{}.Header().IntClass(1, 5).U8(1).I32(1).I32(1).I32(6).End(); }, "object id 1 used twice"},
        {"object id 0", [] { return Bytes{}.Header(0).IntClass(0, 5).End(); }, "object id 0"},
        {"library twice", [] { return Bytes{}.Header().Library(2, "a").Library(2, "b"); }, "library id 2 defined twice"},
        {"library undefined", [] { return Bytes{}.Header().U8(5).I32(1).Str("C").I32(0).I32(3).End(); }, "library 3 is not defined"},
        {"metadata undefined", [] { return Bytes{}.Header().U8(1).I32(1).I32(8).End(); }, "class metadata 8 is not defined"},
        {"string length 5th byte", [] { return Bytes{}.Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x0f); },
         "does not fit 31 bits"},
        {"string beyond the stream", [] { return Bytes{}.Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0x07).U8('a'); },
         "ends inside a record"},
        {"negative member count", [] { return Bytes{}.Header().U8(4).I32(1).Str("C").I32(-1); }, "negative member count"},
        {"huge member count", [] { return Bytes{}.Header().U8(4).I32(1).Str("C").I32(0x7fffffff).Str("a").End(); },
         "member count beyond the stream"},
        {"unknown binary type", [] { return Bytes{}.Header().U8(4).I32(1).Str("C").I32(1).Str("v").U8(8).End(); },
         "unknown binary type 8"},
        {"char primitive", [] { return Bytes{}.Header().U8(4).I32(1).Str("C").I32(1).Str("v").U8(0).U8(3).U8('a').End(); },
         "unsupported primitive type 3"},
        {"boolean 2", [] { return Bytes{}.Header().U8(4).I32(1).Str("C").I32(1).Str("v").U8(0).U8(1).U8(2).End(); },
         "boolean value 2"},
        {"huge primitive array", [] { return Bytes{}.Header().U8(15).I32(1).I32(0x7fffffff).U8(8).I32(1).End(); },
         "array length beyond the stream"},
        {"huge object array", [] { return Bytes{}.Header().U8(16).I32(1).I32(0x7fffffff).U8(10).End(); },
         "unexpected record type 11 for a value"},
        {"negative array length", [] { return Bytes{}.Header().U8(16).I32(1).I32(-3).End(); }, "negative array length"},
        {"null run past the array", [] { return Bytes{}.Header().U8(16).I32(1).I32(2).U8(13).U8(3).End(); },
         "null run past the end of the array"},
        {"empty null run", [] { return Bytes{}.Header().U8(16).I32(1).I32(2).U8(14).I32(0).End(); }, "empty null run"},
        {"null run over a primitive", [] {
             // Member a is an object and b an Int32. The run of two nulls fits the member count,
             // but its second null would land on b, which cannot be null.
             return Bytes{}.Header().U8(4).I32(1).Str("C").I32(2).Str("a").Str("b").U8(2).U8(0).U8(8).U8(13).U8(2).End();
         },
         "null run over a primitive member"},
        {"rectangular array", [] { return Bytes{}.Header().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(0).U8(8).I32(0).End(); },
         "multi-dimensional"},
        {"lower bound", [] { return Bytes{}.Header().U8(7).I32(1).U8(3).I32(1).I32(1).I32(5).U8(0).U8(8).I32(0).End(); },
         "lower bound other than 0"},
        {"primitive where a class belongs", [] {
             // Member v is declared as class T, so a boxed Int32 is a well-formed record in a
             // place where its type does not fit.
             return Bytes{}.Header().Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("v").U8(4).Str("T").I32(2).I32(2)
                 .U8(8).U8(8).I32(1).End();
         },
         "boxed primitive"},
        {"untyped class, no resolver", [] { return Bytes{}.Header().U8(2).I32(1).Str("C").I32(1).Str("v").I32(5).End(); },
         "written without member types"},
    };
}

TEST(NrbfReader, MalformedStreamsAreErrors) {
    for (const Malformed& m : MalformedStreams()) {
        try {
            NrbfReader::Read(m.build().v);
            // Reached just when no exception was thrown. Any exception type other than NrbfError
            // is not caught here and fails the test as well.
            ADD_FAILURE() << m.name << ": accepted";
        } catch (const NrbfError& e) {
            EXPECT_NE(std::string(e.what()).find(m.message), std::string::npos) << m.name << ": " << e.what();
        }
    }
}

TEST(NrbfReader, UntypedClassesTakeTheirTypesFromTheResolver) {
    NrbfReadOptions o;
    // Recognises a class by its exact list of member names and gives one type per name, in the
    // same order. Returning nullopt means that the class is not known.
    o.memberTypes = [](const NrbfClass& c) -> std::optional<std::vector<NrbfType>> {
        if (c.memberNames == std::vector<std::string>{"v", "w"})
            return std::vector<NrbfType>{NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfType::Object()};
        return std::nullopt;
    };
    // Record 2 is a system class without member types. The bytes can be split into values just by
    // the resolver's answer: v as Int32 takes the four bytes of 5, and w as Object takes a boxed
    // Boolean (8, 1, 1).
    const Bytes b = Bytes{}.Header().U8(2).I32(1).Str("C").I32(2).Str("v").Str("w").I32(5).U8(8).U8(1).U8(1).End();
    const NrbfDocument doc = Read(b, o);
    const NrbfObject& root = doc.objects[doc.root];
    // Tells types that came from the resolver apart from those that were in the stream.
    EXPECT_FALSE(doc.classes[root.classIndex].typesInStream);
    EXPECT_EQ(root.members[0].AsInt32(), 5);
    EXPECT_TRUE(root.members[1].Is(NrbfPrimitiveType::Boolean));
    // A class the resolver does not know is refused.
    const Bytes other = Bytes{}.Header().U8(2).I32(1).Str("C").I32(1).Str("x").I32(5).End();
    EXPECT_THROW(Read(other, o), NrbfError);
}

// A struct holding a struct holding ...: in-place nesting is capped.
Bytes Nested(int depth) {
    Bytes b;
    // Class N has one member of type Object, so its value can be another N written in place.
    b.Header().U8(4).I32(1).Str("N").I32(1).Str("n").U8(2);
    // Each level is a ClassWithId record with its own negative id, borrowing metadata 1. Its one
    // value is the next record, so Nested(2) writes ids -2 and -3, each inside the one before, and
    // a null closes the innermost.
    for (int i = 0; i < depth; ++i) b.U8(1).I32(-2 - i).I32(1);
    return b.U8(10).End();
}

// Pins the cap from both sides without fixing its exact value: 20 levels must read and 5000 must
// be refused with an error of the reader's own.
TEST(NrbfReader, InPlaceNestingIsCapped) {
    EXPECT_NO_THROW(Read(Nested(20)));
    try {
        Read(Nested(5000));
        ADD_FAILURE() << "accepted";
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
    }
}

// Null runs in class records cost no bytes per null, so they are paid from a budget the size of
// the stream: a wide class reused by ClassWithId cannot claim millions of nulls.
TEST(NrbfReader, NullRunsOverMembersAreBounded) {
    Bytes b;
    const int width = 2000;
    b.Header().U8(4).I32(1).Str("W").I32(width);
    for (int i = 0; i < width; ++i) b.Str("m");
    // Type 2 is Object, which needs no additional info and may be null, so the null runs over
    // these members are legal in themselves.
    for (int i = 0; i < width; ++i) b.U8(2);
    b.U8(14).I32(width);
    // Each repeat costs 14 bytes and claims 2000 nulls. With the first object that makes 202000
    // nulls from a stream of 7434 bytes.
    for (int k = 0; k < 100; ++k) b.U8(1).I32(2 + k).I32(1).U8(14).I32(width);
    try {
        Read(b.End());
        ADD_FAILURE() << "accepted";
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("too many null members"), std::string::npos) << e.what();
    }
}

TEST(NrbfReader, TheConsumerNarrowsWhatIsReadBeforeItCostsMemory) {
    // Empty object arrays: 9 bytes of stream each, about 20 times that as objects of the document.
    const auto arrays = [](std::int32_t count) {
        Bytes b;
        b.Header();
        // The ids run from 1, so the header's default root id finds the first array. A count of
        // 2000 gives 18018 bytes of stream and 200000 gives 1800018.
        for (std::int32_t id = 1; id <= count; ++id) b.U8(16).I32(id).I32(0);
        return b.End();
    };
    const struct {
        const char* what;
        Bytes bytes;
        NrbfReadOptions options;
        const char* message;  // null: read
    } cases[] = {
        {"the default budget takes real graphs", Sample(), {}, nullptr},
        {"a few tiny records, within the fixed allowance", arrays(2000), {}, nullptr},
        {"many tiny records", arrays(200000), {}, "needs more memory"},
        {"a few, with no allowance per byte", arrays(2000),
         [] {
             NrbfReadOptions o;
             // With nothing granted per byte, the fixed allowance alone has to cover the 2000
             // arrays.
             o.maxMemoryPerByte = 0;
             return o;
         }(),
         nullptr},
        {"no strings wanted", Sample(),
         [] {
             NrbfReadOptions o;
             o.strings = false;
             return o;
         }(),
         "a string, which this graph does not hold"},
        {"an unknown class", Sample(),
         [] {
             NrbfReadOptions o;
             // Accepts Root and refuses Pt, which shows that the check also reaches classes nested
             // in place.
             o.knownClass = [](const NrbfClass& c) { return c.name != "Pt"; };
             return o;
         }(),
         "class \"Pt\" is not one we know"},
    };
    for (const auto& c : cases) {
        // The loop runs many cases through the same lines, so the trace names the case in a
        // failure message.
        SCOPED_TRACE(c.what);
        if (c.message == nullptr) {
            EXPECT_NO_THROW(NrbfReader::Read(c.bytes.v, c.options));
            continue;
        }
        try {
            NrbfReader::Read(c.bytes.v, c.options);
            ADD_FAILURE() << "accepted";
        } catch (const NrbfError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace tolvar
