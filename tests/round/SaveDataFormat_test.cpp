#include "round/SaveDataFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <tuple>

#include "SaveDataTestData.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfWriter.h"
#include "round/SaveDataJson.h"

namespace tolvar {
namespace {

using testdata::FixtureDir;
using testdata::ReadBytes;

std::string ReadError(std::span<const std::uint8_t> bytes) {
    std::string error;
    EXPECT_FALSE(SaveDataFormat::TryRead(bytes, &error).has_value());
    EXPECT_FALSE(error.empty());
    return error;
}

// ---- round trip ----

TEST(SaveDataFormat, RandomStacksRoundTripExactly) {
    std::mt19937 rng(20240611);
    for (int i = 0; i < 150; ++i) {
        const SaveData data = testdata::RandomSaveData(rng, 6);
        const std::vector<std::uint8_t> bytes = SaveDataFormat::Write(data);
        const SaveData back = SaveDataFormat::Read(bytes);
        ASSERT_EQ(back, data) << "iteration " << i;
        // Byte-identical on rewrite: float bits (negative zero, denormals) survive too.
        ASSERT_EQ(SaveDataFormat::Write(back), bytes) << "iteration " << i;
    }
}

// The writer keeps one scratch for every save of a game: stacks of every size written through
// it, in turn, must give the bytes a fresh write gives (nothing of a longer stack left over).
TEST(SaveDataFormat, AReusedScratchWritesWhatAFreshWriteDoes) {
    std::mt19937 rng(20261225);
    SaveDataScratch scratch;
    for (int i = 0; i < 60; ++i) {
        const SaveData data = i % 7 == 3 ? SaveData{} : testdata::RandomSaveData(rng, 1 + i % 9);
        ASSERT_EQ(SaveDataFormat::Write(data, scratch), SaveDataFormat::Write(data)) << "iteration " << i;
    }
}

// Write lays out the bytes itself; they must be what the generic writer makes of the file's
// graph, for every shape of stack and for every edit a game makes to its stack between saves,
// written through one scratch as the keeper's worker writes them.
TEST(SaveDataFormat, WriteGivesTheGraphsStream) {
    std::mt19937 rng(20261226);
    const auto graphStream = [](const SaveData& d) { return NrbfWriter::Write(SaveDataFormat::Graph(d)); };
    for (int i = 0; i < 40; ++i) {
        const SaveData data = testdata::RandomSaveData(rng, 1 + i % 6);
        ASSERT_EQ(SaveDataFormat::Write(data), graphStream(data)) << "iteration " << i;
    }
    // Every list empty (both shared arrays, no cards held in lists) and none empty.
    SaveData bare{{GameData{}, GameData{}}};
    SaveData full{{testdata::RandomGameData(rng)}};
    ForEachGameDataMember(full.retractStack[0], [&](const char*, auto& m) {
        using T = std::remove_cvref_t<decltype(m)>;
        if constexpr (std::is_same_v<T, std::vector<Card_I>>) m.push_back({9, CardSuit::Heart, 1});
        if constexpr (std::is_same_v<T, std::vector<Seat>>) m.push_back(Seat::npc_5);
    });
    for (const SaveData& d : {SaveData{}, bare, full}) ASSERT_EQ(SaveDataFormat::Write(d), graphStream(d));

    struct Edit {
        const char* name;
        std::function<void(std::vector<GameData>&)> apply;
    };
    const Edit edits[] = {
        {"push", [&](auto& s) { s.push_back(testdata::RandomGameData(rng)); }},
        {"push", [&](auto& s) { s.push_back(testdata::RandomGameData(rng)); }},
        {"pop", [](auto& s) { s.pop_back(); }},
        {"push", [&](auto& s) { s.push_back(testdata::RandomGameData(rng)); }},
        {"undo to an earlier point", [](auto& s) { s.resize(s.size() / 2); }},
        {"push", [&](auto& s) { s.push_back(testdata::RandomGameData(rng)); }},
        {"oldest dropped at the limit", [&](auto& s) {
             s.erase(s.begin());
             s.push_back(testdata::RandomGameData(rng));
         }},
        {"the newest changed in place", [](auto& s) { s.back().drawPile.clear(); }},
        {"undo to the opening", [](auto& s) { s.resize(1); }},
    };
    SaveData game;
    for (int k = 0; k < 12; ++k) game.retractStack.push_back(testdata::RandomGameData(rng));
    SaveDataScratch scratch;
    ASSERT_EQ(SaveDataFormat::Write(game, scratch), graphStream(game));
    for (const Edit& e : edits) {
        e.apply(game.retractStack);
        ASSERT_EQ(SaveDataFormat::Write(game, scratch), graphStream(game)) << e.name << ", " << game.retractStack.size();
    }
}

TEST(SaveDataFormat, EmptyStackRoundTrips) {
    const auto bytes = SaveDataFormat::Write(SaveData{});
    EXPECT_TRUE(SaveDataFormat::Read(bytes).retractStack.empty());
}

// ---- files from the standard .NET formatter ----

class DotNetFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(DotNetFixture, DecodesToTheGeneratorsValues) {
    const std::string name = GetParam();
    const auto bytes = ReadBytes(FixtureDir() / (name + ".bin"));
    ASSERT_FALSE(bytes.empty()) << "missing fixture " << name;
    const SaveData expected = SaveDataJson::Parse(testdata::ReadText(FixtureDir() / (name + ".json")));
    const SaveData data = SaveDataFormat::Read(bytes);
    EXPECT_EQ(data, expected);
    // Our own form of the same stack reads back the same.
    EXPECT_EQ(SaveDataFormat::Read(SaveDataFormat::Write(data)), data);
}

INSTANTIATE_TEST_SUITE_P(Files, DotNetFixture, ::testing::Values("empty", "one", "several", "popped", "untyped"));

// Spot values read off the generator's run, independent of the JSON side.
TEST(SaveDataFormat, DotNetFixtureSpotValues) {
    const SaveData one = SaveDataFormat::Read(ReadBytes(FixtureDir() / "one.bin"));
    ASSERT_EQ(one.retractStack.size(), 1u);
    const GameData& g = one.retractStack[0];
    EXPECT_EQ(g.player_gaming, (std::vector<Seat>{Seat::player, Seat::npc_1, Seat::npc_2}));
    EXPECT_EQ(g.Trumpsuit, CardSuit::Heart);
    EXPECT_EQ(g.attacker, Seat::npc_2);
    EXPECT_EQ(g.defender, Seat::player);
    EXPECT_EQ(g.roundStatus, RoundStatus::Begin);
    EXPECT_EQ(g.lastLosser, 2);
    EXPECT_EQ(g.Cycle_Count, -2);
    EXPECT_EQ(g.playedCard, (Card_I{8, CardSuit::Club, 0}));
    EXPECT_EQ(g.beDefendedCard, kNoCard);
    EXPECT_EQ(g.transferDefCard, (Card_I{13, CardSuit::Heart, 0}));
    EXPECT_FLOAT_EQ(g.transferFramePos_x, 20.594594955444336f);
    EXPECT_FLOAT_EQ(g.transferFramePos_y, -82.1212158203125f);
    EXPECT_EQ(g.player.size(), 2u);
    EXPECT_EQ(g.npc_2.size(), 5u);
    EXPECT_TRUE(g.npc_3.empty());
    EXPECT_EQ(g.drawPile.size(), 20u);
    std::size_t cards = 0;
    ForEachGameDataMember(g, [&](const char*, const auto& m) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, std::vector<Card_I>>) cards += m.size();
    });
    EXPECT_EQ(cards, 36u);

    // Double deck: every snapshot holds all 104 cards, each exactly once.
    const SaveData several = SaveDataFormat::Read(ReadBytes(FixtureDir() / "several.bin"));
    ASSERT_EQ(several.retractStack.size(), 5u);
    for (const GameData& s : several.retractStack) {
        std::vector<Card_I> all;
        ForEachGameDataMember(s, [&](const char* name, const auto& m) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, std::vector<Card_I>>)
                for (const Card_I& c : m)
                    if (c.card_number != 0 || std::string(name) != "desk_def") all.push_back(c);
        });
        EXPECT_EQ(all.size(), 104u);
        std::set<std::tuple<int, int, int>> distinct;
        for (const Card_I& c : all) distinct.insert({c.card_number, static_cast<int>(c.card_suit), c.deck_number});
        EXPECT_EQ(distinct.size(), 104u);
    }
    EXPECT_EQ(several.retractStack.front().player_gaming.size(), 6u);  // oldest first
    EXPECT_EQ(several.retractStack.back().player_gaming.size(), 2u);

    EXPECT_EQ(SaveDataFormat::Read(ReadBytes(FixtureDir() / "popped.bin")).retractStack.size(), 3u);
}

// ---- damaged files ----

TEST(SaveDataFormat, EveryTruncationIsRejected) {
    const auto bytes = ReadBytes(FixtureDir() / "one.bin");
    ASSERT_FALSE(bytes.empty());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        ASSERT_FALSE(SaveDataFormat::TryRead(std::span(bytes.data(), n), &error)) << "prefix " << n;
        ASSERT_FALSE(error.empty());
    }
}

// A flipped byte may still leave a valid saved game (a card's number, a flag); what it must never
// do is crash, hang or yield values out of range.
void FlipEveryByte(const std::vector<std::uint8_t>& original, std::uint8_t mask) {
    ASSERT_FALSE(original.empty());
    std::size_t rejected = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        auto bytes = original;
        bytes[i] ^= mask;
        std::string error;
        const auto data = SaveDataFormat::TryRead(bytes, &error);
        if (!data) {
            ++rejected;
            ASSERT_FALSE(error.empty());
            continue;
        }
        ASSERT_NO_THROW(SaveDataFormat::Validate(*data)) << "byte " << i;
    }
    EXPECT_GT(rejected, original.size() / 3);  // much of the stream is structure
}

SaveData OneSnapshot();

TEST(SaveDataFormat, FlippedBytesOfOurFileNeverYieldInvalidData) { FlipEveryByte(SaveDataFormat::Write(OneSnapshot()), 0xff); }

// The low bit turns record and type codes into their neighbours.
TEST(SaveDataFormat, FlippedBytesOfADotNetFileNeverYieldInvalidData) { FlipEveryByte(ReadBytes(FixtureDir() / "one.bin"), 0x01); }

// Decodes our own file for `data` into a document to tamper with.
NrbfDocument DocumentOf(const SaveData& data) { return NrbfReader::Read(SaveDataFormat::Write(data)); }

SaveData OneSnapshot() {
    SaveData d;
    GameData g;
    g.player = {{14, CardSuit::Spade, 0}, {6, CardSuit::Heart, 1}};
    g.drawPile = {{9, CardSuit::Club, 0}};
    g.player_gaming = {Seat::player, Seat::npc_1};
    d.retractStack.push_back(g);
    return d;
}

std::uint32_t FindClass(const NrbfDocument& doc, const std::string& firstMember) {
    for (std::uint32_t i = 0; i < doc.classes.size(); ++i)
        if (!doc.classes[i].memberNames.empty() && doc.classes[i].memberNames[0] == firstMember) return i;
    ADD_FAILURE() << "no class starting with " << firstMember;
    return 0;
}

std::uint32_t FindObjectOfClass(const NrbfDocument& doc, std::uint32_t classIndex) {
    for (std::uint32_t i = 0; i < doc.objects.size(); ++i)
        if (doc.objects[i].kind == NrbfObject::Kind::Class && doc.objects[i].classIndex == classIndex) return i;
    ADD_FAILURE() << "no object of class " << classIndex;
    return 0;
}

std::string ErrorOfDocument(const NrbfDocument& doc) { return ReadError(NrbfWriter::Write(doc)); }

TEST(SaveDataFormat, OtherClassesAndMembersAreRejected) {
    {  // a member renamed
        NrbfDocument doc = DocumentOf(OneSnapshot());
        doc.classes[FindClass(doc, "player")].memberNames[5] = "npc_9";
        // Refused where the class is defined, before any instance of it is read.
        EXPECT_NE(ErrorOfDocument(doc).find("is not one we know"), std::string::npos);
    }
    {  // a member added
        NrbfDocument doc = DocumentOf(OneSnapshot());
        const std::uint32_t c = FindClass(doc, "card_number");
        doc.classes[c].memberNames.push_back("extra");
        doc.classes[c].memberTypes.push_back(NrbfType::Primitive(NrbfPrimitiveType::Int32));
        for (NrbfObject& o : doc.objects)
            if (o.kind == NrbfObject::Kind::Class && o.classIndex == c) o.members.push_back(NrbfValue::Int32(0));
        EXPECT_NE(ErrorOfDocument(doc).find("is not one we know"), std::string::npos);
    }
    {  // a member of another primitive type
        NrbfDocument doc = DocumentOf(OneSnapshot());
        const std::uint32_t c = FindClass(doc, "player");
        const auto& names = doc.classes[c].memberNames;
        const auto at = std::find(names.begin(), names.end(), "take_flag") - names.begin();
        doc.classes[c].memberTypes[at] = NrbfType::Primitive(NrbfPrimitiveType::Int32);
        doc.objects[FindObjectOfClass(doc, c)].members[at] = NrbfValue::Int32(1);
        EXPECT_EQ(ErrorOfDocument(doc), "retractStack[0].take_flag: not a boolean");
    }
    {  // a string where a list belongs: the graph holds no strings, so it is refused where it stands
        NrbfDocument doc = DocumentOf(OneSnapshot());
        NrbfObject text;
        text.kind = NrbfObject::Kind::String;
        text.text = "System.Diagnostics.Process";
        doc.objects.push_back(text);
        doc.objects[FindObjectOfClass(doc, FindClass(doc, "player"))].members[1] =
            NrbfValue::Object(static_cast<std::uint32_t>(doc.objects.size() - 1));
        EXPECT_NE(ErrorOfDocument(doc).find("a string, which this graph does not hold"), std::string::npos);
    }
    {  // an array where a list belongs
        NrbfDocument doc = DocumentOf(OneSnapshot());
        NrbfObject array;
        array.kind = NrbfObject::Kind::Array;
        array.elementType = NrbfType::Primitive(NrbfPrimitiveType::Int32);
        doc.objects.push_back(array);
        doc.objects[FindObjectOfClass(doc, FindClass(doc, "player"))].members[1] =
            NrbfValue::Object(static_cast<std::uint32_t>(doc.objects.size() - 1));
        EXPECT_EQ(ErrorOfDocument(doc), "retractStack[0].npc_1: expected a list, found an array or string");
    }
}

TEST(SaveDataFormat, CountsBeyondTheArrayAndNullsAreRejected) {
    {
        NrbfDocument doc = DocumentOf(OneSnapshot());
        const std::uint32_t list = FindObjectOfClass(doc, FindClass(doc, "_items"));
        doc.objects[list].members[1] = NrbfValue::Int32(1'000'000'000);
        EXPECT_NE(ErrorOfDocument(doc).find("_size 1000000000 is outside the array"), std::string::npos);
    }
    {
        NrbfDocument doc = DocumentOf(OneSnapshot());
        const std::uint32_t list = FindObjectOfClass(doc, FindClass(doc, "_items"));
        doc.objects[list].members[1] = NrbfValue::Int32(-1);
        EXPECT_NE(ErrorOfDocument(doc).find("_size -1"), std::string::npos);
    }
    {  // a null list in a live snapshot (only default tail entries may hold them)
        NrbfDocument doc = DocumentOf(OneSnapshot());
        doc.objects[FindObjectOfClass(doc, FindClass(doc, "player"))].members[0] = NrbfValue::Null();
        EXPECT_EQ(ErrorOfDocument(doc), "retractStack[0].player: a list is null");
    }
    {  // a null element inside _size
        NrbfDocument doc = DocumentOf(OneSnapshot());
        for (NrbfObject& o : doc.objects)
            if (o.kind == NrbfObject::Kind::Array && o.length == 2 && o.elementType.binary != NrbfBinaryType::Primitive)
                o.elements.erase(o.elements.begin());
        EXPECT_NE(ErrorOfDocument(doc).find("retractStack[0].player: an element within _size is null"), std::string::npos);
    }
}

TEST(SaveDataFormat, ReferenceCyclesAreRejected) {
    NrbfDocument doc = DocumentOf(OneSnapshot());
    // A snapshot's hand refers back to the stack that holds it.
    const std::uint32_t stack = FindObjectOfClass(doc, FindClass(doc, "_array"));
    doc.objects[FindObjectOfClass(doc, FindClass(doc, "player"))].members[2] = NrbfValue::Object(stack);
    EXPECT_EQ(ErrorOfDocument(doc), "retractStack[0].npc_2: reference cycle");
}

TEST(SaveDataFormat, ObjectsOutsideTheGraphAreRejected) {
    auto bytes = SaveDataFormat::Write(OneSnapshot());
    ASSERT_EQ(bytes.back(), 11);  // MessageEnd
    bytes.pop_back();
    // An empty ArraySinglePrimitive of Int32, id 1000000.
    const std::uint8_t stray[] = {15, 0x40, 0x42, 0x0f, 0, 0, 0, 0, 0, 8, 11};
    bytes.insert(bytes.end(), std::begin(stray), std::end(stray));
    EXPECT_NE(ReadError(bytes).find("not part of the saved game (id 1000000)"), std::string::npos);
}

// Many snapshots referring to the same long lists would unpack to far more than the file holds.
TEST(SaveDataFormat, SharingThatExpandsBeyondTheFileIsRejected) {
    SaveData one = OneSnapshot();
    for (int i = 0; i < 200; ++i) one.retractStack[0].drawPile.push_back({2, CardSuit::Diamond, 0});
    NrbfDocument doc = DocumentOf(one);
    const std::uint32_t array = FindObjectOfClass(doc, FindClass(doc, "_array")) + 0;  // the stack
    const std::uint32_t items = doc.objects[array].members[0].object;
    const std::uint32_t snapshot = doc.objects[items].elements[0].value.object;
    const int copies = 2000;
    for (int i = 1; i < copies; ++i) {
        NrbfObject copy = doc.objects[snapshot];
        for (NrbfValue& m : copy.members) {  // in-place cards cannot be shared: copy them too
            if (m.kind == NrbfValue::Kind::Object && doc.objects[m.object].inlineValue) {
                doc.objects.push_back(doc.objects[m.object]);
                m.object = static_cast<std::uint32_t>(doc.objects.size() - 1);
            }
        }
        doc.objects.push_back(copy);
        doc.objects[items].elements.push_back({i, NrbfValue::Object(static_cast<std::uint32_t>(doc.objects.size() - 1))});
    }
    doc.objects[items].length = copies;
    doc.objects[array].members[1] = NrbfValue::Int32(copies);
    const auto bytes = NrbfWriter::Write(doc);
    EXPECT_NE(ReadError(bytes).find("expand beyond the size of the file"), std::string::npos);

    // The same sharing on a small scale is a legal graph and reads.
    doc.objects[items].elements.resize(2);
    doc.objects[items].length = 2;
    doc.objects[array].members[1] = NrbfValue::Int32(2);
    const SaveData two = SaveDataFormat::Read(NrbfWriter::Write(doc));
    ASSERT_EQ(two.retractStack.size(), 2u);
    EXPECT_EQ(two.retractStack[0], two.retractStack[1]);
}

// ---- value ranges ----

TEST(SaveDataFormat, ValuesOutOfRangeAreRefusedBothWays) {
    struct Case {
        const char* expected;
        void (*spoil)(GameData&);
    };
    const Case cases[] = {
        {"retractStack[0].player[1]: card_number 15 is not 0 or 2 to 14", [](GameData& g) { g.player[1].card_number = 15; }},
        {"retractStack[0].player[0]: card_number 1 is not 0 or 2 to 14", [](GameData& g) { g.player[0].card_number = 1; }},
        {"retractStack[0].drawPile[0]: card_suit 5 is not a suit (0 to 4)", [](GameData& g) { g.drawPile[0].card_suit = static_cast<CardSuit>(5); }},
        {"retractStack[0].playedCard: deck_number 2 is not 0 or 1", [](GameData& g) { g.playedCard.deck_number = 2; }},
        {"retractStack[0].Trumpsuit: -1 is not a suit (0 to 4)", [](GameData& g) { g.Trumpsuit = static_cast<CardSuit>(-1); }},
        {"retractStack[0].player_gaming[1]: 7 is not a seat (0 to 6)", [](GameData& g) { g.player_gaming[1] = static_cast<Seat>(7); }},
        {"retractStack[0].defender: 99 is not a seat (0 to 6)", [](GameData& g) { g.defender = static_cast<Seat>(99); }},
        {"retractStack[0].roundStatus: 5 is not a round state (0 to 4)", [](GameData& g) { g.roundStatus = static_cast<RoundStatus>(5); }},
    };
    for (const Case& c : cases) {
        SaveData data = OneSnapshot();
        c.spoil(data.retractStack[0]);
        try {
            SaveDataFormat::Write(data);
            ADD_FAILURE() << "written: " << c.expected;
        } catch (const SaveDataError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
}

TEST(SaveDataFormat, ValuesOutOfRangeInAFileAreRefused) {
    {  // a card in our own form
        NrbfDocument doc = DocumentOf(OneSnapshot());
        doc.objects[FindObjectOfClass(doc, FindClass(doc, "card_number"))].members[0] = NrbfValue::Int32(15);
        EXPECT_NE(ErrorOfDocument(doc).find("card_number 15 is not 0 or 2 to 14"), std::string::npos);
    }
    {  // a seat in a primitive array
        NrbfDocument doc = DocumentOf(OneSnapshot());
        for (NrbfObject& o : doc.objects)
            if (o.kind == NrbfObject::Kind::Array && o.elementType.binary == NrbfBinaryType::Primitive && o.length == 2)
                o.elements[1].value = NrbfValue::Int32(7);
        EXPECT_EQ(ErrorOfDocument(doc), "retractStack[0].player_gaming[1]: 7 is not a seat (0 to 6)");
    }
    {  // a boxed suit in the .NET form
        NrbfDocument doc = NrbfReader::Read(ReadBytes(FixtureDir() / "one.bin"));
        doc.objects[FindObjectOfClass(doc, FindClass(doc, "value__"))].members[0] = NrbfValue::Int32(9);
        EXPECT_EQ(ErrorOfDocument(doc), "retractStack[0].Trumpsuit: 9 is not a suit (0 to 4)");
    }
}

}  // namespace
}  // namespace tolvar
