// Checks record files against a real .NET binary formatter (Mono), both ways. Skipped when Mono's
// compiler and runtime are not installed (Debian packages mono-mcs and mono-runtime).
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "game/state/RecordCodec.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::DravenkoGameData;

// An unreadable file gives an empty vector, so a missing output shows up as a mismatch in the
// comparison that follows.
std::vector<std::uint8_t> Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// True only for exit status 0. The output is thrown away, so a failing command leaves no text in
// the test log.
bool Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Keeps a path with spaces together as one shell argument.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The record RecordInterop.cs builds in its "sample" mode.
DravenkoGameData Sample() {
    // Must match the C# sample field by field; a value changed on one side only makes the
    // comparison fail.
    auto d = DravenkoGameData::Fresh(123456);
    d.updateno274 = true;
    d.IsProfileCreated = true;
    d.PlayerName = "Ay\xc5\x9f"
                   "e \xe7\x8e\x8b";
    d.PlayerGender = "Female";
    // The same text twice: the formatter may store the second as a reference to the first, and the
    // decoder has to turn it back into a full string.
    d.PlayerCompanyName = d.PlayerName;
    d.texture.emplace(300);
    // The pattern restarts after 251 bytes, so index 251 holds 0 again and the last, 299, holds
    // 48; a shifted or cut picture would not match.
    for (std::size_t i = 0; i < 300; ++i)
        d.texture->at(i) = std::uint8_t(i % 251);
    d.IsTrucksDataPopulated = true;
    d.TotalTrucks = 3;
    d.CurrentTruck = 2;
    d.TruckUnlockedOrNot = std::vector<bool>{true, false, true};
    d.TrucksTireUnlockedOrNot = std::vector<bool>{true, false, false, false};
    // Goes through pointers because each member is a separate optional that the loop has to fill
    // in place.
    for (auto* slot :
         {&d.TrucksBullBarUnlockedOrNot, &d.TrucksCountryFlagUnlockedOrNot, &d.TrucksExhaustUnlockedOrNot,
          &d.TrucksTopBarUnlockedOrNot, &d.TrucksHornUnlockedOrNot, &d.TrucksAntenaUnlockedOrNot,
          &d.TrucksSmallFlagUnlockedOrNot})
        *slot = std::vector<bool>(2, false);
    d.TrucksPaintUnlockedOrNot = std::vector<bool>{true, false};
    d.TrucksCurrentTire = std::vector<std::int32_t>{0, 1, 2};
    for (auto* fitted : {&d.TrucksCurrentBullBar, &d.TrucksCurrentCountryFlag, &d.TrucksCurrentExhaust,
                         &d.TrucksCurrentTopBar, &d.TrucksCurrentHorn, &d.TrucksCurrentAntena,
                         &d.TrucksCurrentSmallFlag, &d.TrucksCurrentPaint})
        *fitted = std::vector<std::int32_t>(3, -1);
    d.NumberPlate = "DRV 274";
    d.NumberPlaterUnlockedOrNot = true;
    d.PakistanJobsStatus->at(3) = true;
    // Together with updateno274 this gives the migrated shape, and the last added entry is set to
    // prove that all 65 are read.
    d.EuropeJobsStatus->resize(65, false);
    d.EuropeJobsStatus->at(64) = true;
    return d;
}

class RecordInterop : public ::testing::Test {
protected:
    // Runs before each test. A skip or a failed assertion here also keeps the test's body from
    // running, so the bodies can rely on the compiled program.
    void SetUp() override {
        if (!Shell("command -v mcs") || !Shell("command -v mono")) GTEST_SKIP() << "Mono is not installed";
        // Found next to this source file, so the source tree must be present when the test runs.
        auto source = fs::path(__FILE__).parent_path() / "RecordInterop.cs";
        ASSERT_TRUE(Shell("mcs -out:" + Quoted(exe_) + " " + Quoted(source))) << "cannot compile " << source;
    }
    bool Mono(const std::string& arguments) { return Shell("mono " + Quoted(exe_) + " " + arguments); }

    // Declared before exe_, whose initial value is built from it; members are initialised in the
    // order of declaration.
    test::TempDir dir_;
    fs::path exe_ = dir_ / "Dravenko.exe";
};

TEST_F(RecordInterop, AFreshRecordIsByteForByteWhatTheFormatterWrites) {
    ASSERT_TRUE(Mono("fresh " + Quoted(dir_ / "fresh") + " 500"));
    auto theirs = Contents(dir_ / "fresh");
    // Checked in both directions: our bytes equal the formatter's, and its bytes decode to our
    // fresh record.
    EXPECT_EQ(game::record::Encode(DravenkoGameData::Fresh(500)), theirs);
    EXPECT_EQ(game::record::Decode(theirs), DravenkoGameData::Fresh(500));
}

TEST_F(RecordInterop, ReadsSharedStringsAndArraysTheFormatterWrites) {
    ASSERT_TRUE(Mono("sample " + Quoted(dir_ / "sample")));
    EXPECT_EQ(game::record::Decode(Contents(dir_ / "sample")), Sample());
}

TEST_F(RecordInterop, TheFormatterReadsOurRecordsAndWritesThemBackIdentically) {
    auto record = Sample();
    // Adds two cases the sample lacks: a large byte array and a null number plate.
    record.CustomBillboardTexture = std::vector<std::uint8_t>(70000, 0xab);
    record.NumberPlate.reset();
    auto ours = game::record::Encode(record);
    Put(dir_ / "ours", ours);
    ASSERT_TRUE(Mono("roundtrip " + Quoted(dir_ / "ours") + " " + Quoted(dir_ / "again")));
    // Equal bytes ask for more than equal values: ids, order and references must come back the
    // same too.
    EXPECT_EQ(Contents(dir_ / "again"), ours);
}

} // namespace
