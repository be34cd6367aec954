// Sections: names and shapes, value ranges (Validate), writing (SaveData -> NrbfDocument, and
// SaveData -> bytes without the document), reading (NrbfDocument -> SaveData), the public entry points.

#include "round/SaveDataFormat.h"

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfOutput.h"
#include "engine/io/NrbfRecordType.h"
#include "engine/io/NrbfReader.h"

namespace tolvar {
namespace {

// ---- names and shapes ----

// Type and library names recorded in files we write. Readers ignore them (any writer's names
// are accepted); they follow the platform's conventions so the file reads as what it is.
struct TypeNames {
    std::string gameLibrary = "Tolvar, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    std::string systemLibrary = "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    std::string saveData = "Tolvar.SaveData";
    std::string gameData = "Tolvar.RoundController+GameData";
    std::string card = "Tolvar.CardInfo+Card_I";
    std::string seat = "Tolvar.RoundController+Player";
    std::string stack = Generic("Stack", gameData);
    std::string cardList = Generic("List", card);
    std::string seatList = Generic("List", seat);

    std::string Generic(const char* collection, const std::string& element) const {
        return std::string("System.Collections.Generic.") + collection + "`1[[" + element + ", " + gameLibrary + "]]";
    }
};

const TypeNames& Names() {
    static const TypeNames names;
    return names;
}

// A class is recognised by its member names alone, in any order.
enum class Shape : std::uint8_t { SaveData, Stack, List, GameData, Card, Enum, Count };

constexpr std::array<std::string_view, 1> kSaveDataMembers{"retractStack"};
constexpr std::array<std::string_view, 3> kStackMembers{"_array", "_size", "_version"};
constexpr std::array<std::string_view, 3> kListMembers{"_items", "_size", "_version"};
constexpr std::array<std::string_view, 3> kCardMembers{"card_number", "card_suit", "deck_number"};
constexpr std::array<std::string_view, 1> kEnumMembers{"value__"};

const std::array<std::string_view, kGameDataMemberCount>& GameDataMembers() {
    static const auto names = [] {
        std::array<std::string_view, kGameDataMemberCount> n{};
        std::size_t i = 0;
        GameData g;
        ForEachGameDataMember(g, [&](const char* name, auto&) { n[i++] = name; });
        return n;
    }();
    return names;
}

std::span<const std::string_view> MembersOf(Shape s) {
    switch (s) {
        case Shape::SaveData: return kSaveDataMembers;
        case Shape::Stack: return kStackMembers;
        case Shape::List: return kListMembers;
        case Shape::GameData: return GameDataMembers();
        case Shape::Card: return kCardMembers;
        default: return kEnumMembers;
    }
}

const char* ShapeLabel(Shape s) {
    switch (s) {
        case Shape::SaveData: return "the saved game";
        case Shape::Stack: return "a stack";
        case Shape::List: return "a list";
        case Shape::GameData: return "a snapshot";
        case Shape::Card: return "a card";
        default: return "an enumeration value";
    }
}

// Position of each expected member in the class's member list, or empty when the class has
// other members.
std::vector<int> MatchMembers(const std::vector<std::string>& names, Shape s) {
    const auto expected = MembersOf(s);
    if (names.size() != expected.size()) return {};
    std::vector<int> positions(expected.size(), -1);
    for (std::size_t e = 0; e < expected.size(); ++e) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == expected[e]) {
                positions[e] = static_cast<int>(i);
                break;
            }
        }
        if (positions[e] < 0) return {};
    }
    return positions;  // the sizes agree and every expected name is there, so it is a permutation
}

template <class T>
NrbfType UntypedMemberType() {
    if constexpr (std::is_same_v<T, bool>) return NrbfType::Primitive(NrbfPrimitiveType::Boolean);
    else if constexpr (std::is_same_v<T, std::int32_t>) return NrbfType::Primitive(NrbfPrimitiveType::Int32);
    else if constexpr (std::is_same_v<T, float>) return NrbfType::Primitive(NrbfPrimitiveType::Single);
    else return NrbfType::Object();  // lists, cards and enumerations are records of their own
}

// Member types for a class written without them (ClassWithMembers), from the shape its names
// give. Enumerations in such streams are boxed objects, so they read as records.
std::optional<std::vector<NrbfType>> UntypedMembers(const NrbfClass& c) {
    for (int s = 0; s < static_cast<int>(Shape::Count); ++s) {
        const auto shape = static_cast<Shape>(s);
        const std::vector<int> pos = MatchMembers(c.memberNames, shape);
        if (pos.empty()) continue;
        std::vector<NrbfType> expected;
        const NrbfType i32 = NrbfType::Primitive(NrbfPrimitiveType::Int32);
        switch (shape) {
            case Shape::SaveData: expected = {NrbfType::Object()}; break;
            case Shape::Stack:
            case Shape::List: expected = {NrbfType::Object(), i32, i32}; break;
            case Shape::Card: expected = {i32, NrbfType::Object(), i32}; break;
            case Shape::Enum: expected = {i32}; break;
            default: {
                GameData g;
                ForEachGameDataMember(g, [&](const char*, auto& m) {
                    expected.push_back(UntypedMemberType<std::remove_cvref_t<decltype(m)>>());
                });
            }
        }
        std::vector<NrbfType> types(expected.size());
        for (std::size_t e = 0; e < expected.size(); ++e) types[pos[e]] = expected[e];
        return types;
    }
    return std::nullopt;
}

bool KnownClass(const NrbfClass& c) {
    for (int s = 0; s < static_cast<int>(Shape::Count); ++s) {
        if (!MatchMembers(c.memberNames, static_cast<Shape>(s)).empty()) return true;
    }
    return false;
}

// ---- value ranges ----

bool NumberInRange(std::int32_t n) { return n == 0 || (n >= 2 && n <= 14); }
bool SuitInRange(std::int32_t suit) { return suit >= 0 && suit <= 4; }
bool DeckInRange(std::int32_t deck) { return deck == 0 || deck == 1; }

// Checked for every card of every save: the fault's text is built only for a card out of range.
bool CardInRange(const Card_I& c) {
    return NumberInRange(c.card_number) && SuitInRange(static_cast<std::int32_t>(c.card_suit)) && DeckInRange(c.deck_number);
}

std::string CardFault(const Card_I& c) {
    if (!NumberInRange(c.card_number)) return "card_number " + std::to_string(c.card_number) + " is not 0 or 2 to 14";
    const auto suit = static_cast<std::int32_t>(c.card_suit);
    if (!SuitInRange(suit)) return "card_suit " + std::to_string(suit) + " is not a suit (0 to 4)";
    if (!DeckInRange(c.deck_number)) return "deck_number " + std::to_string(c.deck_number) + " is not 0 or 1";
    return {};
}

template <class E>
std::string EnumFault(E value) {
    const auto v = static_cast<std::int32_t>(value);
    int last = 0;
    const char* what = "";
    if constexpr (std::is_same_v<E, CardSuit>) {
        last = 4;
        what = "a suit";
    } else if constexpr (std::is_same_v<E, Seat>) {
        last = 6;
        what = "a seat";
    } else {
        last = 4;
        what = "a round state";
    }
    if (v >= 0 && v <= last) return {};
    return std::to_string(v) + " is not " + what + " (0 to " + std::to_string(last) + ")";
}

// ---- writing ----

// Library and class indices of the file's graph.
constexpr std::int32_t kGame = 0;
constexpr std::int32_t kSystem = 1;
enum : std::uint32_t { kSaveDataClass, kStackClass, kCardListClass, kSeatListClass, kCardClass, kGameDataClass };

template <class T>
NrbfType WrittenType(const T&) {
    const TypeNames& n = Names();
    if constexpr (std::is_same_v<T, std::vector<Card_I>>) return NrbfType::SystemClass(n.cardList);
    else if constexpr (std::is_same_v<T, std::vector<Seat>>) return NrbfType::SystemClass(n.seatList);
    else if constexpr (std::is_same_v<T, Card_I>) return NrbfType::Class(n.card, kGame);
    else if constexpr (std::is_same_v<T, bool>) return NrbfType::Primitive(NrbfPrimitiveType::Boolean);
    else if constexpr (std::is_same_v<T, float>) return NrbfType::Primitive(NrbfPrimitiveType::Single);
    else return NrbfType::Primitive(NrbfPrimitiveType::Int32);  // ints and enumerations
}

// The classes of the file, at the indices above.
const std::vector<NrbfClass>& FileClasses() {
    static const std::vector<NrbfClass> classes = [] {
        const TypeNames& n = Names();
        std::vector<NrbfClass> c;
        const auto add = [&c](const std::string& name, std::int32_t library, const auto& members, std::vector<NrbfType> types) {
            NrbfClass k;
            k.name = name;
            k.library = library;
            for (std::string_view m : members) k.memberNames.emplace_back(m);
            k.memberTypes = std::move(types);
            c.push_back(std::move(k));
        };
        const NrbfType i32 = NrbfType::Primitive(NrbfPrimitiveType::Int32);
        add(n.saveData, kGame, kSaveDataMembers, {NrbfType::Class(n.stack, kSystem)});
        add(n.stack, kSystem, kStackMembers, {NrbfType::Class(n.gameData + "[]", kGame), i32, i32});
        add(n.cardList, -1, kListMembers, {NrbfType::Class(n.card + "[]", kGame), i32, i32});
        add(n.seatList, -1, kListMembers, {NrbfType::PrimitiveArray(NrbfPrimitiveType::Int32), i32, i32});
        add(n.card, kGame, kCardMembers, {i32, i32, i32});
        std::vector<NrbfType> gameDataTypes;
        GameData probe;
        ForEachGameDataMember(probe, [&](const char*, auto& m) { gameDataTypes.push_back(WrittenType(m)); });
        add(n.gameData, kGame, GameDataMembers(), std::move(gameDataTypes));
        return c;
    }();
    return classes;
}

// The file's object graph (Graph). A document holding an earlier graph's objects is overwritten
// in place, keeping their storage.
class Encoder {
public:
    Encoder(const SaveData& data, NrbfDocument& doc) : data_(data), doc_(doc) {}

    void Run() {
        const TypeNames& n = Names();
        doc_.libraries = {n.gameLibrary, n.systemLibrary};
        doc_.classes = FileClasses();
        used_ = 0;

        std::size_t cards = 0;
        for (const GameData& g : data_.retractStack)
            ForEachGameDataMember(g, [&](const char*, const auto& m) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, std::vector<Card_I>>) cards += m.size();
            });
        doc_.objects.reserve(8 + cards + data_.retractStack.size() * (1 + 11 * 2 + 3));

        const std::uint32_t stack = NewClass(kStackClass, false);
        const std::uint32_t array = NewArray(NrbfType::Class(n.gameData, kGame), data_.retractStack.size());
        const auto size = static_cast<std::int32_t>(data_.retractStack.size());
        for (std::int32_t i = 0; i < size; ++i) {
            // Encoding adds objects, so the array's entry is looked up only afterwards.
            const std::uint32_t snapshot = EncodeGameData(data_.retractStack[i]);
            doc_.objects[array].elements.push_back({i, NrbfValue::Object(snapshot)});
        }
        doc_.objects[stack].members = {NrbfValue::Object(array), NrbfValue::Int32(size), NrbfValue::Int32(size)};
        doc_.root = NewClass(kSaveDataClass, false);
        doc_.objects[doc_.root].members = {NrbfValue::Object(stack)};
        doc_.objects.resize(used_);
    }

private:
    // The next object, blank but keeping the storage of what an earlier save left there.
    NrbfObject& Next(NrbfObject::Kind kind) {
        if (used_ == doc_.objects.size()) doc_.objects.emplace_back();
        NrbfObject& o = doc_.objects[used_++];
        o.kind = kind;
        o.inlineValue = false;
        o.streamId = 0;
        o.classIndex = 0;
        o.members.clear();
        o.length = 0;
        o.elements.clear();
        o.text.clear();
        return o;
    }

    std::uint32_t NewClass(std::uint32_t classIndex, bool inlineValue) {
        NrbfObject& o = Next(NrbfObject::Kind::Class);
        o.classIndex = classIndex;
        o.inlineValue = inlineValue;
        o.elementType = NrbfType::Object();
        return static_cast<std::uint32_t>(used_ - 1);
    }

    std::uint32_t NewArray(const NrbfType& elementType, std::size_t length) {
        NrbfObject& o = Next(NrbfObject::Kind::Array);
        o.elementType = elementType;
        o.length = static_cast<std::int32_t>(length);
        o.elements.reserve(length);
        return static_cast<std::uint32_t>(used_ - 1);
    }

    std::uint32_t Card(const Card_I& c) {
        const std::uint32_t o = NewClass(kCardClass, true);
        doc_.objects[o].members = {NrbfValue::Int32(c.card_number), NrbfValue::Int32(static_cast<std::int32_t>(c.card_suit)),
                                   NrbfValue::Int32(c.deck_number)};
        return o;
    }

    // Empty lists share one element array per element type, as the platform's own lists do.
    std::uint32_t List(const std::vector<Card_I>& cards) {
        std::uint32_t items;
        if (cards.empty()) {
            if (!emptyCards_) emptyCards_ = NewArray(NrbfType::Class(Names().card, kGame), 0);
            items = *emptyCards_;
        } else {
            items = NewArray(NrbfType::Class(Names().card, kGame), cards.size());
            for (std::size_t i = 0; i < cards.size(); ++i) {
                const std::uint32_t card = Card(cards[i]);
                doc_.objects[items].elements.push_back({static_cast<std::int32_t>(i), NrbfValue::Object(card)});
            }
        }
        return ListObject(kCardListClass, items, cards.size());
    }

    std::uint32_t List(const std::vector<Seat>& seats) {
        std::uint32_t items;
        if (seats.empty()) {
            if (!emptySeats_) emptySeats_ = NewArray(NrbfType::Primitive(NrbfPrimitiveType::Int32), 0);
            items = *emptySeats_;
        } else {
            items = NewArray(NrbfType::Primitive(NrbfPrimitiveType::Int32), seats.size());
            for (std::size_t i = 0; i < seats.size(); ++i)
                doc_.objects[items].elements.push_back(
                    {static_cast<std::int32_t>(i), NrbfValue::Int32(static_cast<std::int32_t>(seats[i]))});
        }
        return ListObject(kSeatListClass, items, seats.size());
    }

    std::uint32_t ListObject(std::uint32_t classIndex, std::uint32_t items, std::size_t size) {
        const std::uint32_t list = NewClass(classIndex, false);
        const auto n = static_cast<std::int32_t>(size);
        doc_.objects[list].members = {NrbfValue::Object(items), NrbfValue::Int32(n), NrbfValue::Int32(n)};
        return list;
    }

    template <class T>
    NrbfValue Member(const T& m) {
        if constexpr (std::is_same_v<T, std::vector<Card_I>> || std::is_same_v<T, std::vector<Seat>>) return NrbfValue::Object(List(m));
        else if constexpr (std::is_same_v<T, Card_I>) return NrbfValue::Object(Card(m));
        else if constexpr (std::is_same_v<T, bool>) return NrbfValue::Boolean(m);
        else if constexpr (std::is_same_v<T, float>) return NrbfValue::Single(m);
        else return NrbfValue::Int32(static_cast<std::int32_t>(m));
    }

    std::uint32_t EncodeGameData(const GameData& g) {
        // Gathered aside: the members' own objects are made first and may move the document's.
        members_.clear();
        ForEachGameDataMember(g, [&](const char*, const auto& m) { members_.push_back(Member(m)); });
        const std::uint32_t o = NewClass(kGameDataClass, true);
        doc_.objects[o].members.assign(members_.begin(), members_.end());
        return o;
    }

    const SaveData& data_;
    NrbfDocument& doc_;
    std::size_t used_ = 0;
    std::vector<NrbfValue> members_;
    std::optional<std::uint32_t> emptyCards_, emptySeats_;
};

// Writes the stream NrbfWriter gives for Encoder's graph straight from the stack, without
// building the graph's tens of thousands of objects: a save after every move pays for bytes
// only. The writer's numbering, breadth first, makes the layout: the root (id 1), the two
// libraries (2, 3), the stack (4) and its array (5); the snapshots in place in the array, each
// taking one id for itself, one per list it names and one per card it holds in place; then the
// list objects in the order the snapshots name them; then the lists' element arrays in the
// order the lists name them (empty lists share one per element type), their cards in place.
// SaveDataFormat.WriteGivesTheGraphsStream holds the two to the same bytes.
class FileEncoder {
public:
    FileEncoder(const SaveData& data, std::vector<std::uint8_t>& out)
        : stack_(data.retractStack), out_(out, ExpectedSize(data)) {}

    void Run() {
        const TypeNames& n = Names();
        const std::vector<NrbfClass>& classes = FileClasses();
        const auto size = static_cast<std::int32_t>(stack_.size());
        out_.Record(Rec::SerializedStreamHeader);
        for (const std::int32_t v : {kRootId, -1, 1, 0}) out_.I32(v);

        Library(kLibraryIds[kGame], n.gameLibrary);
        Library(kLibraryIds[kSystem], n.systemLibrary);
        out_.ClassMetadata(classes[kSaveDataClass], kRootId, kLibraryIds);
        Reference(kStackId);
        out_.ClassMetadata(classes[kStackClass], kStackId, kLibraryIds);
        Reference(kArrayId);
        out_.I32(size);
        out_.I32(size);
        ClassArray(kArrayId, size, n.gameData);

        std::int32_t id = kArrayId + 1;
        for (const GameData& g : stack_) Snapshot(g, id);
        // The element arrays are numbered after every id the snapshots took.
        const std::int32_t firstItems = id;
        std::int32_t items = firstItems;
        ForEachList([&](std::int32_t list, const auto& m) { ListObject(list, m, items); });
        std::int32_t cardId = items;
        items = firstItems;
        emptyCards_ = emptySeats_ = 0;
        ForEachList([&](std::int32_t, const auto& m) { Items(m, items, cardId); });
        out_.Record(Rec::MessageEnd);
        out_.Finish();
    }

private:
    using Rec = NrbfRecordType;
    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kLibraryIds[] = {2, 3};  // by library index
    static constexpr std::int32_t kStackId = 4;
    static constexpr std::int32_t kArrayId = 5;
    static constexpr std::size_t kCardBytes = 1 + 5 * 4;  // ClassWithId, its id, the metadata's, three members

    template <class T>
    static constexpr bool kIsList = std::is_same_v<T, std::vector<Card_I>> || std::is_same_v<T, std::vector<Seat>>;

    static std::size_t ExpectedSize(const SaveData& data) {
        std::size_t cards = 0;
        for (const GameData& g : data.retractStack)
            ForEachGameDataMember(g, [&](const char*, const auto& m) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, std::vector<Card_I>>) cards += m.size();
            });
        // Lists, their arrays and a snapshot's own members take a few hundred bytes.
        return 1024 + cards * kCardBytes + data.retractStack.size() * 1024;
    }

    void Library(std::int32_t id, const std::string& name) {
        out_.Record(Rec::BinaryLibrary);
        out_.I32(id);
        out_.Lps(name);
    }

    void Reference(std::int32_t id) {
        out_.Record(Rec::MemberReference);
        out_.I32(id);
    }

    // A BinaryArray of one dimension whose elements are of a class of the game's library.
    void ClassArray(std::int32_t id, std::int32_t length, const std::string& elementClass) {
        out_.Record(Rec::BinaryArray);
        out_.I32(id);
        out_.U8(static_cast<std::uint8_t>(NrbfArrayType::Single));
        out_.I32(1);
        out_.I32(length);
        out_.U8(static_cast<std::uint8_t>(NrbfBinaryType::Class));
        out_.Lps(elementClass);
        out_.I32(kLibraryIds[kGame]);
    }

    // An object whose class is defined at its first object, referred to by ClassWithId after.
    void ClassHeader(std::uint32_t classIndex, std::int32_t id, std::int32_t& metadataId) {
        if (metadataId == 0) {
            out_.ClassMetadata(FileClasses()[classIndex], id, kLibraryIds);
            metadataId = id;
            return;
        }
        std::uint8_t* at = out_.Room(9);
        at[0] = static_cast<std::uint8_t>(Rec::ClassWithId);
        NrbfOutput::StoreI32(at + 1, id);
        NrbfOutput::StoreI32(at + 5, metadataId);
    }

    void CardInPlace(const Card_I& c, std::int32_t id) {
        ClassHeader(kCardClass, -id, cardMetadata_);
        std::uint8_t* at = out_.Room(12);
        NrbfOutput::StoreI32(at, c.card_number);
        NrbfOutput::StoreI32(at + 4, static_cast<std::int32_t>(c.card_suit));
        NrbfOutput::StoreI32(at + 8, c.deck_number);
    }

    void Snapshot(const GameData& g, std::int32_t& id) {
        ClassHeader(kGameDataClass, -id++, gameDataMetadata_);
        ForEachGameDataMember(g, [&](const char*, const auto& m) {
            using T = std::remove_cvref_t<decltype(m)>;
            if constexpr (kIsList<T>) Reference(id++);
            else if constexpr (std::is_same_v<T, Card_I>) CardInPlace(m, id++);
            else if constexpr (std::is_same_v<T, bool>) out_.U8(m ? 1 : 0);
            else if constexpr (std::is_same_v<T, float>) out_.I32(static_cast<std::int32_t>(NrbfValue::Single(m).bits));
            else out_.I32(static_cast<std::int32_t>(m));
        });
    }

    // Calls visit(id, list) for every list of every snapshot, in the order the snapshots name
    // them, with the id each took there.
    template <class Visit>
    void ForEachList(Visit&& visit) {
        std::int32_t id = kArrayId + 1;
        for (const GameData& g : stack_) {
            ++id;  // the snapshot's own
            ForEachGameDataMember(g, [&](const char*, const auto& m) {
                using T = std::remove_cvref_t<decltype(m)>;
                if constexpr (kIsList<T>) visit(id++, m);
                else if constexpr (std::is_same_v<T, Card_I>) ++id;
            });
        }
    }

    // The id of a list's element array: the next one, or for an empty list the one its type
    // shares, numbered where it is first named. True when it is named here first.
    template <class T>
    bool ItemsId(const std::vector<T>& list, std::int32_t& next, std::int32_t& id) {
        if (!list.empty()) {
            id = next++;
            return true;
        }
        std::int32_t& shared = std::is_same_v<T, Card_I> ? emptyCards_ : emptySeats_;
        const bool first = shared == 0;
        if (first) shared = next++;
        id = shared;
        return first;
    }

    template <class T>
    void ListObject(std::int32_t id, const std::vector<T>& list, std::int32_t& items) {
        constexpr bool cards = std::is_same_v<T, Card_I>;
        ClassHeader(cards ? kCardListClass : kSeatListClass, id, cards ? cardListMetadata_ : seatListMetadata_);
        std::int32_t itemsId = 0;
        ItemsId(list, items, itemsId);
        Reference(itemsId);
        const auto size = static_cast<std::int32_t>(list.size());
        out_.I32(size);
        out_.I32(size);
    }

    void Items(const std::vector<Card_I>& cards, std::int32_t& items, std::int32_t& cardId) {
        std::int32_t id = 0;
        if (!ItemsId(cards, items, id)) return;  // written already
        ClassArray(id, static_cast<std::int32_t>(cards.size()), Names().card);
        std::uint8_t* at = out_.Room(cards.size() * kCardBytes);
        for (const Card_I& c : cards) {
            at[0] = static_cast<std::uint8_t>(Rec::ClassWithId);
            NrbfOutput::StoreI32(at + 1, -cardId++);
            NrbfOutput::StoreI32(at + 5, cardMetadata_);
            NrbfOutput::StoreI32(at + 9, c.card_number);
            NrbfOutput::StoreI32(at + 13, static_cast<std::int32_t>(c.card_suit));
            NrbfOutput::StoreI32(at + 17, c.deck_number);
            at += kCardBytes;
        }
    }

    void Items(const std::vector<Seat>& seats, std::int32_t& items, std::int32_t&) {
        std::int32_t id = 0;
        if (!ItemsId(seats, items, id)) return;
        out_.Record(Rec::ArraySinglePrimitive);
        out_.I32(id);
        out_.I32(static_cast<std::int32_t>(seats.size()));
        out_.U8(static_cast<std::uint8_t>(NrbfPrimitiveType::Int32));
        std::uint8_t* at = out_.Room(seats.size() * 4);
        for (const Seat s : seats) {
            NrbfOutput::StoreI32(at, static_cast<std::int32_t>(s));
            at += 4;
        }
    }

    const std::vector<GameData>& stack_;
    NrbfOutput out_;
    // The ids of each class's metadata record, 0 until it is written.
    std::int32_t gameDataMetadata_ = 0, cardMetadata_ = 0, cardListMetadata_ = 0, seatListMetadata_ = 0;
    std::int32_t emptyCards_ = 0, emptySeats_ = 0;  // the shared empty arrays' ids, 0 until named
};

// ---- reading ----

// A fault found while mapping, with the path to it built on the way out.
struct Fault {
    std::string path;
    std::string text;
};

class Decoder {
public:
    Decoder(const NrbfDocument& doc, std::size_t budget)
        : doc_(doc), state_(doc.objects.size(), kUnseen), layouts_(doc.classes.size()), budget_(budget) {}

    SaveData Run() {
        SaveData out;
        const NrbfObject& root = Enter(NrbfValue::Object(doc_.root), Shape::SaveData);
        try {
            Stack(root.members[Layout(root, Shape::SaveData)[0]], out.retractStack);
        } catch (Fault& f) {
            f.path.insert(0, "retractStack");
            throw;
        }
        Leave(doc_.root);
        for (std::size_t i = 0; i < doc_.objects.size(); ++i)
            if (state_[i] == kUnseen)
                throw Fault{{}, "the stream holds an object that is not part of the saved game (id " +
                                    std::to_string(doc_.objects[i].streamId) + ")"};
        return out;
    }

private:
    enum : std::uint8_t { kUnseen, kOpen, kSeen };

    // Each object visited costs one unit, each element of a primitive array one more. The budget
    // is the size of the file: a stream that shares objects so that they would expand beyond
    // what it spells out is refused rather than unpacked.
    void Charge(std::size_t n) {
        if (n > budget_) throw Fault{{}, "shared objects expand beyond the size of the file"};
        budget_ -= n;
    }

    const std::vector<int>& Layout(const NrbfObject& o, Shape s) {
        auto& [shape, positions] = layouts_[o.classIndex];
        if (positions.empty()) {
            positions = MatchMembers(doc_.classes[o.classIndex].memberNames, s);
            shape = s;
        }
        if (positions.empty() || shape != s) throw Fault{{}, "expected " + std::string(ShapeLabel(s)) + ", found class \"" + doc_.classes[o.classIndex].name + "\""};
        return positions;
    }

    const NrbfObject& Open(const NrbfValue& v, const char* what) {
        if (v.kind == NrbfValue::Kind::Null) throw Fault{{}, std::string(what) + " is null"};
        if (v.kind != NrbfValue::Kind::Object) throw Fault{{}, std::string("expected ") + what + ", found a primitive"};
        if (state_[v.object] == kOpen) throw Fault{{}, "reference cycle"};
        Charge(1);
        state_[v.object] = kOpen;
        return doc_.objects[v.object];
    }

    void Leave(std::uint32_t index) { state_[index] = kSeen; }

    const NrbfObject& Enter(const NrbfValue& v, Shape s) {
        const NrbfObject& o = Open(v, ShapeLabel(s));
        if (o.kind != NrbfObject::Kind::Class) throw Fault{{}, std::string("expected ") + ShapeLabel(s) + ", found an array or string"};
        Layout(o, s);
        return o;
    }

    static std::int32_t Int32(const NrbfValue& v, const char* what) {
        if (!v.Is(NrbfPrimitiveType::Int32)) throw Fault{{}, std::string(what) + " is not a 32-bit integer"};
        return v.AsInt32();
    }

    std::int32_t EnumValue(const NrbfValue& v) {
        if (v.kind == NrbfValue::Kind::Primitive) return Int32(v, "the enumeration value");
        const NrbfObject& box = Enter(v, Shape::Enum);
        const std::int32_t value = Int32(box.members[0], "value__");
        Leave(v.object);
        return value;
    }

    // Reads a generic collection (stack or list) whose elements are decoded by `element`. Its
    // array may be longer than _size: the tail holds default values (or nulls), which must still
    // have the element's form but are dropped.
    template <class T, class Element>
    void Collection(const NrbfValue& v, Shape shape, std::vector<T>& out, Element&& element) {
        const NrbfObject& c = Enter(v, shape);
        const std::vector<int>& pos = Layout(c, shape);
        const std::int32_t size = Int32(c.members[pos[1]], "_size");
        Int32(c.members[pos[2]], "_version");
        const NrbfValue& itemsValue = c.members[pos[0]];
        const NrbfObject& items = Open(itemsValue, "the element array");
        if (items.kind != NrbfObject::Kind::Array) throw Fault{{}, "the element array is not an array"};
        if (size < 0 || size > items.length)
            throw Fault{{}, "_size " + std::to_string(size) + " is outside the array of " + std::to_string(items.length)};
        const auto& elements = items.elements;
        if (elements.size() < static_cast<std::size_t>(size) || (size > 0 && elements[size - 1].index != size - 1))
            throw Fault{{}, "an element within _size is null"};
        out.reserve(size);
        for (const NrbfArrayElement& e : elements) {
            const bool live = e.index < size;
            try {
                T value{};
                element(e.value, value, live);
                if (live) out.push_back(std::move(value));
            } catch (Fault& f) {
                f.path.insert(0, "[" + std::to_string(e.index) + "]");
                throw;
            }
        }
        Leave(itemsValue.object);
        Leave(v.object);
    }

    void Stack(const NrbfValue& v, std::vector<GameData>& out) {
        Collection(v, Shape::Stack, out, [this](const NrbfValue& e, GameData& g, bool live) { Snapshot(e, g, live); });
    }

    void Card(const NrbfValue& v, Card_I& card) {
        const NrbfObject& o = Enter(v, Shape::Card);
        const std::vector<int>& pos = Layout(o, Shape::Card);
        card.card_number = Int32(o.members[pos[0]], "card_number");
        card.card_suit = static_cast<CardSuit>(EnumValue(o.members[pos[1]]));
        card.deck_number = Int32(o.members[pos[2]], "deck_number");
        Leave(v.object);
    }

    // A snapshot in the tail of the stack's array is a default value, whose lists are null.
    template <class T>
    void Member(const NrbfValue& v, T& m, bool live) {
        if constexpr (std::is_same_v<T, std::vector<Card_I>> || std::is_same_v<T, std::vector<Seat>>) {
            if (!live && v.kind == NrbfValue::Kind::Null) return;
            using E = typename T::value_type;
            Collection(v, Shape::List, m, [this](const NrbfValue& e, E& out, bool) {
                if constexpr (std::is_same_v<E, Card_I>) {
                    Card(e, out);
                } else {
                    if (e.kind == NrbfValue::Kind::Primitive) Charge(1);
                    out = static_cast<Seat>(EnumValue(e));
                }
            });
        } else if constexpr (std::is_same_v<T, Card_I>) {
            Card(v, m);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!v.Is(NrbfPrimitiveType::Boolean)) throw Fault{{}, "not a boolean"};
            m = v.AsBoolean();
        } else if constexpr (std::is_same_v<T, float>) {
            if (!v.Is(NrbfPrimitiveType::Single)) throw Fault{{}, "not a 32-bit float"};
            m = v.AsSingle();
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            m = Int32(v, "the value");
        } else {
            m = static_cast<T>(EnumValue(v));
        }
    }

    void Snapshot(const NrbfValue& v, GameData& g, bool live) {
        const NrbfObject& o = Enter(v, Shape::GameData);
        const std::vector<int>& pos = Layout(o, Shape::GameData);
        std::size_t i = 0;
        ForEachGameDataMember(g, [&](const char* name, auto& m) {
            try {
                Member(o.members[pos[i++]], m, live);
            } catch (Fault& f) {
                f.path.insert(0, std::string(".") + name);
                throw;
            }
        });
        Leave(v.object);
    }

    const NrbfDocument& doc_;
    std::vector<std::uint8_t> state_;
    std::vector<std::pair<Shape, std::vector<int>>> layouts_;  // per class: the shape it matched
    std::size_t budget_;
};

}  // namespace

// ---- public entry points ----

void SaveDataFormat::Validate(const SaveData& data) {
    for (std::size_t i = 0; i < data.retractStack.size(); ++i) {
        ForEachGameDataMember(data.retractStack[i], [&](const char* name, const auto& m) {
            using T = std::remove_cvref_t<decltype(m)>;
            const auto fail = [&](const std::string& where, const std::string& fault) {
                throw SaveDataError("retractStack[" + std::to_string(i) + "]." + name + where + ": " + fault);
            };
            if constexpr (std::is_same_v<T, std::vector<Card_I>>) {
                for (std::size_t k = 0; k < m.size(); ++k)
                    if (!CardInRange(m[k])) fail("[" + std::to_string(k) + "]", CardFault(m[k]));
            } else if constexpr (std::is_same_v<T, std::vector<Seat>>) {
                for (std::size_t k = 0; k < m.size(); ++k)
                    if (std::string f = EnumFault(m[k]); !f.empty()) fail("[" + std::to_string(k) + "]", f);
            } else if constexpr (std::is_same_v<T, Card_I>) {
                if (!CardInRange(m)) fail("", CardFault(m));
            } else if constexpr (std::is_enum_v<T>) {
                if (std::string f = EnumFault(m); !f.empty()) fail("", f);
            }
        });
    }
}

std::vector<std::uint8_t> SaveDataFormat::Write(const SaveData& data) {
    SaveDataScratch scratch;
    Write(data, scratch);
    return std::move(scratch.bytes);
}

const std::vector<std::uint8_t>& SaveDataFormat::Write(const SaveData& data, SaveDataScratch& scratch) {
    Validate(data);
    try {
        FileEncoder(data, scratch.bytes).Run();
        return scratch.bytes;
    } catch (const NrbfError& e) {
        throw SaveDataError(e.what());
    }
}

NrbfDocument SaveDataFormat::Graph(const SaveData& data) {
    Validate(data);
    NrbfDocument doc;
    Encoder(data, doc).Run();
    return doc;
}

SaveData SaveDataFormat::Read(std::span<const std::uint8_t> bytes) {
    NrbfDocument doc;
    try {
        NrbfReadOptions options;
        options.memberTypes = UntypedMembers;
        options.strings = false;  // nothing in the graph is a string
        options.knownClass = [](const NrbfClass& c) { return KnownClass(c); };
        // The densest real files (boxed enumerations, one object per 13 bytes) take about 16
        // times their size as a document.
        options.maxMemoryPerByte = 20;
        doc = NrbfReader::Read(bytes, options);
    } catch (const NrbfError& e) {
        throw SaveDataError(std::string("not a saved game: ") + e.what());
    }
    SaveData data;
    try {
        data = Decoder(doc, bytes.size()).Run();
    } catch (const Fault& f) {
        throw SaveDataError(f.path.empty() ? f.text : f.path + ": " + f.text);
    }
    Validate(data);
    return data;
}

std::optional<SaveData> SaveDataFormat::TryRead(std::span<const std::uint8_t> bytes, std::string* error) noexcept {
    try {
        return Read(bytes);
    } catch (const std::exception& e) {
        if (error) {
            try {
                *error = e.what();
            } catch (...) {
            }
        }
    }
    return std::nullopt;
}

}  // namespace tolvar
