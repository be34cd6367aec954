/*
 * Builds documents in memory, writes them with NrbfWriter and either reads the bytes back with
 * NrbfReader or expects the writer to refuse them. Sample assembles the shared document bottom-up,
 * because Add returns the index by which later objects refer to earlier ones. The round trip
 * compares the values and then writes the document once more to compare bytes. The error test
 * spoils a fresh Sample in one place per case and depends on the order in which Sample adds its
 * objects.
 */
#include "engine/io/NrbfWriter.h"

#include <gtest/gtest.h>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfReader.h"

namespace tolvar {
namespace {

// Returns the position of the new object, which is the number that NrbfValue::Object expects.
// Objects must not be removed or reordered afterwards, or the indices held by others would point
// elsewhere.
std::uint32_t Add(NrbfDocument& d, NrbfObject o) {
    d.objects.push_back(std::move(o));
    return static_cast<std::uint32_t>(d.objects.size() - 1);
}

// inlineValue marks an object that is written inside its owner; such an object may be referred to
// once only.
NrbfObject ClassObject(std::uint32_t classIndex, std::vector<NrbfValue> members, bool inlineValue = false) {
    NrbfObject o;
    o.kind = NrbfObject::Kind::Class;
    o.classIndex = classIndex;
    o.members = std::move(members);
    o.inlineValue = inlineValue;
    return o;
}

// elements lists the non-null entries with their indices in ascending order, while length is the
// full size. For primitive arrays each index must be present.
NrbfObject ArrayObject(NrbfType type, std::int32_t length, std::vector<NrbfArrayElement> elements) {
    NrbfObject o;
    o.kind = NrbfObject::Kind::Array;
    o.elementType = std::move(type);
    o.length = length;
    o.elements = std::move(elements);
    return o;
}

// One of each thing the writer lays out differently: a library, a system class, in-place structs
// (the second by ClassWithId), a shared object, primitive / object / string / class-typed
// arrays, null runs short and long, and a boxed primitive.
NrbfDocument Sample() {
    NrbfDocument d;
    d.libraries = {"Game, Version=1.0.0.0"};
    const auto i32 = NrbfType::Primitive(NrbfPrimitiveType::Int32);
    // The 0 is an index into d.libraries.
    d.classes.push_back({"Pt", 0, {"x", "y"}, {i32, NrbfType::Primitive(NrbfPrimitiveType::Single)}, true});
    // Library -1 means that the class belongs to none, which makes it a system class. The names
    // and types are parallel lists of six, and the root object must have six members to match.
    d.classes.push_back({"Root", -1, {"pts", "ints", "any", "names", "again", "box"},
                         {NrbfType::Class("Pt[]", 0), NrbfType::PrimitiveArray(NrbfPrimitiveType::Int32),
                          NrbfType::Object(), NrbfType{NrbfBinaryType::StringArray, NrbfPrimitiveType::Null, {}, -1},
                          NrbfType::Class("Pt[]", 0), NrbfType::Object()},
                         true});
    NrbfObject text;
    text.kind = NrbfObject::Kind::String;
    text.text = "shared";
    // The string gets index 0; then follow p1 = 1, p2 = 2, pts = 3, ints = 4, any = 5, names = 6
    // and the root = 7. InconsistentDocumentsAreErrors uses these numbers directly, so adding an
    // object in between means adjusting it.
    const auto s = Add(d, text);
    const auto p1 = Add(d, ClassObject(0, {NrbfValue::Int32(1), NrbfValue::Single(-0.0f)}, true));
    const auto p2 = Add(d, ClassObject(0, {NrbfValue::Int32(2), NrbfValue::Single(3.5f)}, true));
    // The 298 nulls between index 0 and 299 do not fit a run whose count is one byte (255 at
    // most), so this array needs the long form.
    const auto pts = Add(d, ArrayObject(NrbfType::Class("Pt", 0), 300, {{0, NrbfValue::Object(p1)}, {299, NrbfValue::Object(p2)}}));
    const auto ints = Add(d, ArrayObject(NrbfType::Primitive(NrbfPrimitiveType::Int32), 2, {{0, NrbfValue::Int32(7)}, {1, NrbfValue::Int32(-7)}}));
    // Gives null, string, null: short gaps before and after the one element.
    const auto any = Add(d, ArrayObject(NrbfType::Object(), 3, {{1, NrbfValue::Object(s)}}));
    NrbfType stringType;
    stringType.binary = NrbfBinaryType::String;
    const auto names = Add(d, ArrayObject(stringType, 2, {{0, NrbfValue::Object(s)}}));
    d.root = Add(d, ClassObject(1, {NrbfValue::Object(pts), NrbfValue::Object(ints), NrbfValue::Object(any),
                                    NrbfValue::Object(names), NrbfValue::Object(pts),
                                    NrbfValue::Primitive(NrbfPrimitiveType::Int64, 1ull << 40)}));
    return d;
}

TEST(NrbfWriter, WritesWhatTheReaderReadsBack) {
    const auto bytes = NrbfWriter::Write(Sample());
    // Header with root id 1, and the end record last.
    ASSERT_GE(bytes.size(), 18u);
    EXPECT_EQ(bytes[0], 0);
    // The lowest byte of the root id, which the writer sets to 1 although the root has index 7 in
    // the document.
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes.back(), 11);

    const NrbfDocument doc = NrbfReader::Read(bytes);
    const NrbfObject& root = doc.objects[doc.root];
    EXPECT_EQ(doc.classes[root.classIndex].name, "Root");
    EXPECT_EQ(root.members[0], root.members[4]);  // one object, referred to twice
    const NrbfObject& pts = doc.objects[root.members[0].object];
    EXPECT_EQ(pts.length, 300);
    ASSERT_EQ(pts.elements.size(), 2u);
    EXPECT_EQ(pts.elements[1].index, 299);
    const NrbfObject& p1 = doc.objects[pts.elements[0].value.object];
    EXPECT_TRUE(p1.inlineValue);
    // Compared as bits because -0.0f == 0.0f would hide a lost sign.
    EXPECT_EQ(p1.members[1].bits, 0x80000000u);  // negative zero, bit for bit
    EXPECT_EQ(doc.objects[pts.elements[1].value.object].classIndex, p1.classIndex);
    const NrbfObject& ints = doc.objects[root.members[1].object];
    EXPECT_EQ(ints.elements[1].value.AsInt32(), -7);
    const NrbfObject& any = doc.objects[root.members[2].object];
    const NrbfObject& names = doc.objects[root.members[3].object];
    // The two arrays must name the same object index, so the string was written once and referred
    // to, not duplicated.
    EXPECT_EQ(any.elements[0].value, names.elements[0].value);
    EXPECT_EQ(doc.objects[names.elements[0].value.object].text, "shared");
    EXPECT_EQ(root.members[5].bits, 1ull << 40);

    // What was read writes out byte for byte the same.
    EXPECT_EQ(NrbfWriter::Write(doc), bytes);
}

TEST(NrbfWriter, InconsistentDocumentsAreErrors) {
    struct Case {
        const char* name;
        void (*spoil)(NrbfDocument&);
    };
    // The indices are those given out by Sample: object 1 is the first Pt, 3 the array of 300 and
    // 4 the Int32 array. Swapping the elements of object 3 gives the order 299, 0, and dropping
    // the last element of object 4 leaves index 1 of its two without a value.
    const Case cases[] = {
        {"root out of range", [](NrbfDocument& d) { d.root = 99; }},
        {"member count", [](NrbfDocument& d) { d.objects[d.root].members.pop_back(); }},
        {"primitive type", [](NrbfDocument& d) { d.objects[1].members[0] = NrbfValue::Boolean(true); }},
        {"in-place value used twice", [](NrbfDocument& d) { d.objects[3].elements[1].value = d.objects[3].elements[0].value; }},
        {"elements out of order", [](NrbfDocument& d) { std::swap(d.objects[3].elements[0], d.objects[3].elements[1]); }},
        {"null in a primitive array", [](NrbfDocument& d) { d.objects[4].elements.pop_back(); }},
        {"library out of range", [](NrbfDocument& d) { d.classes[0].library = 5; }},
    };
    for (const Case& c : cases) {
        // A new document for each case, so that one defect cannot cause the error expected of
        // another.
        NrbfDocument d = Sample();
        c.spoil(d);
        EXPECT_THROW(NrbfWriter::Write(d), NrbfError) << c.name;
    }
}

}  // namespace
}  // namespace tolvar
