#include "engine/io/NrbfWriter.h"

#include <algorithm>
#include <cstring>

#include <deque>
#include <string>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfRecordType.h"

namespace tolvar {
namespace {

using Rec = NrbfRecordType;

class Emitter {
public:
    Emitter(const NrbfDocument& doc, std::vector<std::uint8_t>& out)
        : doc_(doc),
          out_(out),
          objectId_(doc.objects.size(), 0),
          classMetadataId_(doc.classes.size(), 0),
          libraryId_(doc.libraries.size(), 0),
          inlineUsed_(doc.objects.size(), false) {}

    void Run() {
        if (doc_.root >= doc_.objects.size()) Bad("root index out of range");
        if (doc_.objects[doc_.root].inlineValue) Bad("the root cannot be an in-place value");
        // Most records take a few dozen bytes: one allocation instead of a dozen regrowths.
        out_.resize(std::max(out_.capacity(), 64 + 48 * doc_.objects.size()));
        Rec0(Rec::SerializedStreamHeader);
        I32(1);   // root id: the root is always numbered first
        I32(-1);  // header id
        I32(1);
        I32(0);
        IdFor(doc_.root);
        while (!queue_.empty()) {
            const std::uint32_t next = queue_.front();
            queue_.pop_front();
            Object(next);
        }
        Rec0(Rec::MessageEnd);
        out_.resize(used_);
    }

private:
    [[noreturn]] static void Bad(const std::string& what) { throw NrbfError("cannot write document: " + what); }

    // Room for n more bytes; the buffer is sized ahead and trimmed at the end, so a write is a
    // store, not a vector insert.
    std::uint8_t* Room(std::size_t n) {
        if (out_.size() - used_ < n) out_.resize(std::max(out_.size() * 2, used_ + n));
        std::uint8_t* at = out_.data() + used_;
        used_ += n;
        return at;
    }
    void U8(std::uint8_t v) { *Room(1) = v; }
    void Rec0(Rec r) { U8(static_cast<std::uint8_t>(r)); }
    template <std::size_t N>
    static void StoreLE(std::uint8_t* at, std::uint64_t v) {
        for (std::size_t i = 0; i < N; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    // Fixed widths, so each store compiles to one move instead of a byte loop.
    void RawLE(std::uint64_t v, std::size_t n) {
        switch (n) {
            case 0: return;
            case 1: StoreLE<1>(Room(1), v); return;
            case 2: StoreLE<2>(Room(2), v); return;
            case 4: StoreLE<4>(Room(4), v); return;
            default: StoreLE<8>(Room(8), v); return;
        }
    }
    void I32(std::int32_t v) { RawLE(static_cast<std::uint32_t>(v), 4); }
    void Lps(const std::string& s) {
        if (s.size() > 0x7fffffffu) Bad("string longer than 2^31 bytes");
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            if (n != 0) b |= 0x80;
            U8(b);
        } while (n != 0);
        if (!s.empty()) std::memcpy(Room(s.size()), s.data(), s.size());
    }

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
            Lps(doc_.libraries[index]);
        }
        return libraryId_[index];
    }

    void DeclareLibraries(const NrbfType& t) {
        if (t.binary == NrbfBinaryType::Class) Library(t.library);
    }

    void AdditionalInfo(const NrbfType& t) {
        switch (t.binary) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                if (NrbfPrimitiveSize(t.primitive) == 0) Bad("unsupported primitive type");
                U8(static_cast<std::uint8_t>(t.primitive));
                break;
            case NrbfBinaryType::SystemClass: Lps(t.className); break;
            case NrbfBinaryType::Class:
                Lps(t.className);
                I32(libraryId_[t.library]);
                break;
            default: break;
        }
    }

    void PrimitiveBits(const NrbfValue& v, NrbfPrimitiveType type) {
        if (v.kind != NrbfValue::Kind::Primitive || v.type != type) Bad("a value does not match its primitive type");
        RawLE(v.bits, NrbfPrimitiveSize(type));
    }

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
        const std::int32_t id = o.inlineValue ? -NextId() : objectId_[index];
        switch (o.kind) {
            case NrbfObject::Kind::Class: ClassObject(o, id); break;
            case NrbfObject::Kind::Array: ArrayObject(o, id); break;
            case NrbfObject::Kind::String:
                Rec0(Rec::BinaryObjectString);
                I32(id);
                Lps(o.text);
                break;
        }
    }

    void ClassObject(const NrbfObject& o, std::int32_t id) {
        if (o.classIndex >= doc_.classes.size()) Bad("class index out of range");
        const NrbfClass& c = doc_.classes[o.classIndex];
        if (c.memberTypes.size() != c.memberNames.size() || o.members.size() != c.memberNames.size())
            Bad("class \"" + c.name + "\": members and values differ in number");
        if (classMetadataId_[o.classIndex] != 0) {
            Rec0(Rec::ClassWithId);
            I32(id);
            I32(classMetadataId_[o.classIndex]);
        } else {
            if (c.library >= 0) Library(c.library);
            for (const NrbfType& t : c.memberTypes) DeclareLibraries(t);
            classMetadataId_[o.classIndex] = id;
            Rec0(c.library >= 0 ? Rec::ClassWithMembersAndTypes : Rec::SystemClassWithMembersAndTypes);
            I32(id);
            Lps(c.name);
            I32(static_cast<std::int32_t>(c.memberNames.size()));
            for (const std::string& name : c.memberNames) Lps(name);
            for (const NrbfType& t : c.memberTypes) U8(static_cast<std::uint8_t>(t.binary));
            for (const NrbfType& t : c.memberTypes) AdditionalInfo(t);
            if (c.library >= 0) I32(libraryId_[c.library]);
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
            DeclareLibraries(t);
            Rec0(Rec::BinaryArray);
            I32(id);
            U8(static_cast<std::uint8_t>(NrbfArrayType::Single));
            I32(1);
            I32(o.length);
            U8(static_cast<std::uint8_t>(t.binary));
            AdditionalInfo(t);
        }
        std::int64_t next = 0;
        for (const NrbfArrayElement& e : o.elements) {
            if (e.index < next || e.index >= o.length) Bad("array elements out of order");
            Nulls(e.index - next);
            if (e.value.kind == NrbfValue::Kind::Null) Bad("a null listed as an array element");
            Value(e.value);
            next = e.index + 1;
        }
        Nulls(o.length - next);
    }

    const NrbfDocument& doc_;
    std::vector<std::uint8_t>& out_;
    std::size_t used_ = 0;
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

void NrbfWriter::Write(const NrbfDocument& document, std::vector<std::uint8_t>& out) {
    Emitter(document, out).Run();
}

}  // namespace tolvar
