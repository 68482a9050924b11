/*
 * Pins the record codec to a byte layout and to strict rules about shape. FreshRecordStream builds
 * the expected bytes by hand, without the codec, so an error shared by Encode and Decode cannot
 * hide. The other tests encode FullRecord, and several decode it into a generic class object with
 * the engine's reader, alter that object and pass it to FromClassObject, which must take members
 * in any order but refuse missing, extra, repeated or wrongly typed ones.
 */
#include "game/state/RecordCodec.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/nrbf/DecodeError.h"
#include "engine/nrbf/Reader.h"
#include "game/state/RecordError.h"
#include "tests/engine/nrbf/StreamBuilder.h"

namespace {

using game::DravenkoGameData;
using test::StreamBuilder;
using B = StreamBuilder;

// Joined into member names such as "TrucksTireUnlockedOrNot", so spelling and order are both part
// of the stored format. RecordMembers goes through the list twice, for the unlocked arrays and
// then for the current ones.
const char* const kSlots[] = {"Tire", "BullBar", "CountryFlag", "Exhaust", "TopBar",
                              "Horn", "Antena",  "SmallFlag",   "Paint"};
// The number is the length of the country's job array in a fresh record; Europe has 62 here
// because the migration has not run.
const std::pair<const char*, int> kJobs[] = {{"Pakistan", 41},    {"India", 66},  {"China", 38},
                                             {"Russia", 36},      {"Turkey", 39}, {"Iran", 25},
                                             {"SaudiArabia", 26}, {"Europe", 62}, {"Egypt", 26}};

// The member table of the record in stored order, written out from the documented list.
std::vector<B::MemberSpec> RecordMembers() {
    // The position in this list matters: the byte comparison depends on it, and later tests reach
    // members by index, with 1 for TotalCash, 3 for PlayerName and 10 for texture.
    std::vector<B::MemberSpec> m = {
        {"updateno274", B::kPrimitive, B::kBoolean},
        {"TotalCash", B::kPrimitive, B::kInt32},
        {"IsProfileCreated", B::kPrimitive, B::kBoolean},
        {"PlayerName", B::kString},
        {"PlayerGender", B::kString},
        {"PlayerCompanyName", B::kString},
        {"GameLanguage", B::kString},
        {"PlayerCurrentImageNumber", B::kPrimitive, B::kInt32},
        {"PlayerCompanyCurrentImageNumber", B::kPrimitive, B::kInt32},
        {"PlayerCountryCurrentImageNumber", B::kPrimitive, B::kInt32},
        {"texture", B::kPrimitiveArray, B::kByte},
        {"IsTrucksDataPopulated", B::kPrimitive, B::kBoolean},
        {"TotalTrucks", B::kPrimitive, B::kInt32},
        {"CurrentTruck", B::kPrimitive, B::kInt32},
        {"TruckUnlockedOrNot", B::kPrimitiveArray, B::kBoolean},
    };
    for (auto slot : kSlots)
        m.push_back({std::string("Trucks") + slot + "UnlockedOrNot", B::kPrimitiveArray, B::kBoolean});
    for (auto slot : kSlots)
        m.push_back({std::string("TrucksCurrent") + slot, B::kPrimitiveArray, B::kInt32});
    m.push_back({"NumberPlate", B::kString});
    m.push_back({"NumberPlaterUnlockedOrNot", B::kPrimitive, B::kBoolean});
    for (auto [country, jobs] : kJobs)
        m.push_back({std::string(country) + "JobsStatus", B::kPrimitiveArray, B::kBoolean});
    m.push_back({"CustomBillboardTexture", B::kPrimitiveArray, B::kByte});
    return m;
}

// A first-start record with 500 gold, as the .NET formatter lays it out.
std::vector<std::uint8_t> FreshRecordStream() {
    StreamBuilder s;
    s.Header().Library(2, "Dravenko, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The object has id 1 and its class belongs to library 2. After the member table the values
    // follow without names, so the lines below must keep exactly the table's order.
    s.Class(1, "DravenkoGameData", RecordMembers(), 2);
    s.U8(0).I32(500).U8(0);
    // Strings are written in place and take ids 3 to 6, which leaves 7 as the first id for the job
    // arrays.
    s.String(3, "Player Name").String(4, "Male").String(5, "Compnay Name").String(6, "English");
    s.I32(1).I32(1).I32(1).Null(); // pictures: none yet
    s.U8(0).I32(0).I32(0);
    // Nineteen nulls stand for TruckUnlockedOrNot, the nine unlocked arrays and the nine current
    // arrays.
    for (int i = 0; i < 19; ++i)
        s.Null(); // truck data comes with the garage
    s.Null().U8(0);
    // The class holds only references 7 to 15 to the job arrays; the arrays themselves come after
    // its last member.
    for (int i = 0; i < 9; ++i)
        s.Reference(7 + i);
    s.Null();
    // Has to start at the first referenced id and go through kJobs in order, so that Pakistan's
    // array is 7 and Egypt's is 15.
    int id = 7;
    for (auto [country, jobs] : kJobs)
        s.Bools(id++, std::vector<bool>(std::size_t(jobs), false));
    return s.End().bytes;
}

// Mixes the cases a codec can confuse: null members, an empty array, an empty string, text outside
// ASCII, negative numbers and a large byte array.
DravenkoGameData FullRecord() {
    auto r = DravenkoGameData::Fresh(90210);
    r.MigrateEurope();
    r.IsProfileCreated = true;
    // The literal is split because "e" is a hex digit: joined up, the escape before it would read
    // on into the name.
    r.PlayerName = "Ay\xc5\x9f"
                   "e \xe7\x8e\x8b";
    r.PlayerGender = "Female";
    r.texture = std::vector<std::uint8_t>(5000, 0x89);
    r.IsTrucksDataPopulated = true;
    r.TotalTrucks = 3;
    r.CurrentTruck = 2;
    r.TruckUnlockedOrNot = std::vector<bool>{true, false, true};
    r.TrucksTireUnlockedOrNot = std::vector<bool>{true, false, false, true};
    r.TrucksPaintUnlockedOrNot = std::vector<bool>{true, false};
    r.TrucksCurrentTire = std::vector<std::int32_t>{0, 3, 0};
    r.TrucksCurrentPaint = std::vector<std::int32_t>{-1, -1, 1};
    // Empty and null are different stored values, and the round trip must keep them apart; the
    // empty number plate below does the same for strings.
    r.TrucksCurrentHorn = std::vector<std::int32_t>{};
    r.NumberPlate = "";
    r.NumberPlaterUnlockedOrNot = true;
    r.EuropeJobsStatus->at(64) = true;
    r.PakistanJobsStatus->at(0) = true;
    r.CustomBillboardTexture = std::vector<std::uint8_t>{0, 1, 2};
    return r;
}

TEST(RecordCodec, WritesAndReadsTheFormatterLayoutOfAFreshRecord) {
    auto fixture = FreshRecordStream();
    EXPECT_EQ(game::record::Encode(DravenkoGameData::Fresh(500)), fixture);
    EXPECT_EQ(game::record::Decode(fixture), DravenkoGameData::Fresh(500));
}

TEST(RecordCodec, RoundTripsEveryMember) {
    auto record = FullRecord();
    // A round trip shows only that Encode and Decode agree with each other; the layout itself is
    // fixed by the fresh-record test.
    auto bytes = game::record::Encode(record);
    EXPECT_EQ(game::record::Decode(bytes), record);
}

TEST(RecordCodec, MovesPicturesOutOfTheDecodedObject) {
    auto bytes = game::record::Encode(FullRecord());
    auto object = engine::nrbf::Decode(bytes).root;
    // The address is taken before the object is moved away. Moving a vector keeps its buffer, so
    // the same address afterwards proves that the picture was not copied.
    auto* picture = std::get<engine::nrbf::ByteArray>(object.members.at(10).value).data();
    auto record = game::record::FromClassObject(std::move(object));
    EXPECT_EQ(record.texture->data(), picture);
}

TEST(RecordCodec, TakesMembersInAnyOrderAsFormatterReadersDo) {
    auto object = engine::nrbf::Decode(game::record::Encode(FullRecord())).root;
    std::reverse(object.members.begin(), object.members.end());
    EXPECT_EQ(game::record::FromClassObject(std::move(object)), FullRecord());
}

// One way to spoil a good record: damage edits the decoded object, and message is a part of the
// error text that must come back.
struct WrongShape {
    const char* name;
    std::function<void(engine::nrbf::ClassObject&)> damage;
    const char* message;
};

// The messages name the member and, for types, both the stored and the expected one. The array
// case changes only the declared type and leaves the bytes in place, so the check cannot rest on
// the value alone.
const WrongShape kWrongShapes[] = {
    {"class name", [](auto& o) { o.name = "Game.DravenkoGameData"; }, "holds class 'Game.DravenkoGameData'"},
    {"missing member", [](auto& o) { o.members.erase(o.members.begin() + 3); },
     "member 'PlayerName' is missing"},
    {"wrong type",
     [](auto& o) {
         // Type and value change together, so the object stays consistent and is refused only
         // because the record expects an Int32.
         o.members.at(1).type = engine::nrbf::MemberType::String();
         o.members.at(1).value = std::string("500");
     },
     "member 'TotalCash' is stored as String, expected Int32"},
    {"wrong array type", [](auto& o) { o.members.at(10).type = engine::nrbf::MemberType::Int32Array(); },
     "member 'texture' is stored as Int32[], expected Byte[]"},
    {"unknown member",
     [](auto& o) {
         o.members.push_back({"Extra", engine::nrbf::MemberType::Int32(), 1});
     },
     "member 'Extra' is not part of the record"},
    {"member twice", [](auto& o) { o.members.push_back(o.members.at(1)); },
     "member 'TotalCash' appears twice"},
};

TEST(RecordCodec, RefusesRecordsOfTheWrongShape) {
    auto bytes = game::record::Encode(FullRecord());
    for (const auto& shape : kWrongShapes) {
        // Decoded again for each row, since damage alters the object and the call below moves it
        // away.
        auto object = engine::nrbf::Decode(bytes).root;
        shape.damage(object);
        try {
            game::record::FromClassObject(std::move(object));
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << shape.name << ": accepted";
        } catch (const game::RecordError& e) {
            EXPECT_NE(std::string(e.what()).find(shape.message), std::string::npos)
                << shape.name << ": " << e.what();
        }
    }
}

} // namespace
