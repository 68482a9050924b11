/*
 * Checks the record's JSON form and the hash and base64 code it relies on. Record() builds one
 * sample with a picture, extreme numbers and flags; the tests write it out with the picture whole
 * or as a digest, read the whole form back, and then spoil it one way at a time to see that each
 * error names what is wrong.
 */
#include "app/save/RecordJson.h"

#include <gtest/gtest.h>

#include "app/save/Base64.h"
#include "app/save/Sha256.h"

namespace {

using app::save::PictureForm;
using game::DravenkoGameData;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(RecordTool, Sha256MatchesThePublishedVectors) {
    EXPECT_EQ(app::save::Sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(app::save::Sha256Hex(Bytes("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This message is 56 bytes, too long for the padding and length to fit in the same 64-byte
    // block, so a second block is needed.
    EXPECT_EQ(app::save::Sha256Hex(Bytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes is exactly 15625 blocks, so the padding gets a block to itself.
    EXPECT_EQ(app::save::Sha256Hex(std::vector<std::uint8_t>(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(RecordTool, Base64RoundTripsAndRefusesMalformedText) {
    // Lengths 0 to 6 cover each remainder by three, and so endings with no, one and two padding
    // signs.
    for (std::string_view text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"})
        EXPECT_EQ(app::save::Base64Decode(app::save::Base64Encode(Bytes(text))), Bytes(text)) << text;
    EXPECT_EQ(app::save::Base64Encode(Bytes("foobar")), "Zm9vYmFy");
    EXPECT_EQ(app::save::Base64Encode(Bytes("fo")), "Zm8=");
    // In turn: a length not divisible by four, a character outside the alphabet, too much padding
    // to leave a whole byte, and padding before the end.
    for (std::string_view bad : {"Zm8", "Zm8*", "Z===", "Zm=v"})
        EXPECT_THROW(app::save::Base64Decode(bad), std::invalid_argument) << bad;
}

// Called afresh wherever a record is needed, so it must give equal records each time. The tire
// numbers include the largest 32-bit value, and the picture starts with a byte that is not plain
// text.
DravenkoGameData Record() {
    auto r = DravenkoGameData::Fresh(77);
    r.texture = Bytes("\x89PNG picture");
    r.TrucksCurrentTire = std::vector<std::int32_t>{0, -1, 2147483647};
    r.TruckUnlockedOrNot = std::vector<bool>{true, false};
    return r;
}

TEST(RecordTool, JsonRoundTripsEveryMemberInStoredOrder) {
    auto json = app::save::RecordToJson(Record(), PictureForm::Base64);
    EXPECT_EQ(json.size(), 45u);
    // The first and last keys show that the JSON keeps the stored order and is not sorted by name.
    EXPECT_EQ(json.begin().key(), "updateno274");
    EXPECT_EQ(std::prev(json.end()).key(), "CustomBillboardTexture");
    EXPECT_EQ(json["texture"], app::save::Base64Encode(*Record().texture));
    EXPECT_TRUE(json["NumberPlate"].is_null());
    // Plain nlohmann::json sorts its keys, so reading back has to go by name and not by position.
    EXPECT_EQ(app::save::RecordFromJson(nlohmann::json::parse(json.dump())), Record());

    auto brief = app::save::RecordToJson(Record(), PictureForm::Digest);
    // The sample picture is 12 bytes: 0x89, "PNG", a space and "picture".
    EXPECT_EQ(brief["texture"]["bytes"], 12);
    EXPECT_EQ(brief["texture"]["sha256"], app::save::Sha256Hex(*Record().texture));
}

TEST(RecordTool, JsonErrorsNameTheMember) {
    auto good = nlohmann::json::parse(app::save::RecordToJson(Record(), PictureForm::Base64).dump());
    auto brief = nlohmann::json::parse(app::save::RecordToJson(Record(), PictureForm::Digest).dump());
    struct Case {
        const char* change;
        nlohmann::json json;
        const char* message;
    };
    // Changes or adds one member in a copy of the good record, so each such case has a single
    // fault. TotalCash, for instance, gets 2147483648, one more than a 32-bit integer holds.
    auto with = [&](const char* key, nlohmann::json value) {
        auto j = good;
        j[key] = std::move(value);
        return j;
    };
    auto without = good;
    without.erase("GameLanguage");
    const Case cases[] = {
        {"missing", without, "member 'GameLanguage' is missing"},
        {"unknown", with("Gold", 5), "'Gold' is not a member"},
        {"too large", with("TotalCash", 2147483648LL), "member 'TotalCash' must be a 32-bit integer"},
        {"text for number", with("CurrentTruck", "2"), "member 'CurrentTruck' must be a 32-bit integer"},
        {"number in flags", with("TruckUnlockedOrNot", {true, 1}),
         "member 'TruckUnlockedOrNot' must be an array"},
        {"bad base64", with("texture", "***"), "member 'texture' must be valid base64"},
        {"brief picture", brief, "member 'texture' must be the picture in base64"},
        {"not an object", nlohmann::json::array(), "must be a JSON object"},
    };
    // ADD_FAILURE does not stop the loop, so the remaining cases still run. An exception not
    // derived from std::invalid_argument escapes the catch and fails the test.
    for (const auto& c : cases) {
        try {
            app::save::RecordFromJson(c.json);
            ADD_FAILURE() << c.change << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.change << ": " << e.what();
        }
    }
}

} // namespace
