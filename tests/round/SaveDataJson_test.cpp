/*
 * Checks the JSON form of a saved game in both directions: stacks are dumped to text, parsed back
 * and compared. Other tests pin the member order, the number format and the exact bits of floats.
 * Bad input is either written out by hand or made by changing one spot in a small valid dump, so
 * those cases depend on the exact spacing that Dump writes.
 */
#include "round/SaveDataJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include <nlohmann/json.hpp>

#include "SaveDataTestData.h"
#include "round/SaveDataFormat.h"

namespace tolvar {
namespace {

// The fixed seed draws the same 60 stacks of 0 to 4 snapshots in each run, so a failure can be
// repeated.
TEST(SaveDataJson, RandomStacksRoundTripThroughText) {
    std::mt19937 rng(77);
    for (int i = 0; i < 60; ++i) {
        const SaveData data = testdata::RandomSaveData(rng, 4);
        const std::string text = SaveDataJson::Dump(data);
        const SaveData back = SaveDataJson::Parse(text);
        ASSERT_EQ(back, data) << text;
        ASSERT_EQ(SaveDataJson::Dump(back), text);  // float bits included: the text would differ
    }
}

TEST(SaveDataJson, DumpListsMembersInDeclaredOrderOldestFirst) {
    SaveData d;
    d.retractStack.resize(2);
    d.retractStack[0].player = {{12, CardSuit::Spade, 0}};
    d.retractStack[1].lastLosser = 3;
    d.retractStack[1].player_gaming = {Seat::player, Seat::npc_4};
    d.retractStack[1].transferFrameAlpha = 0.1f;
    const std::string text = SaveDataJson::Dump(d);
    // ordered_json keeps members in the order of the text; the plain json type sorts them by name,
    // and the position checks below would then say nothing about Dump.
    const auto j = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(j.size(), 1u);
    const auto& stack = j.at("retractStack");
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0].at("player").dump(), R"([{"card_number":12,"card_suit":2,"deck_number":0}])");
    EXPECT_EQ(stack[1].at("lastLosser"), 3);
    EXPECT_EQ(stack[1].at("player_gaming").dump(), "[0,4]");
    // 0.1f widened to a double prints as 0.10000000149011612; the comma in the pattern proves that
    // the digits stop after 0.1.
    EXPECT_NE(text.find("\"transferFrameAlpha\": 0.1,"), std::string::npos);  // shortest form
    std::vector<std::string> keys;
    for (const auto& [key, value] : stack[0].items()) keys.push_back(key);
    // Adding or moving a snapshot member shifts these positions, so the count and the indexes 10
    // and 27 have to follow.
    ASSERT_EQ(keys.size(), 44u);
    EXPECT_EQ(keys.front(), "player");
    EXPECT_EQ(keys[10], "Trumpsuit");
    EXPECT_EQ(keys[27], "noTranfer");
    EXPECT_EQ(keys.back(), "DontSave_flag");
    EXPECT_EQ(SaveDataJson::Dump(SaveData{}), "{\"retractStack\": []}\n");
}

// Floats whose shortest text would round differently through a double, and the edges.
TEST(SaveDataJson, FloatsReadBackBitForBit) {
    // After the first pair, which differ only in sign, come negative zero, the smallest denormal,
    // the largest finite float, its negative and 0.1f.
    const std::uint32_t patterns[] = {0x15ae43fd, 0x95ae43fd, 0x80000000, 0x00000001, 0x7f7fffff, 0xff7fffff, 0x3dcccccd};
    for (const std::uint32_t bits : patterns) {
        float f;
        std::memcpy(&f, &bits, sizeof f);
        SaveData d;
        d.retractStack.resize(1);
        d.retractStack[0].transferFramePos_x = f;
        const SaveData back = SaveDataJson::Parse(SaveDataJson::Dump(d));
        std::uint32_t out;
        // Compared as integers, since a float comparison would accept 0.0 in place of -0.0.
        std::memcpy(&out, &back.retractStack[0].transferFramePos_x, sizeof out);
        EXPECT_EQ(out, bits) << std::hex << bits;
    }
}

TEST(SaveDataJson, NonFiniteFloatsCannotBeDumped) {
    SaveData d;
    d.retractStack.resize(1);
    d.retractStack[0].transferFramePos_y = std::numeric_limits<float>::quiet_NaN();
    // JSON has no NaN, so Dump must throw and name the member by its path; the failure line runs
    // only if Dump returns normally.
    try {
        SaveDataJson::Dump(d);
        ADD_FAILURE() << "dumped";
    } catch (const SaveDataError& e) {
        EXPECT_EQ(std::string(e.what()), "retractStack[0].transferFramePos_y: a float that is not finite cannot be shown as JSON");
    }
}

std::string ValidText() {
    SaveData d;
    d.retractStack.resize(1);
    d.retractStack[0].player = {{12, CardSuit::Spade, 0}};
    d.retractStack[0].player_gaming = {Seat::player, Seat::npc_1};
    return SaveDataJson::Dump(d);
}

// Replaces the first `from` in the valid document.
std::string With(const std::string& from, const std::string& to) {
    std::string text = ValidText();
    // If the pattern is gone, the check records a failure and replace throws std::out_of_range at
    // npos, so no case goes on with unedited text. As player comes first in a snapshot, the first
    // card_suit is that of player[0].
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(SaveDataJson, BadInputIsRefusedWithItsPlace) {
    struct Case {
        std::string text;
        const char* message;
    };
    // The numbers lie outside what is accepted: 2147483648 is one above the largest 32-bit
    // integer, -2147483649 one below the smallest, and 1e39 exceeds the largest float, about
    // 3.4e38. A suit written as 2.0 is refused too, although its value is whole.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"retractStack\": [", "not valid JSON"},
        {"[]", "the document: must be an object"},
        {"{}", "the document: missing member \"retractStack\""},
        {"{\"retractStack\": {}}", "retractStack: must be an array"},
        {"{\"retractStack\": [], \"x\": 1}", "the document: unknown member \"x\""},
        {"{\"retractStack\": [], \"retractStack\": []}", "member \"retractStack\" appears twice"},
        {"{\"retractStack\": [1]}", "retractStack[0]: must be an object"},
        {With("    \"npc_1\": [],\n", ""), "retractStack[0]: missing member \"npc_1\""},
        {With("\"npc_1\": []", "\"npc_1\": [], \"npc_6\": []"), "retractStack[0]: unknown member \"npc_6\""},
        {With("\"npc_1\": []", "\"npc_1\": [], \"npc_1\": []"), "member \"npc_1\" appears twice"},
        {With("\"npc_1\": []", "\"npc_1\": {}"), "retractStack[0].npc_1: must be an array"},
        {With("\"card_suit\": 2", "\"card_suit\": \"2\""), "retractStack[0].player[0].card_suit: must be an integer"},
        {With("\"card_suit\": 2", "\"card_suit\": 2.0"), "retractStack[0].player[0].card_suit: must be an integer"},
        {With("\"card_suit\": 2", "\"card_suit\": 7"), "retractStack[0].player[0]: card_suit 7 is not a suit (0 to 4)"},
        {With(", \"deck_number\": 0}", "}"), "retractStack[0].player[0]: missing member \"deck_number\""},
        {With("\"lastLosser\": 0", "\"lastLosser\": 2147483648"), "retractStack[0].lastLosser: integer out of 32-bit range"},
        {With("\"lastLosser\": 0", "\"lastLosser\": -2147483649"), "retractStack[0].lastLosser: integer out of 32-bit range"},
        {With("\"lastLosser\": 0", "\"lastLosser\": null"), "retractStack[0].lastLosser: must be an integer"},
        {With("\"take_flag\": false", "\"take_flag\": 0"), "retractStack[0].take_flag: must be true or false"},
        {With("\"transferFrameAlpha\": 0", "\"transferFrameAlpha\": true"), "retractStack[0].transferFrameAlpha: must be a number"},
        {With("\"transferFrameAlpha\": 0", "\"transferFrameAlpha\": 1e39"), "retractStack[0].transferFrameAlpha: number out of 32-bit float range"},
        {With("\"player_gaming\": [0, 1]", "\"player_gaming\": [0, 9]"), "retractStack[0].player_gaming[1]: 9 is not a seat (0 to 6)"},
        {With("\"roundStatus\": 0", "\"roundStatus\": -1"), "retractStack[0].roundStatus: -1 is not a round state (0 to 4)"},
    };
    for (const Case& c : cases) {
        try {
            SaveDataJson::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SaveDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << "got: " << e.what();
        }
    }
    // The unedited text must parse, otherwise the edited cases could be refused for a reason other
    // than their edit.
    EXPECT_NO_THROW(SaveDataJson::Parse(ValidText()));
}

}  // namespace
}  // namespace tolvar
