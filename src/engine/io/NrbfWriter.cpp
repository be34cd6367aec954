/*
 * Turns an NrbfDocument into a stream by walking it from the root. A shared object is numbered at
 * its first mention, written there as a reference and queued, and its own record follows later at
 * the top level; an in-place value is written where it is used. Library records and class metadata
 * go out once, just ahead of or with their first use. Objects the root does not lead to are left
 * out. A document that breaks the model's rules throws NrbfError.
 */
#include "engine/io/NrbfWriter.h"

#include <deque>
#include <string>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfOutput.h"
#include "engine/io/NrbfRecordType.h"

namespace tolvar {
namespace {

using Rec = NrbfRecordType;

// Holds the state of one write: the output, the ids given so far and the queue of shared objects
// still to be written. In the id tables 0 means not numbered yet, so an instance serves for a
// single Run.
class Emitter {
public:
    // Most records take a few dozen bytes: one allocation instead of a dozen regrowths.
    Emitter(const NrbfDocument& doc, std::vector<std::uint8_t>& out)
        : doc_(doc),
          out_(out, 64 + 48 * doc.objects.size()),
          objectId_(doc.objects.size(), 0),
          classMetadataId_(doc.classes.size(), 0),
          libraryId_(doc.libraries.size(), 0),
          inlineUsed_(doc.objects.size(), false) {}

    void Run() {
        // Also refuses a document without objects, for which no root index is in range.
        if (doc_.root >= doc_.objects.size()) Bad("root index out of range");
        if (doc_.objects[doc_.root].inlineValue) Bad("the root cannot be an in-place value");
        Rec0(Rec::SerializedStreamHeader);
        // Holds because nextId_ starts at 1 and IdFor(doc_.root) below is the first call that
        // takes a number.
        I32(1);   // root id: the root is always numbered first
        I32(-1);  // header id
        I32(1);
        I32(0);
        IdFor(doc_.root);
        // Object may queue more while it runs. Each shared object enters the queue once, when it
        // gets its id, so cycles end.
        while (!queue_.empty()) {
            const std::uint32_t next = queue_.front();
            queue_.pop_front();
            Object(next);
        }
        Rec0(Rec::MessageEnd);
        out_.Finish();
    }

private:
    [[noreturn]] static void Bad(const std::string& what) { throw NrbfError("cannot write document: " + what); }

    void Rec0(Rec r) { out_.Record(r); }
    void U8(std::uint8_t v) { out_.U8(v); }
    void I32(std::int32_t v) { out_.I32(v); }
    void RawLE(std::uint64_t v, std::size_t n) { out_.RawLE(v, n); }

    // Objects, in-place values and libraries draw on this one counter, so their numbers do not
    // collide. It stops before the increment could overflow.
    std::int32_t NextId() {
        if (nextId_ == 0x7fffffff) Bad("too many objects");
        return nextId_++;
    }

    // The id of a shared object, numbered and queued at its first mention.
    std::int32_t IdFor(std::uint32_t index) {
        if (objectId_[index] == 0) {
            objectId_[index] = NextId();
            queue_.push_back(index);
        }
        return objectId_[index];
    }

    // Libraries go out just before the first record that names them.
    std::int32_t Library(std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= doc_.libraries.size()) Bad("library index out of range");
        if (libraryId_[index] == 0) {
            libraryId_[index] = NextId();
            Rec0(Rec::BinaryLibrary);
            I32(libraryId_[index]);
            out_.Lps(doc_.libraries[index]);
        }
        return libraryId_[index];
    }

    void DeclareLibraries(const NrbfType& t) {
        if (t.binary == NrbfBinaryType::Class) Library(t.library);
    }

    void AdditionalInfo(const NrbfType& t) { out_.AdditionalInfo(t, libraryId_); }

    void PrimitiveBits(const NrbfValue& v, NrbfPrimitiveType type) {
        // The reader takes a primitive's width from the declared type, so a value of another type
        // would shift all that follows.
        if (v.kind != NrbfValue::Kind::Primitive || v.type != type) Bad("a value does not match its primitive type");
        RawLE(v.bits, NrbfPrimitiveSize(type));
    }

    // Picks the shortest form: 1 null takes one byte, 2 to 255 take two, and more take five. For
    // 300 it writes ObjectNullMultiple with a count of 300; for 0 it writes nothing.
    void Nulls(std::int64_t n) {
        while (n > 0) {
            if (n == 1) {
                Rec0(Rec::ObjectNull);
                return;
            }
            if (n <= 255) {
                Rec0(Rec::ObjectNullMultiple256);
                U8(static_cast<std::uint8_t>(n));
                return;
            }
            const std::int64_t chunk = n > 0x7fffffff ? 0x7fffffff : n;
            Rec0(Rec::ObjectNullMultiple);
            I32(static_cast<std::int32_t>(chunk));
            n -= chunk;
        }
    }

    // A member or element of a non-primitive type.
    void Value(const NrbfValue& v) {
        switch (v.kind) {
            case NrbfValue::Kind::Null: Rec0(Rec::ObjectNull); return;
            case NrbfValue::Kind::Primitive:
                if (NrbfPrimitiveSize(v.type) == 0) Bad("unsupported primitive type");
                Rec0(Rec::MemberPrimitiveTyped);
                U8(static_cast<std::uint8_t>(v.type));
                RawLE(v.bits, NrbfPrimitiveSize(v.type));
                return;
            case NrbfValue::Kind::Object: break;
            default: Bad("unresolved reference");
        }
        if (v.object >= doc_.objects.size()) Bad("object index out of range");
        if (doc_.objects[v.object].inlineValue) {
            if (inlineUsed_[v.object]) Bad("an in-place value is used twice");
            // Set before descending, so an in-place value that contains itself is caught as a
            // second use instead of recursing.
            inlineUsed_[v.object] = true;
            if (++depth_ > 64) Bad("values nested too deeply");
            Object(v.object);
            --depth_;
            return;
        }
        Rec0(Rec::MemberReference);
        I32(IdFor(v.object));
    }

    void Object(std::uint32_t index) {
        const NrbfObject& o = doc_.objects[index];
        // An in-place value takes a fresh number, negated: if the next one is 5, its id is -5. It
        // is not stored in objectId_, since no reference names it. A shared object already got its
        // id from IdFor.
        const std::int32_t id = o.inlineValue ? -NextId() : objectId_[index];
        switch (o.kind) {
            case NrbfObject::Kind::Class: ClassObject(o, id); break;
            case NrbfObject::Kind::Array: ArrayObject(o, id); break;
            case NrbfObject::Kind::String:
                Rec0(Rec::BinaryObjectString);
                I32(id);
                out_.Lps(o.text);
                break;
        }
    }

    void ClassObject(const NrbfObject& o, std::int32_t id) {
        if (o.classIndex >= doc_.classes.size()) Bad("class index out of range");
        const NrbfClass& c = doc_.classes[o.classIndex];
        // The member loop below indexes memberTypes by the value's position, so all three lists
        // must have the same length.
        if (c.memberTypes.size() != c.memberNames.size() || o.members.size() != c.memberNames.size())
            Bad("class \"" + c.name + "\": members and values differ in number");
        if (classMetadataId_[o.classIndex] != 0) {
            Rec0(Rec::ClassWithId);
            I32(id);
            I32(classMetadataId_[o.classIndex]);
        } else {
            // The libraries of the class and of its member types must go out before its record
            // starts, because the metadata names them by stream id.
            if (c.library >= 0) Library(c.library);
            for (const NrbfType& t : c.memberTypes) DeclareLibraries(t);
            // Recorded before the members are written, so a nested instance of the same class uses
            // the short ClassWithId form. For an in-place first instance this id is negative,
            // which still differs from 0.
            classMetadataId_[o.classIndex] = id;
            out_.ClassMetadata(c, id, libraryId_);
        }
        for (std::size_t i = 0; i < o.members.size(); ++i) {
            const NrbfType& t = c.memberTypes[i];
            if (t.binary == NrbfBinaryType::Primitive) {
                PrimitiveBits(o.members[i], t.primitive);
            } else {
                Value(o.members[i]);
            }
        }
    }

    void ArrayObject(const NrbfObject& o, std::int32_t id) {
        const NrbfType& t = o.elementType;
        if (o.length < 0) Bad("negative array length");
        if (t.binary == NrbfBinaryType::Primitive) {
            // Primitive elements are written bare, with no way to mark a gap, so every index must
            // be present and in order.
            if (o.elements.size() != static_cast<std::size_t>(o.length)) Bad("a primitive array with null elements");
            Rec0(Rec::ArraySinglePrimitive);
            I32(id);
            I32(o.length);
            U8(static_cast<std::uint8_t>(t.primitive));
            if (NrbfPrimitiveSize(t.primitive) == 0) Bad("unsupported primitive type");
            for (std::size_t i = 0; i < o.elements.size(); ++i) {
                if (o.elements[i].index != static_cast<std::int32_t>(i)) Bad("array elements out of order");
                PrimitiveBits(o.elements[i].value, t.primitive);
            }
            return;
        }
        if (t.binary == NrbfBinaryType::Object || t.binary == NrbfBinaryType::String) {
            Rec0(t.binary == NrbfBinaryType::Object ? Rec::ArraySingleObject : Rec::ArraySingleString);
            I32(id);
            I32(o.length);
        } else {
            // Must precede the BinaryArray record, as a library record cannot stand inside it.
            DeclareLibraries(t);
            Rec0(Rec::BinaryArray);
            I32(id);
            U8(static_cast<std::uint8_t>(NrbfArrayType::Single));
            I32(1);
            I32(o.length);
            U8(static_cast<std::uint8_t>(t.binary));
            AdditionalInfo(t);
        }
        // The index after the last element written; the gap up to the next one becomes a null run.
        // For length 6 with elements at 1 and 4 the output is 1 null, a value, 2 nulls, a value, 1
        // null.
        std::int64_t next = 0;
        for (const NrbfArrayElement& e : o.elements) {
            // A negative, repeated or descending index falls below next, so this one test catches
            // them all.
            if (e.index < next || e.index >= o.length) Bad("array elements out of order");
            Nulls(e.index - next);
            if (e.value.kind == NrbfValue::Kind::Null) Bad("a null listed as an array element");
            Value(e.value);
            next = e.index + 1;
        }
        Nulls(o.length - next);
    }

    const NrbfDocument& doc_;
    NrbfOutput out_;
    std::vector<std::int32_t> objectId_;
    std::vector<std::int32_t> classMetadataId_;
    std::vector<std::int32_t> libraryId_;
    std::vector<bool> inlineUsed_;
    std::deque<std::uint32_t> queue_;
    std::int32_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfDocument& document) {
    std::vector<std::uint8_t> out;
    Write(document, out);
    return out;
}

// Reuses the caller's storage. If a check throws midway, Finish has not trimmed the buffer, so out
// is a valid stream only after a normal return.
void NrbfWriter::Write(const NrbfDocument& document, std::vector<std::uint8_t>& out) {
    Emitter(document, out).Run();
}

}  // namespace tolvar
